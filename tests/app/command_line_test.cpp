/*
 * Checks the command-line parser against a table of argument lists. Each row gives the expected
 * request and the word that was refused, and for a run of the wizard also the screen wish and the
 * scale. Further tests check the one-line refusal texts built from a parsed result, the title
 * taken from a program path, the process's own command line, and the help and version texts. Each
 * case prints through its PrintTo and is named from its own words, so a failing row reports what
 * was typed. The tests share no state.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/test_names.h"

namespace {

using app::ScreenWish;
using app::StartRequest;

// One row of the parser table. The defaults mean no refused word, no screen preference and no
// scale, so rows that only name a request need not spell them out.
struct ArgumentsCase {
    std::vector<std::string> arguments;
    StartRequest request;
    std::string badArgument = {};
    ScreenWish screen = ScreenWish::either;
    std::optional<int> scale = {};
};

// Lets gtest print a failing row as its quoted words, where the quotes make an empty argument
// visible as ''.
void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << "arguments:";
    for (const std::string& argument : c.arguments)
        *os << " '" << argument << "'";
}

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, DecideWhatTheProgramDoes) {
    const ArgumentsCase& c = GetParam();
    const app::ParsedArguments parsed = app::parseArguments(c.arguments);
    EXPECT_EQ(parsed.request, c.request);
    EXPECT_EQ(parsed.badArgument, c.badArgument);
    // Screen and scale are compared only when the wizard is to run. For help, version or a refusal
    // the table leaves them at their defaults and the parser's values are not checked.
    if (c.request == StartRequest::runWizard) {
        EXPECT_EQ(parsed.screen, c.screen);
        EXPECT_EQ(parsed.scale, c.scale);
    }
}

// Short names keep most table rows on one line.
constexpr auto run = StartRequest::runWizard;
constexpr auto bad = StartRequest::badArgument;

// The rows set out the parser's rules. Options match case exactly, and help and version must stand
// alone. --terminal and --window exclude each other, though --window may repeat. --scale takes a
// whole number from 1 to 8, as the next word or after '=', may appear only once and not with
// --terminal. The word reported is the one that breaks the rule: for --scale 9 it is 9, for a lone
// --scale it is --scale.
INSTANTIATE_TEST_SUITE_P(
    Table, Arguments,
    testing::Values(
        ArgumentsCase{{}, run}, ArgumentsCase{{"--help"}, StartRequest::showHelp},
        ArgumentsCase{{"-h"}, StartRequest::showHelp},
        ArgumentsCase{{"--version"}, StartRequest::showVersion},
        ArgumentsCase{{"-V"}, StartRequest::showVersion},
        ArgumentsCase{{"--colour"}, bad, "--colour"},
        ArgumentsCase{{"answers.txt"}, bad, "answers.txt"},
        ArgumentsCase{{"--help", "extra"}, bad, "extra"},
        ArgumentsCase{{"--help", "--window"}, bad, "--window"},
        ArgumentsCase{{"--window", "--help"}, bad, "--help"},
        ArgumentsCase{{"--HELP"}, bad, "--HELP"}, ArgumentsCase{{""}, bad, ""},
        // Choosing the screen.
        ArgumentsCase{{"--terminal"}, run, "", ScreenWish::terminal},
        ArgumentsCase{{"--window"}, run, "", ScreenWish::window},
        ArgumentsCase{{"--window", "--window"}, run, "", ScreenWish::window},
        ArgumentsCase{{"--window", "--scale", "2"}, run, "", ScreenWish::window, 2},
        ArgumentsCase{{"--scale", "8", "--window"}, run, "", ScreenWish::window, 8},
        ArgumentsCase{{"--scale=3"}, run, "", ScreenWish::either, 3},
        ArgumentsCase{{"--scale", "1"}, run, "", ScreenWish::either, 1},
        ArgumentsCase{{"--terminal", "--window"}, bad, "--window"},
        ArgumentsCase{{"--window", "--terminal"}, bad, "--terminal"},
        ArgumentsCase{{"--terminal", "--scale", "2"}, bad, "--scale"},
        ArgumentsCase{{"--scale"}, bad, "--scale"}, ArgumentsCase{{"--scale", "0"}, bad, "0"},
        ArgumentsCase{{"--scale", "9"}, bad, "9"}, ArgumentsCase{{"--scale", "-2"}, bad, "-2"},
        ArgumentsCase{{"--scale", "+3"}, bad, "+3"}, ArgumentsCase{{"--scale", "1.5"}, bad, "1.5"},
        ArgumentsCase{{"--scale", "99999999999"}, bad, "99999999999"},
        ArgumentsCase{{"--scale="}, bad, ""},
        ArgumentsCase{{"--scale", "2", "--scale", "2"}, bad, "--scale"},
        ArgumentsCase{{"--window", "2"}, bad, "2"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) {
        // Names come from the words themselves, so an empty list needs a name of its own.
        if (info.param.arguments.empty())
            return std::string("NoArguments");
        std::string words;
        // An empty word would vanish between the spaces, so it gets a word of its own. The last
        // space is cut off before testNameOf turns the words into a test name.
        for (const std::string& argument : info.param.arguments)
            words += (argument.empty() ? "EmptyWord" : argument) + " ";
        // "--help" and "--HELP" differ by case alone, which the names keep.
        return navisift_test::testNameOf(words.substr(0, words.size() - 1));
    });

// Pairs an argument list with the exact line, newline included, that badArgumentText must give for
// it.
struct RefusalCase {
    std::vector<std::string> arguments;
    std::string line;
};

TEST(BadArguments, AreRefusedInOneLineThatSaysWhy) {
    const RefusalCase cases[] = {
        {{"--colour"}, "wizard: unknown argument '--colour' (try --help)\n"},
        {{"--scale", "9"},
         "wizard: --scale takes a whole number from 1 to 8, not '9' (try --help)\n"},
        {{"--scale"}, "wizard: --scale needs a whole number from 1 to 8 (try --help)\n"},
        {{"--terminal", "--window"},
         "wizard: --terminal and --window exclude each other (try --help)\n"},
        {{"--terminal", "--scale", "2"},
         "wizard: --scale is for windows, not for --terminal (try --help)\n"},
    };
    for (const RefusalCase& c : cases) {
        const app::ParsedArguments parsed = app::parseArguments(c.arguments);
        // ASSERT stops this row when the arguments were not refused, since the text is compared
        // only for a refusal; the expected line says which row failed.
        ASSERT_EQ(parsed.request, bad) << c.line;
        EXPECT_EQ(app::badArgumentText("wizard", parsed), c.line);
    }
}

struct TitleCase {
    std::string programPath;
    std::string title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "program path '" << c.programPath << "'";
}

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, IsTheFileNameWithoutFolderAndExtension) {
    EXPECT_EQ(app::applicationTitle(GetParam().programPath), GetParam().title);
}

// Only the part after the last dot is dropped, so my.page.maker.exe keeps my.page.maker; folders
// of either form are cut off, and a space in the name stays.
INSTANTIATE_TEST_SUITE_P(Table, Title,
                         testing::Values(TitleCase{"navisift", "navisift"},
                                         TitleCase{"/usr/local/bin/navisift", "navisift"},
                                         TitleCase{"./build/bin/navisift", "navisift"},
                                         TitleCase{"/tmp/wizard.bin", "wizard"},
                                         TitleCase{"my.page.maker.exe", "my.page.maker"},
                                         TitleCase{"../Page Maker", "Page Maker"}),
                         [](const testing::TestParamInfo<TitleCase>& info) {
                             return navisift_test::testNameOf(info.param.programPath);
                         });

TEST(OwnCommandLine, StartsWithThisTestProgramsPath) {
    const std::vector<std::string> words = app::ownCommandLine();
    ASSERT_FALSE(words.empty());
    // The first word is the path of the running test binary, so its title must be that binary's
    // name.
    EXPECT_EQ(app::applicationTitle(words.front()), "app_logic_tests");
}

TEST(HelpAndVersion, NameTheProgramAsItWasCalled) {
    // Both texts take the program name as it was called, here wizard, so they follow a renamed
    // binary.
    EXPECT_EQ(app::versionText("wizard"), "wizard V1.0B7\n");
    const std::string usage = app::usageText("wizard");
    // rfind from position 0 only checks that the usage begins with these two lines; the rest is
    // checked by the file names it must mention.
    EXPECT_EQ(usage.rfind("Usage: wizard [--terminal | --window] [--scale N]\n"
                          "       wizard --help | --version\n",
                          0),
              0u);
    for (const char* file : {"config.cfg", "questions.txt", "nvoutput.htm", "DISPLAY"}) {
        EXPECT_NE(usage.find(file), std::string::npos) << file;
    }
}

}  // namespace
