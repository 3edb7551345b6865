"""On a real desktop: no focus taken from another application, minimised windows come back, and a
file whose name is not UTF-8 opens."""

import os

import tbf
from fixtures import FIRST
from harness import (
    ABOUT_TITLE,
    PROPERTIES_TITLE,
    TABLE_TITLE,
    ActiveWindowLog,
    OtherApplication,
    TableWindow,
    ViewerTestCase,
    active_window,
    click,
    close_box,
    geometry,
    is_minimized,
    is_viewable,
    key,
    minimize,
    wait_until,
    window_ids,
)

# Cell 4 asks for the properties window to be hidden; the cell after it brings the window back.
HIDING = tbf.Table(
    author=FIRST.author,
    created_on=FIRST.created_on,
    cells={**FIRST.cells, 4: tbf.Cell("Dd", "4 Dd – hides the properties window", FIRST.cells[4].data,
                                      hide_properties=True)},
)


class DesktopCase(ViewerTestCase):
    def start_with(self, table=HIDING):
        path = tbf.write(self.session.new_case_folder() / "fixture.tbf", table)
        viewer = self.start_viewer(table=path)
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        return viewer, grid

    def hover(self, viewer, grid, index, showing=True):
        grid.hover(index)
        viewer.wait_quick_info(HIDING.cells[index].quick_info)
        viewer.wait_properties(HIDING.cells[index].data, tbf.by_line(HIDING), showing)

    def wait_restored(self, wid, what):
        wait_until(lambda: not is_minimized(wid) and is_viewable(wid), f"the {what} to be restored")

    def other_application(self):
        other = OtherApplication()
        self.addCleanup(other.stop)
        return other

    def minimise_towards(self, other, wid, what):
        """Minimises one of the program's windows just after the user came from another application.

        Openbox then gives the focus back to that application. (Were the focus to fall to another
        window of the program, its rule would hand the focus back and restore the window at once.)
        """
        other.activate()
        click(*self.title_bar(wid))
        wait_until(lambda: active_window() == wid, f"the {what} to be active")
        minimize(wid)
        wait_until(lambda: is_minimized(wid) and active_window() == other.wid,
                   f"the {what} to be minimised, and the other application active")

    @staticmethod
    def title_bar(wid):
        cx, cy, cw, _ = geometry(wid)
        return cx + cw // 3, cy - 8


class FocusStealingTest(DesktopCase):
    def test_hovering_from_another_application_leaves_it_active(self):
        viewer, grid = self.start_with()
        other = self.other_application()
        other.activate()
        activations = ActiveWindowLog()
        try:
            mark = activations.mark()
            self.hover(viewer, grid, 20)
            self.hover(viewer, grid, 2)
            # Cell 4 hides the properties window and cell 19 brings it back: mapped, not activated.
            self.hover(viewer, grid, 4, showing=False)
            self.hover(viewer, grid, 19)
            viewer.x_window(PROPERTIES_TITLE)
            self.assertEqual(active_window(), other.wid)
            self.assertEqual(set(activations.since(mark)) - {other.wid}, set(),
                             "a window of the program took the activation while the pointer crossed the table")
        finally:
            activations.stop()

        # Back in the program, the rules hold as before: a hover hands the focus to the table window.
        grid.click_cell(20)
        viewer.wait_active(TABLE_TITLE)

    def test_the_properties_window_returning_after_its_close_box_does_not_take_the_activation(self):
        viewer, grid = self.start_with()
        self.hover(viewer, grid, 20)
        click(*close_box(viewer.x_window(PROPERTIES_TITLE)))
        wait_until(lambda: not window_ids(PROPERTIES_TITLE, viewer.pid), "the properties window to close")
        other = self.other_application()
        other.activate()
        self.hover(viewer, grid, 19)
        viewer.x_window(PROPERTIES_TITLE)
        self.assertEqual(active_window(), other.wid)


