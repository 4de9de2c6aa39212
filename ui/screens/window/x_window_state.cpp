/*
 * Reads a window's place and visibility from the X server itself rather than from SDL: xWindowOf
 * fetches the Xlib display and window from SDL's window-manager info, and each query returns
 * nothing when the window is not on X11 or the X call reports failure.
 */
#include "ui/screens/window/x_window_state.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace ui::window {
namespace {

struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<XWindow> xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

}  // namespace

std::optional<Point> placeOnXScreen(SDL_Window* window) {
    const std::optional<XWindow> x = xWindowOf(window);
    if (!x)
        return std::nullopt;
    int left = 0;
    int top = 0;
    Window child = 0;
    // Translates the window's own origin (0, 0) into root-window coordinates, so the result counts
    // the offset of any frame a reparenting manager wraps around it.
    if (XTranslateCoordinates(x->display, x->window, DefaultRootWindow(x->display), 0, 0, &left,
                              &top, &child) == 0)
        return std::nullopt;
    return Point{left, top};
}

std::optional<bool> showsOnXScreen(SDL_Window* window) {
    const std::optional<XWindow> x = xWindowOf(window);
    if (!x)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x->display, x->window, &attributes) == 0)
        return std::nullopt;
    // IsViewable: mapped, and every ancestor (the manager's frame) mapped as well.
    return attributes.map_state == IsViewable;
}

}  // namespace ui::window
