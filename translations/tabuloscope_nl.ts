<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Eerste ionisatie-energie</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffiniteit</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Smeltpunt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Kookpunt</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Standaardatoommassa</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Aggregatietoestand bij een temperatuur</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metaal, metalloïde of niet-metaal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Ontdekking per tijdperk</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Geen: een werkblad om in te kleuren</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>de kopregel bevat NUL-bytes, zoals tekst in UTF-16; sla het bestand op als CSV in UTF-8 of Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>de eerste regel moet de kopregel zijn, met de kolomnamen gescheiden door komma&apos;s of puntkomma&apos;s (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>de CSV-lezer kon niet starten</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>fout in de CSV-lezer: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>de aanhalingstekens vormen geen paren: een veld met een aanhalingsteken, scheidingsteken of regeleinde erin staat geheel tussen aanhalingstekens, elk aanhalingsteken erin verdubbeld</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>de aanhalingstekens vormen geen paren (het veld tussen aanhalingstekens dat hier begint, loopt door tot regel %1): een veld met een aanhalingsteken, scheidingsteken of regeleinde erin staat geheel tussen aanhalingstekens, elk aanhalingsteken erin verdubbeld</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>het veld tussen aanhalingstekens dat hier begint, wordt nooit gesloten</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>regel %1, kolom &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>de eerste regel moet de kopregel zijn, die de kolommen benoemt</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>de kopregel laat deze kolom zonder naam</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>geen kolom van een tabel; de kolommen zijn %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>de kolom staat er twee keer</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>de kolom &quot;%1&quot; ontbreekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>&quot;%1&quot; is geen celnummer van 1 tot %2 en ook niet &quot;%3&quot;, &quot;%4&quot; of &quot;%5&quot;</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>een cel heeft geen %1; laat deze kolom leeg (gevonden &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>de rij staat er twee keer, eerst op regel %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>&quot;%1&quot; is niet de plaats van het record van deze rij (%2); de kolom &quot;Cell&quot; beslist, dus laat &quot;Place&quot; zoals het is of leeg</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>de kopregel heeft geen %1; laat deze kolom leeg (gevonden &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>een rij met bestandsinformatie heeft geen %1; laat deze kolom leeg (gevonden &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>verwacht een geheel getal van %1 tot %2, gevonden &quot;%3&quot;</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>typecode %1 kan niet in een TBF 1.0-bestand staan (0 tot en met 8, 11; 8 is tekst)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>een waarde van type %1 heeft er geen; laat deze kolom leeg (gevonden &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>verwacht een getal zoals 1.5 of 6.02e23 (met een punt), of &quot;bits&quot; en de IEEE-bits van de waarde, zoals &quot;bits 0x7FC00000&quot;; gevonden &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>verwacht een kleur: &quot;#RRGGBB&quot; (rood, groen, blauw), &quot;system: &quot; en de naam van een systeemkleur zoals &quot;system: window text&quot;, of de waarde in het bestand als &quot;0x&quot; en hexadecimale cijfers; gevonden &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>er is geen rij van een cel; een rij heeft de kolommen %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>byte %1 is geen UTF-8, in een bestand dat begint met de UTF-8-bytevolgordemarkering</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>het bestand is UTF-16; sla het op als CSV in UTF-8 of Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>byte %1 is geen UTF-8, maar %2 bevat wel UTF-8 (&quot;%3&quot;); sla het hele bestand op in één codering, UTF-8 of Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (het bestand bevat NUL-bytes, de eerste op %2; het is misschien UTF-16: sla het op als CSV in UTF-8 of Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>er is geen rij voor; een tabel heeft een rij voor &quot;header&quot;, voor &quot;file info 2&quot; en &quot;file info 3&quot; en voor de %n cel</numerusform>
            <numerusform>er is geen rij voor; een tabel heeft een rij voor &quot;header&quot;, voor &quot;file info 2&quot; en &quot;file info 3&quot; en voor elk van de %n cellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n kolom; een tabel heeft er %1: %2</numerusform>
            <numerusform>%n kolommen; een tabel heeft er %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n veld waar de rij van een cel %1 kolommen heeft: %2</numerusform>
            <numerusform>%n velden waar de rij van een cel %1 kolommen heeft: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n veld waar de kopregel %1 kolommen noemt</numerusform>
            <numerusform>%n velden waar de kopregel %1 kolommen noemt</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>verwacht een object, gevonden %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>het veld &quot;%1&quot; ontbreekt</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>verwacht een tekenreeks, gevonden %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>onbekend veld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>typecode %1 kan niet in een TBF 1.0-bestand staan (0 tot en met 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>verwacht een hexadecimale tekenreeks, gevonden %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>verwacht een getal, gevonden %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>verwacht een kleur zoals &quot;0x00C0C0C0&quot; (0x00BBGGRR, of 0x800000nn voor een systeemkleur), gevonden %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>verwacht een array, gevonden %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>record %1 staat er twee keer in</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>record %1 ontbreekt</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>de cel staat er twee keer in</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>de cel ontbreekt; een bestand heeft ze alle %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>verwacht een array van %n tekenreeks, gevonden %1</numerusform>
            <numerusform>verwacht een array van %n tekenreeksen, gevonden %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>menu %1</translation>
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
        <translation>Dit bestand heeft niet de TBFv1.0-kop</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Dit programma is ontworpen voor een resolutie van 1024x768 of hoger. Bij de huidige resolutie van %1x%2 wordt het mogelijk niet optimaal weergegeven.<byte value="xd"/>
<byte value="xd"/>
Doorgaan?  Met Nee worden de beeldscherminstellingen geopend.</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (systeemkleur %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (systeemkleur %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (rood %2, groen %3, blauw %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (geweigerd door de cellen: geen RGB en geen systeemkleur)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (verborgen)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (zichtbaar)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (verbergt het eigenschappenvenster)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (toont het eigenschappenvenster)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (laat het eigenschappenvenster zoals het is)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>geen: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>niet leesbaar: %1 op byte %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(korter dan de %1 van een volledig bestand; de rest wordt als nullen gelezen)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Record 1, kop</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>de kop van TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>NIET de kop van TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Record %1, bestandsinformatie (de waarden die de viewer gebruikt)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Record %1, bestandsinformatie</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Cel %1, record %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, opschrift %2</translation>
    </message>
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
            <numerusform>(het %n record dat een bestand bevat; alles daarna wordt nooit gelezen)</numerusform>
            <numerusform>(de %n records die een bestand bevat; alles daarna wordt nooit gelezen)</numerusform>
        </translation>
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
        <translation>Over Tabuloscope</translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>bovenste rij, kolom %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>rasterrij %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Systeemkleur %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Schuifbalk</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Actieve titelbalk</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inactieve titelbalk</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Vensterachtergrond</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Vensterkader</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menutekst</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Venstertekst</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelbalktekst</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Actieve rand</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inactieve rand</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Werkruimte van toepassing</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Gemarkeerde tekst</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Knopvlak</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Knopschaduw</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Grijze tekst</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Knoptekst</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Tekst van inactieve titelbalk</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Knopaccent</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Donkere 3D-schaduw</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Licht 3D-vlak</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Tekst van knopinfo</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Achtergrond van knopinfo</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Item onder de muis</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Verloop van actieve titelbalk</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Verloop van inactieve titelbalk</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menumarkering</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menubalk</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>het teken &quot;%1&quot; (U+%2) op positie %3 bestaat niet in Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, waar een tekst met de kop hoort</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>teken %1 is &apos;%2&apos; waar &apos;%3&apos; hoort</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>de tekst %1: %2 (de tekst van de kop is %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>zichtbaar, maar opschrift, snelinfo en alle acht teksten zijn leeg</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>tekst %1 op %2 heeft een contrast van %3 : 1, minder dan %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>toont hetzelfde symbool als cel %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>leeg (type 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>null (type 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16-bits geheel getal %1 (type 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32-bits geheel getal %1 (type 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>enkele precisie %1 (type 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>dubbele precisie %1 (type 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>valuta van %1 tienduizendsten (type 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>datum %1 (type 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>tekst %1 (type 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>booleaanse waarde %1 (type 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>het getal %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>de tekenreeks &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>een array van %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>verwacht een geheel getal van %1 tot %2, gevonden %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 is geen geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>cel %1 (record %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>bevat U+%1, een teken dat Windows-1252 niet kent</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>verborgen, maar bevat nog snelinfo of teksten</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>zichtbaar, maar de snelinfo is leeg</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Geen enkele cel van deze tabel is een element: geen enkele toont het symbool van een element of staat op de plaats van een element.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Het aantal klassen moet van %1 tot %2 zijn, niet %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 valt buiten het bereik van een getal met enkele precisie, %2 tot %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n byte in Windows-1252, veel meer dan de %1 die een record bevat</numerusform>
            <numerusform>%n bytes in Windows-1252, veel meer dan de %1 die een record bevat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>het record heeft minstens %n byte nodig, %1 meer dan de %2 die een record bevat; de teksten delen %3 bytes in Windows-1252 en nemen er tot hier %4 in</numerusform>
            <numerusform>het record heeft minstens %n bytes nodig, %1 meer dan de %2 die een record bevat; de teksten delen %3 bytes in Windows-1252 en nemen er tot hier %4 in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>het record heeft tot het einde van dit veld %n byte nodig, %1 meer dan de %2 die een record bevat</numerusform>
            <numerusform>het record heeft tot het einde van dit veld %n bytes nodig, %1 meer dan de %2 die een record bevat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>hij heeft %n teken, de tekst van de kop %1</numerusform>
            <numerusform>hij heeft %n tekens, de tekst van de kop %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): de snelinfo &quot;%3&quot; neemt %n teken in, en de cel heeft ruimte voor %4.</numerusform>
            <numerusform>%1 (%2): de snelinfo &quot;%3&quot; neemt %n tekens in, en de cel heeft ruimte voor %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>De legenda heeft %n cel nodig, één voor elke kleur, en deze tabel heeft er %1. Legendacellen tonen geen eigenschappenvenster en staan in een rasterrij zonder elementen, zoals de kleurenlegenda van de meegeleverde tabel.</numerusform>
            <numerusform>De legenda heeft %n cellen nodig, één voor elke kleur, en deze tabel heeft er %1. Legendacellen tonen geen eigenschappenvenster en staan in een rasterrij zonder elementen, zoals de kleurenlegenda van de meegeleverde tabel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>De legendacel op %1: het opschrift &quot;%2&quot; en de snelinfo &quot;%3&quot; nemen %n teken in, en de cel heeft ruimte voor %4.</numerusform>
            <numerusform>De legendacel op %1: het opschrift &quot;%2&quot; en de snelinfo &quot;%3&quot; nemen %n tekens in, en de cel heeft ruimte voor %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>meer dan %1 MiB: meer dan de %n byte die de bron van een tabel mag beslaan</numerusform>
            <numerusform>meer dan %1 MiB: meer dan de %n bytes die de bron van een tabel mag beslaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>verwacht &quot;0x&quot; en %n hexadecimaal cijfer, de IEEE-bits van de waarde; gevonden &quot;%1&quot;</numerusform>
            <numerusform>verwacht &quot;0x&quot; en %n hexadecimale cijfers, de IEEE-bits van de waarde; gevonden &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>record %1 in fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>het record is bijna vol: %1 van de %n byte gebruikt, %2 over</numerusform>
            <numerusform>het record is bijna vol: %1 van de %n bytes gebruikt, %2 over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Makersregel</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>A&amp;uteur</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>&amp;Gemaakt op</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>E&amp;xtra getal</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Gemaakt op</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Extra getal</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Extra tekst</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Extra te&amp;kst</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(geen auteur)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(geen datum)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Geheel getal</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Lang geheel getal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal getal</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Decimaal getal (dubbel)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Ja/Nee</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; is geen geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>&quot;%1&quot; is geen datum van %2 tot %3 zoals 1869-03-06, desgewenst gevolgd door een tijd zoals 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>&quot;%1&quot; is niet True of False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>een leeg opschrift heeft geen tekst; maak eerst het opschrift leeg</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>een null-opschrift heeft geen tekstvorm, en de viewer weigert een bestand dat er een bevat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>&quot;%1&quot; is geen bedrag van %2 tot %3 met hoogstens vier cijfers na de punt, zoals 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>&quot;%1&quot; is geen getal van %2 tot %3, zoals 1.5 of 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>De gekopieerde cellen passen niet vanaf %1: ze zouden voorbij de rechterrand van het raster lopen. Selecteer een cel verder naar links.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>De gekopieerde cellen passen niet vanaf %1: ze zouden voorbij de onderrand van het raster lopen. Selecteer een cel hoger.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>De gekopieerde cellen passen niet vanaf %1: ze zouden voorbij de rechter- en onderrand van het raster lopen. Selecteer een cel verder naar links en hoger.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>rij %1 van de geplakte tekst</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Rij %1 van de geplakte tekst</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (rij %2 van de geplakte tekst)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n rij past niet op de geselecteerde cellen (%1); selecteer evenveel cellen, of één om vanaf te vullen</numerusform>
            <numerusform>%n rijen passen niet op de geselecteerde cellen (%1); selecteer evenveel cellen, of één om vanaf te vullen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n rij past niet vanaf %1: het raster heeft van daar tot het einde, van links naar rechts en van boven naar beneden, ruimte voor %2. Selecteer een eerdere cel.</numerusform>
            <numerusform>%n rijen passen niet vanaf %1: het raster heeft van daar tot het einde, van links naar rechts en van boven naar beneden, ruimte voor %2. Selecteer een eerdere cel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Opschrift</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Soort</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Kleur kiezen...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Systeemkleur</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Tekstkleur</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>&amp;Achtergrondkleur</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>S&amp;nelinfo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Laten zoals het is</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Eigenschappenvenster</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, minder dan %1 : 1: moeilijk leesbaar</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Geen opschrift van soort %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Opschrift</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 kan niet van soort %2 zijn: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Eigenschappenvenster</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Snelinfo</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Verborgen</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ruimte</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Nog %n teken over in deze cel</numerusform>
            <numerusform>Nog %n tekens over in deze cel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>Nog %n teken over in de volste cel</numerusform>
            <numerusform>Nog %n tekens over in de volste cel</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>&quot;%1&quot; gebruiken</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>De dichtstbijzijnde tekens gebruiken</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Zet in %1 de dichtstbijzijnde tekens die een tabelbestand kan bevatten</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>het opschrift</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 van %n teken gebruikt</numerusform>
            <numerusform>%1 van %n tekens gebruikt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>tot %1 van %n teken gebruikt</numerusform>
            <numerusform>tot %1 van %n tekens gebruikt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, contrast %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Kleuren naar eigenschap</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Eigenschap:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Gelijke intervallen</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Kwantielen: evenveel elementen in elke klasse</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Vloeiende schaal, geen klassen</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>K&amp;lassen:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Aantal klassen:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, ook voor kleurenblinde lezers</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, ook voor kleurenblinde lezers</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Licht- tot donkerblauw, voor kopieën in grijstinten</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Twee kleuren naar keuze</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>&amp;Kleurenschaal:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Van...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Eerste kleur van de schaal</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>T&amp;ot...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Laatste kleur van de schaal</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Aggregatietoestand bij een temperatuur</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatuureenheid</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatuur:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>Va&amp;st...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Kleur voor vast</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>Vloei&amp;baar...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Kleur voor vloeibaar</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gas...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Kleur voor gas</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>O&amp;nbekend...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Kleur voor onbekende toestand</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Waar&amp;de in de snelinfo zetten</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>De snelinfo van elk element noemt het en geeft de waarde: &quot;26 Fe IJzer – elektronegativiteit 1.83&quot;.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Eerste kleur van de schaal</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Laatste kleur van de schaal</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Kleur voor vast</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Kleur voor vloeibaar</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Kleur voor gas</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Kleur voor onbekende toestand</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>De tabel kan niet zo worden gekleurd:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n element in wit; de %1 legendacellen leeg, zodat de klas ze kan inkleuren.</numerusform>
            <numerusform>%n elementen in wit; de %1 legendacellen leeg, zodat de klas ze kan inkleuren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n element gekleurd; de legenda beslaat %1 van de %2 legendacellen van de tabel.</numerusform>
            <numerusform>%n elementen gekleurd; de legenda beslaat %1 van de %2 legendacellen van de tabel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>cel %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>record 1, kop: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>record %1 (cel %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>record %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>de cel op %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Opschrift</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Snelinfo</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Eigenschappenvenster</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Gemaakt op</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Extra getal</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Extra tekst</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cellen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: &quot;%2&quot; kan niet in een tabelbestand worden opgeslagen; gebruik &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: &quot;%2&quot; kan niet in een tabelbestand worden opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n teken te veel.</numerusform>
            <numerusform>%1: %n tekens te veel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Het opschrift, de snelinfo en de acht teksten van een cel delen %n teken.</numerusform>
            <numerusform>Het opschrift, de snelinfo en de acht teksten van een cel delen %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>De snelinfo en de acht teksten van een cel delen %n teken.</numerusform>
            <numerusform>De snelinfo en de acht teksten van een cel delen %n tekens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>De auteur, datum en extra tekst van de makersregel delen %n teken.</numerusform>
            <numerusform>De auteur, datum en extra tekst van de makersregel delen %n tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 van %n cel</numerusform>
            <numerusform>%1 van %n cellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Cellen</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Alle cellen zijn verborgen. Selecteer een cel, vink Verborgen uit en typ het opschrift.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nieuw...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>In viewer &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Alle cellen selecteren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;Over Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Over Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Maakt en wijzigt de tabellen die Tabuloscope toont: opschriften, kleuren, snelinfo, de teksten van het eigenschappenvenster en de makersregel.&lt;/p&gt;&lt;p&gt;Elke tabel die hij opslaat, toont de viewer precies zoals hier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tabel openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>&quot;%1&quot; kan niet worden geopend:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabel opslaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>&quot;%1&quot; kan niet worden opgeslagen:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>In viewer tonen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>De herstelkopie kan niet worden geschreven: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabel herstellen</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Een herstelkopie is beschadigd en kan niet worden geopend:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Hij blijft staan op %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Hij is apart gezet als %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>&quot;%1&quot; kan niet worden geschreven:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 geëxporteerd</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Cellen &amp;knippen</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>Cellen kop&amp;iëren</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Cellen p&amp;lakken</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>&amp;Vergelijkbare selecteren</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Voegt elke cel met dezelfde achtergrondkleur aan de selectie toe</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Cellen knippen</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Cellen plakken</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Het klembord bevat geen cellen.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Er is niets geplakt:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Cellen verplaatsen</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Tabe&amp;l</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Kleuren naar &amp;eigenschap...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Kleuren naar eigenschap</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>&quot;%1&quot; kan niet opnieuw worden gelezen; de tabel blijft zoals hij is:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Kolo&amp;m selecteren</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>&amp;Rij selecteren</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Cellen van dezelfde &amp;soort selecteren</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Voegt elke cel toe die, net als een geselecteerde cel, verborgen of zichtbaar is en het eigenschappenvenster toont of verbergt</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>&amp;Opmerkingen tonen</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Toont ook wat bijna geen ruimte meer heeft</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problemen (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Een herstelkopie kan niet worden gelezen:

%1

Hij blijft bewaard en wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n cel geselecteerd</numerusform>
            <numerusform>; %n cellen geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cel geselecteerd</numerusform>
            <numerusform>%n cellen geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 hersteld</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Covalente straal</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Eerste ionisatie-energie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Smeltpunt</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Toestand bij 25 °C: vast, vloeibaar of gas</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Blokken: s, p, d en f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metalen, metalloïden en niet-metalen</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Ontdekking per tijdperk</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Werkblad: witte cellen en een legenda om in te kleuren</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problemen</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Wat de controles in de tabel vinden; Enter selecteert de cel</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Geen problemen gevonden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Geen waarschuwingen</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Makersregel</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Makersregel (de verborgen kopie)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: de tekst is slecht leesbaar op de achtergrond (contrast %2 : 1, nodig %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Opschrift</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Snelinfo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Gemaakt op</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Extra tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>&quot;%1&quot; kan niet in een tabelbestand worden opgeslagen</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>het teken U+%1 kan niet in een tabelbestand worden opgeslagen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: de snelinfo is leeg</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: de cel is zichtbaar maar leeg</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: de cel is verborgen maar bevat nog teksten</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: hetzelfde opschrift &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: vol, geen tekens over</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: bijna vol, %n teken over</numerusform>
            <numerusform>%1: bijna vol, %n tekens over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>De wijzigingen in &quot;%1&quot; opslaan voordat het wordt gesloten?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Niet-opgeslagen wijzigingen gaan verloren.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nieuwe tabel</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tabel openen</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tabellen (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF-bestanden (*.tbf *.TBF);;CSV-bronnen (*.csv *.CSV);;JSON-bronnen (*.json *.JSON);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabel opslaan als</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>TBF-bestanden (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>PNG-afbeelding van de pagina (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>SVG-tekening van de tabel (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>CSV-tabel, zoals tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>JSON-bron, zoals tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>&amp;Witte achtergrond</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>&amp;Lege opschriften (werkblad)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Wit waar het venster grijs is; de cellen houden hun kleuren.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabel herstellen</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>&quot;Herstellen&quot; opent de tabel met alle wijzigingen, nog niet opgeslagen. &quot;Verwerpen&quot; gooit de wijzigingen weg.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formaat:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Bla&amp;deren...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Bestand:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Pagina&amp;grootte:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Oriëntatie:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Exporteren naar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Witte achtergrond</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Lege opschriften</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Begin de nieuwe tabel met:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>Het &amp;periodiek systeem</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>De 118 elementen met hun kleuren, snelinfo en teksten, zoals de viewer ze toont.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Indeling van het periodiek systeem, alleen &amp;symbolen</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>De symbolen van de 118 elementen op hun plaats, in één kleur, elk met de naam als snelinfo en zonder teksten: een werkblad, of een begin voor uw eigen gegevens.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>&amp;Lege tabel</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Elke cel verborgen: selecteer een cel, vink Verborgen uit en typ het opschrift.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Een &amp;trendtabel uit de galerij</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Het periodiek systeem gekleurd naar een eigenschap, met de legenda: klaar om te tonen, af te drukken of te wijzigen.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tabel uit de galerij</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Maken</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabel opslaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>&quot;%1&quot; is op de schijf gewijzigd sinds het werd geopend of laatst opgeslagen, misschien in een andere editor.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>Overschrijven vervangt die versie door deze. Opslaan als bewaart beide.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Bestand gewijzigd</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>&quot;%1&quot; is op de schijf gewijzigd, misschien in een andere editor.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>Opnieuw laden toont het bestand zoals het nu is; Ongedaan maken brengt uw wijzigingen terug, die niet zijn opgeslagen. Mijn versie houden laat de tabel zoals hij hier is.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>Opnieuw laden toont het bestand zoals het nu is. Mijn versie houden laat de tabel zoals hij hier is.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Mijn versie houden</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Bestand vervangen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; bestaat al.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Vervangen? Wat het nu bevat, gaat verloren.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Webpagina (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Werkblad&amp;regels</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>&amp;Vulling:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>De elementen verliezen hun symbolen; de groepsnummers, de markeringen en de kleurenlegenda houden hun opschriften.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Een titelregel, een regel voor naam, klas en datum van de leerling, en de periodenummers naast het raster.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Titel van het werkblad</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>De makersregel van de tabel</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Zoals in de tabel</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Lichte vulling, beschrijfbaar op een kopie</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Alleen omtrek, geen vulling</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>De editor stopte voordat &quot;%1&quot; was opgeslagen. De wijzigingen zijn bewaard zoals ze waren op %2 om %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>De editor stopte voordat &quot;%1&quot; in de map %2 was opgeslagen. De wijzigingen zijn bewaard zoals ze waren op %3 om %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Werkbladregels</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Titel: de makersregel van de tabel</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>De titelregel van het werkblad; leeg voor de makersregel van de tabel.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Lichte vulling</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Alleen omtrek</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>de kop</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>geen einde van de kop</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>geen herstelkopie</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>regel %1 begint niet met &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>regel 3 is noch yes noch no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>regel 4 bevat geen tijd</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kan niet worden vergrendeld</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>regel 5 beschrijft geen bestand</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>De viewer, %1, is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Er kon geen tijdelijke kopie worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>De viewer %1 kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Naam ____________ Klas ______ Datum ________</translation>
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
  1  het bestand heeft niet de TBF 1.0-kop (check, render)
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: een witte achtergrond in plaats van het grijs van het venster.</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump toont --json of --csv, niet beide</translation>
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
        <translation>De kop, de bestandsinformatie en alle 216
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
zichtbare cellen zonder opschrift en teksten, en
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
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>een A4-pagina liggend, de tabel %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (cel %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (de kop)</translation>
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
    <message>
        <source>record %1 (file information), %2</source>
        <translation>record %1 (bestandsinformatie), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>opmerking: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: apparaatpixels per vensterpixel van een PNG, van 1 tot 8 (standaard 1); colour-by: de kleurenschaal.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: de symbolen van de elementen weglaten (de cellen die het eigenschappenvenster tonen); elke andere cel houdt haar opschrift. Voegt de werkbladregels toe, tenzij --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: de regels van een werkblad: een titelregel, een regel voor naam, klas en datum, en de periodenummers links van het raster.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions zonder de werkbladregels.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: de titelregel van het werkblad (standaard: de makersregel van de tabel); voegt de werkbladregels toe.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: geen vulling: zwarte randen en zwarte opschriften op wit, voor een kopieerapparaat.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: elke vulling lichter gemaakt tot zwart erop even sterk contrasteert als zwart op het grijs van het venster; opschriften zwart.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: een PNG van het hele venster, menubalk inbegrepen, zoals een gebruiker het ziet (documentatie).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: 3 tot 9 klassen (standaard 5), of smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: klassen met gelijke aantallen, niet met gelijke breedte.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: de temperatuur, 25C of 298K (standaard 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: de waarde in de snelinfo van elk element.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>een werkblad (elementcellen: %1, legendacellen: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>gekleurd naar %1 (elementcellen: %2, legendacellen: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render schrijft OUT.png, OUT.svg, OUT.pdf of OUT.html (naar de extensie), niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions hoort bij PNG, SVG en PDF; een webpagina toont elke tekst van de tabel</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline en --light-fills sluiten elkaar uit</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet en --no-worksheet sluiten elkaar uit</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window hoort bij PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window tekent het venster zoals het is; de regels van een werkblad horen bij de eigen afbeelding van de tabel</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by kent geen eigenschap &quot;%1&quot;; het verwacht %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 past niet bij de eigenschap %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes verwacht een getal van %1 tot %2, of smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles maakt klassen; een vloeiende schaal heeft er geen</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale verwacht %1, of twee kleuren als #RRGGBB:#RRGGBB (van de laagste naar de hoogste)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature verwacht een temperatuur in graden Celsius of kelvin, niet onder het absolute nulpunt: 25C, -40C, 298K</translation>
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
        <translation>De tabel tekenen zoals de viewer FILE toont,
buiten beeld, in OUT naar de extensie: OUT.png,
een afbeelding van het clientgebied van het
venster (--window: het hele venster, menubalk
inbegrepen) maal --scale; OUT.svg en OUT.pdf, de
tabel als vormen en echte tekst om af te
drukken, de PDF op één liggende A4-pagina;
OUT.html, één webpagina die in elke browser
werkt zoals de viewer. --white tekent op wit in
plaats van het grijs van het venster;
--blank-captions laat de symbolen van de
elementen weg, voor een werkblad met een
titelregel (--title), een regel voor de naam van
een leerling en de periodenummers; --outline
tekent geen vulling, --light-fills een lichte,
voor een kopieerapparaat.</translation>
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
        <translation>De elementcellen van IN kleuren naar PROPERTY,
en de legendacellen (cellen die geen
eigenschappenvenster tonen, in rijen zonder
elementen) als de legenda; OUT schrijven zoals
build. PROPERTY is een van electronegativity,
covalent-radius, ionisation-energy,
electron-affinity, density, melting-point,
boiling-point, atomic-weight, state, block,
metals, discovery, of none (een werkblad om in
te kleuren). --classes: 3 tot 9 (standaard 5),
of smooth; --quantiles: klassen met gelijke
aantallen; --scale: viridis (standaard),
cividis, blues, of #RRGGBB:#RRGGBB;
--temperature voor state (standaard 25C).
Afsluitcode 2: de legenda of een snelinfo past
niet, en OUT blijft ongemoeid.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 niet geschreven: de viewer zou het weigeren</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n byte geschreven</numerusform>
            <numerusform>%n bytes geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n pixel (het venster is %2 x %3)</numerusform>
            <numerusform>%1 x %n pixels (het venster is %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>webpagina van %n byte</numerusform>
            <numerusform>webpagina van %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG van %1 x %n pixel</numerusform>
            <numerusform>SVG van %1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: laadt; %2 van %n cel zichtbaar; makersregel &quot;%3&quot;
</numerusform>
            <numerusform>%1: laadt; %2 van %n cellen zichtbaar; makersregel &quot;%3&quot;
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n waarschuwing
</numerusform>
            <numerusform>%1: %n waarschuwingen
</numerusform>
        </translation>
    </message>
</context>
</TS>
