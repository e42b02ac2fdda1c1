<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The texts of the browser edition that the program does not have, in Spanish. -->
<TS version="2.1" language="es_ES">
<context>
    <name>WebPage</name>
    <message>
        <source>%1 between %2 and %3, %4 at the end.</source>
        <translation>%1 entre %2 y %3, %4 al final.</translation>
    </message>
    <message>
        <source>Copy a link to this lesson</source>
        <translation>Copiar un enlace a esta lección</translation>
    </message>
    <message>
        <source>Explore by hand</source>
        <translation>Explorar a mano</translation>
    </message>
    <message>
        <source>Fit the rates</source>
        <translation>Ajustar las tasas</translation>
    </message>
    <message>
        <source>Kept runs: %1.</source>
        <translation>Simulaciones conservadas: %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Observations as CSV: t,prey,predator</source>
        <translation>Observaciones como CSV: t,presa,depredador</translation>
    </message>
    <message>
        <source>Observed counts and the fit</source>
        <translation>Recuentos observados y el ajuste</translation>
    </message>
    <message>
        <source>Or drop a lesson file (.fvl) on this page.</source>
        <translation>O suelte un archivo de lección (.fvl) en esta página.</translation>
    </message>
    <message>
        <source>Paste observations first: a line t,prey,predator for each count.</source>
        <translation>Pegue primero las observaciones: una línea t,presa,depredador por recuento.</translation>
    </message>
    <message>
        <source>Populations against time over %1 years.</source>
        <translation>Poblaciones frente al tiempo a lo largo de %1 años.</translation>
    </message>
    <message>
        <source>The lesson in the address cannot be read.</source>
        <translation>No se puede leer la lección de la dirección.</translation>
    </message>
    <message>
        <source>The lesson's address</source>
        <translation>La dirección de la lección</translation>
    </message>
    <message>
        <source>the lesson in the address</source>
        <translation>la lección de la dirección</translation>
    </message>
    <message>
        <source>Observed counts: %1 rows, marked by circles and squares.</source>
        <translation>Recuentos observados: %1 filas, marcados con círculos y cuadrados.</translation>
    </message>
    <message>
        <source>the table of observations</source>
        <translation>la tabla de observaciones</translation>
    </message>
</context>
</TS>
