#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/base/event.h"
#include "ui/base/geometry.h"
#include "ui/screens/window/desktop_mapping.h"

// Where the pointer's presses, drags, releases and wheel notches go: a drag and
// its release belong to the window the button went down in, wherever SDL
// reports them; a press beneath a modal window only brings the modal one up,
// and its release is forgotten; a drag that moved nowhere is none.

union SDL_Event;

namespace ui::window {

// A native window as the pointer sees it.
struct PointerWindow {
    Rect rect;         // the toolkit's place of the window
    Point realOrigin;  // its top-left in real pixels on the desktop
    bool takesMouse = true;
};

class PointerRouting {
  public:
    using WindowOf = std::function<std::optional<PointerWindow>(std::uint32_t windowId)>;

    // `windowOf` finds SDL's window by its id; `raiseModal` brings up the window that
    // takes input when a window beneath it is pressed.
    PointerRouting(WindowOf windowOf, std::function<void()> raiseModal)
        : windowOf_(std::move(windowOf)), raiseModal_(std::move(raiseModal)) {}

    // The toolkit's mouse events for one of SDL's: none, one, or one per wheel notch.
    std::vector<MouseEvent> route(const SDL_Event& event, const DesktopMapping& mapping);

  private:
    WindowOf windowOf_;
    std::function<void()> raiseModal_;
    // The window the held button went down in: the drag and the release are its,
    // wherever the pointer goes. Nothing while no button is held, or while a
    // press in a window beneath a modal one is being ignored to its release.
    std::optional<std::uint32_t> pressedIn_;
    bool ignoringPress_ = false;
    Point lastPointer_;  // where the last press or drag was, in the toolkit's units
};

}  // namespace ui::window
