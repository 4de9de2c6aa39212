#include "tests/support/xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/files.h"

extern char** environ;

namespace navisift_e2e {
namespace fs = std::filesystem;
using navisift_testing::readFile;
using navisift_testing::writeFile;
namespace {

// The descriptor Xvfb writes its display number to, once it takes clients.
constexpr int displayNumberFd = 3;

std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words)
        pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Where a started program's standard streams go, and what it is handed besides.
struct Plumbing {
    fs::path output;
    fs::path errors;
    fs::path workingDirectory;  // empty: the caller's
    int passedFd = -1;          // handed on as descriptor 3 when given
};

// Starts a program with its arguments (no shell in between), standard input from /dev/null.
// It gets SIGKILL when the thread that started it ends, so that a test that dies leaves no
// server or program behind. Throws when the program cannot be run.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const Plumbing& plumbing) {
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(environment);
    const std::string output = plumbing.output.string();
    const std::string errors = plumbing.errors.string();
    const std::string directory = plumbing.workingDirectory.string();
    // The child says through this pipe why it could not run the program; it closes on exec.
    int failure[2];
    if (::pipe2(failure, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(failure[0]);
        ::close(failure[1]);
        throw std::runtime_error("fork");
    }
    if (child == 0) {
        // Only calls safe between fork and exec from here on. The descriptors to keep go
        // high first, out of the way of those about to be set.
        const int report = ::fcntl(failure[1], F_DUPFD_CLOEXEC, 900);
        const auto give_up = [&](int error) {
            [[maybe_unused]] const ssize_t written = ::write(report, &error, sizeof error);
            ::_exit(127);
        };
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);  // the test ended already
        const int passed = plumbing.passedFd >= 0 ? ::fcntl(plumbing.passedFd, F_DUPFD, 901) : -1;
        const int input = ::open("/dev/null", O_RDONLY);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input < 0 || out < 0 || err < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
            ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
            give_up(errno);
        if (plumbing.passedFd >= 0 && (passed < 0 || ::dup2(passed, displayNumberFd) < 0))
            give_up(errno);
        const int firstToClose = passed >= 0 ? displayNumberFd + 1 : displayNumberFd;
        for (int fd = firstToClose; fd < 1024; ++fd)
            if (fd != report)
                ::close(fd);
        if (!directory.empty() && ::chdir(directory.c_str()) != 0)
            give_up(errno);
        ::execvpe(argv[0], argv.data(), envp.data());
        give_up(errno);
    }
    ::close(failure[1]);
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(failure[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(failure[0]);
    if (got > 0) {
        ::waitpid(child, nullptr, 0);
        throw std::runtime_error("cannot run " + command.front() + ": " + std::strerror(error));
    }
    return child;
}

bool onPath(std::string_view program) {
    const std::string check = "command -v " + std::string(program) + " > /dev/null 2>&1";
    return std::system(check.c_str()) == 0;
}

int exitStatusOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reads the display number Xvfb writes once it is ready; empty if it ends or stays silent.
std::string displayNumberFrom(int fd, std::chrono::milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (::poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0)
            break;
        char c = 0;
        if (::read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number.push_back(c);
    }
    return {};
}

// Ends a process: SIGTERM, then SIGKILL after a while; reaps it either way.
void endProcess(pid_t pid) {
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    for (int wait = 0; wait < 100; ++wait) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Tries the search every few milliseconds until it finds something (xdotool's own --sync
// waits half a second between tries).
template <typename Search>
auto polled(Search search, std::chrono::milliseconds timeout) -> decltype(search()) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto found = search())
            return found;
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(20ms);
    }
}

}  // namespace

void PrintTo(const WindowGeometry& geometry, std::ostream* os) {
    *os << geometry.width << "x" << geometry.height << "+" << geometry.x << "+" << geometry.y;
}

void PrintTo(Rgb colour, std::ostream* os) {
    constexpr char digits[] = "0123456789ABCDEF";
    *os << '#';
    for (const std::uint8_t part : {colour.r, colour.g, colour.b})
        *os << digits[part >> 4] << digits[part & 0xF];
}

