"""Where no screen reader can listen, the bridge stays off and costs nothing:
NO_AT_BRIDGE=1 keeps the program off the accessibility bus, as it does for
GTK; without a session bus the program starts as ever, and no D-Bus daemon
is started for it."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def applications(s, name):
    desktop = s.pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            found.append(app)
    return found


def window_shown(pid):
    """Whether the process shows a window (its splash) on the display."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return result.stdout.strip() != ""


def buses_started(runtime):
    """The D-Bus daemons (and their launchers) started for a program that ran
    with this runtime folder: they carry it in their environment."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
                command = cmdline.read().split(b"\0")[0]
            with open("/proc/%s/environ" % pid, "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:
            continue
        if os.path.basename(command).startswith(b"dbus-") and \
                ("XDG_RUNTIME_DIR=" + runtime).encode() in variables:
            found.append(int(pid))
    return found


def libraries_mapped(pid, names):
    """Which of the libraries, by the start of their file names, the process maps."""
    with open("/proc/%d/maps" % pid) as maps:
        files = {os.path.basename(line.split()[-1]) for line in maps if "/" in line}
    return sorted({name for name in names for file in files if file.startswith(name)})


def main(s):
    # NO_AT_BRIDGE=1: its splash shows, and a program started after it with
    # the bridge reaches the bus alone.
    quiet = s.start(env={"NO_AT_BRIDGE": "1"})
    a11y_session.wait_for(lambda: window_shown(quiet.pid), 30, "the quiet program's splash")
    other_work = os.path.join(s.scratch, "other")
    os.mkdir(other_work)
    listening = subprocess.Popen([s.program, "--window"], cwd=other_work,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.started.append(listening)
    s.application()
    check(len(applications(s, "navisift")) == 1,
          "%d programs on the bus" % len(applications(s, "navisift")))
    quiet.kill()
    listening.kill()

    # No session bus at all, nor an accessibility bus named on the display: the
    # splash shows, and no bus was started for it.
    subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True)
    runtime = os.path.join(s.scratch, "runtime-without-bus")
    os.mkdir(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
    env["XDG_RUNTIME_DIR"] = runtime
    alone = subprocess.Popen([s.program, "--window"], cwd=s.work, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.started.append(alone)
    a11y_session.wait_for(lambda: window_shown(alone.pid), 30, "the splash without a bus")
    check(alone.poll() is None, "the program ended: %r" % alone.returncode)
    check(buses_started(runtime) == [], "buses started: %r" % buses_started(runtime))
    # Where no screen reader can listen, the windows carry nothing of one.
    screen_reader_libraries = ["navisift-screen-reader", "libatk", "libatspi", "libglib", "libgio"]
    check(libraries_mapped(alone.pid, screen_reader_libraries) == [],
          "mapped without a bus: %r" % libraries_mapped(alone.pid, screen_reader_libraries))
    alone.kill()


if __name__ == "__main__":
    sys.exit(a11y_session.run(main))
