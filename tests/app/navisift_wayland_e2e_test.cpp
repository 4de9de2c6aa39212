// The real navisift on a Wayland desktop: weston with its x11 backend nested in a private Xvfb,
// navisift as a native Wayland client and as an X client of weston's XWayland, driven by
// xdotool's keys through weston's seat. On native Wayland no other program may ask which
// windows a client shows or which one has the keyboard: navisift's own protocol log
// (WAYLAND_DEBUG=client) tells. And the display going away under it: weston or the X server
// killed at Question 3.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/eventually.h"
#include "tests/support/wayland_protocol_log.h"
#include "tests/support/weston_session.h"
#include "tests/support/xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using navisift_e2e::ClientWindow;
using navisift_e2e::Rgb;
using navisift_e2e::rgb;
using navisift_e2e::Screenshot;
using navisift_e2e::StartedProgram;
using navisift_e2e::WestonSession;
using navisift_e2e::WindowGeometry;
using navisift_e2e::WindowManager;
using navisift_e2e::windowsFromProtocolLog;
using navisift_e2e::XvfbSession;
using navisift_e2e::XWayland;
using namespace std::chrono_literals;

const fs::path program = fs::path(NAVISIFT_BINARY_DIR) / "bin" / "navisift";
const fs::path expectedPage =
    fs::path(NAVISIFT_SOURCE_DIR) / "tests" / "generator" / "expected" / "ordinary.htm";

constexpr Rgb navy = rgb(0x000080);

// Every dialog of the wizard is 186 x 95 dialog units: 285 x 179 pixels with its frame;
// About 249 x 223.
constexpr std::pair<int, int> dialogSize{285, 179};
constexpr std::pair<int, int> aboutSize{249, 223};

// Answers to Questions 3 to 12, as in the page tests/generator/expected/ordinary.htm holds.
const std::vector<std::pair<std::string, std::string>> pageAnswers{
    {"Question 3", "netscape2.html"}, {"Question 4", "netscape3.html"},
    {"Question 5", "netscape4.html"}, {"Question 6", "netscape45.html"},
    {"Question 7", "explorer3.html"}, {"Question 8", "explorer4.html"},
    {"Question 9", "explorer5.html"}, {"Question 10", "aol3.html"},
    {"Question 11", "aol4.html"},     {"Question 12", "webtv.html"},
};

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the program itself wrote on standard error, without its protocol log.
std::vector<std::string> ownLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '[')
            lines.push_back(line);
    return lines;
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

int navyPixels(const Screenshot& shot) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            count += shot.at(x, y) == navy;
    return count;
}

template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = 20s) {
    return navisift_testing::eventually(condition, timeout);
}

// Stops a test at the first window that did not come; gtest reports it as a failure.
struct NotShown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs::path freshFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path folder = fs::path(NAVISIFT_BINARY_DIR) / "app-wayland-e2e-work" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// One line that says the display went away and where the answers are, exit status 129 (the
// process gone, not lingering), the answers kept.
void expectEndedForTheLostDisplay(std::optional<int> status, const std::string& errors,
                                  const fs::path& folder) {
    EXPECT_EQ(status, 129) << "the program lingered, or ended otherwise";
    EXPECT_EQ(ownLines(errors), std::vector<std::string>{
                                    "navisift: the display went away; the answers so far are in " +
                                    (folder / "questions.txt").string()});
    EXPECT_EQ(contents(folder / "questions.txt"), "www.example.org\n/dir/\n_self\n");
}

// navisift as a native Wayland client of a private weston.
class NavisiftOnWayland : public testing::Test {
  protected:
    void SetUp() override {
        if (const auto reason = WestonSession::cannotStart())
            GTEST_SKIP() << *reason;
        folder = freshFolder();
        session.emplace();
    }
    void TearDown() override {
        if (HasFailure() && started)
            std::cerr << "navisift's own lines on standard error:\n"
                      << testing::PrintToString(ownLines(session->errorsOf(*started))) << '\n';
        session.reset();
        if (!HasFailure())
            fs::remove_all(folder);
    }

    void start() {
        started = session->startOnWayland(
            {"env", "WAYLAND_DEBUG=client", program.string(), "--window"}, folder);
    }

    navisift_e2e::ClientWindows windows() const {
        return windowsFromProtocolLog(session->errorsOf(*started));
    }