Rgb Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

std::optional<std::string> XvfbSession::cannotStart(WindowManager manager) {
    for (const char* program : {"Xvfb", "xdotool", "import", "xprop", "xmessage"})
        if (!onPath(program))
            return std::string(program) + " is not installed (tools/setup.sh installs it)";
    if (manager == WindowManager::openbox && !onPath("openbox"))
        return "openbox is not installed (tools/setup.sh installs it)";
    return std::nullopt;
}

XvfbSession::XvfbSession(WindowManager manager) {
    std::string pattern = (fs::temp_directory_path() / "navisift-xvfb-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    try {
        // -noreset: by default the server resets when its last client leaves and refuses the
        // next one meanwhile, and here programs and xdotool come one after another.
        serverPid_ =
            spawn({"Xvfb", "-displayfd", std::to_string(displayNumberFd), "-noreset", "-screen",
                   "0", std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                   "-nolisten", "tcp"},
                  environment(), {folder_ / "xvfb.log", folder_ / "xvfb.log", {}, pipeFds[1]});
    } catch (...) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        fs::remove_all(folder_);
        throw;
    }
    ::close(pipeFds[1]);
    const std::string number = displayNumberFrom(pipeFds[0], 15s);
    ::close(pipeFds[0]);
    if (number.empty()) {
        const std::string log = readFile(folder_ / "xvfb.log");
        stop();
        throw std::runtime_error("Xvfb did not start:\n" + log);
    }
    display_ = ":" + number;
    for (int tries = 0; tries < 100 && !answers(); ++tries)
        std::this_thread::sleep_for(50ms);
    if (!answers()) {
        stop();
        throw std::runtime_error("Xvfb on " + display_ + " does not answer");
    }
    if (manager == WindowManager::openbox)
        startWindowManager();
}

void XvfbSession::startWindowManager() {
    // The window manager is up once it names itself on the root window and then shows a
    // window. On a busy machine its start takes a while, and now and then it gives up at once:
    // it is started again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        windowManagerPid_ = spawn({"openbox", "--sm-disable"}, environment(),
                                  {folder_ / "openbox.log", folder_ / "openbox.log", {}, -1});
        for (int i = 0; i < 300; ++i) {
            const auto check = run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            if (check && check->find("window id") != std::string::npos && managesWindows())
                return;
            if (::waitpid(windowManagerPid_, nullptr, WNOHANG) == windowManagerPid_) {
                windowManagerPid_ = 0;  // it ended: nothing left to stop
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
        endProcess(windowManagerPid_);
        windowManagerPid_ = 0;
    }
    const std::string log = readFile(folder_ / "openbox.log");
    stop();
    throw std::runtime_error("openbox did not start:\n" + log);
}

// Whether a window asked for now is shown. Openbox names itself before its start is over,
// and a window mapped meanwhile may never be shown: its request is lost, and the program,
// which waits for its window to be mapped (as SDL does), waits for ever. A small window of
// xmessage's tells whether that time is past.
bool XvfbSession::managesWindows() {
    const StartedProgram probe =
        start({"xmessage", "-name", "navisift-probe", "-geometry", "+0+0", "probe"});
    const bool shown = polled(
        [&] {
            return !wordsOf(xdotool({"search", "--onlyvisible", "--classname", "navisift-probe"})
                                .value_or(""))
                        .empty();
        },
        2s);
    end(probe);
    return shown;
}

XvfbSession::~XvfbSession() {
    stop();
}

