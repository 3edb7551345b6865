<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Peso atómico estándar</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Estado a una temperatura</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metal, metaloide o no metal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Descubrimiento por época</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Ninguna: una ficha de trabajo para colorear</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (registro %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>la fila de encabezado contiene bytes NUL, como un texto en UTF-16; guarde el archivo como CSV en UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>la primera línea debe ser la fila de encabezado, con los nombres de columna separados por comas o puntos y coma (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>el lector de CSV no pudo iniciarse</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>el lector de CSV falló: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>las comillas no están emparejadas: un campo que contiene una comilla, un separador o un salto de línea va entero entre comillas, con cada comilla interior duplicada</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>las comillas no están emparejadas (el campo entre comillas que empieza aquí continúa hasta la línea %1): un campo que contiene una comilla, un separador o un salto de línea va entero entre comillas, con cada comilla interior duplicada</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>el campo entre comillas que empieza aquí nunca se cierra</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>línea %1, columna «%2»</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>la primera línea debe ser la fila de encabezado, que nombra las columnas</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>la fila de encabezado deja esta columna sin nombre</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>no es una columna de una tabla; las columnas son %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>la columna aparece dos veces</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>falta la columna «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>«%1» no es un número de celda de 1 a %2 ni «%3», «%4» o «%5»</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>una celda no tiene %1; deje esta columna vacía (se encontró «%2»)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>la fila aparece dos veces, la primera en la línea %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>«%1» no es donde está el registro de esta fila (%2); decide la columna «Cell», así que deje «Place» como está o vacía</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>la fila de encabezado no tiene %1; deje esta columna vacía (se encontró «%2»)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>una fila de información del archivo no tiene %1; deje esta columna vacía (se encontró «%2»)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>se esperaba un número entero de %1 a %2; se encontró «%3»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>el código de tipo %1 no es uno que pueda contener un archivo TBF 1.0 (0 a 8, 11; 8 es texto)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>un valor de tipo %1 no tiene ninguno; deje esta columna vacía (se encontró «%2»)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>se esperaba un número como 1.5 o 6.02e23 (con punto), o «bits» y los bits IEEE del valor, como «bits 0x7FC00000»; se encontró «%1»</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>se esperaba un color: «#RRGGBB» (rojo, verde, azul), «system: » y el nombre de un color del sistema como «system: window text», o el valor del archivo como «0x» y dígitos hexadecimales; se encontró «%1»</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>no hay ninguna fila de celda; una fila tiene las columnas %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>el byte %1 no es UTF-8, en un archivo que empieza con la marca de orden de bytes UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>el archivo está en UTF-16; guárdelo como CSV en UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>el byte %1 no es UTF-8, pero %2 contiene UTF-8 («%3»); guarde todo el archivo en una sola codificación, UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (el archivo contiene bytes NUL, el primero en la %2; puede que esté en UTF-16: guárdelo como CSV en UTF-8 o Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>no hay ninguna fila para él; una tabla tiene una fila para «header», para «file info 2» y «file info 3», y para %n celda</numerusform>
            <numerusform>no hay ninguna fila para él; una tabla tiene una fila para «header», para «file info 2» y «file info 3», y para cada una de las %n celdas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n columna; una tabla tiene %1: %2</numerusform>
            <numerusform>%n columnas; una tabla tiene %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n campo donde la fila de una celda tiene %1 columnas: %2</numerusform>
            <numerusform>%n campos donde la fila de una celda tiene %1 columnas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n campo donde la fila de encabezado nombra %1 columnas</numerusform>
            <numerusform>%n campos donde la fila de encabezado nombra %1 columnas</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>se esperaba un objeto; se encontró %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>se esperaba una cadena; se encontró %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconocido «%1»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>el código de tipo %1 no es uno que pueda contener un archivo TBF 1.0 (0 a 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>se esperaba una cadena hexadecimal; se encontró %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>se esperaba un número; se encontró %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>se esperaba un color como «0x00C0C0C0» (0x00BBGGRR, o 0x800000nn para un color del sistema); se encontró %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>se esperaba una matriz; se encontró %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» no es «%2»</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>el registro %1 aparece dos veces</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>falta el registro %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>la celda aparece dos veces</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>falta la celda; un archivo tiene las %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>se esperaba una matriz de %n cadena; se encontró %1</numerusform>
            <numerusform>se esperaba una matriz de %n cadenas; se encontró %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>menú %1</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Este programa está pensado para una resolución de 1024x768 o superior. Con la resolución actual de %1x%2 puede que no se vea de forma óptima.<byte value="xd"/>
<byte value="xd"/>
¿Continuar?  Si elige No, se abrirá la configuración de pantalla.</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (color del sistema %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (color del sistema %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (rojo %2, verde %3, azul %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (rechazado por las celdas: ni RGB ni un color del sistema)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (oculta)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (visible)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (oculta la ventana de propiedades)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (muestra la ventana de propiedades)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (deja la ventana de propiedades como está)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>ninguno: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>no se puede leer: %1 en el byte %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(más corto que los %1 de un archivo completo; el resto se lee como ceros)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Registro 1, encabezado</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>el encabezado de TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>NO es el encabezado de TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Registro %1, información del archivo (los valores que usa el visor)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Registro %1, información del archivo</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Celda %1, registro %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, rótulo %2</translation>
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
            <numerusform>(el %n registro que contiene un archivo; lo que le sigue nunca se lee)</numerusform>
            <numerusform>(los %n registros que contiene un archivo; lo que les sigue nunca se lee)</numerusform>
        </translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>fila superior, columna %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>fila %1 de la cuadrícula, columna %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Color del sistema %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Barra de título activa</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Barra de título inactiva</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fondo de ventana</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Marco de ventana</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto de menú</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto de barra de título</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borde activo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borde inactivo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espacio de trabajo de la aplicación</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Texto resaltado</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Cara de botón</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra de botón</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Texto gris</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto de botón</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto de barra de título inactiva</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Brillo de botón</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Sombra oscura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto de información rápida</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fondo de información rápida</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Elemento bajo el puntero</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Degradado de barra de título activa</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Degradado de barra de título inactiva</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Resaltado de menú</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>el carácter «%1» (U+%2) en la posición %3 no existe en Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, donde corresponde un texto con el encabezado</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>el carácter %1 es «%2» donde corresponde «%3»</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>el texto %1: %2 (el texto del encabezado es %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>visible, pero su rótulo, su información rápida y sus ocho textos están vacíos</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>el texto %1 sobre %2 tiene un contraste de %3 : 1, menos de %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>muestra el mismo símbolo que la celda %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>vacío (tipo 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>nulo (tipo 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>entero de 16 bits %1 (tipo 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>entero de 32 bits %1 (tipo 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>precisión simple %1 (tipo 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>doble precisión %1 (tipo 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>moneda de %1 diezmilésimas (tipo 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>fecha %1 (tipo 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>texto %1 (tipo 8)</translation>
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
        <translation>el número %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>la cadena «%1»</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>una matriz de %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>se esperaba un número entero de %1 a %2; se encontró %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>celda %1 (registro %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>contiene U+%1, un carácter que no existe en Windows-1252</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>oculta, pero aún tiene información rápida o textos</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>visible, pero su información rápida está vacía</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Ninguna celda de esta tabla es un elemento: ninguna muestra el símbolo de un elemento ni está en el lugar de un elemento.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>El número de clases debe estar entre %1 y %2, no %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 está fuera del rango de un número de precisión simple, de %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n byte en Windows-1252, mucho más que los %1 que caben en un registro</numerusform>
            <numerusform>%n bytes en Windows-1252, muchos más que los %1 que caben en un registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>el registro necesita al menos %n byte, %1 más que los %2 que caben en un registro; sus textos comparten %3 bytes en Windows-1252 y hasta aquí ocupan %4</numerusform>
            <numerusform>el registro necesita al menos %n bytes, %1 más que los %2 que caben en un registro; sus textos comparten %3 bytes en Windows-1252 y hasta aquí ocupan %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>el registro necesita %n byte hasta el final de este campo, %1 más que los %2 que caben en un registro</numerusform>
            <numerusform>el registro necesita %n bytes hasta el final de este campo, %1 más que los %2 que caben en un registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>tiene %n carácter; el texto del encabezado, %1</numerusform>
            <numerusform>tiene %n caracteres; el texto del encabezado, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): la información rápida «%3» ocupa %n carácter y la celda tiene espacio para %4.</numerusform>
            <numerusform>%1 (%2): la información rápida «%3» ocupa %n caracteres y la celda tiene espacio para %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>La leyenda necesita %n celda, una para cada color, y esta tabla tiene %1. Las celdas de leyenda no muestran ventana de propiedades y están en una fila de la cuadrícula sin elementos, como la leyenda de colores de la tabla incluida.</numerusform>
            <numerusform>La leyenda necesita %n celdas, una para cada color, y esta tabla tiene %1. Las celdas de leyenda no muestran ventana de propiedades y están en una fila de la cuadrícula sin elementos, como la leyenda de colores de la tabla incluida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>La celda de leyenda en %1: su rótulo «%2» y su información rápida «%3» ocupan %n carácter y la celda tiene espacio para %4.</numerusform>
            <numerusform>La celda de leyenda en %1: su rótulo «%2» y su información rápida «%3» ocupan %n caracteres y la celda tiene espacio para %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>más de %1 MiB: más que el %n byte que puede ocupar la fuente de una tabla</numerusform>
            <numerusform>más de %1 MiB: más que los %n bytes que puede ocupar la fuente de una tabla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>se esperaba «0x» y %n dígito hexadecimal, los bits IEEE del valor; se encontró «%1»</numerusform>
            <numerusform>se esperaba «0x» y %n dígitos hexadecimales, los bits IEEE del valor; se encontró «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>registro %1 en fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>el registro está casi lleno: %1 de su %n byte usado, quedan %2</numerusform>
            <numerusform>el registro está casi lleno: %1 de sus %n bytes usados, quedan %2</numerusform>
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
        <translation>Au&amp;tor</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Creado e&amp;l</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>&amp;Número adicional</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Número adicional</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto adicional</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Te&amp;xto adicional</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(sin autor)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sin fecha)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Entero largo</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Decimal de doble precisión</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Nulo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«%1» no es una fecha de %2 a %3 como 1869-03-06, seguida si se quiere de una hora como 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«%1» no es True ni False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>un rótulo vacío no tiene texto; borre primero el rótulo</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>un rótulo nulo no tiene forma de texto y el visor rechaza un archivo que lo contenga</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>«%1» no es un importe de %2 a %3 con cuatro decimales como máximo, como 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>«%1» no es un número de %2 a %3, como 1.5 o 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Las celdas copiadas no caben a partir de %1: se saldrían por el borde derecho de la cuadrícula. Seleccione una celda más a la izquierda.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Las celdas copiadas no caben a partir de %1: se saldrían por el borde inferior de la cuadrícula. Seleccione una celda más arriba.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Las celdas copiadas no caben a partir de %1: se saldrían por los bordes derecho e inferior de la cuadrícula. Seleccione una celda más a la izquierda y más arriba.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>fila %1 del texto pegado</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Fila %1 del texto pegado</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (fila %2 del texto pegado)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n fila no encaja en las celdas seleccionadas (%1); seleccione el mismo número de celdas, o una desde la que rellenar</numerusform>
            <numerusform>%n filas no encajan en las celdas seleccionadas (%1); seleccione el mismo número de celdas, o una desde la que rellenar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n fila no cabe a partir de %1: la cuadrícula tiene espacio para %2 desde ahí hasta el final, de izquierda a derecha y de arriba abajo. Seleccione una celda anterior.</numerusform>
            <numerusform>%n filas no caben a partir de %1: la cuadrícula tiene espacio para %2 desde ahí hasta el final, de izquierda a derecha y de arriba abajo. Seleccione una celda anterior.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Rótulo</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>Ti&amp;po</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Color del sistema</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Color del texto</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Color de &amp;fondo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>&amp;Información rápida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Dejar como está</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Ventana de propiedades</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, menos de %1 : 1: difícil de leer</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>No es un rótulo de tipo %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 no puede ser de tipo %2: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Ventana de propiedades</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Información rápida</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Oculta</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Espacio</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Queda %n carácter en esta celda</numerusform>
            <numerusform>Quedan %n caracteres en esta celda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>Queda %n carácter en la celda más llena</numerusform>
            <numerusform>Quedan %n caracteres en la celda más llena</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Usar «%1»</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Usar los caracteres más parecidos</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Pone en %1 los caracteres más parecidos que puede contener un archivo de tabla</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>el rótulo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 de %n carácter usado</numerusform>
            <numerusform>%1 de %n caracteres usados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>hasta %1 de %n carácter usado</numerusform>
            <numerusform>hasta %1 de %n caracteres usados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, contraste %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Colorear por propiedad</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Propiedad:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalos iguales</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Cuantiles: el mismo número de elementos en cada clase</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Escala continua, sin clases</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Clases:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Número de clases:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, también para daltónicos</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, también para daltónicos</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>De azul claro a oscuro, para copias en escala de grises</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Dos colores a mi elección</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>&amp;Escala de colores:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Desde...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Primer color de la escala</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;Hasta...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Último color de la escala</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Estado a una temperatura</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Sólido...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Color del estado sólido</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Líquido...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Color del estado líquido</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gas...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Color del estado gaseoso</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>Desconoc&amp;ido...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Color del estado desconocido</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Poner el &amp;valor en la información rápida</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>La información rápida de cada elemento lo nombra y da su valor: «26 Fe Hierro – electronegatividad 1.83».</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colorear</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Primer color de la escala</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Último color de la escala</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Color del estado sólido</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Color del estado líquido</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Color del estado gaseoso</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Color del estado desconocido</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>La tabla no se puede colorear así:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n elemento en blanco; las %1 celdas de la leyenda vacías, para que la clase las coloree.</numerusform>
            <numerusform>%n elementos en blanco; las %1 celdas de la leyenda vacías, para que la clase las coloree.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n elemento coloreado; la leyenda ocupa %1 de las %2 celdas de leyenda de la tabla.</numerusform>
            <numerusform>%n elementos coloreados; la leyenda ocupa %1 de las %2 celdas de leyenda de la tabla.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>celda %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>registro 1, encabezado: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>registro %1 (celda %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>registro %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>la celda en %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Información rápida</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Ventana de propiedades</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Número adicional</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto adicional</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: «%2» no se puede guardar en un archivo de tabla; use «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: «%2» no se puede guardar en un archivo de tabla.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n carácter de más.</numerusform>
            <numerusform>%1: %n caracteres de más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>El rótulo, la información rápida y los ocho textos de una celda comparten %n carácter.</numerusform>
            <numerusform>El rótulo, la información rápida y los ocho textos de una celda comparten %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>La información rápida y los ocho textos de una celda comparten %n carácter.</numerusform>
            <numerusform>La información rápida y los ocho textos de una celda comparten %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>El autor, la fecha y el texto adicional de la firma comparten %n carácter.</numerusform>
            <numerusform>El autor, la fecha y el texto adicional de la firma comparten %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 de %n celda</numerusform>
            <numerusform>%1 de %n celdas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Todas las celdas están ocultas. Seleccione una celda, desmarque Oculta y escriba su rótulo.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Mostrar en el vi&amp;sor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>Seleccionar &amp;todas las celdas</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Ta&amp;bla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;Acerca de Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Acerca de Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Crea y modifica las tablas que muestra Tabuloscope: rótulos, colores, información rápida, los textos de la ventana de propiedades y la firma.&lt;/p&gt;&lt;p&gt;Cada tabla que guarda se ve en el visor exactamente como aquí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir tabla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>No se puede abrir «%1»:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>No se puede guardar «%1»:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Mostrar en el visor</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>No se puede escribir la copia de recuperación: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Recuperar tabla</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Una copia de recuperación está dañada y no se puede abrir:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Se deja en %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Se ha apartado como %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>No se puede escribir «%1»:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>C&amp;ortar celdas</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>&amp;Copiar celdas</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>&amp;Pegar celdas</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Seleccionar &amp;similares</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Añade a la selección todas las celdas con el mismo color de fondo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Cortar celdas</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Pegar celdas</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>El portapapeles no contiene celdas.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>No se ha pegado nada:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Mover celdas</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Colorear por &amp;propiedad...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Colorear por propiedad</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>«%1» no se puede volver a leer y la tabla se queda como está:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Seleccionar colum&amp;na</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Seleccionar &amp;fila</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Seleccionar celdas del &amp;mismo tipo</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Añade todas las celdas que, como la celda seleccionada, están ocultas o visibles y muestran u ocultan la ventana de propiedades</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Mo&amp;strar notas</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>También muestra lo que casi no tiene espacio libre</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problemas (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>No se puede leer una copia de recuperación:

%1

Se conserva y se ofrecerá de nuevo en el próximo inicio.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n celda seleccionada</numerusform>
            <numerusform>; %n celdas seleccionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n celda seleccionada</numerusform>
            <numerusform>%n celdas seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 recuperado</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Estado a 25 °C: sólido, líquido o gas</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Bloques: s, p, d y f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metales, metaloides y no metales</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Descubrimiento por época</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Ficha de trabajo: celdas blancas y una leyenda para colorear</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Lo que las comprobaciones encuentran en la tabla; Intro selecciona la celda</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>No se han encontrado problemas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Sin avisos</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Firma (su copia oculta)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: el texto es difícil de leer sobre su fondo (contraste %2 : 1, necesita %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Información rápida</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto adicional</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>«%1» no se puede guardar en un archivo de tabla</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>el carácter U+%1 no se puede guardar en un archivo de tabla</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: la información rápida está vacía</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: la celda está visible pero vacía</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: la celda está oculta pero aún contiene textos</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: el mismo rótulo «%2»</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: llena, no queda ningún carácter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: casi llena, queda %n carácter</numerusform>
            <numerusform>%1: casi llena, quedan %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>¿Guardar los cambios de «%1» antes de cerrarlo?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Los cambios no guardados se perderán.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Tabla nueva</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir tabla</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tablas (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Archivos TBF (*.tbf *.TBF);;Fuentes CSV (*.csv *.CSV);;Fuentes JSON (*.json *.JSON);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Archivos TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Imagen PNG de la página (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Dibujo SVG de la tabla (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Tabla CSV, como tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Fuente JSON, como tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Fondo &amp;blanco</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>Rótulos &amp;vacíos (ficha de trabajo)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Blanco donde la ventana es gris; las celdas conservan sus colores.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Recuperar tabla</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«Recuperar» abre la tabla con todos los cambios, aún sin guardar. «Descartar» descarta los cambios.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Tamaño de &amp;página:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientación:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fondo blanco</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Rótulos vacíos</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Empezar la tabla nueva a partir de:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>La tabla &amp;periódica</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>Los 118 elementos con sus colores, información rápida y textos, tal como los muestra el visor.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Disposición de la tabla periódica, solo &amp;símbolos</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Los símbolos de los 118 elementos en su sitio, en un solo color, cada uno con su nombre como información rápida y sin textos: una ficha de trabajo o un punto de partida para sus propios datos.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>Tabla &amp;vacía</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Todas las celdas ocultas: seleccione una celda, desmarque Oculta y escriba su rótulo.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Una tabla de &amp;tendencias de la galería</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>La tabla periódica coloreada por una propiedad, con su leyenda: lista para mostrar, imprimir o modificar.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tabla de la galería</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>«%1» ha cambiado en el disco desde que se abrió o se guardó por última vez, quizá en otro editor.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>Sobrescribir reemplaza esa versión por esta. Guardar como conserva las dos.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Archivo modificado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>«%1» ha cambiado en el disco, quizá en otro editor.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>Recargar muestra el archivo tal como está ahora; Deshacer recupera sus cambios, que no están guardados. Conservar mi versión deja la tabla tal como está aquí.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>Recargar muestra el archivo tal como está ahora. Conservar mi versión deja la tabla tal como está aquí.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Conservar mi versión</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>«%1» ya existe.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>¿Reemplazarlo? Se perderá lo que contiene ahora.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Página web (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Líneas de fi&amp;cha</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Re&amp;lleno:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Los elementos pierden sus símbolos; los números de grupo, las marcas y la leyenda de colores conservan sus rótulos.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Una línea de título, una línea para el nombre, el curso y la fecha del alumno, y los números de periodo junto a la cuadrícula.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Título de la ficha</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>La firma de la tabla</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Como en la tabla</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Relleno claro, para escribir en una copia</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Solo contornos, sin relleno</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>El editor se cerró antes de guardar «%1». Sus cambios se conservaron tal como estaban el %2 a las %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>El editor se cerró antes de guardar «%1» en la carpeta %2. Sus cambios se conservaron tal como estaban el %3 a las %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Líneas de ficha</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Título: la firma de la tabla</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>La línea de título de la ficha; vacía para usar la firma de la tabla.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Relleno claro</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Solo contornos</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>el encabezado</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>falta el final del encabezado</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>no es una copia de recuperación</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>la línea %1 no empieza por «%2»</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>la línea 3 no es ni yes ni no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>la línea 4 no contiene una hora</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>no se puede bloquear %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>la línea 5 no describe un archivo</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>El visor, %1, no está instalado.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>No se pudo hacer una copia temporal: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>No se pudo iniciar el visor %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Nombre ____________ Curso ______ Fecha ________</translation>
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: fondo blanco en lugar del gris de la ventana.</translation>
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
        <translation>build lee SOURCE.json o SOURCE.csv (según la extensión, en mayúsculas o minúsculas), no «%1»</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump muestra --json o --csv, no ambos</translation>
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
celdas visibles sin rótulo ni textos y de los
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
        <translation>verbo desconocido «%1»</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número de argumentos incorrecto para %1</translation>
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
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: rechazado: «%2»
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  no se encontró el lugar: puede que el archivo haya cambiado o que el dispositivo no pudiera leerlo
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>registro %1 (información del archivo), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>nota: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: píxeles del dispositivo por píxel de ventana de un PNG, de 1 a 8 (predeterminado 1); colour-by: la escala de colores.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: omitir los símbolos de los elementos (las celdas que muestran la ventana de propiedades); las demás celdas conservan su rótulo. Añade las líneas de ficha salvo con --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: las líneas de una ficha: una línea de título, una línea para nombre, curso y fecha, y los números de periodo a la izquierda de la cuadrícula.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions sin las líneas de ficha.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: la línea de título de la ficha (predeterminada: la firma de la tabla); añade las líneas de ficha.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: sin relleno: bordes y rótulos negros sobre blanco, para una fotocopiadora.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: cada relleno aclarado hasta que el negro contraste sobre él como sobre el gris de la ventana; rótulos en negro.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: un PNG de toda la ventana, con la barra de menús, tal como la ve el usuario (documentación).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: de 3 a 9 clases (predeterminado 5), o smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: clases con el mismo número de elementos, no de la misma anchura.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: la temperatura, 25C o 298K (predeterminada 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: el valor en la información rápida de cada elemento.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>una ficha de trabajo (celdas de elementos: %1, celdas de leyenda: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>coloreada por %1 (celdas de elementos: %2, celdas de leyenda: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render escribe OUT.png, OUT.svg, OUT.pdf u OUT.html (según la extensión), no «%1»</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions es para PNG, SVG y PDF; una página web muestra todos los textos de la tabla</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline y --light-fills se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet y --no-worksheet se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window es para imágenes PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window dibuja la ventana tal como es; las líneas de ficha pertenecen a la imagen propia de la tabla</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by no conoce la propiedad «%1»; admite %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 no va con la propiedad %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes admite un número de %1 a %2, o smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles forma clases; una escala continua no tiene ninguna</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale admite %1, o dos colores como #RRGGBB:#RRGGBB (del valor más bajo al más alto)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature admite una temperatura en grados Celsius o kelvin, no por debajo del cero absoluto: 25C, -40C, 298K</translation>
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
        <translation>Dibujar la tabla tal como el visor muestra FILE,
fuera de pantalla, en OUT según su extensión:
OUT.png, una imagen del área cliente de la
ventana (--window: toda la ventana, con la barra
de menús) por --scale; OUT.svg y OUT.pdf, la
tabla como formas y texto real para imprimir, el
PDF en una página A4 apaisada; OUT.html, una
página web que funciona como el visor en
cualquier navegador. --white dibuja sobre blanco
en lugar del gris de la ventana; --blank-captions
omite los símbolos de los elementos, para una
ficha con una línea de título (--title), una
línea para el nombre del alumno y los números de
periodo; --outline no dibuja rellenos,
--light-fills los dibuja claros, para una
fotocopiadora.</translation>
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
        <translation>Colorear las celdas de elementos de IN según
PROPERTY, y las celdas de leyenda (celdas sin
ventana de propiedades, en filas sin elementos)
como su leyenda; escribir OUT como build.
PROPERTY es electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery o none (una
ficha para colorear). --classes: de 3 a 9
(predeterminado 5), o smooth; --quantiles:
clases con el mismo número de elementos;
--scale: viridis (predeterminada), cividis,
blues o #RRGGBB:#RRGGBB; --temperature para
state (predeterminada 25C). Código de salida 2:
la leyenda o una información rápida no cabe, y
OUT no se toca.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 no se ha escrito: el visor lo rechazaría</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n byte escrito</numerusform>
            <numerusform>%n bytes escritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n píxeles (la ventana mide %2 x %3)</numerusform>
            <numerusform>%1 x %n píxeles (la ventana mide %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>página web de %n byte</numerusform>
            <numerusform>página web de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG de %1 x %n píxeles</numerusform>
            <numerusform>SVG de %1 x %n píxeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: se carga; %2 de %n celda visible; firma «%3»
</numerusform>
            <numerusform>%1: se carga; %2 de %n celdas visibles; firma «%3»
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n aviso
</numerusform>
            <numerusform>%1: %n avisos
</numerusform>
        </translation>
    </message>
</context>
</TS>
