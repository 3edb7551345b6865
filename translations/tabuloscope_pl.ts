<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Pliki Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Autor: %1, data: %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Ten plik nie ma nagłówka TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Ten plik nie ma formatu TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Liczba atomowa / Nazwa</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Masa atomowa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Topn. / Wrz. (Krzepn.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Powłoka / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Gęstość względna</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Odkrywca, rok</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Izotopy</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Ten program jest przeznaczony do wyświetlania w rozdzielczości 1024x768 lub wyższej. Przy obecnej rozdzielczości %1x%2 wyniki mogą nie być optymalne.<byte value="xd"/>
<byte value="xd"/>
Kontynuować?  Wybranie Nie otworzy Panel sterowania.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Nie znaleziono pliku %1!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Nie znaleziono domyślnego pliku Tabuloscope DEFAULT.TBF!</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Oglądaj układ okresowy</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Ta wersja Tabuloscope, TS1.0, obsługuje pliki TBFv1.0 utworzone w TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Twórcy Tabuloscope, grudzień 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>tak, jak chcesz go widzieć!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - O programie</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Liczba atomowa&gt; / &lt;Nazwa&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Względna masa atomowa&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Topnienie&gt; / &lt;Wrzenie&gt; (&lt;Krzepnięcie&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Powłoka&gt; / &lt;Orbital&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Gęstość względna&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Odkrywca&gt;, &lt;Rok&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Izotopy&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Uwagi&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Właściwości pierwiastka</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Autor: &lt;imię i nazwisko&gt;, data: &lt;data&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Układ okresowy pierwiastków</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Odczytuje, sprawdza, tworzy i rysuje pliki danych Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Kody wyjścia:
  0  sukces; dla check plik się wczytuje (ostrzeżenia tego nie zmieniają)
  1  plik nie ma nagłówka TBF 1.0 (check, render)
  2  błąd formatu: przeglądarka odrzuca plik (check, render), rekordu nie
     można odczytać (dump) lub źródło zostaje odrzucone (build)
  3  nie można otworzyć, odczytać lub zapisać pliku albo wiersz poleceń
     jest błędny</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: wypisz źródło JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: wypisz tabelę CSV dla arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: piksele urządzenia na piksel okna w PNG, od 1 do 8 (domyślnie 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: białe tło zamiast szarego tła okna.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: pomiń symbole; komórki zachowują swoje kolory.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>nie można odczytać rekordu %1: %2 w bajcie %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build czyta SOURCE.json lub SOURCE.csv (według rozszerzenia, wielkość liter dowolna), nie „%1”</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>nie zapisano %1</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 to samo źródło; nie zapisano</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>zapisano bajtów: %1</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump wypisuje albo --json, albo --csv</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render zapisuje OUT.png, OUT.svg lub OUT.pdf (według rozszerzenia), nie „%1”</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale dotyczy obrazów PNG; SVG i PDF są rysowane wektorowo</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale przyjmuje liczbę od 1 do 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Wypisz nagłówek, informacje o pliku i wszystkie
216 komórek. Z --json wypisz źródło JSON, które
czyta build, komórka w wierszu; z --csv to samo
jako tabelę CSV dla arkusza kalkulacyjnego,
wiersz na rekord (UTF-8 ze znacznikiem BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Wczytaj FILE dokładnie tak, jak przeglądarka.
Dla odrzuconego pliku podaj, gdzie i dlaczego:
rekord, komórkę, pole, pozycję bajtu i to, co tam
znaleziono. Dla pliku, który się wczytuje,
ostrzeż przed tekstem o kontraście z tłem
mniejszym niż 4,5 : 1, widocznymi komórkami bez
symbolu i tekstów oraz powtórzonymi symbolami.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Zapisz plik TBF 1.0 ze źródła, czytanego według
rozszerzenia: SOURCE.json lub SOURCE.csv z
przecinkami albo średnikami jako separatorami, w
UTF-8 lub Windows-1252. Plik trafia najpierw do
pliku tymczasowego, a na OUT zmienia nazwę
dopiero, gdy jest kompletny.</translation>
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
        <translation>Narysuj okno tablicy tak, jak przeglądarka
pokazuje FILE, poza ekranem, do OUT według
rozszerzenia: OUT.png, obraz wielkości okna razy
--scale; OUT.svg i OUT.pdf, tablica jako kształty
i prawdziwy tekst do druku, PDF na jednej
stronie A4 poziomo. --white rysuje na białym
zamiast szarego tła okna; --blank-captions
pomija symbole, do karty pracy.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Użycie: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Więcej: tbftool --help.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>polecenie</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 lub %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argumenty</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Pliki polecenia.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argumenty...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 należy do %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>zła liczba argumentów dla %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 pikseli (okno ma %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG o wymiarach %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>jedna strona A4 poziomo, tablica %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (komórka %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (nagłówek)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (informacje o pliku)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  rekord:      %1
  pole:        %2
  pozycja:     %3
  znaleziono:  %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>komórka %1 (rekord %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>ostrzeżenie: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: wczytuje się; widocznych komórek: %2 z %3; podpis „%4”
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: ostrzeżeń: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: odrzucony: „%2”
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  nie znaleziono miejsca: plik mógł się zmienić albo urządzenie nie zdołało go odczytać
</translation>
    </message>
</context>
</TS>
