// The X display harness itself, tried on the bare SDL2 splash: the server starts on a display
// of its own and ends with its object, windows are found and measured, the screenshot shows
// what the window painted, and keys and clicks reach it.

#include "tests/support/xvfb_session.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "res/pictures/pictures.h"
#include "ui/image/bitmap.h"

namespace {

using navisift_e2e::Rgb;
using navisift_e2e::StartedProgram;
using navisift_e2e::WindowGeometry;
using navisift_e2e::XvfbSession;
using namespace std::chrono_literals;

const std::string splashBitmap = std::string(NAVISIFT_SOURCE_DIR) + "/res/pictures/splash.bmp";

// Where the peer draws: a 302 x 179 window centred on the screen, the bitmap 11 pixels in.
constexpr int peerWidth = 302;
constexpr int peerHeight = 179;
constexpr int pictureInset = 11;

class XDisplay : public testing::Test {
  protected:
    void SetUp() override {
        if (const auto reason = XvfbSession::cannotStart())
            GTEST_SKIP() << *reason;
    }
};

TEST_F(XDisplay, EachSessionHasItsOwnDisplayUntilItEnds) {
    int firstServer = 0;
    {
        XvfbSession first;
        XvfbSession second;
        EXPECT_TRUE(first.answers());
        EXPECT_TRUE(second.answers());
        EXPECT_NE(first.display(), second.display());
        EXPECT_EQ(first.display().front(), ':');
        firstServer = first.serverProcess();
        EXPECT_EQ(::kill(firstServer, 0), 0);
    }
    // Gone with its object (its display number may soon serve another session).
    EXPECT_EQ(::kill(firstServer, 0), -1) << "Xvfb " << firstServer << " still runs";
}

TEST_F(XDisplay, FindsTheWindowAndSeesWhatItPainted) {
    XvfbSession session;
    const StartedProgram peer = session.start({BARE_SDL_SPLASH, splashBitmap});
    const std::optional<std::string> window = session.findWindowOf(peer);
    ASSERT_TRUE(window.has_value()) << "no window shown by the peer";
    EXPECT_EQ(session.findWindow("^bare_sdl_splash$"), window);
    EXPECT_EQ(session.findWindow("^no such window$", 300ms), std::nullopt);

    const std::optional<WindowGeometry> geometry = session.geometry(*window);
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(*geometry, (WindowGeometry{(XvfbSession::screenWidth - peerWidth) / 2,
                                         (XvfbSession::screenHeight - peerHeight) / 2, peerWidth,
                                         peerHeight}));

    const auto bitmap = ui::image::readBitmapFile(res::bitmap(res::splashBitmap));
    ASSERT_TRUE(bitmap.ok()) << bitmap.error();
    const auto expected = [&](int x, int y) {
        const ui::Color c = bitmap->at(x, y).color;
        return Rgb{c.r, c.g, c.b};
    };
    const int left = geometry->x + pictureInset;
    const int top = geometry->y + pictureInset;

    // The window may be mapped a moment before it is painted.
    navisift_e2e::Screenshot shot;
    for (int tries = 0; tries < 50; ++tries) {
        shot = session.screenshot();
        if (shot.at(left + 140, top + 70) == expected(140, 70))
            break;
        std::this_thread::sleep_for(100ms);
    }
    int wrong = 0;
    for (int y = 0; y < bitmap->height; y += 7) {
        for (int x = 0; x < bitmap->width; x += 7) {
            if (shot.at(left + x, top + y) != expected(x, y))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the bitmap that the screen shows otherwise";
    EXPECT_EQ(shot.at(geometry->x, geometry->y), (Rgb{0, 0, 0})) << "the frame";
    EXPECT_EQ(shot.at(geometry->x + 5, geometry->y + 5), (Rgb{0xC0, 0xC0, 0xC0})) << "the face";
    EXPECT_EQ(session.pixel(geometry->x - 1, geometry->y), (Rgb{0, 0, 0})) << "the bare root";
}

TEST_F(XDisplay, KeysAndClicksReachTheWindow) {
    XvfbSession session;

    const StartedProgram byKey = session.start({BARE_SDL_SPLASH, splashBitmap});
    const std::optional<std::string> keyWindow = session.findWindowOf(byKey);
    ASSERT_TRUE(keyWindow.has_value());
    session.focus(*keyWindow);
    session.type("abc");
    EXPECT_EQ(session.waitForExit(byKey, 300ms), std::nullopt) << "letters do not end it";
    session.keys({"Return"});
    // The exit status is SDL's and X's teardown; what ended the peer it says itself.
    EXPECT_TRUE(session.waitForExit(byKey).has_value()) << "Return did not end the peer";
    EXPECT_EQ(session.outputOf(byKey).rfind("ended by key\n", 0), 0u) << session.outputOf(byKey);

    const StartedProgram byClick = session.start({BARE_SDL_SPLASH, splashBitmap});
    const std::optional<std::string> clickWindow = session.findWindowOf(byClick);
    ASSERT_TRUE(clickWindow.has_value());
    session.click(*clickWindow, 150, 90);
    EXPECT_TRUE(session.waitForExit(byClick).has_value()) << "the click did not end the peer";
    EXPECT_EQ(session.outputOf(byClick).rfind("ended by click\n", 0), 0u)
        << session.outputOf(byClick);
}

}  // namespace
