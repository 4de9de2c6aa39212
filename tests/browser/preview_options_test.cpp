// navisift-page's options for the routing preview, and the visitor they describe.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "generator/page_tool/options.h"
#include "generator/page_tool/preview.h"

namespace generator::page_tool {
namespace {

// A thin wrapper, so that each case can hand a braced list of string_views straight to
// parseCommandLine.
ParsedCommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

// In these cases the version is whatever follows "Mozilla/" in the user agent. The name is
// Microsoft Internet Explorer when MSIE appears, and Netscape otherwise. --app-name always
// replaces the derived name, and --app-version alone is enough to explain.
TEST(PreviewOptionsTest, ValidCommandLinesGiveTheVisitor) {
    struct Case {
        std::vector<std::string_view> arguments;
        routing::Visitor expected;
    };
    const Case cases[] = {
        {{"--explain", "Mozilla/4.6 [en] (Win98; I)"}, {"Netscape", "4.6 [en] (Win98; I)"}},
        {{"--explain=Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)"},
         {"Microsoft Internet Explorer", "4.0 (compatible; MSIE 5.0; Windows 98)"}},
        {{"--explain", "Mozilla/3.0 WebTV/1.2 (compatible; MSIE 2.0)", "--app-name",
          "WebTV Plus Receiver"},
         {"WebTV Plus Receiver", "3.0 WebTV/1.2 (compatible; MSIE 2.0)"}},
        {{"--app-name", "AOL", "--app-version", "4.0 (compatible; MSIE 4.01; AOL 4.0)"},
         {"AOL", "4.0 (compatible; MSIE 4.01; AOL 4.0)"}},
        {{"--app-version", "2.0 (compatible; MSIE 3.02; Windows 95)"},
         {"Microsoft Internet Explorer", "2.0 (compatible; MSIE 3.02; Windows 95)"}},
        {{"--app-version", "4.5 [en] (WinNT; I)"}, {"Netscape", "4.5 [en] (WinNT; I)"}},
        // A user agent's appName stays when only the version is given anew.
        {{"--explain", "Mozilla/4.0 (compatible; MSIE 4.01)", "--app-version", "4.0 (X11)"},
         {"Microsoft Internet Explorer", "4.0 (X11)"}},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parse(c.arguments);
        // An empty error string means the parse succeeded. The first argument is streamed to label
        // the case that failed.
        ASSERT_EQ(parsed.error, "") << c.arguments[0];
        EXPECT_TRUE(parsed.options.explains());
        EXPECT_FALSE(parsed.options.report);
        // routing::Visitor must support ==, and gtest needs a way to print it, for this comparison
        // to report a mismatch.
        EXPECT_EQ(visitorToExplain(parsed.options), c.expected) << c.arguments[0];
    }
}

// Report mode takes its answers file from --answers. format stays std::nullopt unless --format is
// given, so "not given" is kept apart from any named format.
TEST(PreviewOptionsTest, ReportAndFormat) {
    const ParsedCommandLine plain = parse({"--report", "--answers", "mine.txt"});
    ASSERT_EQ(plain.error, "");
    EXPECT_TRUE(plain.options.report);
    EXPECT_FALSE(plain.options.explains());
    EXPECT_EQ(plain.options.format, std::nullopt);
    EXPECT_EQ(plain.options.answers, "mine.txt");

    const ParsedCommandLine tsv = parse({"--report", "--format", "tsv"});
    ASSERT_EQ(tsv.error, "");
    EXPECT_EQ(tsv.options.format, "tsv");
}

// Each expected error is only a prefix. The apache case, for example, checks just the part it
// shares with the nginx one.
TEST(PreviewOptionsTest, CombinationsThatMeanNothingAreUsageErrors) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    const Case cases[] = {
        {{"--report", "--explain", "Mozilla/2.0"}, "--report shows every listed browser"},
        {{"--report", "--app-version", "2.0"}, "--report shows every listed browser"},
        {{"--app-name", "Netscape"}, "--app-name needs --explain or --app-version"},
        {{"--report", "--format", "csv"}, "unknown format 'csv' (text or tsv)"},
        {{"--format", "tsv"}, "--format applies to --explain and --report"},
        {{"--explain"}, "option '--explain' needs a UA"},
        {{"--explain", ""}, "option '--explain' needs a non-empty UA"},
        {{"--report=yes"}, "option '--report' takes no value"},
        {{"--server", "iis"}, "unknown server 'iis' (nginx or apache)"},
        {{"--server", "nginx", "--report"}, "--server writes a snippet; it takes no --explain"},
        {{"--server", "apache", "--explain", "Mozilla/2.0"}, "--server writes a snippet"},
        {{"--page-path", "/p.htm"}, "--page-path needs --server"},
        {{"--server", "nginx", "--format", "tsv"}, "--format applies to --explain and --report"},
        {{"--modern"}, "option '--modern' needs a PAGE"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = parse(c.arguments);
        // Comparing with starts_with lets messages carry more text after the checked part. An
        // empty expected prefix would also match a successful parse, whose error is empty, so
        // every prefix here is non-empty.
        EXPECT_TRUE(parsed.error.starts_with(c.error)) << c.arguments[0] << ": " << parsed.error;
    }
}

}  // namespace
}  // namespace generator::page_tool
