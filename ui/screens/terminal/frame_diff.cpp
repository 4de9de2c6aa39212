/*
 * Compares the shown canvas with the next one and returns, row by row, maximal runs of differing
 * cells; a change of size turns each row into one full-width run.
 */
#include "ui/screens/terminal/frame_diff.h"

namespace ui::terminal {

std::vector<CellRun> changedRuns(const CellCanvas& shown, const CellCanvas& next) {
    const Size size = next.size();
    std::vector<CellRun> runs;
    if (shown.size() != size) {
        // The runs use the next canvas's width, so shown cells beyond it are ignored.
        for (int y = 0; y < size.height; ++y)
            runs.push_back({{0, y}, size.width});
        return runs;
    }
    for (int y = 0; y < size.height; ++y) {
        int x = 0;
        while (x < size.width) {
            if (shown.at({x, y}) == next.at({x, y})) {
                ++x;
                continue;
            }
            const int start = x;
            // If cells 2 to 4 and cell 7 of a row differ, this yields the runs (2,y) of length 3
            // and (7,y) of length 1.
            while (x < size.width && !(shown.at({x, y}) == next.at({x, y})))
                ++x;
            runs.push_back({{start, y}, x - start});
        }
    }
    return runs;
}

}  // namespace ui::terminal
