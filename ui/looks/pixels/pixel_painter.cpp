/*
 * Paints the classic look's surfaces and controls onto a PixelCanvas. A pen built over the canvas
 * and the look's font does the drawing, PixelLook gives the geometry, and EdgeStyle gives the
 * face, edge shapes and greyed ink. Most methods fill first, draw edges over the fill and draw
 * text last, often inside a ClipTo scope that keeps the pen inside a rectangle until the scope
 * ends. list and scrollBar paint from the same listParts that listHit tests. windowFrame moves the
 * look's window-relative caption parts to the window's place.
 */
#include "ui/looks/pixels/pixel_painter.h"

#include <algorithm>
#include <string>

#include "ui/paint/picture_source.h"
#include "ui/text/text_layout.h"

namespace ui {

namespace {

// Zero when there are no lines.
int widestLine(const std::vector<GlyphLine>& lines, const pixel::BitmapFont& font) {
    int widest = 0;
    for (const GlyphLine& line : lines)
        widest = std::max(widest, font.width(line));
    return widest;
}

}  // namespace

PixelPainter::PixelPainter(PixelCanvas& canvas, const PixelLook& look)
    : PixelPainter(canvas, look, EdgeStyle::current()) {}

PixelPainter::PixelPainter(PixelCanvas& canvas, const PixelLook& look, const EdgeStyle& style)
    : look_(look), style_(style), pen_(canvas, look.font()) {}

void PixelPainter::labelLine(Point at, const GlyphLine& line, bool enabled) {
    // Disabled text takes the style's greyed ink instead of the window text colour.
    if (enabled)
        pen_.glyphs(at, line, ColorRole::windowText);
    else
        pen_.glyphs(at, line, style_.greyedInk);
}

void PixelPainter::field(Rect r, ColorRole inside) {
    // The inside reaches under the edge's inner ring, which a one-line edge leaves showing.
    pen_.fill(r.inset(1), inside);
    // The edge is drawn after the fill so that its rings lie on top of it.
    pen_.edge(r, style_.sunken);
}

// ---- Surfaces and frames ----

void PixelPainter::fillDesktop(Rect area) {
    pen_.fill(area, ColorRole::desktop);
}

void PixelPainter::fillFace(Rect area) {
    pen_.fill(area, style_.face);
}

void PixelPainter::frame(Rect r, FrameShape shape) {
    pen_.edge(r, style_.frame(shape));
}

void PixelPainter::captionButton(Rect box, glyphs::Pattern glyph) {
    pen_.fill(box, style_.face);
    pen_.edge(box, style_.button);
    // The size comes from the pattern: width from its first row, height from its row count. E.g.
    // an 8 x 7 glyph in a 16 x 14 box stands at offset ((16 - 8 - 1) / 2, (14 - 7 - 1) / 2) = (3,
    // 3).
    const int glyphWidth = static_cast<int>(glyph.front().size());
    const int glyphHeight = static_cast<int>(glyph.size());
    // Centred, a pixel up and left of the middle as the classic boxes have it.
    pen_.pattern(
        {box.x + (box.width - glyphWidth - 1) / 2, box.y + (box.height - glyphHeight - 1) / 2},
        glyph, ColorRole::buttonText);
}

void PixelPainter::windowFrame(Rect window, const CaptionState& caption) {
    // The whole window gets the face first; the edge, bar, icon, text and boxes are painted over
    // it in that order.
    pen_.fill(window, style_.face);
    if (!caption.titleBar) {
        pen_.edge(window, style_.line);
        return;
    }
    pen_.edge(window, style_.dialog);
    const Size size = window.size();
    // The look's caption rectangles are relative to the window's top-left; placed moves them to
    // the window's place on the canvas.
    const auto placed = [&window](Rect r) { return r.translated(window.x, window.y); };
    pen_.fill(placed(look_.captionBar(size)),
              caption.active ? ColorRole::activeCaption : ColorRole::inactiveCaption);

    const Rect menuBox = placed(look_.systemMenuBox(size, caption));
    // Without a box or a small image from the picture source, that corner keeps the bar's colour.
    if (!menuBox.isEmpty() && caption.icon) {
        if (const image::Image* icon =
                pictureSource().iconImage(caption.icon.resource, PixelLook::smallIconSize)) {
            const ClipTo clip(pen_, menuBox);
            pen_.picture(menuBox.origin(), *icon);
        }
    }
    {
        const Rect text = placed(look_.captionTextArea(size, caption));
        const ClipTo clip(pen_, text);
        // The text is centred in the bar's height and cut at the text area, so a long caption
        // stops short of the boxes.
        pen_.glyphs({text.x, text.y + (text.height - font().height()) / 2},
                    parseLabel(caption.caption, false),
                    caption.active ? ColorRole::activeCaptionText : ColorRole::inactiveCaptionText,
                    true);
    }
    if (const Rect minimize = placed(look_.minimizeBox(size, caption)); !minimize.isEmpty())
        captionButton(minimize, glyphs::minimize);
    if (const Rect close = placed(look_.closeBox(size, caption)); !close.isEmpty())
        captionButton(close, glyphs::close);
}

// ---- Controls ----

void PixelPainter::pushButton(Rect r, Label label, const ButtonState& state) {
    const PressedButton& pressed = style_.pressed;
    pen_.fill(r, style_.face);
    Rect body = r;
    // The default button, and a pressed one in styles that outline it, get a 1-pixel frame
    // outline, and their body shrinks by a pixel inside it.
    if (state.isDefault || (state.pressed && pressed.outlined)) {
        pen_.outline(r, ColorRole::windowFrame);
        body = r.inset(1);
    }
    if (state.pressed) {
        // A pressed style may give the body its own colour; otherwise the face from above shows
        // through.
        if (pressed.body)
            pen_.fill(body, *pressed.body);
        pen_.edge(body, pressed.edge);
    } else {
        pen_.edge(body, style_.button);
    }
    const GlyphLine line = parseLabel(label.text, label.prefix);
    const int shift = state.pressed ? pressed.labelShift : 0;
    // E.g. a 75 x 23 button, text 30 wide, font 13 high and a shift of 1: the label starts at (r.x
    // + 23, r.y + 6).
    const Point at{r.x + (r.width - font().width(line)) / 2 + shift,
                   r.y + (r.height - font().height()) / 2 + shift};
    {
        // The label is cut inside the 2-pixel edge.
        const ClipTo clip(pen_, r.inset(2));
        if (state.pressed && pressed.ink)
            pen_.glyphs(at, line, *pressed.ink);
        else
            labelLine(at, line, state.enabled);
    }
    if (state.focused)
        pen_.dottedRectangle(r.inset(4), ColorRole::windowText);
}

void PixelPainter::editField(Rect r, const EditFieldState& state) {
    // A disabled field is face-coloured inside.
    field(r, state.enabled ? ColorRole::window : style_.face);
    const Rect area = look_.editTextArea(r);
    const ClipTo clip(pen_, r.inset(PixelLook::editBorder));
    // The selection may run either way; it is put in order as the half-open range [from, to).
    const std::size_t from = std::min(state.selectionFrom, state.selectionTo);
    const std::size_t to = std::max(state.selectionFrom, state.selectionTo);
    int x = area.x;
    // Each byte is drawn alone and moves x by its glyph's advance, so a selected character's
    // highlight is exactly that wide. The loop stops once x reaches the area's right end; later
    // glyphs are cut by the clip.
    for (std::size_t i = state.firstShown; i < state.text.size() && x < area.right(); ++i) {
        const auto byte = static_cast<unsigned char>(state.text[i]);
        const int advance = font().glyph(byte).advance;
        const bool selected = i >= from && i < to;
        if (selected)
            pen_.fill({x, area.y, advance, area.height}, ColorRole::highlight);
        const ColorRole ink = !state.enabled ? ColorRole::grayText
                              : selected     ? ColorRole::highlightText
                                             : ColorRole::windowText;
        pen_.glyphs({x, area.y}, GlyphLine{{byte, false}}, ink);
        x += advance;
    }
    // The caret is drawn only when it lies between the first shown byte and the text's end: a
    // 1-pixel bar after the width of text[firstShown, caret).
    if (state.caret && *state.caret >= state.firstShown && *state.caret <= state.text.size()) {
        const std::string_view before =
            state.text.substr(state.firstShown, *state.caret - state.firstShown);
        pen_.fill({area.x + font().width(before), area.y, 1, area.height}, ColorRole::windowText);
    }
}

void PixelPainter::checkBox(Rect r, Label label, bool checked, const ButtonState& state) {
    // The label starts past the box and a gap, 13 + 4 = 17 pixels in, and wraps to the width left.
    const int textX = r.x + look_.checkBoxLabelOffset();
    const std::vector<GlyphLine> lines =
        layoutText(look_, label.text, r.right() - textX, label.prefix);
    const int textHeight = static_cast<int>(lines.size()) * font().height();
    // The text block is centred in r and the box stands at the text's top; a block taller than r
    // starts at r's top.
    const int top = r.y + std::max(0, (r.height - textHeight) / 2);
    const ClipTo clip(pen_, r);

    const Rect box{r.x, top, PixelLook::checkBoxSize, PixelLook::checkBoxSize};
    // The box turns face-coloured while pressed, as well as when disabled.
    const bool grey = !state.enabled || state.pressed;
    field(box, grey ? style_.face : ColorRole::window);
    if (checked) {
        const CheckMark& mark = style_.checkMark;
        pen_.pattern({box.x + mark.at.x, box.y + mark.at.y}, mark.pattern,
                     state.enabled ? ColorRole::windowText : ColorRole::grayText);
    }
    int y = top;
    for (const GlyphLine& line : lines) {
        labelLine({textX, y}, line, state.enabled);
        y += font().height();
    }
    // The focus rectangle encloses the text lines, a pixel outside them, and only when there is a
    // label.
    if (state.focused && !lines.empty())
        pen_.dottedRectangle({textX - 1, top - 1, widestLine(lines, font()) + 2, textHeight + 2},
                             ColorRole::windowText);
}

void PixelPainter::scrollArrow(Rect button, glyphs::Pattern arrow, bool enabled) {
    pen_.fill(button, style_.face);
    pen_.edge(button, style_.raised);
    // The arrow pattern is centred as a 7 x 4 shape, e.g. at (4, 6) in a 16 x 16 button.
    const Point at{button.x + (button.width - 7) / 2, button.y + (button.height - 4) / 2};
    if (enabled)
        pen_.pattern(at, arrow, ColorRole::buttonText);
    else
        pen_.pattern(at, arrow, style_.greyedInk);
}

void PixelPainter::scrollBar(const PixelLook::ListParts& parts) {
    if (parts.bar.isEmpty())
        return;
    // The track is dithered from two colours first; arrows and thumb go on top.
    pen_.dither(parts.track, style_.trackEven, style_.trackOdd);
    // The arrows look enabled only when there is a thumb, that is, when the list scrolls and its
    // track is long enough.
    const bool scrolls = !parts.thumb.isEmpty();
    scrollArrow(parts.lineUp, glyphs::upArrow, scrolls);
    scrollArrow(parts.lineDown, glyphs::downArrow, scrolls);
    if (scrolls) {
        pen_.fill(parts.thumb, style_.face);
        pen_.edge(parts.thumb, style_.raised);
    }
}

void PixelPainter::list(Rect r, const ListState& state) {
    const PixelLook::ListParts parts = look_.listParts(r, state);
    field(r, ColorRole::window);
    {
        const ClipTo clip(pen_, parts.rows);
        const int rowHeight = look_.listRowHeight();
        int y = parts.rows.y;
        // Rows are drawn from state.top down until the entries end or a row would start below the
        // row area; the clip cuts a partial last row.
        for (std::size_t index = state.top; index < state.entries.size() && y < parts.rows.bottom();
             ++index, y += rowHeight) {
            const bool selected = state.selection == index;
            if (selected)
                pen_.fill({parts.rows.x, y, parts.rows.width, rowHeight}, ColorRole::highlight);
            pen_.glyphs({parts.rows.x + 2, y}, parseLabel(state.entries[index], false),
                        selected ? ColorRole::highlightText : ColorRole::windowText);
        }
        // The keys move the list: its rows take the dotted focus rectangle.
        if (state.focused)
            pen_.dottedRectangle(parts.rows, ColorRole::windowText);
    }
    // The scroll bar is painted outside the rows' clip, after the field's edge.
    scrollBar(parts);
}

void PixelPainter::groupBox(Rect r, Label label) {
    // The frame runs through the middle of the label's line.
    const Rect box{r.x, r.y + font().height() / 2, r.width, r.height - font().height() / 2};
    pen_.edge(box, style_.etched);
    const GlyphLine line = parseLabel(label.text, label.prefix);
    if (line.empty())
        return;
    constexpr int labelInset = 8;
    constexpr int gap = 2;
    // The clip keeps the label 6 pixels in from each side, so a long label leaves the frame's
    // corners. The face patch, 2 pixels wider than the text on each side, breaks the frame's line
    // under it. E.g. for r.x 10, the patch starts at 16 and the text at 18.
    const ClipTo clip(
        pen_, {r.x + labelInset - gap, r.y, r.width - 2 * (labelInset - gap), font().height()});
    pen_.fill({r.x + labelInset - gap, r.y, font().width(line) + 2 * gap, font().height()},
              style_.face);
    pen_.glyphs({r.x + labelInset, r.y}, line, ColorRole::windowText);
}

void PixelPainter::progressBar(Rect r, int low, int high, int position) {
    // A thin edge, a pixel of face, then blocks two-thirds as wide as they are
    // high with two pixels between them.
    pen_.edge(r, style_.thin);
    pen_.fill(r.inset(1), style_.face);
    const Rect area = r.inset(2);
    const int span = high - low;
    // With no range or no room inside, only the edge and face are drawn.
    if (span <= 0 || area.isEmpty())
        return;
    // Computed in long long before dividing, with the position held in range; e.g. a width of 100,
    // range 0..10 and position 3 fill 30 pixels.
    const int filled = static_cast<int>(static_cast<long long>(area.width) *
                                        std::clamp(position - low, 0, span) / span);
    // E.g. a height of 15 gives 10-pixel blocks every 12 pixels. A block that starts before the
    // filled end is drawn whole, cut only at the area's right end.
    const int block = std::max(1, area.height * 2 / 3);
    constexpr int gap = 2;
    for (int x = area.x; x < area.x + filled; x += block + gap)
        pen_.fill({x, area.y, std::min(block, area.right() - x), area.height},
                  ColorRole::highlight);
}

void PixelPainter::text(Rect r, Label label, TextAlign align, bool enabled, bool middle) {
    const ClipTo clip(pen_, r);
    const std::vector<GlyphLine> lines = paragraphLines(look_, label.text, r.width, label.prefix);
    int y = r.y;
    if (middle)
        y += std::max(0, (r.height - static_cast<int>(lines.size()) * font().height()) / 2);
    for (const GlyphLine& line : lines) {
        // Lines that would start at or below r's bottom are skipped; the clip cuts a partial one.
        if (y >= r.bottom())
            break;
        // Only centre alignment moves a line; any other alignment starts it at r's left.
        const int x = align == TextAlign::centre ? r.x + (r.width - font().width(line)) / 2 : r.x;
        labelLine({x, y}, line, enabled);
        y += font().height();
    }
}

bool PixelPainter::picture(Rect r, const PictureRef& ref) {
    const PictureSource& source = pictureSource();
    const image::Image* image = nullptr;
    switch (ref.kind) {
        case PictureRef::Kind::bitmap:
            image = source.bitmapImage(ref.resource);
            break;
        case PictureRef::Kind::icon:
            image = source.iconImage(ref.resource, ref.iconSize);
            break;
        case PictureRef::Kind::clipFrame:
            image = source.clipFrameImage(ref.resource, ref.frame);
            break;
    }
    // When the source has no image, nothing is painted and the result is false.
    if (image == nullptr)
        return false;
    // Bitmaps and icons stand at the top-left; a clip's frame is centred.
    Point at = r.origin();
    if (ref.kind == PictureRef::Kind::clipFrame)
        at = {r.x + (r.width - image->width) / 2, r.y + (r.height - image->height) / 2};
    const ClipTo clip(pen_, r);
    pen_.picture(at, *image);
    return true;
}

void PixelPainter::placeholder(Rect r, std::string_view name) {
    pen_.fill(r, style_.face);
    pen_.outline(r, ColorRole::buttonShadow);
    const ClipTo clip(pen_, r.inset(1));
    // The name stands 2 pixels in, cut inside the 1-pixel outline.
    pen_.glyphs({r.x + 2, r.y + 2}, parseLabel(name, false), ColorRole::windowText);
}

void PixelPainter::menu(Rect r, const MenuState& state) {
    pen_.fill(r, style_.face);
    pen_.edge(r, style_.raised);
    const ClipTo clip(pen_, r);
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        const MenuState::Item& item = state.items[static_cast<std::size_t>(i)];
        // Row rectangles are relative to the menu's top-left and are moved to r.
        const Rect row = look_.menuItemRect(state.items, i).translated(r.x, r.y);
        if (item.text.empty()) {
            // The separator's rule sits a pixel above the row's middle, e.g. 3 pixels down in a
            // 9-pixel row.
            pen_.rule(row.x, row.y + row.height / 2 - 1, row.width, style_.separator);
            continue;
        }
        const bool lit = i == state.highlighted;
        if (lit)
            pen_.fill(row, ColorRole::highlight);
        const GlyphLine line = parseLabel(item.text);
        const Point at{row.x + PixelLook::menuTextInset,
                       row.y + (row.height - font().height()) / 2};
        if (lit)
            pen_.glyphs(at, line, item.enabled ? ColorRole::highlightText : ColorRole::grayText);
        else
            labelLine(at, line, item.enabled);
    }
}

// The tile of a dialog minimised on the toolkit's own desktop: the icon's
// square on the desktop, and the caption on a bar beneath it.
void PixelPainter::minimizedTile(Rect tile, std::string_view caption) {
    // Only the caption bar is painted here; the square above it keeps the desktop colour.
    pen_.fill(tile, ColorRole::desktop);
    const Rect bar{tile.x, tile.bottom() - PixelLook::minimizedCaptionHeight, tile.width,
                   PixelLook::minimizedCaptionHeight};
    pen_.fill(bar, ColorRole::activeCaption);
    const ClipTo clip(pen_, bar);
    const GlyphLine line = parseLabel(caption, false);
    // Centred; a caption wider than the bar starts at its left and is cut.
    const int x = std::max(bar.x + 2, bar.x + (bar.width - font().width(line)) / 2);
    pen_.glyphs({x, bar.y + 1}, line, ColorRole::activeCaptionText);
}

}  // namespace ui
