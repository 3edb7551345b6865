"""Rows copied in LibreOffice Calc, pasted into the editor's cells.

Calc (headless, in a profile of its own) opens a CSV of two cells' rows with every column as text,
selects the rows, with the header row and without it, and hands over what Copy puts on the
clipboard: its controller's transferable, whose plain text is tab-separated and unquoted. A small
Gtk program owns the X clipboard with that text, and Ctrl+V in the editor's grid fills the selected
cells, read back through AT-SPI, as is the Problems list that follows the paste.
"""

import csv
import io
import os
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from harness import (
    EDITOR_NAME,
    EditorTestCase,
    _end_with_parent,
    children,
    key,
    text,
    viewer_binary,
    wait_until,
)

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

        # From one selected cell, the rows fill it and the next.
        self.own_clipboard(with_header)
        key("ctrl+v")
        wait_until(lambda: IRON_QUICK_INFO in cell(1), "iron's row in cell 1")
        self.assertTrue(cell(1).startswith("Fe: "), cell(1))
        self.assertIn("25 Mn Manganese", cell(2))
        editor.wait_title("Untitled", modified=True)
        # The Problems list, as a screen reader reads it, now finds iron twice.
        problems = editor.control("Problems", "list")
        same = 'grid row 1, column 18 and grid row 4, column 8: the same caption "Fe"'
        wait_until(lambda: any(item.name == same for item in children(problems)),
                   "the repeated symbol in the Problems list")

        # One step back, then the rows without the header into the two selected cells.
        key("ctrl+z")
        wait_until(lambda: "2 He Helium" in cell(1), "helium back in cell 1")
        self.own_clipboard(without_header)
        key("ctrl+v")
        wait_until(lambda: IRON_QUICK_INFO in cell(1), "iron's row in cell 1 again")
        self.assertIn("25 Mn Manganese", cell(2))
