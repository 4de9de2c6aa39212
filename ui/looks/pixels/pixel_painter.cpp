#include "ui/looks/pixels/pixel_painter.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"
#include "ui/text/text_layout.h"

namespace ui {

namespace {

namespace colors = palette;
constexpr Color light = palette::buttonFace;  // the outer ring's light side
constexpr Color inactiveCaptionText = palette::buttonFace;

// Glyphs drawn by hand, '#' inked.
constexpr std::array<std::string_view, 7> closeGlyph{{
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
}};
constexpr std::array<std::string_view, 8> minimizeGlyph{{
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    "######",
    "######",
}};
constexpr std::array<std::string_view, 4> upArrow{{
    "   #   ",
    "  ###  ",
    " ##### ",
    "#######",
}};
constexpr std::array<std::string_view, 4> downArrow{{
    "#######",
    " ##### ",
    "  ###  ",
    "   #   ",
}};
constexpr std::array<std::string_view, 7> checkMark{{
    "      #",
    "     ##",
    "#   ###",
    "## ### ",
    "#####  ",
    " ###   ",
    "  #    ",
}};
// The flat look's check mark: a cross over the whole box.
constexpr std::array<std::string_view, 9> flatCheckMark{{
    "#       #",
    " #     # ",
    "  #   #  ",
    "   # #   ",
    "    #    ",
    "   # #   ",
    "  #   #  ",
    " #     # ",
    "#       #",
}};

int widestLine(const std::vector<GlyphLine>& lines, const pixel::BitmapFont& font) {
    int widest = 0;
    for (const GlyphLine& line : lines)
        widest = std::max(widest, font.width(line));
    return widest;
}

}  // namespace

// Narrows the canvas's clip to a rectangle (in the painter's coordinates)
// for as long as it lives.
class PixelPainter::ClipTo {
  public:
    ClipTo(PixelPainter& painter, Rect r) : canvas_(painter.canvas_), saved_(canvas_.clip()) {
        canvas_.setClip(r.translated(painter.origin_.x, painter.origin_.y).intersected(saved_));
    }
    ~ClipTo() { canvas_.setClip(saved_); }
    ClipTo(const ClipTo&) = delete;
    ClipTo& operator=(const ClipTo&) = delete;

