<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The texts of the browser edition that the program does not have, in German. -->
<TS version="2.1" language="de_DE">
<context>
    <name>WebPage</name>
    <message>
        <source>%1 between %2 and %3, %4 at the end.</source>
        <translation>%1 zwischen %2 und %3, %4 am Ende.</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <translation>Link zu dieser Lektion kopieren</translation>
    </message>
    <message>
        <source>Explore by hand</source>
        <translation>Von Hand erkunden</translation>
    </message>
    <message>
        <source>Fit the rates</source>
        <translation>Raten anpassen</translation>
    </message>
    <message>
        <source>Kept runs: %1.</source>
        <translation>Behaltene Läufe: %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Observations as CSV: t,prey,predator</source>
        <translation>Beobachtungen als CSV: t,Beute,Räuber</translation>
    </message>
    <message>
        <source>Observed counts and the fit</source>
        <translation>Beobachtete Zählungen und die Anpassung</translation>
    </message>
    <message>
        <source>Or drop a lesson file (.fvl) on this page.</source>
        <translation>Oder eine Lektionsdatei (.fvl) auf diese Seite ziehen.</translation>
    </message>
    <message>
        <source>Observed counts: %1 rows, marked by circles and squares.</source>
        <translation>Beobachtete Zählungen: %1 Zeilen, als Kreise und Quadrate markiert.</translation>
    </message>
    <message>
        <source>Paste observations first: a line t,prey,predator for each count.</source>
        <translation>Zuerst Beobachtungen einfügen: eine Zeile t,Beute,Räuber je Zählung.</translation>
    </message>
    <message>
        <source>Populations against time over %1 years.</source>
        <translation>Populationen über der Zeit, %1 Jahre.</translation>
    </message>
    <message>
        <source>The lesson in the address cannot be read.</source>
        <translation>Die Lektion in der Adresse kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The lesson's address</source>
        <translation>Die Adresse der Lektion</translation>
    </message>
    <message>
        <source>the lesson in the address</source>
        <translation>die Lektion in der Adresse</translation>
    </message>
    <message>
        <source>the table of observations</source>
        <translation>die Tabelle der Beobachtungen</translation>
    </message>
</context>
</TS>
