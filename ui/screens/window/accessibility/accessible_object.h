#pragma once

#include <atk/atk.h>

#include <utility>

#include "ui/base/accessible_window.h"
#include "ui/screens/window/accessibility/accessible_owner.h"

// Our ATK objects: one GObject type per set of interfaces a kind of control
// needs (a button acts, a field has text, a bar has a value), all answering
// from their owner's description. The interfaces live in a file each beside
// this one.

namespace ui::window {

// A reference to an ATK object, given back when it goes.
class AtkRef {
  public:
    AtkRef() = default;
    explicit AtkRef(AtkObject* adopted) : object_(adopted) {}
    ~AtkRef() { reset(); }
    AtkRef(AtkRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    AtkRef& operator=(AtkRef&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    AtkRef(const AtkRef&) = delete;
    AtkRef& operator=(const AtkRef&) = delete;

    AtkObject* get() const { return object_; }
    void reset() {
        if (object_ != nullptr)
            g_object_unref(std::exchange(object_, nullptr));
    }

  private:
    AtkObject* object_ = nullptr;
};

// A new object standing for a window (place.control -1), a control or a list's
// item, with the role and the interfaces that fit it.
AtkRef makeAccessibleObject(AtkRole role, AccessibleOwner& owner, AccessiblePlace place);

// The object can no longer reach its owner: it says it is defunct and answers
// nothing more. Sent before the owner goes.
void markDefunct(AtkObject* object);

AtkRole atkRoleOf(AccessibleRole role);

// What an interface's functions need of the object they were called on:
// the owner and the place, or nothing once it is defunct.
struct ObjectView {
    AccessibleOwner* owner = nullptr;
    AccessiblePlace place;
    const AccessibleControl* control() const;
};
ObjectView viewOf(gpointer object);

// The interfaces, each in a file of its own.
void initActionInterface(gpointer iface, gpointer data);
void initTextInterface(gpointer iface, gpointer data);
void initEditableTextInterface(gpointer iface, gpointer data);
void initValueInterface(gpointer iface, gpointer data);
void initComponentInterface(gpointer iface, gpointer data);

}  // namespace ui::window
