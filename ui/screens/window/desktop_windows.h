#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/image/image.h"
#include "ui/looks/pixels/pixel_desktop.h"
#include "ui/paint/painter.h"
#include "ui/screens/screen.h"
#include "ui/screens/window/desktop_mapping.h"
#include "ui/screens/window/desktop_rules.h"
#include "ui/screens/window/native_window.h"

// The desktop's windows: one native window for every window the toolkit shows,
// placed, stacked, painted, sent to the taskbar and back as the toolkit says,
// and as near as the display server allows. What the user does to them (drags,
// restores from the taskbar) goes back to the toolkit as input.

struct SDL_Window;

namespace ui::window {

class DesktopWindows {
  public:
    // An icon resource as a picture of 32 x 32 pixels, for a taskbar button.
    using IconPictures = std::function<std::optional<image::Image>(Icon)>;

    // What the windows are made and painted with, owned by the screen, and where what the
    // user did goes.
    struct Setting {
        const Look& look;
        const PixelPainterFactory& makePainter;
        const IconPictures& iconPictures;
        const DesktopRules& rules;
        const WindowMaking& making;
        const DesktopMapping& mapping;
        std::deque<Event>& toToolkit;
    };

    // A window on the desktop and what the toolkit last said of it.
    struct Placed {
        const void* key = nullptr;
        WindowKind kind = WindowKind::dialog;  // what the window shows now
        std::unique_ptr<NativeWindow> native;
        Rect rect;   // where it stands, in the look's pixels: the toolkit's place, or where dragged
        Rect given;  // the place the toolkit last gave it
        std::optional<std::string> caption;
        bool takesInput = true;  // the keys, and the keyboard's focus
        bool takesMouse = true;
        bool staysOnTop = false;
        bool minimized = false;  // to the taskbar
        Icon icon;
    };

    explicit DesktopWindows(const Setting& setting);
    ~DesktopWindows();
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    // Shows the windows, bottom first; throws std::runtime_error when one cannot be shown.
    void show(std::span<const ShownWindow> windows);
    void closeAll();

    Placed* placedOf(std::uint32_t windowId);
    Placed* windowTakingInput();
    void raiseWindowTakingInput();
    std::vector<SDL_Window*> nativeWindows() const;
    // A rectangle of a window (all of it: nothing), in real pixels on the desktop.
    Rect onDesktop(const void* key, std::optional<Rect> inWindow) const;

    // The toolkit hears where a window stands now, and of a restore the user made.
    void noticePlace(Placed& placed);
    void userRestored(Placed& placed);
    // A window manager may refuse a minimise: when to look, and the look.
    std::optional<Clock::time_point> minimizeCheckDue() const;
    void checkRefusedMinimize();
    void minimized(const void* key);

  private:
    // Shows the window as the toolkit says, on top of other programs' windows or not, tied
    // to its owner where the display server places windows itself, with the menus drawn in
    // it that cannot be windows of their own.
    void placeWindow(const ShownWindow& shown, bool staysOnTop, const Placed* owner,
                     std::span<const ShownWindow* const> menusInside);
    static bool goesToTaskbar(const ShownWindow& shown);
    void minimizeToTaskbar(Placed& placed);
    // Paints the window, with the menus drawn in it, and shows the picture.
    void showPicture(const ShownWindow& shown, NativeWindow& native,
                     std::span<const ShownWindow* const> menusInside);
    void restack(const std::vector<const void*>& order);

    const Look& look_;
    const PixelPainterFactory& makePainter_;
    const IconPictures& iconPictures_;
    const DesktopRules& rules_;
    const WindowMaking& making_;
    const DesktopMapping& mapping_;
    std::deque<Event>& pending_;
    std::map<const void*, Placed> windows_;
    std::vector<const void*> stacking_;  // bottom first, as last shown
    std::optional<Rect> minimizedTile_;  // where the toolkit drew the tile, if it did
    // A window sent to the taskbar, and when to look whether the window manager did so.
    std::optional<std::pair<const void*, Clock::time_point>> minimizeCheck_;
};

}  // namespace ui::window
