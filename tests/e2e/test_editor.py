"""Tabuloscope Editor on a real X server with openbox: an author edits a table, saves it, and the
viewer shows it; undo leads back to the file as it was; closing with changes asks first; two editors
on one file tell each other's saves and never overwrite one unasked; a key past a cell's room is
refused in the author's words, on the smallest screen, until Undo takes the message away."""

import shutil

from harness import (
    TABLE_TITLE,
    EditorTestCase,
    descendants,
    TableWindow,
    bundled_table,
    click,
    close_box,
    editor_title,
    extents,
    find,
    find_all,
    grid_cell,
    has_state,
    key,
    pixel,
    restore,
    role,
    tbftool_json,
    text,
    type_text,
    wait_until,
    window_ids,
)
from tbf import cell_place

# In the bundled table: iron (cell 65) and manganese beside it (cell 66), both shown.
IRON = 65
MANGANESE = 66
IRON_QUICK_INFO = "26 Fe Iron - transition metal, group 8"
CAPTION = "Zz"
# ASCII only: xdotool types other characters through a key it maps for the moment, and a loaded
# program can read the key before the new map and drop the character.
QUICK_INFO = "Zz Zedium - made in the editor"
BACKGROUND = (0x33, 0x66, 0xCC)
BACKGROUND_STORED = "0x00CC6633"  # the file keeps 0x00BBGGRR
ASK_TO_SAVE = 'Save the changes to "table.tbf" before closing it?'
# Iron's texts take 161 of the 185 characters a cell's texts share.
IRON_ROOM = 24
REFUSAL = "Quick info: 1 character too many. A cell's caption, quick info and eight texts share 185 characters."


def cell_json(table, index):
    return next(c for c in table["cells"] if c["cell"] == index)


class EditorCase(EditorTestCase):
    def open_copy_of_bundled(self):
        """The editor on a copy of the bundled table, "table.tbf", its grid holding the keyboard."""
        path = self.session.new_case_folder() / "table.tbf"
        shutil.copy(bundled_table(), path)
        editor = self.start_editor(path)
        editor.wait_title("table.tbf")
        editor.wait_active(editor.title())
        return editor, path

    def edit_caption_and_quick_info(self, editor):
        cell = editor.click_cell(IRON)
        editor.type_into("Caption", CAPTION)
        editor.wait_title("table.tbf", modified=True)
        editor.type_into("Quick info", QUICK_INFO)
        # A quick info that names the caption stands for both: it is the cell's name.
        wait_until(lambda: (cell.name, cell.description) == (QUICK_INFO, ""),
                   lambda: f"cell {IRON} to read {QUICK_INFO!r} (it reads {cell.name!r}, {cell.description!r})")
        return cell

    def hide(self, editor, index):
        cell = editor.click_cell(index)
        box = editor.control("Hidden", "check box")
        self.assertFalse(has_state(box, "checked"))
        editor.press(box)
        wait_until(lambda: has_state(box, "checked"), "the Hidden box to be checked")
        wait_until(lambda: cell.description.endswith("hidden"),
                   lambda: f"cell {index}'s description to say hidden (it reads {cell.description!r})")


class EditAndViewTest(EditorCase):
    def test_an_edited_and_saved_table_shows_in_the_viewer(self):
        editor, path = self.open_copy_of_bundled()
        self.edit_caption_and_quick_info(editor)

        # The background from the colour dialog, typed into its HTML field.
        button = editor.control("Background colour", "push button")
        editor.press(button)
        dialog = editor.dialog("Background Colour")
        editor.wait_active("Background Colour")
        html = find(dialog, "text", "HTML:")
        key("alt+h")
        wait_until(lambda: has_state(html, "focused"), "the dialog's HTML field to hold the focus")
        key("ctrl+a")
        type_text("#3366cc")
        wait_until(lambda: text(html) == "#3366cc", lambda: f"the HTML field to read #3366cc (it reads {text(html)!r})")
        key("Return")
        wait_until(lambda: not window_ids("Background Colour", editor.pid), "the colour dialog to close on Enter")
        wait_until(lambda: button.description.startswith("#3366CC"),
                   lambda: f"the Background colour button to read #3366CC (it reads {button.description!r})")

        self.hide(editor, MANGANESE)
        key("ctrl+s")
        editor.wait_title("table.tbf")

        saved = tbftool_json(path)
        iron, manganese = cell_json(saved, IRON), cell_json(saved, MANGANESE)
        self.assertEqual(iron["Symbol"], {"type": 8, "value": CAPTION})
        self.assertEqual(iron["QuickInfo"], QUICK_INFO)
        self.assertEqual(iron["BackColor"], BACKGROUND_STORED)
        self.assertEqual(iron["Hidden"], 0)
        self.assertEqual(manganese["Hidden"], -1)

        # The viewer on the saved file, as a reader meets it.
        viewer = self.start_viewer(args=(str(path),))
        table = TableWindow(viewer)
        viewer.wait_active(TABLE_TITLE)
        grid = find(viewer.window(TABLE_TITLE), "panel", "Periodic Table of Elements")
        shown = wait_until(lambda: grid_cell(grid, IRON), f"cell {IRON} in the viewer's grid")
        self.assertEqual((shown.name, shown.description), (QUICK_INFO, ""))
        self.assertIsNone(grid_cell(grid, MANGANESE), "the hidden cell shows in the viewer")
        table.hover(IRON)
        viewer.wait_quick_info(QUICK_INFO)
        # The background, inside the cell's border and clear of its caption.
        gx, gy, _, _ = extents(grid)
        px, py, _, _ = cell_place(IRON)
        self.assertEqual(pixel(gx + px + 3, gy + py + 3), BACKGROUND)
        viewer.assert_no_message_box()


