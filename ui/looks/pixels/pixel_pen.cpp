/*
 * Draws the pixel look's primitives onto a PixelCanvas, turning palette roles into colours through
 * classicColor and shifting every point by the pen's origin before it reaches the canvas. The clip
 * is kept in canvas coordinates, both in the pen and on the canvas. ClipTo narrows the canvas clip
 * for a while and restores it when it dies. Edges, rules, dithers and patterns are built from fill
 * and put, so the origin shift applies to them too.
 */
#include "ui/looks/pixels/pixel_pen.h"

namespace ui {

PixelPen::PixelPen(PixelCanvas& canvas, const pixel::BitmapFont& font)
    : canvas_(canvas), font_(font), clip_(canvas.bounds()) {
    // A new pen starts with the whole canvas as its clip.
    canvas_.setClip(clip_);
}

void PixelPen::setClip(Rect clip) {
    clip_ = clip;
    canvas_.setClip(clip);
}

void PixelPen::fill(Rect r, ColorRole role) {
    canvas_.fill(r.translated(origin_.x, origin_.y), classicColor(role));
}

void PixelPen::put(Point p, ColorRole role) {
    canvas_.set(onCanvas(p), classicColor(role));
}

void PixelPen::ring(Rect r, ColorRole topLeft, ColorRole bottomRight) {
    if (r.isEmpty())
        return;
    // The top-left role stops one pixel short, so the bottom-right role owns the two far corners;
    // e.g. a 4x3 ring puts topLeft on x 0..2 of row 0 and y 0..1 of column 0.
    fill({r.x, r.y, r.width - 1, 1}, topLeft);
    fill({r.x, r.y, 1, r.height - 1}, topLeft);
    fill({r.x, r.bottom() - 1, r.width, 1}, bottomRight);
    fill({r.right() - 1, r.y, 1, r.height}, bottomRight);
}

void PixelPen::edge(Rect r, Edge edge) {
    // Rings are drawn in the edge's order, so a later ring paints over an earlier one where they
    // meet.
    for (const Ring& ring : edge)
        this->ring(r.inset(ring.inset), ring.topLeft, ring.bottomRight);
}

void PixelPen::rule(int x, int y, int width, std::span<const Rule> rule) {
    for (const Rule& line : rule)
        fill({x + line.inset, y + line.below, width - 2 * line.inset, 1}, line.role);
}

void PixelPen::dither(Rect r, ColorRole even, ColorRole odd) {
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            put({x, y}, this->even({x, y}) ? even : odd);
}

void PixelPen::dottedRectangle(Rect r, ColorRole role) {
    if (r.isEmpty())
        return;
    const auto dot = [&](int x, int y) {
        if (even({x, y}))
            put({x, y}, role);
    };
    for (int x = r.x; x < r.right(); ++x) {
        dot(x, r.y);
        dot(x, r.bottom() - 1);
    }
    for (int y = r.y; y < r.bottom(); ++y) {
        dot(r.x, y);
        dot(r.right() - 1, y);
    }
}

// Only '#' is inked; any other character leaves the canvas as it was.
void PixelPen::pattern(Point at, glyphs::Pattern rows, ColorRole role) {
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                put({at.x + static_cast<int>(x), at.y + static_cast<int>(y)}, role);
}

void PixelPen::pattern(Point at, glyphs::Pattern rows, std::span<const InkLayer> ink) {
    for (const InkLayer& layer : ink)
        pattern({at.x + layer.offset.x, at.y + layer.offset.y}, rows, layer.role);
}

int PixelPen::glyphs(Point at, const GlyphLine& line, ColorRole role, bool bold) {
    // The font draws at a canvas point; subtracting the origin turns the end it returns back into
    // the pen's x.
    return font_.draw(canvas_, onCanvas(at), line, classicColor(role), bold) - origin_.x;
}

void PixelPen::glyphs(Point at, const GlyphLine& line, std::span<const InkLayer> ink) {
    for (const InkLayer& layer : ink)
        glyphs({at.x + layer.offset.x, at.y + layer.offset.y}, line, layer.role);
}

void PixelPen::picture(Point at, const image::Image& picture) {
    canvas_.draw(onCanvas(at), picture);
}

PixelPen::ClipTo::ClipTo(PixelPen& pen, Rect r) : canvas_(pen.canvas_), saved_(canvas_.clip()) {
    // Intersecting with the saved clip means a nested ClipTo can only shrink the clip; the pen's
    // own clip_ is not changed.
    canvas_.setClip(r.translated(pen.origin_.x, pen.origin_.y).intersected(saved_));
}

PixelPen::ClipTo::~ClipTo() {
    canvas_.setClip(saved_);
}

}  // namespace ui
