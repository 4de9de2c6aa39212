/*
 * Runs a weston compositor as a program of a private XvfbSession, so it draws through its x11
 * backend there and is ended with it. The constructor makes a temporary folder with a 0700 runtime
 * folder, a config and a log. It then starts weston and waits for its socket and log before any
 * other call can be used. Clients, helper tools and screenshots are all started through xvfb_ with
 * an env prefix built by withEnvironment. That prefix lays Wayland or XWayland variables over the
 * X ones xvfb_ passes. startOnXWayland and xwaylandXdotool need the XWayland display read from
 * weston's log.
 */
#include "tests/support/weston_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

#include "tests/support/eventually.h"

namespace navisift_e2e {
namespace fs = std::filesystem;
namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The shell's command -v exits with 0 only when it finds the program.
bool onPath(std::string_view program) {
    const std::string check = "command -v " + std::string(program) + " > /dev/null 2>&1";
    return std::system(check.c_str()) == 0;
}

// Every wait in this file goes through navisift_testing::eventually with 20ms as its third
// argument.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout) {
    return navisift_testing::eventually(condition, timeout, 20ms);
}

}  // namespace

// The X server's own needs are checked first, so its reason is the one given. Xwayland is checked
// only when asked for.
std::optional<std::string> WestonSession::cannotStart(XWayland xwayland) {
    if (auto reason = XvfbSession::cannotStart())
        return reason;
    for (const char* program : {"weston", "weston-screenshooter", "wl-copy", "wl-paste", "env"})
        if (!onPath(program))
            return std::string(program) + " is not installed (tools/setup.sh installs it)";
    if (xwayland == XWayland::on && !onPath("Xwayland"))
        return "Xwayland is not installed (tools/setup.sh installs it)";
    return std::nullopt;
}

