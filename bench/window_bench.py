#!/usr/bin/env python3
"""Measures navisift's windows beside a bare SDL2 program that shows the same splash.

    python3 bench/window_bench.py [--program build/bin/navisift] [--rounds 5]
                                  [--starts 3] [--peer-only] [--accessibility]

It starts its own X server (Xvfb, 1024 x 768 in 24-bit colour, on a free display) and
builds the bare peer from bench/peers/bare_sdl_splash.c with the system's C compiler
against SDL2, in a temporary folder. navisift runs as `navisift --window`; the rounds
alternate between it and the peer, and every figure is the median of the rounds.

What it prints, each with navisift's figure, the peer's, their ratio and the target:
  - start to splash painted (--starts times a round): wall time from the start of the
    process until its window is mapped and the screen shows the splash bitmap at its own
    size (a screenshot of the window holds the bitmap's top and middle rows, found
    wherever they are), and the processor time spent until then (/proc/PID/schedstat);
  - processor time while idle over --idle seconds: navisift at Question 1 (the splash
    clicked away, Enter on the main dialog for Start), the peer with its splash shown;
  - processor time while the About clip plays over --clip seconds, as a share of one
    core (navisift: Alt+A at Question 1; the peer, which has no clip, idles meanwhile);
  - peak memory (VmHWM) at the end of that run.
Targets: start at most 1.5 times the peer's, no processor time when idle, the clip at
most 1 % of a core, peak memory at most 1.5 times the peer's.

--wayland runs both as native Wayland clients of a private weston nested in the Xvfb
(weston, weston-screenshooter): the splash is found in screenshots of the whole screen,
and the keys go through weston's seat.

With --accessibility it measures instead what a screen reader costs, on a private
session bus with the accessibility bus already running (started before the first
round): navisift with the ATK bridge beside navisift with NO_AT_BRIDGE=1 for the start
to the splash and for peak memory at Question 1 (targets: at most 1.1 times); the
processor time idle at Question 1 with Orca listening (headless, its speech off:
target 0); and the time of one AT-SPI call from a client, the main dialog's Start
button's name and its state set, each asked over the accessibility bus itself (not
from pyatspi's cache): target under 2 ms. Needs dbus, at-spi2-core, orca and
python3-pyatspi besides (Debian's /usr/bin/python3 runs the client).

The window is looked for by its process id with `xdotool search --onlyvisible --pid`,
tried every few milliseconds (xdotool's own --sync waits half a second between tries,
too coarse for a start); the screenshots are ImageMagick's `import`. Needs python3,
a C compiler, the SDL2 development files, Xvfb, xdotool and ImageMagick
(tools/setup.sh installs them). Run by hand, not by the test suite. --peer-only
measures the peer alone, for a navisift built without windows.
"""

import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SPLASH = os.path.join(HERE, "..", "res", "pictures", "splash.bmp")
SCREEN = "1024x768x24"


def fail(message):
    sys.exit(f"window_bench: {message}")


def build_peer(folder):
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if compiler is None:
        fail("no C compiler found (cc, gcc or clang)")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True,
                           capture_output=True, text=True).stdout.split()
    output = os.path.join(folder, "bare_sdl_splash")
    subprocess.run([compiler, "-O2", "-o", output,
                    os.path.join(HERE, "peers", "bare_sdl_splash.c"), *flags], check=True)
    return output


