#pragma once

#include "ui/looks/pixels/bitmap_font.h"
#include "ui/looks/pixels/classic_glyphs.h"
#include "ui/looks/pixels/classic_palette.h"
#include "ui/looks/pixels/edge_style.h"
#include "ui/looks/pixels/pixel_canvas.h"

// The pixel look's drawing primitives, in roles and in the painter's
// coordinates: relative to an origin on the canvas, inside a clip.

namespace ui {

class PixelPen {
  public:
    PixelPen(PixelCanvas& canvas, const pixel::BitmapFont& font);

    void setOrigin(Point origin) { origin_ = origin; }
    Point origin() const { return origin_; }
    // On the canvas, not relative to the origin.
    void setClip(Rect clip);
    Rect clip() const { return clip_; }

    void fill(Rect r, ColorRole role);
    void put(Point p, ColorRole role);
    void ring(Rect r, ColorRole topLeft, ColorRole bottomRight);
    void outline(Rect r, ColorRole role) { ring(r, role, role); }
    void edge(Rect r, Edge edge);
    void rule(int x, int y, int width, std::span<const Rule> rule);
    // A fine check of two roles, in step with the canvas so that neighbours line up.
    void dither(Rect r, ColorRole even, ColorRole odd);
    // Every other pixel round `r`, in step with the canvas.
    void dottedRectangle(Rect r, ColorRole role);
    void pattern(Point at, glyphs::Pattern rows, ColorRole role);
    void pattern(Point at, glyphs::Pattern rows, std::span<const InkLayer> ink);
    // Returns where the line ends.
    int glyphs(Point at, const GlyphLine& line, ColorRole role, bool bold = false);
    void glyphs(Point at, const GlyphLine& line, std::span<const InkLayer> ink);
    void picture(Point at, const image::Image& picture);

    const pixel::BitmapFont& font() const { return font_; }

    // Narrows the clip to a rectangle (in the pen's coordinates) for as long as it lives.
    class ClipTo {
      public:
        ClipTo(PixelPen& pen, Rect r);
        ~ClipTo();
        ClipTo(const ClipTo&) = delete;
        ClipTo& operator=(const ClipTo&) = delete;

      private:
        PixelCanvas& canvas_;
        Rect saved_;
    };

  private:
    Point onCanvas(Point p) const { return {p.x + origin_.x, p.y + origin_.y}; }
    bool even(Point p) const { return (p.x + origin_.x + p.y + origin_.y) % 2 == 0; }

    PixelCanvas& canvas_;
    const pixel::BitmapFont& font_;
    Point origin_;
    Rect clip_;
};

}  // namespace ui
