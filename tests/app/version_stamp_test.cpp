/*
 * Runs app::writeVersionStamp against a scratch folder in five cases: a new file, a longer file it
 * must cut short, a folder standing at the path, a parent folder that does not exist, and a full
 * device. Each failure must come back as false, not as an exception.
 */
#include "app/version_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class VersionStamp : public testing::Test {
  protected:
    std::string contents() const { return navisift_testing::readFile(stamp); }

    navisift_testing::ScratchFolder folder;
    // Declared after folder, so folder is built first and the path can be taken from it. Each test
    // gets a fresh folder.
    fs::path stamp = folder / "config.cfg";
};

TEST_F(VersionStamp, CreatesTheFileWithExactlySixBytes) {
    ASSERT_TRUE(app::writeVersionStamp(stamp));
    // The expected bytes are given with an explicit length of 6, so the comparison counts every
    // byte.
    EXPECT_EQ(contents(), std::string("\x56\x31\x2E\x30\x42\x37", 6));
}

TEST_F(VersionStamp, CutsALongerFileToSixBytes) {
    std::ofstream(stamp, std::ios::binary) << "V0.9 and a long tail of old settings\n";
    ASSERT_TRUE(app::writeVersionStamp(stamp));
    EXPECT_EQ(contents(), "V1.0B7");
    EXPECT_EQ(fs::file_size(stamp), 6u);
}

TEST_F(VersionStamp, ReportsAFolderInTheWayWithoutThrowing) {
    fs::create_directory(stamp);
    EXPECT_FALSE(app::writeVersionStamp(stamp));
    EXPECT_TRUE(fs::is_directory(stamp));
}

TEST_F(VersionStamp, ReportsAFolderThatDoesNotExist) {
    EXPECT_FALSE(app::writeVersionStamp(folder / "missing" / "config.cfg"));
}

TEST_F(VersionStamp, ReportsAFullDisk) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // The stamp path becomes a symlink to /dev/full, where opening works but every write fails
    // with no space left. Only the write step itself can fail here.
    fs::create_symlink("/dev/full", stamp);
    EXPECT_FALSE(app::writeVersionStamp(stamp));
}

}  // namespace
