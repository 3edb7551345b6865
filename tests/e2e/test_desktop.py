"""On a real desktop: no focus taken from another application, no keys lost while the properties
window comes and goes, windows that minimise with the table window, the windows' places, and a
file whose name is not UTF-8 opens, from the command line or dropped from another application."""

import os
import urllib.parse

import tbf
from fixtures import FIRST
from harness import (
    ABOUT_TITLE,
    PROPERTIES_TITLE,
    TABLE_TITLE,
    ActiveWindowLog,
    FileDragSource,
    OtherApplication,
    TableWindow,
    ViewerTestCase,
    active_window,
    click,
    close_box,
    detach,
    geometry,
    has_state,
    is_minimized,
    is_viewable,
    key,
    minimize,
    restore,
    transient_for,
    wait_until,
    window_ids,
)

# Cell 4 asks for the properties window to be hidden; the cell after it brings the window back.
# Cell 21 asks for neither (5): the window stays as it is, and the next cell with 0 shows it.
HIDING = tbf.Table(
    author=FIRST.author,
    created_on=FIRST.created_on,
    cells={**FIRST.cells,
           4: tbf.Cell("Dd", "4 Dd – hides the properties window", FIRST.cells[4].data, hide_properties=True),
           21: tbf.Cell("Uu", "21 Uu – leaves the properties window as it is", FIRST.cells[20].data,
                        hide_properties=5)},
)

