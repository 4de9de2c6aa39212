#pragma once

#include <optional>

#include "ui/screens/scripted/scripted_screen.h"

// Which look a suite of dialog tests runs in: the cells, or the pixel look when
// NAVISIFT_TEST_LOOK=pixels is set. CTest runs such suites once in each, so
// that every behaviour they check holds whatever the dialogs are measured by.

namespace navisift_testing {

std::optional<ui::ScriptedScreen::PixelLookSetup> lookForTests();

}  // namespace navisift_testing
