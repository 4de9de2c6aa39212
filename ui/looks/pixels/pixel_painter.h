#pragma once

#include "ui/looks/pixels/bitmap_font.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/looks/pixels/pixel_look.h"

// Paints the classic look into a PixelCanvas. In the three-dimensional look,
// faces are grey (C0C0C0) and edges are bevels: white highlights, grey (808080)
// and black shadows, as raised buttons, sunken fields and etched lines. In the
// flat look, faces are white and every edge is a single black line.
//
// A text is ink only: what is under it shows between its letters. A disabled
// text is etched: white one pixel down and right, grey on top.

namespace ui {

class PixelPainter final : public Painter {
  public:
    // Three-dimensional or flat as the toolkit's appearance says when the
    // painter is made, unless told.
    PixelPainter(PixelCanvas& canvas, const PixelLook& look);
    PixelPainter(PixelCanvas& canvas, const PixelLook& look, bool threeD);

    const Look& look() const override { return look_; }

    void setOrigin(Point origin) override { origin_ = origin; }
    Point origin() const override { return origin_; }
    void setClip(Rect clip) override;
    Rect clip() const override { return clip_; }

    void fillDesktop(Rect area) override;
    void fillFace(Rect area) override;
    void frame(Rect r, FrameShape shape) override;
    void windowFrame(Rect window, const CaptionState& caption) override;
    void pushButton(Rect r, Label label, const ButtonState& state) override;
    void editField(Rect r, const EditFieldState& state) override;
    void checkBox(Rect r, Label label, bool checked, const ButtonState& state) override;
    void list(Rect r, const ListState& state) override;
    void groupBox(Rect r, Label label) override;
    void progressBar(Rect r, int low, int high, int position) override;
    void text(Rect r, Label label, TextAlign align, bool enabled = true,
              bool middle = false) override;
    bool picture(Rect r, const PictureRef& picture) override;
    void placeholder(Rect r, std::string_view name) override;
    void menu(Rect r, const MenuState& state) override;
    void minimizedTile(Rect tile, std::string_view caption) override;

  private:
    class ClipTo;

    Color face() const;
    const pixel::BitmapFont& font() const { return look_.font(); }

    // Drawing in the painter's coordinates (relative to the origin).
    void fill(Rect r, Color color);
    void put(Point p, Color color);
    void ring(Rect r, Color topLeft, Color bottomRight);  // one pixel wide
    void outline(Rect r, Color color) { ring(r, color, color); }
    void dottedRectangle(Rect r);
    void pattern(Point at, std::span<const std::string_view> rows, Color color);
    int glyphs(Point at, const GlyphLine& line, Color color, bool bold = false);
    void etchedGlyphs(Point at, const GlyphLine& line);
    void labelLine(Point at, const GlyphLine& line, bool enabled);

    // Classic parts.
    void raisedEdge(Rect r);  // a window's or a scroll bar button's
    void buttonEdge(Rect r);  // a push button's (its light ring outermost)
    void sunkenEdge(Rect r);  // a field's
    void captionButton(Rect box, std::span<const std::string_view> glyph);
    void scrollBar(const PixelLook::ListParts& parts);
    void scrollArrow(Rect button, bool up, bool enabled);

    PixelCanvas& canvas_;
    const PixelLook& look_;
    bool threeD_;
    Point origin_;
    Rect clip_;
};

}  // namespace ui
