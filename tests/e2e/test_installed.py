"""The installed program, as a file manager or a menu starts it.

Runs only when TABULO_INSTALLED_VIEWER names the installed command (for instance /usr/bin/tabuloscope
after the .deb is installed); run.sh runs it only when asked: `tests/e2e/run.sh installed`. The
editor's cases need TABULO_INSTALLED_EDITOR too (/usr/bin/tabuloscope-editor).
"""

import os
import unittest
from pathlib import Path

import tbf
from fixtures import BUNDLED_HYDROGEN, BUNDLED_HYDROGEN_QUICK_INFO, FIRST
from harness import (
    TABLE_TITLE,
    PROPERTIES_TITLE,
    EditorTestCase,
    TableWindow,
    ViewerTestCase,
    click,
    close_box,
    key,
    wait_until,
    window_ids,
)

INSTALLED = os.environ.get("TABULO_INSTALLED_VIEWER")
INSTALLED_EDITOR = os.environ.get("TABULO_INSTALLED_EDITOR")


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


class InstalledEditorTest(EditorTestCase):
    def setUp(self):
        if not INSTALLED_EDITOR:
            self.skipTest("TABULO_INSTALLED_EDITOR is not set")
        super().setUp()

    def test_opens_the_bundled_table_and_shows_it_in_the_installed_viewer(self):
        # The table the package puts beside the viewer, as "Open With" would hand it over.
        table = Path(INSTALLED).resolve().parent / "DEFAULT.TBF"
        editor = self.start_editor(table, binary=INSTALLED_EDITOR)
        editor.wait_title("DEFAULT.TBF")
        hydrogen = editor.cell(BUNDLED_HYDROGEN)
        self.assertTrue(hydrogen.name.startswith(BUNDLED_HYDROGEN_QUICK_INFO), hydrogen.name)

        # Show in Viewer finds the installed viewer and hands it a copy of the table.
        self.assertEqual(window_ids(TABLE_TITLE), [])
        key("F5")
        wid = wait_until(lambda: (window_ids(TABLE_TITLE) or [None])[0], "the installed viewer's table window")
        click(*close_box(wid))
        wait_until(lambda: not window_ids(TABLE_TITLE), "the viewer to close")
        editor.wait_title("DEFAULT.TBF")
