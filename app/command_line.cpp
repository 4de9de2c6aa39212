/*
 * Turns the process's own argument list into a start request. parseArguments first looks for a
 * lone help or version option, then walks the remaining words as screen and scale choices,
 * stopping at the first word it refuses and recording that word with a reason. ownCommandLine
 * reads the arguments from /proc/self/cmdline rather than from main's parameters; its first word
 * is the program path, which feeds applicationTitle and must be dropped before the rest go to
 * parseArguments. The text builders then word the outcome from that title.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "generator/version.h"

namespace app {

namespace {

// Options that stand alone: the program answers them and does nothing else.
struct Option {
    std::string_view longName;
    std::string_view shortName;
    StartRequest request;
};

// Matched only against the first word; a --help later in the list falls through to the loop below
// and is refused as an unknown argument.
constexpr std::array options{
    Option{"--help", "-h", StartRequest::showHelp},
    Option{"--version", "-V", StartRequest::showVersion},
};

struct ScreenOption {
    std::string_view name;
    ScreenWish wish;
};

constexpr std::array screenOptions{
    ScreenOption{"--terminal", ScreenWish::terminal},
    ScreenOption{"--window", ScreenWish::window},
};

constexpr std::string_view scaleOption = "--scale";

// An empty reason makes badArgumentText report the word as unknown; a given reason replaces that
// wording entirely.
ParsedArguments refused(std::string_view word, std::string reason = {}) {
    ParsedArguments parsed;
    parsed.request = StartRequest::badArgument;
    parsed.badArgument = word;
    parsed.reason = std::move(reason);
    return parsed;
}

// A whole number written in digits alone, within the scales a window takes.
std::optional<int> scaleFrom(std::string_view text) {
    // Digits alone are checked first because from_chars would accept a leading minus sign; "",
    // "+3" and " 3" are all refused here.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // A digit string too long for int fails with an error; the end check backs up the digit test.
    // "08" parses to 8 and is kept, while "9" exceeds largestScale and is refused.
    if (error != std::errc{} || end != text.data() + text.size() || scale < smallestScale ||
        scale > largestScale)
        return std::nullopt;
    return scale;
}

std::string scaleRange() {
    return "a whole number from " + std::to_string(smallestScale) + " to " +
           std::to_string(largestScale);
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string> arguments) {
    // No arguments gives the default result: runWizard, screen either and no scale.
    if (arguments.empty())
        return {};
    // --help and --version take nothing beside them.
    const std::string& first = arguments.front();
    const auto option = std::find_if(options.begin(), options.end(), [&](const Option& o) {
        return first == o.longName || first == o.shortName;
    });
    if (option != options.end()) {
        // Any word after --help or --version refuses the whole line, naming the second word with
        // no reason, so it reads as unknown.
        if (arguments.size() > 1)
            return refused(arguments[1]);
        ParsedArguments answered;
        answered.request = option->request;
        return answered;
    }

    // The rest choose the screen, in any order.
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const auto screen = std::find_if(screenOptions.begin(), screenOptions.end(),
                                         [&](const ScreenOption& o) { return word == o.name; });
        if (screen != screenOptions.end()) {
            // Repeating the same screen option passes; only the opposite one is refused. "--window
            // --window" is accepted, while "--window --terminal" refuses "--terminal".
            if (parsed.screen != ScreenWish::either && parsed.screen != screen->wish)
                return refused(word, "--terminal and --window exclude each other");
            parsed.screen = screen->wish;
            continue;
        }

        std::string_view value;
        if (word == scaleOption) {
            // --scale as the last word has no value to take.
            if (i + 1 == arguments.size())
                return refused(word, "--scale needs " + scaleRange());
            // The next word is consumed as the value even when it looks like an option, so
            // "--scale --window" refuses "--window" as a bad scale rather than choosing a window.
            value = arguments[++i];
        } else if (word.starts_with(std::string(scaleOption) + "=")) {
            value = word.substr(scaleOption.size() + 1);
        } else {
            return refused(word);
        }
        // The value has already been taken, so a second "--scale 4" consumes its 4. The refusal
        // names the repeated --scale word, not its value.
        if (parsed.scale)
            return refused(word, "--scale is given twice");
        const std::optional<int> scale = scaleFrom(value);
        if (!scale)
            return refused(value,
                           "--scale takes " + scaleRange() + ", not '" + std::string(value) + "'");
        parsed.scale = *scale;
    }
    // Checked after the loop so that "--scale 2 --terminal" and "--terminal --scale 2" are refused
    // alike.
    if (parsed.scale && parsed.screen == ScreenWish::terminal)
        return refused(scaleOption, "--scale is for windows, not for --terminal");
    return parsed;
}

std::vector<std::string> ownCommandLine() {
    // The kernel keeps the arguments as NUL-terminated strings, one after the other.
    // Read with C's stdio: a C++ file stream would set up the whole of the
    // standard library's locale before the splash shows, costing time and memory.
    std::string all;
    // If the file cannot be opened, `all` stays empty and an empty list is returned.
    if (std::FILE* file = std::fopen("/proc/self/cmdline", "rb")) {
        std::array<char, 4096> buffer{};
        std::size_t read = 0;
        // Read in chunks until fread returns zero, since the file's length is not known before
        // reading.
        while ((read = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
            all.append(buffer.data(), read);
        std::fclose(file);
    }
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < all.size()) {
        // A final word lacking its NUL still ends at the string's end. "a\0bc\0" gives "a" from 0
        // to 1, then "bc" from 2 to 4, then start becomes 5 and the loop stops. An empty argument
        // between two NULs is kept as an empty word.
        const std::size_t end = std::min(all.find('\0', start), all.size());
        words.emplace_back(all, start, end - start);
        start = end + 1;
    }
    return words;
}

std::string applicationTitle(std::string_view programPath) {
    // stem drops the folder and only the last extension, so "x.tar.gz" gives "x.tar".
    return std::filesystem::path(programPath).stem().string();
}

std::string badArgumentText(std::string_view title, const ParsedArguments& parsed) {
    const std::string what =
        parsed.reason.empty() ? "unknown argument '" + parsed.badArgument + "'" : parsed.reason;
    return std::string(title) + ": " + what + " (try --help)\n";
}

std::string usageText(std::string_view title) {
    const std::string name(title);
    return "Usage: " + name + " [--terminal | --window] [--scale N]\n" + "       " + name +
           " --help | --version\n"
           "\n"
           "Asks, one dialog at a time, for your site's address, its base directory, the frame\n"
           "the page loads in and one page for each browser family, and writes nvoutput.htm\n"
           "into the working directory: a page whose script sends every visitor to the page\n"
           "named for the visitor's browser version.\n"
           "\n"
           "Keys: Tab and Shift+Tab move, Enter presses the default button, Space ticks a box,\n"
           "Alt with an underlined letter presses that button, Esc closes a dialog, F1 is help.\n"
           "The mouse works as well.\n"
           "\n"
           "Files in the working directory:\n"
           "  config.cfg     the version stamp, rewritten at every start\n"
           "  questions.txt  the answers given so far, one a line; removed once the page is saved\n"
           "  nvoutput.htm   the detection page\n"
           "\n"
           "The dialogs open as windows where a desktop is at hand (DISPLAY or\n"
           "WAYLAND_DISPLAY is set), else in this terminal.\n"
           "\n"
           "Exit status: 0 normal end, 1 Quit or a page that cannot be written,\n"
           "2 no usable terminal or display, or a wrong argument.\n"
           "\n"
           "Options:\n"
           "  --terminal     show the dialogs in this terminal, even on a desktop\n"
           "  --window       show the dialogs as windows; fails without a display\n"
           "  --scale N      draw the windows N times their size, N from 1 to 8\n"
           "  -h, --help     show this text and exit\n"
           "  -V, --version  show the version and exit\n";
}

std::string versionText(std::string_view title) {
    return std::string(title) + ' ' + std::string(generator::productVersion) + '\n';
}

}  // namespace app
