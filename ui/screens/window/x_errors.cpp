#include "ui/screens/window/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace ui::window {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

ErrorHandler previousHandler = nullptr;

int forgivingHandler(Display* display, XErrorEvent* error) {
    // The window a request was for has closed: nothing left to wake, tell or draw. Besides
    // SDL's late wake-up events, this is what a server that is going away answers (XWayland
    // destroys every window as its compositor ends, before the connection breaks).
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void forgiveRequestsForClosedWindows() {
    const ErrorHandler previous = XSetErrorHandler(forgivingHandler);
    if (previous != forgivingHandler)
        previousHandler = previous;
}

}  // namespace ui::window
