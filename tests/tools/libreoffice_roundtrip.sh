#!/usr/bin/env bash
# A real spreadsheet between `dump --csv` and `build`. LibreOffice Calc, headless, opens the CSV of a
# table with every column as text and saves it as .ods; then saves the .ods as CSV twice: with commas in
# UTF-8, quoting every text, and with semicolons in Windows-1252, quoting only where needed. Each CSV
# must build into the very file the table came from. Two tables: the bundled one, and one holding the
# texts that spreadsheets like to change (line breaks, quotes, blanks at either end, leading zeros,
# formulas, numbers, dates, percentages, colours, non-ASCII letters).
# Usage: tests/tools/libreoffice_roundtrip.sh [BUILD_DIR]    (default: build; needs no display)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
tbftool=$build/tbftool
[ -x "$tbftool" ] && [ -f "$build/DEFAULT.TBF" ] || { echo "build tbftool and DEFAULT.TBF in $build first" >&2; exit 1; }
scripts/install-deps.sh libreoffice-calc-nogui

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/csv" "$work/ods" "$work/utf8" "$work/win1252"

# A profile of its own: nothing from the user's settings, no instance of theirs to join, and a fresh
# machine needs no first start. The time limit keeps a hung soffice from hanging the tests.
calc() {
    timeout -k 10 300 soffice --headless --norestore --nolockcheck \
        "-env:UserInstallation=file://$work/profile" "$@" >"$work/soffice.log" 2>&1 \
        || { cat "$work/soffice.log" >&2; echo "soffice failed or timed out" >&2; exit 1; }
}

# The tables, as TBF files and as the CSV that dump writes.
cp "$build/DEFAULT.TBF" "$work/bundled.tbf"
/usr/bin/python3 - data/default-table.json "$work/awkward.json" <<'EOF'
import json, sys
source = json.load(open(sys.argv[1], encoding="utf-8"))
cells = {c["cell"]: c for c in source["cells"]}
def data(cell, row, text):
    cells[cell]["Data"][row - 1] = text
# A spreadsheet keeps a line break in a cell as LF, and drops tabs: those are left out here.
data(1, 8, "Line one\nline two\n\nline four")
cells[1]["QuickInfo"] = '  He said "hi"; then, left  '
for cell, row, text in [(18, 7, "007"), (18, 8, "=1+1"), (19, 7, "1e5"), (19, 8, "#FF0000"), (20, 7, "-5"),
                        (20, 8, "1,5"), (21, 7, "TRUE"), (21, 8, "12/31/99"), (22, 7, "50%"), (22, 8, "'quoted")]:
    data(cell, row, text)
for cell, symbol in [(2, {"type": 5, "value": 0.1}), (3, {"type": 4, "bits": "0x7FC00001"}),
                     (4, {"type": 3, "value": -2147483648}), (8, {"type": 8, "value": "0012"})]:
    cells[cell]["Hidden"] = 0
    cells[cell]["Symbol"] = symbol
cells[5]["ForeColor"] = "0x80000008"
cells[5]["BackColor"] = "0x80000019"
cells[6]["BackColor"] = "0x80000005"
source["fileInfo"][0]["AuthorName"] = "Zo\u00eb \u201cquoted\u201d \u2013 \u20ac"
json.dump(source, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
EOF
"$tbftool" build "$work/awkward.json" "$work/awkward.tbf" >/dev/null 2>&1
for table in bundled awkward; do
    "$tbftool" dump --csv "$work/$table.tbf" >"$work/csv/$table.csv"
done

# Every column as text (format 2): leading zeros, "#RRGGBB", "=1+1" and "1e5" stay as they are.
columns=$(head -n 1 "$work/csv/bundled.csv" | /usr/bin/python3 -c 'import csv, sys; print(len(next(csv.reader(sys.stdin))))')
as_text=$(seq -s / 1 "$columns" | sed 's#\([0-9][0-9]*\)#\1/2#g')
# Tokens: separator, quote, character set (76 UTF-8, 1 Windows-1252), first line, column formats,
# language (1033 English, US), quoted field as text / quote all text cells, detect special numbers,
# save as shown, export formulas, remove spaces (import), sheets, evaluate formulas (import).
calc --infilter="Text - txt - csv (StarCalc):44,34,76,1,$as_text,1033,true,false,false,false,false,0,false" \
    --convert-to ods --outdir "$work/ods" "$work/csv/bundled.csv" "$work/csv/awkward.csv"
calc --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,false,false,false,false,0,false" \
    --outdir "$work/utf8" "$work/ods/bundled.ods" "$work/ods/awkward.ods"
calc --convert-to "csv:Text - txt - csv (StarCalc):59,34,1,1,,1033,false,false,false,false,false,0,false" \
    --outdir "$work/win1252" "$work/ods/bundled.ods" "$work/ods/awkward.ods"

failed=0
for table in bundled awkward; do
    for form in utf8 win1252; do
        csv=$work/$form/$table.csv
        if [ ! -s "$csv" ]; then
            echo "FAIL $table, $form: LibreOffice wrote no CSV" >&2; failed=1; continue
        fi
        if ! "$tbftool" build "$csv" "$work/$form/$table.tbf" >"$work/build.log" 2>&1; then
            echo "FAIL $table, $form: build refused what LibreOffice saved:" >&2; cat "$work/build.log" >&2
            failed=1; continue
        fi
        if cmp -s "$work/$form/$table.tbf" "$work/$table.tbf"; then
            echo "ok   $table through LibreOffice Calc, $form: the same file, byte for byte"
        else
            echo "FAIL $table, $form: the built file differs from the table's own" >&2
            diff <("$tbftool" dump --json "$work/$table.tbf") <("$tbftool" dump --json "$work/$form/$table.tbf") >&2 || true
            failed=1
        fi
    done
done
# The second CSV really is what it claims: semicolons, and Windows-1252 bytes that are not UTF-8.
head -n 1 "$work/win1252/bundled.csv" | grep -q '^Cell;Place;' || { echo "FAIL: no semicolons" >&2; failed=1; }
if iconv -f UTF-8 -t UTF-8 "$work/win1252/awkward.csv" >/dev/null 2>&1; then
    echo "FAIL: the Windows-1252 CSV reads as UTF-8" >&2; failed=1
fi
exit "$failed"
