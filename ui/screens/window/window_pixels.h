#pragma once

#include "ui/looks/pixels/pixel_canvas.h"

// How one window's pixels reach the screen: each pixel of the look as a square
// of `scale` real pixels. The window screen picks the way the display server
// takes pictures best (ui/window/desktop_rules.h).

namespace ui::window {

class WindowPixels {
  public:
    virtual ~WindowPixels() = default;

    // Puts the canvas on the screen; throws std::runtime_error when it cannot.
    virtual void show(const PixelCanvas& canvas) = 0;
    // Puts the last canvas on the screen again: the window was uncovered or shown anew.
    virtual void redraw() = 0;
};

}  // namespace ui::window
