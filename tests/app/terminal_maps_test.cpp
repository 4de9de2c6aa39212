// What navisift in a terminal carries: none of the desktop's libraries. The window module is
// loaded only when windows open, and unloaded again when they cannot; a terminal run maps no
// SDL, X, FreeType, sound or Wayland library, whatever the display variables say.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/navisift_runs.h"
#include "tests/support/terminal_run.h"
#include "tests/support/test_names.h"

namespace {

namespace fs = std::filesystem;
using navisift_e2e::TerminalRun;

using navisift_app_testing::program;

// Libraries of the desktop, as their file names begin.
const std::vector<std::string> everyDesktopLibrary{
    "libSDL2",
    "libX11",
    "libxcb",
    "libfreetype",
    "libpulse",
    "libwayland",
    "navisift-window",
    // what screen readers are spoken to through: ATK, its bridge, D-Bus and GLib
    "libatk-1",
    "libatk-bridge",
    "libatspi",
    "libdbus-1",
    "libglib-2",
    "libgobject-2",
};
// A display that was named but could not be opened leaves behind what SDL loaded while trying
// (Xlib and the sound server's client pin themselves once loaded); the module, SDL and the
// font go with the module.
const std::vector<std::string> theModuleAndItsOwn{"libSDL2", "libfreetype", "navisift-window"};

// The libraries of the list among the files the process maps.
std::vector<std::string> librariesMapped(int pid,
                                         const std::vector<std::string>& desktopLibraries) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const std::string file = fs::path(line.substr(line.find_last_of(' ') + 1)).filename();
        for (const std::string& library : desktopLibraries)
            if (file.rfind(library, 0) == 0 &&
                std::find(found.begin(), found.end(), file) == found.end())
                found.push_back(file);
    }
    return found;
}

struct TerminalCase {
    const char* name;
    std::vector<std::string> environment;  // for env(1): -u NAME first, then NAME=value
    std::vector<std::string> arguments;
    const std::vector<std::string>* mustBeAbsent = &everyDesktopLibrary;
};

class TerminalMapsTest : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalMapsTest, MapsNoDesktopLibrary) {
    const TerminalCase& c = GetParam();
    std::vector<std::string> command{"env"};
    command.insert(command.end(), c.environment.begin(), c.environment.end());
    command.push_back(program.string());
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    TerminalRun terminal(command);
    ASSERT_TRUE(terminal.waitForText("Click To Continue")) << terminal.screenTextForReport();
    EXPECT_EQ(librariesMapped(terminal.programPid(), *c.mustBeAbsent), std::vector<std::string>{});
    terminal.keys({"Enter"});
    ASSERT_TRUE(terminal.waitForText("Press Start To Continue."));
    terminal.keys({"M-q"});
    ASSERT_TRUE(terminal.waitForEnd().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TerminalMapsTest,
    testing::Values(TerminalCase{"NoDisplay", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {}},
                    TerminalCase{"NoDisplayTerminalAsked", {"-u", "DISPLAY"}, {"--terminal"}},
                    TerminalCase{"DisplayButTerminalAsked",
                                 {"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"},
                                 {"--terminal"}},
                    // A display named but out of reach: windows are tried, and the terminal serves.
                    TerminalCase{"DisplayOutOfReach",
                                 {"-u", "WAYLAND_DISPLAY", "DISPLAY=:29999"},
                                 {},
                                 &theModuleAndItsOwn}),
    navisift_test::NamedAfterCase{});

}  // namespace
