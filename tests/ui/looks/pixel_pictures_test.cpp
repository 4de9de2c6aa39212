// Pictures in the pixel look: the built-in bitmap, icon and clip frames drawn
// at their own pixels, exactly as the readers decode them, and a placeholder
// where a picture is missing.

#include <gtest/gtest.h>

#include "res/pictures/built_in_pictures.h"
#include "res/pictures/pictures.h"
#include "ui/image/bitmap.h"
#include "ui/image/clip.h"
#include "ui/image/icon.h"
#include "ui/looks/pixels/pixel_painter.h"

namespace {

using ui::Color;
using ui::PictureRef;
using ui::PixelCanvas;
using ui::Point;
using ui::Rect;

// The canvas colour. A transparent pixel of a picture leaves it showing.
constexpr Color background{0x12, 0x34, 0x56};

class PixelPicturesTest : public ::testing::Test {
  protected:
    // Installs the built-in pictures so the painter's picture source can find them. The destructor
    // clears the source again so that no test sees another's.
    PixelPicturesTest() { res::installBuiltInPictures(); }
    ~PixelPicturesTest() override { ui::setPictureSource(nullptr); }

    // Every pixel of the image at `at`; transparent ones show the background.
    void expectDrawn(const ui::image::Image& image, Point at) const {
        // Checks that the image is not empty, since an empty one would make the loop check
        // nothing. Mismatches are counted, not reported pixel by pixel, so a bad draw gives one
        // failure line.
        ASSERT_GT(image.width, 0);
        int mismatches = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const ui::image::Pixel& pixel = image.at(x, y);
                const Color expected = pixel.opaque ? pixel.color : background;
                if (canvas.at({at.x + x, at.y + y}) != expected)
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }

    PixelCanvas canvas{{400, 200}, background};
    ui::PixelLook look;
    ui::PixelPainter painter{canvas, look, ui::EdgeStyle::threeD()};
};

TEST_F(PixelPicturesTest, DrawsTheSplashBitmapAtItsOwnPixels) {
    const auto decoded = ui::image::readBitmapFile(res::bitmap(res::splashBitmap));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, 280);
    EXPECT_EQ(decoded->height, 140);
    // Origin 5, 6 plus the rectangle's 10, 20 places the picture at 15, 26. The rectangle is one
    // pixel wider than the 280-pixel bitmap, and column 295 stays background, so the picture is
    // drawn at its own size and not stretched.
    painter.setOrigin({5, 6});
    painter.picture({10, 20, 281, 140},
                    {.kind = PictureRef::Kind::bitmap, .resource = res::splashBitmap});
    expectDrawn(*decoded, {15, 26});
    EXPECT_EQ(canvas.at({15 + 280, 26}), background);
}

TEST_F(PixelPicturesTest, DrawsTheIconAtEachSizeItHolds) {
    for (const int size : {16, 32, 48}) {
        canvas = PixelCanvas({400, 200}, background);
        // Each size is decoded straight from the icon resource and compared with what the painter
        // draws for the same iconSize.
        const auto decoded = ui::image::readIcon(res::icon(res::programIcon), {size, 8});
        ASSERT_TRUE(decoded) << decoded.error();
        ASSERT_EQ(decoded->width, size);
        painter.picture(
            {30, 40, size, size},
            {.kind = PictureRef::Kind::icon, .resource = res::programIcon, .iconSize = size});
        expectDrawn(*decoded, {30, 40});
    }
    // A size the file lacks is scaled from the nearest.
    const ui::image::Image* scaled = ui::pictureSource().iconImage(res::programIcon, 24);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->width, 24);
    EXPECT_EQ(scaled->height, 24);
}

TEST_F(PixelPicturesTest, CentresAClipFrameInItsControl) {
    const auto clip = ui::image::readClip(res::clip(res::aboutClip));
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ(clip->width, 142);
    EXPECT_EQ(clip->height, 64);
    const Rect control{10, 10, 150, 70};
    // A 142 by 64 frame in a 150 by 70 control is centred at offsets (150 - 142) / 2 = 4 and (70 -
    // 64) / 2 = 3. The first frame, frame 3 and the last frame are each checked.
    for (const int frame : {0, 3, clip->frameCount() - 1}) {
        painter.picture(
            control,
            {.kind = PictureRef::Kind::clipFrame, .resource = res::aboutClip, .frame = frame});
        expectDrawn(clip->frameImage(frame), {10 + 4, 10 + 3});
    }
    // frameCount is one past the last frame, and asking for it gives null.
    EXPECT_EQ(ui::pictureSource().clipFrameImage(res::aboutClip, clip->frameCount()), nullptr);
}

TEST_F(PixelPicturesTest, CutsAPictureAtItsRectangle) {
    // The 280 by 140 bitmap in a 20 by 20 rectangle is painted up to (29, 29) and no farther in
    // either direction.
    painter.picture({10, 10, 20, 20},
                    {.kind = PictureRef::Kind::bitmap, .resource = res::splashBitmap});
    EXPECT_NE(canvas.at({29, 29}), background);
    EXPECT_EQ(canvas.at({30, 10}), background);
    EXPECT_EQ(canvas.at({10, 30}), background);
}

TEST_F(PixelPicturesTest, PutsTheSmallIconInTheCaption) {
    const ui::CaptionState caption{.caption = "Navisift",
                                   .systemMenu = true,
                                   .minimizeBox = true,
                                   .closeBox = true,
                                   .icon = ui::Icon{res::programIcon}};
    const Rect window{0, 0, 300, 180};
    painter.windowFrame(window, caption);
    const auto small = ui::image::readIcon(res::icon(res::programIcon), {16, 8});
    ASSERT_TRUE(small);
    const Rect box = look.systemMenuBox(window.size(), caption);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const ui::image::Pixel& pixel = small->at(x, y);
            // Transparent icon pixels show the active caption colour, not the canvas, because the
            // caption bar lies under the icon.
            EXPECT_EQ(canvas.at({box.x + x, box.y + y}),
                      pixel.opaque ? pixel.color : ui::palette::activeCaption)
                << x << "," << y;
        }
    }
}

TEST_F(PixelPicturesTest, SaysWhenAPictureIsMissingAndDrawsItsPlaceholder) {
    const Rect r{10, 10, 80, 30};
    const ui::PixelCanvas untouched = canvas;
    // For a resource the source lacks, picture returns false and leaves the canvas as it was. The
    // placeholder is drawn by a separate call: a shadow edge at the corner, face inside, and its
    // name in black.
    EXPECT_FALSE(painter.picture(r, {.kind = PictureRef::Kind::bitmap, .resource = 999}));
    EXPECT_EQ(canvas, untouched);
    painter.placeholder(r, "bitmap 999");
    EXPECT_EQ(canvas.at({10, 10}), ui::palette::buttonShadow);
    EXPECT_EQ(canvas.at({50, 38}), ui::palette::buttonFace);
    int ink = 0;
    for (int y = 12; y < 25; ++y)
        for (int x = 12; x < 89; ++x)
            ink += canvas.at({x, y}) == ui::palette::black ? 1 : 0;
    EXPECT_GT(ink, 30);  // its name
}

}  // namespace
