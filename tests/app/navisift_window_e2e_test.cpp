// The real navisift in its desktop windows, on a private X display with a window manager (Xvfb
// and openbox), used as a person would: xdotool's keys and clicks in; the windows' names and
// places, screenshots, the exit status and the files of a fresh working directory out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "res/pictures/pictures.h"
#include "tests/app/navisift_runs.h"
#include "tests/support/files.h"
#include "tests/support/test_names.h"
#include "tests/support/xvfb_session.h"
#include "ui/image/bitmap.h"

namespace {

namespace fs = std::filesystem;
using navisift_app_testing::expectedPages;
using navisift_app_testing::keepIfFailed;
using navisift_app_testing::pageAnswers;
using navisift_app_testing::program;
using navisift_e2e::Rgb;
using navisift_e2e::rgb;
using navisift_e2e::Screenshot;
using navisift_e2e::StartedProgram;
using navisift_e2e::WindowGeometry;
using navisift_e2e::WindowManager;
using navisift_e2e::XvfbSession;
using navisift_testing::readFile;
using namespace std::chrono_literals;

constexpr Rgb navy = rgb(0x000080);
constexpr Rgb inactiveCaption = rgb(0x808080);
constexpr Rgb face = rgb(0xC0C0C0);
constexpr Rgb black = rgb(0x000000);

// A dialog's frame: 3 pixels on each side, and the client area starts 22 pixels down, below
// the caption bar, which begins 3 pixels in.
constexpr int frame = 3;
constexpr int clientTop = 22;

// Every dialog of the wizard is 186 x 95 dialog units: a client area of 279 x 154 pixels.
constexpr int dialogWidth = 279 + 2 * frame;
constexpr int dialogHeight = 154 + clientTop + frame;
// About is 162 x 122 units: 243 x 198 pixels.
constexpr int aboutWidth = 243 + 2 * frame;
constexpr int aboutHeight = 198 + clientTop + frame;
// The splash: 201 x 110 units (302 x 179 pixels) in a 1-pixel border, the bitmap at 7, 7 units
// (11, 11 pixels) in its client area.
constexpr int splashWidth = 302 + 2;
constexpr int splashHeight = 179 + 2;
constexpr int splashPictureInset = 11 + 1;

// A question's Quit button: 129, 24 units, 50 x 14 large; its middle in the window's pixels.
constexpr int quitButtonX = frame + (129 + 25) * 3 / 2;
constexpr int quitButtonY = clientTop + (24 * 13 + 7 * 13) / 8;

// The window names, as patterns (a question's caption is not a longer one that starts the
// same: "Question 1" is not "Question 12").
std::string exactly(std::string_view caption) {
    std::string pattern = "^";
    for (const char c : caption) {
        if (std::string_view(".?*+()[]\\^$|").find(c) != std::string_view::npos)
            pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern + "$";
}
const std::string splashName = "^$";
const std::string mainDialogName = exactly("Navisift? HTML Creator");
const std::string aboutName = exactly("About...");
const std::string saveName = exactly("Saving File...");
const std::string messageBoxName = exactly("navisift");  // the program file's name

struct Point {
    int x = 0;
    int y = 0;
};

// Stops a test at the first window that did not come; gtest reports it as a failure.
struct NotShown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NavisiftInWindows : public testing::Test {
  protected:
    void SetUp() override {
        if (const auto reason = XvfbSession::cannotStart(WindowManager::openbox))
            GTEST_SKIP() << *reason;
        session.emplace(WindowManager::openbox);
    }
    void TearDown() override {
        if (HasFailure() && started) {
            std::cerr << "navisift's standard error:\n" << session->errorsOf(*started) << '\n';
            const fs::path shot = folder / "screen-at-failure.png";
            std::cerr << "the screen at the failure: "
                      << (saveScreen(shot) ? shot.string() : "not taken") << '\n';
        }
        session.reset();
        keepIfFailed(folder);
    }

    bool saveScreen(const fs::path& file) const {
        const std::string command = "DISPLAY=" + session->display() + " import -window root " +
                                    file.string() + " 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }

    void start() { started = session->start({program.string(), "--window"}, folder.path()); }

    // The program's window of that name, once it shows; a dialog that does not show ends the
    // test here.
    std::string window(const std::string& namePattern) const {
        const std::optional<std::string> found = session->findWindow(*started, namePattern);
        if (!found)
            throw NotShown("no window " + namePattern + " came");
        return *found;
    }

    // The window, once it shows and has the keyboard.
    std::string activeWindow(const std::string& namePattern) const {
        const std::string found = window(namePattern);
        if (!session->waitUntilActive(found))
            throw NotShown("the window " + namePattern + " never got the keyboard");
        return found;
    }

    WindowGeometry geometry(const std::string& window) const {
        const std::optional<WindowGeometry> found = session->geometry(window);
        if (!found)
            throw NotShown("no geometry of window " + window);
        return *found;
    }

    // Whether the whole window shows, on top of every other: the black outer edge of its
    // frame, right and bottom, is there from end to end.
    static bool showsWhole(const Screenshot& shot, const WindowGeometry& at) {
        for (int y = at.y + 2; y < at.y + at.height; ++y)
            if (shot.at(at.x + at.width - 1, y) != black)
                return false;
        for (int x = at.x + 2; x < at.x + at.width; ++x)
            if (shot.at(x, at.y + at.height - 1) != black)
                return false;
        return true;
    }

    // The screen once it satisfies the condition, or as it is after a few seconds: a window
    // is mapped a moment before it is painted.
    template <typename Condition>
    Screenshot screenOnce(Condition condition) const {
        Screenshot shot = session->screenshot();
        for (int tries = 0; tries < 30 && !condition(shot); ++tries) {
            std::this_thread::sleep_for(100ms);
            shot = session->screenshot();
        }
        return shot;
    }

    // A dialog of the size given shows whole, with its caption bar in the colour given at both
    // ends (left of the caption's text and boxes) and the face of its client area grey.
    void expectDialog(const std::string& namePattern, const std::string& window, int width,
                      int height, Rgb caption = navy) const {
        const WindowGeometry at = geometry(window);
        EXPECT_EQ(at.width, width) << namePattern;
        EXPECT_EQ(at.height, height) << namePattern;
        const Point captionLeft{at.x + frame, at.y + frame + 1};
        const Point captionRight{at.x + at.width - 45, at.y + frame + 1};
        const Point clientCorner{at.x + frame + 2, at.y + at.height - frame - 3};
        const Screenshot shot = screenOnce([&](const Screenshot& shot) {
            return showsWhole(shot, at) && shot.at(captionLeft.x, captionLeft.y) == caption &&
                   shot.at(captionRight.x, captionRight.y) == caption &&
                   shot.at(clientCorner.x, clientCorner.y) == face;
        });
        EXPECT_TRUE(showsWhole(shot, at)) << namePattern << " is covered";
        EXPECT_EQ(shot.at(captionLeft.x, captionLeft.y), caption) << namePattern;
        EXPECT_EQ(shot.at(captionRight.x, captionRight.y), caption) << namePattern;
        EXPECT_EQ(shot.at(clientCorner.x, clientCorner.y), face) << namePattern;
    }

    // Waits for the question, which must have the keyboard, and answers it with Enter.
    void answer(const std::string& caption, std::string_view text) const {
        const std::string question = activeWindow(exactly(caption));
        EXPECT_EQ(geometry(question).width, dialogWidth) << caption;
        session->type(text);
        session->keys({"Return"});
    }

    std::string file(std::string_view name) const { return readFile(folder / name); }

    navisift_testing::ScratchFolder folder;
    std::optional<XvfbSession> session;
    std::optional<StartedProgram> started;
};

TEST_F(NavisiftInWindows, TheWholeWizardWithTheFrameQuestionSavesThePage) {
    start();

    // The splash: a window of its template's size, holding the bitmap at its own size.
    const std::optional<std::string> splash = session->findWindowOf(*started);
    ASSERT_TRUE(splash.has_value()) << "no window came";
    const WindowGeometry splashAt = geometry(*splash);
    EXPECT_EQ(splashAt.width, splashWidth);
    EXPECT_EQ(splashAt.height, splashHeight);
    const auto bitmap = ui::image::readBitmapFile(res::bitmap(res::splashBitmap));
    ASSERT_TRUE(bitmap.ok()) << bitmap.error();
    const int left = splashAt.x + splashPictureInset;
    const int top = splashAt.y + splashPictureInset;
    const auto bitmapAt = [&](int x, int y) {
        const ui::Color c = bitmap->at(x, y).color;
        return Rgb{c.r, c.g, c.b};
    };
    const auto wrongPixels = [&](const Screenshot& shot) {
        int wrong = 0;
        for (int y = 0; y < bitmap->height; y += 3)
            for (int x = 0; x < bitmap->width; x += 3)
                wrong += shot.at(left + x, top + y) != bitmapAt(x, y);
        return wrong;
    };
    const Screenshot splashShot = screenOnce([&](const Screenshot& shot) {
        return wrongPixels(shot) == 0 && showsWhole(shot, splashAt);
    });
    EXPECT_TRUE(showsWhole(splashShot, splashAt)) << "the splash is covered";
    const int wrong = wrongPixels(splashShot);
    EXPECT_EQ(wrong, 0) << "pixels of the bitmap that the splash shows otherwise";

    session->click(*splash, 150, 90);
    const std::string mainDialog = activeWindow(mainDialogName);
    expectDialog(mainDialogName, mainDialog, dialogWidth, dialogHeight);
    EXPECT_EQ(file("config.cfg"), "V1.0B7");
    session->keys({"Return"});  // Start

    // About from Question 1 comes over it, and leaves it as it was: the typing goes on.
    const std::string question1 = activeWindow(exactly("Question 1"));
    expectDialog("Question 1", question1, dialogWidth, dialogHeight);
    session->type("www.exa");
    session->keys({"alt+a"});
    const std::string about = activeWindow(aboutName);
    expectDialog(aboutName, about, aboutWidth, aboutHeight);
    const WindowGeometry question1At = geometry(question1);
    const Point question1Caption{question1At.x + frame, question1At.y + frame + 1};
    EXPECT_EQ(screenOnce([&](const Screenshot& shot) {
                  return shot.at(question1Caption.x, question1Caption.y) == inactiveCaption;
              }).at(question1Caption.x, question1Caption.y),
              inactiveCaption)
        << "Question 1 beneath About";
    session->keys({"Escape"});
    ASSERT_TRUE(session->waitForWindowGone(*started, aboutName));
    ASSERT_TRUE(session->waitUntilActive(question1));
    session->type("mple.org");
    session->keys({"Return"});

    // The frame box ticked: the frame's name is asked.
    activeWindow(exactly("Question 2"));
    EXPECT_EQ(file("questions.txt"), "www.example.org\n");
    session->type("/authors/jane/");
    session->keys({"Tab", "space", "Return"});

    // Past the frame name's 20 characters: "Text Too Long!" over the question, which waits
    // beneath it; the field keeps what fitted.
    const std::string frameQuestion = activeWindow(exactly("Question 2-2"));
    session->type("content" + std::string(13, 'x'));
    EXPECT_FALSE(session->findWindow(*started, messageBoxName, 300ms)) << "20 characters fit";
    session->type("y");
    const std::string tooLong = activeWindow(messageBoxName);
    const WindowGeometry tooLongAt = geometry(tooLong);
    const WindowGeometry frameQuestionAt = geometry(frameQuestion);
    const Point tooLongCaption{tooLongAt.x + frame + 1, tooLongAt.y + frame + 1};
    const Point frameQuestionCaption{frameQuestionAt.x + frame, frameQuestionAt.y + frame + 1};
    const Screenshot withMessage = screenOnce([&](const Screenshot& shot) {
        return showsWhole(shot, tooLongAt) && shot.at(tooLongCaption.x, tooLongCaption.y) == navy &&
               shot.at(frameQuestionCaption.x, frameQuestionCaption.y) == inactiveCaption;
    });
    EXPECT_TRUE(showsWhole(withMessage, tooLongAt)) << "the message box is covered";
    EXPECT_EQ(withMessage.at(tooLongCaption.x, tooLongCaption.y), navy);
    EXPECT_EQ(withMessage.at(frameQuestionCaption.x, frameQuestionCaption.y), inactiveCaption);
    session->keys({"Return"});
    ASSERT_TRUE(session->waitForWindowGone(*started, messageBoxName));
    ASSERT_TRUE(session->waitUntilActive(frameQuestion));
    session->keys(std::vector<std::string>(13, "BackSpace"));
    session->keys({"Return"});

    for (const auto& [caption, text] : pageAnswers)
        answer(caption, text);

    const std::string save = activeWindow(saveName);
    expectDialog(saveName, save, dialogWidth, dialogHeight);
    session->keys({"Return"});     // Save
    activeWindow(messageBoxName);  // "File Saved"
    EXPECT_EQ(session->waitForExit(*started, 300ms), std::nullopt) << "ended before File Saved";
    session->keys({"Return"});
    EXPECT_EQ(session->waitForExit(*started), 0);
    EXPECT_EQ(file("nvoutput.htm"), readFile(expectedPages / "generator/expected/ordinary.htm"));
    EXPECT_FALSE(fs::exists(folder / "questions.txt"));
}

// What a person does with the windows themselves: dragging one away, its system menu, and
// minimising, to the taskbar (the main dialog) or to a tile (a question).
TEST_F(NavisiftInWindows, DraggedMenuedMinimisedAndBack) {
    start();
    const std::optional<std::string> splash = session->findWindowOf(*started);
    ASSERT_TRUE(splash.has_value()) << "no window came";
    session->click(*splash, 150, 90);
    const std::string mainDialog = activeWindow(mainDialogName);

    // Dragged by its caption to the top-left: About opens centred over its new place.
    const WindowGeometry centred = geometry(mainDialog);
    session->xdotool({"mousemove", std::to_string(centred.x + 100), std::to_string(centred.y + 10),
                      "mousedown", "1", "sleep", "0.2", "mousemove", "150", "100", "sleep", "0.2",
                      "mousemove", "110", "60", "sleep", "0.2", "mouseup", "1"});
    WindowGeometry dragged = geometry(mainDialog);
    for (int tries = 0; tries < 30 && dragged == centred; ++tries) {
        std::this_thread::sleep_for(100ms);
        dragged = geometry(mainDialog);
    }
    EXPECT_EQ(dragged.x, 10);
    EXPECT_EQ(dragged.y, 50);
    session->keys({"alt+a"});
    const std::string about = activeWindow(aboutName);
    const WindowGeometry aboutAt = geometry(about);
    EXPECT_EQ(aboutAt.x, dragged.x + (dragged.width - aboutAt.width) / 2);
    EXPECT_EQ(aboutAt.y, dragged.y + (dragged.height - aboutAt.height) / 2);
    session->keys({"Escape"});
    ASSERT_TRUE(session->waitForWindowGone(*started, aboutName));

    // The system menu drops from the icon's box, and its items take clicks: About again.
    session->click(mainDialog, frame + 8, frame + 8);
    session->click(mainDialog, frame + 30, clientTop + 70);  // "About Navisift?..."
    activeWindow(aboutName);
    session->keys({"Escape"});
    ASSERT_TRUE(session->waitForWindowGone(*started, aboutName));

    // The minimise box sends the main dialog to the taskbar; from there it comes back.
    const int minimiseBoxX = dialogWidth - frame - 2 - 16 - 2 - 8;
    session->click(mainDialog, minimiseBoxX, frame + 9);
    ASSERT_TRUE(session->waitForWindowGone(*started, mainDialogName)) << "not minimised";
    session->xdotool({"windowactivate", mainDialog});
    ASSERT_TRUE(session->waitUntilActive(mainDialog));
    expectDialog(mainDialogName, mainDialog, dialogWidth, dialogHeight);

    // A question has no taskbar button: minimised, it is a tile on the desktop, which a
    // click restores with its text as it was.
    session->keys({"Return"});
    const std::string question1 = activeWindow(exactly("Question 1"));
    session->type("www.exa");
    session->click(question1, minimiseBoxX, frame + 9);
    const std::string tile = window(exactly("Question 1"));
    WindowGeometry tileAt = geometry(tile);
    for (int tries = 0; tries < 30 && tileAt.width == dialogWidth; ++tries) {
        std::this_thread::sleep_for(100ms);
        tileAt = geometry(tile);
    }
    EXPECT_LT(tileAt.width, dialogWidth);
    EXPECT_GT(tileAt.y, XvfbSession::screenHeight / 2) << "the tile is at the bottom";
    session->click(tile, tileAt.width / 2, tileAt.height / 2);
    ASSERT_TRUE(session->waitUntilActive(question1));
    EXPECT_EQ(geometry(question1).width, dialogWidth);
    session->type("mple.org");
    session->keys({"Return"});
    activeWindow(exactly("Question 2"));
    EXPECT_EQ(file("questions.txt"), "www.example.org\n");
    session->keys({"alt+q"});
    EXPECT_EQ(session->waitForExit(*started), 1);
}

// The ways out of a question before the end.
struct Leaving {
    std::string name;
    std::vector<std::string> keys;  // or, when empty, a click on Quit
    int exitStatus = 0;
    std::optional<std::string> answersLeft;  // what questions.txt holds afterwards
};

void PrintTo(const Leaving& leaving, std::ostream* os) {
    *os << leaving.name;
}

class LeavingAQuestion : public NavisiftInWindows, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingAQuestion, EndsTheProgramAndLeavesTheAnswersAsItShould) {
    const Leaving& leaving = GetParam();
    start();
    const std::optional<std::string> splash = session->findWindowOf(*started);
    ASSERT_TRUE(splash.has_value()) << "no window came";
    session->click(*splash, 150, 90);
    activeWindow(mainDialogName);
    session->keys({"Return"});
    answer("Question 1", "www.example.org");
    const std::string question2 = activeWindow(exactly("Question 2"));
    session->type("/half/typed/");
    if (leaving.keys.empty())
        session->click(question2, quitButtonX, quitButtonY);
    else
        session->keys(leaving.keys);
    EXPECT_EQ(session->waitForExit(*started), leaving.exitStatus);
    EXPECT_EQ(fs::exists(folder / "questions.txt"), leaving.answersLeft.has_value());
    if (leaving.answersLeft) {
        EXPECT_EQ(file("questions.txt"), *leaving.answersLeft);
    }
    EXPECT_FALSE(fs::exists(folder / "nvoutput.htm"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAQuestion,
    testing::Values(Leaving{"QuitClicked", {}, 1, std::nullopt},
                    Leaving{"Escape", {"Escape"}, 0, "www.example.org\n"},
                    // The window manager's close (openbox's Alt+F4) is the dialog's Esc.
                    Leaving{"ClosedByTheWindowManager", {"alt+F4"}, 0, "www.example.org\n"}),
    navisift_test::NamedAfterCase());

}  // namespace
