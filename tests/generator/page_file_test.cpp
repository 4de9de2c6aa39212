// What stands at the page's path after a write, failed or not: the previous page survives a
// failure byte for byte, links stay links, and devices, FIFOs and pipes are written through and
// never removed.

#include "generator/page_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "generator/answers_file.h"
#include "generator/detection_page.h"
#include "tests/generator/expected_files.h"
#include "tests/generator/small_file_system.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace generator {

// Lets gtest print a PageLeftBehind by name in failure messages. The names array is indexed by the
// enumerator's integer value, so its order must follow the order of the enum.
void PrintTo(PageLeftBehind left, std::ostream* out) {
    constexpr const char* names[] = {"nothing", "previousPage", "partialOutput"};
    *out << names[static_cast<int>(left)];
}

namespace {

namespace fs = std::filesystem;
using navisift_testing::readFile;
using navisift_testing::ScratchFolder;
using navisift_testing::writeFile;
using testing::expectedFile;
using testing::SmallFileSystem;

// A progress callback that ignores every position, for tests that do not watch progress.
const SetProgress ignoreProgress = [](int) {};

// The answers whose page, written in full, must equal ordinaryPage(). Most tests below write this
// page.
Answers ordinaryAnswers() {
    return readAnswers(expectedFile("ordinary.txt"));
}

// The exact bytes that a successful write of ordinaryAnswers() produces. The FIFO and link tests
// compare against it byte for byte.
std::string ordinaryPage() {
    return readFile(expectedFile("ordinary.htm"));
}

// The names in a folder, links and all.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so that comparing with an expected list does not depend on the order of the directory
    // iteration. A symlink counts as a name of its own and is not followed.
    std::sort(names.begin(), names.end());
    return names;
}

// A previous page three file-system pages long (9868 bytes), and a disk with room for one page
// more: the new page (6257 bytes) is cut short after its first 4096.
struct FullDiskCase {
    std::string name;
    // Whether nvoutput.htm is on the small disk before the write. It also picks the larger size of
    // the small file system.
    bool previousPage;
    // Whether the page is written by the path of a symlink in the scratch folder that leads to the
    // file on the small disk.
    bool throughALink;
};

TEST(PageFile, ADiskFullPartWayKeepsThePreviousPageAndRemovesOnlyTheNewFile) {
    const FullDiskCase cases[] = {
        {"a previous page", true, false},
        {"no page yet", false, false},
        {"a link to a previous page on the full disk", true, true},
    };
    for (const FullDiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        const fs::path disk = folder / "disk";
        // The size is larger when a previous page must also fit. In both cases the disk then fills
        // part-way through the new page, not before it starts.
        const SmallFileSystem smallDisk(disk, c.previousPage ? 16 : 4);
        // A non-empty unavailable() gives the reason no small file system could be set up. The
        // case is skipped rather than failed.
        if (!smallDisk.unavailable().empty()) {
            GTEST_SKIP() << "no small file system to fill: " << smallDisk.unavailable();
        }
        const std::string previous = readFile(expectedFile("full_length.htm"));
        if (c.previousPage) {
            writeFile(disk / "nvoutput.htm", previous);
        }
        fs::path page = disk / "nvoutput.htm";
        if (c.throughALink) {
            // The link's target is resolved from the folder that holds the link, so
            // "disk/nvoutput.htm" reaches the file on the small disk.
            fs::create_symlink("disk/nvoutput.htm", folder / "nvoutput.htm");
            page = folder / "nvoutput.htm";
        }
        // Set to the size of any entry other than nvoutput.htm at progress 50. A size above zero
        // shows that the new page goes into a separate file beside the old one and had begun
        // before the disk filled.
        std::uintmax_t writtenAt50 = 0;
        PageFailure failure;
        EXPECT_EQ(writeDetectionPage(
                      ordinaryAnswers(),
                      [&](int position) {
                          if (position != 50) {
                              return;
                          }
                          // Scans the disk only at position 50, when part of the page is written
                          // but the disk is not yet full.
                          for (const auto& entry : fs::directory_iterator(disk)) {
                              if (entry.path().filename() != "nvoutput.htm") {
                                  writtenAt50 = entry.file_size();
                              }
                          }
                      },
                      page, failure),
                  PageResult::writeFailed);
        EXPECT_GT(writtenAt50, 0u) << "the disk was full before the page began";
        // The cause must be the out-of-space error itself, not some other failure on the way.
        EXPECT_EQ(failure.cause, std::make_error_code(std::errc::no_space_on_device));
        if (c.previousPage) {
            EXPECT_EQ(failure.leftBehind, PageLeftBehind::previousPage);
            // Only the old name remains, so the partial new file was removed and nothing was
            // renamed over the previous page.
            EXPECT_EQ(namesIn(disk), std::vector<std::string>{"nvoutput.htm"});
            EXPECT_EQ(readFile(disk / "nvoutput.htm"), previous);
        } else {
            // With no previous page, even the partial file is gone. leftBehind reports that
            // nothing is there.
            EXPECT_EQ(failure.leftBehind, PageLeftBehind::nothing);
            EXPECT_TRUE(namesIn(disk).empty());
        }
        if (c.throughALink) {
            // The link itself must not have been replaced by a regular file.
            EXPECT_TRUE(fs::is_symlink(folder / "nvoutput.htm"));
        }
    }
}

