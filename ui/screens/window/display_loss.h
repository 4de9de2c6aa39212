#pragma once

#include <functional>
#include <string>
#include <string_view>

// The two ends of a program whose windows cannot go on: the display goes away
// under it (the X server ends, the Wayland compositor ends or cuts the
// connection), or a window cannot be shown once the program runs. Either way
// the program says so in one line on standard error, with where the user's
// work so far is, and ends; what it had written stays. A lost display ends it
// with exit status 129, as when a terminal hangs up; a window that cannot be
// shown with status 2, as when there is no display to start with.

namespace ui::window {

// What begins the line (the program's name) and what ends it (where the work so far is:
// asked only when the line is written; nothing, and the line says no more).
void setDisplayLossNote(std::string programName, std::function<std::string()> whereWorkIs);

// From now on a broken X connection ends the program as above (Xlib would print its own
// line, twice, one for each of SDL's connections, and end with status 1, Quit's).
void endOnLostXConnection();

// Ends the program for its lost display; only the first call writes the line. Whatever waits
// on the display's connection calls this when the connection reports a hang-up or an error.
[[noreturn]] void displayWentAway();

// Ends the program because a window cannot be shown, for the reason given.
[[noreturn]] void windowCannotShow(std::string_view why);

}  // namespace ui::window
