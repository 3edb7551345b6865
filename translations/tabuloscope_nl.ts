<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Tabulocraftor-bestanden (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Gemaakt door %1 op %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Dit bestand heeft niet de TBFv1.0-header</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Dit bestand heeft niet de TBFv1.0-indeling</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Atoomnummer / Naam</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Relatieve atoommassa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Smelt- / Kookpunt (Stol.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Schil / Orbitaal</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Relatieve dichtheid</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Ontdekker, jaar</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopen</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Opmerkingen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Dit programma is ontworpen voor een resolutie van 1024x768 of hoger. Bij de huidige resolutie van %1x%2 wordt het mogelijk niet optimaal weergegeven.<byte value="xd"/>
<byte value="xd"/>
Doorgaan?  Met Nee wordt het Configuratiescherm geopend.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Het bestand %1 is niet gevonden!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Het bestand %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Standaardbestand DEFAULT.TBF van Tabuloscope niet gevonden!</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Bekijk het periodiek systeem</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Deze versie van Tabuloscope, TS1.0, leest de TBFv1.0-bestanden die met TC1.0 zijn gemaakt</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>De ontwikkelaars van Tabuloscope, dec. 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>zoals u het wilt zien!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Over</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Atoomnummer&gt; / &lt;Naam&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Relatieve atoommassa&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Smeltpunt&gt; / &lt;Kookpunt&gt; (&lt;Stolpunt&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Schil&gt; / &lt;Orbitaal&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Relatieve dichtheid&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Ontdekker&gt;, &lt;Jaar&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isotopen&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Opmerkingen&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Elementeigenschappen</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Gemaakt door &lt;uw naam&gt; op &lt;datum&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periodiek systeem der elementen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Bediening</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Periodiek systeem der elementen</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Leest, controleert, bouwt en tekent gegevensbestanden van Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Afsluitcodes:
  0  gelukt; bij check: het bestand laadt (waarschuwingen veranderen dat niet)
  1  het bestand heeft niet de TBF 1.0-header (check, render)
  2  indelingsfout: de viewer weigert het bestand (check, render), een record
     is onleesbaar (dump) of de bron wordt geweigerd (build)
  3  een bestand kan niet worden geopend, gelezen of geschreven, of de
     opdrachtregel is onjuist</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: de JSON-bron tonen.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: de CSV-tabel tonen, voor een rekenblad.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: apparaatpixels per vensterpixel van een PNG, van 1 tot 8 (standaard 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: een witte achtergrond in plaats van het grijs van het venster.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: de symbolen weglaten; de cellen houden hun kleuren.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>record %1 is onleesbaar: %2 bij byte %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build leest SOURCE.json of SOURCE.csv (naar de extensie, in hoofd- of kleine letters), niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 niet geschreven</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 is de bron zelf; niet geschreven</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>%1 bytes geschreven</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump toont --json of --csv, niet beide</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render schrijft OUT.png, OUT.svg of OUT.pdf (naar de extensie), niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale hoort bij PNG-afbeeldingen; SVG en PDF worden als vectoren getekend</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale verwacht een getal van 1 tot 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>De header, de bestandsinformatie en alle 216
cellen tonen. Met --json de JSON-bron die build
leest, een cel per regel; met --csv hetzelfde als
CSV-tabel voor een rekenblad, een rij per record
(UTF-8 met byte-order-mark).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>FILE precies zo laden als de viewer doet. Bij een
geweigerd bestand zeggen waar en waarom: record,
cel, veld, byte-positie en wat er stond. Bij een
bestand dat laadt waarschuwen voor tekst die niet
4,5 : 1 contrasteert met de achtergrond, voor
zichtbare cellen zonder symbool en teksten, en
voor dubbele symbolen.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Een TBF 1.0-bestand schrijven uit een bron,
gelezen naar de extensie: SOURCE.json, of
SOURCE.csv met komma of puntkomma als
scheidingsteken, in UTF-8 of Windows-1252. Het
bestand wordt naar een tijdelijk bestand
geschreven en pas compleet hernoemd tot OUT.</translation>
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
        <translation>Het tabelvenster tekenen zoals de viewer FILE
toont, buiten beeld, naar OUT volgens de
extensie: OUT.png, een afbeelding van de
venstergrootte maal --scale; OUT.svg en OUT.pdf,
de tabel als vormen en echte tekst voor afdruk,
de PDF op een A4-pagina liggend. --white tekent
op wit in plaats van het venstergrijs;
--blank-captions laat de symbolen weg, voor een
werkblad.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Werkwoorden:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Gebruik: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Voer tbftool --help uit voor meer.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>werkwoord</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 of %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argumenten</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>De bestanden van het werkwoord.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argumenten...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 hoort bij %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>geen werkwoord gegeven</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>onbekend werkwoord &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>verkeerd aantal argumenten voor %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 pixels (het venster is %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG van %1 x %2 pixels</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>een A4-pagina liggend, de tabel %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (cel %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (de header)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (bestandsinformatie)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  record:   %1
  veld:     %2
  positie:  %3
  gevonden: %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>cel %1 (record %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>waarschuwing: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: laadt; %2 van %3 cellen zichtbaar; regel &quot;%4&quot;
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 waarschuwing(en)
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: geweigerd: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  de plek is niet gevonden: het bestand is misschien veranderd, of het apparaat kon het niet lezen
</translation>
    </message>
</context>
</TS>
