#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/base/geometry.h"
#include "ui/image/image.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/paint/shown_window.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// One top-level window of the toolkit on the desktop: a borderless SDL window
// that shows a canvas of the look's pixels, each as a square of `scale` real
// pixels. It owns its window, renderer and texture and gives them back when it
// goes. Its caption row, but for the caption's boxes, is where the window
// manager drags it.

namespace ui::window {

class NativeWindow {
  public:
    // Opens the window, hidden until first shown, at a place in real pixels.
    // Only a window with a taskbar button is listed there.
    NativeWindow(WindowKind kind, bool taskbarButton, bool staysOnTop, Rect real, int scale);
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
    void show(const PixelCanvas& canvas);
    // Puts the last canvas on the screen again (the window was uncovered).
    void redraw();

    void raise();
    void minimize();
    void restore();
    bool isMinimized() const;
    void flash();

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::uint32_t id_ = 0;
    int scale_ = 1;
    Size textureSize_;
    PixelCanvas shown_;  // what the window shows, in the look's pixels
    bool everShown_ = false;
    Rect dragArea_;
    std::array<Rect, 3> boxes_{};
};

}  // namespace ui::window
