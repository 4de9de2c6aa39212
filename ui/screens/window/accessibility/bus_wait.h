#pragma once

#include <optional>

#include "ui/screens/window/event_wait.h"

// The one wait while a screen reader listens: it sleeps until the display
// connection has input, the deadline passes, or the GLib main context (the
// accessibility bus) has work, which it then does. An idle program takes no
// processor time with a screen reader listening either.

namespace ui::window {

// With no descriptor, only the GLib sources and the deadline wake it.
WaitOutcome waitForDisplayOrBus(std::optional<int> displayDescriptor,
                                std::optional<Clock::time_point> deadline);

// Makes an SDL event pushed from another thread end the wait.
void wakeBusWaitOnPushedEvents();

}  // namespace ui::window
