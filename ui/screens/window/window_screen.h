#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/image/image.h"
#include "ui/looks/pixels/pixel_canvas.h"
#include "ui/looks/pixels/pixel_desktop.h"
#include "ui/paint/painter.h"
#include "ui/screens/screen.h"
#include "ui/screens/window/desktop_mapping.h"
#include "ui/screens/window/desktop_rules.h"
#include "ui/screens/window/desktop_windows.h"
#include "ui/screens/window/display_connection.h"
#include "ui/screens/window/native_window.h"
#include "ui/screens/window/pointer_routing.h"
#include "ui/screens/window/sdl_video.h"

// The screen of a desktop: every dialog, message box and menu the toolkit
// shows is a borderless window of its own, drawn by the pixel look with its
// own caption and frame. The windows stand where the toolkit put them on the
// display's usable area; the user may drag one by its caption, and the toolkit
// hears of its new place (a MoveEvent) before any input from it. On a display
// of high density each pixel of the look is shown as 2 x 2 or 3 x 3 real
// pixels. Waiting for input sleeps until the display or the accessibility bus
// has something, or the deadline passes.
//
// Where an accessibility bus runs, a screen reader sees each window and its
// controls (ATK, through the ATK bridge), hears of their changes, hears each
// key first, and may act on the controls; its requests reach the toolkit as
// input.
//
// The main window, minimised, goes to the taskbar, whose button stands for its
// tile; restoring it from there reaches the toolkit as a click on the tile.
// Another dialog has no taskbar button: its tile is a window of its own.
//
// What the display server does not allow (a Wayland compositor places windows
// and gives the keyboard itself) is done as nearly as it allows: see
// ui/screens/window/desktop_rules.h. When the display goes away the program
// ends with one line (ui/screens/window/display_loss.h), and so it does when a
// window cannot be shown once the screen is open.

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace ui::window {

class NativeWindow;
class ScreenReaderLink;
class WaylandConnection;

class WindowScreen final : public Screen {
  public:
    // Paints onto a canvas of a window's size with the pixel look.
    using PainterFactory = PixelPainterFactory;
    // An icon resource as a picture of 32 x 32 pixels, for a taskbar button.
    using IconPictures = DesktopWindows::IconPictures;

    struct Options {
        std::optional<int> scale;  // real pixels per pixel of the look; else from the display
        IconPictures iconPictures;
        // Begins the line said when the program must end for its windows: the program's name.
        std::string programName = "navisift";
        // Ends that line: where the user's work so far is. Asked only then.
        std::function<std::string()> whereWorkIs;
    };

    // Opens the display and tries a window on it; throws std::runtime_error where
    // there is none or no window can be shown there, std::logic_error while
    // another window screen holds it.
    WindowScreen(const Look& look, PainterFactory makePainter, Options options);
    WindowScreen(const Look& look, PainterFactory makePainter)
        : WindowScreen(look, std::move(makePainter), Options()) {}
    ~WindowScreen() override;
    WindowScreen(const WindowScreen&) = delete;
    WindowScreen& operator=(const WindowScreen&) = delete;

    const Look& look() const override { return look_; }
    int scale() const { return mapping_.scale; }

    void present(std::span<const ShownWindow> windows) override;

    Size size() const override { return mapping_.desktopSize(); }
    std::optional<Event> waitForEvent(std::optional<Clock::time_point> deadline) override;
    Clock::time_point now() const override { return Clock::now(); }

    void bell() override;
    void offerToClipboard(std::string_view windows1252) override;
    // Ends the program by SIGINT, as Ctrl+C does in a terminal.
    [[noreturn]] void interrupt() override;
    void normalEnd() override;
    [[noreturn]] void quickExit(int exitCode) override;

  private:
    void chooseWindowMaking();
    // Shows the windows; throws std::runtime_error when one cannot be shown.
    void show(std::span<const ShownWindow> windows);
    // The display went away: the program ends.
    void checkDisplay(std::optional<std::uint32_t> eventType);

    // Tells a listening screen reader what the windows show now.
    void presentToScreenReader(std::span<const ShownWindow> windows);
    // The key goes to a listening screen reader first; true when it took it.
    bool screenReaderTakes(const SDL_Event& event);
    // The display server's connection, once a window shows where it is.
    std::optional<int> displayDescriptor();
    void waitWithoutDescriptor(std::optional<Clock::time_point> deadline);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    bool takesKeysOf(std::uint32_t windowId);

    SdlVideo video_;  // first in, last out: everything below uses it
    const Look& look_;
    PainterFactory makePainter_;
    IconPictures iconPictures_;
    std::string programName_;
    std::function<std::string()> whereWorkIs_;
    DesktopRules rules_;
    std::unique_ptr<WaylandConnection> wayland_;
    WindowMaking making_;
    DesktopMapping mapping_;
    std::deque<Event> pending_;
    DesktopWindows desktop_{
        {look_, makePainter_, iconPictures_, rules_, making_, mapping_, pending_}};
    bool swallowText_ = false;  // the last key press already stood for its character
    PointerRouting pointer_;
    std::optional<DisplayConnection> display_;
    std::unique_ptr<ScreenReaderLink> screenReader_;  // none: no screen reader can listen
    bool open_ = true;
};

}  // namespace ui::window
