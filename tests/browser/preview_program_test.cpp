// navisift-page's preview as a program: what it prints, where it writes nothing, and its exit
// status when the answers cannot be read or the preview cannot be written.

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// NAVISIFT_BINARY_DIR must be defined when this test is compiled. The program is the navisift-page
// binary in its bin folder.
const fs::path program = fs::path(NAVISIFT_BINARY_DIR) / "bin" / "navisift-page";

class PreviewProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        navisift_testing::writeFile(
            folder_ / "questions.txt",
            "www.example.org\n/\n_self\nn2.html\nn3.html\nn4.html\nn45.html\ne3.html\n"
            "e4.html\ne5.html\naol3.html\naol4.html\nwebtv.html\n");
    }

    // Runs the program in the scratch folder; its standard output goes to `output`.
    int run(const std::string& arguments, const std::string& output = "stdout.txt") {
        // The command runs through the shell. cd keeps relative names such as questions.txt,
        // stdout.txt and preview.txt inside the scratch folder. The folder and the program are
        // single-quoted, but the arguments are pasted in raw so tests can quote user agents
        // themselves. Standard error always goes to stderr.txt.
        const std::string command = "cd '" + folder_.path().string() + "' && '" + program.string() +
                                    "' " + arguments + " > " + output + " 2> stderr.txt";
        const int status = std::system(command.c_str());
        // A program ended by a signal gives -1. No case expects -1, so a crash fails the status
        // comparison.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const std::string& name) const {
        return navisift_testing::readFile(folder_ / name);
    }

    navisift_testing::ScratchFolder folder_;
};

TEST_F(PreviewProgramTest, ExplainPrintsTheRouteAndWritesNoPage) {
    ASSERT_EQ(run("--explain 'Mozilla/4.0 (compatible; MSIE 5.0b2; Windows 98)'"), 0);
    EXPECT_EQ(read("stdout.txt"),
              "appName \"Microsoft Internet Explorer\", appVersion \"4.0 (compatible; MSIE 5.0b2; "
              "Windows 98)\"\n"
              "row 27 (Internet Explorer 5.0b2): opens \"http://www.example.org/e5.html\" in "
              "\"_self\"\n");
    // A preview must not create nvoutput.htm, and it must leave the answers file in place.
    EXPECT_FALSE(fs::exists(folder_ / "nvoutput.htm"));
    EXPECT_TRUE(fs::exists(folder_ / "questions.txt"));
}

TEST_F(PreviewProgramTest, ReportEndsWithItsCount) {
    ASSERT_EQ(run("--report"), 0);
    const std::string report = read("stdout.txt");
    EXPECT_TRUE(report.starts_with("Sent to a page (")) << report;
    EXPECT_NE(report.find("\n  Netscape 4.6 (Windows 98)"), std::string::npos) << report;
    EXPECT_NE(report.find(" browsers: "), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(folder_ / "nvoutput.htm"));
}

TEST_F(PreviewProgramTest, ExplainAsTsvNamesTheUserAgentAsItsBrowser) {
    ASSERT_EQ(run("--explain 'Mozilla/2.0 (Win95; I)' --format tsv"), 0);
    const std::string tsv = read("stdout.txt");
    // The leading newline makes the row start a line of its own. That puts the user agent in the
    // first column, followed by the name, the version, 1 and open.
    EXPECT_NE(tsv.find("\nMozilla/2.0 (Win95; I)\tNetscape\t2.0 (Win95; I)\t1\topen\t"),
              std::string::npos)
        << tsv;
}

TEST_F(PreviewProgramTest, OutputTakesThePreviewInsteadOfTheStandardOutput) {
    // Each preview runs twice: once to standard output, then with --output. The file must equal
    // what was printed, byte for byte, while standard output stays empty.
    for (const std::string preview :
         {"--report", "--report --format tsv", "--explain Mozilla/4.5"}) {
        ASSERT_EQ(run(preview), 0) << preview;
        const std::string printed = read("stdout.txt");
        ASSERT_EQ(run(preview + " --output preview.txt"), 0) << preview;
        EXPECT_EQ(read("stdout.txt"), "") << preview;
        EXPECT_EQ(read("preview.txt"), printed) << preview;
        EXPECT_FALSE(fs::exists(folder_ / "nvoutput.htm")) << preview;
    }
}

TEST_F(PreviewProgramTest, OutputThatCannotTakeThePreviewFails) {
    const std::string answers = read("questions.txt");
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Problems with the arguments exit with 2, and failed writes exit with 1. The answers file is
    // refused as output even when spelled ./questions.txt, so the check is not a plain string
    // comparison.
    const Case cases[] = {
        {"--report --output questions.txt", 2, "--output questions.txt is the answers file"},
        {"--report --output ./questions.txt", 2, "is the answers file"},
        {"--report --output /dev/full", 1, "cannot write /dev/full: No space left on device"},
        {"--report --output gone/report.txt", 1, "cannot create gone/report.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.status) << c.arguments;
        EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos)
            << c.arguments << ": " << read("stderr.txt");
        EXPECT_EQ(read("stdout.txt"), "") << c.arguments;
        // Whatever the case, and even when it names the answers file as output, the answers keep
        // their exact bytes.
        EXPECT_EQ(read("questions.txt"), answers) << c.arguments;
    }
    // A failed write removes nothing, least of all a device.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(PreviewProgramTest, FailuresAreReportedInTheExitStatus) {
    struct Case {
        std::string arguments;
        std::string output;
        int status;
        std::string message;
    };
    // Here output is the shell's target for standard output. Pointing it at /dev/full makes
    // printing the preview itself fail, with status 1.
    const Case cases[] = {
        {"--report --answers missing.txt", "stdout.txt", 2, "cannot read missing.txt"},
        {"--explain 'Mozilla/2.0' --answers .", "stdout.txt", 2, "cannot read ."},
        {"--report --format xml", "stdout.txt", 2, "unknown format 'xml'"},
        {"--report", "/dev/full", 1, "cannot write the preview"},
        {"--explain 'Mozilla/2.0 (Win95; I)'", "/dev/full", 1, "cannot write the preview"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments, c.output), c.status) << c.arguments;
        EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos)
            << c.arguments << ": " << read("stderr.txt");
    }
}

}  // namespace
