"""The installed program, as a file manager or a menu starts it.

Runs only when TABULO_INSTALLED_VIEWER names the installed command (for instance /usr/bin/tabuloscope
after the .deb is installed); run.sh runs it only when asked: `tests/e2e/run.sh installed`.
"""

import os
import unittest

import tbf
from fixtures import BUNDLED_HYDROGEN, BUNDLED_HYDROGEN_QUICK_INFO, FIRST
from harness import TABLE_TITLE, PROPERTIES_TITLE, TableWindow, ViewerTestCase, wait_until

INSTALLED = os.environ.get("TABULO_INSTALLED_VIEWER")


def setUpModule():
    if not INSTALLED:
        raise unittest.SkipTest("TABULO_INSTALLED_VIEWER is not set")


class InstalledViewerTest(ViewerTestCase):
    def start_installed(self, args=()):
        viewer = self.start_viewer(args=args, binary=INSTALLED, installed=True)
        grid = TableWindow(viewer)
        viewer.x_window(PROPERTIES_TITLE)
        viewer.wait_active(TABLE_TITLE)
        # Start-up shows its message boxes before the table window; none may have come.
        viewer.assert_no_message_box()
        return viewer, grid

    def test_opens_the_file_it_is_given_like_a_file_manager_does(self):
        # One argument, the full path, in a folder whose name holds a blank.
        folder = self.session.new_case_folder() / "My Tables"
        folder.mkdir()
        path = tbf.write(folder / "First Table.tbf", FIRST)
        viewer, grid = self.start_installed([str(path)])
        grid.hover(20)
        viewer.wait_quick_info(FIRST.cells[20].quick_info)
        viewer.wait_properties(FIRST.cells[20].data, tbf.by_line(FIRST))
        viewer.assert_no_message_box()

    def test_without_an_argument_shows_the_bundled_table(self):
        viewer, grid = self.start_installed()
        grid.hover(BUNDLED_HYDROGEN)
        wait_until(lambda: viewer.quick_info().startswith(BUNDLED_HYDROGEN_QUICK_INFO),
                   lambda: f"the quick-info line to begin {BUNDLED_HYDROGEN_QUICK_INFO!r} "
                           f"(it reads {viewer.quick_info()!r})")
        viewer.assert_no_message_box()
