// The answer field edits as a desktop edit box does: keys move, select,
// delete, cut, copy, paste and undo; the mouse places the caret and selects;
// the bounds and EN_MAXTEXT hold on every path that adds text.

#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/dialog/toolkit_fixture.h"
#include "ui/controls/edit_box.h"

namespace {

using ui::Key;
using ui::KeyEvent;

// Control id of the answer field, used by the dialog's data exchange, by its EN_MAXTEXT filter and
// by screen queries such as controlText.
constexpr int fieldId = 1001;

// Template 129 (a question's shape) with its field limited to `limit`,
// counting the EN_MAXTEXT notifications.
class FieldDialog : public ui::Dialog {
  public:
    // The default limit of 30 matches edit()'s default, so the key cases run with room to spare
    // and expect no EN_MAXTEXT.
    explicit FieldDialog(std::size_t limit = 30)
        : ui::Dialog(res::dialogTemplate(129)), limit_(limit) {}
    // Raised by onMessage once per EN_MAXTEXT from the field; tests read it inside a screen step
    // or after runModal returns.
    int maxTexts = 0;

    // Casts the control with fieldId to an EditBox and dereferences it; tests call this from
    // screen steps that run while the dialog is up.
    ui::EditBox& field() const { return *controlAs<ui::EditBox>(fieldId); }
    // A screen cell of the field: its column `x` from the left.
    ui::Point fieldCell(int x) const {
        // The field's rect is relative to the client area, so both origins are added: with the
        // client at (10, 5) and the field at (2, 3), column 4 is the screen cell (16, 8), on the
        // field's top row.
        const ui::Rect client = clientRect();
        const ui::Rect r = field().rect();
        return {client.x + r.x + x, client.y + r.y};
    }

  protected:
    // Binds the field's text to value_ and caps it at limit_, which is how each case's limit
    // reaches the field.
    void exchangeData(ui::DataExchange& dx) override {
        dx.text(fieldId, value_);
        dx.maxChars(fieldId, value_, limit_);
    }
    // Counts only EN_MAXTEXT notifications that come from this field, as WM_COMMAND.
    bool onMessage(ui::Message& message) override {
        if (message.id == ui::WM_COMMAND && message.code == ui::EN_MAXTEXT &&
            message.controlId == fieldId)
            ++maxTexts;
        // Returns false for every message; the dialog only counts.
        return false;
    }

  private:
    // Filled by the data exchange; no test reads it.
    std::string value_;
    std::size_t limit_;
};

// A field's state written as its text with '|' at the caret and, when
// something is selected, '^' at the anchor: "a^bc|" has "bc" selected.
struct FieldState {
    // anchor and caret are byte offsets into text; when they are equal nothing is selected.
    std::string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;
};

// The markers are not copied into text, so each marker's offset is the length of text read so far:
// "a^bc|" gives text "abc", anchor 1, caret 3; without '|' the caret stays at 0.
FieldState parse(std::string_view notation) {
    FieldState state;
    bool anchored = false;
    for (char c : notation) {
        if (c == '|') {
            state.caret = state.text.size();
        } else if (c == '^') {
            state.anchor = state.text.size();
            anchored = true;
        } else {
            state.text += c;
        }
    }
    // Without '^' the anchor collapses onto the caret, so select(anchor, caret) leaves nothing
    // selected.
    if (!anchored)
        state.anchor = state.caret;
    return state;
}

// The reverse of parse: the loop runs one past the last character so markers at the text's end are
// written; "abcd" with anchor 1 and caret 3 selected gives "a^bc|d".
std::string notationOf(const ui::EditText& editing) {
    std::string notation;
    for (std::size_t i = 0; i <= editing.text().size(); ++i) {
        // '^' is written only with a selection, so a collapsed selection shows just '|', the same
        // form parse reads back.
        if (editing.hasSelection() && i == editing.anchor())
            notation += '^';
        if (i == editing.caret())
            notation += '|';
        // At i == size only markers can be written; there is no character there.
        if (i < editing.text().size())
            notation += editing.text()[i];
    }
    return notation;
}

// Modifier sets passed to press(); ctrlShift sets both flags.
constexpr ui::Modifiers shift{.shift = true};
constexpr ui::Modifiers ctrl{.ctrl = true};
constexpr ui::Modifiers ctrlShift{.shift = true, .ctrl = true};

// Non-character keys carry character code 0.
KeyEvent press(Key key, ui::Modifiers modifiers = {}) {
    return {key, 0, modifiers};
}
// The cast through unsigned char keeps a byte above 0x7F from turning negative when it widens.
KeyEvent ctrlLetter(char letter) {
    return {Key::character, static_cast<unsigned char>(letter), ctrl};
}
KeyEvent typed(char character) {
    return {Key::character, static_cast<unsigned char>(character), {}};
}

// refused is how many characters the paste left out; in the Windows-1252 test a nonzero count
// rings the bell while the rest is still inserted.
ui::PasteEvent pasted(std::string text, int refused = 0) {
    return {std::move(text), refused};
}

// What edit() reports: the field's final state and how many EN_MAXTEXT notifications arrived.
struct EditResult {
    std::string field;  // in the notation above
    int maxTexts = 0;
};

class EditBoxTest : public ToolkitTest {
  protected:
    // Two clicks, `pause` apart on the screen's clock.
    void clickTwice(const std::function<ui::Point()>& first,
                    const std::function<ui::Point()>& second, std::chrono::milliseconds pause) {
        // Each click is a press and a release at the same point; the point functions are called
        // when the events play, after the dialog is laid out.
        screen.mouse(ui::MouseAction::press, first).mouse(ui::MouseAction::release, first);
        // With a zero pause the two clicks count as a double-click; the 600 ms case shows two
        // clicks that far apart act as two single clicks.
        screen.advance(pause);
        screen.mouse(ui::MouseAction::press, second).mouse(ui::MouseAction::release, second);
    }

