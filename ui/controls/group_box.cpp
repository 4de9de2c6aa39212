#include "ui/controls/group_box.h"

namespace ui {

void GroupBox::paint(Painter& painter, const PaintState&) const {
    painter.groupBox(rect(), {text()});
}

}  // namespace ui
