#pragma once

struct SDL_Window;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

// The program's side of SDL's connection to a Wayland compositor: the shared
// memory through which windows hand over their pixels, on an event queue of
// its own so that SDL's dispatching and ours never meet, and whether the
// compositor is still there.

namespace ui::window {

class WaylandConnection {
  public:
    // The connection a window of SDL's is on; throws std::runtime_error when it is not on
    // Wayland or the compositor offers no shared memory.
    explicit WaylandConnection(SDL_Window* anyWindow);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // The surface a window of SDL's shows.
    static wl_surface* surfaceOf(SDL_Window* window);

    wl_shm* sharedMemory() const { return sharedMemory_; }
    // Handles what the compositor said to our own objects (buffers it gave back), as read
    // by SDL's wait; never waits.
    void handleOwnEvents();
    // Sends what was asked so far.
    void flush();
    // Whether the compositor has gone or cut the connection.
    bool broken() const;

    // Called by the registry's listener: a global the compositor offers.
    void offered(wl_registry* registry, unsigned name, const char* interface, unsigned version);

  private:
    void release();

    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    wl_display* displayOnQueue_ = nullptr;  // the display as a proxy whose events go to queue_
    wl_registry* registry_ = nullptr;
    wl_shm* sharedMemory_ = nullptr;
};

}  // namespace ui::window
