#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/xvfb_session.h"

// A private Wayland desktop for tests of programs with windows: weston with its
// x11 backend nested in a private Xvfb (the X server gives weston a keyboard and
// a pointer, which xdotool drives there), drawing with pixman, on a socket of
// its own in a private 0700 XDG_RUNTIME_DIR, with XWayland where a test asks for
// it. Programs are started as native Wayland clients or as X clients of
// XWayland. Whatever a test did, the programs, weston, XWayland and the X server
// go away with the object, and with the test's process if it dies.

namespace navisift_e2e {

enum class XWayland { off, on };
// Weston's headless backend gives no seat at all: no keyboard, no pointer.
enum class Seat { keyboardAndPointer, none };

class WestonSession {
  public:
    static constexpr int screenWidth = XvfbSession::screenWidth;
    static constexpr int screenHeight = XvfbSession::screenHeight;

    // Why no session can be started here (a program is missing), or nothing.
    static std::optional<std::string> cannotStart(XWayland xwayland = XWayland::off);

    // Starts the X server and weston and waits until weston takes clients (and XWayland
    // names its display); throws std::runtime_error when it cannot.
    explicit WestonSession(XWayland xwayland = XWayland::off, Seat seat = Seat::keyboardAndPointer);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // The compositor's socket, as WAYLAND_DISPLAY takes it.
    const std::string& socket() const { return socket_; }
    // XWayland's display, ":N"; empty without XWayland.
    const std::string& xwaylandDisplay() const { return xwaylandDisplay_; }

    // Starts a program as a native Wayland client (SDL told to use Wayland, no X display
    // named), or as an X client of XWayland (no Wayland display named), in the working
    // directory given. It is killed, if still running, when the session ends.
    StartedProgram startOnWayland(const std::vector<std::string>& command,
                                  const std::filesystem::path& workingDirectory = {});
    StartedProgram startOnXWayland(const std::vector<std::string>& command,
                                   const std::filesystem::path& workingDirectory = {});
    std::optional<int> waitForExit(const StartedProgram& program,
                                   std::chrono::milliseconds timeout = 10s);
    std::string errorsOf(const StartedProgram& program) const { return xvfb_.errorsOf(program); }

    // Keys and text, by X's names, to whichever window weston gives the keyboard.
    void keys(const std::vector<std::string>& names) const { xvfb_.keys(names); }
    void type(std::string_view text) const { xvfb_.type(text); }
    // A left click at a point of weston's screen. Weston's x11 backend takes the pointer's
    // moves as relative: it goes to the corner first, so that the point is where it lands.
    void click(int x, int y) const;

    // Runs xdotool on XWayland's display: its standard output, or nothing when it fails.
    std::optional<std::string> xwaylandXdotool(const std::vector<std::string>& arguments);

    // The whole screen now, as weston-screenshooter takes it.
    Screenshot screenshot();

    // The desktop's clipboard through wl-clipboard: what it holds as UTF-8 (nothing when it
    // is empty), and text put there as another program copies it.
    std::optional<std::string> clipboard();
    void copyToClipboard(std::string_view utf8);

    // Ends weston at once (SIGKILL), as a compositor that crashes.
    void killCompositor();

  private:
    // Runs a command with the environment given on top of the session's; its standard
    // output, or nothing when it fails.
    std::optional<std::string> run(const std::vector<std::string>& environment,
                                   const std::vector<std::string>& command);
    std::vector<std::string> waylandEnvironment() const;
    std::vector<std::string> withEnvironment(const std::vector<std::string>& environment,
                                             const std::vector<std::string>& command) const;
    std::string xwaylandDisplayFromLog(std::chrono::milliseconds timeout) const;

    XvfbSession xvfb_;
    std::filesystem::path folder_;   // the runtime folder, the log, the screenshots
    std::filesystem::path runtime_;  // XDG_RUNTIME_DIR, 0700
    std::string socket_;
    std::string xwaylandDisplay_;
    StartedProgram weston_;
    int shots_ = 0;
};

}  // namespace navisift_e2e
