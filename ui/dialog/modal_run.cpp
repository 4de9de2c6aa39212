/*
 * Keeps the stack of running dialogs and fires the timers of their controls. A RunGuard pushes its
 * dialog and marks it running when made, then removes it and tears it down when destroyed, so the
 * stack follows scope exit, exceptions included. Both tick functions scan every control of every
 * running dialog, not only the top one.
 */
#include "ui/dialog/modal_run.h"

#include <algorithm>
#include <vector>

#include "ui/dialog/dialog.h"

namespace ui {

namespace {

std::vector<Dialog*>& runningStack() {
    static std::vector<Dialog*> stack;
    return stack;
}

}  // namespace

std::span<Dialog* const> runningDialogs() {
    return runningStack();
}

RunGuard::RunGuard(Dialog& dialog) : dialog_(dialog) {
    runningStack().push_back(&dialog);
    dialog.running_ = true;
}

RunGuard::~RunGuard() {
    auto& stack = runningStack();
    // Erases by value rather than popping the back, so the dialog leaves the stack even when it is
    // not the last entry.
    stack.erase(std::remove(stack.begin(), stack.end(), &dialog_), stack.end());
    dialog_.tearDown();
}

std::optional<Clock::time_point> nextTick() {
    std::optional<Clock::time_point> earliest;
    for (const Dialog* dialog : runningDialogs())
        for (const auto& c : dialog->controls())
            if (const auto tick = c->nextTick(); tick && (!earliest || *tick < *earliest))
                earliest = tick;
    return earliest;
}

void runDueTicks(Clock::time_point now) {
    for (Dialog* dialog : runningDialogs())
        for (const auto& c : dialog->controls())
            if (const auto tick = c->nextTick(); tick && *tick <= now)
                c->onTick(now);
}

}  // namespace ui
