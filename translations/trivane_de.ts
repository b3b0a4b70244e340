<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Auswahlliste öffnen</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Berichteinstellungen </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichteinstellungen</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>Berechnungs&amp;zeitraum</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Zeitraum für Anzeige und Berichte (Tage)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Berechnungszeitraum in Tagen</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Angezeigte Zyklen</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Haken Sie die Zyklen an, die das Diagramm zeigt</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Diagramm und Bericht</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Theme, colours, notifications, start at login, forget everything, exit</source>
        <translation>Design, Farben, Benachrichtigungen, Start bei Anmeldung, alles vergessen, beenden</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Den offenen Reiter als Datei speichern oder drucken</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Personendaten </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Personendaten</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Name </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Name der Person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Geben Sie einen Namen ein oder wählen Sie eine gespeicherte Person</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>&amp;Geburtsdatum</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Person speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Person löschen</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Person speichern</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not saved: correct the birth date to save the person.</source>
        <translation>Nicht gespeichert: Berichtigen Sie das Geburtsdatum, um die Person zu speichern.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>Nicht gespeichert: Geben Sie einen Namen ein, um die Person zu speichern.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>Nicht gespeichert: Die Einstellungsdatei ist nicht benutzbar.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>%1, geboren am %2, gespeichert.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Nichts gelöscht: Wählen Sie zuerst eine gespeicherte Person.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Nichts gelöscht: %1 ist keine gespeicherte Person.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>Die gespeicherte Person ⁨%1⁩ löschen?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 gelöscht.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>Alle gespeicherten Personen und Einstellungen vergessen?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Alle gespeicherten Personen und Einstellungen sind vergessen.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Biorhythmus-Bericht für heute</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Haken Sie die gespeicherten Personen an, deren beste Tage gesucht werden</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>Der erste Tag des Zeitraums</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Wie viele Tage ab dem ersten bewertet werden, höchstens %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Wie viele der besten Tage aufgelistet werden</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>Die besten Tage, der beste zuerst: die Wertung der Gruppe und jedes Mitglieds</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Biorhythmus von %1 am %2: kein Zyklus angezeigt.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Biorhythmus von %1 am %2: %3.</translation>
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
        <translation>Option %1 nennt %2, das nicht offen ist</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>Option %1 nennt %2, das nicht zum Schreiben offen ist</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>Option %1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>Option --second-name braucht --second</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>Option --combine braucht --second</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>die Größe %1x%2 im Maßstab %3 ist in einer Richtung mehr als %4 Pixel</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>ein Ausschnitt von %1 Tagen um %2 beginnt vor dem Jahr 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>das Diagramm geht in eine Datei, nicht nach %1: geben Sie eine an, die auf .png, .jpg, .jpeg, .svg oder .pdf endet</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>das Diagramm %1 muss auf .png, .jpg, .jpeg, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>Option --page braucht ein Diagramm, das auf .pdf endet</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>Option --cycles nennt keinen Zyklus</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>Option --compat braucht --second</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>geben Sie nur eine von --report, --chart, --critical, --compat, --people, --add-person und --remove-person an</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>geben Sie nur eine von --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people und --export-people an</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>die %1 Tage ab %2 reichen über den 9999-12-31 hinaus</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>eine Antwort ist eine von --status, --report und --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>nichts zu tun: geben Sie --report, --chart, --critical oder --compat an (siehe --help)</translation>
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
        <translation>Aufruf: trivane                       den Biorhythmus-Monitor im Benachrichtigungsfeld
                                      starten
        trivane --report [OPTIONS]    den heutigen Biorhythmus-Bericht schreiben und
                                      beenden
        trivane --chart FILE [OPTIONS]
                                      das Zyklendiagramm des Reiters Zyklen zeichnen
                                      und beenden; FILE endet auf .png, .jpg, .jpeg,
                                      .svg oder .pdf
        trivane --critical [OPTIONS]  die kritischen Tage auflisten und beenden
        trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      die Person mit einer zweiten vergleichen und
                                      beenden
        trivane --status [OPTIONS]    eine Zeile für Statusleisten: der Tag von
                                      --person, von --name und --birth oder der Person
                                      des Benachrichtigungsfelds
        trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      die besten Tage einer Gruppe von 1 bis 20
                                      Personen: kein Mitglied hat einen kritischen
                                      Tag, die mittlere Bilanz ist am höchsten
        trivane --people [--format text|json]
                                      die gespeicherten Personen auflisten und beenden
        trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      eine Person speichern (eine gleichnamige wird
                                      ersetzt)
        trivane --remove-person --name TEXT
                                      eine gespeicherte Person entfernen
        trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      die Personen einer vCard- oder JSON-Datei
                                      speichern
        trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      die gespeicherten Personen als vCard 4.0 oder
                                      JSON schreiben

