#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "generator/answers_file.h"
#include "tests/support/files.h"
#include "tests/support/look_for_tests.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_application.h"
#include "ui/dialog/application.h"
#include "ui/dialog/dialog.h"
#include "ui/dialog/testing/toolkit_script.h"
#include "wizard/question_dialogs.h"

// What the wizard's tests share: a working directory of their own, a stand-in for the main
// dialog that starts the chain and takes the Quit and About the question dialogs pass on, and a
// script that answers the questions.

namespace wizard::testing {

namespace fs = std::filesystem;

using navisift_testing::readFile;
using navisift_testing::ScratchWorkingDirectory;
using navisift_testing::writeFile;

inline constexpr std::string_view mainCaption = "Stand-in Main";
inline constexpr std::string_view aboutCaption = "About...";

// Stands in for the application shell's main dialog: Start (Enter) ends it and runs Question 1;
// Quit deletes the answers file and ends the process with code 1; About runs the About dialog.
// Both record where they came from.
class StandInMainDlg : public ui::Dialog {
  public:
    StandInMainDlg();

    // The caption of the active dialog each time the command arrived.
    std::vector<std::string> quitsFrom;
    std::vector<std::string> aboutsFrom;

  protected:
    void onOk() override;
    bool onMessage(ui::Message& message) override;

  private:
    void onQuit();
    void onAbout();
};

// The scripted user: each step runs when a dialog next waits for input.
class WizardScript {
  public:
    explicit WizardScript(ui::ToolkitScript& screen) : screen_(screen) {}

    // Start on the stand-in main dialog.
    WizardScript& start();
    // Types the answer into the active question's field and presses Enter (Next).
    WizardScript& answer(std::string_view text);
    WizardScript& answers(std::initializer_list<std::string_view> texts);
    WizardScript& answers(std::span<const std::string_view> texts);
    // Question 2: types the base directory, clicks the frame box that many times, then Next.
    WizardScript& answerQuestionTwo(std::string_view baseDirectory, int frameBoxClicks);
    // Esc on the active dialog.
    WizardScript& cancel();
    // Checks that the active dialog has this caption.
    WizardScript& expectActive(std::string_view caption);

    ui::ToolkitScript& screen() { return screen_; }

  private:
    ui::ToolkitScript& screen_;
};

// The ten page paths of Questions 3 to 12, as their prompts suggest them.
inline constexpr std::array<std::string_view, 10> examplePages = {
    "net/net2.html", "net/net3.html", "net/net4.html", "net/net45.html", "ie/ie3.html",
    "ie/ie4.html",   "ie/ie5.html",   "aol/aol3.html", "aol/aol4.html",  "wbtv/webtv.html",
};

// The answers file lines of those ten pages.
inline std::string examplePageLines() {
    std::string lines;
    for (std::string_view page : examplePages) {
        lines.append(page).push_back('\n');
    }
    return lines;
}

// Every test: its own working directory, the scripted screen and the application object.
class WizardTest : public ::testing::Test {
  protected:
    // Runs the stand-in main dialog, and with it the whole chain, until the script has ended it.
    void runWizard() { mainDialog.runModal(); }

    std::string answersFile() const { return readFile(generator::answersFileName); }
    bool answersFileExists() const { return fs::exists(generator::answersFileName); }

    ScratchWorkingDirectory directory;
    navisift_testing::ScriptedApplication<> scripted{navisift_testing::lookForTests()};
    ui::ToolkitScript& screen = scripted.screen;
    ui::Application& app = scripted.app;
    StandInMainDlg mainDialog;
    WizardScript script{screen};
};

}  // namespace wizard::testing
