/*
 * Derives a visitor's appName and appVersion from a user agent, and imitates JavaScript's
 * substring, which the page's version tests use.
 */
#include "generator/routing/visitor.h"

#include <algorithm>
#include <cstddef>

namespace generator::routing {

Visitor visitorFromUserAgent(std::string_view userAgent, std::optional<std::string_view> appName) {
    const std::size_t slash = userAgent.find('/');
    Visitor visitor;
    // For example, "Mozilla/4.0 (compatible; MSIE 5.0)" gives "4.0 (compatible; MSIE 5.0)".
    visitor.appVersion = slash == std::string_view::npos ? "" : userAgent.substr(slash + 1);
    if (appName) {
        visitor.appName = *appName;
    } else {
        const bool explorer = userAgent.find(explorerMarker) != std::string_view::npos;
        visitor.appName = explorer ? explorerAppName : netscapeAppName;
    }
    return visitor;
}

std::string_view javascriptSubstring(std::string_view text, int from, int to) {
    // Negative positions become 0 and positions past the end become the length. So from 2 to -1 on
    // "4.5" becomes 2 and 0, which gives "4.".
    const auto clamp = [&](int position) {
        return std::min(static_cast<std::size_t>(std::max(position, 0)), text.size());
    };
    const std::size_t first = clamp(from);
    const std::size_t second = clamp(to);
    const std::size_t start = std::min(first, second);
    return text.substr(start, std::max(first, second) - start);
}

}  // namespace generator::routing
