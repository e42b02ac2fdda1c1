<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: fauvelin [OPCIÓN]... [LECCIÓN.fvl]
Muestra en una ventana el modelo depredador-presa de Lotka y Volterra, para la
enseñanza; un archivo de lección indicado aquí se abre al iniciar.

  -h, --help      muestra esta ayuda y termina
  -v, --version   muestra la versión y la licencia y termina

También se aceptan las opciones de Qt, como -platform NOMBRE, -style NOMBRE y -reverse.
fauvelin-export calcula el mismo modelo desde la línea de órdenes; la página de
manual fauvelin(1) explica las teclas, los archivos y el entorno.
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
Licencia GPL-3.0-or-later: la Licencia Pública General de GNU, versión 3 o posterior
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo libremente.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>fauvelin: the option &quot;%1&quot; needs a value (fauvelin --help lists the options)</source>
        <translation>fauvelin: la opción «%1» necesita un valor (fauvelin --help enumera las opciones)</translation>
    </message>
    <message>
        <source>fauvelin: unknown option &quot;%1&quot; (fauvelin --help lists the options)</source>
        <translation>fauvelin: opción desconocida «%1» (fauvelin --help enumera las opciones)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window: there is no display (DISPLAY is not set)</source>
        <translation>fauvelin: no se puede abrir una ventana: no hay pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>fauvelin: cannot open a window on the display &quot;%1&quot;</source>
        <translation>fauvelin: no se puede abrir una ventana en la pantalla «%1»</translation>
    </message>
</context>
<context>
    <name>DieOut</name>
    <message>
        <source>%1 died out in year %2</source>
        <translation>%1 se extinguió en el año %2</translation>
    </message>
</context>
<context>
    <name>DriftText</name>
    <message>
        <source>outwards</source>
        <translation>hacia fuera</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>hacia dentro</translation>
    </message>
    <message>
        <source>The accurate solution and the Euler run differ by at most %1 % of the accurate value.</source>
        <translation>La solución exacta y la simulación de Euler difieren como máximo un %1 % del valor exacto.</translation>
    </message>
    <message>
        <source>H, a quantity the exact model keeps constant along each orbit, is %1 at the start of the Euler run and %2 at its end, and %3 at the equilibrium: the Euler orbit has moved %4 % of its distance from the equilibrium %5.</source>
        <translation>H, una magnitud que el modelo exacto mantiene constante a lo largo de cada órbita, vale %1 al comienzo de la simulación de Euler y %2 al final, y %3 en el equilibrio: la órbita de Euler se ha desplazado un %4 % de su distancia al equilibrio %5.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Continue, or quit the program?</source>
        <translation>¿Continuar o salir del programa?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ExplorePanel</name>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Crecimiento presa (a)</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Tasa de depredación (b)</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Muerte depredador (c)</translation>
    </message>
    <message>
        <source>Predator growth rate (d)</source>
        <translation>Tasa de conversión (d)</translation>
    </message>
    <message>
        <source>Predation efficiency (ε)</source>
        <translation>Eficiencia de la depredación (ε)</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Capacidad de carga (K)</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Tiempo de manipulación (h)</translation>
    </message>
    <message>
        <source>Prey harvest rate (q_N)</source>
        <translation>Tasa de captura de presas (q_N)</translation>
    </message>
    <message>
        <source>Predator harvest rate (q_P)</source>
        <translation>Tasa de captura de depredadores (q_P)</translation>
    </message>
    <message>
        <source>Initial prey (N0)</source>
        <translation>Presas iniciales (N0)</translation>
    </message>
    <message>
        <source>Initial predators (P0)</source>
        <translation>Depredadores iniciales (P0)</translation>
    </message>
    <message>
        <source>Period (years)</source>
        <translation>Periodo (años)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>&amp;Direction field</source>
        <translation>Campo de &amp;direcciones</translation>
    </message>
    <message>
        <source>Faint arrows on a grid in the phase plane: where the populations head from each point, darker where faster.</source>
        <translation>Flechas tenues en una cuadrícula del plano de fases: hacia dónde van las poblaciones desde cada punto, más oscuras donde van más rápido.</translation>
    </message>
    <message>
        <source>&amp;Use as start</source>
        <translation>&amp;Usar como inicio</translation>
    </message>
    <message>
        <source>Puts the point last clicked in the phase plane into the initial populations.</source>
        <translation>Pone el último punto pulsado en el plano de fases como poblaciones iniciales.</translation>
    </message>
    <message>
        <source>C&amp;lear clicked orbits</source>
        <translation>&amp;Borrar órbitas pulsadas</translation>
    </message>
    <message>
        <source>&amp;Apply to the panel</source>
        <translation>&amp;Aplicar al panel</translation>
    </message>
    <message>
        <source>Writes these numbers into the main window&apos;s edits.</source>
        <translation>Escribe estos números en las casillas de la ventana principal.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Goes back to the numbers of the main window&apos;s panel.</source>
        <translation>Vuelve a los números del panel de la ventana principal.</translation>
    </message>
    <message>
        <source>A value beyond the slider&apos;s range widens it.</source>
        <translation>Un valor fuera del rango del deslizador lo amplía.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>Fit to data</source>
        <translation>Ajustar a los datos</translation>
    </message>
    <message>
        <source>Observed data</source>
        <translation>Datos observados</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <translation>&amp;Cargar…</translation>
    </message>
    <message>
        <source>Reads observed counts from a CSV file: a column t (or year), one prey and one predator, with commas and full stops, or semicolons and decimal commas.</source>
        <translation>Lee recuentos observados de un archivo CSV: una columna t (o año), una de presas y una de depredadores, con comas y puntos, o con punto y coma y coma decimal.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Takes observed counts from a table copied in a spreadsheet.</source>
        <translation>Toma recuentos observados de una tabla copiada en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Numbers to fit (the others are held fixed)</source>
        <translation>Números que ajustar (los demás se mantienen fijos)</translation>
    </message>
    <message>
        <source>Fit the &amp;accurate solution instead of the Euler run</source>
        <translation>Ajustar la solución &amp;exacta en lugar de la simulación de Euler</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>&amp;Use fitted values</source>
        <translation>&amp;Usar valores ajustados</translation>
    </message>
    <message>
        <source>Writes the fitted values into the main window&apos;s edits.</source>
        <translation>Escribe los valores ajustados en las casillas de la ventana principal.</translation>
    </message>
    <message>
        <source>No observations yet: load a CSV file or paste a table.</source>
        <translation>Aún no hay observaciones: cargue un archivo CSV o pegue una tabla.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows: %1 prey and %2 predator counts</source>
        <translation>
            <numerusform>%n fila: %1 recuentos de presas y %2 de depredadores</numerusform>
            <numerusform>%n filas: %1 recuentos de presas y %2 de depredadores</numerusform>
        </translation>
    </message>
    <message>
        <source>, from the year %1</source>
        <translation>, desde el año %1</translation>
    </message>
