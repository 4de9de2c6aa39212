#pragma once

#include "ui/base/accessible_window.h"

// What a running dialog and its open system menu offer a screen reader, read
// from their state as it stands: the same facts the dialog paints.

namespace ui {

class DialogWindow;
class SystemMenu;

AccessibleWindow describeDialog(const DialogWindow& dialog);
AccessibleWindow describeSystemMenu(const SystemMenu& menu);

}  // namespace ui
