"""The accessibility tree of the dialogs a screen reader meets before the
questions: the splash, the main dialog with its system menu, About and
Browsers, with the roles, names, states, actions, key bindings and places
that a dialog built from a platform's standard controls gives."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def children(s, parent):
    return [(child.getRoleName(), child.name) for child in s.windows(parent)]


def extents(accessible):
    box = accessible.queryComponent().getExtents(0)  # on the screen
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, width, height = inner
    ox, oy, owidth, oheight = outer
    return width > 0 and height > 0 and ox <= x and oy <= y and \
        x + width <= ox + owidth and y + height <= oy + oheight


def main(s):
    s.start()
    app = s.application()
    check(app.getRoleName() == "application", "the application is a %s" % app.getRoleName())

    splash = s.window(app, "")
    check(splash.getRoleName() == "window", "the splash is a %s" % splash.getRoleName())
    check(children(s, splash) == [("image", ""), ("label", "Click To Continue")],
          "the splash holds %r" % children(s, splash))
    s.keys("Return")

    dialog = s.window(app, "Navisift? HTML Creator")
    check(len(s.windows(app)) == 1, "the splash is still listed: %r" % children(s, app))
    check(dialog.getRoleName() == "dialog", "the main dialog is a %s" % dialog.getRoleName())
    check({"active", "modal"} <= s.states(dialog), "the main dialog: %s" % s.states(dialog))
    buttons = [child for child in s.windows(dialog) if child.getRoleName() == "push button"]
    check([button.name for button in buttons] == ["Start", "Quit", "About", "Browsers"],
          "the buttons: %r" % [button.name for button in buttons])
    for button, letter in zip(buttons, "sqab"):
        action = button.queryAction()
        check(action.nActions == 1 and action.getName(0) == "click",
              "%s's actions" % button.name)
        check(action.getKeyBinding(0) == "<Alt>" + letter,
              "%s's key binding is %r" % (button.name, action.getKeyBinding(0)))
        check(inside(extents(button), extents(dialog)),
              "%s at %r, outside the dialog at %r" % (button.name, extents(button),
                                                       extents(dialog)))
    start_states = s.states(buttons[0])
    check({"focused", "focusable", "is default", "enabled"} <= start_states,
          "Start: %s" % start_states)
    check("focused" not in s.states(buttons[1]) and "is default" not in s.states(buttons[1]),
          "Quit: %s" % s.states(buttons[1]))
    labels = [child.name for child in s.windows(dialog) if child.getRoleName() == "label"]
    check("Press Start To Continue." in labels, "the labels: %r" % labels)
    check(s.child(dialog, "image") is not None, "the icon")

    # The system menu, from a click on the caption's icon (the window manager
    # keeps Alt+Space): a menu with its items, About among them.
    x, y, _, _ = extents(dialog)
    s.click(x + 10, y + 10)
    menu = a11y_session.wait_for(
        lambda: next((window for window in s.windows(app) if window.getRoleName() == "menu"),
                     None), 20, "the system menu")
    items = [(item.getRoleName(), item.name) for item in s.windows(menu)]
    check(items and all(role == "menu item" for role, _ in items), "the menu's items: %r" % items)
    check(any(name.startswith("About") for _, name in items), "About in %r" % items)
    highlighted = [item.name for item in s.windows(menu) if "focused" in s.states(item)]
    check(len(highlighted) == 1, "the menu's focused items: %r" % highlighted)
    s.keys("Escape")
    a11y_session.wait_for(lambda: len(s.windows(app)) == 1, 20, "the menu closed")

    # About, opened through its button's action: the clip is an animation.
    s.press(s.child(dialog, "push button", "About"))
    about = s.window(app, "About...")
    check(s.child(about, "animation") is not None, "About's clip: %r" % children(s, about))
    check("active" not in s.states(dialog), "the main dialog is active beneath About")
    s.press(s.child(about, "push button", "OK"))
    s.window(app, "Navisift? HTML Creator")

    # Browsers: two lists, one item per entry, nothing selectable.
    s.press(s.child(dialog, "push button", "Browsers"))
    browsers = s.window(app, "Browsers Supported:")
    lists = [child for child in s.windows(browsers) if child.getRoleName() == "list"]
    check(len(lists) == 2, "Browsers has %d lists" % len(lists))
    for each in lists:
        items = s.windows(each)
        check(len(items) > 5, "a list of %d items" % len(items))
        check(all(item.getRoleName() == "list item" and item.name for item in items),
              "the items: %r" % [(item.getRoleName(), item.name) for item in items])
        check(all("selectable" not in s.states(item) for item in items), "a selectable item")
        check(each.name, "a list without a name")
    check(any(item.name.startswith("Netscape") for item in s.windows(lists[0])),
          "the left list: %r" % [item.name for item in s.windows(lists[0])])
    s.press(s.child(browsers, "push button", "OK"))
    s.window(app, "Navisift? HTML Creator")
    s.press(s.child(dialog, "push button", "Quit"))


if __name__ == "__main__":
    sys.exit(a11y_session.run(main))
