/*
 * Checks the browser test table while compiling and writes it into the page. The static assertions
 * pin the row numbering, family nesting and closing lines, and the counts of open lines and chain
 * lines, so an edit to the table that breaks them fails to build. openLine builds a test's open
 * call from the answers, and writeTestChain writes conditions, open and closing lines, and
 * progress steps.
 */
#include "generator/test_chain.h"

#include <algorithm>

#include "generator/escaping.h"
#include "generator/page_line.h"

namespace generator {
namespace {

constexpr bool isSingle(const BrowserTest& test) {
    return test.kind == TestKind::single;
}

constexpr std::size_t chainLineCount() {
    std::size_t lines = 0;
    for (const BrowserTest& test : browserTests) {
        // A single test adds its open line and closing line to its conditions, while a family
        // writes only its conditions.
        lines += test.lineCount + (isSingle(test) ? 2 : 0);
    }
    return lines;
}

constexpr bool rowsInOrder() {
    for (std::size_t at = 0; at < browserTests.size(); ++at) {
        if (browserTests[at].row != static_cast<int>(at) + 1) {
            return false;
        }
    }
    return true;
}

// Every family is followed by its nested tests, and only the last of them closes the family.
constexpr bool familiesClosed() {
    bool inFamily = false;
    for (std::size_t at = 0; at < browserTests.size(); ++at) {
        const BrowserTest& test = browserTests[at];
        // A nested test is the last of its family when the table ends or a top test follows it.
        const bool lastOfFamily =
            test.level == TestLevel::nested &&
            (at + 1 == browserTests.size() || browserTests[at + 1].level == TestLevel::top);
        if (test.level == TestLevel::nested && !inFamily) {
            return false;
        }
        // A page member is set on single tests and on nothing else.
        if (isSingle(test) != (test.page != nullptr)) {
            return false;
        }
        if (isSingle(test) && test.closing != (lastOfFamily ? "}}else" : "}else")) {
            return false;
        }
        if (test.kind == TestKind::family) {
            inFamily = true;
        } else if (test.level == TestLevel::top || lastOfFamily) {
            inFamily = false;
        }
    }
    // A family still open at the table's end fails the check.
    return !inFamily;
}

static_assert(rowsInOrder());
static_assert(familiesClosed());
static_assert(std::ranges::count_if(browserTests, isSingle) == 34, "34 open lines");
static_assert(chainLineCount() == 122);

}  // namespace

std::string openLine(const BrowserTest& test, const Answers& answers) {
    // The member pointer picks this test's page from the answers. Families hold a null member, so
    // they must not come here.
    return openLine(test.opener, answers, answers.*test.page);
}

std::string openLine(std::string_view opener, const Answers& answers, std::string_view page) {
    std::string address = "http://" + answers.siteAddress + answers.baseDirectory;
    address += page;
    std::string line(opener);
    line += '"';
    line += escapeScriptString(address);
    line += "\",\"";
    line += escapeScriptString(answers.targetFrame);
    line += "\");";
    return line;
}

std::string finalElseLine(const Answers& answers, ModernPage modernPage) {
    if (modernPage) {
        return openLine(chain_rows::openNamed, answers, *modernPage);
    }
    return "alert('" + std::string(unknownBrowserMessage) + "');";
}

void writeTestChain(std::ostream& page, const Answers& answers, const SetProgress& setProgress) {
    for (const BrowserTest& test : browserTests) {
        for (const ConditionLine& line : test.conditions()) {
            writePageLine(page, {line.text});
        }
        if (isSingle(test)) {
            writePageLine(page, {openLine(test, answers)});
            writePageLine(page, {test.closing});
        }
        // Zero means no step, so only tests made with thenProgress move the bar.
        if (test.progressAfter != 0) {
            setProgress(test.progressAfter);
        }
    }
}

}  // namespace generator
