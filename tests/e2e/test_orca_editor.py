"""What Orca, the screen reader itself, speaks of the editor, as a blind teacher meets it with keys only.

Each case starts the editor on a small table, presses keys as a person presses them, waits until Orca
has spoken what the key should make it speak (the "SPEECH OUTPUT" lines of Orca's log after a mark)
and checks the words. Skipped, saying why, only when Orca cannot be installed.
"""

import unittest

import screen_reader
import tbf
from harness import EditorTestCase, key, type_text, wait_until

WHY_NOT = screen_reader.missing()

# Cell 1, the current cell after a load, is the rightmost of grid row 1; cell 2 beside it is hidden,
# cell 19 below it and cell 37 below that are shown. Selenium's comment takes most of its room.
SELENIUM = "34 Se Selenium"
NEON = "10 Ne Neon"
ARGON = "18 Ar Argon"
HIDDEN_PLACE = "grid row 1, column 17"
TABLE = tbf.Table(
    author="A Teacher",
    created_on="1 September 2026",
    cells={
        1: tbf.Cell("Se", SELENIUM, ("34 / Selenium", "78.97", "", "", "", "", "", "x" * 130)),
        19: tbf.Cell("Ne", NEON, ("10 / Neon", "20.18", "", "", "", "", "", "")),
        37: tbf.Cell("Ar", ARGON, ("18 / Argon", "39.95", "", "", "", "", "", "")),
    },
)
TOO_MANY = "1 character too many"
# The window's Tab stops after the grid, as Orca names them, and round to the grid.
TAB_STOPS = ("Author", "Created on", "Extra number", "Extra text", "Caption", "Kind", "Hidden", "Text colour",
             "Background colour", "Quick info", "Properties window", "Atomic Number / Name", "Relative Atomic Mass",
             "Melt / Boil (Freeze)", "Shell / Orbital", "Specific Gravity", "Discoverer, Year", "Isotopes",
             "Additional Comments", "Show notes", "Problems", SELENIUM)
# What Orca says of a stop that has no name: its role alone.
UNNAMED = ("text", "panel", "scroll pane", "filler", "push button", "combo box", "list", "check box")


