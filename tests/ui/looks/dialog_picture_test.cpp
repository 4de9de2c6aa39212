// Every dialog in the pixel look, pixel by pixel, against the pictures kept in
// snapshots/: the desktop of the scripted screen, with each window where the
// toolkit placed it. To take new pictures on purpose, run the test with
// NAVISIFT_UPDATE_SNAPSHOTS=1 and look at every changed PNG before committing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "res/pictures/built_in_pictures.h"
#include "tests/support/dialog_cases.h"
#include "tools/dialog_viewer/viewer_application.h"
#include "ui/dialog/testing/toolkit_script.h"
#include "ui/image/png.h"
#include "ui/looks/pixels/pixel_look.h"
#include "ui/looks/pixels/pixel_painter.h"
#include "ui/paint/picture_source.h"

namespace {

namespace fs = std::filesystem;
using navisift_testing::AnswersFolder;
using navisift_testing::DialogCase;

constexpr ui::Size desktop{640, 480};

fs::path snapshotPath(std::string_view name) {
    return fs::path(NAVISIFT_SOURCE_DIR) / "tests/ui/looks/snapshots" /
           (std::string(name) + ".png");
}

// Runs the dialog of a case on a scripted screen in the pixel look, and returns
// the desktop as it was when the dialog first waited after the case's steps.
// `more` may add steps and pictures of its own before the dialog is closed.
ui::PixelCanvas pictureOf(const DialogCase& entry,
                          const std::function<void(ui::ToolkitScript&)>& more = {}) {
    std::optional<AnswersFolder> folder;
    if (entry.withAnswersFile)
        folder.emplace();
    static const ui::PixelLook look;
    ui::ToolkitScript screen(desktop, look, [](ui::PixelCanvas& canvas) {
        return std::make_unique<ui::PixelPainter>(canvas, look);
    });
    dialog_viewer::ViewerApplication app(
        screen, {.templateNumber = entry.templateNumber, .threeD = entry.threeD});
    app.setTitle("navisift-dialog-viewer");
    ui::PixelCanvas drawn;
    entry.prepare(screen);
    screen.then([&] { drawn = screen.lastPicture(); });
    if (more)
        more(screen);
    screen.key(ui::Key::escape).key(ui::Key::escape).key(ui::Key::escape);
    try {
        app.run();
    } catch (const ui::ScriptExhausted&) {
        // Esc ended every dialog before the script did: nothing is left waiting.
    }
    return drawn;
}

class DialogPictureTest : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogPictureTest, DrawsAsTheSnapshotShows) {
    const DialogCase& entry = GetParam();
    const ui::PixelCanvas drawn = pictureOf(entry);
    ASSERT_EQ(drawn.size(), desktop) << "no dialog waited for input";

    const fs::path path = snapshotPath(entry.name);
    if (std::getenv("NAVISIFT_UPDATE_SNAPSHOTS") != nullptr) {
        ASSERT_TRUE(ui::image::writePng(path, drawn.picture())) << path;
        GTEST_SKIP() << "snapshot written: " << path;
    }
    const fs::path seen = fs::path(NAVISIFT_BINARY_DIR) / "dialog-pictures" / path.filename();
    fs::create_directories(seen.parent_path());
    ASSERT_TRUE(ui::image::writePng(seen, drawn.picture()));

    const auto expected = ui::image::readPngFile(path);
    ASSERT_TRUE(expected) << path << ": " << expected.error() << "; drawn: " << seen;
    ASSERT_EQ(expected->width, desktop.width);
    ASSERT_EQ(expected->height, desktop.height);
    int differing = 0;
    std::string first;
    for (int y = 0; y < desktop.height; ++y)
        for (int x = 0; x < desktop.width; ++x)
            if (expected->at(x, y).color != drawn.at({x, y}) && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    EXPECT_EQ(differing, 0) << "pixels differ, the first at " << first << "; drawn: " << seen;
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogPictureTest,
                         testing::ValuesIn(navisift_testing::everyTemplate()),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return navisift_testing::templateCaseName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(States, DialogPictureTest,
                         testing::ValuesIn(navisift_testing::dialogStates()),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return navisift_testing::stateCaseName(info.param);
                         });

// Where a picture stands whole in the desktop, its transparent pixels aside:
// the first place from the top left.
std::optional<ui::Point> findPicture(const ui::PixelCanvas& desktop,
                                     const ui::image::Image& picture) {
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (const ui::image::Pixel& p = picture.at(x, y);
                    p.opaque && desktop.at({left + x, top + y}) != p.color)
                    return false;
        return true;
    };
    for (int top = 0; top + picture.height <= desktop.size().height; ++top)
        for (int left = 0; left + picture.width <= desktop.size().width; ++left)
            if (matchesAt(left, top))
                return ui::Point{left, top};
    return std::nullopt;
}

