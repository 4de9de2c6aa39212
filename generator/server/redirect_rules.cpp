/*
 * Turns the browser test table into server rules, in chain order. Walking the tests, it holds the
 * current family's lookaheads and a growing prefix of negative lookaheads for the families already
 * passed. It puts that prefix, and for nested tests the family's lookaheads, before each single
 * test's own pattern. Each address is read back from the page's own open line.
 */
#include "generator/server/redirect_rules.h"

#include <optional>

#include "generator/routing/open_call.h"
#include "generator/server/user_agent_pattern.h"

namespace generator::server {
namespace {

constexpr std::string_view patternStart = "(?s)^";

// The address the page's own line hands to `open`, read back as a browser reads it.
std::string addressOf(const std::string& openLine) {
    return routing::readOpenLine(openLine).address;
}

}  // namespace

std::vector<RedirectRule> redirectRules(const Answers& answers, ModernPage modernPage) {
    std::vector<RedirectRule> rules;
    std::string laterRulesExclude;  // every family before, which would have ended the chain
    std::optional<std::string> family;
    bool familyNeverHolds = false;
    for (const BrowserTest& test : browserTests) {
        if (test.level == TestLevel::top) {
            if (family) {
                // A matching family ends the chain even when none of its nested tests match, so
                // once the next top test begins its pattern is excluded from every later rule.
                laterRulesExclude += "(?!" + *family + ")";
            }
            family.reset();
            familyNeverHolds = false;
        }
        std::optional<std::string> condition = userAgentCondition(test);
        if (test.kind == TestKind::family) {
            family = condition;
            // A family that can never hold also drops all of its nested tests.
            familyNeverHolds = !condition;
            continue;
        }
        if (test.level == TestLevel::nested) {
            if (familyNeverHolds) {
                continue;
            }
            // For example, family "(?=A)" and nested "(?=B)" give "(?=A)(?=B)". A nested test that
            // never holds stays none and gets no rule.
            condition = condition ? *family + *condition : condition;
        }
        if (condition) {
            rules.push_back({&test, std::string(patternStart) + laterRulesExclude + *condition,
                             addressOf(openLine(test, answers))});
        }
    }
    if (modernPage) {
        // This rule has no condition beyond the exclusions. Earlier single rules, being tried
        // first, keep their own requests.
        rules.push_back({nullptr, std::string(patternStart) + laterRulesExclude,
                         addressOf(finalElseLine(answers, modernPage))});
    }
    return rules;
}

}  // namespace generator::server
