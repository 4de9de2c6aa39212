/*
 * Checks writeDetectionPage, which turns an Answers record into the detection page with CR LF line
 * ends, against pages written by hand from answers files reached through expectedFile. The page is
 * written into a new file beside the target, with progress reported as the lines go out, and the
 * target is replaced only when all of it is written. Other tests cover how quotes and empty
 * answers appear in the links and the PageResult and PageFailure cause for each failure. The last
 * test checks the text that writeDetectionPageText gives with a modern page name.
 */
#include "generator/detection_page.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "generator/answers_file.h"
#include "tests/generator/expected_files.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace generator {
namespace {

using navisift_testing::readFile;
using navisift_testing::ScratchFolder;
using navisift_testing::writeFile;
using testing::expectedFile;

}  // namespace

void PrintTo(PageResult result, std::ostream* out) {
    // Indexed by the enumerator's integer value, so the names follow the order those values have.
    constexpr const char* names[] = {"written", "creationFailed", "writeFailed"};
    *out << names[static_cast<int>(result)];
}

namespace {

const SetProgress ignoreProgress = [](int) {};

// The first `count` lines of a page, each with its CR LF.
std::string firstLines(const std::string& page, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < count; ++line) {
        // Each find moves end just past the next CR LF: for "a\r\nb\r\nc" and count 2, end goes to
        // 3 then 6, giving "a\r\nb\r\n".
        end = page.find("\r\n", end) + 2;
    }
    return page.substr(0, end);
}

Answers ordinaryAnswers() {
    return readAnswers(expectedFile("ordinary.txt"));
}

// The answers files and the pages they must give were written by hand, line by line.
TEST(DetectionPage, IsExactlyTheExpectedPage) {
    // Each name is an answers file and the page it must give, read with the .txt and .htm endings.
    for (const std::string name : {"ordinary", "full_length"}) {
        SCOPED_TRACE(name);
        const ScratchFolder folder;
        const Answers answers = readAnswers(expectedFile(name + ".txt"));
        ASSERT_EQ(writeDetectionPage(answers, ignoreProgress, folder / "nvoutput.htm"),
                  PageResult::written);
        EXPECT_EQ(readFile(folder / "nvoutput.htm"), readFile(expectedFile(name + ".htm")));
    }
}

// The lines go to a new file beside the page, each one as it is written; the page itself is
// replaced only at the end.
TEST(DetectionPage, ProgressMovesTo50And75WithEveryLineBeforeItAlreadyOnDisk) {
    const ScratchFolder folder;
    const auto file = folder / "nvoutput.htm";
    writeFile(file, "the previous page");
    const std::string expected = readFile(expectedFile("ordinary.htm"));
    std::vector<int> positions;
    std::vector<std::string> pageAtProgress;
    std::vector<std::string> newFileAtProgress;
    // Takes a snapshot at each progress call: the position, the page as it is then, and every
    // other file in the folder, which is the new file being written.
    const SetProgress recordProgress = [&](int position) {
        positions.push_back(position);
        pageAtProgress.push_back(readFile(file));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != file) {
                newFileAtProgress.push_back(readFile(entry.path()));
            }
        }
    };
    ASSERT_EQ(writeDetectionPage(ordinaryAnswers(), recordProgress, file), PageResult::written);
    EXPECT_EQ(positions, (std::vector<int>{50, 75}));
    // The old page is still there at both calls, so the new text never goes straight into it.
    EXPECT_EQ(pageAtProgress, (std::vector<std::string>{"the previous page", "the previous page"}));
    // Two snapshots for two calls means exactly one other file existed at each call.
    ASSERT_EQ(newFileAtProgress.size(), 2u);
    // Fourteen lines before the chain, then 34 and 76 lines of it.
    EXPECT_EQ(newFileAtProgress[0], firstLines(expected, 14 + 34));
    EXPECT_EQ(newFileAtProgress[1], firstLines(expected, 14 + 76));
    EXPECT_EQ(readFile(file), expected);
}

// A 50000-byte old page must leave no tail behind the new page.
TEST(DetectionPage, ReplacesALongerPageCompletely) {
    const ScratchFolder folder;
    const auto file = folder / "nvoutput.htm";
    writeFile(file, std::string(50000, '#'));
    ASSERT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, file), PageResult::written);
    EXPECT_EQ(readFile(file), readFile(expectedFile("ordinary.htm")));
}

