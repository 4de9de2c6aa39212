#include "ui/screens/window/graphics_stand_in.h"

#include <SDL.h>
#include <SDL_vulkan.h>
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace ui::window {

bool lendGraphicsStandIn() {
    // The stand-in lies beside the window module, which holds this function.
    Dl_info found{};
    if (::dladdr(reinterpret_cast<void*>(&lendGraphicsStandIn), &found) == 0 ||
        found.dli_fname == nullptr)
        return false;
    std::error_code error;
    const std::filesystem::path standIn =
        std::filesystem::path(found.dli_fname).parent_path() / graphicsStandInName;
    return std::filesystem::exists(standIn, error) && SDL_Vulkan_LoadLibrary(standIn.c_str()) == 0;
}

}  // namespace ui::window
