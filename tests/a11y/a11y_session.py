"""A private desktop with a private accessibility bus, for tests of what a
screen reader gets from navisift's windows.

A test script calls `run(main)`. The first time through, it makes a scratch
folder (HOME, a 0700 XDG_RUNTIME_DIR, the program's working folder), starts
Xvfb on a free display and openbox on it, and runs itself again inside
`dbus-run-session`, where the accessibility bus starts on first use. The
second time through, `main(session)` runs as the AT-SPI client. Whatever
happened, the programs it started, the servers and the folder go.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INNER = "NAVISIFT_A11Y_INNER"
SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests


def needed_programs():
    return ["Xvfb", "openbox", "dbus-run-session", "xdotool"]


def outer(program):
    missing = [name for name in needed_programs() if shutil.which(name) is None]
    try:
        import gi  # noqa: F401  (Debian's python3-gi, which pyatspi needs)
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        print("skipped: missing " + ", ".join(missing) + " (tools/setup.sh installs them)")
        return SKIP
    scratch = tempfile.mkdtemp(prefix="navisift-a11y-")
    servers = []
    try:
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "runtime")
        work = os.path.join(scratch, "work")
        for folder in (home, runtime, work):
            os.mkdir(folder, 0o700)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
             "-screen", "0", "1024x768x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        servers.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = ":" + numbers.readline().strip()
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, DISPLAY=display)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "NO_AT_BRIDGE",
                     "AT_SPI_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            env.pop(name, None)
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        servers.append(openbox)
        env.update({INNER: scratch, "NAVISIFT_A11Y_PROGRAM": os.path.abspath(program)})
        # Under LeakSanitizer, what the desktop's libraries keep to the end is not ours.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "tools", "lsan_suppressions.txt")
        leak_options = "suppressions=%s:print_suppressions=0" % os.path.normpath(suppressions)
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), leak_options]))
        inner = subprocess.Popen(
            ["dbus-run-session", "--", "/usr/bin/python3", sys.argv[0]] + sys.argv[1:],
            env=env, start_new_session=True)
        try:
            return inner.wait()
        finally:
            # What the session started and left (the accessibility bus, a
            # program still running) goes with its process group, and what
            # left the group (a daemon) by the mark in its environment.
            kill_group(inner.pid)
            kill_marked(scratch)
    finally:
        for server in reversed(servers):
            kill_group(server.pid)
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)


def kill_marked(scratch):
    mark = ("%s=%s" % (INNER, scratch)).encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as environ:
                if mark in environ.read().split(b"\0"):
                    os.kill(int(pid), signal.SIGKILL)
        except OSError:
            continue


def kill_group(pid):
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class Session:
    """The inside of the private session: the program, the desktop, the bus."""

    def __init__(self, scratch, program):
        self.scratch = scratch
        self.program = program
        self.work = os.path.join(scratch, "work")
        self.started = []
        import pyatspi
        self.pyatspi = pyatspi

    # -- programs ---------------------------------------------------------
    def start(self, *arguments, env=None):
        """Starts navisift in its windows, in the working folder."""
        process = subprocess.Popen(
            [self.program, "--window", *arguments], cwd=self.work,
            env=dict(os.environ, **(env or {})),
            stdout=open(os.path.join(self.scratch, "out.txt"), "w"),
            stderr=open(os.path.join(self.scratch, "err.txt"), "w"))
        self.started.append(process)
        return process

    def stop_all(self):
        for process in self.started:
            if process.poll() is None:
                process.kill()
                process.wait()

    def errors(self):
        if not os.path.exists(os.path.join(self.scratch, "err.txt")):
            return ""
        with open(os.path.join(self.scratch, "err.txt"), errors="replace") as errors:
            return errors.read()

    def file(self, name):
        with open(os.path.join(self.work, name), "rb") as contents:
            return contents.read()

    # -- input --------------------------------------------------------------
    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)

    # -- the accessibility tree ------------------------------------------------
    def application(self, name="navisift", timeout=30):
        return wait_for(lambda: self.find_application(name), timeout,
                        "the application %r on the accessibility bus" % name)

    def find_application(self, name):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        return None

    def window(self, app, name, timeout=30, active=True):
        """The window of that name, once it is shown (and active)."""
        def found():
            for index in range(app.childCount):
                window = app.getChildAtIndex(index)
                if window is not None and window.name == name and (
                        not active or self.has_state(window, "active")):
                    return window
            return None
        return wait_for(found, timeout, "the window %r" % name)

    def windows(self, app):
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def states(self, accessible):
        return {self.pyatspi.stateToString(state)
                for state in accessible.getState().getStates()}

    def has_state(self, accessible, state):
        return state in self.states(accessible)

    def child(self, parent, role, name=None):
        """The first descendant with that role (and name)."""
        for index in range(parent.childCount):
            child = parent.getChildAtIndex(index)
            if child is None:
                continue
            if child.getRoleName() == role and (name is None or child.name == name):
                return child
            found = self.child(child, role, name)
            if found is not None:
                return found
        return None

    def press(self, button):
        """The button's own action, as a screen reader does it."""
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("click"))


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def run(main):
    """Runs `main(session)` inside a private desktop and session bus; the
    program to test is the first argument."""
    if INNER not in os.environ:
        if len(sys.argv) < 2:
            print("usage: %s PROGRAM [ARGUMENTS...]" % sys.argv[0])
            return 2
        return outer(sys.argv[1])
    session = Session(os.environ[INNER], os.environ["NAVISIFT_A11Y_PROGRAM"])
    try:
        main(session)
    except AssertionError as failure:
        print("FAILED:", failure)
        print("program's stderr:\n" + session.errors())
        return 1
    finally:
        session.stop_all()
    print("passed")
    return 0


class Events:
    """The events a screen reader hears, as (type, source's role, source's
    name, detail1, any_data as text), in the order they came. They are read
    from the bus while a test waits on them."""

    FAMILIES = ["object:state-changed", "object:text-changed", "object:text-caret-moved",
                "object:value-changed", "object:property-change:accessible-value",
                "object:children-changed", "window:create", "window:activate",
                "window:deactivate", "window:destroy", "focus:"]

    def __init__(self, session):
        self.session = session
        self.heard = []
        session.pyatspi.Registry.registerEventListener(self._hear, *self.FAMILIES)
        from gi.repository import GLib
        self.context = GLib.MainContext.default()

    def _hear(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # a source gone already
            role, name = "", ""
        data = event.any_data
        if not isinstance(data, (str, int, float)) and data is not None:
            try:
                data = data.name
            except Exception:
                data = None
        self.heard.append((event.type, role, name, event.detail1, data))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def wait(self, matches, what, timeout=20):
        """Until an event that `matches` has come; returns its index."""
        deadline = time.monotonic() + timeout
        while True:
            while self.context.iteration(False):
                pass
            for index, event in enumerate(self.heard):
                if matches(event):
                    return index
            if time.monotonic() > deadline:
                raise AssertionError("no event: %s; heard:\n  %s" % (
                    what, "\n  ".join(map(repr, self.heard[-40:]))))
            time.sleep(0.01)

    def clear(self):
        while self.context.iteration(False):
            pass
        self.heard = []


def is_event(kind, role=None, name=None, detail1=None, data=None):
    def matches(event):
        return (event[0] == kind and (role is None or event[1] == role)
                and (name is None or event[2] == name)
                and (detail1 is None or event[3] == detail1)
                and (data is None or event[4] == data))
    return matches
