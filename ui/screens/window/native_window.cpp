/*
 * Wraps one SDL window and the WindowPixels that carry its canvas to the screen. The constructor
 * opens it hidden and borderless, has the WindowMaking build its pixels, and registers a hit test
 * that reads this object's drag area. show makes the window visible on its first call, applies any
 * owner tie at that moment, and then hands each changed canvas to the pixels. Drag geometry is
 * kept in the look's pixels and scaled down from real pixels when SDL asks.
 */
#include "ui/screens/window/native_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "ui/screens/window/x_window_state.h"
#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

// For a menu with no taskbar button that does not stay on top: BORDERLESS | HIDDEN | SKIP_TASKBAR
// | POPUP_MENU.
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

// `data` is the NativeWindow registered in the constructor; the deleted copy keeps that pointer
// meaningful.
SDL_HitTestResult hitTest(SDL_Window*, const SDL_Point* area, void* data) {
    const auto* window = static_cast<const NativeWindow*>(data);
    return window->dragsAt({area->x, area->y}) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

std::runtime_error sdlError(std::string_view what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

NativeWindow::NativeWindow(const WindowMaking& making, WindowKind kind, bool taskbarButton,
                           bool staysOnTop, Rect real, int scale)
    : scale_(scale) {
    window_ = SDL_CreateWindow("", real.x, real.y, real.width, real.height,
                               flagsOf(kind, taskbarButton, staysOnTop) | making.flags);
    if (window_ == nullptr)
        throw sdlError("cannot open a window");
    id_ = SDL_GetWindowID(window_);
    // A throwing constructor runs no destructor, so the window made above is destroyed here before
    // rethrowing.
    try {
        pixels_ = making.pixels(window_, scale);
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
    // Registered last, once nothing left in construction can throw.
    SDL_SetWindowHitTest(window_, hitTest, this);
}

NativeWindow::~NativeWindow() {
    // The pixels were made for this window, so they go before it does.
    pixels_.reset();
    SDL_DestroyWindow(window_);
}

Point NativeWindow::realOrigin() const {
    // Where X can say where the window really is, its answer is taken over SDL's.
    if (const std::optional<Point> onX = placeOnXScreen(window_))
        return *onX;
    Point origin;
    SDL_GetWindowPosition(window_, &origin.x, &origin.y);
    return origin;
}

void NativeWindow::moveTo(Rect real) {
    SDL_SetWindowPosition(window_, real.x, real.y);
    SDL_SetWindowSize(window_, real.width, real.height);
}

void NativeWindow::setTitle(std::string_view windows1252) {
    // SDL takes titles as UTF-8.
    const std::string title = cp1252::toUtf8(cp1252::toUnicode(windows1252));
    SDL_SetWindowTitle(window_, title.c_str());
}

void NativeWindow::setIcon(const image::Image& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return;  // the window manager's own icon does
    for (int y = 0; y < icon.height; ++y) {
        // Rows are found by the surface's pitch, which may exceed width times four bytes.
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
    // With scale 2, a press at real (21, 9) is look pixel (10, 4); division rounds down.
    const Point at{real.x / scale_, real.y / scale_};
    if (!dragArea_.contains(at))
        return false;
    // A press on a caption box stays with the toolkit instead of moving the window.
    for (const Rect& box : boxes_)
        if (box.contains(at))
            return false;
    return true;
}

void NativeWindow::show(const PixelCanvas& canvas) {
    // An unchanged canvas is sent again only before the first show.
    if (everShown_ && canvas == shown_)
        return;
    shown_ = canvas;
    // Shown first: a Wayland surface takes pixels only once the compositor has configured it.
    if (!everShown_) {
        everShown_ = true;
        SDL_ShowWindow(window_);
        // A tie made now comes before the window shows, so the compositor places it by it.
        if (owner_ != nullptr)
            SDL_SetWindowModalFor(window_, owner_);
    }
    pixels_->show(canvas);
}

void NativeWindow::redraw() {
    // Before the first show there is no canvas to put back.
    if (everShown_)
        pixels_->redraw();
}

// Raising asks the window manager to activate the window as well; where there
// is none to ask, the keyboard is given to it directly, so that closing a box
// never leaves the keys with no window.
void NativeWindow::raise() {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void NativeWindow::tieTo(const NativeWindow& owner) {
    owner_ = owner.window_;
    // Before the first show the tie is only kept; show applies it when the window appears.
    if (everShown_)
        SDL_SetWindowModalFor(window_, owner_);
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

bool NativeWindow::showsOnScreen() const {
    // Without an answer from X, a window counts as showing whenever it is not minimized.
    return showsOnXScreen(window_).value_or(!isMinimized());
}

void NativeWindow::flash() {
    SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

}  // namespace ui::window
