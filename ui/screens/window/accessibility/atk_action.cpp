// AtkAction: a button clicks, a check box toggles, a menu item runs, a field
// takes the focus. What a screen reader asks for reaches the toolkit as input,
// once its call has been answered: never from inside the call.

#include <string>

#include "ui/screens/window/accessibility/accessible_object.h"

namespace ui::window {
namespace {

struct ActionOfRole {
    AccessibleRole role;
    const char* name;
    AccessibleRequest::Action request;
};

constexpr ActionOfRole actions[] = {
    {AccessibleRole::pushButton, "click", AccessibleRequest::Action::press},
    {AccessibleRole::checkBox, "toggle", AccessibleRequest::Action::press},
    {AccessibleRole::menuItem, "click", AccessibleRequest::Action::press},
    {AccessibleRole::textField, "activate", AccessibleRequest::Action::focus},
};

const ActionOfRole* actionOf(AtkAction* action) {
    const AccessibleControl* control = viewOf(action).control();
    if (control == nullptr)
        return nullptr;
    for (const ActionOfRole& entry : actions)
        if (entry.role == control->role)
            return &entry;
    return nullptr;
}

gint actionCount(AtkAction* action) {
    return actionOf(action) != nullptr ? 1 : 0;
}

gboolean doAction(AtkAction* action, gint index) {
    const ActionOfRole* entry = actionOf(action);
    if (entry == nullptr || index != 0)
        return FALSE;
    const ObjectView view = viewOf(action);
    if (!view.control()->states.enabled)
        return FALSE;
    view.owner->request(entry->request, view.place);
    return TRUE;
}

const gchar* actionName(AtkAction* action, gint index) {
    const ActionOfRole* entry = actionOf(action);
    return entry != nullptr && index == 0 ? entry->name : nullptr;
}

// Alt and the underlined letter, as a screen reader says it.
const gchar* keyBinding(AtkAction* action, gint index) {
    const AccessibleControl* control = viewOf(action).control();
    if (control == nullptr || index != 0 || !control->mnemonic)
        return nullptr;
    static thread_local std::string binding;
    binding = std::string("<Alt>") + *control->mnemonic;
    return binding.c_str();
}

}  // namespace

void initActionInterface(gpointer iface, gpointer /*data*/) {
    auto* action = static_cast<AtkActionIface*>(iface);
    action->do_action = doAction;
    action->get_n_actions = actionCount;
    action->get_name = actionName;
    action->get_keybinding = keyBinding;
}

}  // namespace ui::window
