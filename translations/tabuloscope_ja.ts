<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>電気陰性度</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共有結合半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一イオン化エネルギー</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>電子親和力</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>融点</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>標準原子量</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>ある温度での状態</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>金属・半金属・非金属</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>発見の時代</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>なし: 色を塗るワークシート</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1（レコード %2）</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>ヘッダー行に UTF-16 のテキストのような NUL バイトがあります。ファイルを UTF-8 または Windows-1252 の CSV として保存してください</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>1 行目は、列名をコンマまたはセミコロンで区切ったヘッダー行でなければなりません（%1, ...）</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>CSV リーダーを開始できませんでした</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>CSV リーダーが失敗しました: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>引用符の対応が取れていません。引用符・区切り文字・改行を含むフィールドは全体を引用符で囲み、中の引用符は二重にします</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>引用符の対応が取れていません（ここで始まる引用符付きフィールドが %1 行目まで続いています）。引用符・区切り文字・改行を含むフィールドは全体を引用符で囲み、中の引用符は二重にします</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>ここで始まる引用符付きフィールドが閉じられていません</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>%1 行目、「%2」列</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>1 行目は列名を並べたヘッダー行でなければなりません</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>ヘッダー行でこの列に名前がありません</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>表の列ではありません。列は次のとおりです: %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>列が 2 回あります</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>「%1」列がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>「%1」は 1 から %2 までのセル番号でも、「%3」、「%4」、「%5」のいずれでもありません</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>セルには %1 がありません。この列は空にしてください（「%2」がありました）</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>行が 2 回あります。最初は %1 行目です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>「%1」はこの行のレコードの位置（%2）ではありません。位置は「Cell」列で決まるので、「Place」はそのままにするか空にしてください</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>ヘッダー行には %1 がありません。この列は空にしてください（「%2」がありました）</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>ファイル情報の行には %1 がありません。この列は空にしてください（「%2」がありました）</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>%1 から %2 までの整数が必要ですが、「%3」でした</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>型コード %1 は TBF 1.0 ファイルに格納できません（0 から 8、11。8 はテキスト）</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>型 %1 の値には内容がありません。この列は空にしてください（「%2」がありました）</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>1.5 や 6.02e23 のような数値（小数点はピリオド）、または「bits」と値の IEEE ビット（「bits 0x7FC00000」など）が必要ですが、「%1」でした</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>色が必要です:「#RRGGBB」（赤・緑・青）、「system: 」とシステムカラー名（「system: window text」など）、またはファイル内の値を「0x」と 16 進数字で。実際は「%1」でした</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>セルの行がありません。行には次の列があります: %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>UTF-8 のバイト順マークで始まるファイルですが、バイト %1 は UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>ファイルは UTF-16 です。UTF-8 または Windows-1252 の CSV として保存してください</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>バイト %1 は UTF-8 ではありませんが、%2 には UTF-8 があります（「%3」）。ファイル全体を UTF-8 か Windows-1252 のどちらか一方で保存してください</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1（ファイルに NUL バイトがあり、最初は %2 です。UTF-16 かもしれません。UTF-8 または Windows-1252 の CSV として保存してください）</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>対応する行がありません。表には「header」、「file info 2」、「file info 3」と %n 個のセルそれぞれに 1 行ずつ必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n 列あります。表の列は %1 列です: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>フィールドが %n 個ですが、セルの行は %1 列です: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>フィールドが %n 個ですが、ヘッダー行は %1 列です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Tabulocraftor ファイル (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>オブジェクトが必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>フィールド「%1」がありません</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>文字列が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>不明なフィールド「%1」</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>型コード %1 は TBF 1.0 ファイルに格納できません（0 から 8、11）</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>16 進数の文字列が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>数値が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>「0x00C0C0C0」のような色（0x00BBGGRR、システムカラーは 0x800000nn）が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>配列が必要ですが、%1 でした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>「%1」は「%2」ではありません</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>レコード %1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>レコード %1 がありません</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>セルが 2 回指定されています</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>セルがありません。ファイルには %1 個すべてのセルがあります</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>%n 個の文字列の配列が必要ですが、%1 でした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>%1 メニュー</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>作成者: %1、作成日: %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>このファイルには TBFv1.0 のヘッダーがありません</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>このファイルは TBFv1.0 形式ではありません</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>原子番号 / 名称</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>融点 / 沸点（凝固点）</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>電子殻 / 軌道</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>比重</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>発見者、発見年</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>同位体</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>備考</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>このプログラムは 1024x768 以上の解像度での表示を想定しています。現在の解像度 %1x%2 では最適に表示されない可能性があります。<byte value="xd"/>
<byte value="xd"/>
続行しますか？  [いいえ] を選ぶと画面の設定が開きます。</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>ファイル %1 が見つかりません!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>ファイル %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Tabuloscope の既定のファイル DEFAULT.TBF が見つかりません!</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1（システムカラー %2）</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1（システムカラー %2、%3）</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1（赤 %2、緑 %3、青 %4）</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1（セルでは使えません: RGB でもシステムカラーでもありません）</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（非表示）</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1（表示）</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1（プロパティウィンドウを隠す）</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1（プロパティウィンドウを表示する）</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1（プロパティウィンドウはそのまま）</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>なし: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>読み取れません: バイト %2 の %1: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>（完全なファイルの %1 より短いため、残りはゼロとして読まれます）</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>レコード 1、ヘッダー</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>TBF 1.0 のヘッダー</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>TBF 1.0 のヘッダーではありません</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>レコード %1、ファイル情報（ビューアーが使う値）</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>レコード %1、ファイル情報</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>セル %1、レコード %2、%3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1、キャプション %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>（ファイルが持つ %n 個のレコード。その後ろは読まれません）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>元素周期表を</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>この Tabuloscope（TS1.0）は TC1.0 で作成された TBFv1.0 ファイルに対応しています</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Tabuloscope 開発者、2026年12月</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>お好きなように表示！</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - バージョン情報</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;原子番号&gt; / &lt;名称&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;原子量&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;融点&gt; / &lt;沸点&gt;（&lt;凝固点&gt;）</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;電子殻&gt; / &lt;軌道&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;比重&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;発見者&gt;、&lt;発見年&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;同位体&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;備考&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - 元素のプロパティ</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>作成者: &lt;名前&gt;、作成日: &lt;日付&gt;</translation>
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
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>操作(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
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
        <translation>最上段、%1 列目</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>グリッドの %1 行目、%2 列目</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>システムカラー %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>スクロールバー</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>アクティブなタイトルバー</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非アクティブなタイトルバー</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>ウィンドウの背景</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>ウィンドウの枠</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>メニューの文字</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>ウィンドウの文字</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>タイトルバーの文字</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>アクティブな境界線</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非アクティブな境界線</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>アプリケーションの作業領域</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>選択項目</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>選択項目の文字</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>ボタンの表面</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>ボタンの影</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>淡色表示の文字</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>ボタンの文字</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非アクティブなタイトルバーの文字</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>ボタンの強調表示</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D の濃い影</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D の明るい部分</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>ヒントの文字</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>ヒントの背景</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>ホットトラック項目</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>アクティブなタイトルバーのグラデーション</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>非アクティブなタイトルバーのグラデーション</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>メニューの強調表示</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>メニューバー</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>%3 文字目の「%1」（U+%2）は Windows-1252 で表せません</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1。ここにはヘッダーを含むテキストが必要です</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>%1 文字目が「%3」ではなく「%2」です</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>テキスト %1: %2（ヘッダーのテキストは %3）</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>表示されますが、キャプション、クイック情報、8 つの文章がすべて空です</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>%2 上の文字 %1 のコントラストは %3 : 1 で、%4 : 1 未満です</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>セル %1 と同じ記号を表示しています</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>空（型 0）</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>Null（型 1）</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16 ビット整数 %1（型 2）</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32 ビット整数 %1（型 3）</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>単精度数 %1（型 4）</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>倍精度数 %1（型 5）</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>通貨 %1 万分の一単位（型 6）</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>日付 %1（型 7）</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>テキスト %1（型 8）</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>ブール値 %1（型 11）</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>型 %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>数値 %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>文字列「%1」</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>%1 個の配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>何もなし</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>%1 から %2 までの整数が必要ですが、%3 でした</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 は %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>セル %1（レコード %2）</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行目、%2 列目</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>Windows-1252 にない文字 U+%1 を含んでいます</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>非表示ですが、クイック情報か文章が残っています</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>表示されますが、クイック情報が空です</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>この表には元素のセルがありません。元素記号を表示するセルも、元素の位置にあるセルもありません。</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>クラスの数は %1 から %2 まででなければなりません（%3 ではなく）。</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 は単精度数の範囲（%2 から %3）を超えています</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>Windows-1252 で %n バイト。1 レコードに収まる %1 バイトを大きく超えています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>レコードには少なくとも %n バイト必要で、1 レコードに収まる %2 バイトより %1 バイト多くなります。テキストは Windows-1252 で %3 バイトを共有し、ここまでで %4 バイト使っています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>このフィールドの終わりまでにレコードは %n バイト必要で、1 レコードに収まる %2 バイトより %1 バイト多くなります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>%n 文字あります。ヘッダーのテキストは %1 文字です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1（%2）: クイック情報「%3」は %n 文字ですが、セルには %4 文字分しか入りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>凡例には色ごとに 1 つずつ、%n 個のセルが必要ですが、この表には %1 個しかありません。凡例のセルはプロパティウィンドウを表示せず、付属の表の色の凡例と同じように、元素のないグリッドの行に置きます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 の凡例のセル: キャプション「%2」とクイック情報「%3」は %n 文字ですが、セルには %4 文字分しか入りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>%1 MiB を超えています: 表のソースに使える %n バイトを超えています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>「0x」と %n 桁の 16 進数（値の IEEE ビット）が必要ですが、「%1」でした</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>fileInfo のレコード %1</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>レコードがほぼいっぱいです: %n バイト中 %1 バイト使用、残り %2 バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>作成者の行</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>作成者(&amp;A)</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>作成日(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>追加の数値(&amp;X)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>追加の数値</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>追加のテキスト</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>追加のテキスト(&amp;R)</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>（作成者なし）</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>（日付なし）</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>長整数</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>倍精度小数</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>はい/いいえ</translation>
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
        <translation>「%1」は %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>「%1」は %2 から %3 までの 1869-03-06 のような日付ではありません（後ろに 14:30 のような時刻を付けてもかまいません）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>「%1」は True でも False でもありません</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>空のキャプションには文字がありません。先にキャプションを消してください</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>Null のキャプションには文字の形がなく、それを含むファイルはビューアーが受け付けません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>「%1」は %2 から %3 までの、小数点以下 4 桁までの金額（12.5 など）ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>「%1」は %2 から %3 までの数値（1.5 や 6.02E+23 など）ではありません</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>コピーしたセルは %1 から貼り付けると収まりません。グリッドの右端を越えてしまいます。もっと左のセルを選択してください。</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>コピーしたセルは %1 から貼り付けると収まりません。グリッドの下端を越えてしまいます。もっと上のセルを選択してください。</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>コピーしたセルは %1 から貼り付けると収まりません。グリッドの右端と下端を越えてしまいます。もっと左上のセルを選択してください。</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>貼り付けたテキストの %1 行目</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>貼り付けたテキストの %1 行目</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1（貼り付けたテキストの %2 行目）</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n 行分は、選択したセル（%1 個）に収まりません。同じ数のセルか、貼り付けを始める 1 つのセルを選択してください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n 行分は %1 から貼り付けると収まりません。そこからグリッドの終わりまで（左から右、上から下へ）%2 行分しか入りません。もっと前のセルを選択してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>混在</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>キャプション(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>種類(&amp;K)</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>色を選択...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>システムカラー</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>文字色(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>背景色(&amp;B)</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>クイック情報(&amp;Q)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>プロパティウィンドウ(&amp;P)</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>、%1 : 1 未満: 読みにくい</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>種類「%1」のキャプションではありません: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 は種類「%2」にできません: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>プロパティウィンドウ</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>クイック情報</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>非表示(&amp;D)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>文字数</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>このセルの残りは %n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>最も埋まったセルの残りは %n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>「%1」を使う</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>最も近い文字を使う</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>表のファイルに保存できる最も近い文字を%1に入れます</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>キャプション</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%n 文字中 %1 文字を使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>%n 文字中 最大 %1 文字を使用</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1、コントラスト %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>プロパティで色分け</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>プロパティ(&amp;P):</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>等間隔</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>分位数: 各クラスに同じ数の元素</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>連続したスケール（クラスなし）</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>クラス分け(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>クラスの数(&amp;N):</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis（色覚の多様性に配慮）</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis（色覚の多様性に配慮）</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>淡い青から濃い青（白黒コピー向け）</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>好きな 2 色</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>カラースケール(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>始まりの色(&amp;F)...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>スケールの最初の色</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>終わりの色(&amp;T)...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>スケールの最後の色</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>ある温度での状態</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度の単位</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>温度(&amp;M):</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>固体(&amp;O)...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>固体の色</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>液体(&amp;L)...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>液体の色</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>気体(&amp;G)...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>気体の色</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>不明(&amp;K)...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>状態が不明な色</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>クイック情報に値を入れる(&amp;V)</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>各元素のクイック情報に名前と値が入ります:「26 Fe 鉄 – 電気陰性度 1.83」。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>スケールの最初の色</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>スケールの最後の色</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>固体の色</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>液体の色</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>気体の色</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>状態が不明な色</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>この表はこのように色分けできません:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n 個の元素を白に。凡例の %1 個のセルは、授業で色を塗るために空白です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n 個の元素を色分けしました。凡例は表の凡例用セル %2 個のうち %1 個を使います。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>セル %1（%2）</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>レコード 1、ヘッダー: %1（%2）</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>レコード %1（セル %2）、%3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>レコード %1、%2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 の%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>%1 のセル</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景の色</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>クイック情報</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>プロパティウィンドウ</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>追加の数値</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>追加のテキスト</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1:「%2」は表のファイルに保存できません。「%3」を使ってください。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1:「%2」は表のファイルに保存できません。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n 文字多すぎます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>セルのキャプション、クイック情報、8 つのテキストで合わせて %n 文字です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>セルのクイック情報と 8 つのテキストで合わせて %n 文字です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>作成者の行の作成者、日付、追加のテキストで合わせて %n 文字です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%n 個のセルの%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>すべてのセルが非表示です。セルを選択し、[非表示] のチェックを外してキャプションを入力してください。</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規作成(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>ビューアーで表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>すべてのセルを選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>Tabuloscope Editor について(&amp;A)</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Tabuloscope Editor について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Tabuloscope が表示する表を作成・変更します: キャプション、色、クイック情報、プロパティウィンドウの文章、作成者の行。&lt;/p&gt;&lt;p&gt;保存した表は、ビューアーでここに見えるとおりに表示されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>表を開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>「%1」を開けません:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>表を保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>「%1」を保存できません:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>ビューアーで表示</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>復元用コピーを書き込めません: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>表を復元</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>復元用コピーが壊れているため開けません:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>%1 に残してあります。</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>%1 として別に保管しました。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>「%1」を書き込めません:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 をエクスポートしました</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>印刷プレビュー(&amp;W)...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>セルを切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>セルをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>セルを貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>似たセルを選択(&amp;M)</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>背景色が同じセルをすべて選択に加えます</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>セルを切り取り</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>セルを貼り付け</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>クリップボードにセルがありません。</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>何も貼り付けていません:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>セルを移動</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>表(&amp;L)</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>プロパティで色分け(&amp;P)...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>プロパティで色分け</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>「%1」を再度読み込めません。表はそのままです:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>列を選択(&amp;N)</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>行を選択(&amp;W)</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>同じ種類のセルを選択(&amp;F)</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>選択したセルと同じく非表示か表示かで、プロパティウィンドウを表示するかしないかも同じセルをすべて追加します</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>注を表示(&amp;N)</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>残りの文字数がほとんどないものも一覧に出します</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>問題（%1）</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>復元用のコピーを読み込めません:

%1

コピーは残され、次回の起動時にもう一度提示されます。</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>、%n 個のセルを選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n 個のセルを選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 を復元しました</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>電気陰性度</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共有結合半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一イオン化エネルギー</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>融点</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>25 °C での状態: 固体・液体・気体</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>ブロック: s、p、d、f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>金属・半金属・非金属</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>発見の時代</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>ワークシート: 白いセルと色を塗る凡例</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>チェックで表に見つかったこと。Enter でそのセルを選択します</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>問題は見つかりませんでした</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>警告はありません</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>作成者の行</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>作成者の行（非表示のコピー）</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: 背景に対して文字が読みにくくなっています（コントラスト %2 : 1、必要なのは %3 : 1）</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>クイック情報</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>追加のテキスト</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>「%1」は表のファイルに保存できません</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>文字 U+%1 は表のファイルに保存できません</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: クイック情報が空です</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: セルは表示されていますが空です</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: セルは非表示ですが、まだテキストがあります</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: 同じキャプション「%2」</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: いっぱいです。残りは 0 文字</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
            <numerusform>%1: ほぼいっぱいです。残りは %n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>閉じる前に「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>保存していない変更は失われます。</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>新しい表</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>表を開く</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>表 (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF ファイル (*.tbf *.TBF);;CSV ソース (*.csv *.CSV);;JSON ソース (*.json *.JSON);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>名前を付けて表を保存</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>TBF ファイル (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>ページの PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>表の SVG 図 (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>CSV 表（tbftool dump --csv と同じ）(*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>JSON ソース（tbftool dump --json と同じ）(*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>白い背景(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>キャプションなし（ワークシート）(&amp;B)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>ウィンドウの灰色の部分を白にします。セルの色はそのままです。</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>表を復元</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>「復元」は、まだ保存していないすべての変更を含めて表を開きます。「破棄」は変更を捨てます。</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>ファイル(&amp;I):</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>用紙サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>向き(&amp;O):</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>エクスポート先</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>白い背景</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>キャプションなし</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>新しい表の始め方:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>周期表(&amp;P)</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 元素を色、クイック情報、テキストとともに、ビューアーでの表示どおりに。</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>周期表の配置、元素記号のみ(&amp;S)</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>118 元素の元素記号を所定の位置に 1 色で置き、それぞれの名前をクイック情報に入れ、テキストはなし: ワークシートに、または自分のデータの出発点に。</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>空白の表(&amp;B)</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>すべてのセルが非表示: セルを選択し、[非表示] のチェックを外してキャプションを入力します。</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>ギャラリーの傾向表(&amp;T)</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>プロパティで色分けした周期表と凡例: そのまま表示・印刷・変更できます。</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>ギャラリーの表</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>作成(&amp;C)</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>表の保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>「%1」は、開いたか最後に保存した後にディスク上で変更されています。別のエディターで変更された可能性があります。</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>[上書き] はそのバージョンをこのバージョンで置き換えます。[名前を付けて保存] なら両方が残ります。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>ファイルが変更されました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>「%1」はディスク上で変更されています。別のエディターで変更された可能性があります。</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>[再読み込み] はファイルの今の内容を表示します。[元に戻す] で、保存していない変更を取り戻せます。[自分のバージョンを保持] は、表をここでの状態のままにします。</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>[再読み込み] はファイルの今の内容を表示します。[自分のバージョンを保持] は、表をここでの状態のままにします。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>自分のバージョンを保持(&amp;K)</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルの置き換え</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>「%1」は既に存在します。</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>置き換えますか？ 今の内容は失われます。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換え(&amp;R)</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Web ページ（HTML）(*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>ワークシートの罫線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>タイトル(&amp;T):</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>塗り(&amp;L):</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>元素は元素記号がなくなります。族番号、マーカー、色の凡例はキャプションを保ちます。</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>タイトル行、児童・生徒の名前・クラス・日付を書く行、グリッドの横の周期番号。</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>ワークシートのタイトル</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>表の作成者の行</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>表のとおり</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>淡い塗り（コピーに書き込める）</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>輪郭のみ（塗りなし）</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>「%1」を保存する前にエディターが終了しました。変更は %2 %3 の時点の状態で保存されています。</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>フォルダー %2 の「%1」を保存する前にエディターが終了しました。変更は %3 %4 の時点の状態で保存されています。</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>ワークシートの罫線</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>タイトル: 表の作成者の行</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>ワークシートのタイトル行。空なら表の作成者の行。</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>淡い塗り</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>輪郭のみ</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>ヘッダーの終わりがありません</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>復元用コピーではありません</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>%1 行目が「%2」で始まっていません</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>3 行目が yes でも no でもありません</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>4 行目に時刻がありません</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 をロックできません</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>5 行目がファイルを表していません</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>ビューアー %1 がインストールされていません。</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>一時コピーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>ビューアー %1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>名前 ____________ クラス ______ 日付 ________</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Tabuloscope のデータファイル（TBF 1.0）を読み取り、検査、作成、描画します。</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>終了コード:
  0  成功。check ではファイルが読み込める（警告があっても変わらない）
  1  ファイルに TBF 1.0 のヘッダーがない（check、render）
  2  形式エラー: ビューアーがファイルを拒否した（check、render）、
     レコードを読めない（dump）、またはソースが拒否された（build）
  3  ファイルを開けない、読めない、書けない、またはコマンドラインが誤り</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: JSON ソースを出力します。</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: 表計算ソフト用の CSV 表を出力します。</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: ウィンドウの灰色の代わりに白い背景を使います。</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>レコード %1 を読めません: バイト %3 の %2: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build が読むのは SOURCE.json か SOURCE.csv です（拡張子で判断、大文字小文字は問いません）。「%1」は読めません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 は書き込まれませんでした</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 はソースそのものです。書き込みませんでした</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump が出力できるのは --json か --csv のどちらかです</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale は PNG 画像用です。SVG と PDF はベクターで描かれます</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale には 1 から 8 までの数を指定します</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>ヘッダー、ファイル情報、216 個すべてのセルを
出力します。--json では build が読む JSON
ソースを 1 行に 1 セルずつ、--csv では同じ
内容を表計算ソフト用の CSV 表として 1 レコード
1 行で出力します（BOM 付き UTF-8）。</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>ビューアーとまったく同じように FILE を読み
込みます。拒否されたファイルについては、
レコード、セル、フィールド、バイト位置、
見つかった内容を示します。読み込めるファイル
では、背景とのコントラストが 4.5 : 1 未満の
文字、キャプションもテキストもない表示セル、
重複した元素記号を警告します。</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>ソースから TBF 1.0 ファイルを書き出します。
ソースは拡張子で判断します: SOURCE.json、
またはカンマかセミコロン区切りで UTF-8 か
Windows-1252 の SOURCE.csv。一時ファイルに
書き込み、完成してから OUT に名前を変えます。</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>サブコマンド:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>使い方: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>詳しくは tbftool --help を実行してください。</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>サブコマンド</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 または %2。</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>サブコマンドのファイル。</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[引数...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 は %2 のオプションです</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>サブコマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>不明なサブコマンド「%1」</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>%1 の引数の数が違います</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>A4 横 1 ページ、表は %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation>（セル %1、%2）</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation>（ヘッダー）</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation>（ファイル情報）</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  レコード:     %1
  フィールド:   %2
  位置:         %3
  見つかった値: %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>セル %1（レコード %2、%3）</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>警告: %1: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: 拒否されました:「%2」
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  場所が見つかりません: ファイルが変わったか、デバイスが読み取れなかった可能性があります
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>レコード %1（ファイル情報）、%2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>注: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: PNG のウィンドウ 1 ピクセルあたりの
デバイスピクセル、1 から 8（既定 1）。
colour-by: カラースケール。</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: 元素記号（プロパティウィンドウを
表示するセル）を省きます。他のセルは
キャプションを保ちます。--no-worksheet が
なければワークシートの罫線を加えます。</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: ワークシートの罫線: タイトル行、
名前・クラス・日付の行、グリッドの左の周期番号。</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: ワークシートの罫線なしの --blank-captions。</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: ワークシートのタイトル行（既定:
表の作成者の行）。ワークシートの罫線を加えます。</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: 塗りなし: 白地に黒い枠線と黒い
キャプション（コピー機向け）。</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: 各塗りを、その上の黒がウィンドウの
灰色の上の黒と同じコントラストになるまで
淡くします。キャプションは黒。</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: メニューバーを含むウィンドウ全体の、
ユーザーが見るとおりの PNG（ドキュメント用）。</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: 3 から 9 のクラス（既定 5）、または smooth。</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: 幅ではなく数をそろえたクラス。</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: 温度、25C または 298K（既定 25C）。</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: 各元素のクイック情報に値を入れます。</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>ワークシート（元素のセル: %1、凡例のセル: %2）</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>%1 で色分け（元素のセル: %2、凡例のセル: %3）</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render が書き出すのは拡張子に応じて OUT.png、OUT.svg、OUT.pdf、OUT.html のいずれかで、「%1」ではありません</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions は PNG、SVG、PDF 用です。Web ページには表のすべてのテキストが表示されます</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline と --light-fills は同時に使えません</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet と --no-worksheet は同時に使えません</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window は PNG 画像用です</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window はウィンドウをそのまま描きます。ワークシートの罫線は表そのものの画像用です</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by はプロパティ「%1」を知りません。使えるのは %2 です</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 はプロパティ %2 とは使えません</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes には %1 から %2 までの数値か smooth を指定します</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles はクラスを作ります。連続したスケールにはクラスがありません</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale には %1、または #RRGGBB:#RRGGBB 形式の 2 色（最小値から最大値へ）を指定します</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature には、絶対零度を下回らない摂氏またはケルビンの温度を指定します: 25C、-40C、298K</translation>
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
        <translation>FILE をビューアーの表示どおりに画面外で描き、
拡張子に応じて OUT に書き出します。OUT.png は
ウィンドウのクライアント領域の画像
（--window: メニューバーを含むウィンドウ全体）
を --scale 倍したもの。OUT.svg と OUT.pdf は
印刷用に図形と本物のテキストで描いた表で、
PDF は A4 横向き 1 ページ。OUT.html は、
どのブラウザーでもビューアーのように動く
1 つの Web ページ。--white はウィンドウの
灰色の代わりに白地に描きます。
--blank-captions は元素記号を省き、
タイトル行（--title）、児童・生徒の名前の行、
周期番号のあるワークシートにします。
--outline は塗りなし、--light-fills は
淡い塗りで描きます（コピー機向け）。</translation>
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
        <translation>IN の元素のセルを PROPERTY で色分けし、
凡例のセル（元素のない行にあって
プロパティウィンドウを表示しないセル）を
凡例にして、build と同じく OUT を書き出します。
PROPERTY は electronegativity、
covalent-radius、ionisation-energy、
electron-affinity、density、melting-point、
boiling-point、atomic-weight、state、block、
metals、discovery、none（色を塗る
ワークシート）のいずれか。--classes: 3 から
9（既定 5）か smooth。--quantiles: 数を
そろえたクラス。--scale: viridis（既定）、
cividis、blues、#RRGGBB:#RRGGBB。
--temperature: state 用（既定 25C）。
終了コード 2: 凡例かクイック情報が収まらず、
OUT はそのまま残ります。</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 は書き込まれませんでした: ビューアーが拒否するためです</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n バイトを書き込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n ピクセル（ウィンドウは %2 x %3）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>%n バイトの Web ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n ピクセルの SVG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: 読み込めます。%n セル中 %2 セルが表示。作成者の行「%3」
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: 警告 %n 件
</numerusform>
        </translation>
    </message>
</context>
</TS>
