/*
 * Decides from the user's screen wish and what the process has at hand whether the dialogs go to
 * windows, to the terminal, or nowhere. A refusal carries one of three fixed messages and keeps
 * the default refused kind. namesDisplay is the test applied to DISPLAY and WAYLAND_DISPLAY.
 */
#include "app/screen_choice.h"

namespace app {

namespace {

constexpr const char* noTerminal = "standard input and output must be a terminal; nothing was done";
constexpr const char* noDisplay =
    "--window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; nothing was done";
constexpr const char* noWindows =
    "--window is not available: this program was built without windows; nothing was done";

ScreenChoice chosen(ScreenKind kind, std::optional<int> scale) {
    ScreenChoice choice;
    choice.kind = kind;
    choice.scale = scale;
    return choice;
}

ScreenChoice refused(const char* why) {
    ScreenChoice choice;
    choice.refusal = why;
    return choice;
}

}  // namespace

ScreenChoice chooseScreen(ScreenWish wish, std::optional<int> scale,
                          const Surroundings& surroundings) {
    const ScreenChoice terminal = chosen(ScreenKind::terminal, scale);
    const ScreenChoice window = chosen(ScreenKind::window, scale);
    switch (wish) {
        case ScreenWish::terminal:
            return surroundings.hasTerminal ? terminal : refused(noTerminal);
        case ScreenWish::window:
            // The build is checked before the display, so a program without windows says so rather
            // than blaming a missing display.
            if (!surroundings.windowsBuiltIn)
                return refused(noWindows);
            return surroundings.hasDisplay ? window : refused(noDisplay);
        case ScreenWish::either:
            // With no wish, windows win whenever both are possible. The terminal fallback is set
            // only when a terminal exists, so a display with no terminal gives a window with no
            // fallback.
            if (surroundings.hasDisplay && surroundings.windowsBuiltIn) {
                ScreenChoice either = window;
                either.terminalIfWindowFails = surroundings.hasTerminal;
                return either;
            }
            return surroundings.hasTerminal ? terminal : refused(noTerminal);
    }
    // Reached only for a value outside the enum's three.
    return refused(noTerminal);
}

bool namesDisplay(const char* variable) {
    return variable != nullptr && *variable != '\0';
}

}  // namespace app
