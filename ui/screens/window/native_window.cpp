#include "ui/screens/window/native_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

Uint32 flagsOf(WindowKind kind, bool taskbarButton, bool staysOnTop) {
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (!taskbarButton)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    // The popup of a system menu is left alone by the window manager.
    if (kind == WindowKind::menu)
        flags |= SDL_WINDOW_POPUP_MENU;
    if (staysOnTop)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    return flags;
}

SDL_HitTestResult hitTest(SDL_Window*, const SDL_Point* area, void* data) {
    const auto* window = static_cast<const NativeWindow*>(data);
    return window->dragsAt({area->x, area->y}) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

std::runtime_error sdlError(std::string_view what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

NativeWindow::NativeWindow(WindowKind kind, bool taskbarButton, bool staysOnTop, Rect real,
                           int scale)
    : scale_(scale) {
    window_ = SDL_CreateWindow("", real.x, real.y, real.width, real.height,
                               flagsOf(kind, taskbarButton, staysOnTop));
    if (window_ == nullptr)
        throw sdlError("cannot open a window");
    id_ = SDL_GetWindowID(window_);
    // A few small windows, drawn again only when they change: the software
    // renderer is plenty, and needs no graphics driver (a virtual X server has none).
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw sdlError("cannot draw in a window");
    }
    SDL_SetWindowHitTest(window_, hitTest, this);
}

NativeWindow::~NativeWindow() {
    if (texture_ != nullptr)
        SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

Point NativeWindow::realOrigin() const {
    Point origin;
    SDL_GetWindowPosition(window_, &origin.x, &origin.y);
    return origin;
}

void NativeWindow::moveTo(Rect real) {
    SDL_SetWindowPosition(window_, real.x, real.y);
    SDL_SetWindowSize(window_, real.width, real.height);
}

void NativeWindow::setTitle(std::string_view windows1252) {
    const std::string title = cp1252::toUtf8(cp1252::toUnicode(windows1252));
    SDL_SetWindowTitle(window_, title.c_str());
}

void NativeWindow::setIcon(const image::Image& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;  // the window manager's own icon does
    for (int y = 0; y < icon.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < icon.width; ++x) {
            const image::Pixel& pixel = icon.at(x, y);
            row[x] = (pixel.opaque ? 0xFF000000u : 0u) | packed(pixel.color);
        }
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void NativeWindow::setStaysOnTop(bool staysOnTop) {
    SDL_SetWindowAlwaysOnTop(window_, staysOnTop ? SDL_TRUE : SDL_FALSE);
}

void NativeWindow::setDragArea(Rect caption, const std::array<Rect, 3>& boxes) {
    dragArea_ = caption;
    boxes_ = boxes;
}

bool NativeWindow::dragsAt(Point real) const {
    const Point at{real.x / scale_, real.y / scale_};
    if (!dragArea_.contains(at))
        return false;
    for (const Rect& box : boxes_)
        if (box.contains(at))
            return false;
    return true;
}

void NativeWindow::show(const PixelCanvas& canvas) {
    if (everShown_ && canvas == shown_)
        return;
    shown_ = canvas;
    if (texture_ == nullptr || textureSize_ != canvas.size()) {
        if (texture_ != nullptr)
            SDL_DestroyTexture(texture_);
        textureSize_ = canvas.size();
        // The canvas' 0x00RRGGBB is the texture's format: it is copied as it stands.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     textureSize_.width, textureSize_.height);
        if (texture_ == nullptr)
            return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(texture_, nullptr, canvas.pixels().data(), canvas.pitchBytes());
    if (!everShown_) {
        everShown_ = true;
        SDL_ShowWindow(window_);
    }
    redraw();
}

void NativeWindow::redraw() {
    if (texture_ == nullptr)
        return;
    const SDL_Rect whole{0, 0, textureSize_.width * scale_, textureSize_.height * scale_};
    SDL_RenderCopy(renderer_, texture_, nullptr, &whole);
    SDL_RenderPresent(renderer_);
}

// Raising asks the window manager to activate the window as well; where there
// is none to ask, the keyboard is given to it directly, so that closing a box
// never leaves the keys with no window.
void NativeWindow::raise() {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void NativeWindow::minimize() {
    SDL_MinimizeWindow(window_);
}

void NativeWindow::restore() {
    SDL_RestoreWindow(window_);
}

bool NativeWindow::isMinimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void NativeWindow::flash() {
    SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

}  // namespace ui::window
