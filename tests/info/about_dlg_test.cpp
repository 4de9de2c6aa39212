// The About box: its text, its ways out, and the logo's clip playing in it.

#include <functional>

#include "info/about_dlg.h"
#include "res/pictures/pictures.h"
#include "tests/info/info_fixture.h"
#include "ui/controls/animation.h"
#include "ui/image/clip.h"
#include "ui/image/half_blocks.h"

namespace {

using namespace std::chrono_literals;
using ui::Key;
using AboutDialogTest = InfoDialogTest;

// The dialog's id for the animation control. It is used both to fetch the control and to find its
// place on screen.
constexpr int animationId = 1026;

// The top dialog is the About box only while a script step runs inside runModal. This must be
// called only from such a step.
const ui::Animation& animation(const ui::ToolkitScript& screen) {
    return *screen.topDialog()->controlAs<ui::Animation>(animationId);
}

TEST_F(AboutDialogTest, ShowsItsSixLines) {
    std::vector<std::string> text;
    // Script steps are queued before runModal and run while the dialog shows. The look happens
    // first, then Escape closes the box.
    screen.then([&] {
              text = textIn(onScreen(ui::units::UnitRect{7, 51, 148, 50}));
          })
        .key(Key::escape);
    info::CAboutDlg dialog;
    dialog.runModal();
    const std::vector<std::string> expected{
        "Navisift? HTML Creator V1.0B7",        "Navisift Engine .48B",
        "Copyright (C) 1998 Navisift Software", "Newest Updates At:",
        "http://www.example.com/navisift/",     "Picture Created By: The Navisift Studio",
    };
    // Checked first, so that taking the first six lines cannot run past the end of the vector.
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 6), expected);
}

TEST_F(AboutDialogTest, EveryWayOutEndsWithTheCancelCode) {
    struct Case {
        const char* name;
        std::function<void(ui::ToolkitScript&)> script;
    };
    const Case cases[] = {
        {"the OK button", [](auto& s) { s.click(ui::IDCANCEL); }},
        {"Enter, for the default button", [](auto& s) { s.key(Key::enter); }},
        {"Alt+O", [](auto& s) { s.alt('o'); }},
        {"Esc", [](auto& s) { s.key(Key::escape); }},
        {"the close box", [](auto& s) { s.clickCloseBox(); }},
        {"Close on the system menu", [](auto& s) { s.systemCommand(ui::SC_CLOSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case queues its own script before its own dialog runs.
        c.script(screen);
        info::CAboutDlg dialog;
        EXPECT_EQ(dialog.runModal(), ui::IDCANCEL);
        // Every queued step was used, so nothing is left over to drive the next case's dialog.
        EXPECT_TRUE(screen.scriptDone());
    }
}

TEST_F(AboutDialogTest, OpensTheClipWithTheFocusOnIt) {
    bool open = false;
    bool playing = false;
    int clip = 0;
    int focused = 0;
    screen
        .then([&] {
            open = animation(screen).isOpen();
            playing = animation(screen).isPlaying();
            clip = animation(screen).clipResource();
            focused = screen.topDialog()->focus()->id();
        })
        .key(Key::escape);
    info::CAboutDlg dialog;
    dialog.runModal();
    EXPECT_TRUE(open);
    EXPECT_TRUE(playing);
    EXPECT_EQ(clip, 202);
    EXPECT_EQ(focused, animationId);
}

// The cells of a clip frame as the animation control shows it, centred on the control.
std::vector<ui::image::HalfBlock> shownCells(const ui::CellCanvas& canvas, ui::Rect area) {
    // Collects the foreground and background of each cell, row by row from left to right, to
    // compare with the blocks of the expected frame.
    std::vector<ui::image::HalfBlock> cells;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            const ui::Cell& cell = canvas.at({x, y});
            cells.push_back({cell.fg, cell.bg});
        }
    }
    return cells;
}

TEST_F(AboutDialogTest, TheClipLoopsFromTheFirstFrameToTheLastAndRoundAgain) {
    const auto clip = ui::image::readClip(res::clip(202));
    ASSERT_TRUE(clip) << clip.error();
    std::vector<int> frames;
    std::vector<bool> drawnAsFrame;
    auto look = [&] {
        const int frame = animation(screen).frame();
        // Frames are stored counting from 1.
        frames.push_back(frame + 1);
        // The screen shows that very frame, in half blocks, filling the control.
        const ui::Rect area = onScreen(animationId);
        const auto expected = ui::image::toHalfBlocks(clip->frameImage(frame), area.size(), {});
        // The shown colours must match the frame, and the corner cell must hold the upper half
        // block, so the picture is drawn as half blocks and not as matching colours in other
        // characters.
        drawnAsFrame.push_back(shownCells(screen.lastScreenful().canvas, area) == expected.blocks &&
                               screen.lastScreenful().canvas.at(area.origin()).ch ==
                                   ui::image::upperHalfBlock);
    };
    screen.then(look);
    // Ten looks in all, each half a second apart. The eight frames are followed by a wrap to
    // frames 1 and 2.
    for (int step = 0; step < 9; ++step)
        screen.advance(500ms).then(look);
    screen.key(Key::escape);
    info::CAboutDlg dialog;
    dialog.runModal();
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
    EXPECT_EQ(drawnAsFrame, std::vector<bool>(10, true));
}

// At 499 ms the clip is still on frame 1, and at 500 ms it is on frame 2. Four seconds more are
// eight frames, which brings it back to frame 2.
TEST_F(AboutDialogTest, HalfASecondIsOneFrame) {
    std::vector<int> frames;
    auto look = [&] { frames.push_back(animation(screen).frame() + 1); };
    screen.advance(499ms).then(look).advance(1ms).then(look).advance(4s).then(look).key(
        Key::escape);
    info::CAboutDlg dialog;
    dialog.runModal();
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2}));  // four seconds are one whole pass
}

