<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The texts of the browser edition that the program does not have, in French. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>WebPage</name>
    <message>
        <source>%1 between %2 and %3, %4 at the end.</source>
        <translation>%1 entre %2 et %3, %4 à la fin.</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <translation>Copier un lien vers cette leçon</translation>
    </message>
    <message>
        <source>Explore by hand</source>
        <translation>Explorer à la main</translation>
    </message>
    <message>
        <source>Fit the rates</source>
        <translation>Ajuster les taux</translation>
    </message>
    <message>
        <source>Kept runs: %1.</source>
        <translation>Simulations gardées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Observations as CSV: t,prey,predator</source>
        <translation>Observations en CSV&#xa0;: t,proie,prédateur</translation>
    </message>
    <message>
        <source>Observed counts and the fit</source>
        <translation>Effectifs observés et ajustement</translation>
    </message>
    <message>
        <source>Or drop a lesson file (.fvl) on this page.</source>
        <translation>Ou déposez un fichier de leçon (.fvl) sur cette page.</translation>
    </message>
    <message>
        <source>Paste observations first: a line t,prey,predator for each count.</source>
        <translation>Collez d&apos;abord des observations&#xa0;: une ligne t,proie,prédateur par effectif.</translation>
    </message>
    <message>
        <source>Populations against time over %1 years.</source>
        <translation>Les populations en fonction du temps sur %1 ans.</translation>
    </message>
    <message>
        <source>The lesson in the address cannot be read.</source>
        <translation>La leçon de l&apos;adresse ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The lesson's address</source>
        <translation>L&apos;adresse de la leçon</translation>
    </message>
    <message>
        <source>the lesson in the address</source>
        <translation>la leçon de l&apos;adresse</translation>
    </message>
    <message>
        <source>Observed counts: %1 rows, marked by circles and squares.</source>
        <translation>Effectifs observés&#xa0;: %1 lignes, marqués par des cercles et des carrés.</translation>
    </message>
    <message>
        <source>the table of observations</source>
        <translation>le tableau des observations</translation>
    </message>
</context>
</TS>
