<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CsvSource</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 (record %2)</source>
        <translation>%1 (enregistrement %2)</translation>
    </message>
    <message>
        <source>the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 or Windows-1252</source>
        <translation>la ligne d&apos;en-tête contient des octets NUL, comme un texte en UTF-16 ; enregistrez le fichier en CSV UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>the first line must be the header row, its column names separated by commas or semicolons (%1, ...)</source>
        <translation>la première ligne doit être la ligne d&apos;en-tête, avec les noms de colonnes séparés par des virgules ou des points-virgules (%1, ...)</translation>
    </message>
    <message>
        <source>the CSV reader could not start</source>
        <translation>le lecteur CSV n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the CSV reader failed: %1</source>
        <translation>le lecteur CSV a échoué : %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>les guillemets ne vont pas par paires : un champ contenant un guillemet, un séparateur ou un saut de ligne est mis entièrement entre guillemets, chaque guillemet intérieur doublé</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>les guillemets ne vont pas par paires (le champ entre guillemets qui commence ici se poursuit jusqu&apos;à la ligne %1) : un champ contenant un guillemet, un séparateur ou un saut de ligne est mis entièrement entre guillemets, chaque guillemet intérieur doublé</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>le champ entre guillemets qui commence ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %1 cells</source>
        <translation>il n&apos;y a pas de ligne pour lui ; un tableau a une ligne pour « header », pour « file info 2 » et « file info 3 », et pour chacune des %1 cellules</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>ligne %1, colonne « %2 »</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the first line must be the header row, naming the columns</source>
        <translation>la première ligne doit être la ligne d&apos;en-tête, qui nomme les colonnes</translation>
    </message>
    <message>
        <source>%1 columns; a table has %2: %3</source>
        <translation>%1 colonnes ; un tableau en a %2 : %3</translation>
    </message>
    <message>
        <source>the header row leaves this column without a name</source>
        <translation>la ligne d&apos;en-tête laisse cette colonne sans nom</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>pas une colonne d&apos;un tableau ; les colonnes sont %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>la colonne figure deux fois</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>la colonne « %1 » manque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>« %1 » n&apos;est ni un numéro de cellule de 1 à %2, ni « %3 », « %4 » ou « %5 »</translation>
    </message>
    <message>
        <source>1 field where a cell&apos;s row has %1 columns: %2</source>
        <translation>1 champ là où la ligne d&apos;une cellule a %1 colonnes : %2</translation>
    </message>
    <message>
        <source>%1 fields where a cell&apos;s row has %2 columns: %3</source>
        <translation>%1 champs là où la ligne d&apos;une cellule a %2 colonnes : %3</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une cellule n&apos;a pas de %1 ; laissez cette colonne vide (trouvé « %2 »)</translation>
    </message>
    <message>
        <source>1 field where the header row names %1 columns</source>
        <translation>1 champ là où la ligne d&apos;en-tête nomme %1 colonnes</translation>
    </message>
    <message>
        <source>%1 fields where the header row names %2 columns</source>
        <translation>%1 champs là où la ligne d&apos;en-tête nomme %2 colonnes</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>la ligne figure deux fois, la première fois à la ligne %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>« %1 » n&apos;est pas la place de l&apos;enregistrement de cette ligne (%2) ; c&apos;est la colonne « Cell » qui décide, laissez donc « Place » tel quel ou vide</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>la ligne d&apos;en-tête n&apos;a pas de %1 ; laissez cette colonne vide (trouvé « %2 »)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une ligne d&apos;informations du fichier n&apos;a pas de %1 ; laissez cette colonne vide (trouvé « %2 »)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>attendu un nombre entier de %1 à %2, trouvé « %3 »</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>le code de type %1 ne peut pas figurer dans un fichier TBF 1.0 (0 à 8, 11 ; 8 est du texte)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une valeur de type %1 n&apos;en a pas ; laissez cette colonne vide (trouvé « %2 »)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>attendu un nombre comme 1.5 ou 6.02e23 (avec un point), ou « bits » suivi des bits IEEE de la valeur, comme « bits 0x7FC00000 » ; trouvé « %1 »</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>attendu une couleur : « #RRGGBB » (rouge, vert, bleu), « system: » suivi du nom d&apos;une couleur système comme « system: window text », ou la valeur du fichier sous la forme « 0x » et des chiffres hexadécimaux ; trouvé « %1 »</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>il n&apos;y a aucune ligne de cellule ; une ligne a les colonnes %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8, dans un fichier qui commence par l&apos;indicateur d&apos;ordre des octets UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>le fichier est en UTF-16 ; enregistrez-le en CSV UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8, pourtant %2 contient de l&apos;UTF-8 (« %3 ») ; enregistrez tout le fichier dans un seul codage, UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (le fichier contient des octets NUL, le premier à la %2 ; il est peut-être en UTF-16 : enregistrez-le en CSV UTF-8 ou Windows-1252)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Tabulocraftor Files (*.tbf)</source>
        <translation>Fichiers Tabulocraftor (*.tbf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>JsonSource</name>
    <message>
        <source>expected an object, found %1</source>
        <translation>attendu un objet, trouvé %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <translation>le champ « %1 » manque</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>attendu une chaîne, trouvé %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu « %1 »</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)</source>
        <translation>le code de type %1 ne peut pas figurer dans un fichier TBF 1.0 (0 à 8, 11)</translation>
    </message>
    <message>
        <source>expected a hexadecimal string, found %1</source>
        <translation>attendu une chaîne hexadécimale, trouvé %1</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>attendu un nombre, trouvé %1</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;0x00C0C0C0&quot; (0x00BBGGRR, or 0x800000nn for a system colour), found %1</source>
        <translation>attendu une couleur comme « 0x00C0C0C0 » (0x00BBGGRR, ou 0x800000nn pour une couleur système), trouvé %1</translation>
    </message>
    <message>
        <source>fileInfo record %1</source>
        <translation>fileInfo enregistrement %1</translation>
    </message>
    <message>
        <source>expected an array of %1 strings, found %2</source>
        <translation>attendu un tableau de %1 chaînes, trouvé %2</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>attendu un tableau, trouvé %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>« %1 » n&apos;est pas « %2 »</translation>
    </message>
    <message>
        <source>record %1 is given twice</source>
        <translation>l&apos;enregistrement %1 est donné deux fois</translation>
    </message>
    <message>
        <source>record %1 is missing</source>
        <translation>l&apos;enregistrement %1 manque</translation>
    </message>
    <message>
        <source>the cell is given twice</source>
        <translation>la cellule est donnée deux fois</translation>
    </message>
    <message>
        <source>the cell is missing; a file has all %1</source>
        <translation>la cellule manque ; un fichier les a toutes les %1</translation>
    </message>
