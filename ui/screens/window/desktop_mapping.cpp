#include "ui/screens/window/desktop_mapping.h"

#include <algorithm>

namespace ui::window {
namespace {

// Division that rounds towards minus infinity, so that the pixel left of a
// window's edge is the unit left of it at every scale.
int floorDivision(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

int scaleForDpi(float dotsPerInch) {
    if (dotsPerInch >= 288)
        return 3;
    if (dotsPerInch >= 192)
        return 2;
    return 1;
}

Size DesktopMapping::desktopSize() const {
    const int s = std::max(1, scale);
    return {usable.width / s, usable.height / s};
}

Rect DesktopMapping::toReal(Rect toolkit) const {
    return {usable.x + toolkit.x * scale, usable.y + toolkit.y * scale, toolkit.width * scale,
            toolkit.height * scale};
}

Point DesktopMapping::toToolkitPlace(Point realTopLeft) const {
    const int s = std::max(1, scale);
    return {floorDivision(realTopLeft.x - usable.x, s), floorDivision(realTopLeft.y - usable.y, s)};
}

Point DesktopMapping::toToolkit(Rect windowInToolkit, Point insideReal) const {
    const int s = std::max(1, scale);
    return {windowInToolkit.x + floorDivision(insideReal.x, s),
            windowInToolkit.y + floorDivision(insideReal.y, s)};
}

}  // namespace ui::window
