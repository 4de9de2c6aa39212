#pragma once

#include <optional>
#include <span>

#include "ui/screens/screen.h"

// The stack of running dialogs, kept in step with the C++ call stack: each
// modal run holds a RunGuard for as long as it runs, so that a run that ends
// by an exception (the quick exit in a test) leaves no trace. The timers of
// every running dialog's controls fire from the innermost run's loop.

namespace ui {

class Dialog;

// The running dialogs, outermost first.
std::span<Dialog* const> runningDialogs();

class RunGuard {
  public:
    explicit RunGuard(Dialog& dialog);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

  private:
    Dialog& dialog_;
};

// The earliest time a control of a running dialog wants its tick, if any.
std::optional<Clock::time_point> nextTick();
// Ticks every control whose time has come.
void runDueTicks(Clock::time_point now);

}  // namespace ui
