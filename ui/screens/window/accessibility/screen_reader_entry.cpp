// The screen-reader module's one exported function: the window screen's link to a screen
// reader, through ATK and its bridge on the accessibility bus.

#include <memory>
#include <string>

#include "ui/screens/window/accessibility/accessible_desktop.h"
#include "ui/screens/window/accessibility/bus_wait.h"
#include "ui/screens/window/accessibility/screen_reader_keys.h"
#include "ui/screens/window/screen_reader.h"

namespace ui::window {

namespace {

// Forwards presentation and keys to the AccessibleDesktop it owns, and its waits to the combined
// display-and-bus poll.
class AtkScreenReader final : public ScreenReaderLink {
  public:
    explicit AtkScreenReader(std::unique_ptr<AccessibleDesktop> desktop)
        : desktop_(std::move(desktop)) {}

    void present(std::vector<PresentedWindow> windows) override {
        desktop_->present(std::move(windows));
    }

    bool offerKey(const SDL_Event& event, const KeycodeOf& keycodeOf) override {
        std::optional<ScreenReaderKey> key = ScreenReaderKey::of(event, keycodeOf);
        // A non-key event, or a key with no keysym, is never offered and yields false; event()
        // points the struct at the key's own text just before the desktop sees it.
        return key && desktop_->offerKey(key->event());
    }

    WaitOutcome wait(std::optional<int> displayDescriptor,
                     std::optional<Clock::time_point> deadline) override {
        return waitForDisplayOrBus(displayDescriptor, deadline);
    }

  private:
    std::unique_ptr<AccessibleDesktop> desktop_;
};

}  // namespace

}  // namespace ui::window

// Exported as a C name with default visibility so the module's loader can find it; returns null
// when the desktop cannot connect, else a new object that only the caller holds.
extern "C" [[gnu::visibility("default")]] ui::window::ScreenReaderLink*
navisift_connect_screen_reader(const std::string& applicationName,
                               ui::window::ScreenReaderHooks hooks) {
    using namespace ui::window;
    std::unique_ptr<AccessibleDesktop> desktop = AccessibleDesktop::connect(
        applicationName, {std::move(hooks.request), std::move(hooks.onDesktop)});
    if (!desktop)
        return nullptr;
    // The wakeup watch is added only once a desktop is connected.
    wakeBusWaitOnPushedEvents();
    return new AtkScreenReader(std::move(desktop));
}