class UndoTest(EditorCase):
    def test_undo_back_to_the_start_then_save_gives_the_original_table(self):
        editor, path = self.open_copy_of_bundled()
        original = path.read_bytes()
        cell = self.edit_caption_and_quick_info(editor)
        self.hide(editor, MANGANESE)
        key("ctrl+s")
        editor.wait_title("table.tbf")
        self.assertNotEqual(path.read_bytes(), original)

        # Every step back, each Ctrl+Z naming the next one in the Edit menu, until none is left.
        undo = editor.menu_item("Undo")
        steps = 0
        while has_state(undo, "enabled"):
            before = undo.name
            key("ctrl+z")
            wait_until(lambda: undo.name != before, f"Ctrl+Z to undo {before!r}")
            steps += 1
        self.assertEqual(steps, 3)  # the caption, the quick info, the hidden cell: one step each
        # Back before the save: the table differs from the file again.
        editor.wait_title("table.tbf", modified=True)
        self.assertEqual((cell.name, cell.description), (IRON_QUICK_INFO, ""))

        key("ctrl+s")
        editor.wait_title("table.tbf")
        self.assertEqual(tbftool_json(path), tbftool_json(bundled_table()))
        self.assertEqual(path.read_bytes(), original)


class CloseWithChangesTest(EditorCase):
    def test_closing_with_unsaved_changes_asks_and_cancel_keeps_the_work(self):
        editor, path = self.open_copy_of_bundled()
        original = path.read_bytes()
        editor.click_cell(IRON)
        editor.type_into("Caption", CAPTION)
        wid = editor.wait_title("table.tbf", modified=True)

        for answer in ("Cancel", "Discard"):
            with self.subTest(answer=answer):
                click(*close_box(wid))
                box = editor.message_box(ASK_TO_SAVE)
                self.assertEqual(sorted(b.name for b in find_all(box, "push button")), ["Cancel", "Discard", "Save"])
                editor.press(find(box, "push button", answer))
                if answer == "Cancel":
                    wait_until(lambda: not window_ids(box.name, editor.pid), "the box to close on Cancel")
                    editor.wait_title("table.tbf", modified=True)
                else:
                    self.assertEqual(editor.wait_exit(), 0)
        self.assertEqual(path.read_bytes(), original)



def activate(acc):
    """Presses a button as a screen reader does, wherever its window lies."""
    acc.queryAction().doAction(0)


