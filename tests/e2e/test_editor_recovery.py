"""The editor after a crash, and its worksheet export, on the real program.

An edit, then kill -9: the next start offers the table, and Recover brings the edit back, unsaved.
Started again from another folder, Recover then Ctrl+S saves the table where it was opened, never a
file of the same name in the folder the editor now starts in.
A blank-captions PDF exported through the Export dialog, its choices found by their names as a screen
reader finds them: pdftotext finds no element symbol on it, but the group numbers, the markers, the
colour key, the typed title and the name line; pdftoppm shows the coloured cells.
"""

import os
import shutil
import signal
import subprocess
from pathlib import Path

from harness import (
    EditorTestCase,
    atspi,
    bundled_table,
    editor_title,
    find,
    find_all,
    has_state,
    key,
    tbftool_json,
    text,
    type_text,
    wait_until,
    window_title,
)

# Where the lead wants to look at the worksheet page; written when its folder exists.
WORKSHEET_PNG = Path(os.environ.get("TABULO_WORKSHEET_PNG", "/work/wt/briefs/worksheet.png"))


def press(acc):
    """Activates a button or check box as a screen reader would."""
    acc.queryAction().doAction(0)


def set_text(acc, value):
    """Types value into a text field in place of what it holds."""
    acc.queryComponent().grabFocus()
    wait_until(lambda: has_state(acc, "focused"), f'the focus in "{acc.name}"')
    key("ctrl+a")
    type_text(value)