    // Waits until the window of that title has the keyboard; returns its size.
    ClientWindow keyboardOn(const std::string& title) const {
        std::optional<ClientWindow> found;
        eventually([&] {
            const navisift_e2e::ClientWindows now = windows();
            if (now.focused != title)
                return false;
            for (const ClientWindow& window : now.shown)
                if (window.title == title)
                    found = window;
            return found.has_value();
        });
        if (!found)
            throw NotShown("the window \"" + title + "\" never got the keyboard");
        return *found;
    }

    // The navy pixels on the screen once two screenshots in a row agree: a window that
    // just took the keyboard paints its caption a moment later.
    int steadyNavyPixels() {
        int last = navyPixels(session->screenshot());
        for (int tries = 0; tries < 20; ++tries) {
            const int now = navyPixels(session->screenshot());
            if (now == last)
                return now;
            last = now;
        }
        return last;
    }

    void answer(const std::string& title, const std::string& text) const {
        const ClientWindow question = keyboardOn(title);
        EXPECT_EQ(std::pair(question.width, question.height), dialogSize) << title;
        session->type(text);
        session->keys({"Return"});
    }

    // From the splash to the main dialog, and Start.
    void startTheWizard() {
        start();
        keyboardOn("");  // the splash has no caption
        session->keys({"Return"});
        const ClientWindow mainDialog = keyboardOn("Navisift? HTML Creator");
        EXPECT_EQ(std::pair(mainDialog.width, mainDialog.height), dialogSize);
    }

    fs::path folder;
    std::optional<WestonSession> session;
    std::optional<StartedProgram> started;
};

TEST_F(NavisiftOnWayland, TheWholeWizardWithTheFrameQuestionSavesThePage) {
    startTheWizard();
    session->keys({"Return"});  // Start

    // About over Question 1 takes the keyboard, and gives it back: the typing goes on.
    keyboardOn("Question 1");
    session->type("www.exa");
    session->keys({"alt+a"});
    const ClientWindow about = keyboardOn("About...");
    EXPECT_EQ(std::pair(about.width, about.height), aboutSize);
    session->keys({"Escape"});
    keyboardOn("Question 1");

    // The system menu opens inside the question (the compositor cuts a client whose popup
    // lacks its parent or position): its chosen item is one more navy bar on the screen.
    int navyBefore = 0;
    ASSERT_TRUE(eventually([&] { return (navyBefore = steadyNavyPixels()) > 0; }))
        << "Question 1's caption never showed active";
    session->keys({"alt+space"});
    EXPECT_TRUE(eventually([&] { return navyPixels(session->screenshot()) > navyBefore + 300; }))
        << "no system menu showed";
    session->keys({"Escape"});
    int navyAfter = 0;
    EXPECT_TRUE(eventually([&] { return (navyAfter = steadyNavyPixels()) == navyBefore; }))
        << "the system menu stayed: " << navyBefore << " navy pixels before it, " << navyAfter
        << " after";

    session->type("mple.org");
    session->keys({"Return"});
    keyboardOn("Question 2");
    EXPECT_EQ(contents(folder / "questions.txt"), "www.example.org\n");
    session->type("/authors/jane/");
    session->keys({"Tab", "space", "Return"});
    answer("Question 2-2", "content");
    for (const auto& [title, text] : pageAnswers)
        answer(title, text);

    keyboardOn("Saving File...");
    session->keys({"Return"});  // Save
    keyboardOn("navisift");     // "File Saved"
    session->keys({"Return"});
    EXPECT_EQ(session->waitForExit(*started, 20s), 0);
    EXPECT_EQ(contents(folder / "nvoutput.htm"), contents(expectedPage));
    EXPECT_FALSE(fs::exists(folder / "questions.txt"));
    EXPECT_EQ(ownLines(session->errorsOf(*started)), std::vector<std::string>{});
}

