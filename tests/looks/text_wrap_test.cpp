// Labels laid out by pixel width in the dialog font.

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/pixel/text_wrap.h"

namespace {

using ui::pixel::BitmapFont;

// Checks how wrapToWidth breaks text in the dialog font. The helper `wrapped` turns each laid-out
// glyph line back into its bytes, and `widthOf` measures a string in that same font. Most expected
// breaks are set against the text's own measured width, so they hold whatever the font's letters
// measure. The prefix flag decides whether `&` is read as a marker or kept as written.
std::vector<std::string> wrapped(std::string_view text, int width, bool prefix = true) {
    std::vector<std::string> lines;
    for (const ui::GlyphLine& line :
         ui::pixel::wrapToWidth(text, width, BitmapFont::dialogFont(), prefix)) {
        std::string bytes;
        for (const ui::Glyph& glyph : line)
            bytes.push_back(static_cast<char>(glyph.byte));
        lines.push_back(bytes);
    }
    return lines;
}

int widthOf(std::string_view text) {
    return BitmapFont::dialogFont().width(text);
}

TEST(TextWrap, BreaksAtTheLastSpaceThatFits) {
    // At exactly its own width the text stays on one line. One pixel less pushes the last word
    // down, because the break falls at the last space that still fits.
    const std::string text = "Press Start To Continue.";
    EXPECT_EQ(wrapped(text, widthOf(text)), std::vector<std::string>{text});
    EXPECT_EQ(wrapped(text, widthOf(text) - 1),
              (std::vector<std::string>{"Press Start To", "Continue."}));
    // This width holds either half but not the first three words. The ASSERT checks that premise
    // in this font before the break is tested.
    const int width = std::max(widthOf("Press Start"), widthOf("To Continue."));
    ASSERT_LT(width, widthOf("Press Start To"));
    EXPECT_EQ(wrapped(text, width), (std::vector<std::string>{"Press Start", "To Continue."}));
}

TEST(TextWrap, BreaksAWordWiderThanTheLine) {
    const std::vector<std::string> lines = wrapped("Navisift", widthOf("Navi"));
    // With no space to break at, the word is cut at the last letter that fits.
    EXPECT_EQ(lines, (std::vector<std::string>{"Navi", "sift"}));
    // Even one letter wider than the line gets a line of its own.
    EXPECT_EQ(wrapped("WW", 3), (std::vector<std::string>{"W", "W"}));
}

TEST(TextWrap, KeepsLineBreaksAndAmpersandsAsAsked) {
    EXPECT_EQ(wrapped("One\nTwo", 200), (std::vector<std::string>{"One", "Two"}));
    // With the prefix flag on, a lone `&` is dropped and `&&` becomes one `&`.
    EXPECT_EQ(wrapped("&Save && go", 200), std::vector<std::string>{"Save & go"});
    // With the flag off, both ampersands are left as written.
    EXPECT_EQ(wrapped("&Save && go", 200, false), std::vector<std::string>{"&Save && go"});
}

TEST(TextWrap, MovesATabToTheNextStopOfEightAverageCharacters) {
    const std::vector<std::string> lines = wrapped("a\tb", 400);
    ASSERT_EQ(lines.size(), 1u);
    const std::size_t b = lines[0].find('b');
    // The `b` starts at 48 pixels or more, but less than one space further on.
    EXPECT_GE(widthOf(lines[0].substr(0, b)), 48);
    EXPECT_LT(widthOf(lines[0].substr(0, b)), 48 + widthOf(" "));
}

}  // namespace