@unittest.skipIf(WHY_NOT, f"Orca cannot run here: {WHY_NOT}")
class EditorOrcaTest(screen_reader.OrcaCase, EditorTestCase):
    def setUp(self):
        super().setUp()
        self.mark = self.orca.mark(f"start of {self.id()}")
        path = tbf.write(self.session.new_case_folder() / "class.tbf", TABLE)
        self.editor = self.start_editor(path)
        self.editor.wait_title("class.tbf")
        # The grid has the keyboard at start, and the reader names its current cell.
        self.orca.wait_said(self.mark, SELENIUM)

    def press(self, keys, *expected):
        """Presses the keys and waits until Orca has spoken the expected texts; returns what it spoke."""
        mark = self.orca.mark(keys)
        key(keys)
        return self.orca.wait_said(mark, *expected)

    @staticmethod
    def cells(said):
        """The utterances that name a cell of the table."""
        return [s for s in said if any(name in s for name in (SELENIUM, NEON, ARGON, HIDDEN_PLACE))]

    def test_start_up_names_the_current_cell(self):
        said = self.orca.since(self.mark)
        # The grid, then its current cell; not a table of 12 rows.
        self.assertFalse([s for s in said if "rows" in s or "table with" in s], said)
        self.assertLess(said.index("Cells panel."), next(i for i, s in enumerate(said) if SELENIUM in s), said)

    def test_left_down_and_up_each_speak_one_element(self):
        for keys, expected in (("Down", NEON), ("Down", ARGON), ("Up", NEON), ("Up", SELENIUM),
                               ("Left", HIDDEN_PLACE)):
            with self.subTest(keys=keys):
                said = self.press(keys, expected)
                # One cell, not the row it stands in.
                self.assertEqual(self.cells(said), [next(s for s in said if expected in s)], said)
        # The hidden cell says so, right after itself.
        at = next(i for i, s in enumerate(said) if HIDDEN_PLACE in s)
        self.assertEqual(said[at + 1].strip(" ."), "hidden", said)

    def test_shift_right_says_selected(self):
        self.press("Left", HIDDEN_PLACE)
        said = self.press("shift+Right", SELENIUM, "2 cells selected")
        # The cell the keyboard reached, once, then the count.
        self.assertEqual(len(self.cells(said)), 1, said)

    def test_alt_c_to_caption_speaks_the_whole_value(self):
        # Entered by its label's key, the field has its whole text selected, and Orca reads it whole,
        # then the room left, which its description holds.
        said = self.press("alt+c", "Caption text", "Se selected", "characters left in this cell")
        self.assertFalse([s for s in said if s.strip(" .") in ("S selected", "S")], said)

    def test_a_key_past_the_room_speaks_the_refusal_once(self):
        field = self.editor.control("Quick info", "text")
        self.press("alt+q", "Quick info")
        self.press("End")  # nothing to wait for but the key itself
        room = wait_until(lambda: field.description, "Quick info's description")
        left = int(room.split(" characters left")[0].split()[-1])
        type_text("y" * left)
        wait_until(lambda: " 0 characters left" in " " + field.description,
                   lambda: f"no room left (the description reads {field.description!r})")
        said = self.press("z", TOO_MANY)
        # Said once; the next key (a move) speaks its character and not the refusal again.
        after = self.press("Left", "y")
        self.assertEqual(len([s for s in said + after if TOO_MANY in s]), 1, said + after)

    def test_an_edit_then_left_and_right_speak_the_characters_and_nothing_from_problems(self):
        self.press("alt+c", "Caption")
        mark = self.orca.mark("typing Ne")
        # The same caption as the cell below: the Problems list gains a row, without a word.
        type_text("Ne")
        problems = self.editor.control("Problems", "list")
        wait_until(lambda: any('the same caption "Ne"' in (row.name or "") for row in problems),
                   "the Problems list to name the same caption")
        self.press("Left", "e")
        self.press("Left", "N")
        self.press("Right", "e")
        said = self.orca.since(mark)
        self.assertFalse([s for s in said if "Problems" in s or "same caption" in s or "List" in s], said)

    def test_ctrl_s_speaks_the_save(self):
        said = self.press("ctrl+s", "Saved class.tbf")
        self.assertEqual(len([s for s in said if "Saved class.tbf" in s]), 1, said)

    def test_the_kind_box_speaks_its_value(self):
        said = self.press("alt+k", "Kind combo box", "Text")
        # Its value after its name: the kind of the caption "Se".
        self.assertEqual(said[said.index("Kind combo box.") + 1].strip(" ."), "Text", said)

    def test_alt_down_opens_the_kind_list_on_its_current_item(self):
        self.press("alt+k", "Kind combo box", "Text")
        said = self.press("alt+Down", "Text")
        self.assertIn("Text", [s.strip(" .") for s in said], said)
        self.press("Escape", "Kind combo box")

    def test_menus_say_their_names_and_items_their_keys(self):
        said = self.press("alt+f", "New... Ctrl+N")
        # The menu that opened is named before its first item, as Orca names a Gtk application's menu.
        first_item = next(i for i, s in enumerate(said) if "New... Ctrl+N" in s)
        self.assertIn("File menu", " ".join(s.strip(" .") for s in said[:first_item]), said)
        self.press("Down", "Open... Ctrl+O")

    def test_tab_through_the_window_meets_no_unnamed_stop(self):
        # Each stop says its name (its label) as Orca lands on it, in the order Tab reaches them, and
        # the round ends on the grid's current cell: a stop with no name would stand in this list.
        for stop in TAB_STOPS:
            with self.subTest(stop=stop):
                said = self.press("Tab", stop)
                self.assertFalse([s for s in said if s.strip(" .") in UNNAMED], said)


if __name__ == "__main__":
    unittest.main()
