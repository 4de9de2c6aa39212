#pragma once

#include <memory>
#include <span>

#include "ui/base/event.h"

// The dialog manager's keyboard rules, run before the focused control sees a
// key: Tab and Shift+Tab over the visible, enabled tab stops (wrapping); Enter
// for the focused push button, else the default one; Esc for cancel; a letter
// with Alt (or alone, where no control wants letters) for its mnemonic;
// Alt+Space for the system menu, F1 for help. What the rules leave goes to
// the focused control.

namespace ui {

class Control;
class DialogWindow;

void handleDialogKey(DialogWindow& dialog, const KeyEvent& key);

// The next tab stop after `from` (none: from the start or the end), wrapping.
Control* tabStopAfter(std::span<const std::unique_ptr<Control>> controls, const Control* from,
                      bool forward);
// Moves the dialog's focus to its next (or previous) tab stop.
void moveFocus(DialogWindow& dialog, bool forward);

}  // namespace ui
