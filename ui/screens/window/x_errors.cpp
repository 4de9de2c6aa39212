#include "ui/screens/window/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace ui::window {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

ErrorHandler previousHandler = nullptr;

int forgivingHandler(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;  // the window it was for has closed: nothing left to wake or tell
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void forgiveEventsToClosedWindows() {
    const ErrorHandler previous = XSetErrorHandler(forgivingHandler);
    if (previous != forgivingHandler)
        previousHandler = previous;
}

}  // namespace ui::window
