/*
 * Tests of the save dialog run modally under a scripted toolkit. Each test first queues screen
 * actions (keys, clicks and then-callbacks), and runModal plays them against the dialog as it
 * presents screenfuls, so the script must be set up before the run starts. Results are read from
 * files in a scratch working directory, from the recorded message boxes and from the recorded
 * progress positions, all of which build up across the rounds of a test. SaveScreen adds a
 * one-shot hook that fires at the first screenful after the bar reaches 50.
 */
#include "generator/save/save_dialog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_application.h"
#include "ui/controls/progress_bar.h"
#include "ui/dialog/application.h"
#include "ui/dialog/testing/toolkit_script.h"

namespace {

namespace fs = std::filesystem;
using navisift_testing::readFile;
using navisift_testing::writeFile;
using ui::Key;

// Thirteen answer lines. The first is the site address, which readAnswers gives back as
// siteAddress.
const std::string thirteenLines =
    "www.example.com\n/\n_self\nn2.html\nn3.html\nn4.html\nn45.html\nie3.html\nie4.html\n"
    "ie5.html\naol3.html\naol4.html\nwebtv.html\n";

// The scripted screen, which can also act while the page is being written: at the first screenful
// after the bar reached 50, the answers have long been read and the page is not finished yet.
class SaveScreen : public ui::ToolkitScript {
  public:
    // Set by a test before the run, and run at most once.
    std::function<void()> whileThePageIsWritten;