class TwoEditorsTest(EditorCase):
    def test_a_save_in_one_editor_is_offered_to_the_other_and_never_silently_overwritten(self):
        path = self.session.new_case_folder() / "table.tbf"
        shutil.copy(bundled_table(), path)
        first = self.start_editor(path)
        first.wait_title("table.tbf")
        second = self.start_editor(path)
        second.wait_title("table.tbf")

        # The first saves a caption of its own.
        restore(first.wait_title("table.tbf"))
        first.wait_active(editor_title("table.tbf"))
        first.type_into("Caption", "Qa")
        first.wait_active(editor_title("table.tbf", modified=True))
        key("ctrl+s")
        first.wait_title("table.tbf")

        # The second is told, and keeps its version.
        activate(find(second.message_box('"table.tbf" has changed on disk'), "push button", "Keep My Version"))
        restore(second.wait_title("table.tbf"))
        second.wait_active(editor_title("table.tbf"))
        second.type_into("Caption", "Qb")
        second.wait_active(editor_title("table.tbf", modified=True))

        # Its Save asks first: Cancel writes nothing, Overwrite writes its version.
        for answer in ("Cancel", "Overwrite"):
            with self.subTest(answer=answer):
                key("ctrl+s")
                box = second.message_box("has changed on disk since it was opened or last saved")
                self.assertEqual(sorted(b.name for b in find_all(box, "push button")),
                                 ["Cancel", "Overwrite", "Save As..."])
                activate(find(box, "push button", answer))
                wait_until(lambda: not window_ids(box.name, second.pid), f"the box to close on {answer}")
                expected = "Qa" if answer == "Cancel" else "Qb"
                wait_until(lambda: tbftool_json(path)["cells"][0]["Symbol"]["value"] == expected,
                           f"the file to hold {expected!r}")
        second.wait_title("table.tbf")

        # The first, told in turn, reloads: it shows the second's caption, saved.
        activate(find(first.message_box('"table.tbf" has changed on disk'), "push button", "Reload"))
        caption = first.control("Caption", "text")
        wait_until(lambda: text(caption) == "Qb", lambda: f"the first editor to show Qb (it shows {text(caption)!r})")
        first.wait_title("table.tbf")


class RoomAndRefusalTest(EditorCase):
    screen = (1024, 768)

    def showing_label(self, editor, predicate):
        """The main window's showing label whose text satisfies predicate, or None."""
        window = editor.window()
        return next(iter(descendants(window, lambda a: role(a) == "label" and has_state(a, "showing")
                                     and predicate(a.name))), None)

    def test_a_key_past_the_room_is_refused_in_words_and_undo_takes_the_message_away(self):
        editor, _ = self.open_copy_of_bundled()
        editor.click_cell(IRON)
        field = editor.focus(editor.control("Quick info", "text"))
        key("End")

        # The room left, under the field, counting down as the teacher types.
        def room():
            label = self.showing_label(editor, lambda name: name.endswith("characters left in this cell"))
            return label.name if label else None

        wait_until(lambda: room() == f"{IRON_ROOM} characters left in this cell",
                   lambda: f"the room left to read {IRON_ROOM} characters (it reads {room()!r})")
        full = IRON_QUICK_INFO + "x" * IRON_ROOM
        type_text("x" * IRON_ROOM)
        wait_until(lambda: text(field) == full, lambda: f"Quick info to read {full!r} (it reads {text(field)!r})")
        wait_until(lambda: room() == "0 characters left in this cell",
                   lambda: f"no room left (it reads {room()!r})")

        # One more key: refused whole, in the field's description as a screen reader reads it, and shown.
        key("y")
        wait_until(lambda: field.description.startswith(REFUSAL),
                   lambda: f"Quick info to be described by the refusal (it reads {field.description!r})")
        self.assertEqual(text(field), full)
        message = wait_until(lambda: self.showing_label(editor, lambda name: name == REFUSAL),
                             "the refusal to show in the panel")
        # Wholly on the 1024 x 768 screen and inside the editor's window, beside the field.
        mx, my, mw, mh = extents(message)
        wx, wy, ww, wh = extents(editor.window())
        fx, fy, fw, fh = extents(field)
        self.assertTrue(wx <= mx and mx + mw <= wx + ww and wy <= my and my + mh <= wy + wh,
                        f"the message at {(mx, my, mw, mh)} lies outside the window at {(wx, wy, ww, wh)}")
        self.assertTrue(mx + mw <= self.screen[0] and my + mh <= self.screen[1])
        self.assertGreaterEqual(my, fy + fh)
        self.assertLess(my - (fy + fh), 4 * fh, "the message stands far from the field")

        # Undo names the cell by its caption and takes the typing back, and the message with it.
        undo = editor.menu_item("Undo")
        self.assertEqual(undo.name, "Undo Quick info of Fe")
        key("ctrl+z")
        wait_until(lambda: text(field) == IRON_QUICK_INFO,
                   lambda: f"Undo to bring back iron's quick info (it reads {text(field)!r})")
        wait_until(lambda: REFUSAL not in field.description
                   and self.showing_label(editor, lambda n: n == REFUSAL) is None,
                   lambda: f"the refusal to go (the field's description reads {field.description!r})")
