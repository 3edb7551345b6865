<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Електронегативність</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Ковалентний радіус</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Перша енергія йонізації</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Спорідненість до електрона</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Густина</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавлення</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Температура кипіння</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Стандартна атомна маса</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Агрегатний стан за температури</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Метал, металоїд чи неметал</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Відкриття за епохами</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Немає: робочий аркуш для розфарбовування</translation>
    </message>
</context>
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
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>клітинка не має %1; залиште цей стовпець порожнім (знайдено «%2»)</translation>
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
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>для нього немає рядка; таблиця має рядок для «header», для «file info 2» і «file info 3» та для кожної з %n клітинки</numerusform>
            <numerusform>для нього немає рядка; таблиця має рядок для «header», для «file info 2» і «file info 3» та для кожної з %n клітинок</numerusform>
            <numerusform>для нього немає рядка; таблиця має рядок для «header», для «file info 2» і «file info 3» та для кожної з %n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n стовпець; у таблиці їх %1: %2</numerusform>
            <numerusform>%n стовпці; у таблиці їх %1: %2</numerusform>
            <numerusform>%n стовпців; у таблиці їх %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n поле, а в рядку клітинки %1 стовпців: %2</numerusform>
            <numerusform>%n поля, а в рядку клітинки %1 стовпців: %2</numerusform>
            <numerusform>%n полів, а в рядку клітинки %1 стовпців: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n поле, а стовпців у рядку заголовків — %1</numerusform>
            <numerusform>%n поля, а стовпців у рядку заголовків — %1</numerusform>
            <numerusform>%n полів, а стовпців у рядку заголовків — %1</numerusform>
        </translation>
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
        <translation>очікувався об’єкт, знайдено %1</translation>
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
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>очікувався масив із %n рядка, знайдено %1</numerusform>
            <numerusform>очікувався масив із %n рядків, знайдено %1</numerusform>
            <numerusform>очікувався масив із %n рядків, знайдено %1</numerusform>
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
        <translation>Порядк. номер / Назва</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Ця програма розрахована на роздільність екрана 1024x768 або вищу. За поточної роздільності %1x%2 зображення може бути не найкращим.<byte value="xd"/>
