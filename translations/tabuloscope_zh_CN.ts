<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>电子亲和能</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>标准原子量</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>某一温度下的物态</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>区</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>金属、类金属或非金属</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>按发现年代</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>无：供涂色的练习页</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1（记录 %2）</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>标题行含有 NUL 字节，就像 UTF-16 文本那样；请将文件另存为 UTF-8 或 Windows-1252 编码的 CSV</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>第一行必须是标题行，列名以逗号或分号分隔（%1, ...）</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>CSV 读取器无法启动</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>CSV 读取器出错：%1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>引号不成对：含有引号、分隔符或换行的字段要整体加引号，其中的每个引号写两次</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>引号不成对（从此处开始的带引号字段一直延续到第 %1 行）：含有引号、分隔符或换行的字段要整体加引号，其中的每个引号写两次</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>从此处开始的带引号字段始终没有闭合</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>第 %1 行，“%2”列</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>第一行必须是为各列命名的标题行</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>标题行没有给这一列命名</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>不是表格的列；各列为 %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>该列出现了两次</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>缺少“%1”列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>“%1”既不是 1 到 %2 的单元格编号，也不是“%3”、“%4”或“%5”</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>单元格没有 %1；请将此列留空（实际为“%2”）</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>该行出现了两次，第一次在第 %1 行</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>“%1”不是此行记录所在的位置（%2）；由“Cell”列决定，因此请保持“Place”不变或留空</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>标题行没有 %1；请将此列留空（实际为“%2”）</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>文件信息行没有 %1；请将此列留空（实际为“%2”）</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>应为 %1 到 %2 之间的整数，实际为“%3”</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>TBF 1.0 文件不能包含类型代码 %1（0 到 8、11；8 为文本）</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>类型 %1 的值没有内容；请将此列留空（实际为“%2”）</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>应为 1.5 或 6.02e23 这样的数字（使用小数点），或“bits”加上值的 IEEE 位，如“bits 0x7FC00000”；实际为“%1”</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>应为颜色：“#RRGGBB”（红、绿、蓝），“system: ”加系统颜色名称（如“system: window text”），或以“0x”加十六进制数字表示的文件中的值；实际为“%1”</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>没有任何单元格的行；一行包含以下列：%1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>文件以 UTF-8 字节顺序标记开头，但字节 %1 不是 UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>文件为 UTF-16；请另存为 UTF-8 或 Windows-1252 编码的 CSV</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>字节 %1 不是 UTF-8，但%2含有 UTF-8（“%3”）；请用同一种编码（UTF-8 或 Windows-1252）保存整个文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1（文件含有 NUL 字节，第一个在%2；可能是 UTF-16：请另存为 UTF-8 或 Windows-1252 编码的 CSV）</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>没有对应的行；表格中“header”、“file info 2”和“file info 3”以及全部 %n 个单元格各占一行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n 列；表格应有 %1 列：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>有 %n 个字段，而单元格行应有 %1 列：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>有 %n 个字段，而标题行列出了 %1 列</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>应为对象，实际为 %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>缺少字段“%1”</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>应为字符串，实际为 %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>未知字段“%1”</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>TBF 1.0 文件不能包含类型代码 %1（0 到 8、11）</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>应为十六进制字符串，实际为 %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>应为数字，实际为 %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>应为“0x00C0C0C0”这样的颜色（0x00BBGGRR，系统颜色为 0x800000nn），实际为 %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>应为数组，实际为 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>“%1”不是“%2”</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>记录 %1 出现了两次</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>缺少记录 %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>该单元格出现了两次</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>缺少该单元格；文件包含全部 %1 个单元格</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>应为含 %n 个字符串的数组，实际为 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>%1菜单</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>本程序适合在 1024x768 或更高的分辨率下查看。当前分辨率 %1x%2 可能无法获得最佳效果。<byte value="xd"/>
<byte value="xd"/>
是否继续？  选择“否”将打开显示设置。</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1（系统颜色 %2）</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1（系统颜色 %2，%3）</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1（红 %2，绿 %3，蓝 %4）</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1（单元格不接受：既不是 RGB 也不是系统颜色）</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（隐藏）</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1（可见）</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1（隐藏属性窗口）</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1（显示属性窗口）</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1（保持属性窗口不变）</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>无：%1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>无法读取：%1，位于字节 %2：%3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>（短于完整文件的 %1；其余部分按零读取）</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>记录 1，文件头</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>TBF 1.0 文件头</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>不是 TBF 1.0 文件头</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>记录 %1，文件信息（查看器使用的值）</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>记录 %1，文件信息</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>单元格 %1，记录 %2，%3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1，标注 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1：%n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>（文件包含的 %n 条记录；其后的内容永远不会读取）</numerusform>
        </translation>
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
        <translation>关于 Tabuloscope</translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>顶行，第 %1 列</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>网格第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>系统颜色 %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>活动标题栏</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非活动标题栏</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>窗口背景</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>窗口边框</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>菜单文字</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>窗口文字</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>标题栏文字</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>活动边框</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非活动边框</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>应用程序工作区</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>突出显示的文字</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>按钮表面</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>按钮阴影</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>灰色文字</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>按钮文字</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非活动标题栏文字</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>按钮高光</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>三维深阴影</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>三维亮色</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>提示文字</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>提示背景</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>热跟踪项</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>活动标题栏渐变</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>非活动标题栏渐变</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>菜单突出显示</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>位置 %3 的字符“%1”（U+%2）在 Windows-1252 中没有对应形式</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1，此处应为包含文件头的文本</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>第 %1 个字符是“%2”，应为“%3”</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>文本 %1：%2（文件头文本为 %3）</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>可见，但其标注、快速提示和八项文字都为空</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>%2 上的文字 %1 对比度为 %3 : 1，低于 %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>与单元格 %1 显示相同的符号</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>空（类型 0）</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>Null（类型 1）</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16 位整数 %1（类型 2）</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32 位整数 %1（类型 3）</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>单精度数 %1（类型 4）</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>双精度数 %1（类型 5）</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>以万分之一为单位的货币值 %1（类型 6）</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>日期 %1（类型 7）</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>文本 %1（类型 8）</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>布尔值 %1（类型 11）</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>类型 %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>字符串“%1”</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>含 %1 项的数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>一个对象</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>应为 %1 到 %2 之间的整数，实际为 %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>单元格 %1（记录 %2）</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>包含 U+%1，Windows-1252 中没有这个字符</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>已隐藏，但仍有快速提示或文字</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>可见，但快速提示为空</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>此表格没有一个单元格是元素：没有单元格显示元素符号，也没有单元格位于元素的位置。</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>类别数必须在 %1 到 %2 之间，而不是 %3。</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 超出了单精度数的范围（%2 到 %3）</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>Windows-1252 编码下 %n 字节，远超一条记录容纳的 %1 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>该记录至少需要 %n 字节，比一条记录容纳的 %2 字节多 %1；其文本在 Windows-1252 下共用 %3 字节，到此处已占用 %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>到此字段末尾，该记录需要 %n 字节，比一条记录容纳的 %2 字节多 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>它有 %n 个字符，文件头文本有 %1 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1（%2）：快速提示“%3”占 %n 个字符，而单元格只能容纳 %4 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>图例需要 %n 个单元格，每种颜色一个，而此表格只有 %1 个。图例单元格不显示属性窗口，位于没有元素的网格行中，就像内置表格的颜色图例那样。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>位于 %1 的图例单元格：其标注“%2”和快速提示“%3”共占 %n 个字符，而单元格只能容纳 %4 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>超过 %1 MiB：超过表格源文件允许的 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>应为“0x”加 %n 位十六进制数字（值的 IEEE 位），实际为“%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>fileInfo 中的记录 %1</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>记录快满了：已用 %1 / %n 字节，剩余 %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>署名行</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>作者(&amp;A)</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>创建日期(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>附加数字(&amp;X)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>附加数字</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>附加文字</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>附加文字(&amp;R)</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>（无作者）</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>（无日期）</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>长整数</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>双精度小数</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>是/否</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>“%1”不是 %2 到 %3 之间像 1869-03-06 这样的日期（可在后面加上像 14:30 这样的时间）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>“%1”既不是 True 也不是 False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>空标注没有文字；请先清除标注</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>Null 标注没有文字形式，查看器会拒绝包含它的文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>“%1”不是 %2 到 %3 之间、小数点后最多四位的金额，例如 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>“%1”不是 %2 到 %3 之间的数，例如 1.5 或 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>复制的单元格无法从 %1 开始放下：它们会超出网格的右边缘。请选择更靠左的单元格。</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>复制的单元格无法从 %1 开始放下：它们会超出网格的下边缘。请选择更靠上的单元格。</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>复制的单元格无法从 %1 开始放下：它们会超出网格的右边缘和下边缘。请选择更靠左上的单元格。</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>粘贴文本的第 %1 行</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>粘贴文本的第 %1 行</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1（粘贴文本的第 %2 行）</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n 行与所选的单元格（%1 个）不符；请选择同样多的单元格，或选择一个作为填充起点</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n 行无法从 %1 开始放下：从那里到网格末尾（从左到右、从上到下）只能容纳 %2 行。请选择更靠前的单元格。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>标注(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>类型(&amp;K)</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>选择颜色...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>系统颜色</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>文字颜色(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>背景颜色(&amp;B)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>快速提示(&amp;Q)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>属性窗口(&amp;P)</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>，低于 %1 : 1：难以阅读</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>不是 %1 类型的标注：%2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 不能是 %2 类型：%3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>属性窗口</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>快速提示</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>隐藏(&amp;D)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>空间</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>此单元格还剩 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>最满的单元格还剩 %n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>使用“%1”</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>使用最接近的字符</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>将表格文件能保存的最接近字符放入%1</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>标注</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>已用 %1 / %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>最多已用 %1 / %n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1，对比度 %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>按属性着色</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>属性(&amp;P)：</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>等间距</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>分位数：每类元素一样多</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>平滑色阶，不分类</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>分类(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>类别数(&amp;N)：</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis，色盲读者也适用</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis，色盲读者也适用</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>浅蓝到深蓝，适合灰度复印</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>自选两种颜色</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>色阶(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>起始(&amp;F)...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>色阶的第一种颜色</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>结束(&amp;T)...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>色阶的最后一种颜色</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>某一温度下的物态</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>温度(&amp;M)：</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>固态(&amp;O)...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>固态颜色</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>液态(&amp;L)...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>液态颜色</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>气态(&amp;G)...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>气态颜色</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>未知(&amp;K)...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>未知物态颜色</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>在快速提示中写入数值(&amp;V)</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>每个元素的快速提示给出其名称和数值：“26 Fe 铁 – 电负性 1.83”。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>色阶的第一种颜色</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>色阶的最后一种颜色</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>固态颜色</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>液态颜色</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>气态颜色</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>未知物态颜色</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>无法这样给表格着色：
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n 个元素为白色；图例的 %1 个单元格留空，供学生涂色。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>已为 %n 个元素着色；图例占用表格 %2 个图例单元格中的 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>单元格 %1（%2）</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>记录 1，文件头：%1（%2）</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>记录 %1（单元格 %2），%3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>记录 %1，%2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 的%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>位于 %1 的单元格</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>快速提示</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>属性窗口</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>附加数字</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>附加文字</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>单元格</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1：“%2”无法保存在表格文件中；请使用“%3”。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1：“%2”无法保存在表格文件中。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1：多了 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>单元格的标注、快速提示和八段文字共用 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>单元格的快速提示和八段文字共用 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>署名行的作者、日期和附加文字共用 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%n 个单元格的%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>单元格</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>所有单元格都已隐藏。请选择一个单元格，取消勾选“隐藏”，然后输入其标注。</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>在查看器中显示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>选择所有单元格(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>关于 Tabuloscope Editor(&amp;A)</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>关于 Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;创建和修改 Tabuloscope 显示的表格：标注、颜色、快速提示、属性窗口的文字和署名行。&lt;/p&gt;&lt;p&gt;保存的每张表格在查看器中的样子与这里完全相同。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>打开表格</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>无法打开“%1”：

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>保存表格</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>无法保存“%1”：

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>在查看器中显示</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>无法写入恢复副本：</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>恢复表格</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>一个恢复副本已损坏，无法打开：

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>它保留在 %1。</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>已将其另存为 %1。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>无法写入“%1”：

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>打印预览(&amp;W)...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>剪切单元格(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>复制单元格(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>粘贴单元格(&amp;P)</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>选择相似单元格(&amp;M)</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>将背景颜色相同的所有单元格加入选择</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>剪切单元格</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>粘贴单元格</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>剪贴板中没有单元格。</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>未粘贴任何内容：

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>移动单元格</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>表格(&amp;L)</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>按属性着色(&amp;P)...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>按属性着色</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>无法再次读取“%1”，表格保持不变：

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>选择列(&amp;N)</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>选择行(&amp;W)</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>选择同类单元格(&amp;F)</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>添加每个与所选单元格同样隐藏或显示、同样显示或不显示属性窗口的单元格</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>显示注释(&amp;N)</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>也列出几乎没有剩余空间的内容</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>问题（%1）</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>无法读取一份恢复副本：

%1

它会被保留，并在下次启动时再次提供。</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>；已选择 %n 个单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>已选择 %n 个单元格</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>已恢复 %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>25 °C 时的物态：固态、液态或气态</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>区：s、p、d 和 f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>金属、类金属和非金属</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>按发现年代</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>练习页：白色单元格和供涂色的图例</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>检查在表格中发现的问题；按 Enter 选择该单元格</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>没有警告</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>署名行</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>署名行（其隐藏副本）</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1：文字在其背景上难以辨认（对比度 %2 : 1，需要 %3 : 1）</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>快速提示</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>附加文字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>“%1”无法保存在表格文件中</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>字符 U+%1 无法保存在表格文件中</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1：快速提示为空</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1：单元格可见但为空</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1：单元格已隐藏但仍有文字</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1：标注“%2”重复</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1：已满，没有剩余字符</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1：将满，还剩 %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>关闭前保存对“%1”的更改吗？</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>未保存的更改将会丢失。</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>新建表格</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>打开表格</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>表格 (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF 文件 (*.tbf *.TBF);;CSV 源文件 (*.csv *.CSV);;JSON 源文件 (*.json *.JSON);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>表格另存为</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>TBF 文件 (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>页面的 PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>表格的 SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>CSV 表格，同 tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>JSON 源文件，同 tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>白色背景(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>空白标注（练习页）(&amp;B)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>窗口中灰色的地方变为白色；单元格保留各自的颜色。</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>恢复表格</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>“恢复”会打开表格，并带上所有尚未保存的更改。“丢弃”会删除这些更改。</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>丢弃(&amp;D)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>浏览(&amp;R)...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>文件(&amp;I)：</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>页面大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>方向(&amp;O)：</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>白色背景</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>空白标注</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>新表格的起点：</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>元素周期表(&amp;P)</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 种元素及其颜色、快速提示和文字，与查看器中显示的一样。</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>周期表布局，仅元素符号(&amp;S)</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>118 种元素的符号位于各自位置，单一颜色，每个元素以名称作为快速提示，没有文字：可作练习页，或作为您自己数据的起点。</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>空白表格(&amp;B)</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>所有单元格都隐藏：选择一个单元格，取消勾选“隐藏”，然后输入其标注。</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>图库中的趋势表(&amp;T)</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>按某一属性着色的元素周期表，附带图例：可直接展示、打印或修改。</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>图库表格</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>保存表格</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>“%1”自打开或上次保存以来已在磁盘上被更改，可能是在另一个编辑器中。</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>“覆盖”会用此版本替换那个版本。“另存为”会同时保留两者。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>文件已更改</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>“%1”已在磁盘上被更改，可能是在另一个编辑器中。</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>“重新加载”显示文件现在的样子；“撤销”可找回您未保存的更改。“保留我的版本”让表格保持此处的样子。</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>“重新加载”显示文件现在的样子。“保留我的版本”让表格保持此处的样子。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>保留我的版本(&amp;K)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>“%1”已存在。</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>要替换它吗？其现有内容将丢失。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>网页 (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>练习页栏线(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>填充(&amp;L)：</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>元素不显示符号；族序号、标记和颜色图例保留其标注。</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>一行标题，一行供学生填写姓名、班级和日期，网格旁标出周期序号。</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>练习页标题</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>表格的署名行</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>与表格相同</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>浅色填充，复印件上可书写</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>仅轮廓，无填充</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>编辑器在保存“%1”之前已退出。其更改已按 %2 %3 时的状态保留。</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>编辑器在保存文件夹 %2 中的“%1”之前已退出。其更改已按 %3 %4 时的状态保留。</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>练习页栏线</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>标题：表格的署名行</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>练习页的标题行；留空则用表格的署名行。</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>浅色填充</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>仅轮廓</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>文件头没有结尾</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>不是恢复副本</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>第 %1 行不以“%2”开头</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>第 3 行既不是 yes 也不是 no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>第 4 行没有时间</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>无法锁定 %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>第 5 行没有描述文件</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>查看器 %1 未安装。</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>无法创建临时副本：%1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>无法启动查看器 %1。</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>姓名 ____________ 班级 ______ 日期 ________</translation>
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render：使用白色背景而不是窗口的灰色。</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump 只能输出 --json 或 --csv 之一</translation>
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
对与背景对比度不足 4.5 : 1 的文字、没有标注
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
    <message>
        <source>record %1 (file information), %2</source>
        <translation>记录 %1（文件信息），%2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>注：%1：%2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render：PNG 中每个窗口像素对应的设备像素，
1 到 8（默认 1）；colour-by：色阶。</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render：省略元素符号（显示属性窗口的单元格）；
其他单元格保留标注。除非指定 --no-worksheet，
否则加上练习页栏线。</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render：练习页栏线：一行标题，一行填写姓名、
班级和日期，网格左侧标出周期序号。</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render：--blank-captions，但不加练习页栏线。</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render：练习页的标题行（默认为表格的署名行）；
加上练习页栏线。</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render：无填充：白底上的黑色边框和黑色标注，适合复印。</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render：将每种填充调浅，直到其上的黑色与窗口
灰色上的黑色对比度相同；标注为黑色。</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render：整个窗口（含菜单栏）的 PNG，
与用户看到的一样（用于文档）。</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by：3 到 9 个类别（默认 5），或 smooth。</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by：每类元素数相等，而非间距相等。</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state：温度，25C 或 298K（默认 25C）。</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by：在每个元素的快速提示中写入数值。</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>练习页（元素单元格：%1，图例单元格：%2）</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>按 %1 着色（元素单元格：%2，图例单元格：%3）</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render 按扩展名写入 OUT.png、OUT.svg、OUT.pdf 或 OUT.html，而不是“%1”</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions 仅用于 PNG、SVG 和 PDF；网页会显示表格的全部文字</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline 和 --light-fills 不能同时使用</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet 和 --no-worksheet 不能同时使用</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window 仅用于 PNG 图片</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window 按原样绘制窗口；练习页栏线属于表格本身的图片</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by 不认识属性“%1”；可用：%2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 不能与属性 %2 一起使用</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes 接受 %1 到 %2 之间的数字，或 smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles 用于分类；平滑色阶没有类别</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale 接受 %1，或形如 #RRGGBB:#RRGGBB 的两种颜色（从最低到最高）</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature 接受以摄氏度或开尔文表示、不低于绝对零度的温度：25C、-40C、298K</translation>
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
        <translation>按查看器显示 FILE 的样子在屏幕外绘制表格，
按扩展名写入 OUT：OUT.png 为窗口客户区的图片
（--window：整个窗口，含菜单栏），乘以
--scale；OUT.svg 和 OUT.pdf 为供打印的图形和
真实文字，PDF 在一页 A4 横向纸上；OUT.html
为一个网页，在任何浏览器中都像查看器一样工作。
--white 用白色代替窗口的灰色作底；
--blank-captions 省略元素符号，用于带标题行
（--title）、学生姓名行和周期序号的练习页；
--outline 不画填充，--light-fills 画浅色填充，
适合复印。</translation>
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
        <translation>按 PROPERTY 为 IN 的元素单元格着色，并将图例
单元格（没有元素的行中不显示属性窗口的单元
格）作为图例；像 build 一样写入 OUT。
PROPERTY 为以下之一：electronegativity、
covalent-radius、ionisation-energy、
electron-affinity、density、melting-point、
boiling-point、atomic-weight、state、block、
metals、discovery 或 none（供涂色的练习页）。
--classes：3 到 9（默认 5）或 smooth；
--quantiles：每类数量相等；--scale：viridis
（默认）、cividis、blues 或 #RRGGBB:#RRGGBB；
--temperature 用于 state（默认 25C）。退出码
2：图例或某个快速提示放不下，OUT 保持不变。</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>未写入 %1：查看器会拒绝它</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>已写入 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n 像素（窗口为 %2 x %3）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>%n 字节的网页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n 像素的 SVG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1：可以加载；%n 个单元格中 %2 个可见；署名行“%3”
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1：%n 个警告
</numerusform>
        </translation>
    </message>
</context>
</TS>
