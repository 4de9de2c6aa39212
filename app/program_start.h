#pragma once

#include <memory>
#include <optional>

#include "ui/screens/screen.h"

namespace app {

// Opens the desktop screen: every dialog in a window of its own, each pixel drawn as
// scale x scale pixels. Throws a std::exception saying why when the display cannot be used.
using WindowScreenMaker = std::unique_ptr<ui::Screen> (*)(std::optional<int> scale);

// What the program settles before its first window, while the application object is still being
// constructed: --help and --version are answered on standard output, and a wrong argument, or
// no screen to show the dialogs on, is told in one line on standard error; each of these ends
// the process before anything is drawn or written. Otherwise it opens the screen the options
// and the surroundings choose (app/screen_choice.h) and returns it: the desktop's through
// `makeWindowScreen`, or the terminal's. A program built without windows passes nullptr.
std::unique_ptr<ui::Screen> startScreen(WindowScreenMaker makeWindowScreen);

}  // namespace app
