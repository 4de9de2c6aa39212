/*
 * Holds one dialog's runtime window. createControls makes one control per template row in template
 * order, which the keyboard uses as tab order, and tearDown clears the state and destroys them;
 * focus_ points into controls_ and is reset before they go. Look, time and bell reach the current
 * application and throw std::logic_error when none exists.
 */
#include "ui/dialog/dialog_window.h"

#include <stdexcept>

#include "ui/controls/clipboard.h"
#include "ui/controls/control_factory.h"
#include "ui/dialog/application.h"

namespace ui {

namespace {

Screen& screenOf() {
    Application* app = Application::current();
    if (!app)
        throw std::logic_error("a dialog runs only while an application object exists");
    return app->screen();
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate)
    : template_(dialogTemplate), frame_(dialogTemplate) {}

DialogWindow::~DialogWindow() = default;

const Look& DialogWindow::look() const {
    return screenOf().look();
}

Clock::time_point DialogWindow::now() const {
    return screenOf().now();
}

void DialogWindow::bell() {
    screenOf().bell();
}

Clipboard& DialogWindow::clipboard() {
    return Application::instance().clipboard();
}

void DialogWindow::createControls() {
    frame_.reset();
    controls_.clear();
    for (const ControlTemplate& row : template_.controls)
        controls_.push_back(makeControl(*this, row));
}

void DialogWindow::tearDown() {
    running_ = false;
    visible_ = false;
    // Focus is cleared before the controls it may point to are destroyed.
    focus_ = nullptr;
    frame_.systemMenu().close();
    controls_.clear();
}

Icon DialogWindow::setIcon(bool big, Icon icon) {
    // The icon returned is the one in place before the change, which WM_SETICON hands back.
    const Icon previous = this->icon(big);
    if (big)
        bigIcon_ = icon;
    else
        frame_.setSmallIcon(icon);
    return previous;
}

Rect DialogWindow::clientRect() const {
    return frame_.clientRect(look());
}
Rect DialogWindow::closeBox() const {
    return frame_.closeBox(look());
}
Rect DialogWindow::minimizeBox() const {
    return frame_.minimizeBox(look());
}
Rect DialogWindow::systemMenuBox() const {
    return frame_.systemMenuBox(look());
}

Control* DialogWindow::control(int id) const {
    for (const auto& c : controls_)
        if (c->id() == id)
            return c.get();
    return nullptr;
}

void DialogWindow::setFocus(Control* control) {
    // A null, unfocusable or hidden control leaves the focus where it was.
    if (control && control->canFocus() && control->isVisible())
        focus_ = control;
}

int DialogWindow::defaultId() const {
    for (const auto& c : controls_)
        if (c->isPushButton() && (c->style() & 0x0F) == BS_DEFPUSHBUTTON)
            return c->id();
    // Without a default push button, Enter's default is IDOK, whether or not such a control
    // exists.
    return IDOK;
}

MessageResult DialogWindow::sendMessage(int controlId, MessageId message, WParam wParam,
                                        LParam lParam) {
    Control* target = control(controlId);
    return target ? target->onMessage(message, wParam, lParam) : 0;
}

}  // namespace ui
