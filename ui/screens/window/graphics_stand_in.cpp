#include "ui/screens/window/graphics_stand_in.h"

#include <SDL.h>
#include <SDL_vulkan.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace ui::window {

bool lendGraphicsStandIn() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return false;
    // Beside the program in the build, in its library folder once installed.
    const std::array<std::filesystem::path, 2> places{
        program.parent_path() / graphicsStandInName,
        program.parent_path().parent_path() / "lib" / "navisift" / graphicsStandInName};
    for (const std::filesystem::path& place : places)
        if (std::filesystem::exists(place, error))
            return SDL_Vulkan_LoadLibrary(place.c_str()) == 0;
    return false;
}

}  // namespace ui::window
