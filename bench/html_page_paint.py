#!/usr/bin/env python3
"""How fast the bundled table's web page paints in headless Chromium (Debian's): the time from the start
of the navigation to the first paint with content, and to the end of the load (the page's script has
filled the grid by then), over fresh pages; and the same for the floor, a page of one paragraph, which
shows what the browser and the machine take for any page. A benchmark, run by hand, never a test.

    bench/html_page_paint.py [--tbftool build/tbftool] [--table build/DEFAULT.TBF] [--runs 20]
"""

import argparse
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "print" / "browser"))

import devtools  # noqa: E402

TIMINGS = """(() => {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    const navigation = performance.getEntriesByType("navigation")[0];
    return [paint ? paint.startTime : null, navigation.loadEventEnd, document.querySelectorAll(".cell:not(.off)").length];
})()"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tbftool", default=str(ROOT / "build" / "tbftool"))
    parser.add_argument("--table", default=str(ROOT / "build" / "DEFAULT.TBF"))
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    if not devtools.find_chromium():
        sys.exit("no Chromium installed: scripts/install-deps.sh installs Debian's chromium")
    with tempfile.TemporaryDirectory() as folder:
        page = Path(folder) / "table.html"
        subprocess.run([args.tbftool, "render", args.table, str(page)], check=True, capture_output=True)
        floor = Path(folder) / "floor.html"
        floor.write_text('<!DOCTYPE html><html lang="en"><title>Floor</title><p>Periodic table</p>')
        times = {page: ([], []), floor: ([], [])}
        with devtools.Browser() as browser:
            for run in range(args.runs + 1):
                for which in (page, floor):  # interleaved, so that both meet the same load
                    browser.new_page()
                    browser.open(which.as_uri())
                    paint, load, cells = browser.wait_for(
                        f"(() => {{ const t = {TIMINGS}; return t[0] !== null && t[1] > 0 ? t : null; }})()"
                    )
                    if run == 0:
                        continue  # the first load warms the browser's caches
                    times[which][0].append(paint)
                    times[which][1].append(load)
                    if which == page:
                        shown = cells
        size = page.stat().st_size

    def line(name, values):
        return (
            f"{name:<30} median {statistics.median(values):6.1f} ms   "
            f"min {min(values):6.1f}   max {max(values):6.1f}"
        )

    print(f"bundled table's page: {size} bytes, {shown} visible cells; {args.runs} fresh pages of each")
    print(line("page: first contentful paint", times[page][0]))
    print(line("page: load end (grid filled)", times[page][1]))
    print(line("floor: first contentful paint", times[floor][0]))
    print(line("floor: load end", times[floor][1]))


if __name__ == "__main__":
    main()
