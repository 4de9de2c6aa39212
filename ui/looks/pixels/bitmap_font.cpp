/*
 * Loads one fixed-size strike of a bitmap font through FreeType and turns each byte from firstByte
 * to 0xFF into a one-bit GlyphBitmap, which is then used to measure and draw text. load owns the
 * FreeType library and face only while it runs, so the finished BitmapFont holds no FreeType
 * handles, just plain tables. It renders the fallback glyph first, and every byte the charmap
 * lacks shares a copy of it. dialogFont keeps a single loaded font in a function-local static, so
 * the file is read at the first call only.
 */
#include "ui/looks/pixels/bitmap_font.h"

#include <memory>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

namespace ui::pixel {

namespace {

// Deleters that release the library and the face on every way out of load, including the
// exceptions thrown by fail.
struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;
using Face = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// Every load failure ends here, as std::runtime_error naming the file and the reason.
[[noreturn]] void fail(const std::string& file, const std::string& why) {
    throw std::runtime_error("cannot read the dialog font " + file + ": " + why +
                             " (it comes with the Debian package fonts-wine)");
}

// Returns null instead of throwing, so openStrike can skip any face of the file that does not
// open.
Face openFace(FT_Library library, const std::string& file, FT_Long index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0)
        return nullptr;
    return Face(face);
}

// A file of bitmap fonts holds one face per strike: the one of the height asked for.
Face openStrike(FT_Library library, const std::string& file, int pixelHeight) {
    // Face 0 is opened first to learn num_faces; if even it fails, the file itself cannot be used.
    Face first = openFace(library, file, 0);
    if (!first)
        fail(file, "missing or not a font");
    const FT_Long faces = first->num_faces;
    for (FT_Long index = 0; index < faces; ++index) {
        // The already open face 0 is moved in rather than opened a second time.
        Face face = index == 0 ? std::move(first) : openFace(library, file, index);
        if (!face)
            continue;
        for (int size = 0; size < face->num_fixed_sizes; ++size) {
            // The strike's height must match exactly: asked for 13, a face with only 16-pixel
            // strikes is skipped. Selecting the size makes later glyph loads render from that
            // strike.
            if (face->available_sizes[size].height == pixelHeight &&
                FT_Select_Size(face.get(), size) == 0)
                return face;
        }
    }
    fail(file, "no strike " + std::to_string(pixelHeight) + " pixels high");
}

GlyphBitmap renderGlyph(FT_Face face, FT_UInt index, int ascent) {
    // The mono target asks for one bit per pixel; a glyph that does not load becomes an empty
    // bitmap with advance 0.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bits = slot->bitmap;
    GlyphBitmap glyph;
    // Advances are 26.6 fixed point, so shifting by 6 drops the fraction: 448 becomes 7 pixels.
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.width = static_cast<int>(bits.width);
    glyph.height = static_cast<int>(bits.rows);
    // bitmap_top counts up from the baseline, so ascent minus it counts down from the cell's top:
    // ascent 11 and top 9 put the ink's first row at 2.
    glyph.offset = {slot->bitmap_left, ascent - slot->bitmap_top};
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows are stepped by pitch, not width, because a row's bytes may be padded.
        const unsigned char* row = bits.buffer + static_cast<std::ptrdiff_t>(y) * bits.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            // Mono rows pack eight pixels per byte, leftmost in the high bit: x 10 reads bit 5 of
            // byte 1. Other pixel modes are cut at half intensity.
            const bool on = bits.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((row[x / 8] >> (7 - x % 8)) & 1)
                                : row[x] >= 0x80;
            glyph.ink[static_cast<std::size_t>(y) * glyph.width + x] = on ? 1 : 0;
        }
    }
    return glyph;
}

// The glyph a font shows for a character it lacks.
FT_UInt defaultGlyphIndex(FT_Face face) {
    FT_WinFNT_HeaderRec header;
    // default_char in the Windows FNT header is relative to first_char; if the header is absent or
    // that code maps to index 0, '?' is used instead.
    if (FT_Get_WinFNT_Header(face, &header) == 0)
        if (const FT_UInt index = FT_Get_Char_Index(face, header.first_char + header.default_char))
            return index;
    return FT_Get_Char_Index(face, '?');
}

}  // namespace

