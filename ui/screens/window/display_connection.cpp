/*
 * Finds the display-server connection under an SDL window and answers, for the event loop's wait,
 * which descriptor to poll, whether Xlib already holds read events, and X keycodes. Each method
 * branches on the protocol chosen when the object was made, and casts the untyped display pointer
 * back to Xlib's or Wayland's type.
 */
#include "ui/screens/window/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <wayland-client-core.h>

namespace ui::window {

std::optional<DisplayConnection> DisplayConnection::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the info only when its version field has been set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE)
        return std::nullopt;
    // Any other video driver yields nothing, so the caller has no descriptor to wait on.
    switch (info.subsystem) {
        case SDL_SYSWM_X11:
            return DisplayConnection(Protocol::x11, info.info.x11.display,
                                     ConnectionNumber(info.info.x11.display));
        case SDL_SYSWM_WAYLAND:
            return DisplayConnection(Protocol::wayland, info.info.wl.display,
                                     wl_display_get_fd(info.info.wl.display));
        default:
            return std::nullopt;
    }
}

bool DisplayConnection::hasQueuedEvents() const {
    // QueuedAfterFlush also sends pending requests; events Xlib has already read would leave the
    // descriptor quiet, so poll alone would miss them.
    if (protocol_ == Protocol::x11)
        return XEventsQueued(static_cast<Display*>(display_), QueuedAfterFlush) > 0;
    // SDL reads and dispatches Wayland's queue whenever it pumps; what is left
    // to do before sleeping is to send our requests.
    wl_display_flush(static_cast<wl_display*>(display_));
    return false;
}

unsigned DisplayConnection::keycodeOf(unsigned long keysym) const {
    if (protocol_ != Protocol::x11)
        return 0;
    return XKeysymToKeycode(static_cast<Display*>(display_), keysym);
}

}  // namespace ui::window
