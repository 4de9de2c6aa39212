#include "generator/server/server_snippet.h"

#include <algorithm>
#include <sstream>

#include "generator/routing/report.h"

namespace generator::server {
namespace {

// The page path stands in a location and in a pattern; it is kept to the characters that mean the
// same to both servers and to a browser, whatever the surroundings.
bool isPagePathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(c) != std::string_view::npos;
}

void checkPagePath(std::string_view pagePath) {
    if (!pagePath.starts_with('/') || !std::ranges::all_of(pagePath, isPagePathCharacter)) {
        throw UnsafeForServer("--page-path " + routing::quoted(pagePath) +
                              ": a path on the site starts with \"/\" and holds only letters, "
                              "digits and - . _ ~ /");
    }
}

const ServerSyntax& syntaxOf(WebServer server) {
    return *std::ranges::find(serverSyntaxes, server, &ServerSyntax::server);
}

}  // namespace

std::optional<WebServer> webServerNamed(std::string_view name) {
    const auto found = std::ranges::find(serverSyntaxes, name, &ServerSyntax::name);
    if (found == std::end(serverSyntaxes)) {
        return std::nullopt;
    }
    return found->server;
}

std::string ruleComment(const RedirectRule& rule) {
    if (rule.test == nullptr) {
        return "no test holds: the modern page";
    }
    return "row " + std::to_string(rule.test->row) + ": " + std::string(rule.test->version);
}

void writeServerSnippet(std::ostream& out, WebServer server, const Answers& answers,
                        std::string_view pagePath, ModernPage modernPage) {
    checkPagePath(pagePath);
    const Snippet snippet{pagePath, redirectRules(answers, modernPage)};
    // Whole or not at all: a refusal half way leaves nothing behind.
    std::ostringstream text;
    syntaxOf(server).write(text, snippet);
    out << text.str();
}

}  // namespace generator::server
