"""The table's web page in a real browser: Debian's headless Chromium, driven through its DevTools
protocol. The page is loaded from a file and from a local web server; the pointer, the keys and what
screen readers are given are checked as a pupil meets them.

    test_html_page.py --tbftool build/tbftool --table build/DEFAULT.TBF [--shots DIR]

Exits 77 (skipped) when no Chromium is installed.
"""

import argparse
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parents[1] / "e2e"))  # tbf.py, the fixture writer

import devtools  # noqa: E402
import tbf  # noqa: E402
from aria_check import ARIA_CHECK  # noqa: E402

ARGS = None
BROWSER = None


def cell_at(row, column):
    """The cell at a place on the screen: row 0 is the top row, columns from 0 at the left."""
    if row == 0:
        return 199 + column
    return (row - 1) * 18 + (17 - column) + 1


def run_tool(*args):
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return subprocess.run([ARGS.tbftool, *map(str, args)], capture_output=True, env=env, check=True)


def page_of(table_path, folder, name="table.html"):
    out = Path(folder) / name
    run_tool("render", table_path, out)
    return out


def fixture(folder, table, name="table.tbf"):
    return page_of(tbf.write(Path(folder) / name, table), folder, name.replace(".tbf", ".html"))


class Page:
    """What a test asks of the loaded page."""

    def __init__(self, browser):
        self.b = browser

    def text(self, element_id):
        return self.b.evaluate(f"document.getElementById({json.dumps(element_id)}).textContent")

    def panel_shown(self):
        return self.b.evaluate("!document.getElementById('properties').hidden")

    def focused(self):
        return self.b.evaluate("document.activeElement.id")

    def centre(self, cell):
        x, y = self.b.evaluate(
            f"(() => {{ const r = document.getElementById('c{cell}').getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()"
        )
        return x, y

    def hover(self, cell, dx=0):
        x, y = self.centre(cell)
        self.b.move_mouse(x + dx, y)

    def entries(self):
        return [self.text(f"entry{row}") for row in range(1, 9)]

    def tab_into_grid(self):
        self.b.evaluate("document.activeElement && document.activeElement.blur()")
        self.b.press("Tab")
        return self.b.wait_for("document.activeElement.classList.contains('cell')")