BitmapFont BitmapFont::load(const std::string& file, int pixelHeight) {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        fail(file, "FreeType did not start");
    const Library library(raw);
    // Declared after library, so the face is destroyed before the library is shut down.
    const Face face = openStrike(library.get(), file, pixelHeight);
    // Bitmap fonts map their own 8-bit codes, which are Windows-1252 here.
    if (face->num_charmaps > 0)
        FT_Set_Charmap(face.get(), face->charmaps[0]);

    BitmapFont font;
    font.height_ = pixelHeight;
    // Also 26.6 fixed point, shifted to whole pixels.
    font.ascent_ = static_cast<int>(face->size->metrics.ascender >> 6);
    const FT_UInt fallbackIndex = defaultGlyphIndex(face.get());
    // Rendered before the table so that unmapped bytes below can copy it.
    font.fallback_ = renderGlyph(face.get(), fallbackIndex, font.ascent_);
    for (int i = 0; i < glyphCount; ++i) {
        const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(firstByte + i));
        font.glyphs_[static_cast<std::size_t>(i)] =
            index != 0 ? renderGlyph(face.get(), index, font.ascent_) : font.fallback_;
    }
    return font;
}

const BitmapFont& BitmapFont::dialogFont() {
    // If load throws, the static stays uninitialised and the next call tries again.
    static const BitmapFont font = load(std::string(dialogFontFile), dialogFontPixelHeight);
    return font;
}

const GlyphBitmap& BitmapFont::glyph(unsigned char byte) const {
    // Bytes 0x00 to 0x1F have no slot in glyphs_.
    if (byte < firstByte)
        return fallback_;
    return glyphs_[byte - firstByte];
}

int BitmapFont::width(std::string_view bytes) const {
    int total = 0;
    for (const char byte : bytes)
        total += glyph(static_cast<unsigned char>(byte)).advance;
    return total;
}

int BitmapFont::width(const GlyphLine& line, bool bold) const {
    int total = 0;
    for (const Glyph& g : line)
        total += glyph(g.byte).advance;
    // The extra pixel matches bold's second pass drawn one pixel to the right; an empty line stays
    // 0 wide.
    return total + (bold && !line.empty() ? 1 : 0);
}

int BitmapFont::letterAdvanceSum() const {
    int sum = 0;
    for (unsigned char letter = 'A'; letter <= 'Z'; ++letter)
        sum +=
            glyph(letter).advance + glyph(static_cast<unsigned char>(letter + ('a' - 'A'))).advance;
    return sum;
}

double BitmapFont::averageLetterAdvance() const {
    return letterAdvanceSum() / 52.0;
}

int BitmapFont::baseUnitX() const {
    // Adding 26, half of 52, rounds to nearest: a sum of 314 averages about 6.04, and (314 + 26) /
    // 52 gives 6.
    return (letterAdvanceSum() + 26) / 52;
}

// Ink is placed at the pen plus the glyph's offset; pixels outside the canvas clip are dropped by
// set.
void BitmapFont::drawGlyph(PixelCanvas& canvas, Point at, const GlyphBitmap& g, Color color) const {
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.inked(x, y))
                canvas.set({at.x + g.offset.x + x, at.y + g.offset.y + y}, color);
}

int BitmapFont::draw(PixelCanvas& canvas, Point at, std::string_view bytes, Color color) const {
    for (const char byte : bytes) {
        const GlyphBitmap& g = glyph(static_cast<unsigned char>(byte));
        drawGlyph(canvas, at, g, color);
        at.x += g.advance;
    }
    return at.x;
}

int BitmapFont::draw(PixelCanvas& canvas, Point at, const GlyphLine& line, Color color,
                     bool bold) const {
    for (int pass = 0; pass < (bold ? 2 : 1); ++pass) {
        Point pen{at.x + pass, at.y};
        for (const Glyph& g : line) {
            const GlyphBitmap& bitmap = glyph(g.byte);
            drawGlyph(canvas, pen, bitmap, color);
            if (g.mnemonic)
                canvas.fill({pen.x, pen.y + ascent_, bitmap.advance, 1}, color);
            pen.x += bitmap.advance;
        }
    }
    // Computed from width rather than the pen, so a bold line's result includes its extra pixel.
    return at.x + width(line, bold);
}

}  // namespace ui::pixel
