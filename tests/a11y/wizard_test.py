"""The whole wizard done through the accessibility interfaces alone, as a
screen reader's user does it: each question read (its name, its prompt,
its field), each field's text set, Next pressed through the button's
action, the frame box ticked through its own, "Text Too Long!" read and
dismissed, Save pressed. The page must come out byte for byte the page a
keyboard run writes."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session  # noqa: E402

EXPECTED_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                             "..", "generator", "expected", "ordinary.htm")

PAGES = [("Question %d" % (number + 3), page) for number, page in enumerate([
    "netscape2.html", "netscape3.html", "netscape4.html", "netscape45.html",
    "explorer3.html", "explorer4.html", "explorer5.html", "aol3.html", "aol4.html",
    "webtv.html"])]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def answer_field(s, window):
    """The question's field, checked as a screen reader reads it: a single
    line of editable text, named by the prompt that labels it."""
    field = s.child(window, "text")
    check(field is not None, "%s has no text field" % window.name)
    states = s.states(field)
    for state in ("editable", "single line", "focusable", "focused"):
        check(state in states, "%s's field is not %s: %s" % (window.name, state, states))
    labels = [relation.getTarget(0) for relation in field.getRelationSet()
              if relation.getRelationType() == s.pyatspi.RELATION_LABELLED_BY]
    check(len(labels) == 1, "%s's field has %d labels" % (window.name, len(labels)))
    check(labels[0].getRoleName() == "label", "labelled by a %s" % labels[0].getRoleName())
    check(field.name == labels[0].name and field.name,
          "%s's field is named %r, its label says %r" % (window.name, field.name, labels[0].name))
    return field


def set_text(s, field, text):
    field.queryEditableText().setTextContents(text)
    a11y_session.wait_for(lambda: field.queryText().getText(0, -1) == text, 10,
                          "the field to hold %r" % text)


def press_next(s, app, window):
    s.press(s.child(window, "push button", "Next"))


def answer(s, app, caption, text):
    window = s.window(app, caption)
    check(window.getRoleName() == "dialog", "%s is a %s" % (caption, window.getRoleName()))
    field = answer_field(s, window)
    set_text(s, field, text)
    press_next(s, app, window)


def main(s):
    program = s.start()
    app = s.application()
    splash = s.window(app, "")
    check(splash.getRoleName() == "window", "the splash is a %s" % splash.getRoleName())
    s.keys("Return")  # the splash has nothing to press: a key sends it away

    main_dialog = s.window(app, "Navisift? HTML Creator")
    s.press(s.child(main_dialog, "push button", "Start"))

    answer(s, app, "Question 1", "www.example.org")

    question2 = s.window(app, "Question 2")
    set_text(s, answer_field(s, question2), "/authors/jane/")
    frame_box = s.child(question2, "check box")
    check(frame_box is not None and "Frame" in frame_box.name, "Question 2's frame box")
    check("checked" not in s.states(frame_box), "the frame box starts ticked")
    action = frame_box.queryAction()
    check(action.getName(0) == "toggle", "the box's action is %r" % action.getName(0))
    action.doAction(0)
    a11y_session.wait_for(lambda: "checked" in s.states(frame_box), 10, "the box ticked")
    press_next(s, app, question2)

    # Past the frame name's 20 characters: "Text Too Long!", an alert over the
    # question; the field keeps what fitted.
    frame_question = s.window(app, "Question 2-2")
    field = answer_field(s, frame_question)
    field.queryEditableText().setTextContents("content" + "x" * 14)
    alert = s.window(app, "navisift")
    check(alert.getRoleName() == "alert", "the message box is a %s" % alert.getRoleName())
    check(s.child(alert, "label", "Text Too Long!") is not None, "the alert's text")
    check("active" not in s.states(frame_question), "the question is active beneath the alert")
    s.press(s.child(alert, "push button", "OK"))
    s.window(app, "Question 2-2")
    check(len(field.queryText().getText(0, -1)) == 20, "the field kept %r"
          % field.queryText().getText(0, -1))
    set_text(s, field, "content")
    press_next(s, app, frame_question)

    for caption, page in PAGES:
        answer(s, app, caption, page)

    save = s.window(app, "Saving File...")
    bar = s.child(save, "progress bar")
    check(bar is not None, "the save dialog's progress bar")
    value = bar.queryValue()
    check((value.minimumValue, value.maximumValue) == (0, 100),
          "the bar's range is %r" % ((value.minimumValue, value.maximumValue),))
    s.press(s.child(save, "push button", "Save..."))
    saved = s.window(app, "navisift")
    check(s.child(saved, "label", "File Saved") is not None, "File Saved")
    check(bar.queryValue().currentValue == 100, "the bar ends at %r" % value.currentValue)
    s.press(s.child(saved, "push button", "OK"))
    a11y_session.wait_for(lambda: program.poll() is not None, 20, "the program to end")
    check(program.returncode == 0, "exit status %d" % program.returncode)
    with open(EXPECTED_PAGE, "rb") as expected:
        check(s.file("nvoutput.htm") == expected.read(), "the page differs from the keyboard run's")
    check(not os.path.exists(os.path.join(s.work, "questions.txt")), "questions.txt is left")


if __name__ == "__main__":
    sys.exit(a11y_session.run(main))
