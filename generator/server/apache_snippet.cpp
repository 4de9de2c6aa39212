// The snippet for Apache: mod_rewrite conditions and rules, included in a VirtualHost. Each rule
// is for the detection page's path alone; they run in the chain's order and the first whose
// condition holds sends the redirect. A request that no rule sends on gets the page itself.

#include <ostream>
#include <string>

#include "generator/routing/report.h"
#include "generator/server/redirect_location.h"
#include "generator/server/server_snippet.h"
#include "generator/server/user_agent_pattern.h"

namespace generator::server {
namespace {

// A Location as a rule's substitution, between double quotes. It is printable ASCII without
// spaces or double quotes already. A backslash before "\", "$", "%", "{" and "}" keeps mod_rewrite
// from reading a back-reference or a variable in it, and the configuration from reading
// "${...}"; the quotes keep a backslash at its end from escaping the space before the flags, as
// mod_rewrite reads a backslash and a space. mod_rewrite drops a "?" at the end (it reads it as
// "no query"), so such an address is refused.
std::string rewriteSubstitution(const RedirectRule& rule) {
    const std::string location = redirectLocation(rule.address);
    if (location.ends_with('?')) {
        throw UnsafeForServer(
            "Apache cannot send an address that ends in \"?\", and the address of " +
            ruleComment(rule) + " is " + routing::quoted(rule.address));
    }
    std::string text = "\"";
    for (const char c : location) {
        if (std::string_view("\\$%{}").find(c) != std::string_view::npos) {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}

}  // namespace

void writeApacheSnippet(std::ostream& out, const Snippet& snippet) {
    const std::string page = "^" + patternLiteral(snippet.pagePath) + "$";
    out << "# The detection page's browser tests, run by Apache before the page loads; written by\n"
           "# navisift-page --server apache. Include it inside a VirtualHost (mod_rewrite must be\n"
           "# loaded), and check with apachectl -t.\n"
           "RewriteEngine On\n";
    for (const RedirectRule& rule : snippet.rules) {
        out << "# " << ruleComment(rule) << "\n"
            << "RewriteCond %{HTTP_USER_AGENT} " << rule.userAgentPattern << "\n"
            << "RewriteRule " << page << " " << rewriteSubstitution(rule) << " [R=302,NE,QSD,L]\n";
    }
}

}  // namespace generator::server