def bitmap_rows(path):
    """The splash bitmap's top row and middle row as RGB bytes, and its size.
    The file is an uncompressed 8-bit bitmap, stored bottom-up."""
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if bits != 8 or compression != 0:
        fail(f"{path}: not an uncompressed 8-bit bitmap")
    colours = struct.unpack_from("<I", data, 46)[0] or 256
    palette = data[14 + header_size:14 + header_size + 4 * colours]
    stride = (width + 3) & ~3
    bottom_up = height > 0
    height = abs(height)

    def row(y):
        stored = height - 1 - y if bottom_up else y
        start = offset + stored * stride
        out = bytearray()
        for index in data[start:start + width]:
            blue, green, red = palette[4 * index:4 * index + 3]
            out += bytes((red, green, blue))
        return bytes(out)

    return width, height, row(0), row(height // 2)


class Display:
    """A private Xvfb server, gone with the object."""

    def __init__(self):
        if shutil.which("Xvfb") is None:
            fail("Xvfb is not installed")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            # -noreset: by default the server resets when its last client leaves, and refuses
            # the next one meanwhile; here a program and xdotool's calls come one after another.
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", SCREEN,
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    fail("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
        self.env["DISPLAY"] = self.name
        # Without a usable X display SDL would quietly draw somewhere no one sees.
        self.env["SDL_VIDEODRIVER"] = "x11"

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True).stdout

    def close(self):
        self.server.terminate()
        self.server.wait()

    # What a program on this display is given, and how its windows are looked at.
    @property
    def program_env(self):
        return self.env

    def screen_rgb(self, window_geometry):
        x, y, w, h = window_geometry
        return w, self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                           "-depth", "8", "rgb:-")


class WaylandDisplay(Display):
    """weston with its x11 backend nested in a private Xvfb (which gives it a keyboard that
    xdotool drives), on a socket of its own in a private runtime folder; gone with the object.
    Programs run as native Wayland clients; the screen is taken with weston-screenshooter."""

    def __init__(self):
        for tool in ("weston", "weston-screenshooter"):
            if shutil.which(tool) is None:
                fail(f"{tool} is not installed (bash tools/setup.sh)")
        super().__init__()
        self.runtime = tempfile.mkdtemp(prefix="navisift-window-bench-runtime-")
        os.chmod(self.runtime, 0o700)
        self.socket = f"navisift-bench-{os.getpid()}"
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman",
             f"--width={SCREEN.split('x')[0]}", f"--height={SCREEN.split('x')[1]}",
             f"--socket={self.socket}", "--idle-time=0", "--debug"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        give_up = time.monotonic() + 30
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            if time.monotonic() > give_up or self.weston.poll() is not None:
                self.close()
                fail("weston did not start")
            time.sleep(0.05)
        time.sleep(1.0)  # the shell's panel and background
        self.wayland_env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        self.wayland_env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                                SDL_VIDEODRIVER="wayland")

    @property
    def program_env(self):
        return self.wayland_env

    def screen_rgb(self, window_geometry):
        """The whole screen: a Wayland client's windows cannot be found by others."""
        shots = tempfile.mkdtemp(prefix="navisift-window-bench-shot-")
        try:
            subprocess.run(["weston-screenshooter"], cwd=shots, env=self.wayland_env,
                           capture_output=True)
            pictures = [name for name in os.listdir(shots) if name.endswith(".png")]
            if not pictures:
                return 0, b""
            raw = subprocess.run(["convert", os.path.join(shots, pictures[0]), "-depth", "8",
                                  "rgb:-"], capture_output=True).stdout
            return int(SCREEN.split("x")[0]), raw
        finally:
            shutil.rmtree(shots, ignore_errors=True)

    def close(self):
        if getattr(self, "weston", None) is not None:
            self.weston.terminate()
            self.weston.wait()
        shutil.rmtree(getattr(self, "runtime", ""), ignore_errors=True)
        super().close()


