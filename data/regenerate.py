#!/usr/bin/python3
"""Regenerate data/default-table.json, the readable source of the bundled DEFAULT.TBF.

It also writes data/element-properties.json, the element properties that trend tables colour the
cells by (one line per element, a missing value null), from the same sources and corrections.

Inputs (Debian packages, no network):
  - bodr                  /usr/share/bodr/elements.xml, isotopes.xml
  - python3-periodictable names, densities, natural isotopes and abundances
plus the reference tables and the corrections kept in this file, where those
packages are stale or wrong. Each correction names its reference.

Usage:
  data/regenerate.py                 write data/default-table.json and data/element-properties.json
  data/regenerate.py --check         regenerate in memory, fail unless both files are up to date
  data/regenerate.py --corrections   print the corrections as a Markdown table (for data/README.md)

Any failed check stops the script with a message naming the element and the field.
The output depends on nothing but the inputs above: no clock, no locale.
"""

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal

try:
    import periodictable
except ImportError:  # the pyenv python on PATH lacks it; Debian's /usr/bin/python3 has it
    sys.exit("regenerate.py: needs python3-periodictable (run it with /usr/bin/python3)")

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "default-table.json")
PROPERTIES_OUTPUT = os.path.join(HERE, "element-properties.json")
BODR_ELEMENTS = "/usr/share/bodr/elements.xml"
BODR_ISOTOPES = "/usr/share/bodr/isotopes.xml"
CML = "{http://www.xml-cml.org/schema}"

# --------------------------------------------------------------------------------------------
# File information. The viewer's by-line reads "Made by <AuthorName> on <CreatedOn>".
# A fixed date, not the clock, keeps the output reproducible; change it when the data changes.
AUTHOR = "Tabuloscope"
CREATED_ON = "14 December 2026"
EXTRA_TEXT = ("Data: BODR (Blue Obelisk), python periodictable, IUPAC/CIAAW 2021 and 2024 atomic "
              "weights, NUBASE2020, CRC Handbook; corrections in data/README.md")

HEADER_TEXT = "TBFv1.0-File to be read by Tabulocraftor v1.0"
RECORD_TEXT_BUDGET = 185   # Symbol characters + QuickInfo + Data(1..8), bytes in Windows-1252
FILE_INFO_BUDGET = 211     # AuthorName + CreatedOn + ExtraText
MIN_CONTRAST = 4.5         # WCAG 2 AA for normal text

# --------------------------------------------------------------------------------------------
# References cited by the corrections and the reference tables.
REFS = {
    "IUPAC2016": "Öhrström, Reedijk, Names and symbols of the elements with atomic numbers 113, "
                 "115, 117 and 118 (IUPAC Recommendations 2016), Pure Appl. Chem. 88 (2016) 1225",
    "REDBOOK": "IUPAC Nomenclature of Inorganic Chemistry (Red Book) 2005, IR-3.1 and Table I",
    "IUPAC1988": "IUPAC 1988 group numbering 1-18 (Red Book 2005, IR-3.5)",
    "CIAAW2021": "CIAAW/IUPAC, Standard atomic weights of the elements 2021, Pure Appl. Chem. 94 "
                 "(2022) 573; abridged values (ciaaw.org)",
    "CIAAW2024": "CIAAW, Standard atomic weights of three technology critical elements revised "
                 "(gadolinium, lutetium, zirconium), 2024; abridged values (ciaaw.org)",
    "NUBASE2020": "Kondev et al., The NUBASE2020 evaluation of nuclear physics properties, "
                  "Chin. Phys. C 45 (2021) 030001",
    "KONINGS2010": "R. J. M. Konings, O. Beneš, The thermodynamic properties of the f-elements and "
                   "their compounds. I. The lanthanide and actinide metals, J. Phys. Chem. Ref. Data "
                   "39 (2010) 043102",
    "CRC": "CRC Handbook of Chemistry and Physics, 97th ed. (2016), sections 4 and 6",
    "ITS90": "ITS-90 fixed points (Preston-Thomas, Metrologia 27 (1990) 3)",
    "ARBLASTER": "J. W. Arblaster, Platinum Metals Rev. 33 (1989) 14 and 39 (1995) 164 "
                 "(densities of Os and Ir)",
    "WEEKS": "M. E. Weeks, Discovery of the Elements, 7th ed. (1968)",
    "TWG1993": "IUPAC/IUPAP Transfermium Working Group, Pure Appl. Chem. 65 (1993) 1757",
    "JWP2016": "IUPAC/IUPAP Joint Working Party, Pure Appl. Chem. 88 (2016) 139 and 155",
    "OGANESSIAN2004": "Oganessian et al., Experiments on the synthesis of element 115 in the "
                      "reaction 243Am(48Ca,xn), Phys. Rev. C 69 (2004) 021601(R)",
    "PRED": "predicted ground states: Hoffman, Lee, Pershina, Transactinide Elements and Future "
            "Elements, in The Chemistry of the Actinide and Transactinide Elements, 3rd ed. "
            "(2006), ch. 14",
    "CONFIG": "the element's ground-state configuration (the table's Shell / Orbital text): the "
              "subshell its last electron fills names its block",
    "ROTHE2013": "S. Rothe et al., Measurement of the first ionization potential of astatine by laser "
                 "ionization spectroscopy, Nat. Commun. 4 (2013) 1835",
    "SATO2015": "T. K. Sato et al., Measurement of the first ionization potential of lawrencium, "
                "element 103, Nature 520 (2015) 209",
    "LEIMBACH2020": "D. Leimbach et al., The electron affinity of astatine, Nat. Commun. 11 (2020) 3824",
    "NONE": "no reference: the source's value is an estimate, a prediction or a placeholder, which "
            "element-properties.json leaves out (null) rather than pass on a guess",
}

# --------------------------------------------------------------------------------------------
# Layout. Grid rows 1..7 hold periods 1..7; row 8 stays empty as a gap; rows 9 and 10 hold the
# lanthanides and actinides in columns 3..17; row 11 holds the colour legend in columns 4..13.
# Columns count from 0 at the left. The group-3 cells of periods 6 and 7 hold the markers
# "*" and "**" that point to the two f-block rows.
F_ROW = {6: 9, 7: 10}
F_FIRST_COLUMN = 3
LEGEND_ROW = 11
LEGEND_FIRST_COLUMN = 4
MARKERS = {6: ("*", "* Lanthanides, 57-71 (La to Lu): first row under the table"),
           7: ("**", "** Actinides, 89-103 (Ac to Lr): second row under the table")}

# The same layout drawn by hand, as an independent check of the placement rules.
PICTURE = """
H  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  He
Li Be .  .  .  .  .  .  .  .  .  .  B  C  N  O  F  Ne
Na Mg .  .  .  .  .  .  .  .  .  .  Al Si P  S  Cl Ar
K  Ca Sc Ti V  Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr
Rb Sr Y  Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I  Xe
Cs Ba *  Hf Ta W  Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn
Fr Ra ** Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og
.  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .
.  .  .  La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu
.  .  .  Ac Th Pa U  Np Pu Am Cm Bk Cf Es Fm Md No Lr
"""


def grid_cell(row, column):
    """Cell index of grid row 1..11, column 0 (left) .. 17 (right); the grid counts from the right."""
    return (row - 1) * 18 + (17 - column) + 1


def top_cell(column):
    """The top row counts from the left: cell 199 stands above column 0."""
    return 199 + column


PERIOD_ENDS = [2, 10, 18, 36, 54, 86, 118]


def period_of(z):
    return next(p for p, end in enumerate(PERIOD_ENDS, 1) if z <= end)


def group_of(z):
    """IUPAC group 1..18; None for the lanthanides and actinides (they stand in the f-block rows)."""
    p = period_of(z)
    start = ([1] + [end + 1 for end in PERIOD_ENDS])[p - 1]
    k = z - start  # 0-based position in its period
    if p == 1:
        return 1 if z == 1 else 18
    if p in (2, 3):
        return k + 1 if k < 2 else k + 11
    if p in (4, 5):
        return k + 1
    # periods 6 and 7: two s elements, 15 f-row elements (La..Lu, Ac..Lr), then groups 4..18
    if k < 2:
        return k + 1
    if k < 17:
        return None
    return k - 13


def position_of(z):
    """(grid row, column) of element z."""
    p = period_of(z)
    g = group_of(z)
    if g is None:
        k = z - (57 if p == 6 else 89)
        return F_ROW[p], F_FIRST_COLUMN + k
    return p, g - 1


# --------------------------------------------------------------------------------------------
# Colour categories. Background colours are pastel so that black text contrasts strongly.
# Key: (legend caption, legend quick info, singular used in quick info, RGB background).
CATEGORIES = {
    "alkali": ("AM", "Alkali metals", "alkali metal", 0xFF6666),
    "alkaline": ("AE", "Alkaline-earth metals", "alkaline-earth metal", 0xFFDEAD),
    "lanthanide": ("LN", "Lanthanides (La to Lu)", "lanthanide", 0xFFBFFF),
    "actinide": ("AN", "Actinides (Ac to Lr)", "actinide", 0xFF99CC),
    "transition": ("TM", "Transition metals", "transition metal", 0xFFC0C0),
    "post": ("PT", "Post-transition metals", "post-transition metal", 0xB0C4DE),
    "metalloid": ("ML", "Metalloids", "metalloid", 0xCCCC99),
    "nonmetal": ("NM", "Reactive nonmetals", "reactive nonmetal", 0xA0FFA0),
    "noble": ("NG", "Noble gases", "noble gas", 0xC0FFFF),
    "unknown": ("?", "Unknown properties (superheavy elements 109-118)", "unknown properties",
                0xE8E8E8),
}
TEXT_RGB = 0x000000
HEADER_RGB = 0xC0C0C0     # the window's own grey: the group numbers read as labels
HIDDEN_RGB = 0xC0C0C0

