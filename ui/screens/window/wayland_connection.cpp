/*
 * Uses the wl_display SDL opened, with an event queue and a display wrapper of its own, so the
 * registry and the wl_shm it binds send their events to that queue. The constructor learns the
 * globals in one roundtrip on the queue. release destroys in reverse order of making, and runs
 * both when the constructor fails and from the destructor.
 */
#include "ui/screens/window/wayland_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace ui::window {
namespace {

SDL_SysWMinfo systemInfoOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND)
        throw std::runtime_error("the window is not on a Wayland display");
    return info;
}

void globalAdded(void* data, wl_registry* registry, uint32_t name, const char* interface,
                 uint32_t version) {
    static_cast<WaylandConnection*>(data)->offered(registry, name, interface, version);
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registryListener{globalAdded, globalRemoved};

}  // namespace

WaylandConnection::WaylandConnection(SDL_Window* anyWindow)
    : display_(systemInfoOf(anyWindow).info.wl.display) {
    queue_ = wl_display_create_queue(display_);
    // Objects made through the wrapper go to queue_, while the display itself stays on the queue
    // SDL dispatches.
    displayOnQueue_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    if (queue_ == nullptr || displayOnQueue_ == nullptr) {
        release();
        throw std::runtime_error("cannot make an event queue on the Wayland display");
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(displayOnQueue_), queue_);
    registry_ = wl_display_get_registry(displayOnQueue_);
    wl_registry_add_listener(registry_, &registryListener, this);
    // The roundtrip sends the registry request and dispatches queue_ until the compositor answers,
    // calling offered for each global; sharedMemory_ still null then means no wl_shm was offered.
    if (wl_display_roundtrip_queue(display_, queue_) < 0 || sharedMemory_ == nullptr) {
        release();
        throw std::runtime_error("the Wayland compositor offers no shared memory");
    }
}

WaylandConnection::~WaylandConnection() {
    release();
}

void WaylandConnection::release() {
    // Each pointer is nulled, so a second call does nothing.
    if (sharedMemory_ != nullptr)
        wl_shm_destroy(sharedMemory_);
    if (registry_ != nullptr)
        wl_registry_destroy(registry_);
    if (displayOnQueue_ != nullptr)
        wl_proxy_wrapper_destroy(displayOnQueue_);
    if (queue_ != nullptr)
        wl_event_queue_destroy(queue_);
    sharedMemory_ = nullptr;
    registry_ = nullptr;
    displayOnQueue_ = nullptr;
    queue_ = nullptr;
}

wl_surface* WaylandConnection::surfaceOf(SDL_Window* window) {
    return systemInfoOf(window).info.wl.surface;
}

void WaylandConnection::offered(wl_registry* registry, unsigned name, const char* interface,
                                unsigned) {
    // Only the first wl_shm is bound, at version 1.
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && sharedMemory_ == nullptr)
        sharedMemory_ =
            static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void WaylandConnection::handleOwnEvents() {
    // Dispatches only events already read into queue_; it reads nothing from the socket, so it
    // cannot block.
    wl_display_dispatch_queue_pending(display_, queue_);
}

void WaylandConnection::flush() {
    wl_display_flush(display_);
}

bool WaylandConnection::broken() const {
    return wl_display_get_error(display_) != 0;
}

}  // namespace ui::window
