/*
 * Runs a private X display for window tests and a driver process on it whose printed lines the
 * tests read. spawn forks each helper with DISPLAY set and a parent-death signal, stop signals and
 * reaps it, and readLine waits on a descriptor against one deadline while keeping unread bytes in
 * a buffer the caller owns. An XServer must be built first, since run, takeScreenshot and Driver
 * all take its display name from it. A Driver reads its pipe through nextLine, which
 * nextTimedEvent and nextEvent build on.
 */
#include "tests/window/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace navisift_testing {
namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& program) {
    // The shell's command -v exits with status 0 only when the name resolves, and its output is
    // discarded so the check prints nothing.
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Starts a program with DISPLAY set; its standard output goes to `output`
// where given, else to /dev/null with its errors.
pid_t spawn(const std::vector<std::string>& command, const std::string& display, int output = -1,
            int keepOpen = -1) {
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A test that dies leaves no server, window manager or driver behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!display.empty())
            ::setenv("DISPLAY", display.c_str(), 1);
        // When output is given, standard error stays inherited and only standard output is
        // redirected.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(output >= 0 ? output : quiet, STDOUT_FILENO);
        if (output < 0)
            ::dup2(quiet, STDERR_FILENO);
        // Descriptors 3 through 255 are closed except keepOpen, so Xvfb keeps the write end it was
        // told to report on, and a child holds no stray copies of other pipe ends.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepOpen)
                ::close(fd);
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        // execvp needs the null terminator and searches PATH for argv[0]; if it returns,
        // _exit(127) leaves without running the parent's destructors or atexit handlers.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // A failed exec is not reported here: the parent only sees the child exit with 127.
    return pid;
}

