/*
 * Implements the main dialog and the scripted-user steps for the wizard tests. StandInMainDlg's
 * Start ends it and runs CQuestion1Dlg modally from inside onOk. Its message table sends the Quit
 * and About commands to handlers that first record the caption of the dialog active at that
 * moment. WizardScript turns each step into typing, key presses and clicks on the shared
 * ToolkitScript, and returns itself so that steps chain.
 */
#include "tests/wizard/wizard_fixture.h"

#include "info/about_dlg.h"
#include "ui/base/messages.h"
#include "ui/dialog/message_table.h"

namespace wizard::testing {
namespace {

// The single control is the default push button with id IDOK, so Enter on this dialog presses
// Start.
constexpr ui::ControlTemplate mainControls[] = {
    {ui::ControlKind::pushButton,
     ui::IDOK,
     "&Start",
     {129, 7, 50, 14},
     ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON,
     0},
};
constexpr ui::DialogTemplate mainTemplate{
    .number = 9102, .caption = mainCaption, .rect = {0, 0, 186, 95}, .controls = mainControls};

// Returns an empty string when no dialog is active, so callers never dereference a null active
// dialog.
std::string activeCaption() {
    ui::Dialog* active = ui::Dialog::active();
    return active ? std::string(active->caption()) : std::string();
}

}  // namespace

StandInMainDlg::StandInMainDlg() : ui::Dialog(mainTemplate) {}

// endDialog comes first, then Question 1's modal loop runs inside this handler, so this dialog's
// own runModal returns only after that chain has come back.
void StandInMainDlg::onOk() {
    endDialog(ui::IDOK);
    CQuestion1Dlg question;
    question.runModal();
}

bool StandInMainDlg::onMessage(ui::Message& message) {
    static constexpr ui::MessageEntry<StandInMainDlg> table[] = {
        {ui::WM_COMMAND, ui::BN_CLICKED, ui::ID_APP_EXIT, &StandInMainDlg::onQuit},
        {ui::WM_COMMAND, ui::BN_CLICKED, ui::ID_APP_ABOUT, &StandInMainDlg::onAbout},
    };
    // The table is tried first, and the || short-circuit lets only the messages it does not
    // dispatch reach the base dialog.
    return ui::dispatchMessage(*this, table, message) || ui::Dialog::onMessage(message);
}

// The caption is recorded before the delete and the exit, so the test can later see which question
// passed Quit on.
void StandInMainDlg::onQuit() {
    quitsFrom.push_back(activeCaption());
    try {
        generator::deleteAnswersFile();
    } catch (const generator::FileError&) {
        // Quit goes on whether or not there was a file to delete.
    }
    // The catch above guarantees that this call is reached even when the delete throws FileError.
    ui::Application::instance().quickExit(1);
}

void StandInMainDlg::onAbout() {
    // The caption is that of the dialog that passed About on, taken before CAboutDlg exists and
    // becomes active.
    aboutsFrom.push_back(activeCaption());
    info::CAboutDlg about;
    about.runModal();
}

WizardScript& WizardScript::start() {
    screen_.key(ui::Key::enter);
    return *this;
}

WizardScript& WizardScript::answer(std::string_view text) {
    screen_.type(text).key(ui::Key::enter);
    return *this;
}

WizardScript& WizardScript::answers(std::initializer_list<std::string_view> texts) {
    // Forwards to the span overload so that both forms share one loop.
    return answers(std::span<const std::string_view>(texts.begin(), texts.size()));
}

WizardScript& WizardScript::answers(std::span<const std::string_view> texts) {
    for (std::string_view text : texts) {
        answer(text);
    }
    return *this;
}

WizardScript& WizardScript::answerQuestionTwo(std::string_view baseDirectory, int frameBoxClicks) {
    screen_.type(baseDirectory);
    // With zero or a negative count the loop makes no click, and only the directory and Enter are
    // sent.
    for (int click = 0; click < frameBoxClicks; ++click) {
        screen_.click(CQuestion2Dlg::frameBoxId);
    }
    screen_.key(ui::Key::enter);  // the box is no push button: Enter is still Next
    return *this;
}

WizardScript& WizardScript::cancel() {
    screen_.key(ui::Key::escape);
    return *this;
}

WizardScript& WizardScript::expectActive(std::string_view caption) {
    // The lambda captures the string_view by value, so the caption's characters must outlive the
    // scheduled check; string literals do. EXPECT_EQ records a mismatch without stopping the
    // script.
    screen_.then([caption] { EXPECT_EQ(activeCaption(), caption); });
    return *this;
}

}  // namespace wizard::testing
