#pragma once

#include <string>

#include "ui/base/accessible_window.h"
#include "ui/base/event.h"
#include "ui/base/geometry.h"

using AtkObject = struct _AtkObject;

// What one of our ATK objects asks of whoever keeps it: the description it
// reads when a screen reader asks, its place in the tree, where it stands on
// the desktop, and a way to ask the toolkit to act. An object holds no state
// of its own but its place: (control, item), -1 for the window itself or the
// control itself.

namespace ui::window {

struct AccessiblePlace {
    int control = -1;
    int item = -1;
};

class AccessibleOwner {
  public:
    virtual ~AccessibleOwner() = default;

    // The window's description as last presented; nothing for the application.
    virtual const AccessibleWindow* description() const = 0;
    virtual bool isActive() const = 0;

    virtual AtkObject* parentOf(AccessiblePlace place) = 0;
    virtual int childCount(AccessiblePlace place) const = 0;
    virtual AtkObject* childOf(AccessiblePlace place, int index) = 0;
    virtual int indexInParent(AccessiblePlace place) const = 0;
    // The object of the control with this id, for relations.
    virtual AtkObject* objectOfControl(int id) = 0;

    // On the desktop, in real pixels.
    virtual Rect extentsOf(AccessiblePlace place) const = 0;

    // Queues what the screen reader asked for as input for the toolkit.
    virtual void request(AccessibleRequest::Action action, AccessiblePlace place,
                         std::string text = {}) = 0;
};

}  // namespace ui::window