void XvfbSession::stop() {
    for (const int pid : programs_) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    programs_.clear();
    endProcess(windowManagerPid_);
    windowManagerPid_ = 0;
    endProcess(serverPid_);
    serverPid_ = 0;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::vector<std::string> XvfbSession::environment() const {
    // A program built with AddressSanitizer ends in a leak report for what the libraries
    // under SDL keep at its end: those are left out, without a word on standard error, which
    // the tests read.
    const std::string suppressions =
        "suppressions=" NAVISIFT_LSAN_SUPPRESSIONS ":print_suppressions=0";
    std::vector<std::string> variables;
    bool leakOptions = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        if (entry.starts_with("LSAN_OPTIONS=")) {
            variables.push_back(std::string(entry) + ":" + suppressions);
            leakOptions = true;
        } else if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
                   !entry.starts_with("SDL_VIDEODRIVER=")) {
            variables.emplace_back(entry);
        }
    }
    if (!leakOptions)
        variables.push_back("LSAN_OPTIONS=" + suppressions);
    if (!display_.empty()) {
        variables.push_back("DISPLAY=" + display_);
        // Where the X display cannot be used, SDL would otherwise quietly draw elsewhere.
        variables.push_back("SDL_VIDEODRIVER=x11");
    }
    return variables;
}

std::optional<std::string> XvfbSession::run(const std::vector<std::string>& command) const {
    const fs::path output = folder_ / "command.txt";
    const pid_t child =
        spawn(command, environment(), {output, folder_ / "command-errors.txt", {}, -1});
    int status = 0;
    ::waitpid(child, &status, 0);
    if (exitStatusOf(status) != 0)
        return std::nullopt;
    return readFile(output);
}

bool XvfbSession::canUseClipboard() {
    return onPath("xclip");
}

std::optional<std::string> XvfbSession::clipboard() const {
    return run({"timeout", "5", "xclip", "-o", "-selection", "clipboard"});
}

void XvfbSession::copyToClipboard(std::string_view utf8) {
    const fs::path text = folder_ / "clipboard.txt";
    writeFile(text, utf8);
    start({"xclip", "-quiet", "-selection", "clipboard", "-i", text.string()});
    // xclip takes the clipboard a moment after it starts.
    for (int tries = 0; tries < 100 && clipboard() != std::string(utf8); ++tries)
        std::this_thread::sleep_for(20ms);
}

bool XvfbSession::answers() const {
    return !display_.empty() && run({"xdotool", "getdisplaygeometry"}).has_value();
}

StartedProgram XvfbSession::start(const std::vector<std::string>& command,
                                  const fs::path& workingDirectory) {
    const std::string name = "program-" + std::to_string(started_++);
    StartedProgram program{0, folder_ / (name + ".out"), folder_ / (name + ".err")};
    program.pid =
        spawn(command, environment(), {program.output, program.errors, workingDirectory, -1});
    programs_.push_back(program.pid);
    return program;
}

std::optional<int> XvfbSession::waitForExit(const StartedProgram& program,
                                            std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        int status = 0;
        if (::waitpid(program.pid, &status, WNOHANG) == program.pid) {
            std::erase(programs_, program.pid);
            return exitStatusOf(status);
        }
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void XvfbSession::end(const StartedProgram& program) {
    if (std::erase(programs_, program.pid) != 0)
        endProcess(program.pid);
}

std::string XvfbSession::outputOf(const StartedProgram& program) const {
    return readFile(program.output);
}

std::string XvfbSession::errorsOf(const StartedProgram& program) const {
    return readFile(program.errors);
}

std::optional<std::string> XvfbSession::xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run(command);
}

std::optional<std::string> XvfbSession::xdotool(std::string_view words) const {
    return xdotool(wordsOf(words));
}

std::vector<std::string> XvfbSession::windowsOf(const StartedProgram& program) const {
    return wordsOf(
        xdotool({"search", "--onlyvisible", "--pid", std::to_string(program.pid)}).value_or(""));
}

std::optional<std::string> XvfbSession::findWindow(std::string_view namePattern,
                                                   std::chrono::milliseconds timeout) const {
    return polled(
        [&]() -> std::optional<std::string> {
            const std::vector<std::string> found =
                wordsOf(xdotool({"search", "--onlyvisible", "--name", std::string(namePattern)})
                            .value_or(""));
            if (found.empty())
                return std::nullopt;
            return found.front();
        },
        timeout);
}

