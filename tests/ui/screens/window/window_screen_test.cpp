// The window screen on a private X server: the test driver shows two solid
// windows (see window_screen_driver.cpp) and prints what the screen delivers;
// xdotool acts as the user, and screenshots show where the windows stand.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "tests/support/test_names.h"
#include "tests/support/xvfb_session.h"

namespace navisift_testing {
namespace {

using namespace std::chrono_literals;
using navisift_e2e::rgb;
using navisift_e2e::Screenshot;
using navisift_e2e::StartedProgram;
using navisift_e2e::WindowManager;
using navisift_e2e::XvfbSession;
using Geometry = navisift_e2e::WindowGeometry;

constexpr navisift_e2e::Rgb navy = rgb(0x000080);
constexpr navisift_e2e::Rgb grey = rgb(0xC0C0C0);
constexpr navisift_e2e::Rgb teal = rgb(0x008080);
constexpr navisift_e2e::Rgb black = rgb(0x000000);

// The window screen's test driver, running on a session: the lines it prints, one by one.
class Driver {
  public:
    Driver(XvfbSession& session, const std::vector<std::string>& arguments)
        : session_(session), program_(start(session, arguments)) {}
    ~Driver() { session_.end(program_); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    const StartedProgram& program() const { return program_; }

    // The next line it printed, without the times; nothing if none came in time.
    std::optional<std::string> nextEvent(std::chrono::milliseconds patience = 10s) {
        const std::optional<Timed> timed = nextTimedEvent(patience);
        if (!timed)
            return std::nullopt;
        return timed->event;
    }
    // The same with the processor (microseconds) and wall (milliseconds) time of its wait.
    struct Timed {
        std::string event;
        long processorMicroseconds = 0;
        long wallMilliseconds = 0;
    };
    std::optional<Timed> nextTimedEvent(std::chrono::milliseconds patience = 10s) {
        const std::optional<std::string> line = nextLine(patience);
        if (!line)
            return std::nullopt;
        Timed timed;
        const auto times = line->find(" cpu_us=");
        timed.event = line->substr(0, times);
        if (times != std::string::npos)
            std::sscanf(line->c_str() + times, " cpu_us=%ld wall_ms=%ld",
                        &timed.processorMicroseconds, &timed.wallMilliseconds);
        return timed;
    }

  private:
    static StartedProgram start(XvfbSession& session, const std::vector<std::string>& arguments) {
        std::vector<std::string> command{WINDOW_SCREEN_DRIVER};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return session.start(command);
    }

    std::optional<std::string> nextLine(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            const std::string output = session_.outputOf(program_);
            if (const auto end = output.find('\n', read_); end != std::string::npos) {
                std::string line = output.substr(read_, end - read_);
                read_ = end + 1;
                return line;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                return std::nullopt;
            std::this_thread::sleep_for(5ms);
        }
    }

    XvfbSession& session_;
    StartedProgram program_;
    std::size_t read_ = 0;  // how much of its output has been read
};

// The places of the driver's windows, as the X server has them.
std::set<Geometry> windowsOf(const XvfbSession& session, const Driver& driver) {
    std::set<Geometry> found;
    for (const std::string& window : session.windowsOf(driver.program()))
        if (const auto geometry = session.geometry(window))
            found.insert(*geometry);
    return found;
}

// Waits until the driver's windows stand as expected (mapping takes a moment).
std::set<Geometry> waitForWindows(const XvfbSession& session, const Driver& driver,
                                  const std::set<Geometry>& expected) {
    std::set<Geometry> found;
    for (int i = 0; i < 200 && found != expected; ++i) {
        std::this_thread::sleep_for(50ms);
        found = windowsOf(session, driver);
    }
    return found;
}

class WindowScreenTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!cannotStart(WindowManager::none))
            server_ = std::make_unique<XvfbSession>();
    }
    static void TearDownTestSuite() { server_.reset(); }
    static std::optional<std::string> cannotStart(WindowManager manager) {
        return XvfbSession::cannotStart(manager);
    }

    void SetUp() override {
        if (const auto reason = cannotStart(WindowManager::none))
            GTEST_SKIP() << *reason;
    }

    // Starts the driver and waits until both windows are up.
    std::unique_ptr<Driver> start(const std::vector<std::string>& arguments = {},
                                  XvfbSession* on = nullptr) {
        XvfbSession& server = on ? *on : *server_;
        auto driver = std::make_unique<Driver>(server, arguments);
        const std::optional<std::string> ready = driver->nextEvent();
        EXPECT_TRUE(ready && ready->starts_with("ready")) << ready.value_or("nothing");
        return driver;
    }

    static std::unique_ptr<XvfbSession> server_;
};

std::unique_ptr<XvfbSession> WindowScreenTest::server_;

