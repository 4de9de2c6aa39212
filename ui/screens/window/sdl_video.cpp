#include "ui/screens/window/sdl_video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "ui/screens/window/session_bus.h"
#include "ui/screens/window/wayland_seat_check.h"
#include "ui/screens/window/x_errors.h"

namespace ui::window {

namespace {

bool videoHeld = false;

}  // namespace

SdlVideo::SdlVideo() {
    if (videoHeld)
        throw std::logic_error("another window screen holds the display");
    // Before any hint: SDL keeps those until it quits, and it is not started yet.
    refuseWaylandWithoutSeat();
    // Ctrl+C from the shell and kill keep their usual meaning: the program ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The toolkit decides when the program ends, not the last window closing.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // On X the software renderer draws into each window's own surface, which goes to
    // the X server as it is. Left to itself, SDL backs that surface with an
    // OpenGL texture: on a display without graphics hardware that loads Mesa's
    // software rasteriser and LLVM, some 70 MB and a tenth of a second per start.
    // (On Wayland no renderer is used at all: see the window screen's chooseWindowMaking.)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Our windows draw their own frames; libdecor's frames also outlive their windows in
    // SDL 2.26 and crash it in their configure callback.
    SDL_SetHint("SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR", "0");
    // A dialog waiting for an answer is no reason to keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A press that activates a window is a press all the same.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Only a desktop shows windows. Where none can be reached SDL would fall back to drawing
    // off screen, and the program would wait for ever at a splash nobody sees; the terminal
    // serves instead. A driver the user names in SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    forgiveRequestsForClosedWindows();
    keepDBusFromStartingABus();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    videoHeld = true;
    running_ = true;
}

SdlVideo::~SdlVideo() {
    quit();
}

void SdlVideo::quit() {
    if (!running_)
        return;
    running_ = false;
    SDL_Quit();
    videoHeld = false;
}

std::string_view SdlVideo::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace ui::window
