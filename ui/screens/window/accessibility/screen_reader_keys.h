#pragma once

#include <atk/atk.h>

#include <functional>
#include <optional>
#include <string>

union SDL_Event;

// A key as a screen reader hears it before the program does: the X keysym
// and keycode, the modifiers as X masks, and the text it types or the key's
// name (what key echo speaks).

namespace ui::window {

class ScreenReaderKey {
  public:
    // The X keycode of a keysym on the display, or 0 where there is none.
    using KeycodeOf = std::function<unsigned(unsigned long keysym)>;

    // Nothing for an event that is not a key, or a key with no keysym.
    static std::optional<ScreenReaderKey> of(const SDL_Event& event, const KeycodeOf& keycodeOf);

    // The event, pointing at this key's own text.
    AtkKeyEventStruct& event() {
        event_.string = text_.data();
        event_.length = static_cast<gint>(text_.size());
        return event_;
    }

  private:
    ScreenReaderKey() = default;
    std::string text_;
    AtkKeyEventStruct event_{};
};

}  // namespace ui::window
