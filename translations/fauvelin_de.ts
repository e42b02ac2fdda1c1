<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: fauvelin [OPTION]... [LEKTION.fvl]
Zeigt das Räuber-Beute-Modell von Lotka und Volterra in einem Fenster, für den Unterricht;
eine hier genannte Lektionsdatei wird beim Start geöffnet.

  -h, --help      diese Hilfe ausgeben und beenden
  -v, --version   Version und Lizenz ausgeben und beenden

Die Optionen von Qt, etwa -platform NAME, -style NAME und -reverse, gelten ebenfalls.
fauvelin-export rechnet dasselbe Modell auf der Kommandozeile; die Handbuchseite
fauvelin(1) nennt die Tasten, die Dateien und die Umgebung.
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
Lizenz GPL-3.0-or-later: die GNU General Public License, Version 3 oder später
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>fauvelin: the option &quot;%1&quot; needs a value (fauvelin --help lists the options)</source>
        <translation>fauvelin: die Option &quot;%1&quot; braucht einen Wert (fauvelin --help nennt die Optionen)</translation>
    </message>
    <message>
        <source>fauvelin: unknown option &quot;%1&quot; (fauvelin --help lists the options)</source>
        <translation>fauvelin: unbekannte Option &quot;%1&quot; (fauvelin --help nennt die Optionen)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window: there is no display (DISPLAY is not set)</source>
        <translation>fauvelin: kann kein Fenster öffnen: es gibt keine Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window on the display &quot;%1&quot;</source>
        <translation>fauvelin: kann kein Fenster auf der Anzeige &quot;%1&quot; öffnen</translation>
    </message>
</context>
<context>
    <name>DieOut</name>
    <message>
        <source>%1 died out in year %2</source>
        <translation>%1 im Jahr %2 ausgestorben</translation>
    </message>
</context>
<context>
    <name>DriftText</name>
    <message>
        <source>outwards</source>
        <translation>nach außen</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>nach innen</translation>
    </message>
    <message>
        <source>The accurate solution and the Euler run differ by at most %1 % of the accurate value.</source>
        <translation>Die genaue Lösung und der Euler-Lauf unterscheiden sich um höchstens %1 % des genauen Werts.</translation>
    </message>
    <message>
        <source>H, a quantity the exact model keeps constant along each orbit, is %1 at the start of the Euler run and %2 at its end, and %3 at the equilibrium: the Euler orbit has moved %4 % of its distance from the equilibrium %5.</source>
        <translation>H, eine Größe, die das exakte Modell auf jeder Bahn konstant hält, ist zu Beginn des Euler-Laufs %1 und an seinem Ende %2, im Gleichgewicht %3: Die Euler-Bahn hat sich um %4 % ihres Abstands vom Gleichgewicht %5 bewegt.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue, or quit the program?</source>
        <translation>Fortfahren oder das Programm beenden?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ExplorePanel</name>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Beute-Wachstumsrate (a)</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Erbeutungsrate (b)</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Räuber-Sterberate (c)</translation>
    </message>
    <message>
        <source>Predator growth rate (d)</source>
        <translation>Räuber-Zuwachsrate (d)</translation>
    </message>
    <message>
        <source>Predation efficiency (ε)</source>
        <translation>Verwertungseffizienz (ε)</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Umweltkapazität (K)</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Bearbeitungszeit (h)</translation>
    </message>
    <message>
        <source>Prey harvest rate (q_N)</source>
        <translation>Entnahmerate der Beute (q_N)</translation>
    </message>
    <message>
        <source>Predator harvest rate (q_P)</source>
        <translation>Entnahmerate der Räuber (q_P)</translation>
    </message>
    <message>
        <source>Initial prey (N0)</source>
        <translation>Anfangsbeute (N0)</translation>
    </message>
    <message>
        <source>Initial predators (P0)</source>
        <translation>Anfangsräuber (P0)</translation>
    </message>
    <message>
        <source>Period (years)</source>
        <translation>Zeitraum (Jahre)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message>
        <source>&amp;Direction field</source>
        <translation>&amp;Richtungsfeld</translation>
    </message>
    <message>
        <source>Faint arrows on a grid in the phase plane: where the populations head from each point, darker where faster.</source>
        <translation>Blasse Pfeile auf einem Gitter in der Phasenebene: wohin sich die Populationen von jedem Punkt aus bewegen, dunkler, wo schneller.</translation>
    </message>
    <message>
        <source>&amp;Use as start</source>
        <translation>Als Start &amp;verwenden</translation>
    </message>
    <message>
        <source>Puts the point last clicked in the phase plane into the initial populations.</source>
        <translation>Setzt den zuletzt in der Phasenebene geklickten Punkt als Anfangspopulationen.</translation>
    </message>
    <message>
        <source>C&amp;lear clicked orbits</source>
        <translation>Geklickte Bahnen &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Apply to the panel</source>
        <translation>In die Tafel &amp;übernehmen</translation>
    </message>
    <message>
        <source>Writes these numbers into the main window&apos;s edits.</source>
        <translation>Schreibt diese Zahlen in die Felder des Hauptfensters.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Goes back to the numbers of the main window&apos;s panel.</source>
        <translation>Kehrt zu den Zahlen der Tafel des Hauptfensters zurück.</translation>
    </message>
    <message>
        <source>A value beyond the slider&apos;s range widens it.</source>
        <translation>Ein Wert jenseits des Reglerbereichs erweitert ihn.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>Fit to data</source>
        <translation>An Daten anpassen</translation>
    </message>
    <message>
        <source>Observed data</source>
        <translation>Beobachtete Daten</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Laden…</translation>
    </message>
    <message>
        <source>Reads observed counts from a CSV file: a column t (or year), one prey and one predator, with commas and full stops, or semicolons and decimal commas.</source>
        <translation>Liest beobachtete Zählungen aus einer CSV-Datei: eine Spalte t (oder Jahr), eine für die Beute und eine für die Räuber, mit Kommas und Punkten oder mit Semikolons und Dezimalkommas.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Takes observed counts from a table copied in a spreadsheet.</source>
        <translation>Übernimmt beobachtete Zählungen aus einer in einer Tabellenkalkulation kopierten Tabelle.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Numbers to fit (the others are held fixed)</source>
        <translation>Anzupassende Zahlen (die anderen bleiben fest)</translation>
    </message>
    <message>
        <source>Fit the &amp;accurate solution instead of the Euler run</source>
        <translation>Die &amp;genaue Lösung statt des Euler-Laufs anpassen</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Use fitted values</source>
        <translation>Angepasste Werte &amp;übernehmen</translation>
    </message>
    <message>
        <source>Writes the fitted values into the main window&apos;s edits.</source>
        <translation>Schreibt die angepassten Werte in die Felder des Hauptfensters.</translation>
    </message>
    <message>
        <source>No observations yet: load a CSV file or paste a table.</source>
        <translation>Noch keine Beobachtungen: Laden Sie eine CSV-Datei oder fügen Sie eine Tabelle ein.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows: %1 prey and %2 predator counts</source>
        <translation>
            <numerusform>%n Zeile: %1 Zählungen der Beute und %2 der Räuber</numerusform>
            <numerusform>%n Zeilen: %1 Zählungen der Beute und %2 der Räuber</numerusform>
        </translation>
    </message>
    <message>
        <source>, from the year %1</source>
        <translation>, ab dem Jahr %1</translation>
    </message>
