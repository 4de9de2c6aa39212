#pragma once

// The desktop session's message bus (D-Bus), which the accessibility bus is
// found through. Where there is none, D-Bus would start a daemon of its own
// for whoever asks (SDL asks, and the ATK bridge), left running after the
// program ends.

namespace ui::window {

// Whether the session names its bus, or has one in its runtime folder, as it was when the
// program first asked.
bool sessionBusAtHand();

// Where there is no session bus, asking for one fails at once instead of
// starting one. Call before SDL starts.
void keepDBusFromStartingABus();

}  // namespace ui::window
