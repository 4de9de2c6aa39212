/*
 * The terminal Look: it turns dialog units into cells through the units helpers, measures text
 * with a pluggable function, and places the caption boxes in the window's top row and the
 * minimised tile at the desktop's bottom left. It answers hit tests for lists and menus and works
 * out the caret cells for buttons, check boxes and areas. The painter uses these same results, so
 * what is drawn and what is hit agree.
 */
#include "ui/looks/cells/cell_look.h"
#include "ui/looks/cells/cell_units.h"

#include <algorithm>

#include "ui/paint/appearance.h"
#include "ui/text/text_layout.h"

namespace ui {

namespace {

// In 3-D a button two or more rows tall gives its bottom row to the shadow, so the label is
// centred in one row less. At height 3, 3-D gives (3 - 2) / 2 = 0 and flat gives (3 - 1) / 2 = 1.
// At height 1 both give 0.
int labelRowOf(Rect button, bool threeD) {
    return threeD && button.height >= 2 ? (button.height - 2) / 2 : (button.height - 1) / 2;
}

}  // namespace

// By default a byte is one cell.
CellLook::CellLook()
    : measure_([](std::string_view text) { return static_cast<int>(text.size()); }) {}

Rect CellLook::place(units::UnitRect r) const {
    return units::toCells(r);
}

Rect CellLook::placeOwnSize(units::UnitRect r) const {
    return units::toCellsOfOwnSize(r);
}

Size CellLook::pictureSize(units::UnitRect at, Size pixels) const {
    return units::toCells({at.x, at.y, units::unitsFromPixelsX(pixels.width),
                           units::unitsFromPixelsY(pixels.height)})
        .size();
}

Point CellLook::fromPixels(Point pixels) const {
    return {units::columnOf(units::unitsFromPixelsX(pixels.x)),
            units::rowOf(units::unitsFromPixelsY(pixels.y))};
}

Size CellLook::toUnits(Size size) const {
    return {size.width * units::unitsPerColumn, size.height * units::unitsPerRow};
}

FrameMetrics CellLook::frameMetrics(bool) const {
    return {1, 1};
}

// Every box lies in the top row, at coordinates relative to the window. The system menu takes
// column 1, just inside the frame.
Rect CellLook::systemMenuBox(Size, const CaptionState& caption) const {
    if (!caption.titleBar || !caption.systemMenu)
        return {};
    return {1, 0, 1, 1};
}

Rect CellLook::closeBox(Size window, const CaptionState& caption) const {
    if (!caption.titleBar || !caption.closeBox)
        return {};
    // Close takes the last column inside the right frame. In a window 20 cells wide that is column
    // 18.
    return {window.width - 2, 0, 1, 1};
}

Rect CellLook::minimizeBox(Size window, const CaptionState& caption) const {
    if (!caption.titleBar || !caption.minimizeBox)
        return {};
    // Two columns left of close, with a free column between them. In a window 20 wide that is
    // column 16.
    return {window.width - 4, 0, 1, 1};
}

// The text and the boxes' columns, with room to spare either side.
int CellLook::captionedWidth(const CaptionState& caption) const {
    // textWidth uses the pluggable measure, so a wide glyph on a screen that reports it as wide
    // widens the window too.
    return textWidth(caption.caption) + 8;
}

// The tile stands at the desktop's bottom left: the icon, a column either
// side, and the caption in the row below.
Rect CellLook::minimizedTile(Size desktop) const {
    // The tile's bottom row is at desktop.height - 2, so the desktop's last row stays free. With a
    // client c rows tall, y = desktop.height - c - 2 and height = c + 1.
    const Size client = units::pictureCells(minimizedClientPixels, minimizedClientPixels);
    return {1, desktop.height - client.height - 2, client.width + 2, client.height + 1};
}

Rect CellLook::minimizedTileClient(Rect tile) const {
    // The client area is the tile's top rows, one column in from its left, above the caption row.
    const Size client = units::pictureCells(minimizedClientPixels, minimizedClientPixels);
    return {tile.x + 1, tile.y, client.width, client.height};
}

// The field's last cell is kept free for the caret.
Rect CellLook::editTextArea(Rect field) const {
    return {field.x, field.y, std::max(0, field.width - 1), field.height};
}

// The scroll bar, when present, is the rightmost column: its top cell scrolls up a line, its
// bottom cell down a line, and the track between them pages up above the middle and down from
// there. In a list 10 rows tall, rows 1 to 4 page up and rows 5 to 8 page down. Any other cell
// names the row, counted from the list's top.
ListHit CellLook::listHit(Rect list, const ListState& state, Point at) const {
    if (!list.contains(at))
        return {};
    if (state.scrollBar && at.x == list.right() - 1) {
        if (at.y == list.y)
            return {ListHit::Part::lineUp, 0};
        if (at.y == list.bottom() - 1)
            return {ListHit::Part::lineDown, 0};
        return {at.y - list.y < list.height / 2 ? ListHit::Part::pageUp : ListHit::Part::pageDown,
                0};
    }
    return {ListHit::Part::entry, at.y - list.y};
}

int CellLook::buttonLabelRow(Rect button) {
    // Static, so it reads the 3-D setting from appearance() rather than from an instance.
    return labelRowOf(button, appearance().threeD);
}

int CellLook::labelWidth(Label label) {
    return static_cast<int>(parseLabel(label.text, label.prefix).size());
}

// The label is centred in the body, which in 3-D is one column narrower because of the shadow. A
// button 11 wide in 3-D with a label two glyphs wide puts the caret at button.x + 4, the label's
// first glyph.
std::optional<Point> CellLook::pushButtonCaret(Rect button, Label label) const {
    const int bodyWidth = button.width - (appearance().threeD ? 1 : 0);
    return Point{button.x + (bodyWidth - labelWidth(label)) / 2, button.y + buttonLabelRow(button)};
}

int CellLook::checkBoxRow(Rect box, Label label) const {
    // The label is wrapped to the width left of checkBoxLabelOffset and its lines are centred in
    // the box. One line in a box 3 rows tall gives row 1, and more lines than rows give row 0.
    const auto lines = static_cast<int>(
        layoutText(*this, label.text, box.width - checkBoxLabelOffset(), label.prefix).size());
    return std::max(0, (box.height - lines) / 2);
}

std::optional<Point> CellLook::checkBoxCaret(Rect box, Label label) const {
    // Column 1 is the check mark between the brackets.
    return Point{box.x + 1, box.y + checkBoxRow(box, label)};
}

// A list's rows start at its top-left cell: the cursor stands on the first
// letter of the top shown entry, where a screen reader reading at the cursor
// finds what the list shows.
std::optional<Point> CellLook::areaCaret(Rect area) const {
    return area.origin();
}

// Four extra columns hold the frame and a blank either side of the text, and two extra rows hold
// the top and bottom frame lines.
Size CellLook::menuSize(std::span<const MenuState::Item> items) const {
    int width = 0;
    for (const MenuState::Item& item : items)
        width = std::max(width, labelWidth({item.text}));
    return {width + 4, static_cast<int>(items.size()) + 2};
}

// at is relative to the menu: row 0 is the top frame, so item i is on row i + 1, and the frame
// rows return -1.
int CellLook::menuItemAt(std::span<const MenuState::Item> items, Point at) const {
    if (at.y < 1 || at.y > static_cast<int>(items.size()))
        return -1;
    return at.y - 1;
}

}  // namespace ui