class WindowRun:
    """One program on the display: its windows, its processor time and memory."""

    def __init__(self, display, argv, folder, env=None):
        self.display = display
        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, cwd=folder,
                                        env=dict(display.program_env, **(env or {})),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)

    @property
    def pid(self):
        return self.process.pid

    def windows(self):
        if isinstance(self.display, WaylandDisplay):
            return ["screen"]  # no other program may ask a Wayland client for its windows
        found = self.display.run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid))
        return found.split()

    def first_window(self, limit=15.0):
        if isinstance(self.display, WaylandDisplay):
            return "screen"
        give_up = time.monotonic() + limit
        while time.monotonic() < give_up:
            windows = self.windows()
            if windows:
                return windows[0]
            if self.process.poll() is not None:
                error = self.process.stderr.read().decode(errors="replace").strip()
                fail(f"{self.process.args[0]} ended with {self.process.returncode} before "
                     f"showing a window: {error or 'it said nothing'}"
                     + ("\n(--peer-only measures the peer alone)" if "--window" in
                        self.process.args else ""))
            time.sleep(0.003)
        self.end()
        fail(f"{self.process.args[0]} showed no window within {limit:.0f} s")

    def geometry(self, window):
        if window == "screen":
            width, height, _ = SCREEN.split("x")
            return 0, 0, int(width), int(height)
        shell = self.display.run("xdotool", "getwindowgeometry", "--shell", window).decode()
        values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        try:
            return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        except (KeyError, ValueError):
            return None  # gone, or not yet known to the server

    def shows(self, window, picture, limit=15.0):
        """Waits until the window shows the picture's top and middle rows one above the other;
        returns None then, else what was seen instead."""
        width, height, top_row, middle_row = picture
        give_up = time.monotonic() + limit
        seen = "no geometry"
        while time.monotonic() < give_up:
            geometry = self.geometry(window)
            if geometry is not None:
                w, shot = self.display.screen_rgb(geometry)
                seen = f"window {window} at {geometry}, {len(shot)} bytes, no bitmap"
                at = shot.find(top_row)
                while at >= 0:
                    column = (at // 3) % w
                    middle = at + (height // 2) * w * 3
                    if at % 3 == 0 and column + width <= w and \
                            shot[middle:middle + len(middle_row)] == middle_row:
                        return None
                    at = shot.find(top_row, at + 1)
            time.sleep(0.003)
        return seen

    def processor_seconds(self):
        with open(f"/proc/{self.pid}/schedstat") as stat:
            return int(stat.read().split()[0]) / 1e9

    def peak_kilobytes(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def idle_share(self, seconds):
        before = self.processor_seconds()
        time.sleep(seconds)
        return (self.processor_seconds() - before) / seconds

    def focus_newest(self):
        windows = self.windows()
        if windows and not isinstance(self.display, WaylandDisplay):
            self.display.run("xdotool", "windowfocus", "--sync", windows[-1])
        return len(windows)

    def keys(self, *names):
        self.focus_newest()
        self.display.run("xdotool", "key", "--delay", "30", *names)

    def end(self):
        try:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()
        self.process.stderr.close()


def measure_start(display, argv, folder, picture, env=None):
    run = WindowRun(display, argv, folder, env)
    window = run.first_window()
    seen = run.shows(window, picture)
    if seen is not None:
        run.end()
        fail(f"{argv[0]} never showed the splash bitmap: {seen}")
    wall = time.monotonic() - run.started
    cpu = run.processor_seconds()
    run.end()
    return cpu, wall


def navisift_session(display, argv, folder, picture, args):
    """Idle at Question 1, then the About clip: processor shares and peak memory."""
    run = WindowRun(display, argv, folder)
    splash = run.first_window()
    run.shows(splash, picture)
    if isinstance(display, WaylandDisplay):
        run.keys("Return")  # the splash; the compositor gave it the keyboard
    else:
        display.run("xdotool", "mousemove", "--window", splash, "150", "90", "click", "1")
    time.sleep(args.settle)
    run.keys("Return")  # Start
    time.sleep(args.settle)
    idle = run.idle_share(args.idle)
    before = len(run.windows())
    run.keys("alt+a")  # About
    time.sleep(args.settle)
    if not isinstance(display, WaylandDisplay) and len(run.windows()) <= before:
        print("window_bench: warning: no new window after Alt+A; the About figure may be of "
              "Question 1", file=sys.stderr)
    clip = run.idle_share(args.clip)
    peak = run.peak_kilobytes()
    run.end()
    return idle, clip, peak


def peer_session(display, argv, folder, picture, args):
    run = WindowRun(display, argv, folder)
    run.shows(run.first_window(), picture)
    time.sleep(args.settle)
    idle = run.idle_share(args.idle)
    clip = run.idle_share(args.clip)
    peak = run.peak_kilobytes()
    run.end()
    return idle, clip, peak


def round_of(display, navisift, peer, folder, picture, args):
    """One round: each measurement of navisift, then at once of its peer."""
    starts = ([], [])
    for _ in range(args.starts):
        if navisift:
            starts[0].append(measure_start(display, navisift, folder, picture))
        starts[1].append(measure_start(display, peer, folder, picture))
    sessions = (navisift_session(display, navisift, folder, picture, args) if navisift else None,
                peer_session(display, peer, folder, picture, args))
    return starts, sessions


def ratio(ours, theirs):
    if ours is None:
        return "-"
    if theirs == 0:
        return "-" if ours == 0 else "inf"
    return f"{ours / theirs:.2f}x"


# ---------------------------------------------------------------------------
# What a screen reader costs

ATSPI_CALLS = r"""
import statistics, sys, time
import pyatspi

def find(role, name, root):
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(role, name, child)
        if found is not None:
            return found
    return None

give_up = time.monotonic() + 30
button = None
while button is None and time.monotonic() < give_up:
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "navisift":
            button = find("push button", "Start", app)
    time.sleep(0.05)
if button is None:
    sys.exit("no Start button on the accessibility bus")
# Straight over the accessibility bus, as a screen reader's call goes: pyatspi
# would answer a name or a state from its cache.
from gi.repository import Gio, GLib
session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                            None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
calls = [("org.freedesktop.DBus.Properties", "Get",
          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name"))),
         ("org.a11y.atspi.Accessible", "GetState", None)]
for interface, method, parameters in calls:
    times = []
    for _ in range(int(sys.argv[1])):
        started = time.perf_counter()
        bus.call_sync(button.app.bus_name, button.path, interface, method, parameters, None, 0,
                      -1, None)
        times.append(time.perf_counter() - started)
    print(statistics.median(times))
"""


class AccessibilityBus:
    """A private session bus with the accessibility bus started on it, and
    Orca when asked; everything it started goes with it."""

    def __init__(self, display, folder):
        for tool in ("dbus-daemon", "dbus-send", "orca"):
            if shutil.which(tool) is None:
                fail(f"{tool} is not installed (bash tools/setup.sh)")
        self.folder = folder
        self.mark = f"NAVISIFT_BENCH_SESSION={folder}"
        runtime = os.path.join(folder, "runtime")
        home = os.path.join(folder, "home")
        for place in (runtime, home):
            os.mkdir(place, 0o700)
        env = dict(display.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                   NAVISIFT_BENCH_SESSION=folder)
        env.pop("NO_AT_BRIDGE", None)
        started = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1"],
                                 env=env, capture_output=True, text=True, check=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = started.stdout.strip()
        display.env = env
        self.env = env
        # The first call starts the accessibility bus: what follows is measured with it running.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                       capture_output=True, check=True)
        self.orca = None

    def start_orca(self):
        prefs = os.path.join(self.folder, "orca")
        os.makedirs(prefs, exist_ok=True)
        self.orca = subprocess.Popen(
            ["orca", "-d", "speech", "-d", "braille", "-d", "main-window", "-d",
             "splash-window", "-u", prefs], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        time.sleep(3)  # Orca says nothing when it is ready; it needs 1 to 1.5 s

    def stop_orca(self):
        if self.orca is not None:
            os.killpg(self.orca.pid, signal.SIGKILL)
            self.orca.wait()
            self.orca = None

    def close(self):
        self.stop_orca()
        mark = self.mark.encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if mark in environ.read().split(b"\0"):
                        os.kill(int(pid), signal.SIGKILL)
            except OSError:
                continue


def at_question(display, argv, folder, picture, args, env=None):
    """Idle at Question 1: processor share and peak memory."""
    run = WindowRun(display, argv, folder, env)
    splash = run.first_window()
    run.shows(splash, picture)
    display.run("xdotool", "mousemove", "--window", splash, "150", "90", "click", "1")
    time.sleep(args.settle)
    run.keys("Return")  # Start
    time.sleep(args.settle)
    idle = run.idle_share(args.idle)
    peak = run.peak_kilobytes()
    run.end()
    return idle, peak


def atspi_call_seconds(display, argv, folder, picture, calls=200):
    run = WindowRun(display, argv, folder)
    run.shows(run.first_window(), picture)
    display.run("xdotool", "mousemove", "--window", run.first_window(), "150", "90", "click",
                "1")
    timed = subprocess.run(["/usr/bin/python3", "-c", ATSPI_CALLS, str(calls)],
                           env=display.env, capture_output=True, text=True)
    run.end()
    if timed.returncode != 0:
        fail(f"the AT-SPI client failed: {timed.stderr.strip()}")
    name, state = (float(line) for line in timed.stdout.split())
    return name, state


def accessibility_main(args, navisift, picture):
    display = Display()
    quiet = {"NO_AT_BRIDGE": "1"}
    starts = ([], [])
    sessions = ([], [])
    orca_idle = []
    calls = []
    try:
        with tempfile.TemporaryDirectory(prefix="navisift-a11y-bench-") as folder:
            bus = AccessibilityBus(display, folder)
            work = os.path.join(folder, "work")
            os.mkdir(work)
            try:
                for number in range(args.rounds):
                    for _ in range(args.starts):
                        starts[0].append(measure_start(display, navisift, work, picture))
                        starts[1].append(measure_start(display, navisift, work, picture, quiet))
                    sessions[0].append(at_question(display, navisift, work, picture, args))
                    sessions[1].append(at_question(display, navisift, work, picture, args, quiet))
                    calls.append(atspi_call_seconds(display, navisift, work, picture))
                    print(f"round {number + 1} of {args.rounds} done", file=sys.stderr)
                bus.start_orca()
                for _ in range(args.rounds):
                    orca_idle.append(at_question(display, navisift, work, picture, args)[0])
            finally:
                bus.close()
    finally:
        display.close()

    median = statistics.median
    load = os.getloadavg()
    print(f"navisift --window with the ATK bridge beside NO_AT_BRIDGE=1, the accessibility bus "
          f"running, {args.rounds} rounds, medians; load average {load[0]:.2f} {load[1]:.2f} "
          f"{load[2]:.2f}")
    print(f"{'figure':<40}{'bridge':>12}{'no bridge':>12}{'ratio':>8}  target")

    def line(name, ours, theirs, unit, scale, digits, target, met):
        theirs_shown = "-" if theirs is None else f"{theirs * scale:.{digits}f}{unit}"
        print(f"{name:<40}{ours * scale:>10.{digits}f}{unit:<2}{theirs_shown:>12}"
              f"{ratio(ours, theirs) if theirs is not None else '-':>8}  {target}"
              f"{'  met' if met else '  MISSED'}")

    wall = (median(s[1] for s in starts[0]), median(s[1] for s in starts[1]))
    line("start to splash painted, wall", wall[0], wall[1], "ms", 1000, 1, "<= 1.1x",
         wall[0] <= 1.1 * wall[1])
    cpu = (median(s[0] for s in starts[0]), median(s[0] for s in starts[1]))
    line("start to splash painted, CPU", cpu[0], cpu[1], "ms", 1000, 1, "", True)
    peak = (median(s[1] for s in sessions[0]), median(s[1] for s in sessions[1]))
    line("peak memory at Question 1 (VmHWM)", peak[0], peak[1], "kB", 1, 0, "<= 1.1x",
         peak[0] <= 1.1 * peak[1])
    idle = (median(s[0] for s in sessions[0]), median(s[0] for s in sessions[1]))
    line("idle CPU at Question 1", idle[0], idle[1], "%", 100, 3, "0", idle[0] < 0.0005)
    line("idle CPU at Question 1, Orca listening", median(orca_idle), None, "%", 100, 3, "0",
         median(orca_idle) < 0.0005)
    name = median(c[0] for c in calls)
    state = median(c[1] for c in calls)
    line("one AT-SPI call: a name", name, None, "ms", 1000, 3, "< 2 ms", name < 0.002)
    line("one AT-SPI call: a state set", state, None, "ms", 1000, 3, "< 2 ms", state < 0.002)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "bin", "navisift"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--starts", type=int, default=3, help="starts of each program per round")
    parser.add_argument("--idle", type=float, default=5.0, help="seconds of the idle sample")
    parser.add_argument("--clip", type=float, default=10.0, help="seconds of the clip sample")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds left to a program after each step")
    parser.add_argument("--peer-only", action="store_true",
                        help="measure the bare peer alone")
    parser.add_argument("--wayland", action="store_true",
                        help="both as native clients of a private weston instead of on Xvfb")
    parser.add_argument("--accessibility", action="store_true",
                        help="measure what a screen reader costs instead")
    args = parser.parse_args()
    for tool in ("xdotool", "import", "pkg-config"):
        if shutil.which(tool) is None:
            fail(f"{tool} is not installed (bash tools/setup.sh)")
    navisift = None
    if not args.peer_only:
        program = os.path.abspath(args.program)
        if not os.access(program, os.X_OK):
            fail(f"{program} is not built")
        navisift = [program, "--window"]
    picture = bitmap_rows(SPLASH)
    if args.accessibility:
        if navisift is None:
            fail("--accessibility measures navisift: not with --peer-only")
        accessibility_main(args, navisift, picture)
        return

    display = WaylandDisplay() if args.wayland else Display()
    try:
        with tempfile.TemporaryDirectory(prefix="navisift-window-bench-") as folder:
            peer = [build_peer(folder), os.path.abspath(SPLASH)]
            work = os.path.join(folder, "work")
            os.mkdir(work)
            rounds = []
            for number in range(args.rounds):
                rounds.append(round_of(display, navisift, peer, work, picture, args))
                print(f"round {number + 1} of {args.rounds} done", file=sys.stderr)
    finally:
        display.close()

    def median_start(side, index):
        values = [start[index] for starts, _ in rounds for start in starts[side]]
        return statistics.median(values) if values else None

    def median_session(side, index):
        values = [sessions[side][index] for _, sessions in rounds if sessions[side]]
        return statistics.median(values) if values else None

    load = os.getloadavg()
    where = f"weston (nested in Xvfb {SCREEN})" if args.wayland else f"Xvfb {SCREEN}"
    print(f"navisift --window beside a bare SDL2 splash on {where}, {args.rounds} rounds, "
          f"medians; load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
    print(f"{'figure':<34}{'navisift':>12}{'bare':>12}{'ratio':>8}  target")

    def line(name, ours, theirs, unit, scale, digits, target, within):
        shown = "-" if ours is None else f"{ours * scale:.{digits}f}{unit}"
        verdict = "" if ours is None else ("  met" if within(ours, theirs) else "  MISSED")
        print(f"{name:<34}{shown:>12}{theirs * scale:>10.{digits}f}{unit:<2}"
              f"{ratio(ours, theirs):>8}  {target}{verdict}")

    line("start to splash painted, wall", median_start(0, 1), median_start(1, 1), "ms", 1000, 1,
         "<= 1.5x bare", lambda o, t: o <= 1.5 * t)
    line("start to splash painted, CPU", median_start(0, 0), median_start(1, 0), "ms", 1000, 1,
         "", lambda o, t: True)
    line("idle CPU at Question 1", median_session(0, 0), median_session(1, 0), "%", 100, 3,
         "0", lambda o, t: o < 0.0005)
    line("CPU while the About clip plays", median_session(0, 1), median_session(1, 1), "%", 100,
         3, "<= 1 % of a core", lambda o, t: o <= 0.01)
    line("peak memory (VmHWM)", median_session(0, 2), median_session(1, 2), "kB", 1, 0,
         "<= 1.5x bare", lambda o, t: o <= 1.5 * t)


if __name__ == "__main__":
    main()