</context>
<context>
    <name>FitTexts</name>
    <message>
        <source>%1 must be above 0 to be fitted; hold it fixed or give it a value above 0.</source>
        <translation>%1 muss für die Anpassung über 0 liegen; halten Sie es fest oder geben Sie einen Wert über 0.</translation>
    </message>
    <message>
        <source>Choose at least one number to fit.</source>
        <translation>Wählen Sie mindestens eine anzupassende Zahl.</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>Die Anpassung wurde abgebrochen; die Werte sind wie zuvor.</translation>
    </message>
    <message>
        <source>No observation lies within the run&apos;s period.</source>
        <translation>Keine Beobachtung liegt im Zeitraum des Laufs.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 runs of the model; the values are as they were. Try other starting values or hold some fixed.</source>
        <translation>Die Anpassung ist in %1 Läufen des Modells nicht konvergiert; die Werte sind wie zuvor. Versuchen Sie andere Startwerte oder halten Sie einige fest.</translation>
    </message>
    <message>
        <source>The fit left the valid range (a rate or population not above 0, or a run that fails); the values are as they were.</source>
        <translation>Die Anpassung hat den gültigen Bereich verlassen (eine Rate oder Population nicht über 0 oder ein Lauf, der scheitert); die Werte sind wie zuvor.</translation>
    </message>
    <message>
        <source>Fitted: sum of squares %1</source>
        <translation>Angepasst: Quadratsumme %1</translation>
    </message>
    <message>
        <source>, %1 %2 % explained</source>
        <translation>, %1 %2 % erklärt</translation>
    </message>
</context>
<context>
    <name>FloatingPointErrors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>GraphCaptions</name>
    <message>
        <source>sample prey</source>
        <translation>Beispielbeute</translation>
    </message>
    <message>
        <source>sample predator</source>
        <translation>Beispielräuber</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no prey).</source>
        <translation>Räuber-Beute-Modell: %1 (keine Beute).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no predator).</source>
        <translation>Räuber-Beute-Modell: %1 (keine Räuber).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 and %2.</source>
        <translation>Räuber-Beute-Modell: %1 und %2.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:  %1</source>
        <translation>Lotka-Volterra-Werte:  %1</translation>
    </message>
    <message>
        <source>  (prey carrying capacity K = %1)</source>
        <translation>  (Umweltkapazität der Beute K = %1)</translation>
    </message>
</context>
<context>
    <name>HelpFileMessages</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is too large. A help text holds at most 1 MiB.</source>
        <translation>Die Datei „%1“ ist zu groß. Ein Hilfetext umfasst höchstens 1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>No such file in the working directory or the program&apos;s folders.</source>
        <translation>Sie fehlt im Arbeitsordner und in den Ordnern des Programms.</translation>
    </message>