// Reads a FIFO to its end on a thread of its own, as another program would.
class FifoReader {
  public:
    // The thread opens and reads the FIFO as soon as the object is built. A writer that opens the
    // FIFO then finds a reader instead of blocking in its open.
    explicit FifoReader(const fs::path& fifo)
        : thread_([this, fifo] { received_ = readFile(fifo); }) {}
    // Joins the reader and so waits until the FIFO reaches end of file. It must be called once
    // before the object is destroyed, because destroying a joinable std::thread terminates the
    // program.
    std::string received() {
        thread_.join();
        return received_;
    }

  private:
    std::string received_;
    // Declared after received_, so received_ is constructed before the thread that assigns to it
    // starts.
    std::thread thread_;
};

TEST(PageFile, WhatIsNotARegularFileIsWrittenThroughAndNeverRemoved) {
    struct Case {
        std::string name;
        fs::path page;
        PageResult result;
    };
    // Devices of the test's own, so that a fault here cannot take the system's: a full device
    // and a null device, each also reached through a link.
    const ScratchFolder folder;
    // Making device nodes usually needs privilege. The && means null is made only if full
    // succeeded, so errno tells why the first failing call failed.
    const bool madeDevices =
        ::mknod((folder / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 &&
        ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (!madeDevices) {
        GTEST_SKIP() << "cannot make device files here: " << std::strerror(errno);
    }
    // Relative links in the same folder, so each resolves to the device node beside it.
    fs::create_symlink("full", folder / "full.htm");
    fs::create_symlink("null", folder / "null.htm");
    const Case cases[] = {
        {"a full device", folder / "full", PageResult::writeFailed},
        {"a link to a full device", folder / "full.htm", PageResult::writeFailed},
        {"a null device", folder / "null", PageResult::written},
        {"a link to a null device", folder / "null.htm", PageResult::written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageFailure failure;
        // Each path is written through, either the device or the link to it, rather than replaced
        // by a new file.
        EXPECT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, c.page, failure), c.result);
        if (c.result == PageResult::writeFailed) {
            EXPECT_EQ(failure.cause, std::make_error_code(std::errc::no_space_on_device));
            // Bytes that reached a device before the error cannot be taken back, so the failure
            // reports partial output rather than the previous page.
            EXPECT_EQ(failure.leftBehind, PageLeftBehind::partialOutput);
        }
        // is_character_file follows links. For the link cases this checks that the target is still
        // the device.
        EXPECT_TRUE(fs::is_character_file(c.page));
    }
    EXPECT_TRUE(fs::is_symlink(folder / "full.htm"));
    EXPECT_TRUE(fs::is_symlink(folder / "null.htm"));
    // No temporary file or other name was left behind in the folder by any of the four writes.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"full", "full.htm", "null", "null.htm"}));
}

TEST(PageFile, AFifoGetsThePageAndStays) {
    const ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo.htm").c_str(), 0600), 0);
    // Built before the write, so the write's open of the FIFO has a reader waiting.
    FifoReader reader(folder / "fifo.htm");
    const PageResult result =
        writeDetectionPage(ordinaryAnswers(), ignoreProgress, folder / "fifo.htm");
    if (result != PageResult::written) {
        // The reader still waits for a writer: one that opens and closes lets it end.
        ::close(::open((folder / "fifo.htm").c_str(), O_WRONLY | O_NONBLOCK));
    }
    // The expectations come only after the unblocking step, so a failed write still lets
    // received() return instead of hanging.
    EXPECT_EQ(result, PageResult::written);
    EXPECT_EQ(reader.received(), ordinaryPage());
    // The FIFO is still a FIFO, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.htm"));
}

TEST(PageFile, ALinkedPageIsReplacedWhereTheLinkLeadsAndTheLinkStays) {
    struct Case {
        std::string name;
        std::function<void(const ScratchFolder&)> links;  // nvoutput.htm leads to site/page.htm
    };
    const Case cases[] = {
        {"a relative link",
         [](const ScratchFolder& folder) {
             // Resolved from the scratch folder, where the link lives.
             fs::create_symlink("site/page.htm", folder / "nvoutput.htm");
         }},
        {"an absolute link",
         [](const ScratchFolder& folder) {
             fs::create_symlink(folder / "site" / "page.htm", folder / "nvoutput.htm");
         }},
        {"a link to a link",
         [](const ScratchFolder& folder) {
             // "page.htm" is resolved from site, the folder of current.htm, so the chain is
             // nvoutput.htm to site/current.htm to site/page.htm.
             fs::create_symlink("page.htm", folder / "site" / "current.htm");
             fs::create_symlink("site/current.htm", folder / "nvoutput.htm");
         }},
    };
    // Without a previous page every link dangles, and the write must create the file the link
    // leads to.
    for (const bool previousPage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + (previousPage ? ", with a previous page" : ", to no page yet"));
            const ScratchFolder folder;
            fs::create_directory(folder / "site");
            if (previousPage) {
                writeFile(folder / "site" / "page.htm", "the previous page");
            }
            c.links(folder);
            ASSERT_EQ(
                writeDetectionPage(ordinaryAnswers(), ignoreProgress, folder / "nvoutput.htm"),
                PageResult::written);
            EXPECT_TRUE(fs::is_symlink(folder / "nvoutput.htm"));
            // symlink_status does not follow links. page.htm must be a regular file itself, not a
            // link moved there in its place.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "site" / "page.htm")));
            EXPECT_EQ(readFile(folder / "site" / "page.htm"), ordinaryPage());
        }
    }
}

