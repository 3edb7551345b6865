<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>このプログラムは 1024x768 以上の解像度での表示を想定しています。現在の解像度 %1x%2 では最適に表示されない可能性があります。<byte value="xd"/>
<byte value="xd"/>
続行しますか?  [いいえ] を選ぶとコントロール パネルが開きます。</translation>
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
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: PNG の拡大倍率、1 から 8（既定値 1）。</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: ウィンドウの灰色の代わりに白い背景を使います。</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: 元素記号を省きます。セルの色はそのままです。</translation>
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
        <source>%1 bytes written</source>
        <translation>%1 バイトを書き込みました</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump が出力できるのは --json か --csv のどちらかです</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render が書けるのは OUT.png、OUT.svg、OUT.pdf です（拡張子で判断）。「%1」は書けません</translation>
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
文字、記号も文字もない表示セル、重複した記号
を警告します。</translation>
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
        <source>Draw the table window as the viewer shows FILE,
offscreen, into OUT by its extension: OUT.png, a
picture of the window&apos;s size times --scale;
OUT.svg and OUT.pdf, the table as shapes and
real text for print, the PDF on one A4
landscape page. --white draws on white instead
of the window&apos;s grey; --blank-captions leaves
out the symbols, for a worksheet.</source>
        <translation>ビューアーが FILE を表示するとおりに表の
ウィンドウを画面外で OUT に描きます。形式は
拡張子で決まります: OUT.png はウィンドウの
大きさの --scale 倍の画像、OUT.svg と OUT.pdf
は印刷用に図形と本物の文字で描いた表で、PDF
は A4 横 1 ページです。--white はウィンドウの
灰色の代わりに白で描き、--blank-captions は
ワークシート用に元素記号を省きます。</translation>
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
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 ピクセル（ウィンドウは %3 x %4）</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>%1 x %2 ピクセルの SVG</translation>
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
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: 読み込めます。%3 セル中 %2 セルが表示。署名行「%4」
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: 警告 %2 件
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
</context>
</TS>