<byte value="xd"/>
Продовжити?  Якщо вибрати «Ні», відкриються налаштування екрана.</translation>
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
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(коротший за %1 повного файлу; решта читається як нулі)</translation>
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
        <translation>%1, напис %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n байт</numerusform>
            <numerusform>%1: %n байти</numerusform>
            <numerusform>%1: %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(файл містить %n запис; усе, що після них, ніколи не читається)</numerusform>
            <numerusform>(файл містить %n записи; усе, що після них, ніколи не читається)</numerusform>
            <numerusform>(файл містить %n записів; усе, що після них, ніколи не читається)</numerusform>
        </translation>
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
        <translation>Про програму Tabuloscope</translation>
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
        <translation>Автор: &lt;ваше ім’я&gt;, дата: &lt;дата&gt;</translation>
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
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Системний колір %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Смуга прокручування</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Заголовок активного вікна</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Заголовок неактивного вікна</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Тло вікна</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Рамка вікна</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Текст меню</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Текст вікна</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Текст заголовка</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Межа активного вікна</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Межа неактивного вікна</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Робоча область програми</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Виділений текст</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Поверхня кнопки</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Тінь кнопки</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Сірий текст</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Текст кнопки</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Текст заголовка неактивного вікна</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Підсвічування кнопки</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Темна тінь 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Світла частина 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Текст підказки</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Тло підказки</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Елемент під вказівником</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Градієнт заголовка активного вікна</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Градієнт заголовка неактивного вікна</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Виділення меню</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Смуга меню</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>символу «%1» (U+%2) у позиції %3 немає у Windows-1252</translation>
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
        <translation>показує той самий символ, що й клітинка %1</translation>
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
        <translation>масив (елементів: %1)</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>об’єкт</translation>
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
        <source>hidden, but still holds a quick info or texts</source>
        <translation>прихована, але досі містить підказку або тексти</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>видима, але підказка порожня</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Жодна клітинка цієї таблиці не є елементом: жодна не показує символ елемента й не стоїть на місці елемента.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Кількість класів має бути від %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 виходить за межі числа одинарної точності, від %2 до %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n байт у Windows-1252, набагато більше за %1, які вміщує запис</numerusform>
            <numerusform>%n байти у Windows-1252, набагато більше за %1, які вміщує запис</numerusform>
            <numerusform>%n байтів у Windows-1252, набагато більше за %1, які вміщує запис</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>запису потрібно щонайменше %n байт, на %1 більше за %2, які вміщує запис; його тексти ділять %3 байтів у Windows-1252 і до цього місця займають %4</numerusform>
            <numerusform>запису потрібно щонайменше %n байти, на %1 більше за %2, які вміщує запис; його тексти ділять %3 байтів у Windows-1252 і до цього місця займають %4</numerusform>
            <numerusform>запису потрібно щонайменше %n байтів, на %1 більше за %2, які вміщує запис; його тексти ділять %3 байтів у Windows-1252 і до цього місця займають %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>запису потрібно %n байт до кінця цього поля, на %1 більше за %2, які вміщує запис</numerusform>
            <numerusform>запису потрібно %n байти до кінця цього поля, на %1 більше за %2, які вміщує запис</numerusform>
            <numerusform>запису потрібно %n байтів до кінця цього поля, на %1 більше за %2, які вміщує запис</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>у ньому %n символ, у тексті заголовка %1</numerusform>
            <numerusform>у ньому %n символи, у тексті заголовка %1</numerusform>
            <numerusform>у ньому %n символів, у тексті заголовка %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): підказка «%3» займає %n символ, а в клітинці є місце для %4.</numerusform>
            <numerusform>%1 (%2): підказка «%3» займає %n символи, а в клітинці є місце для %4.</numerusform>
            <numerusform>%1 (%2): підказка «%3» займає %n символів, а в клітинці є місце для %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>Легенді потрібна %n клітинка, по одній на кожен колір, а в цій таблиці їх %1. Клітинки легенди не показують вікна властивостей і стоять у рядку сітки без елементів, як легенда кольорів у вбудованій таблиці.</numerusform>
            <numerusform>Легенді потрібні %n клітинки, по одній на кожен колір, а в цій таблиці їх %1. Клітинки легенди не показують вікна властивостей і стоять у рядку сітки без елементів, як легенда кольорів у вбудованій таблиці.</numerusform>
            <numerusform>Легенді потрібно %n клітинок, по одній на кожен колір, а в цій таблиці їх %1. Клітинки легенди не показують вікна властивостей і стоять у рядку сітки без елементів, як легенда кольорів у вбудованій таблиці.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>Клітинка легенди %1: її напис «%2» і підказка «%3» займають %n символ, а в клітинці є місце для %4.</numerusform>
            <numerusform>Клітинка легенди %1: її напис «%2» і підказка «%3» займають %n символи, а в клітинці є місце для %4.</numerusform>
            <numerusform>Клітинка легенди %1: її напис «%2» і підказка «%3» займають %n символів, а в клітинці є місце для %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>більше %1 МіБ: більше за %n байт, найбільший розмір джерела таблиці</numerusform>
            <numerusform>більше %1 МіБ: більше за %n байти, найбільший розмір джерела таблиці</numerusform>
            <numerusform>більше %1 МіБ: більше за %n байтів, найбільший розмір джерела таблиці</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>очікувалося «0x» і %n шістнадцяткова цифра (біти IEEE значення), знайдено «%1»</numerusform>
            <numerusform>очікувалося «0x» і %n шістнадцяткові цифри (біти IEEE значення), знайдено «%1»</numerusform>
            <numerusform>очікувалося «0x» і %n шістнадцяткових цифр (біти IEEE значення), знайдено «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>запис %1 у fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>запис майже заповнений: зайнято %1 з %n байта, лишилося %2</numerusform>
            <numerusform>запис майже заповнений: зайнято %1 з %n байтів, лишилося %2</numerusform>
            <numerusform>запис майже заповнений: зайнято %1 з %n байтів, лишилося %2</numerusform>
        </translation>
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
        <source>Ext&amp;ra text</source>
        <translation>Додатковий т&amp;екст</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(без автора)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(без дати)</translation>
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
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«%1» — не дата від %2 до %3 на зразок 1869-03-06 (після неї можна вказати час, наприклад 14:30)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«%1» — не True і не False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>порожній напис не має тексту; спершу очистіть напис</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>напис Null не має текстової форми, і переглядач відкидає файл із таким написом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>«%1» — не сума від %2 до %3 з не більш як чотирма цифрами після коми, як-от 12,5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>«%1» — не число від %2 до %3, як-от 1,5 або 6,02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Скопійовані клітинки не вміщуються, починаючи з %1: вони вийшли б за правий край сітки. Виберіть клітинку лівіше.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Скопійовані клітинки не вміщуються, починаючи з %1: вони вийшли б за нижній край сітки. Виберіть клітинку вище.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Скопійовані клітинки не вміщуються, починаючи з %1: вони вийшли б за правий і нижній краї сітки. Виберіть клітинку лівіше й вище.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>рядок %1 вставленого тексту</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Рядок %1 вставленого тексту</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (рядок %2 вставленого тексту)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n рядок не підходить до виділених клітинок (%1); виділіть стільки ж клітинок або одну, з якої почати</numerusform>
            <numerusform>%n рядки не підходять до виділених клітинок (%1); виділіть стільки ж клітинок або одну, з якої почати</numerusform>
            <numerusform>%n рядків не підходять до виділених клітинок (%1); виділіть стільки ж клітинок або одну, з якої почати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n рядок не вміщується, починаючи з %1: від цього місця до кінця сітки, зліва направо й згори донизу, є місце для %2. Виберіть клітинку ближче до початку.</numerusform>
            <numerusform>%n рядки не вміщуються, починаючи з %1: від цього місця до кінця сітки, зліва направо й згори донизу, є місце для %2. Виберіть клітинку ближче до початку.</numerusform>
            <numerusform>%n рядків не вміщуються, починаючи з %1: від цього місця до кінця сітки, зліва направо й згори донизу, є місце для %2. Виберіть клітинку ближче до початку.</numerusform>
        </translation>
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
        <source>, less than %1 : 1: hard to read</source>
        <translation>, менше %1 : 1: важко читати</translation>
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
    <message>
        <source>Room</source>
        <translation>Місце</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>У цій клітинці лишився %n символ</numerusform>
            <numerusform>У цій клітинці лишилося %n символи</numerusform>
            <numerusform>У цій клітинці лишилося %n символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>У найповнішій клітинці лишився %n символ</numerusform>
            <numerusform>У найповнішій клітинці лишилося %n символи</numerusform>
            <numerusform>У найповнішій клітинці лишилося %n символів</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Використати «%1»</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Використати найближчі символи</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Вставляє в %1 найближчі символи, які може містити файл таблиці</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>напис</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>Використано %1 з %n символу</numerusform>
            <numerusform>Використано %1 з %n символів</numerusform>
            <numerusform>Використано %1 з %n символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>Використано до %1 з %n символу</numerusform>
            <numerusform>Використано до %1 з %n символів</numerusform>
            <numerusform>Використано до %1 з %n символів</numerusform>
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
        <translation>Розфарбувати за властивістю</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Властивість:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Рівні інтервали</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Квантилі: порівну елементів у кожному</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Плавна шкала, без класів</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Класи:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>Кі&amp;лькість класів:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, зокрема для людей з порушенням кольоросприйняття</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, зокрема для людей з порушенням кольоросприйняття</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Від світло- до темно-синього, для копій у відтінках сірого</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Два кольори на мій вибір</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>Колірна &amp;шкала:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>В&amp;ід...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Перший колір шкали</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;До...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Останній колір шкали</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Агрегатний стан за температури</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Одиниця температури</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Температура:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>Тв&amp;ердий...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Колір твердого стану</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Рідкий...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Колір рідкого стану</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Газоподібний...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Колір газоподібного стану</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>&amp;Невідомий...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Колір невідомого стану</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Кольори:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Додати &amp;значення до підказки</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Підказка кожного елемента називає його й подає значення: «26 Fe Залізо – електронегативність 1,83».</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Перший колір шкали</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Останній колір шкали</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Колір твердого стану</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Колір рідкого стану</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Колір газоподібного стану</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Колір невідомого стану</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Таблицю не можна так розфарбувати:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n елемент залишено білим; клітинки легенди (%1) порожні, щоб учні їх розфарбували.</numerusform>
            <numerusform>%n елементи залишено білими; клітинки легенди (%1) порожні, щоб учні їх розфарбували.</numerusform>
            <numerusform>%n елементів залишено білими; клітинки легенди (%1) порожні, щоб учні їх розфарбували.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>Розфарбовано %n елемент; легенда займає %1 з %2 клітинок легенди таблиці.</numerusform>
            <numerusform>Розфарбовано %n елементи; легенда займає %1 з %2 клітинок легенди таблиці.</numerusform>
            <numerusform>Розфарбовано %n елементів; легенда займає %1 з %2 клітинок легенди таблиці.</numerusform>
        </translation>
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
        <source>Move</source>
        <translation>Переміщення</translation>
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
        <translation>клітинка %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Прихована</translation>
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
        <source>Quick info</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Вікно властивостей</translation>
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
        <source>Cells</source>
        <translation>Клітинки</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: «%2» не можна зберегти у файлі таблиці; використайте «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: «%2» не можна зберегти у файлі таблиці.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: на %n символ більше, ніж можна.</numerusform>
            <numerusform>%1: на %n символи більше, ніж можна.</numerusform>
            <numerusform>%1: на %n символів більше, ніж можна.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Напис, підказка й вісім текстів клітинки мають спільно %n символ.</numerusform>
            <numerusform>Напис, підказка й вісім текстів клітинки мають спільно %n символи.</numerusform>
            <numerusform>Напис, підказка й вісім текстів клітинки мають спільно %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Підказка й вісім текстів клітинки мають спільно %n символ.</numerusform>
            <numerusform>Підказка й вісім текстів клітинки мають спільно %n символи.</numerusform>
            <numerusform>Підказка й вісім текстів клітинки мають спільно %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Автор, дата й додатковий текст рядка автора мають спільно %n символ.</numerusform>
            <numerusform>Автор, дата й додатковий текст рядка автора мають спільно %n символи.</numerusform>
            <numerusform>Автор, дата й додатковий текст рядка автора мають спільно %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 (%n клітинка)</numerusform>
            <numerusform>%1 (%n клітинки)</numerusform>
            <numerusform>%1 (%n клітинок)</numerusform>
        </translation>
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
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Усі клітинки приховані. Виберіть клітинку, зніміть позначку «Прихована» і введіть її напис.</translation>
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
    <message>
        <source>Tab&amp;le</source>
        <translation>Табли&amp;ця</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Розфарбувати за &amp;властивістю...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Розфарбувати за властивістю</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>«%1» не вдається прочитати знову, і таблиця лишається як є:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Виділити ст&amp;овпець</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Виділити ря&amp;док</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Виділити клітинки того ж &amp;типу</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Додає кожну клітинку, яка, як і виділена, прихована чи показана й показує чи приховує вікно властивостей</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Показувати &amp;примітки</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Також показує те, у чому майже не лишилося місця</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Проблеми (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Не вдається прочитати копію для відновлення:

%1

Її збережено й буде запропоновано знову під час наступного запуску.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; виділено %n клітинку</numerusform>
            <numerusform>; виділено %n клітинки</numerusform>
            <numerusform>; виділено %n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>Виділено %n клітинку</numerusform>
            <numerusform>Виділено %n клітинки</numerusform>
            <numerusform>Виділено %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>Відновлено: %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Електронегативність</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Ковалентний радіус</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Перша енергія йонізації</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Густина</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавлення</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Агрегатний стан за 25 °C: твердий, рідкий чи газоподібний</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Блоки: s, p, d і f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Метали, металоїди й неметали</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Відкриття за епохами</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Робочий аркуш: білі клітинки й легенда для розфарбовування</translation>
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
        <translation>Що перевірки знаходять у таблиці; Enter виділяє клітинку</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Проблем не знайдено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Попереджень немає</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Рядок автора</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Рядок автора (його прихована копія)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: текст важко читати на його тлі (контраст %2 : 1, потрібно %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Підказка</translation>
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
        <source>Extra text</source>
        <translation>Додатковий текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>«%1» не можна зберегти у файлі таблиці</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>символ U+%1 не можна зберегти у файлі таблиці</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: підказка порожня</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: клітинка видима, але порожня</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: клітинка прихована, але досі містить тексти</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: той самий напис «%2»</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: заповнено, символів не лишилося</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: майже заповнено, лишився %n символ</numerusform>
            <numerusform>%1: майже заповнено, лишилося %n символи</numerusform>
            <numerusform>%1: майже заповнено, лишилося %n символів</numerusform>
        </translation>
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
        <translation>&amp;Порожні написи (робочий аркуш)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Біле там, де вікно сіре; клітинки зберігають свої кольори.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Відновити таблицю</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«Відновити» відкриває таблицю з усіма ще не збереженими змінами. «Відкинути» видаляє ці зміни.</translation>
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
    <message>
        <source>Start the new table from:</source>
        <translation>Почати нову таблицю з:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>&amp;Періодичної таблиці</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 елементів з їхніми кольорами, підказками й текстами, як їх показує переглядач.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Розкладки періодичної таблиці, лише си&amp;мволи</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Символи 118 елементів на своїх місцях, одним кольором, назва кожного — у підказці, без текстів: робочий аркуш або основа для ваших даних.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>П&amp;орожньої таблиці</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Усі клітинки приховані: виберіть клітинку, зніміть позначку «Прихована» і введіть її напис.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Таблиці &amp;трендів із галереї</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Періодична таблиця, розфарбована за властивістю, з легендою: готова, щоб показати, надрукувати чи змінити.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Таблиця з галереї</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Зберегти таблицю</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>«%1» змінився на диску після відкриття чи останнього збереження, можливо, в іншому редакторі.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>«Перезаписати» замінить ту версію цією. «Зберегти як» збереже обидві.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Файл змінено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>«%1» змінився на диску, можливо, в іншому редакторі.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>«Перезавантажити» покаже файл таким, яким він є зараз; «Скасувати» поверне ваші незбережені зміни. «Залишити мою версію» лишить таблицю такою, як тут.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>«Перезавантажити» покаже файл таким, яким він є зараз. «Залишити мою версію» лишить таблицю такою, як тут.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезавантажити</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Залишити мою версію</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Замінити файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>«%1» вже існує.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Замінити його? Те, що в ньому зараз, буде втрачено.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;мінити</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Вебсторінка (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>&amp;Лінії робочого аркуша</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Зал&amp;ивки:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Елементи втрачають символи; номери груп, позначки й легенда кольорів зберігають свої написи.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Рядок заголовка, рядок для імені учня, класу й дати та номери періодів біля сітки.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Заголовок робочого аркуша</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>Рядок автора таблиці</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Заливки</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Як у таблиці</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Світлі заливки, на копії можна писати</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Лише контури, без заливок</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>Редактор завершив роботу до збереження «%1». Його зміни збережено в тому вигляді, в якому вони були %2 о %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>Редактор завершив роботу до збереження «%1» у теці %2. Його зміни збережено в тому вигляді, в якому вони були %3 о %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Малювання</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Лінії робочого аркуша</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Заголовок: рядок автора таблиці</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>Рядок заголовка робочого аркуша; порожній — рядок автора таблиці.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Світлі заливки</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Лише контури</translation>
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
    <message>
        <source>line 5 does not describe a file</source>
        <translation>рядок 5 не описує файл</translation>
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
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Ім’я ____________ Клас ______ Дата ________</translation>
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
  2  помилка формату: переглядач відхиляє файл (check, render),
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: біле тло замість сірого тла вікна.</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump виводить або --json, або --csv</translation>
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
        <translation>Завантажити FILE точно так, як це робить
переглядач. Для відхиленого файлу сказати, де й
чому: запис, клітинка, поле, зсув у байтах і що
там знайдено. Для файлу, що завантажується,
попередити про текст із контрастом до фону менше
4,5 : 1, про видимі клітинки без напису й текстів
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
коли його повністю записано.</translation>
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
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: пікселів пристрою на піксель вікна в PNG, від 1 до 8 (типово 1); colour-by: колірна шкала.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: без символів елементів (клітинок, що показують вікно властивостей); решта клітинок зберігає свої написи. Додає лінії робочого аркуша, якщо немає --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: лінії робочого аркуша: рядок заголовка, рядок для імені, класу й дати та номери періодів ліворуч від сітки.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions без ліній робочого аркуша.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: рядок заголовка робочого аркуша (типово рядок автора таблиці); додає лінії робочого аркуша.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: без заливок: чорні межі й чорні написи на білому, для копіювального апарата.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: кожну заливку освітлено, доки чорне на ній не матиме такого контрасту, як чорне на сірому тлі вікна; написи чорні.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: PNG усього вікна разом зі смугою меню, як його бачить користувач (для документації).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: від 3 до 9 класів (типово 5) або smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: класи з однаковою кількістю елементів, а не однаковою шириною.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: температура, 25C або 298K (типово 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: значення в підказці кожного елемента.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>робочий аркуш (клітинки елементів: %1, клітинки легенди: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>розфарбовано за властивістю %1 (клітинки елементів: %2, клітинки легенди: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render записує OUT.png, OUT.svg, OUT.pdf або OUT.html (за розширенням), а не «%1»</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions стосується PNG, SVG і PDF; вебсторінка показує всі тексти таблиці</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline і --light-fills виключають одне одного</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet і --no-worksheet виключають одне одного</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window стосується лише зображень PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window малює вікно як є; лінії робочого аркуша належать до власного зображення таблиці</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by не знає властивості «%1»; можливі: %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 не поєднується з властивістю %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes приймає число від %1 до %2 або smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles утворює класи; плавна шкала їх не має</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale приймає %1 або два кольори як #RRGGBB:#RRGGBB (від найменшого до найбільшого)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature приймає температуру в градусах Цельсія або кельвінах, не нижчу за абсолютний нуль: 25C, -40C, 298K</translation>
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
        <translation>Намалювати таблицю так, як переглядач показує
FILE, поза екраном, в OUT за розширенням:
OUT.png — зображення клієнтської області вікна
(--window: усе вікно разом зі смугою меню),
помножене на --scale; OUT.svg і OUT.pdf —
таблиця як фігури й справжній текст для друку,
PDF на одній сторінці A4 альбомної орієнтації;
OUT.html — одна вебсторінка, що працює як
переглядач у будь-якому браузері. --white
малює на білому замість сірого тла вікна;
--blank-captions пропускає символи елементів,
для робочого аркуша з рядком заголовка
(--title), рядком для імені учня та номерами
періодів; --outline малює без заливок,
--light-fills — зі світлими, для копіювання.</translation>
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
        <translation>Розфарбувати клітинки елементів IN за
властивістю PROPERTY, а клітинки легенди
(клітинки без вікна властивостей у рядках без
елементів) — як її легенду; записати OUT, як
це робить build. PROPERTY — одне з:
electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery або none
(робочий аркуш для розфарбовування).
--classes: від 3 до 9 (типово 5) або smooth;
--quantiles: класи з однаковою кількістю;
--scale: viridis (типово), cividis, blues або
#RRGGBB:#RRGGBB; --temperature для state
(типово 25C). Код завершення 2: легенда або
підказка не вміщується, і OUT не змінено.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 не записано: переглядач його відхилив би</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>записано %n байт</numerusform>
            <numerusform>записано %n байти</numerusform>
            <numerusform>записано %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n піксель (вікно %2 x %3)</numerusform>
            <numerusform>%1 x %n пікселі (вікно %2 x %3)</numerusform>
            <numerusform>%1 x %n пікселів (вікно %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>вебсторінка на %n байт</numerusform>
            <numerusform>вебсторінка на %n байти</numerusform>
            <numerusform>вебсторінка на %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG розміром %1 x %n піксель</numerusform>
            <numerusform>SVG розміром %1 x %n пікселі</numerusform>
            <numerusform>SVG розміром %1 x %n пікселів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: завантажується; видимих клітинок: %2 з %n; рядок автора «%3»
</numerusform>
            <numerusform>%1: завантажується; видимих клітинок: %2 з %n; рядок автора «%3»
</numerusform>
            <numerusform>%1: завантажується; видимих клітинок: %2 з %n; рядок автора «%3»
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n попередження
</numerusform>
            <numerusform>%1: %n попередження
</numerusform>
            <numerusform>%1: %n попереджень
</numerusform>
        </translation>
    </message>
</context>
</TS>
