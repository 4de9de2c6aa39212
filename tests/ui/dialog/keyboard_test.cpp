// The dialog manager's keys and the mouse, and what each control does with
// the input it is given.

#include "tests/ui/dialog/toolkit_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_box.h"

namespace {

using ui::Key;

using KeyboardTest = ToolkitTest;

// Returns the id of the control that has the focus in the active dialog, or 0 when no control has
// it. It is called inside deferred steps, so it reads the focus at the moment the step is played
// during runModal, not when the script is built.
int focusedId() {
    return ui::Dialog::active()->focus() ? ui::Dialog::active()->focus()->id() : 0;
}

// Each case queues its whole script on the shared screen before the dialog exists: one reading
// after opening, then size-1 Tabs, then size-1 Shift+Tabs, then Escape. runModal plays the steps
// in that order.
TEST_F(KeyboardTest, TabAndShiftTabWalkTheTabStopsAndWrap) {
    struct Case {
        // Passed to res::dialogTemplate to build the dialog under test.
        int templateNumber;
        std::vector<int> forward;  // the focus after opening and after each Tab
    };
    // Every forward list ends on its first id again, so the last Tab proves the wrap back to the
    // start.
    const Case cases[] = {
        {130, {1001, 1002, ui::IDOK, ui::ID_APP_EXIT, ui::ID_APP_ABOUT, 1001}},
        {129, {1001, ui::IDOK, ui::ID_APP_EXIT, ui::ID_APP_ABOUT, 1001}},
        {102, {ui::IDOK, ui::ID_APP_EXIT, ui::ID_APP_ABOUT, 1010, ui::IDOK}},
        {100, {1026, ui::IDCANCEL, 1026}},  // the animation is a tab stop
        {152, {ui::IDOK, ui::IDOK}},        // the lists are not
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        std::vector<int> back;
        // The lambdas capture seen and back by reference; this is sound because runModal plays
        // them within the same loop iteration.
        screen.then([&] { seen.push_back(focusedId()); });
        for (std::size_t i = 1; i < c.forward.size(); ++i)
            screen.key(Key::tab).then([&] { seen.push_back(focusedId()); });
        for (std::size_t i = 1; i < c.forward.size(); ++i)
            screen.shiftTab().then([&] { back.push_back(focusedId()); });
        screen.key(Key::escape);
        RecordingDialog dialog(res::dialogTemplate(c.templateNumber));
        dialog.runModal();
        EXPECT_EQ(seen, c.forward) << c.templateNumber;
        // The walk back retraces the forward list without its last entry. For template 129 the
        // forward list ends on 1001, so Shift+Tab yields ID_APP_ABOUT, ID_APP_EXIT, IDOK and then
        // 1001.
        std::vector<int> expectedBack(c.forward.rbegin() + 1, c.forward.rend());
        EXPECT_EQ(back, expectedBack) << c.templateNumber;
    }
}

// The first step disables Quit and OK after the dialog opens. From the field, the first Tab passes
// both and lands on About, and the second Tab wraps back to 1001.
TEST_F(KeyboardTest, TabSkipsDisabledControlsAndADisabledDefaultIgnoresEnter) {
    RecordingDialog dialog(res::dialogTemplate(129));
    std::vector<int> seen;
    screen
        .then([&] {
            dialog.control(ui::ID_APP_EXIT)->setEnabled(false);
            dialog.control(ui::IDOK)->setEnabled(false);
        })
        .key(Key::tab)
        .then([&] { seen.push_back(focusedId()); })
        .key(Key::tab)
        .then([&] { seen.push_back(focusedId()); })
        .key(Key::enter)  // in the field, with the default button disabled: nothing
        .alt('q')         // a disabled button's mnemonic: nothing
        .key(Key::escape);
    dialog.runModal();
    EXPECT_EQ(seen, (std::vector<int>{ui::ID_APP_ABOUT, 1001}));
    // Only Escape's command, id 2, is recorded. Enter with the default disabled and Alt+Q on the
    // disabled button add nothing.
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"command 2 code 0"}));
}

