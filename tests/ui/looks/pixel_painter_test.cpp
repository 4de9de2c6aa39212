// The pixel painter's classic look, pixel by pixel where a fault would show:
// bevel colours at the corners, the default button's outline, the focus dots,
// selections, the list's cut last row, the progress blocks, the caption bar,
// and the flat look beside the three-dimensional one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/looks/pixels/pixel_painter.h"

namespace {

using ui::Color;
using ui::PixelCanvas;
using ui::Point;
using ui::Rect;
namespace palette = ui::palette;

// Names for the palette entries the expectations check most. Comparing against the palette, not
// literal values, keeps the tests tied to whatever colours the palette holds.
constexpr Color face = palette::buttonFace;
constexpr Color shadow = palette::buttonShadow;
constexpr Color white = palette::white;
constexpr Color black = palette::black;
constexpr Color navy = palette::navy;
constexpr Color canvasColour{0x12, 0x34, 0x56};  // no look paints in this

// Two painters share one 200 by 120 canvas and one look, and differ only in their EdgeStyle, so a
// test can draw three-dimensional or flat and read the pixels back through at, count and runs.
// Tests that loop assign a fresh PixelCanvas to the canvas member, and the painters go on drawing
// into it.
class PixelPainterTest : public ::testing::Test {
  protected:
    // Reads a pixel in canvas coordinates, ignoring any origin or clip set on a painter.
    Color at(int x, int y) const { return canvas.at({x, y}); }

    // How many pixels of a rectangle have the colour.
    int count(Rect r, Color colour) const {
        // The rectangle is half open: x runs up to but not including right(), y up to bottom().
        // For {10, 10, 30, 20} that is x 10 to 39 and y 10 to 29, 600 pixels in all.
        int n = 0;
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x)
                n += at(x, y) == colour ? 1 : 0;
        return n;
    }

    // Runs of a colour along a row, between x0 and x1.
    int runs(int y, int x0, int x1, Color colour) const {
        // A run starts where the colour is found at x0 itself or right after a pixel of another
        // colour. For navy, navy, face, navy from x0 the count is 2. Nothing left of x0 is looked
        // at, so a run that began earlier counts as starting at x0.
        int n = 0;
        for (int x = x0; x < x1; ++x)
            if (at(x, y) == colour && (x == x0 || at(x - 1, y) != colour))
                ++n;
        return n;
    }

    PixelCanvas canvas{{200, 120}, canvasColour};
    ui::PixelLook look;
    // The three-dimensional painter that most tests use; flat is used for the single-line look.
    ui::PixelPainter painter{canvas, look, ui::EdgeStyle::threeD()};
    ui::PixelPainter flat{canvas, look, ui::EdgeStyle::flat()};
};

// Each Case holds the four lines of a frame, from the outermost line at the top left to the
// outermost line at the bottom right. The frame {10, 10, 30, 20} covers x 10 to 39 and y 10 to 29,
// so (39, 29) is its last pixel and (38, 28) lies one line in on the dark side.
TEST_F(PixelPainterTest, BevelsEachFrameShapeInItsColours) {
    struct Case {
        ui::FrameShape shape;
        Color outerLight, innerLight, innerDark, outerDark;
    };
    // Raised puts face outside white at the top left, sunken swaps the lights for shadow and
    // black, and etched alternates shadow and white on both sides.
    for (const Case& c : {Case{ui::FrameShape::raised, face, white, shadow, black},
                          Case{ui::FrameShape::sunken, shadow, black, face, white},
                          Case{ui::FrameShape::etched, shadow, white, shadow, white}}) {
        // A fresh canvas for each shape, so that pixels left by one shape cannot satisfy the
        // checks for the next.
        canvas = PixelCanvas({200, 120}, canvasColour);
        painter.frame({10, 10, 30, 20}, c.shape);
        EXPECT_EQ(at(10, 10), c.outerLight);  // the top-left corner
        EXPECT_EQ(at(20, 10), c.outerLight);
        EXPECT_EQ(at(10, 20), c.outerLight);
        EXPECT_EQ(at(11, 11), c.innerLight);
        EXPECT_EQ(at(38, 28), c.innerDark);
        EXPECT_EQ(at(39, 29), c.outerDark);  // the bottom-right corner
        EXPECT_EQ(at(39, 10), c.outerDark);  // the far corners are the shadow's
        EXPECT_EQ(at(10, 29), c.outerDark);
        EXPECT_EQ(at(20, 20), canvasColour);  // a frame leaves its inside alone
        // (9, 9) lies just outside the frame's corner, so the frame paints nothing beyond its
        // rectangle.
        EXPECT_EQ(at(9, 9), canvasColour);
    }
}

