<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Номер / Название</translation>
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
        <translation>Эта программа рассчитана на разрешение экрана 1024x768 или выше. При текущем разрешении %1x%2 изображение может быть не лучшим.<byte value="xd"/>
<byte value="xd"/>
Продолжить?  При выборе «Нет» откроется панель управления.</translation>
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
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: пикселей устройства на пиксель окна в PNG, от 1 до 8 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: белый фон вместо серого фона окна.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: без символов; ячейки сохраняют свои цвета.</translation>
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
        <source>%1 bytes written</source>
        <translation>записано байт: %1</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump выводит либо --json, либо --csv</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render записывает OUT.png, OUT.svg или OUT.pdf (по расширению), а не «%1»</translation>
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
        <translation>Загрузить FILE в точности как программа
просмотра. Для отвергнутого файла сказать, где и
почему: запись, ячейка, поле, смещение в байтах
и что там найдено. Для загружаемого файла
предупредить о тексте с контрастом к фону меньше
4,5 : 1, о видимых ячейках без символа и текстов
и о повторяющихся символах.</translation>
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
в OUT, только когда он полон.</translation>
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
        <translation>Нарисовать окно таблицы так, как программа
просмотра показывает FILE, без экрана, в OUT по
расширению: OUT.png — картинка размером с окно,
умноженным на --scale; OUT.svg и OUT.pdf —
таблица фигурами и настоящим текстом для печати,
PDF на одной альбомной странице A4. --white
рисует на белом вместо серого фона окна;
--blank-captions убирает символы, для рабочего
листа.</translation>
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
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 пикселей (окно %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG размером %1 x %2 пикселей</translation>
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
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: загружается; видимых ячеек: %2 из %3; подпись «%4»
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: предупреждений: %2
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
</context>
</TS>
