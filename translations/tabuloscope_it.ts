<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Questo programma è pensato per una risoluzione di 1024x768 o superiore. Con la risoluzione attuale di %1x%2 la visualizzazione potrebbe non essere ottimale.<byte value="xd"/>
<byte value="xd"/>
Continuare?  Scegliendo No si apre il Pannello di controllo.</translation>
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
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: pixel del dispositivo per pixel della finestra di un PNG, da 1 a 8 (predefinito 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: sfondo bianco invece del grigio della finestra.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: omette i simboli; le celle mantengono i loro colori.</translation>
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
        <translation>build legge SOURCE.json o SOURCE.csv (in base all&apos;estensione, maiuscole o minuscole), non &quot;%1&quot;</translation>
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
        <source>%1 bytes written</source>
        <translation>%1 byte scritti</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump stampa --json oppure --csv</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render scrive OUT.png, OUT.svg o OUT.pdf (in base all&apos;estensione), non &quot;%1&quot;</translation>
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
delle celle visibili senza simbolo né testi e dei
simboli doppi.</translation>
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
        <source>Draw the table window as the viewer shows FILE,
offscreen, into OUT by its extension: OUT.png, a
picture of the window&apos;s size times --scale;
OUT.svg and OUT.pdf, the table as shapes and
real text for print, the PDF on one A4
landscape page. --white draws on white instead
of the window&apos;s grey; --blank-captions leaves
out the symbols, for a worksheet.</source>
        <translation>Disegna la finestra della tavola come il
visualizzatore mostra FILE, fuori schermo, in OUT
in base all&apos;estensione: OUT.png, un&apos;immagine della
dimensione della finestra per --scale; OUT.svg e
OUT.pdf, la tavola come forme e testo vero per la
stampa, il PDF su una pagina A4 orizzontale.
--white disegna su bianco invece del grigio della
finestra; --blank-captions omette i simboli, per
una scheda di esercizi.</translation>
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
        <translation>verbo sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>numero di argomenti errato per %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 pixel (la finestra è %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG di %1 x %2 pixel</translation>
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
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: si carica; %2 celle visibili su %3; firma &quot;%4&quot;
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 avviso/i
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: rifiutato: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  impossibile trovare il punto: il file potrebbe essere cambiato o il dispositivo non è riuscito a leggerlo
</translation>
    </message>
</context>
</TS>
