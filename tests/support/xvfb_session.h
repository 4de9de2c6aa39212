#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A private X display for tests of programs with windows: an Xvfb server of
// 1024 x 768 in 24-bit colour on a display number no one else uses, openbox on
// it where a test needs a window manager, the programs started on it, and
// xdotool and ImageMagick to drive and look at them. Whatever a test did, the
// programs, the window manager and the server go away with the object, and
// with the test's process if it dies.

namespace navisift_e2e {

using namespace std::chrono_literals;

struct WindowGeometry {
    int x = 0;  // the window's top-left on the screen
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
    friend auto operator<=>(const WindowGeometry&, const WindowGeometry&) = default;
};
void PrintTo(const WindowGeometry& geometry, std::ostream* os);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};
// A colour written as 0xRRGGBB.
constexpr Rgb rgb(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
            static_cast<std::uint8_t>(rrggbb)};
}
void PrintTo(Rgb colour, std::ostream* os);

// The whole screen as it showed, row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel

    // Black outside the screen.
    Rgb at(int x, int y) const;
};

// A started program: its process id, and the files that take its standard output and error.
struct StartedProgram {
    int pid = 0;
    std::filesystem::path output;
    std::filesystem::path errors;
};

enum class WindowManager { none, openbox };

class XvfbSession {
  public:
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;

    // Why no session can be started here (a program is missing), or nothing.
    static std::optional<std::string> cannotStart(WindowManager manager = WindowManager::none);

    // Starts the server (and the window manager) and waits until it answers;
    // throws std::runtime_error when it cannot.
    explicit XvfbSession(WindowManager manager = WindowManager::none);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    // ":N", as DISPLAY takes it.
    const std::string& display() const { return display_; }
    // The server's process id.
    int serverProcess() const { return serverPid_; }
    // Whether the server answers a client now.
    bool answers() const;

    // Starts a program on this display (no Wayland display named), in the working directory
    // given or else the test's own. It is killed, if still running, when the session ends.
    StartedProgram start(const std::vector<std::string>& command,
                         const std::filesystem::path& workingDirectory = {});
    // Waits for a started program's end: its exit status (128 + n after signal n).
    std::optional<int> waitForExit(const StartedProgram& program,
                                   std::chrono::milliseconds timeout = 10s);
    // Ends a started program now: SIGTERM, and SIGKILL if that does not do.
    void end(const StartedProgram& program);

    // What a started program has written to its standard output, and to its standard error.
    std::string outputOf(const StartedProgram& program) const;
    std::string errorsOf(const StartedProgram& program) const;

    // Runs xdotool with these arguments on the display: its standard output, or nothing when
    // it fails. The second takes the arguments as words parted by spaces.
    std::optional<std::string> xdotool(const std::vector<std::string>& arguments) const;
    std::optional<std::string> xdotool(std::string_view words) const;

    // The visible windows of a program now, as X window ids, bottom first.
    std::vector<std::string> windowsOf(const StartedProgram& program) const;
    // The first visible window whose name matches the pattern (a regular expression), of any
    // program or of this one, once it shows; nothing after the timeout.
    std::optional<std::string> findWindow(std::string_view namePattern,
                                          std::chrono::milliseconds timeout = 10s) const;
    std::optional<std::string> findWindow(const StartedProgram& program,
                                          std::string_view namePattern,
                                          std::chrono::milliseconds timeout = 10s) const;
    // The first visible window of the program, whatever its name.
    std::optional<std::string> findWindowOf(const StartedProgram& program,
                                            std::chrono::milliseconds timeout = 10s) const;
    // Waits until no visible window's name matches the pattern; false after the timeout.
    bool waitForWindowGone(const StartedProgram& program, std::string_view namePattern,
                           std::chrono::milliseconds timeout = 10s) const;
    std::optional<WindowGeometry> geometry(const std::string& window) const;
    // The window that has the keyboard, as the window manager says.
    std::optional<std::string> activeWindow() const;
    // Waits until the window has the keyboard; false after the timeout.
    bool waitUntilActive(const std::string& window, std::chrono::milliseconds timeout = 10s) const;

    // A left click at a point of a window, counted from its top-left pixel.
    void click(const std::string& window, int x, int y) const;
    // Gives a window the keyboard (without a window manager no click does it).
    void focus(const std::string& window) const;
    // Text typed as it is, and keys by X's names: "Return", "Escape", "Tab", "alt+a", "F1";
    // both go to the window that has the keyboard. A character X has no key for is lent one
    // for a moment: a longer delay keeps the loan until the program has read it.
    void type(std::string_view text, std::chrono::milliseconds delay = 20ms) const;
    void keys(const std::vector<std::string>& names) const;

    // The desktop's clipboard, through xclip: what it holds as UTF-8 (nothing when it is empty
    // or xclip is missing), and text put there by another program, as a person copies it in
    // an editor. That program serves it until a program takes the clipboard or the session ends.
    static bool canUseClipboard();
    std::optional<std::string> clipboard() const;
    void copyToClipboard(std::string_view utf8);

    // The whole screen now (ImageMagick's import -window root).
    Screenshot screenshot() const;
    Rgb pixel(int x, int y) const { return screenshot().at(x, y); }

  private:
    void startWindowManager();
    bool managesWindows();
    // Ends the programs, the window manager and the server, and removes the session's folder.
    void stop();
    // Runs a command on this display; its output, or nothing when it fails.
    std::optional<std::string> run(const std::vector<std::string>& command) const;
    std::vector<std::string> environment() const;

    std::filesystem::path folder_;
    std::string display_;
    int serverPid_ = 0;
    int windowManagerPid_ = 0;
    std::vector<int> programs_;
    int started_ = 0;  // programs started so far, to name their files
};

}  // namespace navisift_e2e
