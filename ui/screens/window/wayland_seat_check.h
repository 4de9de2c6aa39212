#pragma once

// SDL 2.26 crashes in its start on a Wayland display without a seat (no
// keyboard, no pointer: a headless compositor). Such a display is refused
// before SDL opens it, as any display that cannot be used, so that the
// program can say so or turn to its terminal.

namespace ui::window {

// Throws std::runtime_error when SDL is to open a Wayland display that has no seat; does
// nothing where SDL will open X or the Wayland display has a seat.
void refuseWaylandWithoutSeat();

}  // namespace ui::window
