"""Table > Colour by Property as a teacher uses it, on a real X server with openbox: the dialog from the
keyboard, the grid previewing the states at 25 °C before OK, the value put in the quick info, OK as one
step that Undo takes back and Redo brings again, and the saved table cell for cell the gallery's own."""

import shutil

from harness import (
    EditorTestCase,
    bundled_table,
    extents,
    find,
    has_state,
    key,
    pixel,
    tbftool_json,
    viewer_binary,
    wait_until,
    window_ids,
)

MERCURY, BROMINE, IRON = 97, 56, 65
KEY_CELL = 194  # the key row's first shown cell: grid row 11, column 5
STATES = 8  # "State at a temperature", down from "Electronegativity" in the Property list
LIQUID = (0xE6, 0x9F, 0x00)
MERCURY_QUICK_INFO = "80 Hg Mercury \u2013 liquid at 25 \u00b0C"
TITLE = "Colour by Property"


class ColourByPropertyTest(EditorTestCase):
    def test_the_states_at_room_temperature_previewed_applied_undone_and_saved(self):
        path = self.session.new_case_folder() / "table.tbf"
        shutil.copy(bundled_table(), path)
        editor = self.start_editor(path)
        editor.wait_title("table.tbf")
        editor.wait_active(editor.title())
        key_cell, mercury = editor.cell(KEY_CELL), editor.cell(MERCURY)
        before = (key_cell.name, mercury.name)

        key("alt+l")
        item = editor.menu_item("Colour by Property")
        wait_until(lambda: has_state(item, "showing"), "the Table menu to open")
        key("p")
        dialog = editor.dialog(TITLE)
        editor.wait_active(TITLE)
        prop = find(dialog, "combo box", "Property:")
        wait_until(lambda: has_state(prop, "focused"), "the Property list to hold the focus")
        key(*["Down"] * STATES)

        # Before OK the grid shows the states: the key's first cell reads "(s)", mercury the liquids'
        # colour; the file is not yet changed.
        wait_until(lambda: key_cell.name == "(s)", lambda: f"the key to preview the states (it reads {key_cell.name!r})")
        mx, my, _, _ = extents(mercury)
        wait_until(lambda: pixel(mx + 3, my + 3) == LIQUID, "mercury to show the liquids' colour")
        editor.wait_title("table.tbf")

        key("alt+v")
        wait_until(lambda: mercury.name == MERCURY_QUICK_INFO,
                   lambda: f"mercury's quick info to give its state (it reads {mercury.name!r})")
        key("Return")
        wait_until(lambda: not window_ids(TITLE, editor.pid), "the dialog to close on Enter")
        editor.wait_title("table.tbf", modified=True)
        self.assertEqual(key_cell.name, "(s)")

        # One step: Undo takes back the whole colouring, Redo brings it back.
        key("ctrl+z")
        wait_until(lambda: (key_cell.name, mercury.name) == before,
                   lambda: f"Undo to bring back the table (it reads {key_cell.name!r}, {mercury.name!r})")
        editor.wait_title("table.tbf")
        key("ctrl+shift+z")
        wait_until(lambda: (key_cell.name, mercury.name) == ("(s)", MERCURY_QUICK_INFO), "Redo to colour the table again")

        key("ctrl+s")
        editor.wait_title("table.tbf")
        gallery = viewer_binary().parent / "tables" / "state-at-25C.tbf"
        self.assertEqual(tbftool_json(path)["cells"], tbftool_json(gallery)["cells"])