TEST(PageFile, TheNewPageKeepsTheOwnerAndGroupOfTheOneItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user here";
    }
    const ScratchFolder folder;
    const auto file = folder / "nvoutput.htm";
    writeFile(file, "the previous page");
    // Gives the previous page an owner and group other than the test's own, so keeping them is a
    // visible effect and not the default.
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, file), PageResult::written);
    struct stat status {};
    // stat follows links, but the page here is a plain file, so it reports the page's own owner.
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
}

TEST(PageFile, TheNewPageKeepsThePermissionsOfTheOneItReplaces) {
    // Three modes with different group, other and execute bits, so a page that took the default
    // mode would fail at least one of them.
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0604), fs::perms(0755)}) {
        const ScratchFolder folder;
        const auto file = folder / "nvoutput.htm";
        writeFile(file, "the previous page");
        fs::permissions(file, mode);
        ASSERT_EQ(writeDetectionPage(ordinaryAnswers(), ignoreProgress, file), PageResult::written);
        EXPECT_EQ(fs::status(file).permissions(), mode);
    }
    // A page made new gets the usual permissions of a new file.
    const mode_t previousMask = ::umask(027);
    const ScratchFolder folder;
    const PageResult result =
        writeDetectionPage(ordinaryAnswers(), ignoreProgress, folder / "nvoutput.htm");
    ::umask(previousMask);
    // The umask was restored before any assertion, so a failing check, which leaves the test,
    // cannot leave 027 in force for later tests.
    ASSERT_EQ(result, PageResult::written);
    // 0640 is what a new-file mode of 0666 or 0644 keeps under the umask of 027.
    EXPECT_EQ(fs::status(folder / "nvoutput.htm").permissions(), fs::perms(0640));
}

TEST(PageFile, APageThatIsNeverClosedIsAbandoned) {
    const ScratchFolder folder;
    const auto file = folder / "nvoutput.htm";
    writeFile(file, "the previous page");
    {
        PageFile page(file);
        ASSERT_FALSE(page.openError());
        // PageFile serves as the stream's buffer. The flush pushes the text into it, but the page
        // is never closed, so its destructor must drop the text.
        std::ostream(&page) << "the start of a new page" << std::flush;
    }
    EXPECT_EQ(readFile(file), "the previous page");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"nvoutput.htm"});
}

}  // namespace
}  // namespace generator
