// The real program, started without a terminal: what it answers before any screen starts.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/navisift_runs.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_names.h"

namespace {

namespace fs = std::filesystem;

using navisift_app_testing::program;

// exitCode stays -1 when the shell did not exit normally, such as on a signal, so it can never
// match the 0 or 2 the tests expect.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `shellCommand` in `folder` with standard input from /dev/null, so no terminal is
// attached, and with no display named, so no window opens either; collects both output streams.
Outcome run(const fs::path& folder, const std::string& shellCommand) {
    // The prefix unsets the display variables before shellCommand runs, so an assignment written
    // in front of the program inside shellCommand still names a display for that program alone.
    const std::string line = "cd '" + folder.string() + "' && unset DISPLAY WAYLAND_DISPLAY && " +
                             shellCommand + " </dev/null >out.txt 2>err.txt";
    // On POSIX std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode.
    const int status = std::system(line.c_str());
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = navisift_testing::readFile(folder / "out.txt");
    outcome.err = navisift_testing::readFile(folder / "err.txt");
    // The capture files are removed before returning, so filesLeft sees only what the program
    // itself wrote, and the checks for an empty folder depend on this.
    fs::remove(folder / "out.txt");
    fs::remove(folder / "err.txt");
    return outcome;
}

class ProgramWithoutTerminal : public testing::Test {
  protected:
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    navisift_testing::ScratchFolder scratch;
    // A reference into scratch, so it must stay declared after scratch: members are initialised in
    // declaration order.
    const fs::path& folder = scratch.path();
};

TEST_F(ProgramWithoutTerminal, HelpAnswersOnStandardOutput) {
    // The program path is single-quoted so a path with spaces stays one word for the shell.
    const Outcome outcome = run(folder, "'" + program.string() + "' --help");
    EXPECT_EQ(outcome.exitCode, 0);
    // rfind with position 0 only tests whether the output begins with the usage line; what follows
    // it is not checked.
    EXPECT_EQ(outcome.out.rfind("Usage: navisift [--terminal | --window] [--scale N]\n", 0), 0u)
        << outcome.out;
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(filesLeft().empty()) << "no version stamp before the wizard starts";
}

TEST_F(ProgramWithoutTerminal, VersionAnswersOnStandardOutput) {
    const Outcome outcome = run(folder, "'" + program.string() + "' --version");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "navisift V1.0B7\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProgramWithoutTerminal, HelpNamesTheProgramAsItWasCalled) {
    // Run through a link named pagewizard, the version line is expected to begin with that name
    // rather than navisift.
    fs::create_symlink(program, folder / "pagewizard");
    const Outcome outcome = run(folder, "./pagewizard --version");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "pagewizard V1.0B7\n");
}

TEST_F(ProgramWithoutTerminal, SaysSoInOneLineAndExitsWithTwo) {
    // With no arguments, no terminal and no display, the expected answer is a refusal: exit status
    // 2, nothing on standard output, and one line on standard error that mentions the terminal.
    const Outcome outcome = run(folder, "'" + program.string() + "'");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "") << "nothing drawn";
    ASSERT_FALSE(outcome.err.empty());
    // The first newline being the last character means exactly one line, ending in a newline.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_NE(outcome.err.find("terminal"), std::string::npos) << outcome.err;
    EXPECT_TRUE(filesLeft().empty()) << "no version stamp without a terminal";
}

TEST_F(ProgramWithoutTerminal, RefusesAnUnknownArgument) {
    const Outcome outcome = run(folder, "'" + program.string() + "' --colour");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("--colour"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
}

TEST_F(ProgramWithoutTerminal, RefusesWindowsWithoutADisplayAndAWrongScale) {
    // Each set fails differently: --window with no display named, the same with a valid scale, a
    // scale of zero, and --scale with no value; each must still give one line starting with
    // "navisift: --" and leave the folder empty.
    for (const char* arguments : {"--window", "--window --scale 2", "--scale 0", "--scale"}) {
        const Outcome outcome = run(folder, "'" + program.string() + "' " + arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        ASSERT_FALSE(outcome.err.empty()) << arguments;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
        EXPECT_EQ(outcome.err.rfind("navisift: --", 0), 0u) << outcome.err;
        EXPECT_TRUE(filesLeft().empty()) << arguments;
    }
}

}  // namespace

// Windows asked for where their module, or a library it needs, cannot be loaded: one line
// that names what is missing and the way to the terminal, and exit status 2. The program is
// copied beside a module folder of the test's own making.
struct MissingPiece {
    const char* name;
    bool moduleBeside;  // the window module stands where the copy looks for it
    bool brokenSdl;     // and SDL2, which it needs, cannot be loaded
    const char* named;  // what the line must name
};

class WindowsWithoutTheirModule : public ProgramWithoutTerminal,
                                  public testing::WithParamInterface<MissingPiece> {};

TEST_P(WindowsWithoutTheirModule, SayWhatIsMissingAndThatTheTerminalWorks) {
    const MissingPiece& piece = GetParam();
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    // The program is copied, not linked, into bin so that it looks for its module under the
    // scratch folder, where the module is placed only when moduleBeside is set.
    fs::copy_file(program, bin / "navisift");
    // A display is named so windows are attempted rather than refused for want of DISPLAY.
    std::string environment = "DISPLAY=:29999";
    if (piece.moduleBeside) {
        const fs::path built = fs::path(NAVISIFT_BINARY_DIR) / NAVISIFT_MODULE_FROM_BINARY_DIR;
        const fs::path copied = bin / NAVISIFT_MODULE_FROM_PROGRAM;
        fs::create_directories(copied.parent_path());
        fs::copy_file(built, copied);
    }
    if (piece.brokenSdl) {
        fs::create_directories(folder / "libs");
        // A file with SDL2's library name but text content sits on the library path, so loading
        // fails on the module's dependency rather than on the module itself; the relative path
        // libs resolves against the scratch folder that run changes into.
        std::ofstream(folder / "libs" / "libSDL2-2.0.so.0") << "not a library";
        environment += " LD_LIBRARY_PATH=libs";
    }
    const Outcome outcome = run(folder, environment + " bin/navisift --window");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_EQ(outcome.err.rfind("navisift: cannot open a window: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(piece.named), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("; navisift --terminal shows the dialogs in a terminal\n"),
              std::string::npos)
        << outcome.err;
}

// Module copies no module, so the line must name the module file; Sdl copies it but breaks SDL2,
// so the line must name that library.
INSTANTIATE_TEST_SUITE_P(Pieces, WindowsWithoutTheirModule,
                         testing::Values(MissingPiece{"Module", false, false, "navisift-window.so"},
                                         MissingPiece{"Sdl", true, true, "libSDL2-2.0.so.0"}),
                         navisift_test::NamedAfterCase{});
