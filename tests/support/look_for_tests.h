#pragma once

#include <optional>

#include "ui/dialog/testing/toolkit_script.h"

// Which look a suite of dialog tests runs in: the cells, or the pixel look when
// NAVISIFT_TEST_LOOK=pixels is set. CTest runs such suites once in each, so
// that every behaviour they check holds whatever the dialogs are measured by.

namespace navisift_testing {

std::optional<ui::ToolkitScript::PixelLookSetup> lookForTests();

}  // namespace navisift_testing
