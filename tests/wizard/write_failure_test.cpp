/*
 * Tests the wizard when writing the answers file fails, by putting a directory at the file's path
 * partway through a scripted run. Each test expects a stop-icon message box, dismisses it with
 * Enter, then checks which dialog is active and what the file holds. Putting the directory in
 * place and taking it away are scheduled with screen.then, so they happen at that point of the
 * script and not before runWizard.
 */
#include <string>
#include <string_view>

#include "tests/wizard/wizard_fixture.h"

namespace wizard::testing {
namespace {

using WriteFailureTest = WizardTest;

// Puts a directory where the answers file is, keeping the file's bytes to put back later.
class AnswersFileReplacedByDirectory {
  public:
    // Reads before removing, so the answers already written can be put back; create_directory then
    // leaves a directory under the same name.
    void replace() {
        kept_ = readFile(generator::answersFileName);
        fs::remove(generator::answersFileName);
        fs::create_directory(generator::answersFileName);
    }
    void restore() {
        // fs::remove takes the directory because the one replace created is still empty.
        fs::remove(generator::answersFileName);
        writeFile(generator::answersFileName, kept_);
    }

  private:
    std::string kept_;
};

// ASSERT_FALSE returns only from the lambda, so back() is never reached on an empty list; Enter
// then dismisses the box.
void expectFileErrorBox(ui::ToolkitScript& screen) {
    screen.then([&screen] {
        ASSERT_FALSE(screen.messageBoxes().empty());
        EXPECT_EQ(screen.messageBoxes().back().icon, ui::MessageBoxIcon::stop);
    });
    screen.key(ui::Key::enter);
}

TEST_F(WriteFailureTest, QuestionFiveStaysOpenWithItsTextAndNextCanBePressedAgain) {
    AnswersFileReplacedByDirectory answers;
    script.start().answers({"www.example.com", "/d/", "n2", "n3"}).expectActive("Question 5");
    // This runs only once Question 5 is showing, so the kept bytes already hold the four earlier
    // answers.
    screen.then([&] { answers.replace(); });
    screen.type("net/net4.html").key(ui::Key::enter);
    expectFileErrorBox(screen);
    script.expectActive("Question 5");
    screen.then([&] { EXPECT_EQ(screen.controlText(answerFieldId), "net/net4.html"); });
    screen.then([&] { answers.restore(); });
    screen.key(ui::Key::enter);  // Next again, now that the file is back
    script.expectActive("Question 6").cancel();
    runWizard();

    // The line after /d/ is written without being typed; the failed Next added nothing, so
    // net/net4.html appears exactly once.
    EXPECT_EQ(answersFile(), "www.example.com\n/d/\n_self\nn2\nn3\nnet/net4.html\n");
}

TEST_F(WriteFailureTest, QuestionOneStaysOpenWhenTheFileCannotBeCreated) {
    // The directory exists before any answer is written, so there are no bytes to keep, and the
    // plain remove below clears the way.
    fs::create_directory(generator::answersFileName);
    script.start();
    screen.type("www.example.com").key(ui::Key::enter);
    expectFileErrorBox(screen);
    script.expectActive("Question 1");
    screen.then([&] { fs::remove(generator::answersFileName); });
    screen.key(ui::Key::enter);
    script.expectActive("Question 2").cancel();
    runWizard();

    EXPECT_EQ(answersFile(), "www.example.com\n");
}

TEST_F(WriteFailureTest, QuestionTwoHasEndedSoTheChainUnwinds) {
    AnswersFileReplacedByDirectory answers;
    script.start().answer("www.example.com").expectActive("Question 2");
    screen.then([&] { answers.replace(); });
    screen.type("/d/").key(ui::Key::enter);
    expectFileErrorBox(screen);
    // No further steps are scheduled: after the failure on Question 2 the chain is expected to end
    // by itself.
    runWizard();

    EXPECT_TRUE(screen.scriptDone());
    EXPECT_TRUE(ui::Dialog::running().empty());
    for (const std::string& shown : screen.shownDialogs()) {
        EXPECT_NE(shown, "Question 3");
        EXPECT_NE(shown, "Question 2-2");
    }
    // Nothing restored the file, so the directory is still there.
    EXPECT_TRUE(fs::is_directory(generator::answersFileName));
}

}  // namespace
}  // namespace wizard::testing
