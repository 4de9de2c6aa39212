#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"

// Where the dialogs show: in their own windows on a desktop, or in the terminal the program
// was started from. The options say what the user wants; the surroundings say what is at hand.

namespace app {

struct Surroundings {
    bool hasDisplay = false;      // DISPLAY or WAYLAND_DISPLAY set and not empty
    bool hasTerminal = false;     // standard input and output are both a terminal
    bool windowsBuiltIn = false;  // this program was built with its window screen
};

enum class ScreenKind { terminal, window, refused };

struct ScreenChoice {
    ScreenKind kind = ScreenKind::refused;
    std::optional<int> scale;  // for a window; none: the display decides
    // For a window the user did not insist on: where the display cannot be opened after all,
    // the terminal the program was started from serves instead.
    bool terminalIfWindowFails = false;
    std::string refusal;  // for refused: why, one line without the program's name
};

// A desktop at hand gives windows; --terminal keeps the terminal all the same, and --window
// insists on windows. Without a display or a terminal (or with --window and no display) the
// program refuses to start.
ScreenChoice chooseScreen(ScreenWish wish, std::optional<int> scale,
                          const Surroundings& surroundings);

// Whether an environment variable names a display: set, and not empty.
bool namesDisplay(const char* variable);

}  // namespace app
