<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (запис %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>рядок заголовків містить байти NUL, як текст в UTF-16; збережіть файл як CSV в UTF-8 або Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>перший рядок має бути рядком заголовків з назвами стовпців через кому або крапку з комою (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>не вдалося запустити читання CSV</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>помилка читання CSV: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>лапки не утворюють пар: поле, що містить лапку, роздільник або перенесення рядка, повністю береться в лапки, а кожна лапка всередині подвоюється</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>лапки не утворюють пар (поле в лапках, що починається тут, триває до рядка %1): поле, що містить лапку, роздільник або перенесення рядка, повністю береться в лапки, а кожна лапка всередині подвоюється</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>поле в лапках, що починається тут, так і не закрито</translation>
    </message>
    <message>
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %1 cells</source>
        <translation>для нього немає рядка; таблиця має рядок для «header», для «file info 2» і «file info 3» та для кожної з %1 клітинок</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>рядок %1, стовпець «%2»</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>перший рядок має бути рядком заголовків з назвами стовпців</translation>
    </message>
    <message>
        <source>%1 columns; a table has %2: %3</source>
        <translation>стовпців: %1; у таблиці їх %2: %3</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>у рядку заголовків цей стовпець не має назви</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>це не стовпець таблиці; стовпці: %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>стовпець трапляється двічі</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>немає стовпця «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>«%1» — не номер клітинки від 1 до %2 і не «%3», «%4» чи «%5»</translation>
    </message>
    <message>
        <source>1 field where a cell&apos;s row has %1 columns: %2</source>
        <translation>1 поле, а в рядку клітинки %1 стовпців: %2</translation>
    </message>
    <message>
        <source>%1 fields where a cell&apos;s row has %2 columns: %3</source>
        <translation>полів: %1, а в рядку клітинки %2 стовпців: %3</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>клітинка не має %1; залиште цей стовпець порожнім (знайдено «%2»)</translation>
    </message>
    <message>
        <source>1 field where the header row names %1 columns</source>
        <translation>1 поле, а в рядку заголовків %1 стовпців</translation>
    </message>
    <message>
        <source>%1 fields where the header row names %2 columns</source>
        <translation>полів: %1, а в рядку заголовків %2 стовпців</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>рядок трапляється двічі, уперше в рядку %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>«%1» — не місце запису цього рядка (%2); вирішує стовпець «Cell», тож залиште «Place» як є або порожнім</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>рядок заголовка не має %1; залиште цей стовпець порожнім (знайдено «%2»)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>рядок відомостей про файл не має %1; залиште цей стовпець порожнім (знайдено «%2»)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>очікувалося ціле число від %1 до %2, знайдено «%3»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>код типу %1 не може зберігатися у файлі TBF 1.0 (від 0 до 8, 11; 8 — текст)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>значення типу %1 його не має; залиште цей стовпець порожнім (знайдено «%2»)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>очікувалося число на зразок 1.5 або 6.02e23 (з крапкою) чи «bits» і біти IEEE значення, наприклад «bits 0x7FC00000»; знайдено «%1»</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>очікувався колір: «#RRGGBB» (червоний, зелений, синій), «system: » і назва системного кольору, наприклад «system: window text», або значення у файлі як «0x» і шістнадцяткові цифри; знайдено «%1»</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>немає жодного рядка клітинки; рядок має стовпці %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>байт %1 — не UTF-8, у файлі, що починається з позначки порядку байтів UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>файл в UTF-16; збережіть його як CSV в UTF-8 або Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>байт %1 — не UTF-8, проте %2 містить UTF-8 («%3»); збережіть увесь файл в одному кодуванні, UTF-8 або Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (файл містить байти NUL, перший — %2; можливо, він в UTF-16: збережіть його як CSV в UTF-8 або Windows-1252)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Файли Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>очікувався об&apos;єкт, знайдено %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>немає поля «%1»</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>очікувався рядок, знайдено %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>невідоме поле «%1»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>код типу %1 не може зберігатися у файлі TBF 1.0 (від 0 до 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>очікувався шістнадцятковий рядок, знайдено %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>очікувалося число, знайдено %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>очікувався колір на зразок «0x00C0C0C0» (0x00BBGGRR або 0x800000nn для системного кольору), знайдено %1</translation>
    </message>
    <message>
        <source>fileInfo record %1</source>
        <translation>fileInfo запис %1</translation>
    </message>
    <message>
        <source>expected an array of %1 strings, found %2</source>
        <translation>очікувався масив із %1 рядків, знайдено %2</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>очікувався масив, знайдено %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» — не «%2»</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>запис %1 вказано двічі</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>немає запису %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>клітинку вказано двічі</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>клітинки немає; файл має всі %1</translation>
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
        <translation>Цей файл не має заголовка TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Цей файл не у форматі TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Номер / Назва</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Відносна атомна маса</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>tпл. / tкип. (tтверд.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Рівень / Орбіталь</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Відносна густина</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Відкрив, рік</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Ізотопи</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Примітки</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Ця програма розрахована на роздільність екрана 1024x768 або вищу. За поточної роздільності %1x%2 зображення може бути не найкращим.<byte value="xd"/>
<byte value="xd"/>
Продовжити?  Якщо вибрати «Ні», відкриється панель керування.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Файл %1 не знайдено!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Не вдалося відкрити файл %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Типовий файл Tabuloscope DEFAULT.TBF не знайдено!</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (системний колір %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (системний колір %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (червоний %2, зелений %3, синій %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (відхилено клітинками: ні RGB, ні системний колір)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (прихована)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (видима)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (приховує вікно властивостей)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (показує вікно властивостей)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (залишає вікно властивостей як є)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>немає: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>не читається: %1 у байті %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: байтів: %2</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(коротший за %1 повного файлу; решта читається як нулі)</translation>
    </message>
    <message>
        <source>(the %1 records a file holds; anything after them is never read)</source>
        <translation>(%1 записів файлу; усе, що після них, ніколи не читається)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Запис 1, заголовок</translation>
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
        <translation>Запис %1, відомості про файл (значення, які використовує переглядач)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Запис %1, відомості про файл</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Клітинка %1, запис %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, підпис %2</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Переглядайте таблицю Менделєєва</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Ця версія Tabuloscope, TS1.0, сумісна з файлами TBFv1.0, створеними в TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Розробники Tabuloscope, грудень 2026 р.</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>такою, якою хочете її бачити!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Про програму</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Порядковий номер&gt; / &lt;Назва&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Відносна атомна маса&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Т. плавлення&gt; / &lt;Т. кипіння&gt; (&lt;Т. тверднення&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Рівень&gt; / &lt;Орбіталь&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Відносна густина&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Хто відкрив&gt;, &lt;Рік&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Ізотопи&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Примітки&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Властивості елемента</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Автор: &lt;ваше ім&apos;я&gt;, дата: &lt;дата&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Періодична система елементів</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Керування</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Періодична система елементів</translation>
    </message>
</context>
<context>
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>верхній ряд, стовпець %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>ряд %1 сітки, стовпець %2</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>символу «%1» (U+%2) у позиції %3 немає у Windows-1252</translation>
    </message>
    <message>
        <source>%1 bytes in Windows-1252, far more than the %2 a record holds</source>
        <translation>%1 байтів у Windows-1252, набагато більше за %2, які вміщує запис</translation>
    </message>
    <message>
        <source>the record needs at least %1 bytes, %2 more than the %3 a record holds; its texts share %4 bytes in Windows-1252, and up to here they take %5</source>
        <translation>запису потрібно щонайменше %1 байтів, на %2 більше за %3, які вміщує запис; його тексти ділять %4 байтів у Windows-1252 і до цього місця займають %5</translation>
    </message>
    <message>
        <source>the record needs %1 bytes up to the end of this field, %2 more than the %3 a record holds</source>
        <translation>запису потрібно %1 байтів до кінця цього поля, на %2 більше за %3, які вміщує запис</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1 там, де має бути текст заголовка</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>символ %1 — «%2» замість «%3»</translation>
    </message>
    <message>
        <source>it has %1 characters, the header text %2</source>
        <translation>у ньому %1 символів, у тексті заголовка %2</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>текст %1: %2 (текст заголовка — %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>видима, але напис, підказка й усі вісім текстів порожні</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>текст %1 на %2: контраст %3 : 1, менше %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>показує той самий символ, що клітинка %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>порожньо (тип 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>Null (тип 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16-бітне ціле %1 (тип 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32-бітне ціле %1 (тип 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>одинарна точність %1 (тип 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>подвійна точність %1 (тип 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>грошова сума в %1 десятитисячних (тип 6)</translation>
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
        <translation>логічне %1 (тип 11)</translation>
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
        <translation>рядок «%1»</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>масив із %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>об&apos;єкт</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>очікувалося ціле число від %1 до %2, знайдено %3</translation>
    </message>
    <message>
        <source>more than %1 MiB: more than the %2 bytes that a table&apos;s source may take</source>
        <translation>більше %1 МіБ: більше за %2 байтів, допустимих для джерела таблиці</translation>
    </message>
    <message>
        <source>expected &quot;0x&quot; and %1 hexadecimal digits, the IEEE bits of the value, found &quot;%2&quot;</source>
        <translation>очікувалося «0x» і %1 шістнадцяткових цифр (біти IEEE значення), знайдено «%2»</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number</source>
        <translation>%1 поза діапазоном числа одинарної точності</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 — не ціле число від %2 до %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>клітинка %1 (запис %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>містить U+%1 — символ, якого немає у Windows-1252</translation>
    </message>
    <message>
        <source>the record is nearly full: %1 of its %2 bytes used, %3 left</source>
        <translation>запис майже заповнений: зайнято %1 з %2 байтів, лишилося %3</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>прихована, але досі містить підказку або тексти</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>видима, але підказка порожня</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Рядок автора</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Автор</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Дата &amp;створення</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>Додаткове &amp;число</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Додаткове число</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Додатковий текст</translation>
    </message>
    <message>
        <source>Not taken: </source>
        <translation>Не прийнято: </translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Додатковий т&amp;екст</translation>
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
        <translation>Ціле число</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Довге ціле</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Дробове число</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Дробове (подвійна точність)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Грошова сума</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Так/Ні</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» — не ціле число від %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount such as 12.5 (at most four digits after the point)</source>
        <translation>«%1» — не сума на зразок 12,5 (не більше чотирьох знаків після коми)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«%1» — не дата від %2 до %3 на зразок 1869-03-06 (після неї можна вказати час, наприклад 14:30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number such as 1.5 or 6.02E+23</source>
        <translation>«%1» — не число на зразок 1,5 або 6,02E+23</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«%1» — не True і не False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>порожній напис не має тексту; спершу очистьте напис</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>напис Null не має текстової форми, і переглядач відкидає файл із таким написом</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>%1 rows do not fit %2 selected cells; select as many cells, or one to fill from</source>
        <translation>%1 рядків не підходять до %2 виділених клітинок; виділіть стільки ж клітинок або одну, з якої почати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Різні</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Напис</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Тип</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Вибрати колір...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Системний колір</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Колір тексту</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Колір т&amp;ла</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>&amp;Підказка</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Приховувати</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Залишити як є</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Вікно властивостей</translation>
    </message>
    <message>
        <source>Record size</source>
        <translation>Розмір запису</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, менше %1 : 1: важко читати</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 з %2 байтів</translation>
    </message>
    <message>
        <source>up to %1 of %2 bytes</source>
        <translation>до %1 з %2 байтів</translation>
    </message>
    <message>
        <source>Not taken: </source>
        <translation>Не прийнято: </translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Не напис типу «%1»: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 не може бути типу «%2»: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Вікно властивостей</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>При&amp;хована</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>клітинка %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>запис 1, заголовок: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>запис %1 (клітинка %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>запис %1, %2</translation>
    </message>
    <message>
        <source>%1 of cell %2</source>
        <translation>%1: клітинка %2</translation>
    </message>
    <message>
        <source>%1 of %2 cells</source>
        <translation>%1: клітинок %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переміщення</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Клітинки</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>прихована</translation>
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
        <translation>&amp;Створити...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Недавні &amp;файли</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Показати в пе&amp;реглядачі</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Виділити всі клітинки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;Про програму Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Про програму Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Створює та змінює таблиці, які показує Tabuloscope: написи, кольори, підказки, тексти вікна властивостей і рядок автора.&lt;/p&gt;&lt;p&gt;Кожну збережену таблицю переглядач покаже точно так, як тут.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Про &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>; %1 cells selected</source>
        <translation>; виділено клітинок: %1</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Відкрити таблицю</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Не вдається відкрити «%1»:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Зберегти таблицю</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Не вдається зберегти «%1»:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Показати в переглядачі</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Не вдається записати копію для відновлення: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Відновити таблицю</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Копія для відновлення пошкоджена й не відкривається:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Її залишено в %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Її відкладено як %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Не вдається записати «%1»:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Експортовано: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Попередній перегляд...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Ви&amp;різати клітинки</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>&amp;Копіювати клітинки</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Вст&amp;авити клітинки</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Виділити с&amp;хожі</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Додає до виділення всі клітинки з тим самим кольором тла</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізання</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Вирізати клітинки</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Вставити клітинки</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>У буфері обміну немає клітинок.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Нічого не вставлено:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Перемістити клітинки</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Що перевірка знаходить у таблиці; Enter виділяє клітинку</translation>
    </message>
    <message>
        <source>by-line (record %1)</source>
        <translation>рядок автора (запис %1)</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Примітка: </translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Проблем не знайдено</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Зберегти зміни в «%1» перед закриттям?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Незбережені зміни буде втрачено.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Нова таблиця</translation>
    </message>
    <message>
        <source>Start the new table from the periodic table, or from a blank table?</source>
        <translation>Почати нову таблицю з періодичної системи чи з порожньої таблиці?</translation>
    </message>
    <message>
        <source>&amp;Periodic Table</source>
        <translation>&amp;Періодична система</translation>
    </message>
    <message>
        <source>&amp;Blank Table</source>
        <translation>П&amp;орожня таблиця</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Відкрити таблицю</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Таблиці (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Файли TBF (*.tbf *.TBF);;Джерела CSV (*.csv *.CSV);;Джерела JSON (*.json *.JSON);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Зберегти таблицю як</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Файли TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Зображення сторінки PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Малюнок таблиці SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Таблиця CSV, як tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Джерело JSON, як tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>&amp;Біле тло</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>П&amp;орожні написи (робочий аркуш)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Біле там, де вікно сіре; клітинки зберігають свої кольори.</translation>
    </message>
    <message>
        <source>The cells keep their colours and lose their symbols.</source>
        <translation>Клітинки зберігають кольори й втрачають символи.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Відновити таблицю</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were at %2.</source>
        <translation>Редактор завершився до збереження «%1». Зміни збережено в тому вигляді, якими вони були %2.</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«Відновити» відкриває таблицю з усіма змінами, ще не збереженими. «Відкинути» видаляє зміни.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>Від&amp;кинути</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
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
        <translation>О&amp;гляд...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Ф&amp;айл:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Роз&amp;мір сторінки:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Орієнтація:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Експортувати до</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експортувати</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Біле тло</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Порожні написи</translation>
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
        <translation>немає кінця заголовка</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>не копія для відновлення</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>рядок %1 не починається з «%2»</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>рядок 3 — ні yes, ні no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>у рядку 4 немає часу</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>не вдається заблокувати %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Переглядач %1 не встановлено.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Не вдалося створити тимчасову копію: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Не вдалося запустити переглядач %1.</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Читає, перевіряє, збирає та малює файли даних Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Коди завершення:
  0  успіх; для check файл завантажується (попередження цього не змінюють)
  1  файл не має заголовка TBF 1.0 (check, render)
  2  помилка формату: програма перегляду відхиляє файл (check, render),
     запис не читається (dump) або джерело відхилено (build)
  3  файл не вдається відкрити, прочитати чи записати, або командний
     рядок хибний</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: вивести вихідний JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: вивести таблицю CSV для електронної таблиці.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: пікселів пристрою на піксель вікна в PNG, від 1 до 8 (типово 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: білий фон замість сірого фону вікна.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: без символів; клітинки зберігають свої кольори.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>запис %1 не читається: %2 у байті %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build читає SOURCE.json або SOURCE.csv (за розширенням, у будь-якому регістрі), а не «%1»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 не записано</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 — це саме джерело; не записано</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>записано байтів: %1</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump виводить або --json, або --csv</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render записує OUT.png, OUT.svg або OUT.pdf (за розширенням), а не «%1»</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale стосується зображень PNG; SVG і PDF малюються як вектори</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale приймає число від 1 до 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Вивести заголовок, відомості про файл і всі 216
клітинок. З --json — вихідний JSON, який читає
build, по клітинці в рядку; з --csv — те саме у
вигляді таблиці CSV для електронної таблиці, по
рядку на запис (UTF-8 з міткою BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Завантажити FILE точно так, як програма
перегляду. Для відхиленого файлу сказати, де й
чому: запис, клітинка, поле, зсув у байтах і що
там знайдено. Для файлу, що завантажується,
попередити про текст із контрастом до фону менше
4,5 : 1, про видимі клітинки без символу й текстів
і про повторювані символи.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Записати файл TBF 1.0 із джерела, яке читається
за розширенням: SOURCE.json або SOURCE.csv з
комами чи крапками з комою як роздільниками, в
UTF-8 або Windows-1252. Файл пишеться в
тимчасовий файл і перейменовується на OUT, лише
коли він повний.</translation>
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
        <translation>Намалювати вікно таблиці так, як програма
перегляду показує FILE, без екрана, в OUT за
розширенням: OUT.png — зображення розміром з
вікно, помноженим на --scale; OUT.svg і OUT.pdf
— таблиця фігурами й справжнім текстом для
друку, PDF на одній альбомній сторінці A4.
--white малює на білому замість сірого фону
вікна; --blank-captions прибирає символи, для
робочого аркуша.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Використання: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Докладніше: tbftool --help.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 або %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>аргументи</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Файли команди.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[аргументи...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 стосується %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>команду не вказано</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>неправильна кількість аргументів для %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 пікселів (вікно %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG розміром %1 x %2 пікселів</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>одна альбомна сторінка A4, таблиця %1 x %2 мм</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (клітинка %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (заголовок)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (відомості про файл)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  запис:    %1
  поле:     %2
  зсув:     %3
  знайдено: %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>клітинка %1 (запис %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>попередження: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: завантажується; видимих клітинок: %2 з %3; підпис «%4»
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: попереджень: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: відхилено: «%2»
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  місце не знайдено: можливо, файл змінився або пристрій не зміг його прочитати
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>запис %1 (відомості про файл), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>примітка: %1: %2
</translation>
    </message>
</context>
</TS>