class EditorRecoveryTest(EditorTestCase):
    def setUp(self):
        super().setUp()
        self.case = self.session.new_case_folder()
        self.table = self.case / "Klasse 7b.tbf"
        shutil.copyfile(bundled_table(), self.table)

    def start(self, *args, **kwargs):
        # One case folder for every editor of the case: a restart finds the recovery copy.
        return self.start_editor(*args, case=self.case, **kwargs)

    def recovery_copies(self):
        folder = self.case / "state" / "tabuloscope" / "recovery"
        return sorted(folder.glob("*.recovery")) if folder.is_dir() else []

    def caption_field(self, editor):
        return editor.control("Caption", "text")

    def test_an_edit_survives_kill_9_and_recover_brings_it_back_unsaved(self):
        first = self.start(str(self.table))
        first.wait_title(self.table.name)
        caption = self.caption_field(first)
        self.assertEqual(text(caption), "He")  # cell 1 is selected
        set_text(caption, "Qx")
        first.wait_title(self.table.name, modified=True)

        # Within a second (waited for generously), the copy holds the edit and the file's name.
        copy = wait_until(
            lambda: next((c for c in self.recovery_copies() if b'"value": "Qx"' in c.read_bytes()), None),
            "a recovery copy with the edit")
        self.assertIn(os.fsencode(str(self.table)).replace(b" ", b"%20"), copy.read_bytes())
        before = self.table.read_bytes()

        os.kill(first.pid, signal.SIGKILL)
        first.process.wait()
        self.assertEqual(self.recovery_copies(), [copy], "the copy outlives the editor")
        self.assertEqual(self.table.read_bytes(), before, "the user's file is untouched")

        second = self.start()
        box = second.dialog("Recover Table")
        # The box names the table's file, its folder and when it was kept, by the local clock.
        said = " ".join(label.name for label in find_all(box, "label"))
        self.assertIn(f'"Klasse 7b.tbf" in the folder {self.table.parent}', said)
        self.assertRegex(said, r"were kept, as they were on .+ at \d\d?:\d\d(:\d\d)?\.")
        press(find(box, "push button", "Recover"))

        second.wait_title(self.table.name, modified=True)
        self.assertEqual(text(self.caption_field(second)), "Qx")
        # The old copy is gone; the editor keeps its own now.
        wait_until(lambda: self.recovery_copies() and copy not in self.recovery_copies(), "the editor's own copy")

    def test_recover_then_save_writes_the_table_where_it_was_opened(self):
        # Started in the table's folder on its name alone; after kill -9, started again from the home
        # folder, as a desktop launcher starts it, where another file of the same name lies.
        first = self.start(self.table.name, cwd=self.case)
        first.wait_title(self.table.name)
        set_text(self.caption_field(first), "Qx")
        first.wait_title(self.table.name, modified=True)
        wait_until(lambda: any(b'"value": "Qx"' in c.read_bytes() for c in self.recovery_copies()),
                   "a recovery copy with the edit")
        os.kill(first.pid, signal.SIGKILL)
        first.process.wait()
        decoy = self.case / "home" / self.table.name
        shutil.copyfile(bundled_table(), decoy)
        table_before, decoy_before = self.table.read_bytes(), decoy.read_bytes()

        second = self.start()
        box = second.dialog("Recover Table")
        said = " ".join(label.name for label in find_all(box, "label"))
        press(find(box, "push button", "Recover"))
        second.wait_active(editor_title(self.table.name, modified=True))
        key("ctrl+s")
        second.wait_title(self.table.name)

        self.assertEqual(decoy.read_bytes(), decoy_before, "the file where the editor started is left alone")
        self.assertNotEqual(self.table.read_bytes(), table_before)
        self.assertEqual(tbftool_json(self.table)["cells"][0]["Symbol"]["value"], "Qx")
        # The box said where the table would go.
        self.assertIn(f'"{self.table.name}" in the folder {self.case} was saved', said)

    def test_a_worksheet_pdf_exported_from_the_dialog_has_colours_and_no_symbols(self):
        title = editor_title(self.table.name)
        editor = self.start(str(self.table))
        editor.wait_title(self.table.name)
        editor.window()
        key("ctrl+shift+e")
        dialog = editor.dialog("Export")
        pdf = self.case / "Klasse 7b worksheet.pdf"
        set_text(find(dialog, "text", "File"), str(pdf))
        press(find(dialog, "check box", "Blank captions (a worksheet)"))
        lines = find(dialog, "check box", "Worksheet lines")
        wait_until(lambda: has_state(lines, "checked"), "the worksheet's lines along with blank captions")
        set_text(find(dialog, "text", "Worksheet title"), "Klasse 7b Quiz")
        fills = labelled(dialog, "combo box", "Fills:")  # Qt names a combo box by its text, and its label
        self.assertEqual(fills.name, "As in the table")
        key("alt+l")  # the label's access key
        wait_until(lambda: has_state(fills, "focused"), "the focus on Fills")
        key("Down")  # from "As in the table" to the light fills
        wait_until(lambda: fills.name.startswith("Light fills"), "Light fills chosen")
        press(find(dialog, "check box", "White background"))
        press(find(dialog, "push button", "Export"))
        wait_until(lambda: pdf.exists() and pdf.stat().st_size > 0, "the exported PDF")

        words = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.decode().split()
        cells = tbftool_json(self.table)["cells"]
        symbols = {c["Symbol"]["value"] for c in cells if c["Hidden"] != -1 and c["HideProperties"] == 0}
        kept = {c["Symbol"]["value"] for c in cells if c["Hidden"] != -1 and c["HideProperties"] != 0}
        self.assertGreater(len(symbols), 117)
        self.assertEqual(symbols & set(words), set(), "no element symbol on a worksheet")
        self.assertLessEqual(kept, set(words), "the group numbers, the markers and the colour key stay")
        for word in ("Name", "Class", "Date", "Klasse", "7b", "Quiz"):
            self.assertIn(word, words)
        page = self.case / "worksheet"
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, page], check=True)
        png = page.with_suffix(".png")
        colours = set(subprocess.run(
            ["convert", png, "-format", "%c", "histogram:info:-"], capture_output=True, check=True
        ).stdout.decode().split("\n"))
        self.assertGreater(len(colours), 8, "the cells keep their colours, lightened")
        if WORKSHEET_PNG.parent.is_dir():
            shutil.copyfile(png, WORKSHEET_PNG)
        self.assertEqual(window_title(editor.wait_title(self.table.name)), title, "an export leaves the table saved")


def labelled(acc, role_name, label):
    """The object below acc with that role that a screen reader reads with the label named `label`."""
    for candidate in find_all(acc, role_name):
        for relation in candidate.getRelationSet():
            if relation.getRelationType() == atspi().RELATION_LABELLED_BY and any(
                    relation.getTarget(i).name == label for i in range(relation.getNTargets())):
                return candidate
    raise AssertionError(f"no {role_name} labelled {label!r} below {acc.name!r}")
