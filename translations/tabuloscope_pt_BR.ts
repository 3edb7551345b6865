<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Arquivos do Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Criado por %1 em %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Este arquivo não tem o cabeçalho TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Este arquivo não está no formato TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Número atômico / Nome</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Massa atômica relativa</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusão / Ebulição (Solid.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Camada / Orbital</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densidade relativa</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Descobridor, ano</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Observações</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Este programa foi feito para uma resolução de 1024x768 ou maior. Com a resolução atual de %1x%2, a exibição pode não ficar ideal.<byte value="xd"/>
<byte value="xd"/>
Continuar?  Escolher Não abre o Painel de controle.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>O arquivo %1 não foi encontrado!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Arquivo padrão do Tabuloscope DEFAULT.TBF não encontrado!</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Veja a tabela periódica</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Esta versão do Tabuloscope, TS1.0, é compatível com arquivos TBFv1.0 criados pelo TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Desenvolvedores do Tabuloscope, dez. 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>do jeito que você quiser!</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - Sobre</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Número atômico&gt; / &lt;Nome&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Massa atômica relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Fusão&gt; / &lt;Ebulição&gt; (&lt;Solidificação&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Camada&gt; / &lt;Orbital&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Densidade relativa&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Descobridor&gt;, &lt;Ano&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isótopos&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Observações&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Propriedades do elemento</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Criado por &lt;seu nome&gt; em &lt;data&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Tabela periódica dos elementos</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Lê, verifica, gera e desenha arquivos de dados do Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Códigos de saída:
  0  sucesso; no check, o arquivo é carregado (avisos não mudam isso)
  1  o arquivo não tem o cabeçalho TBF 1.0 (check, render)
  2  erro de formato: o visualizador recusa o arquivo (check, render), um
     registro não pode ser lido (dump) ou a fonte é recusada (build)
  3  um arquivo não pode ser aberto, lido ou gravado, ou a linha de comando
     está errada</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump: mostra a fonte JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump: mostra a tabela CSV, para uma planilha.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render: pixels do dispositivo por pixel da janela de um PNG, de 1 a 8 (padrão 1).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: fundo branco em vez do cinza da janela.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render: omite os símbolos; as células mantêm suas cores.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>o registro %1 não pode ser lido: %2 no byte %3: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build lê SOURCE.json ou SOURCE.csv (pela extensão, em maiúsculas ou minúsculas), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 não foi gravado</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 é a própria fonte; não foi gravado</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>%1 bytes gravados</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump mostra --json ou --csv, não ambos</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render grava OUT.png, OUT.svg ou OUT.pdf (pela extensão), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale é para imagens PNG; SVG e PDF são desenhados como vetores</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale aceita um número de 1 a 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Mostra o cabeçalho, as informações do arquivo e
as 216 células. Com --json, a fonte JSON que o
build lê, uma célula por linha; com --csv, o
mesmo como tabela CSV para uma planilha, uma
linha por registro (UTF-8 com BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Carrega FILE exatamente como o visualizador. Para
um arquivo recusado, diz onde e por quê: registro,
célula, campo, posição em bytes e o que foi
encontrado. Para um arquivo que carrega, avisa
sobre texto sem contraste de 4,5 : 1 com o fundo,
células visíveis sem símbolo nem textos e
símbolos repetidos.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Grava um arquivo TBF 1.0 a partir de uma fonte,
lida pela extensão: SOURCE.json, ou SOURCE.csv
com vírgulas ou ponto e vírgula como separadores,
em UTF-8 ou Windows-1252. O arquivo é gravado em
um arquivo temporário e renomeado para OUT só
quando estiver completo.</translation>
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
        <translation>Desenha a janela da tabela como o visualizador
mostra FILE, fora da tela, em OUT pela extensão:
OUT.png, uma imagem do tamanho da janela vezes
--scale; OUT.svg e OUT.pdf, a tabela como formas
e texto real para impressão, o PDF em uma página
A4 paisagem. --white desenha sobre branco em vez
do cinza da janela; --blank-captions omite os
símbolos, para uma folha de exercícios.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbos:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Uso: tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Execute tbftool --help para mais informações.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>verbo</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 ou %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>argumentos</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Os arquivos do verbo.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[argumentos...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 pertence a %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>nenhum verbo informado</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>verbo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>número errado de argumentos para %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 pixels (a janela tem %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>uma página A4 paisagem, a tabela %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (célula %1; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (o cabeçalho)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (informações do arquivo)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  registro:   %1
  campo:      %2
  posição:    %3
  encontrado: %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>célula %1 (registro %2; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>aviso: %1: %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1: carrega; %2 de %3 células visíveis; assinatura &quot;%4&quot;
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1: %2 aviso(s)
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1: recusado: &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  o local não foi encontrado: o arquivo pode ter mudado, ou o dispositivo não conseguiu lê-lo
</translation>
    </message>
</context>
</TS>