</context>
<context>
    <name>ModElements</name>
    <message>
        <source>Made by %1 on %2</source>
        <translation>Créé par %1 le %2</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 header</source>
        <translation>Ce fichier n&apos;a pas l&apos;en-tête TBFv1.0</translation>
    </message>
    <message>
        <source>This file does not have the TBFv1.0 format</source>
        <translation>Ce fichier n&apos;est pas au format TBFv1.0</translation>
    </message>
</context>
<context>
    <name>PropertyTopic</name>
    <message>
        <source>Atomic Number / Name</source>
        <translation>Numéro atomique / Nom</translation>
    </message>
    <message>
        <source>Relative Atomic Mass</source>
        <translation>Masse atomique relative</translation>
    </message>
    <message>
        <source>Melt / Boil (Freeze)</source>
        <translation>Fusion / Ébull. (Solidif.)</translation>
    </message>
    <message>
        <source>Shell / Orbital</source>
        <translation>Couche / Orbitale</translation>
    </message>
    <message>
        <source>Specific Gravity</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Discoverer, Year</source>
        <translation>Découverte, année</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Additional Comments</source>
        <translation>Remarques</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of %1x%2 might not yield the most optimal results.<byte value="xd"/>
<byte value="xd"/>
Continue?  Choosing No will launch Control Panel.</source>
        <translation>Ce programme est conçu pour une résolution d&apos;écran de 1024x768 ou plus. La résolution actuelle de %1x%2 risque de ne pas donner un affichage optimal.<byte value="xd"/>
<byte value="xd"/>
Continuer ?  Choisir Non ouvre le panneau de configuration.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Le fichier %1 est introuvable !</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Le fichier Tabuloscope par défaut DEFAULT.TBF est introuvable !</translation>
    </message>
