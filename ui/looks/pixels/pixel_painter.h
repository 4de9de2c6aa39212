#pragma once

#include "ui/looks/pixels/edge_style.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/looks/pixels/pixel_look.h"
#include "ui/looks/pixels/pixel_pen.h"

// Paints the classic look into a PixelCanvas: says what each part is and in
// which state, in palette roles; its edge style says how edges, faces and
// greyed ink look (three-dimensional or flat).
//
// A text is ink only: what is under it shows between its letters.

namespace ui {

class PixelPainter final : public Painter {
  public:
    // In the style the toolkit's appearance says when the painter is made, unless told.
    PixelPainter(PixelCanvas& canvas, const PixelLook& look);
    PixelPainter(PixelCanvas& canvas, const PixelLook& look, const EdgeStyle& style);

    const Look& look() const override { return look_; }

    void setOrigin(Point origin) override { pen_.setOrigin(origin); }
    Point origin() const override { return pen_.origin(); }
    void setClip(Rect clip) override { pen_.setClip(clip); }
    Rect clip() const override { return pen_.clip(); }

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
    using ClipTo = PixelPen::ClipTo;

    const pixel::BitmapFont& font() const { return look_.font(); }

    void labelLine(Point at, const GlyphLine& line, bool enabled);
    // A sunken field filled with `inside`.
    void field(Rect r, ColorRole inside);
    void captionButton(Rect box, glyphs::Pattern glyph);
    void scrollBar(const PixelLook::ListParts& parts);
    void scrollArrow(Rect button, glyphs::Pattern arrow, bool enabled);

    const PixelLook& look_;
    const EdgeStyle& style_;
    PixelPen pen_;
};

}  // namespace ui