// A click on the dialog beneath About leaves the keyboard with About, which is tied to it (the
// click used to take the keyboard away, and Esc and Enter did nothing until About was clicked).
// Where a compositor gives the keyboard away all the same, the keys are About's.
TEST_F(NavisiftOnWayland, AClickBeneathAboutLeavesItTheKeys) {
    startTheWizard();
    session->keys({"Return"});
    keyboardOn("Question 1");
    session->keys({"alt+a"});
    keyboardOn("About...");
    // Question 1's caption, grey beneath About, wherever the compositor put it: the longest
    // run of its grey on a row.
    constexpr Rgb inactiveCaption = rgb(0x808080);
    std::optional<std::pair<int, int>> caption;
    eventually([&] {
        const Screenshot shot = session->screenshot();
        int longest = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0, run = 0; x < shot.width; ++x) {
                run = shot.at(x, y) == inactiveCaption ? run + 1 : 0;
                if (run > longest && run >= 40) {
                    longest = run;
                    caption = std::pair(x - run + 20, y);
                }
            }
        return caption.has_value();
    });
    ASSERT_TRUE(caption.has_value()) << "no inactive caption on the screen";
    session->click(caption->first, caption->second);
    EXPECT_TRUE(eventually([&] {
        return session->errorsOf(*started).find("wl_pointer") != std::string::npos &&
               windows().focused.has_value();
    }));
    std::this_thread::sleep_for(500ms);  // the compositor's answer to the click, if any
    session->keys({"Escape"});           // closes About
    EXPECT_TRUE(eventually([&] {
        const auto shown = windows().shown;
        return std::none_of(shown.begin(), shown.end(),
                            [](const ClientWindow& window) { return window.title == "About..."; });
    })) << "About stayed";
    keyboardOn("Question 1");
    session->keys({"alt+q"});
    EXPECT_EQ(session->waitForExit(*started, 20s), 1);
}

// SDL 2.26 waits 14 ms for the program that holds the clipboard to answer, and on a loaded
// machine wl-copy may answer later: a paste then comes empty. So the paste is tried at up to
// three questions, each answered with what Ctrl+V brought, until one holds the text.
TEST_F(NavisiftOnWayland, TheClipboardIsTheDesktopsBothWays) {
    startTheWizard();
    session->keys({"Return"});
    // Question 2 is answered with a base directory and no frame: Question 3 comes next.
    const std::vector<std::string> questions{"Question 1", "Question 2", "Question 3",
                                             "Question 4"};
    const auto offers = [&] {
        return occurrences(session->errorsOf(*started), ".selection(wl_data_offer@");
    };
    std::string answers;
    bool pasted = false;
    std::size_t at = 0;
    for (; at < 3 && !pasted; ++at) {
        keyboardOn(questions[at]);
        // wl-copy takes the keyboard for a moment to take the clipboard (weston lets only the
        // client with the keyboard do so); navisift is offered it when the keyboard comes back.
        const std::size_t offeredBefore = offers();
        session->copyToClipboard("www.example.org");
        keyboardOn(questions[at]);
        ASSERT_TRUE(eventually([&] { return offers() > offeredBefore; })) << "no offer came";
        session->keys({"ctrl+v", "Return"});
        ASSERT_TRUE(eventually([&] { return contents(folder / "questions.txt") != answers; }));
        answers = contents(folder / "questions.txt");
        pasted =
            answers.ends_with("www.example.org\n") || answers.ends_with("www.example.org\n_self\n");
    }
    EXPECT_TRUE(pasted) << "three pastes brought " << testing::PrintToString(answers);

    keyboardOn(questions[at]);
    session->type("/copied/dir/");
    session->keys({"ctrl+a", "ctrl+c"});
    EXPECT_TRUE(eventually([&] { return session->clipboard() == "/copied/dir/"; }))
        << "the clipboard holds " << testing::PrintToString(session->clipboard());
    keyboardOn(questions[at]);  // wl-paste took it for a moment, as wl-copy does
    session->keys({"alt+q"});
    EXPECT_EQ(session->waitForExit(*started, 20s), 1);
}

TEST_F(NavisiftOnWayland, TheCompositorGoingAwayEndsItWithOneLineAndTheAnswersKept) {
    startTheWizard();
    session->keys({"Return"});
    answer("Question 1", "www.example.org");
    answer("Question 2", "/dir/");
    keyboardOn("Question 3");
    session->killCompositor();
    const std::optional<int> status = session->waitForExit(*started, 20s);
    expectEndedForTheLostDisplay(status, session->errorsOf(*started), folder);
}

