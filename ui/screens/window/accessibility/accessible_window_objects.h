#pragma once

#include <optional>
#include <vector>

#include "ui/base/accessible_window.h"
#include "ui/screens/accessible_changes.h"
#include "ui/screens/window/accessibility/accessible_object.h"

// The ATK objects of one shown window: the window and one object per control
// (and per list entry). They read the window's last description; each new
// description is compared with the last, and what changed goes out as the
// events a screen reader listens for.

namespace ui::window {

// What the window's objects need of the application that holds them.
class AccessibleWindowHost {
  public:
    virtual ~AccessibleWindowHost() = default;
    virtual AtkObject* application() = 0;
    virtual int indexOfWindow(const void* key) const = 0;
    // A rectangle of the window, in its own units, as real pixels on the desktop.
    virtual Rect onDesktop(const void* key, std::optional<Rect> inWindow) const = 0;
    virtual void request(AccessibleRequest request) = 0;
};

class AccessibleWindowObjects final : public AccessibleOwner {
  public:
    AccessibleWindowObjects(const void* key, AccessibleWindow description,
                            AccessibleWindowHost& host);
    // Every object says it is defunct before it goes.
    ~AccessibleWindowObjects() override;
    AccessibleWindowObjects(const AccessibleWindowObjects&) = delete;
    AccessibleWindowObjects& operator=(const AccessibleWindowObjects&) = delete;

    AtkObject* object() const { return window_.get(); }
    const void* key() const { return key_; }

    // Takes the window's new description and tells what changed. Focus moves
    // are told only while the window is active.
    void update(AccessibleWindow next);
    // Activation, in the order screen readers rely on: window:activate before
    // the active state; then the focused control.
    void setActive(bool active);
    // A popup menu leaves its dialog active while it holds the keys: its
    // highlighted item has the focus all the same.
    void announceFocus();

    // AccessibleOwner
    const AccessibleWindow* description() const override { return &description_; }
    bool isActive() const override { return active_; }
    AtkObject* parentOf(AccessiblePlace place) override;
    int childCount(AccessiblePlace place) const override;
    AtkObject* childOf(AccessiblePlace place, int index) override;
    int indexInParent(AccessiblePlace place) const override;
    AtkObject* objectOfControl(int id) override;
    Rect extentsOf(AccessiblePlace place) const override;
    void request(AccessibleRequest::Action action, AccessiblePlace place,
                 std::string text) override;

  private:
    void buildControls();
    void dropControls();
    void emit(const AccessibleChange& change);
    bool focusIsHeard() const;
    AtkObject* controlObject(int index) const;

    const void* key_;
    AccessibleWindow description_;
    AccessibleWindowHost& host_;
    AtkRef window_;
    std::vector<AtkRef> controls_;
    std::vector<std::vector<AtkRef>> items_;  // a list's entries, by control
    bool active_ = false;
};

}  // namespace ui::window
