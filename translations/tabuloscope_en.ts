<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CsvSource</name>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cell</numerusform>
            <numerusform>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n column; a table has %1: %2</numerusform>
            <numerusform>%n columns; a table has %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n field where a cell&apos;s row has %1 columns: %2</numerusform>
            <numerusform>%n fields where a cell&apos;s row has %1 columns: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n field where the header row names %1 columns</numerusform>
            <numerusform>%n fields where the header row names %1 columns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>expected an array of %n string, found %1</numerusform>
            <numerusform>expected an array of %n strings, found %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n byte</numerusform>
            <numerusform>%1: %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(the %n record a file holds; anything after them is never read)</numerusform>
            <numerusform>(the %n records a file holds; anything after them is never read)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n byte in Windows-1252, far more than the %1 a record holds</numerusform>
            <numerusform>%n bytes in Windows-1252, far more than the %1 a record holds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>the record needs at least %n byte, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</numerusform>
            <numerusform>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>the record needs %n byte up to the end of this field, %1 more than the %2 a record holds</numerusform>
            <numerusform>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>more than %1 MiB: more than the %n byte that a table&apos;s source may take</numerusform>
            <numerusform>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>expected &quot;0x&quot; and %n hexadecimal digit, the IEEE bits of the value, found &quot;%1&quot;</numerusform>
            <numerusform>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>it has %n character, the header text %1</numerusform>
            <numerusform>it has %n characters, the header text %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): the quick info &quot;%3&quot; takes %n character, and the cell has room for %4.</numerusform>
            <numerusform>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>The key needs %n cell, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</numerusform>
            <numerusform>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n character, and the cell has room for %4.</numerusform>
            <numerusform>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>the record is nearly full: %1 of its %n byte used, %2 left</numerusform>
            <numerusform>the record is nearly full: %1 of its %n bytes used, %2 left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n row does not fit the selected cells (%1); select as many cells, or one to fill from</numerusform>
            <numerusform>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n row does not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</numerusform>
            <numerusform>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 of %n character used</numerusform>
            <numerusform>%1 of %n characters used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>up to %1 of %n character used</numerusform>
            <numerusform>up to %1 of %n characters used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>%n character left in this cell</numerusform>
            <numerusform>%n characters left in this cell</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>%n character left in the fullest cell</numerusform>
            <numerusform>%n characters left in the fullest cell</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n element in white; the key&apos;s %1 cells blank, for the class to colour in.</numerusform>
            <numerusform>%n elements in white; the key&apos;s %1 cells blank, for the class to colour in.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n element coloured; the key takes %1 of the table&apos;s %2 key cells.</numerusform>
            <numerusform>%n elements coloured; the key takes %1 of the table&apos;s %2 key cells.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n character too many.</numerusform>
            <numerusform>%1: %n characters too many.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>A cell&apos;s caption, quick info and eight texts share %n character.</numerusform>
            <numerusform>A cell&apos;s caption, quick info and eight texts share %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>A cell&apos;s quick info and eight texts share %n character.</numerusform>
            <numerusform>A cell&apos;s quick info and eight texts share %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>The by-line&apos;s author, date and extra text share %n character.</numerusform>
            <numerusform>The by-line&apos;s author, date and extra text share %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 of %n cell</numerusform>
            <numerusform>%1 of %n cells</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n cell selected</numerusform>
            <numerusform>; %n cells selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cell selected</numerusform>
            <numerusform>%n cells selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: nearly full, %n character left</numerusform>
            <numerusform>%1: nearly full, %n characters left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n pixel (the window is %2 x %3)</numerusform>
            <numerusform>%1 x %n pixels (the window is %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>web page of %n byte</numerusform>
            <numerusform>web page of %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG of %1 x %n pixel</numerusform>
            <numerusform>SVG of %1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: loads; %2 of %n cell visible; by-line &quot;%3&quot;
</numerusform>
            <numerusform>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n warning
</numerusform>
            <numerusform>%1: %n warnings
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n byte written</numerusform>
            <numerusform>%n bytes written</numerusform>
        </translation>
    </message>
</context>
</TS>