TEST(DetectionPage, FallbackLinksQuoteTheirAttributes) {
    Answers answers;
    answers.siteAddress = "www.example.org";
    answers.baseDirectory = "/a\"b/";
    answers.targetFrame = "my \"frame\"";
    answers.pageNetscape3 = "it's<3>.html";
    answers.pageExplorer3 = "";
    const ScratchFolder folder;
    ASSERT_EQ(writeDetectionPage(answers, ignoreProgress, folder / "nvoutput.htm"),
              PageResult::written);
    const std::string page = readFile(folder / "nvoutput.htm");
    // Double quotes in the base directory and frame become &quot;, while the apostrophe and angle
    // brackets in the page name are left as they are.
    EXPECT_NE(page.find("\r\n<a href=\"http://www.example.org/a&quot;b/it's<3>.html\" "
                        "target=\"my &quot;frame&quot;\">\r\n"),
              std::string::npos);
    // The empty Explorer 3 page gives a link to the base directory alone.
    EXPECT_NE(page.find("\r\n<a href=\"http://www.example.org/a&quot;b/\" "
                        "target=\"my &quot;frame&quot;\">\r\n"),
              std::string::npos);
}

TEST(DetectionPage, AnEmptyFrameAndBaseDirectoryLeaveNothingBetweenTheQuotes) {
    Answers answers = ordinaryAnswers();
    answers.baseDirectory = "";
    answers.targetFrame = "";
    const ScratchFolder folder;
    ASSERT_EQ(writeDetectionPage(answers, ignoreProgress, folder / "nvoutput.htm"),
              PageResult::written);
    const std::string page = readFile(folder / "nvoutput.htm");
    // No slash is added between the site address and the page name, so with an empty base
    // directory they run together.
    EXPECT_NE(page.find("\r\n<a href=\"http://www.example.orgnetscape3.html\" target=\"\">\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("\r\nopen(\"http://www.example.orgnetscape2.html\",\"\");\r\n"),
              std::string::npos);
}

// prepare returns the path to write to; result and cause are what writeDetectionPage must report.
struct PageFailureCase {
    std::string name;
    std::function<std::filesystem::path(const ScratchFolder&)> prepare;
    PageResult result;
    std::errc cause;
};

TEST(DetectionPage, FailuresAreReportedWithTheirCause) {
    const std::vector<PageFailureCase> cases{
        {"a folder named nvoutput.htm",
         [](const ScratchFolder& folder) {
             std::filesystem::create_directory(folder / "nvoutput.htm");
             return folder / "nvoutput.htm";
         },
         PageResult::creationFailed, std::errc::is_a_directory},
        {"a folder that does not exist",
         [](const ScratchFolder& folder) { return folder / "gone" / "nvoutput.htm"; },
         PageResult::creationFailed, std::errc::no_such_file_or_directory},
        {"a full disk",
         [](const ScratchFolder& folder) {
             // Opening /dev/full succeeds but each write fails with no_space_on_device, which
             // makes this the writeFailed case.
             std::filesystem::create_symlink("/dev/full", folder / "nvoutput.htm");
             return folder / "nvoutput.htm";
         },
         PageResult::writeFailed, std::errc::no_space_on_device},
    };
    for (const PageFailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        {
            const ScratchFolder folder;
            const auto file = failure.prepare(folder);
            std::vector<int> positions;
            PageFailure why;
            EXPECT_EQ(writeDetectionPage(
                          ordinaryAnswers(), [&](int position) { positions.push_back(position); },
                          file, why),
                      failure.result);
            EXPECT_EQ(why.cause, std::make_error_code(failure.cause));
            if (failure.result == PageResult::creationFailed) {
                EXPECT_TRUE(positions.empty())
                    << "nothing is written when the page cannot be created";
            }
        }
        // Each case runs again through the overload without a PageFailure, which must give the
        // same result.
        const ScratchFolder folder;
        EXPECT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, failure.prepare(folder)),
                  failure.result);
    }
}

TEST(DetectionPage, AFolderInTheWayIsLeftAlone) {
    const ScratchFolder folder;
    std::filesystem::create_directory(folder / "nvoutput.htm");
    writeFile(folder / "nvoutput.htm" / "inside", "kept");
    EXPECT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, folder / "nvoutput.htm"),
              PageResult::creationFailed);
    // The failed write must not remove the folder or what is in it.
    EXPECT_EQ(readFile(folder / "nvoutput.htm" / "inside"), "kept");
}

// --modern changes the alert line alone: it becomes an open line like the chain's, for the page
// named, and every other byte stays.
TEST(DetectionPage, AModernPageTakesTheAlertsPlace) {
    const std::string alert = "alert('You are Using a Unknown Browser');\r\n";
    const std::string modernOpen =
        "open(\"http://www.example.org/authors/jane/today \\\"x\\\".html\",\"content\");\r\n";
    std::ostringstream plain;
    writeDetectionPageText(plain, ordinaryAnswers(), ignoreProgress);
    std::ostringstream modern;
    writeDetectionPageText(modern, ordinaryAnswers(), ignoreProgress, "today \"x\".html");

    std::string expected = plain.str();
    const std::size_t at = expected.find(alert);
    ASSERT_NE(at, std::string::npos);
    // The expected modern page is the plain page with only the alert line swapped; the page name's
    // quotes become \" inside the open call's string.
    expected.replace(at, alert.size(), modernOpen);
    EXPECT_EQ(modern.str(), expected);
}
}  // namespace
}  // namespace generator
