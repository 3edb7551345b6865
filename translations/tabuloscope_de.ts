<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Smp. / Sdp. (Erstp.)</translation>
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
        <translation>Dieses Programm ist für eine Bildschirmauflösung von 1024x768 oder mehr gedacht. Bei der aktuellen Auflösung von %1x%2 wird es möglicherweise nicht optimal dargestellt.<byte value="xd"/>
<byte value="xd"/>
Fortfahren?  Mit „Nein“ wird die Systemsteuerung geöffnet.</translation>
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
        <translation>Tabuloscope - Über</translation>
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
        <translation>&lt;Schmelzpunkt&gt; / &lt;Siedepunkt&gt; (&lt;Erstarrungspunkt&gt;)</translation>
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
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: Gerätepixel je Fensterpixel eines PNG, von 1 bis 8 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: weißer Hintergrund statt des Fenstergraus.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: die Symbole weglassen; die Zellen behalten ihre Farben.</translation>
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
        <source>%1 bytes written</source>
        <translation>%1 Bytes geschrieben</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump gibt entweder --json oder --csv aus</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render schreibt OUT.png, OUT.svg oder OUT.pdf (nach der Endung), nicht „%1“</translation>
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
        <source>Draw the table window as the viewer shows FILE,
offscreen, into OUT by its extension: OUT.png, a
picture of the window&apos;s size times --scale;
OUT.svg and OUT.pdf, the table as shapes and
real text for print, the PDF on one A4
landscape page. --white draws on white instead
of the window&apos;s grey; --blank-captions leaves
out the symbols, for a worksheet.</source>
        <translation>Das Tabellenfenster so zeichnen, wie der Betrachter
FILE zeigt, ohne Bildschirm, nach OUT gemäß der
Endung: OUT.png, ein Bild in Fenstergröße mal
--scale; OUT.svg und OUT.pdf, die Tabelle als
Formen und echter Text für den Druck, das PDF auf
einer A4-Seite quer. --white zeichnet auf Weiß
statt auf dem Fenstergrau; --blank-captions lässt
die Symbole weg, für ein Arbeitsblatt.</translation>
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
        <translation>verb</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 oder %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argumente</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Die Dateien des Verbs.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argumente...]</translation>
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
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 Pixel (das Fenster ist %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG mit %1 x %2 Pixeln</translation>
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
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: lässt sich laden; %2 von %3 Zellen sichtbar; Zeile „%4“
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 Warnung(en)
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
</context>
</TS>