TEST_F(PixelPainterTest, FlatFramesAreOneBlackLine) {
    for (const ui::FrameShape shape :
         {ui::FrameShape::raised, ui::FrameShape::sunken, ui::FrameShape::etched}) {
        canvas = PixelCanvas({200, 120}, canvasColour);
        flat.frame({10, 10, 30, 20}, shape);
        // A 30 by 20 outline is two full rows of 30 plus two columns of the 18 pixels between
        // them, 96 in all, whichever shape is asked for.
        EXPECT_EQ(count({10, 10, 30, 20}, black), 2 * 30 + 2 * 18);
        // One pixel in is still the canvas colour, so the flat look draws no second line.
        EXPECT_EQ(at(11, 11), canvasColour);
    }
}

TEST_F(PixelPainterTest, FillsFacesAndTheDesktop) {
    painter.fillFace({0, 0, 10, 10});
    // The flat painter fills a face with white rather than button face. Each 10 by 10 fill has to
    // cover exactly 100 pixels.
    flat.fillFace({10, 0, 10, 10});
    painter.fillDesktop({20, 0, 10, 10});
    EXPECT_EQ(count({0, 0, 10, 10}, face), 100);
    EXPECT_EQ(count({10, 0, 10, 10}, white), 100);
    EXPECT_EQ(count({20, 0, 10, 10}, palette::desktop), 100);
}

TEST_F(PixelPainterTest, PaintsRelativeToTheOriginAndInsideTheClip) {
    painter.setOrigin({50, 40});
    painter.setClip({50, 40, 5, 5});
    EXPECT_EQ(painter.origin(), (Point{50, 40}));
    EXPECT_EQ(painter.clip(), (Rect{50, 40, 5, 5}));
    // The origin moves {0, 0, 20, 20} to {50, 40, 20, 20}, and the clip then cuts it to 5 by 5, so
    // exactly 25 pixels take the face colour. (55, 40) is the first column past the clip.
    painter.fillFace({0, 0, 20, 20});
    EXPECT_EQ(count(canvas.bounds(), face), 25);
    EXPECT_EQ(at(50, 40), face);
    EXPECT_EQ(at(55, 40), canvasColour);
}

TEST_F(PixelPainterTest, OutlinesTheDefaultButtonInBlack) {
    // The button covers x 10 to 84 and y 10 to 32. As the default button it gets a black outline
    // on its outer edge, and the whole bevel moves in by one pixel: white at (11, 11), black at
    // (83, 31) and shadow at (82, 30).
    const Rect button{10, 10, 75, 23};
    painter.pushButton(button, {"&Start"}, {.isDefault = true});
    EXPECT_EQ(at(10, 10), black);
    EXPECT_EQ(at(84, 32), black);
    EXPECT_EQ(at(11, 11), white);  // the bevel inside the outline
    EXPECT_EQ(at(83, 31), black);
    EXPECT_EQ(at(82, 30), shadow);

    // Without the default outline the bevel starts at the edge itself: white at the top left,
    // black at (84, 32), shadow one pixel in, and face in the body.
    canvas = PixelCanvas({200, 120}, canvasColour);
    painter.pushButton(button, {"&Quit"}, {});
    EXPECT_EQ(at(10, 10), white);
    EXPECT_EQ(at(84, 32), black);
    EXPECT_EQ(at(83, 31), shadow);
    EXPECT_EQ(at(40, 12), face);
}

