#pragma once

#include "ui/controls/control.h"

// A group box: a frame with its label in the top edge.

namespace ui {

class GroupBox : public Control {
  public:
    using Control::Control;
    void paint(Painter& painter, const PaintState& state) const override;

  protected:
    void describe(AccessibleControl& accessible) const override;
};

}  // namespace ui
