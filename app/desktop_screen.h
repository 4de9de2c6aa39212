#pragma once

#include <memory>
#include <optional>

#include "ui/screens/screen.h"

namespace app {

// The desktop's screen for navisift, from the window module: every dialog in a borderless window
// of its own, drawn by the pixel look in the dialog font, with icon 128 on the main dialog's
// taskbar button. Each pixel is shown as scale x scale pixels; none given, the display's density
// decides. Throws ui::WindowModuleMissing when the module or a library it needs is missing, and
// another std::exception saying why when the display or the font cannot be used.
std::unique_ptr<ui::Screen> openDesktopScreen(std::optional<int> scale);

}  // namespace app
