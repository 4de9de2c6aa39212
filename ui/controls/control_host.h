#pragma once

#include "ui/base/clock.h"

namespace ui {

class Clipboard;
class Look;

// What a control may ask of the dialog it stands in, and all it may tell it.
class ControlHost {
  public:
    // The screen's look, which measures the control.
    virtual const Look& look() const = 0;
    // A notification from a control: WM_COMMAND with the control's id and the code.
    virtual void notify(int controlId, int code) = 0;
    // The clock that timers and double-clicks run by.
    virtual Clock::time_point now() const = 0;
    // Input was refused (a character no field can hold).
    virtual void bell() = 0;
    // The clipboard that Cut, Copy and Paste share with every other field.
    virtual Clipboard& clipboard() = 0;
    // A progress bar moved inside a handler that goes on working: it shows at once.
    virtual void progressMoved(int controlId, int position) = 0;

  protected:
    ~ControlHost() = default;
};

}  // namespace ui
