#pragma once

#include <span>
#include <string_view>

#include "ui/looks/cells/cell_canvas.h"
#include "ui/looks/cells/cell_look.h"
#include "ui/screens/screen.h"

// A screen of cells: the terminal, and the scripted screen of the tests. It
// composes the windows it is given into one Screenful, the desktop beneath them,
// and presents that.

namespace ui {

class CellScreen : public Screen {
  public:
    CellScreen();
    // The look measures through this screen, so a screen stays where it is.
    CellScreen(const CellScreen&) = delete;
    CellScreen& operator=(const CellScreen&) = delete;

    const Look& look() const override { return look_; }

    // Fills the desktop, paints each window at its place, bottom first, and
    // puts the caret where the window that takes input has it.
    void present(std::span<const ShownWindow> windows) override;
    // Shows a finished screenful.
    virtual void present(const Screenful& screenful) = 0;

    // How many cells a Windows-1252 text takes; bounds what an edit field shows.
    virtual int textWidth(std::string_view text) const { return static_cast<int>(text.size()); }

    // The screenful the windows make on a canvas of this size.
    static Screenful compose(Size size, std::span<const ShownWindow> windows, const CellLook& look);

  private:
    CellLook look_;
};

}  // namespace ui
