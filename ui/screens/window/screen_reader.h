#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/base/accessible_window.h"
#include "ui/screens/window/event_wait.h"

// The window screen's link to a screen reader. ATK, its bridge, GLib and D-Bus
// are a module of their own (navisift-screen-reader.so, beside the window
// module), loaded only where a screen reader can listen: where the session has
// a bus and NO_AT_BRIDGE=1 does not turn it off. Elsewhere the windows carry
// none of those libraries.

union SDL_Event;

namespace ui::window {

// A window as the screen reader is told of it.
struct PresentedWindow {
    const void* key = nullptr;
    AccessibleWindow description;
    bool active = false;  // the window that takes the keys
};

struct ScreenReaderHooks {
    // A screen reader's request (press, focus, set a text), queued as input.
    std::function<void(AccessibleRequest)> request;
    // A rectangle of a window (all of it: nothing), in real pixels on the desktop.
    std::function<Rect(const void* key, std::optional<Rect> inWindow)> onDesktop;
};

class ScreenReaderLink {
  public:
    // The X keycode of a keysym on the display, or 0 where there is none.
    using KeycodeOf = std::function<unsigned(unsigned long keysym)>;

    virtual ~ScreenReaderLink() = default;

    // The windows shown now, bottom first.
    virtual void present(std::vector<PresentedWindow> windows) = 0;
    // Offers a key to the screen reader before the program sees it; true when it took it.
    virtual bool offerKey(const SDL_Event& event, const KeycodeOf& keycodeOf) = 0;
    // The one wait, on the display (if its descriptor is known) and the accessibility bus.
    virtual WaitOutcome wait(std::optional<int> displayDescriptor,
                             std::optional<Clock::time_point> deadline) = 0;
};

// The module's one entry point, by name: a link, or null where the bridge finds no bus.
inline constexpr const char* screenReaderEntryName = "navisift_connect_screen_reader";
using ScreenReaderEntry = ScreenReaderLink* (*)(const std::string& applicationName,
                                                ScreenReaderHooks hooks);

// A link where a screen reader can listen and the module loads; null otherwise.
std::unique_ptr<ScreenReaderLink> connectScreenReader(const std::string& applicationName,
                                                      ScreenReaderHooks hooks);

}  // namespace ui::window
