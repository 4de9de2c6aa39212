#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "generator/answers.h"
#include "generator/server/redirect_rules.h"
#include "generator/test_chain.h"

namespace generator::server {

// A configuration snippet that does on the web server what the page's chain does in the browser:
// a request for the detection page from a user agent the chain sends on gets a redirect there,
// before any page loads; everyone else gets the page itself.

enum class WebServer { nginx, apache };

inline constexpr std::string_view defaultPagePath = "/nvoutput.htm";

// Thrown, before anything is written, for an answer or a page path that the server's
// configuration cannot hold safely; what() is one line that says which and why.
class UnsafeForServer : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a server's snippet is made of: the page's path on the site and the rules in order.
struct Snippet {
    std::string_view pagePath;
    std::vector<RedirectRule> rules;
};

// A server's writer: the snippet as that server's configuration, whole or not at all.
struct ServerSyntax {
    WebServer server;
    std::string_view name;  // as --server takes it
    void (*write)(std::ostream& out, const Snippet& snippet);
};

void writeNginxSnippet(std::ostream& out, const Snippet& snippet);
void writeApacheSnippet(std::ostream& out, const Snippet& snippet);

inline constexpr ServerSyntax serverSyntaxes[] = {
    {WebServer::nginx, "nginx", writeNginxSnippet},
    {WebServer::apache, "apache", writeApacheSnippet},
};

std::optional<WebServer> webServerNamed(std::string_view name);

// The snippet for these answers. Throws UnsafeForServer, having written nothing, when an answer
// or the page path cannot be written safely for that server.
void writeServerSnippet(std::ostream& out, WebServer server, const Answers& answers,
                        std::string_view pagePath = defaultPagePath,
                        ModernPage modernPage = std::nullopt);

// The rule's line of comment: the chain's row and browser version it stands for.
std::string ruleComment(const RedirectRule& rule);

}  // namespace generator::server
