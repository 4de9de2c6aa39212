#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A private X server for tests of the window screen: Xvfb on a display number
// of its own, with a window manager where a test needs one, and the few things
// the tests do there: run a command (xdotool), take a screenshot, run the
// screen's driver and read what it prints.

namespace navisift_testing {

class XServer {
  public:
    // Why no server can be started here (a program is missing), or nothing.
    static std::optional<std::string> cannotStart(bool withWindowManager);

    // Starts Xvfb at 1024 x 768 x 24 (and openbox on it); throws where it cannot.
    explicit XServer(bool withWindowManager);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

    // Runs a shell command on this display; its standard output.
    std::string run(const std::string& command) const;

  private:
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    // The colour as 0xRRGGBB; 0xFF000000 outside the picture.
    std::uint32_t at(int x, int y) const;
};

// The whole screen as it stands (ImageMagick's import).
Screenshot takeScreenshot(const XServer& server);

// The window screen's test driver, running on a server.
class Driver {
  public:
    Driver(const XServer& server, const std::vector<std::string>& arguments);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    pid_t pid() const { return pid_; }
    // The next line it printed, without the times; nothing if none came in time.
    std::optional<std::string> nextEvent(
        std::chrono::milliseconds patience = std::chrono::seconds(10));
    // The same with the processor (microseconds) and wall (milliseconds) time of its wait.
    struct Timed {
        std::string event;
        long processorMicroseconds = 0;
        long wallMilliseconds = 0;
    };
    std::optional<Timed> nextTimedEvent(
        std::chrono::milliseconds patience = std::chrono::seconds(10));

  private:
    std::optional<std::string> nextLine(std::chrono::milliseconds patience);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};

}  // namespace navisift_testing
