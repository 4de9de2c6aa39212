/*
 * Adds steps and records that know about dialogs to the scripted screen. Each constructor installs
 * the script as the toolkit observer, and the destructor uninstalls it only if it is still the
 * installed one. Click steps look up their target only when the press runs, so they aim at
 * whichever dialog is active at that moment. dialogShown and progressPainted fill the records that
 * the accessors return.
 */
#include "ui/dialog/testing/toolkit_script.h"

#include <memory>
#include <stdexcept>

#include "ui/dialog/message_box.h"

namespace ui {

ToolkitScript::ToolkitScript(Size size) : ScriptedScreen(size) {
    setToolkitObserver(this);
}

ToolkitScript::ToolkitScript(Size size, const Look& look, PixelPainterFactory painterFor)
    : ScriptedScreen(size, look, std::move(painterFor)) {
    setToolkitObserver(this);
}

ToolkitScript::ToolkitScript(const std::optional<PixelLookSetup>& pixels) : ScriptedScreen(pixels) {
    setToolkitObserver(this);
}

ToolkitScript::~ToolkitScript() {
    if (toolkitObserver() == this)
        setToolkitObserver(nullptr);
}

// ---------------------------------------------------------------------------
// Steps on the active dialog, worked out when they run

namespace {

// Integer halves: a rectangle at x 10 with width 5 has its middle at x 12.
Point middleOf(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

ToolkitScript& ToolkitScript::clickOn(std::function<Point()> where) {
    // Shared by the two steps, so the release lands exactly where the press went without working
    // the place out a second time.
    auto pressedAt = std::make_shared<Point>();
    mouse(MouseAction::press, [where = std::move(where), pressedAt] {
        *pressedAt = where();
        return *pressedAt;
    });
    // The release step only reads the saved point, so it relies on the press step having run
    // first.
    return mouse(MouseAction::release, [pressedAt] { return *pressedAt; });
}

ToolkitScript& ToolkitScript::click(int controlId) {
    return clickOn([this, controlId] {
        Control* target = control(controlId);
        // Throws when the step runs, not when it is queued, because the control may only exist by
        // then.
        if (!target)
            throw std::logic_error("no control " + std::to_string(controlId) + " to click");
        // Control rectangles are relative to the client area; moving them by the client
        // rectangle's origin turns the control's middle into a screen point.
        const Rect client = topDialog()->clientRect();
        return middleOf(target->rect().translated(client.x, client.y));
    });
}

ToolkitScript& ToolkitScript::clickCloseBox() {
    return clickOn([this] {
        if (!topDialog() || topDialog()->closeBox().isEmpty())
            throw std::logic_error("the active dialog has no close box");
        // The box's top-left corner, not its middle, is the point that gets clicked.
        return topDialog()->closeBox().origin();
    });
}

ToolkitScript& ToolkitScript::clickMinimizeBox() {
    return clickOn([this] {
        if (!topDialog() || topDialog()->minimizeBox().isEmpty())
            throw std::logic_error("the active dialog has no minimise box");
        return topDialog()->minimizeBox().origin();
    });
}

ToolkitScript& ToolkitScript::clickSystemMenuBox() {
    return clickOn([this] {
        if (!topDialog() || topDialog()->systemMenuBox().isEmpty())
            throw std::logic_error("the active dialog has no system menu box");
        return topDialog()->systemMenuBox().origin();
    });
}

ToolkitScript& ToolkitScript::systemCommand(unsigned id) {
    return then([this, id] {
        if (!topDialog())
            throw std::logic_error("no dialog for a system command");
        topDialog()->systemCommand(id);
    });
}

// ---------------------------------------------------------------------------
// Records

void ToolkitScript::dialogShown(const Dialog& dialog) {
    // A message box is recorded with its text, caption, icon and owner's caption, and it appears
    // in the shown list by its text rather than by a caption.
    if (const auto* box = dynamic_cast<const MessageBoxDialog*>(&dialog)) {
        boxes_.push_back({box->text(), box->boxCaption(), box->boxIcon(),
                          box->owner() ? std::string(box->owner()->caption()) : std::string()});
        shown_.push_back("message box: " + box->text());
        return;
    }
    shown_.emplace_back(dialog.caption());
}

void ToolkitScript::progressPainted(const Dialog&, int, int position) {
    // Only the position is kept; the dialog and the control id are dropped.
    positions_.push_back(position);
}

std::vector<std::string> ToolkitScript::dialogStack() const {
    std::vector<std::string> captions;
    for (const Dialog* dialog : Dialog::running())
        captions.emplace_back(dialog->caption());
    return captions;
}

std::string ToolkitScript::topCaption() const {
    const Dialog* top = topDialog();
    return top ? std::string(top->caption()) : std::string();
}

Control* ToolkitScript::control(int id) const {
    const Dialog* top = topDialog();
    return top ? top->control(id) : nullptr;
}

std::string ToolkitScript::controlText(int id) const {
    const Control* c = control(id);
    return c ? c->text() : std::string();
}

}  // namespace ui