METALLOIDS = {5, 14, 32, 33, 51, 52, 85}
POST_TRANSITION = {13, 31, 49, 50, 81, 82, 83, 84}
REACTIVE_NONMETALS = {1, 6, 7, 8, 9, 15, 16, 17, 34, 35, 53}
NOBLE_GASES = {2, 10, 18, 36, 54, 86}


def category_of(z):
    if 57 <= z <= 71:
        return "lanthanide"
    if 89 <= z <= 103:
        return "actinide"
    if z >= 109:
        # Mt..Og: at most a few atoms studied at a time; no bulk or group chemistry established.
        return "unknown"
    if z in METALLOIDS:
        return "metalloid"
    if z in POST_TRANSITION:
        return "post"
    if z in REACTIVE_NONMETALS:
        return "nonmetal"
    if z in NOBLE_GASES:
        return "noble"
    g = group_of(z)
    if g == 1:
        return "alkali"
    if g == 2:
        return "alkaline"
    assert 3 <= g <= 12, z
    return "transition"


GROUP_NAMES = {
    1: "hydrogen and alkali metals", 2: "alkaline-earth metals",
    3: "scandium group; * and ** mark the lanthanides and actinides",
    4: "titanium group", 5: "vanadium group", 6: "chromium group", 7: "manganese group",
    8: "iron group", 9: "cobalt group", 10: "nickel group", 11: "copper group (coinage metals)",
    12: "zinc group", 13: "boron group", 14: "carbon group", 15: "pnictogens (nitrogen group)",
    16: "chalcogens (oxygen group)", 17: "halogens", 18: "noble gases",
}

# --------------------------------------------------------------------------------------------
# Standard atomic weights, abridged: CIAAW 2021, and its 2024 revision where WEIGHT_REFS says so.
# Elements without one get the mass number of their longest-lived isotope in brackets (see
# LONGEST_LIVED).
IUPAC_WEIGHTS = {
    1: "1.0080", 2: "4.0026", 3: "6.94", 4: "9.0122", 5: "10.81", 6: "12.011", 7: "14.007",
    8: "15.999", 9: "18.998", 10: "20.180", 11: "22.990", 12: "24.305", 13: "26.982",
    14: "28.085", 15: "30.974", 16: "32.06", 17: "35.45", 18: "39.95", 19: "39.098",
    20: "40.078", 21: "44.956", 22: "47.867", 23: "50.942", 24: "51.996", 25: "54.938",
    26: "55.845", 27: "58.933", 28: "58.693", 29: "63.546", 30: "65.38", 31: "69.723",
    32: "72.630", 33: "74.922", 34: "78.971", 35: "79.904", 36: "83.798", 37: "85.468",
    38: "87.62", 39: "88.906", 40: "91.222", 41: "92.906", 42: "95.95", 44: "101.07",
    45: "102.91", 46: "106.42", 47: "107.87", 48: "112.41", 49: "114.82", 50: "118.71",
    51: "121.76", 52: "127.60", 53: "126.90", 54: "131.29", 55: "132.91", 56: "137.33",
    57: "138.91", 58: "140.12", 59: "140.91", 60: "144.24", 62: "150.36", 63: "151.96",
    64: "157.25", 65: "158.93", 66: "162.50", 67: "164.93", 68: "167.26", 69: "168.93",
    70: "173.05", 71: "174.97", 72: "178.49", 73: "180.95", 74: "183.84", 75: "186.21",
    76: "190.23", 77: "192.22", 78: "195.08", 79: "196.97", 80: "200.59", 81: "204.38",
    82: "207.2", 83: "208.98", 90: "232.04", 91: "231.04", 92: "238.03",
}
WEIGHT_REF = "CIAAW2021"
WEIGHT_REFS = {40: "CIAAW2024"}  # 91.222; the 2021 value was 91.224

# Longest-lived isotope of each element without a stable isotope (NUBASE2020). For elements
# without a standard atomic weight its mass number is shown as "[A]".
LONGEST_LIVED = {
    43: 97, 61: 145, 83: 209, 84: 209, 85: 210, 86: 222, 87: 223, 88: 226, 89: 227, 90: 232,
    91: 231, 92: 238, 93: 237, 94: 244, 95: 243, 96: 247, 97: 247, 98: 251, 99: 252, 100: 257,
    101: 258, 102: 259, 103: 266, 104: 267, 105: 268, 106: 269, 107: 270, 108: 269, 109: 278,
    110: 281, 111: 282, 112: 285, 113: 286, 114: 289, 115: 290, 116: 293, 117: 294, 118: 294,
}
# Isotope texts that say more than the plain "<A><Sym> longest-lived".
ISOTOPE_TEXT = {
    43: "none stable; 97Tc, 98Tc ~4.2 My",
    83: "none stable; 209Bi t½ 2e19 y",
}

# Naturally occurring isotopes that are radioactive (NUBASE2020; decay observed). The natural
# isotope lists come from periodictable; what remains after these is stable.
RADIOACTIVE_NATURAL = {
    19: [40], 20: [48], 23: [50], 32: [76], 34: [82], 36: [78], 37: [87], 40: [96], 42: [100],
    48: [113, 116], 49: [115], 52: [128, 130], 54: [124, 136], 56: [130], 57: [138],
    60: [144, 150], 62: [147, 148], 63: [151], 64: [152], 71: [176], 72: [174], 74: [180],
    75: [187], 76: [186], 78: [190], 83: [209], 90: [232], 91: [231], 92: [234, 235, 238],
}
# A radioactive natural isotope is named after the stable ones when it makes up this share (%)
# of the element or more: 87Rb, 115In, 128Te, 130Te, 144Nd, 151Eu, 187Re.
MAJOR_RADIOACTIVE_PERCENT = 20
STABLE_NUCLIDE_COUNT = 252  # NUBASE2020: 251 ground states with no decay observed, plus 180mTa

# --------------------------------------------------------------------------------------------
# Editorial texts: shortened discoverers (BODR's full names do not fit the record) and name
# origins. Years agree with BODR unless a correction below says otherwise; the
# script checks that.
ANTIQUITY = "Known since antiquity"
DISCOVERY = {
    1: "Cavendish, 1766", 3: "Arfwedson, 1817", 5: "Gay-Lussac, Thénard, Davy, 1808",
    7: "D. Rutherford, 1772", 8: "Scheele 1771; Priestley 1774", 9: "Moissan, 1886 (isolated)",
    10: "Ramsay, Travers, 1898", 11: "Davy, 1807", 12: "Black 1755; Davy 1808",
    13: "Ørsted 1825; Wöhler 1827", 14: "Berzelius, 1823", 15: "Brand, 1669",
    17: "Scheele, 1774", 18: "Rayleigh, Ramsay, 1894", 19: "Davy, 1807", 20: "Davy, 1808",
    21: "Nilson, 1879", 22: "Gregor, 1791", 23: "del Río 1801; Sefström 1830",
    24: "Vauquelin, 1797", 25: "Scheele, Gahn, 1774", 28: "Cronstedt, 1751",
    30: "Medieval India; Marggraf 1746", 31: "Lecoq de Boisbaudran, 1875",
    32: "Winkler, 1886", 34: "Berzelius, Gahn, 1817", 35: "Löwig 1825; Balard 1826",
    36: "Ramsay, Travers, 1898", 37: "Bunsen, Kirchhoff, 1861", 39: "Gadolin, 1794",
    40: "Klaproth, 1789", 41: "Hatchett, 1801", 42: "Scheele, 1778", 43: "Perrier, Segrè, 1937",
    44: "Claus, 1844", 45: "Wollaston, 1803", 46: "Wollaston, 1803", 48: "Stromeyer, 1817",
    49: "Reich, Richter, 1863", 52: "Müller, 1782", 53: "Courtois, 1811",
    54: "Ramsay, Travers, 1898", 55: "Bunsen, Kirchhoff, 1860", 56: "Scheele 1772; Davy 1808",
    57: "Mosander, 1839", 58: "Berzelius, Hisinger, Klaproth, 1803",
    59: "von Welsbach, 1885", 60: "von Welsbach, 1885",
    61: "Marinsky et al., 1945", 62: "Lecoq de Boisbaudran, 1879",
    63: "Demarçay, 1901", 64: "de Marignac, 1880", 65: "Mosander, 1843",
    66: "Lecoq de Boisbaudran, 1886", 67: "Delafontaine, Soret, Cleve, 1878",
    68: "Mosander, 1843", 69: "Cleve, 1879", 70: "de Marignac, 1878",
    71: "Urbain, von Welsbach, 1907", 72: "Coster, Hevesy, 1923", 73: "Ekeberg, 1802",
    75: "Noddack, Tacke, Berg, 1925", 76: "Tennant, 1804", 77: "Tennant, 1804",
    78: "de Ulloa, 1735", 81: "Crookes, 1861", 84: "P. and M. Curie, 1898",
    85: "Corson, MacKenzie, Segrè, 1940", 87: "Perey, 1939", 88: "P. and M. Curie, Bémont, 1898",
    89: "Debierne, 1899", 90: "Berzelius, 1828", 92: "Klaproth, 1789",
    93: "McMillan, Abelson, 1940", 94: "Seaborg et al., 1940", 96: "Seaborg et al., 1944",
    97: "Thompson, Ghiorso, Seaborg, 1949", 98: "Thompson et al., 1950",
    99: "Ghiorso et al., 1952", 101: "Ghiorso et al., 1955", 103: "LBL 1961; JINR 1965",
    104: "JINR 1964; LBL 1969", 106: "LBL, LLNL, 1974", 107: "GSI, 1981",
    108: "GSI, 1984", 109: "GSI, 1982", 110: "GSI, 1994", 111: "GSI, 1994", 112: "GSI, 1996",
    114: "JINR, LLNL, 1998", 116: "JINR, LLNL, 2000",
    118: "JINR, LLNL, 2002",
}

