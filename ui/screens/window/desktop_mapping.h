#pragma once

#include "ui/base/geometry.h"

// Where the toolkit's desktop lies on the real one. The toolkit's (0, 0) is the
// top-left of the display's usable area (the part no panel covers), and one unit
// of the look is `scale` real pixels on a side: a whole number, so that every
// pixel of the look becomes a square of real pixels and nothing blurs.

namespace ui::window {

// The scale for a display of so many dots per inch: 2 from 192, 3 from 288.
int scaleForDpi(float dotsPerInch);

struct DesktopMapping {
    Rect usable;  // the display's usable area, in real pixels
    int scale = 1;

    // The desktop the toolkit lays its windows out on.
    Size desktopSize() const;
    // A window's place on the real desktop.
    Rect toReal(Rect toolkit) const;
    // Where a window whose top-left stands at this real point stands for the
    // toolkit (a window the user dragged: the unit its corner is in).
    Point toToolkitPlace(Point realTopLeft) const;
    // A point inside a window, in real pixels from its top-left, as the toolkit
    // sees it: the window's toolkit place plus the point in units.
    Point toToolkit(Rect windowInToolkit, Point insideReal) const;
};

}  // namespace ui::window
