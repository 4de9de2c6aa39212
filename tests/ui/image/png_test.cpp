// PNG files: what is written reads back pixel for pixel, damaged files are
// refused with a reason, and a write that cannot finish says so.

#include "ui/image/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "res/pictures/pictures.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_names.h"
#include "ui/image/icon.h"
#include "ui/looks/pixels/pixel_canvas.h"

namespace {

namespace fs = std::filesystem;
using namespace ui::image;
using File = std::vector<std::byte>;

// Each test gets its own scratch folder. folder is declared after scratch so it binds to a path
// that already exists.
class PngFiles : public testing::Test {
  protected:
    navisift_testing::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
};

// Every colour channel takes many values, and the pattern differs per row, so a
// swapped channel, a lost row or an off-by-one stride all show.
Image gradient(int width, int height) {
    // Pixels are appended row by row, so pixel (x, y) sits at y * width + x. The uint8 casts wrap:
    // at x = 36, y = 10 in a 37 x 11 picture, red is 262 mod 256 = 6.
    Image picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(
                {{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                  static_cast<std::uint8_t>(255 - x * 3)},
                 true});
        }
    }
    return picture;
}

TEST_F(PngFiles, AnOpaquePictureReadsBackPixelForPixel) {
    // The odd width of 37 makes the row length differ from any round stride.
    const Image picture = gradient(37, 11);
    ASSERT_TRUE(writePng(folder / "gradient.png", picture).ok());
    const auto read = readPngFile(folder / "gradient.png");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, picture);
}

TEST_F(PngFiles, TheIconsTransparencyReadsBack) {
    const auto icon = readIcon(res::icon(res::programIcon), {32, 8});
    ASSERT_TRUE(icon.ok()) << icon.error();
    // The round trip only proves that transparency survives if the icon has at least one clear
    // pixel.
    ASSERT_TRUE(std::any_of(icon->pixels.begin(), icon->pixels.end(), [](const Pixel& p) {
        return !p.opaque;
    })) << "the icon has a transparent corner to carry";
    const WriteResult written = writePng(folder / "icon.png", *icon);
    ASSERT_TRUE(written.ok()) << written.error;
    const auto read = readPngFile(folder / "icon.png");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, *icon);
}

TEST_F(PngFiles, APixelCanvasIsWrittenAsItShows) {
    // The fill and the single white pixel at the far corner make the first, the inner and the last
    // pixels each differ from the face.
    ui::PixelCanvas canvas({20, 9}, ui::palette::buttonFace);
    canvas.fill({2, 1, 5, 3}, ui::palette::navy);
    canvas.set({19, 8}, ui::palette::white);
    ASSERT_TRUE(writePng(folder / "canvas.png", canvas.picture()).ok());

    const auto read = readPngFile(folder / "canvas.png");
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->width, 20);
    ASSERT_EQ(read->height, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Every canvas pixel is expected back opaque, with the colour the canvas holds.
            EXPECT_EQ(read->at(x, y), (Pixel{canvas.at({x, y}), true})) << x << "," << y;
        }
    }
}

// A file that is cut short, altered inside its picture data, or not a PNG at all.
struct DamageCase {
    std::string name;
    void (*damage)(File&);
};

// Lets gtest print a case by its name instead of by its raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedPng : public PngFiles, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPng, IsRefusedWithAReason) {
    ASSERT_TRUE(writePng(folder / "whole.png", gradient(64, 48)).ok());
    File file = navisift_testing::readFileBytes(folder / "whole.png");
    // Over 100 bytes, cutting to half or to eight bytes really shortens the file, and the middle
    // byte lies past the header.
    ASSERT_GT(file.size(), 100u);
    GetParam().damage(file);
    // The damaged bytes are read from memory with readPng, so no file on disk is involved.
    const auto read = readPng(file);
    EXPECT_FALSE(read.ok());
    // Refusal alone is not enough: the error must also carry some text.
    EXPECT_NE(read.error(), "");
}

// "not a png" alters the second signature byte. NamedAfterCase names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPng,
    testing::Values(DamageCase{"cut in half", [](File& f) { f.resize(f.size() / 2); }},
                    DamageCase{"signature only", [](File& f) { f.resize(8); }},
                    DamageCase{"empty", [](File& f) { f.clear(); }},
                    DamageCase{"not a png", [](File& f) { f[1] = std::byte{'X'}; }},
                    DamageCase{"picture data altered",
                               [](File& f) {
                                   // Past the header chunk, inside the compressed rows:
                                   // the chunk's checksum no longer matches.
                                   f[f.size() / 2] ^= std::byte{0x55};
                               }}),
    navisift_test::NamedAfterCase{});

TEST_F(PngFiles, AMissingFileIsAnErrorNamingIt) {
    const auto read = readPngFile(folder / "absent.png");
    ASSERT_FALSE(read.ok());
    // The error text must name the path that was asked for.
    EXPECT_NE(read.error().find("absent.png"), std::string::npos) << read.error();
}

TEST_F(PngFiles, AWriteThatCannotBeginSaysWhy) {
    // A folder already stands at the target path. The write must fail, name the path and leave the
    // folder in place.
    fs::create_directory(folder / "in the way.png");
    const WriteResult intoFolder = writePng(folder / "in the way.png", gradient(4, 4));
    EXPECT_FALSE(intoFolder.ok());
    EXPECT_NE(intoFolder.error.find("in the way.png"), std::string::npos) << intoFolder.error;
    EXPECT_TRUE(fs::is_directory(folder / "in the way.png"));

    EXPECT_FALSE(writePng(folder / "no such folder" / "a.png", gradient(4, 4)).ok());
    // A picture with no pixels is refused before any file is made.
    EXPECT_FALSE(writePng(folder / "empty.png", Image{}).ok());
    EXPECT_FALSE(fs::exists(folder / "empty.png"));
}

// Writes to /dev/full fail with the no-space error, whose text the check looks for. Failing
// through a symlink must not remove the link, and failing on the device must not remove it.
// Systems without the device skip the test.
TEST_F(PngFiles, AFullDiskIsAFailureAndTheDeviceStays) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    fs::create_symlink("/dev/full", folder / "full.png");
    const WriteResult throughLink = writePng(folder / "full.png", gradient(64, 64));
    EXPECT_FALSE(throughLink.ok());
    EXPECT_NE(throughLink.error.find("No space left on device"), std::string::npos)
        << throughLink.error;
    EXPECT_TRUE(fs::is_symlink(folder / "full.png")) << "the link is not removed";

    EXPECT_FALSE(writePng("/dev/full", gradient(2, 2)).ok());
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device is never removed";
}

}  // namespace
