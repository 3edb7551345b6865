<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Peso atomico standard</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Stato a una temperatura</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metallo, semimetallo o non metallo</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Scoperta per epoca</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Nessuna: una scheda da colorare</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>la riga di intestazione contiene byte NUL, come un testo in UTF-16; salvare il file come CSV in UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>la prima riga deve essere la riga di intestazione, con i nomi delle colonne separati da virgole o punti e virgola (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>il lettore CSV non è riuscito ad avviarsi</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>errore del lettore CSV: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>le virgolette non sono appaiate: un campo che contiene una virgoletta, un separatore o un a capo va racchiuso per intero tra virgolette, con ogni virgoletta interna raddoppiata</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>le virgolette non sono appaiate (il campo tra virgolette che inizia qui prosegue fino alla riga %1): un campo che contiene una virgoletta, un separatore o un a capo va racchiuso per intero tra virgolette, con ogni virgoletta interna raddoppiata</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>il campo tra virgolette che inizia qui non viene mai chiuso</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>riga %1, colonna «%2»</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>la prima riga deve essere la riga di intestazione, che dà il nome alle colonne</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>la riga di intestazione lascia questa colonna senza nome</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>non è una colonna di una tabella; le colonne sono %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>la colonna compare due volte</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>manca la colonna «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>«%1» non è né un numero di cella da 1 a %2 né «%3», «%4» o «%5»</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>una cella non ha %1; lasciare vuota questa colonna (trovato «%2»)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>la riga compare due volte, la prima alla riga %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>«%1» non è la posizione del record di questa riga (%2); decide la colonna «Cell», quindi lasciare «Place» com&apos;è o vuota</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>la riga di intestazione non ha %1; lasciare vuota questa colonna (trovato «%2»)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>una riga di informazioni sul file non ha %1; lasciare vuota questa colonna (trovato «%2»)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>atteso un numero intero da %1 a %2, trovato «%3»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>il codice di tipo %1 non è tra quelli che un file TBF 1.0 può contenere (da 0 a 8, 11; 8 è testo)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>un valore di tipo %1 non ne ha; lasciare vuota questa colonna (trovato «%2»)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>atteso un numero come 1.5 o 6.02e23 (con il punto), oppure «bits» e i bit IEEE del valore, come «bits 0x7FC00000»; trovato «%1»</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>atteso un colore: «#RRGGBB» (rosso, verde, blu), «system: » e il nome di un colore di sistema come «system: window text», oppure il valore nel file come «0x» e cifre esadecimali; trovato «%1»</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>non c&apos;è nessuna riga di cella; una riga ha le colonne %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>il byte %1 non è UTF-8, in un file che inizia con il BOM UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>il file è in UTF-16; salvarlo come CSV in UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>il byte %1 non è UTF-8, eppure %2 contiene UTF-8 («%3»); salvare l&apos;intero file in un&apos;unica codifica, UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (il file contiene byte NUL, il primo alla %2; potrebbe essere in UTF-16: salvarlo come CSV in UTF-8 o Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>non c&apos;è nessuna riga per esso; una tabella ha una riga per «header», per «file info 2» e «file info 3» e per %n cella</numerusform>
            <numerusform>non c&apos;è nessuna riga per esso; una tabella ha una riga per «header», per «file info 2» e «file info 3» e per ciascuna delle %n celle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n colonna; una tabella ne ha %1: %2</numerusform>
            <numerusform>%n colonne; una tabella ne ha %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n campo dove la riga di una cella ha %1 colonne: %2</numerusform>
            <numerusform>%n campi dove la riga di una cella ha %1 colonne: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n campo dove la riga di intestazione nomina %1 colonne</numerusform>
            <numerusform>%n campi dove la riga di intestazione nomina %1 colonne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>File di Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>atteso un oggetto, trovato %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>manca il campo «%1»</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>attesa una stringa, trovato %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo sconosciuto «%1»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>il codice di tipo %1 non è tra quelli che un file TBF 1.0 può contenere (da 0 a 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>attesa una stringa esadecimale, trovato %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>atteso un numero, trovato %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>atteso un colore come «0x00C0C0C0» (0x00BBGGRR, oppure 0x800000nn per un colore di sistema), trovato %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>atteso un array, trovato %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» non è «%2»</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>il record %1 è indicato due volte</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>manca il record %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>la cella è indicata due volte</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>manca la cella; un file le ha tutte e %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>atteso un array di %n stringa, trovato %1</numerusform>
            <numerusform>atteso un array di %n stringhe, trovato %1</numerusform>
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
        <translation>Creato da %1 il %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Questo file non ha l&apos;intestazione TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Questo file non è nel formato TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Numero atomico / Nome</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Massa atomica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fus. / Eboll. (Solidif.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Livello / Orbitale</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densità relativa</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Scopritore, anno</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Questo programma è pensato per una risoluzione di 1024x768 o superiore. Con la risoluzione attuale di %1x%2 la visualizzazione potrebbe non essere ottimale.<byte value="xd"/>
<byte value="xd"/>
Continuare?  Scegliendo No si aprono le impostazioni dello schermo.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Il file %1 non è stato trovato!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>File predefinito di Tabuloscope DEFAULT.TBF non trovato!</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (colore di sistema %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (colore di sistema %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (rosso %2, verde %3, blu %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (rifiutato dalle celle: né RGB né un colore di sistema)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (nascosta)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (visibile)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (nasconde la finestra delle proprietà)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (mostra la finestra delle proprietà)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (lascia la finestra delle proprietà com&apos;è)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>nessuna: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>non leggibile: %1 al byte %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(più corto dei %1 di un file completo; il resto viene letto come zeri)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Record 1, intestazione</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>l&apos;intestazione TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>NON è l&apos;intestazione TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Record %1, informazioni sul file (i valori che il visualizzatore usa)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Record %1, informazioni sul file</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Cella %1, record %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, etichetta %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n byte</numerusform>
            <numerusform>%1: %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(il %n record che un file contiene; ciò che lo segue non viene mai letto)</numerusform>
            <numerusform>(i %n record che un file contiene; ciò che li segue non viene mai letto)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Guarda la tavola periodica</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Questa versione di Tabuloscope, TS1.0, è compatibile con i file TBFv1.0 creati da TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Dagli sviluppatori di Tabuloscope, dicembre 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>come vuoi vederla tu!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Informazioni</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Numero atomico&gt; / &lt;Nome&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Massa atomica relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Fusione&gt; / &lt;Ebollizione&gt; (&lt;Solidificazione&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Livello&gt; / &lt;Orbitale&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Densità relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Scopritore&gt;, &lt;Anno&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isotopi&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Note&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Proprietà dell&apos;elemento</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Creato da &lt;il tuo nome&gt; il &lt;data&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controlli</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Tavola periodica degli elementi</translation>
    </message>
</context>
<context>
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>riga in alto, colonna %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>riga %1 della griglia, colonna %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Colore di sistema %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Barra del titolo attiva</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Barra del titolo inattiva</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Sfondo della finestra</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cornice della finestra</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Testo del menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Testo della finestra</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Testo della barra del titolo</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordo attivo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordo inattivo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Area di lavoro dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenziazione</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Testo evidenziato</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Faccia del pulsante</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombra del pulsante</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Testo grigio</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Testo del pulsante</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Testo della barra del titolo inattiva</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Luce del pulsante</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombra scura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luce 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Testo del suggerimento</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Sfondo del suggerimento</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Elemento sotto il puntatore</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Sfumatura della barra del titolo attiva</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Sfumatura della barra del titolo inattiva</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Evidenziazione del menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>il carattere «%1» (U+%2) in posizione %3 non esiste in Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, dove va un testo con l&apos;intestazione</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>il carattere %1 è «%2» dove va «%3»</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>il testo %1: %2 (il testo dell&apos;intestazione è %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>visibile, ma etichetta, suggerimento e gli otto testi sono tutti vuoti</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>il testo %1 su %2 ha un contrasto di %3 : 1, meno di %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>mostra lo stesso simbolo della cella %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>vuoto (tipo 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>nullo (tipo 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>intero a 16 bit %1 (tipo 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>intero a 32 bit %1 (tipo 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>precisione singola %1 (tipo 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>doppia precisione %1 (tipo 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>valuta di %1 decimillesimi (tipo 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>data %1 (tipo 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>testo %1 (tipo 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>booleano %1 (tipo 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>il numero %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>la stringa «%1»</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>un array di %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>atteso un numero intero da %1 a %2, trovato %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>cella %1 (record %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>contiene U+%1, un carattere che Windows-1252 non ha</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>nascosta, ma contiene ancora un suggerimento o dei testi</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>visibile, ma il suggerimento è vuoto</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Nessuna cella di questa tavola è un elemento: nessuna mostra il simbolo di un elemento né si trova al posto di un elemento.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Il numero di classi deve essere compreso tra %1 e %2, non %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 è fuori dall&apos;intervallo di un numero a precisione singola, da %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n byte in Windows-1252, molto più dei %1 che un record contiene</numerusform>
            <numerusform>%n byte in Windows-1252, molti più dei %1 che un record contiene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>il record richiede almeno %n byte, %1 in più dei %2 che un record contiene; i suoi testi condividono %3 byte in Windows-1252 e fin qui ne occupano %4</numerusform>
            <numerusform>il record richiede almeno %n byte, %1 in più dei %2 che un record contiene; i suoi testi condividono %3 byte in Windows-1252 e fin qui ne occupano %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>il record richiede %n byte fino alla fine di questo campo, %1 in più dei %2 che un record contiene</numerusform>
            <numerusform>il record richiede %n byte fino alla fine di questo campo, %1 in più dei %2 che un record contiene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>ha %n carattere, il testo dell&apos;intestazione %1</numerusform>
            <numerusform>ha %n caratteri, il testo dell&apos;intestazione %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): il suggerimento «%3» occupa %n carattere e la cella ha spazio per %4.</numerusform>
            <numerusform>%1 (%2): il suggerimento «%3» occupa %n caratteri e la cella ha spazio per %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>La legenda richiede %n cella, una per ogni colore, e questa tavola ne ha %1. Le celle della legenda non mostrano la finestra delle proprietà e stanno in una riga della griglia senza elementi, come la legenda dei colori della tavola fornita.</numerusform>
            <numerusform>La legenda richiede %n celle, una per ogni colore, e questa tavola ne ha %1. Le celle della legenda non mostrano la finestra delle proprietà e stanno in una riga della griglia senza elementi, come la legenda dei colori della tavola fornita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>La cella della legenda in %1: la sua etichetta «%2» e il suggerimento «%3» occupano %n carattere e la cella ha spazio per %4.</numerusform>
            <numerusform>La cella della legenda in %1: la sua etichetta «%2» e il suggerimento «%3» occupano %n caratteri e la cella ha spazio per %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>più di %1 MiB: più del %n byte che la sorgente di una tavola può occupare</numerusform>
            <numerusform>più di %1 MiB: più dei %n byte che la sorgente di una tavola può occupare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>attesi «0x» e %n cifra esadecimale, i bit IEEE del valore; trovato «%1»</numerusform>
            <numerusform>attesi «0x» e %n cifre esadecimali, i bit IEEE del valore; trovato «%1»</numerusform>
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
            <numerusform>il record è quasi pieno: %1 del suo %n byte usato, ne restano %2</numerusform>
            <numerusform>il record è quasi pieno: %1 dei suoi %n byte usati, ne restano %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>A&amp;utore</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>C&amp;reato il</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>Numero aggiunti&amp;vo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Numero aggiuntivo</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Testo aggiuntivo</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Testo aggiuntiv&amp;o</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(nessun autore)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(nessuna data)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Intero lungo</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Decimale a doppia precisione</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Sì/No</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Nullo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«%1» non è una data da %2 a %3 come 1869-03-06, seguita se si vuole da un&apos;ora come 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«%1» non è né True né False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>un&apos;etichetta vuota non ha testo; svuotare prima l&apos;etichetta</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>un&apos;etichetta nulla non ha forma di testo e il visualizzatore rifiuta un file che ne contiene una</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>«%1» non è un importo da %2 a %3 con al massimo quattro cifre dopo il punto, come 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>«%1» non è un numero da %2 a %3, come 1.5 o 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Le celle copiate non entrano a partire da %1: supererebbero il bordo destro della griglia. Selezionare una cella più a sinistra.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Le celle copiate non entrano a partire da %1: supererebbero il bordo inferiore della griglia. Selezionare una cella più in alto.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Le celle copiate non entrano a partire da %1: supererebbero i bordi destro e inferiore della griglia. Selezionare una cella più a sinistra e più in alto.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>riga %1 del testo incollato</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Riga %1 del testo incollato</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (riga %2 del testo incollato)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n riga non corrisponde alle celle selezionate (%1); selezionare altrettante celle, o una da cui iniziare</numerusform>
            <numerusform>%n righe non corrispondono alle celle selezionate (%1); selezionare altrettante celle, o una da cui iniziare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n riga non entra a partire da %1: la griglia ha spazio per %2 da lì alla fine, da sinistra a destra e dall&apos;alto in basso. Selezionare una cella precedente.</numerusform>
            <numerusform>%n righe non entrano a partire da %1: la griglia ha spazio per %2 da lì alla fine, da sinistra a destra e dall&apos;alto in basso. Selezionare una cella precedente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Etichetta</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Scegli colore...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Colore di sistema</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Colore del testo</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Colore dello &amp;sfondo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Lascia com&apos;è</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>Finestra delle &amp;proprietà</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, meno di %1 : 1: difficile da leggere</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Non è un&apos;etichetta di tipo %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 non può essere di tipo %2: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Finestra delle proprietà</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Nascosta</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Spazio</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Resta %n carattere in questa cella</numerusform>
            <numerusform>Restano %n caratteri in questa cella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>Resta %n carattere nella cella più piena</numerusform>
            <numerusform>Restano %n caratteri nella cella più piena</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Usa «%1»</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Usa i caratteri più simili</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Mette in %1 i caratteri più simili che un file di tavola può contenere</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>l&apos;etichetta</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 di %n carattere usato</numerusform>
            <numerusform>%1 di %n caratteri usati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>fino a %1 di %n carattere usato</numerusform>
            <numerusform>fino a %1 di %n caratteri usati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, contrasto %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Colora per proprietà</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Proprietà:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalli uguali</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Quantili: lo stesso numero di elementi in ciascuna classe</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Scala continua, senza classi</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Classi:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Numero di classi:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, adatta anche ai daltonici</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, adatta anche ai daltonici</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Dal blu chiaro al blu scuro, per copie in scala di grigi</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Due colori a scelta</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>Scala di colo&amp;ri:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Da...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Primo colore della scala</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;A...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Ultimo colore della scala</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Stato a una temperatura</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Solido...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Colore dello stato solido</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Liquido...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Colore dello stato liquido</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gassoso...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Colore dello stato gassoso</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>Sconosci&amp;uto...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Colore dello stato sconosciuto</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colori:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Metti il &amp;valore nel suggerimento</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Il suggerimento di ogni elemento lo nomina e ne indica il valore: «26 Fe Ferro – elettronegatività 1.83».</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colora</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Primo colore della scala</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Ultimo colore della scala</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Colore dello stato solido</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Colore dello stato liquido</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Colore dello stato gassoso</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Colore dello stato sconosciuto</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>La tavola non si può colorare così:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n elemento in bianco; le %1 celle della legenda vuote, da colorare in classe.</numerusform>
            <numerusform>%n elementi in bianco; le %1 celle della legenda vuote, da colorare in classe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n elemento colorato; la legenda occupa %1 delle %2 celle di legenda della tavola.</numerusform>
            <numerusform>%n elementi colorati; la legenda occupa %1 delle %2 celle di legenda della tavola.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>cella %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>record 1, intestazione: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>record %1 (cella %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>record %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>la cella in %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosta</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Finestra delle proprietà</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Numero aggiuntivo</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Testo aggiuntivo</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: «%2» non può essere memorizzato in un file di tavola; usare «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: «%2» non può essere memorizzato in un file di tavola.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n carattere di troppo.</numerusform>
            <numerusform>%1: %n caratteri di troppo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Etichetta, suggerimento e otto testi di una cella condividono %n carattere.</numerusform>
            <numerusform>Etichetta, suggerimento e otto testi di una cella condividono %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Il suggerimento e gli otto testi di una cella condividono %n carattere.</numerusform>
            <numerusform>Il suggerimento e gli otto testi di una cella condividono %n caratteri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Autore, data e testo aggiuntivo della firma condividono %n carattere.</numerusform>
            <numerusform>Autore, data e testo aggiuntivo della firma condividono %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 di %n cella</numerusform>
            <numerusform>%1 di %n celle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosta</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Tutte le celle sono nascoste. Selezionare una cella, togliere la spunta a Nascosta e digitarne l&apos;etichetta.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Mostra nel &amp;visualizzatore</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>Seleziona &amp;tutte le celle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;Informazioni su Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Informazioni su Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Crea e modifica le tavole che Tabuloscope mostra: etichette, colori, suggerimenti, i testi della finestra delle proprietà e la firma.&lt;/p&gt;&lt;p&gt;Ogni tavola salvata appare nel visualizzatore esattamente come qui.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Apri tavola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Impossibile aprire «%1»:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Salva tavola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Impossibile salvare «%1»:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Mostra nel visualizzatore</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Impossibile scrivere la copia di ripristino: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Ripristina tavola</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Una copia di ripristino è danneggiata e non può essere aperta:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Resta in %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>È stata messa da parte come %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Impossibile scrivere «%1»:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 esportato</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>Antepri&amp;ma di stampa...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Taglia ce&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>&amp;Copia celle</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>&amp;Incolla celle</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Seleziona &amp;simili</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Aggiunge alla selezione tutte le celle con lo stesso colore di sfondo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Taglia celle</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Incolla celle</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Gli appunti non contengono celle.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Non è stato incollato nulla:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Sposta celle</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Tavo&amp;la</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Colora per &amp;proprietà...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Colora per proprietà</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>Impossibile rileggere «%1»; la tavola resta com&apos;è:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Seleziona colo&amp;nna</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Seleziona ri&amp;ga</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Seleziona celle dello stesso gen&amp;ere</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Aggiunge ogni cella che, come la cella selezionata, è nascosta o visibile e mostra o nasconde la finestra delle proprietà</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Mostra anc&amp;he le note</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Elenca anche ciò che non ha quasi più spazio</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problemi (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Impossibile leggere una copia di ripristino:

%1

Viene conservata e riproposta al prossimo avvio.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n cella selezionata</numerusform>
            <numerusform>; %n celle selezionate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cella selezionata</numerusform>
            <numerusform>%n celle selezionate</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 recuperato</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Stato a 25 °C: solido, liquido o gassoso</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Blocchi: s, p, d e f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metalli, semimetalli e non metalli</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Scoperta per epoca</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Scheda di esercizi: celle bianche e una legenda da colorare</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Ciò che i controlli trovano nella tavola; Invio seleziona la cella</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Nessun problema trovato</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Nessun avviso</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Firma (la sua copia nascosta)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: il testo è difficile da leggere sul suo sfondo (contrasto %2 : 1, serve %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Testo aggiuntivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>«%1» non può essere memorizzato in un file di tavola</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>il carattere U+%1 non può essere memorizzato in un file di tavola</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: il suggerimento è vuoto</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: la cella è visibile ma vuota</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: la cella è nascosta ma contiene ancora testi</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: la stessa etichetta «%2»</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: piena, nessun carattere libero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: quasi piena, resta %n carattere</numerusform>
            <numerusform>%1: quasi piena, restano %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Salvare le modifiche a «%1» prima di chiuderlo?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nuova tavola</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Apri tavola</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tavole (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;File TBF (*.tbf *.TBF);;Sorgenti CSV (*.csv *.CSV);;Sorgenti JSON (*.json *.JSON);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Salva tavola come</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>File TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Immagine PNG della pagina (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Disegno SVG della tavola (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Tabella CSV, come tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Sorgente JSON, come tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Sfondo &amp;bianco</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>&amp;Etichette vuote (scheda di esercizi)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Bianco dove la finestra è grigia; le celle mantengono i loro colori.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Ripristina tavola</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«Ripristina» apre la tavola con tutte le modifiche, non ancora salvate. «Scarta» elimina le modifiche.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>F&amp;ile:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Formato &amp;pagina:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientamento:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Espo&amp;rta</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Sfondo bianco</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Etichette vuote</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Iniziare la nuova tavola da:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>La tavola &amp;periodica</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>I 118 elementi con i loro colori, suggerimenti e testi, come li mostra il visualizzatore.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Schema della tavola periodica, solo &amp;simboli</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>I simboli dei 118 elementi al loro posto, in un solo colore, ciascuno con il suo nome come suggerimento e senza testi: una scheda di esercizi o un punto di partenza per i propri dati.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>Tavola &amp;vuota</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Tutte le celle nascoste: selezionare una cella, togliere la spunta a Nascosta e digitarne l&apos;etichetta.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Una tavola delle &amp;tendenze dalla galleria</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>La tavola periodica colorata per una proprietà, con la sua legenda: pronta da mostrare, stampare o modificare.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tavola della galleria</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crea</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Salva tavola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>«%1» è stato modificato sul disco dopo l&apos;apertura o l&apos;ultimo salvataggio, forse in un altro editor.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>Sovrascrivi sostituisce quella versione con questa. Salva come le conserva entrambe.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>File modificato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>«%1» è stato modificato sul disco, forse in un altro editor.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>Ricarica mostra il file com&apos;è ora; Annulla riporta le tue modifiche, che non sono salvate. Mantieni la mia versione lascia la tavola com&apos;è qui.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>Ricarica mostra il file com&apos;è ora. Mantieni la mia versione lascia la tavola com&apos;è qui.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Mantieni la mia versione</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sostituisci file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>«%1» esiste già.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Sostituirlo? Il suo contenuto attuale andrà perso.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Pagina web (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Righe della &amp;scheda</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Rie&amp;mpimento:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Gli elementi perdono i simboli; i numeri dei gruppi, i contrassegni e la legenda dei colori mantengono le loro etichette.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Una riga per il titolo, una per nome, classe e data dell&apos;alunno e i numeri dei periodi accanto alla griglia.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Titolo della scheda</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>La firma della tavola</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Come nella tavola</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Riempimento chiaro, per scrivere su una copia</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Solo contorni, senza riempimento</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>L&apos;editor si è chiuso prima che «%1» fosse salvato. Le modifiche sono state conservate com&apos;erano il %2 alle %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>L&apos;editor si è chiuso prima che «%1» nella cartella %2 fosse salvato. Le modifiche sono state conservate com&apos;erano il %3 alle %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Righe della scheda</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Titolo: la firma della tavola</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>La riga del titolo della scheda; vuota per la firma della tavola.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Riempimento chiaro</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Solo contorni</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>l&apos;intestazione</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>manca la fine dell&apos;intestazione</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>non è una copia di ripristino</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>la riga %1 non inizia con «%2»</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>la riga 3 non è né yes né no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>la riga 4 non contiene un&apos;ora</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossibile bloccare %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>la riga 5 non descrive un file</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Il visualizzatore, %1, non è installato.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Impossibile creare una copia temporanea: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Impossibile avviare il visualizzatore %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Nome ____________ Classe ______ Data ________</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Legge, controlla, genera e disegna i file di dati di Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Codici di uscita:
  0  successo; per check, il file si carica (gli avvisi non cambiano nulla)
  1  il file non ha l&apos;intestazione TBF 1.0 (check, render)
  2  errore di formato: il visualizzatore rifiuta il file (check, render), un
     record non è leggibile (dump) o la sorgente è rifiutata (build)
  3  un file non si può aprire, leggere o scrivere, oppure la riga di comando
     è errata</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: stampa la sorgente JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: stampa la tabella CSV, per un foglio di calcolo.</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: sfondo bianco invece del grigio della finestra.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>il record %1 non è leggibile: %2 al byte %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build legge SOURCE.json o SOURCE.csv (in base all&apos;estensione, maiuscole o minuscole), non «%1»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non scritto</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 è la sorgente stessa; non scritto</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump stampa --json oppure --csv</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale riguarda le immagini PNG; SVG e PDF sono disegnati come vettori</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale accetta un numero da 1 a 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Stampa l&apos;intestazione, le informazioni del file e
tutte le 216 celle. Con --json, la sorgente JSON
che build legge, una cella per riga; con --csv,
lo stesso come tabella CSV per un foglio di
calcolo, una riga per record (UTF-8 con BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Carica FILE esattamente come il visualizzatore.
Per un file rifiutato, dice dove e perché: record,
cella, campo, posizione in byte e cosa è stato
trovato. Per un file che si carica, avvisa del
testo che non ha contrasto 4,5 : 1 con lo sfondo,
delle celle visibili senza etichetta né testi
e dei simboli doppi.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Scrive un file TBF 1.0 da una sorgente, letta in
base all&apos;estensione: SOURCE.json, oppure
SOURCE.csv con virgole o punti e virgola come
separatori, in UTF-8 o Windows-1252. Il file è
scritto in un file temporaneo e rinominato in OUT
solo quando è completo.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbi:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Uso: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Esegui tbftool --help per saperne di più.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>verbo</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 o %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argomenti</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>I file del verbo.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argomenti...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 appartiene a %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>nessun verbo indicato</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>verbo sconosciuto «%1»</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>numero di argomenti errato per %1</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>una pagina A4 orizzontale, la tavola %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (cella %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (l&apos;intestazione)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (informazioni del file)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  record:    %1
  campo:     %2
  posizione: %3
  trovato:   %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>cella %1 (record %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>avviso: %1: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: rifiutato: «%2»
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  impossibile trovare il punto: il file potrebbe essere cambiato o il dispositivo non è riuscito a leggerlo
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>record %1 (informazioni del file), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>nota: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: pixel del dispositivo per pixel di finestra di un PNG, da 1 a 8 (predefinito 1); colour-by: la scala di colori.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: tralascia i simboli degli elementi (le celle che mostrano la finestra delle proprietà); tutte le altre celle mantengono la loro etichetta. Aggiunge le righe della scheda salvo con --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: le righe di una scheda: una riga per il titolo, una per nome, classe e data e i numeri dei periodi a sinistra della griglia.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions senza le righe della scheda.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: la riga del titolo della scheda (predefinita: la firma della tavola); aggiunge le righe della scheda.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: nessun riempimento: bordi ed etichette neri su bianco, per una fotocopiatrice.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: ogni riempimento schiarito finché il nero vi contrasta come sul grigio della finestra; etichette nere.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: un PNG dell&apos;intera finestra, barra dei menu compresa, come la vede l&apos;utente (documentazione).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: da 3 a 9 classi (predefinito 5), o smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: classi con lo stesso numero di elementi, non della stessa ampiezza.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: la temperatura, 25C o 298K (predefinita 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: il valore nel suggerimento di ogni elemento.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>una scheda di esercizi (celle degli elementi: %1, celle della legenda: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>colorata per %1 (celle degli elementi: %2, celle della legenda: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render scrive OUT.png, OUT.svg, OUT.pdf o OUT.html (in base all&apos;estensione), non «%1»</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions riguarda PNG, SVG e PDF; una pagina web mostra tutti i testi della tavola</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline e --light-fills si escludono a vicenda</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet e --no-worksheet si escludono a vicenda</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window riguarda le immagini PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window disegna la finestra com&apos;è; le righe della scheda appartengono all&apos;immagine della tavola stessa</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by non conosce la proprietà «%1»; accetta %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 non va con la proprietà %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes accetta un numero da %1 a %2, o smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles crea classi; una scala continua non ne ha</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale accetta %1, o due colori come #RRGGBB:#RRGGBB (dal valore più basso al più alto)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature accetta una temperatura in gradi Celsius o kelvin, non sotto lo zero assoluto: 25C, -40C, 298K</translation>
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
        <translation>Disegna la tavola come il visualizzatore mostra
FILE, fuori schermo, in OUT secondo l&apos;estensione:
OUT.png, un&apos;immagine dell&apos;area client della
finestra (--window: l&apos;intera finestra, barra dei
menu compresa) per --scale; OUT.svg e OUT.pdf,
la tavola come forme e testo vero per la stampa,
il PDF su una pagina A4 orizzontale; OUT.html,
una pagina web che funziona come il
visualizzatore in qualsiasi browser. --white
disegna su bianco invece che sul grigio della
finestra; --blank-captions tralascia i simboli
degli elementi, per una scheda con una riga del
titolo (--title), una riga per il nome
dell&apos;alunno e i numeri dei periodi; --outline
non disegna riempimenti, --light-fills li
disegna chiari, per una fotocopiatrice.</translation>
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
        <translation>Colora le celle degli elementi di IN per
PROPERTY, e le celle della legenda (celle senza
finestra delle proprietà, in righe senza
elementi) come sua legenda; scrive OUT come
build. PROPERTY è electronegativity,
covalent-radius, ionisation-energy,
electron-affinity, density, melting-point,
boiling-point, atomic-weight, state, block,
metals, discovery o none (una scheda da
colorare). --classes: da 3 a 9 (predefinito
5), o smooth; --quantiles: classi con lo stesso
numero di elementi; --scale: viridis
(predefinita), cividis, blues o
#RRGGBB:#RRGGBB; --temperature per state
(predefinita 25C). Codice di uscita 2: la
legenda o un suggerimento non entra, e OUT
resta com&apos;era.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 non scritto: il visualizzatore lo rifiuterebbe</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n byte scritto</numerusform>
            <numerusform>%n byte scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n pixel (la finestra è %2 x %3)</numerusform>
            <numerusform>%1 x %n pixel (la finestra è %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>pagina web di %n byte</numerusform>
            <numerusform>pagina web di %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG di %1 x %n pixel</numerusform>
            <numerusform>SVG di %1 x %n pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: si carica; %2 celle visibili su %n; firma «%3»
</numerusform>
            <numerusform>%1: si carica; %2 celle visibili su %n; firma «%3»
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n avviso
</numerusform>
            <numerusform>%1: %n avvisi
</numerusform>
        </translation>
    </message>
</context>
</TS>