std::optional<std::string> XvfbSession::findWindow(const StartedProgram& program,
                                                   std::string_view namePattern,
                                                   std::chrono::milliseconds timeout) const {
    return polled(
        [&]() -> std::optional<std::string> {
            const std::vector<std::string> found =
                wordsOf(xdotool({"search", "--onlyvisible", "--pid", std::to_string(program.pid),
                                 "--all", "--name", std::string(namePattern)})
                            .value_or(""));
            if (found.empty())
                return std::nullopt;
            return found.front();
        },
        timeout);
}

std::optional<std::string> XvfbSession::findWindowOf(const StartedProgram& program,
                                                     std::chrono::milliseconds timeout) const {
    return polled(
        [&]() -> std::optional<std::string> {
            const std::vector<std::string> found = windowsOf(program);
            if (found.empty())
                return std::nullopt;
            return found.front();
        },
        timeout);
}

bool XvfbSession::waitForWindowGone(const StartedProgram& program, std::string_view namePattern,
                                    std::chrono::milliseconds timeout) const {
    return polled(
        [&] {
            return wordsOf(xdotool({"search", "--onlyvisible", "--pid", std::to_string(program.pid),
                                    "--all", "--name", std::string(namePattern)})
                               .value_or(""))
                .empty();
        },
        timeout);
}

std::optional<WindowGeometry> XvfbSession::geometry(const std::string& window) const {
    const auto shell = xdotool({"getwindowgeometry", "--shell", window});
    if (!shell)
        return std::nullopt;
    WindowGeometry geometry;
    std::istringstream lines(*shell);
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        for (auto [name, field] :
             {std::pair{"X", &geometry.x}, std::pair{"Y", &geometry.y},
              std::pair{"WIDTH", &geometry.width}, std::pair{"HEIGHT", &geometry.height}}) {
            if (key == name) {
                *field = value;
                ++found;
            }
        }
    }
    if (found != 4)
        return std::nullopt;
    return geometry;
}

std::optional<std::string> XvfbSession::activeWindow() const {
    const std::vector<std::string> found = wordsOf(xdotool("getactivewindow").value_or(""));
    if (found.empty())
        return std::nullopt;
    return found.front();
}

bool XvfbSession::waitUntilActive(const std::string& window,
                                  std::chrono::milliseconds timeout) const {
    return polled([&] { return activeWindow() == window; }, timeout);
}

void XvfbSession::click(const std::string& window, int x, int y) const {
    // The pointer comes first, and rests a moment, as a hand's does: the window it enters may
    // take the keyboard then, and SDL ignores a click within 10 ms of that (unless the program
    // asks otherwise), as the click that only brought the window up.
    if (!xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "sleep",
                  "0.1", "click", "1"}))
        throw std::runtime_error("xdotool cannot click window " + window);
}

void XvfbSession::focus(const std::string& window) const {
    if (!run({"timeout", "10", "xdotool", "windowfocus", "--sync", window}))
        throw std::runtime_error("xdotool cannot focus window " + window);
}

void XvfbSession::type(std::string_view text, std::chrono::milliseconds delay) const {
    if (!xdotool({"type", "--delay", std::to_string(delay.count()), std::string(text)}))
        throw std::runtime_error("xdotool cannot type");
}

void XvfbSession::keys(const std::vector<std::string>& names) const {
    std::vector<std::string> arguments{"key", "--delay", "20"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    if (!xdotool(arguments))
        throw std::runtime_error("xdotool cannot press the keys");
}

Screenshot XvfbSession::screenshot() const {
    const fs::path file = folder_ / "screen.rgb";
    if (!run({"import", "-window", "root", "-depth", "8", "rgb:" + file.string()}))
        throw std::runtime_error("import cannot take a screenshot of " + display_);
    Screenshot shot{screenWidth, screenHeight, {}};
    const std::string bytes = readFile(file);
    if (bytes.size() != static_cast<std::size_t>(screenWidth) * screenHeight * 3)
        throw std::runtime_error("a screenshot of " + std::to_string(bytes.size()) + " bytes");
    shot.rgb.assign(bytes.begin(), bytes.end());
    return shot;
}

}  // namespace navisift_e2e
