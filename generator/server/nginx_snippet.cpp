// The snippet for nginx: one location for the detection page, included in a server block. Its
// tests run in the chain's order and the first that holds returns the redirect; a request that no
// test sends on falls through to the page, served as the server block serves any file.

#include <ostream>
#include <string>

#include "generator/routing/report.h"
#include "generator/server/redirect_location.h"
#include "generator/server/server_snippet.h"

namespace generator::server {
namespace {

// A Location between double quotes. It is printable ASCII without double quotes already; a
// backslash is doubled, and a "$", which nginx reads as a variable in any string and offers no
// escape for, cannot be written at all.
std::string nginxString(const RedirectRule& rule) {
    const std::string location = redirectLocation(rule.address);
    std::string text = "\"";
    for (const char c : location) {
        if (c == '$') {
            throw UnsafeForServer("nginx cannot hold \"$\" in a redirect, and the address of " +
                                  ruleComment(rule) + " is " + routing::quoted(rule.address));
        }
        if (c == '\\') {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}

}  // namespace

void writeNginxSnippet(std::ostream& out, const Snippet& snippet) {
    out << "# The detection page's browser tests, run by nginx before the page loads; written by\n"
           "# navisift-page --server nginx. Include it inside a server block, and check with\n"
           "# nginx -t.\n"
           "location = "
        << snippet.pagePath << " {\n";
    for (const RedirectRule& rule : snippet.rules) {
        out << "    # " << ruleComment(rule) << "\n"
            << "    if ($http_user_agent ~ \"" << rule.userAgentPattern << "\") {\n"
            << "        return 302 " << nginxString(rule) << ";\n"
            << "    }\n";
    }
    out << "}\n";
}

}  // namespace generator::server
