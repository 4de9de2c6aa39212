/*
 * Supplies a Look whose units are plain pixels and a Painter that only fills solid rectangles, for
 * window screen tests. FakeLook passes rectangles, points and sizes straight through and takes its
 * text and frame sizes from fixed constants. SolidPainter fills through a PixelCanvas, shifted by
 * the last origin set, and leaves every control undrawn. The painter keeps references to both look
 * and canvas, so they must outlive it.
 */
#pragma once

#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/paint/painter.h"

// A look and a painter for testing a screen without the real pixel look: the
// painter fills solid colours, so that a window's place can be told from a
// screenshot, and draws a caption bar where it is asked for a window frame.

namespace navisift_testing {

// The look's frame metrics and the painter's caption fill both use this height, so they agree.
inline constexpr int fakeCaptionHeight = 18;
// Side of each square caption box: system menu, minimise and close.
inline constexpr int fakeBoxSize = 14;

class FakeLook final : public ui::Look {
  public:
    ui::Rect place(ui::units::UnitRect r) const override { return {r.x, r.y, r.width, r.height}; }
    ui::Rect placeOwnSize(ui::units::UnitRect r) const override { return place(r); }
    ui::Size pictureSize(ui::units::UnitRect, ui::Size pixels) const override { return pixels; }
    ui::Point fromPixels(ui::Point pixels) const override { return pixels; }
    ui::Size toUnits(ui::Size size) const override { return size; }
    // Each byte counts 6 pixels, so a 4-byte caption is 24 wide.
    int textWidth(std::string_view text) const override {
        return 6 * static_cast<int>(text.size());
    }
    int lineHeight() const override { return 13; }
    ui::FrameMetrics frameMetrics(bool caption) const override {
        // The first value is always 3; the second is the caption height when there is a caption,
        // and 3 otherwise.
        return {3, caption ? fakeCaptionHeight : 3};
    }
    // Boxes of 14 pixels, the close box at the right edge, the minimise box beside it.
    ui::Rect systemMenuBox(ui::Size, const ui::CaptionState& c) const override {
        return c.systemMenu ? ui::Rect{3, 2, fakeBoxSize, fakeBoxSize} : ui::Rect{};
    }
    ui::Rect minimizeBox(ui::Size w, const ui::CaptionState& c) const override {
        // For a window 200 wide, the minimise box starts at 200 - 3 - 28 = 169 and the close box
        // at 183. The two touch, and both sit 2 pixels below the top.
        return c.minimizeBox ? ui::Rect{w.width - 3 - 2 * fakeBoxSize, 2, fakeBoxSize, fakeBoxSize}
                             : ui::Rect{};
    }
    ui::Rect closeBox(ui::Size w, const ui::CaptionState& c) const override {
        return c.closeBox ? ui::Rect{w.width - 3 - fakeBoxSize, 2, fakeBoxSize, fakeBoxSize}
                          : ui::Rect{};
    }
    int captionedWidth(const ui::CaptionState& c) const override {
        // Room for the caption text, three boxes and 6 pixels: a 4-character caption needs 24 + 42
        // + 6 = 72.
        return textWidth(c.caption) + 3 * fakeBoxSize + 6;
    }
    ui::Rect minimizedTile(ui::Size desktop) const override {
        return {0, desktop.height - 50, 50, 50};
    }
    ui::Rect minimizedTileClient(ui::Rect tile) const override { return tile; }
    ui::Rect editTextArea(ui::Rect field) const override { return field; }
    int listRowHeight() const override { return 13; }
    // List hits come back empty, carets absent and menu items as -1, whatever the point.
    ui::ListHit listHit(ui::Rect, const ui::ListState&, ui::Point) const override { return {}; }
    int checkBoxLabelOffset() const override { return 16; }
    std::optional<ui::Point> pushButtonCaret(ui::Rect, ui::Label) const override { return {}; }
    std::optional<ui::Point> checkBoxCaret(ui::Rect, ui::Label) const override { return {}; }
    std::optional<ui::Point> areaCaret(ui::Rect) const override { return {}; }
    ui::Size menuSize(std::span<const ui::MenuState::Item> items) const override {
        return {100, 13 * static_cast<int>(items.size())};
    }
    int menuItemAt(std::span<const ui::MenuState::Item>, ui::Point) const override { return -1; }
};

// Face and desktop as solid fills, the caption bar navy (grey when inactive).
class SolidPainter final : public ui::Painter {
  public:
    SolidPainter(const ui::Look& look, ui::PixelCanvas& canvas) : look_(look), canvas_(canvas) {}

    const ui::Look& look() const override { return look_; }
    void setOrigin(ui::Point origin) override { origin_ = origin; }
    ui::Point origin() const override { return origin_; }
    void setClip(ui::Rect clip) override { canvas_.setClip(clip); }
    ui::Rect clip() const override { return canvas_.clip(); }

    void fillDesktop(ui::Rect area) override { fill(area, ui::palette::desktop); }
    void fillFace(ui::Rect area) override { fill(area, ui::palette::buttonFace); }
    // Only an 18-pixel strip across the top is filled, in the active or shadow colour. Border and
    // boxes stay undrawn.
    void windowFrame(ui::Rect window, const ui::CaptionState& caption) override {
        fill({window.x, window.y, window.width, fakeCaptionHeight},
             caption.active ? ui::palette::activeCaption : ui::palette::buttonShadow);
    }
    // Controls draw nothing, so a screenshot shows only face, desktop and caption fills.
    void frame(ui::Rect, ui::FrameShape) override {}
    void pushButton(ui::Rect, ui::Label, const ui::ButtonState&) override {}
    void editField(ui::Rect, const ui::EditFieldState&) override {}
    void checkBox(ui::Rect, ui::Label, bool, const ui::ButtonState&) override {}
    void list(ui::Rect, const ui::ListState&) override {}
    void groupBox(ui::Rect, ui::Label) override {}
    void progressBar(ui::Rect, int, int, int) override {}
    void text(ui::Rect, ui::Label, ui::TextAlign, bool, bool) override {}
    bool picture(ui::Rect, const ui::PictureRef&) override { return true; }
    void placeholder(ui::Rect, std::string_view) override {}
    void menu(ui::Rect, const ui::MenuState&) override {}
    void minimizedTile(ui::Rect tile, std::string_view) override {
        fill(tile, ui::palette::desktop);
    }

  private:
    // Areas are relative to the origin: with origin 100, 80, the area 0, 0, 200, 18 lands at 100,
    // 80, 200, 18 on the canvas.
    void fill(ui::Rect area, ui::Color color) {
        canvas_.fill(area.translated(origin_.x, origin_.y), color);
    }

    const ui::Look& look_;
    ui::PixelCanvas& canvas_;
    ui::Point origin_;
};

}  // namespace navisift_testing