ORIGIN = {
    1: "Greek: water-former", 2: "Greek helios, sun", 3: "Greek lithos, stone",
    4: "the mineral beryl", 5: "borax, Arabic buraq", 6: "Latin carbo, charcoal",
    7: "Greek: nitre-former",
    8: "Greek: acid-former", 9: "the mineral fluorite", 10: "Greek neos, new",
    11: "soda; Na: Latin natrium", 12: "Magnesia, Greece", 13: "alum, Latin alumen",
    14: "Latin silex, flint", 15: "Greek: light-bearer", 16: "Latin sulfur",
    17: "Greek chloros, pale green", 18: "Greek argos, idle", 19: "potash; K: Latin kalium",
    20: "Latin calx, lime", 21: "Scandinavia", 22: "the Titans, Greek myth",
    23: "Vanadís, Norse goddess", 24: "Greek chroma, colour", 25: "Latin magnes, magnet",
    26: "Old English iren; Fe: ferrum", 27: "German Kobold, goblin",
    28: "German Kupfernickel", 29: "Latin cuprum, Cyprus", 30: "German Zink",
    31: "Latin Gallia, France", 32: "Latin Germania", 33: "Greek arsenikon, orpiment",
    34: "Greek selene, moon", 35: "Greek bromos, stench", 36: "Greek kryptos, hidden",
    37: "Latin rubidus, deep red", 38: "Strontian, Scotland", 39: "Ytterby, Sweden",
    40: "the mineral zircon", 41: "Niobe, Greek myth", 42: "Greek molybdos, lead",
    43: "Greek: artificial", 44: "Latin Ruthenia, Russia", 45: "Greek rhodon, rose",
    46: "the asteroid Pallas", 47: "Old English; Ag: argentum",
    48: "Latin cadmia, calamine", 49: "its indigo spectral line",
    50: "Old English; Sn: stannum", 51: "Sb: Latin stibium",
    52: "Latin tellus, earth", 53: "Greek iodes, violet", 54: "Greek xenos, stranger",
    55: "Latin caesius, sky-blue", 56: "Greek barys, heavy",
    57: "Greek: to lie hidden", 58: "the dwarf planet Ceres",
    59: "Greek: green twin", 60: "Greek: new twin", 61: "Greek Prometheus",
    62: "mineral samarskite", 63: "Europe", 64: "Johan Gadolin", 65: "Ytterby, Sweden",
    66: "Greek: hard to get", 67: "Latin Holmia, Stockholm",
    68: "Ytterby, Sweden", 69: "Thule, the far north", 70: "Ytterby, Sweden",
    71: "Latin Lutetia, Paris", 72: "Latin Hafnia, Copenhagen", 73: "Tantalus, Greek myth",
    74: "Swedish: heavy stone", 75: "Latin Rhenus, Rhine",
    76: "Greek osme, smell", 77: "Iris, Greek goddess", 78: "Spanish: little silver",
    79: "Old English; Au: aurum", 80: "Hg: hydrargyrum",
    81: "Greek thallos, green twig", 82: "Old English; Pb: plumbum",
    83: "German Wismut", 84: "Poland", 85: "Greek astatos, unstable", 86: "from radium",
    87: "France", 88: "Latin radius, ray", 89: "Greek aktis, ray", 90: "Thor, Norse god",
    91: "proto-actinium", 92: "the planet Uranus", 93: "the planet Neptune",
    94: "the dwarf planet Pluto", 95: "the Americas", 96: "Marie and Pierre Curie",
    97: "Berkeley, California", 98: "California", 99: "Albert Einstein",
    100: "Enrico Fermi", 101: "Dmitri Mendeleev", 102: "Alfred Nobel",
    103: "Ernest Lawrence", 104: "E. Rutherford", 105: "Dubna, Russia",
    106: "Glenn T. Seaborg", 107: "Niels Bohr", 108: "Latin Hassia, Hesse",
    109: "Lise Meitner", 110: "Darmstadt, Germany", 111: "Wilhelm Röntgen",
    112: "Nicolaus Copernicus", 113: "Nihon, Japan", 114: "Flerov Laboratory",
    115: "Moscow region", 116: "Livermore Lab", 117: "Tennessee",
    118: "Yuri Oganessian",
}

# Texts added to the melt/boil field to say which form the values belong to.
MELT_BOIL_SUFFIX = {15: " (white P)"}
# Extra words for the density field.
DENSITY_SUFFIX = {35: " (liquid)", 80: " (liquid)", 15: " (white P)"}

# --------------------------------------------------------------------------------------------
# Predicted ground-state configurations, marked "(pred.)" in the table: none has been measured.
PREDICTED_CONFIG_FROM = 104

