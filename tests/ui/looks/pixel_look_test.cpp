// The pixel look's measures: dialog units to pixels, the window frame and its
// caption boxes, and the insides of fields, lists and menus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/looks/pixels/pixel_look.h"

namespace {

using ui::ListHit;
using ui::PixelLook;
using ui::Rect;
using ui::units::UnitRect;

const PixelLook& look() {
    static const PixelLook pixelLook;
    return pixelLook;
}

TEST(PixelLook, RoundsDialogUnitsAsTheDialogManager) {
    // x * 6 / 4 and y * 13 / 8, halves away from zero.
    struct Case {
        int units;
        int x;
        int y;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 2}, Case{2, 3, 3}, Case{3, 5, 5}, Case{4, 6, 7},
                          Case{7, 11, 11}, Case{8, 12, 13}, Case{95, 143, 154}, Case{129, 194, 210},
                          Case{186, 279, 302}}) {
        EXPECT_EQ(look().placeOwnSize({c.units, c.units, 0, 0}).x, c.x) << c.units;
        EXPECT_EQ(look().placeOwnSize({c.units, c.units, 0, 0}).y, c.y) << c.units;
    }
    EXPECT_EQ(ui::units::mulDiv(-3, 6, 4), -5);
}

TEST(PixelLook, GivesTheMainDialogItsClientAreaAndTheSplashFrameItsBitmap) {
    EXPECT_EQ(look().place({0, 0, 186, 95}), (Rect{0, 0, 279, 154}));
    // The splash's picture frame holds the 280 x 140 bitmap at its own size.
    const Rect frame = look().place({7, 7, 187, 86});
    EXPECT_GE(frame.width, 280);
    EXPECT_GE(frame.height, 140);
    EXPECT_EQ(look().pictureSize({7, 7, 187, 86}, {280, 140}), (ui::Size{280, 140}));
    EXPECT_EQ(look().fromPixels({32, 32}), (ui::Point{32, 32}));
}

TEST(PixelLook, PlacesByEdgesSoThatNeighboursTouch) {
    // Buttons of one size keep one size by their own size; by edges they touch.
    const Rect upper = look().place({129, 7, 50, 17});
    const Rect lower = look().place({129, 24, 50, 17});
    EXPECT_EQ(upper.bottom(), lower.y);
    EXPECT_EQ(look().placeOwnSize({129, 7, 50, 14}).size(),
              look().placeOwnSize({129, 24, 50, 14}).size());
}

TEST(PixelLook, FramesADialogAndAWindowWithoutCaption) {
    EXPECT_EQ(look().frameMetrics(true).border, 3);
    EXPECT_EQ(look().frameMetrics(true).captionHeight, 22);
    EXPECT_EQ(look().frameMetrics(false).border, 1);
    EXPECT_EQ(look().frameMetrics(false).captionHeight, 1);
}

TEST(PixelLook, PutsTheCaptionBoxesInsideTheBar) {
    const ui::Size window{285, 179};
    const ui::CaptionState all{.caption = "Main",
                               .systemMenu = true,
                               .minimizeBox = true,
                               .closeBox = true,
                               .icon = ui::Icon{128}};
    const Rect bar = look().captionBar(window);
    const Rect menu = look().systemMenuBox(window, all);
    const Rect minimize = look().minimizeBox(window, all);
    const Rect close = look().closeBox(window, all);
    EXPECT_EQ(menu, (Rect{4, 4, 16, 16}));
    EXPECT_EQ(close, (Rect{285 - 3 - 2 - 16, 5, 16, 14}));
    EXPECT_EQ(minimize.right() + 2, close.x);
    for (const Rect& box : {menu, minimize, close})
        EXPECT_EQ(box.intersected(bar), box);

    ui::CaptionState none{.caption = "Message", .icon = {}};
    EXPECT_TRUE(look().systemMenuBox(window, none).isEmpty());
    // A system menu without a small icon has no box in the caption either.
    none.systemMenu = true;
    EXPECT_TRUE(look().systemMenuBox(window, none).isEmpty());
    none.systemMenu = false;
    EXPECT_TRUE(look().minimizeBox(window, none).isEmpty());
    EXPECT_TRUE(look().closeBox(window, none).isEmpty());
    // Without a close box the minimise box takes the far right.
    none.minimizeBox = true;
    EXPECT_EQ(look().minimizeBox(window, none).x, close.x);
}

// A message box is made wide enough for its caption, the program's name, however long.
TEST(PixelLook, MeasuresTheWindowThatShowsAWholeCaption) {
    ui::CaptionState box{.caption = "navisift-dialog-viewer",
                         .systemMenu = true,
                         .closeBox = true,
                         .icon = ui::Icon{128}};
    const int width = look().captionedWidth(box);
    const ui::Size window{width, 100};
    const int textLeft = look().systemMenuBox(window, box).right() + 2;
    const int boldText = look().textWidth(box.caption) + 1;
    EXPECT_EQ(textLeft + boldText, look().closeBox(window, box).x - 2);
    // Without a small icon there is no box for it: the text starts 17 pixels further left.
    // The minimise box and its gap take 18.
    box.icon = {};
    EXPECT_EQ(look().captionedWidth(box), width - 17);
    box.minimizeBox = true;
    EXPECT_EQ(look().captionedWidth(box), width - 17 + 18);
}

