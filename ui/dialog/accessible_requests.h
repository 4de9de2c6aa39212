#pragma once

#include "ui/base/event.h"

// What a screen reader asked of the running dialog, done as the user would do
// it: a button is clicked, a box ticked, the focus moved, a field's text
// replaced as a paste replaces a selection (so the field's limits hold, and
// "Text Too Long!" says what did not fit).

namespace ui {

class DialogWindow;

void answerAccessibleRequest(DialogWindow& dialog, const AccessibleRequest& request);

}  // namespace ui