# --------------------------------------------------------------------------------------------
# Corrections. (Z, field, new value, what was wrong, reference key). Fields:
#   name                    name replacing periodictable's (US spellings)
#   symbol                  symbol (and with it the name) replacing BODR's temporary ones
#   melt, boil              display text replacing BODR's melting/boiling point
#   config                  electron configuration replacing BODR's
#   discovery               discovery text replacing BODR's year/discoverers
#   density                 density text replacing periodictable's
# The script fails on a correction that changes nothing and on a disagreement between the
# sources and this file that no correction covers.
C = "°C"
CORRECTIONS = [
    # Names and symbols
    (13, "name", "Aluminium", "periodictable: US spelling 'aluminum'", "REDBOOK"),
    (55, "name", "Caesium", "periodictable: US spelling 'cesium'", "REDBOOK"),
    (113, "symbol", "Nh", "BODR: temporary name and symbol Ununtrium, Uut", "IUPAC2016"),
    (115, "symbol", "Mc", "BODR: temporary name and symbol Ununpentium, Uup", "IUPAC2016"),
    (117, "symbol", "Ts", "BODR: temporary name and symbol Ununseptium, Uus", "IUPAC2016"),
    (118, "symbol", "Og", "BODR: temporary name and symbol Ununoctium, Uuo", "IUPAC2016"),

    # Melting and boiling points
    (2, "melt", "-272 °C (25 atm)", "BODR: 0.95 K given as if at 1 atm; helium does not "
     "solidify at normal pressure", "CRC"),
    (4, "boil", "2469 " + C, "BODR: 3243 K (2970 °C)", "CRC"),
    (5, "melt", "2076 " + C, "BODR: 2365 K (2092 °C)", "CRC"),
    (6, "melt", "sublimes ~3640 " + C, "BODR: melting point 3825 K, boiling point 5100 K; "
     "graphite sublimes at 1 atm", "CRC"),
    (6, "boil", "", "see melting point: carbon has no boiling point at 1 atm", "CRC"),
    (8, "melt", "-219 " + C, "BODR: 54.8 K (-218 °C); 54.36 K", "CRC"),
    (12, "melt", "650 " + C, "BODR: 922 K (649 °C)", "CRC"),
    (12, "boil", "1090 " + C, "BODR: 1380 K (1107 °C)", "CRC"),
    (13, "boil", "2519 " + C, "BODR: 2740 K (2467 °C), an old handbook value", "CRC"),
    (14, "melt", "1414 " + C, "BODR: 1683 K (1410 °C)", "CRC"),
    (14, "boil", "3265 " + C, "BODR: 2630 K (2357 °C)", "CRC"),
    (16, "melt", "115 " + C, "BODR: 392.2 K (119 °C); 115.21 °C for monoclinic sulfur, which "
     "rhombic sulfur turns into at 95.2 °C", "CRC"),
    (20, "melt", "842 " + C, "BODR: 1112 K (839 °C)", "CRC"),
    (22, "melt", "1668 " + C, "BODR: 1935 K (1662 °C)", "CRC"),
    (23, "melt", "1910 " + C, "BODR: 2163 K (1890 °C)", "CRC"),
    (23, "boil", "3407 " + C, "BODR: 3650 K (3377 °C)", "CRC"),
    (24, "melt", "1907 " + C, "BODR: 2130 K (1857 °C)", "CRC"),
    (25, "boil", "2061 " + C, "BODR: 2235 K (1962 °C)", "CRC"),
    (26, "melt", "1538 " + C, "BODR: 1808 K (1535 °C)", "CRC"),
    (26, "boil", "2861 " + C, "BODR: 3023 K (2750 °C)", "CRC"),
    (27, "boil", "2927 " + C, "BODR: 3143 K (2870 °C)", "CRC"),
    (28, "melt", "1455 " + C, "BODR: 1726 K (1453 °C)", "CRC"),
    (28, "boil", "2913 " + C, "BODR: 3005 K (2732 °C), an old handbook value", "CRC"),
    (29, "melt", "1085 " + C, "BODR: 1356.6 K (1083 °C); ITS-90 fixed point 1084.62 °C",
     "ITS90"),
    (29, "boil", "2562 " + C, "BODR: 2840 K (2567 °C)", "CRC"),
    (33, "melt", "817 °C (36 atm)", "BODR: 1090 K given as if at 1 atm; it is the triple "
     "point at 3.6 MPa", "CRC"),
    (33, "boil", "sublimes 616 " + C, "BODR: 876 K (603 °C) as boiling point, below its melting "
     "point; arsenic sublimes at 1 atm, at 889 K (the phase-diagram assessment gives 614 °C)",
     "CRC"),
    (36, "boil", "-153 " + C, "BODR: 120.85 K (-152 °C); 119.74 K", "CRC"),
    (38, "melt", "777 " + C, "BODR: 1042 K (769 °C)", "CRC"),
    (41, "melt", "2477 " + C, "BODR: 2742 K (2469 °C)", "CRC"),
    (43, "melt", "2157 " + C, "BODR: 2477 K (2204 °C)", "CRC"),
    (44, "melt", "2334 " + C, "BODR: 2610 K (2337 °C)", "CRC"),
    (46, "melt", "1555 " + C, "BODR: 1825 K (1552 °C)", "CRC"),
    (56, "melt", "727 " + C, "BODR: 1002 K (729 °C)", "CRC"),
    (56, "boil", "1845 " + C, "BODR: 2078 K (1805 °C); 2118 K (1897 °C is an older handbook's "
     "value)", "CRC"),
    (73, "melt", "3017 " + C, "BODR: 3293 K (3020 °C)", "CRC"),
    (75, "melt", "3186 " + C, "BODR: 3455 K (3182 °C)", "CRC"),
    (76, "melt", "3033 " + C, "BODR: 3300 K (3027 °C)", "CRC"),
    (76, "boil", "5008 " + C, "BODR: 5300 K (5027 °C); 5281 K", "CRC"),
    (78, "melt", "1768 " + C, "BODR: 2042.1 K (1769 °C); 1768.2 °C", "CRC"),
    (82, "melt", "327 " + C, "BODR: 600.65 K (327.5 °C); 327.46 °C", "CRC"),
    (84, "boil", "962 " + C, "BODR: none", "CRC"),
    (85, "melt", "unknown", "BODR: 575 K, an estimate; never measured", "CRC"),
    (85, "boil", "unknown", "BODR: 610 K, an estimate; never measured", "CRC"),
    (87, "melt", "unknown", "BODR: 300 K, an estimate; never measured", "CRC"),
    (87, "boil", "unknown", "BODR: 950 K, an estimate; never measured", "CRC"),
    (88, "boil", "1737 " + C, "BODR: 1413 K (1140 °C)", "CRC"),
    (90, "melt", "1750 " + C, "BODR: 2028 K (1755 °C)", "CRC"),
    (61, "boil", "unknown", "BODR: 3273 K (3000 °C), a round estimate; never measured",
     "KONINGS2010"),
    (91, "boil", "unknown", "BODR: 4300 K, an estimate", "CRC"),
    (93, "boil", "unknown", "BODR: 4175 K, an extrapolation", "CRC"),
    (95, "boil", "2011 " + C, "BODR: 2880 K (2607 °C), an old estimate", "CRC"),
    (97, "boil", "unknown", "BODR: 983 K, below its own melting point", "CRC"),
    (98, "boil", "unknown", "BODR: 1173 K, an estimate", "CRC"),
    (100, "melt", "unknown", "BODR: 1800 K, a prediction", "CRC"),
    (101, "melt", "unknown", "BODR: 1100 K, a prediction", "CRC"),
    (102, "melt", "unknown", "BODR: 1100 K, a prediction", "CRC"),
    (103, "melt", "unknown", "BODR: 1900 K, a prediction", "CRC"),

    # Electron configurations
    (41, "config", "[Kr] 4d4 5s1", "BODR: 'Kr 4d4', 5s electron missing", "CRC"),
    (43, "config", "[Kr] 4d5 5s2", "BODR: [Kr] 4d6 5s1", "CRC"),
    (106, "config", "[Rn] 5f14 6d4 7s2", "BODR: none", "PRED"),
    (107, "config", "[Rn] 5f14 6d5 7s2", "BODR: none", "PRED"),
    (108, "config", "[Rn] 5f14 6d6 7s2", "BODR: none", "PRED"),
    (109, "config", "[Rn] 5f14 6d7 7s2", "BODR: none", "PRED"),
    (110, "config", "[Rn] 5f14 6d8 7s2", "BODR: none", "PRED"),
    (111, "config", "[Rn] 5f14 6d9 7s2", "BODR: none", "PRED"),
    (112, "config", "[Rn] 5f14 6d10 7s2", "BODR: none", "PRED"),
    (113, "config", "[Rn] 5f14 6d10 7s2 7p1", "BODR: none", "PRED"),
    (114, "config", "[Rn] 5f14 6d10 7s2 7p2", "BODR: none", "PRED"),
    (115, "config", "[Rn] 5f14 6d10 7s2 7p3", "BODR: none", "PRED"),
    (116, "config", "[Rn] 5f14 6d10 7s2 7p4", "BODR: none", "PRED"),
    (117, "config", "[Rn] 5f14 6d10 7s2 7p5", "BODR: none", "PRED"),
    (118, "config", "[Rn] 5f14 6d10 7s2 7p6", "BODR: none", "PRED"),

    # Discovery
    (2, "discovery", "Janssen, Lockyer 1868; Ramsay 1895", "BODR: Janssen and Lockyer, 1895 "
     "(they saw its solar line in 1868; Ramsay isolated it in 1895)", "WEEKS"),
    (4, "discovery", "Vauquelin, 1798", "BODR: 1797; Vauquelin reported beryllia in Feb 1798",
     "WEEKS"),
    (27, "discovery", "Brandt, c. 1735", "BODR: 1737", "WEEKS"),
    (33, "discovery", "Albertus Magnus, c. 1250", "BODR: known since antiquity; only its "
     "sulfides were, the element was described c. 1250", "WEEKS"),
    (38, "discovery", "Crawford 1790; Davy 1808", "BODR: Davy, 1790 (Crawford recognised "
     "strontia in 1790, Davy isolated the metal in 1808)", "WEEKS"),
    (74, "discovery", "Scheele 1781; Elhuyar bros. 1783", "BODR: Scheele, 1783 (the Elhuyar "
     "brothers isolated it in 1783)", "WEEKS"),
    (83, "discovery", "Geoffroy, 1753", "BODR: known since antiquity; in use from the 15th c. "
     "but confused with lead and tin until Geoffroy showed it a distinct element in 1753",
     "WEEKS"),
    (86, "discovery", "Rutherford, Owens 1899; Dorn 1900", "BODR: Dorn, 1898", "WEEKS"),
    (91, "discovery", "Fajans, Göhring, 1913", "BODR: Hahn, 'Meitern', Wollaston, 1917; Fajans "
     "and Göhring found it in 1913, Hahn and Meitner found 231Pa and named it in 1917-18, "
     "Wollaston had no part", "WEEKS"),
    (95, "discovery", "Seaborg et al., 1944", "BODR: 1945 (made late 1944)", "WEEKS"),
    (100, "discovery", "Ghiorso et al., 1952", "BODR: Seaborg et al., 1953 (found in 'Ivy "
     "Mike' debris, Nov 1952)", "WEEKS"),
    (102, "discovery", "JINR, 1966", "BODR: 1958 (Berkeley claim); priority given to Dubna, "
     "1966", "TWG1993"),
    (105, "discovery", "JINR 1968-70; LBL 1970", "BODR: 1967; credit shared by Dubna "
     "(1968-70) and Berkeley (1970)", "TWG1993"),
    (113, "discovery", "RIKEN, 2004", "BODR: Dubna and Livermore, 2003; priority given to "
     "RIKEN (Morita et al., 2004)", "JWP2016"),
    (115, "discovery", "JINR, LLNL, 2003", "BODR: 2004, the year of publication; the experiment "
     "ran in July-August 2003 (Fl and Og too are dated by their experiments)", "OGANESSIAN2004"),
    (117, "discovery", "JINR, LLNL, ORNL, 2010", "BODR: none, year 0 (read as antiquity)",
     "JWP2016"),

    # Densities (periodictable gives liquid densities for gases, or stale values)
    (1, "density", "0.0899 g/L (gas, 0 °C)", "periodictable: 0.0708, liquid at -253 °C", "CRC"),
    (2, "density", "0.1785 g/L (gas, 0 °C)", "periodictable: 0.122, liquid at -269 °C", "CRC"),
    (6, "density", "graphite 2.27, diamond 3.51 g/cm³", "periodictable: 2.2, one value for both "
     "forms", "CRC"),
    (7, "density", "1.2506 g/L (gas, 0 °C)", "periodictable: 0.808, liquid at -196 °C", "CRC"),
    (8, "density", "1.429 g/L (gas, 0 °C)", "periodictable: 1.14, liquid at -183 °C", "CRC"),
    (9, "density", "1.696 g/L (gas, 0 °C)", "periodictable: 1.5, liquid at -188 °C", "CRC"),
    (10, "density", "0.9002 g/L (gas, 0 °C)", "periodictable: 1.207, liquid at -246 °C", "CRC"),
    (11, "density", "0.968 g/cm³", "periodictable: 0.971", "CRC"),
    (17, "density", "3.214 g/L (gas, 0 °C)", "periodictable: 1.56, liquid at -34 °C", "CRC"),
    (18, "density", "1.784 g/L (gas, 0 °C)", "periodictable: 1.4, liquid at -186 °C", "CRC"),
    (22, "density", "4.506 g/cm³", "periodictable: 4.54", "CRC"),
    (35, "density", "3.103 g/cm³ (liquid)", "periodictable: 3.12", "CRC"),
    (36, "density", "3.749 g/L (gas, 0 °C)", "periodictable: 2.16, liquid at -153 °C", "CRC"),
    (38, "density", "2.64 g/cm³", "periodictable: 2.54", "CRC"),
    (42, "density", "10.28 g/cm³", "periodictable: 10.22", "CRC"),
    (54, "density", "5.894 g/L (gas, 0 °C)", "periodictable: 3.52, liquid at -108 °C", "CRC"),
    (55, "density", "1.93 g/cm³", "periodictable: 1.873 (the liquid at its melting point)",
     "CRC"),
    (76, "density", "22.59 g/cm³", "periodictable: 22.57", "ARBLASTER"),
    (77, "density", "22.56 g/cm³", "periodictable: 22.42", "ARBLASTER"),
    (84, "density", "9.20 g/cm³ (alpha)", "periodictable: 9.32", "CRC"),
    (86, "density", "9.73 g/L (gas, 0 °C)", "periodictable: none", "CRC"),
    (88, "density", "5.5 g/cm³", "periodictable: none", "CRC"),
    (89, "density", "10.07 g/cm³", "periodictable: none", "CRC"),
    (92, "density", "19.1 g/cm³", "periodictable: 18.95, marked approximate", "CRC"),
    (97, "density", "14.78 g/cm³", "periodictable: 14, an estimate", "CRC"),
    (98, "density", "15.1 g/cm³", "periodictable: none", "CRC"),
    (99, "density", "8.84 g/cm³", "periodictable: none", "CRC"),

    # Element properties for trend tables (element-properties.json); "" is null
    (2, "block", "s", "BODR: p, the block of its column; its configuration 1s2 fills an s subshell",
     "CONFIG"),
    (85, "ionisation", "9.31751 eV", "BODR: 0, no value", "ROTHE2013"),
    (103, "ionisation", "4.96 eV", "BODR: 4.9 eV, an estimate from before the measurement",
     "SATO2015"),
    (104, "ionisation", "", "BODR: 6.0 eV, a prediction", "NONE"),
    (84, "affinity", "", "BODR: 1.9 eV, an estimate", "NONE"),
    (85, "affinity", "2.41578 eV", "BODR: 2.8 eV, an estimate", "LEIMBACH2020"),
] + [(z, "affinity", "", "BODR: 0.5 eV, one placeholder for every element from Ce to Lu", "NONE")
     for z in range(58, 72)]

