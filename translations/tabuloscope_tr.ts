<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Tabulocraftor dosyaları (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Hazırlayan: %1, tarih: %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Bu dosyada TBFv1.0 başlığı yok</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Bu dosya TBFv1.0 biçiminde değil</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Atom numarası / Adı</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Bağıl atom kütlesi</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>E.N. / K.N. (D.N.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Katman / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Özgül ağırlık</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Bulan, yıl</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>İzotoplar</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Açıklamalar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Bu program 1024x768 veya daha yüksek bir çözünürlük için tasarlanmıştır. Geçerli %1x%2 çözünürlüğünde en iyi sonuç alınamayabilir.<byte value="xd"/>
<byte value="xd"/>
Devam edilsin mi?  Hayır seçilirse Denetim Masası açılır.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>%1 dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>%1 dosyası açılamadı: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Varsayılan Tabuloscope dosyası DEFAULT.TBF bulunamadı!</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Periyodik tabloyu</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Tabuloscope&apos;un bu sürümü (TS1.0), TC1.0 ile oluşturulan TBFv1.0 dosyalarıyla uyumludur</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Tabuloscope geliştiricileri, Aralık 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>istediğiniz gibi görün!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Hakkında</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Atom numarası&gt; / &lt;Adı&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Bağıl atom kütlesi&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Erime&gt; / &lt;Kaynama&gt; (&lt;Donma&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Katman&gt; / &lt;Orbital&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Özgül ağırlık&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Bulan&gt;, &lt;Yıl&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;İzotoplar&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Açıklamalar&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Element Özellikleri</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Hazırlayan: &lt;adınız&gt;, tarih: &lt;tarih&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Periyodik tablo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Denetimler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Periyodik Tablo</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Tabuloscope veri dosyalarını (TBF 1.0) okur, denetler, oluşturur ve çizer.</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Çıkış kodları:
  0  başarılı; check için dosya yüklenir (uyarılar bunu değiştirmez)
  1  dosyada TBF 1.0 başlığı yok (check, render)
  2  biçim hatası: görüntüleyici dosyayı reddeder (check, render), bir kayıt
     okunamaz (dump) ya da kaynak reddedilir (build)
  3  bir dosya açılamaz, okunamaz ya da yazılamaz veya komut satırı hatalı</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: JSON kaynağını yazdır.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: hesap tablosu için CSV tablosunu yazdır.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: PNG için pencere pikseli başına aygıt pikseli, 1 ile 8 arası (varsayılan 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: pencerenin grisi yerine beyaz arka plan.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: simgeleri çizme; hücreler renklerini korur.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>%1. kayıt okunamıyor: %3. baytta %2: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build SOURCE.json ya da SOURCE.csv okur (uzantıya göre, büyük/küçük harf fark etmez), &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 yazılmadı</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 kaynağın kendisi; yazılmadı</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>%1 bayt yazıldı</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump ya --json ya da --csv yazdırır</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render OUT.png, OUT.svg ya da OUT.pdf yazar (uzantıya göre), &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale PNG resimleri içindir; SVG ve PDF vektör olarak çizilir</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale 1 ile 8 arasında bir sayı alır</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Başlığı, dosya bilgilerini ve 216 hücrenin
tümünü yazdırır. --json ile build komutunun
okuduğu JSON kaynağını, satır başına bir hücre;
--csv ile aynısını hesap tablosu için CSV
tablosu olarak, kayıt başına bir satır (bayt
sırası işaretli UTF-8).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>FILE dosyasını görüntüleyicinin yaptığı gibi
yükler. Reddedilen dosya için nerede ve neden
olduğunu söyler: kayıt, hücre, alan, bayt konumu
ve orada bulunan. Yüklenen dosya için arka
planla 4,5 : 1 kontrast sağlamayan metin, simgesi
ve metni olmayan görünür hücreler ve yinelenen
simgeler için uyarır.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Bir kaynaktan TBF 1.0 dosyası yazar; kaynak
uzantısına göre okunur: SOURCE.json ya da virgül
veya noktalı virgülle ayrılmış, UTF-8 ya da
Windows-1252 SOURCE.csv. Dosya önce geçici bir
dosyaya yazılır ve ancak tamamlanınca OUT adını
alır.</translation>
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
        <translation>Tablo penceresini görüntüleyicinin FILE dosyasını
gösterdiği gibi, ekran dışında, uzantıya göre
OUT içine çizer: OUT.png, pencere boyutunun
--scale katı bir resim; OUT.svg ve OUT.pdf,
baskı için şekiller ve gerçek metin olarak
tablo, PDF tek bir yatay A4 sayfada. --white
pencerenin grisi yerine beyaza çizer;
--blank-captions çalışma kâğıdı için simgeleri
çizmez.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Komutlar:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Kullanım: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Ayrıntılar için tbftool --help çalıştırın.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>komut</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 ya da %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argümanlar</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Komutun dosyaları.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argümanlar...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1, %2 komutuna aittir</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>komut verilmedi</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>%1 için yanlış sayıda argüman</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 piksel (pencere %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>%1 x %2 piksel SVG</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>tek yatay A4 sayfa, tablo %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (hücre %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (başlık)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (dosya bilgileri)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  kayıt:    %1
  alan:     %2
  konum:    %3
  bulunan:  %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>hücre %1 (kayıt %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>uyarı: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: yüklenir; %3 hücreden %2 tanesi görünür; imza satırı &quot;%4&quot;
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 uyarı
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: reddedildi: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  yer bulunamadı: dosya değişmiş olabilir ya da aygıt onu okuyamadı
</translation>
    </message>
</context>
</TS>
