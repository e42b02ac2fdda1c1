<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: fauvelin [OPTION]... [LESSON.fvl]
Shows the predator-prey model of Lotka and Volterra in a window, for teaching;
a lesson file named here opens at start-up.

  -h, --help      print this help and end
  -v, --version   print the version and the licence and end

Qt&apos;s options, such as -platform NAME, -style NAME and -reverse, are taken too.
fauvelin-export runs the same model from the command line; the manual page
fauvelin(1) tells the keys, the files and the environment.
</source>
        <translation>Usage&#xa0;: fauvelin [OPTION]... [LEÇON.fvl]
Montre le modèle proie-prédateur de Lotka et Volterra dans une fenêtre, pour l&apos;enseignement&#xa0;;
un fichier de leçon nommé ici s&apos;ouvre au démarrage.

  -h, --help      afficher cette aide et terminer
  -v, --version   afficher la version et la licence et terminer

Les options de Qt, comme -platform NOM, -style NOM et -reverse, sont acceptées aussi.
fauvelin-export calcule le même modèle en ligne de commande&#xa0;; la page de manuel
fauvelin(1) décrit les touches, les fichiers et l&apos;environnement.
</translation>
    </message>
    <message>
        <source>fauvelin %1
Licence GPL-3.0-or-later: the GNU General Public License, version 3 or later
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>fauvelin %1
Licence GPL-3.0-or-later&#xa0;: la GNU General Public License, version 3 ou ultérieure
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Ceci est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>fauvelin: the option &quot;%1&quot; needs a value (fauvelin --help lists the options)</source>
        <translation>fauvelin: l&apos;option «&#xa0;%1&#xa0;» demande une valeur (fauvelin --help liste les options)</translation>
    </message>
    <message>
        <source>fauvelin: unknown option &quot;%1&quot; (fauvelin --help lists the options)</source>
        <translation>fauvelin: option inconnue «&#xa0;%1&#xa0;» (fauvelin --help liste les options)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window: there is no display (DISPLAY is not set)</source>
        <translation>fauvelin: impossible d&apos;ouvrir une fenêtre&#xa0;: il n&apos;y a pas d&apos;affichage (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window on the display &quot;%1&quot;</source>
        <translation>fauvelin: impossible d&apos;ouvrir une fenêtre sur l&apos;affichage «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DieOut</name>
    <message>
        <source>%1 died out in year %2</source>
        <translation>%1&#xa0;: extinction à l&apos;année %2</translation>
    </message>
</context>
<context>
    <name>DriftText</name>
    <message>
        <source>outwards</source>
        <translation>vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>The accurate solution and the Euler run differ by at most %1 % of the accurate value.</source>
        <translation>La solution précise et la simulation d&apos;Euler diffèrent d&apos;au plus %1 % de la valeur précise.</translation>
    </message>
    <message>
        <source>H, a quantity the exact model keeps constant along each orbit, is %1 at the start of the Euler run and %2 at its end, and %3 at the equilibrium: the Euler orbit has moved %4 % of its distance from the equilibrium %5.</source>
        <translation>H, une grandeur que le modèle exact garde constante le long de chaque orbite, vaut %1 au début de la simulation d&apos;Euler, %2 à sa fin et %3 à l&apos;équilibre&#xa0;: l&apos;orbite d&apos;Euler s&apos;est déplacée de %4 % de sa distance à l&apos;équilibre, %5.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue, or quit the program?</source>
        <translation>Continuer, ou quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ExplorePanel</name>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Croissance des proies (a)</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Taux de prédation (b)</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Mortalité du prédateur (c)</translation>
    </message>
    <message>
        <source>Predator growth rate (d)</source>
        <translation>Gain du prédateur (d)</translation>
    </message>
    <message>
        <source>Predation efficiency (ε)</source>
        <translation>Efficacité de prédation (ε)</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Capacité de charge (K)</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Temps de manipulation (h)</translation>
    </message>
    <message>
        <source>Prey harvest rate (q_N)</source>
        <translation>Taux de prélèvement des proies (q_N)</translation>
    </message>
    <message>
        <source>Predator harvest rate (q_P)</source>
        <translation>Taux de prélèvement des prédateurs (q_P)</translation>
    </message>
    <message>
        <source>Initial prey (N0)</source>
        <translation>Proies au départ (N0)</translation>
    </message>
    <message>
        <source>Initial predators (P0)</source>
        <translation>Prédateurs au départ (P0)</translation>
    </message>
    <message>
        <source>Period (years)</source>
        <translation>Durée (années)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>&amp;Direction field</source>
        <translation>&amp;Champ de directions</translation>
    </message>
    <message>
        <source>Faint arrows on a grid in the phase plane: where the populations head from each point, darker where faster.</source>
        <translation>De légères flèches sur une grille du plan de phase&#xa0;: où vont les populations depuis chaque point, plus foncées là où elles vont plus vite.</translation>
    </message>
    <message>
        <source>&amp;Use as start</source>
        <translation>&amp;Utiliser comme départ</translation>
    </message>
    <message>
        <source>Puts the point last clicked in the phase plane into the initial populations.</source>
        <translation>Place le dernier point cliqué dans le plan de phase dans les populations de départ.</translation>
    </message>
    <message>
        <source>C&amp;lear clicked orbits</source>
        <translation>E&amp;ffacer les orbites cliquées</translation>
    </message>
    <message>
        <source>&amp;Apply to the panel</source>
        <translation>&amp;Appliquer au panneau</translation>
    </message>
    <message>
        <source>Writes these numbers into the main window&apos;s edits.</source>
        <translation>Écrit ces nombres dans les champs de la fenêtre principale.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Goes back to the numbers of the main window&apos;s panel.</source>
        <translation>Revient aux nombres du panneau de la fenêtre principale.</translation>
    </message>
    <message>
        <source>A value beyond the slider&apos;s range widens it.</source>
        <translation>Une valeur au-delà de la plage du curseur l&apos;élargit.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>Fit to data</source>
        <translation>Ajuster aux données</translation>
    </message>
    <message>
        <source>Observed data</source>
        <translation>Données observées</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Charger…</translation>
    </message>
    <message>
        <source>Reads observed counts from a CSV file: a column t (or year), one prey and one predator, with commas and full stops, or semicolons and decimal commas.</source>
        <translation>Lit des effectifs observés dans un fichier CSV&#xa0;: une colonne t (ou année), une pour les proies et une pour les prédateurs, avec des virgules et des points, ou des points-virgules et des virgules décimales.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Takes observed counts from a table copied in a spreadsheet.</source>
        <translation>Prend des effectifs observés dans un tableau copié depuis un tableur.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Numbers to fit (the others are held fixed)</source>
        <translation>Nombres à ajuster (les autres restent fixes)</translation>
    </message>
    <message>
        <source>Fit the &amp;accurate solution instead of the Euler run</source>
        <translation>Ajuster la solution &amp;précise au lieu de la simulation d&apos;Euler</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>&amp;Use fitted values</source>
        <translation>&amp;Utiliser les valeurs ajustées</translation>
    </message>
    <message>
        <source>Writes the fitted values into the main window&apos;s edits.</source>
        <translation>Écrit les valeurs ajustées dans les champs de la fenêtre principale.</translation>
    </message>
    <message>
        <source>No observations yet: load a CSV file or paste a table.</source>
        <translation>Pas encore d&apos;observations&#xa0;: chargez un fichier CSV ou collez un tableau.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows: %1 prey and %2 predator counts</source>
        <translation>
            <numerusform>%n ligne&#xa0;: %1 effectifs de proies et %2 de prédateurs</numerusform>
            <numerusform>%n lignes&#xa0;: %1 effectifs de proies et %2 de prédateurs</numerusform>
        </translation>
    </message>
    <message>
        <source>, from the year %1</source>
        <translation>, à partir de l&apos;année %1</translation>
    </message>
