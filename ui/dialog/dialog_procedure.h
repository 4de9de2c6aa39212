#pragma once

#include "ui/base/messages.h"
#include "ui/dialog/dialog_window.h"
#include "ui/dialog/message_table.h"

// The default dialog procedure, as a dialog manager has it: a message goes to
// the dialog's own table first, and what the table leaves has its default
// processing here. Button 1 and 2 are OK and Cancel; another command in the
// routed range travels to the owner, the owner's owner and last to the
// application; close, minimise and restore are the system commands' defaults;
// the icons, the minimised tile's painting and its background are the window's.

namespace ui {

class DialogProcedure {
  public:
    // What the procedure calls on the dialog it serves, beyond its window.
    class Handlers {
      public:
        // The dialog's message table; true when a row took the message.
        virtual bool handle(Message& message) = 0;
        // Its OK and Cancel actions.
        virtual void ok() = 0;
        virtual void cancel() = 0;
        // The handlers of the dialog that owns it, if any.
        virtual Handlers* ownerHandlers() const = 0;

      protected:
        ~Handlers() = default;
    };

    DialogProcedure(DialogWindow& window, Handlers& handlers)
        : window_(window), handlers_(handlers) {}

    // Delivers the message: the table first, then the default processing.
    MessageResult deliver(Message& message);
    // The default processing of a system command (close, minimise, restore).
    void defaultSystemCommand(unsigned id);

  private:
    void defaultCommand(int id, int code);
    void routeCommand(int id);
    void paintTileIcon();

    DialogWindow& window_;
    Handlers& handlers_;
};

}  // namespace ui