// For each case the script sends `tabs` Tabs and then Enter. The first recorded command shows
// which button Enter pressed.
TEST_F(KeyboardTest, EnterPressesTheFocusedButtonElseTheDefault) {
    struct Case {
        const char* name;
        int templateNumber;
        int tabs;  // Tabs before Enter
        int command;
    };
    const Case cases[] = {
        {"in the answer field: Next", 129, 0, ui::IDOK},
        {"on Next", 129, 1, ui::IDOK},
        {"on Quit", 129, 2, ui::ID_APP_EXIT},
        {"on About", 129, 3, ui::ID_APP_ABOUT},
        {"on the check box: Next", 130, 1, ui::IDOK},
        {"About's animation: its default OK, id 2", 100, 0, ui::IDCANCEL},
        {"the splash has no button: IDOK", 204, 0, ui::IDOK},
        {"the save dialog's Save has the focus", 142, 0, ui::IDOK},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.tabs; ++i)
            screen.key(Key::tab);
        screen.key(Key::enter);
        // Enter's IDOK or IDCANCEL ends the run by itself. For any other command an Escape is
        // queued so that runModal returns, and that Escape adds a second entry to heard. This is
        // why only front() is checked.
        if (c.command != ui::IDOK && c.command != ui::IDCANCEL)
            screen.key(Key::escape);
        RecordingDialog dialog(res::dialogTemplate(c.templateNumber));
        dialog.runModal();
        // A failed ASSERT returns from the whole test, so any later cases are skipped. This ASSERT
        // guards front() against an empty vector.
        ASSERT_FALSE(dialog.heard.empty()) << c.name;
        EXPECT_EQ(dialog.heard.front(), "command " + std::to_string(c.command) + " code 0")
            << c.name;
    }
}

// With the focus on Quit, the default look moves to Quit. When two more Tabs (About, then the
// field) take the focus off the push buttons, the look returns to OK.
TEST_F(KeyboardTest, TheDefaultLookFollowsTheFocusAmongPushButtons) {
    RecordingDialog dialog(res::dialogTemplate(129));
    auto defaultShown = [&](int id) {
        // A default button shows its brackets at its left edge.
        const ui::Rect client = dialog.clientRect();
        // Control rects are relative to the client area, so the client origin is added to reach
        // screen cells.
        const ui::Rect r = dialog.control(id)->rect().translated(client.x, client.y);
        // Reads the last composed screenful as it stands when the step runs.
        return screen.lastScreenful().canvas.at(r.origin()).ch == U'[';
    };
    screen
        .then([&] {
            EXPECT_TRUE(defaultShown(ui::IDOK));
            EXPECT_FALSE(defaultShown(ui::ID_APP_EXIT));
        })
        .key(Key::tab)
        .key(Key::tab)  // on Quit
        .then([&] {
            EXPECT_FALSE(defaultShown(ui::IDOK));
            EXPECT_TRUE(defaultShown(ui::ID_APP_EXIT));
        })
        .key(Key::tab)
        .key(Key::tab)  // back in the field
        .then([&] { EXPECT_TRUE(defaultShown(ui::IDOK)); })
        .key(Key::escape);
    dialog.runModal();
}

// Each case's key lambda queues its keys on the screen. The focus is read afterwards, and then
// Escape ends the run.
TEST_F(KeyboardTest, MnemonicsPressTheirControls) {
    struct Case {
        const char* name;
        int templateNumber;
        // A generic lambda taking auto& converts to this std::function, which calls it with the
        // ToolkitScript.
        std::function<void(ui::ToolkitScript&)> keys;
        std::string heard;  // the first command, or "" for none
        int focusAfter;
    };
    const Case cases[] = {
        {"Alt+Q is Quit", 129, [](auto& s) { s.alt('q'); }, "command 57602 code 0", 1001},
        {"Alt+A is About, in capitals too", 129, [](auto& s) { s.alt('A'); },
         "command 57664 code 0", 1001},
        {"Alt+B on the main dialog", 102, [](auto& s) { s.alt('b'); }, "command 1010 code 0",
         ui::IDOK},
        {"a plain letter is a mnemonic outside edit boxes", 102, [](auto& s) { s.type("q"); },
         "command 57602 code 0", ui::IDOK},
        {"a plain letter in the field is typed", 129, [](auto& s) { s.type("q"); }, "", 1001},
        {"a letter no control has does nothing", 129, [](auto& s) { s.alt('z'); }, "", 1001},
    };
    for (const Case& c : cases) {
        int focus = 0;
        // Queues the case's keys before the dialog is built. They are played once runModal starts.
        c.keys(screen);
        screen.then([&] { focus = focusedId(); }).key(Key::escape);
        RecordingDialog dialog(res::dialogTemplate(c.templateNumber));
        dialog.runModal();
        // Escape always adds one entry, so a size above one means some command came first. For
        // example, Alt+Q on 129 gives {"command 57602 code 0", "command 2 code 0"}, and first
        // becomes Quit's entry.
        const std::string first = dialog.heard.size() > 1 ? dialog.heard.front() : "";
        EXPECT_EQ(first, c.heard) << c.name;
        EXPECT_EQ(focus, c.focusAfter) << c.name;
    }
}