  private:
    PixelCanvas& canvas_;
    Rect saved_;
};

PixelPainter::PixelPainter(PixelCanvas& canvas, const PixelLook& look)
    : PixelPainter(canvas, look, appearance().threeD) {}

PixelPainter::PixelPainter(PixelCanvas& canvas, const PixelLook& look, bool threeD)
    : canvas_(canvas), look_(look), threeD_(threeD), clip_(canvas.bounds()) {
    canvas_.setClip(clip_);
}

void PixelPainter::setClip(Rect clip) {
    clip_ = clip;
    canvas_.setClip(clip);
}

Color PixelPainter::face() const {
    return threeD_ ? palette::buttonFace : palette::window;
}

// ---- Primitives ----

void PixelPainter::fill(Rect r, Color color) {
    canvas_.fill(r.translated(origin_.x, origin_.y), color);
}

void PixelPainter::put(Point p, Color color) {
    canvas_.set({p.x + origin_.x, p.y + origin_.y}, color);
}

void PixelPainter::ring(Rect r, Color topLeft, Color bottomRight) {
    if (r.isEmpty())
        return;
    // The light sides stop short of the far corners, which belong to the shadow.
    fill({r.x, r.y, r.width - 1, 1}, topLeft);
    fill({r.x, r.y, 1, r.height - 1}, topLeft);
    fill({r.x, r.bottom() - 1, r.width, 1}, bottomRight);
    fill({r.right() - 1, r.y, 1, r.height}, bottomRight);
}

void PixelPainter::dottedRectangle(Rect r) {
    if (r.isEmpty())
        return;
    // Every other pixel, in step with the surface so that neighbours line up.
    const auto dot = [this](int x, int y) {
        if ((x + origin_.x + y + origin_.y) % 2 == 0)
            put({x, y}, colors::black);
    };
    for (int x = r.x; x < r.right(); ++x) {
        dot(x, r.y);
        dot(x, r.bottom() - 1);
    }
    for (int y = r.y; y < r.bottom(); ++y) {
        dot(r.x, y);
        dot(r.right() - 1, y);
    }
}

void PixelPainter::pattern(Point at, std::span<const std::string_view> rows, Color color) {
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                put({at.x + static_cast<int>(x), at.y + static_cast<int>(y)}, color);
}

int PixelPainter::glyphs(Point at, const GlyphLine& line, Color color, bool bold) {
    return font().draw(canvas_, {at.x + origin_.x, at.y + origin_.y}, line, color, bold) -
           origin_.x;
}

void PixelPainter::etchedGlyphs(Point at, const GlyphLine& line) {
    glyphs({at.x + 1, at.y + 1}, line, colors::white);
    glyphs(at, line, colors::buttonShadow);
}

void PixelPainter::labelLine(Point at, const GlyphLine& line, bool enabled) {
    if (enabled)
        glyphs(at, line, colors::windowText);
    else if (threeD_)
        etchedGlyphs(at, line);
    else
        glyphs(at, line, colors::buttonShadow);
}

void PixelPainter::raisedEdge(Rect r) {
    if (threeD_) {
        ring(r, light, colors::black);
        ring(inset(r, 1), colors::white, colors::buttonShadow);
    } else {
        outline(r, colors::black);
    }
}

void PixelPainter::buttonEdge(Rect r) {
    if (threeD_) {
        ring(r, colors::white, colors::black);
        ring(inset(r, 1), light, colors::buttonShadow);
    } else {
        outline(r, colors::black);
    }
}

void PixelPainter::sunkenEdge(Rect r) {
    if (threeD_) {
        ring(r, colors::buttonShadow, colors::white);
        ring(inset(r, 1), colors::black, light);
    } else {
        outline(r, colors::black);
    }
}

// ---- Surfaces and frames ----

void PixelPainter::fillDesktop(Rect area) {
    fill(area, colors::desktop);
}

void PixelPainter::fillFace(Rect area) {
    fill(area, face());
}

void PixelPainter::frame(Rect r, FrameShape shape) {
    if (!threeD_) {
        outline(r, colors::black);
        return;
    }
    switch (shape) {
        case FrameShape::raised:
            raisedEdge(r);
            break;
        case FrameShape::sunken:
            sunkenEdge(r);
            break;
        case FrameShape::flat:
            outline(r, colors::black);
            break;
        case FrameShape::etched:
            ring(r, colors::buttonShadow, colors::white);
            ring(inset(r, 1), colors::white, colors::buttonShadow);
            break;
    }
}

void PixelPainter::captionButton(Rect box, std::span<const std::string_view> glyph) {
    fill(box, face());
    buttonEdge(box);
    const int glyphWidth = static_cast<int>(glyph.front().size());
    const int glyphHeight = static_cast<int>(glyph.size());
    // Centred, a pixel up and left of the middle as the classic boxes have it.
    pattern({box.x + (box.width - glyphWidth - 1) / 2, box.y + (box.height - glyphHeight - 1) / 2},
            glyph, colors::black);
}

void PixelPainter::windowFrame(Rect window, const CaptionState& caption) {
    fill(window, face());
    if (!caption.titleBar) {
        outline(window, colors::black);
        return;
    }
    if (threeD_) {
        raisedEdge(window);
    } else {
        outline(window, colors::black);
        outline(inset(window, 2), colors::black);
    }
    const Size size = window.size();
    const auto placed = [&window](Rect r) { return r.translated(window.x, window.y); };
    const Rect bar = placed(look_.captionBar(size));
    fill(bar, caption.active ? colors::activeCaption : colors::buttonShadow);

    const Rect menuBox = placed(look_.systemMenuBox(size, caption));
    if (!menuBox.isEmpty() && caption.icon) {
        if (const image::Image* icon =
                pictureSource().iconImage(caption.icon.resource, PixelLook::smallIconSize)) {
            const ClipTo clip(*this, menuBox);
            canvas_.draw({menuBox.x + origin_.x, menuBox.y + origin_.y}, *icon);
        }
    }
    const Rect minimize = placed(look_.minimizeBox(size, caption));
    const Rect close = placed(look_.closeBox(size, caption));
    {
        const Rect text = placed(look_.captionTextArea(size, caption));
        const ClipTo clip(*this, text);
        glyphs({text.x, text.y + (text.height - font().height()) / 2},
               parseLabel(caption.caption, false),
               caption.active ? colors::captionText : inactiveCaptionText, true);
    }
    if (!minimize.isEmpty())
        captionButton(minimize, minimizeGlyph);
    if (!close.isEmpty())
        captionButton(close, closeGlyph);
}

// ---- Controls ----

void PixelPainter::pushButton(Rect r, Label label, const ButtonState& state) {
    fill(r, face());
    Rect body = r;
    if (state.isDefault || (state.pressed && threeD_)) {
        outline(r, colors::black);
        body = inset(r, 1);
    }
    if (state.pressed && threeD_) {
        // Pressed: flat in a grey line, the label a pixel down and right.
        outline(body, colors::buttonShadow);
    } else if (state.pressed) {
        fill(inset(body, 1), colors::black);
        outline(body, colors::black);
    } else {
        buttonEdge(body);
    }
    const GlyphLine line = parseLabel(label.text, label.prefix);
    const int shift = state.pressed && threeD_ ? 1 : 0;
    const Point at{r.x + (r.width - font().width(line)) / 2 + shift,
                   r.y + (r.height - font().height()) / 2 + shift};
    {
        const ClipTo clip(*this, inset(r, 2));
        if (state.pressed && !threeD_)
            glyphs(at, line, colors::white);
        else
            labelLine(at, line, state.enabled);
    }
    if (state.focused)
        dottedRectangle(inset(r, 4));
}

void PixelPainter::editField(Rect r, const EditFieldState& state) {
    sunkenEdge(r);
    const Rect inside = inset(r, PixelLook::editBorder);
    fill(inside, state.enabled ? colors::window : face());
    if (!threeD_)
        outline(inset(r, 1), state.enabled ? colors::window : face());
    const Rect area = look_.editTextArea(r);
    const ClipTo clip(*this, inside);
    const std::size_t from = std::min(state.selectionFrom, state.selectionTo);
    const std::size_t to = std::max(state.selectionFrom, state.selectionTo);
    int x = area.x;
    for (std::size_t i = state.firstShown; i < state.text.size() && x < area.right(); ++i) {
        const auto byte = static_cast<unsigned char>(state.text[i]);
        const int advance = font().glyph(byte).advance;
        const bool selected = i >= from && i < to;
        if (selected)
            fill({x, area.y, advance, area.height}, colors::navy);
        const Color ink = !state.enabled ? colors::buttonShadow
                          : selected     ? colors::white
                                         : colors::windowText;
        glyphs({x, area.y}, GlyphLine{{byte, false}}, ink);
        x += advance;
    }
    if (state.caret && *state.caret >= state.firstShown && *state.caret <= state.text.size()) {
        const std::string_view before =
            state.text.substr(state.firstShown, *state.caret - state.firstShown);
        fill({area.x + font().width(before), area.y, 1, area.height}, colors::black);
    }
}

void PixelPainter::checkBox(Rect r, Label label, bool checked, const ButtonState& state) {
    const int textX = r.x + look_.checkBoxLabelOffset();
    const std::vector<GlyphLine> lines =
        layoutText(look_, label.text, r.right() - textX, label.prefix);
    const int textHeight = static_cast<int>(lines.size()) * font().height();
    const int top = r.y + std::max(0, (r.height - textHeight) / 2);
    const ClipTo clip(*this, r);

    const Rect box{r.x, top, PixelLook::checkBoxSize, PixelLook::checkBoxSize};
    sunkenEdge(box);
    const bool grey = !state.enabled || state.pressed;
    fill(inset(box, PixelLook::editBorder), grey ? face() : colors::window);
    if (!threeD_)
        outline(inset(box, 1), grey ? face() : colors::window);
    if (checked) {
        const Color mark = state.enabled ? colors::black : colors::buttonShadow;
        if (threeD_)
            pattern({box.x + 3, box.y + 3}, checkMark, mark);
        else
            pattern({box.x + 2, box.y + 2}, flatCheckMark, mark);
    }
    int y = top;
    for (const GlyphLine& line : lines) {
        labelLine({textX, y}, line, state.enabled);
        y += font().height();
    }
    if (state.focused && !lines.empty())
        dottedRectangle({textX - 1, top - 1, widestLine(lines, font()) + 2, textHeight + 2});
}

void PixelPainter::scrollArrow(Rect button, bool up, bool enabled) {
    fill(button, face());
    raisedEdge(button);
    const std::span<const std::string_view> glyph = up ? std::span(upArrow) : std::span(downArrow);
    const Point at{button.x + (button.width - 7) / 2, button.y + (button.height - 4) / 2};
    if (enabled) {
        pattern(at, glyph, colors::black);
    } else if (threeD_) {
        pattern({at.x + 1, at.y + 1}, glyph, colors::white);
        pattern(at, glyph, colors::buttonShadow);
    } else {
        pattern(at, glyph, colors::buttonShadow);
    }
}

void PixelPainter::scrollBar(const PixelLook::ListParts& parts) {
    if (parts.bar.isEmpty())
        return;
    // The track: a fine check of white and face (plain white in the flat look).
    for (int y = parts.track.y; y < parts.track.bottom(); ++y)
        for (int x = parts.track.x; x < parts.track.right(); ++x)
            put({x, y}, !threeD_ || (x + origin_.x + y + origin_.y) % 2 == 0 ? colors::white
                                                                             : colors::buttonFace);
    const bool scrolls = !parts.thumb.isEmpty();
    scrollArrow(parts.lineUp, true, scrolls);
    scrollArrow(parts.lineDown, false, scrolls);
    if (scrolls) {
        fill(parts.thumb, face());
        raisedEdge(parts.thumb);
    }
}

void PixelPainter::list(Rect r, const ListState& state) {
    sunkenEdge(r);
    const PixelLook::ListParts parts = look_.listParts(r, state);
    fill(inset(r, PixelLook::editBorder), colors::window);
    if (!threeD_)
        outline(inset(r, 1), colors::window);
    {
        const ClipTo clip(*this, parts.rows);
        const int rowHeight = look_.listRowHeight();
        int y = parts.rows.y;
        for (std::size_t index = state.top; index < state.entries.size() && y < parts.rows.bottom();
             ++index, y += rowHeight) {
            const bool selected = state.selection == index;
            if (selected)
                fill({parts.rows.x, y, parts.rows.width, rowHeight}, colors::navy);
            glyphs({parts.rows.x + 2, y}, parseLabel(state.entries[index], false),
                   selected ? colors::white : colors::windowText);
        }
        // The keys move the list: its rows take the dotted focus rectangle.
        if (state.focused)
            dottedRectangle(parts.rows);
    }
    scrollBar(parts);
}

void PixelPainter::groupBox(Rect r, Label label) {
    // The frame runs through the middle of the label's line.
    const Rect box{r.x, r.y + font().height() / 2, r.width, r.height - font().height() / 2};
    if (threeD_) {
        ring(box, colors::buttonShadow, colors::white);
        ring(inset(box, 1), colors::white, colors::buttonShadow);
    } else {
        outline(box, colors::black);
    }
    const GlyphLine line = parseLabel(label.text, label.prefix);
    if (line.empty())
        return;
    constexpr int labelInset = 8;
    constexpr int gap = 2;
    const ClipTo clip(
        *this, {r.x + labelInset - gap, r.y, r.width - 2 * (labelInset - gap), font().height()});
    fill({r.x + labelInset - gap, r.y, font().width(line) + 2 * gap, font().height()}, face());
    glyphs({r.x + labelInset, r.y}, line, colors::windowText);
}

void PixelPainter::progressBar(Rect r, int low, int high, int position) {
    // A thin sunken edge, a pixel of face, then navy blocks two-thirds as wide
    // as they are high with two pixels between them.
    if (threeD_)
        ring(r, colors::buttonShadow, colors::white);
    else
        outline(r, colors::black);
    fill(inset(r, 1), face());
    const Rect area = inset(r, 2);
    const int span = high - low;
    if (span <= 0 || area.isEmpty())
        return;
    const int filled = static_cast<int>(static_cast<long long>(area.width) *
                                        std::clamp(position - low, 0, span) / span);
    const int block = std::max(1, area.height * 2 / 3);
    constexpr int gap = 2;
    for (int x = area.x; x < area.x + filled; x += block + gap)
        fill({x, area.y, std::min(block, area.right() - x), area.height}, colors::navy);
}

void PixelPainter::text(Rect r, Label label, TextAlign align, bool enabled, bool middle) {
    const ClipTo clip(*this, r);
    const std::vector<GlyphLine> lines = paragraphLines(look_, label.text, r.width, label.prefix);
    int y = r.y;
    if (middle)
        y += std::max(0, (r.height - static_cast<int>(lines.size()) * font().height()) / 2);
    for (const GlyphLine& line : lines) {
        if (y >= r.bottom())
            break;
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
    if (image == nullptr)
        return false;
    // Bitmaps and icons stand at the top-left; a clip's frame is centred.
    Point at = r.origin();
    if (ref.kind == PictureRef::Kind::clipFrame)
        at = {r.x + (r.width - image->width) / 2, r.y + (r.height - image->height) / 2};
    const ClipTo clip(*this, r);
    canvas_.draw({at.x + origin_.x, at.y + origin_.y}, *image);
    return true;
}

void PixelPainter::placeholder(Rect r, std::string_view name) {
    fill(r, face());
    outline(r, colors::buttonShadow);
    const ClipTo clip(*this, inset(r, 1));
    glyphs({r.x + 2, r.y + 2}, parseLabel(name, false), colors::windowText);
}

void PixelPainter::menu(Rect r, const MenuState& state) {
    fill(r, face());
    raisedEdge(r);
    const ClipTo clip(*this, r);
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        const MenuState::Item& item = state.items[static_cast<std::size_t>(i)];
        const Rect row = look_.menuItemRect(state.items, i).translated(r.x, r.y);
        if (item.text.empty()) {
            const int middle = row.y + row.height / 2 - 1;
            if (threeD_) {
                fill({row.x + 1, middle, row.width - 2, 1}, colors::buttonShadow);
                fill({row.x + 1, middle + 1, row.width - 2, 1}, colors::white);
            } else {
                fill({row.x, middle, row.width, 1}, colors::black);
            }
            continue;
        }
        const bool lit = i == state.highlighted;
        if (lit)
            fill(row, colors::navy);
        const GlyphLine line = parseLabel(item.text);
        const Point at{row.x + PixelLook::menuTextInset,
                       row.y + (row.height - font().height()) / 2};
        if (lit)
            glyphs(at, line, item.enabled ? colors::white : colors::buttonShadow);
        else
            labelLine(at, line, item.enabled);
    }
}

// The tile of a dialog minimised on the toolkit's own desktop: the icon's
// square on the desktop, and the caption on a bar beneath it.
void PixelPainter::minimizedTile(Rect tile, std::string_view caption) {
    fill(tile, palette::desktop);
    const Rect bar{tile.x, tile.bottom() - PixelLook::minimizedCaptionHeight, tile.width,
                   PixelLook::minimizedCaptionHeight};
    fill(bar, colors::navy);
    const ClipTo clip(*this, bar);
    const GlyphLine line = parseLabel(caption, false);
    // Centred; a caption wider than the bar starts at its left and is cut.
    const int x = std::max(bar.x + 2, bar.x + (bar.width - font().width(line)) / 2);
    glyphs({x, bar.y + 1}, line, colors::white);
}

}  // namespace ui
