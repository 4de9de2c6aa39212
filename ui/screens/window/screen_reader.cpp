#include "ui/screens/window/screen_reader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "ui/screens/window/session_bus.h"

namespace ui::window {

namespace {

// The screen-reader module stands beside this one.
std::filesystem::path moduleBesideThisOne() {
    Dl_info found{};
    if (::dladdr(reinterpret_cast<void*>(&connectScreenReader), &found) == 0 || !found.dli_fname)
        return {};
    return std::filesystem::path(found.dli_fname).parent_path() / "navisift-screen-reader.so";
}

bool screenReaderCanListen() {
    const char* off = std::getenv("NO_AT_BRIDGE");
    return !(off && std::string_view(off) == "1") && sessionBusAtHand();
}

}  // namespace

std::unique_ptr<ScreenReaderLink> connectScreenReader(const std::string& applicationName,
                                                      ScreenReaderHooks hooks) {
    if (!screenReaderCanListen())
        return nullptr;
    // Kept loaded to the end: the link and the objects the bridge holds live there. A module
    // that cannot be loaded leaves the windows as they are, without a screen reader.
    void* module = ::dlopen(moduleBesideThisOne().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    auto* entry = reinterpret_cast<ScreenReaderEntry>(::dlsym(module, screenReaderEntryName));
    if (!entry)
        return nullptr;
    return std::unique_ptr<ScreenReaderLink>(entry(applicationName, std::move(hooks)));
}

}  // namespace ui::window
