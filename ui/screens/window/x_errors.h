#pragma once

// What an X server's error does to the program. SDL wakes its own wait for
// events by an event sent, through a second connection to the server, to the
// newest window; the server may well take the toolkit's closing of that window
// first, and answer the late event with an error. Xlib's way with any error is
// to end the program, so a dialog that closes at the wrong moment would end
// navisift with exit status 1, as Quit does. And an X server that is going
// away (XWayland, as its compositor ends) destroys every window before the
// connection breaks: the requests still on their way fail on windows that are
// gone, and the program must live on to hear that the display went away.

namespace ui::window {

// From now on a request for a window that is gone is no error; any other
// error is handled as before. Called before SDL starts: SDL puts back the
// handler it found when it ends, before it closes its connections, and the
// late errors come in as they close.
void forgiveRequestsForClosedWindows();

}  // namespace ui::window
