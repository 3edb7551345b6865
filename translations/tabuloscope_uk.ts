<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
</context>
</TS>
