"""The table on a projector: zoom by the keys, type to find, on the real viewer with the bundled table."""

from harness import (
    TABLE_CLIENT,
    TABLE_TITLE,
    EventLog,
    ViewerTestCase,
    extents,
    find,
    geometry,
    key,
    move_pointer,
    pixel,
    screenshot,
    type_text,
    wait_until,
)

GRID_NAME = "Periodic Table of Elements"
IRON = 65  # "Fe" in the bundled table


def place_of(index):
    if index >= 199:
        return 0, index - 199
    return (index - 1) // 18 + 1, 17 - (index - 1) % 18


def quick_info_of(cell):
    """What the quick-info line shows for a cell, from what the cell tells a reader."""
    return cell.description or cell.name


class ProjectorCase(ViewerTestCase):
    def setUp(self):
        super().setUp()
        self.viewer = self.start_viewer()
        self.viewer.wait_active(TABLE_TITLE)
        self.wid = self.viewer.x_window(TABLE_TITLE)
        window = self.viewer.window(TABLE_TITLE)
        grid = wait_until(lambda: find(window, "panel", GRID_NAME), "the grid")
        self.table = grid.queryTable()
        self.viewer.quick_info_label()  # found by its place at actual size, and kept

    def cell(self, index):
        return self.table.getAccessibleAt(*place_of(index))

    def wait_cell_size(self, index, size):
        acc = self.cell(index)
        return wait_until(lambda: extents(acc)[2:] == size and extents(acc),
                          lambda: f"cell {index} to be {size} on the screen (it is {extents(acc)[2:]})")

    def hover(self, index):
        """The pointer onto a cell by its extents on the screen, in and then a step within it."""
        cx, cy, cw, ch = extents(self.cell(index))
        move_pointer(cx + cw // 2 - 3, cy + ch // 2)
        move_pointer(cx + cw // 2 + 2, cy + ch // 2)


class ZoomTest(ProjectorCase):
    def test_ctrl_equals_twice_makes_the_window_and_its_cells_half_as_large_again_and_ctrl_0_restores_it(self):
        wx, wy, ww, wh = geometry(self.wid)
        menu = wh - TABLE_CLIENT[1]
        self.wait_cell_size(40, (33, 25))

        key("ctrl+equal")
        self.wait_cell_size(40, (41, 31))  # 125 %
        key("ctrl+equal")
        cx, cy, _, _ = self.wait_cell_size(40, (49, 37))  # 150 %
        zx, zy, zw, zh = wait_until(lambda: geometry(self.wid)[2] != ww and geometry(self.wid),
                                    "the table window to change its size")
        # The client area is 150 % of 593 x 337, within the pixel that rounding takes; the menu bar
        # keeps its height, and the window its top-left corner.
        self.assertLessEqual(abs(zw - 1.5 * TABLE_CLIENT[0]), 1)
        self.assertLessEqual(abs(zh - menu - 1.5 * TABLE_CLIENT[1]), 1)
        self.assertEqual((zx, zy), (wx, wy))
        # Each cell stands where the grid's layout puts it, scaled: cell 40 is grid row 3, column 14.
        origin = (zx, zy + menu)
        self.assertEqual((cx - origin[0], cy - origin[1]), (684, 132))  # 150 % of (456, 88)
        self.assertEqual(extents(self.cell(199))[2:], (49, 25))

        # The hover rule and the keys, at 150 %.
        self.hover(40)
        self.viewer.wait_quick_info(quick_info_of(self.cell(40)))
        focus = EventLog("focus:")
        try:
            key("Left")
            focus.wait_for(lambda kind, r, name, _: kind == "focus:" and name == self.cell(41).name,
                           "the focus to reach cell 41")
            self.viewer.wait_quick_info(quick_info_of(self.cell(41)))
        finally:
            focus.stop()

        key("ctrl+0")
        wait_until(lambda: geometry(self.wid) == (wx, wy, ww, wh),
                   lambda: f"the table window back at {(wx, wy, ww, wh)} (it is {geometry(self.wid)})")
        self.wait_cell_size(40, (33, 25))

    def test_at_two_hundred_percent_captions_and_borders_are_crisp(self):
        key("ctrl+equal", "ctrl+equal", "ctrl+equal", "ctrl+equal")
        cx, cy, cw, ch = self.wait_cell_size(IRON, (65, 49))
        self.viewer.wait_active(TABLE_TITLE)
        shot = screenshot("zoom200")
        print(f"\nthe table window at 200 %: {shot}")
        # A border drawn at the new size is one black line between two cells' own colours; a picture
        # magnified from actual size would have a two-pixel or blurred line.
        y = cy + ch // 2
        left = pixel(cx - 1, y)
        self.assertEqual(pixel(cx, y), (0, 0, 0))
        self.assertNotEqual(left, (0, 0, 0))
        self.assertNotEqual(pixel(cx + 1, y), (0, 0, 0))
        self.assertEqual(pixel(cx - 2, y), left)


class TypeToFindTest(ProjectorCase):
    def test_typing_fe_makes_iron_current_and_a_reader_hears_it(self):
        focus = EventLog("focus:")
        try:
            iron = self.cell(IRON)
            type_text("Fe")
            focus.wait_for(lambda kind, r, name, _: kind == "focus:" and name == iron.name,
                           f"a focus event naming iron ({iron.name!r})")
            self.viewer.wait_quick_info(quick_info_of(iron))
            self.assertTrue(quick_info_of(iron).startswith("26 Fe Iron"))
            self.viewer.wait_active(TABLE_TITLE)
        finally:
            focus.stop()