TEST_F(AboutDialogTest, EachRunOpensTheClipAnew) {
    std::vector<int> frames;
    auto look = [&] { frames.push_back(animation(screen).frame() + 1); };
    // The first run looks at the start (frame 1) and after 1500 ms (three frames on, frame 4). The
    // second run starts again at frame 1.
    screen.then(look).advance(1500ms).then(look).key(Key::escape).then(look).key(Key::escape);
    for (int run = 0; run < 2; ++run) {
        info::CAboutDlg dialog;
        dialog.runModal();
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 4, 1}));
}

TEST_F(AboutDialogTest, OutOfMemorySaysSoAndTheDialogStays) {
    // Starts at a value the handler is not expected to return, so the 0 checked below comes from
    // the message.
    ui::MessageResult result = 99;
    std::string captionAfter;
    bool playingAfter = false;
    screen
        .then([&] {
            // Sends the dialog the out-of-memory notification as if it came from the animation
            // control.
            ui::NotifyHeader header{animationId, ui::NM_OUTOFMEMORY};
            result = screen.topDialog()->sendMessage(ui::WM_NOTIFY, animationId,
                                                     reinterpret_cast<ui::LParam>(&header));
        })
        .key(Key::enter)  // OK on the message box
        .then([&] {
            captionAfter = screen.topCaption();
            playingAfter = animation(screen).isPlaying();
        })
        .key(Key::escape);
    info::CAboutDlg dialog;
    EXPECT_EQ(dialog.runModal(), ui::IDCANCEL);
    ASSERT_EQ(screen.messageBoxes().size(), 1u);
    EXPECT_EQ(screen.messageBoxes()[0].text, "Out Of Memory");
    EXPECT_EQ(screen.messageBoxes()[0].caption, "navisift");
    EXPECT_EQ(screen.messageBoxes()[0].owner, "About...");
    // The handler returns 0, and the About box stays up with its clip still playing.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(captionAfter, "About...");
    EXPECT_TRUE(playingAfter);
}

TEST_F(AboutDialogTest, AClipThatCannotOpenLeavesTheBorderOnlyAndSaysNothing) {
    ui::setPictureSource(nullptr);  // the toolkit's own source opens no clip
    bool open = true;
    std::vector<std::string> drawn;
    screen
        .then([&] {
            open = animation(screen).isOpen();
            drawn = textIn(onScreen(animationId));
        })
        .key(Key::escape);
    info::CAboutDlg dialog;
    EXPECT_EQ(dialog.runModal(), ui::IDCANCEL);
    EXPECT_FALSE(open);
    EXPECT_TRUE(screen.messageBoxes().empty());
    // Only the border is drawn. The top row and the rows in between are checked, each 30 columns
    // wide inside its corners or sides.
    ASSERT_EQ(drawn.size(), 5u);
    const std::string middle = "│" + std::string(30, ' ') + "│";
    EXPECT_EQ(
        drawn.front(), "┌" + [] {
            std::string line;
            for (int i = 0; i < 30; ++i)
                line += "─";
            return line;
        }() + "┐");
    EXPECT_EQ(drawn[1], middle);
    EXPECT_EQ(drawn[3], middle);
}

}  // namespace
