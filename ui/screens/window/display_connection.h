#pragma once

#include <optional>

struct SDL_Window;

// The connection to the display server under SDL's windows, as the event
// loop's wait needs it: the descriptor to poll, and whether events already
// read from it are waiting in the client library. X11 or Wayland.

namespace ui::window {

class DisplayConnection {
  public:
    // The connection a window of SDL's lives on; nothing for a video driver
    // without a descriptor to wait on.
    static std::optional<DisplayConnection> of(SDL_Window* window);

    int descriptor() const { return descriptor_; }
    // Sends what the client library holds for the server, and tells whether
    // it has read events that SDL has not taken yet (a poll would miss them).
    bool hasQueuedEvents() const;
    // The X keycode of a keysym, or 0 (on Wayland, or for a keysym with no key).
    unsigned keycodeOf(unsigned long keysym) const;

  private:
    enum class Protocol { x11, wayland };
    DisplayConnection(Protocol protocol, void* display, int descriptor)
        : protocol_(protocol), display_(display), descriptor_(descriptor) {}

    Protocol protocol_;
    void* display_;
    int descriptor_;
};

}  // namespace ui::window