class BundledTable(unittest.TestCase):
    """The table that ships, as a teacher would share it."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.html = page_of(ARGS.table, cls.dir.name)
        dump = json.loads(run_tool("dump", "--json", ARGS.table).stdout)
        cls.cells = {c["cell"]: c for c in dump["cells"]}
        cls.by_symbol = {c["Symbol"].get("value"): c for c in dump["cells"] if not c["Hidden"]}
        info = dump["fileInfo"][1]
        cls.by_line = f"Made by {info['AuthorName']} on {info['CreatedOn']}"

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def setUp(self):
        BROWSER.new_page()
        BROWSER.open(self.html.as_uri())
        self.page = Page(BROWSER)

    def test_page_is_under_its_size_limit(self):
        self.assertLess(self.html.stat().st_size, 150 * 1024)

    def test_loads_nothing_and_reports_no_error_from_a_file(self):
        self.assertEqual(BROWSER.requests(), [self.html.as_uri()])
        self.assertEqual(BROWSER.console_errors(), [])
        self.assertEqual(BROWSER.evaluate("document.querySelectorAll('#grid [role=gridcell]').length"), 148)

    def test_loads_nothing_from_a_web_server(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=self.dir.name)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            url = f"http://127.0.0.1:{server.server_address[1]}/{self.html.name}"
            BROWSER.open(url)
            fe = self.by_symbol["Fe"]["cell"]
            self.assertEqual(self.page.text(f"c{fe}"), "Fe", "the script ran under the page's policy")
            BROWSER.pump(0.3)
            self.assertEqual(BROWSER.requests(), [url])
            self.assertEqual(BROWSER.console_errors(), [])
        finally:
            server.shutdown()
            server.server_close()

    def test_starts_as_the_viewer_does(self):
        he = self.cells[1]
        self.assertEqual(self.page.text("quick-info"), "")
        self.assertTrue(self.page.panel_shown())
        self.assertEqual(self.page.entries(), [" " + d.replace("\r\n", "\n") for d in he["Data"]])
        self.assertEqual(self.page.text("by-line"), self.by_line)
        self.assertEqual(self.page.text("topic1"), "Atomic Number / Name :")
        self.assertEqual(BROWSER.evaluate("document.title"), "Tabuloscope - Periodic Table of Elements")

    def test_quick_info_and_panel_follow_the_pointer(self):
        fe = self.by_symbol["Fe"]
        self.page.hover(fe["cell"])
        self.assertEqual(self.page.text("quick-info"), fe["QuickInfo"])
        self.assertEqual(self.page.entries(), [" " + d.replace("\r\n", "\n") for d in fe["Data"]])
        self.assertTrue(self.page.panel_shown())
        # Onto a gap of the grid (a hidden cell), then within the cell: nothing changes.
        self.page.hover(cell_at(2, 5))
        self.page.hover(fe["cell"], dx=3)
        self.assertEqual(self.page.text("quick-info"), fe["QuickInfo"])
        o = self.by_symbol["O"]
        self.page.hover(o["cell"])
        self.assertEqual(self.page.text("quick-info"), o["QuickInfo"])
        self.assertEqual(self.page.text("entry1"), " " + o["Data"][0])

    def test_type_to_find(self):
        self.page.tab_into_grid()
        # Each search after a pause of two seconds on the page's clock: a second without a key starts afresh.
        for keys, symbol in (
            ("Au", "Au"),  # A finds Al, then Au
            ("c", "Cn"),  # the next caption after Au that starts with C
            ("c", "Ce"),
            ("cc", "Cf"),  # C finds Cm, and C again goes on to its next match
            ("Ne", "Ne"),  # round the end of the table
            ("9", "9"),  # a group number in the top row
            ("gold", "Au"),  # no caption starts with it: a word of the quick info
            ("iron", "8"),  # the first quick info with the word after Au, round the end: group 8
        ):
            BROWSER.pause(2)
            for key in keys:
                BROWSER.press(key, shift=key.isupper())
            cell = self.by_symbol[symbol]["cell"]
            self.assertEqual(self.page.focused(), f"c{cell}", f"{keys} finds {symbol}")
            self.assertEqual(self.page.text("quick-info"), self.by_symbol[symbol]["QuickInfo"])
        # An arrow key within the second leaves the typed text as it is: A, Right, u is "Au", not "u".
        BROWSER.pause(2)
        BROWSER.press("A", shift=True)
        BROWSER.press("ArrowRight")
        BROWSER.press("u")
        self.assertEqual(self.page.focused(), f"c{self.by_symbol['Au']['cell']}")

    def test_enter_speaks_the_properties_and_the_by_line(self):
        fe = self.by_symbol["Fe"]
        self.page.tab_into_grid()
        BROWSER.press("F", shift=True)
        BROWSER.press("e")
        self.assertEqual(self.page.focused(), f"c{fe['cell']}")
        BROWSER.press("Enter")
        said = self.page.text("say")
        topics = ["Atomic Number / Name", "Relative Atomic Mass", "Melt / Boil (Freeze)", "Shell / Orbital",
                  "Specific Gravity", "Discoverer, Year", "Isotopes", "Additional Comments"]
        expected = [f"{t}: {' '.join(d.split())}" for t, d in zip(topics, fe["Data"])] + [self.by_line]
        self.assertEqual(said, ". ".join(expected))
        BROWSER.press(" ")
        self.assertEqual(BROWSER.evaluate("document.getElementById('say').children.length"), 1)
        self.assertEqual(self.page.text("say"), said, "Space says it again")

    def test_accessibility(self):
        problems = BROWSER.evaluate(ARIA_CHECK)
        self.assertEqual(problems, [])
        tree = BROWSER.send("Accessibility.getFullAXTree")["nodes"]

        def value(node, key):
            return node.get(key, {}).get("value", "")

        roles = {}
        for node in tree:
            if not node.get("ignored"):
                roles.setdefault(value(node, "role"), []).append(node)
        self.assertEqual([value(n, "name") for n in roles["grid"]], ["Periodic Table of Elements"])
        self.assertEqual(len(roles["row"]), 11, "ten grid rows with cells and the top row")
        names = {value(n, "name") for n in roles["gridcell"]}
        fe = self.by_symbol["Fe"]
        self.assertIn(fe["QuickInfo"], names, "a cell is named by the quick info that says its symbol")
        self.assertNotIn("Fe", names, "the symbol is not said twice")
        self.assertEqual([value(n, "name") for n in roles.get("region", [])],
                         ["Tabuloscope - Periodic Table of Elements", "Tabulocraftor - Element Properties"])
        # One tab stop in the grid.
        self.assertEqual(BROWSER.evaluate("document.querySelectorAll('#grid [tabindex=\"0\"]').length"), 1)

    def test_screenshot(self):
        fe = self.by_symbol["Fe"]
        self.page.hover(fe["cell"])
        self.page.tab_into_grid()
        BROWSER.press("ArrowRight")
        folder = Path(ARGS.shots or self.dir.name)
        folder.mkdir(parents=True, exist_ok=True)
        BROWSER.screenshot(folder / "html-page.png")
        self.assertGreater((folder / "html-page.png").stat().st_size, 10000)


class Rules(unittest.TestCase):
    """The viewer's rules on small tables made for them."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def load(self, table, name):
        BROWSER.new_page()
        BROWSER.open(fixture(self.dir.name, table, name).as_uri())
        self.assertEqual(BROWSER.console_errors(), [])
        return Page(BROWSER)

    def test_arrow_keys_follow_the_viewer_on_a_gapped_layout(self):
        places = {"A": (1, 0), "B": (1, 17), "C": (2, 0), "D": (2, 1), "E": (2, 12), "F": (4, 5), "G": (0, 3)}
        cells = {cell_at(*p): tbf.Cell(symbol=s, quick_info=f"element {s}") for s, p in places.items()}
        page = self.load(tbf.Table(cells=cells), "gapped.tbf")
        cell = {s: f"c{cell_at(*p)}" for s, p in places.items()}
        self.assertTrue(page.tab_into_grid())
        self.assertEqual(page.focused(), cell["B"], "Tab reaches the current element, cell 1")
        steps = [
            ("ArrowLeft", "A"),  # over the gap to the row's next visible cell
            ("ArrowLeft", "A"),  # the row's end: no wrap
            ("ArrowDown", "C"),
            ("End", "E"),
            ("ArrowRight", "E"),
            ("Home", "C"),
            ("ArrowRight", "D"),
            ("ArrowDown", "F"),  # over the empty row, to the nearest column
            ("ArrowUp", "D"),  # D is nearer column 5 than E
            ("ArrowUp", "A"),
            ("ArrowUp", "G"),  # into the top row
            ("ArrowDown", "A"),
        ]
        for key, symbol in steps:
            BROWSER.press(key)
            self.assertEqual(page.focused(), cell[symbol], f"{key} to {symbol}")
            self.assertEqual(page.text("quick-info"), f"element {symbol}")
        self.assertEqual(BROWSER.evaluate("getComputedStyle(document.activeElement).outlineStyle"), "solid")
        # The pointer makes a cell current and takes the frame away; the keys go on from that cell.
        page.hover(cell_at(*places["F"]))
        self.assertEqual(BROWSER.evaluate("document.querySelectorAll('.cell.key').length"), 0)
        BROWSER.press("ArrowUp")
        self.assertEqual(page.focused(), cell["D"])

    def test_hide_properties_shows_hides_or_leaves_the_panel(self):
        values = {"S0": 0, "H1": True, "L5": 5, "Lm2": -2}
        cells = {}
        for column, (symbol, k) in enumerate(values.items()):
            cells[cell_at(3, column)] = tbf.Cell(symbol=symbol, quick_info=symbol, hide_properties=k,
                                                 data=(f"{symbol} row 1",) + ("",) * 7)
        page = self.load(tbf.Table(cells=cells, author="Ms <b>Lee</b>", created_on="today"), "panel.tbf")
        self.assertTrue(page.panel_shown(), "shown at the start")
        steps = [("H1", False), ("L5", False), ("S0", True), ("L5", True), ("Lm2", True), ("H1", False),
                 ("Lm2", False), ("S0", True)]
        for symbol, shown in steps:
            page.hover(cell_at(3, list(values).index(symbol)))
            self.assertEqual(page.panel_shown(), shown, symbol)
            self.assertEqual(page.text("entry1"), f" {symbol} row 1", "the rows are written while hidden too")
        self.assertEqual(page.text("by-line"), "Made by Ms <b>Lee</b> on today")

    def test_hostile_texts_show_as_written(self):
        texts = ['<script>alert(1)</script>', '"quoted" & <b>bold</b>', "</td></tr>", "</script><!--"]
        cells = {}
        for column, text in enumerate(texts):
            cells[cell_at(1, column)] = tbf.Cell(symbol=text[:12], quick_info=text, data=(text,) + ("",) * 7)
        page = self.load(tbf.Table(cells=cells, author=texts[0], created_on=texts[1]), "hostile.tbf")
        for column, text in enumerate(texts):
            index = cell_at(1, column)
            self.assertEqual(page.text(f"c{index}"), text[:12])
            page.hover(index)
            self.assertEqual(page.text("quick-info"), text)
            self.assertEqual(page.text("entry1"), " " + text)
        self.assertEqual(BROWSER.evaluate("document.querySelectorAll('script').length"), 2)
        self.assertEqual(BROWSER.evaluate("document.querySelectorAll('b, td, tr').length"), 0)
        self.assertFalse([e for e in BROWSER.events if e["method"] == "Page.javascriptDialogOpening"])
        self.assertEqual(BROWSER.evaluate(ARIA_CHECK), [])

    def test_cells_without_a_caption_and_with_a_description(self):
        cells = {
            1: tbf.Cell(symbol=None, quick_info="Mystery element"),
            2: tbf.Cell(symbol="X", quick_info="an unknown"),
            3: tbf.Cell(symbol=""),
        }
        page = self.load(tbf.Table(cells=cells), "blank.tbf")
        self.assertEqual(BROWSER.evaluate(ARIA_CHECK), [])
        tree = BROWSER.send("Accessibility.getFullAXTree")["nodes"]
        cells_seen = {}
        for node in tree:
            if node.get("role", {}).get("value") == "gridcell" and not node.get("ignored"):
                cells_seen[node.get("name", {}).get("value", "")] = node.get("description", {}).get("value", "")
        self.assertEqual(cells_seen, {"Mystery element": "", "X": "an unknown", "": ""})
        page.hover(1, dx=0)
        page.hover(3)
        self.assertEqual(page.text("quick-info"), "", "a blank cell is a cell: its empty quick info shows")


def main():
    global ARGS, BROWSER
    parser = argparse.ArgumentParser()
    parser.add_argument("--tbftool", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--shots")
    ARGS, rest = parser.parse_known_args()
    if not devtools.find_chromium():
        print("SKIP: no Chromium installed (scripts/install-deps.sh installs Debian's chromium)")
        return 77
    with devtools.Browser() as browser:
        BROWSER = browser
        result = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
