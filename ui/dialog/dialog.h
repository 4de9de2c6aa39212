#pragma once

// How to write a dialog
// =====================
//
// A dialog is a class derived from ui::Dialog and bound to one template of
// res/. Its members are bound to controls by `exchangeData`; its messages go
// through a table of (message, notification code, control id, handler); its
// OK action (button 1, and Enter) is overridden where button 1 does the work.
// Everything runs on one thread: a handler that leads to another window builds
// it on its own stack, with no owner given, and runs it from inside itself.
//
//     class CNameDlg : public ui::Dialog {
//     public:
//         CNameDlg() : ui::Dialog(res::dialogTemplate(129)) {}  // owner: the active dialog
//
//     protected:
//         void exchangeData(ui::DataExchange& dx) override {
//             dx.text(1001, name);
//             dx.maxChars(1001, name, 40);  // the edit box takes at most 40 characters
//         }
//         void onOk() override {             // "Next"
//             if (!updateData()) return;    // the checks failed: the dialog stays
//             endDialog(ui::IDOK);          // hidden at once; the run returns after us
//             CNextDlg next;                // no owner given: this dialog is the owner
//             next.runModal();              // nests on the call stack
//         }
//         bool onMessage(ui::Message& message) override {
//             static constexpr ui::MessageEntry<CNameDlg> table[] = {
//                 {ui::WM_COMMAND, ui::EN_MAXTEXT, 1001, &CNameDlg::onTooLong},
//             };
//             return ui::dispatchMessage(*this, table, message) || Dialog::onMessage(message);
//         }
//
//     private:
//         void onTooLong() { messageBox("Text Too Long!"); }
//         std::string name;
//     };
//
// Commands from 32768 to 61439 that no row of the table takes travel to the
// owner, the owner's owner and last to the application. A file error
// (std::filesystem::filesystem_error) thrown by a handler is shown in a stop
// box by the toolkit; the handler is abandoned and the dialog stays.
//
// A test drives the dialog through the toolkit script (ui/dialog/testing):
//
//     ui::ToolkitScript screen;
//     ui::Application app(screen);
//     screen.type("example.com").key(ui::Key::enter)
//           .then([&] { EXPECT_EQ(screen.topCaption(), "Question 2"); })
//           .key(ui::Key::escape);
//     CNameDlg dialog;
//     dialog.runModal();

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/event.h"
#include "ui/dialog/data_exchange.h"
#include "ui/dialog/dialog_mouse.h"
#include "ui/dialog/dialog_presenter.h"
#include "ui/dialog/dialog_procedure.h"
#include "ui/dialog/dialog_window.h"
#include "ui/dialog/message_table.h"
#include "ui/paint/shown_window.h"

namespace ui {

class Dialog : public DialogWindow, private DialogProcedure::Handlers {
  public:
    // No owner given: the most recently active dialog (the innermost running
    // one) owns the new dialog.
    explicit Dialog(const DialogTemplate& dialogTemplate, Dialog* owner = nullptr);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog centred over its owner (or the screen if the owner is
    // hidden), exchanges data in, calls `onInitDialog`, dispatches input until
    // the dialog ends, and returns the end code.
    int runModal();
    // Ends the dialog: it vanishes at once; the run returns once the current
    // handler returns.
    void endDialog(int code);
    // Data exchange: out of the controls (true) or into them (false). False
    // when a check failed; the failing control then has the focus.
    bool updateData(bool saveAndValidate = true);

    // A message box owned by this dialog: the text, the application title as
    // caption, one OK button. Returns IDOK once dismissed.
    int messageBox(std::string_view text, MessageBoxIcon icon = MessageBoxIcon::none) override;

    // Messages to the dialog itself (WM_SETICON, WM_ICONERASEBKGND, ...).
    MessageResult sendMessage(MessageId message, WParam wParam = 0, LParam lParam = 0) override;
    using DialogWindow::sendMessage;

    // Input from outside the dialog's own controls, through the dispatcher
    // (file errors are caught and shown): a command as WM_COMMAND, a system
    // command as WM_SYSCOMMAND.
    void command(int id, int code = BN_CLICKED) override;
    void systemCommand(unsigned id, LParam position = 0) override;

    Dialog* owner() const { return owner_; }

    // The running dialogs, outermost first, and the innermost one.
    static std::span<Dialog* const> running();
    static Dialog* active();

    // Shows every running dialog's windows on the screen at once (the
    // progress bar does this from inside a handler).
    static void repaintNow();
    // The windows this dialog shows now: its window or its minimised tile,
    // and its open system menu.
    void addShownWindows(std::vector<ShownWindow>& windows);

    // A moved progress bar shows at once.
    void progressMoved(int controlId, int position) override;

  protected:
    // Called once the controls hold their data. True: the focus goes to the
    // first tab stop; false: the handler has placed it.
    virtual bool onInitDialog() { return true; }
    virtual void exchangeData(DataExchange&) {}
    // Button 1 and Enter: exchange data out, and on success end with IDOK.
    virtual void onOk();
    // Button 2, Esc, the close box: end with IDCANCEL, no exchange.
    virtual void onCancel();
    // The message table. Return true when a row took the message.
    virtual bool onMessage(Message&) { return false; }

    // The default processing of a system command (close, minimise, restore).
    void defaultSystemCommand(unsigned id);

  private:
    class RunGuard;

    void placeWindow();
    void tearDown() override;
    void handleEvent(const Event& event);

    // Message delivery, through the default dialog procedure.
    MessageResult deliver(Message& message);
    bool handle(Message& message) override { return onMessage(message); }
    void ok() override { onOk(); }
    void cancel() override { onCancel(); }
    DialogProcedure::Handlers* ownerHandlers() const override;
    void guarded(const std::function<void()>& action);
    void showFileError(const std::exception& error, std::string_view cause, std::string_view file);

    Dialog* owner_;
    DialogMouse mouse_;
    DialogProcedure procedure_{*this, *this};
    DialogPresenter presenter_{*this};  // what it shows, and how it paints it
};

// A message box owned by the active dialog.
int messageBox(std::string_view text, MessageBoxIcon icon = MessageBoxIcon::none);

}  // namespace ui
