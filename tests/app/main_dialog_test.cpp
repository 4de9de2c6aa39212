// The splash, the main dialog and the application object on the scripted screen.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/help_text.h"
#include "app/main_dlg.h"
#include "app/splash_dlg.h"
#include "app/wizard_app.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "ui/base/messages.h"
#include "ui/dialog/application.h"
#include "ui/dialog/paint_context.h"
#include "ui/dialog/testing/toolkit_script.h"

namespace {

namespace fs = std::filesystem;
using navisift_testing::readFile;
using navisift_testing::writeFile;
using ui::Key;

// The caption expected at the bottom of the dialog stack in these tests.
constexpr const char* mainCaption = "Navisift? HTML Creator";

// Every test runs in a folder of its own, so that the answers file and the version stamp of one
// test are not seen by another.
class InScratchFolder : public testing::Test {
  protected:
    // True if a dialog with this caption was shown at any time during the run, even if it has
    // closed since.
    bool wasShown(std::string_view caption) const {
        const auto& shown = screen.shownDialogs();
        return std::find(shown.begin(), shown.end(), caption) != shown.end();
    }

    // The tests use relative paths such as questions.txt and config.cfg. As the first member, this
    // folder is set up before the scripted screen and torn down after it.
    navisift_testing::ScratchWorkingDirectory folder;
    // Keys and callbacks queued here are played in order while a dialog runs modally. The screen
    // also records the dialogs and message boxes that were shown.
    ui::ToolkitScript screen;
};

// The main dialog on its own, as the start routine runs it.
class MainDialog : public InScratchFolder {
  protected:
    // Runs the main dialog as the main window until the script ends it.
    int run() {
        app::CMainDlg dialog;
        // The dialog is the application's main window only for this run, and is cleared before the
        // local dialog is destroyed at the end of the scope.
        app.setMainWindow(&dialog);
        const int code = dialog.runModal();
        app.setMainWindow(nullptr);
        return code;
    }
    // The same, for a run that ends in the quick exit; gives its exit code.
    int runToQuickExit() {
        // Quit leaves the modal loop by throwing QuickExit instead of returning, so its code is
        // caught here. A normal return is reported as a failure, with -1 as the result.
        try {
            run();
        } catch (const ui::QuickExit& exit) {
            return exit.exitCode;
        }
        ADD_FAILURE() << "the main dialog returned instead of exiting";
        return -1;
    }

