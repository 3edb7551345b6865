<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Archivos de Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Creado por %1 el %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Este archivo no tiene el encabezado TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Este archivo no tiene el formato TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>N.º atómico / Nombre</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Masa atómica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusión / Ebull. (Solidif.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Capa / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densidad relativa</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Descubridor, año</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Este programa está pensado para una resolución de 1024x768 o superior. Con la resolución actual de %1x%2 puede que no se vea de forma óptima.<byte value="xd"/>
<byte value="xd"/>
¿Continuar?  Si elige No, se abrirá el Panel de control.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>¡No se encontró el archivo %1!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>¡No se encontró el archivo predeterminado de Tabuloscope DEFAULT.TBF!</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>¡Vea la tabla periódica</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Esta versión de Tabuloscope, TS1.0, lee los archivos TBFv1.0 creados con TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Los desarrolladores de Tabuloscope, dic. 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>como usted quiera verla!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Acerca de</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Número atómico&gt; / &lt;Nombre&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Masa atómica relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Fusión&gt; / &lt;Ebullición&gt; (&lt;Solidificación&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Capa&gt; / &lt;Orbital&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Densidad relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Descubridor&gt;, &lt;Año&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isótopos&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Comentarios&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Propiedades del elemento</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Creado por &lt;su nombre&gt; el &lt;fecha&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Tabla periódica de los elementos</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Lee, comprueba, genera y dibuja archivos de datos de Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Códigos de salida:
  0  éxito; con check, el archivo se carga (los avisos no lo cambian)
  1  el archivo no tiene el encabezado TBF 1.0 (check, render)
  2  error de formato: el visor rechaza el archivo (check, render), un
     registro no se puede leer (dump) o se rechaza la fuente (build)
  3  no se puede abrir, leer o escribir un archivo, o la línea de órdenes
     es incorrecta</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: mostrar la fuente JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: mostrar la tabla CSV, para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: píxeles del dispositivo por píxel de ventana de un PNG, de 1 a 8 (1 por omisión).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: fondo blanco en lugar del gris de la ventana.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: omitir los símbolos; las celdas conservan sus colores.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>el registro %1 no se puede leer: %2 en el byte %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build lee SOURCE.json o SOURCE.csv (según la extensión, en mayúsculas o minúsculas), no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 no se ha escrito</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 es la propia fuente; no se ha escrito</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>%1 bytes escritos</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump muestra --json o --csv, no ambos</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render escribe OUT.png, OUT.svg u OUT.pdf (según la extensión), no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale es para imágenes PNG; SVG y PDF se dibujan como vectores</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale admite un número de 1 a 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Mostrar el encabezado, la información del archivo
y las 216 celdas. Con --json, la fuente JSON que
lee build, una celda por línea; con --csv, lo
mismo como tabla CSV para una hoja de cálculo,
una fila por registro (UTF-8 con BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Cargar FILE exactamente como lo hace el visor.
Si el archivo se rechaza, decir dónde y por qué:
registro, celda, campo, posición en bytes y lo
que se encontró. Si se carga, avisar del texto
que no contrasta 4,5 : 1 con su fondo, de las
celdas visibles sin símbolo ni textos y de los
símbolos repetidos.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Escribir un archivo TBF 1.0 a partir de una
fuente, leída según su extensión: SOURCE.json, o
SOURCE.csv con comas o puntos y coma como
separadores, en UTF-8 o Windows-1252. Se escribe
en un archivo temporal que solo se renombra a
OUT cuando está completo.</translation>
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
        <translation>Dibujar la ventana de la tabla como el visor
muestra FILE, fuera de pantalla, en OUT según la
extensión: OUT.png, una imagen del tamaño de la
ventana por --scale; OUT.svg y OUT.pdf, la tabla
como formas y texto real para imprimir, el PDF en
una página A4 apaisada. --white dibuja sobre
blanco en vez del gris de la ventana;
--blank-captions omite los símbolos, para una
ficha de trabajo.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbos:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Uso: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Ejecute tbftool --help para más información.</translation>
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
        <translation>argumentos</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Los archivos del verbo.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argumentos...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 es de %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>no se ha indicado ningún verbo</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>verbo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos incorrecto para %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 píxeles (la ventana mide %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>una página A4 apaisada, la tabla %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (celda %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (el encabezado)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (información del archivo)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  registro:   %1
  campo:      %2
  posición:   %3
  encontrado: %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>celda %1 (registro %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>aviso: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: se carga; %2 de %3 celdas visibles; firma &quot;%4&quot;
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 aviso(s)
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: rechazado: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  no se encontró el lugar: puede que el archivo haya cambiado o que el dispositivo no pudiera leerlo
</translation>
    </message>
</context>
</TS>