</context>
<context>
    <name>FitTexts</name>
    <message>
        <source>%1 must be above 0 to be fitted; hold it fixed or give it a value above 0.</source>
        <translation>%1 debe ser mayor que 0 para ajustarlo; manténgalo fijo o dele un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Choose at least one number to fit.</source>
        <translation>Elija al menos un número que ajustar.</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>Se canceló el ajuste; los valores siguen como estaban.</translation>
    </message>
    <message>
        <source>No observation lies within the run&apos;s period.</source>
        <translation>Ninguna observación cae dentro del periodo de la simulación.</translation>
    </message>
    <message>
        <source>The fit did not converge within %1 runs of the model; the values are as they were. Try other starting values or hold some fixed.</source>
        <translation>El ajuste no convergió en %1 simulaciones del modelo; los valores siguen como estaban. Pruebe otros valores de partida o mantenga algunos fijos.</translation>
    </message>
    <message>
        <source>The fit left the valid range (a rate or population not above 0, or a run that fails); the values are as they were.</source>
        <translation>El ajuste salió del rango válido (una tasa o población no mayor que 0, o una simulación que falla); los valores siguen como estaban.</translation>
    </message>
    <message>
        <source>Fitted: sum of squares %1</source>
        <translation>Ajustado: suma de cuadrados %1</translation>
    </message>
    <message>
        <source>, %1 %2 % explained</source>
        <translation>, %1 %2 % explicado</translation>
    </message>
</context>
<context>
    <name>FloatingPointErrors</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División entre cero en coma flotante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
</context>
<context>
    <name>GraphCaptions</name>
    <message>
        <source>sample prey</source>
        <translation>presa de ejemplo</translation>
    </message>
    <message>
        <source>sample predator</source>
        <translation>depredador de ejemplo</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no prey).</source>
        <translation>Modelo depredador-presa: %1 (sin presas).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 (no predator).</source>
        <translation>Modelo depredador-presa: %1 (sin depredadores).</translation>
    </message>
    <message>
        <source>Predator-prey model: %1 and %2.</source>
        <translation>Modelo depredador-presa: %1 y %2.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:  %1</source>
        <translation>Valores de Lotka-Volterra:  %1</translation>
    </message>
    <message>
        <source>  (prey carrying capacity K = %1)</source>
        <translation>  (capacidad de carga de la presa K = %1)</translation>
    </message>
</context>
<context>
    <name>HelpFileMessages</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is too large. A help text holds at most 1 MiB.</source>
        <translation>El archivo «%1» es demasiado grande. Un texto de ayuda ocupa como máximo 1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>No such file in the working directory or the program&apos;s folders.</source>
        <translation>No existe ese archivo en la carpeta de trabajo ni en las carpetas del programa.</translation>
    </message>