WestonSession::WestonSession(XWayland xwayland, Seat seat) {
    // mkdtemp rewrites the XXXXXX in place, hence the mutable string.
    std::string pattern = (fs::temp_directory_path() / "navisift-weston-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    runtime_ = folder_ / "runtime";
    fs::create_directory(runtime_);
    ::chmod(runtime_.c_str(), 0700);
    // A name relative to runtime_, as WAYLAND_DISPLAY takes it; weston makes the socket file under
    // runtime_.
    socket_ = "navisift-" + std::to_string(::getpid());

    // No key repeats: on a loaded machine a key's release can come late enough for the
    // compositor's clients (SDL, XWayland) to repeat the key, and a typed answer grows letters.
    const fs::path config = folder_ / "weston.ini";
    // The temporary stream is closed at the end of the statement, so the file is whole before
    // weston reads it.
    std::ofstream(config) << "[keyboard]\nrepeat-rate=0\n";
    // --debug lets weston-screenshooter take the screen; pixman needs no graphics driver.
    std::vector<std::string> command{
        "env",
        "XDG_RUNTIME_DIR=" + runtime_.string(),
        "weston",
        seat == Seat::none ? "--backend=headless-backend.so" : "--backend=x11-backend.so",
        "--use-pixman",
        "--width=" + std::to_string(screenWidth),
        "--height=" + std::to_string(screenHeight),
        "--socket=" + socket_,
        "--idle-time=0",
        "--debug",
        "--log=" + (folder_ / "weston.log").string(),
        "--config=" + config.string()};
    if (xwayland == XWayland::on)
        command.push_back("--xwayland");
    // Started through xvfb_, weston gets the Xvfb display in its environment for the x11 backend.
    // xvfb_ also ends it if this object does not.
    weston_ = xvfb_.start(command, folder_);
    // Both must hold within 30 s: the socket file exists, and the log has reached its launching
    // line.
    const bool listening = waitFor(
        [&] {
            return fs::exists(runtime_ / socket_) &&
                   readFile(folder_ / "weston.log").find("launching") != std::string::npos;
        },
        30s);
    if (listening && xwayland == XWayland::on)
        xwaylandDisplay_ = xwaylandDisplayFromLog(30s);
    // The log is read before the folder goes. The destructor does not run for a throwing
    // constructor, so weston is ended here. xvfb_ still ends its own programs and server as a
    // constructed member.
    if (!listening || (xwayland == XWayland::on && xwaylandDisplay_.empty())) {
        const std::string log = readFile(folder_ / "weston.log");
        xvfb_.end(weston_);
        fs::remove_all(folder_);
        throw std::runtime_error("weston did not start:\n" + log);
    }
}

// Weston goes first, then the folder. xvfb_ is destroyed after this body and kills whatever
// programs and servers remain.
WestonSession::~WestonSession() {
    xvfb_.end(weston_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Rereads the whole log on each try. Returns ":N", or an empty string when the timeout passes
// first.
std::string WestonSession::xwaylandDisplayFromLog(std::chrono::milliseconds timeout) const {
    static const std::regex listening("xserver listening on display (:[0-9]+)");
    std::string display;
    waitFor(
        [&] {
            std::smatch found;
            const std::string log = readFile(folder_ / "weston.log");
            if (std::regex_search(log, found, listening))
                display = found[1];
            return !display.empty();
        },
        timeout);
    return display;
}

std::vector<std::string> WestonSession::waylandEnvironment() const {
    // env's -u removes the X display, so a client cannot fall back to X.
    return {"-u", "DISPLAY", "XDG_RUNTIME_DIR=" + runtime_.string(), "WAYLAND_DISPLAY=" + socket_};
}

std::vector<std::string> WestonSession::withEnvironment(
    const std::vector<std::string>& environment, const std::vector<std::string>& command) const {
    // Gives "env", then the unsets and NAME=value entries, then the command. env applies them over
    // the environment xvfb_ passes.
    std::vector<std::string> whole{"env"};
    whole.insert(whole.end(), environment.begin(), environment.end());
    whole.insert(whole.end(), command.begin(), command.end());
    return whole;
}

StartedProgram WestonSession::startOnWayland(const std::vector<std::string>& command,
                                             const fs::path& workingDirectory) {
    std::vector<std::string> environment = waylandEnvironment();
    // This replaces the SDL_VIDEODRIVER=x11 that xvfb_ passes, because env applies it later.
    environment.push_back("SDL_VIDEODRIVER=wayland");
    return xvfb_.start(withEnvironment(environment, command), workingDirectory);
}

StartedProgram WestonSession::startOnXWayland(const std::vector<std::string>& command,
                                              const fs::path& workingDirectory) {
    if (xwaylandDisplay_.empty())
        throw std::logic_error("this session has no XWayland");
    // The Wayland display is removed and DISPLAY points at XWayland instead of Xvfb, so the client
    // can only reach XWayland.
    return xvfb_.start(
        withEnvironment({"-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + runtime_.string(),
                         "DISPLAY=" + xwaylandDisplay_, "SDL_VIDEODRIVER=x11"},
                        command),
        workingDirectory);
}

std::optional<int> WestonSession::waitForExit(const StartedProgram& program,
                                              std::chrono::milliseconds timeout) {
    return xvfb_.waitForExit(program, timeout);
}

void WestonSession::click(int x, int y) const {
    if (!xvfb_.xdotool({"mousemove", "0", "0", "sleep", "0.1", "mousemove", std::to_string(x),
                        std::to_string(y), "sleep", "0.1", "click", "1"}))
        throw std::runtime_error("xdotool cannot click");
}

std::optional<std::string> WestonSession::run(const std::vector<std::string>& environment,
                                              const std::vector<std::string>& command) {
    const StartedProgram program = xvfb_.start(withEnvironment(environment, command), folder_);
    // A timeout (nothing) and a nonzero status both fail this test. end does nothing when
    // waitForExit has already reaped and dropped the program.
    const std::optional<int> status = xvfb_.waitForExit(program, 20s);
    if (status != 0) {
        xvfb_.end(program);
        return std::nullopt;
    }
    return readFile(program.output);
}

std::optional<std::string> WestonSession::xwaylandXdotool(
    const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run({"DISPLAY=" + xwaylandDisplay_}, command);
}

Screenshot WestonSession::screenshot() {
    // weston-screenshooter names its file by the time; each shot gets a folder of its own.
    const fs::path shots = folder_ / ("shot-" + std::to_string(shots_++));
    fs::create_directory(shots);
    const StartedProgram taker =
        xvfb_.start(withEnvironment(waylandEnvironment(), {"weston-screenshooter"}), shots);
    if (xvfb_.waitForExit(taker, 20s) != 0)
        throw std::runtime_error("weston-screenshooter failed: " + xvfb_.errorsOf(taker));
    fs::path png;
    // The folder is new, so a png found there is this shot's.
    for (const fs::directory_entry& entry : fs::directory_iterator(shots))
        if (entry.path().extension() == ".png")
            png = entry.path();
    const fs::path raw = shots / "screen.rgb";
    // convert writes headerless 8-bit RGB, three bytes per pixel, row after row.
    if (png.empty() || !run({}, {"convert", png.string(), "-depth", "8", "rgb:" + raw.string()}))
        throw std::runtime_error("no screenshot was written in " + shots.string());
    Screenshot shot{screenWidth, screenHeight, {}};
    const std::string bytes = readFile(raw);
    // The folder is removed before the size check, so a shot of the wrong size leaves none behind.
    fs::remove_all(shots);
    // A screen of 640 by 480 would need 640 × 480 × 3 = 921600 bytes.
    if (bytes.size() != static_cast<std::size_t>(screenWidth) * screenHeight * 3)
        throw std::runtime_error("a screenshot of " + std::to_string(bytes.size()) + " bytes");
    shot.rgb.assign(bytes.begin(), bytes.end());
    return shot;
}

std::optional<std::string> WestonSession::clipboard() {
    // timeout stops wl-paste after 5 s. Any failure, an empty clipboard included, comes back from
    // run as nothing.
    return run(waylandEnvironment(), {"timeout", "5", "wl-paste", "--no-newline"});
}

void WestonSession::copyToClipboard(std::string_view utf8) {
    // wl-copy serves the text from a process of its own until another program takes the
    // clipboard; the session ends it.
    const fs::path text = folder_ / "clipboard.txt";
    // Written as raw bytes and closed at the end of the statement, before wl-copy reads it.
    std::ofstream(text, std::ios::binary) << utf8;
    // The path goes in as $0 rather than into the script text. exec makes the process xvfb_ tracks
    // wl-copy itself, so the session's end kills it.
    xvfb_.start(withEnvironment(waylandEnvironment(),
                                {"sh", "-c", "exec wl-copy --foreground < \"$0\"", text.string()}),
                folder_);
    // Returns after 10 s even if the text never shows up; waitFor's result is not checked.
    waitFor([&] { return clipboard() == std::string(utf8); }, 10s);
}

void WestonSession::killCompositor() {
    ::kill(weston_.pid, SIGKILL);
    xvfb_.waitForExit(weston_, 10s);
}

}  // namespace navisift_e2e
