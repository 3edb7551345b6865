"""The editor's Problems list as a teacher meets it: the bundled table with a caption shown twice and a
pale text, read through AT-SPI. The two warnings come first and alone, the dock's title counts them,
Show notes (Alt+N) adds the notes after them and takes them away again, and Enter on a row selects its
cells."""

import json
import subprocess

from harness import (
    EditorTestCase,
    bundled_table,
    children,
    click,
    descendants,
    extents,
    has_state,
    key,
    screenshot,
    tbftool_json,
    viewer_binary,
    wait_until,
)

CHLORINE = 38
BROMINE = 56  # below chlorine
HYDROGEN = 18
SAME_CAPTION = 'grid row 3, column 17 and grid row 4, column 17: the same caption "Cl"'
# Green text 0x7CAC7C on hydrogen's light green 0xA0FFA0 contrasts 2.15 : 1.
PALE_HYDROGEN = "H: the text is hard to read on its background (contrast 2.1 : 1, needs 4.5 : 1)"
WARNINGS = [PALE_HYDROGEN, SAME_CAPTION]


class ProblemsListTest(EditorTestCase):
    def table_with_two_warnings(self):
        """The bundled table, bromine captioned "Cl" and hydrogen's text pale, built by tbftool."""
        table = tbftool_json(bundled_table())
        cells = {c["cell"]: c for c in table["cells"]}
        cells[BROMINE]["Symbol"] = {"type": 8, "value": "Cl"}
        cells[HYDROGEN]["ForeColor"] = "0x007CAC7C"
        folder = self.session.new_case_folder()
        source, path = folder / "table.json", folder / "table.tbf"
        source.write_text(json.dumps(table), encoding="utf-8")
        subprocess.run([str(viewer_binary().parent / "tbftool"), "build", str(source), str(path)], check=True,
                       capture_output=True, timeout=60)
        return path

    def test_warnings_stand_out_and_notes_come_on_request(self):
        editor = self.start_editor(self.table_with_two_warnings())
        editor.wait_title("table.tbf")
        editor.wait_active(editor.title())
        problems = editor.control("Problems", "list")

        def rows():
            return [item.name for item in children(problems)]

        # Hydrogen, in grid row 1, before the two halogens in rows 3 and 4; no notes.
        wait_until(lambda: rows() == WARNINGS, lambda: f"the two warnings alone (the list reads {rows()!r})")
        # A screen reader tells a warning from a note without seeing the icon.
        self.assertEqual([item.description for item in children(problems)], ["Warning", "Warning"])
        window = editor.window()
        wait_until(lambda: descendants(window, lambda a: a.name == "Problems (2)"), "the dock's title Problems (2)")
        shown = screenshot("problems-notes-hidden")
        print(f"\nscreenshot of the Problems list with notes hidden: {shown}")

        # Alt+N: the notes after the warnings, the title unchanged.
        notes = editor.control("Show notes", "check box")
        self.assertFalse(has_state(notes, "checked"))
        key("alt+n")
        wait_until(lambda: has_state(notes, "checked"), "Show notes to be checked")
        wait_until(lambda: len(rows()) > 2, "the notes in the list")
        self.assertEqual(rows()[:2], WARNINGS)
        self.assertIn("As: nearly full, 8 characters left", rows())
        self.assertEqual({item.description for item in children(problems)[2:]}, {"Note"})
        self.assertTrue(descendants(window, lambda a: a.name == "Problems (2)"), "notes are not counted")
        key("alt+n")
        wait_until(lambda: rows() == WARNINGS, lambda: f"the notes gone again (the list reads {rows()!r})")

        # A click on the row of the caption shown twice, then Enter: both cells are selected.
        row = next(item for item in children(problems) if item.name == SAME_CAPTION)
        x, y, w, h = extents(row)
        click(x + min(w // 2, 40), y + h // 2)
        wait_until(lambda: has_state(row, "selected"), "the row to be selected")
        key("Return")
        for index in (CHLORINE, BROMINE):
            cell = editor.cell(index)
            wait_until(lambda: has_state(cell, "selected"), f"cell {index} to be selected")
