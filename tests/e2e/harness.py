"""Runs the real viewer the way a user meets it and reads what a screen reader would read.

One Session per test run: Xvfb (1280x1024x24), openbox, a private session bus and the accessibility
bus. Each test case starts its own Viewer, from a copy of the binary in a fresh program folder. The
tests drive the viewer with xdotool and read it through AT-SPI (pyatspi); the X server's own view
(_NET_ACTIVE_WINDOW) answers which window is active.

Everything waits on conditions (wait_until) with generous time-outs, because CI is a loaded machine.
A time-out fails with what was awaited and a screenshot under build/e2e-artifacts/.
"""

import atexit
import os
import re
import secrets
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
ARTIFACTS = Path(os.environ.get("TABULO_E2E_ARTIFACTS", REPO / "build" / "e2e-artifacts"))
TIMEOUT = float(os.environ.get("TABULO_E2E_TIMEOUT", "30"))
POLL = 0.1

SCREEN = (1280, 1024)
TABLE_TITLE = "Tabuloscope - Periodic Table of Elements"
PROPERTIES_TITLE = "Tabulocraftor - Element Properties"
ABOUT_TITLE = "Tabuloscope - About"
BOX_TITLE = "Tabuloscope v1.0"
TABLE_CLIENT = (593, 337)  # the client area, below the menu bar
TOKEN_VARIABLE = "TABULO_E2E_TOKEN"
EDITOR_NAME = "Tabuloscope Editor"


class WaitTimeout(AssertionError):
    """A condition that did not come true in time; its message names it and the screenshot."""


class Abort(AssertionError):
    """Raised by a condition that can never come true any more (the viewer has ended, say)."""


def viewer_binary():
    """The viewer under test: $TABULO_VIEWER, else the repository's build/tabuloscope."""
    return Path(os.environ.get("TABULO_VIEWER", REPO / "build" / "tabuloscope")).resolve()


def bundled_table():
    """The DEFAULT.TBF that the build puts beside the viewer."""
    return viewer_binary().parent / "DEFAULT.TBF"


def editor_binary():
    """The editor under test: $TABULO_EDITOR, else tabuloscope-editor beside the viewer under test."""
    return Path(os.environ.get("TABULO_EDITOR", viewer_binary().parent / "tabuloscope-editor")).resolve()


