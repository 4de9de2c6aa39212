#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/geometry.h"

// How labels are laid out: '&' marks the next letter as the mnemonic ("&&" is
// one ampersand), each "\n" starts a new line, tabs stop every eight
// characters, and lines wrap at spaces (a word wider than the field breaks).
// Widths are a measure's: a look's cells or pixels.

namespace ui {

// How wide a Windows-1252 text is, in some unit: a look measures in its own.
class TextMeasure {
  public:
    virtual int textWidth(std::string_view text) const = 0;

  protected:
    ~TextMeasure() = default;
};

struct Glyph {
    unsigned char byte = ' ';
    bool mnemonic = false;
};
using GlyphLine = std::vector<Glyph>;

// The label as shown: ampersands processed unless `prefix` is false.
GlyphLine parseLabel(std::string_view text, bool prefix = true);
// The mnemonic letter of a label, lower-cased.
std::optional<char> mnemonicOf(std::string_view text);

// Lines of at most `width` characters; without `wrap`, lines only end at "\n".
std::vector<GlyphLine> layoutText(std::string_view text, int width, bool prefix = true,
                                  bool wrap = true);
// The same, as wide as the measure makes them.
std::vector<GlyphLine> layoutText(const TextMeasure& measure, std::string_view text, int width,
                                  bool prefix = true, bool wrap = true);
// A static text's lines: a final line break leaves no visible line behind it.
std::vector<GlyphLine> paragraphLines(const TextMeasure& measure, std::string_view text, int width,
                                      bool prefix = true);

// The glyphs' bytes, as a measure takes them.
std::string plainText(const GlyphLine& line);

inline constexpr int tabStop = 8;

}  // namespace ui
