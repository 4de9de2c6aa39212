/*
 * Maps each template number the viewer accepts to a factory for the system's dialog class, and
 * runs the requested dialog from the application's start routine. initInstance installs the
 * pictures, optionally enables the three-dimensional look and runs one dialog. runDialog builds
 * either the class found in dialogClasses or a ViewerDialog from the bare template, giving it the
 * question's answer limit. It then appends the end code to log_, and for the generic dialog also
 * its answer and check state. onCommand logs every application command, and About re-enters
 * runDialog, so its lines land in the same log.
 */
#include "tools/dialog_viewer/viewer_application.h"

#include <algorithm>
#include <array>

#include "app/main_dlg.h"
#include "app/splash_dlg.h"
#include "generator/save/save_dialog.h"
#include "info/about_dlg.h"
#include "info/browsers_dlg.h"
#include "res/dialog_templates.h"
#include "res/pictures/built_in_pictures.h"
#include "tools/dialog_viewer/viewer_dialog.h"
#include "ui/base/messages.h"
#include "ui/text/cp1252.h"
#include "wizard/question_dialogs.h"
#include "wizard/question_table.h"

namespace dialog_viewer {
namespace {

// A named constant because both the table and onCommand's About case use it.
constexpr int aboutTemplate = 100;

// Gives every table entry the same function-pointer type; each entry default-constructs its class.
template <class D>
std::unique_ptr<ui::Dialog> make() {
    return std::make_unique<D>();
}

// The system's own class of each template.
struct DialogClass {
    int templateNumber;
    std::unique_ptr<ui::Dialog> (*make)();
};
// Has 18 entries, one for each number in main's usage text. classOf searches in order, so with a
// duplicate number the later entry would never be found.
const std::array<DialogClass, 18> dialogClasses{{
    {102, make<app::CMainDlg>},
    {204, make<app::CSplashDlg>},
    {129, make<wizard::CQuestion1Dlg>},
    {130, make<wizard::CQuestion2Dlg>},
    {140, make<wizard::CQuestion2_2Dlg>},
    {131, make<wizard::CQuestion3Dlg>},
    {132, make<wizard::CQuestion4Dlg>},
    {133, make<wizard::CQuestion5Dlg>},
    {217, make<wizard::CQuestion6Dlg>},
    {134, make<wizard::CQuestion7Dlg>},
    {135, make<wizard::CQuestion8Dlg>},
    {138, make<wizard::CQuestion9Dlg>},
    {137, make<wizard::CQuestion10Dlg>},
    {136, make<wizard::CQuestion11Dlg>},
    {141, make<wizard::CQuestion12Dlg>},
    {142, make<generator::CSaveDlg>},
    {152, make<info::CBrowsersDlg>},
    {aboutTemplate, make<info::CAboutDlg>},
}};

// Returns null for an unknown number. isViewable relies on this, and main rejects such numbers
// before runDialog dereferences the result without a check.
const DialogClass* classOf(int templateNumber) {
    const auto found = std::find_if(
        dialogClasses.begin(), dialogClasses.end(),
        [&](const DialogClass& entry) { return entry.templateNumber == templateNumber; });
    return found == dialogClasses.end() ? nullptr : &*found;
}

// The answer field's limit of a question template; none elsewhere.
std::size_t answerLimitOf(int templateNumber) {
    // The first question whose templateId matches gives the limit; templates such as 142 or 100
    // fall through to 0.
    for (const wizard::Question& question : wizard::questionTable)
        if (question.templateId == templateNumber)
            return question.limit;
    return 0;
}

std::string utf8Of(std::string_view windows1252) {
    // Converts by way of Unicode because the answer is held as Windows-1252 bytes while log_ holds
    // UTF-8.
    return ui::cp1252::toUtf8(ui::cp1252::toUnicode(windows1252));
}

}  // namespace

bool isViewable(int templateNumber) {
    return classOf(templateNumber) != nullptr;
}

ViewerApplication::ViewerApplication(std::unique_ptr<ui::Screen> screen, ViewerOptions options)
    : ui::Application(std::move(screen)), options_(options) {}

ViewerApplication::ViewerApplication(ui::Screen& screen, ViewerOptions options)
    : ui::Application(screen), options_(options) {}

// The pictures are installed before any dialog is built; runDialog returns only after the dialog
// has ended, so the whole session happens inside this call.
bool ViewerApplication::initInstance() {
    res::installBuiltInPictures();
    if (options_.threeD)
        enable3dControls();
    runDialog(options_.templateNumber);
    return false;
}

void ViewerApplication::runDialog(int templateNumber) {
    // The code is appended after runModal returns, for example "ended 129 code " followed by the
    // number.
    const std::string ended = "ended " + std::to_string(templateNumber) + " code ";
    if (!options_.generic) {
        const std::unique_ptr<ui::Dialog> dialog = classOf(templateNumber)->make();
        // Only the first dialog becomes the main window; an About started from onCommand finds one
        // already set and leaves it.
        if (mainWindow() == nullptr)
            setMainWindow(dialog.get());
        const int code = dialog->runModal();
        log_.push_back(ended + std::to_string(code));
        return;
    }
    // This dialog appends its command lines to log_ while it runs, so they come before its end
    // line.
    ViewerDialog dialog(res::dialogTemplate(templateNumber), answerLimitOf(templateNumber), log_);
    if (mainWindow() == nullptr)
        setMainWindow(&dialog);
    const int code = dialog.runModal();
    log_.push_back(ended + std::to_string(code));
    // The brackets keep an empty answer, or trailing spaces, visible in the log.
    if (dialog.hasAnswerField())
        log_.push_back("answer [" + utf8Of(dialog.answerText()) + "]");
    if (dialog.hasCheckBox())
        log_.push_back("checked " + std::to_string(dialog.checked()));
}

bool ViewerApplication::onCommand(int id) {
    // Every id is logged, including those passed on to the base class.
    log_.push_back("application command " + std::to_string(id));
    switch (id) {
        case ui::ID_APP_EXIT:
            quickExit(1);
        case ui::ID_APP_ABOUT:
            // About runs nested inside the dialog that passed the command on, so its end line is
            // logged before that dialog's.
            runDialog(aboutTemplate);
            return true;
        case ui::ID_HELP:
            // Help is taken here and only noted by the log line above.
            return true;
        default:
            return ui::Application::onCommand(id);
    }
}

}  // namespace dialog_viewer
