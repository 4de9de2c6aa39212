/*
 * Formats visitors' routes for people or for programs. writeExplanation and writeReport route
 * visitors with routeVisitor and keep each one in a RoutedVisitor. Those records are printed
 * either as tab-separated lines through writeTsvLine and tsvField, or as text, where describeRoute
 * turns a route into a sentence and writeWrapped folds it to 80 columns, using wordsOf so that a
 * quoted text is not broken at its spaces. The outcomeTexts table gives each outcome its tsv word,
 * text heading and summary phrase, and its row order is the order of the text report's groups and
 * counts.
 */
#include "generator/routing/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace generator::routing {
namespace {

struct OutcomeText {
    Outcome outcome;
    std::string_view word;     // the tab-separated form
    std::string_view heading;  // the group in the text report
    std::string_view summary;  // its count in the summary line
};

// textOf dereferences the result of find without a check, so each Outcome value needs a row here.
constexpr std::array<OutcomeText, 3> outcomeTexts{{
    {Outcome::opensPage, "open", "Sent to a page", "sent to a page"},
    {Outcome::nothingHappens, "nothing", "Nothing happens", "get nothing"},
    {Outcome::unknownBrowser, "alert", "Unknown-browser alert", "get the alert"},
}};

const OutcomeText& textOf(Outcome outcome) {
    return *std::ranges::find(outcomeTexts, outcome, &OutcomeText::outcome);
}

// One visitor with its route: a browser of the list, or the visitor the author asked about.
struct RoutedVisitor {
    // The browser's name from the list, or the user agent for --explain; source is empty for
    // --explain.
    std::string_view name;
    std::string_view source;
    Visitor visitor;
    Route route;
};

// What the deciding test does with the visitor, e.g.
// row 24 (Netscape 4.5 and every other 4.5 version): opens "http://site/n45.html" in "_self"
std::string describeRoute(const Route& route) {
    // Under opensPage, a missing deciding test means the visitor fell through to the modern page.
    // nothingHappens always comes from a family test in routeVisitor, so its test is present.
    switch (route.outcome) {
        case Outcome::opensPage:
            return (route.decidingTest == nullptr
                        ? std::string("no test holds, the modern page")
                        : "row " + std::to_string(route.decidingTest->row) + " (" +
                              std::string(route.decidingTest->version) + ")") +
                   ": opens " + quoted(route.open.address) + " in " + quoted(route.open.target);
        case Outcome::nothingHappens:
            return "row " + std::to_string(route.decidingTest->row) + " (" +
                   std::string(route.decidingTest->version) +
                   ") holds and none of its nested tests does: nothing happens";
        case Outcome::unknownBrowser:
            return "no test holds: the alert " + quoted(unknownBrowserMessage);
    }
    return {};
}

// The text report's lines fit this many columns; the tab-separated form keeps every line whole.
constexpr std::size_t reportWidth = 80;

// The words a wrapped line may end after: the text split at its spaces, except that a quoted
// text stays one word, spaces and all.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool inQuotes = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inQuotes) {
            if (c == '\\') {
                // Inside quotes, the character after a backslash is skipped, so an escaped quote
                // written by quoted() does not end the quoted text.
                ++at;  // an escaped quote or backslash
            } else if (c == '"') {
                inQuotes = false;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ' ') {
            words.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // The last word is pushed even when it is empty, so an empty text gives one empty word, and
    // writeWrapped then writes no line for it.
    words.push_back(text.substr(start));
    return words;
}

// Writes the text as lines of at most reportWidth columns: the first begun by `indent` spaces,
// the others by two more. Words are kept whole where they fit a line; a longer one is cut at the
// line's end.
void writeWrapped(std::ostream& out, std::string_view text, std::size_t indent) {
    std::size_t lineIndent = indent;
    std::string line;
    const auto endLine = [&] {
        out << std::string(lineIndent, ' ') << line << '\n';
        line.clear();
        lineIndent = indent + 2;
    };
    for (std::string_view word : wordsOf(text)) {
        // A word goes to a new line when it, plus the separating space, would pass the width.
        // After this check, a non-empty line always has room for the word, so the cutting loop
        // below runs only on an empty line.
        if (!line.empty() && lineIndent + line.size() + 1 + word.size() > reportWidth) {
            endLine();
        }
        if (!line.empty()) {
            line += ' ';
        }
        // For example, with indent 2 a 100-character word fills 78 columns and ends that line. The
        // other 22 characters start a line indented by 4, where they fit.
        while (lineIndent + line.size() + word.size() > reportWidth) {
            const std::size_t fits = reportWidth - lineIndent - line.size();
            line += word.substr(0, fits);
            word.remove_prefix(fits);
            endLine();
        }
        line += word;
    }
    if (!line.empty()) {
        endLine();
    }
}

// Backslashes are doubled, so a text holding a backslash followed by "t" becomes three characters,
// `\\t`, which cannot be mistaken for an escaped tab, `\t`.
std::string tsvField(std::string_view text) {
    std::string field;
    for (const char c : text) {
        switch (c) {
            case '\\':
                field += "\\\\";
                break;
            case '\t':
                field += "\\t";
                break;
            case '\r':
                field += "\\r";
                break;
            case '\n':
                field += "\\n";
                break;
            default:
                field += c;
        }
    }
    return field;
}

void writeTsvLine(std::ostream& out, const RoutedVisitor& routed) {
    const Route& route = routed.route;
    // The row is empty when no test decided, that is for the alert and for the modern page.
    const std::string row = route.decidingTest ? std::to_string(route.decidingTest->row) : "";
    const std::string_view message =
        route.outcome == Outcome::unknownBrowser ? unknownBrowserMessage : "";
    // The fields must stay in the same order as the columns of tsvHeader.
    const std::array<std::string_view, 9> fields{routed.name,
                                                 routed.visitor.appName,
                                                 routed.visitor.appVersion,
                                                 row,
                                                 outcomeWord(route.outcome),
                                                 route.open.address,
                                                 route.open.target,
                                                 message,
                                                 routed.source};
    for (std::size_t at = 0; at < fields.size(); ++at) {
        // Tabs go only between fields, so the line has no leading or trailing tab.
        out << (at == 0 ? "" : "\t") << tsvField(fields[at]);
    }
    out << '\n';
}

}  // namespace

