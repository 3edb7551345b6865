<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidade eletrônica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Massa atômica padrão</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Estado físico a uma temperatura</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Metal, semimetal ou não metal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Descoberta por época</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Nenhuma: uma folha de exercícios para colorir</translation>
    </message>
</context>
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (registro %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>a linha de cabeçalho contém bytes NUL, como um texto em UTF-16; salve o arquivo como CSV em UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>a primeira linha deve ser a linha de cabeçalho, com os nomes das colunas separados por vírgulas ou ponto e vírgula (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>o leitor de CSV não pôde ser iniciado</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>erro do leitor de CSV: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>as aspas não formam pares: um campo que contém aspas, separador ou quebra de linha vai inteiro entre aspas, com cada aspa interna duplicada</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>as aspas não formam pares (o campo entre aspas que começa aqui continua até a linha %1): um campo que contém aspas, separador ou quebra de linha vai inteiro entre aspas, com cada aspa interna duplicada</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>o campo entre aspas que começa aqui nunca é fechado</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>linha %1, coluna &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>a primeira linha deve ser a linha de cabeçalho, que nomeia as colunas</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>a linha de cabeçalho deixa esta coluna sem nome</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>não é uma coluna de uma tabela; as colunas são %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>a coluna aparece duas vezes</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>falta a coluna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>&quot;%1&quot; não é um número de célula de 1 a %2 nem &quot;%3&quot;, &quot;%4&quot; ou &quot;%5&quot;</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>uma célula não tem %1; deixe esta coluna vazia (encontrado &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>a linha aparece duas vezes, a primeira na linha %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>&quot;%1&quot; não é onde fica o registro desta linha (%2); quem decide é a coluna &quot;Cell&quot;, então deixe &quot;Place&quot; como está ou vazia</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>a linha de cabeçalho não tem %1; deixe esta coluna vazia (encontrado &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>uma linha de informações do arquivo não tem %1; deixe esta coluna vazia (encontrado &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>esperado um número inteiro de %1 a %2, encontrado &quot;%3&quot;</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>o código de tipo %1 não é um que um arquivo TBF 1.0 possa conter (0 a 8, 11; 8 é texto)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>um valor do tipo %1 não tem nenhum; deixe esta coluna vazia (encontrado &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>esperado um número como 1.5 ou 6.02e23 (com ponto), ou &quot;bits&quot; e os bits IEEE do valor, como &quot;bits 0x7FC00000&quot;; encontrado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>esperada uma cor: &quot;#RRGGBB&quot; (vermelho, verde, azul), &quot;system: &quot; e o nome de uma cor do sistema como &quot;system: window text&quot;, ou o valor no arquivo como &quot;0x&quot; e dígitos hexadecimais; encontrado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>não há nenhuma linha de célula; uma linha tem as colunas %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>o byte %1 não é UTF-8, num arquivo que começa com a marca de ordem de bytes UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>o arquivo está em UTF-16; salve-o como CSV em UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>o byte %1 não é UTF-8, mas %2 contém UTF-8 (&quot;%3&quot;); salve o arquivo inteiro numa só codificação, UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (o arquivo contém bytes NUL, o primeiro na %2; pode estar em UTF-16: salve-o como CSV em UTF-8 ou Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>não há linha para ele; uma tabela tem uma linha para &quot;header&quot;, para &quot;file info 2&quot; e &quot;file info 3&quot; e para a %n célula</numerusform>
            <numerusform>não há linha para ele; uma tabela tem uma linha para &quot;header&quot;, para &quot;file info 2&quot; e &quot;file info 3&quot; e para cada uma das %n células</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n coluna; uma tabela tem %1: %2</numerusform>
            <numerusform>%n colunas; uma tabela tem %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n campo onde a linha de uma célula tem %1 colunas: %2</numerusform>
            <numerusform>%n campos onde a linha de uma célula tem %1 colunas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n campo onde a linha de cabeçalho nomeia %1 colunas</numerusform>
            <numerusform>%n campos onde a linha de cabeçalho nomeia %1 colunas</numerusform>
        </translation>
    </message>
</context>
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
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>esperado um objeto, encontrado %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>falta o campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>esperada uma string, encontrado %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>o código de tipo %1 não é um que um arquivo TBF 1.0 possa conter (0 a 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>esperada uma string hexadecimal, encontrado %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>esperado um número, encontrado %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>esperada uma cor como &quot;0x00C0C0C0&quot; (0x00BBGGRR, ou 0x800000nn para uma cor do sistema), encontrado %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>esperada uma matriz, encontrado %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; não é &quot;%2&quot;</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>o registro %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>falta o registro %1</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>a célula aparece duas vezes</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>falta a célula; um arquivo tem todas as %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>esperada uma matriz de %n string, encontrado %1</numerusform>
            <numerusform>esperada uma matriz de %n strings, encontrado %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuAccessible</name>
    <message>
        <source>%1 menu</source>
        <translation>menu %1</translation>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Este programa foi feito para uma resolução de 1024x768 ou maior. Com a resolução atual de %1x%2, a exibição pode não ficar ideal.<byte value="xd"/>
<byte value="xd"/>
Continuar?  Escolher Não abre as configurações de tela.</translation>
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
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (cor do sistema %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (cor do sistema %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (vermelho %2, verde %3, azul %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (recusado pelas células: nem RGB nem uma cor do sistema)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (oculta)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (visível)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (oculta a janela de propriedades)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (mostra a janela de propriedades)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (deixa a janela de propriedades como está)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>nenhuma: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>não pode ser lido: %1 no byte %2: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(mais curto que os %1 de um arquivo completo; o restante é lido como zeros)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Registro 1, cabeçalho</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>o cabeçalho TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>NÃO é o cabeçalho TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Registro %1, informações do arquivo (os valores que o visualizador usa)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Registro %1, informações do arquivo</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Célula %1, registro %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, rótulo %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1: %n byte</numerusform>
            <numerusform>%1: %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(o %n registro que um arquivo contém; o que vier depois nunca é lido)</numerusform>
            <numerusform>(os %n registros que um arquivo contém; o que vier depois nunca é lido)</numerusform>
        </translation>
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
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>linha superior, coluna %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>linha %1 da grade, coluna %2</translation>
    </message>
</context>
<context>
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Cor do sistema %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de rolagem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Barra de título ativa</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Barra de título inativa</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fundo da janela</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Moldura da janela</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto do menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto da janela</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto da barra de título</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borda ativa</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borda inativa</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Área de trabalho do aplicativo</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Texto realçado</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face do botão</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra do botão</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Texto cinza</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto do botão</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto da barra de título inativa</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Realce do botão</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Sombra escura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto da dica de ferramenta</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fundo da dica de ferramenta</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Item sob o ponteiro</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Gradiente da barra de título ativa</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Gradiente da barra de título inativa</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Realce do menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menus</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>o caractere &quot;%1&quot; (U+%2) na posição %3 não existe em Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, onde deve estar um texto com o cabeçalho</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>o caractere %1 é &apos;%2&apos; onde deveria ser &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>o texto %1: %2 (o texto do cabeçalho é %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>visível, mas seu rótulo, sua dica rápida e seus oito textos estão todos vazios</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>o texto %1 sobre %2 tem contraste de %3 : 1, menos de %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>mostra o mesmo símbolo que a célula %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>vazio (tipo 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>nulo (tipo 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>inteiro de 16 bits %1 (tipo 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>inteiro de 32 bits %1 (tipo 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>precisão simples %1 (tipo 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>precisão dupla %1 (tipo 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>moeda de %1 décimos de milésimo (tipo 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>data %1 (tipo 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>texto %1 (tipo 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>booleano %1 (tipo 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>a string &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>uma matriz de %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>esperado um número inteiro de %1 a %2, encontrado %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>célula %1 (registro %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>contém U+%1, um caractere que não existe em Windows-1252</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>oculta, mas ainda tem uma dica rápida ou textos</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>visível, mas sua dica rápida está vazia</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Nenhuma célula desta tabela é um elemento: nenhuma mostra o símbolo de um elemento nem fica no lugar de um elemento.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>O número de classes deve ser de %1 a %2, não %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 está fora do intervalo de um número de precisão simples, de %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n byte em Windows-1252, muito mais que os %1 que cabem num registro</numerusform>
            <numerusform>%n bytes em Windows-1252, muito mais que os %1 que cabem num registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>o registro precisa de pelo menos %n byte, %1 a mais que os %2 que cabem num registro; seus textos dividem %3 bytes em Windows-1252 e até aqui ocupam %4</numerusform>
            <numerusform>o registro precisa de pelo menos %n bytes, %1 a mais que os %2 que cabem num registro; seus textos dividem %3 bytes em Windows-1252 e até aqui ocupam %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>o registro precisa de %n byte até o fim deste campo, %1 a mais que os %2 que cabem num registro</numerusform>
            <numerusform>o registro precisa de %n bytes até o fim deste campo, %1 a mais que os %2 que cabem num registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>ele tem %n caractere; o texto do cabeçalho, %1</numerusform>
            <numerusform>ele tem %n caracteres; o texto do cabeçalho, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2): a dica rápida &quot;%3&quot; ocupa %n caractere, e a célula tem espaço para %4.</numerusform>
            <numerusform>%1 (%2): a dica rápida &quot;%3&quot; ocupa %n caracteres, e a célula tem espaço para %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>A legenda precisa de %n célula, uma para cada cor, e esta tabela tem %1. As células da legenda não mostram janela de propriedades e ficam numa linha da grade sem elementos, como a legenda de cores da tabela incluída.</numerusform>
            <numerusform>A legenda precisa de %n células, uma para cada cor, e esta tabela tem %1. As células da legenda não mostram janela de propriedades e ficam numa linha da grade sem elementos, como a legenda de cores da tabela incluída.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>A célula da legenda em %1: seu rótulo &quot;%2&quot; e sua dica rápida &quot;%3&quot; ocupam %n caractere, e a célula tem espaço para %4.</numerusform>
            <numerusform>A célula da legenda em %1: seu rótulo &quot;%2&quot; e sua dica rápida &quot;%3&quot; ocupam %n caracteres, e a célula tem espaço para %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>mais de %1 MiB: mais que o %n byte que a fonte de uma tabela pode ocupar</numerusform>
            <numerusform>mais de %1 MiB: mais que os %n bytes que a fonte de uma tabela pode ocupar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>esperado &quot;0x&quot; e %n dígito hexadecimal, os bits IEEE do valor; encontrado &quot;%1&quot;</numerusform>
            <numerusform>esperado &quot;0x&quot; e %n dígitos hexadecimais, os bits IEEE do valor; encontrado &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>registro %1 em fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>o registro está quase cheio: %1 de seu %n byte usados, restam %2</numerusform>
            <numerusform>o registro está quase cheio: %1 de seus %n bytes usados, restam %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Linha de autoria</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>Au&amp;tor</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>Cria&amp;do em</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>&amp;Número extra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Criado em</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Número extra</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto extra</translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>Te&amp;xto extra</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(sem autor)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sem data)</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Número inteiro</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Inteiro longo</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Decimal de precisão dupla</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Sim/Não</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Nulo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>&quot;%1&quot; não é uma data de %2 a %3 como 1869-03-06, seguida, se quiser, de uma hora como 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>&quot;%1&quot; não é True nem False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>um rótulo vazio não tem texto; apague primeiro o rótulo</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>um rótulo nulo não tem forma de texto, e o visualizador recusa um arquivo que contenha um</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>&quot;%1&quot; não é um valor de %2 a %3 com no máximo quatro dígitos após o ponto, como 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>&quot;%1&quot; não é um número de %2 a %3, como 1.5 ou 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>As células copiadas não cabem a partir de %1: passariam da borda direita da grade. Selecione uma célula mais à esquerda.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>As células copiadas não cabem a partir de %1: passariam da borda inferior da grade. Selecione uma célula mais acima.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>As células copiadas não cabem a partir de %1: passariam das bordas direita e inferior da grade. Selecione uma célula mais à esquerda e mais acima.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>linha %1 do texto colado</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Linha %1 do texto colado</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (linha %2 do texto colado)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n linha não cabe nas células selecionadas (%1); selecione o mesmo número de células, ou uma a partir da qual preencher</numerusform>
            <numerusform>%n linhas não cabem nas células selecionadas (%1); selecione o mesmo número de células, ou uma a partir da qual preencher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n linha não cabe a partir de %1: a grade tem espaço para %2 dali até o fim, da esquerda para a direita e de cima para baixo. Selecione uma célula anterior.</numerusform>
            <numerusform>%n linhas não cabem a partir de %1: a grade tem espaço para %2 dali até o fim, da esquerda para a direita e de cima para baixo. Selecione uma célula anterior.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Rótulo</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>Ti&amp;po</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Escolher cor...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Cor do sistema</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>&amp;Cor do texto</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Cor de &amp;fundo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>D&amp;ica rápida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Deixar como está</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>&amp;Janela de propriedades</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, menos de %1 : 1: difícil de ler</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Não é um rótulo do tipo %1: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 não pode ser do tipo %2: %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Janela de propriedades</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Dica rápida</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Oculta</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Espaço</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>Resta %n caractere nesta célula</numerusform>
            <numerusform>Restam %n caracteres nesta célula</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>Resta %n caractere na célula mais cheia</numerusform>
            <numerusform>Restam %n caracteres na célula mais cheia</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Usar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Usar os caracteres mais próximos</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Põe em %1 os caracteres mais próximos que um arquivo de tabela pode conter</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>o rótulo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 de %n caractere usados</numerusform>
            <numerusform>%1 de %n caracteres usados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>até %1 de %n caractere usados</numerusform>
            <numerusform>até %1 de %n caracteres usados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, contrast %2</source>
        <translation>%1, contraste %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ColourByDialog</name>
    <message>
        <source>Colour by Property</source>
        <translation>Colorir por propriedade</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Propriedade:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalos iguais</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Quantis: o mesmo número de elementos em cada</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Escala contínua, sem classes</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Classes:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Número de classes:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, também para daltônicos</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, também para daltônicos</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Azul claro a escuro, para cópias em tons de cinza</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Duas cores à minha escolha</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>&amp;Escala de cores:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;De...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Primeira cor da escala</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;Até...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Última cor da escala</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Estado físico a uma temperatura</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Temperatura:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Sólido...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Cor do sólido</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Líquido...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Cor do líquido</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gás...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Cor do gás</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>Descon&amp;hecido...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Cor do estado desconhecido</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Cores:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Pôr o &amp;valor na dica rápida</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>A dica rápida de cada elemento dá o nome e o valor: &quot;26 Fe Ferro – eletronegatividade 1.83&quot;.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Primeira cor da escala</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Última cor da escala</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Cor do sólido</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Cor do líquido</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Cor do gás</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Cor do estado desconhecido</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Não é possível colorir a tabela assim:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n elemento em branco; as %1 células da legenda vazias, para a turma colorir.</numerusform>
            <numerusform>%n elementos em branco; as %1 células da legenda vazias, para a turma colorir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n elemento colorido; a legenda ocupa %1 das %2 células de legenda da tabela.</numerusform>
            <numerusform>%n elementos coloridos; a legenda ocupa %1 das %2 células de legenda da tabela.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>célula %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>registro 1, cabeçalho: %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>registro %1 (célula %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>registro %1, %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>a célula em %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Dica rápida</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Janela de propriedades</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Criado em</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Número extra</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto extra</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1: &quot;%2&quot; não pode ser gravado num arquivo de tabela; use &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1: &quot;%2&quot; não pode ser gravado num arquivo de tabela.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1: %n caractere a mais.</numerusform>
            <numerusform>%1: %n caracteres a mais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>O rótulo, a dica rápida e os oito textos de uma célula dividem %n caractere.</numerusform>
            <numerusform>O rótulo, a dica rápida e os oito textos de uma célula dividem %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>A dica rápida e os oito textos de uma célula dividem %n caractere.</numerusform>
            <numerusform>A dica rápida e os oito textos de uma célula dividem %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>O autor, a data e o texto extra da linha de autoria dividem %n caractere.</numerusform>
            <numerusform>O autor, a data e o texto extra da linha de autoria dividem %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 de %n célula</numerusform>
            <numerusform>%1 de %n células</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Todas as células estão ocultas. Selecione uma célula, desmarque Oculta e digite o rótulo.</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Mostrar no visuali&amp;zador</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>Selecionar &amp;todas as células</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Ta&amp;bela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>&amp;Sobre o Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>Sobre o Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Cria e altera as tabelas que o Tabuloscope mostra: rótulos, cores, dicas rápidas, os textos da janela de propriedades e a linha de autoria.&lt;/p&gt;&lt;p&gt;Toda tabela que ele salva aparece no visualizador exatamente como aqui.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir tabela</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Não é possível abrir &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Salvar tabela</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Não é possível salvar &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Mostrar no visualizador</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Não é possível gravar a cópia de recuperação: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Recuperar tabela</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Uma cópia de recuperação está danificada e não pode ser aberta:

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Ela fica em %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Ela foi separada como %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Não é possível gravar &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>Re&amp;cortar células</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>C&amp;opiar células</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>Co&amp;lar células</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Selecionar &amp;semelhantes</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Adiciona à seleção todas as células com a mesma cor de fundo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Recortar células</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Colar células</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>A área de transferência não contém células.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Nada foi colado:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Mover células</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Colorir por &amp;propriedade...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Colorir por propriedade</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>Não é possível ler &quot;%1&quot; de novo, e a tabela continua como está:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Selecionar colu&amp;na</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Selecionar lin&amp;ha</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Selecionar células do mesmo t&amp;ipo</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Adiciona todas as células que, como uma célula selecionada, estão ocultas ou visíveis e mostram ou ocultam a janela de propriedades</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Mostrar &amp;observações</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Lista também o que quase não tem mais espaço</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problemas (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Não é possível ler uma cópia de recuperação:

%1

Ela é mantida e será oferecida de novo na próxima vez.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>; %n célula selecionada</numerusform>
            <numerusform>; %n células selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n célula selecionada</numerusform>
            <numerusform>%n células selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 recuperado</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>Estado a 25 °C: sólido, líquido ou gasoso</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Blocos: s, p, d e f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Metais, semimetais e não metais</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Descoberta por época</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Folha de exercícios: células brancas e uma legenda para colorir</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>O que as verificações encontram na tabela; Enter seleciona a célula</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Nenhum problema encontrado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Nenhum aviso</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Linha de autoria</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Linha de autoria (sua cópia oculta)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1: o texto é difícil de ler sobre o fundo (contraste %2 : 1, precisa de %3 : 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Dica rápida</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Criado em</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texto extra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>&quot;%1&quot; não pode ser gravado num arquivo de tabela</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>o caractere U+%1 não pode ser gravado num arquivo de tabela</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1: a dica rápida está vazia</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1: a célula está visível, mas vazia</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1: a célula está oculta, mas ainda contém textos</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1: o mesmo rótulo &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1: cheia, nenhum caractere restante</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1: quase cheia, resta %n caractere</numerusform>
            <numerusform>%1: quase cheia, restam %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Salvar as alterações em &quot;%1&quot; antes de fechar?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>As alterações não salvas serão perdidas.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nova tabela</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir tabela</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tabelas (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Arquivos TBF (*.tbf *.TBF);;Fontes CSV (*.csv *.CSV);;Fontes JSON (*.json *.JSON);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Salvar tabela como</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Arquivos TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Imagem PNG da página (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Desenho SVG da tabela (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Tabela CSV, como tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Fonte JSON, como tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Fundo &amp;branco</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>Rótulos &amp;vazios (folha de exercícios)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Branco onde a janela é cinza; as células mantêm suas cores.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Recuperar tabela</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>&quot;Recuperar&quot; abre a tabela com todas as alterações, ainda não salvas. &quot;Descartar&quot; descarta as alterações.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>&amp;Tamanho da página:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientação:</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fundo branco</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Rótulos vazios</translation>
    </message>
    <message>
        <source>Start the new table from:</source>
        <translation>Começar a nova tabela com:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>A tabela &amp;periódica</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>Os 118 elementos com suas cores, dicas rápidas e textos, como o visualizador os mostra.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Layout da tabela periódica, só &amp;símbolos</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Os símbolos dos 118 elementos em seus lugares, numa só cor, cada um com o nome como dica rápida e sem textos: uma folha de exercícios, ou um começo para seus próprios dados.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>Tabela em &amp;branco</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Todas as células ocultas: selecione uma célula, desmarque Oculta e digite o rótulo.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Uma tabela de &amp;tendências da galeria</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>A tabela periódica colorida por uma propriedade, com sua legenda: pronta para mostrar, imprimir ou alterar.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tabela da galeria</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Criar</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Salvar tabela</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>&quot;%1&quot; mudou no disco desde que foi aberto ou salvo pela última vez, talvez em outro editor.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>Sobrescrever substitui aquela versão por esta. Salvar como mantém as duas.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Arquivo alterado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>&quot;%1&quot; mudou no disco, talvez em outro editor.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>Recarregar mostra o arquivo como está agora; Desfazer traz de volta suas alterações, que não estão salvas. Manter minha versão deixa a tabela como está aqui.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>Recarregar mostra o arquivo como está agora. Manter minha versão deixa a tabela como está aqui.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Manter minha versão</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Substituir arquivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; já existe.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Substituir? O que ele contém agora será perdido.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Página da web (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>&amp;Linhas da folha de exercícios</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Preen&amp;chimento:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Os elementos perdem seus símbolos; os números dos grupos, os marcadores e a legenda de cores mantêm seus rótulos.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Uma linha de título, uma linha para nome, turma e data do aluno, e os números dos períodos ao lado da grade.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Título da folha de exercícios</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>A linha de autoria da tabela</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Como na tabela</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Preenchimento claro, dá para escrever na cópia</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Só contorno, sem preenchimento</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>O editor fechou antes de &quot;%1&quot; ser salvo. Suas alterações foram guardadas como estavam em %2 às %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>O editor fechou antes de &quot;%1&quot;, na pasta %2, ser salvo. Suas alterações foram guardadas como estavam em %3 às %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Linhas da folha de exercícios</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Título: a linha de autoria da tabela</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>A linha de título da folha de exercícios; vazia para a linha de autoria da tabela.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Preenchimento claro</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Só contorno</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>o cabeçalho</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>falta o fim do cabeçalho</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>não é uma cópia de recuperação</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>a linha %1 não começa com &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>a linha 3 não é yes nem no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>a linha 4 não contém uma hora</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>não é possível bloquear %1</translation>
    </message>
    <message>
        <source>line 5 does not describe a file</source>
        <translation>a linha 5 não descreve um arquivo</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>O visualizador, %1, não está instalado.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Não foi possível criar uma cópia temporária: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Não foi possível iniciar o visualizador %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Nome ____________ Turma ______ Data ________</translation>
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
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render: fundo branco em vez do cinza da janela.</translation>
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
        <source>dump prints either --json or --csv</source>
        <translation>dump mostra --json ou --csv, não ambos</translation>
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
células visíveis sem rótulo nem textos e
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
    <message>
        <source>record %1 (file information), %2</source>
        <translation>registro %1 (informações do arquivo), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>observação: %1: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render: pixels do dispositivo por pixel da janela num PNG, de 1 a 8 (padrão 1); colour-by: a escala de cores.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render: omite os símbolos dos elementos (as células que mostram a janela de propriedades); todas as outras células mantêm seu rótulo. Adiciona as linhas da folha de exercícios, a menos que --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render: as linhas de uma folha de exercícios: uma linha de título, uma linha para nome, turma e data, e os números dos períodos à esquerda da grade.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render: --blank-captions sem as linhas da folha de exercícios.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render: a linha de título da folha de exercícios (padrão: a linha de autoria da tabela); adiciona as linhas da folha de exercícios.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render: sem preenchimento: bordas pretas e rótulos pretos sobre branco, para uma copiadora.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render: cada preenchimento clareado até que o preto sobre ele contraste como o preto sobre o cinza da janela; rótulos pretos.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render: um PNG da janela inteira, com a barra de menus, como o usuário a vê (documentação).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by: de 3 a 9 classes (padrão 5), ou smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by: classes com o mesmo número de elementos, não com a mesma largura.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state: a temperatura, 25C ou 298K (padrão 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by: o valor na dica rápida de cada elemento.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>uma folha de exercícios (células de elementos: %1, células da legenda: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>colorida por %1 (células de elementos: %2, células da legenda: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render grava OUT.png, OUT.svg, OUT.pdf ou OUT.html (pela extensão), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions é para PNG, SVG e PDF; uma página da web mostra todos os textos da tabela</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline e --light-fills se excluem</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet e --no-worksheet se excluem</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window é para imagens PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window desenha a janela como ela é; as linhas de uma folha de exercícios pertencem à imagem da própria tabela</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by não conhece a propriedade &quot;%1&quot;; aceita %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 não combina com a propriedade %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes aceita um número de %1 a %2, ou smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles cria classes; uma escala contínua não tem nenhuma</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale aceita %1, ou duas cores como #RRGGBB:#RRGGBB (do menor para o maior valor)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature aceita uma temperatura em graus Celsius ou kelvin, não abaixo do zero absoluto: 25C, -40C, 298K</translation>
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
        <translation>Desenha a tabela como o visualizador mostra FILE,
fora da tela, em OUT pela extensão: OUT.png, uma
imagem da área cliente da janela (--window: a
janela inteira, com a barra de menus) vezes
--scale; OUT.svg e OUT.pdf, a tabela como formas
e texto real para impressão, o PDF numa página
A4 paisagem; OUT.html, uma página da web que
funciona como o visualizador em qualquer
navegador. --white desenha sobre branco em vez
do cinza da janela; --blank-captions omite os
símbolos dos elementos, para uma folha de
exercícios com linha de título (--title), uma
linha para o nome do aluno e os números dos
períodos; --outline não desenha preenchimentos,
--light-fills os desenha claros, para uma
copiadora.</translation>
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
        <translation>Colore as células de elementos de IN por
PROPERTY, e as células da legenda (células que
não mostram janela de propriedades, em linhas
sem elementos) como sua legenda; grava OUT como
o build. PROPERTY é uma destas:
electronegativity, covalent-radius,
ionisation-energy, electron-affinity, density,
melting-point, boiling-point, atomic-weight,
state, block, metals, discovery, ou none (uma
folha de exercícios para colorir). --classes:
de 3 a 9 (padrão 5), ou smooth; --quantiles:
classes com o mesmo número de elementos;
--scale: viridis (padrão), cividis, blues, ou
#RRGGBB:#RRGGBB; --temperature para state
(padrão 25C). Código de saída 2: a legenda ou
uma dica rápida não cabe, e OUT fica intacto.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 não foi gravado: o visualizador o recusaria</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n byte gravado</numerusform>
            <numerusform>%n bytes gravados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n pixel (a janela tem %2 x %3)</numerusform>
            <numerusform>%1 x %n pixels (a janela tem %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>página da web de %n byte</numerusform>
            <numerusform>página da web de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG de %1 x %n pixel</numerusform>
            <numerusform>SVG de %1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1: carrega; %2 de %n célula visíveis; linha de autoria &quot;%3&quot;
</numerusform>
            <numerusform>%1: carrega; %2 de %n células visíveis; linha de autoria &quot;%3&quot;
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1: %n aviso
</numerusform>
            <numerusform>%1: %n avisos
</numerusform>
        </translation>
    </message>
</context>
</TS>
