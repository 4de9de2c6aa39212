#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A private X display for tests of programs with windows: an Xvfb server of
// 1024 x 768 in 24-bit colour on a display number no one else uses, the
// programs started on it, and xdotool and ImageMagick to drive and look at
// them. Whatever a test did, the programs and the server go away with the object.

namespace navisift_e2e {

using namespace std::chrono_literals;

struct WindowGeometry {
    int x = 0;  // the window's top-left on the screen
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// The whole screen as it showed, row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel

    // Black outside the screen.
    Rgb at(int x, int y) const;
};

// A started program: its process id, and its standard output and error, kept in one file.
struct StartedProgram {
    int pid = 0;
    std::filesystem::path output;
};

class XvfbSession {
  public:
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;

    // Starts the server and waits until it answers; throws std::runtime_error when it cannot.
    XvfbSession();
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    // ":N", as DISPLAY takes it.
    const std::string& display() const { return display_; }
    // The server's process id.
    int serverProcess() const { return serverPid_; }
    // Whether the server answers a client now.
    bool answers() const;

    // Starts a program on this display (no Wayland display named), its output in a file of
    // the session's folder. It is killed, if still running, when the session ends.
    StartedProgram start(const std::vector<std::string>& command);
    // Waits for a started program's end: its exit status (128 + n after signal n).
    std::optional<int> waitForExit(const StartedProgram& program,
                                   std::chrono::milliseconds timeout = 10s);

    // What a started program has written to its standard output and error so far.
    std::string outputOf(const StartedProgram& program) const;

    // The first visible window whose name matches the pattern (a regular expression), or of the
    // process, once it shows (xdotool search --sync --onlyvisible); nothing after the timeout.
    std::optional<std::string> findWindow(std::string_view namePattern,
                                          std::chrono::milliseconds timeout = 10s) const;
    std::optional<std::string> findWindowOf(const StartedProgram& program,
                                            std::chrono::milliseconds timeout = 10s) const;
    std::optional<WindowGeometry> geometry(const std::string& window) const;

    // A left click at a point of a window, counted from its top-left pixel.
    void click(const std::string& window, int x, int y) const;
    // Gives a window the keyboard (there is no window manager to do it on a click).
    void focus(const std::string& window) const;
    // Text typed as it is, and keys by X's names: "Return", "Escape", "Tab", "alt+a", "F1";
    // both go to the window that has the keyboard.
    void type(std::string_view text) const;
    void keys(const std::vector<std::string>& names) const;

    // The whole screen now (ImageMagick's import -window root).
    Screenshot screenshot() const;
    Rgb pixel(int x, int y) const { return screenshot().at(x, y); }

  private:
    // Ends the programs and the server, and removes the session's folder.
    void stop();
    // Runs a command on this display; its output, or nothing when it fails.
    std::optional<std::string> run(const std::vector<std::string>& command) const;
    std::vector<std::string> environment() const;

    std::filesystem::path folder_;
    std::string display_;
    int serverPid_ = 0;
    std::vector<int> programs_;
};

// Whether Xvfb, xdotool and ImageMagick's import are installed.
bool xvfbAvailable();

}  // namespace navisift_e2e
