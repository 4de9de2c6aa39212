/*
 * A fixed grid of cells stored row by row, with a clip rectangle that every write honours. Reads
 * outside the grid yield a blank cell, and writes outside the clip are dropped.
 */
#include "ui/looks/cells/cell_canvas.h"

namespace ui {

// A zero or negative side gives an empty cell vector, and the clip starts as the whole canvas.
CellCanvas::CellCanvas(Size size, Cell blank)
    : size_(size),
      clip_{0, 0, size.width, size.height},
      cells_(static_cast<std::size_t>(size.width > 0 && size.height > 0 ? size.width * size.height
                                                                        : 0),
             blank) {}

// Points outside the canvas get one shared default Cell, so a read never indexes out of range.
const Cell& CellCanvas::at(Point p) const {
    static const Cell outside{};
    if (!bounds().contains(p))
        return outside;
    return cells_[static_cast<std::size_t>(p.y * size_.width + p.x)];
}

// Reading through at() makes cells outside this canvas come out as default blanks.
CellCanvas CellCanvas::part(Rect area) const {
    CellCanvas result(area.size());
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            result.cells_[static_cast<std::size_t>(y * area.width + x)] =
                at({area.x + x, area.y + y});
    return result;
}

void CellCanvas::set(Point p, const Cell& cell) {
    // clip_ only ever holds the full bounds, or a rectangle intersected with them, so a point
    // inside it is always a valid index.
    if (!clip_.contains(p))
        return;
    cells_[static_cast<std::size_t>(p.y * size_.width + p.x)] = cell;
}

void CellCanvas::setClip(Rect clip) {
    clip_ = clip.intersected(bounds());
}

void CellCanvas::fill(Rect area, const Cell& cell) {
    const Rect r = area.intersected(clip_);
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            set({x, y}, cell);
}

// x advances for every code point, so characters past the clip are dropped but later positions
// stay where they would be.
void CellCanvas::text(Point p, std::u32string_view text, Color fg, Color bg, CellStyle style) {
    for (char32_t ch : text) {
        set(p, Cell{ch, fg, bg, style});
        ++p.x;
    }
}

}  // namespace ui
