/*
 * Turns the classic look's measures into pixel rectangles: dialog units through the base units,
 * caption boxes, list parts, menu rows and the minimised tile, with text measured by the bitmap
 * font. Caption geometry is built up in layers: captionBar is the base, closeBox is placed first,
 * minimizeBox stands left of it, and captionTextArea takes the room between the system-menu box
 * and the leftmost box. All of these are relative to the window's top-left. listParts is the one
 * source for a list's rows and scroll bar, so hit-testing matches painting. menuItemRect stacks
 * item heights from the top border.
 */
#include "ui/looks/pixels/pixel_look.h"

#include <algorithm>

#include "ui/text/text_layout.h"

namespace ui {

namespace {

// A quarter of the x base unit per unit, e.g. 10 units give 10 * 6 / 4 = 15 pixels; along y, 8
// units give 13.
int pixelsX(int unitsX) {
    return units::mulDiv(unitsX, PixelLook::baseUnitX, 4);
}
int pixelsY(int unitsY) {
    return units::mulDiv(unitsY, PixelLook::baseUnitY, 8);
}

// An item with empty text is a separator, 9 pixels high against 18 for a row with text.
int itemHeight(const MenuState::Item& item) {
    return item.text.empty() ? PixelLook::menuSeparatorHeight : PixelLook::menuItemHeight;
}

}  // namespace

// The width is the difference of the converted edges, so two rectangles that meet in units also
// meet in pixels; e.g. x 2, width 2 gives left 3 and right pixelsX(4) = 6, so a width of 3.
Rect PixelLook::place(units::UnitRect r) const {
    const int left = pixelsX(r.x);
    const int top = pixelsY(r.y);
    return {left, top, pixelsX(r.x + r.width) - left, pixelsY(r.y + r.height) - top};
}

// Width and height are converted by themselves, so the size depends only on the size in units and
// not on where the rectangle stands.
Rect PixelLook::placeOwnSize(units::UnitRect r) const {
    return {pixelsX(r.x), pixelsY(r.y), pixelsX(r.width), pixelsY(r.height)};
}

// Pictures keep their own pixel size; the unit rectangle plays no part.
Size PixelLook::pictureSize(units::UnitRect, Size pixels) const {
    return pixels;
}

// Without a caption, every side has the 1-pixel border; with one, the second value is 3 + 18 + 1 =
// 22.
FrameMetrics PixelLook::frameMetrics(bool caption) const {
    if (!caption)
        return {thinBorder, thinBorder};
    // The bar sits inside the border, with a pixel of face beneath it.
    return {dialogBorder, dialogBorder + captionBarHeight + 1};
}

Rect PixelLook::captionBar(Size window) const {
    // The bar spans the window between the side borders; its width is held at zero for windows
    // narrower than 6 pixels. E.g. a 200-pixel window gets a bar at (3, 3), 194 x 18.
    return {dialogBorder, dialogBorder, std::max(0, window.width - 2 * dialogBorder),
            captionBarHeight};
}

// A caption without a small icon has no box for it, as a classic dialog with a
// modal frame: its text starts at the bar's left, and Alt+Space opens its menu.
Rect PixelLook::systemMenuBox(Size window, const CaptionState& caption) const {
    // Empty when the title bar, the system menu or the icon is missing; the other caption methods
    // read an empty box as no box.
    if (!caption.titleBar || !caption.systemMenu || !caption.icon)
        return {};
    const Rect bar = captionBar(window);
    // The 16 x 16 icon square stands a pixel in from the bar's corner, e.g. at (4, 4) for a bar at
    // (3, 3).
    return {bar.x + 1, bar.y + 1, smallIconSize, smallIconSize};
}

Rect PixelLook::closeBox(Size window, const CaptionState& caption) const {
    if (!caption.titleBar || !caption.closeBox)
        return {};
    const Rect bar = captionBar(window);
    // The box ends 2 pixels before the bar's right end (x = right - 2 - 16) and stands 2 pixels
    // below the bar's top.
    return {bar.right() - 2 - captionBoxSize.width, bar.y + 2, captionBoxSize.width,
            captionBoxSize.height};
}

Rect PixelLook::captionTextArea(Size window, const CaptionState& caption) const {
    const Rect bar = captionBar(window);
    const Rect menu = systemMenuBox(window, caption);
    const Rect minimize = minimizeBox(window, caption);
    const Rect close = closeBox(window, caption);
    // The text starts 2 pixels past the menu box, or 2 pixels into the bar when there is none. It
    // ends 2 pixels before the minimize box, which stands left of the close box, then before the
    // close box, then before the bar's end.
    const int left = menu.isEmpty() ? bar.x + 2 : menu.right() + 2;
    const int right = !minimize.isEmpty() ? minimize.x - 2
                      : !close.isEmpty()  ? close.x - 2
                                          : bar.right() - 2;
    return {left, bar.y, right - left, bar.height};
}

int PixelLook::captionedWidth(const CaptionState& caption) const {
    // The boxes stand where they stand at any width: measured on a wide window.
    const Size wide{1000, captionBarHeight + 2 * dialogBorder};
    const Rect text = captionTextArea(wide, caption);
    const int bold = 1;  // the caption's bold is a pixel wider
    // The wide window's width minus its text width is everything the window needs besides the
    // text: borders, gaps and boxes. Adding the caption's width gives the narrowest window whose
    // text area holds it.
    return wide.width - text.width + font_.width(caption.caption) + bold;
}

Rect PixelLook::minimizeBox(Size window, const CaptionState& caption) const {
    if (!caption.titleBar || !caption.minimizeBox)
        return {};
    const Rect bar = captionBar(window);
    const Rect close = closeBox(window, caption);
    // With no close box, the minimize box takes the close box's place at the bar's end.
    const int right = close.isEmpty() ? bar.right() - 2 : close.x - 2;
    return {right - captionBoxSize.width, bar.y + 2, captionBoxSize.width, captionBoxSize.height};
}

// Rounded up, so that a template of this size holds what was measured.
Size PixelLook::toUnits(Size size) const {
    // E.g. 100 x 20 pixels: (400 + 5) / 6 = 67 units wide and (160 + 12) / 13 = 13 units high.
    return {(size.width * 4 + baseUnitX - 1) / baseUnitX,
            (size.height * 8 + baseUnitY - 1) / baseUnitY};
}

Rect PixelLook::minimizedTile(Size desktop) const {
    const int height = minimizedClientPixels + minimizedCaptionHeight;
    // The tile stands 4 pixels in from the desktop's left and bottom edges; its height is the icon
    // square plus the caption bar.
    return {4, desktop.height - height - 4, minimizedTileWidth, height};
}

Rect PixelLook::minimizedTileClient(Rect tile) const {
    // The icon square is centred across the tile at its top; the caption bar fills what lies below
    // it.
    return {tile.x + (tile.width - minimizedClientPixels) / 2, tile.y, minimizedClientPixels,
            minimizedClientPixels};
}

Rect PixelLook::editTextArea(Rect field) const {
    // A pixel of white on either side of the text, which stands in the middle.
    const Rect inside = field.inset(editBorder);
    // The height is held to the inside, so in a field shorter than a line the area starts at the
    // inside's top and is cut.
    const int height = std::min(font_.height(), inside.height);
    return {inside.x + 1, inside.y + (inside.height - height) / 2, std::max(0, inside.width - 2),
            height};
}

PixelLook::ListParts PixelLook::listParts(Rect list, const ListState& state) const {
    ListParts parts;
    const Rect inside = list.inset(editBorder);
    // Without a scroll bar, or when the inside is no wider than the bar, the rows take the whole
    // inside and every bar part stays empty.
    parts.rows = inside;
    if (state.scrollBar && inside.width > scrollBarWidth) {
        parts.rows.width -= scrollBarWidth;
        parts.bar = {parts.rows.right(), inside.y, scrollBarWidth, inside.height};
        // Each arrow is square at most, and the two share the bar equally when it is shorter than
        // two squares.
        const int arrow = std::min(scrollBarWidth, parts.bar.height / 2);
        parts.lineUp = {parts.bar.x, parts.bar.y, scrollBarWidth, arrow};
        parts.lineDown = {parts.bar.x, parts.bar.bottom() - arrow, scrollBarWidth, arrow};
        parts.track = {parts.bar.x, parts.lineUp.bottom(), scrollBarWidth,
                       parts.lineDown.y - parts.lineUp.bottom()};
    }
    // A partly shown bottom row is not counted.
    parts.fullRows = parts.rows.height / listRowHeight();
    const auto count = static_cast<int>(state.entries.size());
    // A page of at least one row keeps maxTop and the thumb length meaningful when no row fits
    // whole.
    const int page = std::max(1, parts.fullRows);
    const int maxTop = std::max(0, count - page);
    constexpr int shortestThumb = 8;
    // E.g. 20 entries, 5 full rows and a 60-pixel track give a thumb of max(8, 60 * 5 / 20) = 15.
    // At top 3 of a maxTop of 15, the offset is (60 - 15) * 3 / 15 = 9.
    if (maxTop > 0 && parts.track.height >= shortestThumb) {
        const int length = std::max(shortestThumb, parts.track.height * page / count);
        // A top past the end is pinned to the last page.
        const int top = std::min(static_cast<int>(state.top), maxTop);
        const int offset = (parts.track.height - length) * top / maxTop;
        parts.thumb = {parts.track.x, parts.track.y + offset, scrollBarWidth, length};
    }
    return parts;
}

ListHit PixelLook::listHit(Rect list, const ListState& state, Point at) const {
    const ListParts parts = listParts(list, state);
    if (parts.rows.contains(at))
        return {ListHit::Part::entry, (at.y - parts.rows.y) / listRowHeight()};
    if (parts.lineUp.contains(at))
        return {ListHit::Part::lineUp};
    if (parts.lineDown.contains(at))
        return {ListHit::Part::lineDown};
    // Paging hits need a thumb; a point on the thumb itself, or on a track without one, gives the
    // empty hit.
    if (parts.track.contains(at) && !parts.thumb.isEmpty() && !parts.thumb.contains(at))
        return {at.y < parts.thumb.y ? ListHit::Part::pageUp : ListHit::Part::pageDown};
    return {};
}

Size PixelLook::menuSize(std::span<const MenuState::Item> items) const {
    int widest = 0;
    int height = 0;
    for (const MenuState::Item& item : items) {
        widest = std::max(widest, font_.width(parseLabel(item.text)));
        height += itemHeight(item);
    }
    // E.g. a widest label of 60 with two items and a separator: 6 + 36 + 60 = 102 wide and 6 + 18
    // + 18 + 9 = 51 high.
    return {2 * menuBorder + 2 * menuTextInset + widest, 2 * menuBorder + height};
}

Rect PixelLook::menuItemRect(std::span<const MenuState::Item> items, int index) const {
    if (index < 0 || index >= static_cast<int>(items.size()))
        return {};
    int y = menuBorder;
    // Rows start below the top border and stack, each as high as its item.
    for (int i = 0; i < index; ++i)
        y += itemHeight(items[static_cast<std::size_t>(i)]);
    // Every row spans the menu between the side borders, insets included.
    const int width = menuSize(items).width - 2 * menuBorder;
    return {menuBorder, y, width, itemHeight(items[static_cast<std::size_t>(index)])};
}

int PixelLook::menuItemAt(std::span<const MenuState::Item> items, Point at) const {
    // The first row that holds the point wins, and each test sums the heights again; -1 when no
    // row holds it, as on the border.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (menuItemRect(items, i).contains(at))
            return i;
    return -1;
}

}  // namespace ui