</context>
<context>
    <name>TbftoolDump</name>
    <message>
        <source>%1 (system colour %2)</source>
        <translation>%1 (couleur système %2)</translation>
    </message>
    <message>
        <source>%1 (system colour %2, %3)</source>
        <translation>%1 (couleur système %2, %3)</translation>
    </message>
    <message>
        <source>%1 (red %2, green %3, blue %4)</source>
        <translation>%1 (rouge %2, vert %3, bleu %4)</translation>
    </message>
    <message>
        <source>%1 (refused by the cells: neither RGB nor a system colour)</source>
        <translation>%1 (refusée par les cellules : ni RVB ni une couleur système)</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (masquée)</translation>
    </message>
    <message>
        <source>%1 (visible)</source>
        <translation>%1 (visible)</translation>
    </message>
    <message>
        <source>%1 (hides the properties window)</source>
        <translation>%1 (masque la fenêtre des propriétés)</translation>
    </message>
    <message>
        <source>%1 (shows the properties window)</source>
        <translation>%1 (affiche la fenêtre des propriétés)</translation>
    </message>
    <message>
        <source>%1 (leaves the properties window as it is)</source>
        <translation>%1 (laisse la fenêtre des propriétés telle quelle)</translation>
    </message>
    <message>
        <source>none: %1</source>
        <translation>aucune : %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>illisible : %1 à l&apos;octet %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1 : %2 octets</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(plus court que les %1 d&apos;un fichier complet ; le reste se lit comme des zéros)</translation>
    </message>
    <message>
        <source>(the %1 records a file holds; anything after them is never read)</source>
        <translation>(les %1 enregistrements que contient un fichier ; ce qui les suit n&apos;est jamais lu)</translation>
    </message>
    <message>
        <source>Record 1, header</source>
        <translation>Enregistrement 1, en-tête</translation>
    </message>
    <message>
        <source>the TBF 1.0 header</source>
        <translation>l&apos;en-tête TBF 1.0</translation>
    </message>
    <message>
        <source>NOT the TBF 1.0 header</source>
        <translation>PAS l&apos;en-tête TBF 1.0</translation>
    </message>
    <message>
        <source>Record %1, file information (the values the viewer keeps)</source>
        <translation>Enregistrement %1, informations du fichier (les valeurs que retient le visualiseur)</translation>
    </message>
    <message>
        <source>Record %1, file information</source>
        <translation>Enregistrement %1, informations du fichier</translation>
    </message>
    <message>
        <source>Cell %1, record %2, %3</source>
        <translation>Cellule %1, enregistrement %2, %3</translation>
    </message>
    <message>
        <source>%1, caption %2</source>
        <translation>%1, légende %2</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmAbout</name>
    <message>
        <source>View the Periodic Table of</source>
        <translation>Voyez le tableau périodique</translation>
    </message>
    <message>
        <source>This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0</source>
        <translation>Cette version de Tabuloscope, TS1.0, lit les fichiers TBFv1.0 créés par TC1.0</translation>
    </message>
    <message>
        <source>Made by the Tabuloscope developers, December 2026</source>
        <translation>Les développeurs de Tabuloscope, déc. 2026</translation>
    </message>
    <message>
        <source>Elements the way you want to see it!</source>
        <translation>comme vous voulez le voir !</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tabuloscope - About</source>
        <translation>Tabuloscope - À propos</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmDescription</name>
    <message>
        <source>&lt;Atomic Number&gt; / &lt;Name&gt;</source>
        <translation>&lt;Numéro atomique&gt; / &lt;Nom&gt;</translation>
    </message>
    <message>
        <source>&lt;Relative Atomic Mass&gt;</source>
        <translation>&lt;Masse atomique relative&gt;</translation>
    </message>
    <message>
        <source>&lt;Melt&gt; / &lt;Boil&gt; (&lt;Freeze&gt;)</source>
        <translation>&lt;Fusion&gt; / &lt;Ébullition&gt; (&lt;Solidification&gt;)</translation>
    </message>
    <message>
        <source>&lt;Shell&gt; / &lt;Orbital&gt;</source>
        <translation>&lt;Couche&gt; / &lt;Orbitale&gt;</translation>
    </message>
    <message>
        <source>&lt;Specific Gravity&gt;</source>
        <translation>&lt;Densité&gt;</translation>
    </message>
    <message>
        <source>&lt;Discoverer&gt;, &lt;Year&gt;</source>
        <translation>&lt;Découverte&gt;, &lt;Année&gt;</translation>
    </message>
    <message>
        <source>&lt;Isotopes&gt;</source>
        <translation>&lt;Isotopes&gt;</translation>
    </message>
    <message>
        <source>&lt;Additional Comments&gt;<byte value="xd"/>
</source>
        <translation>&lt;Remarques&gt;<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Tabulocraftor - Element Properties</source>
        <translation>Tabulocraftor - Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <source>Made by &lt;your name&gt; on &lt;date&gt;</source>
        <translation>Créé par &lt;votre nom&gt; le &lt;date&gt;</translation>
    </message>
