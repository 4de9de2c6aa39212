#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/base/color.h"
#include "ui/base/geometry.h"
#include "ui/image/image.h"

// A window's picture in pixels, as the pixel look paints it. Screens that
// show pixels upload it as it stands; tests compare it with no display at all.
// Pixels are packed 0x00RRGGBB, row by row from the top.

namespace ui {

class PixelCanvas {
  public:
    PixelCanvas() = default;
    explicit PixelCanvas(Size size, Color fill = palette::buttonFace);

    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    // Painting is clipped to this rectangle (the whole canvas by default);
    // writes outside it are dropped.
    void setClip(Rect clip);
    Rect clip() const { return clip_; }

    Color at(Point p) const;  // black outside the canvas
    void set(Point p, Color color);
    void fill(Rect area, Color color);
    // Draws a picture with its top-left pixel at p; pixels an icon's mask
    // leaves transparent keep what was there.
    void draw(Point p, const image::Image& picture);

    std::span<const std::uint32_t> pixels() const { return pixels_; }
    // The whole canvas as an opaque picture, to be written to a file.
    image::Image picture() const;
    int pitchBytes() const { return size_.width * 4; }

    friend bool operator==(const PixelCanvas&, const PixelCanvas&) = default;

  private:
    Size size_;
    Rect clip_;
    std::vector<std::uint32_t> pixels_;
};

constexpr std::uint32_t packed(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}
constexpr Color unpacked(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

}  // namespace ui
