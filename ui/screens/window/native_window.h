#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "ui/base/geometry.h"
#include "ui/image/image.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/paint/shown_window.h"
#include "ui/screens/window/window_pixels.h"

struct SDL_Window;

// One top-level window of the toolkit on the desktop: a borderless SDL window
// that shows a canvas of the look's pixels, each as a square of `scale` real
// pixels. It owns its window and the way its pixels reach the screen, and
// gives them back when it goes. Its caption row, but for the caption's boxes, is where the window
// manager drags it.

namespace ui::window {

// How the windows of the display in use are made: the SDL flags they need
// besides, and the way their pixels reach the screen.
struct WindowMaking {
    std::uint32_t flags = 0;
    std::function<std::unique_ptr<WindowPixels>(SDL_Window*, int scale)> pixels;
};

class NativeWindow {
  public:
    // Opens the window, hidden until first shown, at a place in real pixels.
    // Only a window with a taskbar button is listed there. Throws
    // std::runtime_error when the window or its pixels cannot be made.
    NativeWindow(const WindowMaking& making, WindowKind kind, bool taskbarButton, bool staysOnTop,
                 Rect real, int scale);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    std::uint32_t id() const { return id_; }
    // SDL's window, for what SDL knows of its display connection.
    SDL_Window* sdlWindow() const { return window_; }
    // The window's top-left on the real desktop, wherever the user dragged it.
    Point realOrigin() const;

    void moveTo(Rect real);
    void setTitle(std::string_view windows1252);
    void setIcon(const image::Image& icon);
    void setStaysOnTop(bool staysOnTop);

    // Where a press starts a move by the window manager, in the look's pixels
    // from the window's top-left; the boxes are left to the toolkit.
    void setDragArea(Rect caption, const std::array<Rect, 3>& boxes);
    // Whether a press at a point, in real pixels from the top-left, moves the window.
    bool dragsAt(Point real) const;

    // Shows the canvas; only a canvas whose pixels changed goes to the screen.
    // Throws std::runtime_error when it cannot.
    void show(const PixelCanvas& canvas);
    // Puts the last canvas on the screen again (the window was uncovered).
    void redraw();

    void raise();
    // Keeps the window over its owner, where the display server places windows itself. The
    // owner must stay open as long as this window.
    void tieTo(const NativeWindow& owner);
    void minimize();
    void restore();
    bool isMinimized() const;
    // Whether the window shows on the screen now, as the display server itself says.
    bool showsOnScreen() const;
    void flash();

  private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPixels> pixels_;
    SDL_Window* owner_ = nullptr;
    std::uint32_t id_ = 0;
    int scale_ = 1;
    PixelCanvas shown_;  // what the window shows, in the look's pixels
    bool everShown_ = false;
    Rect dragArea_;
    std::array<Rect, 3> boxes_{};
};

}  // namespace ui::window
