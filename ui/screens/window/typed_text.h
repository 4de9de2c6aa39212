#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/base/event.h"

// Text as the desktop hands it over, in UTF-8, turned into what the toolkit
// takes: Windows-1252. Typed text becomes one key event a character; a paste
// becomes one text with a count of the characters Windows-1252 cannot hold.

namespace ui::window {

// The code points of a UTF-8 text; a malformed sequence counts as one U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

// What typing the text means: a key event for each character (Key::space for
// a space, Key::foreignCharacter where Windows-1252 has no byte). Control
// characters are left out; their keys arrive as key presses.
std::vector<KeyEvent> typedKeys(std::string_view utf8);

// A paste of the text from the system's clipboard.
PasteEvent pasteOf(std::string_view utf8);

}  // namespace ui::window