</context>
<context>
    <name>KeptRunTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>logistic growth, K=%1</source>
        <translation>crecimiento logístico, K=%1</translation>
    </message>
    <message>
        <source>no logistic growth</source>
        <translation>sin crecimiento logístico</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>no handling time</source>
        <translation>sin tiempo de manipulación</translation>
    </message>
    <message>
        <source>no harvest</source>
        <translation>sin captura</translation>
    </message>
    <message>
        <source>accurate solution</source>
        <translation>solución exacta</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The &amp;system&apos;s language</source>
        <translation>El idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Numbers in the language&apos;s own &amp;format</source>
        <translation>Números en el &amp;formato del idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Fauvelin speaks the system&apos;s language from its next start.</source>
        <translation>Fauvelin hablará el idioma del sistema a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the chosen language&apos;s own format.</source>
        <translation>A partir del próximo inicio, los números se escriben en el formato propio del idioma elegido.</translation>
    </message>
    <message>
        <source>From the next start, numbers are written in the format of your system&apos;s settings.</source>
        <translation>A partir del próximo inicio, los números se escriben en el formato de la configuración de su sistema.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this catalogue&apos;s language, in that language</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>From its next start, Fauvelin speaks the language chosen: %1.</source>
        <translation>A partir del próximo inicio, Fauvelin usará el idioma elegido: %1.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«%1», línea %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: its first line must read &quot;%2&quot;.</source>
        <translation>«%1» no es una lección de Fauvelin: su primera línea debe decir «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a newer Fauvelin (lesson format %2.%3); this one reads format %4.</source>
        <translation>«%1» fue escrita por un Fauvelin más reciente (formato de lección %2.%3); este lee el formato %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form &quot;key = value&quot;.</source>
        <translation>«%1» no tiene la forma «clave = valor».</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 aparece por segunda vez (la primera en la línea %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no line for %2.</source>
        <translation>«%1» no tiene ninguna línea para %2.</translation>
    </message>
    <message>
        <source>%1 must be a number, not &quot;%2&quot;.</source>
        <translation>%1 debe ser un número, no «%2».</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>%1 debe ser un número entero, no «%2».</translation>
    </message>
    <message>
        <source>%1 must be &quot;on&quot; or &quot;off&quot;, not &quot;%2&quot;.</source>
        <translation>%1 debe ser «on» u «off», no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it is not a Fauvelin lesson.</source>
        <translation>«%1» está vacío: no es una lección de Fauvelin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Fauvelin lesson: it holds binary data.</source>
        <translation>«%1» no es una lección de Fauvelin: contiene datos binarios.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>el texto no está en UTF-8.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>No se puede abrir «%1»: no existe ese archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a lesson file.</source>
        <translation>«%1» es una carpeta, no un archivo de lección.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>«%1» no es un archivo normal (es, por ejemplo, una tubería o un dispositivo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB: it is not a Fauvelin lesson.</source>
        <translation>«%1» ocupa más de 1 MiB: no es una lección de Fauvelin.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the disk took only part of it (is it full?)</source>
        <translation>el disco solo admitió una parte (¿está lleno?)</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>%1 is out of range: &quot;%2&quot; is too large a number.</source>
        <translation>%1 está fuera de rango: «%2» es un número demasiado grande.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends its lines with a carriage return alone; a Fauvelin lesson ends them with a line feed (or CR LF).</source>
        <translation>«%1» termina sus líneas solo con un retorno de carro; una lección de Fauvelin las termina con un salto de línea (o CR LF).</translation>
    </message>
    <message>
        <source>the file is cut short: its last line does not end with a line break.</source>
        <translation>el archivo está cortado: su última línea no termina con un salto de línea.</translation>
    </message>
    <message>
        <source>the note is longer than %1 characters.</source>
        <translation>la nota tiene más de %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>LessonProperties</name>
    <message>
        <source>Lesson properties</source>
        <translation>Propiedades de la lección</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>ObservationsFile</name>
    <message>
        <source>it holds no row of numbers.</source>
        <translation>no contiene ninguna fila de números.</translation>
    </message>
    <message>
        <source>it is not a table of times and counts.</source>
        <translation>no es una tabla de tiempos y recuentos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row of the table: a table has a column of times and one of counts, separated by commas, semicolons or tabs, and no more cells in a row than names in its first line.</source>
        <translation>«%1» no es una fila de la tabla: una tabla tiene una columna de tiempos y una de recuentos, separadas por comas, puntos y coma o tabuladores, y ninguna fila con más celdas que nombres en su primera línea.</translation>
    </message>
    <message>
        <source>it has times but no counts of either species.</source>
        <translation>tiene tiempos pero ningún recuento de ninguna de las especies.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>a count cannot be negative (&quot;%1&quot;).</source>
        <translation>un recuento no puede ser negativo («%1»).</translation>
    </message>
    <message>
        <source>the time lies before the run&apos;s start (&quot;%1&quot;).</source>
        <translation>el tiempo es anterior al inicio de la simulación («%1»).</translation>
    </message>
    <message>
        <source>the time goes backwards or repeats (&quot;%1&quot;): each row must come after the one before.</source>
        <translation>el tiempo retrocede o se repite («%1»): cada fila debe ir después de la anterior.</translation>
    </message>
    <message>
        <source>counts without a time (&quot;%1&quot;).</source>
        <translation>recuentos sin tiempo («%1»).</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>ocupa más de 1 MiB o 100000 filas: no es una tabla de observaciones.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>el texto no está en UTF-8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>«%1», línea %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>No se puede abrir «%1»: no existe ese archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table of observations.</source>
        <translation>«%1» es una carpeta, no una tabla de observaciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a pipe or a device, for example).</source>
        <translation>«%1» no es un archivo normal (es, por ejemplo, una tubería o un dispositivo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: it is larger than 1 MiB or 100000 rows: it is not a table of observations.</source>
        <translation>«%1»: ocupa más de 1 MiB o 100000 filas: no es una tabla de observaciones.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>el portapapeles</translation>
    </message>
</context>
<context>
    <name>ObservedMarks</name>
    <message>
        <source>observed</source>
        <translation>observado</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <source>prey</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>depredador</translation>
    </message>
    <message>
        <source>Initial prey must be greater than 0</source>
        <translation>La población inicial de presas debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Initial predator population must be greater than 0</source>
        <translation>La población inicial de depredadores debe ser mayor que 0</translation>
    </message>
    <message>
        <source>At least one of prey or predator population must be greater than 0</source>
        <translation>Al menos una de las poblaciones, de presas o de depredadores, debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Carrying capacity must be greater than 0</source>
        <translation>La capacidad de carga debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Prey growth rate must be greater than 0</source>
        <translation>La tasa de crecimiento de la presa debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Predator death rate must be greater than 0</source>
        <translation>La tasa de muerte del depredador debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Predation death rate must be greater than 0</source>
        <translation>La tasa de depredación debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Predation growth rate must be greater than 0</source>
        <translation>La tasa de conversión debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Predation efficiency rate must be greater than 0</source>
        <translation>La eficiencia de la depredación debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to 5 years</source>
        <translation>El periodo debe ser de 5 años o más</translation>
    </message>
    <message>
        <source>Time period must be less than or equal to 2000 years</source>
        <translation>El periodo debe ser de 2000 años o menos</translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation>Modelo de una sola especie</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow infinitely.</source>
        <translation>Sin depredadores: la población de presas crecerá sin límite.</translation>
    </message>
    <message>
        <source>No predators: Prey population will grow until carrying capacity is reached.</source>
        <translation>Sin depredadores: la población de presas crecerá hasta alcanzar la capacidad de carga.</translation>
    </message>
    <message>
        <source>No predators: Prey population will decrease until carrying capacity is reached.</source>
        <translation>Sin depredadores: la población de presas disminuirá hasta alcanzar la capacidad de carga.</translation>
    </message>
    <message>
        <source>No prey: Predator population will die out by starving.</source>
        <translation>Sin presas: la población de depredadores se extinguirá por hambre.</translation>
    </message>
    <message>
        <source>Handling time must not be negative</source>
        <translation>El tiempo de manipulación no puede ser negativo</translation>
    </message>
    <message>
        <source>Prey harvest rate must not be negative</source>
        <translation>La tasa de captura de presas no puede ser negativa</translation>
    </message>
    <message>
        <source>Predator harvest rate must not be negative</source>
        <translation>La tasa de captura de depredadores no puede ser negativa</translation>
    </message>
</context>
<context>
    <name>PhasePlot</name>
    <message>
        <source>equilibrium N* = %1, P* = %2</source>
        <translation>equilibrio N* = %1, P* = %2</translation>
    </message>
    <message>
        <source>predators die out: N → %1, P → 0</source>
        <translation>los depredadores se extinguen: N → %1, P → 0</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane.</source>
        <translation>Una simulación con una sola especie no tiene plano de fases.</translation>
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
        <translation>inicio</translation>
    </message>
    <message>
        <source>stable: the oscillations die away</source>
        <translation>estable: las oscilaciones se amortiguan</translation>
    </message>
    <message>
        <source>neutral: the orbits close around it</source>
        <translation>neutro: las órbitas se cierran a su alrededor</translation>
    </message>
    <message>
        <source>unstable: the orbits approach a limit cycle</source>
        <translation>inestable: las órbitas se acercan a un ciclo límite</translation>
    </message>
    <message>
        <source>; a limit cycle above K = %1</source>
        <translation>; un ciclo límite por encima de K = %1</translation>
    </message>
    <message>
        <source>%1 (P), axis from %2</source>
        <translation>%1 (P), eje desde %2</translation>
    </message>
    <message>
        <source>%1 (N), axis from %2</source>
        <translation>%1 (N), eje desde %2</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>[Years]</source>
        <translation>[Años]</translation>
    </message>
</context>
<context>
    <name>PlotDescription</name>
    <message>
        <source>Both populations against time over %1 years.</source>
        <translation>Ambas poblaciones frente al tiempo a lo largo de %1 años.</translation>
    </message>
    <message>
        <source>Prey %1, in blue: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Presa %1, en azul: empieza en %2, máximo %3 en el año %4, mínimo %5 en el año %6.</translation>
    </message>
    <message>
        <source>Predator %1, in red: starts at %2, highest %3 in year %4, lowest %5 in year %6.</source>
        <translation>Depredador %1, en rojo: empieza en %2, máximo %3 en el año %4, mínimo %5 en el año %6.</translation>
    </message>
    <message>
        <source>In the phase plane the predators die out and the prey settle at their carrying capacity, N = %1.</source>
        <translation>En el plano de fases los depredadores se extinguen y las presas se estabilizan en su capacidad de carga, N = %1.</translation>
    </message>
    <message>
        <source>In the phase plane the equilibrium lies at N* = %1, P* = %2.</source>
        <translation>En el plano de fases el equilibrio está en N* = %1, P* = %2.</translation>
    </message>
    <message>
        <source>It is stable: the oscillations die away.</source>
        <translation>Es estable: las oscilaciones se amortiguan.</translation>
    </message>
    <message>
        <source>The orbits close around it.</source>
        <translation>Las órbitas se cierran a su alrededor.</translation>
    </message>
    <message>
        <source>It is unstable: the orbits approach a limit cycle.</source>
        <translation>Es inestable: las órbitas se acercan a un ciclo límite.</translation>
    </message>
    <message>
        <source>The equilibrium gives way to a limit cycle above a carrying capacity of %1.</source>
        <translation>El equilibrio da paso a un ciclo límite por encima de una capacidad de carga de %1.</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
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
        <translation>t = %1 años: %2 %3, %4 %5</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ReferenceMessages</name>
    <message>
        <source>The accurate solution ends at %1 years: its populations leave the range of numbers the program can hold.</source>
        <translation>La solución exacta termina a los %1 años: sus poblaciones salen del rango de números que el programa puede guardar.</translation>
    </message>
    <message>
        <source>The accurate solution ends at %1 years: the populations change too fast to follow them accurately.</source>
        <translation>La solución exacta termina a los %1 años: las poblaciones cambian demasiado deprisa para seguirlas con precisión.</translation>
    </message>
</context>
<context>
    <name>SampleSet</name>
    <message>
        <source>hare</source>
        <translation>liebre</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lince</translation>
    </message>
</context>
<context>
    <name>SeedsPanel</name>
    <message>
        <source>Many seeds</source>
        <translation>Muchas semillas</translation>
    </message>
    <message>
        <source>&amp;Runs:</source>
        <translation>&amp;Simulaciones:</translation>
    </message>
    <message>
        <source>From seed:</source>
        <translation>Desde la semilla:</translation>
    </message>
    <message>
        <source>&amp;Run %1 seeds</source>
        <translation>&amp;Calcular %1 semillas</translation>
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
        <translation>%1 simulaciones estocásticas, semillas %2 a %3</translation>
    </message>
    <message>
        <source>5–95 % of the runs</source>
        <translation>5–95 % de las simulaciones</translation>
    </message>
    <message>
        <source>median</source>
        <translation>mediana</translation>
    </message>
    <message>
        <source>deterministic run</source>
        <translation>simulación determinista</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the median passes it in year %2 and reaches %3, the band %4</source>
        <translation>%1 fuera de escala: la mediana la supera en el año %2 y llega a %3, la banda a %4</translation>
    </message>
    <message>
        <source>%1 beyond the scale: the band reaches %2</source>
        <translation>%1 fuera de escala: la banda llega a %2</translation>
    </message>
    <message>
        <source>%1 runs stopped at the event bound: the band ends at year %2</source>
        <translation>%1 simulaciones se detuvieron en el límite de sucesos: la banda termina en el año %2</translation>
    </message>
    <message>
        <source>Died out: share of the runs</source>
        <translation>Extinción: proporción de simulaciones</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in that year</source>
        <translation>línea: extinguidas hasta entonces; barras: extinguidas en ese año</translation>
    </message>
    <message>
        <source>line: died out by then; bars: died out in those %1 years</source>
        <translation>línea: extinguidas hasta entonces; barras: extinguidas en esos %1 años</translation>
    </message>
    <message>
        <source>No species died out in any run.</source>
        <translation>Ninguna especie se extinguió en ninguna simulación.</translation>
    </message>
    <message>
        <source>%1 stochastic runs from seed %2 over %3 years, drawn over the deterministic run: the median and the band from 5 to 95 % of the runs of each species, and below, the share of the runs in which it has died out, over a histogram of the years in which it died out.</source>
        <translation>%1 simulaciones estocásticas desde la semilla %2 a lo largo de %3 años, dibujadas sobre la simulación determinista: la mediana y la banda del 5 al 95 % de las simulaciones de cada especie y, debajo, la proporción de simulaciones en que se ha extinguido, sobre un histograma de los años en que se extinguió.</translation>
    </message>
    <message>
        <source>%1 died out in none of the runs.</source>
        <translation>%1 no se extinguió en ninguna simulación.</translation>
    </message>
    <message>
        <source>%1 died out in %2 of the runs (%3 of %4), half of these by year %5.</source>
        <translation>%1 se extinguió en el %2 de las simulaciones (%3 de %4), la mitad de ellas antes del año %5.</translation>
    </message>
    <message>
        <source>In year %1 the median is %2.</source>
        <translation>En el año %1 la mediana es %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Some runs stopped at the event bound: the band ends at year %1.</source>
        <translation>Algunas simulaciones se detuvieron en el límite de sucesos: la banda termina en el año %1.</translation>
    </message>
</context>
<context>
    <name>SeedsRunner</name>
    <message>
        <source>Running %1 seeds…</source>
        <translation>Calculando %1 semillas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Many seeds</source>
        <translation>Muchas semillas</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Initial number of animals must be &gt;= 1 for proper graphical simulation</source>
        <translation>El número inicial de animales debe ser &gt;= 1 para una simulación gráfica correcta</translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation>Demasiados animales para una simulación gráfica correcta</translation>
    </message>
</context>
<context>
    <name>StochasticMessages</name>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. Populations this large follow the equations closely.</source>
        <translation>La simulación estocástica se detiene a los %1 años: necesitaría más de %2 nacimientos y muertes. Poblaciones tan grandes siguen de cerca las ecuaciones.</translation>
    </message>
    <message>
        <source>The stochastic run was stopped at %1 years.</source>
        <translation>La simulación estocástica se detuvo a los %1 años.</translation>
    </message>
    <message>
        <source>The stochastic run counts every animal: it takes initial populations of at most %1.</source>
        <translation>La simulación estocástica cuenta cada animal: admite poblaciones iniciales de %1 como máximo.</translation>
    </message>
    <message>
        <source>The stochastic run stops at %1 years: it would take more than %2 births and deaths. The predators have died out, and the prey multiply without them.</source>
        <translation>La simulación estocástica se detiene a los %1 años: necesitaría más de %2 nacimientos y muertes. Los depredadores se han extinguido y las presas se multiplican sin ellos.</translation>
    </message>
</context>
<context>
    <name>SweepPanel</name>
    <message>
        <source>Sweep a parameter</source>
        <translation>Barrido de un parámetro</translation>
    </message>
    <message>
        <source>&amp;Parameter:</source>
        <translation>&amp;Parámetro:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Valores:</translation>
    </message>
    <message>
        <source>&amp;Leave out the first (years):</source>
        <translation>&amp;Omitir los primeros (años):</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>The range needs a first value below the last.</source>
        <translation>El rango necesita un primer valor menor que el último.</translation>
    </message>
    <message>
        <source>The years left out cannot be negative.</source>
        <translation>Los años omitidos no pueden ser negativos.</translation>
    </message>
</context>
<context>
    <name>SweepPlot</name>
    <message>
        <source>dots: lowest and highest after the transient; lines: equilibrium N*, P* (dashed where unstable)</source>
        <translation>puntos: mínimo y máximo tras el transitorio; líneas: equilibrio N*, P* (a trazos donde es inestable)</translation>
    </message>
    <message>
        <source>period at %1 = %2: %3 years</source>
        <translation>periodo con %1 = %2: %3 años</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after the transient against %1 from %2 to %3, with the equilibrium.</source>
        <translation>Los mínimos y máximos de presas y depredadores tras el transitorio frente a %1 de %2 a %3, con el equilibrio.</translation>
    </message>
    <message>
        <source>The prey and predators cycle up to %1 = %2 and settle from %1 = %3.</source>
        <translation>Las presas y los depredadores oscilan hasta %1 = %2 y se estabilizan desde %1 = %3.</translation>
    </message>
    <message>
        <source>The prey and predators settle up to %1 = %2 and cycle from %1 = %3.</source>
        <translation>Las presas y los depredadores se estabilizan hasta %1 = %2 y oscilan desde %1 = %3.</translation>
    </message>
    <message>
        <source>The prey and predators cycle over the whole range.</source>
        <translation>Las presas y los depredadores oscilan en todo el rango.</translation>
    </message>
    <message>
        <source>The prey and predators settle over the whole range.</source>
        <translation>Las presas y los depredadores se estabilizan en todo el rango.</translation>
    </message>
</context>
<context>
    <name>TfFvl</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Simulación biológica: modelo depredador-presa</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Tiempo t</translation>
    </message>
    <message>
        <source>Time t, simulated years</source>
        <translation>Tiempo t, años simulados</translation>
    </message>
    <message>
        <source>Prey N</source>
        <translation>Presas N</translation>
    </message>
    <message>
        <source>Prey ΔN</source>
        <translation>Presas ΔN</translation>
    </message>
    <message>
        <source>Prey ΔN, change over the past year</source>
        <translation>Presas ΔN, cambio en el último año</translation>
    </message>
    <message>
        <source>Predator P</source>
        <translation>Depredadores P</translation>
    </message>
    <message>
        <source>Predator ΔP</source>
        <translation>Depredadores ΔP</translation>
    </message>
    <message>
        <source>Predator ΔP, change over the past year</source>
        <translation>Depredadores ΔP, cambio en el último año</translation>
    </message>
    <message>
        <source>Simulation field</source>
        <translation>Campo de la simulación</translation>
    </message>
    <message>
        <source>Prey</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Prey species name</source>
        <translation>Nombre de la especie presa</translation>
    </message>
    <message>
        <source>Initial population (N0)</source>
        <translation>Población inicial (N0)</translation>
    </message>
    <message>
        <source>Initial size of prey population</source>
        <translation>Tamaño inicial de la población de presas</translation>
    </message>
    <message>
        <source>Initial prey population (N0), individuals</source>
        <translation>Población inicial de presas (N0), individuos</translation>
    </message>
    <message>
        <source>individuals</source>
        <translation>individuos</translation>
    </message>
    <message>
        <source>Prey growth rate (a)</source>
        <translation>Crecimiento presa (a)</translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation>Tasa natural de crecimiento de la presa sin depredación</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por año</translation>
    </message>
    <message>
        <source>Carrying capacity (K)</source>
        <translation>Capacidad de carga (K)</translation>
    </message>
    <message>
        <source>Carrying capacity of prey: the largest population its habitat can support</source>
        <translation>Capacidad de carga de la presa: la mayor población que su hábitat puede sostener</translation>
    </message>
    <message>
        <source>Carrying capacity (K), individuals</source>
        <translation>Capacidad de carga (K), individuos</translation>
    </message>
    <message>
        <source>Predator:</source>
        <translation>Depredador:</translation>
    </message>
    <message>
        <source>Predator species name</source>
        <translation>Nombre de la especie depredadora</translation>
    </message>
    <message>
        <source>Initial population (P0)</source>
        <translation>Población inicial (P0)</translation>
    </message>
    <message>
        <source>Initial size of predator population</source>
        <translation>Tamaño inicial de la población de depredadores</translation>
    </message>
    <message>
        <source>Initial predator population (P0), individuals</source>
        <translation>Población inicial de depredadores (P0), individuos</translation>
    </message>
    <message>
        <source>Predator death rate (c)</source>
        <translation>Muerte depredador (c)</translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation>Tasa natural de muerte del depredador sin alimento (presas)</translation>
    </message>
    <message>
        <source>Predator/Prey values</source>
        <translation>Depredador y presa</translation>
    </message>
    <message>
        <source>Predation death rate (b)</source>
        <translation>Tasa de depredación (b)</translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation>Tasa de muerte de la presa por encuentro debida a la depredación</translation>
    </message>
    <message>
        <source>Predation growth rate (d)</source>
        <translation>Tasa de conversión (d)</translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation>Tasa de crecimiento del depredador por cada presa comida</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation>Duración de la simulación (periodo considerado)</translation>
    </message>
    <message>
        <source>Time period, years</source>
        <translation>Periodo, años</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Sa&amp;mple</source>
        <translation>&amp;Ejemplo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Use &amp;logistic growth for prey</source>
        <translation>Crecimiento &amp;logístico de la presa</translation>
    </message>
    <message>
        <source>Use &amp;alternate formulae</source>
        <translation>Usar fórmulas &amp;alternativas</translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation>Intervalo de &amp;tiempo de la simulación ...</translation>
    </message>
    <message>
        <source>&amp;Biology help</source>
        <translation>Ayuda de &amp;biología</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Ayuda del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Start or stop the run (%1)</source>
        <translation>Iniciar o detener la simulación (%1)</translation>
    </message>
    <message>
        <source>Pause or resume the run (%1)</source>
        <translation>Pausar la simulación o seguirla (%1)</translation>
    </message>
    <message>
        <source>Plot both populations against time (%1)</source>
        <translation>Dibujar ambas poblaciones frente al tiempo (%1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an edit&apos;s accessible name: its caption, its unit</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Fauvelin lessons (*.fvl)</source>
        <translation>Lecciones de Fauvelin (*.fvl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>lección</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lección: %1</translation>
    </message>
    <message>
        <source>Prey growth rate (α)</source>
        <translation>Crecimiento presa (α)</translation>
    </message>
    <message>
        <source>Predator death rate (γ)</source>
        <translation>Muerte depredador (γ)</translation>
    </message>
    <message>
        <source>Predation death rate (β)</source>
        <translation>Tasa de depredación (β)</translation>
    </message>
    <message>
        <source>Predation efficiency rate (ε)</source>
        <translation>Eficiencia trófica (ε)</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalo de tiempo de la simulación</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation>Tiempo real en segundos por cada año simulado</translation>
    </message>
    <message>
        <source>About &quot;Fauvelin&quot;</source>
        <translation>Acerca de «Fauvelin»</translation>
    </message>
    <message>
        <source>Biology simulation:</source>
        <translation>Simulación biológica:</translation>
    </message>
    <message>
        <source>Predator-prey (Lotka–Volterra) model.</source>
        <translation>Modelo depredador-presa (Lotka–Volterra).</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation>Problema gráfico</translation>
    </message>
    <message>
        <source>Stochastic run</source>
        <translation>Simulación estocástica</translation>
    </message>
    <message>
        <source>Random seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Seed of the stochastic run, a whole number from 0 to %1: the same seed gives the same run</source>
        <translation>Semilla de la simulación estocástica, un número entero de 0 a %1: la misma semilla da la misma simulación</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to %1.</source>
        <translation>La semilla debe ser un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>Computing the stochastic run…</source>
        <translation>Calculando la simulación estocástica…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stochastic run, seed %1</source>
        <translation>Simulación estocástica, semilla %1</translation>
    </message>
    <message>
        <source>   stochastic run, seed %1</source>
        <translation>   simulación estocástica, semilla %1</translation>
    </message>
    <message>
        <source>&amp;Stochastic run (whole animals)</source>
        <translation>Simulación &amp;estocástica (animales enteros)</translation>
    </message>
    <message>
        <source>&amp;Random seed (%1)…</source>
        <translation>&amp;Semilla aleatoria (%1)…</translation>
    </message>
    <message>
        <source>%1!</source>
        <comment>a refused Start: its message, exclaimed</comment>
        <translation>¡%1!</translation>
    </message>
    <message>
        <source>Saturating predation (&amp;Holling type II)</source>
        <translation>Depredación saturante (&amp;Holling tipo II)</translation>
    </message>
    <message>
        <source>Har&amp;vesting</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>Handling time (h)</source>
        <translation>Tiempo de manipulación (h)</translation>
    </message>
    <message>
        <source>years per prey</source>
        <translation>años por presa</translation>
    </message>
    <message>
        <source>Time a predator needs to catch, kill and eat one prey</source>
        <translation>Tiempo que necesita un depredador para cazar, matar y comer una presa</translation>
    </message>
    <message>
        <source>Prey harvest (qN)</source>
        <translation>Captura de presas (qN)</translation>
    </message>
    <message>
        <source>Share of the prey population taken by harvesting each year</source>
        <translation>Parte de la población de presas que se captura cada año</translation>
    </message>
    <message>
        <source>Predator harvest (qP)</source>
        <translation>Captura de depredadores (qP)</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Share of the predator population taken by harvesting each year</source>
        <translation>Parte de la población de depredadores que se captura cada año</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number. Write a whole number like %3.</source>
        <translation>%1: «%2» no es un número entero. Escriba un número entero como %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number. Write a number like %3.</source>
        <translation>%1: «%2» no es un número. Escriba un número como %3.</translation>
    </message>
    <message>
        <source>Input problem</source>
        <translation>Problema de entrada</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the window&apos;s caption, the open lesson&apos;s file name</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the lesson&apos;s title, its note</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Lesson &amp;properties…</source>
        <translation>&amp;Propiedades de la lección…</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changed. Save it first?</source>
        <translation>La lección «%1» ha cambiado. ¿Guardarla antes?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
</context>
<context>
    <name>TfFvlG</name>
    <message>
        <source>Biology simulation: Predator–prey model</source>
        <translation>Simulación biológica: modelo depredador-presa</translation>
    </message>
    <message>
        <source>Predator-prey model: Some prey and some predator.</source>
        <translation>Modelo depredador-presa: una presa y un depredador.</translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation>Valores de Lotka-Volterra:</translation>
    </message>
    <message>
        <source>Graph of both populations against time</source>
        <translation>Gráfica de ambas poblaciones frente al tiempo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Temporal</translation>
    </message>
    <message>
        <source>Phase plane</source>
        <translation>Plano de fases</translation>
    </message>
    <message>
        <source>Keep this run</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Clear kept runs</source>
        <translation>Borrar conservadas</translation>
    </message>
    <message>
        <source>Show accurate solution</source>
        <translation>Solución exacta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <source>Save the plot as PNG</source>
        <translation>Guardar la gráfica como PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as PNG, twice as sharp…</source>
        <translation>Guardar como PNG, el doble de nítido…</translation>
    </message>
    <message>
        <source>Save the plot as PNG, twice as sharp</source>
        <translation>Guardar la gráfica como PNG, el doble de nítida</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>Guardar como SVG…</translation>
    </message>
    <message>
        <source>Save the plot as SVG</source>
        <translation>Guardar la gráfica como SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export samples as CSV…</source>
        <translation>Exportar las muestras como CSV…</translation>
    </message>
    <message>
        <source>Export the samples as CSV</source>
        <translation>Exportar las muestras como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Predators against prey. The classical orbit closes, but the Euler method takes fixed steps along the tangent, which leads out of each orbit onto a slightly larger one: the orbit drawn spirals slowly outward instead.</source>
        <translation>Depredadores frente a presas. La órbita clásica se cierra, pero el método de Euler da pasos fijos a lo largo de la tangente, que lo sacan de cada órbita a otra algo mayor: la órbita dibujada se abre en espiral lentamente hacia fuera.</translation>
    </message>
    <message>
        <source>A run with a single species has no phase plane: it needs both prey and predators at the start.</source>
        <translation>Una simulación con una sola especie no tiene plano de fases: necesita presas y depredadores al inicio.</translation>
    </message>
    <message>
        <source>Phase plane: predators against prey</source>
        <translation>Plano de fases: depredadores frente a presas</translation>
    </message>
    <message>
        <source>phase-plane</source>
        <translation>plano-de-fases</translation>
    </message>
    <message>
        <source>time-plot</source>
        <translation>grafica-temporal</translation>
    </message>
    <message>
        <source>Print the plot</source>
        <translation>Imprimir la gráfica</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Draws an accurate solution of the same equations, thin, dashed and dark grey over the Euler run, and says how far the Euler run drifts from it.</source>
        <translation>Dibuja una solución exacta de las mismas ecuaciones, fina, a trazos y en gris oscuro sobre la simulación de Euler, e indica cuánto se aleja de ella la simulación de Euler.</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>The lowest and highest prey and predators after a transient against one parameter of the model: where the run settles and where it cycles.</source>
        <translation>Los mínimos y máximos de presas y depredadores tras un transitorio frente a un parámetro del modelo: dónde se estabiliza la simulación y dónde oscila.</translation>
    </message>
    <message>
        <source>Sweeping %1…</source>
        <translation>Barriendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sweep: the lowest and highest prey and predators against a parameter</source>
        <translation>Barrido: los mínimos y máximos de presas y depredadores frente a un parámetro</translation>
    </message>
    <message>
        <source>sweep</source>
        <translation>barrido</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semillas</translation>
    </message>
    <message>
        <source>Many stochastic runs from the seed of the one shown: the median and the 5–95 % band of both populations over the deterministic run, and how often and when each species dies out. Needs a stochastic run: Settings &gt; Stochastic run, then Graph.</source>
        <translation>Muchas simulaciones estocásticas desde la semilla de la que se muestra: la mediana y la banda del 5–95 % de ambas poblaciones sobre la simulación determinista, y con qué frecuencia y cuándo se extingue cada especie. Necesita una simulación estocástica: Configuración &gt; Simulación estocástica y luego Gráfica.</translation>
    </message>
    <message>
        <source>Seeds: many stochastic runs and the share in which each species died out</source>
        <translation>Semillas: muchas simulaciones estocásticas y la proporción en que se extinguió cada especie</translation>
    </message>
    <message>
        <source>seeds</source>
        <translation>semillas</translation>
    </message>
    <message>
        <source>E&amp;xplore</source>
        <translation>E&amp;xplorar</translation>
    </message>
    <message>
        <source>Sliders for every number of the run: the plot follows them as they move.</source>
        <translation>Deslizadores para cada número de la simulación: la gráfica los sigue mientras se mueven.</translation>
    </message>
    <message>
        <source>Clear clicked orbits</source>
        <translation>Borrar órbitas pulsadas</translation>
    </message>
    <message>
        <source>Title and parameter line in pictures</source>
        <translation>Título y línea de parámetros en las imágenes</translation>
    </message>
    <message>
        <source>PNG and SVG pictures and copies of the plot carry the title and the parameter line above it.</source>
        <translation>Las imágenes PNG y SVG y las copias de la gráfica llevan encima el título y la línea de parámetros.</translation>
    </message>
    <message>
        <source>Title and parameter line</source>
        <translation>Título y línea de parámetros</translation>
    </message>
    <message>
        <source>CSV choices</source>
        <translation>Opciones de CSV</translation>
    </message>
    <message>
        <source>Every sample</source>
        <translation>Cada muestra</translation>
    </message>
    <message>
        <source>One row a year</source>
        <translation>Una fila por año</translation>
    </message>
    <message>
        <source>Species names as column names</source>
        <translation>Nombres de especie como nombres de columna</translation>
    </message>
    <message>
        <source>For spreadsheets in my language</source>
        <translation>Para hojas de cálculo en mi idioma</translation>
    </message>
    <message>
        <source>Semicolons between the columns and a decimal comma, where your language writes numbers with a decimal comma.</source>
        <translation>Punto y coma entre las columnas y coma decimal, donde su idioma escribe los números con coma decimal.</translation>
    </message>
    <message>
        <source>Fit the orbit</source>
        <translation>Ajustar a la órbita</translation>
    </message>
    <message>
        <source>Shows the phase plane zoomed to the extent of its orbits: an axis then need not start at 0, and its title says where it starts.</source>
        <translation>Muestra el plano de fases ampliado a la extensión de sus órbitas: así un eje no tiene por qué empezar en 0, y su título dice dónde empieza.</translation>
    </message>
    <message>
        <source>Fit to data…</source>
        <translation>Ajustar a los datos…</translation>
    </message>
    <message>
        <source>&amp;Load observations…</source>
        <translation>Cargar &amp;observaciones…</translation>
    </message>
    <message>
        <source>Paste o&amp;bservations</source>
        <translation>Pegar o&amp;bservaciones</translation>
    </message>
    <message>
        <source>Clear observations</source>
        <translation>Borrar observaciones</translation>
    </message>
    <message>
        <source>Fits the run&apos;s rates and initial populations to observed counts, loaded from a CSV file or pasted from a spreadsheet.</source>
        <translation>Ajusta las tasas y las poblaciones iniciales de la simulación a recuentos observados, cargados de un archivo CSV o pegados de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Load observations</source>
        <translation>Cargar observaciones</translation>
    </message>
    <message>
        <source>Tables of observations (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Tablas de observaciones (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Paste observations</source>
        <translation>Pegar observaciones</translation>
    </message>
    <message>
        <source>Fitting the run to the observations…</source>
        <translation>Ajustando la simulación a las observaciones…</translation>
    </message>
    <message>
        <source>Fit to data</source>
        <translation>Ajustar a los datos</translation>
    </message>
    <message>
        <source>The fit was cancelled; the values are as they were.</source>
        <translation>Se canceló el ajuste; los valores siguen como estaban.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs of the model</source>
        <translation>
            <numerusform>%n simulación del modelo</numerusform>
            <numerusform>%n simulaciones del modelo</numerusform>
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
        <translation>Modelo depredador-presa</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is not a regular file (a pipe or a device, for example)</source>
        <translation>No es un archivo normal (es, por ejemplo, una tubería o un dispositivo)</translation>
    </message>
</context>
</TS>