TEST_F(WindowScreenTest, WindowsStandWhereTheToolkitPutThemAndFollowItsMoves) {
    auto driver = start();
    EXPECT_EQ(waitForWindows(*server_, *driver, {{100, 80, 200, 120}, {400, 300, 160, 100}}),
              (std::set<Geometry>{{100, 80, 200, 120}, {400, 300, 160, 100}}));

    Screenshot shot = server_->screenshot();
    ASSERT_EQ(shot.width, XvfbSession::screenWidth);
    EXPECT_EQ(shot.at(100, 80), navy);  // the caption bar's first pixel
    EXPECT_EQ(shot.at(299, 97), navy);
    EXPECT_EQ(shot.at(100, 98), grey);  // the face below it
    EXPECT_EQ(shot.at(299, 199), grey);
    EXPECT_EQ(shot.at(99, 80), black);  // just outside
    EXPECT_EQ(shot.at(300, 199), black);
    EXPECT_EQ(shot.at(100, 200), black);
    EXPECT_EQ(shot.at(400, 300), teal);
    EXPECT_EQ(shot.at(559, 399), teal);

    // The toolkit moves the second window: it follows, and nothing is left behind.
    server_->xdotool("mousemove 450 350 key m");
    EXPECT_EQ(driver->nextEvent(), "key character 109 ---");
    EXPECT_EQ(waitForWindows(*server_, *driver, {{100, 80, 200, 120}, {410, 310, 160, 100}}),
              (std::set<Geometry>{{100, 80, 200, 120}, {410, 310, 160, 100}}));
    shot = server_->screenshot();
    EXPECT_EQ(shot.at(405, 305), black);
    EXPECT_EQ(shot.at(569, 409), teal);
}

struct ClickCase {
    std::string name;
    int scale;
    std::string actions;  // xdotool's
    std::vector<std::string> events;
};