TEST_F(PixelPainterTest, DotsTheFocusInsideTheButton) {
    const Rect button{10, 10, 75, 23};
    painter.pushButton(button, {"Quit"}, {.focused = true});
    // The check walks the top row of the dots, x 14 to 80, and each pixel must differ in blackness
    // from its right neighbour. Sixty-seven alternating pixels hold 33 or 34 black ones, which is
    // why the count must be at least 33.
    const Rect dots{14, 14, 67, 15};
    int dotted = 0;
    for (int x = dots.x; x < dots.right(); ++x) {
        dotted += at(x, dots.y) == black ? 1 : 0;
        EXPECT_NE(at(x, dots.y) == black, at(x + 1, dots.y) == black) << x;  // every other
    }
    EXPECT_GE(dotted, 33);
    // Drawn unfocused, the same row holds no black at all.
    canvas = PixelCanvas({200, 120}, canvasColour);
    painter.pushButton(button, {"Quit"}, {});
    EXPECT_EQ(count({dots.x, dots.y, dots.width, 1}, black), 0);
}

TEST_F(PixelPainterTest, PressesTheLabelOnePixelDownAndRight) {
    const Rect button{10, 10, 75, 23};
    painter.pushButton(button, {"Quit"}, {});
    // A copy of the button drawn up, to compare the pressed label against.
    const PixelCanvas up = canvas;
    painter.pushButton(button, {"Quit"}, {.pressed = true});
    EXPECT_EQ(at(10, 10), black);  // flat in a black and a grey line
    EXPECT_EQ(at(11, 11), shadow);
    EXPECT_EQ(at(83, 31), shadow);
    int ink = 0;
    // Over the label area, x 14 to 79 and y 14 to 29, the pressed button must be black exactly
    // where the raised one was black one pixel up and to the left. The ink count makes sure the
    // label had pixels at all, so the comparison cannot pass on an empty area.
    for (int y = 14; y < 30; ++y) {
        for (int x = 14; x < 80; ++x) {
            const bool wasInked = up.at({x, y}) == black;
            ink += wasInked ? 1 : 0;
            EXPECT_EQ(at(x + 1, y + 1) == black, wasInked) << x << "," << y;
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_F(PixelPainterTest, EtchesADisabledLabel) {
    painter.pushButton({10, 10, 75, 23}, {"&Browsers"}, {.enabled = false});
    // Inside the bevels there is no black anywhere. A disabled label is drawn in white and shadow,
    // each covering more than 20 pixels.
    const Rect inside{13, 13, 69, 17};
    EXPECT_EQ(count(inside, black), 0);
    EXPECT_GT(count(inside, white), 20);
    EXPECT_GT(count(inside, shadow), 20);
}

TEST_F(PixelPainterTest, ShowsTheSelectionInNavyAndTheCaretAsALine) {
    const Rect field{10, 10, 150, 20};
    const Rect area = look.editTextArea(field);
    const std::string text = "www.example.com";
    painter.editField(field, {.text = text, .selectionFrom = 4, .selectionTo = 11, .caret = {}});
    const int selectionX = area.x + look.textWidth("www.");
    const int selectionRight = area.x + look.textWidth("www.example");
    // Navy runs from selectionX up to selectionRight - 1 and fills the area's full height, with
    // white on either side of it.
    EXPECT_EQ(at(selectionX, area.y), navy);
    EXPECT_EQ(at(selectionRight - 1, area.bottom() - 1), navy);
    EXPECT_EQ(at(selectionRight, area.y), white);
    EXPECT_EQ(at(selectionX - 1, area.y), white);
    const Rect selected{selectionX, area.y, selectionRight - selectionX, area.height};
    EXPECT_GT(count(selected, white), 20);  // white letters on navy
    EXPECT_EQ(count(selected, black), 0);
    EXPECT_GT(count({area.x, area.y, selectionX - area.x, area.height}, black), 20);
    EXPECT_EQ(at(field.x, field.y), shadow);  // the sunken edge
    EXPECT_EQ(at(field.x + 1, field.y + 1), black);

    canvas = PixelCanvas({200, 120}, canvasColour);
    // With the caret at 3 and no selection, the column at area.x plus the width of "www" is black
    // for the area's full height, and no navy is left.
    painter.editField(field, {.text = text, .caret = 3});
    const int caretX = area.x + look.textWidth("www");
    EXPECT_EQ(count({caretX, area.y, 1, area.height}, black), area.height);
    EXPECT_EQ(count(area, navy), 0);
}

TEST_F(PixelPainterTest, StartsAFieldAtItsFirstShownCharacter) {
    const Rect field{10, 10, 150, 20};
    const Rect area = look.editTextArea(field);
    // Drawing "Wxyz" from its second character must give the same canvas, pixel for pixel, as
    // drawing "xyz" from the start. The ink check at the end stops two blank canvases from
    // passing.
    painter.editField(field, {.text = "Wxyz", .firstShown = 1, .caret = {}});
    const PixelCanvas scrolled = canvas;
    canvas = PixelCanvas({200, 120}, canvasColour);
    painter.editField(field, {.text = "xyz", .caret = {}});
    EXPECT_EQ(scrolled, canvas);
    EXPECT_GT(count(area, black), 0);
}

TEST_F(PixelPainterTest, ChecksTheBoxWithAMark) {
    const Rect r{10, 10, 120, 16};
    painter.checkBox(r, {"&Frame"}, false, {});
    const PixelCanvas unchecked = canvas;
    const Rect box{10, 11, 13, 13};  // centred on the 13-pixel line
    EXPECT_EQ(at(box.x, box.y), shadow);
    // The box's inside, two pixels in on each side, is 9 by 9, and all 81 of its pixels are white
    // while unchecked.
    EXPECT_EQ(count({box.x + 2, box.y + 2, 9, 9}, white), 81);
    painter.checkBox(r, {"&Frame"}, true, {});
    // Checked, 21 of the 81 inside pixels turn black.
    EXPECT_EQ(count({box.x + 2, box.y + 2, 9, 9}, black), 21);
    // Nothing but the box's inside changes.
    const Rect inside{box.x + 2, box.y + 2, 9, 9};
    // Compares the whole canvas with the unchecked copy, skipping only the inside. ASSERT stops at
    // the first difference, so a bad draw reports one pixel instead of thousands.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (!inside.contains({x, y})) {
                ASSERT_EQ(canvas.at({x, y}), unchecked.at({x, y})) << x << "," << y;
            }
        }
    }

    // Disabled and checked, the same 21 pixels are shadow instead of black.
    painter.checkBox(r, {"&Frame"}, true, {.enabled = false});
    EXPECT_EQ(count({box.x + 2, box.y + 2, 9, 9}, black), 0);
    EXPECT_EQ(count({box.x + 2, box.y + 2, 9, 9}, shadow), 21);
}

