"""Orca, run headless with its speech written to its debug log, reads the
windows: the main dialog's name and "Start push button" when it opens,
"Question 1" and its prompt with the field when Question 1 opens, and the
letters typed into the field; and the whole wizard is done by keys alone with
Orca naming each dialog as it opens, to "File Saved"."""

import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session  # noqa: E402

# Key echo on and echo by character off: each typed letter is spoken once, as
# its key.
SETTINGS = {"enableKeyEcho": True, "enableEchoByCharacter": False,
            "enableEchoByWord": False, "enableTutorialMessages": False}


class Orca:
    """Orca with its debug log on a pseudo-terminal, so that each line can be
    read as it is written, and what it spoke so far."""

    def __init__(self, scratch):
        prefs = os.path.join(scratch, "orca")
        os.mkdir(prefs, 0o700)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump({"general": dict(SETTINGS), "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(SETTINGS, profile=["Default", "default"])}},
                      settings)
        self.master, slave = pty.openpty()
        self.process = subprocess.Popen(
            ["orca", "-d", "speech", "-d", "braille", "-d", "main-window",
             "-d", "splash-window", "-u", prefs, "--debug-file", os.ttyname(slave)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.slave = slave  # held open: the log's other end stays open until Orca ends
        self.log = ""
        self.spoken = []

    # "12:00:00.000 - SPEECH OUTPUT: 'Start push button.'{voice}", an utterance
    # over several lines where the text has line breaks.
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?\n", re.S)

    def read(self, seconds=0.05):
        deadline = time.monotonic() + seconds
        while True:
            left = max(0, deadline - time.monotonic())
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    self.log += os.read(self.master, 65536).decode("utf-8", "replace")
                except OSError:
                    return
                self.log = self.log.replace("\r\n", "\n")
                self.spoken = self.UTTERANCE.findall(self.log)
            elif time.monotonic() >= deadline:
                return

    def mark(self):
        """Where the speech so far ends: what is said after an action is
        looked for from here."""
        self.read()
        return len(self.spoken)

    def wait_for(self, since, phrases, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            self.read(0.1)
            said = self.spoken[since:]
            missing = [phrase for phrase in phrases
                       if not any(phrase in utterance for utterance in said)]
            if not missing:
                return said
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not say %r; it said:\n  %s\nits log ends:\n  %s"
                                     % (missing, "\n  ".join(said),
                                        self.log[-3000:]))

    def wait_for_log(self, text, timeout=60):
        deadline = time.monotonic() + timeout
        while text not in self.log:
            self.read(0.1)
            if time.monotonic() > deadline:
                raise AssertionError("Orca's log never said %r:\n  %s"
                                     % (text, self.log[-3000:]))

    def stop(self):
        # Orca has been seen to ignore SIGTERM: SIGKILL after a while.
        for sent in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.process.pid, sent)
            except ProcessLookupError:
                break
            try:
                self.process.wait(5)
                break
            except subprocess.TimeoutExpired:
                continue
        os.close(self.master)
        os.close(self.slave)


def main(s):
    if shutil.which("orca") is None:
        raise SystemExit(a11y_session.SKIP)
    orca = Orca(s.scratch)
    try:
        # Orca listens once its registry has started; its log says so.
        orca.wait_for_log("Startup complete")
        start = orca.mark()
        s.start()
        app = s.application()
        s.window(app, "")
        s.keys("Return")
        s.window(app, "Navisift? HTML Creator")
        orca.wait_for(start, ["Navisift? HTML Creator", "Start push button"])

        opened = orca.mark()
        s.keys("Return")
        s.window(app, "Question 1")
        orca.wait_for(opened, ["Question 1", "What is your site's address?", "text"])

        typed = orca.mark()
        s.type("w")
        said = orca.wait_for(typed, ["w"])
        check = [utterance for utterance in said if utterance.strip(" .") == "w"]
        if not check:
            raise AssertionError("the letter was not echoed alone: %r" % said)

        # The rest by keys alone, as a person who hears the dialogs would do it.
        for caption in ["Question 2"] + ["Question %d" % n for n in range(3, 13)]:
            opened = orca.mark()
            s.keys("Return")
            s.window(app, caption)
            orca.wait_for(opened, [caption])
            if caption != "Question 2":
                s.type("p.html")
        opened = orca.mark()
        s.keys("Return")
        s.window(app, "Saving File...")
        orca.wait_for(opened, ["Saving File...", "Save"])
        saved = orca.mark()
        s.keys("Return")
        orca.wait_for(saved, ["File Saved"])
        s.keys("Return")
    finally:
        orca.stop()


if __name__ == "__main__":
    sys.exit(a11y_session.run(main))
