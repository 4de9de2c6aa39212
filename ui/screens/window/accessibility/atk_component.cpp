// AtkComponent: where an object stands on the desktop, and taking the focus.

#include "ui/screens/window/accessibility/accessible_object.h"

namespace ui::window {
namespace {

// All four outputs are filled even when the object is defunct, and then they hold a default Rect.
// For ATK_XY_WINDOW the window's origin is subtracted: a control at (300, 200) in a window at
// (250, 150) gives (50, 50).
void extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
             AtkCoordType coordinates) {
    const ObjectView view = viewOf(component);
    Rect rect;
    if (view.owner != nullptr)
        rect = view.owner->extentsOf(view.place);
    if (coordinates == ATK_XY_WINDOW && view.owner != nullptr) {
        const Rect window = view.owner->extentsOf({});
        rect.x -= window.x;
        rect.y -= window.y;
    }
    *x = rect.x;
    *y = rect.y;
    *width = rect.width;
    *height = rect.height;
}

// Only focusable controls qualify, never the window or a list entry. The focus is queued, so TRUE
// means it was asked for, not done.
gboolean grabFocus(AtkComponent* component) {
    const ObjectView view = viewOf(component);
    const AccessibleControl* control = view.control();
    if (control == nullptr || !control->states.focusable || view.place.item >= 0)
        return FALSE;
    view.owner->request(AccessibleRequest::Action::focus, view.place);
    return TRUE;
}

AtkLayer layer(AtkComponent* component) {
    // The window object is on the window layer; controls and entries are on the widget layer.
    return viewOf(component).place.control < 0 ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

}  // namespace

void initComponentInterface(gpointer iface, gpointer /*data*/) {
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = extents;
    component->grab_focus = grabFocus;
    component->get_layer = layer;
}

}  // namespace ui::window
