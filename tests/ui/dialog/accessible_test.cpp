// What the dialogs offer a screen reader (roles, names, states, the prompt that
// names a field), what it may ask of them (as input, done as the user would do
// it), and how two descriptions of a window differ as a screen reader hears it.

#include <string>
#include <vector>

#include "tests/ui/dialog/toolkit_fixture.h"
#include "ui/controls/edit_box.h"
#include "ui/dialog/dialog_description.h"
#include "ui/screens/accessible_changes.h"

namespace {

using ui::AccessibleChange;
using ui::AccessibleControl;
using ui::AccessibleRequest;
using ui::AccessibleRole;
using ui::AccessibleWindow;
using Action = AccessibleRequest::Action;
using Kind = AccessibleChange::Kind;

using AccessibleTest = ToolkitTest;

// Finds a control by id with a linear scan and returns a reference into window.controls, so the
// window must outlive it. An absent id throws with the id in the message, so a missing control
// fails the test instead of being read.
const AccessibleControl& byId(const AccessibleWindow& window, int id) {
    for (const AccessibleControl& control : window.controls)
        if (control.id == id)
            return control;
    throw std::runtime_error("no control " + std::to_string(id));
}

// Describes whichever dialog is active when called. The tests call it inside script steps, while
// the dialog under test is still running, and keep the copy for checks after runModal returns.
AccessibleWindow activeWindow() {
    return ui::describeDialog(*ui::Dialog::active());
}

TEST_F(AccessibleTest, AQuestionNamesItsFieldByItsPromptAndItsButtonsWithoutTheMarker) {
    AccessibleWindow opened;
    AccessibleWindow onNext;
    // The steps are queued before the dialog runs and are played by runModal. Typing "abc" then
    // Left leaves the caret at 3 - 1 = 2, the value checked below, and the final Escape ends the
    // run.
    screen.type("abc")
        .key(ui::Key::left)
        .then([&] { opened = activeWindow(); })
        .key(ui::Key::tab)
        .then([&] { onNext = activeWindow(); })
        .key(ui::Key::escape);
    RecordingDialog dialog(res::dialogTemplate(129));
    dialog.runModal();

    EXPECT_EQ(opened.role, AccessibleRole::dialog);
    EXPECT_EQ(opened.caption, "Question 1");
    const AccessibleControl& field = byId(opened, 1001);
    EXPECT_EQ(field.role, AccessibleRole::textField);
    EXPECT_TRUE(field.states.editable);
    EXPECT_TRUE(field.states.focused);
    EXPECT_EQ(field.text, "abc");
    EXPECT_EQ(field.caret, 2);
    // ASSERT rather than EXPECT, because the next line dereferences the optional id.
    ASSERT_TRUE(field.labelledBy.has_value());
    const AccessibleControl& prompt = byId(opened, *field.labelledBy);
    EXPECT_EQ(prompt.role, AccessibleRole::label);
    // The field takes its name from the prompt label, so a screen reader announces the field by
    // the prompt text.
    EXPECT_EQ(field.name, prompt.name);
    EXPECT_NE(prompt.name.find("site's address"), std::string::npos) << prompt.name;

    // The button's name drops the mnemonic marker, and the key comes separately as a lowercase
    // 'n'. While the field has the focus, Next still carries the default state.
    const AccessibleControl& next = byId(opened, ui::IDOK);
    EXPECT_EQ(next.role, AccessibleRole::pushButton);
    EXPECT_EQ(next.name, "Next");
    EXPECT_EQ(next.mnemonic, 'n');
    EXPECT_TRUE(next.states.isDefault);
    EXPECT_FALSE(next.states.focused);
    EXPECT_FALSE(byId(opened, ui::ID_APP_EXIT).states.isDefault);
    // Rectangles are the window's own, inside it.
    EXPECT_GT(field.rect.y, 0);

    // Tab to Next: the focus, and the default look with it, moves.
    EXPECT_TRUE(byId(onNext, ui::IDOK).states.focused);
    EXPECT_FALSE(byId(onNext, 1001).states.focused);
}

TEST_F(AccessibleTest, AMessageBoxIsAnAlertWithItsTextAsALabelAndTheSystemMenuItsItems) {
    AccessibleWindow box;
    AccessibleWindow menu;
    RecordingDialog owner(res::dialogTemplate(129));
    // The box is opened from inside a step, so it stacks over the running dialog, and Alt+Space
    // opens the box's system menu. There is one Escape for each of the menu, the box and the
    // dialog, so that runModal returns.
    screen.then([&] { owner.messageBox("Text Too Long!"); })
        .then([&] { box = activeWindow(); })
        .key(ui::Key::space, {.alt = true})
        .then([&] { menu = ui::describeSystemMenu(ui::Dialog::active()->systemMenu()); })
        .key(ui::Key::escape)
        .key(ui::Key::escape)
        .key(ui::Key::escape);
    owner.runModal();

    EXPECT_EQ(box.role, AccessibleRole::alert);
    EXPECT_EQ(box.caption, "navisift");
    // ASSERT on the count first, because the next lines index controls 0 and 1: the text label
    // comes before the OK button.
    ASSERT_EQ(box.controls.size(), 2U);
    EXPECT_EQ(box.controls[0].role, AccessibleRole::label);
    EXPECT_EQ(box.controls[0].name, "Text Too Long!");
    EXPECT_EQ(box.controls[1].name, "OK");

    EXPECT_EQ(menu.role, AccessibleRole::menu);
    ASSERT_FALSE(menu.controls.empty());
    for (const AccessibleControl& item : menu.controls) {
        EXPECT_EQ(item.role, AccessibleRole::menuItem);
        EXPECT_EQ(item.name.find('&'), std::string::npos) << item.name;
    }
    EXPECT_TRUE(menu.controls.front().states.focused);
}

// Says "Text Too Long!" when its field refuses text, as the questions do.
class QuestionLikeDialog : public RecordingDialog {
  public:
    using RecordingDialog::RecordingDialog;

