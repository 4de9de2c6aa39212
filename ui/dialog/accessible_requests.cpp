#include "ui/dialog/accessible_requests.h"

#include <algorithm>

#include "ui/dialog/dialog_window.h"

namespace ui {
namespace {

using Action = AccessibleRequest::Action;

void chooseMenuItem(DialogWindow& dialog, const AccessibleRequest& request) {
    const auto& items = dialog.systemMenu().items();
    const bool offered = std::any_of(items.begin(), items.end(), [&](const MenuItem& item) {
        return !item.isSeparator() && item.enabled &&
               item.id == static_cast<unsigned>(request.controlId);
    });
    if (request.action == Action::press && offered)
        dialog.systemCommand(static_cast<unsigned>(request.controlId));
}

void replaceText(Control& field, const std::string& text) {
    field.onKey(KeyEvent{Key::character, 'a', Modifiers{.ctrl = true}});  // select all
    if (text.empty())
        field.onKey(KeyEvent{Key::del, 0, {}});
    else
        field.onPaste(PasteEvent{text, 0});
}

}  // namespace

void answerAccessibleRequest(DialogWindow& dialog, const AccessibleRequest& request) {
    if (request.window == &dialog.systemMenu()) {
        if (dialog.isSystemMenuOpen())
            chooseMenuItem(dialog, request);
        return;
    }
    // Only the dialog that takes input acts; one beneath a modal one does not.
    if (request.window != &dialog || dialog.isMinimized() || dialog.isSystemMenuOpen())
        return;
    Control* control = dialog.control(request.controlId);
    if (control == nullptr || !control->isVisible() || !control->isEnabled())
        return;
    switch (request.action) {
        case Action::press:
            control->activate();
            break;
        case Action::focus:
            if (control->canFocus())
                dialog.setFocus(control);
            break;
        case Action::setText:
            if (!control->wantsCharacters())
                break;
            dialog.setFocus(control);
            replaceText(*control, request.text);
            break;
    }
}

}  // namespace ui
