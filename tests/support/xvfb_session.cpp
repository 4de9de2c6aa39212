#include "tests/support/xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace navisift_e2e {
namespace fs = std::filesystem;
namespace {

// The descriptor Xvfb writes its display number to, once it takes clients.
constexpr int displayNumberFd = 3;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string seconds(std::chrono::milliseconds timeout) {
    return std::to_string(timeout.count() / 1000) + "." + std::to_string(timeout.count() % 1000);
}

std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words)
        pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program with its arguments (no shell in between), standard input from /dev/null,
// standard output and error into `output`; `passedFd`, if given, is handed on as descriptor 3.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const fs::path& output, int passedFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (passedFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, passedFd, displayNumberFd);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(environment);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot run " + command.front() + ": " + std::strerror(spawned));
    return child;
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

}  // namespace

Rgb Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

XvfbSession::XvfbSession() {
    std::string pattern = (fs::temp_directory_path() / "navisift-xvfb-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    // Above descriptor 3, so that handing it on as 3 always makes a fresh copy.
    const int writeEnd = ::fcntl(pipeFds[1], F_DUPFD_CLOEXEC, displayNumberFd + 1);
    ::close(pipeFds[1]);
    try {
        // -noreset: by default the server resets when its last client leaves and refuses the
        // next one meanwhile, and here programs and xdotool come one after another.
        serverPid_ =
            spawn({"Xvfb", "-displayfd", std::to_string(displayNumberFd), "-noreset", "-screen",
                   "0", std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                   "-nolisten", "tcp"},
                  environment(), folder_ / "xvfb.log", writeEnd);
    } catch (...) {
        ::close(pipeFds[0]);
        ::close(writeEnd);
        fs::remove_all(folder_);
        throw;
    }
    ::close(writeEnd);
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
    if (serverPid_ > 0) {
        ::kill(serverPid_, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int wait = 0; wait < 100 && !ended; ++wait) {
            ended = ::waitpid(serverPid_, &status, WNOHANG) == serverPid_;
            if (!ended)
                std::this_thread::sleep_for(20ms);
        }
        if (!ended) {
            ::kill(serverPid_, SIGKILL);
            ::waitpid(serverPid_, nullptr, 0);
        }
        serverPid_ = 0;
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::vector<std::string> XvfbSession::environment() const {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(entry);
    }
    if (!display_.empty()) {
        variables.push_back("DISPLAY=" + display_);
        // Where the X display cannot be used, SDL would otherwise quietly draw elsewhere.
        variables.push_back("SDL_VIDEODRIVER=x11");
    }
    return variables;
}

std::optional<std::string> XvfbSession::run(const std::vector<std::string>& command) const {
    const fs::path output = folder_ / "command.txt";
    const pid_t child = spawn(command, environment(), output);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (exitStatusOf(status) != 0)
        return std::nullopt;
    return readFile(output);
}

bool XvfbSession::answers() const {
    return !display_.empty() && run({"xdotool", "getdisplaygeometry"}).has_value();
}

StartedProgram XvfbSession::start(const std::vector<std::string>& command) {
    const fs::path output = folder_ / ("program-" + std::to_string(programs_.size()) + ".txt");
    const pid_t pid = spawn(command, environment(), output);
    programs_.push_back(pid);
    return {pid, output};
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

std::string XvfbSession::outputOf(const StartedProgram& program) const {
    return readFile(program.output);
}

std::optional<std::string> XvfbSession::findWindow(std::string_view namePattern,
                                                   std::chrono::milliseconds timeout) const {
    const auto found = run({"timeout", seconds(timeout), "xdotool", "search", "--sync",
                            "--onlyvisible", "--name", std::string(namePattern)});
    if (!found || found->empty())
        return std::nullopt;
    return found->substr(0, found->find('\n'));
}

std::optional<std::string> XvfbSession::findWindowOf(const StartedProgram& program,
                                                     std::chrono::milliseconds timeout) const {
    const auto found = run({"timeout", seconds(timeout), "xdotool", "search", "--sync",
                            "--onlyvisible", "--pid", std::to_string(program.pid)});
    if (!found || found->empty())
        return std::nullopt;
    return found->substr(0, found->find('\n'));
}

std::optional<WindowGeometry> XvfbSession::geometry(const std::string& window) const {
    const auto shell = run({"xdotool", "getwindowgeometry", "--shell", window});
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

void XvfbSession::click(const std::string& window, int x, int y) const {
    if (!run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
              "click", "1"}))
        throw std::runtime_error("xdotool cannot click window " + window);
}

void XvfbSession::focus(const std::string& window) const {
    if (!run({"timeout", "10", "xdotool", "windowfocus", "--sync", window}))
        throw std::runtime_error("xdotool cannot focus window " + window);
}

void XvfbSession::type(std::string_view text) const {
    if (!run({"xdotool", "type", "--delay", "20", std::string(text)}))
        throw std::runtime_error("xdotool cannot type");
}

void XvfbSession::keys(const std::vector<std::string>& names) const {
    std::vector<std::string> command{"xdotool", "key", "--delay", "20"};
    command.insert(command.end(), names.begin(), names.end());
    if (!run(command))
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

bool xvfbAvailable() {
    return std::system("(command -v Xvfb && command -v xdotool && command -v import) >/dev/null") ==
           0;
}

}  // namespace navisift_e2e