TEST_F(PixelPainterTest, PutsTheLabelBesideTheBoxAndDotsItsFocus) {
    const Rect r{10, 10, 120, 16};
    painter.checkBox(r, {"Frame"}, false, {.focused = true});
    const int labelX = 10 + look.checkBoxLabelOffset();
    EXPECT_EQ(count({10 + 13, 10, labelX - 10 - 13 - 1, 16}, black), 0);  // the gap
    EXPECT_GT(count({labelX, 11, look.textWidth("Frame"), 13}, black), 20);
    EXPECT_GT(count({labelX - 1, 10, 1, 15}, black), 4);  // the focus dots at the left
}

TEST_F(PixelPainterTest, CutsTheListsLastRowAtItsEdge) {
    std::vector<std::string> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back("Netscape " + std::to_string(i));
    const Rect list{10, 10, 120, 4 + 13 * 3 + 6};  // three rows and part of a fourth
    // With top 2 the visible rows show entries 2 onward, so selection 5 falls on the fourth row,
    // the one the list's edge cuts.
    painter.list(list, {.entries = entries, .top = 2, .selection = 5});
    // The layout is asked for without a selection; the test uses only its rectangles.
    const ui::PixelLook::ListParts parts =
        look.listParts(list, {.entries = entries, .top = 2, .selection = {}});
    // The selected entry is the fourth row: navy down to the edge, not beyond.
    const int rowY = parts.rows.y + 13 * 3;
    EXPECT_EQ(at(parts.rows.x, rowY), navy);
    EXPECT_EQ(at(parts.rows.x, parts.rows.bottom() - 1), navy);
    EXPECT_EQ(at(parts.rows.x, parts.rows.bottom()), face);  // the sunken edge's inner line
    EXPECT_EQ(at(parts.rows.right() - 1, rowY), navy);
    EXPECT_EQ(at(parts.rows.right(), rowY), face);  // the scroll bar's
    // The three whole rows above the selected one hold no navy.
    EXPECT_EQ(count({parts.rows.x, parts.rows.y, parts.rows.width, 13 * 3}, navy), 0);
    // The first row shows entry 2, in black on white.
    EXPECT_EQ(at(parts.rows.x, parts.rows.y), white);
    EXPECT_GT(count({parts.rows.x, parts.rows.y, parts.rows.width, 13}, black), 20);
    // The scroll bar: raised arrows with black arrows, a thumb, the checked track.
    EXPECT_EQ(at(parts.lineUp.x + 1, parts.lineUp.y + 1), white);
    EXPECT_EQ(count(parts.lineUp, black), 16 + 16 - 1 + 16);
    EXPECT_FALSE(parts.thumb.isEmpty());
    EXPECT_EQ(at(parts.thumb.x + 1, parts.thumb.y + 1), white);
}