// The rows are listed in tab order: OK, the label, the edit 1001 and the group box. A label's or
// group box's mnemonic moves the focus to the next tab stop after it in this list, and it sends no
// command.
TEST_F(KeyboardTest, ALabelsMnemonicMovesToTheNextTabStop) {
    constexpr ui::ControlTemplate rows[] = {
        {ui::ControlKind::pushButton,
         ui::IDOK,
         "OK",
         {10, 40, 50, 14},
         ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
        {ui::ControlKind::staticText, -1, "&Name:", {10, 8, 30, 8}, ui::WS_CHILD | ui::WS_VISIBLE},
        {ui::ControlKind::edit,
         1001,
         "",
         {45, 8, 60, 12},
         ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP},
        {ui::ControlKind::groupBox, -1, "&Group", {5, 30, 100, 30}, ui::WS_CHILD | ui::WS_VISIBLE},
    };
    // The rect {0, 0, 120, 64} holds every row, the lowest of which, the group box, ends at y 60.
    const ui::DialogTemplate t{900,
                               "Labels",
                               {0, 0, 120, 64},
                               ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU,
                               0,
                               "MS Sans Serif",
                               8,
                               rows};
    std::vector<int> focus;
    screen.then([&] { focus.push_back(focusedId()); })
        .alt('n')
        .then([&] { focus.push_back(focusedId()); })
        .alt('g')  // the tab stop after the group box wraps to OK
        .then([&] { focus.push_back(focusedId()); })
        .key(Key::escape);
    RecordingDialog dialog(t);
    dialog.runModal();
    // Focus opens on OK as the first tab stop. Alt+N reaches 1001. Alt+G finds no tab stop after
    // the group box, so it wraps to OK.
    EXPECT_EQ(focus, (std::vector<int>{ui::IDOK, 1001, ui::IDOK}));
    // Only Escape is heard, so neither label mnemonic pressed anything.
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"command 2 code 0"}));
}

// The click checks the box and gives it the focus, so Space then acts on it. The sequence goes
// unchecked → true → false → true.
TEST_F(KeyboardTest, TheCheckBoxFlipsOnClickSpaceAndMnemonicAndSendsBnClicked) {
    RecordingDialog dialog(res::dialogTemplate(130));
    std::vector<bool> states;
    auto note = [&] { states.push_back(dialog.controlAs<ui::CheckBox>(1002)->isChecked()); };
    screen.click(1002)
        .then(note)
        .key(Key::space)
        .then(note)
        .click(1002)
        .then(note)
        .key(Key::escape);
    dialog.runModal();
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    // Each of the three flips records "command 1002 code 0". Escape adds one entry with a
    // different id, which std::count ignores.
    EXPECT_EQ(std::count(dialog.heard.begin(), dialog.heard.end(), "command 1002 code 0"), 3);
}

TEST_F(KeyboardTest, AButtonClicksOnReleaseOverItOnly) {
    RecordingDialog dialog(res::dialogTemplate(129));
    // Evaluated when its step is played during runModal, because the dialog's place is read from
    // the live dialog.
    auto quitCell = [&] {
        const ui::Rect client = dialog.clientRect();
        return dialog.control(ui::ID_APP_EXIT)->rect().translated(client.x, client.y).origin();
    };
    // The first press is released over the client origin, away from Quit, and produces no command.
    // Only the second press, released over Quit, records 57602. Quit leaves the dialog open, and
    // Escape then adds id 2.
    screen.mouse(ui::MouseAction::press, quitCell)
        .mouse(ui::MouseAction::release,
               [&] { return dialog.clientRect().origin(); })  // moved away
        .mouse(ui::MouseAction::press, quitCell)
        .mouse(ui::MouseAction::release, quitCell)
        .key(Key::escape);
    dialog.runModal();
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"command 57602 code 0", "command 2 code 0"}));
}