TEST(PixelLook, SetsAFieldsTextInsideItsEdge) {
    const Rect field{10, 10, 100, 20};
    const Rect text = look().editTextArea(field);
    EXPECT_EQ(text.height, 13);
    EXPECT_EQ(text.x, 10 + 2 + 1);
    EXPECT_EQ(text.right(), field.right() - 2 - 1);
    EXPECT_EQ(text.y, 10 + 2 + 1);
    // A field lower than a line cuts the line rather than overflowing.
    EXPECT_EQ(look().editTextArea({0, 0, 50, 10}).height, 6);
}

std::vector<std::string> entries(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("entry " + std::to_string(i));
    return out;
}

TEST(PixelLook, DividesAListIntoRowsAndAScrollBar) {
    const std::vector<std::string> many = entries(20);
    // 4 + 13 * 5 + 6: five whole rows and a sixth cut.
    const Rect list{0, 0, 120, 75};
    ui::ListState state{.entries = many, .selection = {}};
    PixelLook::ListParts parts = look().listParts(list, state);
    EXPECT_EQ(parts.rows, (Rect{2, 2, 120 - 4 - 16, 71}));
    EXPECT_EQ(parts.fullRows, 5);
    EXPECT_EQ(parts.lineUp, (Rect{102, 2, 16, 16}));
    EXPECT_EQ(parts.lineDown.bottom(), 73);
    EXPECT_EQ(parts.thumb.y, parts.track.y);  // at the top
    EXPECT_GE(parts.thumb.height, 8);

    state.top = 15;  // the last page
    parts = look().listParts(list, state);
    EXPECT_EQ(parts.thumb.bottom(), parts.track.bottom());

    const std::vector<std::string> few = entries(3);
    parts = look().listParts(list, {.entries = few, .selection = {}});
    EXPECT_TRUE(parts.thumb.isEmpty());  // nothing to scroll

    parts = look().listParts(list, {.entries = many, .selection = {}, .scrollBar = false});
    EXPECT_TRUE(parts.bar.isEmpty());
    EXPECT_EQ(parts.rows.width, 116);
}

TEST(PixelLook, HitsTheListsParts) {
    const std::vector<std::string> many = entries(20);
    const Rect list{10, 20, 120, 75};
    const ui::ListState state{.entries = many, .top = 5, .selection = {}};
    const PixelLook::ListParts parts = look().listParts(list, state);
    struct Case {
        ui::Point at;
        ListHit::Part part;
        int row;
    };
    for (const Case& c : {
             Case{{12, 22}, ListHit::Part::entry, 0},
             Case{{50, 22 + 13 * 2 + 12}, ListHit::Part::entry, 2},
             Case{{50, 22 + 13 * 5}, ListHit::Part::entry, 5},  // the row that is cut
             Case{{parts.bar.x + 3, parts.bar.y + 3}, ListHit::Part::lineUp, 0},
             Case{{parts.bar.x + 3, parts.bar.bottom() - 1}, ListHit::Part::lineDown, 0},
             Case{{parts.bar.x + 3, parts.thumb.y - 1}, ListHit::Part::pageUp, 0},
             Case{{parts.bar.x + 3, parts.thumb.bottom()}, ListHit::Part::pageDown, 0},
             Case{{parts.bar.x + 3, parts.thumb.y}, ListHit::Part::none, 0},
             Case{{10, 20}, ListHit::Part::none, 0},  // the edge
         }) {
        const ListHit hit = look().listHit(list, state, c.at);
        EXPECT_EQ(hit.part, c.part) << c.at.x << "," << c.at.y;
        if (c.part == ListHit::Part::entry) {
            EXPECT_EQ(hit.row, c.row) << c.at.x << "," << c.at.y;
        }
    }
}

TEST(PixelLook, MeasuresAMenuAndFindsItsItems) {
    const std::vector<ui::MenuState::Item> items{
        {.text = "&Restore"}, {.text = "&Close"}, {.text = ""}, {.text = "&About"}};
    const ui::Size size = look().menuSize(items);
    EXPECT_EQ(size.height, 3 + 18 * 3 + 9 + 3);
    EXPECT_EQ(size.width, 3 + 18 + look().font().width("Restore") + 18 + 3);
    EXPECT_EQ(look().menuItemAt(items, {10, 3}), 0);
    EXPECT_EQ(look().menuItemAt(items, {10, 3 + 18}), 1);
    EXPECT_EQ(look().menuItemAt(items, {10, 3 + 36 + 4}), 2);  // the separator
    EXPECT_EQ(look().menuItemAt(items, {10, 3 + 36 + 9}), 3);
    EXPECT_EQ(look().menuItemAt(items, {10, 1}), -1);  // the border
    EXPECT_EQ(look().menuItemAt(items, {10, size.height - 1}), -1);
}

}  // namespace
