#pragma once

#include "ui/screens/window/window_pixels.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// A window's pixels through SDL's software renderer, into the window's own X
// image: a few small windows, drawn again only when they change, need no
// graphics driver (a virtual X server has none).

namespace ui::window {

class RendererPixels final : public WindowPixels {
  public:
    // Throws std::runtime_error when SDL cannot draw in the window.
    RendererPixels(SDL_Window* window, int scale);
    ~RendererPixels() override;
    RendererPixels(const RendererPixels&) = delete;
    RendererPixels& operator=(const RendererPixels&) = delete;

    void show(const PixelCanvas& canvas) override;
    void redraw() override;

  private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Size textureSize_;
    int scale_ = 1;
};

}  // namespace ui::window
