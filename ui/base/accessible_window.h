#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/base/geometry.h"

// What a shown window offers to a screen reader, in terms of no screen: what
// kind of window it is, its caption, and for each control what it is, what it
// is called and in which state it stands. A screen that speaks to assistive
// technology turns it into that technology's objects; the others ignore it.
// Texts are Windows-1252, one byte a character, so offsets count characters.

namespace ui {

enum class AccessibleRole {
    // windows
    dialog,
    alert,   // a message box
    window,  // the splash
    menu,    // a system menu's popup
    // controls
    pushButton,
    checkBox,
    textField,
    label,
    list,
    progressBar,
    animation,
    picture,
    groupBox,
    menuItem,
};

struct AccessibleStates {
    bool focusable = false;
    bool focused = false;
    bool isDefault = false;  // the button Enter presses
    bool checked = false;
    bool enabled = true;
    bool editable = false;
    friend bool operator==(const AccessibleStates&, const AccessibleStates&) = default;
};

struct AccessibleControl {
    int id = 0;  // the control's id, or the menu item's command
    AccessibleRole role = AccessibleRole::label;
    std::string name;              // without the mnemonic marker
    std::optional<char> mnemonic;  // the letter Alt+letter presses, lower-cased
    AccessibleStates states;
    std::string text;  // an answer field's contents
    int caret = 0;
    int selectionStart = 0;  // the selection, start <= end; empty when equal
    int selectionEnd = 0;
    std::optional<int> value;  // a progress bar's position, 0 to 100
    std::vector<std::string> items;
    std::optional<int> labelledBy;  // the id of the control whose text names it
    Rect rect;                      // in the window, from its top-left
    friend bool operator==(const AccessibleControl&, const AccessibleControl&) = default;
};

struct AccessibleWindow {
    AccessibleRole role = AccessibleRole::dialog;
    std::string caption;
    bool modal = true;
    std::vector<AccessibleControl> controls;
    friend bool operator==(const AccessibleWindow&, const AccessibleWindow&) = default;
};

}  // namespace ui
