/*
 * Turns the tool's arguments into an Options value plus an error message, and builds the help text
 * from the same table of option definitions. parseCommandLine reads the arguments in order, looks
 * up each "--name" or "--name=value" in the table, takes the value from the same argument or the
 * next one, and lets the row's apply function store it, so a repeated option keeps its last value.
 * Only after every argument is applied do previewError and then serverError check which options
 * may go together, and the first message found becomes the error. usageText walks the same table,
 * so a new row adds both parsing and a help line.
 */
#include "generator/page_tool/options.h"

#include <algorithm>
#include <array>

#include "generator/answers.h"
#include "generator/detection_page.h"
#include "generator/server/server_snippet.h"

namespace generator::page_tool {
namespace {

// The rows' order is the order of the help lines. A row with an empty value name is a flag, and
// its apply ignores the value it is passed. The count 13 has to grow with each added row, or the
// initializer no longer compiles.
constexpr std::array<OptionDefinition, 13> definitions{{
    {"--answers", "FILE", "the answers file to read (default questions.txt); it is never deleted",
     [](Options& options, std::string_view value) { options.answers = value; }},
    {"--output", "FILE", "the page to write (default nvoutput.htm), or the preview",
     [](Options& options, std::string_view value) {
         options.output = value;
         // output holds a path after parsing in any case, since parseCommandLine fills in the
         // default first, so this flag is the only way to tell an explicit --output from the
         // default.
         options.outputNamed = true;
     }},
    {"--strict", "", "write nothing if the answers file draws a warning",
     [](Options& options, std::string_view) { options.strict = true; }},
    {"--explain", "UA", "show where the page sends a visitor with user agent UA; writes no page",
     [](Options& options, std::string_view value) { options.explain = value; }},
    {"--app-name", "NAME", "the visitor's navigator.appName, overriding the one UA implies",
     [](Options& options, std::string_view value) { options.appName = value; }},
    {"--app-version", "VERSION", "the visitor's navigator.appVersion, overriding the one from UA",
     [](Options& options, std::string_view value) { options.appVersion = value; }},
    {"--report", "", "show where the page sends each browser of a built-in list of real ones",
     [](Options& options, std::string_view) { options.report = true; }},
    {"--format", "FORMAT", "text (the default) or tsv, for --explain and --report",
     [](Options& options, std::string_view value) { options.format = value; }},
    {"--modern", "PAGE",
     "send visitors that no test knows, today's browsers, to PAGE instead of the alert",
     [](Options& options, std::string_view value) { options.modern = value; }},
    {"--server", "SERVER",
     "write a snippet of nginx or apache configuration that redirects as the page does",
     [](Options& options, std::string_view value) { options.server = value; }},
    {"--page-path", "PATH", "the page's path on the site, for --server (default /nvoutput.htm)",
     [](Options& options, std::string_view value) { options.pagePath = value; }},
    {"--help", "", "show this help and exit",
     [](Options& options, std::string_view) { options.help = true; }},
    {"--version", "", "show the version and exit",
     [](Options& options, std::string_view) { options.version = true; }},
}};

// The options of the routing preview go together in some ways only.
std::string previewError(const Options& options) {
    // The report covers the whole built-in list, so any of the three values that pick a single
    // visitor is refused alongside it.
    if (options.report && options.explains()) {
        return "--report shows every listed browser; it takes no --explain, --app-name or "
               "--app-version";
    }
    // An appName alone is refused: a visitor needs either a user agent or an appVersion to go with
    // it.
    if (options.appName && !options.explain && !options.appVersion) {
        return "--app-name needs --explain or --app-version";
    }
    // The spelling is checked before the use, so "--format=csv" gives "unknown format 'csv' (text
    // or tsv)" rather than the message about where --format applies.
    if (options.format && *options.format != "text" && *options.format != "tsv") {
        return "unknown format '" + *options.format + "' (text or tsv)";
    }
    if (options.format && !options.report && !options.explains()) {
        return "--format applies to --explain and --report";
    }
    return {};
}

// The snippet replaces the page, and goes with none of the preview's options.
std::string serverError(const Options& options) {
    // This is checked before the early return below, so --page-path is not quietly accepted when
    // there is no --server.
    if (options.pagePath && !options.server) {
        return "--page-path needs --server";
    }
    if (!options.server) {
        return {};
    }
    // webServerNamed decides which names are accepted; the message only lists them for the user.
    if (!server::webServerNamed(*options.server)) {
        return "unknown server '" + *options.server + "' (nginx or apache)";
    }
    if (options.report || options.explains()) {
        return "--server writes a snippet; it takes no --explain, --app-name, --app-version or "
               "--report";
    }
    return {};
}

// Matches the part before any "=" exactly, so an abbreviation such as "--out" finds nothing and
// the caller reports it as unknown.
const OptionDefinition* findDefinition(std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &OptionDefinition::name);
    return found == definitions.end() ? nullptr : &*found;
}

}  // namespace

