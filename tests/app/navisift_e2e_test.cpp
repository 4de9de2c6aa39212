// The real navisift in a real terminal (tmux, 80 x 24), used as a person would: keys and clicks in,
// the screen's text and the files of a fresh working directory out.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/navisift_runs.h"
#include "tests/support/files.h"
#include "tests/support/terminal_run.h"

namespace {

namespace fs = std::filesystem;
using navisift_app_testing::Answer;
using navisift_app_testing::expectedPages;
using navisift_app_testing::keepIfFailed;
using navisift_app_testing::pageAnswers;
using navisift_app_testing::program;
using navisift_e2e::Ending;
using navisift_e2e::TerminalRun;
using navisift_testing::readFile;
using namespace std::chrono_literals;

constexpr std::string_view splashText = "Click To Continue";
constexpr std::string_view mainDialogText = "Press Start To Continue.";

// Each test gets a fresh scratch folder and at most one terminal run in it. The helpers wait for
// the screen to show a stage before sending keys, so each key reaches the dialog it is meant for.
class NavisiftInTerminal : public testing::Test {
  protected:
    void SetUp() override {
        // tools/setup.sh installs tmux; without it these runs would prove nothing.
        ASSERT_TRUE(navisift_e2e::tmuxAvailable()) << "tmux is not installed";
    }
    // The screen is read before the terminal is reset, because safeScreen dereferences the run and
    // would have nothing to read afterwards.
    void TearDown() override {
        if (HasFailure() && terminal) {
            std::cerr << "The screen at the failure:\n" << safeScreen() << '\n';
        }
        terminal.reset();
        keepIfFailed(folder);
    }

    // Dereferences the optional run, so it may only be called once start or startCommand has run.
    std::string safeScreen() const { return terminal->screenTextForReport(); }

    // Runs the command in the test's own folder; the driver keeps its files elsewhere.
    void startCommand(const std::vector<std::string>& command) {
        // Emplacing replaces any earlier run. The working directory is the scratch folder, so
        // whatever the program writes is where exists and file look.
        terminal.emplace(command, navisift_e2e::TerminalOptions{.workingDirectory = folder.path()});
    }
    void start(const fs::path& programPath = program) { startCommand({programPath.string()}); }

    // One key by tmux's name: "Enter", "Escape", "M-q".
    void press(const std::string& key) { terminal->keys({key}); }

    // An ASSERT in a helper ends only the helper, not the test that called it.
    void expectText(std::string_view text) {
        ASSERT_TRUE(terminal->waitForText(text)) << "never shown: " << text << "\n" << safeScreen();
    }

    // A question's caption, not a longer one that starts the same ("Question 1" is not
    // "Question 12").
    void expectCaption(const std::string& caption) {
        // Dots and question marks in the caption are escaped to match literally. The appended
        // group then requires a character that is neither a digit nor a hyphen, or the end of the
        // text. So "Question 2" does not match a screen showing only "Question 2-2", because the
        // '-' after it is excluded.
        const std::regex exact(std::regex_replace(caption, std::regex(R"([.?])"), R"(\$&)") +
                               "([^0-9-]|$)");
        // The screen is polled every 50 ms for up to ten seconds. Once the deadline has passed,
        // the ASSERT_LT fails and the helper gives up.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!std::regex_search(safeScreen(), exact)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "never shown: " << caption << "\n"
                << safeScreen();
            std::this_thread::sleep_for(50ms);
        }
    }

    // From the start of the program to the main dialog.
    void pastSplash() {
        expectText(splashText);
        press("Enter");
        expectText(mainDialogText);
    }

    // The caption is awaited before typing, so the text cannot land in the previous question's
    // field.
    void answer(const Answer& answer) {
        expectCaption(answer.caption);
        terminal->type(answer.text);
        press("Enter");
    }

    // Start, then Questions 1 and 2 with the frame box left as it is.
    void startAndAnswerSiteAndBase() {
        pastSplash();
        press("Enter");  // Start is the default button
        answer({"Question 1", "www.example.org"});
        answer({"Question 2", "/authors/jane/"});
    }

