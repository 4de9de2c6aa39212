/*
 * Sleeps in a single poll on the display descriptor and the default GLib main context's
 * descriptors together, then lets GLib dispatch whatever became ready, so bus traffic is served on
 * the waiting thread. GlibPoll holds GLib's prepare, query, check and dispatch steps, which run in
 * that order around the poll and share its priority, timeout and descriptor list.
 * wakeBusWaitOnPushedEvents adds an SDL event watch that wakes the context, so the poll also
 * returns when another thread pushes an SDL event.
 */
#include "ui/screens/window/accessibility/bus_wait.h"

#include <SDL.h>
#include <glib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

namespace ui::window {
namespace {

// GLib's timeout (-1: none) and the deadline's, whichever comes first.
int pollTimeout(int glibTimeout, std::optional<Clock::time_point> deadline) {
    if (!deadline)
        return glibTimeout;
    const int untilDeadline = millisecondsUntil(deadline);
    // A negative GLib timeout means it has none, so only the deadline counts; otherwise the sooner
    // wins, e.g. GLib 50 ms and deadline 20 ms away give 20.
    return glibTimeout < 0 ? untilDeadline : std::min(glibTimeout, untilDeadline);
}

// The GLib main context's descriptors, as it asks to be polled.
struct GlibPoll {
    GMainContext* context = g_main_context_default();
    gint priority = 0;
    gint timeout = -1;
    std::vector<GPollFD> descriptors;

    void prepare() {
        // True means a source is ready before any polling, so the poll must not block at all.
        if (g_main_context_prepare(context, &priority))
            timeout = 0;  // a source is ready already
        else
            timeout = -1;
        gint queryTimeout = 0;
        // Starts with room for 8; when query reports it needs more, e.g. 11, the list grows to 11
        // and query runs again, and when fewer the list shrinks to the count used.
        descriptors.resize(8);
        for (;;) {
            const gint wanted =
                g_main_context_query(context, priority, &queryTimeout, descriptors.data(),
                                     static_cast<gint>(descriptors.size()));
            if (wanted <= static_cast<gint>(descriptors.size())) {
                descriptors.resize(static_cast<std::size_t>(wanted));
                break;
            }
            descriptors.resize(static_cast<std::size_t>(wanted));
        }
        // Only without a ready source does query's own timeout apply.
        if (timeout != 0)
            timeout = queryTimeout;
    }

    bool dispatch() {
        // Check reads the revents copied back after the poll; dispatch runs only when it reports a
        // source ready.
        const bool ready = g_main_context_check(context, priority, descriptors.data(),
                                                static_cast<gint>(descriptors.size())) != 0;
        if (ready)
            g_main_context_dispatch(context);
        return ready;
    }
};

}  // namespace

WaitOutcome waitForDisplayOrBus(std::optional<int> displayDescriptor,
                                std::optional<Clock::time_point> deadline) {
    GlibPoll glib;
    // Release below happens only when this thread acquired the context here.
    const bool owner = g_main_context_acquire(glib.context) != 0;
    glib.prepare();
    std::vector<pollfd> polled;
    if (displayDescriptor)
        polled.push_back({*displayDescriptor, POLLIN, 0});
    // GLib's descriptors follow the display one, so GLib descriptor i sits at firstGlib + i.
    const std::size_t firstGlib = polled.size();
    for (const GPollFD& descriptor : glib.descriptors)
        polled.push_back({descriptor.fd, static_cast<short>(descriptor.events), 0});

    const int result = ::poll(polled.data(), polled.size(), pollTimeout(glib.timeout, deadline));
    // On timeout or error (result 0 or below) every revents is cleared, so check sees no
    // descriptor activity.
    for (std::size_t i = 0; i < glib.descriptors.size(); ++i)
        glib.descriptors[i].revents =
            static_cast<gushort>(result > 0 ? polled[firstGlib + i].revents : 0);
    glib.dispatch();
    if (owner)
        g_main_context_release(glib.context);

    // Display input takes precedence over a passed deadline.
    if (displayDescriptor && result > 0) {
        const WaitOutcome display = outcomeOfDisplay(polled.front().revents);
        if (display != WaitOutcome::other)
            return display;
    }
    if (deadline && Clock::now() >= *deadline)
        return WaitOutcome::deadline;
    return WaitOutcome::other;
}

void wakeBusWaitOnPushedEvents() {
    // Holds the thread that first calls this, taken as the main thread; events pushed on it need
    // no wakeup.
    static const SDL_threadID mainThread = SDL_ThreadID();
    SDL_AddEventWatch(
        [](void*, SDL_Event*) -> int {
            if (SDL_ThreadID() != mainThread)
                g_main_context_wakeup(g_main_context_default());
            return 0;
        },
        nullptr);
}

}  // namespace ui::window
