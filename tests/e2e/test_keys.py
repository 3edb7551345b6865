"""The keys that the menus show and the README names, in the real programs under openbox, whose bare
session gives Qt no desktop key bindings (QKeySequence::SaveAs is empty there): each menu item offers
its key to screen readers as the menu shows it, and Ctrl+Shift+S, pressed as a person presses it,
opens Save As in the editor."""

import shutil

from harness import (
    TABLE_TITLE,
    EditorTestCase,
    bundled_table,
    children,
    descendants,
    key,
    role,
    wait_until,
    window_ids,
)

# As the README lists them; an item without a key reads alone.
EDITOR_KEYS = [
    "File > New... = Ctrl+N",
    "File > Open... = Ctrl+O",
    "File > Open Recent",
    "File > Save = Ctrl+S",
    "File > Save As... = Ctrl+Shift+S",
    "File > Show in Viewer = F5",
    "File > Export... = Ctrl+Shift+E",
    "File > Print Preview...",
    "File > Print... = Ctrl+P",
    "File > Quit = Ctrl+Q",
    "Edit > Undo = Ctrl+Z",
    "Edit > Redo = Ctrl+Shift+Z",
    "Edit > Select All Cells = Ctrl+A",
    "Edit > Select Column = Ctrl+Space",
    "Edit > Select Row = Shift+Space",
    "Edit > Cut Cells = Ctrl+X",
    "Edit > Copy Cells = Ctrl+C",
    "Edit > Paste Cells = Ctrl+V",
    "Edit > Select Similar",
    "Edit > Select Same Kind of Cell",
    "Table > Colour by Property...",
    "Help > About Tabuloscope Editor",
    "Help > About Qt",
]
VIEWER_KEYS = ["Controls > Open... = Ctrl+O", "Controls > Exit = Ctrl+Q", "About"]

SAVE_AS_TITLE = "Save Table As"


def item_key(item):
    """The key a menu item offers, or None; an access key alone (Alt and a letter) is not a shortcut.

    A binding of three parts, "mnemonic;path;accelerator" as a screen reader reads it, offers its
    accelerator (the editor's items); a plain one is the key itself (the viewer's)."""
    action = item.queryAction()
    bindings = [action.getKeyBinding(i).split(";")[-1] for i in range(action.nActions)]
    shortcut = [b for b in bindings if b and not b.startswith("Alt+")]
    return shortcut[0] if shortcut else None


def menu_keys(window):
    """Every item of the window's menu bar and of its menus, in order, as "Menu > Item = key"."""
    bar = next(iter(descendants(window, lambda a: role(a) == "menu bar")))
    items = []

    def entry(path, item):
        shown = item_key(item)
        items.append(f"{path} = {shown}" if shown else path)

    for top in children(bar):
        menus = [c for c in children(top) if role(c) in ("menu", "popup menu")]
        if not menus:
            entry(top.name, top)
        for menu in menus:
            for item in children(menu):
                if role(item) != "separator":
                    entry(f"{top.name} > {item.name}", item)
    return items


class MenuKeysTest(EditorTestCase):
    def open_copy_of_bundled(self):
        path = self.session.new_case_folder() / "table.tbf"
        shutil.copy(bundled_table(), path)
        editor = self.start_editor(path)
        editor.wait_title("table.tbf")
        editor.wait_active(editor.title())
        return editor

    def test_every_menu_item_offers_the_key_the_readme_names(self):
        editor = self.open_copy_of_bundled()
        self.assertEqual(menu_keys(editor.window()), EDITOR_KEYS)
        viewer = self.start_viewer()
        viewer.wait_active(TABLE_TITLE)
        self.assertEqual(menu_keys(viewer.window(TABLE_TITLE)), VIEWER_KEYS)

    def test_ctrl_shift_s_opens_save_as_in_the_editor(self):
        editor = self.open_copy_of_bundled()
        key("ctrl+shift+s")
        editor.dialog(SAVE_AS_TITLE)
        editor.wait_active(SAVE_AS_TITLE)
        key("Escape")
        wait_until(lambda: not window_ids(SAVE_AS_TITLE, editor.pid), "the Save As dialog to close on Escape")
        editor.wait_active(editor.title())
