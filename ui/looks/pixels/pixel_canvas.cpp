/*
 * Keeps a grid of colours packed into 32-bit values, row by row, with a clip rectangle that always
 * lies inside the canvas and bounds every write.
 */
#include "ui/looks/pixels/pixel_canvas.h"

#include <algorithm>

namespace ui {

// Negative sizes clamp to zero, giving an empty canvas; the clip starts as the whole canvas.
PixelCanvas::PixelCanvas(Size size, Color fill)
    : size_{std::max(0, size.width), std::max(0, size.height)},
      clip_(bounds()),
      pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height),
              packed(fill)) {}

void PixelCanvas::setClip(Rect clip) {
    // Intersecting with bounds lets set, fill and draw index pixels_ without a further range
    // check.
    clip_ = clip.intersected(bounds());
}

Color PixelCanvas::at(Point p) const {
    // Reads test the bounds, not the clip; outside them the answer is black.
    if (!bounds().contains(p))
        return palette::black;
    return unpacked(pixels_[static_cast<std::size_t>(p.y) * size_.width + p.x]);
}

void PixelCanvas::set(Point p, Color color) {
    if (clip_.contains(p))
        pixels_[static_cast<std::size_t>(p.y) * size_.width + p.x] = packed(color);
}

void PixelCanvas::fill(Rect area, Color color) {
    const Rect r = area.intersected(clip_);
    if (r.isEmpty())
        return;
    const std::uint32_t value = packed(color);
    for (int y = r.y; y < r.bottom(); ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * size_.width;
        std::fill(row + r.x, row + r.right(), value);
    }
}

void PixelCanvas::draw(Point p, const image::Image& picture) {
    // Picture coordinates are offset by p; transparent pixels leave the canvas as it was.
    const Rect r = Rect{p.x, p.y, picture.width, picture.height}.intersected(clip_);
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            if (const image::Pixel& pixel = picture.at(x - p.x, y - p.y); pixel.opaque)
                pixels_[static_cast<std::size_t>(y) * size_.width + x] = packed(pixel.color);
}

image::Image PixelCanvas::picture() const {
    // The canvas has no transparency, so every pixel comes out opaque.
    image::Image whole{size_.width, size_.height, {}};
    whole.pixels.reserve(pixels_.size());
    for (const std::uint32_t packedPixel : pixels_)
        whole.pixels.push_back({unpacked(packedPixel), true});
    return whole;
}

}  // namespace ui
