/*
 * Turns an SDL key press into a KeyEvent: the named keys first, whatever the modifiers, then, only
 * under Ctrl or Alt, space, lower-case letters and, with Alt, other printable ASCII. Anything else
 * gives nothing, leaving the character to text input.
 */
#include "ui/screens/window/window_keys.h"

#include <array>

namespace ui::window {
namespace {

struct NamedKey {
    SDL_Keycode code;
    Key key;
};

// Return and keypad Enter both give Key::enter.
constexpr std::array<NamedKey, 15> namedKeys{{
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_TAB, Key::tab},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_PAGEUP, Key::pageUp},
    {SDLK_PAGEDOWN, Key::pageDown},
    {SDLK_F1, Key::f1},
}};

}  // namespace

Modifiers modifiersOf(SDL_Keymod state) {
    // AltGr is Mode on most layouts: it types characters and is no Alt.
    return Modifiers{.shift = (state & KMOD_SHIFT) != 0,
                     .ctrl = (state & KMOD_CTRL) != 0,
                     .alt = (state & KMOD_ALT) != 0};
}

std::optional<KeyEvent> keyEventOf(const SDL_Keysym& key) {
    const Modifiers modifiers = modifiersOf(static_cast<SDL_Keymod>(key.mod));
    for (const NamedKey& entry : namedKeys)
        if (entry.code == key.sym)
            return KeyEvent{entry.key, 0, modifiers};
    // A plain or shifted "a" gives nothing here.
    if (!modifiers.ctrl && !modifiers.alt)
        return std::nullopt;  // text input brings the character
    if (key.sym == SDLK_SPACE)
        return KeyEvent{Key::space, ' ', modifiers};
    // Key codes of printable keys are their unshifted ASCII characters.
    if (key.sym >= 'a' && key.sym <= 'z')
        return KeyEvent{Key::character, static_cast<unsigned char>(key.sym), modifiers};
    // Covers 0x21 to 0x7E: Alt+1 gives "1", while Ctrl+1 gives nothing.
    if (modifiers.alt && key.sym > ' ' && key.sym < 0x7F)
        return KeyEvent{Key::character, static_cast<unsigned char>(key.sym), modifiers};
    return std::nullopt;
}

}  // namespace ui::window
