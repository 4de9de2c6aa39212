/*
 * Lays a label out as lines of glyphs no wider than a pixel width. parseLabel turns the text into
 * glyphs, splitLines breaks them at newlines and expands tabs into spaces, and wrapLine cuts each
 * line at spaces.
 */
#include "ui/pixel/text_wrap.h"

namespace ui::pixel {

namespace {

std::vector<GlyphLine> splitLines(const GlyphLine& all, const BitmapFont& font) {
    const int tabStop = 8 * font.baseUnitX();
    const int space = font.glyph(' ').advance;
    std::vector<GlyphLine> lines(1);
    for (const Glyph& glyph : all) {
        if (glyph.byte == '\n') {
            lines.emplace_back();
        } else if (glyph.byte == '\t') {
            const int stop = (font.width(lines.back()) / tabStop + 1) * tabStop;
            // At least one space is added, even on a stop; the space > 0 test keeps a zero-width
            // space from looping without end.
            do {
                lines.back().push_back({' ', false});
            } while (space > 0 && font.width(lines.back()) < stop);
        } else if (glyph.byte != '\r') {
            lines.back().push_back(glyph);
        }
    }
    return lines;
}

// How many glyphs from the start fit in the width (at least one, so that
// every pass makes progress).
std::size_t fittingCount(const GlyphLine& line, int width, const BitmapFont& font) {
    std::size_t count = 0;
    int used = 0;
    while (count < line.size()) {
        used += font.glyph(line[count].byte).advance;
        // A glyph that ends exactly at the width still fits.
        if (used > width)
            break;
        ++count;
    }
    return count == 0 ? 1 : count;
}

void wrapLine(GlyphLine line, int width, const BitmapFont& font, std::vector<GlyphLine>& out) {
    while (font.width(line) > width) {
        // The last space at or before the width ends the line; the run of
        // spaces at the break is dropped on both sides.
        const std::size_t fits = fittingCount(line, width, font);
        std::size_t cut = fits < line.size() ? fits : line.size() - 1;
        while (cut > 0 && line[cut].byte != ' ')
            --cut;
        std::size_t end = cut;
        while (end > 0 && line[end - 1].byte == ' ')
            --end;
        // No space before the width, or only leading spaces: the word is broken at the fitting
        // count.
        if (end == 0) {
            cut = fits;
            end = fits;
        }
        out.emplace_back(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(end));
        std::size_t rest = cut;
        while (rest < line.size() && line[rest].byte == ' ')
            ++rest;
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(rest));
        if (line.empty())
            return;
    }
    out.push_back(std::move(line));
}

}  // namespace

std::vector<GlyphLine> wrapToWidth(std::string_view text, int width, const BitmapFont& font,
                                   bool prefix) {
    std::vector<GlyphLine> out;
    for (GlyphLine& line : splitLines(parseLabel(text, prefix), font)) {
        // A width of zero or less means no wrapping, so lines break only at newlines.
        if (width <= 0)
            out.push_back(std::move(line));
        else
            wrapLine(std::move(line), width, font, out);
    }
    return out;
}

}  // namespace ui::pixel
