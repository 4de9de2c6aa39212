#include "app/program_start.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/screen_choice.h"
#include "ui/screens/terminal/terminal_screen.h"
#include "ui/screens/window_module.h"

namespace app {

namespace {

enum ExitStatus {
    answered = 0,
    cannotStart = 2,  // no terminal or display, or an argument the program does not take
};

// This runs during static initialisation, so it writes through C's streams, which are ready
// before any constructor runs.
[[noreturn]] void endWith(ExitStatus status, std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::exit(status);
}

Surroundings surroundings(bool windowsBuiltIn) {
    return {
        .hasDisplay =
            namesDisplay(std::getenv("DISPLAY")) || namesDisplay(std::getenv("WAYLAND_DISPLAY")),
        .hasTerminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1,
        .windowsBuiltIn = windowsBuiltIn,
    };
}

// The screen `open` makes, or the end of the program with what it threw.
template <typename Open>
std::unique_ptr<ui::Screen> opened(Open open, const std::string& title, const char* failure) {
    try {
        return open();
    } catch (const std::exception& error) {
        endWith(cannotStart, stderr, title + ": " + failure + ": " + error.what() + "\n");
    }
}

std::unique_ptr<ui::Screen> makeScreen(const ScreenChoice& choice,
                                       WindowScreenMaker makeWindowScreen,
                                       const std::string& title) {
    const auto openTerminal = [] { return std::make_unique<ui::terminal::TerminalScreen>(); };
    switch (choice.kind) {
        case ScreenKind::window:
            // A display named but out of reach (a desktop session that has ended), or windows
            // not installed, still leave the terminal the program was started from, unless
            // --window insisted.
            try {
                return makeWindowScreen(choice.scale);
            } catch (const ui::WindowModuleMissing& missing) {
                if (choice.terminalIfWindowFails)
                    return opened(openTerminal, title, "cannot use the terminal");
                endWith(cannotStart, stderr,
                        title + ": cannot open a window: " + missing.what() + "; " + title +
                            " --terminal shows the dialogs in a terminal\n");
            } catch (const std::exception& error) {
                if (choice.terminalIfWindowFails)
                    return opened(openTerminal, title, "cannot use the terminal");
                endWith(cannotStart, stderr,
                        title + ": cannot open a window: " + error.what() + "\n");
            }
        case ScreenKind::terminal:
            return opened(openTerminal, title, "cannot use the terminal");
        case ScreenKind::refused:
            break;
    }
    endWith(cannotStart, stderr, title + ": " + choice.refusal + "\n");
}

}  // namespace

std::unique_ptr<ui::Screen> startScreen(WindowScreenMaker makeWindowScreen) {
    const std::vector<std::string> commandLine = ownCommandLine();
    const std::string title = applicationTitle(commandLine.empty() ? "navisift" : commandLine[0]);
    const std::span<const std::string> arguments =
        commandLine.empty() ? std::span<const std::string>{}
                            : std::span<const std::string>(commandLine).subspan(1);

    const ParsedArguments parsed = parseArguments(arguments);
    switch (parsed.request) {
        case StartRequest::showHelp:
            endWith(answered, stdout, usageText(title));
        case StartRequest::showVersion:
            endWith(answered, stdout, versionText(title));
        case StartRequest::badArgument:
            endWith(cannotStart, stderr, badArgumentText(title, parsed));
        case StartRequest::runWizard:
            break;
    }
    const ScreenChoice choice =
        chooseScreen(parsed.screen, parsed.scale, surroundings(makeWindowScreen != nullptr));
    return makeScreen(choice, makeWindowScreen, title);
}

}  // namespace app
