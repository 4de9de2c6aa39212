#pragma once

#include "ui/base/event.h"

// The dialog manager's mouse: a press on a control captures the mouse for it
// until the release, which clicks the control when it is still over it; a
// release on the caption acts on its boxes; the wheel goes to the control
// under the pointer; a release over no control reaches the dialog as
// WM_LBUTTONUP. Positions are on the screen, in the look's units.

namespace ui {

class Control;
class DialogWindow;

class DialogMouse {
  public:
    void handle(DialogWindow& dialog, const MouseEvent& mouse);
    // The control the mouse holds down (drawn pressed), if any.
    const Control* pressed() const { return captureInside_ ? captured_ : nullptr; }
    void release() { captured_ = nullptr; }

  private:
    void press(DialogWindow& dialog, const MouseEvent& mouse, Point local);
    void releaseButton(DialogWindow& dialog, const MouseEvent& mouse, Point local);
    void onSystemMenu(DialogWindow& dialog, Point at);

    Control* captured_ = nullptr;  // the control the mouse went down on
    bool captureInside_ = false;
};

}  // namespace ui
