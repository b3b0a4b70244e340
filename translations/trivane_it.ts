<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Apri l&apos;elenco di scelta</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Impostazioni del rapporto </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni del rapporto</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>&amp;Periodo di calcolo</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Periodo del grafico e dei rapporti (giorni)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Periodo di calcolo in giorni</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Cicli mostrati</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Spunta i cicli che il grafico mostra</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Grafico e rapporto</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cicli</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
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
        <translation>Tema, colori, notifiche, avvio all&apos;accesso, dimentica tutto, esci</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Salva la scheda aperta come file o stampala</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Salvato %1.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Dati della persona </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Dati della persona</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Nome </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Nome della persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Scrivi un nome o scegli una persona salvata</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>Data di &amp;nascita</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Salva la persona (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Elimina la persona</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Salva la persona</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Not saved: correct the birth date to save the person.</source>
        <translation>Non salvato: correggi la data di nascita per salvare la persona.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>Non salvato: scrivi un nome per salvare la persona.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>Non salvato: il file delle impostazioni non si può usare.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>Salvato %1, nato il %2.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Niente eliminato: scegli prima una persona salvata.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Niente eliminato: %1 non è una persona salvata.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>Eliminare la persona salvata ⁨%1⁩?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Eliminato %1.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>Dimenticare tutte le persone e le impostazioni salvate?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Tutte le persone e le impostazioni salvate sono state dimenticate.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Rapporto del bioritmo di oggi</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Spunta le persone salvate di cui cercare i giorni migliori</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>Il primo giorno dell&apos;intervallo</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Quanti giorni classificare a partire dal primo, al massimo %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Quanti dei giorni migliori elencare</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>I giorni migliori, il migliore per primo: il punteggio del gruppo e di ciascun membro</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Grafico del bioritmo</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Bioritmo di %1 il %2: nessun ciclo mostrato.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Bioritmo di %1 il %2: %3.</translation>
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
        <translation>l&apos;opzione %1 indica %2, che non è aperto</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>l&apos;opzione %1 indica %2, che non è aperto in scrittura</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>l&apos;opzione %1 richiede un nome di file</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>l&apos;opzione --second-name richiede --second</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>l&apos;opzione --combine richiede --second</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>la dimensione %1x%2 in scala %3 supera %4 pixel in un senso</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>una finestra di %1 giorni intorno al %2 comincia prima dell&apos;anno 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>il grafico va in un file, non in %1: indicane uno che termini in .png, .jpg, .jpeg, .svg o .pdf</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>il grafico %1 deve terminare in .png, .jpg, .jpeg, .svg o .pdf</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>l&apos;opzione --page richiede un grafico che termini in .pdf</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;opzione --cycles non indica alcun ciclo</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>l&apos;opzione --compat richiede --second</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>indica una sola tra --report, --chart, --critical, --compat, --people, --add-person e --remove-person</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>indica una sola tra --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people e --export-people</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>i %1 giorni dal %2 vanno oltre il 9999-12-31</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>una risposta è una tra --status, --report e --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>niente da fare: indica --report, --chart, --critical o --compat (vedi --help)</translation>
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
        <translation>Uso: trivane                          avvia il monitor del bioritmo nell&apos;area di
                                      notifica
     trivane --report [OPTIONS]       scrivi il rapporto del bioritmo di oggi ed esci
     trivane --chart FILE [OPTIONS]   disegna il grafico dei cicli della scheda Cicli
                                      ed esci; FILE termina in .png, .jpg, .jpeg, .svg
                                      o .pdf
     trivane --critical [OPTIONS]     elenca i giorni critici ed esci
     trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      confronta la persona con una seconda ed esci
     trivane --status [OPTIONS]       una riga per le barre di stato: il giorno di
                                      --person, di --name e --birth o della persona
                                      dell&apos;area di notifica
     trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      i giorni migliori di un gruppo da 1 a 20
                                      persone: nessun membro ha un giorno critico, il
                                      riepilogo medio è il più alto
     trivane --people [--format text|json]
                                      elenca le persone salvate ed esci
     trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      salva una persona (sostituendo quella con lo
                                      stesso nome)
     trivane --remove-person --name TEXT
                                      rimuovi una persona salvata
     trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      salva le persone di un file vCard o JSON
     trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      scrivi le persone salvate come vCard 4.0 o JSON

Le opzioni di ciascuna modalità:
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

Le opzioni:
  --name TEXT                         il nome della persona (predefinito &quot;Orvel&quot;);
                                      --status lo prende solo con --birth accanto
  --birth YYYY-MM-DD                  la data di nascita (predefinita: il giorno di
                                      --now)
  --person NAME                       il nome e la data di nascita di una persona
                                      salvata al posto di --name e --birth;
                                      --best-days prende membri di entrambi i tipi,
                                      ogni opzione tutte le volte che serve
  --now YYYY-MM-DD[THH:MM[:SS]]       il momento mostrato; una data da sola è l&apos;inizio
                                      di quel giorno (predefinito: l&apos;orologio)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  la lingua delle parole: inglese, tedesco,
                                      spagnolo, portoghese, francese, italiano o
                                      olandese (predefinita: la lingua del desktop se
                                      Trivane la offre, altrimenti l&apos;inglese)
  --output FILE                       scrivi in FILE invece che sull&apos;output standard;
                                      -, /dev/stdout, /dev/stderr, /dev/fd/N e
                                      /proc/self/fd/N scrivono su quel flusso aperto,
                                      accodando dove esso accoda
  --format FORMAT                     html (predefinito), json o pdf per --report;
                                      text (predefinito), html, json o ics per
                                      --critical; text (predefinito) o json per
                                      --compat; text (predefinito), json o waybar per
                                      --status; text (predefinito), json o ics per
                                      --best-days; text (predefinito: la data di
                                      nascita, una tabulazione, il nome) o json per
                                      --people; vcf o json per --import-people e
                                      --export-people (predefinito: secondo il
                                      suffisso del file)
  --theme light|dark                  i colori per una pagina chiara o scura
                                      (predefinito light): del grafico, del rapporto
                                      in html o pdf, dei giorni critici in html
  --palette classic|safe              i colori classici, o colori che restano distinti
                                      per occhi daltonici (predefinito classic): dove
                                      vale --theme, e il riepilogo di --status (lì
                                      predefiniti: quelli dell&apos;area di notifica)
  --cycles LIST                       i cicli, per numero 0..6 o nome inglese,
                                      separati da virgole (predefiniti 0,1,2: Fisico,
                                      Sensibilità, Intellettuale; per --status quelli
                                      dell&apos;area di notifica); una LIST vuota non ne
                                      mostra nessuno sul grafico ed è rifiutata
                                      altrove
  --from YYYY-MM-DD                   il primo giorno elencato (predefinito: il giorno
                                      di --now)
  --days N                            giorni elencati, 1..3660 per --critical e 1..366
                                      per --best-days (predefinito 30)
  --top K                             i K giorni migliori, 1..366 (predefinito 5)
  --period DAYS                       giorni mostrati, 10..365 a passi di 5
                                      (predefinito 30)
  --size WxH                          dimensioni dell&apos;immagine, 50..8192 in ogni senso
                                      (predefinite 800x400)
  --scale S                           disegna con S volte i pixel, 1..4, tutto in
                                      scala (predefinito 1); al massimo 8192 pixel in
                                      ogni senso
  --bw                                bianco e nero
  --second YYYY-MM-DD                 la data di nascita di una seconda persona: la
                                      persona con cui --compat confronta, o quella
                                      mostrata accanto sul grafico
  --second-name TEXT                  il nome della seconda persona
  --combine                           una curva per ciclo per le due persone insieme
  --page a4|letter                    un grafico PDF orizzontale su un foglio di carta
                                      invece che su una pagina della sua dimensione
                                      (un pixel vale 1/96 di pollice)

  -h, --help                          mostra questo testo
  -v, --version                       mostra la versione

Un file scritto compare intero o non compare affatto. Un input errato viene segnalato
sullo standard error con lo stato d&apos;uscita 2 e non modifica alcun file; un file che
non si può scrivere viene segnalato con lo stato d&apos;uscita 1 e resta com&apos;era.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Confronta con </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>Disegna i cicli di una seconda persona con quelli della prima</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Seconda persona</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Scrivi un nome o scegli una persona salvata</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Nome della seconda persona</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Nome della seconda persona, o una persona salvata</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Data di nascita della seconda persona</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Affiancati</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>Le curve di ciascuna persona disegnate a parte</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinati</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Una curva per ciclo: la media dei valori delle due persone</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Scrivi una data di nascita per confrontare</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Scegli una seconda persona da confrontare</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>Esporta nel calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>File iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Ogni giorno critico dell&apos;intervallo e il suo tipo</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primo giorno</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>Il primo giorno da elencare</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>L&apos;ultimo giorno da elencare, al massimo dieci anni dopo il primo</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>Esporta nel calendario…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>Salva i giorni elencati come file iCalendar</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Scegli una data dal %1 al %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>Non è una data: scrivila come %1 o %2</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Giorno mostrato</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>Il giorno su cui è centrato il grafico e a cui si riferisce il rapporto</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Giorno precedente (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Torna a oggi (Alt+Inizio)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Giorno successivo (Alt+Destra)</translation>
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
        <translation>Monitor del bioritmo</translation>
    </message>
    <message>
        <source>Today&apos;s biorhythm report in the notification area</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Rapporto del bioritmo di oggi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>bioritmo;cicli;giorni critici;compatibilità;calendario;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Monitor del bioritmo nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>Trivane vive nell&apos;area di notifica, dove la sua icona prende il colore del riepilogo di oggi dei tuoi cicli bioritmici e mostra un rombo in un giorno critico. La sua finestra mostra un grafico di sette cicli attorno a oggi o a un giorno qualsiasi, il rapporto di oggi e i prossimi giorni critici; il grafico e il rapporto passano da soli al nuovo giorno.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Una notifica sul desktop in un giorno critico</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Due persone a confronto, affiancate o combinate, con la loro compatibilità</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Giorni critici esportati in un programma di calendario come file iCalendar</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Persone salvate, importate da file vCard ed esportate in file vCard</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Temi chiaro e scuro e una tavolozza adatta ai daltonici</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Inglese, tedesco, spagnolo, portoghese, francese, italiano e olandese</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>Dalla riga di comando scrive il rapporto in HTML, JSON o PDF, disegna il grafico in PNG, JPEG, SVG o PDF, elenca i giorni critici come testo, HTML, JSON o file iCalendar, confronta due persone, scrive una riga per le barre di stato e trova i giorni migliori di un gruppo di persone.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Salva il grafico come &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Salva il grafico come &amp;JPEG...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Salva il grafico come &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Salva il grafico come PD&amp;F...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Salva il rapporto come &amp;HTML...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Pagina web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Salva il rapporto come P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Not enough memory to draw the chart; no file was changed.</source>
        <translation>Memoria insufficiente per disegnare il grafico; nessun file è stato modificato.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>Memoria insufficiente per creare il rapporto; nessun file è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Impossibile stampare: %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>TGroupModes</name>
    <message>
        <source>%1 %2 is not a whole number 1..%3</source>
        <translation>%1 %2 non è un numero intero 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 non è un numero di giorni in 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>nessuna persona salvata si chiama %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>l&apos;opzione --best-days prende --name e --birth a coppie: sono stati dati %1 nomi e %2 date di nascita</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>l&apos;opzione --best-days richiede delle persone: indica --person NAME, o --name e --birth, per ogni membro</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>un gruppo conta al massimo %1 persone, non %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;opzione --cycles non indica alcun ciclo</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>Qt WebEngine è necessario per mostrare il rapporto!</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>Il browser del rapporto continua a chiudersi inaspettatamente. Verrà riavviato la prossima volta che il rapporto sarà mostrato.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>La lingua del grafico, del rapporto e dei giorni critici</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>TLookMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatico</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classici</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Adatti ai &amp;daltonici</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Colori</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;opzione %1 non prende valori</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>l&apos;opzione %1 è data due volte</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>l&apos;opzione %1 non va con %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
</context>
<context>
    <name>TParsers</name>
    <message>
        <source>year of %1 is outside 1..9999</source>
        <translation>l&apos;anno di %1 è fuori da 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>il mese di %1 è fuori da 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>la data %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 non è una data della forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 non è un momento della forma YYYY-MM-DDTHH:MM[:SS] né una data YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>l&apos;ora di %1 non esiste</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>il periodo %1 non è uno di 10, 15, ..., 365 giorni</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 non è una dimensione della forma WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>la dimensione %1 è fuori da %2..%3 in un senso</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>la scala %1 non è un numero intero 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>il tema %1 non è né light né dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>la tavolozza %1 non è né classic né safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>la pagina %1 non è né a4 né letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>ciclo sconosciuto %1: indica 0..6 o un nome come Physical</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>il nome supera %1 caratteri</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 non è un numero di giorni in 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>il formato %1 non è uno tra %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>la lingua %1 non è una tra %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>File vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Esporta persone</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>il file %1 deve terminare in .vcf o .json</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importa persone</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Contatti (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>&amp;Importa persone…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>Salva le persone di un file vCard o JSON</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>E&amp;sporta persone…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>Scrivi le persone salvate in un file vCard o JSON</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Niente importato: %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>il file delle impostazioni non si può usare</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>Importato %1: %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Non esportato: %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>nessuna persona è salvata</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>Esportata %n persona in %1.</numerusform>
            <numerusform>Esportate %n persone in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>il file %1 di %2 deve terminare in .vcf o .json (o indica --format vcf o json)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 supera 64 MiB: non è un file di persone</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>impossibile importare %1: %2; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>non è JSON: %1 al byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>non è un file JSON di persone: non ha alcuna lista &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>la voce %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>la voce %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 non ha un nome</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 ha un nome di oltre %2 caratteri</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 non ha una data di nascita della forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 indica una persona la cui voce è già comparsa prima</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>saltata: %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 aggiunte, %2 aggiornate, %3 invariate, %4 saltate</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>l&apos;opzione %1 richiede --name</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>l&apos;opzione --name richiede un nome non vuoto</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>il nome supera %1 caratteri</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>l&apos;opzione --add-person richiede --birth</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>nessuna persona salvata si chiama %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Pixel del dispositivo per pixel: un&apos;immagine più nitida dello stesso grafico</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Scala:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than %3 either way.</source>
        <translation>%1 × %2 pixel superano %3 in un senso.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Un disegno di %1 × %2 pixel, nitido a ogni dimensione.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Un&apos;immagine di %1 × %2 pixel.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>Avvisa nei giorni critici</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Dimentica tutto…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>serve un nome di file</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>impossibile scrivere %1: la cartella non esiste</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>impossibile scrivere %1: la sua cartella non è scrivibile</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>non si possono mantenere il proprietario e il gruppo (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>non è stato possibile creare il contenuto</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>il file è com&apos;era</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>non è stato creato alcun file</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>impossibile scrivere %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>impossibile scrivere il file delle impostazioni %1; è com&apos;era</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>non è un file delle impostazioni di Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>una persona salvata al suo interno è danneggiata</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>non è raggiungibile</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>non è testo</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>il file delle impostazioni %1 non si può usare (%2) né mettere da parte</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>il file delle impostazioni %1 non si poteva usare (%2); è stato conservato come %3 e le impostazioni ripartono da capo</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>il file delle impostazioni %1 non si può usare (%2); è com&apos;era</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Avvia all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Avvio all&apos;accesso: %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;opzione --cycles non indica alcun ciclo</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>l&apos;opzione --name richiede --birth accanto con --status</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>l&apos;opzione --birth richiede --name accanto con --status</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>nessuna persona di cui parlare: indica --person NAME, o --name e --birth, o salva una persona con --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Rapporto del bioritmo di oggi</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>&amp;Mostra il rapporto di oggi</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1: a %2 today (%3)</source>
        <extracomment>The notification of a critical day: the person, the kind of day, the cycles.</extracomment>
        <translation>%1: oggi è un %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>la riga %1 continua una riga che non c&apos;è</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 non ha un nome (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 ha un nome vuoto (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 ha un nome di oltre %2 caratteri</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 non ha un compleanno (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 indica una persona la cui scheda è già comparsa prima</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>la scheda %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>la scheda %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 ha un nome nel set di caratteri %2, che qui non è noto</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 ha un nome che non è testo %2</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 ha il compleanno %2, che non ha l&apos;anno</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 ha il compleanno %2, che non è una data della forma YYYYMMDD o YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 ha il compleanno %2, che non esiste</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>non è un file vCard: non inizia con BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>la riga %1 è fuori da ogni scheda</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>la riga %1 non è una proprietà vCard</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>la riga %1 apre una scheda dentro la scheda %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>la scheda %1 non ha END:VCARD: il file è troncato</translation>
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
        <translation>Trivane %1 mostra i cicli del bioritmo di una persona.

Scrivi una data di nascita come %2 o come 1990-05-17, poi premi Invio.

Ctrl+S  salva la persona
Alt+Sinistra, Alt+Destra  il giorno prima, il giorno dopo
Alt+Inizio  torna a oggi
Ctrl+P  stampa la scheda aperta
Esc, Ctrl+W  nascondi la finestra
Ctrl+Q  esci
Ctrl+Tab, Ctrl+Maiusc+Tab  scheda successiva e precedente
F1  questo aiuto</translation>
    </message>
</context>
</TS>
