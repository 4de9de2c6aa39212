/*
 * Tests changedRuns, which compares the frame shown with the next one and returns, row by row, the
 * runs of cells to send again, each as a start and a length.
 */
#include "ui/screens/terminal/frame_diff.h"

#include <gtest/gtest.h>

namespace ui::terminal {
namespace {

// Every cell is a blank with black foreground on white background, so any text written later
// differs from it.
CellCanvas blankCanvas(Size size) {
    return CellCanvas(size, Cell{U' ', palette::black, palette::white});
}

TEST(FrameDiff, IdenticalFramesSendNothing) {
    const CellCanvas canvas = blankCanvas({10, 3});
    EXPECT_TRUE(changedRuns(canvas, canvas).empty());
}

TEST(FrameDiff, ChangedCellsFormRunsPerRow) {
    const CellCanvas shown = blankCanvas({10, 3});
    CellCanvas next = shown;
    next.text({2, 0}, U"abc", palette::black, palette::white);
    next.text({9, 0}, U"z", palette::black, palette::white);
    next.text({0, 2}, U"q", palette::black, palette::white);
    // "abc" at column 2 is one run of 3; "z" at column 9 is a run of its own because cells 5 to 8
    // are unchanged.
    const std::vector<CellRun> expected{{{2, 0}, 3}, {{9, 0}, 1}, {{0, 2}, 1}};
    EXPECT_EQ(changedRuns(shown, next), expected);
}

TEST(FrameDiff, AChangeOfColourOrStyleAloneIsAChange) {
    const CellCanvas shown = blankCanvas({4, 1});
    CellCanvas recoloured = shown;
    recoloured.set({1, 0}, Cell{U' ', palette::black, palette::navy});
    CellCanvas restyled = shown;
    restyled.set({3, 0}, Cell{U' ', palette::black, palette::white, CellStyle::underline});
    EXPECT_EQ(changedRuns(shown, recoloured), (std::vector<CellRun>{{{1, 0}, 1}}));
    EXPECT_EQ(changedRuns(shown, restyled), (std::vector<CellRun>{{{3, 0}, 1}}));
}

// When the size changes, every row of the new frame is sent whole, whether the old canvas was
// empty or was 6 wide and agreed cell by cell where it overlaps the 5-wide one.
TEST(FrameDiff, ANewSizeRepaintsEveryRow) {
    const std::vector<CellRun> expected{{{0, 0}, 5}, {{0, 1}, 5}};
    EXPECT_EQ(changedRuns(CellCanvas(), blankCanvas({5, 2})), expected);
    EXPECT_EQ(changedRuns(blankCanvas({6, 2}), blankCanvas({5, 2})), expected);
}

}  // namespace
}  // namespace ui::terminal
