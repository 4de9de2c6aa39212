/*
 * Draws a window's canvas through SDL's software renderer. show keeps a streaming texture the size
 * of the canvas, making it again when the size changes, and copies the canvas' pixels into it.
 * redraw stretches that texture by the scale over the window and presents it, so an uncovered
 * window can be repainted without a new canvas.
 */
#include "ui/screens/window/renderer_pixels.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace ui::window {
namespace {

std::runtime_error sdlError(std::string_view what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

RendererPixels::RendererPixels(SDL_Window* window, int scale) : scale_(scale) {
    // -1 takes the first renderer driver that offers software rendering.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr)
        throw sdlError("cannot draw in a window");
}

RendererPixels::~RendererPixels() {
    if (texture_ != nullptr)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

void RendererPixels::show(const PixelCanvas& canvas) {
    if (texture_ == nullptr || textureSize_ != canvas.size()) {
        if (texture_ != nullptr)
            SDL_DestroyTexture(texture_);
        textureSize_ = canvas.size();
        // The canvas' 0x00RRGGBB is the texture's format: it is copied as it stands.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     textureSize_.width, textureSize_.height);
        if (texture_ == nullptr)
            throw sdlError("cannot make a window's picture");
        // Nearest scaling makes each look pixel a sharp square of real pixels.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    // Passing the canvas' own pitch lets its rows be wider than the picture.
    if (SDL_UpdateTexture(texture_, nullptr, canvas.pixels().data(), canvas.pitchBytes()) != 0)
        throw sdlError("cannot fill a window's picture");
    redraw();
}

void RendererPixels::redraw() {
    if (texture_ == nullptr)
        return;
    // A 320×200 canvas at scale 2 fills 640×400 from the window's top-left.
    const SDL_Rect whole{0, 0, textureSize_.width * scale_, textureSize_.height * scale_};
    SDL_RenderCopy(renderer_, texture_, nullptr, &whole);
    SDL_RenderPresent(renderer_);
}

}  // namespace ui::window
