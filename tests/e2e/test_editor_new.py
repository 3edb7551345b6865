"""A new table as a teacher starts one, on a real X server with openbox: New's blank start, whose grid
says how to begin; three cells shown, captioned and given a quick info; Show in Viewer (F5), and the
viewer read through AT-SPI shows those three cells and no other. And the editor on a 1024 x 768
screen, the smallest the viewer supports: its window, frame and all, lies on the screen."""

from harness import (
    TABLE_TITLE,
    EditorTestCase,
    application,
    children,
    click,
    close_box,
    find,
    frame_extents,
    geometry,
    grid_cell,
    has_state,
    key,
    role,
    top_level,
    wait_until,
    window_ids,
    x,
)

# Hydrogen and helium at the ends of grid row 1, lithium below hydrogen.
CELLS = [(18, "H", "Hydrogen"), (1, "He", "Helium"), (36, "Li", "Lithium")]
HOW_TO_BEGIN = "All cells are hidden. Select a cell, untick Hidden and type its caption."


class BlankStartTest(EditorTestCase):
    def test_a_three_cell_table_from_the_blank_start_shows_in_the_viewer(self):
        editor = self.start_editor()
        editor.wait_title("Untitled")
        editor.wait_active(editor.title())

        key("ctrl+n")
        dialog = editor.dialog("New Table")
        blank = find(dialog, "radio button", "Blank table")
        key("alt+b")
        wait_until(lambda: has_state(blank, "checked"), "the Blank table start to be chosen")
        key("Return")
        wait_until(lambda: not window_ids("New Table", editor.pid), "the New Table dialog to close")
        grid = editor.grid()
        wait_until(lambda: grid.description == HOW_TO_BEGIN,
                   lambda: f"the grid to say how to begin (it says {grid.description!r})")

        for index, caption, quick_info in CELLS:
            cell = editor.click_cell(index)
            hidden = editor.control("Hidden", "check box")
            wait_until(lambda: has_state(hidden, "checked"), f"cell {index} to be hidden, as every cell is")
            editor.press(hidden)
            wait_until(lambda: not has_state(hidden, "checked"), "the Hidden box to be unticked")
            editor.type_into("Caption", caption)
            editor.type_into("Quick info", quick_info)
            wait_until(lambda: not cell.description.endswith("hidden"),
                       lambda: f"cell {index} to be shown (it reads {cell.name!r}, {cell.description!r})")
        wait_until(lambda: grid.description == "", "the line on how to begin to go")

        # Show in Viewer: the viewer, a program of its own, on the table as it stands.
        self.assertEqual(window_ids(TABLE_TITLE), [])
        key("F5")
        wid = wait_until(lambda: (window_ids(TABLE_TITLE) or [None])[0], "the viewer's table window")
        pid = int(x("xdotool", "getwindowpid", wid))
        viewer = wait_until(lambda: application(pid), "the viewer on the accessibility bus")
        table = wait_until(lambda: top_level(viewer, TABLE_TITLE), "the viewer's table window in AT-SPI")
        cells = find(table, "panel", "Periodic Table of Elements")

        def shown():
            return [c for c in children(cells) if c is not None and role(c) == "table cell"
                    and has_state(c, "showing")]

        wait_until(lambda: len(shown()) == len(CELLS),
                   lambda: f"three cells in the viewer (it shows {[c.name for c in shown()]})")
        for index, caption, quick_info in CELLS:
            seen = grid_cell(cells, index)
            self.assertIsNotNone(seen, f"cell {index} ({caption}) is not shown in the viewer")
            self.assertIn(quick_info, seen.name + " " + seen.description)

        click(*close_box(wid))
        wait_until(lambda: not window_ids(TABLE_TITLE), "the viewer to close")
        editor.wait_title("Untitled", modified=True)


class SmallestScreenTest(EditorTestCase):
    screen = (1024, 768)

    def test_the_window_and_its_frame_lie_on_the_screen(self):
        editor = self.start_editor()
        wid = editor.wait_title("Untitled")
        editor.wait_active(editor.title())
        left, right, top, bottom = frame_extents(wid)
        cx, cy, cw, ch = geometry(wid)
        frame = (cx - left, cy - top, cw + left + right, ch + top + bottom)
        self.assertGreaterEqual(frame[0], 0, frame)
        self.assertGreaterEqual(frame[1], 0, frame)
        self.assertLessEqual(frame[0] + frame[2], self.screen[0], frame)
        self.assertLessEqual(frame[1] + frame[3], self.screen[1], frame)
