#pragma once

#include "ui/looks/pixels/bitmap_font.h"
#include "ui/paint/painter.h"

// The classic look measured in pixels, for a desktop window. Dialog units
// become pixels through the dialog font's base units, 6 x 13, as the classic
// dialog manager does (x * 6 / 4 and y * 13 / 8, rounded to the nearest pixel).
//
// A window with a caption has the classic dialog frame: a 2-pixel raised edge
// and a pixel of face (3 in all on every side), then a caption bar 18 pixels
// high and a pixel of face above the client area. The caption's boxes are
// small raised buttons, 16 x 14, 2 pixels in from the bar's top and right end;
// its system-menu box holds the 16 x 16 small icon a pixel in from the bar's
// top-left. A window without a caption has a thin 1-pixel border.

namespace ui {

class PixelLook final : public Look {
  public:
    static constexpr int baseUnitX = 6;
    static constexpr int baseUnitY = 13;

    static constexpr int dialogBorder = 3;  // raised edge and a pixel of face
    static constexpr int thinBorder = 1;    // a window without a caption
    static constexpr int captionBarHeight = 18;
    static constexpr Size captionBoxSize{16, 14};
    static constexpr int smallIconSize = 16;
    static constexpr int editBorder = 2;  // the sunken edge of fields and lists
    static constexpr int scrollBarWidth = 16;
    static constexpr int checkBoxSize = 13;
    static constexpr int menuBorder = 3;
    static constexpr int menuItemHeight = 18;
    static constexpr int menuSeparatorHeight = 9;
    // A minimised dialog's tile: the icon's 36-pixel square, a margin either
    // side, and a caption bar beneath.
    static constexpr int minimizedTileWidth = 72;
    static constexpr int minimizedCaptionHeight = 15;
    static constexpr int menuTextInset =
        18;  // room for a check mark at the left, an arrow at the right

    explicit PixelLook(const pixel::BitmapFont& font = pixel::BitmapFont::dialogFont())
        : font_(font) {}

    const pixel::BitmapFont& font() const { return font_; }

    Rect place(units::UnitRect r) const override;
    Rect placeOwnSize(units::UnitRect r) const override;
    Size pictureSize(units::UnitRect at, Size pixels) const override;
    Point fromPixels(Point pixels) const override { return pixels; }
    Size toUnits(Size size) const override;

    int textWidth(std::string_view text) const override { return font_.width(text); }
    int lineHeight() const override { return font_.height(); }

    FrameMetrics frameMetrics(bool caption) const override;
    Rect systemMenuBox(Size window, const CaptionState& caption) const override;
    Rect minimizeBox(Size window, const CaptionState& caption) const override;
    Rect closeBox(Size window, const CaptionState& caption) const override;
    int captionedWidth(const CaptionState& caption) const override;
    Rect minimizedTile(Size desktop) const override;
    Rect minimizedTileClient(Rect tile) const override;

    Rect editTextArea(Rect field) const override;
    int listRowHeight() const override { return font_.height(); }
    // `at` in the same coordinates as `list`.
    ListHit listHit(Rect list, const ListState& state, Point at) const override;
    int checkBoxLabelOffset() const override { return checkBoxSize + 4; }
    // A window shows the focus itself (the dotted rectangle): no caret there.
    std::optional<Point> pushButtonCaret(Rect, Label) const override { return std::nullopt; }
    std::optional<Point> checkBoxCaret(Rect, Label) const override { return std::nullopt; }
    std::optional<Point> areaCaret(Rect) const override { return std::nullopt; }

    Size menuSize(std::span<const MenuState::Item> items) const override;
    // `at` relative to the menu's top-left. A separator's row gives its index
    // too: whether it can be chosen is the menu's to say, as for a disabled item.
    int menuItemAt(std::span<const MenuState::Item> items, Point at) const override;

    // The parts of a list, shared by painting and hit-testing.
    struct ListParts {
        Rect rows;    // inside the edge, left of the scroll bar
        Rect bar;     // the scroll bar (empty without one)
        Rect lineUp;  // the arrow buttons
        Rect lineDown;
        Rect track;        // between the arrows
        Rect thumb;        // empty when there is nothing to scroll
        int fullRows = 0;  // rows shown whole
    };
    ListParts listParts(Rect list, const ListState& state) const;

    // Where menu item `index` stands, relative to the menu's top-left.
    Rect menuItemRect(std::span<const MenuState::Item> items, int index) const;

    // The caption bar of a window of this size (empty without a caption).
    Rect captionBar(Size window) const;
    // Where the caption's text goes in the bar: between the boxes, 2 pixels from each.
    Rect captionTextArea(Size window, const CaptionState& caption) const;

  private:
    const pixel::BitmapFont& font_;
};

}  // namespace ui
