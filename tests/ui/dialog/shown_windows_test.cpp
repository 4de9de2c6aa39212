// The windows the toolkit hands a screen, and how a cell screen composes
// them into one screenful: bottom first, each cut to its own place, the caret
// from the window that takes input.

#include <gtest/gtest.h>

#include "tests/ui/dialog/toolkit_fixture.h"
#include "ui/looks/cells/cell_look.h"
#include "ui/screens/cell_screen.h"
#include "ui/text/text_layout.h"

namespace {

using ui::Key;
using ui::WindowKind;

// A window that paints its face far beyond its own place and a row of one letter.
ui::ShownWindow lettered(char letter, ui::Rect rect, bool takesInput,
                         std::optional<ui::Point> caret) {
    ui::ShownWindow window;
    window.rect = rect;
    window.takesInput = takesInput;
    window.caret = caret;
    window.paint = [letter](ui::Painter& painter) {
        painter.fillFace({-20, -20, 100, 100});
        painter.text({0, 0, 10, 1}, {std::string(10, letter)}, ui::TextAlign::left);
    };
    return window;
}

TEST(ComposingWindows, LaterWindowsCoverEarlierOnesAndEachStaysInItsPlace) {
    const ui::CellLook look;
    const ui::ShownWindow windows[] = {
        lettered('a', {2, 1, 6, 3}, false, ui::Point{1, 0}),
        lettered('b', {5, 1, 6, 3}, true, ui::Point{2, 1}),
    };
    const ui::Screenful screenful = ui::CellScreen::compose({20, 8}, windows, look);
    const ui::CellCanvas& canvas = screenful.canvas;

    EXPECT_EQ(canvas.at({2, 1}).ch, U'a');
    EXPECT_EQ(canvas.at({4, 1}).ch, U'a');
    EXPECT_EQ(canvas.at({5, 1}).ch, U'b');  // where they overlap, the later one shows
    EXPECT_EQ(canvas.at({7, 1}).ch, U'b');
    EXPECT_EQ(canvas.at({3, 3}).bg, ui::palette::buttonFace);
    // Nothing a window paints leaves its place: the desktop shows around them.
    for (const ui::Point outside :
         {ui::Point{1, 1}, ui::Point{2, 0}, ui::Point{11, 1}, ui::Point{5, 4}, ui::Point{0, 0}})
        EXPECT_EQ(canvas.at(outside).bg, ui::palette::desktop) << outside.x << "," << outside.y;

    EXPECT_EQ(screenful.windows, (ui::Rect{2, 1, 9, 3}));
    // The caret of the window that takes input, moved to its place.
    EXPECT_EQ(screenful.caret, (ui::Point{7, 2}));
}

TEST(ComposingWindows, ACaretOfAWindowThatTakesNoInputIsNotShown) {
    const ui::CellLook look;
    const ui::ShownWindow windows[] = {
        lettered('a', {0, 0, 6, 3}, false, ui::Point{1, 1}),
        lettered('b', {8, 0, 6, 3}, true, std::nullopt),
    };
    EXPECT_EQ(ui::CellScreen::compose({20, 8}, windows, look).caret, std::nullopt);
    EXPECT_EQ(ui::CellScreen::compose({20, 8}, {}, look).windows, ui::Rect{});
}

TEST(TextLayout, LinesWrapByTheLooksMeasure) {
    // A letter that takes two cells on this screen.
    const ui::CellLook look([](std::string_view text) {
        int width = 0;
        for (char c : text)
            width += c == 'W' ? 2 : 1;
        return width;
    });
    std::vector<std::string> lines;
    for (const ui::GlyphLine& line : ui::layoutText(look, "WW W", 4))
        lines.push_back(ui::plainText(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"WW", "W"}));
    EXPECT_EQ(ui::layoutText("WW W", 4).size(), 1u);  // four characters, four columns
}

using ShownWindowsTest = ToolkitTest;