// A read-only view of the static table, so it stays valid for the life of the program.
std::span<const OptionDefinition> optionDefinitions() {
    return definitions;
}

ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    ParsedCommandLine parsed;
    // The defaults are set before the loop, so --answers and --output simply overwrite them.
    parsed.options.answers = answersFileName;
    parsed.options.output = detectionPageName;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // The name is everything before the first "=". Without one, find returns npos and substr
        // keeps the whole argument. For example, "--output=a=b.htm" gives the name "--output" and
        // the value "a=b.htm".
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        // Only arguments that begin with "--" are looked up. "-h" and bare words get no definition
        // and end the parse below.
        const OptionDefinition* definition =
            argument.starts_with("--") ? findDefinition(name) : nullptr;
        if (definition == nullptr) {
            // For example, "-h" gives "unknown option '-h'" and "page.htm" gives "unexpected
            // argument 'page.htm'". The first error stops the parse, and nothing after it is read.
            parsed.error = argument.starts_with("-")
                               ? "unknown option '" + std::string(name) + "'"
                               : "unexpected argument '" + std::string(argument) + "'";
            return parsed;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // A flag refuses any "=" form, even an empty one: "--strict=" is an error.
            if (!definition->takesValue()) {
                parsed.error = "option '" + std::string(name) + "' takes no value";
                return parsed;
            }
            value = argument.substr(equals + 1);
        } else if (definition->takesValue()) {
            if (at + 1 == arguments.size()) {
                parsed.error = "option '" + std::string(name) + "' needs a " +
                               std::string(definition->valueName);
                return parsed;
            }
            value = arguments[++at];
        }
        // This catches both "--output=" and an empty next argument, so an option that takes a
        // value never stores an empty one.
        if (definition->takesValue() && value.empty()) {
            parsed.error = "option '" + std::string(name) + "' needs a non-empty " +
                           std::string(definition->valueName);
            return parsed;
        }
        definition->apply(parsed.options, value);
    }
    // The combination checks run once, after every argument is applied, so the order of the
    // options does not affect them. serverError runs only when previewError found nothing, so at
    // most one message is returned.
    parsed.error = previewError(parsed.options);
    if (parsed.error.empty()) {
        parsed.error = serverError(parsed.options);
    }
    return parsed;
}

std::string usageText() {
    std::string text =
        "Usage: navisift-page [OPTION]...\n"
        "Writes the browser detection page from an answers file, without the wizard's dialogs.\n"
        "\n";
    // The left column: two spaces, the name, then a space and the value name when there is one.
    const auto left = [](const OptionDefinition& definition) {
        return "  " + std::string(definition.name) +
               (definition.takesValue() ? " " + std::string(definition.valueName) : "");
    };
    // The width is the widest left column plus two spaces of gap. "  --app-version VERSION" is the
    // longest at 23 characters, so the descriptions start at column 25.
    std::size_t width = 0;
    for (const OptionDefinition& definition : definitions) {
        width = std::max(width, left(definition).size() + 2);
    }
    for (const OptionDefinition& definition : definitions) {
        std::string column = left(definition);
        // Every column is shorter than the width, so resize only pads with spaces and never cuts a
        // name.
        column.resize(width, ' ');
        text += column + std::string(definition.description) + "\n";
    }
    text +=
        "\n"
        "With --explain, --app-version or --report no page is written: for the answers file, it\n"
        "shows the test of the page that decides for a visitor and what the page then does: the\n"
        "address and target it opens, nothing at all, or the unknown-browser alert. A user\n"
        "agent's appVersion is what follows its first \"/\", and its appName is \"Microsoft\n"
        "Internet Explorer\" when it holds \"MSIE\" and \"Netscape\" otherwise.\n"
        "\n"
        "A line of the answers file that the wizard never writes (a CR LF line end, a line\n"
        "longer than its field, missing lines, text after the thirteenth line) is read all the\n"
        "same, with one warning for each on the standard error: the line, the field and what\n"
        "was kept. With --strict such a warning stops the tool before it writes anything.\n"
        "\n"
        "With --server, a snippet of web-server configuration is written instead of the page:\n"
        "a request for the page from a user agent that the page sends on is redirected there\n"
        "at once, and every other gets the page. nginx takes it inside a server block, Apache\n"
        "inside a VirtualHost. An answer that the server's configuration cannot hold safely is\n"
        "refused.\n"
        "\n"
        "Exit status: 0 when the page was written or the preview shown, 1 when the page could\n"
        "not be created or written or the preview not shown, 2 for a usage error, an answers\n"
        "file that cannot be read, a warning under --strict, or an answer the snippet refuses.\n";
    return text;
}

}  // namespace generator::page_tool