TEST_F(PixelPainterTest, GreysTheArrowsWhenThereIsNothingToScroll) {
    const std::vector<std::string> entries{"AOL 3.0", "AOL 4.0"};
    const Rect list{10, 10, 120, 60};
    painter.list(list, {.entries = entries, .selection = {}});
    const ui::PixelLook::ListParts parts =
        look.listParts(list, {.entries = entries, .selection = {}});
    // With two entries in a 60-pixel list there is nothing to scroll. The arrow's 12 by 12 glyph
    // area, two pixels inside the up button, shows 16 shadow pixels and no black, and there is no
    // thumb.
    const Rect glyphArea{parts.lineUp.x + 2, parts.lineUp.y + 2, 12, 12};
    EXPECT_EQ(count(glyphArea, black), 0);
    EXPECT_EQ(count(glyphArea, shadow), 16);
    EXPECT_TRUE(parts.thumb.isEmpty());
}

TEST_F(PixelPainterTest, DotsAFocusedListsRows) {
    const std::vector<std::string> entries{"AOL 3.0"};
    const Rect list{10, 10, 120, 60};
    painter.list(list, {.entries = entries, .selection = {}});
    const PixelCanvas unfocused = canvas;
    painter.list(list, {.entries = entries, .selection = {}, .focused = true});
    const ui::PixelLook::ListParts parts =
        look.listParts(list, {.entries = entries, .selection = {}});
    const Rect bottom{parts.rows.x, parts.rows.bottom() - 1, parts.rows.width, 1};
    // Focus dots every other pixel along the bottom line of the rows give width / 2 black pixels.
    // The unfocused copy shows that the same line was white before.
    EXPECT_EQ(count(bottom, black), parts.rows.width / 2);
    EXPECT_EQ(unfocused.at({parts.rows.x + 40, parts.rows.bottom() - 1}), white);
}

TEST_F(PixelPainterTest, FillsTheProgressBarWithBlocks) {
    // 157 x 16: inside the edge and a pixel of face, 153 x 12 from x 12; blocks
    // 8 wide, 2 apart, so that the sixteenth is cut to 3 pixels.
    const Rect bar{10, 10, 157, 16};
    struct Case {
        int position;
        int blocks;
    };
    // Out of 100, position 25 gives 4 blocks, 50 gives 8 and 100 all 16. 150 stays at 16 beyond
    // the maximum, and position 1 already shows one block.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{25, 4}, Case{50, 8}, Case{75, 12},
                          Case{100, 16}, Case{150, 16}}) {
        canvas = PixelCanvas({200, 120}, canvasColour);
        painter.progressBar(bar, 0, 100, c.position);
        // Row 18 runs through the middle of the bar, and the 2-pixel gaps make each block a
        // separate navy run.
        EXPECT_EQ(runs(18, 10, 167, navy), c.blocks) << c.position;
        EXPECT_EQ(at(10, 10), shadow);
        EXPECT_EQ(at(166, 25), white);
        EXPECT_EQ(at(11, 18), face);
    }
    // The canvas now holds position 150. The first block is 8 wide from x 12, and the last, at 12
    // + 15 × 10 = 162, is cut to 3 pixels by the inside's end at 165, which stays face.
    EXPECT_EQ(count({12, 12, 8, 12}, navy), 8 * 12);
    EXPECT_EQ(count({162, 12, 4, 12}, navy), 3 * 12);
    EXPECT_EQ(at(165, 18), face);
}

