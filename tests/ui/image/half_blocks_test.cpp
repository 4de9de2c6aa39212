// The half-block scaler: each cell shows the mean of the pixels it covers, two
// pixel rows to a cell.

#include <gtest/gtest.h>

#include "res/pictures/pictures.h"
#include "ui/image/bitmap.h"
#include "ui/image/half_blocks.h"
#include "ui/looks/cells/cell_units.h"

namespace {

using namespace ui::image;
using ui::Color;

constexpr Color red{200, 0, 0};
constexpr Color blue{0, 0, 100};
constexpr Color grey{50, 50, 50};

Image picture(int width, int height, std::vector<Pixel> pixels) {
    return {width, height, std::move(pixels)};
}

// The half-block cases are worked by hand. In "four pixels a half", the 2 x 4 picture goes into
// one cell, so each half averages four pixels: r, r, b, b gives red (200+200+0+0)/4 = 100 and blue
// (0+0+100+100)/4 = 50, which is {100, 0, 50}. In "mostly transparent", the bottom half averages
// only its three opaque blues and gives blue. The top half has three of four pixels clear, so it
// shows grey.
TEST(HalfBlocks, ScaleByTheMeanAndLetTheBackgroundThrough) {
    const Pixel r{red};
    const Pixel b{blue};
    // A pixel that is not opaque counts as clear whatever its colour, so its zero colour never
    // enters a mean.
    const Pixel clear{{}, false};
    struct Case {
        const char* name;
        Image image;
        ui::Size cells;
        std::vector<HalfBlock> expected;
    };
    // In the one-pixel and half-transparent cases, a half with as many opaque as clear pixels
    // takes the opaque colour. The empty image gives the background in both halves.
    const std::vector<Case> cases{
        {"one pixel a half", picture(2, 2, {r, b, b, r}), {2, 1}, {{red, blue}, {blue, red}}},
        {"four pixels a half, averaged",
         picture(2, 4, {r, r, b, b, r, b, r, b}),
         {1, 1},
         {{{100, 0, 50}, {100, 0, 50}}}},
        {"mostly transparent shows the background",
         picture(4, 2, {r, clear, clear, clear, b, b, b, clear}),
         {1, 1},
         {{grey, blue}}},
        {"half transparent keeps the opaque colour",
         picture(2, 2, {r, clear, clear, b}),
         {1, 1},
         {{red, blue}}},
        {"a pixel grows over several cells", picture(1, 1, {r}), {2, 1}, {{red, red}, {red, red}}},
        {"an empty picture is all background", Image{}, {1, 1}, {{grey, grey}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the background shown wherever a half is too transparent, and
        // everywhere for an empty picture.
        const HalfBlockPicture shown = toHalfBlocks(c.image, c.cells, grey);
        // The result keeps the requested cell size even when the picture is empty or smaller than
        // the cells.
        EXPECT_EQ(shown.cells, c.cells);
        EXPECT_EQ(shown.blocks, c.expected);
    }
}

TEST(HalfBlocks, TheSplashFillsItsFrameOnTheSplashDialog) {
    const auto splash = readBitmapFile(res::bitmap(215));
    ASSERT_TRUE(splash);
    // 280 x 140 pixels are 187 x 86 dialog units, the frame the splash dialog gives it at 7,7.
    EXPECT_EQ(ui::units::unitsFromPixelsX(splash->width), 187);
    EXPECT_EQ(ui::units::unitsFromPixelsY(splash->height), 86);
    // The dialog-unit rectangle at 7,7 is mapped to cells, and only its size is used for the
    // scale.
    const ui::Size cells = ui::units::toCells({7, 7, 187, 86}).size();
    const HalfBlockPicture shown = toHalfBlocks(*splash, cells, grey);
    // Blocks are stored one per cell, so the count is width times height; at(x, y) picks one by
    // column and row.
    ASSERT_EQ(shown.blocks.size(), static_cast<std::size_t>(cells.width * cells.height));
    // The corners are the night sky; the gold rule runs under the name.
    EXPECT_EQ(shown.at(0, 0).top, (Color{0, 0, 0x33}));
    EXPECT_EQ(shown.at(cells.width - 1, cells.height - 1).bottom, (Color{0, 0, 0x33}));
    // Cell 30, 7 is inside the frame, and its lower half falls on the gold rule.
    EXPECT_EQ(shown.at(30, 7).bottom, (Color{0xFF, 0xCC, 0x33}));
}

}  // namespace
