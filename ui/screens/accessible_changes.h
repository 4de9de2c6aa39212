#pragma once

#include <string>
#include <vector>

#include "ui/base/accessible_window.h"

// What changed in a window between two of its descriptions, as a screen
// reader hears of it, in the order it expects: the focus leaving, each
// control's changes, and the focus arriving last.

namespace ui {

struct AccessibleChange {
    enum class Kind {
        controlsReplaced,  // another set of controls: the window is built anew
        captionChanged,
        focusLost,
        focusGained,
        textDeleted,
        textInserted,
        caretMoved,
        selectionChanged,
        checkedChanged,
        enabledChanged,
        valueChanged,
        nameChanged,
        itemsChanged,
    };
    Kind kind = Kind::controlsReplaced;
    int control = -1;  // its index in the window's controls
    int offset = 0;    // where text went or came, or the caret's new place
    std::string text;  // the text inserted or deleted, Windows-1252
    bool on = false;   // a state's new value
    friend bool operator==(const AccessibleChange&, const AccessibleChange&) = default;
};

std::vector<AccessibleChange> changesBetween(const AccessibleWindow& before,
                                             const AccessibleWindow& after);

}  // namespace ui