# Grid rows 1 and 2 full (cells 1 to 36); cell 9, in the middle of row 1, hides the properties window.
ROWS = tbf.Table(
    author="Row Maker",
    created_on="5 May 2025",
    cells={i: tbf.Cell(f"R{i}", f"{i} – cell {i}", tuple(f"R{i} {n}" for n in range(1, 9)), hide_properties=i == 9)
           for i in range(1, 37)},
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

    def minimise_on_its_own(self, wid, what):
        """Minimises a window that belongs to the table window, alone (see harness.detach)."""
        detach(wid)
        minimize(wid)
        wait_until(lambda: is_minimized(wid), f"the {what} to be minimised")

    def wait_restored(self, wid, what):
        wait_until(lambda: not is_minimized(wid) and is_viewable(wid), f"the {what} to be restored")

    def other_application(self):
        other = OtherApplication()
        self.addCleanup(other.stop)
        return other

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

    def test_a_minimised_properties_window_shown_from_another_application_waits_for_the_program(self):
        viewer, grid = self.start_with()
        self.hover(viewer, grid, 21)
        properties = viewer.x_window(PROPERTIES_TITLE)
        self.minimise_on_its_own(properties, "properties window")
        other = self.other_application()
        other.activate()
        activations = ActiveWindowLog()
        try:
            mark = activations.mark()
            self.hover(viewer, grid, 19, showing=None)  # 0 after 5: the rule shows the window
            other.activate()  # a round trip through the window manager, which restores and activates
            self.assertTrue(is_minimized(properties), "the properties window came back while the user was elsewhere")
            self.assertEqual(active_window(), other.wid)
            self.assertEqual(set(activations.since(mark)) - {other.wid}, set(),
                             "a window of the program took the activation from the other application")
        finally:
            activations.stop()

        # Back in the program, the window comes back, and the table window keeps the activation.
        click(*self.title_bar(grid.wid))
        self.wait_restored(properties, "properties window")
        viewer.wait_active(TABLE_TITLE)


class KeyBrowsingTest(DesktopCase):
    def test_fast_keys_across_a_cell_that_hides_the_properties_window_all_reach_the_table(self):
        viewer, grid = self.start_with(ROWS)
        activations = ActiveWindowLog()
        try:
            mark = activations.mark()
            # Up to row 1 (after the load, cell 1 there is current), to its left end, its right end
            # (cell 1), k cells back, and Down into row 2, which no earlier key reaches: once the
            # quick-info line names that cell, every key has been handled. Cell 9 hides the
            # properties window and its neighbours bring it back, two or three times a run.
            for run, k in enumerate((4, 8, 11, 6, 15), 1):
                keys = ["Up"] + ["Left"] * 17 + ["Right"] * 17 + ["Left"] * k + ["Down"]
                self.assertGreaterEqual(len(keys), 40)
                target = ROWS.cells[19 + k]
                with self.subTest(run=run, target=19 + k):
                    key(*keys, delay=10)
                    viewer.wait_quick_info(target.quick_info)
                    viewer.wait_properties(target.data, tbf.by_line(ROWS))
                    viewer.wait_active(TABLE_TITLE)
            self.assertEqual(set(activations.since(mark)) - {grid.wid}, set(),
                             "the activation left the table window while the keys came")
        finally:
            activations.stop()


class MinimisedTest(DesktopCase):
    def test_the_windows_that_belong_to_the_table_window_minimise_and_come_back_with_it(self):
        viewer, grid = self.start_with()
        other = self.other_application()
        self.hover(viewer, grid, 20)
        properties = viewer.x_window(PROPERTIES_TITLE)
        self.assertEqual(transient_for(properties), grid.wid)
        for about_up in (False, True):
            with self.subTest(about_up=about_up):
                windows = [grid.wid, properties]
                if about_up:
                    key("alt+a")
                    about = viewer.wait_active(ABOUT_TITLE)
                    self.assertEqual(transient_for(about), grid.wid)
                    windows.append(about)
                places = {wid: geometry(wid) for wid in windows}
                activations = ActiveWindowLog()
                try:
                    mark = activations.mark()
                    minimize(grid.wid)
                    wait_until(lambda: all(is_minimized(w) for w in windows),
                               "the table window and the windows that belong to it to be minimised")
                    other.activate()  # the user goes on elsewhere: nothing of the program comes back
                    self.assertEqual([w for w in windows if not is_minimized(w)], [])
                    self.assertEqual(set(activations.since(mark)) & set(windows), set(),
                                     "a window of the program took the activation after the minimise")
                finally:
                    activations.stop()

                restore(grid.wid)
                # Back in their places (openbox animates the restore; the pointer needs the end).
                for wid in windows:
                    wait_until(lambda: not is_minimized(wid) and is_viewable(wid) and geometry(wid) == places[wid],
                               f"window {wid:#x} to be restored at {places[wid]}")
                # The table window comes back active; while the About window is up, it hands on.
                viewer.wait_active(ABOUT_TITLE if about_up else TABLE_TITLE)

        key("Return")
        wait_until(lambda: not window_ids(ABOUT_TITLE, viewer.pid), "the About window to go after Enter")
        viewer.wait_active(TABLE_TITLE)
        self.hover(viewer, grid, 19)
        viewer.wait_active(TABLE_TITLE)

    def test_a_properties_window_minimised_on_its_own_comes_back_when_the_rule_shows_it(self):
        viewer, grid = self.start_with()
        self.hover(viewer, grid, 20)
        properties = viewer.x_window(PROPERTIES_TITLE)
        self.minimise_on_its_own(properties, "properties window")  # the table window stays active
        self.hover(viewer, grid, 4, showing=False)  # hidden while minimised
        self.hover(viewer, grid, 2)  # and shown again
        self.wait_restored(properties, "properties window")
        viewer.wait_active(TABLE_TITLE)


    def test_an_about_window_minimised_on_its_own_comes_back_on_a_click_on_the_table_window(self):
        viewer, grid = self.start_with()
        self.hover(viewer, grid, 20)
        table = viewer.window(TABLE_TITLE)
        # Where the user is once the About window has gone, and where the click goes: the window
        # manager's fallback leaves the table window active, and a click on a cell raises no new
        # activation; or the user has gone on to another application, and a click on the table
        # window's title bar activates it without a click inside.
        for elsewhere, click_table in ((False, lambda: grid.click_cell(2)),
                                       (True, lambda: click(*self.title_bar(grid.wid)))):
            with self.subTest(elsewhere=elsewhere):
                key("alt+a")
                about = viewer.wait_active(ABOUT_TITLE)
                activations = ActiveWindowLog()
                try:
                    mark = activations.mark()
                    self.minimise_on_its_own(about, "About window")
                    wait_until(lambda: activations.since(mark), "the window manager to move the activation on")
                    if elsewhere:
                        self.other_application().activate()  # comes up on top of the program's windows
                    else:
                        viewer.wait_active(TABLE_TITLE)
                        wait_until(lambda: has_state(table, "active"), "the table window to know itself active")
                    # The fallback's hand-off to the About window left the user's minimise be.
                    self.assertTrue(is_minimized(about), "the program undid the minimise of the About window")
                    self.assertNotIn(about, activations.since(mark))
                finally:
                    activations.stop()

                click_table()
                self.wait_restored(about, "About window")
                viewer.wait_active(ABOUT_TITLE)
                key("Return")
                wait_until(lambda: not window_ids(ABOUT_TITLE, viewer.pid), "the About window to go after Enter")
                viewer.wait_active(TABLE_TITLE)


class PlacesTest(DesktopCase):
    def test_each_window_stands_where_its_client_area_is_placed(self):
        viewer, grid = self.start_with()
        self.assertEqual(grid.client_origin(), (215, 55))
        self.assertEqual(geometry(viewer.x_window(PROPERTIES_TITLE)), (285, 430, 439, 275))
        # Shown again after the rule hid it, it comes back to the same place.
        self.hover(viewer, grid, 4, showing=False)
        self.hover(viewer, grid, 19)
        self.assertEqual(geometry(viewer.x_window(PROPERTIES_TITLE)), (285, 430, 439, 275))
        key("alt+a")
        self.assertEqual(geometry(viewer.wait_active(ABOUT_TITLE)), (335, 117, 326, 179))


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


class DropTest(ViewerTestCase):
    def test_a_file_dragged_from_another_application_loads_or_says_why_not(self):
        # Names in Latin-1: a file manager sends their bytes percent-encoded as they are ("caf%E9").
        cases = (
            ("a table", b"caf\xe9.tbf", None),
            ("a folder", b"caf\xe9 folder", "The file {folder}/café folder could not be opened: Is a directory"),
        )
        for what, name, message in cases:
            with self.subTest(what=what):
                folder = os.fsencode(self.session.new_case_folder())
                path = folder + b"/" + name
                if message is None:
                    tbf.write(path, FIRST)
                else:
                    os.mkdir(path)
                viewer = self.start_viewer()
                grid = TableWindow(viewer)
                viewer.wait_active(TABLE_TITLE)
                source = FileDragSource("file://" + urllib.parse.quote(path))
                try:
                    cx, cy = grid.client_origin()
                    source.drag_to(cx + 300, cy + 150)
                finally:
                    source.stop()
                if message is None:
                    grid.hover(20)
                    viewer.wait_quick_info(FIRST.cells[20].quick_info)
                    viewer.assert_no_message_box()
                else:
                    viewer.message_box(message.format(folder=os.fsdecode(folder)))
                viewer.stop()
