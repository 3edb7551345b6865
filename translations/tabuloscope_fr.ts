<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColourProperty</name>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Standard atomic weight</source>
        <translation>Masse atomique standard</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>État à une température donnée</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Metal, metalloid or nonmetal</source>
        <translation>Métal, métalloïde ou non-métal</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Découverte par époque</translation>
    </message>
    <message>
        <source>None: a worksheet to colour in</source>
        <translation>Aucune&#x202f;: une fiche à colorier</translation>
    </message>
</context>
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
        <translation>la ligne d&apos;en-tête contient des octets NUL, comme un texte en UTF-16&#x202f;; enregistrez le fichier en CSV UTF-8 ou Windows-1252</translation>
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
        <translation>le lecteur CSV a échoué&#x202f;: %1</translation>
    </message>
    <message>
        <source>the quotes do not pair up: a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>les guillemets ne vont pas par paires&#x202f;: un champ contenant un guillemet, un séparateur ou un saut de ligne est mis entièrement entre guillemets, chaque guillemet intérieur doublé</translation>
    </message>
    <message>
        <source>the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with a quote, separator or line break in it is quoted whole, each quote inside doubled</source>
        <translation>les guillemets ne vont pas par paires (le champ entre guillemets qui commence ici se poursuit jusqu&apos;à la ligne %1)&#x202f;: un champ contenant un guillemet, un séparateur ou un saut de ligne est mis entièrement entre guillemets, chaque guillemet intérieur doublé</translation>
    </message>
    <message>
        <source>the quoted field that starts here is never closed</source>
        <translation>le champ entre guillemets qui commence ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>line %1, column &quot;%2&quot;</source>
        <translation>ligne %1, colonne «&#x202f;%2&#x202f;»</translation>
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
        <source>the header row leaves this column without a name</source>
        <translation>la ligne d&apos;en-tête laisse cette colonne sans nom</translation>
    </message>
    <message>
        <source>not a column of a table; the columns are %1</source>
        <translation>pas une colonne d&apos;un tableau&#x202f;; les colonnes sont %1</translation>
    </message>
    <message>
        <source>the column is there twice</source>
        <translation>la colonne figure deux fois</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>la colonne «&#x202f;%1&#x202f;» manque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a cell number from 1 to %2 nor &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot;</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est ni un numéro de cellule de 1 à %2, ni «&#x202f;%3&#x202f;», «&#x202f;%4&#x202f;» ou «&#x202f;%5&#x202f;»</translation>
    </message>
    <message>
        <source>a cell has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une cellule n&apos;a pas de %1&#x202f;; laissez cette colonne vide (trouvé «&#x202f;%2&#x202f;»)</translation>
    </message>
    <message>
        <source>the row is there twice, first on line %1</source>
        <translation>la ligne figure deux fois, la première fois à la ligne %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not where this row&apos;s record stands (%2); the Cell column decides, so leave Place as it is or empty</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas la place de l&apos;enregistrement de cette ligne (%2)&#x202f;; c&apos;est la colonne «&#x202f;Cell&#x202f;» qui décide, laissez donc «&#x202f;Place&#x202f;» tel quel ou vide</translation>
    </message>
    <message>
        <source>the header row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>la ligne d&apos;en-tête n&apos;a pas de %1&#x202f;; laissez cette colonne vide (trouvé «&#x202f;%2&#x202f;»)</translation>
    </message>
    <message>
        <source>a file-information row has no %1; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une ligne d&apos;informations du fichier n&apos;a pas de %1&#x202f;; laissez cette colonne vide (trouvé «&#x202f;%2&#x202f;»)</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found &quot;%3&quot;</source>
        <translation>attendu un nombre entier de %1 à %2, trouvé «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)</source>
        <translation>le code de type %1 ne peut pas figurer dans un fichier TBF 1.0 (0 à 8, 11&#x202f;; 8 est du texte)</translation>
    </message>
    <message>
        <source>a value of type %1 has none; leave this column empty (found &quot;%2&quot;)</source>
        <translation>une valeur de type %1 n&apos;en a pas&#x202f;; laissez cette colonne vide (trouvé «&#x202f;%2&#x202f;»)</translation>
    </message>
    <message>
        <source>expected a number such as 1.5 or 6.02e23 (with a point), or &quot;bits&quot; and the value&apos;s IEEE bits such as &quot;bits 0x7FC00000&quot;; found &quot;%1&quot;</source>
        <translation>attendu un nombre comme 1.5 ou 6.02e23 (avec un point), ou «&#x202f;bits&#x202f;» suivi des bits IEEE de la valeur, comme «&#x202f;bits 0x7FC00000&#x202f;»&#x202f;; trouvé «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>expected a colour: &quot;#RRGGBB&quot; (red, green, blue), &quot;system: &quot; and the name of a system colour such as &quot;system: window text&quot;, or the value in the file as &quot;0x&quot; and hexadecimal digits; found &quot;%1&quot;</source>
        <translation>attendu une couleur&#x202f;: «&#x202f;#RRGGBB&#x202f;» (rouge, vert, bleu), «&#x202f;system:&#x202f;» suivi du nom d&apos;une couleur système comme «&#x202f;system: window text&#x202f;», ou la valeur du fichier sous la forme «&#x202f;0x&#x202f;» et des chiffres hexadécimaux&#x202f;; trouvé «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>there is no cell&apos;s row; a row has the columns %1</source>
        <translation>il n&apos;y a aucune ligne de cellule&#x202f;; une ligne a les colonnes %1</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8, dans un fichier qui commence par l&apos;indicateur d&apos;ordre des octets UTF-8</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as CSV in UTF-8 or Windows-1252</source>
        <translation>le fichier est en UTF-16&#x202f;; enregistrez-le en CSV UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>byte %1 is not UTF-8, yet %2 holds UTF-8 (&quot;%3&quot;); save the whole file in one encoding, UTF-8 or Windows-1252</source>
        <translation>l&apos;octet %1 n&apos;est pas de l&apos;UTF-8, pourtant %2 contient de l&apos;UTF-8 («&#x202f;%3&#x202f;»)&#x202f;; enregistrez tout le fichier dans un seul codage, UTF-8 ou Windows-1252</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or Windows-1252)</source>
        <translation>%1 (le fichier contient des octets NUL, le premier à la %2&#x202f;; il est peut-être en UTF-16&#x202f;: enregistrez-le en CSV UTF-8 ou Windows-1252)</translation>
    </message>
    <message numerus="yes">
        <source>there is no row for it; a table has a row for the header, for file info 2 and 3, and for each of the %n cells</source>
        <translation>
            <numerusform>il n&apos;y a pas de ligne pour lui&#x202f;; un tableau a une ligne pour «&#x202f;header&#x202f;», pour «&#x202f;file info 2&#x202f;» et «&#x202f;file info 3&#x202f;», et pour %n cellule</numerusform>
            <numerusform>il n&apos;y a pas de ligne pour lui&#x202f;; un tableau a une ligne pour «&#x202f;header&#x202f;», pour «&#x202f;file info 2&#x202f;» et «&#x202f;file info 3&#x202f;», et pour chacune des %n cellules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns; a table has %1: %2</source>
        <translation>
            <numerusform>%n colonne&#x202f;; un tableau en a %1&#x202f;: %2</numerusform>
            <numerusform>%n colonnes&#x202f;; un tableau en a %1&#x202f;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where a cell&apos;s row has %1 columns: %2</source>
        <translation>
            <numerusform>%n champ là où la ligne d&apos;une cellule a %1 colonnes&#x202f;: %2</numerusform>
            <numerusform>%n champs là où la ligne d&apos;une cellule a %1 colonnes&#x202f;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header row names %1 columns</source>
        <translation>
            <numerusform>%n champ là où la ligne d&apos;en-tête nomme %1 colonnes</numerusform>
            <numerusform>%n champs là où la ligne d&apos;en-tête nomme %1 colonnes</numerusform>
        </translation>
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
        <translation>le champ «&#x202f;%1&#x202f;» manque</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>attendu une chaîne, trouvé %1</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu «&#x202f;%1&#x202f;»</translation>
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
        <translation>attendu une couleur comme «&#x202f;0x00C0C0C0&#x202f;» (0x00BBGGRR, ou 0x800000nn pour une couleur système), trouvé %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>attendu un tableau, trouvé %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas «&#x202f;%2&#x202f;»</translation>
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
        <translation>la cellule manque&#x202f;; un fichier les a toutes les %1</translation>
    </message>
    <message numerus="yes">
        <source>expected an array of %n strings, found %1</source>
        <translation>
            <numerusform>attendu un tableau de %n chaîne, trouvé %1</numerusform>
            <numerusform>attendu un tableau de %n chaînes, trouvé %1</numerusform>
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
        <extracomment>&quot;No&quot; opens the desktop&apos;s display settings (on Linux there is no Control Panel): a translation may say &quot;display settings&quot; in its own words. %1x%2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Ce programme est conçu pour une résolution d&apos;écran de 1024x768 ou plus. La résolution actuelle de %1x%2 risque de ne pas donner un affichage optimal.<byte value="xd"/>
<byte value="xd"/>
Continuer&#x202f;?  Choisir Non ouvre les paramètres d&apos;affichage.</translation>
    </message>
    <message>
        <source>The file %1 was not found!</source>
        <translation>Le fichier %1 est introuvable&#x202f;!</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Default Tabuloscope file DEFAULT.TBF not found!</source>
        <translation>Le fichier Tabuloscope par défaut DEFAULT.TBF est introuvable&#x202f;!</translation>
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
        <translation>%1 (refusée par les cellules&#x202f;: ni RVB ni une couleur système)</translation>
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
        <translation>aucune&#x202f;: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1 at byte %2: %3</source>
        <translation>illisible&#x202f;: %1 à l&apos;octet %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>(shorter than the %1 of a complete file; the rest reads as zeros)</source>
        <translation>(plus court que les %1 d&apos;un fichier complet&#x202f;; le reste se lit comme des zéros)</translation>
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
        <translation>Enregistrement %1, informations du fichier (les valeurs que retient la visionneuse)</translation>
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
        <translation>%1, libellé %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes</source>
        <translation>
            <numerusform>%1&#x202f;: %n octet</numerusform>
            <numerusform>%1&#x202f;: %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(the %n records a file holds; anything after them is never read)</source>
        <translation>
            <numerusform>(le %n enregistrement que contient un fichier&#x202f;; ce qui le suit n&apos;est jamais lu)</numerusform>
            <numerusform>(les %n enregistrements que contient un fichier&#x202f;; ce qui les suit n&apos;est jamais lu)</numerusform>
        </translation>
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
        <translation>comme vous voulez le voir&#x202f;!</translation>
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
    <name>tabulo::SystemColor</name>
    <message>
        <source>System Colour %1</source>
        <translation>Couleur système %1</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Barre de titre active</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Barre de titre inactive</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Arrière-plan de fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte de barre de titre</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espace de travail de l&apos;application</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Highlighted Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte de barre de titre inactive</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Reflet de bouton</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fond d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Hot-Tracked Item</source>
        <translation>Élément survolé</translation>
    </message>
    <message>
        <source>Active Caption Gradient</source>
        <translation>Dégradé de barre de titre active</translation>
    </message>
    <message>
        <source>Inactive Caption Gradient</source>
        <translation>Dégradé de barre de titre inactive</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Sélection de menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>tabulo::authoring</name>
    <message>
        <source>the character &quot;%1&quot; (U+%2) at position %3 has no Windows-1252 form</source>
        <translation>le caractère «&#x202f;%1&#x202f;» (U+%2) en position %3 n&apos;existe pas en Windows-1252</translation>
    </message>
    <message>
        <source>%1, where a text holding the header belongs</source>
        <translation>%1, là où doit figurer un texte contenant l&apos;en-tête</translation>
    </message>
    <message>
        <source>character %1 is &apos;%2&apos; where &apos;%3&apos; belongs</source>
        <translation>le caractère %1 est «&#x202f;%2&#x202f;» au lieu de «&#x202f;%3&#x202f;»</translation>
    </message>
    <message>
        <source>the text %1: %2 (the header text is %3)</source>
        <translation>le texte %1&#x202f;: %2 (le texte d&apos;en-tête est %3)</translation>
    </message>
    <message>
        <source>visible, but its caption, quick info and eight texts are all empty</source>
        <translation>visible, mais son libellé, son info-bulle et ses huit textes sont tous vides</translation>
    </message>
    <message>
        <source>text %1 on %2 contrasts %3 : 1, less than %4 : 1</source>
        <translation>le texte %1 sur %2 a un contraste de %3&#x202f;: 1, moins de %4&#x202f;: 1</translation>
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
        <translation>la chaîne «&#x202f;%1&#x202f;»</translation>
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
        <source>hidden, but still holds a quick info or texts</source>
        <translation>masquée, mais contient encore une info-bulle ou des textes</translation>
    </message>
    <message>
        <source>visible, but its quick info is empty</source>
        <translation>visible, mais son info-bulle est vide</translation>
    </message>
    <message>
        <source>No cell of this table is an element: none shows an element&apos;s symbol or stands at an element&apos;s place.</source>
        <translation>Aucune cellule de ce tableau n&apos;est un élément&#x202f;: aucune n&apos;affiche le symbole d&apos;un élément ni ne se trouve à la place d&apos;un élément.</translation>
    </message>
    <message>
        <source>The number of classes must be from %1 to %2, not %3.</source>
        <translation>Le nombre de classes doit être compris entre %1 et %2, et non %3.</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a single-precision number, %2 to %3</source>
        <translation>%1 dépasse la plage d&apos;un nombre en simple précision, de %2 à %3</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes in Windows-1252, far more than the %1 a record holds</source>
        <translation>
            <numerusform>%n octet en Windows-1252, bien plus que les %1 que contient un enregistrement</numerusform>
            <numerusform>%n octets en Windows-1252, bien plus que les %1 que contient un enregistrement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs at least %n bytes, %1 more than the %2 a record holds; its texts share %3 bytes in Windows-1252, and up to here they take %4</source>
        <extracomment>%3 is a number of bytes too (the texts&apos; share, more than 100); where the noun after it changes with the number, a unit symbol reads right for any.</extracomment>
        <translation>
            <numerusform>l&apos;enregistrement a besoin d&apos;au moins %n octet, %1 de plus que les %2 qu&apos;il peut contenir&#x202f;; ses textes se partagent %3 octets en Windows-1252 et en occupent %4 jusqu&apos;ici</numerusform>
            <numerusform>l&apos;enregistrement a besoin d&apos;au moins %n octets, %1 de plus que les %2 qu&apos;il peut contenir&#x202f;; ses textes se partagent %3 octets en Windows-1252 et en occupent %4 jusqu&apos;ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the record needs %n bytes up to the end of this field, %1 more than the %2 a record holds</source>
        <translation>
            <numerusform>l&apos;enregistrement a besoin de %n octet jusqu&apos;à la fin de ce champ, %1 de plus que les %2 qu&apos;il peut contenir</numerusform>
            <numerusform>l&apos;enregistrement a besoin de %n octets jusqu&apos;à la fin de ce champ, %1 de plus que les %2 qu&apos;il peut contenir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n characters, the header text %1</source>
        <translation>
            <numerusform>il a %n caractère, le texte d&apos;en-tête %1</numerusform>
            <numerusform>il a %n caractères, le texte d&apos;en-tête %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): the quick info &quot;%3&quot; takes %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>%1 (%2)&#x202f;: l&apos;info-bulle «&#x202f;%3&#x202f;» compte %n caractère, et la cellule a de la place pour %4.</numerusform>
            <numerusform>%1 (%2)&#x202f;: l&apos;info-bulle «&#x202f;%3&#x202f;» compte %n caractères, et la cellule a de la place pour %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties window and stand in a grid row without elements, as the bundled table&apos;s colour key does.</source>
        <translation>
            <numerusform>La légende a besoin de %n cellule, une par couleur, et ce tableau en a %1. Les cellules de légende n&apos;affichent pas de fenêtre des propriétés et se trouvent dans une ligne de la grille sans éléments, comme la légende des couleurs du tableau fourni.</numerusform>
            <numerusform>La légende a besoin de %n cellules, une par couleur, et ce tableau en a %1. Les cellules de légende n&apos;affichent pas de fenêtre des propriétés et se trouvent dans une ligne de la grille sans éléments, comme la légende des couleurs du tableau fourni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The key cell at %1: its caption &quot;%2&quot; and quick info &quot;%3&quot; take %n characters, and the cell has room for %4.</source>
        <translation>
            <numerusform>La cellule de légende en %1&#x202f;: son libellé «&#x202f;%2&#x202f;» et son info-bulle «&#x202f;%3&#x202f;» comptent %n caractère, et la cellule a de la place pour %4.</numerusform>
            <numerusform>La cellule de légende en %1&#x202f;: son libellé «&#x202f;%2&#x202f;» et son info-bulle «&#x202f;%3&#x202f;» comptent %n caractères, et la cellule a de la place pour %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %1 MiB: more than the %n bytes that a table&apos;s source may take</source>
        <translation>
            <numerusform>plus de %1 Mio&#x202f;: plus que le %n octet que peut occuper la source d&apos;un tableau</numerusform>
            <numerusform>plus de %1 Mio&#x202f;: plus que les %n octets que peut occuper la source d&apos;un tableau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected &quot;0x&quot; and %n hexadecimal digits, the IEEE bits of the value, found &quot;%1&quot;</source>
        <translation>
            <numerusform>attendu «&#x202f;0x&#x202f;» et %n chiffre hexadécimal, les bits IEEE de la valeur&#x202f;; trouvé «&#x202f;%1&#x202f;»</numerusform>
            <numerusform>attendu «&#x202f;0x&#x202f;» et %n chiffres hexadécimaux, les bits IEEE de la valeur&#x202f;; trouvé «&#x202f;%1&#x202f;»</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 in fileInfo</source>
        <extracomment>A place in a table&apos;s source: the entry of the &quot;fileInfo&quot; list whose &quot;record&quot; is %1 (&quot;fileInfo&quot; is a name in the file and stays as it is). A field&apos;s name may follow after a comma.</extracomment>
        <translation>enregistrement %1 dans fileInfo</translation>
    </message>
    <message numerus="yes">
        <source>the record is nearly full: %1 of its %n bytes used, %2 left</source>
        <translation>
            <numerusform>l&apos;enregistrement est presque plein&#x202f;: %1 octets utilisés sur %n, %2 restants</numerusform>
            <numerusform>l&apos;enregistrement est presque plein&#x202f;: %1 octets utilisés sur %n, %2 restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::ByLinePanel</name>
    <message>
        <source>By-line</source>
        <translation>Signature</translation>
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
        <source>Ext&amp;ra text</source>
        <translation>T&amp;exte supplémentaire</translation>
    </message>
    <message>
        <source>(no author)</source>
        <translation>(aucun auteur)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(aucune date)</translation>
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
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date from %2 to %3 such as 1869-03-06, with a time such as 14:30 after it if you like</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas une date de %2 à %3 comme 1869-03-06, suivie si vous le souhaitez d&apos;une heure comme 14:30</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not True or False</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est ni True ni False</translation>
    </message>
    <message>
        <source>an empty caption has no text; clear the caption first</source>
        <translation>un libellé vide n&apos;a pas de texte&#x202f;; effacez d&apos;abord le libellé</translation>
    </message>
    <message>
        <source>a null caption has no text form, and the viewer refuses a file that holds one</source>
        <translation>un libellé nul n&apos;a pas de forme texte, et la visionneuse refuse un fichier qui en contient un</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount from %2 to %3 with at most four digits after the point, such as 12.5</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas un montant de %2 à %3 avec au plus quatre chiffres après le point, comme 12.5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from %2 to %3, such as 1.5 or 6.02E+23</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas un nombre de %2 à %3, comme 1.5 ou 6.02E+23</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::CellClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right edge. Select a cell further to the left.</source>
        <translation>Les cellules copiées ne tiennent pas à partir de %1&#x202f;: elles dépasseraient le bord droit de la grille. Sélectionnez une cellule plus à gauche.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s bottom edge. Select a cell further up.</source>
        <translation>Les cellules copiées ne tiennent pas à partir de %1&#x202f;: elles dépasseraient le bord inférieur de la grille. Sélectionnez une cellule plus haut.</translation>
    </message>
    <message>
        <source>The copied cells do not fit from %1: they would run past the grid&apos;s right and bottom edges. Select a cell further to the left and up.</source>
        <translation>Les cellules copiées ne tiennent pas à partir de %1&#x202f;: elles dépasseraient les bords droit et inférieur de la grille. Sélectionnez une cellule plus à gauche et plus haut.</translation>
    </message>
    <message>
        <source>row %1 of the pasted text</source>
        <translation>ligne %1 du texte collé</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>Row %1 of the pasted text</source>
        <translation>Ligne %1 du texte collé</translation>
    </message>
    <message>
        <source>%1 (row %2 of the pasted text)</source>
        <translation>%1 (ligne %2 du texte collé)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit the selected cells (%1); select as many cells, or one to fill from</source>
        <translation>
            <numerusform>%n ligne ne correspond pas aux cellules sélectionnées (%1)&#x202f;; sélectionnez autant de cellules, ou une seule à partir de laquelle remplir</numerusform>
            <numerusform>%n lignes ne correspondent pas aux cellules sélectionnées (%1)&#x202f;; sélectionnez autant de cellules, ou une seule à partir de laquelle remplir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows do not fit from %1: the grid has room for %2 from there to its end, left to right and top to bottom. Select an earlier cell.</source>
        <translation>
            <numerusform>%n ligne ne tient pas à partir de %1&#x202f;: la grille a de la place pour %2 de là jusqu&apos;à sa fin, de gauche à droite et de haut en bas. Sélectionnez une cellule antérieure.</numerusform>
            <numerusform>%n lignes ne tiennent pas à partir de %1&#x202f;: la grille a de la place pour %2 de là jusqu&apos;à sa fin, de gauche à droite et de haut en bas. Sélectionnez une cellule antérieure.</numerusform>
        </translation>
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
        <source>, less than %1 : 1: hard to read</source>
        <translation>, moins de %1&#x202f;: 1&#x202f;: difficile à lire</translation>
    </message>
    <message>
        <source>Not a caption of kind %1: %2</source>
        <translation>Pas un libellé de type %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>%1 cannot be of kind %2: %3</source>
        <translation>%1 ne peut pas être de type %2&#x202f;: %3</translation>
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
    <message>
        <source>Room</source>
        <translation>Place</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in this cell</source>
        <translation>
            <numerusform>%n caractère restant dans cette cellule</numerusform>
            <numerusform>%n caractères restants dans cette cellule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters left in the fullest cell</source>
        <translation>
            <numerusform>%n caractère restant dans la cellule la plus remplie</numerusform>
            <numerusform>%n caractères restants dans la cellule la plus remplie</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Utiliser «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Use the nearest characters</source>
        <translation>Utiliser les caractères les plus proches</translation>
    </message>
    <message>
        <source>Puts the nearest characters a table file holds into %1</source>
        <translation>Met dans %1 les caractères les plus proches qu&apos;un fichier de tableau peut contenir</translation>
    </message>
    <message>
        <source>the caption</source>
        <translation>le libellé</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters used</source>
        <translation>
            <numerusform>%1 caractères utilisés sur %n</numerusform>
            <numerusform>%1 caractères utilisés sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>up to %1 of %n characters used</source>
        <translation>
            <numerusform>jusqu&apos;à %1 caractères utilisés sur %n</numerusform>
            <numerusform>jusqu&apos;à %1 caractères utilisés sur %n</numerusform>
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
        <translation>Colorer selon une propriété</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Propriété&#x202f;:</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalles égaux</translation>
    </message>
    <message>
        <source>Quantiles: as many elements in each</source>
        <translation>Quantiles&#x202f;: autant d&apos;éléments dans chaque classe</translation>
    </message>
    <message>
        <source>Smooth scale, no classes</source>
        <translation>Échelle continue, sans classes</translation>
    </message>
    <message>
        <source>&amp;Classes:</source>
        <translation>&amp;Classes&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Number of classes:</source>
        <translation>&amp;Nombre de classes&#x202f;:</translation>
    </message>
    <message>
        <source>Viridis, for colour-blind readers too</source>
        <translation>Viridis, lisible aussi par les daltoniens</translation>
    </message>
    <message>
        <source>Cividis, for colour-blind readers too</source>
        <translation>Cividis, lisible aussi par les daltoniens</translation>
    </message>
    <message>
        <source>Light to dark blue, for greyscale copies</source>
        <translation>Bleu clair à foncé, pour les copies en niveaux de gris</translation>
    </message>
    <message>
        <source>Two colours of my choice</source>
        <translation>Deux couleurs de mon choix</translation>
    </message>
    <message>
        <source>Colour &amp;scale:</source>
        <translation>&amp;Échelle de couleurs&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;From...</source>
        <translation>&amp;Début...</translation>
    </message>
    <message>
        <source>Scale&apos;s first colour</source>
        <translation>Première couleur de l&apos;échelle</translation>
    </message>
    <message>
        <source>&amp;To...</source>
        <translation>&amp;Fin...</translation>
    </message>
    <message>
        <source>Scale&apos;s last colour</source>
        <translation>Dernière couleur de l&apos;échelle</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>État à une température donnée</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>&amp;Température&#x202f;:</translation>
    </message>
    <message>
        <source>S&amp;olid...</source>
        <translation>&amp;Solide...</translation>
    </message>
    <message>
        <source>Solid colour</source>
        <translation>Couleur de l&apos;état solide</translation>
    </message>
    <message>
        <source>&amp;Liquid...</source>
        <translation>&amp;Liquide...</translation>
    </message>
    <message>
        <source>Liquid colour</source>
        <translation>Couleur de l&apos;état liquide</translation>
    </message>
    <message>
        <source>&amp;Gas...</source>
        <translation>&amp;Gaz...</translation>
    </message>
    <message>
        <source>Gas colour</source>
        <translation>Couleur de l&apos;état gazeux</translation>
    </message>
    <message>
        <source>Un&amp;known...</source>
        <translation>&amp;Inconnu...</translation>
    </message>
    <message>
        <source>Unknown state colour</source>
        <translation>Couleur de l&apos;état inconnu</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs&#x202f;:</translation>
    </message>
    <message>
        <source>Put the &amp;value in the quick info</source>
        <translation>Mettre la &amp;valeur dans l&apos;info-bulle</translation>
    </message>
    <message>
        <source>Each element&apos;s quick info names it and gives its value: &quot;26 Fe Iron – electronegativity 1.83&quot;.</source>
        <translation>L&apos;info-bulle de chaque élément le nomme et donne sa valeur&#x202f;: «&#x202f;26 Fe Fer – électronégativité 1.83&#x202f;».</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colorer</translation>
    </message>
    <message>
        <source>Scale&apos;s First Colour</source>
        <translation>Première couleur de l&apos;échelle</translation>
    </message>
    <message>
        <source>Scale&apos;s Last Colour</source>
        <translation>Dernière couleur de l&apos;échelle</translation>
    </message>
    <message>
        <source>Solid Colour</source>
        <translation>Couleur de l&apos;état solide</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Couleur de l&apos;état liquide</translation>
    </message>
    <message>
        <source>Gas Colour</source>
        <translation>Couleur de l&apos;état gazeux</translation>
    </message>
    <message>
        <source>Unknown State Colour</source>
        <translation>Couleur de l&apos;état inconnu</translation>
    </message>
    <message>
        <source>The table cannot be coloured so:
%1</source>
        <translation>Le tableau ne peut pas être coloré ainsi&#x202f;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) in white; the key&apos;s %1 cells blank, for the class to colour in.</source>
        <translation>
            <numerusform>%n élément en blanc&#x202f;; les %1 cellules de la légende vides, à colorier par la classe.</numerusform>
            <numerusform>%n éléments en blanc&#x202f;; les %1 cellules de la légende vides, à colorier par la classe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) coloured; the key takes %1 of the table&apos;s %2 key cells.</source>
        <translation>
            <numerusform>%n élément coloré&#x202f;; la légende occupe %1 des %2 cellules de légende du tableau.</numerusform>
            <numerusform>%n éléments colorés&#x202f;; la légende occupe %1 des %2 cellules de légende du tableau.</numerusform>
        </translation>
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
        <translation>enregistrement 1, en-tête&#x202f;: %1 (%2)</translation>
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
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>the cell at %1</source>
        <translation>la cellule en %1</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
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
        <source>Quick info</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Properties window</source>
        <translation>Fenêtre des propriétés</translation>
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
        <source>Cells</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file; use &quot;%3&quot;.</source>
        <translation>%1&#x202f;: «&#x202f;%2&#x202f;» ne peut pas être enregistré dans un fichier de tableau&#x202f;; utilisez «&#x202f;%3&#x202f;».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be stored in a table file.</source>
        <translation>%1&#x202f;: «&#x202f;%2&#x202f;» ne peut pas être enregistré dans un fichier de tableau.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n characters too many.</source>
        <translation>
            <numerusform>%1&#x202f;: %n caractère de trop.</numerusform>
            <numerusform>%1&#x202f;: %n caractères de trop.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s caption, quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>Le libellé, l&apos;info-bulle et les huit textes d&apos;une cellule se partagent %n caractère.</numerusform>
            <numerusform>Le libellé, l&apos;info-bulle et les huit textes d&apos;une cellule se partagent %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A cell&apos;s quick info and eight texts share %n characters.</source>
        <translation>
            <numerusform>L&apos;info-bulle et les huit textes d&apos;une cellule se partagent %n caractère.</numerusform>
            <numerusform>L&apos;info-bulle et les huit textes d&apos;une cellule se partagent %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The by-line&apos;s author, date and extra text share %n characters.</source>
        <translation>
            <numerusform>L&apos;auteur, la date et le texte supplémentaire de la signature se partagent %n caractère.</numerusform>
            <numerusform>L&apos;auteur, la date et le texte supplémentaire de la signature se partagent %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cells</source>
        <translation>
            <numerusform>%1 de %n cellule</numerusform>
            <numerusform>%1 de %n cellules</numerusform>
        </translation>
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
    <message>
        <source>All cells are hidden. Select a cell, untick Hidden and type its caption.</source>
        <translation>Toutes les cellules sont masquées. Sélectionnez une cellule, décochez Masqué et tapez son libellé.</translation>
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
        <translation>&lt;h3&gt;Tabuloscope Editor %1&lt;/h3&gt;&lt;p&gt;Crée et modifie les tableaux qu&apos;affiche Tabuloscope&#x202f;: libellés, couleurs, info-bulles, textes de la fenêtre des propriétés et signature.&lt;/p&gt;&lt;p&gt;Chaque tableau enregistré s&apos;affiche dans la visionneuse exactement comme ici.&lt;/p&gt;</translation>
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
        <source>Open Table</source>
        <translation>Ouvrir un tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened:

%2</source>
        <translation>Impossible d&apos;ouvrir «&#x202f;%1&#x202f;»&#x202f;:

%2</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved:

%2</source>
        <translation>Impossible d&apos;enregistrer «&#x202f;%1&#x202f;»&#x202f;:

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
        <translation>Impossible d&apos;écrire la copie de récupération&#x202f;: </translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Récupérer le tableau</translation>
    </message>
    <message>
        <source>A recovery copy is damaged and cannot be opened:

%1

%2</source>
        <translation>Une copie de récupération est endommagée et ne peut pas être ouverte&#x202f;:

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
        <translation>Impossible d&apos;écrire «&#x202f;%1&#x202f;»&#x202f;:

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
        <translation>Couper</translation>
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
        <translation>Rien n&apos;a été collé&#x202f;:

</translation>
    </message>
    <message>
        <source>Move Cells</source>
        <translation>Déplacer les cellules</translation>
    </message>
    <message>
        <source>Colour by &amp;Property...</source>
        <translation>Colorer selon une &amp;propriété...</translation>
    </message>
    <message>
        <source>Colour by Property</source>
        <translation>Colorer selon une propriété</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read again, and the table stays as it is:

%2</source>
        <translation>«&#x202f;%1&#x202f;» ne peut pas être relu, et le tableau reste tel quel&#x202f;:

%2</translation>
    </message>
    <message>
        <source>Select Colum&amp;n</source>
        <translation>Sélectionner la colo&amp;nne</translation>
    </message>
    <message>
        <source>Select Ro&amp;w</source>
        <translation>Sélectionner la &amp;ligne</translation>
    </message>
    <message>
        <source>Select Same Kind o&amp;f Cell</source>
        <translation>Sélectionner les cellules du même &amp;genre</translation>
    </message>
    <message>
        <source>Adds every cell that is hidden or shown, and shows or hides the properties window, as a selected cell does</source>
        <translation>Ajoute toutes les cellules qui, comme une cellule sélectionnée, sont masquées ou affichées et affichent ou masquent la fenêtre des propriétés</translation>
    </message>
    <message>
        <source>Show &amp;notes</source>
        <translation>Afficher les &amp;remarques</translation>
    </message>
    <message>
        <source>Also lists what has hardly any room left</source>
        <translation>Liste aussi ce qui n&apos;a presque plus de place</translation>
    </message>
    <message>
        <source>Problems (%1)</source>
        <translation>Problèmes (%1)</translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:

%1

It is kept, and offered again at the next start.</source>
        <translation>Une copie de récupération ne peut pas être lue&#x202f;:

%1

Elle est conservée et sera proposée de nouveau au prochain démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>; %n cells selected</source>
        <translation>
            <numerusform>&#x202f;; %n cellule sélectionnée</numerusform>
            <numerusform>&#x202f;; %n cellules sélectionnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n cellule sélectionnée</numerusform>
            <numerusform>%n cellules sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Recovered %1</source>
        <translation>%1 récupéré</translation>
    </message>
</context>
<context>
    <name>tabulo::editor::Gallery</name>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>State at 25 °C: solid, liquid or gas</source>
        <translation>État à 25 °C&#x202f;: solide, liquide ou gaz</translation>
    </message>
    <message>
        <source>Blocks: s, p, d and f</source>
        <translation>Blocs&#x202f;: s, p, d et f</translation>
    </message>
    <message>
        <source>Metals, metalloids and nonmetals</source>
        <translation>Métaux, métalloïdes et non-métaux</translation>
    </message>
    <message>
        <source>Discovery by era</source>
        <translation>Découverte par époque</translation>
    </message>
    <message>
        <source>Worksheet: white cells and a key to colour in</source>
        <translation>Fiche d&apos;exercice&#x202f;: cellules blanches et légende à colorier</translation>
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
        <translation>Ce que les vérifications trouvent dans le tableau&#x202f;; Entrée sélectionne la cellule</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No warnings</source>
        <translation>Aucun avertissement</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>By-line (its hidden copy)</source>
        <translation>Signature (sa copie masquée)</translation>
    </message>
    <message>
        <source>%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)</source>
        <translation>%1&#x202f;: le texte est difficile à lire sur son fond (contraste %2&#x202f;: 1, il faut %3&#x202f;: 1)</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Quick info</source>
        <translation>Info-bulle</translation>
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
        <source>Extra text</source>
        <translation>Texte supplémentaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a table file</source>
        <translation>«&#x202f;%1&#x202f;» ne peut pas être enregistré dans un fichier de tableau</translation>
    </message>
    <message>
        <source>the character U+%1 cannot be stored in a table file</source>
        <translation>le caractère U+%1 ne peut pas être enregistré dans un fichier de tableau</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>%1: the quick info is empty</source>
        <translation>%1&#x202f;: l&apos;info-bulle est vide</translation>
    </message>
    <message>
        <source>%1: the cell is visible but empty</source>
        <translation>%1&#x202f;: la cellule est visible mais vide</translation>
    </message>
    <message>
        <source>%1: the cell is hidden but still holds texts</source>
        <translation>%1&#x202f;: la cellule est masquée mais contient encore des textes</translation>
    </message>
    <message>
        <source>%1: the same caption &quot;%2&quot;</source>
        <translation>%1&#x202f;: même libellé «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>%1: full, no characters left</source>
        <translation>%1&#x202f;: pleine, plus aucun caractère libre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message numerus="yes">
        <source>%1: nearly full, %n characters left</source>
        <translation>
            <numerusform>%1&#x202f;: presque pleine, %n caractère restant</numerusform>
            <numerusform>%1&#x202f;: presque pleine, %n caractères restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulo::editor::QtEditorDialogs</name>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing it?</source>
        <translation>Enregistrer les modifications de «&#x202f;%1&#x202f;» avant de le fermer&#x202f;?</translation>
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
        <translation>Blanc là où la fenêtre est grise&#x202f;; les cellules gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>Recover Table</source>
        <translation>Récupérer le tableau</translation>
    </message>
    <message>
        <source>Recover opens the table with every change, not yet saved. Discard throws the changes away.</source>
        <translation>«&#x202f;Récupérer&#x202f;» ouvre le tableau avec toutes les modifications, pas encore enregistrées. «&#x202f;Abandonner&#x202f;» supprime les modifications.</translation>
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
        <translation>&amp;Format&#x202f;:</translation>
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
        <translation>F&amp;ichier&#x202f;:</translation>
    </message>
    <message>
        <source>Page &amp;size:</source>
        <translation>Taille de &amp;page&#x202f;:</translation>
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
        <translation>&amp;Orientation&#x202f;:</translation>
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
    <message>
        <source>Start the new table from:</source>
        <translation>Commencer le nouveau tableau à partir de&#x202f;:</translation>
    </message>
    <message>
        <source>The &amp;periodic table</source>
        <translation>Le tableau &amp;périodique</translation>
    </message>
    <message>
        <source>The 118 elements with their colours, quick info and texts, as the viewer shows them.</source>
        <translation>Les 118 éléments avec leurs couleurs, info-bulles et textes, tels que la visionneuse les affiche.</translation>
    </message>
    <message>
        <source>Periodic table layout, &amp;symbols only</source>
        <translation>Disposition du tableau périodique, &amp;symboles seuls</translation>
    </message>
    <message>
        <source>The 118 elements&apos; symbols in their places, in one colour, each with its name as quick info and no texts: a worksheet, or a start for your own data.</source>
        <translation>Les symboles des 118 éléments à leur place, d&apos;une seule couleur, chacun avec son nom en info-bulle et sans textes&#x202f;: une fiche d&apos;exercice, ou un point de départ pour vos propres données.</translation>
    </message>
    <message>
        <source>&amp;Blank table</source>
        <translation>Tableau &amp;vide</translation>
    </message>
    <message>
        <source>Every cell hidden: select a cell, untick Hidden and type its caption.</source>
        <translation>Toutes les cellules masquées&#x202f;: sélectionnez une cellule, décochez Masqué et tapez son libellé.</translation>
    </message>
    <message>
        <source>A &amp;trend table from the gallery</source>
        <translation>Un tableau de &amp;tendances de la galerie</translation>
    </message>
    <message>
        <source>The periodic table coloured by a property, with its key: ready to show, print or change.</source>
        <translation>Le tableau périodique coloré selon une propriété, avec sa légende&#x202f;: prêt à afficher, imprimer ou modifier.</translation>
    </message>
    <message>
        <source>Gallery table</source>
        <translation>Tableau de la galerie</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or last saved, perhaps in another editor.</source>
        <translation>«&#x202f;%1&#x202f;» a été modifié sur le disque depuis son ouverture ou son dernier enregistrement, peut-être dans un autre éditeur.</translation>
    </message>
    <message>
        <source>Overwrite replaces that version with this one. Save As keeps both.</source>
        <translation>Écraser remplace cette version-là par celle-ci. Enregistrer sous conserve les deux.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk, perhaps in another editor.</source>
        <translation>«&#x202f;%1&#x202f;» a été modifié sur le disque, peut-être dans un autre éditeur.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now; Undo brings back your changes, which are not saved. Keep My Version leaves the table as it is here.</source>
        <translation>Recharger affiche le fichier tel qu&apos;il est maintenant&#x202f;; Annuler ramène vos modifications, qui ne sont pas enregistrées. Garder ma version laisse le tableau tel qu&apos;il est ici.</translation>
    </message>
    <message>
        <source>Reload shows the file as it is now. Keep My Version leaves the table as it is here.</source>
        <translation>Recharger affiche le fichier tel qu&apos;il est maintenant. Garder ma version laisse le tableau tel qu&apos;il est ici.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep My Version</source>
        <translation>&amp;Garder ma version</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>«&#x202f;%1&#x202f;» existe déjà.</translation>
    </message>
    <message>
        <source>Replace it? What it holds now will be lost.</source>
        <translation>Le remplacer&#x202f;? Son contenu actuel sera perdu.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Web page (HTML) (*.html)</source>
        <translation>Page web (HTML) (*.html)</translation>
    </message>
    <message>
        <source>Wor&amp;ksheet lines</source>
        <translation>Li&amp;gnes de fiche</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#x202f;:</translation>
    </message>
    <message>
        <source>Fi&amp;lls:</source>
        <translation>Re&amp;mplissage&#x202f;:</translation>
    </message>
    <message>
        <source>The elements lose their symbols; the group numbers, the markers and the colour key keep their captions.</source>
        <translation>Les éléments perdent leurs symboles&#x202f;; les numéros de groupe, les repères et la légende des couleurs gardent leurs libellés.</translation>
    </message>
    <message>
        <source>A title line, a line for a pupil&apos;s name, class and date, and the period numbers beside the grid.</source>
        <translation>Une ligne de titre, une ligne pour le nom, la classe et la date de l&apos;élève, et les numéros de période à côté de la grille.</translation>
    </message>
    <message>
        <source>Worksheet title</source>
        <translation>Titre de la fiche</translation>
    </message>
    <message>
        <source>The table&apos;s by-line</source>
        <translation>La signature du tableau</translation>
    </message>
    <message>
        <source>Fills</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>As in the table</source>
        <translation>Comme dans le tableau</translation>
    </message>
    <message>
        <source>Light fills, writable on a copy</source>
        <translation>Remplissage clair, où l&apos;on peut écrire sur une copie</translation>
    </message>
    <message>
        <source>Outline only, no fills</source>
        <translation>Contours seuls, sans remplissage</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; was saved. Its changes were kept, as they were on %2 at %3.</source>
        <translation>L&apos;éditeur s&apos;est arrêté avant l&apos;enregistrement de «&#x202f;%1&#x202f;». Ses modifications ont été conservées, telles qu&apos;elles étaient le %2 à %3.</translation>
    </message>
    <message>
        <source>The editor ended before &quot;%1&quot; in the folder %2 was saved. Its changes were kept, as they were on %3 at %4.</source>
        <translation>L&apos;éditeur s&apos;est arrêté avant l&apos;enregistrement de «&#x202f;%1&#x202f;» dans le dossier %2. Ses modifications ont été conservées, telles qu&apos;elles étaient le %3 à %4.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Worksheet Lines</source>
        <translation>Lignes de fiche</translation>
    </message>
    <message>
        <source>Title: the table&apos;s by-line</source>
        <translation>Titre&#x202f;: la signature du tableau</translation>
    </message>
    <message>
        <source>The worksheet&apos;s title line; empty for the table&apos;s by-line.</source>
        <translation>La ligne de titre de la fiche&#x202f;; vide pour la signature du tableau.</translation>
    </message>
    <message>
        <source>Light Fills</source>
        <translation>Remplissage clair</translation>
    </message>
    <message>
        <source>Outline Only</source>
        <translation>Contours seuls</translation>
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
        <translation>la ligne %1 ne commence pas par «&#x202f;%2&#x202f;»</translation>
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
    <message>
        <source>line 5 does not describe a file</source>
        <translation>la ligne 5 ne décrit pas de fichier</translation>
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
        <translation>Impossible de créer une copie temporaire&#x202f;: %1</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started.</source>
        <translation>Impossible de lancer la visionneuse %1.</translation>
    </message>
</context>
<context>
    <name>tabulo::print::Worksheet</name>
    <message>
        <source>Name ____________ Class ______ Date ________</source>
        <translation>Nom ____________ Classe ______ Date ________</translation>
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
        <translation>Codes de sortie&#x202f;:
  0  succès&#x202f;; pour check, le fichier se charge (même avec des avertissements)
  1  le fichier n&apos;a pas l&apos;en-tête TBF 1.0 (check, render)
  2  erreur de format&#x202f;: la visionneuse refuse le fichier (check, render), un
     enregistrement est illisible (dump) ou la source est refusée (build)
  3  un fichier ne peut être ouvert, lu ou écrit, ou la ligne de commande
     est incorrecte</translation>
    </message>
    <message>
        <source>dump: print the JSON source.</source>
        <translation>dump&#x202f;: afficher la source JSON.</translation>
    </message>
    <message>
        <source>dump: print the CSV table, for a spreadsheet.</source>
        <translation>dump&#x202f;: afficher la table CSV, pour un tableur.</translation>
    </message>
    <message>
        <source>render: a white background instead of the window&apos;s grey.</source>
        <translation>render&#x202f;: un fond blanc au lieu du gris de la fenêtre.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>record %1 cannot be read: %2 at byte %3: %4</source>
        <translation>l&apos;enregistrement %1 est illisible&#x202f;: %2 à l&apos;octet %3&#x202f;: %4</translation>
    </message>
    <message>
        <source>build reads SOURCE.json or SOURCE.csv (by the extension, in any case), not &quot;%1&quot;</source>
        <translation>build lit SOURCE.json ou SOURCE.csv (selon l&apos;extension, en majuscules ou minuscules), pas «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non écrit</translation>
    </message>
    <message>
        <source>%1 is the source itself; not written</source>
        <translation>%1 est la source elle-même&#x202f;; non écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>dump prints either --json or --csv</source>
        <translation>dump affiche soit --json, soit --csv</translation>
    </message>
    <message>
        <source>--scale belongs to PNG pictures; SVG and PDF are drawn as vectors</source>
        <translation>--scale concerne les images PNG&#x202f;; SVG et PDF sont dessinés en vectoriel</translation>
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
et les 216 cellules. Avec --json, la source JSON
que build lit, une cellule par ligne&#x202f;; avec
--csv, la même chose en table CSV pour un
tableur, une ligne par enregistrement (UTF-8
avec BOM).</translation>
    </message>
    <message>
        <source>Load FILE exactly as the viewer does. For a
refused file, say where and why: record, cell,
field, byte offset and what was found. For a
file that loads, warn about text that does not
contrast 4.5 : 1 with its background, visible
cells with no caption and no texts, and
duplicate symbols.</source>
        <translation>Charger FILE exactement comme la visionneuse.
Pour un fichier refusé, dire où et pourquoi&#x202f;:
enregistrement, cellule, champ, position en
octets et ce qui s&apos;y trouvait. Pour un fichier
qui se charge, signaler le texte qui ne
contraste pas à 4,5&#x202f;: 1 avec son fond, les
cellules visibles sans libellé ni textes et les
symboles en double.</translation>
    </message>
    <message>
        <source>Write a TBF 1.0 file from a source, read by its
extension: SOURCE.json, or SOURCE.csv with comma
or semicolon separators in UTF-8 or
Windows-1252. The file is written to a
temporary file and renamed over OUT only when
complete.</source>
        <translation>Écrire un fichier TBF 1.0 à partir d&apos;une source,
lue selon son extension&#x202f;: SOURCE.json, ou
SOURCE.csv avec virgules ou points-virgules comme
séparateurs, en UTF-8 ou Windows-1252. Le fichier
est écrit dans un fichier temporaire, renommé en
OUT seulement une fois complet.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verbes&#x202f;:</translation>
    </message>
    <message>
        <source>Usage: tbftool %1</source>
        <translation>Utilisation&#x202f;: tbftool %1</translation>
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
        <translation>verbe inconnu «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>wrong number of arguments for %1</source>
        <translation>mauvais nombre d&apos;arguments pour %1</translation>
    </message>
    <message>
        <source>one A4 landscape page, the table %1 x %2 mm</source>
        <translation>une page A4 paysage, le tableau %1 x %2 mm</translation>
    </message>
    <message>
        <source> (cell %1; %2)</source>
        <translation> (cellule %1&#x202f;; %2)</translation>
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
        <translation>  enregistrement&#x202f;: %1
  champ&#x202f;:          %2
  position&#x202f;:       %3
  trouvé&#x202f;:         %4
</translation>
    </message>
    <message>
        <source>cell %1 (record %2; %3)</source>
        <translation>cellule %1 (enregistrement %2&#x202f;; %3)</translation>
    </message>
    <message>
        <source>warning: %1: %2
</source>
        <translation>avertissement&#x202f;: %1&#x202f;: %2
</translation>
    </message>
    <message>
        <source>%1: refused: &quot;%2&quot;
</source>
        <translation>%1&#x202f;: refusé&#x202f;: «&#x202f;%2&#x202f;»
</translation>
    </message>
    <message>
        <source>  the place could not be found: the file may have changed, or the device failed to read it
</source>
        <translation>  l&apos;endroit est introuvable&#x202f;: le fichier a peut-être changé, ou le périphérique n&apos;a pas pu le lire
</translation>
    </message>
    <message>
        <source>record %1 (file information), %2</source>
        <translation>enregistrement %1 (informations du fichier), %2</translation>
    </message>
    <message>
        <source>note: %1: %2
</source>
        <translation>remarque&#x202f;: %1&#x202f;: %2
</translation>
    </message>
    <message>
        <source>render: device pixels per window pixel of a PNG, from 1 to 8 (default 1); colour-by: the colour scale.</source>
        <translation>render&#x202f;: pixels de l&apos;appareil par pixel de fenêtre d&apos;un PNG, de 1 à 8 (par défaut 1)&#x202f;; colour-by&#x202f;: l&apos;échelle de couleurs.</translation>
    </message>
    <message>
        <source>render: leave out the elements&apos; symbols (the cells that show the properties window); every other cell keeps its caption. Adds the worksheet&apos;s lines unless --no-worksheet.</source>
        <translation>render&#x202f;: omettre les symboles des éléments (les cellules qui affichent la fenêtre des propriétés)&#x202f;; toutes les autres cellules gardent leur libellé. Ajoute les lignes de fiche sauf avec --no-worksheet.</translation>
    </message>
    <message>
        <source>render: a worksheet&apos;s lines: a title line, a line for name, class and date, and the period numbers left of the grid.</source>
        <translation>render&#x202f;: les lignes d&apos;une fiche&#x202f;: une ligne de titre, une ligne pour le nom, la classe et la date, et les numéros de période à gauche de la grille.</translation>
    </message>
    <message>
        <source>render: --blank-captions without the worksheet&apos;s lines.</source>
        <translation>render&#x202f;: --blank-captions sans les lignes de fiche.</translation>
    </message>
    <message>
        <source>render: the worksheet&apos;s title line (default: the table&apos;s by-line); adds the worksheet&apos;s lines.</source>
        <translation>render&#x202f;: la ligne de titre de la fiche (par défaut&#x202f;: la signature du tableau)&#x202f;; ajoute les lignes de fiche.</translation>
    </message>
    <message>
        <source>render: no fills: black borders and black captions on white, for a copier.</source>
        <translation>render&#x202f;: sans remplissage&#x202f;: bordures et libellés noirs sur blanc, pour un photocopieur.</translation>
    </message>
    <message>
        <source>render: each fill lightened until black on it contrasts as black on the window&apos;s grey; captions black.</source>
        <translation>render&#x202f;: chaque remplissage éclairci jusqu&apos;à ce que le noir y contraste autant que sur le gris de la fenêtre&#x202f;; libellés en noir.</translation>
    </message>
    <message>
        <source>render: a PNG of the whole window, menu bar included, as a user sees it (documentation).</source>
        <translation>render&#x202f;: un PNG de toute la fenêtre, barre de menus comprise, telle que l&apos;utilisateur la voit (documentation).</translation>
    </message>
    <message>
        <source>colour-by: 3 to 9 classes (default 5), or smooth.</source>
        <translation>colour-by&#x202f;: 3 à 9 classes (par défaut 5), ou smooth.</translation>
    </message>
    <message>
        <source>colour-by: classes of equal counts, not equal widths.</source>
        <translation>colour-by&#x202f;: classes d&apos;effectifs égaux, et non de largeurs égales.</translation>
    </message>
    <message>
        <source>colour-by state: the temperature, 25C or 298K (default 25C).</source>
        <translation>colour-by state&#x202f;: la température, 25C ou 298K (par défaut 25C).</translation>
    </message>
    <message>
        <source>colour-by: the value in each element&apos;s quick info.</source>
        <translation>colour-by&#x202f;: la valeur dans l&apos;info-bulle de chaque élément.</translation>
    </message>
    <message>
        <source>a worksheet (element cells: %1, key cells: %2)</source>
        <translation>une fiche d&apos;exercice (cellules d&apos;éléments&#x202f;: %1, cellules de légende&#x202f;: %2)</translation>
    </message>
    <message>
        <source>coloured by %1 (element cells: %2, key cells: %3)</source>
        <translation>coloré selon %1 (cellules d&apos;éléments&#x202f;: %2, cellules de légende&#x202f;: %3)</translation>
    </message>
    <message>
        <source>render writes OUT.png, OUT.svg, OUT.pdf or OUT.html (by the extension), not &quot;%1&quot;</source>
        <translation>render écrit OUT.png, OUT.svg, OUT.pdf ou OUT.html (selon l&apos;extension), pas «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>--blank-captions belongs to PNG, SVG and PDF; a web page shows every text of the table</source>
        <translation>--blank-captions concerne PNG, SVG et PDF&#x202f;; une page web affiche tous les textes du tableau</translation>
    </message>
    <message>
        <source>--outline and --light-fills exclude each other</source>
        <translation>--outline et --light-fills s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--worksheet and --no-worksheet exclude each other</source>
        <translation>--worksheet et --no-worksheet s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--window belongs to PNG pictures</source>
        <translation>--window concerne les images PNG</translation>
    </message>
    <message>
        <source>--window draws the window as it is; a worksheet&apos;s lines belong to the table&apos;s own picture</source>
        <translation>--window dessine la fenêtre telle qu&apos;elle est&#x202f;; les lignes de fiche appartiennent à l&apos;image du tableau lui-même</translation>
    </message>
    <message>
        <source>colour-by knows no property &quot;%1&quot;; it takes %2</source>
        <translation>colour-by ne connaît pas de propriété «&#x202f;%1&#x202f;»&#x202f;; il accepte %2</translation>
    </message>
    <message>
        <source>--%1 does not go with the property %2</source>
        <translation>--%1 ne va pas avec la propriété %2</translation>
    </message>
    <message>
        <source>--classes takes a number from %1 to %2, or smooth</source>
        <translation>--classes attend un nombre de %1 à %2, ou smooth</translation>
    </message>
    <message>
        <source>--quantiles makes classes; a smooth scale has none</source>
        <translation>--quantiles crée des classes&#x202f;; une échelle continue n&apos;en a pas</translation>
    </message>
    <message>
        <source>--scale takes %1, or two colours as #RRGGBB:#RRGGBB (from the lowest to the highest)</source>
        <translation>--scale attend %1, ou deux couleurs sous la forme #RRGGBB:#RRGGBB (de la plus basse à la plus haute valeur)</translation>
    </message>
    <message>
        <source>--temperature takes a temperature in degrees Celsius or kelvin, not below absolute zero: 25C, -40C, 298K</source>
        <translation>--temperature attend une température en degrés Celsius ou en kelvins, pas en dessous du zéro absolu&#x202f;: 25C, -40C, 298K</translation>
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
        <translation>Dessiner le tableau tel que la visionneuse
affiche FILE, hors écran, dans OUT selon son
extension&#x202f;: OUT.png, une image de la zone cliente
de la fenêtre (--window&#x202f;: toute la fenêtre, barre
de menus comprise) fois --scale&#x202f;; OUT.svg et
OUT.pdf, le tableau en formes et en vrai texte
pour l&apos;impression, le PDF sur une page A4
paysage&#x202f;; OUT.html, une page web qui fonctionne
comme la visionneuse dans tout navigateur.
--white dessine sur blanc au lieu du gris de la
fenêtre&#x202f;; --blank-captions omet les symboles des
éléments, pour une fiche avec une ligne de titre
(--title), une ligne pour le nom de l&apos;élève et
les numéros de période&#x202f;; --outline ne dessine
aucun remplissage, --light-fills un remplissage
clair, pour un photocopieur.</translation>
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
        <translation>Colorer les cellules d&apos;éléments de IN selon
PROPERTY, et les cellules de légende (cellules
sans fenêtre des propriétés, dans des lignes
sans éléments) comme sa légende&#x202f;; écrire OUT
comme build. PROPERTY est electronegativity,
covalent-radius, ionisation-energy,
electron-affinity, density, melting-point,
boiling-point, atomic-weight, state, block,
metals, discovery ou none (une fiche à
colorier). --classes&#x202f;: 3 à 9 (par défaut 5),
ou smooth&#x202f;; --quantiles&#x202f;: classes d&apos;effectifs
égaux&#x202f;; --scale&#x202f;: viridis (par défaut),
cividis, blues ou #RRGGBB:#RRGGBB&#x202f;;
--temperature pour state (par défaut 25C).
Code de sortie 2&#x202f;: la légende ou une info-bulle
ne tient pas, et OUT n&apos;est pas touché.</translation>
    </message>
    <message>
        <source>%1 not written: the viewer would refuse it</source>
        <translation>%1 non écrit&#x202f;: la visionneuse le refuserait</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes written</source>
        <translation>
            <numerusform>%n octet écrit</numerusform>
            <numerusform>%n octets écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels (the window is %2 x %3)</source>
        <translation>
            <numerusform>%1 x %n pixels (la fenêtre fait %2 x %3)</numerusform>
            <numerusform>%1 x %n pixels (la fenêtre fait %2 x %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>web page of %n bytes</source>
        <translation>
            <numerusform>page web de %n octet</numerusform>
            <numerusform>page web de %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SVG of %1 x %n pixels</source>
        <translation>
            <numerusform>SVG de %1 x %n pixels</numerusform>
            <numerusform>SVG de %1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: loads; %2 of %n cells visible; by-line &quot;%3&quot;
</source>
        <translation>
            <numerusform>%1&#x202f;: se charge&#x202f;; %2 cellules visibles sur %n&#x202f;; signature «&#x202f;%3&#x202f;»
</numerusform>
            <numerusform>%1&#x202f;: se charge&#x202f;; %2 cellules visibles sur %n&#x202f;; signature «&#x202f;%3&#x202f;»
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n warnings
</source>
        <translation>
            <numerusform>%1&#x202f;: %n avertissement
</numerusform>
            <numerusform>%1&#x202f;: %n avertissements
</numerusform>
        </translation>
    </message>
</context>
</TS>
