"""Orca, the screen reader itself, in the test session: what it would speak, read from its debug log.

Orca speaks through a speech-dispatcher of the test's own (a private socket; the audio goes to a
WAV file, since the session has no sound card). Orca writes every utterance to its debug log as a
"SPEECH OUTPUT: '...'" line; the tests read those lines after a mark that they set before each key.
"""

import os
import re
import shutil
import subprocess
from pathlib import Path

from harness import ARTIFACTS, Abort, Session, wait_until

HERE = Path(__file__).resolve().parent
# Debian's packages for a screen reader that speaks: Orca, the speech server and a voice.
PACKAGES = ("orca", "speech-dispatcher", "speech-dispatcher-espeak-ng", "espeak-ng", "at-spi2-core", "dbus-x11")
# The utterance, then the voice that Orca chose for it.
_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$", re.MULTILINE)


def missing():
    """Why Orca cannot run here, or None when it can."""
    try:
        import orca  # noqa: F401 - only whether it is there
    except ImportError:
        return "Orca is not installed (Debian's orca package)"
    if not shutil.which("speech-dispatcher"):
        return "speech-dispatcher is not installed"
    return None


class Orca:
    """A running Orca with its own speech-dispatcher; ends with the session, or with stop()."""

    def __init__(self):
        self.session = Session.get()
        root = self.session.root / "orca"
        root.mkdir(exist_ok=True)
        self.log_path = root / "orca.log"
        self.log_path.touch()
        socket = root / "speechd.sock"
        config = self._speech_config(root)
        # Orca turns accessibility on by itself; toolkits that ask the desktop's setting find it on too.
        self.session.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                         check=False)
        self._speechd = self.session._spawn(
            "speech-dispatcher",
            ["speech-dispatcher", "-s", "-t", "0", "-C", str(config), "-c", "unix_socket", "-S", str(socket)])
        wait_until(lambda: self._alive(self._speechd, "speech-dispatcher") and socket.exists(),
                   "speech-dispatcher's socket")
        prefs = root / "prefs"
        prefs.mkdir(exist_ok=True)
        env = dict(self.session.env, SPEECHD_ADDRESS=f"unix_socket:{socket}")
        saved, self.session.env = self.session.env, env
        try:
            self._orca = self.session._spawn(
                "orca", ["/usr/bin/python3", str(HERE / "run_orca.py"), str(self.log_path), str(prefs)])
        finally:
            self.session.env = saved
        wait_until(lambda: self._alive(self._orca, "Orca") and "ORCA: Starting ATSPI registry." in self.log(),
                   "Orca to start listening")

    @staticmethod
    def _speech_config(root):
        """speech-dispatcher's configuration with espeak-ng, speaking into a WAV file."""
        config = root / "speechd"
        if not config.exists():
            shutil.copytree("/etc/speech-dispatcher", config)
        with open(config / "speechd.conf", "a") as conf:
            conf.write('\nDefaultModule espeak-ng\nAudioOutputMethod "alsa"\n'
                       f'AudioALSADevice "file:FILE={root / "speech.wav"},FORMAT=wav"\n')
        return config

    @staticmethod
    def _alive(process, name):
        if process.poll() is not None:
            raise Abort(f"{name} ended with status {process.returncode}")
        return True

    def log(self):
        return self.log_path.read_text(errors="replace")

    def spoken(self):
        """Every utterance so far, in order."""
        return [m.group(1) for m in _SPEECH.finditer(self.log())]

    def mark(self, label):
        """Notes in the log where a step begins; returns a position for since()."""
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(f"TEST MARK: {label}\n")
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_spoken(self, mark, predicate, what):
        """Waits until the utterances after mark satisfy predicate(list); returns them."""
        return wait_until(lambda: self._alive(self._orca, "Orca") and predicate(self.since(mark)) and self.since(mark),
                          lambda: f"Orca to speak {what} (it spoke {self.since(mark)!r})")

    def wait_said(self, mark, *fragments):
        """Waits until the utterances after mark hold each fragment, in this order; returns them."""

        def in_order(said):
            at = 0
            for fragment in fragments:
                at = next((i for i in range(at, len(said)) if fragment in said[i]), None)
                if at is None:
                    return False
                at += 1
            return True

        return self.wait_spoken(mark, in_order, " then ".join(repr(f) for f in fragments))

    def stop(self):
        for process in (self._orca, self._speechd):
            if process.poll() is None:
                os.killpg(process.pid, 15)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, 9)


class OrcaCase:
    """For a test case class: one Orca for all its cases, and Orca's log kept with a failed case's
    screen and output (what it heard and spoke, event by event)."""

    orca = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.orca = Orca()

    @classmethod
    def tearDownClass(cls):
        cls.orca.stop()
        super().tearDownClass()

    def save_artifacts(self):
        saved = super().save_artifacts()
        target = ARTIFACTS / f"{self.id().split('.')[-1]}-orca.log"
        shutil.copyfile(self.orca.log_path, target)
        return saved + [str(target)]
