#pragma once

#include <optional>

#include "ui/screens/screen.h"

// The event loop's one wait, which every modal run goes through: it sleeps
// until the display connection has input, the deadline passes, or the GLib
// main context (the accessibility bus) has work, which it then does. Nothing
// wakes it otherwise: an idle program takes no processor time, with or
// without a screen reader listening.

namespace ui::window {

enum class WaitOutcome {
    display,      // the display connection has something to read
    other,        // GLib's sources ran (a screen reader's call); look again
    deadline,     // the deadline passed
    displayGone,  // the connection hung up or failed
};

// With no descriptor, only the GLib sources and the deadline wake it.
WaitOutcome waitForDisplayOrBus(std::optional<int> displayDescriptor,
                                std::optional<Clock::time_point> deadline);

// Makes an SDL event pushed from another thread end the wait.
void wakeWaitOnPushedEvents();

}  // namespace ui::window