def tbftool_json(path):
    """What tbftool (beside the viewer under test) dumps of a data file, as JSON: the table it holds."""
    import json

    tool = viewer_binary().parent / "tbftool"
    result = subprocess.run([str(tool), "dump", os.fsencode(path), "--json"], capture_output=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError(f"tbftool dump {path} failed: {result.stderr.decode(errors='replace')}")
    return json.loads(result.stdout)


def editor_title(name, modified=False):
    """The editor's window title for a file name ("Untitled" for a new table)."""
    return f"{name}{'*' if modified else ''} - {EDITOR_NAME}"


# ----------------------------------------------------------------------------------------------
# Waiting


_current_test = None  # the running case's id, for the names of screenshots


def wait_until(condition, what, timeout=None):
    """Polls condition() until it returns something true and returns that.

    what names the condition in the failure message; a callable is asked at the time-out, so the
    message can tell what the screen showed instead.

    AT-SPI and X calls fail while windows come and go, so an exception counts as "not yet"; the
    last one is named if the time runs out. On a time-out the screen is saved and the failure
    message says where.
    """
    deadline = time.monotonic() + (timeout or TIMEOUT)
    last_error = None
    last_value = None
    while True:
        try:
            last_value = condition()
            if last_value:
                return last_value
            last_error = None
        except Abort:
            raise
        except Exception as error:  # noqa: BLE001 - see the docstring
            last_error = error
        if time.monotonic() >= deadline:
            break
        time.sleep(POLL)
    detail = f"; last error: {last_error!r}" if last_error else ""
    if callable(what):
        try:
            what = what()
        except Exception as error:  # noqa: BLE001 - the time-out is the failure to report
            what = f"(a condition that could not describe itself: {error!r})"
    shot = screenshot("timeout")
    raise WaitTimeout(f"timed out after {timeout or TIMEOUT:g} s waiting for {what}{detail}; screenshot: {shot}")


def screenshot(label):
    """Saves the whole screen under ARTIFACTS and returns the file's path (or why there is none)."""
    session = Session.current
    if session is None or session.display is None:
        return "(no X server)"
    ARTIFACTS.mkdir(parents=True, exist_ok=True)
    stem = re.sub(r"[^A-Za-z0-9_.-]+", "_", f"{_current_test or 'session'}-{label}")
    path = ARTIFACTS / f"{stem}-{time.strftime('%H%M%S')}.png"
    try:
        session.run(["import", "-window", "root", str(path)], timeout=30)
    except (subprocess.SubprocessError, OSError) as error:
        return f"(no screenshot: {error})"
    return str(path)


# ----------------------------------------------------------------------------------------------
# Processes


def _end_with_parent():
    """In a child before exec: the kernel ends it when this process dies, even by SIGKILL."""
    import ctypes

    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _end_group(process, grace=5.0):
    """Ends a process that was started in its own process group, and everything in that group."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):  # politely first
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass


def _pids_with_token(token):
    """Processes that inherited this run's token: children of the buses that left our groups."""
    needle = f"{TOKEN_VARIABLE}={token}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            if needle in (entry / "environ").read_bytes().split(b"\0"):
                state = (entry / "stat").read_text().rsplit(")", 1)[1].split()[0]
                if state != "Z":
                    found.append(int(entry.name))
        except OSError:
            continue
    return found


def _read_line(fd, timeout, what):
    """Reads one line that a starting server writes to a pipe (its display or its bus address)."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise RuntimeError(f"timed out after {timeout:g} s waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what}: the process ended before it answered")
        data += chunk
    os.close(fd)
    return data.decode().strip()


# ----------------------------------------------------------------------------------------------
# The session: X server, window manager, buses


class Session:
    """Xvfb, openbox, a session bus and the accessibility bus, for one run of the suite.

    Every process it starts gets its own process group and this run's token in its environment;
    stop() ends the groups and then any process that still carries the token.
    """

    current = None
    _failed = None  # why the first start failed: the cases after it fail at once with that

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="tabulo-e2e-"))
        self.token = secrets.token_hex(8)
        self.display = None
        self.env = None
        self.screen = SCREEN
        self._displays = {}  # screen size -> display, each with its own openbox
        self._processes = []  # (name, Popen), in the order started
        self._viewers = []
        self._logs = []
        self._cases = 0

    # -- life cycle

    @classmethod
    def get(cls):
        """The running session, started on first use and ended at exit."""
        if cls._failed is not None:
            raise RuntimeError(f"the test session could not start: {cls._failed}")
        if cls.current is None:
            session = cls()
            cls.current = session
            atexit.register(session.stop)
            try:
                session.start()
            except BaseException as error:
                cls._failed = repr(error)
                session.stop()
                raise
        return cls.current

    def start(self):
        runtime = self.root / "runtime"
        runtime.mkdir(mode=0o700)
        env = {k: v for k, v in os.environ.items() if not self._foreign(k)}
        env.update(
            {
                TOKEN_VARIABLE: self.token,
                "XDG_RUNTIME_DIR": str(runtime),
                "XDG_CONFIG_HOME": str(self._folder("config")),
                "XDG_CACHE_HOME": str(self._folder("cache")),
                "XDG_DATA_HOME": str(self._folder("data")),
                "LANG": "C.UTF-8",
            }
        )
        self.env = env

        self.display = self._start_display(SCREEN)
        env["DISPLAY"] = self.display

        read_end, write_end = os.pipe()
        self._spawn(
            "dbus-daemon",
            ["dbus-daemon", "--session", "--nofork", "--nosyslog", f"--address=unix:dir={runtime}",
             f"--print-address={write_end}"],
            pass_fds=(write_end,),
        )
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 30, "the session bus to report its address")

        # The accessibility bus: the launcher owns org.a11y.Bus on the session bus and starts the
        # bus that AT-SPI talks on; the registry daemon is activated there on first use.
        self._spawn("at-spi-bus-launcher", [self._bus_launcher(), "--launch-immediately"])
        wait_until(lambda: self._name_has_owner("org.a11y.Bus"), "the accessibility bus launcher on the session bus")
        # Only this process takes the address from its environment: Qt ignores a bus that it finds
        # there (it announces the bridge before anyone listens), so the viewer asks org.a11y.Bus.
        a11y_address = wait_until(self._a11y_address, "the accessibility bus address")

        self._start_window_manager()

        # This process reads AT-SPI through libatspi, which looks for the bus in its environment.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[key] = env[key]
        os.environ["AT_SPI_BUS_ADDRESS"] = a11y_address
        desktop = atspi().Registry.getDesktop(0)
        wait_until(lambda: desktop.childCount >= 0, "the AT-SPI registry")

    def _start_display(self, size):
        """Starts an Xvfb of that screen size and returns its display; the X server tells its number
        through a pipe once it accepts connections."""
        read_end, write_end = os.pipe()
        self._spawn(
            f"Xvfb-{size[0]}x{size[1]}",
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,),
        )
        os.close(write_end)
        display = ":" + _read_line(read_end, 30, "Xvfb to report its display")
        self._displays[tuple(size)] = display
        return display

    def _start_window_manager(self):
        """Openbox on the current display."""
        self._spawn(f"openbox-{self.display[1:]}", ["openbox", "--sm-disable"])
        wait_until(self._window_manager_running, "openbox to manage the screen")

    def use_screen(self, size):
        """Makes the X server of that screen size the one that viewers, xdotool and screenshots use.

        The session's own screen is SCREEN; another size gets an Xvfb and an openbox of its own, on
        the same buses, started on first use and kept for the run, so that the other cases' screen
        stays as it was.
        """
        size = tuple(size)
        if size == self.screen:
            return
        display = self._displays.get(size)
        self.screen = size
        if display is None:
            self.display = self.env["DISPLAY"] = os.environ["DISPLAY"] = self._start_display(size)
            self._start_window_manager()
        else:
            self.display = self.env["DISPLAY"] = os.environ["DISPLAY"] = display

    def stop(self):
        """Ends every viewer and server of the session, also after a failure or Ctrl+C."""
        viewers, self._viewers = self._viewers, []
        for viewer in viewers:
            viewer.stop()
        for _, process in reversed(self._processes):
            _end_group(process)
        self._processes.clear()
        stragglers = _pids_with_token(self.token)
        for pid in stragglers:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 10
        while _pids_with_token(self.token) and time.monotonic() < deadline:
            time.sleep(POLL)
        for log in self._logs:
            log.close()
        self._logs.clear()
        shutil.rmtree(self.root, ignore_errors=True)
        if Session.current is self:
            Session.current = None

    # -- helpers

    @staticmethod
    def _foreign(key):
        # Nothing of the caller's desktop or of the offscreen test runs may leak into the session.
        return key in (
            "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
            "SESSION_MANAGER", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "XDG_SESSION_TYPE",
            "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "LC_ALL",
        ) or key.startswith("ASAN_") or key.startswith("LSAN_") or key.startswith("UBSAN_")

    def _folder(self, name):
        path = self.root / name
        path.mkdir(parents=True, exist_ok=True)
        return path

    @staticmethod
    def _bus_launcher():
        for candidate in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
            if os.access(candidate, os.X_OK):
                return candidate
        raise RuntimeError("at-spi-bus-launcher not found; run scripts/install-deps.sh")

    def _log(self, name):
        log = open(self.root / f"{name}.log", "wb")
        self._logs.append(log)
        return log

    def _spawn(self, name, argv, **kwargs):
        log = self._log(name)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   start_new_session=True, preexec_fn=_end_with_parent, **kwargs)
        self._processes.append((name, process))
        return process

    def _name_has_owner(self, name):
        out = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"])
        return "boolean true" in out

    def _a11y_address(self):
        out = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"])
        match = re.search(r'string "([^"]+)"', out)
        return match.group(1) if match else None

    def _window_manager_running(self):
        check = re.search(r"window id # (0x[0-9a-f]+)", self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))
        return check and "Openbox" in self.run(["xprop", "-id", check.group(1), "_NET_WM_NAME"])

    def run(self, argv, timeout=30, check=True):
        """Runs a short command (xdotool, xprop, ...) in the session and returns its output."""
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise subprocess.CalledProcessError(result.returncode, argv, result.stdout, result.stderr)
        return result.stdout.decode(errors="replace")

    def new_case_folder(self):
        self._cases += 1
        return self._folder(f"case-{self._cases}")

    def start_viewer(self, args=(), table="bundled", binary=None, installed=False, cwd=None, folder=None, env=None):
        """Starts a viewer and returns it (see Viewer); env adds to or overrides the session's variables."""
        viewer = Viewer(self, args=args, table=table, binary=binary, installed=installed, cwd=cwd, folder=folder,
                        env=env)
        self._viewers.append(viewer)
        return viewer

    def start_editor(self, path=None, binary=None, case=None, cwd=None):
        """Starts an editor on path (a new table without one) and returns it (see Editor)."""
        editor = Editor(self, path=path, binary=binary, case=case, cwd=cwd)
        self._viewers.append(editor)
        return editor


# ----------------------------------------------------------------------------------------------
# X: windows, pointer and keyboard (xdotool, xprop, xwininfo)


def x(*argv, check=True):
    """Runs an X client command in the running session and returns its output."""
    if Session.current is None:
        raise RuntimeError("no session: the X server has been stopped")
    return Session.current.run([str(a) for a in argv], check=check)


def window_ids(title, pid=None, visible=True):
    """X windows (client windows, not frames) whose title is exactly title."""
    argv = ["xdotool", "search", "--all"]
    if visible:
        argv.append("--onlyvisible")
    if pid is not None:
        argv += ["--pid", str(pid)]
    argv += ["--name", "^" + re.sub(r"([][.*+?(){}|^$\\])", r"\\\1", title) + "$"]  # a POSIX regular expression
    out = x(*argv, check=False)
    return [int(w) for w in out.split()]


def wait_window(title, pid=None):
    """Waits until a visible window of that title exists, and returns its id."""
    return wait_until(lambda: (window_ids(title, pid) or [None])[0], f'a visible window "{title}"')


def window_title(wid):
    return x("xdotool", "getwindowname", wid).rstrip("\n")


def active_window():
    """The active window as the window manager tells the X server (_NET_ACTIVE_WINDOW), or None."""
    match = re.search(r"window id # (0x[0-9a-f]+)", x("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False))
    wid = int(match.group(1), 16) if match else 0
    return wid or None


def active_title():
    wid = active_window()
    return window_title(wid) if wid else None


def wait_active(title, pid=None):
    """Waits until a window of that title is the active window, and returns its id."""

    def check():
        wid = active_window()
        return wid if wid and wid in window_ids(title, pid) else None

    return wait_until(check, lambda: f'"{title}" as the active window (active now: {active_title()!r})')


def geometry(wid):
    """A client window's place on the screen and size: (x, y, width, height)."""
    out = x("xwininfo", "-id", wid)
    value = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
             for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def frame_extents(wid):
    """The window manager's frame around a client window: (left, right, top, bottom)."""
    out = x("xprop", "-id", wid, "_NET_FRAME_EXTENTS")
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    if not match:
        raise AssertionError(f"window {wid:#x} has no frame: {out.strip()}")
    return tuple(int(v) for v in match.groups())


def is_viewable(wid):
    return "IsViewable" in x("xwininfo", "-id", wid, check=False)


def move_pointer(px, py):
    x("xdotool", "mousemove", px, py)


# A person holds a modifier a moment before the key and lets it go a moment after. A chord pressed
# in no time at all can reach the program half-made: with a screen reader listening, Qt hands each key
# to the AT-SPI registry and waits for the answer, and a zero-length Alt+C then arrives as Alt alone.
HOLD = 0.15  # seconds a modifier is held before its key and after it
STROKE = 0.03  # seconds between a key's press and its release inside a chord


def held(modifiers, steps):
    """xdotool steps with modifiers ("ctrl", "ctrl+shift") held around them as a person holds them.

    The modifiers go down one by one, a pause, the steps, a pause, and they come up in reverse order.
    """
    names = [m for m in modifiers.split("+") if m]
    if not names:
        return list(steps)
    return ([a for m in names for a in ("keydown", m)] + ["sleep", HOLD] + list(steps) + ["sleep", HOLD]
            + [a for m in reversed(names) for a in ("keyup", m)])


def key_steps(keys, delay=30):
    """The xdotool steps of key(): a plain key is pressed and released, a chord as held() presses it."""
    steps = []
    plain = []
    for stroke in keys:
        *modifiers, last = stroke.split("+")
        if not modifiers:
            plain.append(stroke)
            continue
        if plain:
            steps += ["key", "--delay", delay, *plain, "sleep", delay / 1000]
            plain = []
        elif steps:
            steps += ["sleep", delay / 1000]
        steps += held("+".join(modifiers), ["keydown", last, "sleep", STROKE, "keyup", last])
    if plain:
        if steps:
            steps += ["sleep", delay / 1000]
        steps += ["key", "--delay", delay, *plain]
    return steps


def click(px=None, py=None, button=1, modifiers=None):
    """A real press and release (XTEST), at (px, py) when given, with modifiers ("ctrl") held around it."""
    if px is not None:
        move_pointer(px, py)
    x("xdotool", *held(modifiers or "", ["click", button]))


def key(*keys, delay=30):
    """Key strokes to whichever window has the keyboard focus, e.g. key("ctrl+o"); delay in ms between them.

    A chord ("alt+c", "ctrl+shift+s") is pressed as a person presses it: see held().
    """
    x("xdotool", *key_steps(keys, delay))


# The characters that the X server's US keymap types with Shift, and the key that types each.
_SHIFTED = dict(zip('~!@#$%^&*()_+{}|:"<>?', ["grave", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus",
                                               "equal", "bracketleft", "bracketright", "backslash", "semicolon",
                                               "apostrophe", "comma", "period", "slash"]))


def type_text(chars):
    """Types the characters one by one, as a user would: Shift held around each one it types."""
    run = ""
    for char in chars:
        base = char.lower() if char.isascii() and char.isupper() else _SHIFTED.get(char)
        if base is None:
            run += char
            continue
        if run:
            x("xdotool", "type", "--delay", "20", run)
            run = ""
        key("shift+" + base)
    if run:
        x("xdotool", "type", "--delay", "20", run)


def pixel(px, py):
    """The colour of one screen pixel as (red, green, blue), 0 to 255."""
    out = x("import", "-window", "root", "-crop", f"1x1+{px}+{py}", "-depth", "8", "txt:-")
    match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
    return tuple(int(v) for v in match.groups())


def close_box(wid):
    """The point of the close button in the frame's title bar (openbox's title layout ends with it)."""
    left, right, top, _ = frame_extents(wid)
    cx, cy, cw, _ = geometry(wid)
    title_bar = top - left  # the frame's border is as wide at the top as on the sides
    return cx + cw + right - left - title_bar // 2 - 1, cy - top + left + title_bar // 2


def minimize(wid):
    x("xdotool", "windowminimize", wid)


def restore(wid):
    """Asks the window manager to activate a window, as a task bar does; a minimised one comes back."""
    x("xdotool", "windowactivate", wid)


def detach(wid):
    """Takes WM_TRANSIENT_FOR off a window, so that the window manager no longer sees it belong to another.

    Openbox minimises a transient window only together with the window it belongs to; a detached one
    minimises on its own, as on a desktop that keeps the two apart.
    """
    x("xprop", "-id", wid, "-remove", "WM_TRANSIENT_FOR")


def transient_for(wid):
    """The window that wid is transient for (WM_TRANSIENT_FOR), or None."""
    match = re.search(r"window id # (0x[0-9a-f]+)", x("xprop", "-id", wid, "WM_TRANSIENT_FOR", check=False))
    return int(match.group(1), 16) if match else None


def is_minimized(wid):
    """Whether the window manager holds the window iconified (WM_STATE Iconic)."""
    return "Iconic" in x("xprop", "-id", wid, "WM_STATE", check=False)


class OtherApplication:
    """A second X client (xmessage) that takes the activation, as another application would.

    Ends with the session, or earlier with stop().
    """

    def __init__(self, title="Other application", message="Another application"):
        session = Session.get()
        self.title = title
        self._process = session._spawn(f"xmessage-{secrets.token_hex(3)}", ["xmessage", "-title", title, message])
        self.wid = wait_window(title)  # xmessage does not tell its process id

    def activate(self):
        """Clicks into the window, as a user would to type there, and waits until it is active."""
        wx, wy, ww, wh = geometry(self.wid)
        click(wx + ww // 2, wy + 5)
        return wait_active(self.title)

    def stop(self):
        _end_group(self._process)


# A second application that offers one file address for dragging, as a file manager does; it says on
# its standard output what happens to the drag.
_DRAG_SOURCE = """
import sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk

title, address = sys.argv[1], sys.argv[2]
say = lambda what: print(what, flush=True)
window = Gtk.Window(title=title)
window.set_default_size(240, 120)
window.move(960, 760)
box = Gtk.EventBox()
box.add(Gtk.Label(label=address))
window.add(box)
box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [Gtk.TargetEntry.new("text/uri-list", 0, 0)],
                    Gdk.DragAction.COPY)

def begin(widget, context):
    say("begin")
    context.connect("action-changed", lambda c, action: say(f"action {int(action)}"))

def data_get(widget, context, data, info, time):
    data.set_uris([address])
    say("sent")

box.connect("drag-begin", begin)
box.connect("drag-data-get", data_get)
box.connect("drag-end", lambda widget, context: say("end"))
window.connect("destroy", Gtk.main_quit)
window.show_all()
say("ready")
Gtk.main()
"""


class FileDragSource:
    """A second application (Gtk) from which the pointer drags one file onto a window, as from a file manager.

    address is the file's URL exactly as a file manager puts it on the drag: bytes that are not UTF-8
    percent-encoded as they are ("file:///.../caf%E9.tbf"). Ends with the session, or earlier with stop().
    """

    def __init__(self, address, title="Files"):
        session = Session.get()
        self.title = title
        name = f"drag-source-{secrets.token_hex(3)}"
        self._log = session.root / f"{name}.log"
        self._process = session._spawn(name, ["/usr/bin/python3", "-c", _DRAG_SOURCE, title, address])
        wait_until(lambda: self._said("ready"), "the drag source to start")
        self.wid = wait_window(title, self._process.pid)

    def _said(self, what):
        if self._process.poll() is not None:
            raise Abort(f"the drag source ended with status {self._process.returncode}: {self._output()!r}")
        return what in self._output().splitlines()

    def _output(self):
        return self._log.read_text(errors="replace")

    def drag_to(self, px, py):
        """Presses the button on the file, drags it to (px, py) in steps, as a hand does, and lets it go there.

        Waits until the drag has begun, until the window under (px, py) has accepted it, and after
        the release until that window has taken the file's address and the drag has ended.
        """
        wx, wy, ww, wh = geometry(self.wid)
        sx, sy = wx + ww // 2, wy + wh // 2
        move_pointer(sx, sy)
        x("xdotool", "mousedown", 1)
        try:
            for step in range(1, 6):  # past the toolkit's drag threshold
                move_pointer(sx - 4 * step, sy - 4 * step)
            wait_until(lambda: self._said("begin"), "the drag to begin")
            for step in range(1, 9):
                move_pointer(sx + (px - sx) * step // 8, sy + (py - sy) * step // 8)
            move_pointer(px + 2, py + 2)  # a last move within the target, as a hand settles
            wait_until(lambda: any(line.startswith("action ") and line != "action 0"
                                   for line in self._output().splitlines()),
                       lambda: f"the window at ({px}, {py}) to accept the drag (the source said {self._output()!r})")
        finally:
            x("xdotool", "mouseup", 1)
        wait_until(lambda: self._said("sent") and self._said("end"),
                   lambda: f"the drop to take the file (the source said {self._output()!r})")

    def stop(self):
        _end_group(self._process)


class ActiveWindowLog:
    """Records every change of _NET_ACTIVE_WINDOW (xprop -spy) from its start, as window ids.

    Shows activations that a poll would miss: the table window taking the focus for a moment and
    the About window taking it back, or a second application losing it while the pointer moves.
    """

    def __init__(self):
        session = Session.get()
        self._path = session.root / f"active-{secrets.token_hex(4)}.log"
        self._out = open(self._path, "wb")
        self._process = subprocess.Popen(["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"], env=session.env,
                                         stdout=self._out, stderr=subprocess.DEVNULL, start_new_session=True)
        session._processes.append(("xprop -spy", self._process))
        wait_until(lambda: self.windows(), "xprop to report the active window")

    def windows(self):
        """The active windows seen so far, the first being the one active when the log began."""
        ids = re.findall(r"window id # (0x[0-9a-f]+)", self._path.read_text())
        return [int(w, 16) for w in ids]

    def mark(self):
        """A position in the log, for since()."""
        return len(self.windows())

    def since(self, mark):
        return self.windows()[mark:]

    def stop(self):
        _end_group(self._process)
        self._out.close()


# ----------------------------------------------------------------------------------------------
# AT-SPI


def atspi():
    """pyatspi, imported once the session has set the buses in this process's environment."""
    Session.get()
    import pyatspi

    return pyatspi


def role(acc):
    return acc.getRoleName()


def states(acc):
    """The state names of an object: {"showing", "visible", "focused", "active", ...}."""
    lookup = atspi().state.StateType._enum_lookup
    return {lookup[int(s)].removeprefix("STATE_").lower().replace("_", "-") for s in acc.getState().getStates()}


def has_state(acc, name):
    return name in states(acc)


def text(acc):
    """The whole text of an object with the Text interface (a text box, a label)."""
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def extents(acc):
    """The object's rectangle on the screen: (x, y, width, height)."""
    pyatspi = atspi()
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc, predicate=lambda a: True):
    """Every object below acc (not acc itself) for which predicate is true, in tree order."""
    found = []
    stack = list(reversed(children(acc)))
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            found.append(node)
        stack.extend(reversed(children(node)))
    return found


def matcher(role_name=None, name=None, name_prefix=None):
    def match(acc):
        if role_name is not None and role(acc) != role_name:
            return False
        if name is not None and acc.name != name:
            return False
        if name_prefix is not None and not acc.name.startswith(name_prefix):
            return False
        return True

    return match


def find_all(acc, role_name=None, name=None, name_prefix=None):
    return descendants(acc, matcher(role_name, name, name_prefix))


def find(acc, role_name=None, name=None, name_prefix=None):
    """The first object below acc with that role and name; an AssertionError if there is none."""
    found = find_all(acc, role_name, name, name_prefix)
    if not found:
        raise AssertionError(f"no {role_name or 'object'} named {name or name_prefix!r} below {acc.name!r}")
    return found[0]


def grid_cell(grid, index):
    """The table cell at cell index's place (1 to 216) in a grid (the viewer's or the editor's), or None."""
    from tbf import cell_place

    gx, gy, _, _ = extents(grid)
    px, py, _, _ = cell_place(index)
    return next((c for c in children(grid) if c is not None and role(c) == "table cell"
                 and has_state(c, "showing") and extents(c)[:2] == (gx + px, gy + py)), None)


def application(pid):
    """The AT-SPI application of a process, or None while it has not registered."""
    pyatspi = atspi()
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()  # without a main loop, libatspi never hears of new applications
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            # Read every property from the program itself: the tests look at what it says now.
            app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
            return app
    return None


def top_level(app, title):
    """The application's top-level window (frame, dialog, alert) with that title, or None."""
    for window in children(app):
        if window is not None and window.name == title:
            return window
    return None


def dump(acc, depth=0, limit=4):
    """The tree below acc as text, for writing and debugging tests."""
    lines = []
    try:
        line = f"{'  ' * depth}{role(acc)} {acc.name!r}"
        if acc.description:
            line += f" desc={acc.description!r}"
        line += f" [{', '.join(sorted(states(acc)))}]"
        lines.append(line)
        if depth < limit:
            for child in children(acc):
                lines.append(dump(child, depth + 1, limit))
    except Exception as error:  # noqa: BLE001 - a debugging aid shows what it could not read
        lines.append(f"{'  ' * depth}<{error!r}>")
    return "\n".join(lines)


class EventLog:
    """Records AT-SPI events, e.g. EventLog("object:state-changed:focused", "focus:").

    Each entry is (type, role, name, detail1), read when the event arrives. Qt sends an event type
    only once it has heard that someone listens, so create the log before the viewer starts.
    """

    def __init__(self, *event_types):
        self.types = event_types
        self.entries = []
        atspi().Registry.registerEventListener(self._record, *event_types)

    def _record(self, event):
        try:
            self.entries.append((event.type, role(event.source), event.source.name, event.detail1))
        except Exception as error:  # noqa: BLE001 - the object may be gone already
            self.entries.append((event.type, None, repr(error), event.detail1))

    def pump(self):
        """Delivers the events that have arrived (libatspi hands them over in GLib's main loop)."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.entries

    def mark(self):
        """A position in the log, for wait_for(..., since=mark)."""
        return len(self.pump())

    def wait_for(self, predicate, what, since=0):
        """Waits until an entry after since satisfies predicate(type, role, name, detail1); returns it."""

        def check():
            return next((e for e in self.pump()[since:] if predicate(*e)), None)

        return wait_until(check, lambda: f"the AT-SPI event: {what} (events so far: {self.entries[-20:]!r})")

    def stop(self):
        atspi().Registry.deregisterEventListener(self._record, *self.types)


# ----------------------------------------------------------------------------------------------
# The viewer


class _Program:
    """A program under test: its own process group, its output in log_path, its AT-SPI application."""

    kind = "program"

    def _launch(self, argv, env, cwd):
        self._log = open(self.log_path, "ab")
        self.process = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=self._log,
                                        stderr=self._log, start_new_session=True, preexec_fn=_end_with_parent)
        self.pid = self.process.pid
        self._app = None

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=None):
        """Waits until the process has ended and returns its exit status."""
        try:
            return self.process.wait(timeout or TIMEOUT)
        except subprocess.TimeoutExpired:
            shot = screenshot("still-running")
            raise WaitTimeout(f"the {self.kind} (pid {self.pid}) did not end within {timeout or TIMEOUT:g} s; "
                              f"screenshot: {shot}") from None

    def _end(self, windows_gone):
        """Ends the process group and waits (a while) until windows_gone(), then closes the log."""
        if self.process.returncode is None:
            _end_group(self.process)
        try:
            wait_until(windows_gone, f"the ended {self.kind}'s windows to go", 10)
        except WaitTimeout:
            pass
        self._log.close()

    def output(self):
        return self.log_path.read_bytes().decode(errors="replace")

    def _alive(self):
        if not self.running():
            raise Abort(f"the {self.kind} ended with status {self.process.returncode}; "
                        f"its output: {self.output()[-2000:]!r}")
        return True

    def app(self):
        """The program's AT-SPI application, once it has registered."""
        if self._app is None:
            self._app = wait_until(lambda: self._alive() and application(self.pid),
                                   f"the {self.kind} (pid {self.pid}) on the accessibility bus")
        return self._app


class Viewer(_Program):
    """One viewer process in its own program folder.

    The program looks for DEFAULT.TBF beside its own resolved executable, so the binary is copied
    into a fresh folder with the table the case wants: "bundled" (build/DEFAULT.TBF), a path, or
    None for no DEFAULT.TBF. With installed=True the binary runs where it is, as installed.
    """

    kind = "viewer"

    def __init__(self, session, args=(), table="bundled", binary=None, installed=False, cwd=None, folder=None,
                 env=None):
        env_overrides = env
        self.session = session
        self.case = session.new_case_folder()
        source = Path(binary) if binary else viewer_binary()
        if installed:
            self.folder = None
            self.executable = source
        else:
            self.folder = Path(folder) if folder else self.case / "program"
            self.folder.mkdir(parents=True, exist_ok=True)
            self.executable = self.folder / "tabuloscope"
            shutil.copy2(source, self.executable)
            if table == "bundled":
                shutil.copy2(bundled_table(), self.folder / "DEFAULT.TBF")
            elif table is not None:
                shutil.copy2(table, self.folder / "DEFAULT.TBF")
        env = dict(session.env)
        env.update(
            {
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "XDG_CONFIG_HOME": str(self.case / "config"),  # the file dialog's history starts empty
                "XDG_CACHE_HOME": str(self.case / "cache"),
                "HOME": str(self.case / "home"),
            }
        )
        env.update(env_overrides or {})
        (self.case / "home").mkdir(exist_ok=True)
        self.log_path = self.case / "viewer.log"
        self._launch([os.fsencode(self.executable)] + [os.fsencode(a) for a in args], env, cwd or (self.case / "home"))
        self._quick_info = None

    def stop(self):
        # Its windows must be gone before the next case looks for windows of the same title.
        self._end(lambda: not window_ids(TABLE_TITLE, self.pid))

    # -- AT-SPI

    def _no_box(self):
        """Fails at once, naming the message, when a message box is up where none belongs."""
        if window_ids(BOX_TITLE, self.pid):
            box = self.find_window(BOX_TITLE)
            said = [label.name for label in find_all(box, "label")] if box is not None else "?"
            shot = screenshot("message-box")
            raise Abort(f'a message box "{BOX_TITLE}" came up, saying {said}; screenshot: {shot}')
        return True

    def window(self, title):
        """Waits for the viewer's top-level window of that title in AT-SPI and returns it."""
        app = self.app()
        return wait_until(lambda: self._alive() and top_level(app, title), f'the window "{title}" in AT-SPI')

    def find_window(self, title):
        """The viewer's top-level window of that title now, or None."""
        return top_level(self.app(), title)

    def message_box(self, message):
        """Waits for a message box that says message (found by its text) and returns the box."""
        app = self.app()

        def box():
            self._alive()
            window = top_level(app, BOX_TITLE)
            return window if window is not None and find_all(window, name=message) else None

        return wait_until(box, f'a message box "{BOX_TITLE}" saying "{message}"')

    def quick_info_label(self):
        """The table window's quick-info line: the label at its place under the grid."""
        if self._quick_info is None:
            table = TableWindow(self)
            cx, cy = table.client_origin()
            frame = self.window(TABLE_TITLE)

            def at_place():
                for label in find_all(frame, "label"):
                    lx, ly, _, _ = extents(label)
                    if (lx, ly) == (cx + 8, cy + 312):
                        return label
                return None

            self._quick_info = wait_until(at_place, "the quick-info line (a label at 8, 312 in the table window)")
        return self._quick_info

    def quick_info(self):
        """What a screen reader reads on the quick-info line: the label's name."""
        return self.quick_info_label().name

    def wait_quick_info(self, expected):
        label = self.quick_info_label()
        return wait_until(lambda: label.name == expected or None,
                          lambda: f"the quick-info line to read {expected!r} (it reads {label.name!r})")

    def properties(self):
        """The properties window as AT-SPI reads it, or None when it is not loaded.

        Returns {"texts": the eight text boxes' texts, top to bottom, "by_line": the by-line,
        "showing": whether the window is on the screen, "boxes": the text boxes' objects}. A hidden
        window is read too: the program fills it while it is hidden.
        """
        window = self.find_window(PROPERTIES_TITLE)
        if window is None:
            return None
        showing = has_state(window, "showing")
        boxes = [c for c in children(window) if role(c) == "text"]
        if showing:
            # By their places: the focus sink is a text box too, but below the visible area.
            _, wy, _, wh = extents(window)
            boxes = sorted((b for b in boxes if extents(b)[1] < wy + wh), key=lambda b: extents(b)[1])
        else:
            # A hidden window has no places; its rows come first in its order, the focus sink last.
            boxes = boxes[:8]
        by_lines = [c.name for c in children(window) if role(c) == "label" and c.name.startswith("Made by ")]
        return {"texts": [text(b) for b in boxes], "by_line": by_lines[0] if by_lines else None,
                "showing": showing, "boxes": boxes}

    def wait_properties(self, data, by_line, showing=True):
        """Waits until the properties window holds the eight texts (each after a blank) and the by-line.

        showing: True (on the screen), False (loaded but hidden) or None (either).
        """
        expected = ([" " + d for d in data], by_line)
        seen = {}

        def check():
            shown = self.properties()
            seen["now"] = shown and (shown["texts"], shown["by_line"], shown["showing"])
            if shown is None or (shown["texts"], shown["by_line"]) != expected:
                return None
            return shown if showing is None or shown["showing"] == showing else None

        return wait_until(check, lambda: f"the properties window to hold {expected!r}, showing: {showing} "
                          f"(it holds {seen.get('now')!r})")

    def assert_no_message_box(self):
        """No message box of the program is up, neither in AT-SPI nor on the screen."""
        if self.find_window(BOX_TITLE) is not None or window_ids(BOX_TITLE, self.pid):
            shot = screenshot("message-box")
            raise AssertionError(f'a message box "{BOX_TITLE}" is up; screenshot: {shot}')

    # -- X

    def x_window(self, title, box_allowed=False):
        """Waits for the viewer's visible X window of that title and returns its id.

        A message box that comes up meanwhile fails the wait at once, unless box_allowed.
        """

        def check():
            self._alive()
            found = window_ids(title, self.pid)
            if found:
                return found[0]
            if not box_allowed and title != BOX_TITLE:
                self._no_box()
            return None

        return wait_until(check, f'the viewer\'s visible window "{title}"')

    def wait_active(self, title):
        return wait_active(title, self.pid)

    def open_dialog(self):
        """Ctrl+O: waits for the open-file dialog to be active and returns (its X window, its AT-SPI object)."""
        key("ctrl+o")
        wid = self.wait_active("Open")
        app = self.app()

        def file_dialog():
            for window in children(app):
                if role(window) == "dialog" and find_all(window, "combo box", "Tabulocraftor Files (*.tbf)"):
                    return window
            return None

        return wid, wait_until(file_dialog, 'the open-file dialog with the filter "Tabulocraftor Files (*.tbf)"')

    def choose_file(self, dialog, path):
        """Types a full path into the dialog's file name box, presses Enter and waits for it to close."""
        wid, window = dialog
        name_box = find(window, "text", "File name:")
        wait_until(lambda: has_state(name_box, "focused"), "the file name box to hold the focus")
        type_text(str(path))
        wait_until(lambda: text(name_box) == str(path), f"the file name box to read {path}")
        key("Return")
        wait_until(lambda: wid not in window_ids("Open", self.pid), "the open-file dialog to close after Enter")


class TableWindow:
    """The table window's places on the screen, from its X window's real geometry."""

    def __init__(self, viewer):
        self.viewer = viewer
        self.wid = viewer.x_window(TABLE_TITLE)

    def client_origin(self):
        # The client area is the bottom of the window, below the menu bar.
        wx, wy, ww, wh = geometry(self.wid)
        if (ww, wh) < TABLE_CLIENT:
            raise AssertionError(f"the table window is {ww}x{wh}, smaller than its client area")
        return wx, wy + wh - TABLE_CLIENT[1]

    def cell_point(self, index, dx=0):
        """A point well inside cell index (1 to 216), dx pixels right of its middle."""
        from tbf import cell_place

        cx, cy = self.client_origin()
        px, py, w, h = cell_place(index)
        return cx + px + w // 2 + dx, cy + py + h // 2

    def point(self, index, dx=0):
        move_pointer(*self.cell_point(index, dx))

    def hover(self, index):
        """Moves the pointer onto a cell as a hand would: in, then a step within it."""
        self.point(index, -3)
        self.point(index, 2)

    def click_cell(self, index):
        self.hover(index)
        click()


# ----------------------------------------------------------------------------------------------
# Test cases


class ViewerTestCase(unittest.TestCase):
    """A case that starts viewers; they end with the case, whatever its outcome.

    A class that sets screen = (width, height) runs its cases on an X server of that size (see
    Session.use_screen); the others run on SCREEN.
    """

    screen = SCREEN

    def setUp(self):
        global _current_test
        _current_test = self.id().split(".", 1)[-1]
        self.session = Session.get()
        self.session.use_screen(self.screen)
        self.viewers = []
        # Every case begins with the pointer on the empty desktop, away from any window.
        move_pointer(self.screen[0] - 5, self.screen[1] - 5)

    def tearDown(self):
        for viewer in self.viewers:
            viewer.stop()
        self.session.use_screen(SCREEN)

    def start_viewer(self, args=(), table="bundled", **kwargs):
        viewer = self.session.start_viewer(args=args, table=table, **kwargs)
        self.viewers.append(viewer)
        return viewer

    def save_artifacts(self):
        """Keeps the screen and the viewers' output of a failed case under ARTIFACTS."""
        saved = [screenshot("failure")]
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        for n, viewer in enumerate(self.viewers, 1):
            target = ARTIFACTS / f"{_current_test}-{n}-{viewer.log_path.name}"
            shutil.copyfile(viewer.log_path, target)
            saved.append(str(target))
        return saved


# ----------------------------------------------------------------------------------------------
# The editor


class Editor(_Program):
    """One editor process (build/tabuloscope-editor, or binary), on path or on a new table.

    It runs where it is: it needs nothing beside itself but the viewer, for Show in Viewer. Its
    controls are found by their accessible names, which are the labels the author reads. Its home,
    settings and recovery copies live in case (a new folder unless given): editors started on one
    case folder in turn meet each other's recovery copies, as after a crash. It starts in the case's
    home folder, as a desktop launcher starts it, or in cwd.
    """

    kind = "editor"

    def __init__(self, session, path=None, binary=None, case=None, cwd=None):
        self.session = session
        self.case = case or session.new_case_folder()
        self.executable = Path(binary) if binary else editor_binary()
        env = dict(session.env)
        env.update(
            {
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "XDG_CONFIG_HOME": str(self.case / "config"),  # no recent files from another case
                "XDG_CACHE_HOME": str(self.case / "cache"),
                "XDG_STATE_HOME": str(self.case / "state"),  # recovery copies
                "HOME": str(self.case / "home"),
            }
        )
        (self.case / "home").mkdir(exist_ok=True)
        self.log_path = self.case / "editor.log"
        argv = [os.fsencode(self.executable)] + ([os.fsencode(path)] if path is not None else [])
        self._launch(argv, env, cwd or (self.case / "home"))

    def stop(self):
        self._end(lambda: not self.x_windows())

    # -- X

    def x_windows(self):
        """The editor's visible X windows (any title)."""
        return [int(w) for w in x("xdotool", "search", "--all", "--onlyvisible", "--pid", self.pid, "--name", ".",
                                  check=False).split()]

    def title(self):
        """The title of the editor's main window as the window manager reads it, or None."""
        for wid in self.x_windows():
            name = window_title(wid)
            if name.endswith(" - " + EDITOR_NAME):
                return name
        return None

    def wait_title(self, name, modified=False):
        """Waits until the main window's title reads editor_title(name, modified); returns its X window."""
        expected = editor_title(name, modified)
        return wait_until(lambda: self._alive() and (window_ids(expected, self.pid) or [None])[0],
                          lambda: f"the editor's title {expected!r} (it reads {self.title()!r})")

    def wait_active(self, title):
        return wait_active(title, self.pid)

    # -- AT-SPI

    def window(self):
        """The main window (its frame) in AT-SPI, whatever its title."""
        app = self.app()

        def main():
            self._alive()
            return next((w for w in children(app) if w is not None and role(w) == "frame"
                         and w.name.endswith(" - " + EDITOR_NAME)), None)

        return wait_until(main, "the editor's main window in AT-SPI")

    def control(self, name, role_name=None):
        """The main window's control of that accessible name (the label it shows); labels only when asked."""
        window = self.window()

        def found():
            return next((c for c in find_all(window, role_name, name) if role_name or role(c) != "label"), None)

        return wait_until(found, f"a control {name!r}{f' ({role_name})' if role_name else ''} in the editor")

    def grid(self):
        """The grid of cells: a grouping (a panel in AT-SPI) with the table interface, as the viewer's grid."""
        return self.control("Cells", "panel")

    def cell_point(self, index):
        """The middle of cell index (1 to 216) on the screen, from the grid's place."""
        from tbf import cell_place

        gx, gy, _, _ = extents(self.grid())
        px, py, w, h = cell_place(index)
        return gx + px + w // 2, gy + py + h // 2

    def cell(self, index):
        """Cell index's AT-SPI object: the table cell at its place in the grid (hidden cells too)."""
        grid = self.grid()
        return wait_until(lambda: grid_cell(grid, index), f"cell {index} in the editor's grid")

    def click_cell(self, index, modifiers=None):
        """Clicks cell index (with modifiers such as "ctrl" held) and waits until it is selected."""
        px, py = self.cell_point(index)
        click(px, py, modifiers=modifiers)
        cell = self.cell(index)
        wait_until(lambda: has_state(cell, "selected"), f"cell {index} to be selected")
        return cell

    def focus(self, control):
        """Clicks into a control, as a user would, and waits until it holds the focus."""
        cx, cy, cw, ch = extents(control)
        click(cx + min(cw // 2, 20), cy + ch // 2)
        wait_until(lambda: has_state(control, "focused"), f"the control {control.name!r} to hold the focus")
        return control

    def press(self, control):
        """Clicks a button (or a check box) near its left end, as a user would."""
        cx, cy, cw, ch = extents(control)
        click(cx + min(cw // 2, 20), cy + ch // 2)

    def menu_item(self, name_prefix):
        """The menu bar's item whose name begins so ("Undo" reads "Undo <what>" while there is a step)."""
        window = self.window()
        return wait_until(lambda: next(iter(find_all(window, "menu item", name_prefix=name_prefix)), None),
                          f"a menu item {name_prefix!r}...")

    def type_into(self, name, chars):
        """Replaces the text of the text field of that name with chars, typed, and waits until it reads so."""
        field = self.focus(self.control(name, "text"))
        key("ctrl+a", "BackSpace")
        wait_until(lambda: text(field) == "", f"the field {name!r} to be empty")
        type_text(chars)
        wait_until(lambda: text(field) == chars,
                   lambda: f"the field {name!r} to read {chars!r} (it reads {text(field)!r})")
        return field

    def dialog(self, title):
        """Waits for the editor's top-level window of that title (a dialog, a message box) in AT-SPI."""
        app = self.app()
        return wait_until(lambda: self._alive() and top_level(app, title), f'the editor\'s window "{title}" in AT-SPI')

    def message_box(self, message):
        """Waits for a message box whose text holds message and returns it."""
        app = self.app()

        def box():
            self._alive()
            for window in children(app):
                if window is not None and role(window) in ("alert", "dialog") and descendants(
                        window, lambda a: message in a.name):
                    return window
            return None

        return wait_until(box, f"a message box of the editor saying {message!r}")


class EditorTestCase(ViewerTestCase):
    """A case that starts editors (and viewers); they end with the case, whatever its outcome."""

    def start_editor(self, path=None, **kwargs):
        editor = self.session.start_editor(path=path, **kwargs)
        self.viewers.append(editor)
        return editor
