#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/dialog_template.h"
#include "ui/base/icon.h"
#include "ui/base/messages.h"
#include "ui/controls/control.h"
#include "ui/controls/control_host.h"
#include "ui/dialog/system_menu.h"
#include "ui/dialog/window_frame.h"

// The window a dialog shows while it runs: the controls its template makes,
// the focus among them, its frame with the caption and the system menu, and
// its state. This is what the dialog manager's keyboard and mouse rules, data
// exchange and painting act on; the dialog above it (ui/dialog/dialog.h) adds
// the run, the handlers and the delivery of messages.

namespace ui {

class Painter;

enum class MessageBoxIcon { none, exclamation, stop, information };

class DialogWindow : public ControlHost {
  public:
    explicit DialogWindow(const DialogTemplate& dialogTemplate);
    virtual ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // What the dialog is.
    const DialogTemplate& dialogTemplate() const { return template_; }
    int templateNumber() const { return template_.number; }
    std::string_view caption() const { return template_.caption; }

    // Its state.
    bool isRunning() const { return running_; }
    bool isVisible() const { return visible_; }
    bool hasEnded() const { return ended_; }
    int endCode() const { return endCode_; }
    bool isMinimized() const { return frame_.isMinimized(); }
    void minimize() { frame_.minimize(); }
    void restore() { frame_.restore(); }

    // How the screen measures: the units of every rectangle below.
    const Look& look() const override;
    // The window on the screen, its frame included, and its client area.
    Rect windowRect() const { return frame_.rect(); }
    Rect clientRect() const;
    // The boxes of the caption, on the screen (empty if absent).
    Rect closeBox() const;
    Rect minimizeBox() const;
    Rect systemMenuBox() const;
    const WindowFrame& windowFrame() const { return frame_; }

    // The controls of the running dialog, in tab order.
    std::span<const std::unique_ptr<Control>> controls() const { return controls_; }
    Control* control(int id) const;
    template <class T>
    T* controlAs(int id) const {
        return dynamic_cast<T*>(control(id));
    }
    Control* focus() const { return focus_; }
    void setFocus(Control* control);
    void setFocus(int controlId) { setFocus(control(controlId)); }
    // The button that Enter presses when no push button has the focus.
    int defaultId() const;

    SystemMenu& systemMenu() { return frame_.systemMenu(); }
    const SystemMenu& systemMenu() const { return frame_.systemMenu(); }
    bool isSystemMenuOpen() const { return frame_.systemMenu().isOpen(); }
    Icon icon(bool big) const { return big ? bigIcon_ : frame_.smallIcon(); }
    // Sets the big icon (the taskbar's and the tile's) or the small one (the caption's);
    // returns the one it replaces.
    Icon setIcon(bool big, Icon icon);
    // A message box: a screen reader hears it as an alert.
    virtual bool isMessageBox() const { return false; }

    // What input acts through, as the dialog above delivers it: a command as
    // WM_COMMAND, a system command as WM_SYSCOMMAND, a message to the dialog
    // itself, and a message box it owns.
    virtual void command(int id, int code = BN_CLICKED) = 0;
    virtual void systemCommand(unsigned id, LParam position = 0) = 0;
    virtual MessageResult sendMessage(MessageId message, WParam wParam = 0, LParam lParam = 0) = 0;
    virtual int messageBox(std::string_view text, MessageBoxIcon icon = MessageBoxIcon::none) = 0;
    // Messages to one of its controls; 0 if there is no such control.
    MessageResult sendMessage(int controlId, MessageId message, WParam wParam, LParam lParam);

    // What its controls ask of it.
    void notify(int controlId, int code) override { command(controlId, code); }
    Clock::time_point now() const override;
    void bell() override;
    Clipboard& clipboard() override;

    // Where a WM_PAINT handler paints while the dialog paints itself: the client
    // area (or the tile's icon place) relative to the painter's origin, and its
    // size in pixels. No painter outside the dialog's painting.
    struct PaintTarget {
        Painter* painter = nullptr;
        Rect client;
        Size pixels;
    };
    const PaintTarget& paintTarget() const { return paintTarget_; }
    // For as long as it lives, a WM_PAINT handler paints at the target.
    class PaintingAt {
      public:
        PaintingAt(DialogWindow& window, PaintTarget target) : window_(window) {
            window_.paintTarget_ = target;
        }
        ~PaintingAt() { window_.paintTarget_ = {}; }
        PaintingAt(const PaintingAt&) = delete;
        PaintingAt& operator=(const PaintingAt&) = delete;

      private:
        DialogWindow& window_;
    };

  protected:
    // The window of one run: its controls from the template, and its frame.
    void createControls();
    // What is left of a run once it is over: no controls, no focus, hidden.
    virtual void tearDown();

    const DialogTemplate& template_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focus_ = nullptr;
    WindowFrame frame_;
    Icon bigIcon_;
    bool running_ = false;
    bool visible_ = false;
    bool ended_ = false;
    int endCode_ = 0;
    PaintTarget paintTarget_;
};

}  // namespace ui
