/*
 * Sleeps in poll(2) on the display's descriptor and on an eventfd, returning what woke it as a
 * WaitOutcome. wakeWaitOnPushedEvents registers an SDL event watch that writes to that eventfd
 * when an event is pushed off the main thread. waitForDisplay then drains the eventfd.
 * millisecondsUntil turns the deadline into poll's timeout. outcomeOfDisplay reads the display's
 * revents.
 */
#include "ui/screens/window/event_wait.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>

namespace ui::window {

namespace {

// Written to when SDL queues an event from another of its threads.
int wakeDescriptor() {
    // Made once, on first use; if eventfd fails it stays negative and waits poll the display
    // alone.
    static const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

}  // namespace

int millisecondsUntil(std::optional<Clock::time_point> deadline) {
    if (!deadline)
        return -1;
    // Rounded up, so 0.3 ms left becomes 1 rather than a 0 that would return at once and spin.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    // A passed deadline gives a negative count, clamped to 0; a distant one is capped at INT_MAX.
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

WaitOutcome outcomeOfDisplay(short revents) {
    // The display server went away (it ended, or the session closed). What
    // the program does then is decided by the caller.
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        return WaitOutcome::displayGone;
    if ((revents & POLLIN) != 0)
        return WaitOutcome::display;
    return WaitOutcome::other;
}

WaitOutcome waitForDisplay(int displayDescriptor, std::optional<Clock::time_point> deadline) {
    pollfd polled[] = {{displayDescriptor, POLLIN, 0}, {wakeDescriptor(), POLLIN, 0}};
    // Without an eventfd, polled[1] is left out; its revents stays 0, so the check below is false.
    if (::poll(polled, wakeDescriptor() >= 0 ? 2 : 1, millisecondsUntil(deadline)) > 0) {
        if ((polled[1].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            // One read returns the eventfd's whole count and resets it to zero, however many
            // events were pushed.
            [[maybe_unused]] const ssize_t drained = ::read(wakeDescriptor(), &count, sizeof count);
        }
        return outcomeOfDisplay(polled[0].revents);
    }
    // A timeout or an interrupted poll lands here; only a deadline actually reached counts as one.
    if (deadline && Clock::now() >= *deadline)
        return WaitOutcome::deadline;
    return WaitOutcome::other;
}

void wakeWaitOnPushedEvents() {
    // Set on the first call, so this must be called from the thread that runs the wait.
    static const SDL_threadID mainThread = SDL_ThreadID();
    SDL_AddEventWatch(
        [](void*, SDL_Event*) -> int {
            // Events queued on the main thread are seen by its own loop; only other threads need
            // to wake the poll.
            if (SDL_ThreadID() != mainThread) {
                const std::uint64_t one = 1;
                [[maybe_unused]] const ssize_t written =
                    ::write(wakeDescriptor(), &one, sizeof one);
            }
            return 0;
        },
        nullptr);
}

}  // namespace ui::window
