/*
 * Paints windows, controls, menus and minimised tiles into a CellCanvas, using box-drawing and
 * block characters for frames, shadows and scroll bars. Text comes in as Windows-1252 and becomes
 * Unicode one byte per cell. Each method first passes its rectangle through onCanvas and takes its
 * measures from look_, so label rows, carets and boxes land where the look's hit tests expect.
 * clipped() narrows the canvas clip around text that must not spill over its neighbours.
 */
#include "ui/looks/cells/cell_painter.h"

#include <algorithm>
#include <string>

#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"
#include "ui/text/cp1252.h"

namespace ui {

// The clip is intersected with the current one, so nested calls can only narrow it, and it is
// restored after paint returns.
template <class Paint>
void CellPainter::clipped(Rect area, Paint paint) {
    const Rect saved = canvas_.clip();
    canvas_.setClip(area.intersected(saved));
    paint();
    canvas_.setClip(saved);
}

void CellPainter::glyphs(Point p, const GlyphLine& line, Color fg, Color bg, CellStyle style) {
    for (const Glyph& glyph : line) {
        // A mnemonic glyph gets the underline added to whatever style the caller asked for.
        canvas_.set(p, Cell{cp1252::toUnicode(glyph.byte), fg, bg,
                            glyph.mnemonic ? style | CellStyle::underline : style});
        ++p.x;
    }
}

// The edges are drawn first and the corners last, so the corners overwrite the edge ends. Every
// cell gets the button-face background.
void CellPainter::box(Rect r, Color line) {
    const Color face = palette::buttonFace;
    for (int x = r.x + 1; x < r.right() - 1; ++x) {
        canvas_.set({x, r.y}, Cell{U'─', line, face});
        canvas_.set({x, r.bottom() - 1}, Cell{U'─', line, face});
    }
    for (int y = r.y + 1; y < r.bottom() - 1; ++y) {
        canvas_.set({r.x, y}, Cell{U'│', line, face});
        canvas_.set({r.right() - 1, y}, Cell{U'│', line, face});
    }
    canvas_.set({r.x, r.y}, Cell{U'┌', line, face});
    canvas_.set({r.right() - 1, r.y}, Cell{U'┐', line, face});
    canvas_.set({r.x, r.bottom() - 1}, Cell{U'└', line, face});
    canvas_.set({r.right() - 1, r.bottom() - 1}, Cell{U'┘', line, face});
}

void CellPainter::fillDesktop(Rect area) {
    canvas_.fill(onCanvas(area), Cell{U' ', palette::windowText, palette::desktop});
}

void CellPainter::fillFace(Rect area) {
    canvas_.fill(onCanvas(area), Cell{U' ', palette::windowText, palette::buttonFace});
}

// Every shape is one line of the shadow's colour: a cell has no room for two.
void CellPainter::frame(Rect r, FrameShape) {
    // A box needs at least two cells each way for its corners, so smaller rectangles are left
    // unpainted.
    if (r.width >= 2 && r.height >= 2)
        box(onCanvas(r), palette::buttonShadow);
}

void CellPainter::windowFrame(Rect rect, const CaptionState& caption) {
    const Rect window = onCanvas(rect);
    const bool threeD = appearance().threeD;
    const Color face = palette::buttonFace;
    // In 3-D the left and top lines are white and the right and bottom the shadow, as if lit from
    // the top left. In the flat look both are the text colour.
    const Color edge = threeD ? palette::buttonShadow : palette::windowText;
    const Color light = threeD ? palette::white : palette::windowText;
    canvas_.fill(window, Cell{U' ', palette::windowText, face});
    // Sides and bottom.
    for (int y = window.y + 1; y < window.bottom() - 1; ++y) {
        canvas_.set({window.x, y}, Cell{U'│', light, face});
        canvas_.set({window.right() - 1, y}, Cell{U'│', edge, face});
    }
    for (int x = window.x + 1; x < window.right() - 1; ++x)
        canvas_.set({x, window.bottom() - 1}, Cell{U'─', edge, face});
    canvas_.set({window.x, window.bottom() - 1}, Cell{U'└', light, face});
    canvas_.set({window.right() - 1, window.bottom() - 1}, Cell{U'┘', edge, face});

    // Without a title bar, the top row is an ordinary frame line instead of a bar.
    if (!caption.titleBar) {
        for (int x = window.x + 1; x < window.right() - 1; ++x)
            canvas_.set({x, window.y}, Cell{U'─', light, face});
        canvas_.set({window.x, window.y}, Cell{U'┌', light, face});
        canvas_.set({window.right() - 1, window.y}, Cell{U'┐', edge, face});
        return;
    }
    // An inactive caption bar takes the shadow colour.
    const Color bar = caption.active ? palette::activeCaption : palette::buttonShadow;
    canvas_.fill({window.x, window.y, window.width, 1}, Cell{U' ', palette::captionText, bar});
    // The sides are lines through the middle of their cells: the bar ends there
    // too, its corner cells half face and half bar.
    canvas_.set({window.x, window.y}, Cell{U'▌', face, bar});
    canvas_.set({window.right() - 1, window.y}, Cell{U'▐', face, bar});
    const Size size = window.size();
    // The look gives each box relative to the window, so each is moved to the window's place. An
    // absent box is empty and is not drawn.
    const Rect menuBox = look_.systemMenuBox(size, caption).translated(window.x, window.y);
    const Rect close = look_.closeBox(size, caption).translated(window.x, window.y);
    const Rect minimize = look_.minimizeBox(size, caption).translated(window.x, window.y);
    if (!menuBox.isEmpty())
        canvas_.set(menuBox.origin(), Cell{U'≡', palette::windowText, face});
    if (!close.isEmpty())
        canvas_.set(close.origin(), Cell{U'×', palette::windowText, face});
    if (!minimize.isEmpty())
        canvas_.set(minimize.origin(), Cell{U'_', palette::windowText, face});
    // Column 3 is past the left frame, the system-menu box at column 1, and a blank between them.
    const int left = window.x + 3;
    // The caption stops one column before the leftmost box on the right. In a window 20 wide with
    // both boxes, minimise is at 16, so the caption fills columns 3 to 14.
    const int right = !minimize.isEmpty() ? minimize.x - 1
                      : !close.isEmpty()  ? close.x - 1
                                          : window.right() - 1;
    // The clip keeps a long caption from running over the boxes and the right frame.
    clipped(Rect{left, window.y, right - left, 1}, [&] {
        canvas_.text({left, window.y}, cp1252::toUnicode(caption.caption), palette::captionText,
                     bar, CellStyle::bold);
    });
}

// In the 3-D look a button is a white body with a half-block shadow below and
// a full-block one at its right; pressed, the body moves into the shadow.
void CellPainter::pushButton(Rect rect, Label label, const ButtonState& state) {
    const Rect r = onCanvas(rect);
    const bool threeD = appearance().threeD;
    // The shadow is drawn only when the button is tall enough to spare a row and is not pressed.
    const bool shadow = threeD && r.height >= 2 && !state.pressed;
    const int bodyHeight = threeD && r.height >= 2 ? r.height - 1 : r.height;
    // A pressed 3-D button's body moves one cell right and one down, into the cells the shadow
    // held.
    const int shift = state.pressed && threeD ? 1 : 0;
    // In 3-D the body is always one column narrower. For a 10 x 3 unpressed button, the body is 9
    // x 2, the half-block shadow fills columns 1 to 9 of row 2, and the full-block one fills
    // column 9 of row 1.
    const Rect body{r.x + shift, r.y + shift, r.width - (threeD ? 1 : 0), bodyHeight};
    const Color face = threeD ? palette::white : palette::buttonFace;
    canvas_.fill(body, Cell{U' ', palette::windowText, face});
    if (shadow) {
        for (int x = r.x + 1; x < r.right(); ++x)
            canvas_.set({x, r.y + bodyHeight},
                        Cell{U'▀', palette::buttonShadow, palette::buttonFace});
        for (int y = r.y + 1; y < r.y + bodyHeight; ++y)
            canvas_.set({r.right() - 1, y}, Cell{U'█', palette::buttonShadow, palette::buttonFace});
    }
    // The row comes from the outer rectangle but is added to body.y, so a pressed label moves down
    // with the body.
    const int row = body.y + CellLook::buttonLabelRow(r);
    if (state.isDefault) {
        canvas_.set({body.x, row}, Cell{U'[', palette::windowText, face, CellStyle::bold});
        canvas_.set({body.right() - 1, row},
                    Cell{U']', palette::windowText, face, CellStyle::bold});
    }
    const GlyphLine shown = parseLabel(label.text, label.prefix);
    // Centred over the body's width, the same sum pushButtonCaret uses, so the caret sits on the
    // label's first glyph when the button is not pressed.
    const int x = body.x + (body.width - look_.labelWidth(label)) / 2;
    const Color fg = state.enabled ? palette::windowText : palette::buttonShadow;
    glyphs({x, row}, shown, fg, face, state.focused ? CellStyle::bold : CellStyle::plain);
}

void CellPainter::editField(Rect rect, const EditFieldState& state) {
    const Rect r = onCanvas(rect);
    const Color fg = state.enabled ? palette::windowText : palette::buttonShadow;
    canvas_.fill(r, Cell{U' ', fg, palette::window});
    const std::string_view text = state.text;
    // Clamping to the text's length keeps substr from throwing when firstShown is past the end.
    const std::size_t offset = std::min(text.size(), state.firstShown);
    clipped(r, [&] {
        canvas_.text(r.origin(), cp1252::toUnicode(text.substr(offset)), fg, palette::window);
        // The selection shows reversed.
        const std::size_t from = std::min(state.selectionFrom, state.selectionTo);
        const std::size_t to = std::max(state.selectionFrom, state.selectionTo);
        if (from == to)
            return;
        // The selection is cut to the shown part. With "abcdef", firstShown 2 and a selection from
        // 1 to 4, start is 2 and end is 4, so "cd" is reversed from the field's first cell.
        const std::size_t start = std::min(std::max(from, offset), text.size());
        const std::size_t end = std::min(std::max(to, start), text.size());
        const int x = r.x + static_cast<int>(start - offset);  // a character a cell
        canvas_.text({x, r.y}, cp1252::toUnicode(text.substr(start, end - start)), fg,
                     palette::window, CellStyle::reverse);
    });
}

void CellPainter::checkBox(Rect rect, Label label, bool checked, const ButtonState& state) {
    const Rect r = onCanvas(rect);
    const Color fg = state.enabled ? palette::windowText : palette::buttonShadow;
    canvas_.fill(r, Cell{U' ', fg, palette::buttonFace});
    // The same row that checkBoxCaret uses, so the caret lands on the check mark.
    const int top = r.y + look_.checkBoxRow(r, label);
    canvas_.set({r.x, top}, Cell{U'[', fg, palette::window});
    canvas_.set({r.x + 1, top}, Cell{checked ? U'X' : U' ', fg, palette::window, CellStyle::bold});
    canvas_.set({r.x + 2, top}, Cell{U']', fg, palette::window});
    const int offset = look_.checkBoxLabelOffset();
    int y = top;
    for (const GlyphLine& line : layoutText(look_, label.text, r.width - offset, label.prefix)) {
        // Lines past the bottom of the box are dropped.
        if (y >= r.bottom())
            break;
        glyphs({r.x + offset, y++}, line, fg, palette::buttonFace,
               state.focused ? CellStyle::bold : CellStyle::plain);
    }
}

void CellPainter::list(Rect rect, const ListState& state) {
    const Rect r = onCanvas(rect);
    canvas_.fill(r, Cell{U' ', palette::windowText, palette::window});
    // The scroll bar's column is kept out of the text's clip.
    const int textWidth = r.width - (state.scrollBar ? 1 : 0);
    clipped(Rect{r.x, r.y, textWidth, r.height}, [&] {
        for (int row = 0; row < r.height; ++row) {
            // Rows show entries from state.top onwards, and painting stops at the last entry.
            const std::size_t index = state.top + static_cast<std::size_t>(row);
            if (index >= state.entries.size())
                break;
            const bool selected = state.selection == index;
            const Color fg = selected ? palette::white : palette::windowText;
            const Color bg = selected ? palette::navy : palette::window;
            if (selected)
                canvas_.fill({r.x, r.y + row, textWidth, 1}, Cell{U' ', fg, bg});
            canvas_.text({r.x, r.y + row}, cp1252::toUnicode(state.entries[index]), fg, bg);
        }
    });
    // A bar needs at least two rows for its two arrows.
    if (!state.scrollBar || r.height < 2)
        return;
    // The focus shows on the scroll bar, in the colours of an active caption:
    // the keys now move the list, and no entry looks selected.
    const int barX = r.right() - 1;
    const Color face = state.focused ? palette::activeCaption : palette::buttonFace;
    const Color arrows = state.focused ? palette::captionText : palette::windowText;
    const Color track = state.focused ? palette::captionText : palette::buttonShadow;
    canvas_.set({barX, r.y}, Cell{U'▲', arrows, face});
    canvas_.set({barX, r.bottom() - 1}, Cell{U'▼', arrows, face});
    const int trackRows = r.height - 2;
    for (int y = 0; y < trackRows; ++y)
        canvas_.set({barX, r.y + 1 + y}, Cell{U'░', track, face});
    const auto rows = static_cast<std::size_t>(r.height);
    // maxTop is the largest top that still fills every row. 30 entries in 10 rows give 20.
    const std::size_t maxTop = state.entries.size() > rows ? state.entries.size() - rows : 0;
    if (trackRows > 0 && maxTop > 0) {
        // The thumb's place in the track is proportional to top / maxTop, scaled over trackRows -
        // 1 so it never passes the last track cell. With 8 track rows, top 10 of 20 gives 10 * 7 /
        // 20 = 3, the fourth track cell.
        const auto thumb =
            static_cast<int>(state.top * static_cast<std::size_t>(trackRows - 1) / maxTop);
        canvas_.set({barX, r.y + 1 + thumb}, Cell{U'█', track, face});
    }
}

void CellPainter::groupBox(Rect rect, Label label) {
    const Rect r = onCanvas(rect);
    if (r.width < 2 || r.height < 2)
        return;
    box(r, appearance().threeD ? palette::buttonShadow : palette::windowText);
    GlyphLine shown = parseLabel(label.text, label.prefix);
    // The label starts at column 2 and is cut to width - 4, which leaves a line cell and the
    // corner at the right end. A box 10 wide allows 6 glyphs, in columns 2 to 7.
    const auto room = static_cast<std::size_t>(std::max(0, r.width - 4));
    if (shown.size() > room)
        shown.resize(room);
    if (!shown.empty())
        glyphs({r.x + 2, r.y}, shown, palette::windowText, palette::buttonFace);
}

void CellPainter::progressBar(Rect rect, int low, int high, int position) {
    const Rect r = onCanvas(rect);
    canvas_.fill(r, Cell{U' ', palette::navy, palette::window});
    const int span = high - low;
    // The filled width is proportional to position - low over high - low. Width 20 with a range of
    // 0 to 100 and position 45 fills 9 cells. An empty or reversed range fills none.
    const int filled = span > 0 ? r.width * (position - low) / span : 0;
    canvas_.fill({r.x, r.y, filled, r.height}, Cell{U'█', palette::navy, palette::window});
}

void CellPainter::text(Rect rect, Label label, TextAlign align, bool enabled, bool middle) {
    const Rect r = onCanvas(rect);
    clipped(r, [&] {
        // The lines are wrapped to the rectangle's width. With middle set, the block is centred in
        // the height, and each line is centred on its own when align is centre.
        const std::vector<GlyphLine> lines =
            paragraphLines(look_, label.text, r.width, label.prefix);
        int y = r.y;
        if (middle)
            y += std::max(0, (r.height - static_cast<int>(lines.size())) / 2);
        const Color fg = enabled ? palette::windowText : palette::buttonShadow;
        for (const GlyphLine& line : lines) {
            const auto width = static_cast<int>(line.size());
            const int x = align == TextAlign::centre ? r.x + (r.width - width) / 2 : r.x;
            glyphs({x, y++}, line, fg, palette::buttonFace);
        }
    });
}

// The picture source draws straight into the canvas, and its result says whether the picture could
// be shown. An unknown kind gives false.
bool CellPainter::picture(Rect rect, const PictureRef& picture) {
    const Rect r = onCanvas(rect);
    const PictureSource& source = pictureSource();
    switch (picture.kind) {
        case PictureRef::Kind::bitmap:
            return source.paintBitmap(picture.resource, canvas_, r);
        case PictureRef::Kind::icon:
            return source.paintIcon(picture.resource, canvas_, r);
        case PictureRef::Kind::clipFrame:
            return source.paintClipFrame(picture.resource, picture.frame, canvas_, r);
    }
    return false;
}

// A named placeholder stands for a picture control's picture; an icon that a
// program draws itself and that cannot be had shows as a shaded square.
void CellPainter::placeholder(Rect rect, std::string_view name) {
    const Rect r = onCanvas(rect);
    // An empty name is the undrawable icon's shaded square, in a darker shade than a named
    // placeholder.
    if (name.empty()) {
        canvas_.fill(r, Cell{U'▒', palette::navy, palette::buttonFace});
        return;
    }
    canvas_.fill(r, Cell{U'░', palette::buttonShadow, palette::buttonFace});
    clipped(r, [&] {
        canvas_.text(r.origin(), cp1252::toUnicode(name), palette::windowText, palette::buttonFace);
    });
}

void CellPainter::menu(Rect rect, const MenuState& state) {
    const Rect r = onCanvas(rect);
    const Color face = palette::buttonFace;
    canvas_.fill(r, Cell{U' ', palette::windowText, face});
    box(r, palette::windowText);
    // Item i is drawn on row i + 1 and its text at column 2, matching menuItemAt and the width
    // menuSize allows. An item with empty text is drawn as a separator line.
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        const MenuState::Item& item = state.items[i];
        const int y = r.y + 1 + static_cast<int>(i);
        if (item.text.empty()) {
            for (int x = r.x + 1; x < r.right() - 1; ++x)
                canvas_.set({x, y}, Cell{U'─', palette::windowText, face});
            continue;
        }
        const bool lit = static_cast<int>(i) == state.highlighted;
        const Color fg = !item.enabled ? palette::buttonShadow
                         : lit         ? palette::white
                                       : palette::windowText;
        const Color bg = lit ? palette::navy : face;
        canvas_.fill({r.x + 1, y, r.width - 2, 1}, Cell{U' ', fg, bg});
        glyphs({r.x + 2, y}, parseLabel(item.text), fg, bg);
    }
}

void CellPainter::minimizedTile(Rect rect, std::string_view caption) {
    const Rect tile = onCanvas(rect);
    // The tile starts in the desktop colour; the caption row below is then painted over it,
    // clipped to the tile's width.
    canvas_.fill(tile, Cell{U' ', palette::captionText, palette::desktop});
    // The caption in the row below the icon.
    const Rect label{tile.x, tile.bottom() - 1, tile.width, 1};
    clipped(label, [&] {
        canvas_.fill(label, Cell{U' ', palette::captionText, palette::activeCaption});
        canvas_.text(label.origin(), cp1252::toUnicode(caption), palette::captionText,
                     palette::activeCaption);
    });
}

}  // namespace ui