// A Wayland client cannot bring a minimised window back, and is never told when the
// compositor does: the dialog stays minimised for navisift until its window has the keyboard
// again, and keys meanwhile do nothing (Enter once "restored" it unseen, and the next one
// pressed Start).
TEST_F(NavisiftOnWayland, AMinimisedDialogStaysSoUntilTheCompositorBringsItBack) {
    startTheWizard();
    session->keys({"alt+space"});
    std::this_thread::sleep_for(300ms);  // the menu is drawn inside: nothing to wait on
    session->keys({"n"});                // Minimize
    EXPECT_TRUE(eventually(
        [&] { return session->errorsOf(*started).find("set_minimized()") != std::string::npos; }));
    session->keys({"Return", "Return"});
    std::this_thread::sleep_for(1500ms);
    for (const ClientWindow& window : windows().shown)
        EXPECT_NE(window.title, "Question 1") << "Enter pressed Start in a minimised dialog";
    EXPECT_EQ(session->waitForExit(*started, 0ms), std::nullopt);
}

// SDL 2.26 crashes in its start on a Wayland display without a seat: such a display is
// refused as any display that cannot be used, in one line, with nothing drawn or written.
TEST(NavisiftOnWaylandWithoutASeat, IsRefusedInOneLineBeforeAnyWindow) {
    if (const auto reason = WestonSession::cannotStart())
        GTEST_SKIP() << *reason;
    const fs::path folder = freshFolder();
    WestonSession session(XWayland::off, navisift_e2e::Seat::none);
    const StartedProgram started = session.startOnWayland({program.string(), "--window"}, folder);
    const std::optional<int> status = session.waitForExit(started, 20s);
    EXPECT_EQ(status, 2);
    const std::vector<std::string> lines = ownLines(session.errorsOf(started));
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines.front().find("no seat"), std::string::npos) << lines.front();
    EXPECT_FALSE(fs::exists(folder / "questions.txt"));
    if (!HasFailure())
        fs::remove_all(folder);
}

// navisift as an X client of weston's XWayland, whose window manager reparents every window
// into a frame and ignores requests to minimise.
class NavisiftOnXWayland : public testing::Test {
  protected:
    void SetUp() override {
        if (const auto reason = WestonSession::cannotStart(XWayland::on))
            GTEST_SKIP() << *reason;
        folder = freshFolder();
        session.emplace(XWayland::on);
    }
    void TearDown() override {
        if (HasFailure() && started)
            std::cerr << "navisift's standard error:\n" << session->errorsOf(*started) << '\n';
        session.reset();
        if (!HasFailure())
            fs::remove_all(folder);
    }

    void start() { started = session->startOnXWayland({program.string(), "--window"}, folder); }

    // The visible window of that name (a regular expression) once it has the keyboard.
    std::string keyboardOn(const std::string& namePattern) {
        std::optional<std::string> found;
        eventually([&] {
            const auto window = session->xwaylandXdotool({"search", "--onlyvisible", "--pid",
                                                          std::to_string(started->pid), "--all",
                                                          "--name", namePattern});
            const auto focused = session->xwaylandXdotool({"getwindowfocus"});
            if (!window || !focused)
                return false;
            std::istringstream words(*window);
            const std::string focusedId = focused->substr(0, focused->find('\n'));
            for (std::string id; words >> id;)
                if (id == focusedId)
                    found = id;
            return found.has_value();
        });
        if (!found)
            throw NotShown("the window " + namePattern + " never got the keyboard");
        return *found;
    }

    WindowGeometry geometry(const std::string& window) {
        const auto shell = session->xwaylandXdotool({"getwindowgeometry", "--shell", window});
        if (!shell)
            throw NotShown("no geometry of window " + window);
        WindowGeometry at;
        std::istringstream lines(*shell);
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            const std::string key = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (key == "X")
                at.x = value;
            else if (key == "Y")
                at.y = value;
            else if (key == "WIDTH")
                at.width = value;
            else if (key == "HEIGHT")
                at.height = value;
        }
        return at;
    }

    fs::path folder;
    std::optional<WestonSession> session;
    std::optional<StartedProgram> started;
};

