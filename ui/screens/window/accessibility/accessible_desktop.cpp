/*
 * Keeps the top of the accessibility tree: an application object whose children are the objects of
 * the shown windows, kept in step with each present() call. connect() builds the desktop first and
 * then starts the ATK bridge. The application object answers child queries through
 * ApplicationOwner, which reads windows_ directly, so a window's slot in windows_ is its child
 * index and the index sent in children-changed signals. present() first closes windows no longer
 * listed, then creates or updates the listed ones, then sets the active states. The destructor
 * closes every window before it cleans up the bridge and marks the application object defunct.
 */
#include "ui/screens/window/accessibility/accessible_desktop.h"

#include <atk-bridge.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "ui/screens/window/accessibility/atk_util.h"

namespace ui::window {
namespace {

// An unset variable gives an empty view, so comparisons against it simply fail.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

// The application object's owner: it has the windows for children.
class AccessibleDesktop::ApplicationOwner final : public AccessibleOwner {
  public:
    explicit ApplicationOwner(AccessibleDesktop& desktop) : desktop_(desktop) {}
    const AccessibleWindow* description() const override { return nullptr; }
    bool isActive() const override { return false; }
    AtkObject* parentOf(AccessiblePlace) override { return nullptr; }
    int childCount(AccessiblePlace) const override {
        return static_cast<int>(desktop_.windows_.size());
    }
    AtkObject* childOf(AccessiblePlace, int index) override {
        // Indices come from the bridge; one out of range gives null instead of reading past
        // windows_.
        if (index < 0 || index >= childCount({}))
            return nullptr;
        return desktop_.windows_[static_cast<std::size_t>(index)]->object();
    }
    int indexInParent(AccessiblePlace) const override { return -1; }
    AtkObject* objectOfControl(int) override { return nullptr; }
    Rect extentsOf(AccessiblePlace) const override { return {}; }
    void request(AccessibleRequest::Action, AccessiblePlace, std::string) override {}

  private:
    AccessibleDesktop& desktop_;
};

std::unique_ptr<AccessibleDesktop> AccessibleDesktop::connect(const std::string& applicationName,
                                                              Hooks hooks) {
    if (environment("NO_AT_BRIDGE") == "1")
        return nullptr;
    std::unique_ptr<AccessibleDesktop> desktop(
        new AccessibleDesktop(applicationName, std::move(hooks)));
    // On failure the desktop is dropped here; bridgeRunning_ is still false, so its destructor
    // skips the bridge cleanup.
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0)
        return nullptr;
    desktop->bridgeRunning_ = true;
    return desktop;
}

AccessibleDesktop::AccessibleDesktop(const std::string& applicationName, Hooks hooks)
    : hooks_(std::move(hooks)), applicationOwner_(std::make_unique<ApplicationOwner>(*this)) {
    // applicationOwner_ is declared before application_, so the owner already exists when the
    // object is bound to it.
    application_ = makeAccessibleObject(ATK_ROLE_APPLICATION, *applicationOwner_, {});
    atk_object_set_name(application_.get(), applicationName.c_str());
    installAtkUtil(application_.get());
}

AccessibleDesktop::~AccessibleDesktop() {
    // Closing from the back means no remaining window shifts, so each remove signal carries the
    // index that window really had.
    while (!windows_.empty())
        close(windows_.size() - 1);
    if (bridgeRunning_)
        atk_bridge_adaptor_cleanup();
    uninstallAtkUtil();
    markDefunct(application_.get());
}

void AccessibleDesktop::present(std::vector<PresentedWindow> windows) {
    auto shown = [&](const void* key) {
        return std::any_of(windows.begin(), windows.end(),
                           [&](const PresentedWindow& window) { return window.key == key; });
    };
    // Walking backwards means an erase only shifts windows already checked. With three windows
    // where only index 1 is gone, index 2 is kept and index 1 is erased.
    for (std::size_t i = windows_.size(); i-- > 0;)
        if (!shown(windows_[i]->key()))
            close(i);

    AccessibleWindowObjects* active = nullptr;
    std::vector<AccessibleWindowObjects*> ordered;
    for (PresentedWindow& window : windows) {
        auto found = std::find_if(windows_.begin(), windows_.end(), [&](const auto& objects) {
            return objects->key() == window.key;
        });
        AccessibleWindowObjects* objects = nullptr;
        // Existing windows keep their slot and new ones are appended, so windows_ can be in a
        // different order from the bottom-first list.
        if (found == windows_.end()) {
            windows_.push_back(std::make_unique<AccessibleWindowObjects>(
                window.key, std::move(window.description), *this));
            objects = windows_.back().get();
            const int index = static_cast<int>(windows_.size()) - 1;
            g_signal_emit_by_name(application_.get(), "children-changed::add", index,
                                  objects->object());
            g_signal_emit_by_name(objects->object(), "create");
            // A menu announces its focus as soon as it is created; its focused item is reported as
            // focused even when the menu is not the active window.
            if (objects->description()->role == AccessibleRole::menu)
                objects->announceFocus();
        } else {
            objects = found->get();
            objects->update(std::move(window.description));
        }
        // If more than one window is marked active, the last one listed wins.
        if (window.active)
            active = objects;
        ordered.push_back(objects);
    }
    // The one losing the keys first, then the one taking them.
    for (AccessibleWindowObjects* objects : ordered)
        if (objects != active)
            objects->setActive(false);
    if (active != nullptr)
        active->setActive(true);
}

void AccessibleDesktop::close(std::size_t index) {
    // The objects are moved out before the erase so they are still alive for the destroy and
    // remove signals.
    std::unique_ptr<AccessibleWindowObjects> objects = std::move(windows_[index]);
    windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(index));
    objects->setActive(false);
    g_signal_emit_by_name(objects->object(), "destroy");
    g_signal_emit_by_name(application_.get(), "children-changed::remove", static_cast<int>(index),
                          objects->object());
}

bool AccessibleDesktop::offerKey(AtkKeyEventStruct& key) {
    return offerKeyToListeners(key);
}

int AccessibleDesktop::indexOfWindow(const void* key) const {
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i]->key() == key)
            return static_cast<int>(i);
    return -1;
}

// Without the hook every rectangle is empty.
Rect AccessibleDesktop::onDesktop(const void* key, std::optional<Rect> inWindow) const {
    return hooks_.onDesktop ? hooks_.onDesktop(key, inWindow) : Rect{};
}

}  // namespace ui::window