TEST_F(PixelPainterTest, DrawsTheCaptionBarActiveAndInactive) {
    const Rect window{0, 0, 200, 100};
    const ui::CaptionState active{.caption = "Navisift",
                                  .systemMenu = true,
                                  .minimizeBox = true,
                                  .closeBox = true,
                                  .icon = {}};
    painter.windowFrame(window, active);
    // The caption bar's rectangle comes from the look, for the same window size.
    const Rect bar = look.captionBar(window.size());
    EXPECT_EQ(at(bar.x + 1, bar.y), navy);
    EXPECT_EQ(at(bar.right() - 1, bar.bottom() - 1), navy);
    EXPECT_EQ(at(bar.x, bar.bottom()), face);  // the pixel of face beneath
    EXPECT_GT(count(bar, white), 30);          // the bold caption (and the boxes' highlights)
    const Rect textArea{bar.x + 20, bar.y, 60, bar.height};
    // The white pixel count of the active caption's letters. The inactive caption must show the
    // same count in face, so the same letters are drawn in another colour.
    const int activeInk = count(textArea, white);
    // The window's raised edge.
    EXPECT_EQ(at(0, 0), face);
    EXPECT_EQ(at(1, 1), white);
    EXPECT_EQ(at(199, 99), black);
    EXPECT_EQ(at(198, 98), shadow);
    // The close box: a raised button with its cross.
    const Rect close = look.closeBox(window.size(), active);
    EXPECT_EQ(at(close.x, close.y), white);
    EXPECT_EQ(at(close.right() - 1, close.bottom() - 1), black);
    EXPECT_GT(count({close.x + 2, close.y + 2, 12, 10}, black), 15);
    const Rect minimize = look.minimizeBox(window.size(), active);
    // The minimize glyph is exactly 12 black pixels inside its box.
    EXPECT_EQ(count({minimize.x + 2, minimize.y + 2, 12, 10}, black), 12);

    ui::CaptionState inactive = active;
    // Only active changes, so every difference between the two drawings comes from it.
    inactive.active = false;
    painter.windowFrame(window, inactive);
    EXPECT_EQ(at(bar.x + 1, bar.y), shadow);
    EXPECT_EQ(count(textArea, white), 0);
    EXPECT_EQ(count(textArea, face), activeInk);  // the same letters, in face grey
}

TEST_F(PixelPainterTest, DrawsAWindowWithoutCaptionWithAThinBlackBorder) {
    painter.windowFrame({0, 0, 50, 40}, ui::CaptionState{.titleBar = false});
    // Without a title bar the window is one black line round 50 by 40, 2 × 50 + 2 × 38 = 176
    // pixels, and all 48 × 38 pixels inside are face.
    EXPECT_EQ(count({0, 0, 50, 40}, black), 2 * 50 + 2 * 38);
    EXPECT_EQ(count({1, 1, 48, 38}, face), 48 * 38);
}

TEST_F(PixelPainterTest, LeavesAGapInTheGroupBoxLineForItsLabel) {
    const Rect group{10, 10, 150, 60};
    painter.groupBox(group, {"&Group"});
    // The etched line lies 6 pixels below the group's top: shadow on y 16, white on y 17, and
    // white at the bottom-right corner (159, 69).
    const int line = 10 + 6;
    EXPECT_EQ(at(11, line), shadow);  // etched: grey over white
    EXPECT_EQ(at(11, line + 1), white);
    EXPECT_EQ(at(159, 69), white);
    const int labelWidth = look.textWidth("Group");
    // The label starts at x 18. The line is broken from x 16 for the label's width plus 4 pixels
    // and takes up again at 18 + labelWidth + 3.
    EXPECT_EQ(count({10 + 6, line, labelWidth + 4, 1}, shadow), 0);
    EXPECT_EQ(at(10 + 8 + labelWidth + 3, line), shadow);
    EXPECT_GT(count({18, 10, labelWidth, 13}, black), 20);
}