  protected:
    // Any EN_MAXTEXT command, from whichever control, opens the message box first. The message
    // then still goes to RecordingDialog, so it is recorded as well.
    bool onMessage(ui::Message& message) override {
        if (message.id == ui::WM_COMMAND && message.code == ui::EN_MAXTEXT)
            messageBox("Text Too Long!");
        return RecordingDialog::onMessage(message);
    }
};

TEST_F(AccessibleTest, RequestsActAsTheUserWouldAndOnlyOnTheDialogThatTakesInput) {
    QuestionLikeDialog dialog(res::dialogTemplate(130));
    AccessibleWindow ticked;
    AccessibleWindow typed;
    std::string tooLongField;
    // Setting 70 characters overflows field 1001 and raises the box. While that box is on top, a
    // press of Next on the dialog beneath has no effect. Enter dismisses the box, and only then do
    // the focus and press requests reach the dialog and end it with IDOK.
    screen.event(AccessibleRequest{&dialog, 1002, Action::press, {}})
        .then([&] { ticked = activeWindow(); })
        .event(AccessibleRequest{&dialog, 1001, Action::setText, "/authors/"})
        .then([&] { typed = activeWindow(); })
        .event(AccessibleRequest{&dialog, 1001, Action::setText, std::string(70, 'x')})
        .then([&] {
            // "Text Too Long!" is up; a request for the question beneath it does nothing.
            EXPECT_EQ(screen.topCaption(), "navisift");
        })
        .event(AccessibleRequest{&dialog, ui::IDOK, Action::press, {}})
        .then([&] { EXPECT_EQ(screen.topCaption(), "navisift"); })
        .key(ui::Key::enter)
        .then([&] { tooLongField = dialog.control(1001)->text(); })
        .event(AccessibleRequest{&dialog, ui::IDOK, Action::focus, {}})
        .then([&] { EXPECT_EQ(dialog.focus(), dialog.control(ui::IDOK)); })
        .event(AccessibleRequest{&dialog, ui::IDOK, Action::press, {}});
    dialog.runModal();

    EXPECT_TRUE(byId(ticked, 1002).states.checked);
    EXPECT_EQ(byId(typed, 1001).text, "/authors/");
    EXPECT_TRUE(byId(typed, 1001).states.focused);
    // A paste's rules: what fits stays (the field's visible width or its limit).
    EXPECT_FALSE(tooLongField.empty());
    // Seventy characters never fit whole, and what stays holds only the 'x's that were sent.
    EXPECT_LT(tooLongField.size(), 70U);
    EXPECT_EQ(tooLongField.find_first_not_of('x'), std::string::npos);
    ASSERT_FALSE(dialog.heard.empty());
    EXPECT_EQ(dialog.heard.back(), "command 1 code 0");  // Next, pressed through its action
    EXPECT_EQ(dialog.endCode(), ui::IDOK);
}

// Builds a two-control window: text field 1001 at index 0 and button 1 at index 1, with exactly
// one of them focused and the selection collapsed at the caret. The expected changes below name a
// control by its index in controls, not by its id.
AccessibleWindow fieldWindow(std::string text, int caret, bool focused = true) {
    AccessibleWindow window;
    AccessibleControl field;
    field.id = 1001;
    field.role = AccessibleRole::textField;
    field.text = std::move(text);
    field.caret = caret;
    field.selectionStart = field.selectionEnd = caret;  // nothing selected
    field.states.focused = focused;
    AccessibleControl next;
    next.id = 1;
    next.role = AccessibleRole::pushButton;
    next.states.focused = !focused;
    window.controls = {field, next};
    return window;
}

// Each expected change gives a kind, a control index, a text position, the text and a flag. For "a
// run replaced", "aaxaa" and "aayyaa" share the prefix "aa" and the suffix "aa". So "x" is deleted
// at 2, then "yy" is inserted at 2, and the caret move to 4 comes after both.
TEST(AccessibleChangesTest, TellWhatChangedInTheOrderScreenReadersExpect) {
    struct Case {
        const char* what;
        AccessibleWindow before;
        AccessibleWindow after;
        std::vector<AccessibleChange> expected;
    };
    // Dropping the button changes the control list itself. That is expected as one
    // controlsReplaced for the whole window (index -1), not as changes to single controls.
    AccessibleWindow otherControls = fieldWindow("", 0);
    otherControls.controls.pop_back();
    AccessibleWindow ticked = fieldWindow("", 0);
    ticked.controls[1].states.checked = true;
    // The caret is at 0 with a selection from 0 to 3. Against a collapsed selection at 3, the
    // caret move is expected before the selection change.
    AccessibleWindow selected = fieldWindow("abc", 0);
    selected.controls[0].selectionEnd = 3;
    const Case cases[] = {
        {"nothing", fieldWindow("ab", 2), fieldWindow("ab", 2), {}},
        {"a letter typed",
         fieldWindow("ab", 2),
         fieldWindow("abc", 3),
         {{Kind::textInserted, 0, 2, "c", false}, {Kind::caretMoved, 0, 3, {}, false}}},
        {"a letter deleted before the caret",
         fieldWindow("abc", 2),
         fieldWindow("ac", 1),
         {{Kind::textDeleted, 0, 1, "b", false}, {Kind::caretMoved, 0, 1, {}, false}}},
        {"a run replaced inside repeated letters",
         fieldWindow("aaxaa", 3),
         fieldWindow("aayyaa", 4),
         {{Kind::textDeleted, 0, 2, "x", false},
          {Kind::textInserted, 0, 2, "yy", false},
          {Kind::caretMoved, 0, 4, {}, false}}},
        {"the focus leaves before it arrives",
         fieldWindow("", 0, true),
         fieldWindow("", 0, false),
         {{Kind::focusLost, 0, 0, {}, false}, {Kind::focusGained, 1, 0, {}, false}}},
        {"checked", fieldWindow("", 0), ticked, {{Kind::checkedChanged, 1, 0, {}, true}}},
        {"a selection made, then the caret moved off it",
         fieldWindow("abc", 3),
         selected,
         {{Kind::caretMoved, 0, 0, {}, false}, {Kind::selectionChanged, 0, 0, {}, false}}},
        {"an empty selection moves with the caret: no selection changed",
         fieldWindow("abc", 1),
         fieldWindow("abc", 2),
         {{Kind::caretMoved, 0, 2, {}, false}}},
        {"other controls",
         fieldWindow("", 0),
         otherControls,
         {{Kind::controlsReplaced, -1, 0, {}, false}}},
    };
    // The case text is streamed into each failure, naming the case whose list of changes differs.
    for (const Case& c : cases)
        EXPECT_EQ(ui::changesBetween(c.before, c.after), c.expected) << c.what;
}

}  // namespace
