"""What a screen reader reads and what the keyboard reaches, through AT-SPI on a real X server."""

import re

import tbf
from fixtures import FIRST, GAPS, SECOND
from harness import (
    PROPERTIES_TITLE,
    TABLE_TITLE,
    EventLog,
    TableWindow,
    ViewerTestCase,
    atspi,
    find,
    has_state,
    key,
    pixel,
    role,
    states,
    wait_until,
)

GRID_NAME = "Periodic Table of Elements"


def place_of(index):
    """(row, column) as the table reports them: row 0 is the top row, columns count from the left."""
    if index >= 199:
        return 0, index - 199
    return (index - 1) // 18 + 1, 17 - (index - 1) % 18


def reads(cell):
    """(name, description) of a fixture's cell: the caption, then the quick info, the caption said once.

    A quick-info text that names the caption stands for both.
    """
    if cell.quick_info and re.search(rf"(^|\W){re.escape(cell.symbol)}(\W|$)", cell.quick_info):
        return cell.quick_info, ""
    return cell.symbol, cell.quick_info


class ReaderCase(ViewerTestCase):
    def start_with(self, table):
        path = tbf.write(self.session.new_case_folder() / "fixture.tbf", table)
        viewer = self.start_viewer(table=path)
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        return viewer, grid

    def grid_table(self, viewer):
        # A panel with the table interface: a reader that sees a table reads whole rows on Up and Down.
        # Under load the grid may register a moment after its window: wait for it.
        window = viewer.window(TABLE_TITLE)
        return wait_until(lambda: find(window, "panel", GRID_NAME), f"the grid, a panel named {GRID_NAME!r}")


class CellsTest(ReaderCase):
    def test_every_cell_reads_as_its_caption_and_quick_info_and_hidden_ones_do_not_show(self):
        viewer, _ = self.start_with(FIRST)
        table = self.grid_table(viewer).queryTable()
        self.assertEqual((table.nRows, table.nColumns), (12, 18))
        for index in range(1, 217):
            cell = table.getAccessibleAt(*place_of(index))
            with self.subTest(cell=index):
                self.assertEqual(role(cell), "table cell")
                given = FIRST.cells.get(index)
                if given is None:
                    self.assertFalse(has_state(cell, "showing"), "a hidden cell is presented as showing")
                else:
                    self.assertEqual((cell.name, cell.description), reads(given))
                    self.assertTrue({"showing", "visible", "enabled"} <= states(cell), states(cell))

    def test_after_a_load_names_and_descriptions_follow_and_a_reader_hears_of_it(self):
        events = EventLog("object:property-change:accessible-name",
                          "object:property-change:accessible-description")
        try:
            viewer, _ = self.start_with(FIRST)
            second = tbf.write(self.session.new_case_folder() / "SECOND.TBF", SECOND)
            viewer.choose_file(viewer.open_dialog(), second)
            viewer.wait_quick_info("")
            cell = self.grid_table(viewer).queryTable().getAccessibleAt(*place_of(5))
            wait_until(lambda: (cell.name, cell.description) == reads(SECOND.cells[5]),
                       lambda: f"cell 5 to read as the second file's (it reads {cell.name!r}, {cell.description!r})")
            events.wait_for(lambda kind, r, name, _: kind.endswith("accessible-name") and r == "table cell"
                            and name == reads(SECOND.cells[5])[0], "a name change of cell 5")
            events.wait_for(lambda kind, r, name, _: kind.endswith("accessible-description") and r == "table cell"
                            and name == reads(SECOND.cells[5])[0], "a description change of cell 5")
            # Cell 20 is hidden in the second file.
            hidden = self.grid_table(viewer).queryTable().getAccessibleAt(*place_of(20))
            wait_until(lambda: not has_state(hidden, "showing"), "cell 20 to stop showing")
        finally:
            events.stop()

    def test_property_boxes_are_named_by_their_topics_and_labelled_by_their_labels(self):
        viewer, grid = self.start_with(FIRST)
        grid.hover(20)
        viewer.wait_properties(FIRST.cells[20].data, tbf.by_line(FIRST))
        shown = viewer.properties()
        topics = ["Atomic Number / Name", "Relative Atomic Mass", "Melt / Boil (Freeze)", "Shell / Orbital",
                  "Specific Gravity", "Discoverer, Year", "Isotopes", "Additional Comments"]
        pyatspi = atspi()
        for box, topic in zip(shown["boxes"], topics):
            with self.subTest(topic=topic):
                self.assertEqual(box.name, topic)
                labels = [r.getTarget(0).name for r in box.getRelationSet()
                          if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
                self.assertEqual(labels, [topic + " :"])


class KeyboardTest(ReaderCase):
    def test_the_keys_browse_over_hidden_cells_and_gaps_and_share_the_current_element_with_the_mouse(self):
        focus = EventLog("focus:", "object:state-changed:focused")
        try:
            viewer, grid = self.start_with(GAPS)
            table = self.grid_table(viewer).queryTable()

            def step(keys, index):
                """Presses the keys and waits until cell index holds the focus, as a reader hears it."""
                mark = focus.mark()
                key(keys)
                cell = GAPS.cells[index]
                focus.wait_for(lambda kind, r, name, _: kind == "focus:" and name == reads(cell)[0],
                               f"the focus to reach cell {index} ({cell.symbol})", since=mark)
                viewer.wait_quick_info(cell.quick_info)
                acc = table.getAccessibleAt(*place_of(index))
                self.assertTrue(has_state(acc, "focused"), f"cell {index} does not report the focus")
                viewer.wait_active(TABLE_TITLE)

            # After the load, element 1 (hidden, at the end of grid row 1) is current.
            step("Left", 2)
            step("Home", 18)  # over fifteen hidden cells
            step("Down", 36)
            step("Down", 72)  # over the empty grid row 3
            # The frame inside the cell stands out against its dark background.
            fx, fy = grid.cell_point(72)
            wait_until(lambda: pixel(fx - 15, fy) == (255, 255, 255), "a white frame inside cell 72's left border")
            step("Up", 36)
            step("Up", 18)
            step("Up", 199)
            key("Right")  # the top row's only cell: nothing to go to
            viewer.wait_properties(GAPS.cells[199].data, tbf.by_line(GAPS), showing=None)
            self.assertEqual(viewer.quick_info(), GAPS.cells[199].quick_info)

            # The mouse takes the current element, and the keys go on from there.
            grid.hover(19)
            viewer.wait_quick_info(GAPS.cells[19].quick_info)
            wait_until(lambda: pixel(fx - 15, fy) != (255, 255, 255), "the frame to go when the mouse moves")
            step("Left", 36)
            self.assertTrue(viewer.find_window(PROPERTIES_TITLE) is not None)
        finally:
            focus.stop()
