#include "ui/dialog/dialog_description.h"

#include <optional>

#include "ui/dialog/dialog_window.h"
#include "ui/text/text_layout.h"

namespace ui {
namespace {

AccessibleRole windowRole(const DialogWindow& dialog) {
    if (dialog.isMessageBox())
        return AccessibleRole::alert;
    return dialog.dialogTemplate().hasCaption() ? AccessibleRole::dialog : AccessibleRole::window;
}

bool namedByLabel(AccessibleRole role) {
    return role == AccessibleRole::textField || role == AccessibleRole::list;
}

// A field or a list is named by a label beside it in the template: the nearest
// one before it, else the first after it (the questions' prompts come last).
std::optional<std::size_t> labelOf(const std::vector<AccessibleControl>& controls,
                                   std::size_t index) {
    for (std::size_t before = index; before-- > 0;)
        if (controls[before].role == AccessibleRole::label)
            return before;
    for (std::size_t after = index + 1; after < controls.size(); ++after)
        if (controls[after].role == AccessibleRole::label)
            return after;
    return std::nullopt;
}

}  // namespace

AccessibleWindow describeDialog(const DialogWindow& dialog) {
    AccessibleWindow window;
    window.role = windowRole(dialog);
    window.caption = std::string(dialog.caption());
    const Rect frame = dialog.windowRect();
    const Rect client = dialog.clientRect();
    const Control* focus = dialog.focus();
    // The default look follows the focus among push buttons, as Enter does.
    const bool buttonFocused = focus != nullptr && focus->isPushButton();
    for (const auto& control : dialog.controls()) {
        if (!control->isVisible())
            continue;
        AccessibleControl accessible = control->accessible();
        accessible.rect = accessible.rect.translated(client.x - frame.x, client.y - frame.y);
        accessible.states.focused = control.get() == focus;
        if (control->isPushButton())
            accessible.states.isDefault =
                buttonFocused ? control.get() == focus : control->id() == dialog.defaultId();
        window.controls.push_back(std::move(accessible));
    }
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        AccessibleControl& control = window.controls[i];
        if (!namedByLabel(control.role))
            continue;
        if (const std::optional<std::size_t> label = labelOf(window.controls, i)) {
            control.labelledBy = window.controls[*label].id;
            control.name = window.controls[*label].name;
        }
    }
    return window;
}

AccessibleWindow describeSystemMenu(const SystemMenu& menu) {
    AccessibleWindow window;
    window.role = AccessibleRole::menu;
    window.modal = false;
    int index = 0;
    for (const MenuItem& item : menu.items()) {
        if (!item.isSeparator()) {
            AccessibleControl accessible;
            accessible.id = static_cast<int>(item.id);
            accessible.role = AccessibleRole::menuItem;
            accessible.name = plainText(parseLabel(item.text));
            accessible.mnemonic = mnemonicOf(item.text);
            accessible.states.enabled = item.enabled;
            accessible.states.focusable = true;
            accessible.states.focused = index == menu.highlighted();
            window.controls.push_back(std::move(accessible));
        }
        ++index;
    }
    return window;
}

}  // namespace ui
