"""The events a screen reader listens for, in the order it relies on: the
focus moving by Tab, letters typed and deleted with the caret, the frame
box ticked, "Text Too Long!" appearing over its question and going, and the
progress bar moving while Save writes the page."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session  # noqa: E402
from a11y_session import is_event  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def activation_in_order(events, name):
    """window:activate before the active state, then the focus: what makes a
    screen reader announce the window."""
    activate = events.wait(is_event("window:activate", name=name), "%s activated" % name)
    active = events.wait(is_event("object:state-changed:active", name=name, detail1=1),
                         "%s's active state" % name)
    check(activate < active, "%s: the active state came before window:activate" % name)
    focus = events.wait(is_event("object:state-changed:focused", detail1=1),
                        "a focus in %s" % name)
    check(active < focus, "%s: the focus came before the window's activation" % name)
    return events.heard[focus]


def main(s):
    program = s.start()
    app = s.application()
    events = a11y_session.Events(s)
    s.window(app, "")
    s.keys("Return")
    main_dialog = s.window(app, "Navisift? HTML Creator")

    # Tab: Start loses the focus, then Quit gains it.
    events.clear()
    s.keys("Tab")
    gained = events.wait(is_event("object:state-changed:focused", "push button", "Quit", 1),
                         "Quit focused")
    lost = events.wait(is_event("object:state-changed:focused", "push button", "Start", 0),
                       "Start unfocused")
    check(lost < gained, "the focus arrived before it left")

    # Start: the main dialog goes, Question 1 comes with its field focused.
    events.clear()
    s.press(s.child(main_dialog, "push button", "Start"))
    focused = activation_in_order(events, "Question 1")
    check(focused[1] == "text", "Question 1 opened with a %s focused" % focused[1])
    events.wait(is_event("window:destroy", data="Navisift? HTML Creator"), "the main dialog gone")

    # Typing, and Backspace.
    events.clear()
    s.type("ab")
    events.wait(is_event("object:text-changed:insert", "text", data="a"), "'a' inserted")
    inserted = events.wait(is_event("object:text-changed:insert", "text", data="b"),
                           "'b' inserted")
    check(events.heard[inserted][3] == 1, "'b' inserted at %r" % events.heard[inserted][3])
    events.wait(is_event("object:text-caret-moved", "text", detail1=2), "the caret after 'b'")
    s.keys("BackSpace")
    events.wait(is_event("object:text-changed:delete", "text", detail1=1, data="b"),
                "'b' deleted")
    s.type("c")
    s.keys("Return")

    # Question 2: Tab to the frame box, Space ticks it.
    question2 = s.window(app, "Question 2")
    events.clear()
    s.type("/")
    s.keys("Tab")
    events.wait(is_event("object:state-changed:focused", "check box", detail1=1), "the box focused")
    s.keys("space")
    events.wait(is_event("object:state-changed:checked", "check box", detail1=1), "the box ticked")
    s.press(s.child(question2, "push button", "Next"))

    # "Text Too Long!" over Question 2-2, and back.
    s.window(app, "Question 2-2")
    events.clear()
    s.type("x" * 21)
    events.wait(is_event("window:create", "alert", "navisift"), "the alert created")
    events.wait(is_event("window:deactivate", name="Question 2-2"), "the question deactivated")
    focused = activation_in_order(events, "navisift")
    check(focused[1:3] == ("push button", "OK"), "the alert's focus: %r" % (focused,))
    events.clear()
    s.keys("Return")
    events.wait(is_event("window:destroy", data="navisift"), "the alert gone")
    activation_in_order(events, "Question 2-2")
    s.keys("BackSpace", "Return")

    for number in range(3, 13):
        window = s.window(app, "Question %d" % number)
        s.press(s.child(window, "push button", "Next"))

    # Save: the bar moves, step by step, and stands at 100 when the page is written.
    save = s.window(app, "Saving File...")
    events.clear()
    s.press(s.child(save, "push button", "Save..."))
    s.window(app, "navisift")
    events.wait(is_event("object:property-change:accessible-value", "progress bar"),
                "the bar moved")
    bar = s.child(save, "progress bar")
    check(bar.queryValue().currentValue == 100, "the bar stands at %r"
          % bar.queryValue().currentValue)
    moves = [event for event in events.heard
             if event[0] == "object:property-change:accessible-value"
             and event[1] == "progress bar"]
    check(len(moves) >= 2, "the bar moved %d times" % len(moves))
    s.keys("Return")
    a11y_session.wait_for(lambda: program.poll() is not None, 20, "the program to end")
    check(program.returncode == 0, "exit status %d" % program.returncode)


if __name__ == "__main__":
    sys.exit(a11y_session.run(main))
