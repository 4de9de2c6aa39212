// The dialog font as read from fonts-wine: its measures, which give the dialog
// base units, and the way it draws text, bold and mnemonic underlines.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "ui/looks/pixels/bitmap_font.h"

namespace {

using ui::Color;
using ui::PixelCanvas;
using ui::pixel::BitmapFont;

// Every test reads the font through this one accessor.
const BitmapFont& font() {
    return BitmapFont::dialogFont();
}

// The pixels of a canvas that are not the background.
int inkedPixels(const PixelCanvas& canvas, Color background) {
    int count = 0;
    for (const std::uint32_t pixel : canvas.pixels())
        count += ui::unpacked(pixel) == background ? 0 : 1;
    return count;
}

TEST(DialogFont, HasTheMeasuresTheDialogUnitsRestOn) {
    EXPECT_EQ(font().height(), 13);
    EXPECT_EQ(font().ascent(), 11);
    // The average advance is checked to within 0.005, while the base unit is the whole number 6.
    EXPECT_NEAR(font().averageLetterAdvance(), 6.21, 0.005);
    EXPECT_EQ(font().baseUnitX(), 6);
}

TEST(DialogFont, HoldsAnInkedGlyphForEveryPrintableByte) {
    // Every byte above the space must have an advance and at least one inked pixel, except the
    // no-break space, which has no ink.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        if (byte == 0xA0)  // the no-break space
            continue;
        const ui::pixel::GlyphBitmap& glyph = font().glyph(static_cast<unsigned char>(byte));
        EXPECT_GT(glyph.advance, 0) << byte;
        int inked = 0;
        for (const std::uint8_t bit : glyph.ink)
            inked += bit;
        EXPECT_GT(inked, 0) << byte;
    }
    // Windows-1252, not Latin-1: 0x80 is the euro sign, and e acute is not e.
    EXPECT_NE(font().glyph(0xE9).ink, font().glyph('e').ink);
    EXPECT_NE(font().glyph(0x80).ink, font().glyph(0x81).ink);
}

TEST(DialogFont, ShowsControlBytesAsItsDefaultGlyph) {
    // The font's default character is 0x81, a byte Windows-1252 leaves empty.
    const ui::pixel::GlyphBitmap& control = font().glyph(0x07);
    EXPECT_GT(control.advance, 0);
    EXPECT_EQ(control.ink, font().glyph(0x81).ink);
    EXPECT_EQ(font().glyph(0x01).ink, font().glyph(0x81).ink);
}

TEST(DialogFont, MeasuresBytesAndGlyphLines) {
    EXPECT_EQ(font().width("A"), 7);
    EXPECT_EQ(font().width("W"), 11);
    // Widths of letters add: "W" is 11, so "m" adds 8.
    EXPECT_EQ(font().width("Wm"), 19);
    EXPECT_EQ(font().width(""), 0);
    // "&Start" is measured as it stands; its label drops the ampersand.
    EXPECT_EQ(font().width(ui::parseLabel("&Start")), font().width("Start"));
    // Bold adds one pixel to the whole string, not one per letter.
    EXPECT_EQ(font().width(ui::parseLabel("&Start"), true), font().width("Start") + 1);
}

TEST(DialogFont, DrawsInkOnlyInTheColourGiven) {
    const Color face = ui::palette::buttonFace;
    PixelCanvas canvas({20, 20}, face);
    // The return value is the pen position after the text: 3 plus the advance of "A", 7.
    const int end = font().draw(canvas, {3, 4}, "A", ui::palette::navy);
    EXPECT_EQ(end, 3 + 7);
    const ui::pixel::GlyphBitmap& a = font().glyph('A');
    // Every pixel is checked: ink colour exactly where the glyph's bitmap lies, placed at the pen
    // plus the glyph's offset, and the face everywhere else, so draw paints no background.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int gx = x - 3 - a.offset.x;
            const int gy = y - 4 - a.offset.y;
            const bool inked =
                gx >= 0 && gy >= 0 && gx < a.width && gy < a.height && a.inked(gx, gy);
            EXPECT_EQ(canvas.at({x, y}), inked ? ui::palette::navy : face) << x << "," << y;
        }
    }
}

TEST(DialogFont, UnderlinesTheMnemonicBelowTheBaseline) {
    const Color face = ui::palette::buttonFace;
    PixelCanvas plain({40, 13}, face);
    PixelCanvas marked({40, 13}, face);
    font().draw(plain, {0, 0}, ui::parseLabel("Quit"), ui::palette::black);
    font().draw(marked, {0, 0}, ui::parseLabel("&Quit"), ui::palette::black);
    const int q = font().glyph('Q').advance;
    for (int x = 0; x < 40; ++x) {
        // The underline lies on the row at the ascent, 11, just below the baseline, and spans the
        // advance of "Q"; the rest of that row and every other row match the unmarked drawing.
        EXPECT_EQ(marked.at({x, font().ascent()}), x < q ? ui::palette::black : plain.at({x, 11}))
            << x;
        for (int y = 0; y < 13; ++y) {
            if (y != font().ascent()) {
                EXPECT_EQ(marked.at({x, y}), plain.at({x, y})) << x << "," << y;
            }
        }
    }
}

TEST(DialogFont, DrawsBoldASecondTimeOnePixelToTheRight) {
    const Color face = ui::palette::navy;
    PixelCanvas plain({40, 13}, face);
    PixelCanvas bold({40, 13}, face);
    font().draw(plain, {0, 0}, ui::parseLabel("Navi"), ui::palette::white);
    const int end = font().draw(bold, {0, 0}, ui::parseLabel("Navi"), ui::palette::white, true);
    EXPECT_EQ(end, font().width("Navi") + 1);
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Bold ink is wherever the plain drawing has ink, or has it one pixel to the left.
            const bool inked = plain.at({x, y}) == ui::palette::white ||
                               (x > 0 && plain.at({x - 1, y}) == ui::palette::white);
            EXPECT_EQ(bold.at({x, y}), inked ? ui::palette::white : face) << x << "," << y;
        }
    }
    EXPECT_GT(inkedPixels(bold, face), inkedPixels(plain, face));
}

TEST(DialogFont, ReportsAMissingOrUnusableFileByNameAndPackage) {
    const navisift_testing::ScratchFolder folder;
    const std::filesystem::path notAFont = folder / "not_a_font.fon";
    navisift_testing::writeFile(notAFont, "not a font");
    struct Case {
        std::string file;
        int height;
    };
    // A missing path, a file that is not a font, and the real dialog font file asked for height 99
    // must all throw, with a message naming the file and the fonts-wine package.
    for (const Case& c : {Case{"/nonexistent/sserife.fon", 13}, Case{notAFont.string(), 13},
                          Case{std::string(ui::pixel::dialogFontFile), 99}}) {
        try {
            BitmapFont::load(c.file, c.height);
            // Reached only if load returned instead of throwing.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find("fonts-wine"), std::string::npos) << message;
        }
    }
    std::filesystem::remove(notAFont);
}

}  // namespace