    // Built on the scripted screen, so that run() has an application to register the main dialog
    // with.
    ui::Application app{screen};
};

TEST_F(MainDialog, EscEndsItWithCancelAndLeavesTheAnswersFileAlone) {
    // A leftover answers file must come through Esc unchanged, and question one must never appear.
    writeFile("questions.txt", "left over\n");
    screen.key(Key::escape);
    EXPECT_EQ(run(), ui::IDCANCEL);
    EXPECT_EQ(readFile("questions.txt"), "left over\n");
    EXPECT_FALSE(wasShown("Question 1"));
}

TEST_F(MainDialog, StartEndsItAndThenRunsQuestionOneInsideItsHandler) {
    std::vector<std::string> stackDuringQuestion;
    bool mainVisibleDuringQuestion = true;
    // The callback runs while question one is up. It shows that the question runs inside the Start
    // handler, with the main dialog still on the stack but hidden. Esc on the question still
    // leaves the main dialog's result as IDOK.
    screen
        .key(Key::enter)  // Start is the default button
        .then([&] {
            stackDuringQuestion = screen.dialogStack();
            mainVisibleDuringQuestion = ui::Dialog::running().front()->isVisible();
        })
        .key(Key::escape);
    EXPECT_EQ(run(), ui::IDOK);
    EXPECT_EQ(stackDuringQuestion, (std::vector<std::string>{mainCaption, "Question 1"}));
    EXPECT_FALSE(mainVisibleDuringQuestion) << "Start hides the main dialog at once";
    EXPECT_TRUE(screen.scriptDone());
}

TEST_F(MainDialog, StartByItsButtonAndByItsLetter) {
    // Each pass queues a full script and runs a fresh dialog, so the button and the Alt letter are
    // checked one after the other.
    for (const bool byLetter : {false, true}) {
        if (byLetter) {
            screen.alt('s');
        } else {
            screen.click(ui::IDOK);
        }
        screen.then([&] { EXPECT_EQ(screen.topCaption(), "Question 1"); }).key(Key::escape);
        EXPECT_EQ(run(), ui::IDOK) << (byLetter ? "Alt+S" : "click");
    }
}

// Quit from the main dialog and from a question passed on to it; with and without an answers
// file left from an earlier run.
struct QuitCase {
    std::string name;
    // True to quit from question two after answering question one; false to quit from the main
    // dialog.
    bool fromQuestion;
    bool answersFileBefore;
};

void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class Quit : public MainDialog, public testing::WithParamInterface<QuitCase> {};

TEST_P(Quit, DeletesTheAnswersFileAndExitsWithOne) {
    const QuitCase& c = GetParam();
    if (c.answersFileBefore)
        writeFile("questions.txt", "www.left.over\n");
    if (c.fromQuestion) {
        // Enter starts, the typed address answers question one, and Enter moves on to question two
        // before Alt+Q is pressed.
        screen.key(Key::enter).type("www.example.org").key(Key::enter);
        screen.then([&] { EXPECT_EQ(screen.topCaption(), "Question 2"); });
    }
    screen.alt('q');
    // In every row the exit code is 1 and the answers file is gone, whether or not it existed
    // before.
    EXPECT_EQ(runToQuickExit(), 1);
    EXPECT_FALSE(fs::exists("questions.txt"));
    EXPECT_TRUE(screen.messageBoxes().empty()) << "no confirmation, no message";
}

INSTANTIATE_TEST_SUITE_P(Places, Quit,
                         testing::Values(QuitCase{"MainWithoutAnswers", false, false},
                                         QuitCase{"MainWithLeftover", false, true},
                                         QuitCase{"QuestionTwo", true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainDialog, QuitIgnoresAnAnswersFileThatCannotBeDeleted) {
    // A folder that is not empty cannot be deleted as a plain file. Quit must still exit with 1
    // and show no error.
    fs::create_directories("questions.txt/inside");  // a folder with something in it
    screen.alt('q');
    EXPECT_EQ(runToQuickExit(), 1);
    EXPECT_TRUE(screen.messageBoxes().empty());
}

// About and Browsers open their dialogs over the main dialog, which is there again afterwards.
struct InfoCase {
    std::string name;
    // The Alt letter of the button on the main dialog.
    char letter;
    std::string caption;
};

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoButtons : public MainDialog, public testing::WithParamInterface<InfoCase> {};

TEST_P(InfoButtons, OpenTheirDialogAndReturn) {
    std::vector<std::string> stack;
    // Records the stack while the info dialog is up, closes it with Esc, checks that the main
    // dialog is on top again, then ends that one with Esc too, which gives IDCANCEL.
    screen.alt(GetParam().letter)
        .then([&] { stack = screen.dialogStack(); })
        .key(Key::escape)
        .then([&] { EXPECT_EQ(screen.topCaption(), mainCaption); })
        .key(Key::escape);
    EXPECT_EQ(run(), ui::IDCANCEL);
    EXPECT_EQ(stack, (std::vector<std::string>{mainCaption, GetParam().caption}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, InfoButtons,
                         testing::Values(InfoCase{"About", 'a', "About..."},
                                         InfoCase{"Browsers", 'b', "Browsers Supported:"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainDialog, AboutFromAQuestionOpensOverIt) {
    std::vector<std::string> stack;
    // About opens on top of question one. Once it closes, the answer typed into control 1001 is
    // still there. Esc then cancels the question, so no answers file is written.
    screen.key(Key::enter)
        .type("www.example.org")
        .alt('a')
        .then([&] { stack = screen.dialogStack(); })
        .key(Key::enter)
        .then([&] {
            EXPECT_EQ(screen.topCaption(), "Question 1");
            EXPECT_EQ(screen.controlText(1001), "www.example.org");
        })
        .key(Key::escape);
    EXPECT_EQ(run(), ui::IDOK);
    EXPECT_EQ(stack, (std::vector<std::string>{mainCaption, "Question 1", "About..."}));
    EXPECT_FALSE(fs::exists("questions.txt")) << "About writes nothing";
}

TEST_F(MainDialog, SystemMenuGetsTheAboutItemAfterASeparator) {
    std::vector<ui::MenuItem> items;
    screen.then([&] { items = screen.topDialog()->systemMenu().items(); }).key(Key::escape);
    run();
    // The About item must be last, with a separator right before it. ASSERT_GE guards the indexing
    // below.
    ASSERT_GE(items.size(), 2u);
    const ui::MenuItem& separator = items[items.size() - 2];
    const ui::MenuItem& about = items.back();
    EXPECT_TRUE(separator.isSeparator());
    // 16 is the first id of the range that the system-command rows below expect to open About.
    EXPECT_EQ(about.id, 16u);
    EXPECT_EQ(about.text, "&About Navisift?...");
}

TEST(AboutMenuItem, AnEmptyTextAppendsNothing) {
    ui::SystemMenu menu;
    menu.appendItem(0xF060, "&Close");
    // An empty text appends nothing, not even the separator, so Close stays the only item.
    app::appendAboutItem(menu, "");
    ASSERT_EQ(menu.items().size(), 1u);
    EXPECT_EQ(menu.items()[0].text, "&Close");
}

// System commands 16 to 31 open About; the rest keep their default processing.
struct SystemCommandCase {
    unsigned id;
    bool opensAbout;
};

void PrintTo(const SystemCommandCase& c, std::ostream* os) {
    *os << "system command " << c.id;
}

class SystemCommands : public MainDialog, public testing::WithParamInterface<SystemCommandCase> {};

TEST_P(SystemCommands, OnlyTheAboutRangeOpensAbout) {
    // When the command opens About, the callback queues an extra Esc to close it. The Esc queued
    // after that ends the main dialog in both cases.
    screen.systemCommand(GetParam().id).then([&] {
        if (screen.topCaption() == "About...")
            screen.key(Key::escape);
    });
    screen.key(Key::escape);
    run();
    EXPECT_EQ(wasShown("About..."), GetParam().opensAbout) << GetParam().id;
}

// 16 and 31 are the edges of the About range and 24 lies inside it; 15 and 32, just outside it,
// must not open About.
INSTANTIATE_TEST_SUITE_P(Ids, SystemCommands,
                         testing::Values(SystemCommandCase{16, true}, SystemCommandCase{24, true},
                                         SystemCommandCase{31, true}, SystemCommandCase{32, false},
                                         SystemCommandCase{15, false}),
                         [](const testing::TestParamInfo<SystemCommandCase>& info) {
                             return "Command" + std::to_string(info.param.id);
                         });

TEST_F(MainDialog, TheSystemMenuItemOpensAboutByKeyboard) {
    screen
        .key(Key::space, {false, false, true})  // Alt+Space opens the system menu
        .key(Key::up)                           // from the first item round to the last, About
        .key(Key::enter)
        .then([&] { EXPECT_EQ(screen.topCaption(), "About..."); })
        .key(Key::escape)
        .key(Key::escape);
    run();
    EXPECT_TRUE(wasShown("About..."));
}

TEST_F(MainDialog, SystemCloseIsCancel) {
    // Close from the system menu ends the dialog the way Esc does, with IDCANCEL.
    screen.systemCommand(ui::SC_CLOSE);
    EXPECT_EQ(run(), ui::IDCANCEL);
}

TEST_F(MainDialog, BothWindowIconsAndTheDragIconAreIconOneTwoEight) {
    ui::Icon big, small;
    ui::MessageResult dragIcon = 0;
    screen
        .then([&] {
            ui::Dialog* dialog = screen.topDialog();
            big = dialog->icon(true);
            small = dialog->icon(false);
            // The drag-icon query is answered with the icon's id, 128, the same icon the dialog
            // gives for both sizes.
            dragIcon = dialog->sendMessage(ui::WM_QUERYDRAGICON);
        })
        .key(Key::escape);
    run();
    EXPECT_EQ(big, ui::Icon{128});
    EXPECT_EQ(small, ui::Icon{128});
    EXPECT_EQ(dragIcon, 128);
}

TEST_F(MainDialog, MinimisedItDrawsItsIconCentredInTheTile) {
    std::optional<ui::PaintContext::DrawnIcon> drawn;
    // The dialog is minimised, repainted at once so that the icon is drawn, and restored before
    // Esc ends it. The last recorded icon draw is kept for the checks.
    screen.then([&] { screen.topDialog()->minimize(); })
        .then([&] {
            ui::Dialog::repaintNow();
            drawn = ui::PaintContext::lastDrawnIcon();
        })
        .then([&] { screen.topDialog()->restore(); })
        .key(Key::escape);
    run();
    ASSERT_TRUE(drawn.has_value());
    // The tile's client area is 36 x 36 pixels and the system icon 32 x 32.
    EXPECT_EQ(drawn->x, 2);
    EXPECT_EQ(drawn->y, 2);
    EXPECT_EQ(drawn->icon, ui::Icon{128});
}

// The whole application object: the splash during construction, then the start routine.
class WizardApp : public InScratchFolder {};

TEST_F(WizardApp, TheSplashRunsWhileTheObjectIsConstructed) {
    std::vector<std::string> stackDuringSplash;
    // The splash runs modally inside the constructor, alone on the stack. Enter ends it, which
    // uses up the whole script.
    screen.then([&] { stackDuringSplash = screen.dialogStack(); }).key(Key::enter);
    app::CWizardApp app(screen);
    EXPECT_EQ(stackDuringSplash.size(), 1u);
    EXPECT_TRUE(screen.scriptDone());
    EXPECT_FALSE(fs::exists("config.cfg")) << "the stamp comes with the start routine";
}

TEST_F(WizardApp, StartRoutineStampsTheVersionRunsTheMainDialogAndReturnsFalse) {
    // The older, longer stamp shows that the new stamp replaces the file whole instead of
    // overwriting only its start. The stamp is already in place while the main dialog shows, and
    // once the dialog is gone initInstance returns false with no main window set.
    writeFile("config.cfg", "an older and much longer stamp");
    std::string stampWhileMainDialogShows;
    screen
        .key(Key::escape)  // the splash
        .then([&] {
            EXPECT_EQ(screen.topCaption(), mainCaption);
            stampWhileMainDialogShows = readFile("config.cfg");
        })
        .key(Key::escape);
    app::CWizardApp app(screen);
    EXPECT_FALSE(app.initInstance());
    EXPECT_EQ(stampWhileMainDialogShows, "V1.0B7");
    EXPECT_EQ(readFile("config.cfg"), "V1.0B7");
    EXPECT_EQ(app.mainWindow(), nullptr);
}

TEST_F(WizardApp, RunEndsNormallyOnceTheMainDialogIsGone) {
    // Enter closes the splash and Esc the main dialog; run then ends with 0 and counts one normal
    // end.
    screen.key(Key::enter).key(Key::escape);
    app::CWizardApp app(screen);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(screen.normalEnds(), 1);
}

TEST_F(WizardApp, AStampInTheWayDoesNotStopTheStart) {
    // A folder named config.cfg keeps the stamp from being written. The start must still reach the
    // main dialog and show no message.
    fs::create_directory("config.cfg");
    screen.key(Key::enter)
        .then([&] { EXPECT_EQ(screen.topCaption(), mainCaption); })
        .key(Key::escape);
    app::CWizardApp app(screen);
    EXPECT_FALSE(app.initInstance());
    EXPECT_TRUE(screen.messageBoxes().empty());
}

// F1 reaches the application's Help command from any dialog and shows our help there.
struct HelpCase {
    std::string name;
    bool onQuestion;
    std::string owner;
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class Help : public InScratchFolder, public testing::WithParamInterface<HelpCase> {};

TEST_P(Help, ShowsTheHelpOverTheDialogAndReturnsToIt) {
    const HelpCase& c = GetParam();
    screen.key(Key::enter);  // the splash
    // For the question row, Enter starts and an answer is typed, so that it can be checked after
    // the help closes.
    if (c.onQuestion)
        screen.key(Key::enter).type("www.example.org");
    std::vector<std::string> stackWithHelp;
    // F1 shows the help as a message box owned by the current dialog. While it shows, the stack
    // ends with that owner and then the box's caption.
    screen.key(Key::f1)
        .then([&] { stackWithHelp = screen.dialogStack(); })
        .key(Key::escape)
        .then([&] { EXPECT_EQ(screen.topCaption(), c.owner); });
    if (c.onQuestion) {
        screen.then([&] { EXPECT_EQ(screen.controlText(1001), "www.example.org"); });
    }
    screen.key(Key::escape);
    app::CWizardApp app(screen);
    app.initInstance();
    EXPECT_TRUE(screen.scriptDone());
    ASSERT_EQ(screen.messageBoxes().size(), 1u);
    const ui::RecordedMessageBox& box = screen.messageBoxes().front();
    EXPECT_EQ(box.text, app::helpText);
    // The caption is the program file's name, which for this binary is app_dialog_tests.
    EXPECT_EQ(box.caption, "app_dialog_tests") << "the program file's name";
    EXPECT_EQ(box.owner, c.owner);
    ASSERT_GE(stackWithHelp.size(), 2u);
    EXPECT_EQ(stackWithHelp[stackWithHelp.size() - 2], c.owner);
    EXPECT_EQ(stackWithHelp.back(), box.caption);
}

INSTANTIATE_TEST_SUITE_P(Places, Help,
                         testing::Values(HelpCase{"MainDialog", false, mainCaption},
                                         HelpCase{"Question", true, "Question 1"}),
                         [](const auto& info) { return info.param.name; });

// The splash ends on a click anywhere on it, and on Enter or Esc.
struct SplashCase {
    std::string name;
    // Where the click lands: on the picture control, on the text control, or on the client area's
    // bottom-right pixel.
    enum { enter, escape, clickPicture, clickText, clickEmpty } how;
};

void PrintTo(const SplashCase& c, std::ostream* os) {
    *os << c.name;
}

class Splash : public InScratchFolder, public testing::WithParamInterface<SplashCase> {};

TEST_P(Splash, Ends) {
    // The splash needs an application on the scripted screen, even when it runs on its own.
    ui::Application application(screen);
    // Click positions depend on the splash as laid out, so they are worked out and queued from
    // inside the callback once the splash is on screen.
    screen.then([&] {
        ui::Dialog* splash = screen.topDialog();
        const ui::Rect client = splash->clientRect();
        // Gives the first control of that kind in screen terms by shifting its client-relative
        // rectangle by the client's origin. When there is no such control, the test fails and an
        // empty rectangle is returned.
        const auto controlOfKind = [&](ui::ControlKind kind) {
            for (const auto& control : splash->controls()) {
                if (control->kind() == kind)
                    return control->rect().translated(client.x, client.y);
            }
            ADD_FAILURE() << "no such control on the splash";
            return ui::Rect{};
        };
        // Halves are whole numbers: a rectangle at x 10 with width 7 gives x 13.
        const auto middle = [](ui::Rect r) {
            return ui::Point{r.x + r.width / 2, r.y + r.height / 2};
        };
        switch (GetParam().how) {
            case SplashCase::enter:
                screen.key(Key::enter);
                break;
            case SplashCase::escape:
                screen.key(Key::escape);
                break;
            case SplashCase::clickPicture:
                screen.clickAt(middle(controlOfKind(ui::ControlKind::picture)));
                break;
            case SplashCase::clickText:
                screen.clickAt(middle(controlOfKind(ui::ControlKind::staticText)));
                break;
            case SplashCase::clickEmpty:
                // right() - 1 and bottom() - 1 give the last pixel inside the client area.
                screen.clickAt({client.right() - 1, client.bottom() - 1});
                break;
        }
    });
    app::CSplashDlg splash;
    const int code = splash.runModal();
    EXPECT_TRUE(screen.scriptDone());
    // Only Esc cancels; Enter and a click anywhere on the splash end it with IDOK.
    EXPECT_EQ(code, GetParam().how == SplashCase::escape ? ui::IDCANCEL : ui::IDOK);
}

INSTANTIATE_TEST_SUITE_P(Ways, Splash,
                         testing::Values(SplashCase{"Enter", SplashCase::enter},
                                         SplashCase{"Escape", SplashCase::escape},
                                         SplashCase{"ClickOnPicture", SplashCase::clickPicture},
                                         SplashCase{"ClickOnText", SplashCase::clickText},
                                         SplashCase{"ClickOnEmptyArea", SplashCase::clickEmpty}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
