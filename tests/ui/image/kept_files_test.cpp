// The pictures kept in res/pictures are the generator's output: drawing them
// again gives the same bytes, and the program holds the same bytes built in.

#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "res/pictures/pictures.h"
#include "tests/support/files.h"
#include "tools/pictures/picture_files.h"

namespace {

// Reads a file from the source tree's res/pictures folder rather than from the build, so the test
// sees the copies that are kept.
std::vector<std::byte> keptFile(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(NAVISIFT_SOURCE_DIR) / "res" / "pictures" / name;
    return navisift_testing::readFileBytes(path);
}

// The four-iterator form of std::equal also compares lengths, so a file that is only a prefix of
// the other does not match.
bool sameBytes(std::span<const std::byte> a, std::span<const std::byte> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TEST(KeptPictures, EqualAFreshRunOfTheGenerator) {
    for (const pictures::PictureFile& file : pictures::pictureFiles()) {
        SCOPED_TRACE(file.name);
        const std::vector<std::byte> kept = keptFile(file.name);
        // An empty read is taken to mean the file is absent. The message names the generator
        // command that writes it.
        ASSERT_FALSE(kept.empty()) << "run navisift-make-pictures res/pictures";
        EXPECT_TRUE(sameBytes(kept, file.encode()))
            << "the kept file is stale: run navisift-make-pictures res/pictures";
    }
}

TEST(KeptPictures, AreTheOnesBuiltIntoTheProgram) {
    struct Case {
        std::string_view name;
        std::span<const std::byte> builtIn;
    };
    // Each resource number is paired with the kept file it must equal byte for byte.
    const Case cases[] = {
        {"splash.bmp", res::bitmap(215)},
        {"navisift.ico", res::icon(128)},
        {"logo.avi", res::clip(202)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameBytes(keptFile(c.name), c.builtIn));
    }
}

}  // namespace