// ---------------------------------------------------------------------------
// The edit box

class EditTest : public ToolkitTest {
  protected:
    // Template 129 with its field limited to `limit`; returns the field's text
    // and the number of EN_MAXTEXT notifications.
    std::pair<std::string, int> run(std::size_t limit, const std::function<void()>& script) {
        // A fresh dialog per call. The script is queued next and played only by runModal.
        LimitedDialog dialog(limit);
        script();
        // The field text is captured into the member `text` just before Escape closes the dialog.
        screen.then([&] { text = screen.controlText(1001); }).key(Key::escape);
        dialog.runModal();
        return {text, dialog.maxTexts};
    }

    class LimitedDialog : public ui::Dialog {
      public:
        explicit LimitedDialog(std::size_t limit)
            : ui::Dialog(res::dialogTemplate(129)), limit_(limit) {}
        int maxTexts = 0;

      protected:
        // Binds field 1001 to value_ and caps its length at limit_.
        void exchangeData(ui::DataExchange& dx) override {
            dx.text(1001, value_);
            dx.maxChars(1001, value_, limit_);
        }
        // Only counts EN_MAXTEXT from field 1001, and returns false for every message.
        bool onMessage(ui::Message& message) override {
            if (message.id == ui::WM_COMMAND && message.code == ui::EN_MAXTEXT &&
                message.controlId == 1001)
                ++maxTexts;
            return false;
        }

      private:
        std::string value_;
        std::size_t limit_;
    };

    // Filled by the deferred step in run and returned as the first element of its pair.
    std::string text;
};

// Each refused character sends its own EN_MAXTEXT. With limit 5, typing "abcdefgh" keeps "abcde"
// and refuses f, g and h, which gives 3.
TEST_F(EditTest, TypingStopsAtTheLimitWithOneNotificationPerRefusal) {
    struct Case {
        std::size_t limit;
        std::string typed;
        std::string kept;
        int notifications;
    };
    const Case cases[] = {
        {5, "abc", "abc", 0},
        {5, "abcde", "abcde", 0},
        {5, "abcdef", "abcde", 1},
        {5, "abcdefgh", "abcde", 3},
        {40, std::string(41, 'x'), std::string(40, 'x'), 1},
    };
    for (const Case& c : cases) {
        auto [kept, notes] = run(c.limit, [&] { screen.type(c.typed); });
        EXPECT_EQ(kept, c.kept) << c.typed;
        EXPECT_EQ(notes, c.notifications) << c.typed;
    }
}

// With 60 'a's and limit 60, the field keeps 57 and refuses 3, so 3 notifications.
TEST_F(EditTest, TheVisibleWidthIsASecondBound) {
    // The field is 58 cells wide; its text may take 57 of them.
    auto [ascii, asciiNotes] = run(60, [&] { screen.type(std::string(60, 'a')); });
    EXPECT_EQ(ascii.size(), 57u);
    EXPECT_EQ(asciiNotes, 3);
    // Wide characters run out of room sooner.
    screen.setCellWidth('W', 2);
    auto [wide, wideNotes] = run(60, [&] { screen.type(std::string(30, 'W')); });
    // Each 'W' takes 2 cells, so 28 of them fill 56 cells; a 29th would need 58, more than 57, so
    // the last 2 of 30 are refused.
    EXPECT_EQ(wide, std::string(28, 'W'));
    EXPECT_EQ(wideNotes, 2);
}

// A paste is trimmed to what the limit leaves and counts as one refusal. With limit 10 after
// "12345", five places remain, so "abcde" is kept with a single notification.
TEST_F(EditTest, APasteIsCutToWhatFitsThenNotifiedOnce) {
    struct Case {
        const char* name;
        std::size_t limit;
        std::string before;
        std::string pasted;
        std::string kept;
        int notifications;
    };
    // 26 lower-case and 24 upper-case letters, 50 characters in all.
    const std::string fifty = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
    const Case cases[] = {
        {"50 into 30", 30, "", fifty, fifty.substr(0, 30), 1},
        {"a paste that fits", 30, "ab", "cd", "abcd", 0},
        {"after typed text", 10, "12345", "abcdefgh", "12345abcde", 1},
        {"the first line only", 30, "", "one\ntwo", "one", 0},
    };
    for (const Case& c : cases) {
        auto [kept, notes] = run(c.limit, [&] { screen.type(c.before).paste(c.pasted); });
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_EQ(notes, c.notifications) << c.name;
    }
}

