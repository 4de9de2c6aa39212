#pragma once

#include <chrono>

namespace ui {

// The toolkit's time: real on a terminal or a desktop, virtual in a scripted test.
using Clock = std::chrono::steady_clock;

}  // namespace ui
