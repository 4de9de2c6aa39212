/*
 * Keeps a range and a position for the progress bar, with the position clamped inside the range.
 * PBM_SETRANGE and PBM_SETPOS each return the previous value, and every new position goes to the
 * host at once. For accessibility the position is reported as a percentage of the range.
 */
#include "ui/controls/progress_bar.h"

#include <algorithm>

namespace ui {

MessageResult ProgressBar::onMessage(MessageId message, WParam wParam, LParam lParam) {
    if (message == PBM_SETRANGE) {
        // The old range is returned with low in the low word and high in the high word.
        const MessageResult previous =
            makeLong(static_cast<unsigned>(low_), static_cast<unsigned>(high_));
        // Each bound is read as a signed 16-bit word of lParam.
        low_ = static_cast<short>(lowWord(static_cast<std::uintptr_t>(lParam)));
        high_ = static_cast<short>(highWord(static_cast<std::uintptr_t>(lParam)));
        // std::clamp needs its lower bound not above its upper one. For an inverted range such as
        // 50..10, the bounds become 50..50, so the position sits at low.
        position_ = std::clamp(position_, low_, std::max(low_, high_));
        return previous;
    }
    if (message == PBM_SETPOS) {
        const int previous = position_;
        position_ = std::clamp(static_cast<int>(static_cast<std::intptr_t>(wParam)), low_,
                               std::max(low_, high_));
        host().progressMoved(id(), position_);
        return previous;
    }
    return 0;
}

void ProgressBar::paint(Painter& painter, const PaintState&) const {
    painter.progressBar(rect(), low_, high_, position_);
}

void ProgressBar::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::progressBar;
    accessible.name.clear();  // its template text is never shown
    // As a share of the way from low to high, in per cent.
    const int span = high_ - low_;
    // For the range 0..200 at position 50, the value is 25. An empty or inverted range gives 0.
    accessible.value = span > 0 ? (std::clamp(position_, low_, high_) - low_) * 100 / span : 0;
}

}  // namespace ui
