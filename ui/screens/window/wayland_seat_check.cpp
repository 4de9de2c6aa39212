/*
 * Guesses from the environment whether SDL will pick Wayland; if so, connects to that display
 * itself, lists its globals in one roundtrip and looks for a wl_seat. The connection is closed
 * before any refusal is thrown.
 */
#include "ui/screens/window/wayland_seat_check.h"

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ui::window {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// SDL opens Wayland where it is told to, or where Wayland is the only display named.
bool sdlWillOpenWayland() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A named driver decides alone: "wayland,x11" counts as Wayland.
    if (driver != nullptr && *driver != '\0')
        return std::string_view(driver).starts_with("wayland");
    // With both displays named, X is taken to be the one opened.
    return named("WAYLAND_DISPLAY") && !named("DISPLAY");
}

void globalAdded(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    // data is the caller's flag for a seat found.
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        *static_cast<bool*>(data) = true;
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener listener{globalAdded, globalRemoved};

}  // namespace

void refuseWaylandWithoutSeat() {
    if (!sdlWillOpenWayland())
        return;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return;  // SDL finds no display either, and says so
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    // When the roundtrip fails nothing is known of a seat, and nothing is refused.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (answered && !seat)
        throw std::runtime_error(
            "the Wayland display has no seat (no keyboard or pointer to take input from)");
}

}  // namespace ui::window
