/*
 * Turns a label into display lines in three stages. parseLabel turns '&' marks into glyphs flagged
 * as mnemonic. splitLines cuts at "\n", drops "\r" and expands tabs. wrapLine breaks each line to
 * a width. Both layoutText overloads share layoutBy and differ only in the measure: one counts
 * glyphs, the other asks a TextMeasure for the width of the plain bytes.
 */
#include "ui/text/text_layout.h"

#include <cctype>
#include <functional>

namespace ui {

GlyphLine parseLabel(std::string_view text, bool prefix) {
    GlyphLine line;
    bool marked = false;
    // For example, "&&Save &As" gives '&' unmarked and 'A' marked. A lone '&' at the end marks
    // nothing and leaves no glyph.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (prefix && byte == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                line.push_back({'&', false});
                ++i;
                continue;
            }
            marked = true;
            continue;
        }
        line.push_back({byte, marked});
        marked = false;
    }
    return line;
}

std::optional<char> mnemonicOf(std::string_view text) {
    for (const Glyph& glyph : parseLabel(text))
        if (glyph.mnemonic)
            return static_cast<char>(std::tolower(glyph.byte));
    return std::nullopt;
}

namespace {

std::vector<GlyphLine> splitLines(const GlyphLine& all) {
    // Starts with one empty line, so empty text gives one empty line and a final "\n" leaves an
    // empty line after it.
    std::vector<GlyphLine> lines(1);
    for (const Glyph& glyph : all) {
        if (glyph.byte == '\n') {
            lines.emplace_back();
        } else if (glyph.byte == '\t') {
            // Pads at least one space up to the next multiple of tabStop. A line of 3 glyphs gets
            // 5 spaces, and a line of 8 gets 8 more. The count is in glyphs, not measured width.
            do {
                lines.back().push_back({' ', false});
            } while (lines.back().size() % tabStop != 0);
        } else if (glyph.byte != '\r') {
            lines.back().push_back(glyph);
        }
    }
    return lines;
}

// How wide the first `count` glyphs of a line are.
using Measure = std::function<int(const GlyphLine& line, std::size_t count)>;

// How many glyphs from the start fit the width; at least one, so that a
// glyph wider than the field still moves on.
std::size_t fittingCount(const GlyphLine& line, int width, const Measure& measure) {
    std::size_t count = 0;
    // Measures each longer beginning in turn, so it relies on width growing with count.
    while (count < line.size() && measure(line, count + 1) <= width)
        ++count;
    return count == 0 ? 1 : count;
}

void wrapLine(GlyphLine line, int width, const Measure& measure, std::vector<GlyphLine>& out) {
    for (std::size_t fit = fittingCount(line, width, measure); fit < line.size();
         fit = fittingCount(line, width, measure)) {
        // The last space at or before the width ends the line; the run of
        // spaces at the break is dropped on both sides.
        std::size_t cut = fit;
        // cut starts at the first glyph that does not fit, so a space there breaks exactly at the
        // width. For example, at width 10, "hello big world" fits 10 glyphs and cut falls back to
        // the space at 9. The line gets "hello big", and "world" is left to go on.
        while (cut > 0 && line[cut].byte != ' ')
            --cut;
        bool onlySpacesBefore = true;
        for (std::size_t i = 0; i < cut; ++i)
            if (line[i].byte != ' ')
                onlySpacesBefore = false;
        std::size_t end = cut;
        // With no space to break at, the word is cut at the width.
        if (cut == 0 || onlySpacesBefore) {
            cut = fit;
            end = fit;
        } else {
            while (end > 0 && line[end - 1].byte == ' ')
                --end;
        }
        out.emplace_back(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(end));
        std::size_t rest = cut;
        while (rest < line.size() && line[rest].byte == ' ')
            ++rest;
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(rest));
        // A rest made only of spaces adds no empty line.
        if (line.empty())
            return;
    }
    out.push_back(std::move(line));
}

std::vector<GlyphLine> layoutBy(std::string_view text, int width, bool prefix, bool wrap,
                                const Measure& measure) {
    std::vector<GlyphLine> out;
    for (GlyphLine& line : splitLines(parseLabel(text, prefix))) {
        // A width of zero or less turns wrapping off.
        if (!wrap || width <= 0)
            out.push_back(std::move(line));
        else
            wrapLine(std::move(line), width, measure, out);
    }
    return out;
}

}  // namespace

std::vector<GlyphLine> layoutText(std::string_view text, int width, bool prefix, bool wrap) {
    return layoutBy(text, width, prefix, wrap,
                    [](const GlyphLine&, std::size_t count) { return static_cast<int>(count); });
}

std::vector<GlyphLine> layoutText(const TextMeasure& measure, std::string_view text, int width,
                                  bool prefix, bool wrap) {
    return layoutBy(
        text, width, prefix, wrap, [&measure](const GlyphLine& line, std::size_t count) {
            // Each call copies the beginning of the line into a new line and string, once per
            // glyph that fittingCount tries.
            return measure.textWidth(plainText(
                GlyphLine(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(count))));
        });
}

std::vector<GlyphLine> paragraphLines(const TextMeasure& measure, std::string_view text, int width,
                                      bool prefix) {
    std::vector<GlyphLine> lines = layoutText(measure, text, width, prefix);
    // At least one line is kept. For example, "Hi\n\n" gives "Hi", "", "" and is trimmed to "Hi".
    while (!lines.empty() && lines.back().empty() && lines.size() > 1)
        lines.pop_back();
    return lines;
}

std::string plainText(const GlyphLine& line) {
    std::string text;
    text.reserve(line.size());
    // The mnemonic flags are dropped, and each glyph gives one byte.
    for (const Glyph& glyph : line)
        text.push_back(static_cast<char>(glyph.byte));
    return text;
}

}  // namespace ui
