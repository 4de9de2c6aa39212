#pragma once

#include <optional>

#include "ui/base/geometry.h"
#include "ui/base/icon.h"
#include "ui/base/messages.h"
#include "ui/paint/painter.h"

// The device context of a dialog's WM_PAINT: begin painting when it is made,
// end painting when it goes. Its coordinates are pixels (of the icon tile,
// 36 x 36, while the dialog is minimised), so that the usual centring
// arithmetic on SM_CXICON and SM_CYICON holds; the screen's look turns them
// into its own units.

namespace ui {

class DialogWindow;
class Painter;

// Where an icon of `icon` pixels stands centred in a client area of `client` pixels. The
// arithmetic is signed and truncates toward zero, so an area narrower than the icon gives a
// small negative offset (client 20 wide, icon 32 wide: x = -5) rather than a clamped or floored
// one.
constexpr Point centredIconPosition(Size client, Size icon) {
    return {(client.width - icon.width + 1) / 2, (client.height - icon.height + 1) / 2};
}

class PaintContext {
  public:
    explicit PaintContext(DialogWindow& dialog);  // begin painting
    ~PaintContext();                              // end painting
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    // The client rectangle, in pixels; {0, 0, width, height}.
    Rect clientRect() const { return {0, 0, width_, height_}; }
    // Draws an icon with its top-left corner at (x, y) pixels.
    void drawIcon(int x, int y, Icon icon);
    // Clears the tile to its background.
    void eraseBackground();

    // As WM_ICONERASEBKGND's wParam.
    WParam handle() const { return reinterpret_cast<WParam>(this); }

    // What the context has drawn, for tests: the last icon and its place.
    struct DrawnIcon {
        int x = 0;
        int y = 0;
        Icon icon;
    };
    static const std::optional<DrawnIcon>& lastDrawnIcon();

  private:
    Painter* painter_;  // none outside the dialog's painting
    Rect client_;       // in the look's units, relative to the painter's origin
    int width_;
    int height_;
};

}  // namespace ui
