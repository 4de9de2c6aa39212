#pragma once

#include "ui/base/geometry.h"

// Dialog templates are laid out in dialog units, which each look turns into its own units
// (ui/looks/cells/cell_units.h, the pixel look's measures).
//
// Pictures, and a dialog's own painting, are measured in pixels of the original 8-point
// font, whose base units are 6 x 13 pixels: one horizontal unit is 1.5 pixels, one vertical
// unit 1.625.

namespace ui::units {

// A rectangle of a template, in dialog units.
struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(UnitRect, UnitRect) = default;
};

// value * numerator / denominator, rounded half away from zero, as the classic
// dialog manager's MulDiv.
constexpr int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

constexpr int roundedDivision(int value, int divisor) {
    return mulDiv(value, 1, divisor);
}

// The original font's base units, in pixels.
inline constexpr int basePixelsX = 6;
inline constexpr int basePixelsY = 13;

// Pixels of a picture to dialog units (x: 2 units per 3 pixels; y: 8 per 13).
constexpr int unitsFromPixelsX(int pixels) {
    return roundedDivision(pixels * 4, basePixelsX);
}
constexpr int unitsFromPixelsY(int pixels) {
    return roundedDivision(pixels * 8, basePixelsY);
}

// Dialog units to whole pixels of the original font, rounded down.
constexpr Size pixelsFromUnits(Size units) {
    return {units.width * basePixelsX / 4, units.height * basePixelsY / 8};
}

}  // namespace ui::units