TEST_F(PixelPainterTest, WrapsAndCentresText) {
    const int width = look.textWidth("Press Start To");
    // The box is as wide as "Press Start To" and narrower than the whole string, so the text has
    // to wrap.
    ASSERT_LT(width, look.textWidth("Press Start To Continue."));
    painter.text({10, 10, width, 40}, {"Press Start To Continue."}, ui::TextAlign::centre);
    // Two lines: "Press Start To" on the first, "Continue." centred below.
    const int secondWidth = look.textWidth("Continue.");
    // Centring uses integer halving of the spare width. With 13-pixel lines the first row is y 10
    // to 22, the second y 23 to 35, and nothing is drawn from y 36 on.
    const int secondX = 10 + (width - secondWidth) / 2;
    EXPECT_GT(count({10, 10, width, 13}, black), 40);
    EXPECT_GT(count({10, 23, width, 13}, black), 20);
    EXPECT_EQ(count({10, 23, secondX - 10, 13}, black), 0);
    EXPECT_EQ(count({secondX + secondWidth, 23, 10 + width - secondX - secondWidth, 13}, black), 0);
    EXPECT_EQ(count({10, 36, width, 14}, black), 0);
    EXPECT_EQ(count({0, 0, 200, 120}, face), 0);  // ink only

    canvas = PixelCanvas({200, 120}, canvasColour);
    // Disabled text leaves no black anywhere and shows white ink.
    painter.text({10, 10, 120, 13}, {"Disabled"}, ui::TextAlign::left, false);
    EXPECT_EQ(count({0, 0, 200, 120}, black), 0);
    EXPECT_GT(count({10, 10, 121, 14}, white), 10);
}

TEST_F(PixelPainterTest, HighlightsAMenuItemInNavy) {
    // The items are one disabled item, one normal item, one with empty text that is drawn as a
    // separator, and one more normal item. menuItemRect is relative to the menu, so each result is
    // moved by 10, 10.
    const std::vector<ui::MenuState::Item> items{{.text = "&Restore", .enabled = false},
                                                 {.text = "&Close"},
                                                 {.text = ""},
                                                 {.text = "&About"}};
    const ui::Size size = look.menuSize(items);
    const Rect menu{10, 10, size.width, size.height};
    painter.menu(menu, {.items = items, .highlighted = 1});
    const Rect close = look.menuItemRect(items, 1).translated(10, 10);
    EXPECT_EQ(at(close.x, close.y), navy);
    EXPECT_EQ(at(close.right() - 1, close.bottom() - 1), navy);
    EXPECT_GT(count(close, white), 15);
    const Rect restore = look.menuItemRect(items, 0).translated(10, 10);
    EXPECT_EQ(count(restore, navy), 0);
    EXPECT_EQ(count(restore, black), 0);  // disabled: etched
    const Rect separator = look.menuItemRect(items, 2).translated(10, 10);
    // The separator is etched: shadow over white, a few pixels in.
    EXPECT_EQ(at(separator.x + 5, separator.y + 3), shadow);
    EXPECT_EQ(at(separator.x + 5, separator.y + 4), white);
    EXPECT_EQ(at(10, 10), face);  // the raised edge
    EXPECT_EQ(at(11, 11), white);
    EXPECT_EQ(at(menu.right() - 1, menu.bottom() - 1), black);
}

TEST_F(PixelPainterTest, DrawsTheFlatLookWithoutBevels) {
    flat.pushButton({10, 10, 75, 23}, {"&Quit"}, {});
    flat.editField({10, 40, 100, 20}, {.text = "x", .caret = {}});
    flat.checkBox({10, 70, 100, 16}, {"Frame"}, true, {});
    flat.windowFrame({120, 10, 70, 60},
                     {.caption = "Q", .systemMenu = true, .closeBox = true, .icon = {}});
    // Neither shadow nor face appears in the button, the field or the check box's square, so the
    // flat look paints no bevels.
    for (const Color bevel : {shadow, face}) {
        EXPECT_EQ(count({10, 10, 75, 23}, bevel), 0);
        EXPECT_EQ(count({10, 40, 100, 20}, bevel), 0);
        EXPECT_EQ(count({10, 70, 13, 13}, bevel), 0);
    }
    // Each flat control is a black outline with white directly inside it.
    EXPECT_EQ(at(10, 10), black);
    EXPECT_EQ(at(11, 11), white);
    EXPECT_EQ(at(84, 32), black);
    EXPECT_EQ(at(10, 40), black);
    EXPECT_EQ(at(11, 41), white);
    // The flat check mark is a cross from corner to corner of the inside.
    EXPECT_EQ(at(12, 73), black);
    EXPECT_EQ(at(20, 73), black);
    EXPECT_EQ(at(16, 77), black);
    EXPECT_EQ(at(120, 10), black);
    EXPECT_EQ(at(121, 11), white);
}

}  // namespace
