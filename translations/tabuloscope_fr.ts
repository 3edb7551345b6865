<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</context>
</TS>