# --------------------------------------------------------------------------------------------


class TableError(Exception):
    pass


def fail(message):
    raise TableError(message)


def read_bodr():
    elements = {}
    for atom in ET.parse(BODR_ELEMENTS).getroot().findall(CML + "atom"):
        fields = {}
        for item in atom:
            key = (item.get("dictRef") or "").replace("bo:", "")
            fields[key] = item.get("value") if item.get("value") is not None else (item.text or "")
        z = int(fields["atomicNumber"])
        if z:
            elements[z] = fields
    natural = {}
    for isotope_list in ET.parse(BODR_ISOTOPES).getroot().iter(CML + "isotopeList"):
        for isotope in isotope_list.findall(CML + "isotope"):
            scalars = {s.get("dictRef").replace("bo:", ""): s.text for s in isotope.findall(CML + "scalar")}
            if "relativeAbundance" in scalars:
                natural.setdefault(int(scalars["atomicNumber"]), []).append(int(isotope.get("number")))
    return elements, natural


def corrections_for(field):
    out = {}
    for z, f, value, why, ref in CORRECTIONS:
        if f == field:
            if z in out:
                fail(f"element {z}: two corrections of the field {field}")
            if ref not in REFS:
                fail(f"element {z}: correction of {field} cites unknown reference {ref}")
            out[z] = value
    return out


def kelvin_text(kelvin):
    celsius = Decimal(kelvin) - Decimal("273.15")
    return f"{celsius.quantize(Decimal(1), rounding=ROUND_HALF_UP)} °C"


def compress_numbers(numbers):
    """112, 114, 115, 116, 117 -> '112, 114-117' (runs of three or more)."""
    out, i = [], 0
    while i < len(numbers):
        j = i
        while j + 1 < len(numbers) and numbers[j + 1] == numbers[j] + 1:
            j += 1
        if j - i >= 2:
            out.append(f"{numbers[i]}-{numbers[j]}")
            i = j + 1
        else:
            out.append(str(numbers[i]))
            i += 1
    return ", ".join(out)


CORES = {"He": "1s2", "Ne": "[He] 2s2 2p6", "Ar": "[Ne] 3s2 3p6", "Kr": "[Ar] 3d10 4s2 4p6",
         "Xe": "[Kr] 4d10 5s2 5p6", "Rn": "[Xe] 4f14 5d10 6s2 6p6"}


def shells_of(config):
    counts = {}
    for part in config.split():
        if part.startswith("["):
            for n, c in shells_of(CORES[part.strip("[]")]).items():
                counts[n] = counts.get(n, 0) + c
        else:
            n, electrons = int(part[0]), int(part[2:])
            if part[1] not in "spdf" or electrons > {"s": 2, "p": 6, "d": 10, "f": 14}[part[1]]:
                fail(f"bad subshell {part} in {config}")
            counts[n] = counts.get(n, 0) + electrons
    return counts


def bodr_config(text):
    parts = text.split()
    if parts and parts[0] in CORES:
        parts[0] = f"[{parts[0]}]"
    return " ".join(parts)


def element_texts(bodr, natural_bodr, used):
    """All per-element values, after corrections. `used` collects the corrections applied."""
    fixes = {f: corrections_for(f) for f in ("name", "symbol", "melt", "boil", "config", "discovery",
                                              "density")}

    def take(field, z, source_value):
        if z in fixes[field]:
            value = fixes[field][z]
            if value == source_value:
                fail(f"element {z}: correction of {field} changes nothing ({value!r})")
            used.add((z, field))
            return value
        return source_value

    elements = []
    for z in range(1, 119):
        b = bodr.get(z) or fail(f"element {z}: missing in BODR")
        pt = periodictable.elements[z]

        # Names from periodictable, symbols from BODR; each checked against the other source.
        name = take("name", z, pt.name.capitalize())
        symbol = take("symbol", z, b["symbol"])
        if b["name"] != name and z not in fixes["symbol"]:
            fail(f"element {z}: BODR name {b['name']!r} differs from {name!r} with no correction")
        if pt.symbol != symbol:
            fail(f"element {z}: periodictable symbol {pt.symbol!r} differs from {symbol!r}")

        # Melting and boiling points: BODR, in kelvin, rounded to whole °C.
        def point(field, key):
            raw = b.get(key)
            return take(field, z, kelvin_text(raw) if raw else "unknown")
        melt, boil = point("melt", "meltingpoint"), point("boil", "boilingpoint")
        if boil == "":
            melt_boil = melt
        elif melt == "unknown" and boil == "unknown":
            melt_boil = "unknown"
        elif melt.endswith(" °C") and boil.endswith(" °C") and melt[:-3].lstrip("-").isdigit():
            melt_boil = f"{melt[:-3]} / {boil}"  # "1538 / 2861 °C": one unit for two plain numbers
        else:
            melt_boil = f"{melt} / {boil}"
        melt_boil += MELT_BOIL_SUFFIX.get(z, "")

        config = take("config", z, bodr_config(b["electronicConfiguration"])
                      if b.get("electronicConfiguration") else "")
        if not config:
            fail(f"element {z}: no electron configuration")
        shells = shells_of(config)
        if sum(shells.values()) != z:
            fail(f"element {z}: configuration {config} holds {sum(shells.values())} electrons")
        shell_text = ",".join(str(shells.get(n, 0)) for n in range(1, max(shells) + 1))
        config_text = f"{shell_text} / {config}"
        if z >= PREDICTED_CONFIG_FROM:
            config_text += " (pred.)"

        if pt.density is None:
            density = take("density", z, "unknown")
        else:
            density = take("density", z, f"{pt.density:g} g/cm³" + DENSITY_SUFFIX.get(z, ""))

        bodr_year = int(b.get("discoveryDate") or 0)
        if z in fixes["discovery"]:
            discovery = take("discovery", z, f"(BODR {bodr_year})")
        elif bodr_year == 0:
            if z in DISCOVERY:
                fail(f"element {z}: BODR says antiquity but the table names {DISCOVERY[z]!r}")
            discovery = ANTIQUITY
        else:
            discovery = DISCOVERY.get(z) or fail(f"element {z}: no discovery text")
            if str(bodr_year) not in discovery:
                fail(f"element {z}: discovery {discovery!r} lacks BODR's year {bodr_year}")

        # Isotopes: natural isotopes from periodictable, radioactive ones from NUBASE2020.
        natural = sorted(i.isotope for i in pt if i.abundance > 0)
        if natural != sorted(natural_bodr.get(z, [])):
            fail(f"element {z}: natural isotopes differ: periodictable {natural}, BODR "
                 f"{sorted(natural_bodr.get(z, []))}")
        radioactive = RADIOACTIVE_NATURAL.get(z, [])
        if any(a not in natural for a in radioactive):
            fail(f"element {z}: radioactive isotope list names an isotope not found in nature")
        stable = [a for a in natural if a not in radioactive]
        abundance = {i.isotope: i.abundance for i in pt if i.abundance > 0}
        major = [a for a in radioactive if abundance[a] >= MAJOR_RADIOACTIVE_PERCENT]
        if stable:
            isotopes = compress_numbers(stable)
            if major:
                isotopes += f"; {compress_numbers(major)} radioactive"
            if z in LONGEST_LIVED:
                fail(f"element {z}: has stable isotopes and a longest-lived entry")
        else:
            longest = LONGEST_LIVED.get(z) or fail(f"element {z}: no stable isotope, no "
                                                    f"longest-lived one")
            # From polonium on no element has a stable isotope; "none stable" is said only for
            # the exceptions among the lighter ones (Tc, Pm, Bi).
            plain = f"{longest}{symbol} longest-lived"
            isotopes = ISOTOPE_TEXT.get(z, plain if z > 83 else f"none stable; {plain}")

        if z in IUPAC_WEIGHTS:
            weight = IUPAC_WEIGHTS[z]
            if z in LONGEST_LIVED and z not in (83, 90, 91, 92):
                fail(f"element {z}: standard atomic weight for an element without one")
        else:
            weight = f"[{LONGEST_LIVED.get(z) or fail(f'element {z}: no weight')}]"

        elements.append(dict(z=z, symbol=symbol, name=name, period=period_of(z), group=group_of(z),
                             category=category_of(z), weight=weight, melt_boil=melt_boil,
                             config=config_text, density=density, discovery=discovery,
                             isotopes=isotopes, stable=stable, bodr=b))
    return elements, fixes


def compose_record(e):
    cat = CATEGORIES[e["category"]][2]
    # The grid row shows the period, so the quick info names the group. The lanthanides and
    # actinides stand in for group 3 (the "*" and "**" cells); their names tell their period.
    place = f"group {e['group'] if e['group'] is not None else 3}"
    quick = f"{e['z']} {e['symbol']} {e['name']} - {cat}, {place}"
    comment = ORIGIN.get(e["z"]) or fail(f"element {e['z']}: no name origin")
    data = [f"{e['z']} / {e['name']}", e["weight"], e["melt_boil"], e["config"], e["density"],
            e["discovery"], e["isotopes"], comment]
    return quick, data