</context>
<context>
    <name>FitTexts</name>
    <message>
        <source>%1 must be above 0 to be fitted; hold it fixed or give it a value above 0.</source>
        <translation>%1 doit être supérieur à 0 pour être ajusté&#xa0;; gardez-le fixe ou donnez-lui une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Choose at least one number to fit.</source>
        <translation>Choisissez au moins un nombre à ajuster.</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>L&apos;ajustement a été annulé&#xa0;; les valeurs sont restées les mêmes.</translation>
    </message>
    <message>
        <source>No observation lies within the run&apos;s period.</source>
        <translation>Aucune observation ne tombe dans la durée de la simulation.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 runs of the model; the values are as they were. Try other starting values or hold some fixed.</source>
        <translation>L&apos;ajustement n&apos;a pas convergé en %1 simulations du modèle&#xa0;; les valeurs sont restées les mêmes. Essayez d&apos;autres valeurs de départ ou gardez-en certaines fixes.</translation>
    </message>
    <message>
        <source>The fit left the valid range (a rate or population not above 0, or a run that fails); the values are as they were.</source>
        <translation>L&apos;ajustement est sorti du domaine valide (un taux ou une population qui n&apos;est pas supérieur à 0, ou une simulation qui échoue)&#xa0;; les valeurs sont restées les mêmes.</translation>
    </message>
    <message>
        <source>Fitted: sum of squares %1</source>
        <translation>Ajusté&#xa0;: somme des carrés %1</translation>
    </message>
    <message>
        <source>, %1 %2 % explained</source>
        <translation>, %1 %2 % expliqués</translation>
    </message>
</context>
<context>
    <name>FloatingPointErrors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
</context>
<context>
    <name>GraphCaptions</name>
    <message>
        <source>sample prey</source>
        <translation>proie d&apos;exemple</translation>
    </message>
    <message>
        <source>sample predator</source>
        <translation>prédateur d&apos;exemple</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no prey).</source>
        <translation>Modèle proie-prédateur&#xa0;: %1 (sans proies).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no predator).</source>
        <translation>Modèle proie-prédateur&#xa0;: %1 (sans prédateurs).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 and %2.</source>
        <translation>Modèle proie-prédateur&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:  %1</source>
        <translation>Valeurs de Lotka-Volterra&#xa0;:  %1</translation>
    </message>
    <message>
        <source>  (prey carrying capacity K = %1)</source>
        <translation>  (capacité de charge des proies K = %1)</translation>
    </message>
</context>
<context>
    <name>HelpFileMessages</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is too large. A help text holds at most 1 MiB.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop grand. Un texte d&apos;aide fait au plus 1 Mio.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>No such file in the working directory or the program&apos;s folders.</source>
        <translation>Ce fichier n&apos;existe ni dans le dossier de travail ni dans les dossiers du programme.</translation>
    </message>
