"""The table on a projector: zoom by the keys, type to find, on the real viewer with the bundled table."""

from harness import (
    PROPERTIES_TITLE,
    TABLE_CLIENT,
    TABLE_TITLE,
    EventLog,
    ViewerTestCase,
    extents,
    find,
    frame_extents,
    geometry,
    has_state,
    key,
    move_pointer,
    pixel,
    screenshot,
    type_text,
    wait_until,
    x,
)

GRID_NAME = "Periodic Table of Elements"
IRON = 65  # "Fe" in the bundled table
LANTHANUM = 159  # "La", under group 3 below the main table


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


def scaled(pixels, percent):
    """A length of the layout at a zoom: its last pixel scaled, as the viewer scales edges."""
    return int((pixels - 1) * percent / 100 + 0.5) + 1


def meets(a, b):
    """Whether two rectangles (x, y, width, height) share a pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


TABLE_PLACE = (215, 36, 593, 337 + 19)  # the client area at 215, 55, under a menu bar of 19 pixels
PROPERTIES_PLACE = (285, 430, 439, 275)
PROPERTIES_SIZE = PROPERTIES_PLACE[2:]


class ProjectorScreenTest(ProjectorCase):
    """On a 1920 x 1080 projector screen, where the table window grows to 300 %."""

    screen = (1920, 1080)

    # At each step of the table's zoom: the properties window's zoom and how many visible cells of
    # the bundled table it covers, frame included. Up to 200 % some place covers none (below the
    # table window, or under its quick-info line); from 250 % on none does, and at actual size the
    # window covers as few as can be: the ends of the f-block and the legend.
    STEPS = ((100, 100, 0), (125, 125, 0), (150, 150, 0), (175, 150, 0), (200, 125, 0), (250, 100, 9),
             (300, 100, 5))

    def setUp(self):
        super().setUp()
        self.properties_wid = self.viewer.x_window(PROPERTIES_TITLE)
        self.properties = self.viewer.window(PROPERTIES_TITLE)
        self.quick_info = self.viewer.quick_info_label()

    def properties_frame(self):
        """The properties window on the screen, frame included: its extents and the desktop's frame."""
        px, py, pw, ph = extents(self.properties)
        left, right, top, bottom = frame_extents(self.properties_wid)
        return px - left, py - top, pw + left + right, ph + top + bottom

    def zoom_to(self, percent, properties_percent):
        """Ctrl+= up to a step; waits until both windows have their sizes and the desktop has them too."""
        while extents(self.cell(40))[2] < scaled(33, percent):
            before = extents(self.cell(40))[2]
            key("ctrl+equal")
            wait_until(lambda: extents(self.cell(40))[2] != before, f"a zoom step towards {percent} %")
        self.wait_cell_size(40, (scaled(33, percent), scaled(25, percent)))
        self.wait_placed(tuple(scaled(n, properties_percent) for n in PROPERTIES_SIZE))

    def wait_placed(self, size):
        def placed():
            now = extents(self.properties)
            return now[2:] == size and geometry(self.properties_wid) == now and geometry(self.wid)[2] > 0 and now
        return wait_until(placed, lambda: f"the properties window at {size} on the screen "
                          f"(AT-SPI: {extents(self.properties)}, X: {geometry(self.properties_wid)})")

    def covered(self, cells):
        frame = self.properties_frame()
        return [i for i in cells if meets(frame, extents(self.cell(i)))]

    def test_at_every_step_the_properties_window_covers_only_what_it_must(self):
        visible = [i for i in range(1, 217) if has_state(self.cell(i), "showing")]
        self.assertEqual(len(visible), 148)  # the bundled table: 118 elements, 18 groups, 2 marks, 10 legend
        width, height = self.screen
        for percent, properties_percent, cells in self.STEPS:
            with self.subTest(zoom=percent):
                self.zoom_to(percent, properties_percent)
                frame = self.properties_frame()
                # Wholly on the screen, clear of the quick-info line and of the current cell (1).
                self.assertGreaterEqual(min(frame[:2]), 0)
                self.assertLessEqual(frame[0] + frame[2], width)
                self.assertLessEqual(frame[1] + frame[3], height)
                self.assertFalse(meets(frame, extents(self.quick_info)), f"{frame} over the quick-info line")
                self.assertEqual(len(self.covered(visible)), cells, f"the window at {frame}")
                self.assertNotIn(1, self.covered(visible))
                if percent in (200, 300):
                    print(f"\nthe windows at {percent} % on {width} x {height}: {screenshot(f'projector{percent}')}")

        # Ctrl+0: both windows exactly at their own places again.
        key("ctrl+0")
        wait_until(lambda: geometry(self.wid) == TABLE_PLACE and geometry(self.properties_wid) == PROPERTIES_PLACE,
                   lambda: f"the windows back at {TABLE_PLACE} and {PROPERTIES_PLACE} "
                   f"(they are at {geometry(self.wid)} and {geometry(self.properties_wid)})")
        self.assertEqual(extents(self.properties), PROPERTIES_PLACE)

    def type_at_three_hundred_percent(self, symbol, index):
        """Types a symbol at 300 %; returns the properties window before and after, and the cell's place."""
        self.zoom_to(300, 100)
        before = self.properties_frame()
        cell = self.cell(index)
        key("shift+" + symbol[0].lower())
        key(symbol[1])
        self.viewer.wait_quick_info(quick_info_of(cell))
        self.assertEqual(quick_info_of(cell).split()[1], symbol)
        self.wait_placed(tuple(PROPERTIES_SIZE))
        return before, self.properties_frame(), extents(cell)

    def test_at_three_hundred_percent_typing_fe_leaves_iron_uncovered(self):
        before, after, iron = self.type_at_three_hundred_percent("Fe", IRON)
        self.assertFalse(meets(after, iron), f"the properties window at {after} over iron at {iron}")
        self.assertEqual(after, before)  # it was not over iron: it stays

    def test_at_three_hundred_percent_typing_la_moves_the_window_off_lanthanum(self):
        before, after, lanthanum = self.type_at_three_hundred_percent("La", LANTHANUM)
        self.assertTrue(meets(before, lanthanum), f"the properties window at {before}, lanthanum at {lanthanum}")
        self.assertFalse(meets(after, lanthanum), f"the properties window at {after} over lanthanum")
        self.assertFalse(meets(after, extents(self.quick_info)))

    def test_a_window_the_user_moved_keeps_that_place_until_ctrl_0(self):
        # Dragged by its title bar, 300 pixels right and 200 down.
        px, py, pw, _ = extents(self.properties)
        _, _, top, _ = frame_extents(self.properties_wid)
        grab = (px + pw // 3, py - top // 2)
        x("xdotool", "mousemove", *grab, "mousedown", 1)
        for step in range(1, 11):
            move_pointer(grab[0] + 30 * step, grab[1] + 20 * step)
        x("xdotool", "mouseup", 1)
        moved = wait_until(lambda: geometry(self.properties_wid)[:2] == (px + 300, py + 200)
                           and geometry(self.properties_wid),
                           lambda: f"the dragged window at {(px + 300, py + 200)} (it is at "
                           f"{geometry(self.properties_wid)})")
        move_pointer(self.screen[0] - 5, self.screen[1] - 5)

        # At 300 % it keeps its corner, with the table's zoom, moved up just far enough to lie on the
        # screen, whatever it covers.
        self.zoom_to(300, 300)
        self.assertEqual(extents(self.properties)[0], moved[0])
        frame = self.properties_frame()
        self.assertEqual(frame[1] + frame[3], self.screen[1])

        key("ctrl+0")
        wait_until(lambda: geometry(self.properties_wid) == PROPERTIES_PLACE,
                   lambda: f"the properties window back at {PROPERTIES_PLACE} (it is at {geometry(self.properties_wid)}"
                   f", moved by the user to {moved})")
