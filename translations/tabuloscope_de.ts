<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Standard-Atomgewicht</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Aggregatzustand bei einer Temperatur</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metall, Halbmetall oder Nichtmetall</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Entdeckung nach Epoche</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Keine: ein Arbeitsblatt zum Ausmalen</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (Datensatz %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>die Kopfzeile enthält NUL-Bytes, wie Text in UTF-16; speichern Sie die Datei als CSV in UTF-8 oder Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>die erste Zeile muss die Kopfzeile sein, mit durch Kommas oder Semikolons getrennten Spaltennamen (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>das CSV-Lesemodul konnte nicht starten</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>Fehler im CSV-Lesemodul: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>die Anführungszeichen sind nicht paarig: ein Feld mit einem Anführungszeichen, Trennzeichen oder Zeilenumbruch darin wird ganz in Anführungszeichen gesetzt, jedes Anführungszeichen darin verdoppelt</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>die Anführungszeichen sind nicht paarig (das hier beginnende Feld in Anführungszeichen reicht bis Zeile %1): ein Feld mit einem Anführungszeichen, Trennzeichen oder Zeilenumbruch darin wird ganz in Anführungszeichen gesetzt, jedes Anführungszeichen darin verdoppelt</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>das hier beginnende Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>Zeile %1, Spalte „%2“</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>die erste Zeile muss die Kopfzeile sein, die die Spalten benennt</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>die Kopfzeile lässt diese Spalte ohne Namen</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>keine Spalte einer Tabelle; die Spalten sind %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>die Spalte ist zweimal vorhanden</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>die Spalte „%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>„%1“ ist weder eine Zellennummer von 1 bis %2 noch „%3“, „%4“ oder „%5“</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>eine Zelle hat kein %1; lassen Sie diese Spalte leer (gefunden: „%2“)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>die Zeile ist zweimal vorhanden, zuerst in Zeile %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>„%1“ ist nicht der Platz des Datensatzes dieser Zeile (%2); die Spalte „Cell“ entscheidet, lassen Sie „Place“ also unverändert oder leer</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>die Kopfzeile hat kein %1; lassen Sie diese Spalte leer (gefunden: „%2“)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>eine Dateiinformationszeile hat kein %1; lassen Sie diese Spalte leer (gefunden: „%2“)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>erwartet eine ganze Zahl von %1 bis %2, gefunden „%3“</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>Typcode %1 kann eine TBF-1.0-Datei nicht enthalten (0 bis 8, 11; 8 ist Text)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>ein Wert vom Typ %1 hat keinen; lassen Sie diese Spalte leer (gefunden: „%2“)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>erwartet eine Zahl wie 1.5 oder 6.02e23 (mit Punkt) oder „bits“ und die IEEE-Bits des Werts wie „bits 0x7FC00000“; gefunden „%1“</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>erwartet eine Farbe: „#RRGGBB“ (Rot, Grün, Blau), „system: “ und den Namen einer Systemfarbe wie „system: window text“ oder den Wert in der Datei als „0x“ und Hexadezimalziffern; gefunden „%1“</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>es gibt keine Zeile einer Zelle; eine Zeile hat die Spalten %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>Byte %1 ist kein UTF-8, in einer Datei, die mit der UTF-8-Bytereihenfolgemarke beginnt</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>die Datei ist UTF-16; speichern Sie sie als CSV in UTF-8 oder Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>Byte %1 ist kein UTF-8, doch %2 enthält UTF-8 („%3“); speichern Sie die ganze Datei in einer Kodierung, UTF-8 oder Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (die Datei enthält NUL-Bytes, das erste in %2; sie ist vielleicht UTF-16: speichern Sie sie als CSV in UTF-8 oder Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>dafür gibt es keine Zeile; eine Tabelle hat eine Zeile für „header“, für „file info 2“ und „file info 3“ und für %n Zelle</numerusform>
            <numerusform>dafür gibt es keine Zeile; eine Tabelle hat eine Zeile für „header“, für „file info 2“ und „file info 3“ und für jede der %n Zellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n Spalte; eine Tabelle hat %1: %2</numerusform>
            <numerusform>%n Spalten; eine Tabelle hat %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n Feld, wo die Zeile einer Zelle %1 Spalten hat: %2</numerusform>
            <numerusform>%n Felder, wo die Zeile einer Zelle %1 Spalten hat: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n Feld, wo die Kopfzeile %1 Spalten nennt</numerusform>
            <numerusform>%n Felder, wo die Kopfzeile %1 Spalten nennt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Tabulocraftor-Dateien (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>erwartet ein Objekt, gefunden %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>das Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>erwartet eine Zeichenkette, gefunden %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>Typcode %1 kann eine TBF-1.0-Datei nicht enthalten (0 bis 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>erwartet eine hexadezimale Zeichenkette, gefunden %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>erwartet eine Zahl, gefunden %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>erwartet eine Farbe wie „0x00C0C0C0“ (0x00BBGGRR oder 0x800000nn für eine Systemfarbe), gefunden %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>erwartet ein Array, gefunden %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>„%1“ ist nicht „%2“</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>Datensatz %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>Datensatz %1 fehlt</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>die Zelle ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>die Zelle fehlt; eine Datei hat alle %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>erwartet ein Array aus %n Zeichenkette, gefunden %1</numerusform>
            <numerusform>erwartet ein Array aus %n Zeichenketten, gefunden %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>Menü %1</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Erstellt von %1 am %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Diese Datei hat nicht den TBFv1.0-Dateikopf</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Diese Datei hat nicht das TBFv1.0-Format</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Ordnungszahl / Name</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Relative Atommasse</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Smp. / Sdp. (Gfp.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Schale / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Entdecker, Jahr</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Anmerkungen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Dieses Programm ist für eine Bildschirmauflösung von 1024x768 oder mehr gedacht. Bei der aktuellen Auflösung von %1x%2 wird es möglicherweise nicht optimal dargestellt.<byte value="xd"/>
<byte value="xd"/>
Fortfahren?  Mit „Nein“ werden die Anzeigeeinstellungen geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Die Datei %1 wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Die Tabuloscope-Standarddatei DEFAULT.TBF wurde nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (Systemfarbe %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (Systemfarbe %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (Rot %2, Grün %3, Blau %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (von den Zellen abgelehnt: weder RGB noch eine Systemfarbe)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (ausgeblendet)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (sichtbar)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (blendet das Eigenschaftenfenster aus)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (zeigt das Eigenschaftenfenster)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (lässt das Eigenschaftenfenster, wie es ist)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>keine: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>nicht lesbar: %1 an Byte %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(kürzer als die %1 einer vollständigen Datei; der Rest wird als Nullen gelesen)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Datensatz 1, Dateikopf</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>der TBF-1.0-Dateikopf</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>NICHT der TBF-1.0-Dateikopf</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Datensatz %1, Dateiinformationen (die Werte, die der Betrachter verwendet)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Datensatz %1, Dateiinformationen</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Zelle %1, Datensatz %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, Beschriftung %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n Byte</numerusform>
            <numerusform>%1: %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(der %n Datensatz, den eine Datei enthält; alles danach wird nie gelesen)</numerusform>
            <numerusform>(die %n Datensätze, die eine Datei enthält; alles danach wird nie gelesen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Sehen Sie das Periodensystem</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Diese Version von Tabuloscope, TS1.0, liest die mit TC1.0 erstellten TBFv1.0-Dateien</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Die Tabuloscope-Entwickler, Dezember 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>so, wie Sie es sehen möchten!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Über Tabuloscope</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Ordnungszahl&gt; / &lt;Name&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Relative Atommasse&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Schmelzpunkt&gt; / &lt;Siedepunkt&gt; (&lt;Gefrierpunkt&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Schale&gt; / &lt;Orbital&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Dichte&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Entdecker&gt;, &lt;Jahr&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isotope&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Anmerkungen&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Elementeigenschaften</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Erstellt von &lt;Ihr Name&gt; am &lt;Datum&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Periodensystem der Elemente</translation>
    </message>
</context>
<context>
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>obere Reihe, Spalte %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>Rasterzeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Systemfarbe %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelleistentext</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Anwendungsarbeitsbereich</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltflächenfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenglanz</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Kurzinfotext</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Kurzinfohintergrund</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Element unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Farbverlauf der aktiven Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Farbverlauf der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menümarkierung</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>das Zeichen „%1“ (U+%2) an Stelle %3 hat keine Form in Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, wo ein Text mit dem Dateikopf stehen muss</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>Zeichen %1 ist „%2“, wo „%3“ stehen muss</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>der Text %1: %2 (der Text des Dateikopfs ist %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>sichtbar, aber Beschriftung, Kurzinfo und alle acht Texte sind leer</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>Text %1 auf %2 hat einen Kontrast von %3 : 1, weniger als %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>zeigt dasselbe Symbol wie Zelle %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>leer (Typ 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>Null (Typ 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16-Bit-Ganzzahl %1 (Typ 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32-Bit-Ganzzahl %1 (Typ 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>einfach genaue Zahl %1 (Typ 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>doppelt genaue Zahl %1 (Typ 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>Währungsbetrag von %1 Zehntausendsteln (Typ 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>Datum %1 (Typ 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>Text %1 (Typ 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>Wahrheitswert %1 (Typ 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>die Zeichenkette „%1“</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>ein Array aus %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>erwartet eine ganze Zahl von %1 bis %2, gefunden %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>Zelle %1 (Datensatz %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>enthält U+%1, ein Zeichen, das es in Windows-1252 nicht gibt</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>ausgeblendet, enthält aber noch eine Kurzinfo oder Texte</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>sichtbar, aber ohne Kurzinfo</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Keine Zelle dieser Tabelle ist ein Element: Keine zeigt das Symbol eines Elements oder steht am Platz eines Elements.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Die Zahl der Klassen muss zwischen %1 und %2 liegen, nicht %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 liegt außerhalb des Bereichs einer einfach genauen Zahl, %2 bis %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n Byte in Windows-1252, weit mehr als die %1, die ein Datensatz fasst</numerusform>
            <numerusform>%n Bytes in Windows-1252, weit mehr als die %1, die ein Datensatz fasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>der Datensatz braucht mindestens %n Byte, %1 mehr als die %2, die ein Datensatz fasst; seine Texte teilen sich %3 Bytes in Windows-1252, und bis hier belegen sie %4</numerusform>
            <numerusform>der Datensatz braucht mindestens %n Bytes, %1 mehr als die %2, die ein Datensatz fasst; seine Texte teilen sich %3 Bytes in Windows-1252, und bis hier belegen sie %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>der Datensatz braucht bis zum Ende dieses Felds %n Byte, %1 mehr als die %2, die ein Datensatz fasst</numerusform>
            <numerusform>der Datensatz braucht bis zum Ende dieses Felds %n Bytes, %1 mehr als die %2, die ein Datensatz fasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>er hat %n Zeichen, der Text des Dateikopfs %1</numerusform>
            <numerusform>er hat %n Zeichen, der Text des Dateikopfs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): Die Kurzinfo „%3“ braucht %n Zeichen, und die Zelle hat Platz für %4.</numerusform>
            <numerusform>%1 (%2): Die Kurzinfo „%3“ braucht %n Zeichen, und die Zelle hat Platz für %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>Die Legende braucht %n Zelle, eine für jede Farbe, und diese Tabelle hat %1. Legendenzellen zeigen kein Eigenschaftenfenster und stehen in einer Rasterzeile ohne Elemente, wie die Farblegende der mitgelieferten Tabelle.</numerusform>
            <numerusform>Die Legende braucht %n Zellen, eine für jede Farbe, und diese Tabelle hat %1. Legendenzellen zeigen kein Eigenschaftenfenster und stehen in einer Rasterzeile ohne Elemente, wie die Farblegende der mitgelieferten Tabelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>Die Legendenzelle an %1: Ihre Beschriftung „%2“ und Kurzinfo „%3“ brauchen %n Zeichen, und die Zelle hat Platz für %4.</numerusform>
            <numerusform>Die Legendenzelle an %1: Ihre Beschriftung „%2“ und Kurzinfo „%3“ brauchen %n Zeichen, und die Zelle hat Platz für %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>mehr als %1 MiB: mehr als das %n Byte, das die Quelle einer Tabelle haben darf</numerusform>
            <numerusform>mehr als %1 MiB: mehr als die %n Bytes, die die Quelle einer Tabelle haben darf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>erwartet „0x“ und %n Hexadezimalziffer, die IEEE-Bits des Werts, gefunden „%1“</numerusform>
            <numerusform>erwartet „0x“ und %n Hexadezimalziffern, die IEEE-Bits des Werts, gefunden „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>Datensatz %1 in fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>der Datensatz ist fast voll: %1 von %n Byte belegt, %2 frei</numerusform>
            <numerusform>der Datensatz ist fast voll: %1 von %n Bytes belegt, %2 frei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Urheberzeile</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>A&amp;utor</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Erstellt a&amp;m</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>&amp;Zusatzzahl</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Zusatztext</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Zu&amp;satztext</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(kein Autor)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Lange Ganzzahl</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Dezimalzahl (doppelt genau)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Ja/Nein</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>„%1“ ist kein Datum von %2 bis %3 wie 1869-03-06, wahlweise mit einer Uhrzeit wie 14:30 dahinter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>„%1“ ist weder True noch False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>eine leere Beschriftung hat keinen Text; leeren Sie zuerst die Beschriftung</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>eine Null-Beschriftung hat keine Textform, und der Betrachter lehnt eine Datei ab, die eine enthält</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>„%1“ ist kein Betrag von %2 bis %3 mit höchstens vier Nachkommastellen wie 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>„%1“ ist keine Zahl von %2 bis %3 wie 1.5 oder 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Die kopierten Zellen passen ab %1 nicht: Sie würden über den rechten Rand des Rasters hinausragen. Wählen Sie eine Zelle weiter links.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Die kopierten Zellen passen ab %1 nicht: Sie würden über den unteren Rand des Rasters hinausragen. Wählen Sie eine Zelle weiter oben.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Die kopierten Zellen passen ab %1 nicht: Sie würden über den rechten und den unteren Rand des Rasters hinausragen. Wählen Sie eine Zelle weiter links oben.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>Zeile %1 des eingefügten Texts</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Zeile %1 des eingefügten Texts</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (Zeile %2 des eingefügten Texts)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n Zeile passt nicht auf die ausgewählten Zellen (%1); wählen Sie ebenso viele Zellen aus oder eine, ab der gefüllt wird</numerusform>
            <numerusform>%n Zeilen passen nicht auf die ausgewählten Zellen (%1); wählen Sie ebenso viele Zellen aus oder eine, ab der gefüllt wird</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n Zeile passt ab %1 nicht: Das Raster hat von dort bis zu seinem Ende, von links nach rechts und von oben nach unten, Platz für %2. Wählen Sie eine frühere Zelle.</numerusform>
            <numerusform>%n Zeilen passen ab %1 nicht: Das Raster hat von dort bis zu seinem Ende, von links nach rechts und von oben nach unten, Platz für %2. Wählen Sie eine frühere Zelle.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>B&amp;eschriftung</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Systemfarbe</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>Te&amp;xtfarbe</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Hi&amp;ntergrundfarbe</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>&amp;Kurzinfo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>Eigenschaften&amp;fenster</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, weniger als %1 : 1: schwer lesbar</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Keine Beschriftung vom Typ %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 kann nicht vom Typ %2 sein: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Eigenschaftenfenster</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Kurzinfo</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>Aus&amp;geblendet</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Noch %n Zeichen frei in dieser Zelle</numerusform>
            <numerusform>Noch %n Zeichen frei in dieser Zelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>Noch %n Zeichen frei in der vollsten Zelle</numerusform>
            <numerusform>Noch %n Zeichen frei in der vollsten Zelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>„%1“ verwenden</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Nächstliegende Zeichen verwenden</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Setzt in %1 die nächstliegenden Zeichen ein, die eine Tabellendatei aufnehmen kann</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>die Beschriftung</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 von %n Zeichen belegt</numerusform>
            <numerusform>%1 von %n Zeichen belegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>bis zu %1 von %n Zeichen belegt</numerusform>
            <numerusform>bis zu %1 von %n Zeichen belegt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, Kontrast %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Nach Eigenschaft einfärben</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Eigenschaft:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Gleiche Intervalle</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Quantile: gleich viele Elemente in jeder Klasse</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Stufenlose Skala, keine Klassen</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Klassen:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Anzahl der Klassen:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, auch für Farbenblinde</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, auch für Farbenblinde</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Hell- bis Dunkelblau, für Graustufenkopien</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Zwei Farben nach Wahl</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>Farb&amp;skala:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Von...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Erste Farbe der Skala</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;Bis...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Letzte Farbe der Skala</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Aggregatzustand bei einer Temperatur</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatur:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Fest...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Farbe für fest</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>F&amp;lüssig...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Farbe für flüssig</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gasförmig...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Farbe für gasförmig</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>&amp;Unbekannt...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Farbe für unbekannten Zustand</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>&amp;Wert in die Kurzinfo schreiben</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Die Kurzinfo jedes Elements nennt es und gibt seinen Wert an: „26 Fe Eisen – Elektronegativität 1.83“.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Erste Farbe der Skala</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Letzte Farbe der Skala</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Farbe für fest</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Farbe für flüssig</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Farbe für gasförmig</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Farbe für unbekannten Zustand</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Die Tabelle lässt sich so nicht einfärben:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n Element in Weiß; die %1 Legendenzellen leer, zum Ausmalen für die Klasse.</numerusform>
            <numerusform>%n Elemente in Weiß; die %1 Legendenzellen leer, zum Ausmalen für die Klasse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n Element eingefärbt; die Legende belegt %1 der %2 Legendenzellen der Tabelle.</numerusform>
            <numerusform>%n Elemente eingefärbt; die Legende belegt %1 der %2 Legendenzellen der Tabelle.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>Zelle %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>Datensatz 1, Dateikopf: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>Datensatz %1 (Zelle %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>Datensatz %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>die Zelle an %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Kurzinfo</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Eigenschaftenfenster</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Zusatztext</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: „%2“ kann nicht in einer Tabellendatei gespeichert werden; verwenden Sie „%3“.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: „%2“ kann nicht in einer Tabellendatei gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n Zeichen zu viel.</numerusform>
            <numerusform>%1: %n Zeichen zu viel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Beschriftung, Kurzinfo und die acht Texte einer Zelle teilen sich %n Zeichen.</numerusform>
            <numerusform>Beschriftung, Kurzinfo und die acht Texte einer Zelle teilen sich %n Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Kurzinfo und die acht Texte einer Zelle teilen sich %n Zeichen.</numerusform>
            <numerusform>Kurzinfo und die acht Texte einer Zelle teilen sich %n Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Autor, Datum und Zusatztext der Urheberzeile teilen sich %n Zeichen.</numerusform>
            <numerusform>Autor, Datum und Zusatztext der Urheberzeile teilen sich %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 von %n Zelle</numerusform>
            <numerusform>%1 von %n Zellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Alle Zellen sind ausgeblendet. Wählen Sie eine Zelle aus, entfernen Sie das Häkchen bei „Ausgeblendet“ und geben Sie ihre Beschriftung ein.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Im Betrach&amp;ter zeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Alle Zellen auswählen</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Tabe&amp;lle</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Nach &amp;Eigenschaft einfärben...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>Ü&amp;ber Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Über Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Erstellt und ändert die Tabellen, die Tabuloscope zeigt: Beschriftungen, Farben, Kurzinfos, die Texte des Eigenschaftenfensters und die Urheberzeile.&lt;/p&gt;&lt;p&gt;Jede Tabelle, die er speichert, zeigt der Betrachter genau so, wie sie hier zu sehen ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tabelle öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>„%1“ kann nicht geöffnet werden:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>„%1“ kann nicht gespeichert werden:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Im Betrachter zeigen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabelle wiederherstellen</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Eine Wiederherstellungskopie ist beschädigt und kann nicht geöffnet werden:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Sie bleibt unter %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Sie wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>„%1“ kann nicht geschrieben werden:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Druckvorschau...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Zellen a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>Zellen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Zellen &amp;einfügen</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Ä&amp;hnliche auswählen</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>&amp;Spalte auswählen</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>&amp;Zeile auswählen</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Zellen &amp;gleicher Art auswählen</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Fügt jede Zelle mit derselben Hintergrundfarbe zur Auswahl hinzu</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Zellen ausschneiden</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Zellen einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Die Zwischenablage enthält keine Zellen.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Es wurde nichts eingefügt:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Zellen verschieben</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Nach Eigenschaft einfärben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>„%1“ kann nicht erneut gelesen werden; die Tabelle bleibt, wie sie ist:

%2</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Fügt jede Zelle hinzu, die wie eine ausgewählte Zelle ausgeblendet oder sichtbar ist und das Eigenschaftenfenster zeigt oder ausblendet</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>H&amp;inweise zeigen</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Listet auch auf, was kaum noch Platz hat</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Probleme (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Eine Wiederherstellungskopie kann nicht gelesen werden:

%1

Sie wird aufbewahrt und beim nächsten Start erneut angeboten.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n Zelle ausgewählt</numerusform>
            <numerusform>; %n Zellen ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n Zelle ausgewählt</numerusform>
            <numerusform>%n Zellen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Aggregatzustand bei 25 °C: fest, flüssig oder gasförmig</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Blöcke: s, p, d und f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metalle, Halbmetalle und Nichtmetalle</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Entdeckung nach Epoche</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Arbeitsblatt: weiße Zellen und eine Legende zum Ausmalen</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Was die Prüfungen in der Tabelle finden; Eingabe wählt die Zelle aus</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Keine Warnungen</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Urheberzeile</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Urheberzeile (ihre ausgeblendete Kopie)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: Der Text ist auf seinem Hintergrund schwer lesbar (Kontrast %2 : 1, nötig %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Kurzinfo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Zusatztext</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>„%1“ kann nicht in einer Tabellendatei gespeichert werden</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>das Zeichen U+%1 kann nicht in einer Tabellendatei gespeichert werden</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: Die Kurzinfo ist leer</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: Die Zelle ist sichtbar, aber leer</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: Die Zelle ist ausgeblendet, enthält aber noch Texte</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: dieselbe Beschriftung „%2“</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: voll, kein Zeichen mehr frei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: fast voll, noch %n Zeichen frei</numerusform>
            <numerusform>%1: fast voll, noch %n Zeichen frei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Die Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tabelle öffnen</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tabellen (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF-Dateien (*.tbf *.TBF);;CSV-Quellen (*.csv *.CSV);;JSON-Quellen (*.json *.JSON);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>TBF-Dateien (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>PNG-Bild der Seite (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>SVG-Zeichnung der Tabelle (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>CSV-Tabelle, wie tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>JSON-Quelle, wie tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>&amp;Weißer Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>Leere &amp;Beschriftungen (Arbeitsblatt)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Weiß, wo das Fenster grau ist; die Zellen behalten ihre Farben.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabelle wiederherstellen</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>„Wiederherstellen“ öffnet die Tabelle mit allen Änderungen, noch nicht gespeichert. „Verwerfen“ wirft die Änderungen weg.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>&amp;Seitengröße:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Weißer Hintergrund</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Leere Beschriftungen</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Grundlage der neuen Tabelle:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>Das &amp;Periodensystem</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>Die 118 Elemente mit ihren Farben, Kurzinfos und Texten, wie der Betrachter sie zeigt.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Layout des Periodensystems, nur &amp;Symbole</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Die Symbole der 118 Elemente an ihren Plätzen, in einer Farbe, jedes mit seinem Namen als Kurzinfo und ohne Texte: ein Arbeitsblatt oder ein Anfang für eigene Daten.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>&amp;Leere Tabelle</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Alle Zellen ausgeblendet: Zelle auswählen, Häkchen bei „Ausgeblendet“ entfernen und Beschriftung eingeben.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Eine &amp;Trendtabelle aus der Galerie</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Das Periodensystem, nach einer Eigenschaft eingefärbt, mit Legende: fertig zum Zeigen, Drucken oder Ändern.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Galerietabelle</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>„%1“ wurde auf dem Datenträger geändert, seit die Datei geöffnet oder zuletzt gespeichert wurde, vielleicht in einem anderen Editor.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>„Überschreiben“ ersetzt jene Fassung durch diese. „Speichern unter“ behält beide.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>„%1“ wurde auf dem Datenträger geändert, vielleicht in einem anderen Editor.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>„Neu laden“ zeigt die Datei, wie sie jetzt ist; „Rückgängig“ holt Ihre nicht gespeicherten Änderungen zurück. „Meine Fassung behalten“ lässt die Tabelle, wie sie hier ist.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>„Neu laden“ zeigt die Datei, wie sie jetzt ist. „Meine Fassung behalten“ lässt die Tabelle, wie sie hier ist.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Meine Fassung behalten</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>„%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Ersetzen? Ihr jetziger Inhalt geht verloren.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Webseite (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Arbeitsblatt&amp;zeilen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Fü&amp;llung:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Die Elemente verlieren ihre Symbole; Gruppennummern, Markierungen und Farblegende behalten ihre Beschriftungen.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Eine Titelzeile, eine Zeile für Name, Klasse und Datum und die Periodennummern neben dem Raster.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Titel des Arbeitsblatts</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>Urheberzeile der Tabelle</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Wie in der Tabelle</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Helle Füllung, auf einer Kopie beschreibbar</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Nur Umrisse, keine Füllung</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>Der Editor wurde beendet, bevor „%1“ gespeichert war. Die Änderungen wurden aufbewahrt, wie sie am %2 um %3 waren.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>Der Editor wurde beendet, bevor „%1“ im Ordner %2 gespeichert war. Die Änderungen wurden aufbewahrt, wie sie am %3 um %4 waren.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Arbeitsblattzeilen</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Titel: Urheberzeile der Tabelle</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>Titelzeile des Arbeitsblatts; leer für die Urheberzeile der Tabelle.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Helle Füllung</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Nur Umrisse</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>der Dateikopf</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>kein Ende des Dateikopfs</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>Zeile %1 beginnt nicht mit „%2“</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>Zeile 3 ist weder yes noch no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>Zeile 4 enthält keine Zeit</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>Zeile 5 beschreibt keine Datei</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Der Betrachter %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Es konnte keine temporäre Kopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Der Betrachter %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Name ____________ Klasse ______ Datum ________</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Liest, prüft, erstellt und zeichnet Tabuloscope-Datendateien (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Rückgabewerte:
  0  Erfolg; bei check: die Datei lässt sich laden (Warnungen ändern das nicht)
  1  die Datei hat nicht den TBF-1.0-Dateikopf (check, render)
  2  Formatfehler: der Betrachter lehnt die Datei ab (check, render), ein
     Datensatz ist unlesbar (dump) oder die Quelle wird abgelehnt (build)
  3  eine Datei lässt sich nicht öffnen, lesen oder schreiben, oder die
     Befehlszeile ist falsch</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: die JSON-Quelle ausgeben.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: die CSV-Tabelle für eine Tabellenkalkulation ausgeben.</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: weißer Hintergrund statt des Fenstergraus.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>Datensatz %1 ist unlesbar: %2 bei Byte %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build liest SOURCE.json oder SOURCE.csv (nach der Endung, in beliebiger Schreibung), nicht „%1“</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 ist die Quelle selbst; nicht geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump gibt entweder --json oder --csv aus</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale gilt für PNG-Bilder; SVG und PDF werden als Vektoren gezeichnet</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale erwartet eine Zahl von 1 bis 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Den Dateikopf, die Dateiinformationen und alle
216 Zellen ausgeben. Mit --json die JSON-Quelle,
die build liest, eine Zelle je Zeile; mit --csv
dasselbe als CSV-Tabelle für eine
Tabellenkalkulation, eine Zeile je Datensatz
(UTF-8 mit Byte-Order-Mark).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>FILE genau so laden wie der Betrachter. Bei einer
abgelehnten Datei sagen, wo und warum: Datensatz,
Zelle, Feld, Byte-Position und was dort stand.
Bei einer ladbaren Datei vor Text warnen, der
sich nicht 4,5 : 1 vom Hintergrund abhebt, vor
sichtbaren Zellen ohne Beschriftung und Texte
und vor doppelten Symbolen.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Eine TBF-1.0-Datei aus einer Quelle schreiben,
gelesen nach ihrer Endung: SOURCE.json oder
SOURCE.csv mit Komma oder Semikolon als
Trennzeichen, in UTF-8 oder Windows-1252. Die
Datei wird in eine temporäre Datei geschrieben
und erst vollständig in OUT umbenannt.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verben:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Aufruf: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Mehr mit tbftool --help.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 oder %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Die Dateien des Verbs.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[Argumente...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 gehört zu %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>kein Verb angegeben</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>unbekanntes Verb „%1“</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>falsche Zahl von Argumenten für %1</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>eine A4-Seite quer, die Tabelle %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (Zelle %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (der Dateikopf)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (Dateiinformationen)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  Datensatz: %1
  Feld:      %2
  Position:  %3
  gefunden:  %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>Zelle %1 (Datensatz %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>Warnung: %1: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: abgelehnt: „%2“
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  die Stelle war nicht zu finden: die Datei hat sich vielleicht geändert, oder das Gerät konnte sie nicht lesen
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>Datensatz %1 (Dateiinformationen), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>Hinweis: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: Gerätepixel je Fensterpixel eines PNG, von 1 bis 8 (Standard 1); colour-by: die Farbskala.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: die Symbole der Elemente weglassen (der Zellen, die das Eigenschaftenfenster zeigen); jede andere Zelle behält ihre Beschriftung. Fügt die Arbeitsblattzeilen hinzu, außer mit --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: die Zeilen eines Arbeitsblatts: eine Titelzeile, eine Zeile für Name, Klasse und Datum und die Periodennummern links vom Raster.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions ohne die Arbeitsblattzeilen.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: die Titelzeile des Arbeitsblatts (Standard: die Urheberzeile der Tabelle); fügt die Arbeitsblattzeilen hinzu.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: keine Füllung: schwarze Rahmen und schwarze Beschriftungen auf Weiß, für ein Kopiergerät.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: jede Füllung so weit aufgehellt, dass Schwarz darauf so kontrastiert wie auf dem Fenstergrau; Beschriftungen schwarz.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: ein PNG des ganzen Fensters mit Menüleiste, so wie man es sieht (Dokumentation).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: 3 bis 9 Klassen (Standard 5) oder smooth (stufenlos).</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: Klassen mit gleich vielen Elementen statt gleicher Breite.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: die Temperatur, 25C oder 298K (Standard 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: der Wert in der Kurzinfo jedes Elements.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>ein Arbeitsblatt (Elementzellen: %1, Legendenzellen: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>eingefärbt nach %1 (Elementzellen: %2, Legendenzellen: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render schreibt OUT.png, OUT.svg, OUT.pdf oder OUT.html (nach der Endung), nicht „%1“</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions gilt für PNG, SVG und PDF; eine Webseite zeigt jeden Text der Tabelle</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline und --light-fills schließen einander aus</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet und --no-worksheet schließen einander aus</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window gilt für PNG-Bilder</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window zeichnet das Fenster, wie es ist; Arbeitsblattzeilen gehören zum eigenen Bild der Tabelle</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by kennt keine Eigenschaft „%1“; möglich sind %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 passt nicht zur Eigenschaft %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes erwartet eine Zahl von %1 bis %2 oder smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles bildet Klassen; eine stufenlose Skala hat keine</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale erwartet %1 oder zwei Farben als #RRGGBB:#RRGGBB (vom niedrigsten zum höchsten Wert)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature erwartet eine Temperatur in Grad Celsius oder Kelvin, nicht unter dem absoluten Nullpunkt: 25C, -40C, 298K</translation>
    </message>
    <message>
        <source>Draw the table as the viewer shows FILE,
offscreen, into OUT by its extension: OUT.png, a
picture of the window&apos;s client area (--window:
the whole window, menu bar included) times
--scale; OUT.svg and OUT.pdf, the table as
shapes and real text for print, the PDF on one
A4 landscape page; OUT.html, one web page that
works like the viewer in any browser. --white
draws on white instead of the window&apos;s grey;
--blank-captions leaves out the elements&apos;
symbols, for a worksheet with a title line
(--title), a line for a pupil&apos;s name and the
period numbers; --outline draws no fills,
--light-fills light ones, for a copier.</source>
        <translation>Die Tabelle so zeichnen, wie der Betrachter FILE
zeigt, ohne Fenster, in OUT nach der Endung:
OUT.png, ein Bild des Fensterinhalts (--window:
das ganze Fenster mit Menüleiste) mal --scale;
OUT.svg und OUT.pdf, die Tabelle als Formen und
echter Text für den Druck, das PDF auf einer
A4-Seite quer; OUT.html, eine Webseite, die in
jedem Browser wie der Betrachter funktioniert.
--white zeichnet auf Weiß statt auf Fenstergrau;
--blank-captions lässt die Symbole der Elemente
weg, für ein Arbeitsblatt mit Titelzeile
(--title), einer Zeile für den Namen und den
Periodennummern; --outline zeichnet keine
Füllung, --light-fills eine helle, für ein
Kopiergerät.</translation>
    </message>
    <message>
        <source>Colour the element cells of IN by PROPERTY, and
the key cells (cells that show no properties
window, in rows without elements) as its key;
write OUT as build does. PROPERTY is one of
electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery, or none (a
worksheet to colour in). --classes: 3 to 9
(default 5), or smooth; --quantiles: classes of
equal counts; --scale: viridis (default),
cividis, blues, or #RRGGBB:#RRGGBB; --temperature
for state (default 25C). Exit code 2: the key
or a quick info does not fit, and OUT is left.</source>
        <translation>Die Elementzellen von IN nach PROPERTY einfärben
und die Legendenzellen (Zellen ohne
Eigenschaftenfenster, in Zeilen ohne Elemente)
als Legende; OUT wie bei build schreiben.
PROPERTY ist electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery oder none (ein
Arbeitsblatt zum Ausmalen). --classes: 3 bis 9
(Standard 5) oder smooth; --quantiles: Klassen
mit gleich vielen Elementen; --scale: viridis
(Standard), cividis, blues oder #RRGGBB:#RRGGBB;
--temperature für state (Standard 25C).
Rückgabewert 2: Die Legende oder eine Kurzinfo
passt nicht, und OUT bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 nicht geschrieben: Der Betrachter würde die Datei ablehnen</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n Byte geschrieben</numerusform>
            <numerusform>%n Bytes geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n Pixel (das Fenster ist %2 x %3)</numerusform>
            <numerusform>%1 x %n Pixel (das Fenster ist %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>Webseite mit %n Byte</numerusform>
            <numerusform>Webseite mit %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG mit %1 x %n Pixeln</numerusform>
            <numerusform>SVG mit %1 x %n Pixeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: lässt sich laden; %2 von %n Zelle sichtbar; Urheberzeile „%3“
</numerusform>
            <numerusform>%1: lässt sich laden; %2 von %n Zellen sichtbar; Urheberzeile „%3“
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n Warnung
</numerusform>
            <numerusform>%1: %n Warnungen
</numerusform>
        </translation>
    </message>
</context>
</TS>
