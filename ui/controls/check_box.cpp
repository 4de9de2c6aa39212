/*
 * An automatic check box: activation flips the tick and sends BN_CLICKED, while onMouse only
 * claims the click while the box is enabled.
 */
#include "ui/controls/check_box.h"

namespace ui {

bool CheckBox::activate() {
    if (!isEnabled())
        return false;
    // The box is flipped before notifying, so the dialog sees the new state in its BN_CLICKED
    // handling.
    checked_ = !checked_;
    notify(BN_CLICKED);
    return true;
}

bool CheckBox::onMouse(const MouseEvent&, Point) {
    return isEnabled();
}

void CheckBox::paint(Painter& painter, const PaintState& state) const {
    painter.checkBox(rect(), {text()}, checked_,
                     ButtonState{false, false, state.focused, isEnabled()});
}

std::optional<Point> CheckBox::caret() const {
    return look().checkBoxCaret(rect(), {text()});
}

void CheckBox::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::checkBox;
    accessible.states.checked = checked_;
}

}  // namespace ui