Die Optionen jedes Modus:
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

Die Optionen:
  --name TEXT                         der Name der Person (Vorgabe &quot;Orvel&quot;); --status
                                      nimmt ihn nur mit --birth daneben
  --birth YYYY-MM-DD                  das Geburtsdatum (Vorgabe: der Tag von --now)
  --person NAME                       Name und Geburtsdatum einer gespeicherten Person
                                      statt --name und --birth; --best-days nimmt
                                      Mitglieder beider Arten, jede Option so oft wie
                                      nötig
  --now YYYY-MM-DD[THH:MM[:SS]]       der gezeigte Zeitpunkt, ein Datum allein ist der
                                      Beginn dieses Tages (Vorgabe: die Uhr)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  die Sprache der Wörter: Englisch, Deutsch,
                                      Spanisch, Portugiesisch, Französisch,
                                      Italienisch oder Niederländisch (Vorgabe: die
                                      Sprache des Desktops, wenn Trivane sie
                                      beherrscht, sonst Englisch)
  --output FILE                       in FILE statt in die Standardausgabe schreiben;
                                      -, /dev/stdout, /dev/stderr, /dev/fd/N und
                                      /proc/self/fd/N schreiben in diesen offenen
                                      Strom und hängen an, wo er anhängt
  --format FORMAT                     html (Vorgabe), json oder pdf für --report;
                                      text (Vorgabe), html, json oder ics für
                                      --critical; text (Vorgabe) oder json für
                                      --compat; text (Vorgabe), json oder waybar für
                                      --status; text (Vorgabe), json oder ics für
                                      --best-days; text (Vorgabe: das Geburtsdatum,
                                      ein Tabulator, der Name) oder json für --people;
                                      vcf oder json für --import-people und
                                      --export-people (Vorgabe: nach der Endung der
                                      Datei)
  --theme light|dark                  die Farben für eine helle oder eine dunkle Seite
                                      (Vorgabe light): des Diagramms, des Berichts als
                                      html oder pdf, der kritischen Tage als html
  --palette classic|safe              die klassischen Farben oder Farben, die auch
                                      farbenblinde Augen unterscheiden
                                      (Vorgabe classic): wo --theme gilt, und die
                                      Bilanz von --status (Vorgabe dort: die des
                                      Benachrichtigungsfelds)
  --cycles LIST                       die Zyklen, nach Nummer 0..6 oder englischem
                                      Namen, durch Kommas getrennt (Vorgabe 0,1,2:
                                      Körperlich, Sensibilität, Intellektuell; für
                                      --status die des Benachrichtigungsfelds); eine
                                      leere LIST zeigt im Diagramm keinen und wird
                                      sonst abgelehnt
  --from YYYY-MM-DD                   der erste aufgelistete Tag (Vorgabe: der Tag von
                                      --now)
  --days N                            aufgelistete Tage, 1..3660 für --critical und
                                      1..366 für --best-days (Vorgabe 30)
  --top K                             die besten K Tage, 1..366 (Vorgabe 5)
  --period DAYS                       gezeigte Tage, 10..365 in Schritten von 5
                                      (Vorgabe 30)
  --size WxH                          Bildgröße, 50..8192 in jeder Richtung
                                      (Vorgabe 800x400)
  --scale S                           mit S-mal so vielen Pixeln zeichnen, 1..4, alles
                                      skaliert (Vorgabe 1); höchstens 8192 Pixel in
                                      jeder Richtung
  --bw                                schwarz-weiß
  --second YYYY-MM-DD                 das Geburtsdatum einer zweiten Person, mit der
                                      --compat vergleicht oder die das Diagramm
                                      daneben zeigt
  --second-name TEXT                  der Name der zweiten Person
  --combine                           eine Kurve je Zyklus für beide Personen zusammen
  --page a4|letter                    ein PDF-Diagramm quer auf einem Blatt Papier
                                      statt auf einer Seite eigener Größe (ein Pixel
                                      ist 1/96 Zoll)

  -h, --help                          diesen Text zeigen
  -v, --version                       die Version zeigen

