#pragma once

#include "ui/base/dialog_template.h"
#include "ui/base/dialog_units.h"

// The cell look's units: where dialog units meet terminal cells.
//
// A column is three horizontal units and a row is eight vertical units. The
// narrower plain x/4 would cut template texts ("Press Start To Continue." needs
// 24 columns of a 78-unit field); x/3 keeps every text whole and still fits the
// widest dialog (195 units, 65 columns plus its frame) on an 80 x 24 terminal.
// Edges are rounded to the nearest cell, so neighbouring controls that touch in
// units touch in cells as well.

namespace ui::units {

inline constexpr int unitsPerColumn = 3;
inline constexpr int unitsPerRow = 8;

constexpr int columnOf(int unitsX) {
    return roundedDivision(unitsX, unitsPerColumn);
}
constexpr int rowOf(int unitsY) {
    return roundedDivision(unitsY, unitsPerRow);
}

constexpr Rect toCells(UnitRect r) {
    const int left = columnOf(r.x);
    const int top = rowOf(r.y);
    return {left, top, columnOf(r.x + r.width) - left, rowOf(r.y + r.height) - top};
}

// The same with the size rounded on its own, so that it does not depend on
// where the rectangle stands: a 14-unit push button spans two rows by its edges
// at y 7 (rows 1 to 3) but one at y 101 (rows 13 to 14).
constexpr Rect toCellsOfOwnSize(UnitRect r) {
    return {columnOf(r.x), rowOf(r.y), columnOf(r.width), rowOf(r.height)};
}

// A picture's own size in cells; each cell shows two pixel rows (half blocks).
constexpr Size pictureCells(int pixelWidth, int pixelHeight) {
    return {columnOf(unitsFromPixelsX(pixelWidth)), rowOf(unitsFromPixelsY(pixelHeight))};
}

}  // namespace ui::units

namespace ui {

// Where a control of a template stands in its dialog's client area, in cells
// (as the cell look places it).
// Push buttons of one size look alike wherever they stand; every other
// control has its edges rounded, so that controls that touch in units touch in
// cells as well.
constexpr Rect cellsOf(const ControlTemplate& control) {
    return control.kind == ControlKind::pushButton ? units::toCellsOfOwnSize(control.rect)
                                                   : units::toCells(control.rect);
}

}  // namespace ui
