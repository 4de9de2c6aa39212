#include "ui/screens/window/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ui::window {
namespace {

constexpr int hangUpStatus = 128 + 1;  // as a shell reports a process ended by SIGHUP
constexpr int cannotShowStatus = 2;

struct Note {
    std::string programName = "navisift";
    std::function<std::string()> whereWorkIs;
};

Note& note() {
    static Note theNote;
    return theNote;
}

int onLostXConnection(Display*) {
    displayWentAway();
}

// Writes "program: what; where the work is" once, whoever calls, and ends. No destructor
// runs: they would talk to a display that may be gone.
[[noreturn]] void endWithLine(const std::string& what, int status) {
    static std::atomic_flag told = ATOMIC_FLAG_INIT;
    if (!told.test_and_set()) {
        std::string line = note().programName + ": " + what;
        if (note().whereWorkIs)
            line += "; " + note().whereWorkIs();
        line += "\n";
        std::fflush(nullptr);
        // One write, so that no other writer tears the line.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    }
    std::_Exit(status);
}

}  // namespace

void setDisplayLossNote(std::string programName, std::function<std::string()> whereWorkIs) {
    note() = {std::move(programName), std::move(whereWorkIs)};
}

void endOnLostXConnection() {
    XSetIOErrorHandler(onLostXConnection);
}

void displayWentAway() {
    endWithLine("the display went away", hangUpStatus);
}

void windowCannotShow(std::string_view why) {
    endWithLine("cannot show a window: " + std::string(why), cannotShowStatus);
}

}  // namespace ui::window
