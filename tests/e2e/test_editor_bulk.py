"""Selecting and pasting as a teacher does: group 17 recoloured through Select Column and the colour
dialog, cells copied from a row pasted into another in the same order, and rows copied in LibreOffice
Calc pasted into the editor's cells.

Calc (headless, in a profile of its own) opens a CSV of two cells' rows with every column as text,
selects the rows, with the header row and without it, and hands over what Copy puts on the
clipboard: its controller's transferable, whose plain text is tab-separated and unquoted. A small
Gtk program owns the X clipboard with that text, and Ctrl+V in the editor's grid fills the selected
cells, read back through AT-SPI, as is the Problems list that follows the paste.
"""

import csv
import io
import os
import shutil
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from harness import (
    EDITOR_NAME,
    EditorTestCase,
    _end_with_parent,
    bundled_table,
    children,
    extents,
    find,
    has_state,
    key,
    pixel,
    tbftool_json,
    text,
    type_text,
    viewer_binary,
    wait_until,
    window_ids,
)
from tbf import Cell, Table, cell_place, write

# What Calc put on the clipboard, for a person to read; written when its folder exists.
CALC_TEXT = Path(os.environ.get("TABULO_CALC_CLIPBOARD", "/work/wt/briefs/calc-clipboard.txt"))

IRON_QUICK_INFO = 'Iron, "ferrum" - pasted from Calc'

# Opens the CSV that CALC_CSV names and, for each range of CALC_RANGES, writes the plain text of what
# Copy would put on the clipboard (the controller's transferable) to CALC_OUT/RANGE.txt in UTF-8.
MACRO_BODY = """\
Sub CopyRows
    Dim load(2) As New com.sun.star.beans.PropertyValue
    load(0).Name = "FilterName"
    load(0).Value = "Text - txt - csv (StarCalc)"
    load(1).Name = "FilterOptions"
    load(1).Value = Environ("CALC_FILTER")
    load(2).Name = "Hidden"
    load(2).Value = True
    doc = StarDesktop.loadComponentFromURL(ConvertToURL(Environ("CALC_CSV")), "_blank", 0, load)
    For Each range In Split(Environ("CALC_RANGES"), " ")
        doc.CurrentController.select(doc.Sheets(0).getCellRangeByName(range))
        contents = doc.CurrentController.getTransferable()
        For Each flavor In contents.getTransferDataFlavors()
            If InStr(flavor.MimeType, "text/plain;charset=utf-16") = 1 Then copied = contents.getTransferData(flavor)
        Next
        out = createUnoService("com.sun.star.io.TextOutputStream")
        out.setOutputStream(createUnoService("com.sun.star.ucb.SimpleFileAccess").openFileWrite( _
            ConvertToURL(Environ("CALC_OUT") & "/" & Replace(range, ":", "-") & ".txt")))
        out.setEncoding("UTF-8")
        out.writeString(copied)
        out.closeOutput()
    Next
    doc.close(True)
End Sub
"""
MACRO = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">\n'
    '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" '
    'script:language="StarBasic">\n' + escape(MACRO_BODY, {'"': "&quot;"}) + "</script:module>\n")

# Owns the X clipboard with the text of a file, as Calc does after Copy, until it is ended.
CLIPBOARD_OWNER = """
import sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
clipboard.set_text(open(sys.argv[1], encoding="utf-8").read(), -1)
print("owned", flush=True)
Gtk.main()
"""


def cell_at(row, column):
    """The cell at a place: row 0 is the top row, rows 1 to 11 the grid rows (numbered right to left)."""
    return 199 + column if row == 0 else (row - 1) * 18 + (18 - column)


YELLOW = (0xFF, 0xFF, 0x00)
YELLOW_STORED = "0x0000FFFF"  # the file keeps 0x00BBGGRR


