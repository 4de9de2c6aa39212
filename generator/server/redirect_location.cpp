/*
 * Turns an 8-bit address into the Location value a browser would reach. It trims controls and
 * spaces from both ends, drops every tab, CR and LF, and percent-encodes each byte a browser
 * encodes. An encoded byte is read as Windows-1252, turned into its Unicode character, and written
 * as %XX for each byte of that character's UTF-8.
 */
#include "generator/server/redirect_location.h"

#include <algorithm>

#include "codepage/windows_1252.h"

namespace generator::server {
namespace {

bool isControlOrSpace(char c) {
    // Every byte up to 0x20 counts, while bytes from 0x80 up are never trimmed.
    return static_cast<unsigned char>(c) <= 0x20;
}

bool isDroppedAnywhere(char c) {
    return c == '\t' || c == '\r' || c == '\n';
}

// What a browser writes as %XX wherever it stands in an address.
bool isEncoded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>';
}

// Writes at most three bytes, so it is fit only for characters below 0x10000. For example, U+00E9
// gives 0xC3 then 0xA9.
void appendUtf8(std::string& bytes, char32_t character) {
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | (character >> 6));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
}

void appendPercentEncoded(std::string& location, char c) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string utf8;
    // For example, a space stays U+0020 and becomes %20.
    appendUtf8(utf8, codepage::windows1252ToUnicode(static_cast<unsigned char>(c)));
    for (const char byte : utf8) {
        const auto value = static_cast<unsigned char>(byte);
        location += '%';
        location += digits[value >> 4];
        location += digits[value & 0xF];
    }
}

}  // namespace

std::string redirectLocation(std::string_view address) {
    const auto first = std::ranges::find_if_not(address, isControlOrSpace);
    // base() turns the reverse match into the end just past the last kept byte. For an all-space
    // address, last lands before first, so the loop's < test runs it zero times and the result is
    // empty.
    const auto last = std::find_if_not(address.rbegin(), address.rend(), isControlOrSpace).base();
    std::string location;
    for (auto at = first; at < last; ++at) {
        if (isDroppedAnywhere(*at)) {
            continue;
        }
        if (isEncoded(*at)) {
            appendPercentEncoded(location, *at);
        } else {
            location += *at;
        }
    }
    return location;
}

}  // namespace generator::server