// Limit 30 is never reached here, so every case also expects zero notifications.
TEST_F(EditTest, EditingKeys) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        std::string result;
    };
    const Case cases[] = {
        {"backspace", [&] { screen.type("abc").key(Key::backspace); }, "ab"},
        {"left and insert", [&] { screen.type("ac").key(Key::left).type("b"); }, "abc"},
        {"home and delete", [&] { screen.type("xabc").key(Key::home).key(Key::del); }, "abc"},
        {"end after home", [&] { screen.type("ab").key(Key::home).key(Key::end).type("c"); },
         "abc"},
        {"right stops at the end", [&] { screen.type("ab").key(Key::right).type("c"); }, "abc"},
        {"backspace at the start", [&] { screen.type("ab").key(Key::home).key(Key::backspace); },
         "ab"},
        {"spaces are text", [&] { screen.type("a b"); }, "a b"},
        {"high bytes are text", [&] { screen.type("caf\xE9"); }, "caf\xE9"},
    };
    for (const Case& c : cases) {
        auto [kept, notes] = run(30, c.keys);
        EXPECT_EQ(kept, c.result) << c.name;
        EXPECT_EQ(notes, 0) << c.name;
    }
}

// With limit 3, typing "abcd" refuses 'd'. The dispatched EN_MAXTEXT opens the box, whose caption
// is then the top one. Enter dismisses it, the field still holds "abc", and it keeps taking input:
// Backspace then 'z' gives "abz".
TEST_F(EditTest, TheTextThatFittedStaysAfterTheMessage) {
    // The handler of EN_MAXTEXT shows a box; after OK the field goes on.
    class TooLongDialog : public ui::Dialog {
      public:
        TooLongDialog() : ui::Dialog(res::dialogTemplate(129)) {}

      protected:
        void exchangeData(ui::DataExchange& dx) override {
            dx.text(1001, value);
            dx.maxChars(1001, value, 3);
        }
        bool onMessage(ui::Message& message) override {
            // The static table routes WM_COMMAND with EN_MAXTEXT from control 1001 to onTooLong.
            // dispatchMessage looks the message up in it.
            static constexpr ui::MessageEntry<TooLongDialog> table[] = {
                {ui::WM_COMMAND, ui::EN_MAXTEXT, 1001, &TooLongDialog::onTooLong},
            };
            return ui::dispatchMessage(*this, table, message);
        }

      private:
        void onTooLong() { messageBox("Text Too Long!"); }
        std::string value;
    };
    TooLongDialog dialog;
    screen.type("abcd")
        .then([&] { EXPECT_EQ(screen.topCaption(), "navisift"); })
        .key(Key::enter)
        .then([&] { EXPECT_EQ(screen.controlText(1001), "abc"); })
        .key(Key::backspace)
        .type("z")
        .then([&] { EXPECT_EQ(screen.controlText(1001), "abz"); })
        .key(Key::escape);
    dialog.runModal();
    // Exactly one box was shown, so the one refusal raised one message.
    ASSERT_EQ(screen.messageBoxes().size(), 1u);
    EXPECT_EQ(screen.messageBoxes()[0].text, "Text Too Long!");
    EXPECT_EQ(screen.messageBoxes()[0].owner, "Question 1");
}

// ---------------------------------------------------------------------------
// List boxes

class ListDialog : public ui::Dialog {
  public:
    // Tests fill `entries` before runModal, and onInitDialog adds them to list 1023.
    ListDialog() : ui::Dialog(res::dialogTemplate(152)) {}
    std::vector<std::string> entries;
    int errSpace = 0;
    ui::ControlHandle left;