# --------------------------------------------------------------------------------------------
# Colour checks (WCAG 2 relative luminance, sRGB)

def luminance(rgb):
    def channel(v):
        c = v / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def tbf_colour(rgb):
    """RGB 0xRRGGBB -> the file's 0x00BBGGRR as text."""
    r, g, b = (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255
    return f"0x{(b << 16) | (g << 8) | r:08X}"


def rgb_of(tbf):
    v = int(tbf, 16)
    return ((v & 255) << 16) | (v & 0xFF00) | ((v >> 16) & 255)


# --------------------------------------------------------------------------------------------

def cp1252_length(text, where):
    try:
        encoded = text.encode("cp1252")
    except UnicodeEncodeError as err:
        fail(f"{where}: character {text[err.start]!r} (U+{ord(text[err.start]):04X}) has no "
             f"Windows-1252 form")
    if any(c < 0x20 for c in encoded):
        fail(f"{where}: control character in {text!r}")
    return len(encoded)


FIELD_NAMES = ["Symbol", "QuickInfo"] + [f"Data({i})" for i in range(1, 9)]


def check_budget(cell):
    texts = [cell["Symbol"]["value"], cell["QuickInfo"]] + cell["Data"]
    label = cell.get("_label", f"cell {cell['cell']}")
    lengths = [cp1252_length(t, f"{label}, {f}") for t, f in zip(texts, FIELD_NAMES)]
    total = sum(lengths)
    if total > RECORD_TEXT_BUDGET:
        longest = max(range(len(texts)), key=lambda i: lengths[i])
        fail(f"{label}: texts take {total} bytes, over the {RECORD_TEXT_BUDGET}-byte budget by "
             f"{total - RECORD_TEXT_BUDGET}; longest field {FIELD_NAMES[longest]} "
             f"({lengths[longest]} bytes): {texts[longest]!r}")
    return total


def make_cell(index, hidden, symbol, fore, back, quick, hide_props, data, label=None):
    cell = {"cell": index, "Hidden": hidden, "Symbol": {"type": 8, "value": symbol},
            "ForeColor": tbf_colour(fore), "BackColor": tbf_colour(back), "QuickInfo": quick,
            "HideProperties": hide_props, "Data": data}
    if label:
        cell["_label"] = label
    return cell


def build_table():
    bodr, natural_bodr = read_bodr()
    used = set()
    elements, fixes = element_texts(bodr, natural_bodr, used)
    properties = element_properties(elements, fixes, used)

    unused = [(z, f) for z, f, *_ in CORRECTIONS if (z, f) not in used]
    if unused:
        fail(f"corrections never applied: {unused}")
    for z, ref in WEIGHT_REFS.items():
        if ref not in REFS or z not in IUPAC_WEIGHTS:
            fail(f"element {z}: atomic weight cites {ref}: no such weight or reference")

    cells = {}

    def place(index, cell):
        if index in cells:
            fail(f"cell {index} filled twice ({cells[index].get('_label')} and {cell.get('_label')})")
        cells[index] = cell

    for e in elements:
        row, column = position_of(e["z"])
        quick, data = compose_record(e)
        back = CATEGORIES[e["category"]][3]
        label = f"element {e['z']} {e['symbol']} {e['name']}"
        place(grid_cell(row, column), make_cell(grid_cell(row, column), 0, e["symbol"], TEXT_RGB, back,
                                                quick, 0, data, label))
        e["cell"] = grid_cell(row, column)

    for period, (caption, quick) in MARKERS.items():
        back = CATEGORIES["lanthanide" if period == 6 else "actinide"][3]
        place(grid_cell(period, 2), make_cell(grid_cell(period, 2), 0, caption, TEXT_RGB, back, quick,
                                              -1, [""] * 8, f"marker {caption}"))

    for column in range(18):
        group = column + 1
        place(top_cell(column), make_cell(top_cell(column), 0, str(group), TEXT_RGB, HEADER_RGB,
                                          f"Group {group} - {GROUP_NAMES[group]}", -1, [""] * 8,
                                          f"group header {group}"))

    for k, (key, (caption, quick, _, back)) in enumerate(CATEGORIES.items()):
        index = grid_cell(LEGEND_ROW, LEGEND_FIRST_COLUMN + k)
        place(index, make_cell(index, 0, caption, TEXT_RGB, back, f"Colour legend: {quick}", -1,
                               [""] * 8, f"legend {caption}"))

    for index in range(1, 217):
        if index not in cells:
            cells[index] = make_cell(index, -1, "", TEXT_RGB, HIDDEN_RGB, "", 0, [""] * 8)

    table = [cells[i] for i in range(1, 217)]
    check_table(table, elements)
    check_consistency(elements)
    check_properties(table, properties)
    return table, elements, properties


def check_table(table, elements):
    # 118 elements, atomic numbers 1..118 once each, at the positions of the hand-drawn picture.
    zs = [e["z"] for e in elements]
    if sorted(zs) != list(range(1, 119)):
        fail("atomic numbers are not exactly 1..118")
    by_cell = {e["cell"]: e for e in elements}
    rows = [line.split() for line in PICTURE.strip("\n").splitlines()]
    if len(rows) != 10 or any(len(r) != 18 for r in rows):
        fail("layout picture is not 10 rows of 18")
    seen = set()
    for r, line in enumerate(rows, 1):
        for column, sym in enumerate(line):
            index = grid_cell(r, column)
            cell = table[index - 1]
            if sym == ".":
                if cell["Hidden"] != -1:
                    fail(f"cell {index} (row {r}, column {column}) should be empty")
            elif sym.startswith("*"):
                if cell["Symbol"]["value"] != sym:
                    fail(f"cell {index}: marker {sym} missing")
            else:
                e = by_cell.get(index)
                if e is None or e["symbol"] != sym:
                    fail(f"cell {index} (row {r}, column {column}) should hold {sym}")
                seen.add(sym)
    if len(seen) != 118:
        fail("layout picture does not name 118 elements")

    symbols = [e["symbol"] for e in elements]
    if len(set(symbols)) != 118:
        fail("element symbols are not unique")
    names = [e["name"] for e in elements]
    if len(set(names)) != 118:
        fail("element names are not unique")
    captions = [c["Symbol"]["value"] for c in table if c["Hidden"] != -1]
    dupes = sorted({c for c in captions if captions.count(c) > 1})
    if dupes:
        fail(f"visible captions repeat: {dupes}")

    stable_total = sum(len(e["stable"]) for e in elements)
    if stable_total != STABLE_NUCLIDE_COUNT:
        fail(f"stable isotopes add up to {stable_total}, not {STABLE_NUCLIDE_COUNT}")

    for cell in table:
        label = cell.get("_label", f"cell {cell['cell']}")
        if cell["Hidden"] == -1:
            if cell["Symbol"]["value"] or cell["QuickInfo"] or any(cell["Data"]) or cell["HideProperties"]:
                fail(f"{label}: hidden cell is not empty")
            continue
        if not cell["Symbol"]["value"] or not cell["QuickInfo"]:
            fail(f"{label}: visible cell without caption or quick info")
        if "\n" in cell["QuickInfo"]:
            fail(f"{label}: quick info is more than one line")
        ratio = contrast(rgb_of(cell["ForeColor"]), rgb_of(cell["BackColor"]))
        if ratio < MIN_CONTRAST:
            fail(f"{label}: text contrast {ratio:.2f} is below {MIN_CONTRAST}")
        is_element = "element" in label
        if is_element != (cell["HideProperties"] == 0):
            fail(f"{label}: HideProperties should be {0 if is_element else -1}")
        if not is_element and any(cell["Data"]):
            fail(f"{label}: header and legend cells carry no property texts")
        if is_element and not all(cell["Data"]):
            fail(f"{label}: an element has an empty property text")
        check_budget(cell)

    info = [AUTHOR, CREATED_ON, EXTRA_TEXT]
    total = sum(cp1252_length(t, f"file info {f}") for t, f in
                zip(info, ["AuthorName", "CreatedOn", "ExtraText"]))
    if total > FILE_INFO_BUDGET:
        fail(f"file info texts take {total} bytes, over the {FILE_INFO_BUDGET}-byte budget")


# --------------------------------------------------------------------------------------------
# Consistency of the texts across cells, checked on the finished table.

# A year, or a span of years ("1968-70"), in a discovery text.
YEAR = re.compile(r"\b\d{4}(?:-\d{2,4})?\b")
# Different people who share a surname, each written one way. Any other surname written two ways
# is one person spelt differently.
NAMESAKES = {"Rutherford": {"D. Rutherford": "Daniel Rutherford, nitrogen",
                            "Rutherford": "Ernest Rutherford, radon"},
             "Curie": {"P. Curie": "Pierre Curie", "M. Curie": "Marie Curie"}}
# Melting and boiling points at a round hundred degrees that are measurements, not estimates.
ROUND_MEASURED = {(88, 700): "radium's melting point, measured on the metal that Curie and "
                             "Debierne isolated in 1910"}


def discoverers(text):
    """The people and laboratories a discovery text names, without years, "c." and "et al."."""
    text = re.sub(r"\([^)]*\)", "", text)
    text = re.sub(r"\b([A-Z]\.) and ([A-Z]\. (\S+))", r"\1 \3, \2", text)  # "P. and M. Curie"
    text = YEAR.sub("", re.sub(r"\bc\. ", "", text)).replace("et al.", "")
    names = [part.strip() for part in re.split(r"[;,]| and ", text)]
    return [name for name in names if name and name != ANTIQUITY]


def expand_numbers(text):
    """'128, 130' or '112, 114-117' -> the mass numbers; the inverse of compress_numbers."""
    out = set()
    for part in text.split(","):
        first, _, last = part.strip().partition("-")
        out.update(range(int(first), int(last or first) + 1))
    return out


def check_consistency(elements):
    """The rules every cell's texts follow alike; all failures are reported at once."""
    problems = []
    spellings = {}
    for e in elements:
        z, symbol, label = e["z"], e["symbol"], f"element {e['z']} {e['symbol']}"

        # Discoverer-year pairs are separated by ";", never by ",", which separates names.
        for part in e["discovery"].split(";"):
            if len(YEAR.findall(part)) > 1:
                problems.append(f"{label}, discovery {e['discovery']!r}: two discoverer-year pairs "
                                f"in {part.strip()!r}; separate them with ';'")
        for name in discoverers(e["discovery"]):
            spellings.setdefault(name.split()[-1], {}).setdefault(name, []).append(symbol)

        # Isotopes: a radioactive isotope found in nature is named when it makes up
        # MAJOR_RADIOACTIVE_PERCENT of the element or more, or when it is the longest-lived one.
        natural = {i.isotope: i.abundance for i in periodictable.elements[z] if i.abundance > 0}
        major = {a for a in RADIOACTIVE_NATURAL.get(z, []) if natural[a] >= MAJOR_RADIOACTIVE_PERCENT}
        named = {int(a) for a in re.findall(rf"\b(\d+){symbol}\b", e["isotopes"])}
        listed = re.search(r"; ([\d, -]+) radioactive$", e["isotopes"])
        if listed:
            named |= expand_numbers(listed.group(1))
        for a in sorted((named & natural.keys()) - major - {LONGEST_LIVED.get(z)}):
            problems.append(f"{label}, isotopes {e['isotopes']!r}: {a}{symbol} makes up {natural[a]} % "
                            f"of the element, under the {MAJOR_RADIOACTIVE_PERCENT} % that names a "
                            f"radioactive isotope")
        for a in sorted(major - named):
            problems.append(f"{label}, isotopes {e['isotopes']!r}: leaves out {a}{symbol}, "
                            f"{natural[a]} % of the element")

        # Estimates are not shown: a point at a round hundred degrees is taken for one.
        for value in re.findall(r"(-?\d+)(?= °C| / )", e["melt_boil"]):
            if int(value) % 100 == 0 and (z, int(value)) not in ROUND_MEASURED:
                problems.append(f"{label}, melt/boil {e['melt_boil']!r}: {value} °C is a round "
                                f"estimate; show 'unknown' where no measurement exists")

    # One spelling per person across the discovery texts.
    for surname, forms in sorted(spellings.items()):
        if len(forms) > 1 and not forms.keys() <= NAMESAKES.get(surname, {}).keys():
            written = "; ".join(f"{form!r} ({', '.join(symbols)})" for form, symbols in forms.items())
            problems.append(f"discovery: {surname} written {len(forms)} ways: {written}")

    if problems:
        fail(f"the texts break the table's own rules ({len(problems)}):\n  " + "\n  ".join(problems))

# --------------------------------------------------------------------------------------------
# Element properties for trend tables: data/element-properties.json, one line per element. A value
# the sources do not have is null, never a guess. Melting and boiling points and densities are the
# bundled table's own (check_properties proves that they agree with its texts).

PROPERTIES_FORMAT = "Tabuloscope element properties 1"
# 1 eV per particle in kJ/mol: the elementary charge times the Avogadro constant, exact since 2019.
EV_IN_KJ_PER_MOL = Decimal("96.48533212")
KELVIN_AT_0_C = Decimal("273.15")

# (key, name, unit, source), in the file's order. Tabuloscope reads them by key.
PROPERTIES = [
    ("electronegativity", "Electronegativity", "Pauling", "BODR electronegativityPauling"),
    ("covalentRadius", "Covalent radius", "pm",
     "periodictable: Cordero et al., Covalent radii revisited, Dalton Trans. 2008, 2832 (C sp3; Mn, "
     "Fe and Co low spin); the radii Cordero interpolated without a measured structure (He, Ne, Pm, "
     "At, Rn, Fr) are null"),
    ("ionisationEnergy", "First ionisation energy", "kJ/mol",
     "BODR ionization in eV (1 eV = 96.48533212 kJ/mol), to 0.1 kJ/mol; corrected"),
    ("electronAffinity", "Electron affinity", "kJ/mol",
     "BODR electronAffinity in eV, to 0.1 kJ/mol; null where the anion is not stable (BODR: 0 or "
     "less) and where BODR has only an estimate; corrected"),
    ("density", "Density", "g/cm³",
     "the bundled table's Specific Gravity (periodictable, corrected): solids near room temperature, "
     "Br and Hg liquid, carbon as graphite, gases at 0 °C and 1 atm (its g/L divided by 1000)"),
    ("meltingPoint", "Melting point", "K",
     "the bundled table's Melt / Boil: BODR in kelvin, a correction's °C in whole kelvin; null where the "
     "element does not melt at 1 atm (He, C, As)"),
    ("boilingPoint", "Boiling point", "K",
     "the bundled table's Melt / Boil, as the melting point; null where the element sublimes (C, As)"),
    ("sublimationPoint", "Sublimation point", "K",
     "the bundled table's Melt / Boil, for the elements that sublime at 1 atm (C, As)"),
    ("atomicWeight", "Standard atomic weight", "",
     "CIAAW 2021 abridged (Zr: 2024); null for the elements without one"),
    ("discoveryYear", "Discovery year", "",
     "the bundled table's Discoverer, Year: its first year; null when known since antiquity"),
    ("knownSinceAntiquity", "Known since antiquity", "", "the bundled table's Discoverer, Year"),
    ("block", "Block", "", "BODR periodTableBlock (s, p, d or f), corrected"),
    ("metallicity", "Metal, metalloid or nonmetal", "",
     "the bundled table's categories: metalloids B, Si, Ge, As, Sb, Te, At; nonmetals the reactive "
     "nonmetals and the noble gases; null for 109 to 118, whose properties are unknown"),
]
METALLICITY = {"metalloid": "metalloid", "nonmetal": "nonmetal", "noble": "nonmetal", "unknown": None}


def cordero_measured():
    """The atomic numbers whose covalent radius Cordero et al. derived from measured structures; the
    others (no count of measurements in periodictable's copy of their table) they interpolated."""
    from periodictable import covalent_radius
    measured = set()
    for line in covalent_radius.Cordero.splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[0].isdigit():
            measured.add(int(fields[0]))
    return measured


def whole_kelvin(celsius):
    """A correction's whole °C in kelvin, to the whole kelvin: it holds no more digits than that."""
    return (Decimal(celsius) + KELVIN_AT_0_C).quantize(Decimal(1), rounding=ROUND_HALF_UP)


def number_in(text, unit, where):
    """'9.31751 eV' -> Decimal('9.31751'); '' -> None."""
    if text == "":
        return None
    m = re.fullmatch(rf"(-?\d+(?:\.\d+)?) {re.escape(unit)}", text)
    if not m:
        fail(f"{where}: {text!r} is not a number in {unit}")
    return Decimal(m.group(1))


def celsius_point(text):
    """A point as the table writes it -> (kind, °C): ('point', -39), ('sublimes', 3640),
    ('pressure', 817) for a value not at 1 atm, ('unknown', None), or None for no text."""
    if text is None or text == "":
        return None
    if text == "unknown":
        return ("unknown", None)
    m = re.fullmatch(r"sublimes ~?(-?\d+) °C", text)
    if m:
        return ("sublimes", int(m.group(1)))
    m = re.fullmatch(r"(-?\d+) °C \(\d+ atm\)", text)
    if m:
        return ("pressure", int(m.group(1)))
    m = re.fullmatch(r"(-?\d+) °C", text)
    if m:
        return ("point", int(m.group(1)))
    fail(f"cannot read the point {text!r}")


def element_properties(elements, fixes, used):
    """The numbers and categories of element-properties.json, one dict per element."""
    for field in ("electronegativity", "radius", "ionisation", "affinity", "block"):
        fixes[field] = corrections_for(field)

    def take(field, z, source_value):
        if z in fixes[field]:
            value = fixes[field][z]
            if value == source_value:
                fail(f"element {z}: correction of {field} changes nothing ({value!r})")
            used.add((z, field))
            return value
        return source_value

    def kelvin(field, z, raw):
        """A melting or boiling point in K: BODR's, or a correction's °C plus 273.15."""
        if z not in fixes[field]:
            return Decimal(raw) if raw else None
        point = celsius_point(fixes[field][z])
        if point is None or point[0] != "point":
            return None
        return whole_kelvin(point[1])

    def kj_per_mol(electronvolts):
        if electronvolts is None:
            return None
        return (electronvolts * EV_IN_KJ_PER_MOL).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP)

    measured_radius = cordero_measured()
    out = []
    for e in elements:
        z, b, pt = e["z"], e["bodr"], periodictable.elements[e["z"]]
        where = f"element {z} {e['symbol']}"

        negativity = take("electronegativity", z, b.get("electronegativityPauling") or "")
        radius = pt.covalent_radius if z in measured_radius else None
        radius = take("radius", z, f"{round(radius * 100)} pm" if radius is not None else "")
        ionisation = take("ionisation", z, f"{b['ionization']} eV" if b.get("ionization") else "")
        affinity = number_in(take("affinity", z, f"{b['electronAffinity']} eV"
                                  if b.get("electronAffinity") else ""), "eV", where)
        if affinity is not None and affinity <= 0:
            affinity = None  # BODR writes 0 (N: -0.07) where the anion is not stable

        melt = kelvin("melt", z, b.get("meltingpoint"))
        boil = kelvin("boil", z, b.get("boilingpoint"))
        sublimation = None
        for field in ("melt", "boil"):
            point = celsius_point(fixes[field].get(z))
            if point and point[0] == "sublimes":
                sublimation = whole_kelvin(point[1])

        if z in fixes["density"]:
            text = fixes["density"][z]
            m = re.search(r"\d+(?:\.\d+)?", text) or fail(f"{where}: no number in density {text!r}")
            density = Decimal(m.group(0)) / (1000 if "g/L" in text else 1)
        else:
            density = Decimal(repr(pt.density)) if pt.density is not None else None

        year = YEAR.search(e["discovery"])
        antiquity = e["discovery"] == ANTIQUITY
        if antiquity == bool(year):
            fail(f"{where}: discovery {e['discovery']!r} has {'a' if year else 'no'} year")

        block = take("block", z, b.get("periodTableBlock", ""))
        if block not in ("s", "p", "d", "f"):
            fail(f"{where}: block {block!r}")

        out.append({
            "z": z, "symbol": e["symbol"], "name": e["name"], "cell": grid_cell(*position_of(z)),
            "electronegativity": Decimal(negativity) if negativity else None,
            "covalentRadius": number_in(radius, "pm", where),
            "ionisationEnergy": kj_per_mol(number_in(ionisation, "eV", where)),
            "electronAffinity": kj_per_mol(affinity),
            "density": density,
            "meltingPoint": melt,
            "boilingPoint": boil,
            "sublimationPoint": sublimation,
            "atomicWeight": Decimal(IUPAC_WEIGHTS[z]) if z in IUPAC_WEIGHTS else None,
            "discoveryYear": int(year.group(0)[:4]) if year else None,
            "knownSinceAntiquity": antiquity,
            "block": block,
            "metallicity": METALLICITY.get(e["category"], "metal"),
        })
    return out


