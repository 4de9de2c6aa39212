/*
 * Sends BN_CLICKED when activated while enabled, claims mouse events only while enabled, and
 * paints from the paint state together with its own enabled flag.
 */
#include "ui/controls/push_button.h"

namespace ui {

bool PushButton::activate() {
    if (!isEnabled())
        return false;
    notify(BN_CLICKED);
    return true;
}

// Nothing is done with the event here; the return value only says whether the button takes it.
bool PushButton::onMouse(const MouseEvent&, Point) {
    return isEnabled();
}

void PushButton::paint(Painter& painter, const PaintState& state) const {
    painter.pushButton(rect(), {text()},
                       ButtonState{state.pressed, state.isDefault, state.focused, isEnabled()});
}

std::optional<Point> PushButton::caret() const {
    return look().pushButtonCaret(rect(), {text()});
}

void PushButton::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::pushButton;
}

}  // namespace ui