    void present(const ui::Screenful& screenful) override {
        ui::ToolkitScript::present(screenful);
        if (whileThePageIsWritten && !progressPositions().empty() &&
            progressPositions().back() == 50) {
            // exchange empties the hook before calling it, so it cannot fire again on a later
            // screenful while the bar still reads 50.
            std::exchange(whileThePageIsWritten, nullptr)();
        }
    }
};

// Each test runs in its own empty working directory, as the program does.
class SaveDialogTest : public ::testing::Test {
  protected:
    static void writeAnswers(const std::string& text = thirteenLines) {
        // Writes into the current working directory, which is the test's scratch folder.
        writeFile("questions.txt", text);
    }
    int barPosition() const {
        // The save dialog is the outermost running dialog, also under a message box.
        return ui::Dialog::running().front()->controlAs<ui::ProgressBar>(1005)->position();
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : screen_.messageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // Members are built in declaration order, so the scratch directory exists before the scripted
    // application and is removed only after it.
    navisift_testing::ScratchWorkingDirectory directory_;
    navisift_testing::ScriptedApplication<SaveScreen> scripted_;
    SaveScreen& screen_ = scripted_.screen;
};

TEST_F(SaveDialogTest, SaveWritesThePageRemovesTheAnswersAndSaysFileSaved) {
    struct Case {
        const char* name;
        std::function<void(ui::ToolkitScript&)> press;
    };
    const Case cases[] = {
        {"the Save button", [](auto& s) { s.click(ui::IDOK); }},
        {"Enter", [](auto& s) { s.key(Key::enter); }},
        {"Alt+S", [](auto& s) { s.alt('s'); }},
    };
    for (const Case& c : cases) {
        writeAnswers();
        // Removing the page from the previous round makes the existence check prove that this
        // round wrote it.
        fs::remove("nvoutput.htm");
        // The screen keeps its records across rounds, so counts are taken first and only this
        // round's entries are compared.
        const std::size_t boxesBefore = screen_.messageBoxes().size();
        const std::size_t positionsBefore = screen_.progressPositions().size();
        int barAtFileSaved = -1;
        bool answersGoneAtFileSaved = false;
        c.press(screen_);
        // Queued after the press and ahead of the Enter that dismisses "File Saved". It records
        // the bar's position and whether the answers file is gone at that point.
        screen_
            .then([&] {
                barAtFileSaved = barPosition();
                answersGoneAtFileSaved = !fs::exists("questions.txt");
            })
            .key(Key::enter);
        generator::CSaveDlg dialog;
        EXPECT_EQ(dialog.runModal(), ui::IDOK) << c.name;
        EXPECT_FALSE(fs::exists("questions.txt")) << c.name;
        EXPECT_TRUE(fs::exists("nvoutput.htm")) << c.name;
        EXPECT_EQ(barAtFileSaved, 100) << c.name;
        EXPECT_TRUE(answersGoneAtFileSaved) << c.name;
        const std::vector<int> positions(
            screen_.progressPositions().begin() + static_cast<long>(positionsBefore),
            screen_.progressPositions().end());
        EXPECT_EQ(positions, (std::vector<int>{0, 25, 50, 75, 100})) << c.name;
        ASSERT_EQ(screen_.messageBoxes().size(), boxesBefore + 1) << c.name;
        const ui::RecordedMessageBox& box = screen_.messageBoxes().back();
        EXPECT_EQ(box.text, "File Saved");
        EXPECT_EQ(box.caption, "navisift");
        EXPECT_EQ(box.icon, ui::MessageBoxIcon::none);
        // The box is owned by the window captioned "Saving File...", the save dialog.
        EXPECT_EQ(box.owner, "Saving File...");
    }
    // The page is written with CRLF line ends.
    EXPECT_NE(readFile("nvoutput.htm").find("\r\n"), std::string::npos);
}

TEST_F(SaveDialogTest, CancelWritesNothingAndKeepsTheAnswers) {
    const std::pair<const char*, std::function<void(ui::ToolkitScript&)>> cases[] = {
        {"Esc", [](auto& s) { s.key(Key::escape); }},
        {"the close box", [](auto& s) { s.clickCloseBox(); }},
    };
    for (const auto& [name, close] : cases) {
        writeAnswers();
        close(screen_);
        generator::CSaveDlg dialog;
        EXPECT_EQ(dialog.runModal(), ui::IDCANCEL) << name;
        EXPECT_EQ(readFile("questions.txt"), thirteenLines) << name;
        EXPECT_FALSE(fs::exists("nvoutput.htm")) << name;
    }
    // Neither way of closing shows a message box or moves the bar.
    EXPECT_TRUE(screen_.messageBoxes().empty());
    EXPECT_TRUE(screen_.progressPositions().empty());
}

TEST_F(SaveDialogTest, AMissingAnswersFileIsReportedAndSaveCanRunAgain) {
    // The first Enter saves with no answers file, which raises a stop box while the bar stays at
    // 0. After it is dismissed the answers are written, and the second Save runs from 0 again,
    // giving 0, 0, 25, 50, 75, 100.
    screen_.key(Key::enter)
        .then([&] {
            ASSERT_EQ(screen_.messageBoxes().size(), 1u);
            EXPECT_EQ(barPosition(), 0);
        })
        .key(Key::enter)  // dismiss the stop box: the save dialog is still open
        .then([&] {
            EXPECT_EQ(screen_.topCaption(), "Saving File...");
            writeAnswers();
        })
        .key(Key::enter)   // Save again, from the start
        .key(Key::enter);  // "File Saved"
    generator::CSaveDlg dialog;
    EXPECT_EQ(dialog.runModal(), ui::IDOK);
    const ui::RecordedMessageBox& stop = screen_.messageBoxes().at(0);
    EXPECT_EQ(stop.icon, ui::MessageBoxIcon::stop);
    EXPECT_NE(stop.text.find("questions.txt"), std::string::npos) << stop.text;
    // The stop box carries the system's error text along with the file name.
    EXPECT_NE(stop.text.find("No such file or directory"), std::string::npos) << stop.text;
    EXPECT_EQ(screen_.progressPositions(), (std::vector<int>{0, 0, 25, 50, 75, 100}));
    EXPECT_EQ(boxTexts().back(), "File Saved");
    EXPECT_TRUE(fs::exists("nvoutput.htm"));
}

TEST_F(SaveDialogTest, APageThatCannotBeWrittenEndsWithExitCodeOneAndKeepsTheAnswers) {
    struct Case {
        const char* name;
        std::function<void()> provoke;
        std::vector<int> positions;
        std::function<bool()> leftAsItWas;
    };
    // A folder at the page's path stops the save after 25. A link to /dev/full, where writes fail
    // for lack of space, stops it after 75. The two cases differ in where the write fails.
    const Case cases[] = {
        {"the page cannot be created (a folder stands in its place)",
         [] { fs::create_directory("nvoutput.htm"); },
         {0, 25},
         [] { return fs::is_directory("nvoutput.htm"); }},
        {"the disk is full",
         [] { fs::create_symlink("/dev/full", "nvoutput.htm"); },
         {0, 25, 50, 75},
         [] { return fs::read_symlink("nvoutput.htm") == "/dev/full"; }},
    };
    for (const Case& c : cases) {
        fs::remove_all("nvoutput.htm");
        writeAnswers();
        c.provoke();
        // The first Enter saves, and the second dismisses the error box.
        screen_.key(Key::enter).key(Key::enter);
        const std::size_t boxesBefore = screen_.messageBoxes().size();
        const std::size_t positionsBefore = screen_.progressPositions().size();
        generator::CSaveDlg dialog;
        try {
            dialog.runModal();
            // Reaching this line means runModal returned instead of throwing QuickExit.
            ADD_FAILURE() << c.name << ": the run returned";
        } catch (const ui::QuickExit& exit) {
            EXPECT_EQ(exit.exitCode, 1) << c.name;
        }
        ASSERT_EQ(screen_.messageBoxes().size(), boxesBefore + 1) << c.name;
        EXPECT_EQ(screen_.messageBoxes().back().text, "Error Writing To File") << c.name;
        EXPECT_EQ(screen_.messageBoxes().back().icon, ui::MessageBoxIcon::none) << c.name;
        const std::vector<int> positions(
            screen_.progressPositions().begin() + static_cast<long>(positionsBefore),
            screen_.progressPositions().end());
        EXPECT_EQ(positions, c.positions) << c.name;
        // The obstacle the case set up is still in place after the failure.
        EXPECT_TRUE(c.leftAsItWas()) << c.name;
        // The answers survive, and can be read back for another try.
        EXPECT_EQ(readFile("questions.txt"), thirteenLines) << c.name;
        EXPECT_EQ(generator::readAnswers().siteAddress, "www.example.com") << c.name;
    }
    EXPECT_EQ(screen_.quickExitCode(), 1);
}

TEST_F(SaveDialogTest, AnAnswersFileThatCannotGoAfterThePageIsWrittenDoesNotUndoTheSave) {
    writeAnswers();
    // Another holder locks the answers file once they have been read, so deleting it fails.
    int holder = -1;
    screen_.whileThePageIsWritten = [&] {
        // Runs at bar 50, after the answers were read. The exclusive non-blocking lock on the
        // answers file is what the test expects to make deleting it fail.
        holder = ::open("questions.txt", O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    };
    int barAtFileSaved = -1;
    screen_.key(Key::enter)
        .then([&] { barAtFileSaved = barPosition(); })
        .key(Key::enter)   // "File Saved"
        .key(Key::enter);  // the stop box about the answers file
    generator::CSaveDlg dialog;
    EXPECT_EQ(dialog.runModal(), ui::IDOK);
    ::close(holder);

    // The page is complete to its last line even though the answers file stayed.
    EXPECT_TRUE(readFile("nvoutput.htm").ends_with("</html>\r\n")) << "the page is not complete";
    EXPECT_EQ(readFile("questions.txt"), thirteenLines);
    EXPECT_EQ(screen_.progressPositions(), (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(barAtFileSaved, 100);
    ASSERT_EQ(screen_.messageBoxes().size(), 2u);
    EXPECT_EQ(screen_.messageBoxes()[0].text, "File Saved");
    const ui::RecordedMessageBox& kept = screen_.messageBoxes()[1];
    EXPECT_EQ(kept.icon, ui::MessageBoxIcon::stop);
    EXPECT_NE(kept.text.find("The page was saved"), std::string::npos) << kept.text;
    EXPECT_NE(kept.text.find("\"questions.txt\" could not be deleted"), std::string::npos)
        << kept.text;
    EXPECT_NE(kept.text.find("Sharing violation"), std::string::npos) << kept.text;
    // Unlike a failed page write, this failure ends with no quick exit.
    EXPECT_FALSE(screen_.quickExitCode().has_value());
}

TEST_F(SaveDialogTest, TheDialogAsDrawn) {
    writeAnswers();
    std::vector<std::string> before;
    // Takes a snapshot of the screen while the dialog shows, then Escape closes it.
    screen_.then([&] { before = screen_.lines(); }).key(Key::escape);
    generator::CSaveDlg dialog;
    dialog.runModal();
    // Screen rows 5 to 18 hold the dialog window's 14 rows.
    const std::vector<std::string> window(before.begin() + 5, before.begin() + 19);
    const std::vector<std::string> expected = {
        "        ▌≡ Saving File...                                             ×▐",
        "        │                                                              │",
        "        │                                                              │",
        "        │                                                              │",
        "        │                                                              │",
        "        │                  ┌─Saving File...─────────┐                  │",
        "        │                  │                        │                  │",
        "        │                  │                        │                  │",
        "        │                  └────────────────────────┘                  │",
        "        │                                                              │",
        "        │                      [    Save...    ]                       │",
        "        │                                                              │",
        "        │                                                              │",
        "        └──────────────────────────────────────────────────────────────┘",
    };
    // On a mismatch the whole drawing is printed as well.
    EXPECT_EQ(window, expected) << screen_.drawing();
}

}  // namespace
