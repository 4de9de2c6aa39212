/*
 * Checks app::chooseScreen, which turns the wish from the command line, a scale and the
 * surroundings (a display named, a terminal attached, windows built in) into a ScreenChoice. A
 * table of cases runs with windows built in: a refused case must carry a one-line refusal that
 * mentions a given word, and an accepted one an empty refusal, the scale handed back unchanged,
 * and whether the terminal is kept for when windows fail. Separate tests cover a build without
 * windows, and app::namesDisplay on the value of a display variable.
 */
#include "app/screen_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/test_names.h"

namespace {

using app::ScreenKind;
using app::ScreenWish;

struct ChoiceCase {
    std::string name;
    ScreenWish wish;
    bool hasDisplay;
    bool hasTerminal;
    ScreenKind kind;
    // Only the first table row, a display and a terminal with no wish, expects the terminal kept
    // for when windows fail.
    bool terminalIfWindowFails = false;
    std::string refusalMentions = {};
};

// Lets GoogleTest print a failing parameter by its name.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ScreenChoice, FollowsTheOptionsAndTheSurroundings) {
    const ChoiceCase& c = GetParam();
    // Scale 3 goes in and must come back unchanged in every accepted choice.
    const app::ScreenChoice choice =
        app::chooseScreen(c.wish, 3, {c.hasDisplay, c.hasTerminal, /*windowsBuiltIn=*/true});
    EXPECT_EQ(choice.kind, c.kind);
    if (c.kind == ScreenKind::refused) {
        EXPECT_NE(choice.refusal.find(c.refusalMentions), std::string::npos) << choice.refusal;
        EXPECT_EQ(choice.refusal.find('\n'), std::string::npos) << "one line";
    } else {
        EXPECT_EQ(choice.refusal, "");
        EXPECT_EQ(choice.scale, 3);
        EXPECT_EQ(choice.terminalIfWindowFails, c.terminalIfWindowFails);
    }
}

// Short aliases keep table rows on one line; the ScreenWish values terminal and window stay
// written out because their names match the ScreenKind aliases.
constexpr auto either = ScreenWish::either;
constexpr auto terminal = ScreenKind::terminal;
constexpr auto window = ScreenKind::window;
constexpr auto refused = ScreenKind::refused;

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenChoice,
    testing::Values(
        ChoiceCase{"display and terminal give windows", either, true, true, window, true},
        ChoiceCase{"display alone gives windows", either, true, false, window, false},
        ChoiceCase{"terminal alone gives the terminal", either, false, true, terminal},
        ChoiceCase{"neither is refused", either, false, false, refused, false, "terminal"},
        ChoiceCase{"--terminal on a desktop", ScreenWish::terminal, true, true, terminal},
        ChoiceCase{"--terminal without one", ScreenWish::terminal, true, false, refused, false,
                   "terminal"},
        ChoiceCase{"--window on a desktop", ScreenWish::window, true, true, window, false},
        ChoiceCase{"--window without a terminal", ScreenWish::window, true, false, window, false},
        ChoiceCase{"--window without a display", ScreenWish::window, false, true, refused, false,
                   "DISPLAY"}),
    navisift_test::NamedAfterCase{});

// Without windows built in, no wish falls to the terminal, --window is refused saying so, and a
// display with no terminal is refused.
TEST(ScreenChoiceWithoutWindows, KeepsTheTerminalAndRefusesWindow) {
    const app::Surroundings desktopTerminal{true, true, /*windowsBuiltIn=*/false};
    EXPECT_EQ(app::chooseScreen(either, 1, desktopTerminal).kind, terminal);
    const app::ScreenChoice insisted = app::chooseScreen(ScreenWish::window, 1, desktopTerminal);
    EXPECT_EQ(insisted.kind, refused);
    EXPECT_NE(insisted.refusal.find("without windows"), std::string::npos) << insisted.refusal;
    EXPECT_EQ(app::chooseScreen(either, 1, {true, false, false}).kind, refused);
}

// Null and empty both count as no display; any other value names one.
TEST(DisplayVariable, NamesADisplayWhenSetAndNotEmpty) {
    EXPECT_FALSE(app::namesDisplay(nullptr));
    EXPECT_FALSE(app::namesDisplay(""));
    EXPECT_TRUE(app::namesDisplay(":0"));
    EXPECT_TRUE(app::namesDisplay("wayland-0"));
}

}  // namespace
