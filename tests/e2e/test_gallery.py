"""A gallery table as a class meets it in the viewer: its colours on the screen, its cells and its key
through AT-SPI, and the quick info under the pointer."""

import re

from harness import (
    TABLE_TITLE,
    TableWindow,
    ViewerTestCase,
    extents,
    find,
    grid_cell,
    pixel,
    tbftool_json,
    viewer_binary,
    wait_until,
)
from tbf import cell_place

GRID_NAME = "Periodic Table of Elements"
MERCURY, BROMINE, IRON, NEON = 97, 56, 65, 19
KEY_ROW = range(198, 180, -1)  # grid row 11, left to right


def gallery(name):
    """A table of the gallery that the build made beside the viewer under test."""
    return viewer_binary().parent / "tables" / name


def colour(stored):
    """A stored 0x00BBGGRR colour as (red, green, blue)."""
    value = int(stored, 16)
    return value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF


def reads(cell):
    """(name, description) of a cell as a reader gets it: a quick info that names the caption stands for
    both; otherwise the caption, then the quick info."""
    caption, quick_info = cell["Symbol"]["value"], cell["QuickInfo"]
    if quick_info and re.search(rf"(^|\W){re.escape(caption)}(\W|$)", quick_info):
        return quick_info, ""
    return caption, quick_info


class GalleryTest(ViewerTestCase):
    def test_the_state_table_shows_its_colours_and_reads_its_cells_and_key(self):
        path = gallery("state-at-25C.tbf")
        cells = tbftool_json(path)["cells"]
        viewer = self.start_viewer(args=(str(path),))
        table = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid = wait_until(lambda: find(viewer.window(TABLE_TITLE), "panel", GRID_NAME), "the viewer's grid")
        gx, gy, _, _ = extents(grid)

        # The elements: their colours on the screen, inside the border and clear of the caption, and
        # what a reader hears of them.
        liquid, gas = colour(cells[MERCURY - 1]["BackColor"]), colour(cells[NEON - 1]["BackColor"])
        self.assertNotEqual(liquid, gas)
        for index, expected in ((MERCURY, liquid), (BROMINE, liquid), (NEON, gas), (IRON, None)):
            with self.subTest(cell=index):
                shown = wait_until(lambda: grid_cell(grid, index), f"cell {index} in the grid")
                self.assertEqual((shown.name, shown.description), reads(cells[index - 1]))
                px, py, _, _ = cell_place(index)
                self.assertEqual(pixel(gx + px + 3, gy + py + 3), colour(cells[index - 1]["BackColor"]))
                if expected:
                    self.assertEqual(colour(cells[index - 1]["BackColor"]), expected)
        self.assertEqual(grid_cell(grid, MERCURY).name, "80 Hg Mercury \u2013 liquid at 25 \u00b0C")

        # The key, left to right: four cells in the state's colours; the row's other key cells hidden.
        key = []
        for index in KEY_ROW:
            shown = grid_cell(grid, index)
            if cells[index - 1]["Hidden"] == -1:
                self.assertIsNone(shown, f"hidden cell {index} shows")
                continue
            self.assertIsNotNone(shown, f"key cell {index} does not show")
            key.append((shown.name, shown.description))
            px, py, _, _ = cell_place(index)
            self.assertEqual(pixel(gx + px + 3, gy + py + 3), colour(cells[index - 1]["BackColor"]))
        self.assertEqual(key, [("(s)", "State at 25 \u00b0C: solid"), ("(l)", "State at 25 \u00b0C: liquid"),
                               ("(g)", "State at 25 \u00b0C: gas"), ("?", "State at 25 \u00b0C: unknown")])
        self.assertEqual(colour(cells[KEY_ROW[5] - 1]["BackColor"]), liquid)  # "(l)"

        # Under the pointer, the quick-info line says what the colour means.
        table.hover(MERCURY)
        viewer.wait_quick_info("80 Hg Mercury \u2013 liquid at 25 \u00b0C")
        table.hover(KEY_ROW[5])
        viewer.wait_quick_info("State at 25 \u00b0C: liquid")
        viewer.assert_no_message_box()