    // Answers the first `count` entries of pageAnswers in order. The default is all of them, which
    // runs through to the save dialog.
    void answerPages(std::size_t count = pageAnswers.size()) {
        for (std::size_t i = 0; i < count; ++i)
            answer(pageAnswers[i]);
    }

    // Save on the save dialog, then the "File Saved" box dismissed.
    void saveAndDismiss() {
        expectText("Saving File...");
        press("Enter");
        expectText("File Saved");
        press("Enter");
    }

    // A left click on the first place the screen shows `text`, `offset` cells into it (the
    // second letter by default, well inside a button's label).
    void clickOn(std::string_view text, int offset = 1) {
        // The offset is added to the found column, so with the default, text found at column 30 is
        // clicked at column 31.
        const auto at = terminal->find(text);
        ASSERT_TRUE(at.has_value()) << "nowhere to click: " << text << "\n" << safeScreen();
        terminal->click(at->x + offset, at->y);
    }

    int exitCode() const { return navisift_app_testing::exitCodeOf(*terminal); }

    // Paths are resolved in the scratch folder, the program's working directory.
    bool exists(std::string_view name) const { return fs::exists(folder / name); }
    std::string file(std::string_view name) const { return readFile(folder / name); }
    void writeFile(std::string_view name, std::string_view text) const {
        navisift_testing::writeFile(folder / name, text);
    }

    // Declared before terminal, so it outlives the run even without the explicit reset in
    // TearDown.
    navisift_testing::ScratchFolder folder;
    std::optional<TerminalRun> terminal;
};

// The page is compared byte for byte with the expected file. Note that the stamp has no trailing
// newline.
TEST_F(NavisiftInTerminal, FullRunWritesThePageAndEndsNormally) {
    start();
    startAndAnswerSiteAndBase();
    answerPages();
    saveAndDismiss();
    EXPECT_EQ(exitCode(), 0);
    EXPECT_EQ(file("nvoutput.htm"), readFile(expectedPages / "app/expected/self_target.htm"));
    EXPECT_FALSE(exists("questions.txt"));
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
}

// Ticking the frame box inserts Question 2-2 before the page questions, and the page then matches
// a different expected file than the unticked run's.
TEST_F(NavisiftInTerminal, FrameBranchAsksForTheFrameName) {
    start();
    pastSplash();
    press("Enter");
    answer({"Question 1", "www.example.org"});
    expectCaption("Question 2");
    terminal->type("/authors/jane/");
    press("Tab");    // to the frame box
    press("Space");  // ticked
    press("Enter");  // Next, the default button
    answer({"Question 2-2", "content"});
    answerPages();
    saveAndDismiss();
    EXPECT_EQ(exitCode(), 0);
    EXPECT_EQ(file("nvoutput.htm"), readFile(expectedPages / "generator/expected/ordinary.htm"));
    EXPECT_FALSE(exists("questions.txt"));
}

// The same answers as the frame run, but every step after typing is a click, so the page must
// match the same expected file.
TEST_F(NavisiftInTerminal, TheWholeProgramByMouse) {
    start();
    expectText(splashText);
    clickOn(splashText);
    expectText(mainDialogText);
    clickOn("Start");
    const auto answerAndClickNext = [&](const Answer& answer) {
        expectCaption(answer.caption);
        terminal->type(answer.text);
        clickOn("Next");
    };
    answerAndClickNext({"Question 1", "www.example.org"});
    expectCaption("Question 2");
    terminal->type("/authors/jane/");
    // Clicking the checkbox's label is what ticks the box here.
    clickOn("Is the Script Loaded in a Frame?");
    clickOn("Next");
    answerAndClickNext({"Question 2-2", "content"});
    for (const Answer& answer : pageAnswers)
        answerAndClickNext(answer);
    expectText("Saving File...");
    clickOn("Save...");
    expectText("File Saved");
    clickOn("OK");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_EQ(file("nvoutput.htm"), readFile(expectedPages / "generator/expected/ordinary.htm"));
    EXPECT_FALSE(exists("questions.txt"));
}