</context>
<context>
    <name>KeptRunTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>logistic growth, K=%1</source>
        <translation>croissance logistique, K=%1</translation>
    </message>
    <message>
        <source>no logistic growth</source>
        <translation>sans croissance logistique</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>no handling time</source>
        <translation>sans temps de manipulation</translation>
    </message>
    <message>
        <source>no harvest</source>
        <translation>sans prélèvement</translation>
    </message>
    <message>
        <source>accurate solution</source>
        <translation>solution précise</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>The &amp;system&apos;s language</source>
        <translation>La langue du &amp;système</translation>
    </message>
    <message>
        <source>Numbers in the language&apos;s own &amp;format</source>
        <translation>Nombres au &amp;format de la langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Fauvelin speaks the system&apos;s language from its next start.</source>
        <translation>Au prochain démarrage, Fauvelin parlera la langue du système.</translation>
    </message>
    <message>
        <source>From its next start, Fauvelin speaks the language chosen: %1.</source>
        <translation>Au prochain démarrage, Fauvelin parlera la langue choisie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the chosen language&apos;s own format.</source>
        <translation>Au prochain démarrage, les nombres s’écriront au format de la langue choisie.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the format of your system&apos;s settings.</source>
        <translation>Au prochain démarrage, les nombres s’écriront au format des réglages de votre système.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this catalogue&apos;s language, in that language</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«&#xa0;%1&#xa0;», ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: its first line must read &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une leçon Fauvelin&#xa0;: sa première ligne doit être «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer Fauvelin (lesson format %2.%3); this one reads format %4.</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit par un Fauvelin plus récent (format de leçon %2.%3)&#xa0;; celui-ci lit le format %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form &quot;key = value&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la forme «&#xa0;clé = valeur&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 est donné une deuxième fois (la première à la ligne %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no line for %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de ligne pour %2.</translation>
    </message>
    <message>
        <source>%1 must be a number, not &quot;%2&quot;.</source>
        <translation>%1 doit être un nombre, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>%1 doit être un nombre entier, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 must be &quot;on&quot; or &quot;off&quot;, not &quot;%2&quot;.</source>
        <translation>%1 doit être «&#xa0;on&#xa0;» ou «&#xa0;off&#xa0;», pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it is not a Fauvelin lesson.</source>
        <translation>«&#xa0;%1&#xa0;» est vide&#xa0;: ce n&apos;est pas une leçon Fauvelin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: it holds binary data.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une leçon Fauvelin&#xa0;: il contient des données binaires.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>le texte n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier de leçon.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire (c&apos;est par exemple un tube ou un périphérique).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB: it is not a Fauvelin lesson.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse 1 Mio&#xa0;: ce n&apos;est pas une leçon Fauvelin.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the disk took only part of it (is it full?)</source>
        <translation>le disque n&apos;en a pris qu&apos;une partie (est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is out of range: &quot;%2&quot; is too large a number.</source>
        <translation>%1 est hors limites&#xa0;: «&#xa0;%2&#xa0;» est un nombre trop grand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends its lines with a carriage return alone; a Fauvelin lesson ends them with a line feed (or CR LF).</source>
        <translation>«&#xa0;%1&#xa0;» termine ses lignes par un retour chariot seul&#xa0;; une leçon Fauvelin les termine par un saut de ligne (ou CR LF).</translation>
    </message>
    <message>
        <source>the file is cut short: its last line does not end with a line break.</source>
        <translation>le fichier est tronqué&#xa0;: sa dernière ligne ne se termine pas par un saut de ligne.</translation>
    </message>
    <message>
        <source>the note is longer than %1 characters.</source>
        <translation>la note dépasse %1 caractères.</translation>
    </message>
</context>
<context>
    <name>LessonProperties</name>
    <message>
        <source>Lesson properties</source>
        <translation>Propriétés de la leçon</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>ObservationsFile</name>
    <message>
        <source>it holds no row of numbers.</source>
        <translation>il ne contient aucune ligne de nombres.</translation>
    </message>
    <message>
        <source>it is not a table of times and counts.</source>
        <translation>ce n&apos;est pas un tableau de temps et d&apos;effectifs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row of the table: a table has a column of times and one of counts, separated by commas, semicolons or tabs, and no more cells in a row than names in its first line.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une ligne du tableau&#xa0;: un tableau a une colonne de temps et une d&apos;effectifs, séparées par des virgules, des points-virgules ou des tabulations, et pas plus de cellules dans une ligne que de noms dans sa première ligne.</translation>
    </message>
    <message>
        <source>it has times but no counts of either species.</source>
        <translation>il a des temps mais aucun effectif d&apos;aucune des deux espèces.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>a count cannot be negative (&quot;%1&quot;).</source>
        <translation>un effectif ne peut pas être négatif («&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>the time lies before the run&apos;s start (&quot;%1&quot;).</source>
        <translation>le temps est antérieur au début de la simulation («&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>the time goes backwards or repeats (&quot;%1&quot;): each row must come after the one before.</source>
        <translation>le temps recule ou se répète («&#xa0;%1&#xa0;»)&#xa0;: chaque ligne doit venir après la précédente.</translation>
    </message>
    <message>
        <source>counts without a time (&quot;%1&quot;).</source>
        <translation>des effectifs sans temps («&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>il dépasse 1 Mio ou 100000 lignes&#xa0;: ce n&apos;est pas un tableau d&apos;observations.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>le texte n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«&#xa0;%1&#xa0;», ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table of observations.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un tableau d&apos;observations.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire (c&apos;est par exemple un tube ou un périphérique).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: il dépasse 1 Mio ou 100000 lignes&#xa0;: ce n&apos;est pas un tableau d&apos;observations.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ObservedMarks</name>
    <message>
        <source>observed</source>
        <translation>observé</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <source>prey</source>
        <translation>proie</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>prédateur</translation>
    </message>
    <message>
        <source>Initial prey must be greater than 0</source>
        <translation>Le nombre de proies au départ doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Initial predator population must be greater than 0</source>
        <translation>La population de prédateurs au départ doit être supérieure à 0</translation>
    </message>
    <message>
        <source>At least one of prey or predator population must be greater than 0</source>
        <translation>Au moins une des deux populations, proies ou prédateurs, doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Carrying capacity must be greater than 0</source>
        <translation>La capacité de charge doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Prey growth rate must be greater than 0</source>
        <translation>Le taux de croissance des proies doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Predator death rate must be greater than 0</source>
        <translation>Le taux de mortalité des prédateurs doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Predation death rate must be greater than 0</source>
        <translation>Le taux de prédation doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Predation growth rate must be greater than 0</source>
        <translation>Le gain du prédateur doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Predation efficiency rate must be greater than 0</source>
        <translation>L&apos;efficacité de prédation doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to 5 years</source>
        <translation>La durée doit être d&apos;au moins 5 ans</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to 2000 years</source>
        <translation>La durée doit être d&apos;au plus 2000 ans</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modèle à une seule espèce</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow infinitely.</source>
        <translation>Pas de prédateurs&#xa0;: la population de proies va croître sans limite.</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow until carrying capacity is reached.</source>
        <translation>Pas de prédateurs&#xa0;: la population de proies va croître jusqu&apos;à atteindre la capacité de charge.</translation>
    </message>
    <message>
        <source>No predators: Prey population will decrease until carrying capacity is reached.</source>
        <translation>Pas de prédateurs&#xa0;: la population de proies va diminuer jusqu&apos;à atteindre la capacité de charge.</translation>
    </message>
    <message>
        <source>No prey: Predator population will die out by starving.</source>
        <translation>Pas de proies&#xa0;: la population de prédateurs va mourir de faim.</translation>
    </message>
    <message>
        <source>Handling time must not be negative</source>
        <translation>Le temps de manipulation ne doit pas être négatif</translation>
    </message>
    <message>
        <source>Prey harvest rate must not be negative</source>
        <translation>Le taux de prélèvement des proies ne doit pas être négatif</translation>
    </message>
    <message>
        <source>Predator harvest rate must not be negative</source>
        <translation>Le taux de prélèvement des prédateurs ne doit pas être négatif</translation>
    </message>
</context>
<context>
    <name>PhasePlot</name>
    <message>
        <source>equilibrium N* = %1, P* = %2</source>
        <translation>équilibre N* = %1, P* = %2</translation>
    </message>
    <message>
        <source>predators die out: N → %1, P → 0</source>
        <translation>les prédateurs s&apos;éteignent&#xa0;: N → %1, P → 0</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane.</source>
        <translation>Une simulation à une seule espèce n&apos;a pas de plan de phase.</translation>
    </message>
    <message>
        <source>%1 (P)</source>
        <translation>%1 (P)</translation>
    </message>
    <message>
        <source>%1 (N)</source>
        <translation>%1 (N)</translation>
    </message>
    <message>
        <source>dN/dt = 0</source>
        <translation>dN/dt = 0</translation>
    </message>
    <message>
        <source>dP/dt = 0</source>
        <translation>dP/dt = 0</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>stable: the oscillations die away</source>
        <translation>stable&#xa0;: les oscillations s&apos;amortissent</translation>
    </message>
    <message>
        <source>neutral: the orbits close around it</source>
        <translation>neutre&#xa0;: les orbites se referment autour de lui</translation>
    </message>
    <message>
        <source>unstable: the orbits approach a limit cycle</source>
        <translation>instable&#xa0;: les orbites s&apos;approchent d&apos;un cycle limite</translation>
    </message>
    <message>
        <source>; a limit cycle above K = %1</source>
        <translation>&#xa0;; un cycle limite au-dessus de K = %1</translation>
    </message>
    <message>
        <source>%1 (P), axis from %2</source>
        <translation>%1 (P), axe à partir de %2</translation>
    </message>
    <message>
        <source>%1 (N), axis from %2</source>
        <translation>%1 (N), axe à partir de %2</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>[Years]</source>
        <translation>[Années]</translation>
    </message>
</context>
<context>
    <name>PlotDescription</name>
    <message>
        <source>Both populations against time over %1 years.</source>
        <translation>Les deux populations en fonction du temps sur %1 ans.</translation>
    </message>
    <message>
        <source>Prey %1, in blue: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Proies %1, en bleu&#xa0;: au départ %2, maximum %3 à l&apos;année %4, minimum %5 à l&apos;année %6.</translation>
    </message>
    <message>
        <source>Predator %1, in red: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Prédateurs %1, en rouge&#xa0;: au départ %2, maximum %3 à l&apos;année %4, minimum %5 à l&apos;année %6.</translation>
    </message>
    <message>
        <source>In the phase plane the predators die out and the prey settle at their carrying capacity, N = %1.</source>
        <translation>Dans le plan de phase, les prédateurs s&apos;éteignent et les proies se stabilisent à leur capacité de charge, N = %1.</translation>
    </message>
    <message>
        <source>In the phase plane the equilibrium lies at N* = %1, P* = %2.</source>
        <translation>Dans le plan de phase, l&apos;équilibre se trouve en N* = %1, P* = %2.</translation>
    </message>
    <message>
        <source>It is stable: the oscillations die away.</source>
        <translation>Il est stable&#xa0;: les oscillations s&apos;amortissent.</translation>
    </message>
    <message>
        <source>The orbits close around it.</source>
        <translation>Les orbites se referment autour de lui.</translation>
    </message>
    <message>
        <source>It is unstable: the orbits approach a limit cycle.</source>
        <translation>Il est instable&#xa0;: les orbites s&apos;approchent d&apos;un cycle limite.</translation>
    </message>
    <message>
        <source>The equilibrium gives way to a limit cycle above a carrying capacity of %1.</source>
        <translation>L&apos;équilibre cède la place à un cycle limite au-dessus d&apos;une capacité de charge de %1.</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>PlotPointer</name>
    <message>
        <source>N = %1, P = %2</source>
        <translation>N = %1, P = %2</translation>
    </message>
    <message>
        <source>t = %1 years: %2 %3, %4 %5</source>
        <translation>t = %1 ans&#xa0;: %2 %3, %4 %5</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ReferenceMessages</name>
    <message>
        <source>The accurate solution ends at %1 years: its populations leave the range of numbers the program can hold.</source>
        <translation>La solution précise s&apos;arrête à %1 ans&#xa0;: ses populations sortent de la plage de nombres que le programme peut représenter.</translation>
    </message>
    <message>
        <source>The accurate solution ends at %1 years: the populations change too fast to follow them accurately.</source>
        <translation>La solution précise s&apos;arrête à %1 ans&#xa0;: les populations changent trop vite pour être suivies avec précision.</translation>
    </message>
</context>
<context>
    <name>SampleSet</name>
    <message>
        <source>hare</source>
        <translation>lièvre</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lynx</translation>
    </message>
</context>
<context>
    <name>SeedsPanel</name>
    <message>
        <source>Many seeds</source>
        <translation>Plusieurs graines</translation>
    </message>
    <message>
        <source>&amp;Runs:</source>
        <translation>&amp;Simulations&#xa0;:</translation>
    </message>
    <message>
        <source>From seed:</source>
        <translation>À partir de la graine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Run %1 seeds</source>
        <translation>&amp;Lancer %1 graines</translation>
    </message>
</context>
<context>
    <name>SeedsPlot</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 stochastic runs, seeds %2 to %3</source>
        <translation>%1 simulations stochastiques, graines %2 à %3</translation>
    </message>
    <message>
        <source>5–95 % of the runs</source>
        <translation>5–95 % des simulations</translation>
    </message>
    <message>
        <source>median</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>deterministic run</source>
        <translation>simulation déterministe</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the median passes it in year %2 and reaches %3, the band %4</source>
        <translation>%1 au-delà de l&apos;échelle&#xa0;: la médiane la dépasse à l&apos;année %2 et atteint %3, la bande %4</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the band reaches %2</source>
        <translation>%1 au-delà de l&apos;échelle&#xa0;: la bande atteint %2</translation>
    </message>
    <message>
        <source>%1 runs stopped at the event bound: the band ends at year %2</source>
        <translation>%1 simulations arrêtées à la limite d&apos;événements&#xa0;: la bande s&apos;arrête à l&apos;année %2</translation>
    </message>
    <message>
        <source>Died out: share of the runs</source>
        <translation>Extinction&#xa0;: part des simulations</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in that year</source>
        <translation>ligne&#xa0;: éteinte à cette date&#xa0;; barres&#xa0;: éteinte cette année-là</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in those %1 years</source>
        <translation>ligne&#xa0;: éteinte à cette date&#xa0;; barres&#xa0;: éteinte dans ces %1 années</translation>
    </message>
    <message>
        <source>No species died out in any run.</source>
        <translation>Aucune espèce ne s&apos;est éteinte dans aucune simulation.</translation>
    </message>
    <message>
        <source>%1 stochastic runs from seed %2 over %3 years, drawn over the deterministic run: the median and the band from 5 to 95 % of the runs of each species, and below, the share of the runs in which it has died out, over a histogram of the years in which it died out.</source>
        <translation>%1 simulations stochastiques à partir de la graine %2 sur %3 ans, tracées sur la simulation déterministe&#xa0;: la médiane et la bande de 5 à 95 % des simulations de chaque espèce, et en dessous, la part des simulations où elle s&apos;est éteinte, sur un histogramme des années de son extinction.</translation>
    </message>
    <message>
        <source>%1 died out in none of the runs.</source>
        <translation>%1&#xa0;: extinction dans aucune des simulations.</translation>
    </message>
    <message>
        <source>%1 died out in %2 of the runs (%3 of %4), half of these by year %5.</source>
        <translation>%1&#xa0;: extinction dans %2 des simulations (%3 sur %4), dont la moitié au plus tard à l&apos;année %5.</translation>
    </message>
    <message>
        <source>In year %1 the median is %2.</source>
        <translation>À l&apos;année %1, la médiane est de %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Some runs stopped at the event bound: the band ends at year %1.</source>
        <translation>Certaines simulations se sont arrêtées à la limite d&apos;événements&#xa0;: la bande s&apos;arrête à l&apos;année %1.</translation>
    </message>
</context>
<context>
    <name>SeedsRunner</name>
    <message>
        <source>Running %1 seeds…</source>
        <translation>Calcul de %1 graines…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Many seeds</source>
        <translation>Plusieurs graines</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Initial number of animals must be &gt;= 1 for proper graphical simulation</source>
        <translation>Le nombre initial d&apos;animaux doit être &gt;= 1 pour une simulation graphique correcte</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Trop d&apos;animaux pour une simulation graphique correcte</translation>
    </message>
</context>
<context>
    <name>StochasticMessages</name>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. Populations this large follow the equations closely.</source>
        <translation>La simulation stochastique s&apos;arrête à %1 ans&#xa0;: il lui faudrait plus de %2 naissances et décès. Des populations aussi grandes suivent de près les équations.</translation>
    </message>
    <message>
        <source>The stochastic run was stopped at %1 years.</source>
        <translation>La simulation stochastique a été arrêtée à %1 ans.</translation>
    </message>
    <message>
        <source>The stochastic run counts every animal: it takes initial populations of at most %1.</source>
        <translation>La simulation stochastique compte chaque animal&#xa0;: elle accepte des populations de départ d&apos;au plus %1.</translation>
    </message>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. The predators have died out, and the prey multiply without them.</source>
        <translation>La simulation stochastique s&apos;arrête à %1 ans&#xa0;: il lui faudrait plus de %2 naissances et décès. Les prédateurs se sont éteints, et les proies se multiplient sans eux.</translation>
    </message>
</context>
<context>
    <name>SweepPanel</name>
    <message>
        <source>Sweep a parameter</source>
        <translation>Balayer un paramètre</translation>
    </message>
    <message>
        <source>&amp;Parameter:</source>
        <translation>&amp;Paramètre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Valeurs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Leave out the first (years):</source>
        <translation>&amp;Ignorer les premières (années)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>The range needs a first value below the last.</source>
        <translation>La plage doit avoir une première valeur inférieure à la dernière.</translation>
    </message>
    <message>
        <source>The years left out cannot be negative.</source>
        <translation>Les années ignorées ne peuvent pas être négatives.</translation>
    </message>
</context>
<context>
    <name>SweepPlot</name>
    <message>
        <source>dots: lowest and highest after the transient; lines: equilibrium N*, P* (dashed where unstable)</source>
        <translation>points&#xa0;: minimum et maximum après le régime transitoire&#xa0;; lignes&#xa0;: équilibre N*, P* (en tirets là où il est instable)</translation>
    </message>
    <message>
        <source>period at %1 = %2: %3 years</source>
        <translation>période à %1 = %2&#xa0;: %3 ans</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after the transient against %1 from %2 to %3, with the equilibrium.</source>
        <translation>Le minimum et le maximum des proies et des prédateurs après le régime transitoire en fonction de %1 de %2 à %3, avec l&apos;équilibre.</translation>
    </message>
    <message>
        <source>The prey and predators cycle up to %1 = %2 and settle from %1 = %3.</source>
        <translation>Les proies et les prédateurs oscillent en cycle jusqu&apos;à %1 = %2 et se stabilisent à partir de %1 = %3.</translation>
    </message>
    <message>
        <source>The prey and predators settle up to %1 = %2 and cycle from %1 = %3.</source>
        <translation>Les proies et les prédateurs se stabilisent jusqu&apos;à %1 = %2 et oscillent en cycle à partir de %1 = %3.</translation>
    </message>
    <message>
        <source>The prey and predators cycle over the whole range.</source>
        <translation>Les proies et les prédateurs oscillent en cycle sur toute la plage.</translation>
    </message>
    <message>
        <source>The prey and predators settle over the whole range.</source>
        <translation>Les proies et les prédateurs se stabilisent sur toute la plage.</translation>
    </message>
</context>
<context>
    <name>TfFvl</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Simulation en biologie&#xa0;: modèle proie–prédateur</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Temps t</translation>
    </message>
    <message>
        <source>Time t, simulated years</source>
        <translation>Temps t, années simulées</translation>
    </message>
    <message>
        <source>Prey N</source>
        <translation>Proies N</translation>
    </message>
    <message>
        <source>Prey ΔN</source>
        <translation>Proies ΔN</translation>
    </message>
    <message>
        <source>Prey ΔN, change over the past year</source>
        <translation>Proies ΔN, variation sur l&apos;année écoulée</translation>
    </message>
    <message>
        <source>Predator P</source>
        <translation>Prédateurs P</translation>
    </message>
    <message>
        <source>Predator ΔP</source>
        <translation>Prédateurs ΔP</translation>
    </message>
    <message>
        <source>Predator ΔP, change over the past year</source>
        <translation>Prédateurs ΔP, variation sur l&apos;année écoulée</translation>
    </message>
    <message>
        <source>Simulation field</source>
        <translation>Terrain de simulation</translation>
    </message>
    <message>
        <source>Prey</source>
        <translation>Proie</translation>
    </message>
    <message>
        <source>Prey species name</source>
        <translation>Nom de l&apos;espèce proie</translation>
    </message>
    <message>
        <source>Initial population (N0)</source>
        <translation>Population de départ (N0)</translation>
    </message>
    <message>
        <source>Initial size of prey population</source>
        <translation>Taille de départ de la population de proies</translation>
    </message>
    <message>
        <source>Initial prey population (N0), individuals</source>
        <translation>Population de proies au départ (N0), individus</translation>
    </message>
    <message>
        <source>individuals</source>
        <translation>individus</translation>
    </message>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Croissance des proies (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Taux de croissance naturel des proies en l&apos;absence de prédation</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Capacité de charge (K)</translation>
    </message>
    <message>
        <source>Carrying capacity of prey: the largest population its habitat can support</source>
        <translation>Capacité de charge pour les proies&#xa0;: la plus grande population que leur milieu peut nourrir</translation>
    </message>
    <message>
        <source>Carrying capacity (K), individuals</source>
        <translation>Capacité de charge (K), individus</translation>
    </message>
    <message>
        <source>Predator:</source>
        <translation>Prédateur&#xa0;:</translation>
    </message>
    <message>
        <source>Predator species name</source>
        <translation>Nom de l&apos;espèce prédatrice</translation>
    </message>
    <message>
        <source>Initial population (P0)</source>
        <translation>Population de départ (P0)</translation>
    </message>
    <message>
        <source>Initial size of predator population</source>
        <translation>Taille de départ de la population de prédateurs</translation>
    </message>
    <message>
        <source>Initial predator population (P0), individuals</source>
        <translation>Population de prédateurs au départ (P0), individus</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Mortalité du prédateur (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Taux de mortalité naturel des prédateurs privés de nourriture (de proies)</translation>
    </message>
    <message>
        <source>Predator/Prey values</source>
        <translation>Prédateur/proie</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Taux de prédation (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Taux de mortalité des proies par rencontre, dû à la prédation</translation>
    </message>
    <message>
        <source>Predation growth rate (d)</source>
        <translation>Gain du prédateur (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Taux de croissance des prédateurs par proie mangée</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Durée de la simulation (période étudiée)</translation>
    </message>
    <message>
        <source>Time period, years</source>
        <translation>Durée, années</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Sa&amp;mple</source>
        <translation>E&amp;xemple</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Use &amp;logistic growth for prey</source>
        <translation>Croissance &amp;logistique des proies</translation>
    </message>
    <message>
        <source>Use &amp;alternate formulae</source>
        <translation>Formules &amp;alternatives</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Intervalle de temps de la simulation ...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>Aide en &amp;biologie</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Aide du &amp;programme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À propo&amp;s</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Start or stop the run (%1)</source>
        <translation>Lancer ou arrêter la simulation (%1)</translation>
    </message>
    <message>
        <source>Pause or resume the run (%1)</source>
        <translation>Mettre en pause ou reprendre la simulation (%1)</translation>
    </message>
    <message>
        <source>Plot both populations against time (%1)</source>
        <translation>Tracer les deux populations en fonction du temps (%1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an edit&apos;s accessible name: its caption, its unit</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Fauvelin lessons (*.fvl)</source>
        <translation>Leçons Fauvelin (*.fvl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>leçon</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Leçon&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prey growth rate (α)</source>
        <translation>Croissance des proies (α)</translation>
    </message>
    <message>
        <source>Predator death rate (γ)</source>
        <translation>Mortalité du prédateur (γ)</translation>
    </message>
    <message>
        <source>Predation death rate (β)</source>
        <translation>Taux de prédation (β)</translation>
    </message>
    <message>
        <source>Predation efficiency rate (ε)</source>
        <translation>Efficacité de prédation (ε)</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalle de temps de la simulation</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Durée en secondes d&apos;une année simulée, en temps réel</translation>
    </message>
    <message>
        <source>About &quot;Fauvelin&quot;</source>
        <translation>À propos de «&#xa0;Fauvelin&#xa0;»</translation>
    </message>
    <message>
        <source>Biology simulation:</source>
        <translation>Simulation en biologie&#xa0;:</translation>
    </message>
    <message>
        <source>Predator-prey (Lotka–Volterra) model.</source>
        <translation>Modèle proie-prédateur (Lotka–Volterra).</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problème d&apos;affichage</translation>
    </message>
    <message>
        <source>Stochastic run</source>
        <translation>Simulation stochastique</translation>
    </message>
    <message>
        <source>Random seed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Seed of the stochastic run, a whole number from 0 to %1: the same seed gives the same run</source>
        <translation>Graine de la simulation stochastique, un nombre entier de 0 à %1&#xa0;: la même graine donne la même simulation</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>La graine doit être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>Computing the stochastic run…</source>
        <translation>Calcul de la simulation stochastique…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stochastic run, seed %1</source>
        <translation>Simulation stochastique, graine %1</translation>
    </message>
    <message>
        <source>   stochastic run, seed %1</source>
        <translation>   simulation stochastique, graine %1</translation>
    </message>
    <message>
        <source>&amp;Stochastic run (whole animals)</source>
        <translation>Simulation &amp;stochastique (animaux entiers)</translation>
    </message>
    <message>
        <source>&amp;Random seed (%1)…</source>
        <translation>&amp;Graine aléatoire (%1)…</translation>
    </message>
    <message>
        <source>%1!</source>
        <comment>a refused Start: its message, exclaimed</comment>
        <translation>%1&#xa0;!</translation>
    </message>
    <message>
        <source>Saturating predation (&amp;Holling type II)</source>
        <translation>Prédation saturante (&amp;Holling type II)</translation>
    </message>
    <message>
        <source>Har&amp;vesting</source>
        <translation>Prélè&amp;vement (pêche, chasse)</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Temps de manipulation (h)</translation>
    </message>
    <message>
        <source>years per prey</source>
        <translation>ans par proie</translation>
    </message>
    <message>
        <source>Time a predator needs to catch, kill and eat one prey</source>
        <translation>Temps dont un prédateur a besoin pour attraper, tuer et manger une proie</translation>
    </message>
    <message>
        <source>Prey harvest (qN)</source>
        <translation>Prélèvement des proies (qN)</translation>
    </message>
    <message>
        <source>Share of the prey population taken by harvesting each year</source>
        <translation>Part de la population de proies prélevée chaque année</translation>
    </message>
    <message>
        <source>Predator harvest (qP)</source>
        <translation>Prélèvement des prédateurs (qP)</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre sous la GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Share of the predator population taken by harvesting each year</source>
        <translation>Part de la population de prédateurs prélevée chaque année</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number. Write a whole number like %3.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier. Écrivez un nombre entier comme %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number. Write a number like %3.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre. Écrivez un nombre comme %3.</translation>
    </message>
    <message>
        <source>Input problem</source>
        <translation>Problème de saisie</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the window&apos;s caption, the open lesson&apos;s file name</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the lesson&apos;s title, its note</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Lesson &amp;properties…</source>
        <translation>&amp;Propriétés de la leçon…</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changed. Save it first?</source>
        <translation>La leçon «&#xa0;%1&#xa0;» a été modifiée. L&apos;enregistrer d&apos;abord&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
</context>
<context>
    <name>TfFvlG</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Simulation en biologie&#xa0;: modèle proie–prédateur</translation>
    </message>
    <message>
        <source>Predator-prey model: Some prey and some predator.</source>
        <translation>Modèle proie-prédateur&#xa0;: des proies et des prédateurs.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valeurs de Lotka-Volterra&#xa0;:</translation>
    </message>
    <message>
        <source>Graph of both populations against time</source>
        <translation>Graphique des deux populations en fonction du temps</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Courbes dans le temps</translation>
    </message>
    <message>
        <source>Phase plane</source>
        <translation>Plan de phase</translation>
    </message>
    <message>
        <source>Keep this run</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Clear kept runs</source>
        <translation>Effacer les gardées</translation>
    </message>
    <message>
        <source>Show accurate solution</source>
        <translation>Solution précise</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <source>Save the plot as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as PNG, twice as sharp…</source>
        <translation>Enregistrer en PNG, deux fois plus net…</translation>
    </message>
    <message>
        <source>Save the plot as PNG, twice as sharp</source>
        <translation>Enregistrer le graphique en PNG, deux fois plus net</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <source>Save the plot as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export samples as CSV…</source>
        <translation>Exporter les points en CSV…</translation>
    </message>
    <message>
        <source>Export the samples as CSV</source>
        <translation>Exporter les points en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Predators against prey. The classical orbit closes, but the Euler method takes fixed steps along the tangent, which leads out of each orbit onto a slightly larger one: the orbit drawn spirals slowly outward instead.</source>
        <translation>Les prédateurs en fonction des proies. L&apos;orbite classique se referme, mais la méthode d&apos;Euler avance par pas fixes le long de la tangente, ce qui fait sortir de chaque orbite vers une orbite un peu plus grande&#xa0;: l&apos;orbite tracée s&apos;écarte donc lentement en spirale.</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane: it needs both prey and predators at the start.</source>
        <translation>Une simulation à une seule espèce n&apos;a pas de plan de phase&#xa0;: il faut des proies et des prédateurs au départ.</translation>
    </message>
    <message>
        <source>Phase plane: predators against prey</source>
        <translation>Plan de phase&#xa0;: les prédateurs en fonction des proies</translation>
    </message>
    <message>
        <source>phase-plane</source>
        <translation>plan-de-phase</translation>
    </message>
    <message>
        <source>time-plot</source>
        <translation>courbes-temps</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Draws an accurate solution of the same equations, thin, dashed and dark grey over the Euler run, and says how far the Euler run drifts from it.</source>
        <translation>Trace une solution précise des mêmes équations, fine, en tirets et gris foncé par-dessus la simulation d&apos;Euler, et indique de combien la simulation d&apos;Euler s&apos;en écarte.</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after a transient against one parameter of the model: where the run settles and where it cycles.</source>
        <translation>Le minimum et le maximum des proies et des prédateurs après un régime transitoire en fonction d&apos;un paramètre du modèle&#xa0;: là où la simulation se stabilise et là où elle oscille en cycle.</translation>
    </message>
    <message>
        <source>Sweeping %1…</source>
        <translation>Balayage de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sweep: the lowest and highest prey and predators against a parameter</source>
        <translation>Balayage&#xa0;: le minimum et le maximum des proies et des prédateurs en fonction d&apos;un paramètre</translation>
    </message>
    <message>
        <source>sweep</source>
        <translation>balayage</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Graines</translation>
    </message>
    <message>
        <source>Many stochastic runs from the seed of the one shown: the median and the 5–95 % band of both populations over the deterministic run, and how often and when each species dies out. Needs a stochastic run: Settings &gt; Stochastic run, then Graph.</source>
        <translation>De nombreuses simulations stochastiques à partir de la graine de celle qui est montrée&#xa0;: la médiane et la bande de 5 à 95 % des deux populations sur la simulation déterministe, et combien de fois et quand chaque espèce s&apos;éteint. Demande une simulation stochastique&#xa0;: Réglages &gt; Simulation stochastique, puis Tracer.</translation>
    </message>
    <message>
        <source>Seeds: many stochastic runs and the share in which each species died out</source>
        <translation>Graines&#xa0;: de nombreuses simulations stochastiques et la part où chaque espèce s&apos;est éteinte</translation>
    </message>
    <message>
        <source>seeds</source>
        <translation>graines</translation>
    </message>
    <message>
        <source>E&amp;xplore</source>
        <translation>E&amp;xplorer</translation>
    </message>
    <message>
        <source>Sliders for every number of the run: the plot follows them as they move.</source>
        <translation>Des curseurs pour chaque nombre de la simulation&#xa0;: le graphique les suit quand ils bougent.</translation>
    </message>
    <message>
        <source>Clear clicked orbits</source>
        <translation>Effacer les orbites cliquées</translation>
    </message>
    <message>
        <source>Title and parameter line in pictures</source>
        <translation>Titre et ligne des paramètres dans les images</translation>
    </message>
    <message>
        <source>PNG and SVG pictures and copies of the plot carry the title and the parameter line above it.</source>
        <translation>Les images PNG et SVG et les copies du graphique portent le titre et la ligne des paramètres au-dessus.</translation>
    </message>
    <message>
        <source>Title and parameter line</source>
        <translation>Titre et ligne des paramètres</translation>
    </message>
    <message>
        <source>CSV choices</source>
        <translation>Options CSV</translation>
    </message>
    <message>
        <source>Every sample</source>
        <translation>Tous les points</translation>
    </message>
    <message>
        <source>One row a year</source>
        <translation>Une ligne par année</translation>
    </message>
    <message>
        <source>Species names as column names</source>
        <translation>Noms des espèces comme noms de colonnes</translation>
    </message>
    <message>
        <source>For spreadsheets in my language</source>
        <translation>Pour les tableurs dans ma langue</translation>
    </message>
    <message>
        <source>Semicolons between the columns and a decimal comma, where your language writes numbers with a decimal comma.</source>
        <translation>Des points-virgules entre les colonnes et une virgule décimale, là où votre langue écrit les nombres avec une virgule décimale.</translation>
    </message>
    <message>
        <source>Fit the orbit</source>
        <translation>Cadrer l&apos;orbite</translation>
    </message>
    <message>
        <source>Shows the phase plane zoomed to the extent of its orbits: an axis then need not start at 0, and its title says where it starts.</source>
        <translation>Montre le plan de phase agrandi à l&apos;étendue de ses orbites&#xa0;: un axe ne commence alors pas forcément à 0, et son titre dit où il commence.</translation>
    </message>
    <message>
        <source>Fit to data…</source>
        <translation>Ajuster aux données…</translation>
    </message>
    <message>
        <source>&amp;Load observations…</source>
        <translation>&amp;Charger des observations…</translation>
    </message>
    <message>
        <source>Paste o&amp;bservations</source>
        <translation>Co&amp;ller des observations</translation>
    </message>
    <message>
        <source>Clear observations</source>
        <translation>Effacer les observations</translation>
    </message>
    <message>
        <source>Fits the run&apos;s rates and initial populations to observed counts, loaded from a CSV file or pasted from a spreadsheet.</source>
        <translation>Ajuste les taux et les populations de départ de la simulation à des effectifs observés, chargés depuis un fichier CSV ou collés depuis un tableur.</translation>
    </message>
    <message>
        <source>Load observations</source>
        <translation>Charger des observations</translation>
    </message>
    <message>
        <source>Tables of observations (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Tableaux d&apos;observations (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Paste observations</source>
        <translation>Coller des observations</translation>
    </message>
    <message>
        <source>Fitting the run to the observations…</source>
        <translation>Ajustement de la simulation aux observations…</translation>
    </message>
    <message>
        <source>Fit to data</source>
        <translation>Ajuster aux données</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>L&apos;ajustement a été annulé&#xa0;; les valeurs sont restées les mêmes.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs of the model</source>
        <translation>
            <numerusform>%n simulation du modèle</numerusform>
            <numerusform>%n simulations du modèle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>TfFvlH</name>
    <message>
        <source>Predator–prey model</source>
        <translation>Modèle proie–prédateur</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a regular file (a pipe or a device, for example)</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est par exemple un tube ou un périphérique)</translation>
    </message>
</context>
</TS>
