/*
 * Paints a frame labelled with the control's text and reports the group-box role.
 */
#include "ui/controls/group_box.h"

namespace ui {

void GroupBox::paint(Painter& painter, const PaintState&) const {
    painter.groupBox(rect(), {text()});
}

void GroupBox::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::groupBox;
}

}  // namespace ui
