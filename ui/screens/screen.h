#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ui/base/clock.h"
#include "ui/base/event.h"
#include "ui/paint/shown_window.h"

// The one thing the toolkit knows of where it is shown. A screen shows the
// windows it is given and delivers input; it knows nothing of dialogs. The
// terminal screen shows them to people, the scripted screen drives tests
// (both are cell screens, ui/cell_screen.h).

namespace ui {

class Look;

class Screen {
  public:
    virtual ~Screen() = default;

    // How this screen measures and draws: cells, or pixels.
    virtual const Look& look() const = 0;

    // Shows the windows, bottom first. Called after every change, also from
    // inside a handler that has not returned yet (a progress bar moving). A
    // cell screen composes them into one Screenful; a desktop screen gives each
    // its own window.
    virtual void present(std::span<const ShownWindow> windows) = 0;

    // The desktop's size, in the look's units.
    virtual Size size() const = 0;

    // Waits until input arrives or the deadline passes (none: wait for input).
    // Returns nothing when the deadline passed first.
    virtual std::optional<Event> waitForEvent(std::optional<Clock::time_point> deadline) = 0;

    // The screen's clock: real time on a terminal, a virtual clock in tests.
    virtual Clock::time_point now() const = 0;

    // Rings the bell: input was refused (a character no field can hold).
    virtual void bell() {}
    // Text the toolkit's clipboard took by Cut or Copy, for the system's
    // clipboard where the screen can reach one.
    virtual void offerToClipboard(std::string_view /*windows1252*/) {}
    // Ctrl+C where no field takes it as Copy: ends the program as the
    // terminal's interrupt key does.
    [[noreturn]] virtual void interrupt() = 0;

    // The program's two ends. Both give back whatever the screen changed
    // (the terminal's modes) before the process goes.
    virtual void normalEnd() = 0;
    [[noreturn]] virtual void quickExit(int exitCode) = 0;
};

}  // namespace ui
