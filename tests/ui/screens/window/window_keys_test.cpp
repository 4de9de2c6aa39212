/*
 * Checks keyEventOf, which turns an SDL key press into the KeyEvent a terminal would give for it.
 * It returns nothing when the key should arrive as text input or not at all. Each case sets the
 * key code and modifiers of an SDL_Keysym and compares key, byte and modifiers one by one.
 */
#include "ui/screens/window/window_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"

namespace ui::window {
namespace {

struct KeyCase {
    std::string name;
    SDL_Keycode code;
    Uint16 modifiers;
    // Empty where keyEventOf must return nothing.
    std::optional<KeyEvent> expected;
};

class KeyEventOf : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyEventOf, MatchesWhatTheTerminalDelivers) {
    const KeyCase& c = GetParam();
    // Value-initialised so that the fields the test leaves alone, such as the scancode, are zero.
    SDL_Keysym key{};
    key.sym = c.code;
    key.mod = c.modifiers;
    const std::optional<KeyEvent> got = keyEventOf(key);
    // Presence is asserted first, so the comparisons below never read an empty optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got)
        return;
    EXPECT_EQ(got->key, c.expected->key);
    EXPECT_EQ(got->byte, c.expected->byte);
    EXPECT_EQ(got->modifiers, c.expected->modifiers);
}

// Left and right modifiers count alike: KMOD_LSHIFT and KMOD_RCTRL each set their flag. Alt with a
// digit gives the digit, while Ctrl with a digit gives nothing.
INSTANTIATE_TEST_SUITE_P(
    WindowKeys, KeyEventOf,
    testing::Values(
        KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, KeyEvent{Key::enter, 0, {}}},
        KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NONE, KeyEvent{Key::enter, 0, {}}},
        KeyCase{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, KeyEvent{Key::tab, 0, {.shift = true}}},
        KeyCase{"CtrlHome", SDLK_HOME, KMOD_RCTRL, KeyEvent{Key::home, 0, {.ctrl = true}}},
        KeyCase{"F1", SDLK_F1, KMOD_NONE, KeyEvent{Key::f1, 0, {}}},
        // Printable keys alone come as text input.
        KeyCase{"LetterAlone", SDLK_a, KMOD_NONE, std::nullopt},
        KeyCase{"ShiftedLetter", SDLK_a, KMOD_LSHIFT, std::nullopt},
        KeyCase{"SpaceAlone", SDLK_SPACE, KMOD_NONE, std::nullopt},
        // With Ctrl or Alt they are the lower-case letter, as a terminal sends them.
        KeyCase{"CtrlC", SDLK_c, KMOD_LCTRL, KeyEvent{Key::character, 'c', {.ctrl = true}}},
        KeyCase{"AltN", SDLK_n, KMOD_LALT, KeyEvent{Key::character, 'n', {.alt = true}}},
        KeyCase{"AltShiftN", SDLK_n, KMOD_LALT | KMOD_LSHIFT,
                KeyEvent{Key::character, 'n', {.shift = true, .alt = true}}},
        KeyCase{"AltSpace", SDLK_SPACE, KMOD_RALT, KeyEvent{Key::space, ' ', {.alt = true}}},
        KeyCase{"AltDigit", SDLK_1, KMOD_LALT, KeyEvent{Key::character, '1', {.alt = true}}},
        KeyCase{"CtrlDigit", SDLK_1, KMOD_LCTRL, std::nullopt},
        // AltGr types characters: it is no Alt.
        KeyCase{"AltGr", SDLK_q, KMOD_MODE, std::nullopt},
        KeyCase{"ShiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt}),
    navisift_test::NamedAfterCase());

}  // namespace
}  // namespace ui::window
