/*
 * Rebuilds a client's windows from its own protocol log by replaying the log line by line. Three
 * maps are filled as lines come: xdg_surface to wl_surface, toplevel id to its surface, title,
 * picture size and creation rank, and buffer id to size. Focus follows keyboard enter and leave.
 * At the end, only toplevels that still have a picture are reported, ordered by creation, with the
 * focused one named by its title.
 */
#include "tests/support/wayland_protocol_log.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace navisift_e2e {
namespace {

// The requests and events that make, name, fill and focus a window; object ids are reused
// once destroyed, so every line rebinds what it names.
const std::regex getXdgSurface(
    R"re(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re");
const std::regex getToplevel(
    R"re(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re");
const std::regex setTitle(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
const std::regex toplevelDestroyed(R"re(-> xdg_toplevel@(\d+)\.destroy\(\))re");
// Matches with or without a direction arrow; the number after the new id is skipped, and the next
// two become width and height.
const std::regex createBuffer(R"re(create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),)re");
// Group 3 matches only when a buffer is attached; a nil attach leaves it unmatched.
const std::regex attach(R"re(-> wl_surface@(\d+)\.attach\((wl_buffer@(\d+)|nil))re");
const std::regex keyboardEnter(R"re(wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),)re");
const std::regex keyboardLeave(R"re(wl_keyboard@\d+\.leave\(\d+, wl_surface@(\d+)\))re");

// Order is the creation rank. Ids are reused, so the map's id order cannot give oldest first.
struct Toplevel {
    int surface = 0;
    std::string title;
    std::optional<std::pair<int, int>> picture;
    int order = 0;
};

}  // namespace

ClientWindows windowsFromProtocolLog(std::string_view log) {
    std::map<int, int> surfaceOfXdgSurface;
    std::map<int, Toplevel> toplevels;  // by toplevel id
    std::map<int, std::pair<int, int>> bufferSizes;
    int focusedSurface = 0;  // none: no surface has id 0
    int made = 0;
    // Linear search in id order; returns null when no live toplevel owns the surface.
    const auto toplevelOfSurface = [&](int surface) -> Toplevel* {
        for (auto& [id, toplevel] : toplevels)
            if (toplevel.surface == surface)
                return &toplevel;
        return nullptr;
    };

    std::istringstream lines{std::string(log)};
    for (std::string line; std::getline(lines, line);) {
        // Protocol lines begin with a bracketed stamp; any other output of the client is skipped
        // here.
        if (line.empty() || line.front() != '[')
            continue;
        std::smatch m;
        if (std::regex_search(line, m, getXdgSurface)) {
            surfaceOfXdgSurface[std::stoi(m[1])] = std::stoi(m[2]);
        } else if (std::regex_search(line, m, getToplevel)) {
            // Assigning a whole new entry clears the title and picture left by an earlier toplevel
            // with a reused id. An unseen xdg_surface gives surface 0.
            toplevels[std::stoi(m[2])] = {surfaceOfXdgSurface[std::stoi(m[1])], {}, {}, made++};
        } else if (std::regex_search(line, m, setTitle)) {
            toplevels[std::stoi(m[1])].title = m[2];
        } else if (std::regex_search(line, m, toplevelDestroyed)) {
            toplevels.erase(std::stoi(m[1]));
        } else if (std::regex_search(line, m, createBuffer)) {
            bufferSizes[std::stoi(m[1])] = {std::stoi(m[2]), std::stoi(m[3])};
        } else if (std::regex_search(line, m, attach)) {
            // Attaching to a surface that no toplevel owns changes nothing.
            if (Toplevel* toplevel = toplevelOfSurface(std::stoi(m[1]))) {
                // A buffer whose creation was never seen reads as size 0 by 0.
                if (m[3].matched)
                    toplevel->picture = bufferSizes[std::stoi(m[3])];
                else
                    toplevel->picture.reset();
            }
        } else if (std::regex_search(line, m, keyboardEnter)) {
            focusedSurface = std::stoi(m[1]);
        } else if (std::regex_search(line, m, keyboardLeave)) {
            // A leave clears focus only for the surface that has it, so a leave naming another
            // surface keeps it.
            if (focusedSurface == std::stoi(m[1]))
                focusedSurface = 0;
        }
    }

    std::vector<const Toplevel*> shown;
    for (const auto& [id, toplevel] : toplevels)
        if (toplevel.picture)
            shown.push_back(&toplevel);
    // For example, toplevel 15 made first and then 12 made after id 12 was freed: the map yields
    // 12 first, and sorting by order puts 15 first.
    std::sort(shown.begin(), shown.end(),
              [](const Toplevel* a, const Toplevel* b) { return a->order < b->order; });
    ClientWindows windows;
    for (const Toplevel* toplevel : shown)
        windows.shown.push_back(
            {toplevel->title, toplevel->picture->first, toplevel->picture->second});
    // A focused surface whose toplevel was destroyed yields no focused title.
    if (focusedSurface != 0)
        if (const Toplevel* toplevel = toplevelOfSurface(focusedSurface))
            windows.focused = toplevel->title;
    return windows;
}

}  // namespace navisift_e2e
