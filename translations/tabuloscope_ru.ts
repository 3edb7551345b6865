<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Электроотрицательность</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Ковалентный радиус</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Первая энергия ионизации</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Сродство к электрону</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавления</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Температура кипения</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Стандартная атомная масса</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Агрегатное состояние при температуре</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Металл, металлоид или неметалл</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Открытие по эпохам</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Нет: рабочий лист для раскрашивания</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (запись %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>строка заголовков содержит байты NUL, как текст в UTF-16; сохраните файл как CSV в UTF-8 или Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>первая строка должна быть строкой заголовков с именами столбцов через запятую или точку с запятой (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>не удалось запустить чтение CSV</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>ошибка чтения CSV: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>кавычки не образуют пар: поле, содержащее кавычку, разделитель или перевод строки, целиком заключается в кавычки, а каждая кавычка внутри удваивается</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>кавычки не образуют пар (поле в кавычках, которое начинается здесь, продолжается до строки %1): поле, содержащее кавычку, разделитель или перевод строки, целиком заключается в кавычки, а каждая кавычка внутри удваивается</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>поле в кавычках, которое начинается здесь, так и не закрыто</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>строка %1, столбец «%2»</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>первая строка должна быть строкой заголовков с именами столбцов</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>в строке заголовков у этого столбца нет имени</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>это не столбец таблицы; столбцы: %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>столбец встречается дважды</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>нет столбца «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>«%1» — не номер ячейки от 1 до %2 и не «%3», «%4» или «%5»</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>у ячейки нет %1; оставьте этот столбец пустым (найдено «%2»)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>строка встречается дважды, впервые в строке %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>«%1» — не место записи этой строки (%2); решает столбец «Cell», поэтому оставьте «Place» как есть или пустым</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>у строки заголовка нет %1; оставьте этот столбец пустым (найдено «%2»)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>у строки сведений о файле нет %1; оставьте этот столбец пустым (найдено «%2»)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>ожидалось целое число от %1 до %2, найдено «%3»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>код типа %1 не может храниться в файле TBF 1.0 (от 0 до 8, 11; 8 — текст)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>у значения типа %1 его нет; оставьте этот столбец пустым (найдено «%2»)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>ожидалось число вроде 1.5 или 6.02e23 (с точкой) либо «bits» и биты IEEE значения, например «bits 0x7FC00000»; найдено «%1»</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>ожидался цвет: «#RRGGBB» (красный, зелёный, синий), «system: » и имя системного цвета, например «system: window text», либо значение в файле как «0x» и шестнадцатеричные цифры; найдено «%1»</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>нет ни одной строки ячейки; в строке есть столбцы %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>байт %1 — не UTF-8, в файле, который начинается с метки порядка байтов UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>файл в UTF-16; сохраните его как CSV в UTF-8 или Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>байт %1 — не UTF-8, однако %2 содержит UTF-8 («%3»); сохраните весь файл в одной кодировке, UTF-8 или Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (файл содержит байты NUL, первый — %2; возможно, он в UTF-16: сохраните его как CSV в UTF-8 или Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>для неё нет строки; в таблице есть строка для «header», для «file info 2» и «file info 3» и для каждой из %n ячейки</numerusform>
            <numerusform>для неё нет строки; в таблице есть строка для «header», для «file info 2» и «file info 3» и для каждой из %n ячеек</numerusform>
            <numerusform>для неё нет строки; в таблице есть строка для «header», для «file info 2» и «file info 3» и для каждой из %n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n столбец; в таблице их %1: %2</numerusform>
            <numerusform>%n столбца; в таблице их %1: %2</numerusform>
            <numerusform>%n столбцов; в таблице их %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n поле, а в строке ячейки %1 столбцов: %2</numerusform>
            <numerusform>%n поля, а в строке ячейки %1 столбцов: %2</numerusform>
            <numerusform>%n полей, а в строке ячейки %1 столбцов: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n поле, а в строке заголовков %1 столбцов</numerusform>
            <numerusform>%n поля, а в строке заголовков %1 столбцов</numerusform>
            <numerusform>%n полей, а в строке заголовков %1 столбцов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Файлы Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>ожидался объект, найдено %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>нет поля «%1»</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>ожидалась строка, найдено %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле «%1»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>код типа %1 не может храниться в файле TBF 1.0 (от 0 до 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>ожидалась шестнадцатеричная строка, найдено %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>ожидалось число, найдено %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>ожидался цвет вроде «0x00C0C0C0» (0x00BBGGRR или 0x800000nn для системного цвета), найдено %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>ожидался массив, найдено %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» — не «%2»</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>запись %1 указана дважды</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>нет записи %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>ячейка указана дважды</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>ячейки нет; в файле есть все %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>ожидался массив из %n строки, найдено %1</numerusform>
            <numerusform>ожидался массив из %n строк, найдено %1</numerusform>
            <numerusform>ожидался массив из %n строк, найдено %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>меню %1</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Автор: %1, дата: %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>У этого файла нет заголовка TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Этот файл не в формате TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Порядк. № / Название</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Отн. атомная масса</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>tпл. / tкип. (tзатв.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Слой / Орбиталь</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Отн. плотность</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Открыл, год</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Изотопы</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Эта программа рассчитана на разрешение экрана 1024x768 или выше. При текущем разрешении %1x%2 изображение может быть не лучшим.<byte value="xd"/>
<byte value="xd"/>
Продолжить?  При выборе «Нет» откроются настройки экрана.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Файл %1 не найден!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Файл Tabuloscope по умолчанию DEFAULT.TBF не найден!</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (системный цвет %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (системный цвет %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (красный %2, зелёный %3, синий %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (отклонён ячейками: ни RGB, ни системный цвет)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (скрыта)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (видима)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (скрывает окно свойств)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (показывает окно свойств)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (оставляет окно свойств как есть)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>нет: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>не читается: %1 в байте %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(короче %1 полного файла; остальное читается как нули)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Запись 1, заголовок</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>заголовок TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>НЕ заголовок TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Запись %1, сведения о файле (значения, которые использует программа просмотра)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Запись %1, сведения о файле</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Ячейка %1, запись %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, надпись %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n байт</numerusform>
            <numerusform>%1: %n байта</numerusform>
            <numerusform>%1: %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(%n запись файла; всё, что после неё, никогда не читается)</numerusform>
            <numerusform>(%n записи файла; всё, что после них, никогда не читается)</numerusform>
            <numerusform>(%n записей файла; всё, что после них, никогда не читается)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Смотрите таблицу Менделеева</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Эта версия Tabuloscope, TS1.0, совместима с файлами TBFv1.0, созданными в TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Разработчики Tabuloscope, декабрь 2026 г.</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>такой, какой хотите её видеть!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - О программе</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Порядковый номер&gt; / &lt;Название&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Относительная атомная масса&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Т. плавления&gt; / &lt;Т. кипения&gt; (&lt;Т. затвердевания&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Слой&gt; / &lt;Орбиталь&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Относительная плотность&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Кто открыл&gt;, &lt;Год&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Изотопы&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Примечания&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Свойства элемента</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Автор: &lt;ваше имя&gt;, дата: &lt;дата&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Периодическая система элементов</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Управление</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Периодическая система элементов</translation>
    </message>
</context>
<context>
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>верхний ряд, столбец %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>ряд %1 сетки, столбец %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Системный цвет %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Заголовок активного окна</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Заголовок неактивного окна</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Фон окна</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Рамка окна</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Текст меню</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Текст окна</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Текст заголовка окна</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Граница активного окна</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Граница неактивного окна</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Рабочая область приложения</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Выделенный текст</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Поверхность кнопки</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Тень кнопки</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Серый текст</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Текст кнопки</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Текст заголовка неактивного окна</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Подсветка кнопки</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Тёмная тень объёмных элементов</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Светлая сторона объёмных элементов</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Текст всплывающей подсказки</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Фон всплывающей подсказки</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Элемент под указателем</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Градиент заголовка активного окна</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Градиент заголовка неактивного окна</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Выделение меню</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Строка меню</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>символа «%1» (U+%2) в позиции %3 нет в Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1 там, где должен быть текст заголовка</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>символ %1 — «%2» вместо «%3»</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>текст %1: %2 (текст заголовка — %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>видима, но надпись, подсказка и все восемь текстов пусты</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>текст %1 на %2: контраст %3 : 1, меньше %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>показывает тот же символ, что ячейка %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>пусто (тип 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>Null (тип 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16-битное целое %1 (тип 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32-битное целое %1 (тип 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>одинарная точность %1 (тип 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>двойная точность %1 (тип 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>денежная сумма в %1 десятитысячных (тип 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>дата %1 (тип 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>текст %1 (тип 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>логическое %1 (тип 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>тип %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>строка «%1»</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>массив из %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>ожидалось целое число от %1 до %2, найдено %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>ячейка %1 (запись %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>содержит U+%1 — символ, которого нет в Windows-1252</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>скрыта, но всё ещё содержит подсказку или тексты</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>видима, но подсказка пуста</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Ни одна ячейка этой таблицы не является элементом: ни одна не показывает символ элемента и не стоит на месте элемента.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Число классов должно быть от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 выходит за пределы числа одинарной точности, от %2 до %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n байт в Windows-1252, намного больше %1, вмещаемых записью</numerusform>
            <numerusform>%n байта в Windows-1252, намного больше %1, вмещаемых записью</numerusform>
            <numerusform>%n байт в Windows-1252, намного больше %1, вмещаемых записью</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>записи нужно не менее %n байта, на %1 больше %2, вмещаемых записью; её тексты делят %3 Б в Windows-1252 и до этого места занимают %4</numerusform>
            <numerusform>записи нужно не менее %n байт, на %1 больше %2, вмещаемых записью; её тексты делят %3 Б в Windows-1252 и до этого места занимают %4</numerusform>
            <numerusform>записи нужно не менее %n байт, на %1 больше %2, вмещаемых записью; её тексты делят %3 Б в Windows-1252 и до этого места занимают %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>записи нужен %n байт до конца этого поля, на %1 больше %2, вмещаемых записью</numerusform>
            <numerusform>записи нужно %n байта до конца этого поля, на %1 больше %2, вмещаемых записью</numerusform>
            <numerusform>записи нужно %n байт до конца этого поля, на %1 больше %2, вмещаемых записью</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>в нём %n символ, в тексте заголовка %1</numerusform>
            <numerusform>в нём %n символа, в тексте заголовка %1</numerusform>
            <numerusform>в нём %n символов, в тексте заголовка %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): подсказка «%3» занимает %n символ, а в ячейке есть место для %4.</numerusform>
            <numerusform>%1 (%2): подсказка «%3» занимает %n символа, а в ячейке есть место для %4.</numerusform>
            <numerusform>%1 (%2): подсказка «%3» занимает %n символов, а в ячейке есть место для %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>Легенде нужна %n ячейка, по одной на каждый цвет, а в этой таблице их %1. Ячейки легенды не показывают окно свойств и стоят в ряду сетки без элементов, как цветовая легенда прилагаемой таблицы.</numerusform>
            <numerusform>Легенде нужны %n ячейки, по одной на каждый цвет, а в этой таблице их %1. Ячейки легенды не показывают окно свойств и стоят в ряду сетки без элементов, как цветовая легенда прилагаемой таблицы.</numerusform>
            <numerusform>Легенде нужно %n ячеек, по одной на каждый цвет, а в этой таблице их %1. Ячейки легенды не показывают окно свойств и стоят в ряду сетки без элементов, как цветовая легенда прилагаемой таблицы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>Ячейка легенды (%1): её надпись «%2» и подсказка «%3» занимают %n символ, а в ячейке есть место для %4.</numerusform>
            <numerusform>Ячейка легенды (%1): её надпись «%2» и подсказка «%3» занимают %n символа, а в ячейке есть место для %4.</numerusform>
            <numerusform>Ячейка легенды (%1): её надпись «%2» и подсказка «%3» занимают %n символов, а в ячейке есть место для %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>больше %1 МиБ: больше %n байта, допустимого для исходника таблицы</numerusform>
            <numerusform>больше %1 МиБ: больше %n байт, допустимых для исходника таблицы</numerusform>
            <numerusform>больше %1 МиБ: больше %n байт, допустимых для исходника таблицы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>ожидалось «0x» и %n шестнадцатеричная цифра (биты IEEE значения), найдено «%1»</numerusform>
            <numerusform>ожидалось «0x» и %n шестнадцатеричные цифры (биты IEEE значения), найдено «%1»</numerusform>
            <numerusform>ожидалось «0x» и %n шестнадцатеричных цифр (биты IEEE значения), найдено «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>запись %1 в fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>запись почти заполнена: занято %1 из %n байта, осталось %2</numerusform>
            <numerusform>запись почти заполнена: занято %1 из %n байт, осталось %2</numerusform>
            <numerusform>запись почти заполнена: занято %1 из %n байт, осталось %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Строка автора</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Автор</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Дата со&amp;здания</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>Доп. &amp;число</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Доп. число</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Доп. текст</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Доп. т&amp;екст</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(без автора)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(без даты)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Длинное целое</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Дробное число</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Дробное (двойная точность)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Денежная сумма</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Да/Нет</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«%1» — не дата от %2 до %3 вида 1869-03-06 (после неё можно указать время, например 14:30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«%1» — не True и не False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>у пустой надписи нет текста; сначала очистите надпись</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>у надписи Null нет текстовой формы, и программа просмотра отвергает файл с такой надписью</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>«%1» — не сумма от %2 до %3 не более чем с четырьмя знаками после точки, например 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>«%1» — не число от %2 до %3, например 1.5 или 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Скопированные ячейки не помещаются, начиная с %1: они вышли бы за правый край сетки. Выделите ячейку левее.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Скопированные ячейки не помещаются, начиная с %1: они вышли бы за нижний край сетки. Выделите ячейку выше.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Скопированные ячейки не помещаются, начиная с %1: они вышли бы за правый и нижний края сетки. Выделите ячейку левее и выше.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>строка %1 вставленного текста</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Строка %1 вставленного текста</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (строка %2 вставленного текста)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n строка не подходит к выделенным ячейкам (%1); выделите столько же ячеек или одну, с которой начать</numerusform>
            <numerusform>%n строки не подходят к выделенным ячейкам (%1); выделите столько же ячеек или одну, с которой начать</numerusform>
            <numerusform>%n строк не подходят к выделенным ячейкам (%1); выделите столько же ячеек или одну, с которой начать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n строка не помещается, начиная с %1: от этого места до конца сетки, слева направо и сверху вниз, есть место для %2. Выделите ячейку раньше.</numerusform>
            <numerusform>%n строки не помещаются, начиная с %1: от этого места до конца сетки, слева направо и сверху вниз, есть место для %2. Выделите ячейку раньше.</numerusform>
            <numerusform>%n строк не помещаются, начиная с %1: от этого места до конца сетки, слева направо и сверху вниз, есть место для %2. Выделите ячейку раньше.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Разные</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Надпись</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Тип</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Выбрать цвет...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Системный цвет</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Цвет текста</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Цвет ф&amp;она</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрывать</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>Окно сво&amp;йств</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, меньше %1 : 1: трудно читать</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Не надпись типа «%1»: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 не может быть типа «%2»: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Окно свойств</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>С&amp;крыта</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Место</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>В этой ячейке остался %n символ</numerusform>
            <numerusform>В этой ячейке осталось %n символа</numerusform>
            <numerusform>В этой ячейке осталось %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>В самой заполненной ячейке остался %n символ</numerusform>
            <numerusform>В самой заполненной ячейке осталось %n символа</numerusform>
            <numerusform>В самой заполненной ячейке осталось %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Использовать «%1»</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Использовать ближайшие символы</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Вставляет в %1 ближайшие символы, которые может хранить файл таблицы</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>надпись</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>Занято %1 из %n символа</numerusform>
            <numerusform>Занято %1 из %n символов</numerusform>
            <numerusform>Занято %1 из %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>Занято до %1 из %n символа</numerusform>
            <numerusform>Занято до %1 из %n символов</numerusform>
            <numerusform>Занято до %1 из %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, контраст %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Раскрасить по свойству</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Свойство:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Равные интервалы</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Квантили: поровну элементов в каждом</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Плавная шкала, без классов</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Классы:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Число классов:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, подходит и при дальтонизме</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, подходит и при дальтонизме</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>От светло- до тёмно-синего, для чёрно-белых копий</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Два цвета на мой выбор</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>Цветовая &amp;шкала:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;От...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Первый цвет шкалы</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;До...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Последний цвет шкалы</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Агрегатное состояние при температуре</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Температура:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>Т&amp;вёрдое...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Цвет твёрдого состояния</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Жидкое...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Цвет жидкого состояния</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Газ...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Цвет газа</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>&amp;Неизвестно...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Цвет неизвестного состояния</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Цвета:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Добавить &amp;значение в подсказку</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Подсказка каждого элемента называет его и даёт значение: «26 Fe Железо – электроотрицательность 1.83».</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Первый цвет шкалы</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Последний цвет шкалы</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Цвет твёрдого состояния</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Цвет жидкого состояния</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Цвет газа</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Цвет неизвестного состояния</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Таблицу нельзя так раскрасить:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n элемент — белым; ячейки легенды (%1) пусты, чтобы класс раскрасил их сам.</numerusform>
            <numerusform>%n элемента — белым; ячейки легенды (%1) пусты, чтобы класс раскрасил их сам.</numerusform>
            <numerusform>%n элементов — белым; ячейки легенды (%1) пусты, чтобы класс раскрасил их сам.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>Раскрашен %n элемент; легенда занимает ячейки легенды таблицы: %1 из %2.</numerusform>
            <numerusform>Раскрашено %n элемента; легенда занимает ячейки легенды таблицы: %1 из %2.</numerusform>
            <numerusform>Раскрашено %n элементов; легенда занимает ячейки легенды таблицы: %1 из %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>ячейка %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>запись 1, заголовок: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>запись %1 (ячейка %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>запись %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>ячейка (%1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыта</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Окно свойств</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Доп. число</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Доп. текст</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: «%2» нельзя сохранить в файле таблицы; используйте «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: «%2» нельзя сохранить в файле таблицы.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: на %n символ больше допустимого.</numerusform>
            <numerusform>%1: на %n символа больше допустимого.</numerusform>
            <numerusform>%1: на %n символов больше допустимого.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Надпись, подсказка и восемь текстов ячейки делят между собой %n символ.</numerusform>
            <numerusform>Надпись, подсказка и восемь текстов ячейки делят между собой %n символа.</numerusform>
            <numerusform>Надпись, подсказка и восемь текстов ячейки делят между собой %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Подсказка и восемь текстов ячейки делят между собой %n символ.</numerusform>
            <numerusform>Подсказка и восемь текстов ячейки делят между собой %n символа.</numerusform>
            <numerusform>Подсказка и восемь текстов ячейки делят между собой %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Автор, дата и доп. текст строки автора делят между собой %n символ.</numerusform>
            <numerusform>Автор, дата и доп. текст строки автора делят между собой %n символа.</numerusform>
            <numerusform>Автор, дата и доп. текст строки автора делят между собой %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузка</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1: %n ячейка</numerusform>
            <numerusform>%1: %n ячейки</numerusform>
            <numerusform>%1: %n ячеек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Ячейки</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>скрыта</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Все ячейки скрыты. Выделите ячейку, снимите флажок «Скрыта» и введите её надпись.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Недавние &amp;файлы</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Показать в п&amp;рограмме просмотра</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Выделить все ячейки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;О программе Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>О программе Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Создаёт и изменяет таблицы, которые показывает Tabuloscope: надписи, цвета, подсказки, тексты окна свойств и строку автора.&lt;/p&gt;&lt;p&gt;Каждую сохранённую таблицу программа просмотра покажет точно так же, как здесь.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Открыть таблицу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Не удаётся открыть «%1»:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Не удаётся сохранить «%1»:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Показать в программе просмотра</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Не удаётся записать копию для восстановления: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Восстановить таблицу</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Копия для восстановления повреждена и не открывается:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Она оставлена в %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Она отложена как %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Не удаётся записать «%1»:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>Пред&amp;варительный просмотр...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Вы&amp;резать ячейки</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>&amp;Копировать ячейки</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Вст&amp;авить ячейки</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Выделить по&amp;хожие</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Добавляет к выделению все ячейки с тем же цветом фона</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Вырезать ячейки</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Вставить ячейки</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>В буфере обмена нет ячеек.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Ничего не вставлено:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Переместить ячейки</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Таб&amp;лица</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Раскрасить по &amp;свойству...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Раскрасить по свойству</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>Не удаётся снова прочитать «%1», таблица остаётся без изменений:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Выделить с&amp;толбец</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Выделить р&amp;яд</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Выделить ячейки того же ви&amp;да</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Добавляет к выделению все ячейки, которые так же скрыты или показаны и так же показывают или скрывают окно свойств, как выделенная ячейка</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Показывать &amp;примечания</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Также показывает то, где почти не осталось места</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Проблемы (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Не удаётся прочитать копию для восстановления:

%1

Она сохранена и будет предложена снова при следующем запуске.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; выделена %n ячейка</numerusform>
            <numerusform>; выделены %n ячейки</numerusform>
            <numerusform>; выделено %n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>Выделена %n ячейка</numerusform>
            <numerusform>Выделены %n ячейки</numerusform>
            <numerusform>Выделено %n ячеек</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>Восстановлено: %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Электроотрицательность</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Ковалентный радиус</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Первая энергия ионизации</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавления</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Состояние при 25 °C: твёрдое, жидкое или газ</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Блоки: s, p, d и f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Металлы, металлоиды и неметаллы</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Открытие по эпохам</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Рабочий лист: белые ячейки и легенда для раскрашивания</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Что проверка находит в таблице; Enter выделяет ячейку</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Проблем не найдено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Предупреждений нет</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Строка автора</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Строка автора (её скрытая копия)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: текст трудно читать на этом фоне (контраст %2 : 1, нужно %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Доп. текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>«%1» нельзя сохранить в файле таблицы</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>символ U+%1 нельзя сохранить в файле таблицы</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: подсказка пуста</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: ячейка видима, но пуста</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: ячейка скрыта, но всё ещё содержит тексты</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: та же надпись «%2»</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: заполнена, символов не осталось</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: почти заполнена, остался %n символ</numerusform>
            <numerusform>%1: почти заполнена, осталось %n символа</numerusform>
            <numerusform>%1: почти заполнена, осталось %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Сохранить изменения в «%1» перед закрытием?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Новая таблица</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Открыть таблицу</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Таблицы (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Файлы TBF (*.tbf *.TBF);;Исходники CSV (*.csv *.CSV);;Исходники JSON (*.json *.JSON);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Сохранить таблицу как</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Файлы TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Изображение страницы PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Рисунок таблицы SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Таблица CSV, как tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Исходник JSON, как tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Бел&amp;ый фон</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>П&amp;устые надписи (рабочий лист)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Белый там, где окно серое; ячейки сохраняют свои цвета.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Восстановить таблицу</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«Восстановить» открывает таблицу со всеми изменениями, ещё не сохранёнными. «Отбросить» удаляет изменения.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Ф&amp;айл:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Размер ст&amp;раницы:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ориентация:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Экспортировать в</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспортировать</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Белый фон</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Пустые надписи</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Начать новую таблицу с:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>&amp;Периодическая система</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 элементов с их цветами, подсказками и текстами, как их показывает программа просмотра.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Макет периодической системы, только си&amp;мволы</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Символы 118 элементов на своих местах, одним цветом, у каждого — подсказка с названием, без текстов: рабочий лист или основа для ваших данных.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>П&amp;устая таблица</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Все ячейки скрыты: выделите ячейку, снимите флажок «Скрыта» и введите её надпись.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>&amp;Таблица закономерностей из галереи</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Периодическая система, раскрашенная по свойству, с легендой: готова к показу, печати или изменению.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Таблица из галереи</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>«%1» изменён на диске после открытия или последнего сохранения, возможно, в другом редакторе.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>«Перезаписать» заменит ту версию этой. «Сохранить как» сохранит обе.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Файл изменён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>«%1» изменён на диске, возможно, в другом редакторе.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>«Перезагрузить» покажет файл в его нынешнем виде; «Отменить» вернёт ваши изменения, которые не сохранены. «Оставить мою версию» оставит таблицу такой, как здесь.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>«Перезагрузить» покажет файл в его нынешнем виде. «Оставить мою версию» оставит таблицу такой, как здесь.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Оставить мою версию</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Заменить файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>«%1» уже существует.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Заменить его? Его нынешнее содержимое будет потеряно.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Веб-страница (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Строки рабочего &amp;листа</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>За&amp;головок:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>&amp;Заливка:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>У элементов пропадают символы; номера групп, метки и цветовая легенда сохраняют свои надписи.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Строка заголовка, строка для имени ученика, класса и даты и номера периодов рядом с сеткой.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Заголовок рабочего листа</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>Строка автора таблицы</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Как в таблице</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Светлая заливка, по копии можно писать</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Только контуры, без заливки</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>Редактор завершился до того, как «%1» был сохранён. Изменения сохранены в том виде, в каком они были %2 в %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>Редактор завершился до того, как «%1» в папке %2 был сохранён. Изменения сохранены в том виде, в каком они были %3 в %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Строки рабочего листа</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Заголовок: строка автора таблицы</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>Строка заголовка рабочего листа; если пусто — строка автора таблицы.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Светлая заливка</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Только контуры</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>нет конца заголовка</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>не копия для восстановления</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>строка %1 не начинается с «%2»</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>строка 3 — ни yes, ни no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>в строке 4 нет времени</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>не удаётся заблокировать %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>строка 5 не описывает файл</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Программа просмотра %1 не установлена.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Не удалось создать временную копию: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Не удалось запустить программу просмотра %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Имя ____________ Класс ______ Дата ________</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Читает, проверяет, собирает и рисует файлы данных Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Коды завершения:
  0  успех; для check файл загружается (предупреждения этого не меняют)
  1  у файла нет заголовка TBF 1.0 (check, render)
  2  ошибка формата: программа просмотра отвергает файл (check, render),
     запись не читается (dump) или источник отвергнут (build)
  3  файл нельзя открыть, прочитать или записать, либо командная строка
     неверна</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: вывести исходный JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: вывести таблицу CSV для электронной таблицы.</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: белый фон вместо серого фона окна.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>запись %1 не читается: %2 в байте %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build читает SOURCE.json или SOURCE.csv (по расширению, в любом регистре), а не «%1»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 не записан</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 — это сам источник; не записан</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump выводит либо --json, либо --csv</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale относится к изображениям PNG; SVG и PDF рисуются как векторы</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale принимает число от 1 до 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Вывести заголовок, сведения о файле и все 216
ячеек. С --json — исходный JSON, который читает
build, по ячейке в строке; с --csv — то же в
виде таблицы CSV для электронной таблицы, по
строке на запись (UTF-8 с меткой BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Загрузить FILE так же, как программа просмотра.
Для отвергнутого файла сказать, где и почему:
запись, ячейка, поле, смещение в байтах и что
там найдено. Для загружаемого файла предупредить
о тексте с контрастом к фону меньше 4,5 : 1,
о видимых ячейках без надписи и текстов и о
повторяющихся символах.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Записать файл TBF 1.0 из источника, который
читается по расширению: SOURCE.json или
SOURCE.csv с запятыми или точками с запятой в
качестве разделителей, в UTF-8 или Windows-1252.
Файл пишется во временный файл и переименовывается
в OUT, только когда он заполнен.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Использование: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Подробнее: tbftool --help.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 или %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>аргументы</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Файлы команды.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[аргументы...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 относится к %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>неверное число аргументов для %1</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>одна альбомная страница A4, таблица %1 x %2 мм</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (ячейка %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (заголовок)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (сведения о файле)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  запись:   %1
  поле:     %2
  смещение: %3
  найдено:  %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>ячейка %1 (запись %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>предупреждение: %1: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: отвергнут: «%2»
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  место не найдено: возможно, файл изменился или устройство не смогло его прочитать
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>запись %1 (сведения о файле), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>примечание: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: пикселей устройства на пиксель окна в PNG, от 1 до 8 (по умолчанию 1); colour-by: цветовая шкала.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: не выводить символы элементов (ячеек, показывающих окно свойств); остальные ячейки сохраняют свои надписи. Добавляет строки рабочего листа, если не указан --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: строки рабочего листа: строка заголовка, строка для имени, класса и даты и номера периодов слева от сетки.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions без строк рабочего листа.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: строка заголовка рабочего листа (по умолчанию — строка автора таблицы); добавляет строки рабочего листа.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: без заливки: чёрные границы и чёрные надписи на белом, для копировального аппарата.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: каждая заливка осветляется, пока чёрный на ней не станет контрастным, как чёрный на сером фоне окна; надписи чёрные.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: PNG всего окна вместе со строкой меню, как его видит пользователь (для документации).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: от 3 до 9 классов (по умолчанию 5) или smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: классы с равным числом элементов, а не равной ширины.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: температура, 25C или 298K (по умолчанию 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: значение в подсказке каждого элемента.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>рабочий лист (ячеек элементов: %1, ячеек легенды: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>раскрашено по свойству %1 (ячеек элементов: %2, ячеек легенды: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render записывает OUT.png, OUT.svg, OUT.pdf или OUT.html (по расширению), а не «%1»</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions относится к PNG, SVG и PDF; веб-страница показывает все тексты таблицы</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline и --light-fills исключают друг друга</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet и --no-worksheet исключают друг друга</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window относится к изображениям PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window рисует окно как есть; строки рабочего листа относятся к изображению самой таблицы</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by не знает свойства «%1»; допустимы: %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 не сочетается со свойством %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes принимает число от %1 до %2 или smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles создаёт классы, а у плавной шкалы их нет</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale принимает %1 или два цвета в виде #RRGGBB:#RRGGBB (от наименьшего к наибольшему)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature принимает температуру в градусах Цельсия или в кельвинах, не ниже абсолютного нуля: 25C, -40C, 298K</translation>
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
        <translation>Нарисовать таблицу так, как программа просмотра
показывает FILE, вне экрана, в OUT по его
расширению: OUT.png — изображение клиентской
области окна (--window: всего окна вместе со
строкой меню), умноженное на --scale; OUT.svg и
OUT.pdf — таблица фигурами и настоящим текстом
для печати, PDF на одной альбомной странице A4;
OUT.html — одна веб-страница, которая работает
как программа просмотра в любом браузере.
--white рисует на белом вместо серого фона окна;
--blank-captions не выводит символы элементов —
для рабочего листа со строкой заголовка
(--title), строкой для имени ученика и номерами
периодов; --outline рисует без заливки,
--light-fills — со светлой заливкой, для
копировального аппарата.</translation>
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
        <translation>Раскрасить ячейки элементов IN по свойству
PROPERTY, а ячейки легенды (ячейки, которые не
показывают окно свойств, в рядах без элементов) —
как его легенду; записать OUT так же, как build.
PROPERTY — одно из: electronegativity,
covalent-radius, ionisation-energy,
electron-affinity, density, melting-point,
boiling-point, atomic-weight, state, block,
metals, discovery или none (рабочий лист для
раскрашивания). --classes: от 3 до 9 (по
умолчанию 5) или smooth; --quantiles: классы с
равным числом элементов; --scale: viridis (по
умолчанию), cividis, blues или #RRGGBB:#RRGGBB;
--temperature для state (по умолчанию 25C). Код
завершения 2: легенда или подсказка не
помещается, и OUT не изменяется.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 не записан: программа просмотра отвергла бы его</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>записан %n байт</numerusform>
            <numerusform>записано %n байта</numerusform>
            <numerusform>записано %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n пиксель (окно %2 x %3)</numerusform>
            <numerusform>%1 x %n пикселя (окно %2 x %3)</numerusform>
            <numerusform>%1 x %n пикселей (окно %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>веб-страница, %n байт</numerusform>
            <numerusform>веб-страница, %n байта</numerusform>
            <numerusform>веб-страница, %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG размером %1 x %n пиксель</numerusform>
            <numerusform>SVG размером %1 x %n пикселя</numerusform>
            <numerusform>SVG размером %1 x %n пикселей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: загружается; видно ячеек: %2 из %n; строка автора «%3»
</numerusform>
            <numerusform>%1: загружается; видно ячеек: %2 из %n; строка автора «%3»
</numerusform>
            <numerusform>%1: загружается; видно ячеек: %2 из %n; строка автора «%3»
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n предупреждение
</numerusform>
            <numerusform>%1: %n предупреждения
</numerusform>
            <numerusform>%1: %n предупреждений
</numerusform>
        </translation>
    </message>
</context>
</TS>
