<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatiflik</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalent yarıçap</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Birinci iyonlaşma enerjisi</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektron ilgisi</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Erime noktası</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Kaynama noktası</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Standart atom ağırlığı</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Belirli bir sıcaklıktaki hâl</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metal, yarı metal veya ametal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Döneme göre keşif</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Yok: boyanacak bir çalışma kâğıdı</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (kayıt %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>başlık satırı, UTF-16 metinlerdeki gibi NUL baytları içeriyor; dosyayı UTF-8 veya Windows-1252 kodlamasında CSV olarak kaydedin</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>ilk satır, sütun adlarını virgül veya noktalı virgülle ayıran başlık satırı olmalıdır (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>CSV okuyucu başlatılamadı</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>CSV okuyucu başarısız oldu: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>tırnaklar eşleşmiyor: içinde tırnak, ayırıcı veya satır sonu bulunan bir alan bütünüyle tırnak içine alınır, içindeki her tırnak iki kez yazılır</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>tırnaklar eşleşmiyor (burada başlayan tırnaklı alan %1. satıra kadar sürüyor): içinde tırnak, ayırıcı veya satır sonu bulunan bir alan bütünüyle tırnak içine alınır, içindeki her tırnak iki kez yazılır</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>burada başlayan tırnaklı alan hiç kapatılmıyor</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>satır %1, &quot;%2&quot; sütunu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>ilk satır, sütunları adlandıran başlık satırı olmalıdır</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>başlık satırı bu sütunu adsız bırakıyor</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>bir tablo sütunu değil; sütunlar şunlardır: %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>sütun iki kez var</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; sütunu eksik</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>&quot;%1&quot; ne 1 ile %2 arasında bir hücre numarası ne de &quot;%3&quot;, &quot;%4&quot; veya &quot;%5&quot;</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>bir hücrenin %1 değeri yoktur; bu sütunu boş bırakın (&quot;%2&quot; bulundu)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>satır iki kez var, ilki %1. satırda</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>&quot;%1&quot;, bu satırın kaydının yeri değil (%2); karar &quot;Cell&quot; sütunundadır, bu yüzden &quot;Place&quot; sütununu olduğu gibi ya da boş bırakın</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>başlık satırının %1 değeri yoktur; bu sütunu boş bırakın (&quot;%2&quot; bulundu)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>bir dosya bilgisi satırının %1 değeri yoktur; bu sütunu boş bırakın (&quot;%2&quot; bulundu)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>%1 ile %2 arasında bir tam sayı bekleniyordu, &quot;%3&quot; bulundu</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>%1 tür kodu bir TBF 1.0 dosyasında bulunamaz (0 ile 8 arası, 11; 8 metindir)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>%1 türündeki bir değerin içeriği yoktur; bu sütunu boş bırakın (&quot;%2&quot; bulundu)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>1.5 veya 6.02e23 gibi (noktalı) bir sayı ya da &quot;bits&quot; ve değerin &quot;bits 0x7FC00000&quot; gibi IEEE bitleri bekleniyordu; &quot;%1&quot; bulundu</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>bir renk bekleniyordu: &quot;#RRGGBB&quot; (kırmızı, yeşil, mavi), &quot;system: &quot; ve &quot;system: window text&quot; gibi bir sistem renginin adı ya da dosyadaki değer olarak &quot;0x&quot; ve onaltılık rakamlar; &quot;%1&quot; bulundu</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>hiç hücre satırı yok; bir satırda şu sütunlar bulunur: %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>UTF-8 bayt sırası işaretiyle başlayan bir dosyada %1 baytı UTF-8 değil</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>dosya UTF-16; UTF-8 veya Windows-1252 kodlamasında CSV olarak kaydedin</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>%1 baytı UTF-8 değil, oysa %2 UTF-8 içeriyor (&quot;%3&quot;); dosyanın tamamını tek bir kodlamada, UTF-8 veya Windows-1252 olarak kaydedin</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (dosya NUL baytları içeriyor, ilki: %2; UTF-16 olabilir: UTF-8 veya Windows-1252 kodlamasında CSV olarak kaydedin)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>bunun için bir satır yok; bir tabloda &quot;header&quot;, &quot;file info 2&quot; ve &quot;file info 3&quot; için ve %n hücrenin her biri için bir satır bulunur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n sütun; bir tabloda %1 sütun vardır: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n alan var, oysa bir hücrenin satırında %1 sütun bulunur: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n alan var, oysa başlık satırı %1 sütun adlandırıyor</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>bir nesne bekleniyordu, %1 bulundu</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; alanı eksik</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>bir dize bekleniyordu, %1 bulundu</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>bilinmeyen alan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>%1 tür kodu bir TBF 1.0 dosyasında bulunamaz (0 ile 8 arası, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>onaltılık bir dize bekleniyordu, %1 bulundu</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>bir sayı bekleniyordu, %1 bulundu</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>&quot;0x00C0C0C0&quot; gibi bir renk bekleniyordu (0x00BBGGRR ya da bir sistem rengi için 0x800000nn), %1 bulundu</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>bir dizi bekleniyordu, %1 bulundu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>%1 numaralı kayıt iki kez verilmiş</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>%1 numaralı kayıt eksik</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>hücre iki kez verilmiş</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>hücre eksik; bir dosyada %1 hücrenin tümü bulunur</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>%n dizelik bir dizi bekleniyordu, %1 bulundu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>%1 menüsü</translation>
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
        <translation>Keşfeden, yıl</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Bu program 1024x768 veya daha yüksek bir çözünürlük için tasarlanmıştır. Geçerli %1x%2 çözünürlüğünde en iyi sonuç alınamayabilir.<byte value="xd"/>
<byte value="xd"/>
Devam edilsin mi?  Hayır seçilirse ekran ayarları açılır.</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (sistem rengi %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (sistem rengi %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (kırmızı %2, yeşil %3, mavi %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (hücrelerce reddedilir: ne RGB ne de bir sistem rengi)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (gizli)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (görünür)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (özellikler penceresini gizler)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (özellikler penceresini gösterir)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (özellikler penceresini olduğu gibi bırakır)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>yok: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>okunamıyor: %2. baytta %1: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(tam bir dosyanın %1 uzunluğundan kısa; geri kalanı sıfır olarak okunur)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Kayıt 1, başlık</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>TBF 1.0 başlığı</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>TBF 1.0 başlığı DEĞİL</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Kayıt %1, dosya bilgisi (görüntüleyicinin kullandığı değerler)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Kayıt %1, dosya bilgisi</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Hücre %1, kayıt %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, etiket %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n bayt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(bir dosyanın içerdiği %n kayıt; bunlardan sonrası hiç okunmaz)</numerusform>
        </translation>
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
        <translation>Tabuloscope Hakkında</translation>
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
        <translation>&lt;Keşfeden&gt;, &lt;Yıl&gt;</translation>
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
        <translation>&amp;Kontroller</translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>üst satır, sütun %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>ızgarada satır %1, sütun %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Sistem Rengi %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Kaydırma Çubuğu</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Etkin Başlık Çubuğu</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Etkin Olmayan Başlık Çubuğu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Pencere Arka Planı</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Pencere Çerçevesi</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menü Metni</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Pencere Metni</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Başlık Çubuğu Metni</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Etkin Kenarlık</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Etkin Olmayan Kenarlık</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Uygulama Çalışma Alanı</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Vurgu</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Vurgulanan Metin</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Düğme Yüzü</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Düğme Gölgesi</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Gri Metin</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Düğme Metni</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Etkin Olmayan Başlık Çubuğu Metni</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Düğme Vurgusu</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3B Koyu Gölge</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3B Açık Renk</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Bilgi Metni</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Bilgi Arka Planı</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Üzerine Gelinen Öge</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Etkin Başlık Çubuğu Geçişi</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Etkin Olmayan Başlık Çubuğu Geçişi</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menü Vurgusu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menü Çubuğu</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>%3. konumdaki &quot;%1&quot; (U+%2) karakterinin Windows-1252 karşılığı yok</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1; burada başlığı taşıyan bir metin olmalı</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>%1. karakter &apos;%3&apos; olması gerekirken &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>%1 metni: %2 (başlık metni %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>görünür, ancak etiketi, ipucu ve sekiz metni boş</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>%2 üzerindeki %1 metnin kontrastı %3 : 1, %4 : 1 değerinden az</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>hücre %1 ile aynı sembolü gösteriyor</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>boş (tür 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>null (tür 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>16 bit tam sayı %1 (tür 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>32 bit tam sayı %1 (tür 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>tek duyarlıklı %1 (tür 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>çift duyarlıklı %1 (tür 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>%1 on binde birlik para tutarı (tür 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>tarih %1 (tür 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>metin %1 (tür 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>mantıksal %1 (tür 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tür %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>%1 sayısı</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dizesi</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>%1 öğeli bir dizi</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>bir nesne</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>hiçbir şey</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>%1 ile %2 arasında bir tam sayı bekleniyordu, %3 bulundu</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1, %2 ile %3 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>hücre %1 (kayıt %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>Windows-1252&apos;de karşılığı olmayan U+%1 karakterini içeriyor</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>gizli, ancak hâlâ bir ipucu ya da metin içeriyor</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>görünür, ancak ipucu boş</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Bu tablonun hiçbir hücresi bir element değil: hiçbiri bir elementin sembolünü göstermiyor ya da bir elementin yerinde durmuyor.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Sınıf sayısı %1 ile %2 arasında olmalı, %3 değil.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1, tek duyarlıklı bir sayının aralığının (%2 ile %3 arası) dışında</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>Windows-1252&apos;de %n bayt, bir kaydın aldığı %1 bayttan çok daha fazla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>kayıt en az %n bayt gerektiriyor, bir kaydın aldığı %2 bayttan %1 fazla; metinleri Windows-1252&apos;de %3 baytı paylaşıyor ve buraya kadar %4 bayt kaplıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>kayıt bu alanın sonuna kadar %n bayt gerektiriyor; bu, bir kaydın aldığı %2 bayttan %1 fazla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>%n karakter var, başlık metninde %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): &quot;%3&quot; ipucu %n karakter tutuyor, hücrede ise %4 karakterlik yer var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>Göstergenin her renk için bir tane olmak üzere %n hücreye ihtiyacı var, bu tabloda ise %1 tane var. Gösterge hücreleri özellikler penceresi göstermez ve hazır tablonun renk göstergesinde olduğu gibi elementsiz bir ızgara satırında durur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 konumundaki gösterge hücresi: &quot;%2&quot; etiketi ve &quot;%3&quot; ipucu %n karakter tutuyor, hücrede ise %4 karakterlik yer var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>%1 MiB&apos;tan fazla: bir tablo kaynağının alabileceği %n bayttan fazla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>&quot;0x&quot; ve %n onaltılık basamak (değerin IEEE bitleri) bekleniyordu, &quot;%1&quot; bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>fileInfo&apos;daki %1 kaydı</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>kayıt neredeyse dolu: %n baytın %1 baytı kullanıldı, %2 bayt kaldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Hazırlayan satırı</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Hazırlayan</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>&amp;Oluşturma tarihi</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>Ek &amp;sayı</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Hazırlayan</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Ek sayı</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Ek metin</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Ek met&amp;in</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(hazırlayan yok)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(tarih yok)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Tam sayı</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Uzun tam sayı</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Ondalık sayı</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Çift duyarlıklı ondalık</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para tutarı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Evet/Hayır</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;, %2 ile %3 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>&quot;%1&quot;, %2 ile %3 arasında 1869-03-06 gibi bir tarih değil (isterseniz ardından 14:30 gibi bir saat de yazabilirsiniz)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>&quot;%1&quot;, True ya da False değil</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>boş bir etiketin metni olmaz; önce etiketi temizleyin</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>null bir etiketin metin biçimi yoktur ve görüntüleyici böyle bir etiket içeren dosyayı reddeder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>&quot;%1&quot;, %2 ile %3 arasında, ondalık ayırıcıdan sonra en çok dört basamaklı bir tutar değil; örneğin 12,5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>&quot;%1&quot;, %2 ile %3 arasında bir sayı değil; örneğin 1,5 veya 6,02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Yapıştırma</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Kopyalanan hücreler %1 konumundan başlayarak sığmıyor: ızgaranın sağ kenarını aşarlar. Daha solda bir hücre seçin.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Kopyalanan hücreler %1 konumundan başlayarak sığmıyor: ızgaranın alt kenarını aşarlar. Daha yukarıda bir hücre seçin.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Kopyalanan hücreler %1 konumundan başlayarak sığmıyor: ızgaranın sağ ve alt kenarlarını aşarlar. Daha solda ve yukarıda bir hücre seçin.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>yapıştırılan metnin %1. satırı</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 içinde %1</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Yapıştırılan metnin %1. satırı</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (yapıştırılan metnin %2. satırı)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n satır, seçili hücrelere (%1) uymuyor; aynı sayıda hücre ya da doldurmaya başlanacak tek bir hücre seçin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n satır %1 konumundan başlayarak sığmıyor: ızgarada oradan sonuna kadar, soldan sağa ve yukarıdan aşağıya, %2 satırlık yer var. Daha önceki bir hücre seçin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Etiket</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tür</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Renk seç...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Sistem rengi</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Metin rengi</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>&amp;Arka plan rengi</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>İp&amp;ucu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Olduğu gibi bırak</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Özellikler penceresi</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, %1 : 1 değerinden az: okunması zor</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>%1 türünde bir etiket değil: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1, %2 türünde olamaz: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Özellikler penceresi</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Metin Rengi</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Gizli</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Yer</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Bu hücrede %n karakterlik yer kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>En dolu hücrede %n karakterlik yer kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kullan</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>En yakın karakterleri kullan</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Bir tablo dosyasının saklayabildiği en yakın karakterleri %1 alanına koyar</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>etiket</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%n karakterden %1 tanesi kullanıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>%n karakterden en çok %1 tanesi kullanıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, kontrast %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Özelliğe Göre Renklendir</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>Ö&amp;zellik:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Eşit aralıklar</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Dilimler: her birinde eşit sayıda element</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Kesintisiz ölçek, sınıfsız</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Sınıflar:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>Sınıf s&amp;ayısı:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, renk körü okuyucular için de</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, renk körü okuyucular için de</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Açık maviden koyu maviye, gri tonlu kopyalar için</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Seçtiğim iki renk</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>Renk &amp;ölçeği:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Başlangıç...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Ölçeğin ilk rengi</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>B&amp;itiş...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Ölçeğin son rengi</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Belirli bir sıcaklıktaki hâl</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Sıcaklık birimi</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>Sı&amp;caklık:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Katı...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Katı rengi</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>Sı&amp;vı...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Sıvı rengi</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gaz...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Gaz rengi</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>Bi&amp;linmeyen...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Bilinmeyen hâl rengi</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Renkler:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>&amp;Değeri ipucuna ekle</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>Her elementin ipucu elementi adlandırır ve değerini verir: &quot;26 Fe Demir – elektronegatiflik 1,83&quot;.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Ölçeğin İlk Rengi</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Ölçeğin Son Rengi</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Katı Rengi</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Sıvı Rengi</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Gaz Rengi</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Bilinmeyen Hâl Rengi</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Tablo bu şekilde renklendirilemiyor:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n element beyaz; göstergenin %1 hücresi, sınıfın boyaması için boş.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n element renklendirildi; gösterge, tablonun %2 gösterge hücresinden %1 tanesini kullanıyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>hücre %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>kayıt 1, başlık: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>kayıt %1 (hücre %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>kayıt %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşıma</translation>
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
        <translation>%1 konumundaki hücre</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Özellikler penceresi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Hazırlayan</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Ek sayı</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Ek metin</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Hücreler</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: &quot;%2&quot; bir tablo dosyasında saklanamaz; &quot;%3&quot; kullanın.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: &quot;%2&quot; bir tablo dosyasında saklanamaz.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n karakter fazla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Bir hücrenin etiketi, ipucu ve sekiz metni toplam %n karakteri paylaşır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Bir hücrenin ipucu ve sekiz metni toplam %n karakteri paylaşır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>Hazırlayan satırında hazırlayanın adı, tarih ve ek metin toplam %n karakteri paylaşır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 (%n hücre)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Hücreler</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>gizli</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Tüm hücreler gizli. Bir hücre seçin, Gizli kutusunun işaretini kaldırın ve etiketini yazın.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Yeni...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son açılanlar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>&amp;Görüntüleyicide göster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ç&amp;ıkış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Tüm hücreleri seç</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>Tabuloscope Editor &amp;hakkında</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Tabuloscope Editor hakkında</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Tabuloscope&apos;un gösterdiği tabloları hazırlar ve değiştirir: etiketler, renkler, ipuçları, özellikler penceresinin metinleri ve hazırlayan satırı.&lt;/p&gt;&lt;p&gt;Kaydettiği her tablo, görüntüleyicide tam burada görüldüğü gibi görünür.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Qt hakkında</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tablo aç</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>&quot;%1&quot; açılamıyor:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabloyu kaydet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>&quot;%1&quot; kaydedilemiyor:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Görüntüleyicide göster</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Dışa aktar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Kurtarma kopyası yazılamıyor: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabloyu kurtar</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Bir kurtarma kopyası bozuk ve açılamıyor:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>%1 konumunda bırakıldı.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>%1 olarak bir kenara ayrıldı.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>&quot;%1&quot; yazılamıyor:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 dışa aktarıldı</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Baskı önizleme...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Hücreleri &amp;kes</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>Hücreleri ko&amp;pyala</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Hücreleri yapı&amp;ştır</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>&amp;Benzerlerini seç</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Aynı arka plan rengindeki tüm hücreleri seçime ekler</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kesme</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Hücreleri kes</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Hücreleri yapıştır</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Panoda hücre yok.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Hiçbir şey yapıştırılmadı:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Hücreleri taşı</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Tab&amp;lo</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Özelliğe Göre &amp;Renklendir...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Özelliğe Göre Renklendir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>&quot;%1&quot; yeniden okunamıyor; tablo olduğu gibi kalıyor:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>&amp;Sütunu seç</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>S&amp;atırı seç</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Aynı türden &amp;hücreleri seç</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Seçili bir hücre gibi gizli ya da görünür olan ve özellikler penceresini gösteren ya da göstermeyen her hücreyi ekler</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>&amp;Notları göster</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Yeri neredeyse kalmamış olanları da listeler</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Sorunlar (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Bir kurtarma kopyası okunamıyor:

%1

Kopya saklanıyor ve bir sonraki açılışta yeniden sunulacak.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n hücre seçili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n hücre seçili</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 kurtarıldı</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegatiflik</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalent yarıçap</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Birinci iyonlaşma enerjisi</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Erime noktası</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>25 °C&apos;deki hâl: katı, sıvı veya gaz</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Bloklar: s, p, d ve f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metaller, yarı metaller ve ametaller</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Döneme göre keşif</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Çalışma kâğıdı: beyaz hücreler ve boyanacak bir gösterge</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Denetimlerin tabloda bulduğu sorunlar; Enter hücreyi seçer</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Sorun bulunamadı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Uyarı yok</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Hazırlayan satırı</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Hazırlayan satırı (gizli kopyası)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: metin arka planı üzerinde zor okunuyor (kontrast %2 : 1, gereken %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Hazırlayan</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Ek metin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>&quot;%1&quot; bir tablo dosyasında saklanamaz</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>U+%1 karakteri bir tablo dosyasında saklanamaz</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: ipucu boş</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: hücre görünür ama boş</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: hücre gizli ama hâlâ metin içeriyor</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: aynı etiket &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: dolu, hiç karakter kalmadı</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: neredeyse dolu, %n karakter kaldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>&quot;%1&quot; kapatılmadan önce değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Kaydedilmeyen değişiklikler kaybolur.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Yeni tablo</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tablo aç</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tablolar (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF dosyaları (*.tbf *.TBF);;CSV kaynakları (*.csv *.CSV);;JSON kaynakları (*.json *.JSON);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabloyu farklı kaydet</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>TBF dosyaları (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Sayfanın PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Tablonun SVG çizimi (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>CSV tablosu, tbftool dump --csv gibi (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>JSON kaynağı, tbftool dump --json gibi (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Beyaz arka &amp;plan</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>Boş &amp;etiketler (çalışma kâğıdı)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Pencerenin gri olduğu yerler beyaz olur; hücreler renklerini korur.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Tabloyu kurtar</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>&quot;Kurtar&quot; tabloyu henüz kaydedilmemiş tüm değişiklikleriyle açar. &quot;Yok say&quot; değişiklikleri siler.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Kurtar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Yok say</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Biçim:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>Do&amp;sya:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Sayfa b&amp;oyutu:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Yön:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Dışa aktarılacak yer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Dışa aktar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Beyaz Arka Plan</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Boş Etiketler</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Yeni tabloyu şununla başlat:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>&amp;Periyodik tablo</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>118 element renkleri, ipuçları ve metinleriyle, görüntüleyicinin gösterdiği gibi.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Periyodik tablo düzeni, yalnızca &amp;semboller</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>118 elementin sembolleri yerlerinde, tek renkte, her birinin ipucu adı, metin yok: bir çalışma kâğıdı ya da kendi verileriniz için bir başlangıç.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>&amp;Boş tablo</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Her hücre gizli: bir hücre seçin, Gizli kutusunun işaretini kaldırın ve etiketini yazın.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Galeriden bir &amp;eğilim tablosu</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Bir özelliğe göre renklendirilmiş periyodik tablo, göstergesiyle: göstermeye, yazdırmaya ya da değiştirmeye hazır.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Galeri tablosu</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Oluştur</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Tabloyu Kaydet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>&quot;%1&quot;, açıldığından ya da son kaydedildiğinden beri diskte değişti; belki başka bir düzenleyicide.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>&quot;Üzerine yaz&quot; o sürümü bununla değiştirir. &quot;Farklı kaydet&quot; ikisini de saklar.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;zerine yaz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Dosya Değişti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>&quot;%1&quot; diskte değişti; belki başka bir düzenleyicide.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>&quot;Yeniden yükle&quot; dosyayı şimdiki hâliyle gösterir; &quot;Geri al&quot; kaydedilmemiş değişikliklerinizi geri getirir. &quot;Benim sürümümü koru&quot; tabloyu buradaki gibi bırakır.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>&quot;Yeniden yükle&quot; dosyayı şimdiki hâliyle gösterir. &quot;Benim sürümümü koru&quot; tabloyu buradaki gibi bırakır.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Yeniden yükle</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>Benim sürümümü &amp;koru</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Dosyayı Değiştir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; zaten var.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Değiştirilsin mi? Şu anda içerdiği her şey kaybolacak.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Web sayfası (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Çalışma kâğıdı &amp;çizgileri</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Ba&amp;şlık:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Do&amp;lgular:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Elementler sembollerini kaybeder; grup numaraları, işaretler ve renk göstergesi etiketlerini korur.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Bir başlık satırı, öğrencinin adı, sınıfı ve tarih için bir satır ve ızgaranın yanında periyot numaraları.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Çalışma kâğıdı başlığı</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>Tablonun hazırlayan satırı</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Dolgular</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Tablodaki gibi</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Açık dolgular, kopyasına yazılabilir</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Yalnızca kenar çizgileri, dolgu yok</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>Düzenleyici, &quot;%1&quot; kaydedilmeden kapandı. Değişiklikleri %2 günü saat %3&apos;teki hâliyle saklandı.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>Düzenleyici, %2 klasöründeki &quot;%1&quot; kaydedilmeden kapandı. Değişiklikleri %3 günü saat %4&apos;teki hâliyle saklandı.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Çizim</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Çalışma Kâğıdı Çizgileri</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Başlık: tablonun hazırlayan satırı</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>Çalışma kâğıdının başlık satırı; boşsa tablonun hazırlayan satırı.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Açık Dolgular</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Yalnızca Kenar Çizgileri</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>başlık</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>başlığın sonu yok</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>bir kurtarma kopyası değil</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>%1. satır &quot;%2&quot; ile başlamıyor</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>3. satır ne yes ne de no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>4. satırda zaman yok</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 kilitlenemiyor</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>5. satır bir dosyayı tanımlamıyor</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>Görüntüleyici (%1) kurulu değil.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Geçici kopya oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Görüntüleyici %1 başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Ad ____________ Sınıf ______ Tarih ________</translation>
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: pencerenin grisi yerine beyaz arka plan.</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump ya --json ya da --csv yazdırır</translation>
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
planla 4,5 : 1 kontrast sağlamayan metin, etiketi
ve metni olmayan görünür hücreler ve yinelenen
semboller için uyarır.</translation>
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
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: reddedildi: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  yer bulunamadı: dosya değişmiş ya da aygıt onu okuyamamış olabilir
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>kayıt %1 (dosya bilgileri), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>not: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: bir PNG&apos;de pencere pikseli başına aygıt pikseli, 1 ile 8 arası (varsayılan 1); colour-by: renk ölçeği.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: elementlerin sembollerini çıkarır (özellikler penceresini gösteren hücreler); diğer her hücre etiketini korur. --no-worksheet verilmedikçe çalışma kâğıdı çizgilerini ekler.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: çalışma kâğıdı çizgileri: bir başlık satırı, ad, sınıf ve tarih için bir satır ve ızgaranın solunda periyot numaraları.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: çalışma kâğıdı çizgileri olmadan --blank-captions.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: çalışma kâğıdının başlık satırı (varsayılan: tablonun hazırlayan satırı); çalışma kâğıdı çizgilerini ekler.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: dolgu yok: beyaz üzerinde siyah kenarlıklar ve siyah etiketler, fotokopi için.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: her dolgu, üzerindeki siyah, pencerenin grisi üzerindeki siyah kadar kontrast sağlayana dek açılır; etiketler siyah.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: menü çubuğu dahil tüm pencerenin, kullanıcının gördüğü gibi bir PNG&apos;si (belgeler için).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: 3 ile 9 arası sınıf (varsayılan 5) ya da smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: eşit genişlikte değil, eşit sayıda elementli sınıflar.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: sıcaklık, 25C veya 298K (varsayılan 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: değeri her elementin ipucuna ekler.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>bir çalışma kâğıdı (element hücreleri: %1, gösterge hücreleri: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>%1 özelliğine göre renklendirildi (element hücreleri: %2, gösterge hücreleri: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render, uzantısına göre OUT.png, OUT.svg, OUT.pdf veya OUT.html yazar; &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions PNG, SVG ve PDF içindir; bir web sayfası tablonun her metnini gösterir</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline ve --light-fills birbirini dışlar</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet ve --no-worksheet birbirini dışlar</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window yalnızca PNG resimleri içindir</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window pencereyi olduğu gibi çizer; çalışma kâğıdı çizgileri tablonun kendi resmine aittir</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by &quot;%1&quot; diye bir özellik tanımıyor; şunları alır: %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1, %2 özelliğiyle birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes, %1 ile %2 arasında bir sayı ya da smooth alır</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles sınıflar oluşturur; kesintisiz ölçeğin sınıfı yoktur</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale, %1 ya da #RRGGBB:#RRGGBB biçiminde iki renk alır (en düşükten en yükseğe)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature, mutlak sıfırın altında olmayan, Celsius derece veya kelvin cinsinden bir sıcaklık alır: 25C, -40C, 298K</translation>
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
        <translation>Tabloyu görüntüleyicinin FILE&apos;ı gösterdiği gibi
ekran dışında, uzantısına göre OUT&apos;a çizer:
OUT.png, pencerenin istemci alanının resmi
(--window: menü çubuğu dahil tüm pencere),
--scale katı; OUT.svg ve OUT.pdf, baskı için
şekiller ve gerçek metin olarak tablo, PDF tek
bir yatay A4 sayfada; OUT.html, her tarayıcıda
görüntüleyici gibi çalışan tek bir web sayfası.
--white, pencerenin grisi yerine beyaza çizer;
--blank-captions elementlerin sembollerini
çıkarır; başlık satırı (--title), öğrencinin
adı için bir satır ve periyot numaralarıyla
bir çalışma kâğıdı için; --outline dolgu
çizmez, --light-fills açık dolgular çizer;
fotokopi için.</translation>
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
        <translation>IN&apos;in element hücrelerini PROPERTY&apos;ye göre,
gösterge hücrelerini (elementsiz satırlarda,
özellikler penceresi göstermeyen hücreler) de
göstergesi olarak renklendirir; OUT&apos;u build
gibi yazar. PROPERTY şunlardan biridir:
electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery veya none
(boyanacak bir çalışma kâğıdı). --classes:
3 ile 9 arası (varsayılan 5) ya da smooth;
--quantiles: eşit sayılı sınıflar; --scale:
viridis (varsayılan), cividis, blues ya da
#RRGGBB:#RRGGBB; --temperature: state için
(varsayılan 25C). Çıkış kodu 2: gösterge ya da
bir ipucu sığmıyor ve OUT olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 yazılmadı: görüntüleyici onu reddederdi</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n bayt yazıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n piksel (pencere %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>%n baytlık web sayfası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n piksel SVG</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: yüklenebiliyor; %n hücreden %2 tanesi görünür; hazırlayan satırı &quot;%3&quot;
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n uyarı
</numerusform>
        </translation>
    </message>
</context>
</TS>
