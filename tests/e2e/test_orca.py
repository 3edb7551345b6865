"""What Orca, the screen reader itself, speaks of the viewer on the bundled table.

Each case starts Orca, then the viewer, and presses keys; it waits until Orca has spoken what the key
should make it speak (the "SPEECH OUTPUT" lines of Orca's log after a mark) and checks the words.
Skipped, saying why, only when Orca cannot be installed.
"""

import unittest

import screen_reader
from harness import TABLE_TITLE, ViewerTestCase, key

WHY_NOT = screen_reader.missing()

# The bundled table: cell 1 is the rightmost cell of grid row 1; Down goes to cell 19 below it.
HELIUM = "2 He Helium - noble gas, group 18."
NEON = "10 Ne Neon - noble gas, group 18."
FLUORINE = "9 F Fluorine - reactive nonmetal, group 17."
GROUP_18 = "Group 18 - noble gases."
IRON = "26 Fe Iron - transition metal, group 8."
IRON_PROPERTIES = ("Atomic Number / Name: 26 / Iron", "Relative Atomic Mass: 55.845", "Melt / Boil (Freeze): ",
                   "Shell / Orbital: ", "Specific Gravity: ", "Discoverer, Year: ", "Isotopes: ",
                   "Additional Comments: ", "Made by ")


@unittest.skipIf(WHY_NOT, f"Orca cannot run here: {WHY_NOT}")
class OrcaTest(screen_reader.OrcaCase, ViewerTestCase):
    def setUp(self):
        super().setUp()
        self.mark = self.orca.mark(f"start of {self.id()}")
        self.viewer = self.start_viewer()
        self.viewer.wait_active(TABLE_TITLE)
        # The start-up announcement: once the table window is active, element 1's cell.
        self.orca.wait_said(self.mark, HELIUM)

    def tearDown(self):
        try:
            self.assertNotIn("text.", self.orca.since(self.mark), "Orca announced an unnamed text box")
        finally:
            super().tearDown()

    def press(self, keys, *expected):
        """Presses the keys and waits until Orca has spoken the expected texts; returns what it spoke."""
        mark = self.orca.mark(keys)
        key(keys)
        return self.orca.wait_said(mark, *expected)

    def element(self, said):
        """The utterances that name elements or groups (not the key echo, not the window)."""
        return [s for s in said if s[:1].isdigit() or s.startswith("Group ")]

    def test_each_arrow_move_speaks_the_element_once_and_an_edge_says_nothing(self):
        for keys, expected in (("Down", NEON), ("Left", FLUORINE), ("Right", NEON), ("Up", HELIUM),
                               ("Up", GROUP_18)):
            with self.subTest(keys=keys):
                # Up and Down too: one element, not the whole row, and its symbol once.
                said = self.press(keys, expected)
                self.assertEqual(self.element(said), [expected], said)
        # At the right end of the top row: nothing to go to, nothing said but the key; the next
        # move then starts from the same cell.
        mark = self.orca.mark("Right at the edge")
        key("Right")
        said = self.press("Down", HELIUM)
        self.assertEqual(self.element(self.orca.since(mark)), [HELIUM], self.orca.since(mark))

    def test_enter_speaks_the_eight_property_texts_and_the_by_line(self):
        self.press("Down", NEON)
        for keys in ("Down", "Down", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left"):
            key(keys)
        self.orca.wait_said(self.mark, IRON)
        said = self.press("Return", *IRON_PROPERTIES[:1])
        spoken = next(s for s in said if "Atomic Number / Name" in s)
        at = 0
        for part in IRON_PROPERTIES:
            found = spoken.find(part, at)
            self.assertGreaterEqual(found, 0, f"{part!r} after position {at} in {spoken!r}")
            at = found + len(part)
        self.assertEqual(self.element(said), [], said)  # the key moves nothing
        self.press("space", "Atomic Number / Name: 26 / Iron")

    def test_the_cell_is_spoken_again_after_the_controls_menu_and_the_open_dialog(self):
        self.press("Down", NEON)
        self.press("alt+c", "Open...")
        self.press("Escape", "Controls")  # back on the menu bar
        said = self.press("Escape", NEON)  # off the menu bar: the cell again
        self.assertEqual(self.element(said), [NEON], said)
        self.viewer.open_dialog()
        said = self.press("Escape", NEON)
        self.assertEqual(self.element(said), [NEON], said)
        self.viewer.wait_active(TABLE_TITLE)
