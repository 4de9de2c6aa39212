/*
 * Decodes UTF-8 into code points, then maps each through cp1252::fromUnicode. typedKeys and
 * pasteOf both decode first, so a malformed sequence reaches them as one U+FFFD and takes the same
 * lookup as any other character. Typing makes one key event per character and drops control
 * characters; a paste keeps one text and counts what has no byte.
 */
#include "ui/screens/window/typed_text.h"

#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The sequence's length from its lead byte, and the lead's own bits; 0 for a
// byte no sequence starts with.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms of ASCII, and leads from 0xF5 up
    // would pass U+10FFFF, so these count as no lead at all.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isControl(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(replacementCharacter);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: for "é", C3 A9, length 2 gives 0xC3 & 0x1F =
        // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        // A byte that is no continuation is not taken: it starts the next sequence, and the bytes
        // taken so far become a single U+FFFD.
        while (taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        i += static_cast<std::size_t>(taken);
        // Two-byte forms need no check here, as their overlong leads were refused above.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (taken < length || overlong || surrogate || code > 0x10FFFF)
            code = replacementCharacter;
        out.push_back(code);
    }
    return out;
}

std::vector<KeyEvent> typedKeys(std::string_view utf8) {
    std::vector<KeyEvent> keys;
    for (const char32_t code : decodeUtf8(utf8)) {
        if (code == U' ')
            keys.push_back(KeyEvent{Key::space, ' ', {}});
        else if (isControl(code))
            continue;
        else if (const auto byte = cp1252::fromUnicode(code))
            keys.push_back(KeyEvent{Key::character, *byte, {}});
        else
            keys.push_back(KeyEvent{Key::foreignCharacter, 0, {}});
    }
    return keys;
}

PasteEvent pasteOf(std::string_view utf8) {
    PasteEvent paste;
    for (const char32_t code : decodeUtf8(utf8)) {
        // Unlike typedKeys, no control character is left out for being one.
        if (const auto byte = cp1252::fromUnicode(code))
            paste.text.push_back(static_cast<char>(*byte));
        else
            ++paste.refused;
    }
    return paste;
}

}  // namespace ui::window
