<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Tabulocraftor 文件 (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>制作者：%1，日期：%2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>此文件没有 TBFv1.0 文件头</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>此文件不是 TBFv1.0 格式</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>原子序数 / 名称</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>相对原子质量</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>熔点 / 沸点（凝固点）</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>电子层 / 轨道</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>相对密度</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>发现者，年份</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>同位素</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>本程序适合在 1024x768 或更高的分辨率下查看。当前分辨率 %1x%2 可能无法获得最佳效果。<byte value="xd"/>
<byte value="xd"/>
是否继续？  选择“否”将打开控制面板。</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>未找到文件 %1！</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>未找到 Tabuloscope 默认文件 DEFAULT.TBF！</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>以您想要的方式</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>此版本的 Tabuloscope（TS1.0）兼容由 TC1.0 创建的 TBFv1.0 文件</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Tabuloscope 开发者，2026 年 12 月</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>查看元素周期表！</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - 关于</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;原子序数&gt; / &lt;名称&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;相对原子质量&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;熔点&gt; / &lt;沸点&gt;（&lt;凝固点&gt;）</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;电子层&gt; / &lt;轨道&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;相对密度&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;发现者&gt;，&lt;年份&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;同位素&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;备注&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - 元素属性</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>制作者：&lt;您的姓名&gt;，日期：&lt;日期&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>元素周期表</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - 元素周期表</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>读取、检查、生成并绘制 Tabuloscope 数据文件（TBF 1.0）。</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>退出码：
  0  成功；对于 check，文件可以加载（警告不影响此结果）
  1  文件没有 TBF 1.0 文件头（check、render）
  2  格式错误：查看器拒绝该文件（check、render），某条记录
     无法读取（dump），或源文件被拒绝（build）
  3  无法打开、读取或写入某个文件，或命令行有误</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump：输出 JSON 源文件。</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump：输出供电子表格使用的 CSV 表格。</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render：PNG 的缩放倍数，1 到 8（默认 1）。</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render：使用白色背景而不是窗口的灰色。</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render：省略元素符号；单元格保留各自的颜色。</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>无法读取记录 %1：第 %3 字节处的 %2：%4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build 读取 SOURCE.json 或 SOURCE.csv（按扩展名，不区分大小写），而不是“%1”</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>未写入 %1</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 就是源文件本身；未写入</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>已写入 %1 字节</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump 只能输出 --json 或 --csv 之一</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render 写入 OUT.png、OUT.svg 或 OUT.pdf（按扩展名），而不是“%1”</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale 仅用于 PNG 图片；SVG 和 PDF 以矢量绘制</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale 接受 1 到 8 之间的数</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>输出文件头、文件信息和全部 216 个单元格。
使用 --json 时输出 build 读取的 JSON 源，
每行一个单元格；使用 --csv 时输出同样内容的
CSV 表格，供电子表格使用，每条记录一行
（带字节顺序标记的 UTF-8）。</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>完全按照查看器的方式加载 FILE。对于被拒绝
的文件，说明位置和原因：记录、单元格、字段、
字节偏移以及发现的内容。对于可以加载的文件，
对与背景对比度不足 4.5 : 1 的文字、没有符号
也没有文字的可见单元格以及重复的符号给出警告。</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>从源文件写出 TBF 1.0 文件，按扩展名读取源：
SOURCE.json，或以逗号或分号分隔、采用 UTF-8
或 Windows-1252 编码的 SOURCE.csv。文件先写入
临时文件，完整写好后才重命名为 OUT。</translation>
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
        <translation>按查看器显示 FILE 的样子，在屏幕外把表格窗口
绘制到 OUT，格式由扩展名决定：OUT.png 为窗口
大小乘以 --scale 的图片；OUT.svg 和 OUT.pdf
以图形和真实文字绘制表格，供打印使用，PDF 为
一页横向 A4。--white 用白色代替窗口的灰色；
--blank-captions 省略元素符号，用作练习纸。</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>子命令：</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>用法：tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>运行 tbftool --help 了解更多。</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>子命令</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 或 %2。</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>子命令的文件。</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[参数...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 属于 %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>未给出子命令</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>未知子命令“%1”</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>%1 的参数个数不对</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 像素（窗口为 %3 x %4）</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>%1 x %2 像素的 SVG</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>一页横向 A4，表格 %1 x %2 毫米</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation>（单元格 %1；%2）</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation>（文件头）</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation>（文件信息）</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  记录：%1
  字段：%2
  偏移：%3
  发现：%4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>单元格 %1（记录 %2；%3）</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>警告：%1：%2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1：可以加载；%3 个单元格中 %2 个可见；署名行“%4”
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1：%2 个警告
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1：被拒绝：“%2”
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  找不到位置：文件可能已更改，或设备无法读取它
</translation>
    </message>
</context>
</TS>
