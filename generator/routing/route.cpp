/*
 * Replays the detection page's browser test chain in C++ to predict what the page does for one
 * visitor. routeVisitor walks browserTests in table order and uses holds to try each top test. A
 * single test that holds opens its page; a family that holds hands the visitor to the nested tests
 * that follow it in the table. opens reads the winning test's open line from the answers to build
 * the route.
 */
#include "generator/routing/route.h"

#include <algorithm>
#include <span>

namespace generator::routing {
namespace {

Route opens(const BrowserTest& test, const Answers& answers) {
    return {Outcome::opensPage, &test, readOpenLine(openLine(test, answers))};
}

// The nested tests that follow a family in the table, up to the next top test.
std::span<const BrowserTest> nestedTestsOf(const BrowserTest* family) {
    // This relies on the table's layout: a family's nested tests come right after it, up to the
    // next top test or the end of the table.
    const BrowserTest* first = family + 1;
    const BrowserTest* last =
        std::find_if(first, browserTests.data() + browserTests.size(),
                     [](const BrowserTest& test) { return test.level == TestLevel::top; });
    return {first, last};
}

}  // namespace

bool holds(const Comparison& comparison, const Visitor& visitor) {
    switch (comparison.subject) {
        case Subject::appName:
            // appName must match exactly. appVersion is compared after slicing, so from 0 to 3 on
            // "4.5 [en]" compares "4.5".
            return visitor.appName == comparison.literal;
        case Subject::appVersion:
            return javascriptSubstring(visitor.appVersion, comparison.from, comparison.to) ==
                   comparison.literal;
    }
    return false;
}

bool holds(const BrowserTest& test, const Visitor& visitor) {
    // all_of stops at the first comparison that fails, as `&&` does in the page.
    return std::ranges::all_of(test.conditions(), [&](const ConditionLine& line) {
        return holds(line.comparison, visitor);
    });
}

Route routeVisitor(const Visitor& visitor, const Answers& answers, ModernPage modernPage) {
    for (const BrowserTest& test : browserTests) {
        // Nested tests are skipped here, because they can only be reached through their family.
        if (test.level != TestLevel::top || !holds(test, visitor)) {
            continue;
        }
        if (test.kind == TestKind::single) {
            return opens(test, answers);
        }
        for (const BrowserTest& nested : nestedTestsOf(&test)) {
            if (holds(nested, visitor)) {
                return opens(nested, answers);
            }
        }
        // A family that holds stops the walk even when none of its nested tests holds, so later
        // top tests are never tried for this visitor.
        return {Outcome::nothingHappens, &test, {}};
    }
    if (modernPage) {
        return {Outcome::opensPage, nullptr, readOpenLine(finalElseLine(answers, modernPage))};
    }
    return {Outcome::unknownBrowser, nullptr, {}};
}

}  // namespace generator::routing
