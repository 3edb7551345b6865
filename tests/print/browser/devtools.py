"""Headless Chromium driven through its DevTools protocol over a pipe.

Debian's `chromium` runs with --remote-debugging-pipe: commands go to it on descriptor 3 and answers and
events come back on descriptor 4, each a JSON text ended by a NUL byte. No port is opened and nothing
but the system's own browser runs.
"""

import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """One headless browser with one page, attached in flat mode."""

    def __init__(self, width=900, height=760, scale=1):
        self.profile = tempfile.TemporaryDirectory(prefix="tabulo-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Above the child's 3 and 4, so that putting them there never overwrites one with the other.
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in (to_browser_read, from_browser_write)]
        os.close(to_browser_read)
        os.close(from_browser_write)
        to_browser_read, from_browser_write = high

        def descriptors():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        args = [
            find_chromium(),
            "--headless",
            "--remote-debugging-pipe",
            "--no-sandbox",  # tests run as root in CI, where Chromium's sandbox refuses to start
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-extensions",
            "--hide-scrollbars",
            "--force-color-profile=srgb",
            f"--force-device-scale-factor={scale}",
            f"--window-size={width},{height}",
            f"--user-data-dir={self.profile.name}",
            "about:blank",
        ]
        self.process = subprocess.Popen(
            args,
            pass_fds=(3, 4),
            preexec_fn=descriptors,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=None if os.environ.get("TABULO_CHROMIUM_LOG") else subprocess.DEVNULL,
        )
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        self.session = None
        self.target = self._first_page()
        self._attach()

    def _attach(self):
        self.session = self.send("Target.attachToTarget", targetId=self.target, flatten=True, session=False)[
            "sessionId"
        ]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.send(domain + ".enable")

    def new_page(self):
        """A fresh page in place of the last one: its own clock, focus and history."""
        old = self.target
        self.target = self.send("Target.createTarget", url="about:blank", session=False)["targetId"]
        self._attach()
        self.send("Target.closeTarget", targetId=old, session=False)
        self.events.clear()

    def _first_page(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            targets = self.send("Target.getTargets", session=False)["targetInfos"]
            pages = [t["targetId"] for t in targets if t["type"] == "page"]
            if pages:
                return pages[0]
            self._read_message(timeout=0.5)
        raise RuntimeError("Chromium opened no page")

    def close(self):
        try:
            self.send("Browser.close", session=False)
        except Exception:
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        self.profile.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol.

    def _read_message(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=True, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._to_browser, data) :]
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            answer = self._read_message(timeout=deadline - time.monotonic())
            if answer is None:
                break
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)
        raise TimeoutError(f"{method}: no answer")

    def pump(self, timeout=0.05):
        """Takes in the events that have come meanwhile."""
        while True:
            message = self._read_message(timeout)
            if message is None:
                return
            if "method" in message:
                self.events.append(message)

    # What a test does with the page.

    def open(self, url):
        self.events.clear()
        self.send("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete'")
        self.pump()

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        """Waits until `expression` is true in the page; returns its last value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value or time.monotonic() > deadline:
                return value
            self.pump(0.05)

    def move_mouse(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    KEYS = {
        "ArrowLeft": ("ArrowLeft", 37),
        "ArrowRight": ("ArrowRight", 39),
        "ArrowUp": ("ArrowUp", 38),
        "ArrowDown": ("ArrowDown", 40),
        "Home": ("Home", 36),
        "End": ("End", 35),
        "Enter": ("Enter", 13),
        "Tab": ("Tab", 9),
        " ": ("Space", 32),
    }

    def press(self, key, shift=False):
        """A key pressed and released, as a keyboard sends it; `key` is a key name or one character."""
        modifiers = 8 if shift else 0
        if key in self.KEYS:
            code, vk = self.KEYS[key]
            text = {"Enter": "\r", " ": " "}.get(key, "")
        else:
            code = ("Key" + key.upper()) if key.isascii() and key.isalpha() else ("Digit" + key if key.isdigit() else "")
            vk = ord(key.upper()) if key.isascii() else 0
            text = key
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code, "windowsVirtualKeyCode": vk}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", modifiers=modifiers, **down)
        self.send(
            "Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers
        )

    def pause(self, seconds):
        """Lets `seconds` pass on the page's clock without waiting for them: the page's virtual time runs
        ahead, and the page's clock stands still after it until the page is closed."""
        self.events.clear()
        self.send("Emulation.setVirtualTimePolicy", policy="advance", budget=seconds * 1000)
        deadline = time.monotonic() + 60
        while not any(e["method"] == "Emulation.virtualTimeBudgetExpired" for e in self.events):
            if time.monotonic() > deadline:
                raise TimeoutError("the page's clock did not move on")
            self.pump(0.05)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png", captureBeyondViewport=True)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def requests(self):
        """The URLs the page asked for since it was opened."""
        self.pump()
        return [e["params"]["request"]["url"] for e in self.events if e["method"] == "Network.requestWillBeSent"]

    def console_errors(self):
        """Errors the page reported: a refused script or style (the CSP), an exception."""
        self.pump()
        errors = []
        for e in self.events:
            if e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error":
                errors.append(e["params"]["entry"]["text"])
            elif e["method"] == "Runtime.exceptionThrown":
                errors.append(json.dumps(e["params"]["exceptionDetails"]))
            elif e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                errors.append(json.dumps(e["params"]["args"]))
        return errors
