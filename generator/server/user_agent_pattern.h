#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/test_chain.h"

namespace generator::server {

// A server sees only the User-Agent header, so a test of the chain becomes a regular expression
// over it (PCRE, which nginx and Apache both use), through the derivation the browsers of the time
// made: appVersion is what follows the header's first "/", and appName is Internet Explorer's when
// the header holds "MSIE" anywhere. Each comparison is a lookahead from the header's start, so the
// lookaheads of a test's lines, side by side, hold together as its `&&` does. The patterns expect
// a leading "(?s)^", so that "." takes every byte, line breaks and all.

// The lookahead that holds when the comparison does; none when it never can (an appName the
// derivation never gives).
std::optional<std::string> userAgentCondition(const Comparison& comparison);

// The lookaheads of every line of the test; none when one of its lines never holds.
std::optional<std::string> userAgentCondition(const BrowserTest& test);

// A text matched as it stands: letters and digits as they are, every other byte as \xHH, so that
// neither the pattern nor the configuration file around it reads any of it as syntax.
std::string patternLiteral(std::string_view text);

}  // namespace generator::server
