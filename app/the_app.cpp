// The one application object of navisift. Its construction, during static initialisation, settles
// the command line and the screen and then shows the splash; the toolkit's entry point runs
// its start routine afterwards. It shows on the desktop in windows, or in the terminal.

#include "app/desktop_screen.h"
#include "app/program_start.h"
#include "app/wizard_app.h"

namespace {

app::CWizardApp theApp(app::startScreen(&app::openDesktopScreen));

}  // namespace