</context>
<context>
    <name>tabulo::FrmTable</name>
    <message>
        <source>Periodic Table of Elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Tabuloscope - Periodic Table of Elements</source>
        <translation>Tabuloscope - Tableau périodique des éléments</translation>
    </message>
</context>
<context>
    <name>tabulo::GridGeometry</name>
    <message>
        <source>top row, column %1</source>
        <translation>rangée du haut, colonne %1</translation>
    </message>
    <message>
        <source>grid row %1, column %2</source>
        <translation>ligne %1 de la grille, colonne %2</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>le caractère « %1 » (U+%2) en position %3 n&apos;existe pas en Windows-1252</translation>
    </message>
    <message>
        <source>%1 bytes in Windows-1252, far more than the %2 a record holds</source>
        <translation>%1 octets en Windows-1252, bien plus que les %2 que contient un enregistrement</translation>
    </message>
    <message>
        <source>the record needs at least %1 bytes, %2 more than the %3 a record holds; its texts share %4 bytes in Windows-1252, and up to here they take %5</source>
        <translation>l&apos;enregistrement a besoin d&apos;au moins %1 octets, %2 de plus que les %3 qu&apos;il peut contenir ; ses textes se partagent %4 octets en Windows-1252 et en occupent %5 jusqu&apos;ici</translation>
    </message>
    <message>
        <source>the record needs %1 bytes up to the end of this field, %2 more than the %3 a record holds</source>
        <translation>l&apos;enregistrement a besoin de %1 octets jusqu&apos;à la fin de ce champ, %2 de plus que les %3 qu&apos;il peut contenir</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, là où doit figurer un texte contenant l&apos;en-tête</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>le caractère %1 est « %2 » au lieu de « %3 »</translation>
    </message>
    <message>
        <source>it has %1 characters, the header text %2</source>
        <translation>il a %1 caractères, le texte d&apos;en-tête %2</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>le texte %1 : %2 (le texte d&apos;en-tête est %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>visible, mais son libellé, son info-bulle et ses huit textes sont tous vides</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>le texte %1 sur %2 a un contraste de %3 : 1, moins de %4 : 1</translation>
    </message>
    <message>
        <source>shows the same symbol as cell %1</source>
        <translation>affiche le même symbole que la cellule %1</translation>
    </message>
    <message>
        <source>empty (type 0)</source>
        <translation>vide (type 0)</translation>
    </message>
    <message>
        <source>null (type 1)</source>
        <translation>null (type 1)</translation>
    </message>
    <message>
        <source>16-bit integer %1 (type 2)</source>
        <translation>entier 16 bits %1 (type 2)</translation>
    </message>
    <message>
        <source>32-bit integer %1 (type 3)</source>
        <translation>entier 32 bits %1 (type 3)</translation>
    </message>
    <message>
        <source>single %1 (type 4)</source>
        <translation>simple précision %1 (type 4)</translation>
    </message>
    <message>
        <source>double %1 (type 5)</source>
        <translation>double précision %1 (type 5)</translation>
    </message>
    <message>
        <source>currency of %1 ten-thousandths (type 6)</source>
        <translation>montant de %1 dix-millièmes (type 6)</translation>
    </message>
    <message>
        <source>date %1 (type 7)</source>
        <translation>date %1 (type 7)</translation>
    </message>
    <message>
        <source>text %1 (type 8)</source>
        <translation>texte %1 (type 8)</translation>
    </message>
    <message>
        <source>boolean %1 (type 11)</source>
        <translation>booléen %1 (type 11)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>the string &quot;%1&quot;</source>
        <translation>la chaîne « %1 »</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>un tableau de %1</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>attendu un nombre entier de %1 à %2, trouvé %3</translation>
    </message>
    <message>
        <source>more than %1 MiB: more than the %2 bytes that a table&apos;s source may take</source>
        <translation>plus de %1 Mio : plus que les %2 octets que peut occuper la source d&apos;un tableau</translation>
    </message>
    <message>
        <source>expected &quot;0x&quot; and %1 hexadecimal digits, the IEEE bits of the value, found &quot;%2&quot;</source>
        <translation>attendu « 0x » et %1 chiffres hexadécimaux, les bits IEEE de la valeur ; trouvé « %2 »</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number</source>
        <translation>%1 dépasse la plage d&apos;un nombre en simple précision</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>cell %1 (record %2)</source>
        <translation>cellule %1 (enregistrement %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>holds U+%1, a character Windows-1252 has none for</source>
        <translation>contient U+%1, un caractère absent de Windows-1252</translation>
    </message>
    <message>
        <source>the record is nearly full: %1 of its %2 bytes used, %3 left</source>
        <translation>l&apos;enregistrement est presque plein : %1 octets utilisés sur %2, %3 restants</translation>
    </message>
    <message>
        <source>hidden, but still holds a quick info or texts</source>
        <translation>masquée, mais contient encore une info-bulle ou des textes</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>visible, mais son info-bulle est vide</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Ligne d&apos;auteur</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>A&amp;uteur</translation>
    </message>
    <message>
        <source>Created &amp;on</source>
        <translation>&amp;Créé le</translation>
    </message>
    <message>
        <source>E&amp;xtra number</source>
        <translation>N&amp;ombre supplémentaire</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Extra number</source>
        <translation>Nombre supplémentaire</translation>
    </message>
    <message>
        <source>Extra text</source>
        <translation>Texte supplémentaire</translation>
    </message>
    <message>
        <source>Not taken: </source>
        <translation>Refusé : </translation>
    </message>
    <message>
        <source>Ext&amp;ra text</source>
        <translation>T&amp;exte supplémentaire</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CaptionKind</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Whole number</source>
        <translation>Nombre entier</translation>
    </message>
    <message>
        <source>Long whole number</source>
        <translation>Entier long</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Nombre décimal</translation>
    </message>
    <message>
        <source>Double decimal</source>
        <translation>Décimal double précision</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monétaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>« %1 » n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount such as 12.5 (at most four digits after the point)</source>
        <translation>« %1 » n&apos;est pas un montant comme 12,5 (au plus quatre chiffres après la virgule)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>« %1 » n&apos;est pas une date de %2 à %3 comme 1869-03-06, suivie si vous le souhaitez d&apos;une heure comme 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number such as 1.5 or 6.02E+23</source>
        <translation>« %1 » n&apos;est pas un nombre comme 1,5 ou 6,02E+23</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>« %1 » n&apos;est ni True ni False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>un libellé vide n&apos;a pas de texte ; effacez d&apos;abord le libellé</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>un libellé nul n&apos;a pas de forme texte, et la visionneuse refuse un fichier qui en contient un</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>%1 rows do not fit %2 selected cells; select as many cells, or one to fill from</source>
        <translation>%1 lignes ne correspondent pas à %2 cellules sélectionnées ; sélectionnez autant de cellules, ou une seule à partir de laquelle remplir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellPanel</name>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Libellé</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Choose Colour...</source>
        <translation>Choisir une couleur...</translation>
    </message>
    <message>
        <source>System Colour</source>
        <translation>Couleur système</translation>
    </message>
    <message>
        <source>&amp;Text colour</source>
        <translation>Couleur du te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Background colour</source>
        <translation>Couleur de fo&amp;nd</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&amp;Quick info</source>
        <translation>&amp;Info-bulle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Leave as it is</source>
        <translation>Laisser tel quel</translation>
    </message>
    <message>
        <source>&amp;Properties window</source>
        <translation>Fenêtre des &amp;propriétés</translation>
    </message>
    <message>
        <source>Record size</source>
        <translation>Taille de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>, less than %1 : 1: hard to read</source>
        <translation>, moins de %1 : 1 : difficile à lire</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 octets sur %2</translation>
    </message>
    <message>
        <source>up to %1 of %2 bytes</source>
        <translation>jusqu&apos;à %1 octets sur %2</translation>
    </message>
    <message>
        <source>Not taken: </source>
        <translation>Refusé : </translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Pas un libellé de type %1 : %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 ne peut pas être de type %2 : %3</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Fenêtre des propriétés</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Hi&amp;dden</source>
        <translation>&amp;Masqué</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorDocument</name>
    <message>
        <source>cell %1 (%2)</source>
        <translation>cellule %1 (%2)</translation>
    </message>
    <message>
        <source>record 1, header: %1 (%2)</source>
        <translation>enregistrement 1, en-tête : %1 (%2)</translation>
    </message>
    <message>
        <source>record %1 (cell %2), %3</source>
        <translation>enregistrement %1 (cellule %2), %3</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>enregistrement %1, %2</translation>
    </message>
    <message>
        <source>%1 of cell %2</source>
        <translation>%1 de la cellule %2</translation>
    </message>
    <message>
        <source>%1 of %2 cells</source>
        <translation>%1 de %2 cellules</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorGrid</name>
    <message>
        <source>Cells</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masquée</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Show in &amp;Viewer</source>
        <translation>Afficher dans la &amp;visionneuse</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Select &amp;All Cells</source>
        <translation>&amp;Sélectionner toutes les cellules</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Ta&amp;bleau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Tabuloscope Editor</source>
        <translation>À &amp;propos de Tabuloscope Editor</translation>
    </message>
    <message>
        <source>About Tabuloscope Editor</source>
        <translation>À propos de Tabuloscope Editor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Makes and changes the tables that Tabuloscope shows: captions, colours, quick info, the properties window&apos;s texts and the by-line.&lt;/p&gt;&lt;p&gt;Every table it saves is one the viewer reads exactly as shown here.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Crée et modifie les tableaux qu&apos;affiche Tabuloscope : libellés, couleurs, info-bulles, textes de la fenêtre des propriétés et ligne d&apos;auteur.&lt;/p&gt;&lt;p&gt;Chaque tableau enregistré s&apos;affiche dans la visionneuse exactement comme ici.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>; %1 cells selected</source>
        <translation> ; %1 cellules sélectionnées</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Ouvrir un tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Impossible d&apos;ouvrir « %1 » :

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Impossible d&apos;enregistrer « %1 » :

%2</translation>
    </message>
    <message>
        <source>Show in Viewer</source>
        <translation>Afficher dans la visionneuse</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: </source>
        <translation>Impossible d&apos;écrire la copie de récupération : </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Récupérer le tableau</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Une copie de récupération est endommagée et ne peut pas être ouverte :

%1

%2</translation>
    </message>
    <message>
        <source>It is left at %1.</source>
        <translation>Elle reste à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>It is set aside as %1.</source>
        <translation>Elle est mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written:

%2</source>
        <translation>Impossible d&apos;écrire « %1 » :

%2</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Cu&amp;t Cells</source>
        <translation>&amp;Couper les cellules</translation>
    </message>
    <message>
        <source>&amp;Copy Cells</source>
        <translation>Co&amp;pier les cellules</translation>
    </message>
    <message>
        <source>&amp;Paste Cells</source>
        <translation>C&amp;oller les cellules</translation>
    </message>
    <message>
        <source>Select Si&amp;milar</source>
        <translation>Sélectionner les cellules se&amp;mblables</translation>
    </message>
    <message>
        <source>Adds every cell with the same background colour to the selection</source>
        <translation>Ajoute à la sélection toutes les cellules de même couleur de fond</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Cut Cells</source>
        <translation>Couper les cellules</translation>
    </message>
    <message>
        <source>Paste Cells</source>
        <translation>Coller les cellules</translation>
    </message>
    <message>
        <source>The clipboard holds no cells.</source>
        <translation>Le presse-papiers ne contient aucune cellule.</translation>
    </message>
    <message>
        <source>Nothing was pasted:

</source>
        <translation>Rien n&apos;a été collé :

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Déplacer les cellules</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>What the checks find in the table; Enter selects the cell</source>
        <translation>Ce que les vérifications trouvent dans le tableau ; Entrée sélectionne la cellule</translation>
    </message>
    <message>
        <source>by-line (record %1)</source>
        <translation>ligne d&apos;auteur (enregistrement %1)</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Enregistrer les modifications de « %1 » avant de le fermer ?</translation>
    </message>
    <message>
        <source>Changes that are not saved will be lost.</source>
        <translation>Les modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nouveau tableau</translation>
    </message>
    <message>
        <source>Start the new table from the periodic table, or from a blank table?</source>
        <translation>Commencer le nouveau tableau à partir du tableau périodique ou d&apos;un tableau vide ?</translation>
    </message>
    <message>
        <source>&amp;Periodic Table</source>
        <translation>Tableau &amp;périodique</translation>
    </message>
    <message>
        <source>&amp;Blank Table</source>
        <translation>Tableau &amp;vide</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Ouvrir un tableau</translation>
    </message>
    <message>
        <source>Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv *.CSV);;JSON sources (*.json *.JSON);;All files (*)</source>
        <translation>Tableaux (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;Fichiers TBF (*.tbf *.TBF);;Sources CSV (*.csv *.CSV);;Sources JSON (*.json *.JSON);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>TBF files (*.tbf *.TBF)</source>
        <translation>Fichiers TBF (*.tbf *.TBF)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture of the page (*.png)</source>
        <translation>Image PNG de la page (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing of the table (*.svg)</source>
        <translation>Dessin SVG du tableau (*.svg)</translation>
    </message>
    <message>
        <source>CSV table, as tbftool dump --csv (*.csv)</source>
        <translation>Tableau CSV, comme tbftool dump --csv (*.csv)</translation>
    </message>
    <message>
        <source>JSON source, as tbftool dump --json (*.json)</source>
        <translation>Source JSON, comme tbftool dump --json (*.json)</translation>
    </message>
    <message>
        <source>&amp;White background</source>
        <translation>Fond &amp;blanc</translation>
    </message>
    <message>
        <source>&amp;Blank captions (a worksheet)</source>
        <translation>&amp;Libellés vides (fiche d&apos;exercice)</translation>
    </message>
    <message>
        <source>White where the window is grey; the cells keep their colours.</source>
        <translation>Blanc là où la fenêtre est grise ; les cellules gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>The cells keep their colours and lose their symbols.</source>
        <translation>Les cellules gardent leurs couleurs et perdent leurs symboles.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Récupérer le tableau</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were at %2.</source>
        <translation>L&apos;éditeur s&apos;est arrêté avant l&apos;enregistrement de « %1 ». Ses modifications ont été conservées, telles qu&apos;elles étaient le %2.</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>« Récupérer » ouvre le tableau avec toutes les modifications, pas encore enregistrées. « Abandonner » supprime les modifications.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>F&amp;ichier :</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>&amp;Taille de page :</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation :</translation>
    </message>
    <message>
        <source>Export To</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fond blanc</translation>
    </message>
    <message>
        <source>Blank Captions</source>
        <translation>Libellés vides</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Recovery</name>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>no end of the header</source>
        <translation>pas de fin d&apos;en-tête</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>pas une copie de récupération</translation>
    </message>
    <message>
        <source>line %1 does not begin &quot;%2&quot;</source>
        <translation>la ligne %1 ne commence pas par « %2 »</translation>
    </message>
    <message>
        <source>line 3 is neither yes nor no</source>
        <translation>la ligne 3 n&apos;est ni yes ni no</translation>
    </message>
    <message>
        <source>line 4 holds no time</source>
        <translation>la ligne 4 ne contient pas d&apos;heure</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossible de verrouiller %1</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ViewerLaunch</name>
    <message>
        <source>The viewer, %1, is not installed.</source>
        <translation>La visionneuse, %1, n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>No temporary copy could be made: %1</source>
        <translation>Impossible de créer une copie temporaire : %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Impossible de lancer la visionneuse %1.</translation>
    </message>
</context>
<context>
    <name>tbftool</name>
    <message>
        <source>Reads, checks, builds and draws Tabuloscope data files (TBF 1.0).</source>
        <translation>Lit, vérifie, construit et dessine des fichiers Tabuloscope (TBF 1.0).</translation>
    </message>
    <message>
        <source>Exit codes:
  0  success; for check, the file loads (warnings do not change this)
  1  the file does not have the TBF 1.0 header (check, render)
  2  format failure: the viewer refuses the file (check, render), a record
     cannot be read (dump), or the source is refused (build)
  3  a file cannot be opened, read or written, or the command line is wrong</source>
        <translation>Codes de sortie :
  0  succès ; pour check, le fichier se charge (même avec des avertissements)
  1  le fichier n&apos;a pas l&apos;en-tête TBF 1.0 (check, render)
  2  erreur de format : le visualiseur refuse le fichier (check, render), un
     enregistrement est illisible (dump) ou la source est refusée (build)
  3  un fichier ne peut être ouvert, lu ou écrit, ou la ligne de commande
     est incorrecte</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump : afficher la source JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump : afficher la table CSV, pour un tableur.</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1).</source>
        <translation>render : pixels de l&apos;appareil par pixel de fenêtre d&apos;un PNG, de 1 à 8 (1 par défaut).</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render : un fond blanc au lieu du gris de la fenêtre.</translation>
    </message>
    <message>
        <source>render: leave out the symbols; the cells keep their colours.</source>
        <translation>render : omettre les symboles ; les cases gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>l&apos;enregistrement %1 est illisible : %2 à l&apos;octet %3 : %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build lit SOURCE.json ou SOURCE.csv (selon l&apos;extension, en majuscules ou minuscules), pas « %1 »</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non écrit</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 est la source elle-même ; non écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 bytes written</source>
        <translation>%1 octets écrits</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump affiche soit --json, soit --csv</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg or OUT.pdf (by the extension), not &quot;%1&quot;</source>
        <translation>render écrit OUT.png, OUT.svg ou OUT.pdf (selon l&apos;extension), pas « %1 »</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale concerne les images PNG ; SVG et PDF sont dessinés en vectoriel</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8</source>
        <translation>--scale attend un nombre de 1 à 8</translation>
    </message>
    <message>
        <source>Print the header, the file information and all
216 cells. With --json, print the JSON source
that build reads, one cell per line; with --csv,
the same as a CSV table for a spreadsheet, one
row per record (UTF-8 with a byte-order mark).</source>
        <translation>Afficher l&apos;en-tête, les informations du fichier
et les 216 cases. Avec --json, la source JSON que
build lit, une case par ligne ; avec --csv, la
même chose en table CSV pour un tableur, une
ligne par enregistrement (UTF-8 avec BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Charger FILE exactement comme le visualiseur. Pour
un fichier refusé, dire où et pourquoi :
enregistrement, case, champ, position en octets et
ce qui s&apos;y trouvait. Pour un fichier qui se charge,
signaler le texte qui ne contraste pas à 4,5 : 1
avec son fond, les cases visibles sans symbole ni
textes et les symboles en double.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Écrire un fichier TBF 1.0 à partir d&apos;une source,
lue selon son extension : SOURCE.json, ou
SOURCE.csv avec virgules ou points-virgules comme
séparateurs, en UTF-8 ou Windows-1252. Le fichier
est écrit dans un fichier temporaire, renommé en
OUT seulement une fois complet.</translation>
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
        <translation>Dessiner la fenêtre du tableau telle que le
visualiseur montre FILE, hors écran, dans OUT
selon l&apos;extension : OUT.png, une image de la
taille de la fenêtre fois --scale ; OUT.svg et
OUT.pdf, le tableau en formes et vrai texte pour
l&apos;impression, le PDF sur une page A4 paysage.
--white dessine sur fond blanc au lieu du gris ;
--blank-captions omet les symboles, pour une
fiche d&apos;exercices.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbes :</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Utilisation : tbftool %1</translation>
    </message>
    <message>
        <source>Run tbftool --help for more.</source>
        <translation>Lancez tbftool --help pour en savoir plus.</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>verbe</translation>
    </message>
    <message>
        <source>%1 or %2.</source>
        <translation>%1 ou %2.</translation>
    </message>
    <message>
        <source>arguments</source>
        <translation>arguments</translation>
    </message>
    <message>
        <source>The verb&apos;s files.</source>
        <translation>Les fichiers du verbe.</translation>
    </message>
    <message>
        <source>[arguments...]</source>
        <translation>[arguments...]</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 appartient à %2</translation>
    </message>
    <message>
        <source>no verb given</source>
        <translation>aucun verbe donné</translation>
    </message>
    <message>
        <source>unknown verb &quot;%1&quot;</source>
        <translation>verbe inconnu « %1 »</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>mauvais nombre d&apos;arguments pour %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels (the window is %3 x %4)</source>
        <translation>%1 x %2 pixels (la fenêtre fait %3 x %4)</translation>
    </message>
    <message>
        <source>SVG of %1 x %2 pixels</source>
        <translation>SVG de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>une page A4 paysage, le tableau %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (case %1 ; %2)</translation>
    </message>
    <message>
        <source> (the header)</source>
        <translation> (l&apos;en-tête)</translation>
    </message>
    <message>
        <source> (file information)</source>
        <translation> (informations du fichier)</translation>
    </message>
    <message>
        <source>  record: %1
  field:  %2
  offset: %3
  found:  %4
</source>
        <translation>  enregistrement : %1
  champ :          %2
  position :       %3
  trouvé :         %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>case %1 (enregistrement %2 ; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>avertissement : %1 : %2
</translation>
    </message>
    <message>
        <source>%1: loads; %2 of %3 cells visible; by-line &quot;%4&quot;
</source>
        <translation>%1 : se charge ; %2 cases visibles sur %3 ; signature « %4 »
</translation>
    </message>
    <message>
        <source>%1: %2 warning(s)
</source>
        <translation>%1 : %2 avertissement(s)
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1 : refusé : « %2 »
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  l&apos;endroit est introuvable : le fichier a peut-être changé, ou le périphérique n&apos;a pas pu le lire
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>enregistrement %1 (informations du fichier), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>remarque : %1 : %2
</translation>
    </message>
</context>
</TS>
