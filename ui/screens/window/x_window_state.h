#pragma once

#include <optional>

#include "ui/base/geometry.h"

struct SDL_Window;

// What the X server itself says of a window, where SDL passes on what the
// window manager said. A window manager that reparents reports a window's place
// inside its frame (weston's XWayland manager does so in its configure events),
// and one may ignore a request to minimise and leave the window as it was.

namespace ui::window {

// Where the window's top-left pixel stands on the screen, whatever frame holds it;
// nothing for a window that is not on an X display.
std::optional<Point> placeOnXScreen(SDL_Window* window);

// Whether the window shows on the X screen (mapped, and its frame too); nothing for a
// window that is not on an X display.
std::optional<bool> showsOnXScreen(SDL_Window* window);

}  // namespace ui::window
