<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Abrir la lista de opciones</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Ajustes del informe </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Ajustes del informe</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>&amp;Periodo de cálculo</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Periodo de la gráfica y de los informes (días)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Periodo de cálculo en días</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Ciclos mostrados</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Marque los ciclos que muestra la gráfica</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Gráfica e informe</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Theme, colours, notifications, start at login, forget everything, exit</source>
        <translation>Tema, colores, avisos, inicio al entrar, olvidarlo todo, salir</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Guardar la pestaña abierta como archivo o imprimirla</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Guardado %1.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Datos personales </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Nombre </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Nombre de la persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Escriba un nombre o elija una persona guardada</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>Fecha de &amp;nacimiento</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Guardar la persona (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Borrar la persona</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Guardar la persona</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not saved: correct the birth date to save the person.</source>
        <translation>No guardado: corrija la fecha de nacimiento para guardar la persona.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>No guardado: escriba un nombre para guardar la persona.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>No guardado: el archivo de ajustes no se puede usar.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>Guardado %1, nacido el %2.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Nada borrado: elija primero una persona guardada.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Nada borrado: %1 no es una persona guardada.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>¿Borrar la persona guardada ⁨%1⁩?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Borrado %1.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>¿Olvidar todas las personas y los ajustes guardados?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Todas las personas y los ajustes guardados están olvidados.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Informe del biorritmo de hoy</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Marque las personas guardadas cuyos mejores días quiere buscar</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>El primer día del intervalo</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Cuántos días a partir del primero se clasifican, como mucho %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Cuántos de los mejores días se listan</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>Los mejores días, el mejor primero: la puntuación del grupo y la de cada miembro</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Gráfica del biorritmo</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Biorritmo de %1 el %2: ningún ciclo mostrado.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Biorritmo de %1 el %2: %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tray&apos;s tooltip: a cycle&apos;s name and its value, &quot;Physical: 75.74%&quot;.
----------
The chart&apos;s tooltip: a cycle&apos;s name and its value, &quot;Physical: 75.74%&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option %1 names %2, which is not open</source>
        <translation>la opción %1 indica %2, que no está abierto</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>la opción %1 indica %2, que no está abierto para escribir</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>la opción %1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>la opción --second-name necesita --second</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>la opción --combine necesita --second</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>el tamaño %1x%2 a escala %3 supera %4 píxeles en algún sentido</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>una ventana de %1 días en torno al %2 empieza antes del año 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>la gráfica va a un archivo, no a %1: indique uno que termine en .png, .jpg, .jpeg, .svg o .pdf</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>la gráfica %1 debe terminar en .png, .jpg, .jpeg, .svg o .pdf</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>la opción --page necesita una gráfica que termine en .pdf</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>la opción --cycles no indica ningún ciclo</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>la opción --compat necesita --second</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>indique solo una de --report, --chart, --critical, --compat, --people, --add-person y --remove-person</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>indique solo una de --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people y --export-people</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>los %1 días desde el %2 pasan del 9999-12-31</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>una respuesta es una de --status, --report y --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>nada que hacer: indique --report, --chart, --critical o --compat (vea --help)</translation>
    </message>
    <message>
        <source>Usage: trivane                        start the biorhythm monitor in the notification area
       trivane --report [OPTIONS]     write today&apos;s biorhythm report and exit
       trivane --chart FILE [OPTIONS] draw the cycle chart of the Cycles tab and exit; FILE
                                      ends in .png, .jpg, .jpeg, .svg or .pdf
       trivane --critical [OPTIONS]   list the critical days and exit
       trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      compare the person with a second one and exit
       trivane --status [OPTIONS]     one line for status bars: the day of --person,
                                      of --name and --birth, or of the tray&apos;s person
       trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      the best days of a group of 1 to 20 people: no
                                      member has a critical day, the mean summary is
                                      highest
       trivane --people [--format text|json]
                                      list the saved people and exit
       trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      save a person (replacing one of the same name)
       trivane --remove-person --name TEXT
                                      remove a saved person
       trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      save the people of a vCard or JSON file
       trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      write the saved people as vCard 4.0 or JSON

The options each mode takes:
  --report         --name --birth --person --now --lang --format --theme --palette
                   --output
  --chart          --name --birth --person --now --lang --period --cycles --size
                   --scale --bw --theme --palette --second --second-name --combine
                   --page
  --critical       --name --birth --person --now --lang --cycles --from --days
                   --format --theme --palette --output
  --compat         --second --second-name --name --birth --person --now --lang
                   --cycles --format --output
  --status         --name --birth --person --now --lang --cycles --palette --format
                   --output
  --best-days      --name --birth --person --now --lang --cycles --from --days --top
                   --format --output
  --people         --format
  --add-person     --name --birth
  --remove-person  --name
  --import-people  --format
  --export-people  --format

The options:
  --name TEXT                         the person&apos;s name (default &quot;Orvel&quot;); --status
                                      takes it only with --birth beside it
  --birth YYYY-MM-DD                  the birth date (default: the day of --now)
  --person NAME                       the name and birth date of a saved person
                                      instead of --name and --birth; --best-days takes
                                      members of both kinds, each option as often as
                                      needed
  --now YYYY-MM-DD[THH:MM[:SS]]       the moment shown, a date alone being the start of
                                      that day (default: the clock)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  the language of the words: English, German,
                                      Spanish, Portuguese, French, Italian or Dutch
                                      (default: the desktop&apos;s language when Trivane has
                                      it, else English)
  --output FILE                       write to FILE instead of standard output; -,
                                      /dev/stdout, /dev/stderr, /dev/fd/N and
                                      /proc/self/fd/N write to that open stream,
                                      appending where it appends
  --format FORMAT                     html (default), json or pdf for --report;
                                      text (default), html, json or ics for --critical;
                                      text (default) or json for --compat;
                                      text (default), json or waybar for --status;
                                      text (default), json or ics for --best-days;
                                      text (default: the birth date, a tab, the name)
                                      or json for --people; vcf or json for
                                      --import-people and --export-people (default:
                                      after the file&apos;s suffix)
  --theme light|dark                  the colours for a light or a dark page (default
                                      light): of the chart, of the report as html or
                                      pdf, of the critical days as html
  --palette classic|safe              the classic colours, or colours that stay apart
                                      for colour-blind eyes (default classic): where
                                      --theme goes, and the summary of --status
                                      (default there: the tray&apos;s)
  --cycles LIST                       the cycles, by number 0..6 or name, comma
                                      separated (default 0,1,2: Physical, Sensitivity,
                                      Intellectual; for --status the tray&apos;s); an empty
                                      LIST shows none on the chart and is refused
                                      elsewhere
  --from YYYY-MM-DD                   the first day listed (default: the day of --now)
  --days N                            days listed, 1..3660 for --critical and 1..366
                                      for --best-days (default 30)
  --top K                             the best K days, 1..366 (default 5)
  --period DAYS                       days shown, 10..365 in steps of 5 (default 30)
  --size WxH                          picture size, 50..8192 each way (default 800x400)
  --scale S                           draw at S times the pixels, 1..4, everything scaled
                                      (default 1); at most 8192 pixels each way
  --bw                                black and white
  --second YYYY-MM-DD                 a second person&apos;s birth date: the person --compat
                                      compares with, or shown beside on the chart
  --second-name TEXT                  the second person&apos;s name
  --combine                           one curve per cycle for both persons together
  --page a4|letter                    a PDF chart on a sheet of paper across instead of
                                      a page of its own size (a pixel being 1/96 inch)

  -h, --help                          show this text
  -v, --version                       show the version

A written file appears whole or not at all. Bad input is reported on standard error
with exit status 2 and changes no file; a file that cannot be written is reported
with exit status 1 and left as it was.
</source>
        <translation>Uso: trivane                          iniciar el monitor del biorritmo en el área de
                                      notificación
     trivane --report [OPTIONS]       escribir el informe del biorritmo de hoy y salir
     trivane --chart FILE [OPTIONS]   dibujar la gráfica de ciclos de la pestaña
                                      Ciclos y salir; FILE termina en .png, .jpg,
                                      .jpeg, .svg o .pdf
     trivane --critical [OPTIONS]     listar los días críticos y salir
     trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      comparar la persona con una segunda y salir
     trivane --status [OPTIONS]       una línea para barras de estado: el día de
                                      --person, de --name y --birth o de la persona
                                      del área de notificación
     trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      los mejores días de un grupo de 1 a 20 personas:
                                      ningún miembro tiene un día crítico y el resumen
                                      medio es el más alto
     trivane --people [--format text|json]
                                      listar las personas guardadas y salir
     trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      guardar una persona (reemplazando a otra del
                                      mismo nombre)
     trivane --remove-person --name TEXT
                                      quitar una persona guardada
     trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      guardar las personas de un archivo vCard o JSON
     trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      escribir las personas guardadas como vCard 4.0 o
                                      JSON

Las opciones que toma cada modo:
  --report         --name --birth --person --now --lang --format --theme --palette
                   --output
  --chart          --name --birth --person --now --lang --period --cycles --size
                   --scale --bw --theme --palette --second --second-name --combine
                   --page
  --critical       --name --birth --person --now --lang --cycles --from --days
                   --format --theme --palette --output
  --compat         --second --second-name --name --birth --person --now --lang
                   --cycles --format --output
  --status         --name --birth --person --now --lang --cycles --palette --format
                   --output
  --best-days      --name --birth --person --now --lang --cycles --from --days --top
                   --format --output
  --people         --format
  --add-person     --name --birth
  --remove-person  --name
  --import-people  --format
  --export-people  --format

Las opciones:
  --name TEXT                         el nombre de la persona (predeterminado
                                      &quot;Orvel&quot;); --status solo lo toma con --birth al
                                      lado
  --birth YYYY-MM-DD                  la fecha de nacimiento (predeterminada: el día
                                      de --now)
  --person NAME                       el nombre y la fecha de nacimiento de una
                                      persona guardada en vez de --name y --birth;
                                      --best-days toma miembros de ambos tipos, cada
                                      opción tantas veces como haga falta
  --now YYYY-MM-DD[THH:MM[:SS]]       el momento mostrado; una fecha sola es el
                                      comienzo de ese día (predeterminado: el reloj)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  el idioma de las palabras: inglés, alemán,
                                      español, portugués, francés, italiano o
                                      neerlandés (predeterminado: el idioma del
                                      escritorio si Trivane lo tiene; si no, inglés)
  --output FILE                       escribir en FILE en vez de en la salida
                                      estándar; -, /dev/stdout, /dev/stderr, /dev/fd/N
                                      y /proc/self/fd/N escriben en ese flujo abierto,
                                      añadiendo al final donde él añade
  --format FORMAT                     html (predeterminado), json o pdf para --report;
                                      text (predeterminado), html, json o ics para
                                      --critical; text (predeterminado) o json para
                                      --compat; text (predeterminado), json o waybar
                                      para --status; text (predeterminado), json o ics
                                      para --best-days; text (predeterminado: la fecha
                                      de nacimiento, un tabulador, el nombre) o json
                                      para --people; vcf o json para --import-people y
                                      --export-people (predeterminado: según la
                                      extensión del archivo)
  --theme light|dark                  los colores para una página clara u oscura
                                      (predeterminado light): de la gráfica, del
                                      informe en html o pdf, de los días críticos en
                                      html
  --palette classic|safe              los colores clásicos, o colores que se
                                      distinguen también para ojos daltónicos
                                      (predeterminado classic): donde actúa --theme, y
                                      el resumen de --status (allí predeterminados:
                                      los del área de notificación)
  --cycles LIST                       los ciclos, por número 0..6 o nombre inglés,
                                      separados por comas (predeterminados 0,1,2:
                                      Físico, Sensibilidad, Intelectual; para
                                      --status, los del área de notificación); una
                                      LIST vacía no muestra ninguno en la gráfica y se
                                      rechaza en los demás modos
  --from YYYY-MM-DD                   el primer día listado (predeterminado: el día de
                                      --now)
  --days N                            días listados, 1..3660 para --critical y 1..366
                                      para --best-days (predeterminado 30)
  --top K                             los K mejores días, 1..366 (predeterminado 5)
  --period DAYS                       días mostrados, 10..365 de 5 en 5
                                      (predeterminado 30)
  --size WxH                          tamaño de la imagen, 50..8192 en cada sentido
                                      (predeterminado 800x400)
  --scale S                           dibujar con S veces los píxeles, 1..4, todo a
                                      escala (predeterminado 1); como mucho 8192
                                      píxeles en cada sentido
  --bw                                blanco y negro
  --second YYYY-MM-DD                 la fecha de nacimiento de una segunda persona:
                                      la persona con la que compara --compat, o la que
                                      se muestra al lado en la gráfica
  --second-name TEXT                  el nombre de la segunda persona
  --combine                           una curva por ciclo para las dos personas juntas
  --page a4|letter                    una gráfica PDF apaisada en una hoja de papel en
                                      vez de en una página de su propio tamaño (un
                                      píxel es 1/96 de pulgada)

  -h, --help                          mostrar este texto
  -v, --version                       mostrar la versión

Un archivo escrito aparece entero o no aparece. Una entrada errónea se indica en la
salida de error estándar con el estado de salida 2 y no cambia ningún archivo; un
archivo que no se puede escribir se indica con el estado de salida 1 y queda como
estaba.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Comparar con </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>Dibujar los ciclos de una segunda persona junto a los de la primera</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Segunda persona</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Escriba un nombre o elija una persona guardada</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Nombre de la segunda persona</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Nombre de la segunda persona, o una persona guardada</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Fecha de nacimiento de la segunda persona</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>Las curvas de cada persona dibujadas por separado</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinados</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Una curva por ciclo: la media de los valores de las dos personas</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Escriba una fecha de nacimiento para comparar</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Elija una segunda persona para comparar</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>Exportar al calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Cada día crítico del intervalo y su tipo</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>El primer día de la lista</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>El último día de la lista, como mucho diez años después del primero</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>Exportar al calendario…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>Guardar los días de la lista como archivo iCalendar</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Elija una fecha del %1 al %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>No es una fecha: escríbala como %1 o %2</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Día mostrado</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>El día en que se centra la gráfica y del que trata el informe</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Día anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Volver a hoy (Alt+Inicio)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Día siguiente (Alt+Derecha)</translation>
    </message>
</context>
<context>
    <name>TDesktopEntry</name>
    <message>
        <source>Trivane</source>
        <extracomment>The program&apos;s name in the applications menu; keep it as it is unless your language writes names in another script.</extracomment>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Biorhythm Monitor</source>
        <extracomment>What kind of program it is, in the applications menu.</extracomment>
        <translation>Monitor de biorritmo</translation>
    </message>
    <message>
        <source>Today&apos;s biorhythm report in the notification area</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Informe del biorritmo de hoy en el área de notificación</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>biorritmo;ciclos;días críticos;compatibilidad;calendario;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Monitor de biorritmo en el área de notificación</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>Trivane vive en el área de notificación, donde su icono toma el color del resumen de hoy de sus ciclos de biorritmo y muestra un rombo en un día crítico. Su ventana muestra una gráfica de siete ciclos en torno a hoy o a cualquier día elegido, el informe de hoy y los próximos días críticos; la gráfica y el informe pasan solos al nuevo día.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Un aviso en el escritorio en un día crítico</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Dos personas comparadas, lado a lado o combinadas, con su compatibilidad</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Días críticos exportados a un programa de calendario como archivo iCalendar</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Personas guardadas, importadas de archivos vCard y exportadas a ellos</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Temas claro y oscuro y una paleta apta para daltónicos</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Inglés, alemán, español, portugués, francés, italiano y neerlandés</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>Desde la línea de órdenes escribe el informe en HTML, JSON o PDF, dibuja la gráfica en PNG, JPEG, SVG o PDF, lista los días críticos como texto, HTML, JSON o archivo iCalendar, compara a dos personas, escribe una línea para barras de estado y busca los mejores días de un grupo de personas.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Guardar la gráfica como &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Guardar la gráfica como &amp;JPEG...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Guardar la gráfica como &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Guardar la gráfica como PD&amp;F...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Guardar el informe como &amp;HTML...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Guardar el informe como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Not enough memory to draw the chart; no file was changed.</source>
        <translation>No hay memoria suficiente para dibujar la gráfica; no se ha cambiado ningún archivo.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>No hay memoria suficiente para hacer el informe; no se ha cambiado ningún archivo.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>No se puede imprimir: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TGroupModes</name>
    <message>
        <source>%1 %2 is not a whole number 1..%3</source>
        <translation>%1 %2 no es un número entero 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 no es un número de días en 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>ninguna persona guardada se llama %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>la opción --best-days toma --name y --birth por parejas: se dieron %1 nombres y %2 fechas de nacimiento</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>la opción --best-days necesita personas: indique --person NAME, o --name y --birth, para cada miembro</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>un grupo tiene como mucho %1 personas, no %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>la opción --cycles no indica ningún ciclo</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>¡Se necesita Qt WebEngine para mostrar el informe!</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>El navegador del informe termina una y otra vez de forma inesperada. Se iniciará de nuevo la próxima vez que se muestre el informe.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>El idioma de la gráfica, del informe y de los días críticos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>TLookMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásicos</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Aptos para &amp;daltónicos</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Colores</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no lleva valor</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>la opción %1 se dio dos veces</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>la opción %1 no va con %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
</context>
<context>
    <name>TParsers</name>
    <message>
        <source>year of %1 is outside 1..9999</source>
        <translation>el año de %1 está fuera de 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>el mes de %1 está fuera de 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>la fecha %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 no es una fecha de la forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 no es un momento de la forma YYYY-MM-DDTHH:MM[:SS] ni una fecha YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>la hora de %1 no existe</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>el periodo %1 no es uno de 10, 15, ..., 365 días</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 no es un tamaño de la forma WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>el tamaño %1 está fuera de %2..%3 en algún sentido</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>la escala %1 no es un número entero 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>el tema %1 no es light ni dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>la paleta %1 no es classic ni safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>la página %1 no es a4 ni letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>ciclo desconocido %1: indique 0..6 o un nombre como Physical</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>el nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 no es un número de días en 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>el formato %1 no es uno de %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>el idioma %1 no es uno de %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Archivos vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Exportar personas</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>el archivo %1 debe terminar en .vcf o .json</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Contactos (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>&amp;Importar personas…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>Guardar las personas de un archivo vCard o JSON</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>E&amp;xportar personas…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>Escribir las personas guardadas en un archivo vCard o JSON</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Nada importado: %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>el archivo de ajustes no se puede usar</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>Importado %1: %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>No exportado: %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>no hay ninguna persona guardada</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>Exportada %n persona a %1.</numerusform>
            <numerusform>Exportadas %n personas a %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>el archivo %1 de %2 debe terminar en .vcf o .json (o indique --format vcf o json)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 ocupa más de 64 MiB: no es un archivo de personas</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>no se puede importar %1: %2; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>no es un archivo JSON de personas: no tiene ninguna lista &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>la entrada %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>la entrada %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 no tiene nombre</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 tiene un nombre de más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 no tiene una fecha de nacimiento de la forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 nombra a una persona cuya entrada ya apareció antes</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>omitida: %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 añadidas, %2 actualizadas, %3 sin cambios, %4 omitidas</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>la opción %1 necesita --name</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>la opción --name necesita un nombre que no esté vacío</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>el nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>la opción --add-person necesita --birth</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>ninguna persona guardada se llama %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Píxeles del dispositivo por píxel: una imagen más nítida de la misma gráfica</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Anchura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;ltura:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than %3 either way.</source>
        <translation>%1 × %2 píxeles superan %3 en algún sentido.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Un dibujo de %1 × %2 píxeles, nítido a cualquier tamaño.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Una imagen de %1 × %2 píxeles.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>Avisar en los días críticos</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Olvidarlo todo…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>se necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>no se puede escribir %1: la carpeta no existe</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>no se puede escribir %1: su carpeta no admite escritura</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>no se pueden conservar su propietario y su grupo (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>no se pudo hacer el contenido</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>el archivo está como estaba</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>no se ha creado ningún archivo</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>no se puede escribir %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>no se puede escribir el archivo de ajustes %1; está como estaba</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>no es un archivo de ajustes de Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>una persona guardada en él está dañada</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>no se puede alcanzar</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>el archivo de ajustes %1 no se puede usar (%2) ni apartar</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>el archivo de ajustes %1 no se pudo usar (%2); se ha guardado como %3 y los ajustes empiezan de nuevo</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>el archivo de ajustes %1 no se puede usar (%2); está como estaba</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar al &amp;entrar</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Inicio al entrar: %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>la opción --cycles no indica ningún ciclo</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>la opción --name necesita --birth a su lado con --status</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>la opción --birth necesita --name a su lado con --status</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>no hay ninguna persona de la que hablar: indique --person NAME, o --name y --birth, o guarde una persona con --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Informe del biorritmo de hoy</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>&amp;Mostrar el informe de hoy</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
</context>
<context>
    <name>TTrayState</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of cycles, &quot;A, B and C&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: a %2 today (%3)</source>
        <extracomment>The notification of a critical day: the person, the kind of day, the cycles.</extracomment>
        <translation>%1: hoy es un %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>la línea %1 continúa una línea que no existe</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 no tiene nombre (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 tiene un nombre vacío (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 tiene un nombre de más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 no tiene cumpleaños (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 nombra a una persona cuya tarjeta ya apareció antes</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>la tarjeta %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>la tarjeta %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 tiene un nombre en el juego de caracteres %2, que aquí no se conoce</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 tiene un nombre que no es texto %2</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 tiene el cumpleaños %2, que no tiene año</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 tiene el cumpleaños %2, que no es una fecha de la forma YYYYMMDD o YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 tiene el cumpleaños %2, que no existe</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>no es un archivo vCard: no empieza por BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>la línea %1 está fuera de toda tarjeta</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>la línea %1 no es una propiedad vCard</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>la línea %1 empieza una tarjeta dentro de la tarjeta %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>la tarjeta %1 no tiene END:VCARD: el archivo está cortado</translation>
    </message>
</context>
<context>
    <name>TWindowKeys</name>
    <message>
        <source>Trivane %1 shows the biorhythm cycles of a person.

Type a birth date as %2 or as 1990-05-17, then press Enter.

Ctrl+S  save the person
Alt+Left, Alt+Right  the day before, the day after
Alt+Home  back to today
Ctrl+P  print the open tab
Esc, Ctrl+W  hide the window
Ctrl+Q  quit
Ctrl+Tab, Ctrl+Shift+Tab  next and previous tab
F1  this help</source>
        <translation>Trivane %1 muestra los ciclos del biorritmo de una persona.

Escriba una fecha de nacimiento como %2 o como 1990-05-17 y pulse Intro.

Ctrl+S  guardar la persona
Alt+Izquierda, Alt+Derecha  el día anterior, el día siguiente
Alt+Inicio  volver a hoy
Ctrl+P  imprimir la pestaña abierta
Esc, Ctrl+W  ocultar la ventana
Ctrl+Q  salir
Ctrl+Tab, Ctrl+Mayús+Tab  pestaña siguiente y anterior
F1  esta ayuda</translation>
    </message>
</context>
</TS>
