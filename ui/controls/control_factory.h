#pragma once

#include <memory>

#include "ui/controls/control.h"

namespace ui {

// Builds the control that a template row describes, standing in `host`.
std::unique_ptr<Control> makeControl(ControlHost& host, const ControlTemplate& source);

}  // namespace ui
