"""Writes TBF 1.0 data files for the end-to-end tests.

219 records of 219 bytes: record 1 the header (a tagged text), records 2 and 3 the file information,
records 4 to 219 the cells 1 to 216. Integers are little-endian; a text is a 16-bit byte count and
then Windows-1252 bytes; the rest of each record is zero.
"""

import struct
from dataclasses import dataclass, field
from pathlib import Path

HEADER = "TBFv1.0-File to be read by Tabulocraftor v1.0"
RECORD_SIZE = 219
CELL_COUNT = 216
FILE_SIZE = RECORD_SIZE * (3 + CELL_COUNT)

TYPE_EMPTY = 0
TYPE_TEXT = 8

BLACK = 0x00000000
WHITE = 0x00FFFFFF
GREY = 0x00C0C0C0
WINDOW_TEXT = 0x80000008


def rgb(red, green, blue):
    """A colour as the file stores it: 0x00BBGGRR."""
    return (blue << 16) | (green << 8) | red


@dataclass
class Cell:
    """One cell's record. A cell without a symbol has an empty tagged value as its caption."""

    symbol: str | None = None
    quick_info: str = ""
    data: tuple = ("",) * 8
    hidden: bool = False
    hide_properties: bool | int = False  # True (-1) hides the properties window, False (0) shows it
    fore: int = BLACK
    back: int = GREY

    def __post_init__(self):
        if len(self.data) != 8:
            raise ValueError(f"a cell has eight property texts, not {len(self.data)}")


@dataclass
class Table:
    """A whole file. Cells that are not given are hidden and blank."""

    cells: dict = field(default_factory=dict)
    author: str = ""
    created_on: str = ""
    extra_number: int = 0
    extra_text: str = ""


def _text(value):
    raw = value.encode("cp1252")
    return struct.pack("<H", len(raw)) + raw


def _tagged_text(value):
    return struct.pack("<h", TYPE_TEXT) + _text(value)


def _record(payload, what):
    if len(payload) > RECORD_SIZE:
        raise ValueError(f"{what} takes {len(payload)} bytes, more than a record's {RECORD_SIZE}")
    return payload + bytes(RECORD_SIZE - len(payload))


def _file_info(table):
    return (
        _text(table.author)
        + _text(table.created_on)
        + struct.pack("<h", table.extra_number)
        + _text(table.extra_text)
    )


def _cell(cell):
    symbol = struct.pack("<h", TYPE_EMPTY) if cell.symbol is None else _tagged_text(cell.symbol)
    return (
        struct.pack("<h", -1 if cell.hidden else 0)
        + symbol
        + struct.pack("<II", cell.fore, cell.back)
        + _text(cell.quick_info)
        + struct.pack("<h", -1 if cell.hide_properties is True else int(cell.hide_properties))
        + b"".join(_text(d) for d in cell.data)
    )


def encode(table):
    """The file's bytes."""
    for index in table.cells:
        if not 1 <= index <= CELL_COUNT:
            raise ValueError(f"cell {index} is not one of 1 to {CELL_COUNT}")
    records = [_record(_tagged_text(HEADER), "the header"), _record(_file_info(table), "the file information")]
    records.append(records[1])
    for index in range(1, CELL_COUNT + 1):
        cell = table.cells.get(index, Cell(hidden=True))
        records.append(_record(_cell(cell), f"cell {index}"))
    data = b"".join(records)
    assert len(data) == FILE_SIZE
    return data


def write(path, table):
    """Writes the table to path (str, bytes or Path) and returns path."""
    with open(path, "wb") as out:
        out.write(encode(table))
    return path


def by_line(table):
    """The properties window's by-line for this file."""
    return f"Made by {table.author} on {table.created_on}"


def cell_place(index):
    """A cell's rectangle (x, y, width, height) inside the table window's client area."""
    if index >= 199:  # the top row runs left to right
        return 8 + 32 * (index - 199), 8, 33, 17
    p = (index - 1) % 18  # the grid rows run right to left
    n = (index - 1) // 18 + 1
    return 552 - 32 * p, 40 + 24 * (n - 1), 33, 25


if __name__ == "__main__":
    # Self-check against the byte example of a cell: He in black on cyan, quick info "Helium".
    he = _cell(Cell(symbol="He", quick_info="Helium", back=rgb(0, 0xFF, 0xFF)))
    expected = bytes.fromhex("0000 08000200 4865 00000000 00FFFF00 0600 48656C69756D 0000" + "0000" * 8)
    assert he == expected, he.hex()
    assert len(encode(Table())) == FILE_SIZE
    assert cell_place(1) == (552, 40, 33, 25) and cell_place(18) == (8, 40, 33, 25)
    assert cell_place(198) == (8, 280, 33, 25) and cell_place(216) == (552, 8, 33, 17)
    print("tbf.py: ok")
