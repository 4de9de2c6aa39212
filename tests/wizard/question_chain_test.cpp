/*
 * Checks the whole question chain: each question dialog is run from the one before, so the open
 * dialogs stack up from the main dialog to the save dialog, and each Next writes its answer as one
 * more line of the answers file. Cases cover the ways through Question 2's frame box, empty and
 * blank answers, cancelling by Esc or the close box, and the three ways to press Next. The last
 * test saves and compares the detection page with one the generator writes for the same answers.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/answers_file.h"
#include "generator/detection_page.h"
#include "tests/wizard/wizard_fixture.h"

namespace wizard::testing {
namespace {

using QuestionChainTest = WizardTest;

// Bottom of the stack first: the main dialog under Question 1, each question under the next, the
// save dialog on top.
const std::vector<std::string> captionsUpToTheSaveDialog = {
    "Stand-in Main", "Question 1",  "Question 2",  "Question 3",     "Question 4",
    "Question 5",    "Question 6",  "Question 7",  "Question 8",     "Question 9",
    "Question 10",   "Question 11", "Question 12", "Saving File...",
};

struct ChainCase {
    std::string_view name;
    std::function<void(WizardScript&)> answerQuestionsOneAndTwo;
    std::string expectedFirstLines;  // the site address, the base directory and the target
};

// Each case ends after Question 2 or 2-2; the shared example pages then answer the rest.
const ChainCase chainCases[] = {
    {"frame box off",
     [](WizardScript& w) {
         // With the frame box off no name is asked, and the third line is "_self".
         w.answers({"www.example.com", "/~kestrin/browser/"});
     },
     "www.example.com\n/~kestrin/browser/\n_self\n"},
    {"frame box on, with a name",
     [](WizardScript& w) {
         // The last argument is the number of clicks on the frame box, as the case names show: an
         // odd count leaves it ticked and brings up Question 2-2.
         w.answer("www.example.com").answerQuestionTwo("/site/", 1);
         w.expectActive("Question 2-2").answer("mainframe");
     },
     "www.example.com\n/site/\nmainframe\n"},
    {"frame box on, the name left empty",
     [](WizardScript& w) { w.answer("www.example.com").answerQuestionTwo("/site/", 1).answer(""); },
     "www.example.com\n/site/\n\n"},
    {"frame box on, a name with spaces as typed",
     [](WizardScript& w) {
         w.answer("www.example.com").answerQuestionTwo("/site/", 1).answer(" my frame ");
     },
     "www.example.com\n/site/\n my frame \n"},
    {"frame box ticked and unticked again",
     [](WizardScript& w) {
         // Two clicks untick the box again, so Question 3 follows directly and "_self" is written.
         w.answer("www.example.com").answerQuestionTwo("/site/", 2);
         w.expectActive("Question 3");
     },
     "www.example.com\n/site/\n_self\n"},
    {"frame box ticked from the keyboard",
     [](WizardScript& w) {
         w.answer("www.example.com");
         // Tab moves the focus from the field to the frame box, Space ticks it and Enter goes on
         // to Question 2-2.
         w.screen().type("/site/").key(ui::Key::tab).key(ui::Key::space).key(ui::Key::enter);
         w.answer("kbd");
     },
     "www.example.com\n/site/\nkbd\n"},
    {"three clicks leave the box ticked",
     [](WizardScript& w) {
         // Three clicks end ticked, so Question 2-2 asks for a name.
         w.answer("www.example.com").answerQuestionTwo("/site/", 3).answer("f");
     },
     "www.example.com\n/site/\nf\n"},
    {"an empty base directory becomes the root",
     [](WizardScript& w) {
         // Only an empty base directory is turned into "/"; the next case shows that blanks are
         // kept.
         w.answers({"www.example.com", ""});
     },
     "www.example.com\n/\n_self\n"},
    {"a base directory of spaces stays as typed",
     [](WizardScript& w) {
         w.answers({"www.example.com", "   "});
     },
     "www.example.com\n   \n_self\n"},
};

TEST_F(QuestionChainTest, WholeChainsWriteTheAnswersFileLineByLine) {
    for (const ChainCase& chain : chainCases) {
        SCOPED_TRACE(chain.name);
        // Each case works in a fresh directory, so no answers file from an earlier case is left
        // over.
        ScratchWorkingDirectory caseDirectory;
        script.start();
        chain.answerQuestionsOneAndTwo(script);
        // Cancelling the save dialog keeps the answers file, whose lines are compared below.
        script.answers(examplePages).expectActive("Saving File...").cancel();
        runWizard();

        EXPECT_TRUE(screen.scriptDone());
        EXPECT_EQ(answersFile(), chain.expectedFirstLines + examplePageLines());
        // No dialog is left running after the run.
        EXPECT_TRUE(ui::Dialog::running().empty());
    }
}

TEST_F(QuestionChainTest, EveryAnswerLeftEmpty) {
    // Twelve answers give thirteen lines: Question 2 writes both the base directory "/" and, with
    // the frame box off, "_self".
    script.start().answers({"", "", "", "", "", "", "", "", "", "", "", ""}).cancel();
    runWizard();

    EXPECT_EQ(answersFile(), "\n/\n_self\n\n\n\n\n\n\n\n\n\n\n");
}

TEST_F(QuestionChainTest, RunsNestOnTheCallStackUpToTheSaveDialog) {
    std::vector<std::string> stackAtTheSaveDialog;
    script.start().answers({"www.example.com", "/site/"}).answers(examplePages);
    // The stack is taken while the save dialog is on top.
    screen.then([&] { stackAtTheSaveDialog = screen.dialogStack(); });
    script.cancel();
    runWizard();

    EXPECT_EQ(stackAtTheSaveDialog, captionsUpToTheSaveDialog);
}

TEST_F(QuestionChainTest, TheFrameNameQuestionNestsBetweenQuestionsTwoAndThree) {
    std::vector<std::string> stackAtQuestionThree;
    script.start().answer("www.example.com").answerQuestionTwo("/site/", 1).answer("top");
    screen.then([&] { stackAtQuestionThree = screen.dialogStack(); });
    script.cancel();
    runWizard();

    EXPECT_EQ(stackAtQuestionThree,
              (std::vector<std::string>{"Stand-in Main", "Question 1", "Question 2", "Question 2-2",
                                        "Question 3"}));
}

TEST_F(QuestionChainTest, QuestionOneEmptiesALeftoverAnswersFile) {
    // The leftover file has four lines; Question 1's Next empties it and writes only its own.
    writeFile(generator::answersFileName, "old.example.org\n/old/\nold frame\nold/page.html\n");
    script.start().answer("www.example.com");
    // The file is checked while Question 2 is showing, before anything else could rewrite it.
    screen.then([&] { EXPECT_EQ(answersFile(), "www.example.com\n"); });
    script.cancel();
    runWizard();

    EXPECT_EQ(answersFile(), "www.example.com\n");
}

struct CancelCase {
    std::string_view name;
    std::function<void(WizardScript&)> beforeEsc;
    std::string leftover;  // the answers file before the run; empty: none
    std::string expected;  // the answers file after the run; empty: none
};

TEST_F(QuestionChainTest, EscUnwindsTheChainAndKeepsTheLinesWrittenSoFar) {
    const CancelCase cases[] = {
        {"Esc on Question 1, no file", [](WizardScript&) {}, "", ""},
        {"Esc on Question 1 keeps a leftover", [](WizardScript&) {}, "old\n/\n_self\n",
         "old\n/\n_self\n"},
        {"Esc on Question 2", [](WizardScript& w) { w.answer("www.example.com"); }, "",
         "www.example.com\n"},
        {"Esc on Question 2-2",
         [](WizardScript& w) { w.answer("www.example.com").answerQuestionTwo("/d/", 1); }, "",
         "www.example.com\n/d/\n"},
        {"Esc on Question 7",
         [](WizardScript& w) {
             // Six answers, Questions 1 to 6, reach Question 7; Question 2 writes two lines, so
             // the file has seven.
             w.answers({"www.example.com", "/d/", "n2", "n3", "n4", "n45"});
             w.expectActive("Question 7");
         },
         "", "www.example.com\n/d/\n_self\nn2\nn3\nn4\nn45\n"},
    };
    for (const CancelCase& cancel : cases) {
        SCOPED_TRACE(cancel.name);
        ScratchWorkingDirectory caseDirectory;
        // An empty leftover means no file is written before the run.
        if (!cancel.leftover.empty()) {
            writeFile(generator::answersFileName, cancel.leftover);
        }
        script.start();
        cancel.beforeEsc(script);
        script.cancel();
        runWizard();

        EXPECT_TRUE(screen.scriptDone());
        EXPECT_TRUE(ui::Dialog::running().empty());
        // An empty expected text means the file must not exist at all.
        EXPECT_EQ(answersFileExists(), !cancel.expected.empty());
        EXPECT_EQ(answersFile(), cancel.expected);
    }
}

TEST_F(QuestionChainTest, TheCloseBoxCancelsLikeEsc) {
    script.start().answers({"www.example.com", "/d/", "n2"});
    // Three answers reach Question 4, whose close box stands in for Esc.
    screen.clickCloseBox();
    runWizard();

    EXPECT_TRUE(screen.scriptDone());
    // The lines written before the close box stay in the file.
    EXPECT_EQ(answersFile(), "www.example.com\n/d/\n_self\nn2\n");
}

struct NextCase {
    std::string_view name;
    std::function<void(ui::ToolkitScript&)> pressNext;
};

TEST_F(QuestionChainTest, NextIsEnterAltNOrAClickOnTheButton) {
    const NextCase cases[] = {
        {"Enter", [](ui::ToolkitScript& s) { s.key(ui::Key::enter); }},
        {"Alt+N", [](ui::ToolkitScript& s) { s.alt('n'); }},
        {"a click on Next", [](ui::ToolkitScript& s) { s.click(ui::IDOK); }},
    };
    for (const NextCase& next : cases) {
        SCOPED_TRACE(next.name);
        // Each way of pressing Next starts from a fresh directory.
        ScratchWorkingDirectory caseDirectory;
        script.start();
        screen.type("www.example.com");
        next.pressNext(screen);
        script.expectActive("Question 2");
        screen.type("/d/");
        next.pressNext(screen);
        script.expectActive("Question 3").cancel();
        runWizard();

        EXPECT_EQ(answersFile(), "www.example.com\n/d/\n_self\n");
    }
}

TEST_F(QuestionChainTest, RunsFromQuestionOneToAFinishedDetectionPage) {
    script.start().answer("www.example.com").answerQuestionTwo("/site/", 1).answer("content");
    script.answers(examplePages).expectActive("Saving File...");
    screen.key(ui::Key::enter);  // Save
    script.expectActive("navisift");
    screen.key(ui::Key::enter);  // "File Saved"
    runWizard();

    EXPECT_TRUE(screen.scriptDone());
    // Saving writes the detection page and removes the answers file.
    EXPECT_FALSE(answersFileExists());
    ASSERT_TRUE(fs::exists(generator::detectionPageName));

    // The page is the one the generator writes for these answers.
    generator::Answers answers;
    answers.siteAddress = "www.example.com";
    answers.baseDirectory = "/site/";
    answers.targetFrame = "content";
    for (std::size_t page = 0; page < examplePages.size(); ++page) {
        // Fields 0 to 2 are the site, the base directory and the target frame, so the example
        // pages start at field 3.
        answers.*generator::answerFields[page + 3].member = examplePages[page];
    }
    // The progress callback is ignored; the generator writes to expected.htm so the wizard's page
    // can be compared with it byte for byte.
    ASSERT_EQ(generator::writeDetectionPage(
                  answers, [](int) {}, "expected.htm"),
              generator::PageResult::written);
    EXPECT_EQ(readFile(generator::detectionPageName), readFile("expected.htm"));
    ASSERT_FALSE(screen.messageBoxes().empty());
    EXPECT_EQ(screen.messageBoxes().back().text, "File Saved");
}

}  // namespace
}  // namespace wizard::testing
