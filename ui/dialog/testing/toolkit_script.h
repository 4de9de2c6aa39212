#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog/dialog.h"
#include "ui/dialog/toolkit_observer.h"
#include "ui/screens/scripted/scripted_screen.h"

// The scripted screen with the steps and records that know dialogs: clicks on a
// control or a box of the active dialog, system commands, and what the toolkit
// showed (dialogs, message boxes, progress). It runs any chain of dialogs with
// no terminal.
//
//     ui::ToolkitScript screen;
//     ui::Application app(screen);
//     screen.type("abc").key(ui::Key::tab).click(1).then([&] { ... });

namespace ui {

struct RecordedMessageBox {
    std::string text;
    std::string caption;
    MessageBoxIcon icon = MessageBoxIcon::none;
    std::string owner;  // the caption of the dialog that owns the box
};

class ToolkitScript : public ScriptedScreen, private ToolkitObserver {
  public:
    explicit ToolkitScript(Size size = {80, 24});
    ToolkitScript(Size size, const Look& look, PixelPainterFactory painterFor);
    explicit ToolkitScript(const std::optional<PixelLookSetup>& pixels);
    ~ToolkitScript() override;

    // The scripted screen's steps, chained on this script.
    ToolkitScript& event(Event e) { return chained(ScriptedScreen::event(std::move(e))); }
    ToolkitScript& key(Key k, Modifiers m = {}) { return chained(ScriptedScreen::key(k, m)); }
    ToolkitScript& alt(char letter) { return chained(ScriptedScreen::alt(letter)); }
    ToolkitScript& ctrl(char letter) { return chained(ScriptedScreen::ctrl(letter)); }
    ToolkitScript& shiftTab() { return chained(ScriptedScreen::shiftTab()); }
    ToolkitScript& type(std::string_view text) { return chained(ScriptedScreen::type(text)); }
    ToolkitScript& paste(std::string_view text) { return chained(ScriptedScreen::paste(text)); }
    ToolkitScript& mouse(MouseAction action, Point at, Modifiers m = {}) {
        return chained(ScriptedScreen::mouse(action, at, m));
    }
    ToolkitScript& mouse(MouseAction action, std::function<Point()> where, Modifiers m = {}) {
        return chained(ScriptedScreen::mouse(action, std::move(where), m));
    }
    ToolkitScript& clickAt(Point at) { return chained(ScriptedScreen::clickAt(at)); }
    ToolkitScript& wheel(bool down, std::function<Point()> where) {
        return chained(ScriptedScreen::wheel(down, std::move(where)));
    }
    ToolkitScript& resize(Size size) { return chained(ScriptedScreen::resize(size)); }
    ToolkitScript& advance(std::chrono::milliseconds duration) {
        return chained(ScriptedScreen::advance(duration));
    }
    ToolkitScript& then(std::function<void()> step) {
        return chained(ScriptedScreen::then(std::move(step)));
    }

    // Press and release in the middle of a control of the active dialog.
    ToolkitScript& click(int controlId);
    ToolkitScript& clickCloseBox();
    ToolkitScript& clickMinimizeBox();
    ToolkitScript& clickSystemMenuBox();
    // WM_SYSCOMMAND to the active dialog, as its system menu sends it.
    ToolkitScript& systemCommand(unsigned id);

    // What the toolkit showed.
    const std::vector<RecordedMessageBox>& messageBoxes() const { return boxes_; }
    const std::vector<int>& progressPositions() const { return positions_; }
    // Captions of every dialog shown, in order (message boxes by their text).
    const std::vector<std::string>& shownDialogs() const { return shown_; }

    // The state now.
    std::vector<std::string> dialogStack() const;  // the running dialogs, outermost first
    std::string topCaption() const;
    Dialog* topDialog() const { return Dialog::active(); }
    Control* control(int id) const;  // of the active dialog
    std::string controlText(int id) const;

  private:
    ToolkitScript& chained(ScriptedScreen&) { return *this; }
    // Press and release on a place of the active dialog, worked out when the press is due.
    ToolkitScript& clickOn(std::function<Point()> where);

    void dialogShown(const Dialog& dialog) override;
    void progressPainted(const Dialog& dialog, int controlId, int position) override;

    std::vector<RecordedMessageBox> boxes_;
    std::vector<int> positions_;
    std::vector<std::string> shown_;
};

}  // namespace ui
