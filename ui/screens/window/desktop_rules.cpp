#include "ui/screens/window/desktop_rules.h"

#include <array>
#include <utility>

namespace ui::window {
namespace {

constexpr DesktopRules xRules{};

// A Wayland client cannot place its windows, raise them, or learn of a restore; a popup needs
// its parent's surface and a full positioner, which SDL 2.26 does not give it (the compositor
// then cuts the connection).
constexpr DesktopRules waylandRules{
    .placesWindows = false,
    .menusInOwnWindows = false,
    .raisingGivesKeyboard = false,
    .reportsRestore = false,
    .tiesWindowsToOwners = true,
    .presenter = Presenter::sharedMemory,
};

constexpr std::array<std::pair<std::string_view, DesktopRules>, 2> rulesByDriver{{
    {"x11", xRules},
    {"wayland", waylandRules},
}};

}  // namespace

DesktopRules rulesOfDriver(std::string_view driver) {
    for (const auto& [name, rules] : rulesByDriver)
        if (name == driver)
            return rules;
    return xRules;
}

}  // namespace ui::window
