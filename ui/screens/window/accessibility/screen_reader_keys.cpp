/*
 * Turns an SDL key event into the ATK key event a screen reader hears: keys that type nothing are
 * looked up in a fixed table of X keysyms and names, printable ASCII keys become their own
 * character, SDL modifiers become X masks, and the keycode comes from the caller's function. Any
 * other event or key yields nothing, so only keys with a keysym reach the screen reader.
 */
#include "ui/screens/window/accessibility/screen_reader_keys.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <utility>

namespace ui::window {
namespace {

// An SDL keycode with its X keysym and the name used as the key's text.
struct NamedKey {
    SDL_Keycode sdl;
    unsigned long keysym;
    const char* name;
};

// The keys that type nothing, with X's keysyms and names.
constexpr std::array namedKeys{
    NamedKey{SDLK_RETURN, 0xff0d, "Return"},
    NamedKey{SDLK_KP_ENTER, 0xff8d, "KP_Enter"},
    NamedKey{SDLK_ESCAPE, 0xff1b, "Escape"},
    NamedKey{SDLK_BACKSPACE, 0xff08, "BackSpace"},
    NamedKey{SDLK_TAB, 0xff09, "Tab"},
    NamedKey{SDLK_DELETE, 0xffff, "Delete"},
    NamedKey{SDLK_INSERT, 0xff63, "Insert"},
    NamedKey{SDLK_HOME, 0xff50, "Home"},
    NamedKey{SDLK_LEFT, 0xff51, "Left"},
    NamedKey{SDLK_UP, 0xff52, "Up"},
    NamedKey{SDLK_RIGHT, 0xff53, "Right"},
    NamedKey{SDLK_DOWN, 0xff54, "Down"},
    NamedKey{SDLK_PAGEUP, 0xff55, "Page_Up"},
    NamedKey{SDLK_PAGEDOWN, 0xff56, "Page_Down"},
    NamedKey{SDLK_END, 0xff57, "End"},
    NamedKey{SDLK_MENU, 0xff67, "Menu"},
    NamedKey{SDLK_F1, 0xffbe, "F1"},
    NamedKey{SDLK_F2, 0xffbf, "F2"},
    NamedKey{SDLK_F3, 0xffc0, "F3"},
    NamedKey{SDLK_F4, 0xffc1, "F4"},
    NamedKey{SDLK_F5, 0xffc2, "F5"},
    NamedKey{SDLK_F6, 0xffc3, "F6"},
    NamedKey{SDLK_F7, 0xffc4, "F7"},
    NamedKey{SDLK_F8, 0xffc5, "F8"},
    NamedKey{SDLK_F9, 0xffc6, "F9"},
    NamedKey{SDLK_F10, 0xffc7, "F10"},
    NamedKey{SDLK_F11, 0xffc8, "F11"},
    NamedKey{SDLK_F12, 0xffc9, "F12"},
    NamedKey{SDLK_LSHIFT, 0xffe1, "Shift_L"},
    NamedKey{SDLK_RSHIFT, 0xffe2, "Shift_R"},
    NamedKey{SDLK_LCTRL, 0xffe3, "Control_L"},
    NamedKey{SDLK_RCTRL, 0xffe4, "Control_R"},
    NamedKey{SDLK_CAPSLOCK, 0xffe5, "Caps_Lock"},
    NamedKey{SDLK_LALT, 0xffe9, "Alt_L"},
    NamedKey{SDLK_RALT, 0xffea, "Alt_R"},
    NamedKey{SDLK_LGUI, 0xffeb, "Super_L"},
    NamedKey{SDLK_RGUI, 0xffec, "Super_R"},
    NamedKey{SDLK_NUMLOCKCLEAR, 0xff7f, "Num_Lock"},
    NamedKey{SDLK_KP_0, 0xff9e, "KP_Insert"},
};

// X's modifier masks.
constexpr unsigned shiftMask = 1U << 0;
constexpr unsigned lockMask = 1U << 1;
constexpr unsigned controlMask = 1U << 2;
constexpr unsigned altMask = 1U << 3;
constexpr unsigned superMask = 1U << 6;

// Either side of a modifier sets the same bit, e.g. left Ctrl with right Shift gives controlMask |
// shiftMask = 5.
unsigned modifierMask(Uint16 modifiers) {
    unsigned mask = 0;
    if ((modifiers & KMOD_SHIFT) != 0)
        mask |= shiftMask;
    if ((modifiers & KMOD_CAPS) != 0)
        mask |= lockMask;
    if ((modifiers & KMOD_CTRL) != 0)
        mask |= controlMask;
    if ((modifiers & KMOD_ALT) != 0)
        mask |= altMask;
    if ((modifiers & KMOD_GUI) != 0)
        mask |= superMask;
    return mask;
}

}  // namespace

std::optional<ScreenReaderKey> ScreenReaderKey::of(const SDL_Event& event,
                                                   const KeycodeOf& keycodeOf) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return std::nullopt;
    const SDL_Keysym& pressed = event.key.keysym;
    ScreenReaderKey key;
    unsigned long keysym = 0;
    // The whole table is scanned with no early exit; its SDL keycodes are distinct, so at most one
    // entry matches.
    for (const NamedKey& named : namedKeys)
        if (named.sdl == pressed.sym) {
            keysym = named.keysym;
            key.text_ = named.name;
        }
    // SDL keycodes 0x20 to 0x7e are the characters themselves, with letters in lower case.
    if (keysym == 0 && pressed.sym >= SDLK_SPACE && pressed.sym < 0x7f) {
        // A printable ASCII key: its keysym is its character, a capital with Shift.
        char typed = static_cast<char>(pressed.sym);
        // Shift and Caps Lock together still give a capital; toupper changes only letters, so
        // Shift with 1 stays '1', keysym 0x31.
        if ((pressed.mod & (KMOD_SHIFT | KMOD_CAPS)) != 0)
            typed = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
        keysym = static_cast<unsigned char>(typed);
        key.text_ = std::string(1, typed);
    }
    // A key in neither set, such as one past F12, is dropped.
    if (keysym == 0)
        return std::nullopt;
    key.event_.type = event.type == SDL_KEYDOWN ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    key.event_.state = modifierMask(pressed.mod);
    key.event_.keyval = static_cast<guint>(keysym);
    // With no keycodeOf function the keycode is 0.
    key.event_.keycode = static_cast<guint16>(keycodeOf ? keycodeOf(keysym) : 0);
    key.event_.timestamp = event.key.timestamp;
    return key;
}

}  // namespace ui::window
