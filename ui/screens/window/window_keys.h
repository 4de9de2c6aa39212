#pragma once

#include <SDL_keyboard.h>

#include <optional>

#include "ui/base/event.h"

// Key presses as SDL reports them, turned into the toolkit's key events the
// way the terminal delivers them. Printable characters typed alone come as
// text input instead (see typed_text.h); a key press only stands for a
// character when Ctrl or Alt is held: Ctrl+letter and Alt+letter are the
// letter in lower case with the modifiers, as a terminal sends them.

namespace ui::window {

Modifiers modifiersOf(SDL_Keymod state);

// The key event of a press, or nothing for a key the toolkit has no use for
// and for a character that text input brings.
std::optional<KeyEvent> keyEventOf(const SDL_Keysym& key);

}  // namespace ui::window
