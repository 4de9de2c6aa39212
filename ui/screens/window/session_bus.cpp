#include "ui/screens/window/session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace ui::window {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path runtimeBus() {
    const std::string_view runtime = environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::filesystem::path() : std::filesystem::path(runtime) / "bus";
}

}  // namespace

bool sessionBusAtHand() {
    // As the session was when first asked: keepDBusFromStartingABus names a bus that is not
    // there, and that is no bus either.
    static const bool atHand = [] {
        if (!environment("DBUS_SESSION_BUS_ADDRESS").empty())
            return true;
        std::error_code ignored;
        const std::filesystem::path bus = runtimeBus();
        return !bus.empty() && std::filesystem::exists(bus, ignored);
    }();
    return atHand;
}

void keepDBusFromStartingABus() {
    if (sessionBusAtHand())
        return;
    // An address that names the usual place of a bus that is not there: a
    // connection fails at once, where no address at all would start a bus.
    const std::filesystem::path bus = runtimeBus();
    const std::string address =
        "unix:path=" + (bus.empty() ? std::string("/dev/null") : bus.string());
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
}

}  // namespace ui::window
