<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Keuzelijst openen</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Rapportinstellingen </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>Berekenings&amp;periode</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Periode voor de weergave en de rapporten (dagen)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Berekeningsperiode in dagen</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Getoonde cycli</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Vink de cycli aan die de grafiek toont</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Grafiek en rapport</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycli</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Theme, colours, notifications, start at login, forget everything, exit</source>
        <translation>Thema, kleuren, meldingen, starten bij aanmelden, alles vergeten, afsluiten</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Het open tabblad als bestand opslaan of afdrukken</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 opgeslagen.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Persoonsgegevens </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Persoonsgegevens</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Naam </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Naam van de persoon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Typ een naam of kies een opgeslagen persoon</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>&amp;Geboortedatum</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Persoon opslaan (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Persoon verwijderen</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Persoon opslaan</translation>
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
        <translation>Niet opgeslagen: verbeter de geboortedatum om de persoon op te slaan.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>Niet opgeslagen: typ een naam om de persoon op te slaan.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>Niet opgeslagen: het instellingenbestand is onbruikbaar.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>%1, geboren op %2, opgeslagen.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Niets verwijderd: kies eerst een opgeslagen persoon.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Niets verwijderd: %1 is geen opgeslagen persoon.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>De opgeslagen persoon ⁨%1⁩ verwijderen?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 verwijderd.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>Alle opgeslagen personen en instellingen vergeten?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Alle opgeslagen personen en instellingen zijn vergeten.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Bioritmerapport van vandaag</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Vink de opgeslagen personen aan wier beste dagen u zoekt</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>De eerste dag van de periode</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Hoeveel dagen vanaf de eerste worden gerangschikt, hoogstens %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Hoeveel van de beste dagen worden opgesomd</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>De beste dagen, de beste eerst: de score van de groep en van elk lid</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Bioritmegrafiek</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Bioritme van %1 op %2: geen cyclus getoond.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Bioritme van %1 op %2: %3.</translation>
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
        <translation>optie %1 noemt %2, dat niet open is</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>optie %1 noemt %2, dat niet open is om te schrijven</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>optie %1 heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>optie --second-name heeft --second nodig</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>optie --combine heeft --second nodig</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>de grootte %1x%2 op schaal %3 is in een richting meer dan %4 pixels</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>een venster van %1 dagen rond %2 begint vóór het jaar 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>de grafiek gaat naar een bestand, niet naar %1: geef er een dat eindigt op .png, .jpg, .jpeg, .svg of .pdf</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>de grafiek %1 moet eindigen op .png, .jpg, .jpeg, .svg of .pdf</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>optie --page heeft een grafiek nodig die eindigt op .pdf</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>optie --cycles noemt geen cyclus</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>optie --compat heeft --second nodig</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>geef maar één van --report, --chart, --critical, --compat, --people, --add-person en --remove-person</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>geef maar één van --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people en --export-people</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>de %1 dagen vanaf %2 lopen voorbij 9999-12-31</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>een antwoord is een van --status, --report en --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>niets te doen: geef --report, --chart, --critical of --compat (zie --help)</translation>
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
        <translation>Gebruik: trivane                      de bioritmemonitor in het systeemvak starten
         trivane --report [OPTIONS]   het bioritmerapport van vandaag schrijven en
                                      afsluiten
         trivane --chart FILE [OPTIONS]
                                      de cyclusgrafiek van het tabblad Cycli tekenen
                                      en afsluiten; FILE eindigt op .png, .jpg, .jpeg,
                                      .svg of .pdf
         trivane --critical [OPTIONS] de kritieke dagen opsommen en afsluiten
         trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      de persoon met een tweede vergelijken en
                                      afsluiten
         trivane --status [OPTIONS]   één regel voor statusbalken: de dag van
                                      --person, van --name en --birth of van de
                                      persoon in het systeemvak
         trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ...
                 [OPTIONS]            de beste dagen van een groep van 1 tot 20
                                      personen: geen lid heeft een kritieke dag, de
                                      gemiddelde stand is het hoogst
         trivane --people [--format text|json]
                                      de opgeslagen personen opsommen en afsluiten
         trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      een persoon opslaan (een met dezelfde naam wordt
                                      vervangen)
         trivane --remove-person --name TEXT
                                      een opgeslagen persoon verwijderen
         trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      de personen uit een vCard- of JSON-bestand
                                      opslaan
         trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      de opgeslagen personen als vCard 4.0 of JSON
                                      schrijven

De opties van elke modus:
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

De opties:
  --name TEXT                         de naam van de persoon (standaard &quot;Orvel&quot;);
                                      --status neemt hem alleen met --birth ernaast
  --birth YYYY-MM-DD                  de geboortedatum (standaard: de dag van --now)
  --person NAME                       de naam en geboortedatum van een opgeslagen
                                      persoon in plaats van --name en --birth;
                                      --best-days neemt leden van beide soorten, elke
                                      optie zo vaak als nodig
  --now YYYY-MM-DD[THH:MM[:SS]]       het getoonde moment, een datum alleen is het
                                      begin van die dag (standaard: de klok)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  de taal van de woorden: Engels, Duits, Spaans,
                                      Portugees, Frans, Italiaans of Nederlands
                                      (standaard: de taal van het bureaublad als
                                      Trivane die ondersteunt, anders Engels)
  --output FILE                       naar FILE schrijven in plaats van naar de
                                      standaarduitvoer; -, /dev/stdout, /dev/stderr,
                                      /dev/fd/N en /proc/self/fd/N schrijven naar die
                                      open stroom, toevoegend waar die toevoegt
  --format FORMAT                     html (standaard), json of pdf voor --report;
                                      text (standaard), html, json of ics voor
                                      --critical; text (standaard) of json voor
                                      --compat; text (standaard), json of waybar voor
                                      --status; text (standaard), json of ics voor
                                      --best-days; text (standaard: de geboortedatum,
                                      een tab, de naam) of json voor --people; vcf of
                                      json voor --import-people en --export-people
                                      (standaard: naar de extensie van het bestand)
  --theme light|dark                  de kleuren voor een lichte of een donkere pagina
                                      (standaard light): van de grafiek, van het
                                      rapport als html of pdf, van de kritieke dagen
                                      als html
  --palette classic|safe              de klassieke kleuren, of kleuren die ook voor
                                      kleurenblinde ogen te onderscheiden zijn
                                      (standaard classic): waar --theme geldt, en de
                                      stand van --status (daar standaard: die van het
                                      systeemvak)
  --cycles LIST                       de cycli, op nummer 0..6 of Engelse naam,
                                      gescheiden door komma&apos;s (standaard 0,1,2:
                                      Fysiek, Gevoeligheid, Intellectueel; voor
                                      --status die van het systeemvak); een lege LIST
                                      toont er geen in de grafiek en wordt elders
                                      geweigerd
  --from YYYY-MM-DD                   de eerste opgesomde dag (standaard: de dag van
                                      --now)
  --days N                            opgesomde dagen, 1..3660 voor --critical en
                                      1..366 voor --best-days (standaard 30)
  --top K                             de K beste dagen, 1..366 (standaard 5)
  --period DAYS                       getoonde dagen, 10..365 in stappen van 5
                                      (standaard 30)
  --size WxH                          afbeeldingsgrootte, 50..8192 in elke richting
                                      (standaard 800x400)
  --scale S                           tekenen met S keer zoveel pixels, 1..4, alles
                                      geschaald (standaard 1); hoogstens 8192 pixels
                                      in elke richting
  --bw                                zwart-wit
  --second YYYY-MM-DD                 de geboortedatum van een tweede persoon: de
                                      persoon waarmee --compat vergelijkt, of die
                                      ernaast in de grafiek getoond wordt
  --second-name TEXT                  de naam van de tweede persoon
  --combine                           één curve per cyclus voor beide personen samen
  --page a4|letter                    een PDF-grafiek liggend op een vel papier in
                                      plaats van op een pagina van eigen formaat (een
                                      pixel is 1/96 inch)

  -h, --help                          deze tekst tonen
  -v, --version                       de versie tonen

Een geschreven bestand verschijnt helemaal of helemaal niet. Foute invoer wordt gemeld
op de standaardfoutuitvoer met afsluitstatus 2 en wijzigt geen bestand; een bestand
dat niet geschreven kan worden, wordt gemeld met afsluitstatus 1 en blijft zoals het
was.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Vergelijken met </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>De cycli van een tweede persoon met die van de eerste tekenen</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Tweede persoon</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Typ een naam of kies een opgeslagen persoon</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Naam van de tweede persoon</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Naam van de tweede persoon, of een opgeslagen persoon</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Geboortedatum van de tweede persoon</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Naast elkaar</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>De curven van elke persoon apart getekend</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Gecombineerd</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Eén curve per cyclus: het gemiddelde van de waarden van beide personen</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Typ een geboortedatum om te vergelijken</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Kies een tweede persoon om te vergelijken</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>Naar agenda exporteren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-bestanden (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Elke kritieke dag van de periode en zijn soort</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Eerste dag</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>De eerste dag van de lijst</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>De laatste dag van de lijst, hoogstens tien jaar na de eerste</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>Naar agenda exporteren…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>De opgesomde dagen als iCalendar-bestand opslaan</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Kies een datum van %1 tot %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>Geen datum: typ hem als %1 of %2</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Getoonde dag</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>De dag waarop de grafiek gecentreerd is en waarover het rapport gaat</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Vorige dag (Alt+Links)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Terug naar vandaag (Alt+Home)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Volgende dag (Alt+Rechts)</translation>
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
        <translation>Bioritmemonitor</translation>
    </message>
    <message>
        <source>Today&apos;s biorhythm report in the notification area</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Bioritmerapport van vandaag in het systeemvak</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>bioritme;cycli;kritieke dagen;compatibiliteit;kalender;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Bioritmemonitor in het systeemvak</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>Trivane woont in het systeemvak, waar het pictogram de kleur aanneemt van de samenvatting van vandaag van uw bioritmecycli en op een kritieke dag een ruit toont. Het venster toont een grafiek van zeven cycli rond vandaag of een gekozen dag, het rapport van vandaag en de komende kritieke dagen; grafiek en rapport gaan vanzelf over naar de nieuwe dag.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Eén melding op het bureaublad op een kritieke dag</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Twee personen vergeleken, naast elkaar of gecombineerd, met hun compatibiliteit</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Kritieke dagen geëxporteerd naar een agendaprogramma als iCalendar-bestand</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Opgeslagen personen, geïmporteerd uit en geëxporteerd naar vCard-bestanden</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Lichte en donkere thema&apos;s en een palet dat geschikt is voor kleurenblinden</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Engels, Duits, Spaans, Portugees, Frans, Italiaans en Nederlands</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>Op de opdrachtregel schrijft het het rapport als HTML, JSON of PDF, tekent het de grafiek als PNG, JPEG, SVG of PDF, somt het kritieke dagen op als tekst, HTML, JSON of iCalendar-bestand, vergelijkt het twee personen, schrijft het één regel voor statusbalken en zoekt het de beste dagen van een groep personen.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Grafiek opslaan als &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Grafiek opslaan als &amp;JPEG...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Grafiek opslaan als &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Grafiek opslaan als PD&amp;F...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Rapport opslaan als &amp;HTML...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webpagina (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Rapport opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Not enough memory to draw the chart; no file was changed.</source>
        <translation>Niet genoeg geheugen om de grafiek te tekenen; er is geen bestand gewijzigd.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>Niet genoeg geheugen om het rapport te maken; er is geen bestand gewijzigd.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Kan niet afdrukken: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>TGroupModes</name>
    <message>
        <source>%1 %2 is not a whole number 1..%3</source>
        <translation>%1 %2 is geen geheel getal 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 is geen aantal dagen in 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>geen opgeslagen persoon heet %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>optie --best-days neemt --name en --birth in paren: er zijn %1 namen en %2 geboortedata gegeven</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>optie --best-days heeft personen nodig: geef --person NAME, of --name en --birth, voor elk lid</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>een groep telt hoogstens %1 personen, niet %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>optie --cycles noemt geen cyclus</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>Qt WebEngine is nodig om het rapport te tonen!</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>De browser van het rapport stopt steeds onverwacht. Hij wordt opnieuw gestart wanneer het rapport de volgende keer wordt getoond.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>De taal van de grafiek, het rapport en de kritieke dagen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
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
        <translation>&amp;Licht</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Donker</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Geschikt voor &amp;kleurenblinden</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thema</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Kleuren</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>optie %1 neemt geen waarde</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>optie %1 is twee keer gegeven</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>optie %1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>optie %1 gaat niet samen met %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
</context>
<context>
    <name>TParsers</name>
    <message>
        <source>year of %1 is outside 1..9999</source>
        <translation>het jaar van %1 ligt buiten 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>de maand van %1 ligt buiten 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>de datum %1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 is geen datum van de vorm YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 is geen moment van de vorm YYYY-MM-DDTHH:MM[:SS] en geen datum YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>het tijdstip van %1 bestaat niet</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>de periode %1 is niet een van 10, 15, ..., 365 dagen</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 is geen grootte van de vorm WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>de grootte %1 ligt in een richting buiten %2..%3</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>de schaal %1 is geen geheel getal 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>het thema %1 is niet light of dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>het palet %1 is niet classic of safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>de pagina %1 is niet a4 of letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>onbekende cyclus %1: geef 0..6 of een naam zoals Physical</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>de naam is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 is geen aantal dagen in 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>het formaat %1 is niet een van %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>de taal %1 is niet een van %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>vCard-bestanden (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Personen exporteren</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>het bestand %1 moet eindigen op .vcf of .json</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Personen importeren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Contacten (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>Personen &amp;importeren…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>De personen uit een vCard- of JSON-bestand opslaan</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>Personen e&amp;xporteren…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>De opgeslagen personen naar een vCard- of JSON-bestand schrijven</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Niets geïmporteerd: %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>het instellingenbestand is onbruikbaar</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>%1 geïmporteerd: %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Niet geëxporteerd: %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>er is geen persoon opgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>%n persoon geëxporteerd naar %1.</numerusform>
            <numerusform>%n personen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>het bestand %1 van %2 moet eindigen op .vcf of .json (of geef --format vcf of json)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 is groter dan 64 MiB: geen bestand met personen</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>kan %1 niet importeren: %2; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>het is geen JSON: %1 bij byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>het is geen JSON-bestand met personen: het heeft geen lijst &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>item %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 heeft geen naam</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 heeft een naam van meer dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 heeft geen geboortedatum van de vorm YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 noemt een persoon wiens item al eerder kwam</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 toegevoegd, %2 bijgewerkt, %3 ongewijzigd, %4 overgeslagen</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>optie %1 heeft --name nodig</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>optie --name heeft een naam nodig die niet leeg is</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>de naam is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>optie --add-person heeft --birth nodig</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>geen opgeslagen persoon heet %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Apparaatpixels per pixel: een scherpere afbeelding van dezelfde grafiek</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Schaal:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than %3 either way.</source>
        <translation>%1 × %2 pixels is in een richting meer dan %3.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Een tekening van %1 × %2 pixels, scherp op elk formaat.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Een afbeelding van %1 × %2 pixels.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>Melden op kritieke dagen</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Alles vergeten…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>er is een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>kan %1 niet schrijven: de map bestaat niet</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>kan %1 niet schrijven: de map is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>de eigenaar en de groep kunnen niet behouden blijven (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>de inhoud kon niet gemaakt worden</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>het bestand is zoals het was</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>er is geen bestand gemaakt</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>kan %1 niet schrijven: %2; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>kan het instellingenbestand %1 niet schrijven; het is zoals het was</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>het is geen instellingenbestand van Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>een opgeslagen persoon erin is beschadigd</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>het is niet bereikbaar</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet gelezen worden</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>het is geen tekst</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>het instellingenbestand %1 is onbruikbaar (%2) en kan niet opzij worden gezet</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>het instellingenbestand %1 was onbruikbaar (%2); het is bewaard als %3 en de instellingen beginnen opnieuw</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>het instellingenbestand %1 is onbruikbaar (%2); het is zoals het was</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Starten bij aanmelden: %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>optie --cycles noemt geen cyclus</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>optie --name heeft --birth ernaast nodig bij --status</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>optie --birth heeft --name ernaast nodig bij --status</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>geen persoon om iets over te zeggen: geef --person NAME, of --name en --birth, of sla een persoon op met --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Bioritmerapport van vandaag</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>Rapport van vandaag &amp;tonen</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1: a %2 today (%3)</source>
        <extracomment>The notification of a critical day: the person, the kind of day, the cycles.</extracomment>
        <translation>%1: vandaag een %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>regel %1 zet een regel voort die er niet is</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 heeft geen naam (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 heeft een lege naam (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 heeft een naam van meer dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 heeft geen verjaardag (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 noemt een persoon wiens kaart al eerder kwam</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>kaart %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>kaart %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 heeft een naam in de tekenset %2, die hier niet bekend is</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 heeft een naam die geen %2-tekst is</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 heeft de verjaardag %2, die geen jaar heeft</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 heeft de verjaardag %2, die geen datum van de vorm YYYYMMDD of YYYY-MM-DD is</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 heeft de verjaardag %2, die niet bestaat</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>het is geen vCard-bestand: het begint niet met BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>regel %1 staat buiten elke kaart</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>regel %1 is geen vCard-eigenschap</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>regel %1 begint een kaart binnen kaart %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>kaart %1 heeft geen END:VCARD: het bestand is afgebroken</translation>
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
        <translation>Trivane %1 toont de bioritmecycli van een persoon.

Typ een geboortedatum als %2 of als 1990-05-17 en druk op Enter.

Ctrl+S  de persoon opslaan
Alt+Links, Alt+Rechts  de dag ervoor, de dag erna
Alt+Home  terug naar vandaag
Ctrl+P  het open tabblad afdrukken
Esc, Ctrl+W  het venster verbergen
Ctrl+Q  afsluiten
Ctrl+Tab, Ctrl+Shift+Tab  volgend en vorig tabblad
F1  deze hulp</translation>
    </message>
</context>
</TS>