  protected:
    // Binds list 1023 to `left`. onInitDialog sends through that handle.
    void exchangeData(ui::DataExchange& dx) override { dx.control(1023, left); }
    bool onInitDialog() override {
        for (const std::string& entry : entries)
            left.sendMessage(ui::LB_ADDSTRING, 0, reinterpret_cast<ui::LParam>(entry.c_str()));
        return true;
    }
    bool onMessage(ui::Message& message) override {
        static constexpr ui::MessageEntry<ListDialog> table[] = {
            {ui::WM_COMMAND, ui::LBN_ERRSPACE, 1023, &ListDialog::onErrSpace},
        };
        return ui::dispatchMessage(*this, table, message);
    }

  private:
    // Each LBN_ERRSPACE both counts and opens a box. A test must answer every box, as the Enters
    // below do.
    void onErrSpace() {
        ++errSpace;
        messageBox("Out Of Memory");
    }
};

TEST_F(KeyboardTest, ListsKeepInsertionOrderAndSelectNothing) {
    ListDialog dialog;
    // "Alpha" is added last and must stay last, so the list keeps insertion order and does not
    // sort.
    dialog.entries = {"Netscape 4.0b5", "Netscape 4.0*", "AOL 3.0 (With IE)*", "Alpha"};
    screen
        .then([&] {
            auto* list = dialog.controlAs<ui::ListBox>(1023);
            EXPECT_EQ(list->entries(), dialog.entries);
        })
        .click(1023)
        .then([&] { EXPECT_FALSE(dialog.controlAs<ui::ListBox>(1023)->selection()); })
        .key(Key::escape);
    dialog.runModal();
}

TEST_F(KeyboardTest, AFullListRefusesWithErrSpaceOncePerEntryAndKeepsWhatItHolds) {
    // The capacity is a shared value, so it is set before the list is created and restored
    // afterwards for later tests.
    ui::ListBox::defaultCapacity() = 2;
    ListDialog dialog;
    dialog.entries = {"one", "two", "three", "four"};
    // Two Enters because "three" and "four" each raise their own "Out Of Memory" box.
    screen
        .key(Key::enter)  // the first "Out Of Memory"
        .key(Key::enter)  // the second
        .then([&] {
            EXPECT_EQ(dialog.controlAs<ui::ListBox>(1023)->entries(),
                      (std::vector<std::string>{"one", "two"}));
        })
        .key(Key::escape);
    dialog.runModal();
    // Restored before the EXPECTs, so a failed check cannot leave the changed capacity behind.
    ui::ListBox::defaultCapacity() = 32767;
    EXPECT_EQ(dialog.errSpace, 2);
    EXPECT_EQ(screen.messageBoxes().size(), 2u);
}

// The top index traces the moves: Down takes it from 0 to 1, End to 20, Page Up back seven rows to
// 13, and the scroll bar's up arrow to 12. The first wheel notch over the list moves it three rows
// on, to 15, and the second, over the client origin, leaves it at 15.
TEST_F(KeyboardTest, ListsScrollByKeysAndByTheirScrollBar) {
    ListDialog dialog;
    for (int i = 0; i < 27; ++i)
        dialog.entries.push_back("entry " + std::to_string(i));
    std::vector<std::size_t> tops;
    auto note = [&] { tops.push_back(dialog.controlAs<ui::ListBox>(1023)->topIndex()); };
    screen.then(note)
        .click(1023)  // focus the list
        .key(Key::down)
        .then(note)
        .key(Key::end)
        .then(note)
        .key(Key::pageUp)
        .then(note)
        .mouse(ui::MouseAction::press,
               [&] {
                   // The scroll bar's up arrow, at the list's top right.
                   const ui::Rect client = dialog.clientRect();
                   const ui::Rect r = dialog.control(1023)->rect().translated(client.x, client.y);
                   // Column r.right() - 1 of the list's top row, translated to screen cells.
                   return ui::Point{r.right() - 1, r.y};
               })
        .then(note)
        .wheel(true,
               [&] {
                   const ui::Rect client = dialog.clientRect();
                   return dialog.control(1023)->rect().translated(client.x, client.y).origin();
               })
        .then(note)
        .wheel(false, [&] { return dialog.clientRect().origin(); })  // not over a list
        .then(note)
        .key(Key::escape);
    dialog.runModal();
    // The list shows 7 rows, so its last top is 20; a notch of the wheel is three rows.
    EXPECT_EQ(tops, (std::vector<std::size_t>{0, 1, 20, 13, 12, 15, 15}));
}

}  // namespace