class GroupColourTest(EditorTestCase):
    def test_group_17_takes_a_new_colour_through_select_column_in_six_actions(self):
        path = self.session.new_case_folder() / "table.tbf"
        shutil.copy(bundled_table(), path)
        before = tbftool_json(path)
        editor = self.start_editor(path)
        editor.wait_title("table.tbf")
        editor.wait_active(editor.title())

        actions = []

        def act(what, do):
            actions.append(what)
            do()

        group_17 = [cell_at(row, 16) for row in range(12)]  # "17", F, Cl, Br, I, At, Ts and hidden cells
        chlorine = cell_at(3, 16)
        act("click chlorine", lambda: editor.click_cell(chlorine))
        act("Select Column", lambda: key("ctrl+space"))
        for index in group_17:
            cell = editor.cell(index)
            wait_until(lambda: has_state(cell, "selected"), f"cell {index} of group 17 to be selected")
        self.assertFalse(has_state(editor.cell(cell_at(3, 15)), "selected"), "sulfur, beside the column")
        button = editor.control("Background colour", "push button")
        act("open the colour dialog", lambda: editor.press(button))
        dialog = editor.dialog("Background Colour")
        editor.wait_active("Background Colour")
        html = find(dialog, "text", "HTML:")
        act("go to the HTML field", lambda: key("alt+h"))
        wait_until(lambda: has_state(html, "focused"), "the dialog's HTML field to hold the focus")
        act("type the colour", lambda: type_text("#ffff00"))
        wait_until(lambda: text(html) == "#ffff00", lambda: f"the HTML field to read #ffff00 (it reads {text(html)!r})")
        act("press Enter", lambda: key("Return"))
        wait_until(lambda: not window_ids("Background Colour", editor.pid), "the colour dialog to close on Enter")
        wait_until(lambda: button.description.startswith("#FFFF00"),
                   lambda: f"the Background colour button to read #FFFF00 (it reads {button.description!r})")
        self.assertLessEqual(len(actions), 6, actions)

        # Still selected, bromine shows the colour as it is: a frame around it, no tint over it.
        gx, gy, _, _ = extents(editor.grid())
        px, py, _, _ = cell_place(cell_at(4, 16))
        self.assertEqual(pixel(gx + px + 5, gy + py + 5), YELLOW)

        key("ctrl+s")
        editor.wait_title("table.tbf")
        saved = {c["cell"]: c for c in tbftool_json(path)["cells"]}
        old = {c["cell"]: c for c in before["cells"]}
        for index in saved:
            expected = YELLOW_STORED if index in group_17 else old[index]["BackColor"]
            self.assertEqual(saved[index]["BackColor"], expected, f"cell {index}")


# A teacher's own table: three alkali metals side by side in grid row 2, grid row 4 left empty.
LI, NA, K = cell_at(2, 0), cell_at(2, 1), cell_at(2, 2)
ALKALI = Table(
    author="A Teacher",
    created_on="1 September 2025",
    cells={
        LI: Cell("Li", "3 Li Lithium", ("3 / Lithium",) + ("",) * 7),
        NA: Cell("Na", "11 Na Sodium", ("11 / Sodium",) + ("",) * 7),
        K: Cell("K", "19 K Potassium", ("19 / Potassium",) + ("",) * 7),
    },
)


class CopyPasteOrderTest(EditorTestCase):
    def test_cells_copied_from_a_row_paste_into_another_row_in_the_same_order(self):
        path = self.session.new_case_folder() / "alkali.tbf"
        write(path, ALKALI)
        editor = self.start_editor(path)
        editor.wait_title("alkali.tbf")
        editor.wait_active(editor.title())

        editor.click_cell(LI)
        editor.click_cell(K, modifiers="shift")
        wait_until(lambda: has_state(editor.cell(NA), "selected"), "sodium, between them, to be selected")
        key("ctrl+c")
        row_4 = [cell_at(4, column) for column in range(18)]
        editor.click_cell(row_4[0])
        key("ctrl+v")

        def names(cells):
            return [editor.cell(i).name for i in cells]

        expected = ["3 Li Lithium", "11 Na Sodium", "19 K Potassium"]
        wait_until(lambda: names(row_4[:3]) == expected,
                   lambda: f"grid row 4 to start with Li, Na, K (it reads {names(row_4[:3])})")
        editor.wait_title("alkali.tbf", modified=True)
        # Where the three do not fit, the paste is refused in words, and nothing changes.
        editor.click_cell(row_4[16])
        key("ctrl+v")
        editor.message_box("from grid row 4, column 17: they would run past the grid's right edge")
        key("Return")
        wait_until(lambda: not window_ids("Paste Cells", editor.pid), "the message to close")
        self.assertEqual(names(row_4[:3]), expected)
        self.assertEqual(names(row_4[15:]), ["grid row 4, column 16", "grid row 4, column 17", "grid row 4, column 18"])


