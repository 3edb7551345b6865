"""The editor after a crash, and its worksheet export, on the real program.

An edit, then kill -9: the next start offers the table, and Recover brings the edit back, unsaved.
A blank-captions PDF exported through the Export dialog: pdftotext finds no symbol on it, and
pdftoppm shows the coloured cells.
"""

import os
import shutil
import signal
import subprocess
from pathlib import Path

from harness import (
    REPO,
    ViewerTestCase,
    _end_with_parent,
    application,
    bundled_table,
    find,
    find_all,
    has_state,
    key,
    text,
    type_text,
    wait_until,
    wait_window,
    window_title,
)

EDITOR = "Tabuloscope Editor"
# Where the lead wants to look at the worksheet page; written when its folder exists.
WORKSHEET_PNG = Path(os.environ.get("TABULO_WORKSHEET_PNG", "/work/wt/briefs/worksheet.png"))


def editor_binary():
    return Path(os.environ.get("TABULO_EDITOR", REPO / "build" / "tabuloscope-editor")).resolve()


class Editor:
    """One editor process; the case's folders (home, state) outlive it, so a restart finds its recovery copy."""

    def __init__(self, session, case, args=()):
        env = dict(session.env)
        env.update(
            {
                "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "HOME": str(case / "home"),
                "XDG_CONFIG_HOME": str(case / "config"),
                "XDG_STATE_HOME": str(case / "state"),
            }
        )
        (case / "home").mkdir(exist_ok=True)
        self._log = open(case / "editor.log", "ab")
        self.process = subprocess.Popen(
            [os.fsencode(editor_binary())] + [os.fsencode(a) for a in args], env=env, cwd=case / "home",
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log, start_new_session=True,
            preexec_fn=_end_with_parent)

    def app(self):
        return wait_until(lambda: application(self.process.pid), "the editor on the accessibility bus")

    def window(self, title):
        def found():
            for w in (self.app().getChildAtIndex(i) for i in range(self.app().childCount)):
                if w is not None and w.name == title:
                    return w
            return None

        return wait_until(found, f'the editor\'s window "{title}"')

    def wait_title(self, title):
        return wait_window(title, self.process.pid)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()


def press(acc):
    """Activates a button or check box as a screen reader would."""
    acc.queryAction().doAction(0)


def set_text(acc, value):
    """Types value into a text field in place of what it holds."""
    acc.queryComponent().grabFocus()
    wait_until(lambda: has_state(acc, "focused"), f'the focus in "{acc.name}"')
    key("ctrl+a")
    type_text(value)


class EditorRecoveryTest(ViewerTestCase):
    def setUp(self):
        super().setUp()
        self.case = self.session.new_case_folder()
        self.editors = []
        self.table = self.case / "Klasse 7b.tbf"
        shutil.copyfile(bundled_table(), self.table)

    def tearDown(self):
        for editor in self.editors:
            editor.stop()
        super().tearDown()

    def start(self, *args):
        editor = Editor(self.session, self.case, args)
        self.editors.append(editor)
        return editor

    def recovery_copies(self):
        folder = self.case / "state" / "tabuloscope" / "recovery"
        return sorted(folder.glob("*.recovery")) if folder.is_dir() else []

    def caption_field(self, editor, title):
        return find(editor.window(title), "text", "Caption")

    def test_an_edit_survives_kill_9_and_recover_brings_it_back_unsaved(self):
        saved_title = f"Klasse 7b.tbf - {EDITOR}"
        unsaved_title = f"Klasse 7b.tbf* - {EDITOR}"
        first = self.start(str(self.table))
        first.wait_title(saved_title)
        caption = self.caption_field(first, saved_title)
        self.assertEqual(text(caption), "He")  # cell 1 is selected
        set_text(caption, "Qx")
        first.wait_title(unsaved_title)

        # Within two seconds (waited for generously), the copy holds the edit and the file's name.
        copy = wait_until(
            lambda: next((c for c in self.recovery_copies() if b'"value": "Qx"' in c.read_bytes()), None),
            "a recovery copy with the edit")
        self.assertIn(os.fsencode(str(self.table)).replace(b" ", b"%20"), copy.read_bytes())
        before = self.table.read_bytes()

        os.kill(first.process.pid, signal.SIGKILL)
        first.process.wait()
        self.assertEqual(self.recovery_copies(), [copy], "the copy outlives the editor")
        self.assertEqual(self.table.read_bytes(), before, "the user's file is untouched")

        second = self.start()
        box = second.window("Recover Table")
        # The box names the table's file and when it was kept.
        said = " ".join(label.name for label in find_all(box, "label"))
        self.assertIn('"Klasse 7b.tbf"', said)
        self.assertIn("were kept, as they were at", said)
        press(find(box, "push button", "Recover"))

        second.wait_title(unsaved_title)
        self.assertEqual(text(self.caption_field(second, unsaved_title)), "Qx")
        # The old copy is gone; the editor keeps its own now.
        wait_until(lambda: self.recovery_copies() and copy not in self.recovery_copies(), "the editor's own copy")

    def test_a_worksheet_pdf_exported_from_the_dialog_has_colours_and_no_symbols(self):
        title = f"Klasse 7b.tbf - {EDITOR}"
        editor = self.start(str(self.table))
        editor.wait_title(title)
        editor.window(title)
        key("ctrl+shift+e")
        dialog = editor.window("Export")
        pdf = self.case / "Klasse 7b worksheet.pdf"
        set_text(find(dialog, "text", "File"), str(pdf))
        press(find(dialog, "check box", "Blank captions (a worksheet)"))
        press(find(dialog, "check box", "White background"))
        press(find(dialog, "push button", "Export"))
        wait_until(lambda: pdf.exists() and pdf.stat().st_size > 0, "the exported PDF")

        words = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.split()
        self.assertEqual(words, [], "no symbol and no quick info on a worksheet")
        page = self.case / "worksheet"
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, page], check=True)
        png = page.with_suffix(".png")
        colours = set(subprocess.run(
            ["convert", png, "-format", "%c", "histogram:info:-"], capture_output=True, check=True
        ).stdout.decode().split("\n"))
        self.assertGreater(len(colours), 8, "the cells keep their colours")
        if WORKSHEET_PNG.parent.is_dir():
            shutil.copyfile(png, WORKSHEET_PNG)
        self.assertEqual(window_title(editor.wait_title(title)), title, "an export leaves the table saved")
