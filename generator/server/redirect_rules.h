#pragma once

#include <string>
#include <vector>

#include "generator/answers.h"
#include "generator/test_chain.h"

namespace generator::server {

// One rule of the server: a request for the detection page whose User-Agent header matches
// `userAgentPattern` is sent to `address`. The rules are tried in the chain's order and the first
// that matches decides; a request that none matches gets the detection page itself, as the page
// then does nothing or alerts.
struct RedirectRule {
    const BrowserTest* test;  // the single test it stands for; none for the modern page
    std::string userAgentPattern;
    std::string address;  // exactly what the page hands to `open`
};

// The rules for these answers, one for each single test a user agent can reach and, with a modern
// page, one last for the visitors no top test holds for. A family that holds ends the chain
// whether or not one of its nested tests does, so every later rule excludes it.
std::vector<RedirectRule> redirectRules(const Answers& answers, ModernPage modernPage);

}  // namespace generator::server