class EditorPasteFromCalcTest(EditorTestCase):
    def setUp(self):
        super().setUp()
        self.case = self.session.new_case_folder()
        self.owner = None

    def tearDown(self):
        self.release_clipboard()
        super().tearDown()

    def calc(self, *args, env=None):
        profile = (self.case / "calc-profile").as_uri()
        result = subprocess.run(
            ["soffice", "--headless", "--norestore", "--nolockcheck", f"-env:UserInstallation={profile}", *args],
            env=env, cwd=self.case, capture_output=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))

    def copy_in_calc(self, csv_path, ranges):
        """What Calc's Copy gives for each range, in order."""
        columns = len(next(csv.reader(open(csv_path, encoding="utf-8-sig"))))
        # Commas, quotes, UTF-8, from line 1, every column as text.
        options = "44,34,76,1," + "/".join(f"{c}/2" for c in range(1, columns + 1))
        self.calc("--convert-to", "ods", "--outdir", str(self.case), str(csv_path))  # makes the profile
        basic = self.case / "calc-profile" / "user" / "basic" / "Standard"
        (basic / "Module1.xba").write_text(MACRO, encoding="utf-8")
        out = self.case / "copied"
        out.mkdir()
        env = dict(os.environ, CALC_FILTER=options, CALC_CSV=str(csv_path), CALC_RANGES=" ".join(ranges),
                   CALC_OUT=str(out))
        self.calc("macro:///Standard.Module1.CopyRows", env=env)
        return [(out / (r.replace(":", "-") + ".txt")).read_text(encoding="utf-8") for r in ranges]

    def own_clipboard(self, clipboard_text):
        self.release_clipboard()
        path = self.case / "clipboard.txt"
        path.write_text(clipboard_text, encoding="utf-8")
        self.owner = subprocess.Popen(
            ["/usr/bin/python3", "-c", CLIPBOARD_OWNER, path], env=self.session.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, start_new_session=True, preexec_fn=_end_with_parent)
        self.assertEqual(self.owner.stdout.readline(), b"owned\n")

    def release_clipboard(self):
        if self.owner is not None:
            self.owner.kill()
            self.owner.wait()
            self.owner.stdout.close()
            self.owner = None

    def test_rows_copied_in_calc_with_and_without_the_header_fill_the_selected_cells(self):
        # Iron's and manganese's rows of the bundled table, iron's quick info with a comma and quotes.
        tool = viewer_binary().parent
        dumped = subprocess.run([tool / "tbftool", "dump", "--csv", tool / "DEFAULT.TBF"],
                                capture_output=True, check=True).stdout.decode("utf-8-sig")
        rows = list(csv.reader(io.StringIO(dumped)))
        header = rows[0]
        iron = next(r for r in rows if r[0] == "65")
        manganese = next(r for r in rows if r[0] == "66")
        iron[header.index("QuickInfo")] = IRON_QUICK_INFO
        table = self.case / "two cells.csv"
        with open(table, "w", encoding="utf-8", newline="") as f:
            csv.writer(f, lineterminator="\r\n").writerows([header, iron, manganese])

        with_header, without_header = self.copy_in_calc(table, ["A1:U3", "A2:U3"])
        self.assertEqual(len(with_header.splitlines()), 3)
        self.assertEqual(with_header.splitlines()[0].split("\t"), header)
        self.assertIn(IRON_QUICK_INFO, without_header.splitlines()[0].split("\t"))
        if CALC_TEXT.parent.is_dir():
            CALC_TEXT.write_text(f"A1:U3\n{with_header}\nA2:U3\n{without_header}", encoding="utf-8")

        editor = self.start_editor()
        editor.wait_title("Untitled")
        editor.wait_active(f"Untitled - {EDITOR_NAME}")
        self.assertEqual(text(editor.control("Caption", "text")), "He")  # cell 1 is selected, the grid focused

        def cell(index):
            """A cell as a screen reader hears it: its caption and its quick info (alone when it names the caption)."""
            acc = editor.cell(index)
            return f"{acc.name}: {acc.description}"

        # From one selected cell, the rows fill it and the next in screen order: cell 1 ends grid row 1,
        # so manganese goes on to the start of grid row 2.
        self.own_clipboard(with_header)
        key("ctrl+v")
        wait_until(lambda: IRON_QUICK_INFO in cell(1), "iron's row in cell 1")
        self.assertTrue(cell(1).startswith("Fe: "), cell(1))
        self.assertIn("25 Mn Manganese", cell(cell_at(2, 0)))
        editor.wait_title("Untitled", modified=True)
        # The Problems list, as a screen reader reads it, now finds iron twice.
        problems = editor.control("Problems", "list")
        same = 'grid row 1, column 18 and grid row 4, column 8: the same caption "Fe"'
        wait_until(lambda: any(item.name == same for item in children(problems)),
                   "the repeated symbol in the Problems list")

        # One step back, then the rows without the header into the two selected cells, top one first.
        key("ctrl+z")
        wait_until(lambda: "2 He Helium" in cell(1), "helium back in cell 1")
        self.own_clipboard(without_header)
        key("ctrl+v")
        wait_until(lambda: IRON_QUICK_INFO in cell(1), "iron's row in cell 1 again")
        self.assertIn("25 Mn Manganese", cell(cell_at(2, 0)))