void stop(pid_t pid) {
    // -1 marks a process never started or already reaped; without this guard kill(-1) would signal
    // every process the user may signal, and kill(0) the whole process group.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// Reads what arrives on a descriptor within the patience, up to a newline.
bool readLine(int fd, std::string& buffered, std::string& line,
              std::chrono::milliseconds patience) {
    // The deadline is fixed once, so several partial reads share one patience instead of each
    // getting a fresh one.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // A line left from an earlier read is returned without touching the descriptor.
        if (const auto end = buffered.find('\n'); end != std::string::npos) {
            line = buffered.substr(0, end);
            // Bytes after the newline stay for the next call: buffered "12\n34" gives line "12"
            // and leaves "34".
            buffered.erase(0, end + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A partial line still in buffered is kept but not returned when time runs out.
        if (left <= 0ms)
            return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        std::array<char, 512> chunk{};
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        // Zero means the writer closed its end; a trailing line without a newline is then never
        // returned.
        if (got <= 0)
            return false;
        buffered.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

// The four tools are checked every time and openbox only when asked for; the first one missing is
// reported.
std::optional<std::string> XServer::cannotStart(bool withWindowManager) {
    for (const char* program : {"Xvfb", "xdotool", "import", "xprop"})
        if (!onPath(program))
            return std::string(program) + " is not installed (tools/setup.sh installs it)";
    if (withWindowManager && !onPath("openbox"))
        return "openbox is not installed (tools/setup.sh installs it)";
    return std::nullopt;
}

XServer::XServer(bool withWindowManager) {
    // Xvfb picks a free display itself and writes its number once it is ready.
    int numberPipe[2];
    if (::pipe(numberPipe) != 0)
        throw std::runtime_error("pipe failed");
    // -displayfd takes the write end's descriptor number as text, and keepOpen spares it from
    // spawn's closing loop.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                     "1024x768x24", "-nolisten", "tcp"},
                    "", -1, numberPipe[1]);
    ::close(numberPipe[1]);
    // With the parent's write copy closed, an Xvfb that dies before writing gives end of file at
    // once instead of a ten-second wait.
    std::string buffered;
    std::string number;
    const bool started = readLine(numberPipe[0], buffered, number, 10s);
    ::close(numberPipe[0]);
    if (!started) {
        // A constructor that throws gets no destructor call, so the server is stopped here by
        // hand.
        stop(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    // Xvfb reports a bare number such as "99", giving ":99".
    display_ = ":" + number;
    if (!withWindowManager)
        return;
    // The window manager is up once it names itself on the root window. On a
    // busy machine its start takes a while, and now and then it gives up at
    // once: it is started again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        windowManager_ = spawn({"openbox", "--sm-disable"}, display_);
        // Up to 300 checks 50 ms apart, about 15 s per attempt plus the time each xprop takes.
        for (int i = 0; i < 300; ++i) {
            // run returns empty text when the command fails, so a missing property or a failed
            // xprop both mean not ready yet.
            if (run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos)
                return;
            // WNOHANG reaps an openbox that has already exited; its pid is cleared so stop cannot
            // signal a process that later reuses the number.
            if (::waitpid(windowManager_, nullptr, WNOHANG) == windowManager_) {
                windowManager_ = -1;  // it ended: nothing left to stop
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
        stop(windowManager_);
        windowManager_ = -1;
    }
    // After three failed attempts the server is stopped here, as the destructor will not run.
    stop(server_);
    throw std::runtime_error("openbox did not start");
}

XServer::~XServer() {
    stop(windowManager_);
    stop(server_);
}

std::string XServer::run(const std::string& command) const {
    // The DISPLAY assignment applies only to this one shell command; command is shell syntax and
    // its errors are discarded.
    const std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
    FILE* pipe = ::popen(line.c_str(), "r");
    // A failed popen returns the same empty text as a command that printed nothing.
    if (pipe == nullptr)
        return {};
    std::string output;
    std::array<char, 4096> chunk{};
    // fread returns 0 at end of file or on error, which ends the loop; pclose then waits for the
    // command, and its exit status is not checked.
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), got);
    ::pclose(pipe);
    return output;
}

std::uint32_t Screenshot::at(int x, int y) const {
    // In-picture colours are at most 0xFFFFFF, so 0xFF000000 can only mean outside; an empty
    // screenshot returns it everywhere.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0xFF000000u;
    // Three bytes per pixel, row by row: at width 1024, (2, 1) starts at (1024 + 2) * 3 = 3078.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

Screenshot takeScreenshot(const XServer& server) {
    // A binary PPM: "P6 width height 255", one whitespace, then the pixels.
    const std::string ppm = server.run("import -window root -depth 8 ppm:-");
    Screenshot shot;
    int maximum = 0;
    int headerEnd = 0;
    // %n records the offset just after the maximum and does not count in sscanf's result, so a
    // full header gives 3.
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &shot.width, &shot.height, &maximum,
                    &headerEnd) != 3 ||
        maximum != 255)
        return {};
    const std::size_t size = static_cast<std::size_t>(shot.width) * shot.height * 3;
    // The 1 is the single whitespace byte after the header; 1024 x 768 needs 2359296 pixel bytes
    // after it.
    if (ppm.size() < static_cast<std::size_t>(headerEnd) + 1 + size)
        return {};
    shot.rgb.assign(ppm.begin() + headerEnd + 1, ppm.begin() + headerEnd + 1 + size);
    return shot;
}

Driver::Driver(const XServer& server, const std::vector<std::string>& arguments) {
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> command{WINDOW_SCREEN_DRIVER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Standard output goes to the pipe and standard error stays inherited, since an output
    // descriptor is given.
    pid_ = spawn(command, server.display(), out[1]);
    ::close(out[1]);
    // The parent's write end was closed above, so reads see end of file once the driver exits.
    output_ = out[0];
}

Driver::~Driver() {
    // The driver is reaped before its pipe is closed.
    stop(pid_);
    if (output_ >= 0)
        ::close(output_);
}

std::optional<std::string> Driver::nextLine(std::chrono::milliseconds patience) {
    std::string line;
    // buffered_ carries bytes past the newline from one call to the next.
    if (!readLine(output_, buffered_, line, patience))
        return std::nullopt;
    return line;
}

std::optional<Driver::Timed> Driver::nextTimedEvent(std::chrono::milliseconds patience) {
    const std::optional<std::string> line = nextLine(patience);
    if (!line)
        return std::nullopt;
    Timed timed;
    // "shown cpu_us=120 wall_ms=3" gives event "shown", 120 and 3; without the marker substr takes
    // the whole line and both times stay 0.
    const auto times = line->find(" cpu_us=");
    timed.event = line->substr(0, times);
    if (times != std::string::npos)
        std::sscanf(line->c_str() + times, " cpu_us=%ld wall_ms=%ld", &timed.processorMicroseconds,
                    &timed.wallMilliseconds);
    return timed;
}

std::optional<std::string> Driver::nextEvent(std::chrono::milliseconds patience) {
    // The times are dropped and only the event text is returned.
    const std::optional<Timed> timed = nextTimedEvent(patience);
    if (!timed)
        return std::nullopt;
    return timed->event;
}

}  // namespace navisift_testing
