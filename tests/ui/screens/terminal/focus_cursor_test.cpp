// The terminal's cursor follows the focus through every dialog: on a focused
// button's label, in a field at its caret, on a check box's box, on a focused
// list's top shown entry, on the About clip. A screen reader or a braille
// display that reads at the cursor follows the dialog by it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_cases.h"
#include "tools/dialog_viewer/viewer_application.h"
#include "ui/base/messages.h"
#include "ui/dialog/dialog.h"
#include "ui/screens/scripted/scripted_screen.h"

namespace {

using navisift_testing::AnswersFolder;

// Where the cursor stands, on an 80 x 24 screen, while each control has the
// focus, and what the cell there shows.
struct Stop {
    int controlId;
    ui::Point cell;
    char32_t shows;
    friend bool operator==(const Stop&, const Stop&) = default;
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << "{" << stop.controlId << ", {" << stop.cell.x << ", " << stop.cell.y << "}, U+"
         << std::hex << static_cast<unsigned>(stop.shows) << std::dec << "}";
}

// The focus as each dialog opens and after each Tab, until it comes round.
std::vector<Stop> stopsOf(int templateNumber) {
    std::optional<AnswersFolder> folder;
    if (templateNumber == 142)
        folder.emplace();
    ui::ScriptedScreen screen({80, 24});
    dialog_viewer::ViewerApplication app(screen, {.templateNumber = templateNumber});
    app.setTitle("navisift");
    std::vector<Stop> stops;
    bool cameRound = false;
    const auto record = [&] {
        const ui::Control* focus = ui::Dialog::active()->focus();
        const std::optional<ui::Point> caret = screen.lastScreenful().caret;
        if (cameRound || (!stops.empty() && focus && stops.front().controlId == focus->id())) {
            cameRound = true;
            return;
        }
        if (focus == nullptr || !caret) {
            stops.push_back({focus ? focus->id() : 0, {-1, -1}, U'?'});
            cameRound = true;  // nothing for Tab to move to
        } else
            stops.push_back({focus->id(), *caret, screen.lastScreenful().canvas.at(*caret).ch});
    };
    screen.then(record);
    for (int i = 0; i < 8; ++i)
        screen.key(ui::Key::tab).then(record);
    screen.key(ui::Key::escape).key(ui::Key::escape).key(ui::Key::escape);
    try {
        app.run();
    } catch (const ui::ScriptExhausted&) {
    }
    return stops;
}

TEST(FocusCursorTest, StandsOnEveryFocusableControlOfEveryDialog) {
    using namespace ui;
    const std::vector<Stop> question = {{1001, {11, 15}, U' '},
                                        {IDOK, {58, 7}, U'N'},
                                        {ID_APP_EXIT, {58, 9}, U'Q'},
                                        {ID_APP_ABOUT, {57, 11}, U'A'}};
    const std::map<int, std::vector<Stop>> expected = {
        // The main dialog: each button's first letter.
        {102,
         {{IDOK, {57, 7}, U'S'},
          {ID_APP_EXIT, {58, 9}, U'Q'},
          {ID_APP_ABOUT, {57, 11}, U'A'},
          {1010, {56, 13}, U'B'}}},
        // The splash has nothing to focus, and no cursor.
        {204, {{0, {-1, -1}, U'?'}}},
        // A question: the empty field at its caret, then Next, Quit and About.
        {129, question},
        {131, question},
        {132, question},
        {133, question},
        {134, question},
        {135, question},
        {136, question},
        {137, question},
        {138, question},
        {140, question},
        {141, question},
        {217, question},
        // Question 2's frame box: the cursor inside its box.
        {130,
         {{1001, {11, 14}, U' '},
          {1002, {12, 15}, U' '},
          {IDOK, {58, 7}, U'N'},
          {ID_APP_EXIT, {58, 9}, U'Q'},
          {ID_APP_ABOUT, {57, 11}, U'A'}}},
        {142, {{IDOK, {35, 15}, U'S'}}},
        // Browsers: OK, then each list's top entry (Netscape, Internet Explorer).
        {152, {{IDOK, {38, 19}, U'O'}, {1023, {9, 5}, U'N'}, {1022, {40, 5}, U'I'}}},
        // About: the clip's top-left half block, then OK.
        {100, {{1026, {24, 5}, U'\u2580'}, {IDCANCEL, {38, 17}, U'O'}}},
    };
    for (const auto& [templateNumber, stops] : expected)
        EXPECT_EQ(stopsOf(templateNumber), stops) << "template " << templateNumber;
}

}  // namespace