class MinimisedTest(DesktopCase):
    def test_a_minimised_about_window_comes_back_on_a_click_on_the_table_or_the_properties(self):
        viewer, grid = self.start_with()
        other = self.other_application()
        self.hover(viewer, grid, 20)
        click(*self.title_bar(grid.wid))
        key("alt+a")
        about = viewer.wait_active(ABOUT_TITLE)

        self.minimise_towards(other, about, "About window")
        grid.click_cell(2)
        self.wait_restored(about, "About window")
        viewer.wait_active(ABOUT_TITLE)

        self.minimise_towards(other, about, "About window")
        px, py, pw, _ = geometry(viewer.x_window(PROPERTIES_TITLE))
        click(px + pw // 2, py + 5)  # into the properties window, beside its text boxes
        self.wait_restored(about, "About window")
        viewer.wait_active(ABOUT_TITLE)

        other.stop()  # so that the focus falls back to the program when the About window goes
        key("Return")
        wait_until(lambda: not window_ids(ABOUT_TITLE, viewer.pid), "the About window to go after Enter")
        viewer.wait_active(TABLE_TITLE)

    def test_a_minimised_properties_window_comes_back_when_the_rule_shows_it(self):
        viewer, grid = self.start_with()
        self.hover(viewer, grid, 20)
        properties = viewer.x_window(PROPERTIES_TITLE)
        minimize(properties)  # not the active window: the table window stays active
        wait_until(lambda: is_minimized(properties), "the properties window to be minimised")
        self.hover(viewer, grid, 4, showing=False)  # hidden while minimised
        self.hover(viewer, grid, 2)  # and shown again
        self.wait_restored(properties, "properties window")
        viewer.wait_active(TABLE_TITLE)

    def test_a_minimised_table_window_comes_back_when_the_properties_window_hands_on_the_focus(self):
        viewer, grid = self.start_with()
        other = self.other_application()
        self.hover(viewer, grid, 20)
        self.minimise_towards(other, grid.wid, "table window")
        px, py, pw, _ = geometry(viewer.x_window(PROPERTIES_TITLE))
        click(px + pw // 2, py + 5)
        self.wait_restored(grid.wid, "table window")
        viewer.wait_active(TABLE_TITLE)
        self.hover(viewer, grid, 19)


class FileNameTest(ViewerTestCase):
    def test_a_file_whose_name_is_not_utf8_loads_from_the_argument(self):
        folder = self.session.new_case_folder()
        name = os.fsencode(folder) + b"/CAF\xc9 TABLE.TBF"  # "CAFÉ TABLE.TBF" in Latin-1
        tbf.write(name, FIRST)
        viewer = self.start_viewer(args=(os.fsdecode(name),))
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid.hover(20)
        viewer.wait_quick_info(FIRST.cells[20].quick_info)
        viewer.assert_no_message_box()

    def test_a_file_whose_name_holds_a_character_beyond_u_ffff_loads_from_the_argument(self):
        # U+1F4A1 is U+D83D U+DCA1 in UTF-16: its low half must not be taken for a kept byte.
        name = self.session.new_case_folder() / "\N{ELECTRIC LIGHT BULB} table.tbf"
        tbf.write(name, FIRST)
        viewer = self.start_viewer(args=(str(name),))
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid.hover(20)
        viewer.wait_quick_info(FIRST.cells[20].quick_info)
        viewer.assert_no_message_box()

    def test_a_missing_name_that_is_not_utf8_is_reported_readably(self):
        viewer = self.start_viewer(args=(os.fsdecode(b"/nowhere/caf\xe9 table.tbf"),))
        viewer.message_box("The file /NOWHERE/CAFÉ TABLE.TBF was not found!")
        key("Return")
        TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)

    def test_a_program_folder_whose_name_is_not_utf8_still_holds_its_default_table(self):
        folder = os.fsdecode(os.fsencode(self.session.new_case_folder()) + b"/programmes \xe9t\xe9")
        viewer = self.start_viewer(folder=folder)
        grid = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid.hover(18)
        wait_until(lambda: viewer.quick_info().startswith("1 H Hydrogen"), "hydrogen's quick info")
        viewer.assert_no_message_box()
