#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/base/accessible_window.h"
#include "ui/base/geometry.h"
#include "ui/base/icon.h"

// One top-level window as the toolkit hands it to a screen: a dialog, a
// message box, the popup of a system menu, or a minimised dialog's tile. A
// terminal composes them into one grid of cells; a desktop screen gives each
// its own window. Rectangles are in the screen's look's units, on the
// screen's desktop.

namespace ui {

class Painter;

enum class WindowKind { dialog, menu, minimizedTile };

struct ShownWindow {
    const void* key = nullptr;  // the same for one window as long as it is shown
    WindowKind kind = WindowKind::dialog;
    Rect rect;                   // where the toolkit placed it
    std::string caption;         // Windows-1252
    Icon icon;                   // for a taskbar button; none: no button
    bool takesInput = true;      // false beneath a modal dialog
    bool staysOnTop = false;     // system-modal message boxes
    bool minimized = false;      // a desktop minimises it to the taskbar
    std::optional<Point> caret;  // in the window's own units, relative to its top-left
    // Paints the whole window with its top-left at the painter's origin.
    std::function<void(Painter&)> paint;
    // What the window offers a screen reader, as it stands now. Asked only
    // by a screen that speaks to one.
    std::function<AccessibleWindow()> describe;
};

}  // namespace ui
