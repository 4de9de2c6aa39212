// The one application object of navisift. Its construction, during static initialisation, settles
// the command line and the screen and then shows the splash; the toolkit's entry point runs
// its start routine afterwards. The terminal is the one screen linked in here: a window screen
// is handed to startScreen as its WindowScreenMaker.

#include "app/program_start.h"
#include "app/wizard_app.h"

namespace {

app::CWizardApp theApp(app::startScreen(nullptr));

}  // namespace
