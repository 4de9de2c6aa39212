#pragma once

#include <optional>
#include <vector>

#include "ui/base/geometry.h"
#include "ui/dialog/dialog_window.h"
#include "ui/paint/shown_window.h"

// What a dialog shows on the screen, and how it paints it: its window with the
// frame and the controls, or its minimised tile; its open system menu; and
// where the caret stands. The WM_PAINT message goes to the dialog while its
// client area (or its tile) paints, so that a handler can draw there.

namespace ui {

class Control;
class Painter;

class DialogPresenter {
  public:
    explicit DialogPresenter(DialogWindow& window) : window_(window) {}

    // How the dialog stands among the others at this moment.
    struct Standing {
        bool takesInput = false;           // the active dialog: its caption is lit
        bool hasTaskbarButton = false;     // the main window, which shows its big icon there
        const Control* pressed = nullptr;  // a control the mouse holds down
    };

    // Adds the windows the dialog shows now, bottom first.
    void addShownWindows(std::vector<ShownWindow>& windows, const Standing& standing) const;

  private:
    // Painting, with the window's (or the tile's) top-left at the painter's origin.
    void paintOpen(Painter& painter, const Standing& standing) const;
    void paintTile(Painter& painter) const;
    PaintState paintStateOf(const Control& control, const Control* pressed) const;
    // Where the caret stands, relative to the window's top-left.
    std::optional<Point> caretInWindow() const;

    DialogWindow& window_;
};

}  // namespace ui