// The leftover answers come from no run of this test, yet Quit removes them. The stamp is still
// written because the splash was passed.
TEST_F(NavisiftInTerminal, QuitOnTheMainDialogExitsWithOneAndRemovesLeftoverAnswers) {
    writeFile("questions.txt", "www.left.over\n/\n_self\n");
    start();
    pastSplash();
    press("M-q");
    EXPECT_EQ(exitCode(), 1);
    EXPECT_FALSE(exists("questions.txt"));
    EXPECT_FALSE(exists("nvoutput.htm"));
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
}

TEST_F(NavisiftInTerminal, QuitOnQuestionSevenThrowsTheAnswersAway) {
    start();
    startAndAnswerSiteAndBase();
    // Questions 3 to 6 take the first four page answers, which leaves Question 7 on screen.
    answerPages(4);  // Questions 3 to 6
    expectCaption("Question 7");
    press("M-q");
    EXPECT_EQ(exitCode(), 1);
    EXPECT_FALSE(exists("questions.txt"));
    EXPECT_FALSE(exists("nvoutput.htm"));
}

TEST_F(NavisiftInTerminal, QuitByMouseOnAQuestion) {
    start();
    pastSplash();
    press("Enter");
    answer({"Question 1", "www.example.org"});
    expectCaption("Question 2");
    // The same as clickOn, but with the screen as the only failure message.
    const auto quit = terminal->find("Quit");
    ASSERT_TRUE(quit.has_value()) << safeScreen();
    terminal->click(quit->x + 1, quit->y);
    EXPECT_EQ(exitCode(), 1);
    EXPECT_FALSE(exists("questions.txt"));
}

// Unlike Quit, Escape ends with 0 and leaves the file byte for byte as it was.
TEST_F(NavisiftInTerminal, EscOnTheMainDialogEndsNormallyAndLeavesLeftoverAnswers) {
    const std::string leftover = "www.left.over\n/\n_self\n";
    writeFile("questions.txt", leftover);
    start();
    pastSplash();
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_EQ(file("questions.txt"), leftover);
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
    EXPECT_FALSE(exists("nvoutput.htm"));
}

TEST_F(NavisiftInTerminal, EscOnQuestionFourKeepsTheLinesWrittenSoFar) {
    start();
    startAndAnswerSiteAndBase();
    answerPages(1);  // Question 3
    expectCaption("Question 4");
    terminal->type("not written");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    // Four lines: the site, the base, "_self" for the unticked frame box, and Question 3's answer.
    // The text typed into Question 4 was never confirmed, so it is absent.
    EXPECT_EQ(file("questions.txt"), "www.example.org\n/authors/jane/\n_self\nnetscape2.html\n");
    EXPECT_FALSE(exists("nvoutput.htm"));
}

TEST_F(NavisiftInTerminal, EscOnTheSaveDialogWritesNothing) {
    start();
    startAndAnswerSiteAndBase();
    answerPages();
    expectText("Saving File...");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    const std::string answers = file("questions.txt");
    // Thirteen newlines: site, base, the "_self" line, and one per page answer. The file is left
    // unremoved because nothing was saved.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 13);
    EXPECT_FALSE(exists("nvoutput.htm"));
}