TEST_F(NavisiftOnXWayland, TheWholeWizardSavesThePageWithAboutOverItsQuestion) {
    start();
    keyboardOn("^$");  // the splash
    session->keys({"Return"});
    keyboardOn("^Navisift\\? HTML Creator$");
    session->keys({"Return"});
    const std::string question1 = keyboardOn("^Question 1$");
    session->type("www.example.org");

    // About opens centred over its question, where the question really is: the window
    // manager's frame is not taken for the question's place.
    session->keys({"alt+a"});
    const std::string about = keyboardOn("^About\\.\\.\\.$");
    const WindowGeometry questionAt = geometry(question1);
    const WindowGeometry aboutAt = geometry(about);
    EXPECT_EQ(aboutAt.x, questionAt.x + (questionAt.width - aboutAt.width) / 2);
    EXPECT_EQ(aboutAt.y, questionAt.y + (questionAt.height - aboutAt.height) / 2);
    session->keys({"Escape"});
    keyboardOn("^Question 1$");
    session->keys({"Return"});

    keyboardOn("^Question 2$");
    session->type("/authors/jane/");
    session->keys({"Tab", "space", "Return"});
    keyboardOn("^Question 2-2$");
    session->type("content");
    session->keys({"Return"});
    for (const auto& [title, text] : pageAnswers) {
        keyboardOn("^" + title + "$");
        session->type(text);
        session->keys({"Return"});
    }
    keyboardOn("^Saving File\\.\\.\\.$");
    session->keys({"Return"});
    keyboardOn("^navisift$");
    session->keys({"Return"});
    EXPECT_EQ(session->waitForExit(*started, 20s), 0);
    EXPECT_EQ(contents(folder / "nvoutput.htm"), contents(expectedPage));
}

// XWayland ends with weston, and its clients' connections break.
TEST_F(NavisiftOnXWayland, TheCompositorGoingAwayEndsItWithOneLineAndTheAnswersKept) {
    start();
    keyboardOn("^$");
    session->keys({"Return"});
    keyboardOn("^Navisift\\? HTML Creator$");
    session->keys({"Return"});
    keyboardOn("^Question 1$");
    session->type("www.example.org");
    session->keys({"Return"});
    keyboardOn("^Question 2$");
    session->type("/dir/");
    session->keys({"Return"});
    keyboardOn("^Question 3$");
    session->killCompositor();
    const std::optional<int> status = session->waitForExit(*started, 20s);
    expectEndedForTheLostDisplay(status, session->errorsOf(*started), folder);
}

// Weston's window manager leaves a window where it is when asked to minimise it: navisift
// then takes the dialog as the screen shows it, so the next Enter presses Start.
TEST_F(NavisiftOnXWayland, AMinimiseTheWindowManagerRefusesLeavesTheDialogAsItShows) {
    start();
    keyboardOn("^$");
    session->keys({"Return"});
    keyboardOn("^Navisift\\? HTML Creator$");
    session->keys({"alt+space"});
    std::this_thread::sleep_for(500ms);
    session->keys({"n"});  // Minimize
    std::this_thread::sleep_for(3s);
    session->keys({"Return"});
    keyboardOn("^Question 1$");
    session->keys({"alt+q"});
    EXPECT_EQ(session->waitForExit(*started, 20s), 1);
}

// The display going away at Question 3, as each harness lets the test get there: X with a
// window manager (Xvfb and openbox).
TEST(NavisiftOnX, TheXServerGoingAwayEndsItWithOneLineAndTheAnswersKept) {
    if (const auto reason = XvfbSession::cannotStart(WindowManager::openbox))
        GTEST_SKIP() << *reason;
    const fs::path folder = freshFolder();
    XvfbSession x(WindowManager::openbox);
    const StartedProgram started = x.start({program.string(), "--window"}, folder);
    const auto keyboardOn = [&](const std::string& namePattern) {
        const std::optional<std::string> window = x.findWindow(started, namePattern, 20s);
        if (!window || !x.waitUntilActive(*window, 20s))
            throw NotShown("the window " + namePattern + " never got the keyboard");
    };
    const std::optional<std::string> splash = x.findWindowOf(started, 20s);
    ASSERT_TRUE(splash.has_value());
    x.click(*splash, 150, 90);
    keyboardOn("^Navisift\\? HTML Creator$");
    x.keys({"Return"});
    keyboardOn("^Question 1$");
    x.type("www.example.org");
    x.keys({"Return"});
    keyboardOn("^Question 2$");
    x.type("/dir/");
    x.keys({"Return"});
    keyboardOn("^Question 3$");

    ::kill(x.serverProcess(), SIGKILL);
    const std::optional<int> status = x.waitForExit(started, 20s);
    expectEndedForTheLostDisplay(status, x.errorsOf(started), folder);
    if (!HasFailure())
        fs::remove_all(folder);
}

}  // namespace
