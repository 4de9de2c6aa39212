/*
 * Checks how UTF-8 text from the window system becomes what the toolkit takes. decodeUtf8 yields
 * code points, typedKeys yields key events whose byte is a Windows-1252 one, and pasteOf yields
 * paste text with a count of what it leaves out.
 */
#include "ui/screens/window/typed_text.h"

#include <gtest/gtest.h>

namespace ui::window {
namespace {

// Each malformed stretch turns into replacement characters, while well-formed characters after it
// decode as usual.
TEST(DecodeUtf8, TakesEachWellFormedCharacterAndMarksTheRest) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");            // cut short
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // an overlong '/'
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");    // a surrogate
    EXPECT_EQ(decodeUtf8("\x80"
                         "a"),
              U"\uFFFD"
              "a");  // a continuation alone
    EXPECT_EQ(decodeUtf8("\xE2\x82"
                         "a"),
              U"\uFFFD"
              "a");  // the next character survives
}

TEST(TypedKeys, AreWindows1252CharactersOrSayThatTheyHaveNoByte) {
    const std::vector<KeyEvent> keys = typedKeys("a \xC3\xA9\xE2\x82\xAC\xC4\x89\t");
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].key, Key::character);
    EXPECT_EQ(keys[0].byte, 'a');
    EXPECT_EQ(keys[1].key, Key::space);
    EXPECT_EQ(keys[1].byte, ' ');
    EXPECT_EQ(keys[2].byte, 0xE9);
    EXPECT_EQ(keys[3].byte, 0x80);                  // the euro sign
    // A character with no Windows-1252 byte becomes a foreignCharacter key rather than being
    // dropped.
    EXPECT_EQ(keys[4].key, Key::foreignCharacter);  // the tab is a key of its own
}

TEST(PasteOf, ConvertsTheClipboardAndCountsWhatItLeavesOut) {
    const PasteEvent paste =
        pasteOf("caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(paste.text, "caf\xE9 \x93q\x94 ");
    // refused counts one for each character left out of text.
    EXPECT_EQ(paste.refused, 2);
}

}  // namespace
}  // namespace ui::window
