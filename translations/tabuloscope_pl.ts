<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektroujemność</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Promień kowalencyjny</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Pierwsza energia jonizacji</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Powinowactwo elektronowe</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Standardowa masa atomowa</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Stan skupienia w danej temperaturze</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metal, półmetal czy niemetal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Odkrycie według epok</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Brak: karta pracy do pokolorowania</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (rekord %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>wiersz nagłówka zawiera bajty NUL, jak tekst w UTF-16; zapisz plik jako CSV w UTF-8 lub Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>pierwszy wiersz musi być wierszem nagłówka z nazwami kolumn oddzielonymi przecinkami lub średnikami (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>nie udało się uruchomić czytnika CSV</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>błąd czytnika CSV: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>cudzysłowy nie tworzą par: pole zawierające cudzysłów, separator lub koniec wiersza ujmuje się w całości w cudzysłów, a każdy cudzysłów wewnątrz podwaja</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>cudzysłowy nie tworzą par (pole w cudzysłowie zaczynające się tutaj ciągnie się do wiersza %1): pole zawierające cudzysłów, separator lub koniec wiersza ujmuje się w całości w cudzysłów, a każdy cudzysłów wewnątrz podwaja</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>pole w cudzysłowie zaczynające się tutaj nigdy nie zostaje zamknięte</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>wiersz %1, kolumna „%2”</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>pierwszy wiersz musi być wierszem nagłówka z nazwami kolumn</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>wiersz nagłówka pozostawia tę kolumnę bez nazwy</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>to nie jest kolumna tabeli; kolumny to %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>kolumna występuje dwa razy</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>brak kolumny „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>„%1” nie jest ani numerem komórki od 1 do %2, ani „%3”, „%4” lub „%5”</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>komórka nie ma %1; zostaw tę kolumnę pustą (znaleziono „%2”)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>wiersz występuje dwa razy, po raz pierwszy w wierszu %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>„%1” to nie miejsce rekordu tego wiersza (%2); decyduje kolumna „Cell”, więc zostaw „Place” bez zmian lub pustą</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>wiersz nagłówka nie ma %1; zostaw tę kolumnę pustą (znaleziono „%2”)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>wiersz informacji o pliku nie ma %1; zostaw tę kolumnę pustą (znaleziono „%2”)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>oczekiwano liczby całkowitej od %1 do %2, znaleziono „%3”</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>kod typu %1 nie może wystąpić w pliku TBF 1.0 (0 do 8, 11; 8 to tekst)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>wartość typu %1 jej nie ma; zostaw tę kolumnę pustą (znaleziono „%2”)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>oczekiwano liczby, np. 1.5 lub 6.02e23 (z kropką), albo „bits” i bitów IEEE wartości, np. „bits 0x7FC00000”; znaleziono „%1”</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>oczekiwano koloru: „#RRGGBB” (czerwony, zielony, niebieski), „system: ” i nazwy koloru systemowego, np. „system: window text”, albo wartości z pliku jako „0x” i cyfr szesnastkowych; znaleziono „%1”</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>brak wiersza komórki; wiersz ma kolumny %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>bajt %1 nie jest w UTF-8, w pliku zaczynającym się od znacznika kolejności bajtów UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>plik jest w UTF-16; zapisz go jako CSV w UTF-8 lub Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>bajt %1 nie jest w UTF-8, a jednak %2 zawiera UTF-8 („%3”); zapisz cały plik w jednym kodowaniu, UTF-8 lub Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (plik zawiera bajty NUL, pierwszy w: %2; może być w UTF-16: zapisz go jako CSV w UTF-8 lub Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>brak dla niego wiersza; tabela ma wiersz dla „header”, dla „file info 2” i „file info 3” oraz dla %n komórki</numerusform>
            <numerusform>brak dla niego wiersza; tabela ma wiersz dla „header”, dla „file info 2” i „file info 3” oraz dla każdej z %n komórek</numerusform>
            <numerusform>brak dla niego wiersza; tabela ma wiersz dla „header”, dla „file info 2” i „file info 3” oraz dla każdej z %n komórek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n kolumna; tabela ma ich %1: %2</numerusform>
            <numerusform>%n kolumny; tabela ma ich %1: %2</numerusform>
            <numerusform>%n kolumn; tabela ma ich %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n pole, a wiersz komórki ma %1 kolumn: %2</numerusform>
            <numerusform>%n pola, a wiersz komórki ma %1 kolumn: %2</numerusform>
            <numerusform>%n pól, a wiersz komórki ma %1 kolumn: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n pole, a wiersz nagłówka wymienia %1 kolumn</numerusform>
            <numerusform>%n pola, a wiersz nagłówka wymienia %1 kolumn</numerusform>
            <numerusform>%n pól, a wiersz nagłówka wymienia %1 kolumn</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>oczekiwano obiektu, znaleziono %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>brak pola „%1”</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>oczekiwano ciągu znaków, znaleziono %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>nieznane pole „%1”</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>kod typu %1 nie może wystąpić w pliku TBF 1.0 (0 do 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>oczekiwano ciągu szesnastkowego, znaleziono %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>oczekiwano liczby, znaleziono %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>oczekiwano koloru, np. „0x00C0C0C0” (0x00BBGGRR lub 0x800000nn dla koloru systemowego), znaleziono %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>oczekiwano tablicy, znaleziono %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>„%1” to nie „%2”</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>rekord %1 podano dwa razy</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>brak rekordu %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>komórkę podano dwa razy</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>brak komórki; plik ma wszystkie %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>oczekiwano tablicy %n ciągu znaków, znaleziono %1</numerusform>
            <numerusform>oczekiwano tablicy %n ciągów znaków, znaleziono %1</numerusform>
            <numerusform>oczekiwano tablicy %n ciągów znaków, znaleziono %1</numerusform>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Ten program jest przeznaczony do wyświetlania w rozdzielczości 1024x768 lub wyższej. Przy obecnej rozdzielczości %1x%2 wyniki mogą nie być optymalne.<byte value="xd"/>
<byte value="xd"/>
Kontynuować?  Wybranie „Nie” otworzy ustawienia ekranu.</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (kolor systemowy %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (kolor systemowy %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (czerwony %2, zielony %3, niebieski %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (odrzucony przez komórki: ani RGB, ani kolor systemowy)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (ukryta)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (widoczna)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (ukrywa okno właściwości)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (pokazuje okno właściwości)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (pozostawia okno właściwości bez zmian)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>brak: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>nie można odczytać: %1 w bajcie %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(krótszy niż %1 pełnego pliku; reszta jest odczytywana jako zera)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Rekord 1, nagłówek</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>nagłówek TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>to NIE jest nagłówek TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Rekord %1, informacje o pliku (wartości, których używa przeglądarka)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Rekord %1, informacje o pliku</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Komórka %1, rekord %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, napis %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n bajt</numerusform>
            <numerusform>%1: %n bajty</numerusform>
            <numerusform>%1: %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(%n rekord, który zawiera plik; nic po nim nie jest odczytywane)</numerusform>
            <numerusform>(%n rekordy, które zawiera plik; nic po nich nie jest odczytywane)</numerusform>
            <numerusform>(%n rekordów, które zawiera plik; nic po nich nie jest odczytywane)</numerusform>
        </translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>górny wiersz, kolumna %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>wiersz %1 siatki, kolumna %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Kolor systemowy %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Pasek przewijania</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Pasek tytułu aktywnego okna</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Pasek tytułu nieaktywnego okna</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Tło okna</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Ramka okna</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Tekst menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Tekst okna</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Tekst paska tytułu</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Obramowanie aktywnego okna</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Obramowanie nieaktywnego okna</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Obszar roboczy aplikacji</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Powierzchnia przycisku</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Cień przycisku</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Szary tekst</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Tekst przycisku</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Tekst paska tytułu nieaktywnego okna</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Podświetlenie przycisku</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ciemny cień elementów 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Jasna krawędź elementów 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Tekst etykietki</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Tło etykietki</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Element pod wskaźnikiem</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Gradient paska tytułu aktywnego okna</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Gradient paska tytułu nieaktywnego okna</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Podświetlenie menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>znak „%1” (U+%2) na pozycji %3 nie istnieje w Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1 w miejscu tekstu z nagłówkiem</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>znak %1 to „%2” zamiast „%3”</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>tekst %1: %2 (tekst nagłówka to %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>widoczna, ale jej napis, podpowiedź i wszystkie osiem tekstów są puste</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>tekst %1 na %2 ma kontrast %3 : 1, mniej niż %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>pokazuje ten sam symbol co komórka %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>pusty (typ 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>null (typ 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16-bitowa liczba całkowita %1 (typ 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32-bitowa liczba całkowita %1 (typ 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>pojedyncza precyzja %1 (typ 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>podwójna precyzja %1 (typ 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>kwota %1 dziesięciotysięcznych (typ 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>data %1 (typ 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>tekst %1 (typ 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>wartość logiczna %1 (typ 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>typ %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>ciąg „%1”</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>tablica %1 elementów</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>oczekiwano liczby całkowitej od %1 do %2, znaleziono %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>komórka %1 (rekord %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>zawiera U+%1, znak, którego nie ma w Windows-1252</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>ukryta, ale nadal zawiera podpowiedź lub teksty</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>widoczna, ale jej podpowiedź jest pusta</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Żadna komórka tej tablicy nie jest pierwiastkiem: żadna nie pokazuje symbolu pierwiastka ani nie stoi na miejscu pierwiastka.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Liczba klas musi wynosić od %1 do %2, a nie %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 wykracza poza zakres liczby pojedynczej precyzji, od %2 do %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n bajt w Windows-1252, znacznie więcej niż %1, które mieści rekord</numerusform>
            <numerusform>%n bajty w Windows-1252, znacznie więcej niż %1, które mieści rekord</numerusform>
            <numerusform>%n bajtów w Windows-1252, znacznie więcej niż %1, które mieści rekord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>rekord potrzebuje co najmniej %n bajtu, o %1 więcej niż %2, które mieści rekord; jego teksty dzielą %3 B w Windows-1252 i do tego miejsca zajmują %4</numerusform>
            <numerusform>rekord potrzebuje co najmniej %n bajtów, o %1 więcej niż %2, które mieści rekord; jego teksty dzielą %3 B w Windows-1252 i do tego miejsca zajmują %4</numerusform>
            <numerusform>rekord potrzebuje co najmniej %n bajtów, o %1 więcej niż %2, które mieści rekord; jego teksty dzielą %3 B w Windows-1252 i do tego miejsca zajmują %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>rekord potrzebuje %n bajtu do końca tego pola, o %1 więcej niż %2, które mieści rekord</numerusform>
            <numerusform>rekord potrzebuje %n bajtów do końca tego pola, o %1 więcej niż %2, które mieści rekord</numerusform>
            <numerusform>rekord potrzebuje %n bajtów do końca tego pola, o %1 więcej niż %2, które mieści rekord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>ma %n znak, tekst nagłówka %1</numerusform>
            <numerusform>ma %n znaki, tekst nagłówka %1</numerusform>
            <numerusform>ma %n znaków, tekst nagłówka %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): podpowiedź „%3” zajmuje %n znak, a komórka ma miejsce na %4.</numerusform>
            <numerusform>%1 (%2): podpowiedź „%3” zajmuje %n znaki, a komórka ma miejsce na %4.</numerusform>
            <numerusform>%1 (%2): podpowiedź „%3” zajmuje %n znaków, a komórka ma miejsce na %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>Legenda potrzebuje %n komórki, po jednej na każdy kolor, a ta tablica ma ich %1. Komórki legendy nie pokazują okna właściwości i stoją w wierszu siatki bez pierwiastków, tak jak legenda kolorów dołączonej tablicy.</numerusform>
            <numerusform>Legenda potrzebuje %n komórek, po jednej na każdy kolor, a ta tablica ma ich %1. Komórki legendy nie pokazują okna właściwości i stoją w wierszu siatki bez pierwiastków, tak jak legenda kolorów dołączonej tablicy.</numerusform>
            <numerusform>Legenda potrzebuje %n komórek, po jednej na każdy kolor, a ta tablica ma ich %1. Komórki legendy nie pokazują okna właściwości i stoją w wierszu siatki bez pierwiastków, tak jak legenda kolorów dołączonej tablicy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>Komórka legendy (%1): jej napis „%2” i podpowiedź „%3” zajmują %n znak, a komórka ma miejsce na %4.</numerusform>
            <numerusform>Komórka legendy (%1): jej napis „%2” i podpowiedź „%3” zajmują %n znaki, a komórka ma miejsce na %4.</numerusform>
            <numerusform>Komórka legendy (%1): jej napis „%2” i podpowiedź „%3” zajmują %n znaków, a komórka ma miejsce na %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>ponad %1 MiB: więcej niż %n bajt, który może zajmować źródło tablicy</numerusform>
            <numerusform>ponad %1 MiB: więcej niż %n bajty, które może zajmować źródło tablicy</numerusform>
            <numerusform>ponad %1 MiB: więcej niż %n bajtów, które może zajmować źródło tablicy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>oczekiwano „0x” i %n cyfry szesnastkowej (bity IEEE wartości), znaleziono „%1”</numerusform>
            <numerusform>oczekiwano „0x” i %n cyfr szesnastkowych (bity IEEE wartości), znaleziono „%1”</numerusform>
            <numerusform>oczekiwano „0x” i %n cyfr szesnastkowych (bity IEEE wartości), znaleziono „%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>rekord %1 w fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>rekord jest prawie pełny: zajęto %1 z %n bajtu, zostało %2</numerusform>
            <numerusform>rekord jest prawie pełny: zajęto %1 z %n bajtów, zostało %2</numerusform>
            <numerusform>rekord jest prawie pełny: zajęto %1 z %n bajtów, zostało %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Wiersz autora</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Data ut&amp;worzenia</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>Dodatkowa &amp;liczba</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Dodatkowa liczba</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Dodatkowy tekst</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Dodatkowy tek&amp;st</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(brak autora)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(brak daty)</translation>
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
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Długa liczba całkowita</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Liczba dziesiętna</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Liczba dziesiętna (podwójna)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Tak/Nie</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1” nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>„%1” nie jest datą od %2 do %3 taką jak 1869-03-06, po której może stać godzina, np. 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>„%1” nie jest ani True, ani False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>pusty napis nie ma tekstu; najpierw wyczyść napis</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>napis typu null nie ma postaci tekstowej, a przeglądarka odrzuca plik, który go zawiera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>„%1” nie jest kwotą od %2 do %3 z najwyżej czterema cyframi po kropce, np. 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>„%1” nie jest liczbą od %2 do %3, np. 1.5 lub 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Wklejenie</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Skopiowane komórki nie mieszczą się od %1: wyszłyby poza prawą krawędź siatki. Zaznacz komórkę bardziej na lewo.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Skopiowane komórki nie mieszczą się od %1: wyszłyby poza dolną krawędź siatki. Zaznacz komórkę wyżej.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Skopiowane komórki nie mieszczą się od %1: wyszłyby poza prawą i dolną krawędź siatki. Zaznacz komórkę bardziej na lewo i wyżej.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>wiersz %1 wklejonego tekstu</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Wiersz %1 wklejonego tekstu</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (wiersz %2 wklejonego tekstu)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n wiersz nie pasuje do zaznaczonych komórek (%1); zaznacz tyle samo komórek albo jedną, od której wypełnić</numerusform>
            <numerusform>%n wiersze nie pasują do zaznaczonych komórek (%1); zaznacz tyle samo komórek albo jedną, od której wypełnić</numerusform>
            <numerusform>%n wierszy nie pasuje do zaznaczonych komórek (%1); zaznacz tyle samo komórek albo jedną, od której wypełnić</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n wiersz nie mieści się od %1: od tego miejsca do końca siatki, od lewej do prawej i z góry na dół, jest miejsce na %2. Zaznacz wcześniejszą komórkę.</numerusform>
            <numerusform>%n wiersze nie mieszczą się od %1: od tego miejsca do końca siatki, od lewej do prawej i z góry na dół, jest miejsce na %2. Zaznacz wcześniejszą komórkę.</numerusform>
            <numerusform>%n wierszy nie mieści się od %1: od tego miejsca do końca siatki, od lewej do prawej i z góry na dół, jest miejsce na %2. Zaznacz wcześniejszą komórkę.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Napis</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Wybierz kolor...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Kolor systemowy</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Kolor tekstu</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Kolor t&amp;ła</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Pozostaw bez zmian</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Okno właściwości</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, mniej niż %1 : 1: trudne do odczytania</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>To nie jest napis typu %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 nie może być typu %2: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Okno właściwości</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Ukryta</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Miejsce</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>W tej komórce został %n znak</numerusform>
            <numerusform>W tej komórce zostały %n znaki</numerusform>
            <numerusform>W tej komórce zostało %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>W najpełniejszej komórce został %n znak</numerusform>
            <numerusform>W najpełniejszej komórce zostały %n znaki</numerusform>
            <numerusform>W najpełniejszej komórce zostało %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Użyj „%1”</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Użyj najbliższych znaków</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Wstawia do pola %1 najbliższe znaki, jakie może zawierać plik tablicy</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>napis</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>Zajęto %1 z %n znaku</numerusform>
            <numerusform>Zajęto %1 z %n znaków</numerusform>
            <numerusform>Zajęto %1 z %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>Zajęto do %1 z %n znaku</numerusform>
            <numerusform>Zajęto do %1 z %n znaków</numerusform>
            <numerusform>Zajęto do %1 z %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, kontrast %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Koloruj według właściwości</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Właściwość:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Równe przedziały</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Kwantyle: tyle samo pierwiastków w każdej klasie</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Płynna skala, bez klas</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Klasy:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Liczba klas:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, także dla osób z zaburzeniami widzenia barw</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, także dla osób z zaburzeniami widzenia barw</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Od jasnego do ciemnego niebieskiego, do kopii czarno-białych</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Dwa kolory do wyboru</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>&amp;Skala kolorów:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Od...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Pierwszy kolor skali</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;Do...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Ostatni kolor skali</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Stan skupienia w danej temperaturze</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>St&amp;ałe...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Kolor ciał stałych</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Ciekłe...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Kolor cieczy</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gazowe...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Kolor gazów</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>&amp;Nieznany...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Kolor nieznanego stanu</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kolory:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Dodaj wa&amp;rtość do podpowiedzi</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Podpowiedź każdego pierwiastka podaje jego nazwę i wartość: „26 Fe Żelazo – elektroujemność 1.83”.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Pierwszy kolor skali</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Ostatni kolor skali</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Kolor ciał stałych</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Kolor cieczy</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Kolor gazów</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Kolor nieznanego stanu</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Nie można tak pokolorować tablicy:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n pierwiastek na biało; komórki legendy (%1) puste, by klasa sama je pokolorowała.</numerusform>
            <numerusform>%n pierwiastki na biało; komórki legendy (%1) puste, by klasa sama je pokolorowała.</numerusform>
            <numerusform>%n pierwiastków na biało; komórki legendy (%1) puste, by klasa sama je pokolorowała.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>Pokolorowano %n pierwiastek; legenda zajmuje komórki legendy tablicy: %1 z %2.</numerusform>
            <numerusform>Pokolorowano %n pierwiastki; legenda zajmuje komórki legendy tablicy: %1 z %2.</numerusform>
            <numerusform>Pokolorowano %n pierwiastków; legenda zajmuje komórki legendy tablicy: %1 z %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>komórka %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>rekord 1, nagłówek: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>rekord %1 (komórka %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>rekord %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przeniesienie</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>komórka (%1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryta</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Okno właściwości</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Dodatkowa liczba</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Dodatkowy tekst</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Komórki</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: „%2” nie może być zapisane w pliku tablicy; użyj „%3”.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: „%2” nie może być zapisane w pliku tablicy.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: o %n znak za dużo.</numerusform>
            <numerusform>%1: o %n znaki za dużo.</numerusform>
            <numerusform>%1: o %n znaków za dużo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Napis, podpowiedź i osiem tekstów komórki dzielą %n znak.</numerusform>
            <numerusform>Napis, podpowiedź i osiem tekstów komórki dzielą %n znaki.</numerusform>
            <numerusform>Napis, podpowiedź i osiem tekstów komórki dzielą %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Podpowiedź i osiem tekstów komórki dzielą %n znak.</numerusform>
            <numerusform>Podpowiedź i osiem tekstów komórki dzielą %n znaki.</numerusform>
            <numerusform>Podpowiedź i osiem tekstów komórki dzielą %n znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Autor, data i dodatkowy tekst wiersza autora dzielą %n znak.</numerusform>
            <numerusform>Autor, data i dodatkowy tekst wiersza autora dzielą %n znaki.</numerusform>
            <numerusform>Autor, data i dodatkowy tekst wiersza autora dzielą %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponowne wczytanie</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1: %n komórka</numerusform>
            <numerusform>%1: %n komórki</numerusform>
            <numerusform>%1: %n komórek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Komórki</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ukryta</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Wszystkie komórki są ukryte. Zaznacz komórkę, odznacz „Ukryta” i wpisz jej napis.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otwórz o&amp;statnie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Pokaż w prze&amp;glądarce</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>Zaznacz &amp;wszystkie komórki</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Ta&amp;blica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;O programie Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>O programie Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Tworzy i zmienia tablice wyświetlane przez Tabuloscope: napisy, kolory, podpowiedzi, teksty okna właściwości i wiersz autora.&lt;/p&gt;&lt;p&gt;Każdą zapisaną tablicę przeglądarka pokaże dokładnie tak jak tutaj.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Otwórz tablicę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Nie można otworzyć „%1”:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Zapisz tablicę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Nie można zapisać „%1”:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Pokaż w przeglądarce</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Nie można zapisać kopii do odzyskania: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Odzyskaj tablicę</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Kopia do odzyskania jest uszkodzona i nie można jej otworzyć:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Pozostaje w %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Odłożono ją jako %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Nie można zapisać „%1”:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Wyeksportowano %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Wy&amp;tnij komórki</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>&amp;Kopiuj komórki</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Wkl&amp;ej komórki</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Zaznacz p&amp;odobne</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Zaznacz kolu&amp;mnę</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Zaznacz wie&amp;rsz</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Zaznacz komórki tego &amp;samego rodzaju</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Dodaje do zaznaczenia każdą komórkę o tym samym kolorze tła</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wycięcie</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Wytnij komórki</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Wklej komórki</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Schowek nie zawiera komórek.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Nic nie wklejono:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Przenieś komórki</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Koloruj według &amp;właściwości...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Koloruj według właściwości</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponowne wczytanie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>Nie można ponownie odczytać „%1”; tablica pozostaje bez zmian:

%2</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Dodaje do zaznaczenia każdą komórkę, która tak jak zaznaczona komórka jest ukryta lub widoczna i pokazuje lub ukrywa okno właściwości</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Pokaż &amp;uwagi</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Wymienia też to, co ma już bardzo mało miejsca</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problemy (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Nie można odczytać kopii do odzyskania:

%1

Zostaje zachowana i będzie ponownie zaproponowana przy następnym uruchomieniu.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; zaznaczono %n komórkę</numerusform>
            <numerusform>; zaznaczono %n komórki</numerusform>
            <numerusform>; zaznaczono %n komórek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>Zaznaczono %n komórkę</numerusform>
            <numerusform>Zaznaczono %n komórki</numerusform>
            <numerusform>Zaznaczono %n komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>Odzyskano %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektroujemność</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Promień kowalencyjny</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Pierwsza energia jonizacji</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Stan skupienia w 25 °C: stały, ciekły czy gazowy</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Bloki: s, p, d i f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metale, półmetale i niemetale</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Odkrycie według epok</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Karta pracy: białe komórki i legenda do pokolorowania</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Co sprawdzanie znajduje w tablicy; Enter zaznacza komórkę</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Nie znaleziono problemów</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Brak ostrzeżeń</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Wiersz autora</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Wiersz autora (jego ukryta kopia)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: tekst jest trudny do odczytania na swoim tle (kontrast %2 : 1, potrzeba %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Napis</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Dodatkowy tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>„%1” nie może być zapisane w pliku tablicy</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>znak U+%1 nie może być zapisany w pliku tablicy</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: podpowiedź jest pusta</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: komórka jest widoczna, ale pusta</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: komórka jest ukryta, ale nadal zawiera teksty</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: ten sam napis „%2”</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: pełna, nie zostały żadne znaki</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: prawie pełna, został %n znak</numerusform>
            <numerusform>%1: prawie pełna, zostały %n znaki</numerusform>
            <numerusform>%1: prawie pełna, zostało %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Zapisać zmiany w „%1” przed zamknięciem?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nowa tablica</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Otwórz tablicę</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tablice (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Pliki TBF (*.tbf *.TBF);;Źródła CSV (*.csv *.CSV);;Źródła JSON (*.json *.JSON);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Zapisz tablicę jako</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Pliki TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Obraz PNG strony (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Rysunek SVG tablicy (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Tabela CSV, jak tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Źródło JSON, jak tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>&amp;Białe tło</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>P&amp;uste napisy (karta pracy)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Białe tam, gdzie okno jest szare; komórki zachowują swoje kolory.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Odzyskaj tablicę</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>„Odzyskaj” otwiera tablicę ze wszystkimi zmianami, jeszcze niezapisanymi. „Odrzuć” usuwa zmiany.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Odzyskaj</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>O&amp;drzuć</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Pl&amp;ik:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Rozmiar &amp;strony:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientacja:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Eksportuj do</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Białe tło</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Puste napisy</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Zacznij nową tablicę od:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>Układ &amp;okresowy</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 pierwiastków z ich kolorami, podpowiedziami i tekstami, tak jak pokazuje je przeglądarka.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Układ okresowy, tylko &amp;symbole</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Symbole 118 pierwiastków na swoich miejscach, w jednym kolorze, każdy z nazwą jako podpowiedzią i bez tekstów: karta pracy lub początek własnych danych.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>Pusta &amp;tablica</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Wszystkie komórki ukryte: zaznacz komórkę, odznacz „Ukryta” i wpisz jej napis.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Tablica t&amp;rendów z galerii</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Układ okresowy pokolorowany według właściwości, z legendą: gotowy do pokazania, wydruku lub zmiany.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tablica z galerii</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Utwórz</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Zapisz tablicę</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>„%1” zmienił się na dysku od otwarcia lub ostatniego zapisu, być może w innym edytorze.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>„Nadpisz” zastępuje tamtą wersję tą. „Zapisz jako” zachowuje obie.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Plik zmieniony</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>„%1” zmienił się na dysku, być może w innym edytorze.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>„Wczytaj ponownie” pokazuje plik w obecnej postaci; „Cofnij” przywraca twoje zmiany, które nie są zapisane. „Zachowaj moją wersję” pozostawia tablicę taką, jak tutaj.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>„Wczytaj ponownie” pokazuje plik w obecnej postaci. „Zachowaj moją wersję” pozostawia tablicę taką, jak tutaj.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Zachowaj moją wersję</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Zastąp plik</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>„%1” już istnieje.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Zastąpić go? To, co teraz zawiera, zostanie utracone.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Strona internetowa (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>&amp;Linie karty pracy</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>W&amp;ypełnienie:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Pierwiastki tracą symbole; numery grup, znaczniki i legenda kolorów zachowują swoje napisy.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Wiersz tytułu, wiersz na imię i nazwisko ucznia, klasę i datę oraz numery okresów obok siatki.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Tytuł karty pracy</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>Wiersz autora tablicy</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Jak w tablicy</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Jasne wypełnienie, można pisać na kopii</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Tylko kontury, bez wypełnienia</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>Edytor zakończył działanie, zanim „%1” został zapisany. Zmiany zachowano w postaci, w jakiej były %2 o %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>Edytor zakończył działanie, zanim „%1” w folderze %2 został zapisany. Zmiany zachowano w postaci, w jakiej były %3 o %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Linie karty pracy</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Tytuł: wiersz autora tablicy</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>Wiersz tytułu karty pracy; puste oznacza wiersz autora tablicy.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Jasne wypełnienie</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Tylko kontury</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>brak końca nagłówka</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>to nie jest kopia do odzyskania</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>wiersz %1 nie zaczyna się od „%2”</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>wiersz 3 nie jest ani yes, ani no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>wiersz 4 nie zawiera czasu</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>nie można zablokować %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>wiersz 5 nie opisuje pliku</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Przeglądarka %1 nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Nie można utworzyć kopii tymczasowej: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Nie można uruchomić przeglądarki %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Imię i nazwisko ____________ Klasa ______ Data ________</translation>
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: białe tło zamiast szarego tła okna.</translation>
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
        <translation>%1 to sam plik źródłowy; nie zapisano</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump wypisuje albo --json, albo --csv</translation>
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
napisu i tekstów oraz powtórzonymi symbolami.</translation>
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
    <message>
        <source>record %1 (file information), %2</source>
        <translation>rekord %1 (informacje o pliku), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>uwaga: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: piksele urządzenia na piksel okna w PNG, od 1 do 8 (domyślnie 1); colour-by: skala kolorów.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: pomiń symbole pierwiastków (komórek pokazujących okno właściwości); każda inna komórka zachowuje swój napis. Dodaje linie karty pracy, chyba że podano --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: linie karty pracy: wiersz tytułu, wiersz na imię i nazwisko, klasę i datę oraz numery okresów na lewo od siatki.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions bez linii karty pracy.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: wiersz tytułu karty pracy (domyślnie wiersz autora tablicy); dodaje linie karty pracy.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: bez wypełnień: czarne obramowania i czarne napisy na białym, do kserokopiarki.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: każde wypełnienie rozjaśnione, aż czerń na nim kontrastuje jak czerń na szarym tle okna; napisy czarne.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: PNG całego okna z paskiem menu, tak jak widzi je użytkownik (do dokumentacji).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: od 3 do 9 klas (domyślnie 5) lub smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: klasy o równej liczności, nie o równej szerokości.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: temperatura, 25C lub 298K (domyślnie 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: wartość w podpowiedzi każdego pierwiastka.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>karta pracy (komórki pierwiastków: %1, komórki legendy: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>pokolorowano według właściwości %1 (komórki pierwiastków: %2, komórki legendy: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render zapisuje OUT.png, OUT.svg, OUT.pdf lub OUT.html (według rozszerzenia), nie „%1”</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions dotyczy PNG, SVG i PDF; strona internetowa pokazuje każdy tekst tablicy</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline i --light-fills wykluczają się nawzajem</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet i --no-worksheet wykluczają się nawzajem</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window dotyczy obrazów PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window rysuje okno takie, jakie jest; linie karty pracy należą do własnego obrazu tablicy</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by nie zna właściwości „%1”; przyjmuje %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 nie pasuje do właściwości %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes przyjmuje liczbę od %1 do %2 lub smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles tworzy klasy; płynna skala ich nie ma</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale przyjmuje %1 lub dwa kolory jako #RRGGBB:#RRGGBB (od najniższej do najwyższej wartości)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature przyjmuje temperaturę w stopniach Celsjusza lub kelwinach, nie niższą niż zero bezwzględne: 25C, -40C, 298K</translation>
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
        <translation>Narysuj tablicę tak, jak przeglądarka pokazuje
FILE, poza ekranem, do OUT według rozszerzenia:
OUT.png to obraz obszaru roboczego okna
(--window: całego okna z paskiem menu) razy
--scale; OUT.svg i OUT.pdf to tablica jako
kształty i prawdziwy tekst do druku, PDF na
jednej poziomej stronie A4; OUT.html to jedna
strona internetowa, która działa jak przeglądarka
w dowolnej przeglądarce WWW. --white rysuje na
białym zamiast na szarym tle okna;
--blank-captions pomija symbole pierwiastków, do
karty pracy z wierszem tytułu (--title), wierszem
na imię i nazwisko ucznia i numerami okresów;
--outline rysuje bez wypełnień, --light-fills z
jasnymi, do kserokopiarki.</translation>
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
        <translation>Pokoloruj komórki pierwiastków IN według
właściwości PROPERTY, a komórki legendy (komórki
bez okna właściwości, w wierszach bez
pierwiastków) jako jej legendę; zapisz OUT tak
jak build. PROPERTY to jedno z:
electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery lub none (karta
pracy do pokolorowania). --classes: od 3 do 9
(domyślnie 5) lub smooth; --quantiles: klasy o
równej liczności; --scale: viridis (domyślnie),
cividis, blues lub #RRGGBB:#RRGGBB;
--temperature dla state (domyślnie 25C). Kod
wyjścia 2: legenda lub podpowiedź się nie mieści,
a OUT pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>nie zapisano %1: przeglądarka by go odrzuciła</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>zapisano %n bajt</numerusform>
            <numerusform>zapisano %n bajty</numerusform>
            <numerusform>zapisano %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n piksel (okno ma %2 x %3)</numerusform>
            <numerusform>%1 x %n piksele (okno ma %2 x %3)</numerusform>
            <numerusform>%1 x %n pikseli (okno ma %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>strona internetowa, %n bajt</numerusform>
            <numerusform>strona internetowa, %n bajty</numerusform>
            <numerusform>strona internetowa, %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG o wymiarach %1 x %n piksel</numerusform>
            <numerusform>SVG o wymiarach %1 x %n piksele</numerusform>
            <numerusform>SVG o wymiarach %1 x %n pikseli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: wczytuje się; widoczne %2 z %n komórki; wiersz autora „%3”
</numerusform>
            <numerusform>%1: wczytuje się; widoczne %2 z %n komórek; wiersz autora „%3”
</numerusform>
            <numerusform>%1: wczytuje się; widoczne %2 z %n komórek; wiersz autora „%3”
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n ostrzeżenie
</numerusform>
            <numerusform>%1: %n ostrzeżenia
</numerusform>
            <numerusform>%1: %n ostrzeżeń
</numerusform>
        </translation>
    </message>
</context>
</TS>
