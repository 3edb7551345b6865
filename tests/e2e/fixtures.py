"""Small data files for the end-to-end tests: a few known cells each, the rest hidden.

The texts carry Windows-1252 characters (é, –, Å), so a wrong decoding shows on the screen.
"""

from tbf import Cell, Table, rgb


def _data(tag):
    return tuple(f"{tag} {topic}" for topic in ("number", "mass", "melt", "shell", "gravity", "year", "isotopes",
                                                  "comment"))


# Cell 1 is the current element after a load, so hovers go to other cells; cell 3 is hidden between
# the visible cells 2 and 4 of grid row 1; cell 200 stands in the top row.
FIRST = Table(
    author="Zoë Ångström",
    created_on="2 March 2024",
    cells={
        1: Cell("Aa", "1 Aa Alphium – the first cell", _data("Aa")),
        2: Cell("Bb", "2 Bb Betium – beside the first", _data("Bb"), back=rgb(0xFF, 0xFF, 0x99)),
        4: Cell("Dd", "4 Dd Deltium – past a hidden cell", _data("Dd")),
        19: Cell("Ss", "19 Ss Sigmium – grid row 2", _data("Ss"), back=rgb(0x99, 0xFF, 0x99)),
        20: Cell("Tt", "20 Tt Taulium – grid row 2, column 17", _data("Tt")),
        200: Cell("T2", "200 – top row, column 2", _data("T2"), back=rgb(0xCC, 0xCC, 0xFF)),
    },
)

SECOND = Table(
    author="Second Author",
    created_on="1 January 2025",
    cells={
        1: Cell("Xx", "1 Xx Xenonium – second file", _data("Xx")),
        5: Cell("Ee", "5 Ee Epsilonium – only in the second file", _data("Ee")),
    },
)

# In the bundled table, cell 18 (grid row 1, leftmost column) is hydrogen.
BUNDLED_HYDROGEN = 18
BUNDLED_HYDROGEN_QUICK_INFO = "1 H Hydrogen"

# Gaps for the keyboard: grid row 1 holds only its ends (cell 1, its rightmost, hidden), row 3 is
# empty, and the top row holds one cell. Places are (row, column from the left).
GAPS = Table(
    author="Gap Maker",
    created_on="3 April 2025",
    cells={
        2: Cell("Bx", "2 Bx – row 1, column 16", _data("Bx")),
        18: Cell("Hx", "18 Hx – row 1, column 0", _data("Hx")),
        19: Cell("Nx", "19 Nx – row 2, column 17", _data("Nx")),
        36: Cell("Lx", "36 Lx – row 2, column 0", _data("Lx")),
        55: Cell("Ax", "55 Ax – row 4, column 17", _data("Ax")),
        72: Cell("Kx", "72 Kx – row 4, column 0", _data("Kx"), back=rgb(0x33, 0x33, 0x99)),
        199: Cell("g1", "199 – the top row's only cell", _data("g1")),
    },
)