TEST_F(NavisiftInTerminal, TheAnswerFieldSelectsCutsPastesAndUndoes) {
    start();
    pastSplash();
    press("Enter");
    expectCaption("Question 1");
    terminal->type("site.test.org");
    // Four Shift-Left presses select the last four characters of "site.test.org", that is ".org".
    terminal->keys({"S-Left", "S-Left", "S-Left", "S-Left"});
    ASSERT_TRUE(terminal->waitUntil([&](const std::string&) {
        // The plain screen text carries no attributes, so the attributed screen is searched for
        // reverse video (SGR 7) beginning at the selection.
        return terminal->screenWithAttributes().find("\x1b[7m.org") != std::string::npos;
    })) << "the selection does not show reversed";
    // Cutting leaves "site.test", and pasting at Home gives ".orgsite.test". The trailing space in
    // the expected text shows nothing follows it in the field.
    terminal->keys({"C-x", "Home", "C-v"});
    expectText(".orgsite.test ");
    terminal->keys({"C-z"});
    // Undo takes back the paste, so ".org" appears nowhere on the screen.
    ASSERT_TRUE(terminal->waitForTextGone(".org"));
    terminal->keys({"C-a", "C-c", "End", "C-v"});
    // Copying the whole field and pasting it at the end doubles it.
    expectText("site.testsite.test");
    // A drag over the second "site", and typing replaces it.
    const auto field = terminal->find("site.testsite.test");
    ASSERT_TRUE(field.has_value());
    // Pressing at cell 9 of "site.testsite.test" is the second 's'. Releasing at cell 13 selects
    // cells 9 to 12, "site", so typing "+" gives "site.test+.test".
    terminal->mouse(true, field->x + 9, field->y);
    // Moved with the button held (motion report 32; SGR counts cells from 1).
    terminal->sendBytes("\x1b[<32;" + std::to_string(field->x + 11 + 1) + ";" +
                        std::to_string(field->y + 1) + "M");
    terminal->mouse(false, field->x + 13, field->y);
    terminal->type("+");
    expectText("site.test+.test");
    press("Enter");
    expectCaption("Question 2");
    // Escape on Question 2 ends the run, so the answers file keeps only the one confirmed line.
    press("Escape");

    // The ending carries both the exit code and everything the program wrote to its terminal.
    const std::optional<Ending> ending = terminal->waitForEnd();
    ASSERT_TRUE(ending.has_value()) << safeScreen();
    EXPECT_EQ(ending->exitCode, 0);
    EXPECT_EQ(file("questions.txt"), "site.test+.test\n");
    // Cut and Copy reached the terminal's clipboard too: ".org", then "site.test".
    EXPECT_NE(ending->output.find("\x1b]52;c;Lm9yZw==\x07"), std::string::npos);
    EXPECT_NE(ending->output.find("\x1b]52;c;c2l0ZS50ZXN0\x07"), std::string::npos);
}

TEST_F(NavisiftInTerminal, ALongerVersionStampIsCutToSixBytes) {
    writeFile("config.cfg", "V0.9B1 with settings of an older version\n");
    start();
    pastSplash();
    // Checked while the main dialog is still open, so the stamp is rewritten before the run ends,
    // not at exit.
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
}

TEST_F(NavisiftInTerminal, TheStampIsWrittenOnlyOnceTheSplashIsGone) {
    start();
    expectText(splashText);
    // While the splash is still showing, no stamp file may exist yet.
    EXPECT_FALSE(exists("config.cfg"));
    press("Enter");
    expectText(mainDialogText);
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
}

// Each way of leaving the splash: Esc, and clicks on the picture and on the text.
struct SplashExit {
    std::string name;
    // When set, the key is pressed; when empty, the splash is clicked instead.
    std::optional<std::string> key;
    // The number of rows above the found text to click, so 4 reaches the picture.
    int rowsAboveText = 0;  // for a click: 0 is the text itself, more is the picture above it
};

// Lets gtest show a case by its name rather than by its bytes.
void PrintTo(const SplashExit& c, std::ostream* os) {
    *os << c.name;
}

class SplashIsDismissed : public NavisiftInTerminal,
                          public testing::WithParamInterface<SplashExit> {};

TEST_P(SplashIsDismissed, AndTheMainDialogFollows) {
    const SplashExit& exit = GetParam();
    start();
    expectText(splashText);
    if (exit.key) {
        press(*exit.key);
    } else {
        const auto text = terminal->find(splashText);
        ASSERT_TRUE(text.has_value());
        // The click lands five cells into the splash text's row, or the chosen number of rows
        // above it.
        terminal->click(text->x + 5, text->y - exit.rowsAboveText);
    }
    expectText(mainDialogText);
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
}

