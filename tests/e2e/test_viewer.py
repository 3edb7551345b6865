"""The viewer on a real X server with openbox: start-up, hover, the three windows, Open and Exit."""

import tbf
from fixtures import FIRST, SECOND
from harness import (
    ABOUT_TITLE,
    BOX_TITLE,
    PROPERTIES_TITLE,
    TABLE_TITLE,
    ActiveWindowLog,
    TableWindow,
    ViewerTestCase,
    click,
    close_box,
    find,
    find_all,
    geometry,
    key,
    wait_until,
    window_ids,
)

NOT_FOUND = "Default Tabuloscope file DEFAULT.TBF not found!"


class FixtureCase(ViewerTestCase):
    """Starts the viewer with FIRST as its DEFAULT.TBF and waits until the table window is active."""

    def start_with(self, table=FIRST):
        path = self.session.new_case_folder() / "fixture.tbf"
        tbf.write(path, table)
        viewer = self.start_viewer(table=path)
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        return viewer, grid

    def hover_and_check(self, viewer, grid, index, table=FIRST, showing=True):
        """Points at a cell and checks what the quick-info line and the properties window show."""
        cell = table.cells[index]
        grid.hover(index)
        viewer.wait_quick_info(cell.quick_info)
        viewer.wait_properties(cell.data, tbf.by_line(table), showing)
        viewer.wait_active(TABLE_TITLE)


class StartupTest(ViewerTestCase):
    def test_without_default_file_reports_it_then_shows_a_blank_table(self):
        viewer = self.start_viewer(table=None)
        box = viewer.message_box(NOT_FOUND)
        self.assertEqual(box.name, BOX_TITLE)
        # The start-up sequence runs before the table window is shown: only the box is up.
        self.assertEqual(window_ids(TABLE_TITLE, viewer.pid), [])
        viewer.wait_active(BOX_TITLE)

        key("Return")
        wait_until(lambda: not window_ids(BOX_TITLE, viewer.pid), "the message box to go after Enter")
        TableWindow(viewer)
        viewer.x_window(PROPERTIES_TITLE)
        viewer.wait_active(TABLE_TITLE)
        # The blank table: every row holds one blank and the by-line has neither author nor date.
        viewer.wait_properties([""] * 8, "Made by  on ")
        self.assertEqual(viewer.quick_info(), "")
        viewer.assert_no_message_box()


class RelativeArgumentTest(ViewerTestCase):
    def test_a_relative_name_is_looked_up_in_the_folder_the_viewer_was_started_in(self):
        # As typed in a terminal: "tabuloscope my.tbf" in the folder that holds my.tbf.
        here = self.session.new_case_folder()
        tbf.write(here / "my.tbf", FIRST)
        viewer = self.start_viewer(args=("my.tbf",), cwd=here)
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid.hover(20)
        viewer.wait_quick_info(FIRST.cells[20].quick_info)
        viewer.assert_no_message_box()


class HoverTest(FixtureCase):
    def test_hover_fills_the_quick_info_line_and_the_properties_window(self):
        viewer, grid = self.start_with()
        # Grid row 2, grid row 1 beside the hidden cell 3, and the top row.
        for index in (20, 2, 4, 200):
            with self.subTest(cell=index):
                self.hover_and_check(viewer, grid, index)


class PropertiesWindowTest(FixtureCase):
    def test_closed_by_its_close_box_it_comes_back_filled_on_the_next_hover(self):
        viewer, grid = self.start_with()
        self.hover_and_check(viewer, grid, 20)
        properties = viewer.x_window(PROPERTIES_TITLE)

        click(*close_box(properties))
        wait_until(lambda: not window_ids(PROPERTIES_TITLE, viewer.pid), "the properties window to close")
        wait_until(lambda: viewer.find_window(PROPERTIES_TITLE) is None,
                   "the closed properties window to leave the accessibility tree")
        self.assertTrue(viewer.running(), "closing the properties window ended the program")

        self.hover_and_check(viewer, grid, 19)
        viewer.x_window(PROPERTIES_TITLE)


class AboutWindowTest(FixtureCase):
    def test_keeps_the_focus_until_enter_dismisses_it(self):
        viewer, grid = self.start_with()
        self.hover_and_check(viewer, grid, 20)

        key("alt+a")
        about = viewer.wait_active(ABOUT_TITLE)
        px, py, pw, _ = geometry(viewer.x_window(PROPERTIES_TITLE))
        clicks = {
            "a cell": lambda: grid.click_cell(2),
            "the properties window": lambda: click(px + pw // 2, py + 5),  # beside its text boxes
        }
        for target, click_it in clicks.items():
            activations = ActiveWindowLog()
            try:
                mark = activations.mark()
                click_it()
                # The click activates the window, whose focus rule hands the activation back. Its
                # moment may be too short for the log to see (xprop reads the property after both
                # changes), but the activation must have moved and come back to the About window.
                wait_until(lambda: activations.since(mark) and activations.windows()[-1] == about,
                           lambda: f"the activation to move on a click on {target} and come back to the About "
                                   f"window (active windows since: {[hex(w) for w in activations.since(mark)]})")
            finally:
                activations.stop()
            viewer.wait_active(ABOUT_TITLE)
        self.assertEqual(viewer.quick_info(), FIRST.cells[20].quick_info,
                         "the pointer on a cell changed the quick-info line while the About window was up")

        key("Return")
        wait_until(lambda: not window_ids(ABOUT_TITLE, viewer.pid), "the About window to go after Enter")
        viewer.wait_active(TABLE_TITLE)
        self.hover_and_check(viewer, grid, 19)


class OpenTest(FixtureCase):
    def test_ctrl_o_shows_the_filter_and_loads_the_typed_file(self):
        viewer, grid = self.start_with()
        second = self.session.new_case_folder() / "SECOND.TBF"
        tbf.write(second, SECOND)
        self.hover_and_check(viewer, grid, 20)

        dialog = viewer.open_dialog()
        filters = find(dialog[1], "combo box", "Tabulocraftor Files (*.tbf)")
        self.assertEqual([item.name for item in find_all(filters, "list item")],
                         ["Tabulocraftor Files (*.tbf)", "All Files (*.*)"])
        viewer.choose_file(dialog, second)

        # A load clears the quick-info line; the grid then answers with the second file. The load
        # hid the properties window, and a cell that asks for it only keeps it as it was.
        viewer.wait_quick_info("")
        viewer.wait_active(TABLE_TITLE)
        self.hover_and_check(viewer, grid, 5, SECOND, showing=None)


class ExitTest(ViewerTestCase):
    def test_ctrl_q_ends_the_process(self):
        viewer = self.start_viewer()
        TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        key("ctrl+q")
        self.assertEqual(viewer.wait_exit(), 0, viewer.output())
        self.assertEqual(window_ids(TABLE_TITLE, viewer.pid), [])
