#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/color.h"
#include "ui/base/geometry.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/text/text_layout.h"

// The dialogs' font as pixels: the 8-point bitmap sans serif of Debian's
// fonts-wine, read once through FreeType into a table of one-bit glyphs, one
// for each Windows-1252 byte from 0x20 to 0xFF. Bytes below 0x20 show the
// font's default glyph. Text is drawn ink only: the background stays as it is.

namespace ui::pixel {

inline constexpr std::string_view dialogFontFile = "/usr/share/wine/fonts/sserife.fon";
// 8 points at 96 dots per inch.
inline constexpr int dialogFontPixelHeight = 13;

struct GlyphBitmap {
    int advance = 0;                // how far the pen moves
    int width = 0;                  // columns of `ink`
    int height = 0;                 // rows of `ink`
    Point offset;                   // of the ink's top-left from the glyph cell's top-left
    std::vector<std::uint8_t> ink;  // 1 where the glyph is inked, row by row

    bool inked(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

class BitmapFont {
  public:
    static constexpr unsigned char firstByte = 0x20;
    static constexpr int glyphCount = 0x100 - firstByte;

    // Reads the strike of `pixelHeight` pixels from a bitmap font file. Throws
    // std::runtime_error naming the file when it is missing, unreadable or has
    // no such strike.
    static BitmapFont load(const std::string& file, int pixelHeight);

    // The dialog font, loaded at first use (and throwing then if it cannot be).
    static const BitmapFont& dialogFont();

    int height() const { return height_; }
    int ascent() const { return ascent_; }  // rows above the baseline
    const GlyphBitmap& glyph(unsigned char byte) const;

    // Widths in pixels of bytes as they stand (no '&' processing), and of a
    // line of glyphs; bold text is one pixel wider.
    int width(std::string_view bytes) const;
    int width(const GlyphLine& line, bool bold = false) const;

    // The average advance of "A..Z" and "a..z", and the dialog manager's
    // horizontal base unit made of it (the sum over 52, rounded).
    double averageLetterAdvance() const;
    int baseUnitX() const;

    // Draws with the glyph cells' top-left at `at`: bold draws everything a
    // second time one pixel to the right; mnemonic glyphs are underlined on the
    // row below the baseline. Returns the x where the next glyph would go.
    int draw(PixelCanvas& canvas, Point at, std::string_view bytes, Color color) const;
    int draw(PixelCanvas& canvas, Point at, const GlyphLine& line, Color color,
             bool bold = false) const;

  private:
    void drawGlyph(PixelCanvas& canvas, Point at, const GlyphBitmap& glyph, Color color) const;
    int letterAdvanceSum() const;

    int height_ = 0;
    int ascent_ = 0;
    std::array<GlyphBitmap, glyphCount> glyphs_;
    GlyphBitmap fallback_;  // for bytes below 0x20
};

}  // namespace ui::pixel