class ClickTest : public WindowScreenTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ReachesTheToolkitInItsOwnCoordinates) {
    const ClickCase& c = GetParam();
    auto driver = start({"--scale", std::to_string(c.scale)});
    const int s = c.scale;
    const std::set<Geometry> expected{{100 * s, 80 * s, 200 * s, 120 * s},
                                      {400 * s, 300 * s, 160 * s, 100 * s}};
    ASSERT_EQ(waitForWindows(*server_, *driver, expected), expected);
    server_->xdotool(c.actions);
    for (const std::string& expected : c.events)
        EXPECT_EQ(driver->nextEvent(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    WindowScreen, ClickTest,
    testing::Values(
        ClickCase{"LeftClick",
                  1,
                  "mousemove 150 130 click 1",
                  {"mouse press 1 150 130", "mouse release 1 150 130"}},
        ClickCase{"RightClickInTheSecondWindow",
                  1,
                  "mousemove 559 399 click 3",
                  {"mouse press 3 559 399", "mouse release 3 559 399"}},
        ClickCase{"DragWithTheButtonHeld",
                  1,
                  "mousemove 150 130 mousedown 1 mousemove 170 140 mouseup 1",
                  {"mouse press 1 150 130", "mouse drag 1 170 140", "mouse release 1 170 140"}},
        ClickCase{"Wheel",
                  1,
                  "mousemove 150 130 click 4 click 5",
                  {"mouse press 4 150 130", "mouse press 5 150 130"}},
        // At twice the size, a unit is 2 x 2 real pixels, counted from the window's corner.
        ClickCase{"DoubleScale",
                  2,
                  "mousemove 301 301 click 1",
                  {"mouse press 1 150 150", "mouse release 1 150 150"}},
        ClickCase{"DoubleScaleLeftEdge",
                  2,
                  "mousemove 200 239 click 1",
                  {"mouse press 1 100 119", "mouse release 1 100 119"}},
        // A press on the caption is the window manager's (a move), but its boxes are the toolkit's.
        ClickCase{"CaptionAndCloseBox",
                  1,
                  "mousemove 150 85 click 1 mousemove 290 88 click 1",
                  {"mouse press 1 290 88", "mouse release 1 290 88"}}),
    navisift_test::NamedAfterCase());

TEST_F(WindowScreenTest, TypingDeliversTheTerminalsKeyEvents) {
    auto driver = start();
    server_->xdotool(
        "mousemove 450 350 key a A ctrl+b alt+x ctrl+shift+c alt+space space "
        "Return Escape Tab shift+Tab BackSpace Delete Left Right Up Down Home End "
        "Prior Next F1 ctrl+Home");
    for (const char* expected : {
             "key character 97 ---",  "key character 65 ---", "key character 98 -C-",
             "key character 120 --A", "key character 99 SC-", "key space 32 --A",
             "key space 32 ---",      "key enter 0 ---",      "key escape 0 ---",
             "key tab 0 ---",         "key tab 0 S--",        "key backspace 0 ---",
             "key del 0 ---",         "key left 0 ---",       "key right 0 ---",
             "key up 0 ---",          "key down 0 ---",       "key home 0 ---",
             "key end 0 ---",         "key pageup 0 ---",     "key pagedown 0 ---",
             "key f1 0 ---",          "key home 0 -C-",
         })
        EXPECT_EQ(driver->nextEvent(), expected);
    // Typed text comes as Windows-1252; a character it has no byte for says so. (xdotool
    // lends each character a key for a moment: the delay keeps the loan until it is read.)
    server_->type("é€ĉ", 150ms);
    EXPECT_EQ(driver->nextEvent(), "key character 233 ---");
    EXPECT_EQ(driver->nextEvent(), "key character 128 ---");
    EXPECT_EQ(driver->nextEvent(), "key foreign 0 ---");
}

// Ctrl+V pastes what another program copied; what the toolkit copies, other programs paste.
TEST_F(WindowScreenTest, TheClipboardIsTheDesktops) {
    if (!XvfbSession::canUseClipboard())
        GTEST_SKIP() << "xclip is not installed (tools/setup.sh installs it)";
    auto driver = start();
    server_->copyToClipboard("pasted \u20AC \u0142");  // the euro sign has a byte, l-stroke none
    server_->xdotool("mousemove 450 350 key ctrl+v");
    EXPECT_EQ(driver->nextEvent(), "paste 1 pasted \x80 ");

    server_->xdotool("key c");
    EXPECT_EQ(driver->nextEvent(), "key character 99 ---");
    std::optional<std::string> copied;
    for (int tries = 0; tries < 50 && copied != "copied \u20AC 5"; ++tries) {
        std::this_thread::sleep_for(20ms);
        copied = server_->clipboard();
    }
    EXPECT_EQ(copied, "copied \u20AC 5");
}

// A system menu's popup takes no keys of its own, but its items take clicks.
TEST_F(WindowScreenTest, TheSystemMenuOfTheWindowThatTakesInputIsClicked) {
    auto driver = start();
    server_->xdotool("mousemove 450 350 key p");
    EXPECT_EQ(driver->nextEvent(), "key character 112 ---");
    const std::set<Geometry> withMenu{
        {100, 80, 200, 120}, {110, 100, 80, 40}, {400, 300, 160, 100}};
    ASSERT_EQ(waitForWindows(*server_, *driver, withMenu), withMenu);
    server_->xdotool("mousemove 120 130 click 1");
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 120 130");
    EXPECT_EQ(driver->nextEvent(), "mouse release 1 120 130");
}

TEST_F(WindowScreenTest, AWindowBeneathAModalOneTakesNoInput) {
    auto driver = start({"--blocked"});
    // The first window is beneath the modal second one: its clicks go nowhere...
    server_->xdotool("mousemove 150 130 click 1 mousedown 1 mousemove 160 140 mouseup 1");
    // ...while the modal window's arrive, and are the first thing that does.
    server_->xdotool("mousemove 450 350 click 1");
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 450 350");
    EXPECT_EQ(driver->nextEvent(), "mouse release 1 450 350");
}

// Which window is active is the window manager's business, so this runs under one.
TEST_F(WindowScreenTest, AClickBeneathAModalWindowBringsTheModalOneUp) {
    if (const auto reason = cannotStart(WindowManager::openbox))
        GTEST_SKIP() << *reason;
    XvfbSession managed(WindowManager::openbox);
    auto driver = start({"--blocked"}, &managed);
    const std::set<Geometry> both{{100, 80, 200, 120}, {400, 300, 160, 100}};
    ASSERT_EQ(waitForWindows(managed, *driver, both), both);
    const std::optional<std::string> modal = managed.findWindow(driver->program(), "^$");
    ASSERT_TRUE(modal.has_value());

    // The window manager activates the window clicked; the screen hands that on.
    managed.xdotool("mousemove 150 130 click 1");
    EXPECT_TRUE(managed.waitUntilActive(*modal, 2500ms))
        << "active: " << managed.activeWindow().value_or("none");
    // The click itself went nowhere: the modal window's own click is the first event.
    managed.xdotool("mousemove 450 350 click 1");
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 450 350");
}

// Minimising is the window manager's too.
TEST_F(WindowScreenTest, AMinimisedDialogGoesToTheTaskbarAndComesBackByItsTile) {
    if (const auto reason = cannotStart(WindowManager::openbox))
        GTEST_SKIP() << *reason;
    XvfbSession managed(WindowManager::openbox);
    auto driver = start({}, &managed);
    const std::set<Geometry> both{{100, 80, 200, 120}, {400, 300, 160, 100}};
    ASSERT_EQ(waitForWindows(managed, *driver, both), both);
    const std::optional<std::string> main = managed.findWindow("^Main$");
    ASSERT_TRUE(main.has_value());

    // The toolkit minimises the first window: it leaves the screen, and its tile opens no window.
    managed.xdotool("mousemove 450 350 key n");
    EXPECT_EQ(driver->nextEvent(), "key character 110 ---");
    const std::set<Geometry> second{{400, 300, 160, 100}};
    EXPECT_EQ(waitForWindows(managed, *driver, second), second);

    // Restored from outside (as from the taskbar), it reaches the toolkit as a click on the tile.
    managed.xdotool({"windowactivate", *main});
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 38 620");
    EXPECT_EQ(driver->nextEvent(), "mouse release 1 38 620");
    EXPECT_EQ(waitForWindows(managed, *driver, both), both);
}

// A dialog without a taskbar button has nowhere to go there: its tile stays on the desktop.
TEST_F(WindowScreenTest, AMinimisedDialogWithoutATaskbarButtonShowsItsTile) {
    auto driver = start();
    server_->xdotool("mousemove 450 350 key o");
    EXPECT_EQ(driver->nextEvent(), "key character 111 ---");
    const std::set<Geometry> withTile{{100, 80, 200, 120}, {20, 600, 36, 40}};
    ASSERT_EQ(waitForWindows(*server_, *driver, withTile), withTile);
    EXPECT_EQ(server_->pixel(30, 630), grey);

    server_->xdotool("mousemove 38 620 click 1");
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 38 620");
    EXPECT_EQ(driver->nextEvent(), "mouse release 1 38 620");
    const std::set<Geometry> both{{100, 80, 200, 120}, {400, 300, 160, 100}};
    EXPECT_EQ(waitForWindows(*server_, *driver, both), both);
}

TEST_F(WindowScreenTest, WaitingForInputTakesNoProcessorTime) {
    auto driver = start();
    std::this_thread::sleep_for(1s);
    server_->xdotool("mousemove 450 350 key z");
    const auto woken = driver->nextTimedEvent();
    ASSERT_TRUE(woken);
    EXPECT_EQ(woken->event, "key character 122 ---");
    EXPECT_GE(woken->wallMilliseconds, 900);
    EXPECT_LT(woken->processorMicroseconds, 10'000);
}

TEST_F(WindowScreenTest, WaitingForADeadlineTakesNoProcessorTime) {
    auto driver = start({"--deadline-ms", "1000"});
    const auto timedOut = driver->nextTimedEvent();
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->event, "timeout");
    EXPECT_GE(timedOut->wallMilliseconds, 1000);
    EXPECT_LT(timedOut->wallMilliseconds, 1500);
    EXPECT_LT(timedOut->processorMicroseconds, 10'000);
}

// Dragging by the caption is the window manager's move, so this runs under one.
TEST_F(WindowScreenTest, DraggingTheCaptionMovesTheWindowAndClicksStillMapRight) {
    if (const auto reason = cannotStart(WindowManager::openbox))
        GTEST_SKIP() << *reason;
    XvfbSession managed(WindowManager::openbox);
    auto driver = start({}, &managed);
    ASSERT_TRUE(waitForWindows(managed, *driver, {{100, 80, 200, 120}, {400, 300, 160, 100}})
                    .contains({100, 80, 200, 120}));

    managed.xdotool(
        "mousemove 150 88 mousedown 1 sleep 0.2 mousemove 200 120 sleep 0.2 "
        "mousemove 250 188 sleep 0.2 mouseup 1");
    EXPECT_TRUE(waitForWindows(managed, *driver, {{200, 180, 200, 120}, {400, 300, 160, 100}})
                    .contains({200, 180, 200, 120}));
    const Screenshot shot = managed.screenshot();
    EXPECT_EQ(shot.at(200, 180), navy);
    EXPECT_EQ(shot.at(150, 150), black);  // where it stood before

    // The toolkit hears of the new place before the next click, which lands there.
    EXPECT_EQ(driver->nextEvent(), "moved main 200 180");
    managed.xdotool("mousemove 250 250 click 1");
    EXPECT_EQ(driver->nextEvent(), "mouse press 1 250 250");
    EXPECT_EQ(driver->nextEvent(), "mouse release 1 250 250");

    // When the toolkit shows its windows again, the dragged one stays where it was dragged.
    managed.xdotool("key m");
    EXPECT_EQ(driver->nextEvent(), "key character 109 ---");
    EXPECT_EQ(waitForWindows(managed, *driver, {{200, 180, 200, 120}, {410, 310, 160, 100}}),
              (std::set<Geometry>{{200, 180, 200, 120}, {410, 310, 160, 100}}));
}

}  // namespace
}  // namespace navisift_testing
