#pragma once

#include <functional>
#include <memory>
#include <span>

#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/paint/painter.h"
#include "ui/paint/shown_window.h"

// The toolkit's own desktop in pixels, in one picture: the desktop's colour,
// then each window painted at its place, bottom first, a minimised dialog as
// its tile. Tests compare these pictures with no display at all.

namespace ui {

using PixelPainterFactory = std::function<std::unique_ptr<Painter>(PixelCanvas&)>;

// One window's own picture, its top-left at (0, 0).
PixelCanvas paintWindow(const ShownWindow& window, const PixelPainterFactory& painterFor);

// Paints a picture over a part of a canvas, cut at the canvas' edges.
void paintOver(PixelCanvas& canvas, Point at, const PixelCanvas& picture);

PixelCanvas composeDesktop(Size desktop, std::span<const ShownWindow> windows,
                           const PixelPainterFactory& painterFor);

}  // namespace ui
