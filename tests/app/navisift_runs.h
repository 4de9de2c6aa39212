#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/terminal_run.h"

// What the tests of the real program share: where it and the expected pages are, the answers a
// whole run types, and a working folder that is kept when its test fails.

namespace navisift_app_testing {

inline const std::filesystem::path program =
    std::filesystem::path(NAVISIFT_BINARY_DIR) / "bin" / "navisift";
inline const std::filesystem::path expectedPages =
    std::filesystem::path(NAVISIFT_SOURCE_DIR) / "tests";

// One answer per question, in the order they are asked.
struct Answer {
    std::string caption;
    std::string text;
};

// Questions 3 to 12 of the pages in tests/app/expected/self_target.htm (no frame) and
// tests/generator/expected/ordinary.htm (frame "content").
inline const std::vector<Answer> pageAnswers{
    {"Question 3", "netscape2.html"}, {"Question 4", "netscape3.html"},
    {"Question 5", "netscape4.html"}, {"Question 6", "netscape45.html"},
    {"Question 7", "explorer3.html"}, {"Question 8", "explorer4.html"},
    {"Question 9", "explorer5.html"}, {"Question 10", "aol3.html"},
    {"Question 11", "aol4.html"},     {"Question 12", "webtv.html"},
};

// Leaves the working folder of a failed test behind, and says where, for the files (and
// screenshots) the run left in it.
inline void keepIfFailed(navisift_testing::ScratchFolder& folder) {
    if (!testing::Test::HasFailure())
        return;
    folder.keep();
    std::cerr << "the test's files are kept in " << folder.path().string() << '\n';
}

// Waits for the end of a run in the terminal and gives its exit code (-1 when it did not end);
// whichever way the program ended, it gave the terminal back as it was.
inline int exitCodeOf(const navisift_e2e::TerminalRun& terminal) {
    const std::optional<navisift_e2e::Ending> ending = terminal.waitForEnd();
    EXPECT_TRUE(ending.has_value()) << "still running:\n" << terminal.screenTextForReport();
    if (!ending)
        return -1;
    EXPECT_NE(ending->sttyBefore, "") << "stty saw no terminal";
    EXPECT_EQ(ending->sttyAfter, ending->sttyBefore) << "the terminal's modes were not restored";
    return ending->exitCode;
}

}  // namespace navisift_app_testing
