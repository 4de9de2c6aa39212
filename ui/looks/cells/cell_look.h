#pragma once

#include <functional>
#include <string_view>

#include "ui/paint/painter.h"

// The look of a terminal: every measure in cells. A column is three dialog
// units across and a row eight down (ui/dialog_units.h); a window's frame is
// one cell wide with the caption in its top row; a picture shows two pixel
// rows per cell, as half blocks.

namespace ui {

class CellLook final : public Look {
  public:
    // How many cells a Windows-1252 text takes on the screen (one a byte
    // unless the screen says otherwise).
    using TextMeasure = std::function<int(std::string_view windows1252)>;

    CellLook();
    explicit CellLook(TextMeasure measure) : measure_(std::move(measure)) {}

    Rect place(units::UnitRect r) const override;
    Rect placeOwnSize(units::UnitRect r) const override;
    Size pictureSize(units::UnitRect at, Size pixels) const override;
    Point fromPixels(Point pixels) const override;
    Size toUnits(Size size) const override;

    int textWidth(std::string_view text) const override { return measure_(text); }
    int lineHeight() const override { return 1; }

    FrameMetrics frameMetrics(bool caption) const override;
    Rect systemMenuBox(Size window, const CaptionState& caption) const override;
    Rect minimizeBox(Size window, const CaptionState& caption) const override;
    Rect closeBox(Size window, const CaptionState& caption) const override;
    int captionedWidth(const CaptionState& caption) const override;
    Rect minimizedTile(Size desktop) const override;
    Rect minimizedTileClient(Rect tile) const override;

    Rect editTextArea(Rect field) const override;
    int listRowHeight() const override { return 1; }
    ListHit listHit(Rect list, const ListState& state, Point at) const override;
    int checkBoxLabelOffset() const override { return 4; }
    std::optional<Point> pushButtonCaret(Rect button, Label label) const override;
    std::optional<Point> checkBoxCaret(Rect box, Label label) const override;
    std::optional<Point> areaCaret(Rect area) const override;

    Size menuSize(std::span<const MenuState::Item> items) const override;
    int menuItemAt(std::span<const MenuState::Item> items, Point at) const override;

    // The row of a push button's label: the first row, or the middle of a tall button.
    static int buttonLabelRow(Rect button);
    // The row of a check box's box: beside the first line of a label centred in the height.
    int checkBoxRow(Rect box, Label label) const;
    // A label's width as drawn, a glyph a cell, without its ampersands.
    static int labelWidth(Label label);

  private:
    TextMeasure measure_;
};

}  // namespace ui