</context>
<context>
    <name>KeptRunTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>logistic growth, K=%1</source>
        <translation>logistisches Wachstum, K=%1</translation>
    </message>
    <message>
        <source>no logistic growth</source>
        <translation>kein logistisches Wachstum</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>no handling time</source>
        <translation>ohne Bearbeitungszeit</translation>
    </message>
    <message>
        <source>no harvest</source>
        <translation>ohne Entnahme</translation>
    </message>
    <message>
        <source>accurate solution</source>
        <translation>genaue Lösung</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>The &amp;system&apos;s language</source>
        <translation>Sprache des &amp;Systems</translation>
    </message>
    <message>
        <source>Numbers in the language&apos;s own &amp;format</source>
        <translation>Zahlen im &amp;Format der Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fauvelin speaks the system&apos;s language from its next start.</source>
        <translation>Fauvelin spricht ab dem nächsten Start die Sprache des Systems.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the chosen language&apos;s own format.</source>
        <translation>Ab dem nächsten Start stehen Zahlen im Format der gewählten Sprache.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the format of your system&apos;s settings.</source>
        <translation>Ab dem nächsten Start stehen Zahlen im Format der Einstellungen Ihres Systems.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this catalogue&apos;s language, in that language</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>From its next start, Fauvelin speaks the language chosen: %1.</source>
        <translation>Ab dem nächsten Start spricht Fauvelin die gewählte Sprache: %1.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>„%1“, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: its first line must read &quot;%2&quot;.</source>
        <translation>„%1“ ist keine Fauvelin-Lektion: Ihre erste Zeile muss „%2“ lauten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer Fauvelin (lesson format %2.%3); this one reads format %4.</source>
        <translation>„%1“ stammt von einem neueren Fauvelin (Lektionsformat %2.%3); dieses liest Format %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form &quot;key = value&quot;.</source>
        <translation>„%1“ hat nicht die Form „Schlüssel = Wert“.</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 kommt ein zweites Mal vor (zuerst in Zeile %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no line for %2.</source>
        <translation>„%1“ hat keine Zeile für %2.</translation>
    </message>
    <message>
        <source>%1 must be a number, not &quot;%2&quot;.</source>
        <translation>%1 muss eine Zahl sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>%1 muss eine ganze Zahl sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>%1 must be &quot;on&quot; or &quot;off&quot;, not &quot;%2&quot;.</source>
        <translation>%1 muss „on“ oder „off“ sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it is not a Fauvelin lesson.</source>
        <translation>„%1“ ist leer: Das ist keine Fauvelin-Lektion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: it holds binary data.</source>
        <translation>„%1“ ist keine Fauvelin-Lektion: Die Datei enthält Binärdaten.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>Der Text ist kein UTF-8.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>„%1“ kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>„%1“ ist ein Ordner, keine Lektionsdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>„%1“ ist keine gewöhnliche Datei (sondern zum Beispiel eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB: it is not a Fauvelin lesson.</source>
        <translation>„%1“ ist größer als 1 MiB: Das ist keine Fauvelin-Lektion.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the disk took only part of it (is it full?)</source>
        <translation>Der Datenträger hat nur einen Teil aufgenommen (ist er voll?)</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 is out of range: &quot;%2&quot; is too large a number.</source>
        <translation>%1 liegt außerhalb des Wertebereichs: „%2“ ist eine zu große Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends its lines with a carriage return alone; a Fauvelin lesson ends them with a line feed (or CR LF).</source>
        <translation>„%1“ beendet seine Zeilen nur mit einem Wagenrücklauf; eine Fauvelin-Lektion beendet sie mit einem Zeilenvorschub (oder CR LF).</translation>
    </message>
    <message>
        <source>the file is cut short: its last line does not end with a line break.</source>
        <translation>die Datei ist abgeschnitten: Ihre letzte Zeile endet nicht mit einem Zeilenumbruch.</translation>
    </message>
    <message>
        <source>the note is longer than %1 characters.</source>
        <translation>die Notiz ist länger als %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>LessonProperties</name>
    <message>
        <source>Lesson properties</source>
        <translation>Lektionseigenschaften</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Kommazahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>ObservationsFile</name>
    <message>
        <source>it holds no row of numbers.</source>
        <translation>sie enthält keine Zeile mit Zahlen.</translation>
    </message>
    <message>
        <source>it is not a table of times and counts.</source>
        <translation>sie ist keine Tabelle mit Zeiten und Zählungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row of the table: a table has a column of times and one of counts, separated by commas, semicolons or tabs, and no more cells in a row than names in its first line.</source>
        <translation>„%1“ ist keine Zeile der Tabelle: Eine Tabelle hat eine Spalte mit Zeiten und eine mit Zählungen, getrennt durch Kommas, Semikolons oder Tabulatoren, und nicht mehr Zellen in einer Zeile als Namen in ihrer ersten Zeile.</translation>
    </message>
    <message>
        <source>it has times but no counts of either species.</source>
        <translation>sie hat Zeiten, aber keine Zählungen einer Art.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>a count cannot be negative (&quot;%1&quot;).</source>
        <translation>eine Zählung kann nicht negativ sein („%1“).</translation>
    </message>
    <message>
        <source>the time lies before the run&apos;s start (&quot;%1&quot;).</source>
        <translation>die Zeit liegt vor dem Beginn des Laufs („%1“).</translation>
    </message>
    <message>
        <source>the time goes backwards or repeats (&quot;%1&quot;): each row must come after the one before.</source>
        <translation>die Zeit läuft rückwärts oder wiederholt sich („%1“): Jede Zeile muss nach der vorigen kommen.</translation>
    </message>
    <message>
        <source>counts without a time (&quot;%1&quot;).</source>
        <translation>Zählungen ohne Zeit („%1“).</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>sie ist größer als 1 MiB oder 100000 Zeilen: Das ist keine Tabelle mit Beobachtungen.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>Der Text ist kein UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>„%1“, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>„%1“ kann nicht geöffnet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table of observations.</source>
        <translation>„%1“ ist ein Ordner, keine Tabelle mit Beobachtungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>„%1“ ist keine gewöhnliche Datei (sondern zum Beispiel eine Pipe oder ein Gerät).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>„%1“: sie ist größer als 1 MiB oder 100000 Zeilen: Das ist keine Tabelle mit Beobachtungen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>ObservedMarks</name>
    <message>
        <source>observed</source>
        <translation>beobachtet</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <source>prey</source>
        <translation>Beute</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>Räuber</translation>
    </message>
    <message>
        <source>Initial prey must be greater than 0</source>
        <translation>Die Anfangspopulation der Beute muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Initial predator population must be greater than 0</source>
        <translation>Die Anfangspopulation der Räuber muss größer als 0 sein</translation>
    </message>
    <message>
        <source>At least one of prey or predator population must be greater than 0</source>
        <translation>Mindestens eine der beiden Populationen, Beute oder Räuber, muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Carrying capacity must be greater than 0</source>
        <translation>Die Umweltkapazität muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Prey growth rate must be greater than 0</source>
        <translation>Die Beute-Wachstumsrate muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Predator death rate must be greater than 0</source>
        <translation>Die Räuber-Sterberate muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Predation death rate must be greater than 0</source>
        <translation>Die Erbeutungsrate muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Predation growth rate must be greater than 0</source>
        <translation>Die Räuber-Zuwachsrate muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Predation efficiency rate must be greater than 0</source>
        <translation>Die Verwertungseffizienz muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to 5 years</source>
        <translation>Der Zeitraum muss mindestens 5 Jahre betragen</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to 2000 years</source>
        <translation>Der Zeitraum darf höchstens 2000 Jahre betragen</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modell mit einer Art</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow infinitely.</source>
        <translation>Keine Räuber: Die Beutepopulation wächst unbegrenzt.</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow until carrying capacity is reached.</source>
        <translation>Keine Räuber: Die Beutepopulation wächst, bis sie die Umweltkapazität erreicht.</translation>
    </message>
    <message>
        <source>No predators: Prey population will decrease until carrying capacity is reached.</source>
        <translation>Keine Räuber: Die Beutepopulation nimmt ab, bis sie die Umweltkapazität erreicht.</translation>
    </message>
    <message>
        <source>No prey: Predator population will die out by starving.</source>
        <translation>Keine Beute: Die Räuberpopulation verhungert und stirbt aus.</translation>
    </message>
    <message>
        <source>Handling time must not be negative</source>
        <translation>Die Bearbeitungszeit darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Prey harvest rate must not be negative</source>
        <translation>Die Entnahmerate der Beute darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Predator harvest rate must not be negative</source>
        <translation>Die Entnahmerate der Räuber darf nicht negativ sein</translation>
    </message>
</context>
<context>
    <name>PhasePlot</name>
    <message>
        <source>equilibrium N* = %1, P* = %2</source>
        <translation>Gleichgewicht N* = %1, P* = %2</translation>
    </message>
    <message>
        <source>predators die out: N → %1, P → 0</source>
        <translation>Räuber sterben aus: N → %1, P → 0</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane.</source>
        <translation>Ein Lauf mit nur einer Art hat keine Phasenebene.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>stable: the oscillations die away</source>
        <translation>stabil: die Schwingungen klingen ab</translation>
    </message>
    <message>
        <source>neutral: the orbits close around it</source>
        <translation>neutral: die Bahnen umkreisen es geschlossen</translation>
    </message>
    <message>
        <source>unstable: the orbits approach a limit cycle</source>
        <translation>instabil: die Bahnen nähern sich einem Grenzzyklus</translation>
    </message>
    <message>
        <source>; a limit cycle above K = %1</source>
        <translation>; ein Grenzzyklus oberhalb von K = %1</translation>
    </message>
    <message>
        <source>%1 (P), axis from %2</source>
        <translation>%1 (P), Achse ab %2</translation>
    </message>
    <message>
        <source>%1 (N), axis from %2</source>
        <translation>%1 (N), Achse ab %2</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>[Years]</source>
        <translation>[Jahre]</translation>
    </message>
</context>
<context>
    <name>PlotDescription</name>
    <message>
        <source>Both populations against time over %1 years.</source>
        <translation>Beide Populationen im Lauf von %1 Jahren.</translation>
    </message>
    <message>
        <source>Prey %1, in blue: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Beute %1, blau: Anfangswert %2, Höchstwert %3 im Jahr %4, Tiefstwert %5 im Jahr %6.</translation>
    </message>
    <message>
        <source>Predator %1, in red: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Räuber %1, rot: Anfangswert %2, Höchstwert %3 im Jahr %4, Tiefstwert %5 im Jahr %6.</translation>
    </message>
    <message>
        <source>In the phase plane the predators die out and the prey settle at their carrying capacity, N = %1.</source>
        <translation>In der Phasenebene sterben die Räuber aus, und die Beute pendelt sich bei ihrer Kapazitätsgrenze N = %1 ein.</translation>
    </message>
    <message>
        <source>In the phase plane the equilibrium lies at N* = %1, P* = %2.</source>
        <translation>In der Phasenebene liegt das Gleichgewicht bei N* = %1, P* = %2.</translation>
    </message>
    <message>
        <source>It is stable: the oscillations die away.</source>
        <translation>Es ist stabil: die Schwingungen klingen ab.</translation>
    </message>
    <message>
        <source>The orbits close around it.</source>
        <translation>Die Bahnen umkreisen es geschlossen.</translation>
    </message>
    <message>
        <source>It is unstable: the orbits approach a limit cycle.</source>
        <translation>Es ist instabil: die Bahnen nähern sich einem Grenzzyklus.</translation>
    </message>
    <message>
        <source>The equilibrium gives way to a limit cycle above a carrying capacity of %1.</source>
        <translation>Oberhalb einer Kapazität von %1 weicht das Gleichgewicht einem Grenzzyklus.</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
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
        <translation>t = %1 Jahre: %2 %3, %4 %5</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ReferenceMessages</name>
    <message>
        <source>The accurate solution ends at %1 years: its populations leave the range of numbers the program can hold.</source>
        <translation>Die genaue Lösung endet bei %1 Jahren: Ihre Populationen verlassen den Zahlenbereich, den das Programm darstellen kann.</translation>
    </message>
    <message>
        <source>The accurate solution ends at %1 years: the populations change too fast to follow them accurately.</source>
        <translation>Die genaue Lösung endet bei %1 Jahren: Die Populationen ändern sich zu schnell, um ihnen genau zu folgen.</translation>
    </message>
</context>
<context>
    <name>SampleSet</name>
    <message>
        <source>hare</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>Luchs</translation>
    </message>
</context>
<context>
    <name>SeedsPanel</name>
    <message>
        <source>Many seeds</source>
        <translation>Viele Startwerte</translation>
    </message>
    <message>
        <source>&amp;Runs:</source>
        <translation>&amp;Läufe:</translation>
    </message>
    <message>
        <source>From seed:</source>
        <translation>Ab Startwert:</translation>
    </message>
    <message>
        <source>&amp;Run %1 seeds</source>
        <translation>%1 Startwerte &amp;rechnen</translation>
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
        <translation>%1 Zufallsläufe, Startwerte %2 bis %3</translation>
    </message>
    <message>
        <source>5–95 % of the runs</source>
        <translation>5–95 % der Läufe</translation>
    </message>
    <message>
        <source>median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>deterministic run</source>
        <translation>deterministischer Lauf</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the median passes it in year %2 and reaches %3, the band %4</source>
        <translation>%1 über der Skala: Der Median überschreitet sie im Jahr %2 und erreicht %3, das Band %4</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the band reaches %2</source>
        <translation>%1 über der Skala: Das Band erreicht %2</translation>
    </message>
    <message>
        <source>%1 runs stopped at the event bound: the band ends at year %2</source>
        <translation>%1 Läufe an der Ereignisgrenze angehalten: Das Band endet bei Jahr %2</translation>
    </message>
    <message>
        <source>Died out: share of the runs</source>
        <translation>Ausgestorben: Anteil der Läufe</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in that year</source>
        <translation>Linie: bis dahin ausgestorben; Balken: in diesem Jahr ausgestorben</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in those %1 years</source>
        <translation>Linie: bis dahin ausgestorben; Balken: in diesen %1 Jahren ausgestorben</translation>
    </message>
    <message>
        <source>No species died out in any run.</source>
        <translation>In keinem Lauf ist eine Art ausgestorben.</translation>
    </message>
    <message>
        <source>%1 stochastic runs from seed %2 over %3 years, drawn over the deterministic run: the median and the band from 5 to 95 % of the runs of each species, and below, the share of the runs in which it has died out, over a histogram of the years in which it died out.</source>
        <translation>%1 Zufallsläufe ab Startwert %2 über %3 Jahre, über dem deterministischen Lauf gezeichnet: der Median und das Band von 5 bis 95 % der Läufe jeder Art, und darunter der Anteil der Läufe, in denen sie ausgestorben ist, über einem Histogramm der Jahre, in denen sie ausstarb.</translation>
    </message>
    <message>
        <source>%1 died out in none of the runs.</source>
        <translation>%1 ist in keinem der Läufe ausgestorben.</translation>
    </message>
    <message>
        <source>%1 died out in %2 of the runs (%3 of %4), half of these by year %5.</source>
        <translation>%1 ist in %2 der Läufe ausgestorben (%3 von %4), in der Hälfte davon bis zum Jahr %5.</translation>
    </message>
    <message>
        <source>In year %1 the median is %2.</source>
        <translation>Im Jahr %1 liegt der Median bei %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Some runs stopped at the event bound: the band ends at year %1.</source>
        <translation>Einige Läufe wurden an der Ereignisgrenze angehalten: Das Band endet bei Jahr %1.</translation>
    </message>
</context>
<context>
    <name>SeedsRunner</name>
    <message>
        <source>Running %1 seeds…</source>
        <translation>%1 Startwerte werden gerechnet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Many seeds</source>
        <translation>Viele Startwerte</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Initial number of animals must be &gt;= 1 for proper graphical simulation</source>
        <translation>Die Anfangszahl der Tiere muss für eine richtige grafische Simulation &gt;= 1 sein</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Zu viele Tiere für eine richtige grafische Simulation</translation>
    </message>
</context>
<context>
    <name>StochasticMessages</name>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. Populations this large follow the equations closely.</source>
        <translation>Der Zufallslauf endet bei %1 Jahren: Er bräuchte mehr als %2 Geburten und Todesfälle. So große Populationen folgen den Gleichungen genau.</translation>
    </message>
    <message>
        <source>The stochastic run was stopped at %1 years.</source>
        <translation>Der Zufallslauf wurde bei %1 Jahren angehalten.</translation>
    </message>
    <message>
        <source>The stochastic run counts every animal: it takes initial populations of at most %1.</source>
        <translation>Der Zufallslauf zählt jedes Tier: Er nimmt Anfangspopulationen von höchstens %1.</translation>
    </message>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. The predators have died out, and the prey multiply without them.</source>
        <translation>Der stochastische Lauf endet bei %1 Jahren: Er bräuchte mehr als %2 Geburten und Todesfälle. Die Räuber sind ausgestorben, und die Beute vermehrt sich ohne sie.</translation>
    </message>
</context>
<context>
    <name>SweepPanel</name>
    <message>
        <source>Sweep a parameter</source>
        <translation>Einen Parameter durchlaufen</translation>
    </message>
    <message>
        <source>&amp;Parameter:</source>
        <translation>&amp;Parameter:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Werte:</translation>
    </message>
    <message>
        <source>&amp;Leave out the first (years):</source>
        <translation>Die ersten &amp;auslassen (Jahre):</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>The range needs a first value below the last.</source>
        <translation>Der erste Wert des Bereichs muss unter dem letzten liegen.</translation>
    </message>
    <message>
        <source>The years left out cannot be negative.</source>
        <translation>Die ausgelassenen Jahre können nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>SweepPlot</name>
    <message>
        <source>dots: lowest and highest after the transient; lines: equilibrium N*, P* (dashed where unstable)</source>
        <translation>Punkte: niedrigster und höchster Wert nach dem Einschwingen; Linien: Gleichgewicht N*, P* (gestrichelt, wo instabil)</translation>
    </message>
    <message>
        <source>period at %1 = %2: %3 years</source>
        <translation>Periode bei %1 = %2: %3 Jahre</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after the transient against %1 from %2 to %3, with the equilibrium.</source>
        <translation>Die niedrigsten und höchsten Werte von Beute und Räubern nach dem Einschwingen gegen %1 von %2 bis %3, mit dem Gleichgewicht.</translation>
    </message>
    <message>
        <source>The prey and predators cycle up to %1 = %2 and settle from %1 = %3.</source>
        <translation>Beute und Räuber schwingen bis %1 = %2 in einem Zyklus und kommen ab %1 = %3 zur Ruhe.</translation>
    </message>
    <message>
        <source>The prey and predators settle up to %1 = %2 and cycle from %1 = %3.</source>
        <translation>Beute und Räuber kommen bis %1 = %2 zur Ruhe und schwingen ab %1 = %3 in einem Zyklus.</translation>
    </message>
    <message>
        <source>The prey and predators cycle over the whole range.</source>
        <translation>Beute und Räuber schwingen im ganzen Bereich in einem Zyklus.</translation>
    </message>
    <message>
        <source>The prey and predators settle over the whole range.</source>
        <translation>Beute und Räuber kommen im ganzen Bereich zur Ruhe.</translation>
    </message>
</context>
<context>
    <name>TfFvl</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Biologiesimulation: Räuber-Beute-Modell</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Zeit t</translation>
    </message>
    <message>
        <source>Time t, simulated years</source>
        <translation>Zeit t, simulierte Jahre</translation>
    </message>
    <message>
        <source>Prey N</source>
        <translation>Beute N</translation>
    </message>
    <message>
        <source>Prey ΔN</source>
        <translation>Beute ΔN</translation>
    </message>
    <message>
        <source>Prey ΔN, change over the past year</source>
        <translation>Beute ΔN, Änderung im vergangenen Jahr</translation>
    </message>
    <message>
        <source>Predator P</source>
        <translation>Räuber P</translation>
    </message>
    <message>
        <source>Predator ΔP</source>
        <translation>Räuber ΔP</translation>
    </message>
    <message>
        <source>Predator ΔP, change over the past year</source>
        <translation>Räuber ΔP, Änderung im vergangenen Jahr</translation>
    </message>
    <message>
        <source>Simulation field</source>
        <translation>Simulationsfeld</translation>
    </message>
    <message>
        <source>Prey</source>
        <translation>Beute</translation>
    </message>
    <message>
        <source>Prey species name</source>
        <translation>Name der Beuteart</translation>
    </message>
    <message>
        <source>Initial population (N0)</source>
        <translation>Anfangspopulation (N0)</translation>
    </message>
    <message>
        <source>Initial size of prey population</source>
        <translation>Anfangsgröße der Beutepopulation</translation>
    </message>
    <message>
        <source>Initial prey population (N0), individuals</source>
        <translation>Anfangspopulation der Beute (N0), Individuen</translation>
    </message>
    <message>
        <source>individuals</source>
        <translation>Individuen</translation>
    </message>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Beute-Wachstumsrate (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Natürliche Wachstumsrate der Beute, wenn keine Räuber sie jagen</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Umweltkapazität (K)</translation>
    </message>
    <message>
        <source>Carrying capacity of prey: the largest population its habitat can support</source>
        <translation>Umweltkapazität der Beute: die größte Population, die ihr Lebensraum ernähren kann</translation>
    </message>
    <message>
        <source>Carrying capacity (K), individuals</source>
        <translation>Umweltkapazität (K), Individuen</translation>
    </message>
    <message>
        <source>Predator:</source>
        <translation>Räuber:</translation>
    </message>
    <message>
        <source>Predator species name</source>
        <translation>Name der Räuberart</translation>
    </message>
    <message>
        <source>Initial population (P0)</source>
        <translation>Anfangspopulation (P0)</translation>
    </message>
    <message>
        <source>Initial size of predator population</source>
        <translation>Anfangsgröße der Räuberpopulation</translation>
    </message>
    <message>
        <source>Initial predator population (P0), individuals</source>
        <translation>Anfangspopulation der Räuber (P0), Individuen</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Räuber-Sterberate (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Natürliche Sterberate der Räuber ohne Nahrung (Beute)</translation>
    </message>
    <message>
        <source>Predator/Prey values</source>
        <translation>Räuber-Beute-Werte</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Erbeutungsrate (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Sterberate der Beute durch Erbeutung, je Begegnung</translation>
    </message>
    <message>
        <source>Predation growth rate (d)</source>
        <translation>Räuber-Zuwachsrate (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Zuwachsrate der Räuber je gefressenem Beutetier</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Dauer der Simulation (der betrachtete Zeitraum)</translation>
    </message>
    <message>
        <source>Time period, years</source>
        <translation>Zeitraum, Jahre</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Sa&amp;mple</source>
        <translation>B&amp;eispiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Use &amp;logistic growth for prey</source>
        <translation>&amp;Logistisches Wachstum der Beute</translation>
    </message>
    <message>
        <source>Use &amp;alternate formulae</source>
        <translation>&amp;Alternative Formeln verwenden</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>&amp;Zeitintervall der Simulation ...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>&amp;Biologie-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>&amp;Programmhilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start or stop the run (%1)</source>
        <translation>Simulation starten oder beenden (%1)</translation>
    </message>
    <message>
        <source>Pause or resume the run (%1)</source>
        <translation>Simulation anhalten oder fortsetzen (%1)</translation>
    </message>
    <message>
        <source>Plot both populations against time (%1)</source>
        <translation>Beide Populationen über der Zeit zeichnen (%1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an edit&apos;s accessible name: its caption, its unit</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Fauvelin lessons (*.fvl)</source>
        <translation>Fauvelin-Lektionen (*.fvl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lektion: %1</translation>
    </message>
    <message>
        <source>Prey growth rate (α)</source>
        <translation>Beute-Wachstumsrate (α)</translation>
    </message>
    <message>
        <source>Predator death rate (γ)</source>
        <translation>Räuber-Sterberate (γ)</translation>
    </message>
    <message>
        <source>Predation death rate (β)</source>
        <translation>Erbeutungsrate (β)</translation>
    </message>
    <message>
        <source>Predation efficiency rate (ε)</source>
        <translation>Verwertungseffizienz (ε)</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Zeitintervall der Simulation</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Echtzeit in Sekunden für 1 simuliertes Jahr</translation>
    </message>
    <message>
        <source>About &quot;Fauvelin&quot;</source>
        <translation>Über „Fauvelin“</translation>
    </message>
    <message>
        <source>Biology simulation:</source>
        <translation>Biologiesimulation:</translation>
    </message>
    <message>
        <source>Predator-prey (Lotka–Volterra) model.</source>
        <translation>Räuber-Beute-Modell (Lotka–Volterra).</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Grafikproblem</translation>
    </message>
    <message>
        <source>Stochastic run</source>
        <translation>Stochastischer Lauf</translation>
    </message>
    <message>
        <source>Random seed</source>
        <translation>Zufalls-Startwert</translation>
    </message>
    <message>
        <source>Seed of the stochastic run, a whole number from 0 to %1: the same seed gives the same run</source>
        <translation>Startwert des stochastischen Laufs, eine ganze Zahl von 0 bis %1: derselbe Startwert ergibt denselben Lauf</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>Computing the stochastic run…</source>
        <translation>Der stochastische Lauf wird berechnet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stochastic run, seed %1</source>
        <translation>Stochastischer Lauf, Startwert %1</translation>
    </message>
    <message>
        <source>   stochastic run, seed %1</source>
        <translation>   stochastischer Lauf, Startwert %1</translation>
    </message>
    <message>
        <source>&amp;Stochastic run (whole animals)</source>
        <translation>&amp;Stochastischer Lauf (ganze Tiere)</translation>
    </message>
    <message>
        <source>&amp;Random seed (%1)…</source>
        <translation>Zufalls-Start&amp;wert (%1)…</translation>
    </message>
    <message>
        <source>%1!</source>
        <comment>a refused Start: its message, exclaimed</comment>
        <translation>%1!</translation>
    </message>
    <message>
        <source>Saturating predation (&amp;Holling type II)</source>
        <translation>Sättigende Räuberfraßrate (&amp;Holling Typ II)</translation>
    </message>
    <message>
        <source>Har&amp;vesting</source>
        <translation>&amp;Entnahme (Ernte, Jagd)</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Bearbeitungszeit (h)</translation>
    </message>
    <message>
        <source>years per prey</source>
        <translation>Jahre je Beutetier</translation>
    </message>
    <message>
        <source>Time a predator needs to catch, kill and eat one prey</source>
        <translation>Zeit, die ein Räuber braucht, um ein Beutetier zu fangen, zu töten und zu fressen</translation>
    </message>
    <message>
        <source>Prey harvest (qN)</source>
        <translation>Entnahme Beute (qN)</translation>
    </message>
    <message>
        <source>Share of the prey population taken by harvesting each year</source>
        <translation>Anteil der Beutepopulation, der jedes Jahr entnommen wird</translation>
    </message>
    <message>
        <source>Predator harvest (qP)</source>
        <translation>Entnahme Räuber (qP)</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Share of the predator population taken by harvesting each year</source>
        <translation>Anteil der Räuberpopulation, der jedes Jahr entnommen wird</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number. Write a whole number like %3.</source>
        <translation>%1: „%2“ ist keine ganze Zahl. Schreiben Sie eine ganze Zahl wie %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number. Write a number like %3.</source>
        <translation>%1: „%2“ ist keine Zahl. Schreiben Sie eine Zahl wie %3.</translation>
    </message>
    <message>
        <source>Input problem</source>
        <translation>Eingabeproblem</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the window&apos;s caption, the open lesson&apos;s file name</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the lesson&apos;s title, its note</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Lesson &amp;properties…</source>
        <translation>&amp;Lektionseigenschaften…</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changed. Save it first?</source>
        <translation>Die Lektion „%1“ wurde geändert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
<context>
    <name>TfFvlG</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Biologiesimulation: Räuber-Beute-Modell</translation>
    </message>
    <message>
        <source>Predator-prey model: Some prey and some predator.</source>
        <translation>Räuber-Beute-Modell: eine Beute und ein Räuber.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Lotka-Volterra-Werte:</translation>
    </message>
    <message>
        <source>Graph of both populations against time</source>
        <translation>Diagramm beider Populationen über der Zeit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>Phase plane</source>
        <translation>Phasenebene</translation>
    </message>
    <message>
        <source>Keep this run</source>
        <translation>Diesen Lauf behalten</translation>
    </message>
    <message>
        <source>Clear kept runs</source>
        <translation>Behaltene Läufe entfernen</translation>
    </message>
    <message>
        <source>Show accurate solution</source>
        <translation>Genaue Lösung zeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Als PNG speichern…</translation>
    </message>
    <message>
        <source>Save the plot as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save as PNG, twice as sharp…</source>
        <translation>Als PNG speichern, doppelt so scharf…</translation>
    </message>
    <message>
        <source>Save the plot as PNG, twice as sharp</source>
        <translation>Diagramm als PNG speichern, doppelt so scharf</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Als SVG speichern…</translation>
    </message>
    <message>
        <source>Save the plot as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Export samples as CSV…</source>
        <translation>Werte als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export the samples as CSV</source>
        <translation>Die Werte als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Predators against prey. The classical orbit closes, but the Euler method takes fixed steps along the tangent, which leads out of each orbit onto a slightly larger one: the orbit drawn spirals slowly outward instead.</source>
        <translation>Räuber gegen Beute. Die klassische Bahn schließt sich, doch das Euler-Verfahren geht feste Schritte entlang der Tangente, die aus jeder Bahn auf eine etwas größere hinausführt: Die gezeichnete Bahn windet sich stattdessen langsam spiralförmig nach außen.</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane: it needs both prey and predators at the start.</source>
        <translation>Ein Lauf mit nur einer Art hat keine Phasenebene: Dazu braucht es zu Beginn Beute und Räuber.</translation>
    </message>
    <message>
        <source>Phase plane: predators against prey</source>
        <translation>Phasenebene: Räuber gegen Beute</translation>
    </message>
    <message>
        <source>phase-plane</source>
        <translation>Phasenebene</translation>
    </message>
    <message>
        <source>time-plot</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Draws an accurate solution of the same equations, thin, dashed and dark grey over the Euler run, and says how far the Euler run drifts from it.</source>
        <translation>Zeichnet eine genaue Lösung derselben Gleichungen dünn, gestrichelt und dunkelgrau über den Euler-Lauf und sagt, wie weit der Euler-Lauf von ihr abweicht.</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after a transient against one parameter of the model: where the run settles and where it cycles.</source>
        <translation>Die niedrigsten und höchsten Werte von Beute und Räubern nach dem Einschwingen gegen einen Parameter des Modells: wo der Lauf zur Ruhe kommt und wo er in einem Zyklus schwingt.</translation>
    </message>
    <message>
        <source>Sweeping %1…</source>
        <translation>%1 wird durchlaufen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sweep: the lowest and highest prey and predators against a parameter</source>
        <translation>Durchlauf: die niedrigsten und höchsten Werte von Beute und Räubern gegen einen Parameter</translation>
    </message>
    <message>
        <source>sweep</source>
        <translation>durchlauf</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Startwerte</translation>
    </message>
    <message>
        <source>Many stochastic runs from the seed of the one shown: the median and the 5–95 % band of both populations over the deterministic run, and how often and when each species dies out. Needs a stochastic run: Settings &gt; Stochastic run, then Graph.</source>
        <translation>Viele Zufallsläufe ab dem Startwert des gezeigten: der Median und das 5–95-%-Band beider Populationen über dem deterministischen Lauf, und wie oft und wann jede Art ausstirbt. Braucht einen Zufallslauf: Einstellungen &gt; Stochastischer Lauf, dann Grafik.</translation>
    </message>
    <message>
        <source>Seeds: many stochastic runs and the share in which each species died out</source>
        <translation>Startwerte: viele Zufallsläufe und der Anteil, in dem jede Art ausgestorben ist</translation>
    </message>
    <message>
        <source>seeds</source>
        <translation>startwerte</translation>
    </message>
    <message>
        <source>E&amp;xplore</source>
        <translation>&amp;Erkunden</translation>
    </message>
    <message>
        <source>Sliders for every number of the run: the plot follows them as they move.</source>
        <translation>Schieberegler für jede Zahl des Laufs: Das Diagramm folgt ihnen, während sie sich bewegen.</translation>
    </message>
    <message>
        <source>Clear clicked orbits</source>
        <translation>Geklickte Bahnen entfernen</translation>
    </message>
    <message>
        <source>Title and parameter line in pictures</source>
        <translation>Titel und Parameterzeile in Bildern</translation>
    </message>
    <message>
        <source>PNG and SVG pictures and copies of the plot carry the title and the parameter line above it.</source>
        <translation>PNG- und SVG-Bilder und Kopien des Diagramms tragen den Titel und die Parameterzeile über dem Diagramm.</translation>
    </message>
    <message>
        <source>Title and parameter line</source>
        <translation>Titel und Parameterzeile</translation>
    </message>
    <message>
        <source>CSV choices</source>
        <translation>CSV-Optionen</translation>
    </message>
    <message>
        <source>Every sample</source>
        <translation>Jeder Wert</translation>
    </message>
    <message>
        <source>One row a year</source>
        <translation>Eine Zeile pro Jahr</translation>
    </message>
    <message>
        <source>Species names as column names</source>
        <translation>Artnamen als Spaltennamen</translation>
    </message>
    <message>
        <source>For spreadsheets in my language</source>
        <translation>Für Tabellenkalkulationen in meiner Sprache</translation>
    </message>
    <message>
        <source>Semicolons between the columns and a decimal comma, where your language writes numbers with a decimal comma.</source>
        <translation>Semikolons zwischen den Spalten und ein Dezimalkomma, wo Ihre Sprache Zahlen mit Dezimalkomma schreibt.</translation>
    </message>
    <message>
        <source>Fit the orbit</source>
        <translation>Bahn einpassen</translation>
    </message>
    <message>
        <source>Shows the phase plane zoomed to the extent of its orbits: an axis then need not start at 0, and its title says where it starts.</source>
        <translation>Zeigt die Phasenebene auf die Ausdehnung ihrer Bahnen vergrößert: Eine Achse beginnt dann nicht unbedingt bei 0, und ihr Titel sagt, wo sie beginnt.</translation>
    </message>
    <message>
        <source>Fit to data…</source>
        <translation>An Daten anpassen…</translation>
    </message>
    <message>
        <source>&amp;Load observations…</source>
        <translation>Beobachtungen la&amp;den…</translation>
    </message>
    <message>
        <source>Paste o&amp;bservations</source>
        <translation>Beobachtungen einfü&amp;gen</translation>
    </message>
    <message>
        <source>Clear observations</source>
        <translation>Beobachtungen entfernen</translation>
    </message>
    <message>
        <source>Fits the run&apos;s rates and initial populations to observed counts, loaded from a CSV file or pasted from a spreadsheet.</source>
        <translation>Passt die Raten und Anfangspopulationen des Laufs an beobachtete Zählungen an, aus einer CSV-Datei geladen oder aus einer Tabellenkalkulation eingefügt.</translation>
    </message>
    <message>
        <source>Load observations</source>
        <translation>Beobachtungen laden</translation>
    </message>
    <message>
        <source>Tables of observations (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Tabellen mit Beobachtungen (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Paste observations</source>
        <translation>Beobachtungen einfügen</translation>
    </message>
    <message>
        <source>Fitting the run to the observations…</source>
        <translation>Der Lauf wird an die Beobachtungen angepasst…</translation>
    </message>
    <message>
        <source>Fit to data</source>
        <translation>An Daten anpassen</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>Die Anpassung wurde abgebrochen; die Werte sind wie zuvor.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs of the model</source>
        <translation>
            <numerusform>%n Lauf des Modells</numerusform>
            <numerusform>%n Läufe des Modells</numerusform>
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
        <translation>Räuber-Beute-Modell</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a regular file (a pipe or a device, for example)</source>
        <translation>Sie ist keine gewöhnliche Datei (sondern zum Beispiel eine Pipe oder ein Gerät)</translation>
    </message>
</context>
</TS>