// Test names come from each case's name field, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(Ways, SplashIsDismissed,
                         testing::Values(SplashExit{"Escape", "Escape", 0},
                                         SplashExit{"ClickOnText", std::nullopt, 0},
                                         SplashExit{"ClickOnPicture", std::nullopt, 4}),
                         [](const auto& info) { return info.param.name; });

// "Text Too Long!" carries the program file's name as its caption, whatever the program is
// called.
struct TitleCase {
    std::string name;
    // Whether the program is started by its own path, by a symlink to it, or by a copy of it.
    enum { itself, symlink, copy } how;
    // The link or copy is made in the scratch folder under this name.
    std::string fileName;  // of the link or the copy
    // The text that must appear above the message, as its caption.
    std::string title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TextTooLong : public NavisiftInTerminal, public testing::WithParamInterface<TitleCase> {};

TEST_P(TextTooLong, HasTheProgramsNameAsCaption) {
    const TitleCase& c = GetParam();
    switch (c.how) {
        case TitleCase::itself:
            start();
            break;
        case TitleCase::symlink:
            // The run is started by the link's path in the scratch folder.
            fs::create_symlink(program, folder / c.fileName);
            start(folder / c.fileName);
            break;
        case TitleCase::copy:
            // The copy is a separate file under its own name, so the caption can only come from
            // the name it was started by.
            fs::copy_file(program, folder / c.fileName);
            start(folder / c.fileName);
            break;
    }
    pastSplash();
    press("Enter");
    expectCaption("Question 1");
    // Forty characters are accepted; the 300 ms wait only checks that no message appears.
    terminal->type(std::string(40, 'a'));
    EXPECT_FALSE(terminal->waitForText("Text Too Long!", 300ms)) << "40 characters fit";
    // The forty-first character brings up the message.
    terminal->type("b");
    expectText("Text Too Long!");
    const auto message = terminal->find("Text Too Long!");
    ASSERT_TRUE(message.has_value());
    bool captionAbove = false;
    const std::vector<std::string> rows = terminal->screen();
    // Only rows above the message's row are searched, where its caption bar sits.
    for (int y = 0; y < static_cast<int>(rows.size()) && y < message->y; ++y) {
        captionAbove = captionAbove || rows[y].find(c.title) != std::string::npos;
    }
    EXPECT_TRUE(captionAbove) << "caption " << c.title << " missing:\n" << safeScreen();
    press("Enter");
    ASSERT_TRUE(terminal->waitForTextGone("Text Too Long!"));
    expectText(std::string(40, 'a'));
    // After dismissal the field still holds the forty characters, without the rejected "b".
    EXPECT_EQ(terminal->screenText().find(std::string(40, 'a') + "b"), std::string::npos);
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    // No answer was ever confirmed, so no answers file exists.
    EXPECT_FALSE(exists("questions.txt"));
}

// SymlinkWithExtension expects "site-tool" from "site-tool.run": the caption drops the extension.
// Copy has a space in its name.
INSTANTIATE_TEST_SUITE_P(
    Names, TextTooLong,
    testing::Values(TitleCase{"Program", TitleCase::itself, "", "navisift"},
                    TitleCase{"Symlink", TitleCase::symlink, "pagewizard", "pagewizard"},
                    TitleCase{"SymlinkWithExtension", TitleCase::symlink, "site-tool.run",
                              "site-tool"},
                    TitleCase{"Copy", TitleCase::copy, "Wizard Copy", "Wizard Copy"}),
    [](const auto& info) { return info.param.name; });

TEST_F(NavisiftInTerminal, AboutFromTheSystemMenu) {
    start();
    pastSplash();
    // Alt-Space opens the system menu, whose item is then clicked two cells in.
    press("M-Space");
    expectText("About Navisift?...");
    const auto item = terminal->find("About Navisift?...");
    ASSERT_TRUE(item.has_value());
    terminal->click(item->x + 2, item->y);
    expectText("About...");
    press("Enter");
    ASSERT_TRUE(terminal->waitForTextGone("About..."));
    expectText(mainDialogText);
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(NavisiftInTerminal, MinimisedTheMainDialogShowsItsIconTileUntilRestored) {
    start();
    pastSplash();
    // The minimise box is the "_" in the caption bar, the first row that shows the title.
    const auto caption = terminal->find("Navisift? HTML Creator");
    ASSERT_TRUE(caption.has_value());
    // Searching only the caption's row keeps any other "_" on the screen from being taken for the
    // box.
    const auto minimiseBox = terminal->findOnRow("_", caption->y);
    ASSERT_TRUE(minimiseBox.has_value()) << safeScreen();
    terminal->click(minimiseBox->x, minimiseBox->y);
    ASSERT_TRUE(terminal->waitForTextGone(mainDialogText)) << safeScreen();
    const auto tile = terminal->find("Navisift?");
    ASSERT_TRUE(tile.has_value()) << safeScreen();
    // The screen is 24 rows, so a tile below row 12 is in its lower half.
    EXPECT_GT(tile->y, 12) << "the tile sits at the bottom of the screen";
    press("Enter");  // restores
    expectText(mainDialogText);
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(NavisiftInTerminal, AboutFromAQuestionReturnsToItWithItsText) {
    start();
    pastSplash();
    press("Enter");
    expectCaption("Question 1");
    // Text typed but not confirmed must survive the About box.
    terminal->type("www.half.typed");
    press("M-a");
    expectText("About...");
    press("Escape");
    ASSERT_TRUE(terminal->waitForTextGone("About..."));
    expectCaption("Question 1");
    expectText("www.half.typed");
    terminal->type(".example");
    press("Enter");
    expectCaption("Question 2");
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    // The half-typed text and the later addition make up one answer.
    EXPECT_EQ(file("questions.txt"), "www.half.typed.example\n");
}

TEST_F(NavisiftInTerminal, BrowsersListsTheBrowsersAndReturns) {
    start();
    pastSplash();
    press("M-b");
    expectText("Browsers Supported:");
    expectText("LEGEND");
    press("Enter");
    ASSERT_TRUE(terminal->waitForTextGone("Browsers Supported:"));
    expectText(mainDialogText);
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
}

// F1 shows the help over whichever dialog is open, and closing it goes back there.
struct HelpPlace {
    std::string name;
    bool onQuestion = false;
};

void PrintTo(const HelpPlace& c, std::ostream* os) {
    *os << c.name;
}

class HelpKey : public NavisiftInTerminal, public testing::WithParamInterface<HelpPlace> {};

TEST_P(HelpKey, ShowsTheHelpAndReturns) {
    start();
    pastSplash();
    // On a question, some text is typed first so the return can be checked for keeping it.
    if (GetParam().onQuestion) {
        press("Enter");
        expectCaption("Question 1");
        terminal->type("www.example.org");
    }
    press("F1");
    // The help's first words serve as the sign that it is open.
    expectText("This wizard writes nvoutput.htm");
    press("Enter");
    ASSERT_TRUE(terminal->waitForTextGone("This wizard writes nvoutput.htm"));
    if (GetParam().onQuestion) {
        expectCaption("Question 1");
        expectText("www.example.org");
    } else {
        expectText(mainDialogText);
    }
    press("Escape");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_FALSE(exists("questions.txt"));
}

INSTANTIATE_TEST_SUITE_P(Places, HelpKey,
                         testing::Values(HelpPlace{"MainDialog", false},
                                         HelpPlace{"Question", true}),
                         [](const auto& info) { return info.param.name; });

// The shell creates out.txt before the program starts, so the file exists and must stay empty. The
// single quotes keep the program's path one word for sh.
TEST_F(NavisiftInTerminal, StandardOutputNotATerminalIsRefused) {
    // In a terminal, but with the output sent to a file.
    startCommand({"sh", "-c", "'" + program.string() + "' >out.txt"});
    EXPECT_EQ(exitCode(), 2);
    EXPECT_EQ(file("out.txt"), "");
    // Refused before the splash, so no stamp is written.
    EXPECT_FALSE(exists("config.cfg"));
}

}  // namespace