constexpr int splashBitmap = 215;
constexpr int programIcon = 128;
constexpr int aboutClip = 202;

TEST(PicturesInDialogs, TheSplashShowsItsBitmapAtItsOwnPixels) {
    const ui::PixelCanvas drawn = pictureOf({"204", 204});
    const ui::image::Image* bitmap = ui::pictureSource().bitmapImage(splashBitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 280);
    EXPECT_EQ(bitmap->height, 140);
    EXPECT_TRUE(findPicture(drawn, *bitmap)) << "the 280 x 140 bitmap is not in the splash whole";
}

TEST(PicturesInDialogs, TheMainDialogShowsTheIconAt32PixelsAndItsCaptionAt16) {
    const ui::PixelCanvas drawn = pictureOf({"102", 102});
    const ui::image::Image* big = ui::pictureSource().iconImage(programIcon, 32);
    const ui::image::Image* small = ui::pictureSource().iconImage(programIcon, 16);
    ASSERT_TRUE(big && small);
    const std::optional<ui::Point> inClient = findPicture(drawn, *big);
    const std::optional<ui::Point> inCaption = findPicture(drawn, *small);
    ASSERT_TRUE(inClient) << "no 32 x 32 icon";
    ASSERT_TRUE(inCaption) << "no 16 x 16 icon";
    EXPECT_LT(inCaption->y, inClient->y) << "the small icon belongs in the caption bar";
}

// Minimised, the main dialog's WM_PAINT centres the 32-pixel icon in the
// tile's 36-pixel client area: two pixels in from its left and top.
TEST(PicturesInDialogs, TheMinimisedMainDialogDrawsItsIconTwoPixelsIntoItsTile) {
    const ui::PixelCanvas drawn = pictureOf(
        {"102-minimised", 102, true, [](ui::ToolkitScript& screen) { screen.clickMinimizeBox(); }});
    const ui::image::Image* icon = ui::pictureSource().iconImage(programIcon, 32);
    ASSERT_NE(icon, nullptr);
    static const ui::PixelLook look;
    const ui::Rect client = look.minimizedTileClient(look.minimizedTile(desktop));
    ASSERT_EQ(client.size(), (ui::Size{36, 36}));
    EXPECT_EQ(findPicture(drawn, *icon), (ui::Point{client.x + 2, client.y + 2}));
}

TEST(PicturesInDialogs, TheAboutClipShowsEveryFrameExactlyAtTwoFramesASecond) {
    res::installBuiltInPictures();
    const std::optional<ui::ClipInfo> clip = ui::pictureSource().openClip(aboutClip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameDuration, std::chrono::milliseconds(500));
    std::vector<ui::PixelCanvas> frames;
    frames.push_back(pictureOf({"100", 100}, [&](ui::ToolkitScript& screen) {
        for (int frame = 1; frame < clip->frameCount; ++frame)
            screen.advance(std::chrono::milliseconds(500)).then([&] {
                frames.push_back(screen.lastPicture());
            });
    }));
    // The first picture is taken after the others' steps are queued, so it comes last.
    std::rotate(frames.begin(), frames.end() - 1, frames.end());
    ASSERT_EQ(static_cast<int>(frames.size()), clip->frameCount);
    std::optional<ui::Point> firstAt;
    for (int frame = 0; frame < clip->frameCount; ++frame) {
        const ui::image::Image* image = ui::pictureSource().clipFrameImage(aboutClip, frame);
        ASSERT_NE(image, nullptr) << "frame " << frame;
        EXPECT_EQ(image->width, 142);
        EXPECT_EQ(image->height, 64);
        const std::optional<ui::Point> at =
            findPicture(frames[static_cast<std::size_t>(frame)], *image);
        ASSERT_TRUE(at) << "frame " << frame << " is not shown whole";
        if (!firstAt)
            firstAt = at;
        EXPECT_EQ(*at, *firstAt) << "frame " << frame << " moved";
    }
}

// Without the three-dimensional look the buttons are white and edged in black
// instead of grey with bevels.
TEST(PicturesInDialogs, TheFlatLookDrawsWhiteFacesWhereTheThreeDimensionalOneHasGrey) {
    const ui::PixelCanvas threeD = pictureOf({"129", 129, true});
    const ui::PixelCanvas flat = pictureOf({"129-plain-look", 129, false});
    const auto count = [](const ui::PixelCanvas& picture, ui::Color color) {
        int found = 0;
        for (std::uint32_t pixel : picture.pixels())
            found += ui::unpacked(pixel) == color ? 1 : 0;
        return found;
    };
    EXPECT_GT(count(threeD, ui::palette::buttonFace), 20000);
    EXPECT_LT(count(flat, ui::palette::buttonFace), 100);
    EXPECT_GT(count(flat, ui::palette::white), count(threeD, ui::palette::white) + 20000);
}

}  // namespace
