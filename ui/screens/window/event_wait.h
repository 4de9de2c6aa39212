#pragma once

#include <optional>

#include "ui/screens/screen.h"

// The event loop's one wait, which every modal run goes through: it sleeps
// until the display connection has input or the deadline passes. With a
// screen reader listening, the screen reader's link waits instead, on the
// display and on the accessibility bus together (ui/screens/window/screen_reader.h).
// Nothing wakes it otherwise: an idle program takes no processor time.

namespace ui::window {

enum class WaitOutcome {
    display,      // the display connection has something to read
    other,        // something else was done (a screen reader's call); look again
    deadline,     // the deadline passed
    displayGone,  // the connection hung up or failed
};

// Milliseconds from now to the deadline, for poll(2): -1 for none, never below 0.
int millisecondsUntil(std::optional<Clock::time_point> deadline);

// What a poll(2) result on the display's descriptor says.
WaitOutcome outcomeOfDisplay(short revents);

// Waits on the display's descriptor alone (and on an SDL event pushed from another thread).
WaitOutcome waitForDisplay(int displayDescriptor, std::optional<Clock::time_point> deadline);

// Makes an SDL event pushed from another thread end waitForDisplay.
void wakeWaitOnPushedEvents();

}  // namespace ui::window
