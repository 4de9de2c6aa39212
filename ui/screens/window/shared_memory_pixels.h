#pragma once

#include <memory>
#include <vector>

#include "ui/screens/window/window_pixels.h"

struct SDL_Window;
struct wl_surface;

// A window's pixels handed to a Wayland compositor as shared memory, attached
// straight to the window's surface. SDL's own way there is an OpenGL texture:
// Mesa's software rasteriser and LLVM, some 60 MB, for windows that are plain
// pictures. A buffer the compositor still reads is never written: the next
// picture goes to one it gave back, or to a new one.

namespace ui::window {

class WaylandConnection;

class SharedMemoryPixels final : public WindowPixels {
  public:
    SharedMemoryPixels(WaylandConnection& connection, SDL_Window* window, int scale);
    ~SharedMemoryPixels() override;
    SharedMemoryPixels(const SharedMemoryPixels&) = delete;
    SharedMemoryPixels& operator=(const SharedMemoryPixels&) = delete;

    void show(const PixelCanvas& canvas) override;
    void redraw() override;

    struct Buffer;

  private:
    Buffer& freeBufferOf(Size real);
    void attach(Buffer& buffer);

    WaylandConnection& connection_;
    wl_surface* surface_ = nullptr;
    int scale_ = 1;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    Buffer* attached_ = nullptr;
    PixelCanvas last_;
};

}  // namespace ui::window