TEST_F(ShownWindowsTest, TheOpenSystemMenuIsAWindowOverItsDialog) {
    RecordingDialog dialog(res::dialogTemplate(102));
    screen.key(Key::space, {false, false, true})
        .then([&] {
            const auto& windows = screen.lastWindows();
            ASSERT_EQ(windows.size(), 2u);
            EXPECT_EQ(windows[0].kind, WindowKind::dialog);
            EXPECT_EQ(windows[0].rect, dialog.windowRect());
            EXPECT_EQ(windows[1].kind, WindowKind::menu);
            EXPECT_NE(windows[1].key, windows[0].key);
            EXPECT_TRUE(windows[0].takesInput);
            EXPECT_FALSE(windows[1].takesInput);
            // It drops from the system-menu box, over the dialog.
            const ui::Rect menu = windows[1].rect;
            EXPECT_EQ(menu.x, dialog.systemMenuBox().x);
            EXPECT_EQ(menu.y, dialog.systemMenuBox().bottom());
            EXPECT_TRUE(dialog.windowRect().contains(menu.origin()));
            EXPECT_EQ(screen.lastScreenful().canvas.at(menu.origin()).ch, U'┌');
            EXPECT_EQ(screen.lastScreenful().caret, std::nullopt);  // the menu has the keys
        })
        .key(Key::escape)
        .then([&] { EXPECT_EQ(screen.lastWindows().size(), 1u); })
        .key(Key::escape);
    dialog.runModal();
}

TEST_F(ShownWindowsTest, OnlyTheInnermostDialogTakesInputAndHasTheCaret) {
    RecordingDialog dialog(res::dialogTemplate(102));
    screen.then([&] { dialog.messageBox("File Saved"); })
        .then([&] {
            const auto& windows = screen.lastWindows();
            ASSERT_EQ(windows.size(), 2u);
            EXPECT_EQ(windows[0].caption, dialog.caption());
            EXPECT_FALSE(windows[0].takesInput);
            EXPECT_FALSE(windows[0].caret.has_value());
            EXPECT_EQ(windows[1].caption, "navisift");
            EXPECT_TRUE(windows[1].takesInput);
            ASSERT_TRUE(windows[1].caret.has_value());
            // The caret is the window's own: relative to its top-left.
            const ui::Rect box = windows[1].rect;
            const ui::Point caret = *windows[1].caret;
            EXPECT_TRUE((ui::Rect{0, 0, box.width, box.height}.contains(caret)));
            EXPECT_EQ(screen.lastScreenful().caret, (ui::Point{box.x + caret.x, box.y + caret.y}));
        })
        .key(Key::enter)
        .key(Key::escape);
    dialog.runModal();
}

TEST_F(ShownWindowsTest, TheMainWindowCarriesItsIconAndMinimisesToATile) {
    RecordingDialog dialog(res::dialogTemplate(102));
    app.setMainWindow(&dialog);
    screen
        .then([&] {
            dialog.sendMessage(ui::WM_SETICON, ui::ICON_BIG, 128);
            dialog.messageBox("File Saved");
        })
        .then([&] {
            const auto& windows = screen.lastWindows();
            ASSERT_EQ(windows.size(), 2u);
            EXPECT_EQ(windows[0].icon, ui::Icon{128});
            EXPECT_FALSE(windows[1].icon);  // a message box has no taskbar button
        })
        .key(Key::enter)
        .clickMinimizeBox()
        .then([&] {
            const auto& windows = screen.lastWindows();
            ASSERT_EQ(windows.size(), 1u);
            EXPECT_EQ(windows[0].kind, WindowKind::minimizedTile);
            EXPECT_TRUE(windows[0].minimized);
            EXPECT_EQ(windows[0].rect, screen.lastScreenful().windows);
            EXPECT_FALSE(windows[0].caret.has_value());
        })
        .key(Key::enter)
        .then([&] { EXPECT_EQ(screen.lastWindows()[0].kind, WindowKind::dialog); })
        .key(Key::escape);
    dialog.runModal();
    app.setMainWindow(nullptr);
}

}  // namespace
