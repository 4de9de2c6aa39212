#pragma once

#include <atk/atk.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/base/accessible_window.h"
#include "ui/screens/window/accessibility/accessible_window_objects.h"
#include "ui/screens/window/screen_reader.h"

// The program as a screen reader sees it: an application named after the
// program file, with one child per shown window, reached over the
// accessibility bus through the ATK bridge. Everything happens on the
// program's one thread, inside the event loop's wait.

namespace ui::window {

class AccessibleDesktop final : public AccessibleWindowHost {
  public:
    struct Hooks {
        std::function<void(AccessibleRequest)> request;
        // A rectangle of a window (all of it: nothing), in real pixels on the desktop.
        std::function<Rect(const void* key, std::optional<Rect> inWindow)> onDesktop;
    };

    // Connects to the accessibility bus. Nothing where the bridge finds no bus,
    // or where NO_AT_BRIDGE=1 turns it off.
    static std::unique_ptr<AccessibleDesktop> connect(const std::string& applicationName,
                                                      Hooks hooks);
    ~AccessibleDesktop() override;
    AccessibleDesktop(const AccessibleDesktop&) = delete;
    AccessibleDesktop& operator=(const AccessibleDesktop&) = delete;

    // The windows shown now, bottom first. New ones are created, gone ones
    // destroyed, the others tell what changed.
    void present(std::vector<PresentedWindow> windows);

    // Offers a key to the screen reader before the program sees it; true when
    // the screen reader took it.
    bool offerKey(AtkKeyEventStruct& key);

    // AccessibleWindowHost
    AtkObject* application() override { return application_.get(); }
    int indexOfWindow(const void* key) const override;
    Rect onDesktop(const void* key, std::optional<Rect> inWindow) const override;
    void request(AccessibleRequest request) override { hooks_.request(std::move(request)); }

  private:
    class ApplicationOwner;
    AccessibleDesktop(const std::string& applicationName, Hooks hooks);
    void close(std::size_t index);

    Hooks hooks_;
    std::unique_ptr<ApplicationOwner> applicationOwner_;
    AtkRef application_;
    std::vector<std::unique_ptr<AccessibleWindowObjects>> windows_;
    bool bridgeRunning_ = false;
};

}  // namespace ui::window