Eine geschriebene Datei erscheint ganz oder gar nicht. Falsche Eingaben werden in der
Standardfehlerausgabe mit dem Rückgabewert 2 gemeldet und ändern keine Datei; eine
Datei, die nicht geschrieben werden kann, wird mit dem Rückgabewert 1 gemeldet und
bleibt, wie sie war.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Vergleichen mit </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>Die Zyklen einer zweiten Person mit denen der ersten zeichnen</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Zweite Person</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Geben Sie einen Namen ein oder wählen Sie eine gespeicherte Person</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Name der zweiten Person</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Name der zweiten Person oder eine gespeicherte Person</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Geburtsdatum der zweiten Person</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>Die Kurven jeder Person für sich gezeichnet</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombiniert</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Eine Kurve je Zyklus: der Mittelwert der Werte beider Personen</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Geben Sie ein Geburtsdatum ein, um zu vergleichen</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Wählen Sie eine zweite Person zum Vergleich</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>In Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Jeder kritische Tag des Zeitraums und seine Art</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>Der erste aufzulistende Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>Der letzte aufzulistende Tag, höchstens zehn Jahre nach dem ersten</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>In Kalender exportieren…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>Die aufgelisteten Tage als iCalendar-Datei speichern</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Wählen Sie ein Datum vom %1 bis zum %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>Kein Datum: Geben Sie es als %1 oder %2 ein</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Angezeigter Tag</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>Der Tag, um den das Diagramm zentriert ist und für den der Bericht gilt</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Vorheriger Tag (Alt+Links)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Zurück zu heute (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Nächster Tag (Alt+Rechts)</translation>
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
        <translation>Biorhythmus-Monitor</translation>
    </message>
    <message>
        <source>Today&apos;s biorhythm report in the notification area</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Biorhythmus-Bericht für heute im Infobereich</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>Biorhythmus;Zyklen;kritische Tage;Kompatibilität;Kalender;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Biorhythmus-Monitor im Infobereich</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>Trivane wohnt im Infobereich, wo sein Symbol die Farbe der heutigen Zusammenfassung Ihrer Biorhythmus-Zyklen annimmt und an einem kritischen Tag eine Raute zeigt. Sein Fenster zeigt ein Diagramm von sieben Zyklen um heute oder einen beliebigen gewählten Tag, den Bericht für heute und die kommenden kritischen Tage; Diagramm und Bericht gehen von selbst zum neuen Tag über.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Eine Desktop-Benachrichtigung an einem kritischen Tag</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Zwei Personen im Vergleich, nebeneinander oder kombiniert, mit ihrer Kompatibilität</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Kritische Tage als iCalendar-Datei für ein Kalenderprogramm exportiert</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Gespeicherte Personen, aus vCard-Dateien importiert und in vCard-Dateien exportiert</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Helles und dunkles Design und eine für Farbenblinde geeignete Farbpalette</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Englisch, Deutsch, Spanisch, Portugiesisch, Französisch, Italienisch und Niederländisch</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>Auf der Befehlszeile schreibt es den Bericht als HTML, JSON oder PDF, zeichnet das Diagramm als PNG, JPEG, SVG oder PDF, listet kritische Tage als Text, HTML, JSON oder iCalendar-Datei auf, vergleicht zwei Personen, schreibt eine Zeile für Statusleisten und findet die besten Tage einer Gruppe von Personen.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Diagramm als &amp;PNG speichern...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Diagramm als &amp;JPEG speichern...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Diagramm als &amp;SVG speichern...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Diagramm als PD&amp;F speichern...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Bericht als &amp;HTML speichern...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Bericht als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Not enough memory to draw the chart; no file was changed.</source>
        <translation>Nicht genug Speicher, um das Diagramm zu zeichnen; keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>Nicht genug Speicher, um den Bericht zu erstellen; keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TGroupModes</name>
    <message>
        <source>%1 %2 is not a whole number 1..%3</source>
        <translation>%1 %2 ist keine ganze Zahl 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 ist keine Zahl von Tagen in 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>keine gespeicherte Person heißt %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>Option --best-days nimmt --name und --birth paarweise: %1 Namen und %2 Geburtsdaten wurden angegeben</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>Option --best-days braucht Personen: geben Sie für jedes Mitglied --person NAME oder --name und --birth an</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>eine Gruppe umfasst höchstens %1 Personen, nicht %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>Option --cycles nennt keinen Zyklus</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>Qt WebEngine wird benötigt, um den Bericht anzuzeigen!</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>Der Browser des Berichts endet immer wieder unerwartet. Er wird neu gestartet, wenn der Bericht das nächste Mal angezeigt wird.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>Die Sprache des Diagramms, des Berichts und der kritischen Tage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TLookMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Für &amp;Farbenblinde geeignet</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Farben</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>Option %1 zweimal angegeben</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>Option %1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
</context>
<context>
    <name>TParsers</name>
    <message>
        <source>year of %1 is outside 1..9999</source>
        <translation>das Jahr von %1 liegt außerhalb von 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>der Monat von %1 liegt außerhalb von 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>das Datum %1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 ist kein Zeitpunkt der Form YYYY-MM-DDTHH:MM[:SS] und kein Datum YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>die Uhrzeit von %1 gibt es nicht</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>der Zeitraum %1 ist keiner von 10, 15, ..., 365 Tagen</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 ist keine Größe der Form WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>die Größe %1 liegt in einer Richtung außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>der Maßstab %1 ist keine ganze Zahl 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>das Design %1 ist weder light noch dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>die Farben %1 sind weder classic noch safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>die Seite %1 ist weder a4 noch letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>unbekannter Zyklus %1: geben Sie 0..6 oder einen Namen wie Physical an</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 ist keine Zahl von Tagen in 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>das Format %1 ist keines von %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>die Sprache %1 ist keine von %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-Dateien (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Personen exportieren</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>die Datei %1 muss auf .vcf oder .json enden</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Kontakte (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>Personen &amp;importieren…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>Die Personen einer vCard- oder JSON-Datei speichern</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>Personen e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>Die gespeicherten Personen in eine vCard- oder JSON-Datei schreiben</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Nichts importiert: %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>die Einstellungsdatei ist nicht benutzbar</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>%1 importiert: %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Nicht exportiert: %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>keine Person ist gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>%n Person nach %1 exportiert.</numerusform>
            <numerusform>%n Personen nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>die Datei %1 von %2 muss auf .vcf oder .json enden (oder geben Sie --format vcf oder json an)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 ist größer als 64 MiB: keine Datei mit Personen</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>%1 kann nicht importiert werden: %2; nichts wurde geändert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>es ist kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>es ist keine JSON-Datei mit Personen: sie hat keine Liste &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>Eintrag %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 hat keinen Namen</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 hat einen Namen mit mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 hat kein Geburtsdatum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 nennt eine Person, deren Eintrag schon vorher kam</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert, %4 übersprungen</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>Option %1 braucht --name</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>Option --name braucht einen Namen, der nicht leer ist</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>Option --add-person braucht --birth</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>keine gespeicherte Person heißt %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Gerätepixel je Pixel: ein schärferes Bild desselben Diagramms</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than %3 either way.</source>
        <translation>%1 × %2 Pixel sind in einer Richtung mehr als %3.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Eine Zeichnung von %1 × %2 Pixeln, in jeder Größe scharf.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Ein Bild von %1 × %2 Pixeln.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>An kritischen Tagen benachrichtigen</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Alles vergessen…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>ein Dateiname wird gebraucht</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>%1 kann nicht geschrieben werden: sein Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>Besitzer und Gruppe können nicht erhalten werden (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>der Inhalt konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>die Datei ist, wie sie war</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>keine Datei wurde angelegt</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>%1 kann nicht geschrieben werden: %2; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden; sie ist, wie sie war</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>es ist keine Einstellungsdatei von Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>eine gespeicherte Person darin ist beschädigt</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>sie ist nicht erreichbar</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>sie ist kein Text</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>die Einstellungsdatei %1 ist nicht benutzbar (%2) und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>die Einstellungsdatei %1 war nicht benutzbar (%2); sie wurde als %3 aufbewahrt, und die Einstellungen beginnen neu</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>die Einstellungsdatei %1 ist nicht benutzbar (%2); sie ist, wie sie war</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Start bei Anmeldung: %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>Option --cycles nennt keinen Zyklus</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>Option --name braucht bei --status --birth daneben</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>Option --birth braucht bei --status --name daneben</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>keine Person, über die etwas zu sagen wäre: geben Sie --person NAME oder --name und --birth an, oder speichern Sie eine Person mit --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Biorhythmus-Bericht für heute</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>Bericht für heute &amp;zeigen</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: a %2 today (%3)</source>
        <extracomment>The notification of a critical day: the person, the kind of day, the cycles.</extracomment>
        <translation>%1: heute ein %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>Zeile %1 setzt eine Zeile fort, die es nicht gibt</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 hat keinen Namen (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 hat einen leeren Namen (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 hat einen Namen mit mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 hat keinen Geburtstag (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 nennt eine Person, deren Karte schon vorher kam</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>Karte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 hat einen Namen im Zeichensatz %2, der hier nicht bekannt ist</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 hat einen Namen, der kein %2-Text ist</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 hat den Geburtstag %2, der kein Jahr hat</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 hat den Geburtstag %2, der kein Datum der Form YYYYMMDD oder YYYY-MM-DD ist</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 hat den Geburtstag %2, den es nicht gibt</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>es ist keine vCard-Datei: sie beginnt nicht mit BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>Zeile %1 steht außerhalb jeder Karte</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>Zeile %1 ist keine vCard-Eigenschaft</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>Zeile %1 beginnt eine Karte innerhalb von Karte %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>Karte %1 hat kein END:VCARD: die Datei ist abgeschnitten</translation>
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
        <translation>Trivane %1 zeigt die Biorhythmus-Zyklen einer Person.

Geben Sie ein Geburtsdatum als %2 oder als 1990-05-17 ein und drücken Sie die Eingabetaste.

Strg+S  die Person speichern
Alt+Links, Alt+Rechts  der Tag davor, der Tag danach
Alt+Pos1  zurück zu heute
Strg+P  den offenen Reiter drucken
Esc, Strg+W  das Fenster ausblenden
Strg+Q  beenden
Strg+Tab, Strg+Umschalt+Tab  nächster und vorheriger Reiter
F1  diese Hilfe</translation>
    </message>
</context>
</TS>