def check_properties(table, properties):
    """Melting and boiling points and densities in element-properties.json say what the bundled
    table's texts say: each text is read back and compared, to the degree and digit it shows."""
    problems = []
    for p in properties:
        cell = table[p["cell"] - 1]
        label = f"element {p['z']} {p['symbol']}"
        if cell["Symbol"]["value"] != p["symbol"]:
            problems.append(f"{label}: cell {p['cell']} shows {cell['Symbol']['value']!r}")
            continue

        # "1538 / 2861 °C", "-272 °C (25 atm) / -269 °C", "sublimes ~3640 °C", "44 / 280 °C (white P)"
        text = re.sub(r" \(white P\)$", "", cell["Data"][2])
        melt_text, _, boil_text = text.partition(" / ")
        if boil_text.endswith(" °C") and re.fullmatch(r"-?\d+", melt_text):
            melt_text += " °C"
        shown = {"melt": celsius_point(melt_text), "boil": celsius_point(boil_text or None)}
        for field, key in (("melt", "meltingPoint"), ("boil", "boilingPoint")):
            point, value = shown[field], p[key]
            if point and point[0] == "point":
                celsius = value - KELVIN_AT_0_C if value is not None else None
                if celsius is None or int(celsius.quantize(Decimal(1), rounding=ROUND_HALF_UP)) != point[1]:
                    problems.append(f"{label}: {key} {value} K, but the text says {cell['Data'][2]!r}")
            elif value is not None:
                problems.append(f"{label}: {key} {value} K, but the text says {cell['Data'][2]!r}")
        sublimes = [pt[1] for pt in shown.values() if pt and pt[0] == "sublimes"]
        value = p["sublimationPoint"]
        if sublimes != ([] if value is None else
                        [int((value - KELVIN_AT_0_C).quantize(Decimal(1), rounding=ROUND_HALF_UP))]):
            problems.append(f"{label}: sublimationPoint {value}, but the text says {cell['Data'][2]!r}")

        # "7.874 g/cm³", "0.1785 g/L (gas, 0 °C)", "graphite 2.27, diamond 3.51 g/cm³", "unknown"
        text = cell["Data"][4]
        m = re.search(r"\d+(?:\.\d+)?", text)
        expected = None if text == "unknown" else Decimal(m.group(0)) / (1000 if "g/L" in text else 1)
        if expected != p["density"]:
            problems.append(f"{label}: density {p['density']} g/cm³, but the text says {text!r}")
    if problems:
        fail(f"element-properties.json disagrees with the table's texts ({len(problems)}):\n  "
             + "\n  ".join(problems))


