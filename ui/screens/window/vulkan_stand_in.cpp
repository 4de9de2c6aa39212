// A library that SDL takes for its Vulkan loader, and that knows nothing but
// the two surface extensions SDL asks for before it makes a window for
// Vulkan. See graphics_stand_in.h for why navisift's windows are made so.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The first fields of VkExtensionProperties, which is all SDL reads.
struct ExtensionProperties {
    char extensionName[256];
    std::uint32_t specVersion;
};

constexpr std::array<std::string_view, 2> surfaceExtensions{"VK_KHR_surface",
                                                            "VK_KHR_wayland_surface"};
constexpr std::int32_t vkSuccess = 0;
constexpr std::int32_t vkIncomplete = 5;

std::int32_t enumerateInstanceExtensionProperties(const char* /*layer*/, std::uint32_t* count,
                                                  ExtensionProperties* properties) {
    if (properties == nullptr) {
        *count = surfaceExtensions.size();
        return vkSuccess;
    }
    const std::uint32_t given = std::min<std::uint32_t>(*count, surfaceExtensions.size());
    for (std::uint32_t i = 0; i < given; ++i) {
        ExtensionProperties& property = properties[i];
        std::memset(&property, 0, sizeof property);
        surfaceExtensions[i].copy(property.extensionName, sizeof property.extensionName - 1);
        property.specVersion = 1;
    }
    *count = given;
    return given < surfaceExtensions.size() ? vkIncomplete : vkSuccess;
}

}  // namespace

// The one entry point SDL looks up in its Vulkan library.
extern "C" __attribute__((visibility("default"))) void* vkGetInstanceProcAddr(void* instance,
                                                                              const char* name) {
    if (instance == nullptr && std::strcmp(name, "vkEnumerateInstanceExtensionProperties") == 0)
        return reinterpret_cast<void*>(&enumerateInstanceExtensionProperties);
    return nullptr;
}