    // Runs a field of the given limit from `start` through the input, with
    // `clipboard` on the clipboard.
    EditResult edit(std::string_view start, const std::vector<ui::Event>& input,
                    std::size_t limit = 30, const std::string& clipboard = {}) {
        // The dialog is built first, but the queued steps only play inside runModal below, in the
        // order queued.
        FieldDialog dialog(limit);
        const FieldState state = parse(start);
        EditResult result;
        // The clipboard is set before the input plays so ctrl+v has it; select follows setText so
        // the offsets refer to the new text.
        screen.then([&] {
            app.clipboard().setText(clipboard);
            dialog.field().setText(state.text);
            dialog.field().select(state.anchor, state.caret);
        });
        for (const ui::Event& event : input)
            screen.event(event);
        // The field is read inside the dialog before Escape closes it, since the EditBox is no
        // longer reachable once runModal returns.
        screen.then([&] { result.field = notationOf(dialog.field().editing()); }).key(Key::escape);
        dialog.runModal();
        // maxTexts is read after runModal, so notifications sent up to the closing Escape are
        // counted.
        result.maxTexts = dialog.maxTexts;
        return result;
    }
};

// Each case starts from a fresh field with limit 30 and an empty clipboard, so copy and cut cases
// fill the clipboard themselves.
TEST_F(EditBoxTest, KeysMoveSelectDeleteCutCopyPasteAndUndo) {
    struct Case {
        const char* name;
        const char* start;
        std::vector<ui::Event> keys;
        const char* expected;
    };
    const Case cases[] = {
        // Moving
        {"left", "ab|c", {press(Key::left)}, "a|bc"},
        {"left at the start stays", "|abc", {press(Key::left)}, "|abc"},
        {"right", "a|bc", {press(Key::right)}, "ab|c"},
        {"right at the end stays", "abc|", {press(Key::right)}, "abc|"},
        {"home", "ab|c", {press(Key::home)}, "|abc"},
        {"end", "a|bc", {press(Key::end)}, "abc|"},
        {"ctrl+left to the word's start",
         "www.example.com|",
         {press(Key::left, ctrl)},
         "www.example.|com"},
        {"ctrl+left twice",
         "www.example.com|",
         {press(Key::left, ctrl), press(Key::left, ctrl)},
         "www.|example.com"},
        {"ctrl+right to the next word's start",
         "|www.example.com",
         {press(Key::right, ctrl)},
         "www.|example.com"},
        {"ctrl+right over spaces", "|one  two", {press(Key::right, ctrl)}, "one  |two"},
        {"ctrl+right in the last word", "one tw|o", {press(Key::right, ctrl)}, "one two|"},
        {"accented letters are word letters",
         "caf\xE9 bar|",
         {press(Key::left, ctrl), press(Key::left, ctrl)},
         "|caf\xE9 bar"},

        // Selecting
        {"shift+left", "abc|", {press(Key::left, shift), press(Key::left, shift)}, "a|bc^"},
        {"shift+right and back",
         "|abc",
         {press(Key::right, shift), press(Key::right, shift), press(Key::left, shift)},
         "^a|bc"},
        {"shift+home", "ab|c", {press(Key::home, shift)}, "|ab^c"},
        {"shift+end", "a|bc", {press(Key::end, shift)}, "a^bc|"},
        {"ctrl+shift+left", "one two|", {press(Key::left, ctrlShift)}, "one |two^"},
        {"ctrl+shift+right", "|one two", {press(Key::right, ctrlShift)}, "^one |two"},
        {"left ends a selection at its start", "a^bc|d", {press(Key::left)}, "a|bcd"},
        {"right ends a selection at its end", "a|bc^d", {press(Key::right)}, "abc|d"},
        {"home ends a selection", "a^bc|d", {press(Key::home)}, "|abcd"},
        {"ctrl+a", "ab|c", {ctrlLetter('a')}, "^abc|"},

        // Deleting and replacing
        {"backspace", "ab|c", {press(Key::backspace)}, "a|c"},
        {"backspace at the start", "|abc", {press(Key::backspace)}, "|abc"},
        {"delete", "a|bc", {press(Key::del)}, "a|c"},
        {"delete at the end", "abc|", {press(Key::del)}, "abc|"},
        {"backspace removes the selection", "a^bc|d", {press(Key::backspace)}, "a|d"},
        {"delete removes the selection", "a|bc^d", {press(Key::del)}, "a|d"},
        {"typing replaces the selection", "a^bc|d", {typed('X')}, "aX|d"},
        {"space replaces the selection", "a^bc|d", {press(Key::space)}, "a |d"},
        {"ctrl+a then typing", "abc|", {ctrlLetter('a'), typed('z')}, "z|"},

        // The clipboard
        {"copy keeps the text",
         "^ab|c",
         {ctrlLetter('c'), press(Key::end), ctrlLetter('v')},
         "abcab|"},
        {"cut, then paste elsewhere",
         "a^bc|d",
         {ctrlLetter('x'), press(Key::home), ctrlLetter('v')},
         "bc|ad"},
        {"paste replaces the selection",
         "^one| two",
         {ctrlLetter('c'), press(Key::right, ctrl), press(Key::end, shift), ctrlLetter('v')},
         "one one|"},
        {"shift+delete cuts",
         "a^bc|",
         {press(Key::del, shift), press(Key::home), ctrlLetter('v')},
         "bc|a"},
        {"an empty clipboard pastes nothing", "a^b|", {ctrlLetter('v')}, "a^b|"},
        {"cut without a selection", "ab|", {ctrlLetter('x'), ctrlLetter('v')}, "ab|"},

        // Undo
        {"undo takes back a run of typing",
         "ab|",
         {typed('x'), typed('y'), typed('z'), ctrlLetter('z')},
         "ab|"},
        {"a second undo brings it back",
         "ab|",
         {typed('x'), ctrlLetter('z'), ctrlLetter('z')},
         "abx|"},
        {"moving ends the run",
         "a|",
         {typed('b'), press(Key::home), press(Key::end), typed('c'), ctrlLetter('z')},
         "ab|"},
        {"undo of a cut brings back the selection",
         "a^bc|d",
         {ctrlLetter('x'), ctrlLetter('z')},
         "a^bc|d"},
        {"undo of a paste",
         "^ab|",
         {ctrlLetter('c'), press(Key::end), ctrlLetter('v'), ctrlLetter('z')},
         "ab|"},
        {"undo of a run of backspaces",
         "abcd|",
         {press(Key::backspace), press(Key::backspace), ctrlLetter('z')},
         "abcd|"},
        {"undo of typing over a selection",
         "a^bc|d",
         {typed('X'), typed('Y'), ctrlLetter('z')},
         "a^bc|d"},
        {"nothing to undo", "ab|", {ctrlLetter('z')}, "ab|"},
    };
    // None of these inputs reaches 30 characters, so every case also expects no EN_MAXTEXT.
    for (const Case& c : cases) {
        const EditResult result = edit(c.start, c.keys);
        EXPECT_EQ(result.field, c.expected) << c.name;
        EXPECT_EQ(result.maxTexts, 0) << c.name;
    }
}

// Each case sets its own limit and clipboard; maxTexts checks that the notification comes once
// when text is refused and not when it fits.
TEST_F(EditBoxTest, EveryWayOfAddingTextKeepsTheLimitAndTheWidth) {
    // With 27 wide letters taking 54 cells, one more W makes 56 and fits, a second would make 58
    // past 57, so "WWW" adds one W and raises EN_MAXTEXT once.
    screen.setCellWidth('W', 2);  // the field is 58 cells wide; its text may take 57
    const std::string wide27(27, 'W');
    struct Case {
        const char* name;
        std::size_t limit;
        std::string start;
        std::string clipboard;
        std::vector<ui::Event> input;
        std::string expected;
        int maxTexts;
    };
    // For example, limit 8 with "abcde" leaves room for 3 of "123456", giving "abcde123" and one
    // notification; a selection counts as freed room, so "cd" replaced by "1234" in limit 6 keeps
    // "12".
    const Case cases[] = {
        {"ctrl+v is cut to the limit", 8, "abcde|", "123456", {ctrlLetter('v')}, "abcde123|", 1},
        {"ctrl+v over a selection", 6, "ab^cd|ef", "1234", {ctrlLetter('v')}, "ab12|ef", 1},
        {"a terminal's paste over a selection", 6, "ab^cd|ef", "", {pasted("1234")}, "ab12|ef", 1},
        {"a paste that fits", 6, "ab^cd|ef", "12", {ctrlLetter('v')}, "ab12|ef", 0},
        {"a paste takes its first line only", 30, "ab|", "cd\r\nef", {ctrlLetter('v')}, "abcd|", 0},
        {"typing over a selection in a full field", 4, "a^b|cd", "", {typed('x')}, "ax|cd", 0},
        {"typing into a full field", 4, "ab|cd", "", {typed('x')}, "ab|cd", 1},
        {"nothing of the paste fits: the selection stays",
         4,
         "a^b|cd",
         "xyz",
         {ctrlLetter('x'), ctrlLetter('v'), ctrlLetter('v')},
         "ab|cd",
         1},
        {"undo brings back what fitted",
         5,
         "abcde|",
         "",
         {ctrlLetter('a'), typed('x'), ctrlLetter('z')},
         "^abcde|",
         0},
        {"wide characters run out of width first",
         60,
         wide27 + "|",
         "WWW",
         {ctrlLetter('v')},
         wide27 + "W|",
         1},
        {"a wide paste over a narrow selection",
         60,
         wide27 + "^a|",
         "WW",
         {ctrlLetter('v')},
         wide27 + "W|",
         1},
    };
    // The clipboard of each case is put in place before its input plays.
    for (const Case& c : cases) {
        const EditResult result = edit(c.start, c.input, c.limit, c.clipboard);
        EXPECT_EQ(result.field, c.expected) << c.name;
        EXPECT_EQ(result.maxTexts, c.maxTexts) << c.name;
    }
}

// Checks that a selection stays while the focus is away and shows reversed again when the focus
// comes back.
TEST_F(EditBoxTest, TheSelectionShowsReversedWhileTheFieldHasTheFocus) {
    FieldDialog dialog;
    // The field's first cells, reversed ones in brackets.
    const auto shown = [&] {
        std::string cells;
        for (int x = 0; x < 5; ++x) {
            const ui::Cell& cell = screen.lastScreenful().canvas.at(dialog.fieldCell(x));
            const char c = static_cast<char>(cell.ch);
            cells += ui::hasStyle(cell.style, ui::CellStyle::reverse) ? std::string{'[', c, ']'}
                                                                      : std::string{c};
        }
        return cells;
    };
    // Two shift+left presses select "cd" from the end; Tab moves the focus off the field and
    // shiftTab brings it back.
    screen.type("abcd")
        .key(Key::left, shift)
        .key(Key::left, shift)
        .then([&] { EXPECT_EQ(shown(), "ab[c][d] "); })
        .key(Key::tab)
        .then([&] { EXPECT_EQ(shown(), "abcd "); })
        .shiftTab()
        .then([&] { EXPECT_EQ(shown(), "ab[c][d] "); })
        .key(Key::escape);
    dialog.runModal();
}

// Typing "abcdef", selecting all and typing "x" leaves one undo step that would bring six
// characters back; after the limit drops to 3 that step no longer fits.
TEST_F(EditBoxTest, AnUndoThatNoLongerFitsIsRefusedWithTheNotification) {
    FieldDialog dialog(10);
    screen.type("abcdef")
        .ctrl('a')
        .type("x")
        .then([&] { dialog.field().setLimit(3); })  // EM_LIMITTEXT while the dialog runs
        .ctrl('z')
        .then([&] {
            // The refused undo leaves the text as it was and sends EN_MAXTEXT once.
            EXPECT_EQ(screen.controlText(fieldId), "x");
            EXPECT_EQ(dialog.maxTexts, 1);
        })
        .key(Key::escape);
    dialog.runModal();
}

// The foreign key rings the bell once and adds nothing; paste("cd") adds all and stays silent;
// pasted("ef", 1) still inserts "ef" but rings the second bell.
TEST_F(EditBoxTest, ACharacterWithoutAWindows1252ByteRingsTheBell) {
    FieldDialog dialog;
    screen.type("ab")
        .key(Key::foreignCharacter)
        .then([&] { EXPECT_EQ(screen.bells(), 1); })
        .paste("cd")  // a paste with nothing left out is silent
        .event(pasted("ef", 1))
        .then([&] {
            EXPECT_EQ(screen.bells(), 2);
            EXPECT_EQ(screen.controlText(fieldId), "abcdef");
        })
        .key(Key::escape);
    dialog.runModal();
    // The limit of 30 is never reached, so no bell here comes with EN_MAXTEXT.
    EXPECT_EQ(dialog.maxTexts, 0);
}

// ctrl+shift+left selects "two" and copies it; home and shift+right select "o", which is cut,
// leaving "ne two"; the last ctrl+c has no selection and offers nothing, so two offers are
// recorded.
TEST_F(EditBoxTest, CutAndCopyReachTheScreensClipboard) {
    FieldDialog dialog;
    screen.type("one two")
        .key(Key::left, ctrlShift)
        .ctrl('c')
        .key(Key::home)
        .key(Key::right, shift)
        .ctrl('x')
        .ctrl('c')  // nothing selected: the clipboard keeps "o"
        .key(Key::escape);
    dialog.runModal();
    EXPECT_EQ(screen.clipboardOffers(), (std::vector<std::string>{"two", "o"}));
    EXPECT_EQ(app.clipboard().text(), "o");
}

// The first ctrl+c, in the field, copies and leaves the dialog up with its caption; the second
// chain queues after the first and sends ctrl+c with the focus on Next, which makes runModal throw
// ui::Interrupted.
TEST_F(EditBoxTest, CtrlCCopiesInTheFieldAndEndsTheProgramElsewhere) {
    FieldDialog dialog;
    screen.type("abc").ctrl('c').then([&] { EXPECT_EQ(screen.topCaption(), "Question 1"); });
    screen.key(Key::tab).ctrl('c');  // the focus on Next
    EXPECT_THROW(dialog.runModal(), ui::Interrupted);
}

TEST_F(EditBoxTest, TheMousePlacesTheCaretAndSelects) {
    struct Case {
        const char* name;
        std::function<void(FieldDialog&)> mouse;
        const char* expected;
    };
    using ui::MouseAction;
    // Returns a function rather than a point, so the cell is worked out when the event plays; the
    // dialog is captured by reference and outlives the run.
    const auto at = [](FieldDialog& d, int x) { return [&d, x] { return d.fieldCell(x); }; };
    // A double-click at column 6 selects the word "example", from offset 4 to 11; the same two
    // clicks 600 ms apart only place the caret, and quick clicks on columns 6 and 7 place it at 7.
    const Case cases[] = {
        {"a click places the caret",
         [&](FieldDialog& d) { screen.mouse(MouseAction::press, at(d, 2)); }, "ww|w.example.com"},
        {"a click past the text goes to its end",
         [&](FieldDialog& d) { screen.mouse(MouseAction::press, at(d, 40)); }, "www.example.com|"},
        {"a drag selects",
         [&](FieldDialog& d) {
             screen.mouse(MouseAction::press, at(d, 1))
                 .mouse(MouseAction::drag, at(d, 3))
                 .mouse(MouseAction::drag, at(d, 6))
                 .mouse(MouseAction::release, at(d, 6));
         },
         "w^ww.ex|ample.com"},
        {"the release ends the selection where it is",
         [&](FieldDialog& d) {
             screen.mouse(MouseAction::press, at(d, 1))
                 .mouse(MouseAction::drag, at(d, 3))
                 .mouse(MouseAction::release, at(d, 6));
         },
         "w^ww.ex|ample.com"},
        {"a drag to the left selects backwards",
         [&](FieldDialog& d) {
             screen.mouse(MouseAction::press, at(d, 6))
                 .mouse(MouseAction::drag, at(d, 4))
                 .mouse(MouseAction::release, at(d, 4));
         },
         "www.|ex^ample.com"},
        {"shift+click selects from the caret",
         [&](FieldDialog& d) {
             screen.mouse(MouseAction::press, at(d, 4))
                 .mouse(MouseAction::release, at(d, 4))
                 .mouse(MouseAction::press, at(d, 11), shift);
         },
         "www.^example|.com"},
        {"a double-click selects the word",
         [&](FieldDialog& d) { clickTwice(at(d, 6), at(d, 6), {}); }, "www.^example|.com"},
        {"a double-click on a dot selects the dot",
         [&](FieldDialog& d) { clickTwice(at(d, 3), at(d, 3), {}); }, "www^.|example.com"},
        {"two clicks far apart in time",
         [&](FieldDialog& d) { clickTwice(at(d, 6), at(d, 6), std::chrono::milliseconds(600)); },
         "www.ex|ample.com"},
        {"two quick clicks on two cells",
         [&](FieldDialog& d) { clickTwice(at(d, 6), at(d, 7), {}); }, "www.exa|mple.com"},
    };
    // A new dialog for each case, so a selection or click timing from one case cannot carry into
    // the next.
    for (const Case& c : cases) {
        FieldDialog dialog;
        std::string result;
        screen.type("www.example.com");
        c.mouse(dialog);
        // The state is taken before Escape, while the field still exists.
        screen.then([&] { result = notationOf(dialog.field().editing()); }).key(Key::escape);
        dialog.runModal();
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

}  // namespace

namespace {

// A field that scrolls with the caret: ten cells, nine of them for text.
constexpr ui::ControlTemplate scrollingFieldRows[] = {
    {ui::ControlKind::edit,
     fieldId,
     "",
     {0, 0, 30, 8},
     ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::ES_AUTOHSCROLL},
};
// A dialog holding just the ES_AUTOHSCROLL field above, built without a numbered resource.
constexpr ui::DialogTemplate scrollingFieldDialog{
    900, "Scrolling",       {0, 0, 60, 16}, ui::WS_POPUP | ui::WS_CAPTION, 0, "MS Sans Serif",
    8,   scrollingFieldRows};

TEST_F(EditBoxTest, AFieldThatScrollsKeepsTheTextUpToTheCaretInView) {
    screen.setCellWidth('W', 2);
    RecordingDialog dialog(scrollingFieldDialog);
    // Returns the characters of the field's row and the caret's column counted from the field's
    // left edge.
    const auto row = [&] {
        const ui::Rect client = dialog.clientRect();
        const ui::Rect r = dialog.control(fieldId)->rect();
        std::string cells;
        for (int x = 0; x < r.width; ++x)
            cells += static_cast<char>(
                screen.lastScreenful().canvas.at({client.x + r.x + x, client.y + r.y}).ch);
        // Dereferences the screenful's caret, which the field shows while it has the focus.
        return std::pair{cells, screen.lastScreenful().caret->x - client.x - r.x};
    };
    // After 15 letters the view scrolls so "ghijklmno" fills the nine text cells and the caret
    // sits on the tenth, column 9; Home scrolls back to show the first ten letters with the caret
    // at 0.
    screen.type("abcdefghijklmno")
        .then([&] {
            EXPECT_EQ(row(), (std::pair{std::string("ghijklmno "), 9}));
        })
        .key(Key::home)
        .then([&] {
            EXPECT_EQ(row(), (std::pair{std::string("abcdefghij"), 0}));
        })
        .ctrl('a')
        .type("WWWWWWWW")  // two cells each: four of them fit before the caret
        .then([&] { EXPECT_EQ(row().second, 8); })
        .key(Key::escape);
    dialog.runModal();
}

}  // namespace
