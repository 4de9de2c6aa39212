#include "generator/server/user_agent_pattern.h"

#include <algorithm>
#include <cstdio>

#include "generator/routing/visitor.h"

namespace generator::server {
namespace {

// A substring of appVersion equals a literal of its own length only when appVersion reaches the
// range's end; a shorter literal could match only at appVersion's end, a longer one never. The
// patterns below take the common case alone, and every comparison of the chain is one.
constexpr bool comparesWholeRanges() {
    return std::ranges::all_of(browserTests, [](const BrowserTest& test) {
        return std::ranges::all_of(test.conditions(), [](const ConditionLine& line) {
            const Comparison& c = line.comparison;
            const int length = c.from > c.to ? c.from - c.to : c.to - c.from;
            return c.subject == Subject::appName ||
                   (c.from >= 0 && c.to >= 0 && c.literal.size() == std::size_t(length));
        });
    });
}
static_assert(comparesWholeRanges());

// From the header's start to character `position` of appVersion: up to and past the first "/",
// then that many characters.
std::string toAppVersionPosition(int position) {
    std::string pattern = "[^/]*/";
    if (position > 0) {
        pattern += ".{" + std::to_string(position) + "}";
    }
    return pattern;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string patternLiteral(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (isLetterOrDigit(c)) {
            pattern += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
            pattern += escape;
        }
    }
    return pattern;
}

std::optional<std::string> userAgentCondition(const Comparison& comparison) {
    const std::string marker = patternLiteral(routing::explorerMarker);
    switch (comparison.subject) {
        case Subject::appVersion:
            return "(?=" + toAppVersionPosition(std::min(comparison.from, comparison.to)) +
                   patternLiteral(comparison.literal) + ")";
        case Subject::appName:
            if (comparison.literal == routing::explorerAppName) {
                return "(?=.*" + marker + ")";
            }
            if (comparison.literal == routing::netscapeAppName) {
                return "(?!.*" + marker + ")";
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> userAgentCondition(const BrowserTest& test) {
    std::string pattern;
    for (const ConditionLine& line : test.conditions()) {
        const std::optional<std::string> condition = userAgentCondition(line.comparison);
        if (!condition) {
            return std::nullopt;
        }
        pattern += *condition;
    }
    return pattern;
}

}  // namespace generator::server