def render_properties(properties):
    def value(v):
        if isinstance(v, Decimal):  # as many digits as the source gives: 2.00 stays 2.0, 1808 1808
            return int(v) if v.as_tuple().exponent >= 0 else float(v)
        return v
    dump = lambda v: json.dumps(v, ensure_ascii=False)
    header = [{"key": k, "name": n, "unit": u, "source": s} for k, n, u, s in PROPERTIES]
    lines = ["{",
             f'  "format": {dump(PROPERTIES_FORMAT)},',
             f'  "made": {dump("data/regenerate.py from BODR and periodictable, with the corrections in data/README.md")},',
             '  "properties": [']
    lines += [f"    {dump(h)}{',' if i < len(header) - 1 else ''}" for i, h in enumerate(header)]
    lines += ["  ],", '  "elements": [']
    keys = ["z", "symbol", "name", "cell"] + [k for k, *_ in PROPERTIES]
    for i, p in enumerate(properties):
        if sorted(p) != sorted(keys):
            fail(f"element {p['z']}: properties {sorted(p)} are not the file's {sorted(keys)}")
        line = dump({k: value(p[k]) for k in keys})
        lines.append(f"    {line}{',' if i < len(properties) - 1 else ''}")
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def render_json(table):
    info = {"record": 0, "AuthorName": AUTHOR, "CreatedOn": CREATED_ON, "ExtraNumber": 0,
            "ExtraText": EXTRA_TEXT}
    dump = lambda value: json.dumps(value, ensure_ascii=False)
    lines = ["{",
             '  "format": "TBF 1.0",',
             f'  "header": {dump({"type": 8, "value": HEADER_TEXT})},',
             '  "fileInfo": [',
             f"    {dump(dict(info, record=2))},",
             f"    {dump(dict(info, record=3))}",
             "  ],",
             '  "cells": [']
    for i, cell in enumerate(table):
        clean = {k: v for k, v in cell.items() if not k.startswith("_")}
        lines.append(f"    {dump(clean)}{',' if i < len(table) - 1 else ''}")
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


FIELD_ORDER = ["name", "symbol", "group", "weight", "melt", "boil", "config", "density", "discovery",
               "electronegativity", "radius", "ionisation", "affinity", "block"]


def corrections_markdown(bodr):
    names = {z: periodictable.elements[z].name.capitalize() for z in range(1, 119)}
    names[0] = "all"
    names.update({z: v for z, f, v, *_ in CORRECTIONS if f == "name"})
    rows = [(z, field, value or "(none)", why, ref) for z, field, value, why, ref in CORRECTIONS]
    # Standard atomic weights where BODR's value, cut to the abridged digits, differs.
    for z, new in IUPAC_WEIGHTS.items():
        digits = len(new.split(".")[1]) if "." in new else 0
        old = Decimal(bodr[z]["mass"]).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
        if str(old) != new:
            rows.append((z, "weight", new, f"BODR: {bodr[z]['mass']}", WEIGHT_REFS.get(z, WEIGHT_REF)))
    for z, mass in LONGEST_LIVED.items():
        old = bodr[z]["mass"].split(".")[0]
        if z not in IUPAC_WEIGHTS and old != str(mass):
            rows.append((z, "weight", f"[{mass}]", f"BODR: {old} (as longest-lived isotope)",
                         "NUBASE2020"))
    # Groups come from the position, never from BODR, whose numbers follow the old 1-8 scheme.
    stale = [z for z in range(1, 119)
             if bodr[z].get("group") and group_of(z) and int(bodr[z]["group"]) != group_of(z)]
    rows.append((0, "group", "1-18", f"BODR: old numbering (He 8, Cu 1, Zn 2, B 3...) for "
                 f"{len(stale)} elements, none for 112-118; groups follow from the layout",
                 "IUPAC1988"))
    rows.sort(key=lambda r: (FIELD_ORDER.index(r[1]), r[0]))
    out = ["| Z | Element | Field | New value | Was, and why | Reference |",
           "|---|---|---|---|---|---|"]
    out += [f"| {z or '-'} | {names[z]} | {field} | {value} | {why} | {ref} |"
            for z, field, value, why, ref in rows]
    out += ["", "| Key | Reference |", "|---|---|"]
    out += [f"| {key} | {ref} |" for key, ref in REFS.items()]
    return "\n".join(out)


def summary(table, elements):
    budgets = sorted(((check_budget(table[e["cell"] - 1]), e["symbol"]) for e in elements), reverse=True)
    visible = [c for c in table if c["Hidden"] != -1]
    ratios = sorted({(round(contrast(rgb_of(c["ForeColor"]), rgb_of(c["BackColor"])), 2),
                      c["BackColor"]) for c in visible})
    lines = [f"{len(elements)} elements, {len(visible)} visible cells, {216 - len(visible)} hidden",
             f"text budget: fullest records {', '.join(f'{s} {n}' for n, s in budgets[:5])} "
             f"of {RECORD_TEXT_BUDGET} bytes",
             f"lowest contrast {ratios[0][0]}:1 (background {ratios[0][1]})",
             f"{len(CORRECTIONS)} corrections applied"]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail unless both JSON files are up to date")
    parser.add_argument("--corrections", action="store_true", help="print corrections as Markdown")
    args = parser.parse_args()
    try:
        table, elements, properties = build_table()
    except TableError as err:
        sys.exit(f"regenerate.py: {err}")
    if args.corrections:
        print(corrections_markdown(read_bodr()[0]))
        return
    outputs = [(OUTPUT, render_json(table)), (PROPERTIES_OUTPUT, render_properties(properties))]
    if args.check:
        for path, text in outputs:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    sys.exit(f"regenerate.py: {path} is out of date; run data/regenerate.py")
            print(f"{os.path.basename(path)} is up to date")
        return
    for path, text in outputs:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(summary(table, elements))
    for path, _ in outputs:
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