std::string_view outcomeWord(Outcome outcome) {
    return textOf(outcome).word;
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Five characters hold the backslash, the x, two digits and snprintf's terminating
            // null.
            std::array<char, 5> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
            result += escape.data();
        } else {
            result += c;
        }
    }
    return result + "\"";
}

void writeExplanation(std::ostream& out, const Visitor& visitor, const Answers& answers,
                      ReportFormat format, std::string_view userAgent, ModernPage modernPage) {
    // The user agent fills the browser column, and the source stays empty.
    const RoutedVisitor routed{userAgent, "", visitor, routeVisitor(visitor, answers, modernPage)};
    if (format == ReportFormat::tsv) {
        // Even a single visitor gets the header line, so its output has the same shape as the
        // report's.
        out << tsvHeader << '\n';
        writeTsvLine(out, routed);
        return;
    }
    out << "appName " << quoted(visitor.appName) << ", appVersion " << quoted(visitor.appVersion)
        << '\n'
        << describeRoute(routed.route) << '\n';
}

void writeReport(std::ostream& out, std::span<const KnownBrowser> browsers, const Answers& answers,
                 ReportFormat format, ModernPage modernPage) {
    std::vector<RoutedVisitor> routed;
    for (const KnownBrowser& browser : browsers) {
        // Each browser is routed once, and the record keeps the visitor it was routed with, so the
        // output shows exactly the values that were tested.
        const Visitor visitor = browser.visitor();
        routed.push_back(
            {browser.name, browser.source, visitor, routeVisitor(visitor, answers, modernPage)});
    }
    // Grouped by outcome, in the list's order within each group.
    std::ranges::stable_sort(routed, {}, [](const RoutedVisitor& r) { return r.route.outcome; });

    if (format == ReportFormat::tsv) {
        out << tsvHeader << '\n';
        for (const RoutedVisitor& r : routed) {
            writeTsvLine(out, r);
        }
        return;
    }
    std::string summary;
    // A count is added to the summary for every outcome, even zero, but a heading and its browsers
    // are written only for outcomes with at least one.
    for (const OutcomeText& text : outcomeTexts) {
        const auto count = std::ranges::count(
            routed, text.outcome, [](const RoutedVisitor& r) { return r.route.outcome; });
        // Each count is prefixed by ", ". The substr below drops only the comma, leaving one space
        // after the colon, for example "3 browsers: 2 sent to a page, 0 get nothing, 1 get the
        // alert".
        summary += ", " + std::to_string(count) + " " + std::string(text.summary);
        if (count == 0) {
            continue;
        }
        out << text.heading << " (" << count << "):\n";
        for (const RoutedVisitor& r : routed) {
            if (r.route.outcome == text.outcome) {
                writeWrapped(out, r.name, 2);
                writeWrapped(out, describeRoute(r.route), 4);
            }
        }
    }
    out << routed.size() << (routed.size() == 1 ? " browser:" : " browsers:") << summary.substr(1)
        << '\n';
}

}  // namespace generator::routing
