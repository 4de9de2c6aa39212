#pragma once

#include "ui/looks/cells/cell_canvas.h"
#include "ui/looks/cells/cell_look.h"
#include "ui/text/text_layout.h"

// Paints the classic look into a grid of cells: box-drawing lines for
// frames, half blocks where a caption bar ends mid-cell and for pictures, a
// bar of full blocks for progress, brackets around the default button.

namespace ui {

class CellPainter final : public Painter {
  public:
    CellPainter(CellCanvas& canvas, const CellLook& look) : canvas_(canvas), look_(look) {}

    const Look& look() const override { return look_; }

    void setOrigin(Point origin) override { origin_ = origin; }
    Point origin() const override { return origin_; }
    void setClip(Rect clip) override { canvas_.setClip(clip); }
    Rect clip() const override { return canvas_.clip(); }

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
    // From the painter's origin to the canvas.
    Rect onCanvas(Rect r) const { return r.translated(origin_.x, origin_.y); }
    // Lines around a rectangle on the canvas, in one colour on the face.
    void box(Rect r, Color line);
    // One line of glyphs from p on the canvas, mnemonics underlined.
    void glyphs(Point p, const GlyphLine& line, Color fg, Color bg,
                CellStyle style = CellStyle::plain);
    // Draws only inside `area` (on the canvas) and within the present clip.
    template <class Paint>
    void clipped(Rect area, Paint paint);

    CellCanvas& canvas_;
    const CellLook& look_;
    Point origin_;
};

}  // namespace ui
