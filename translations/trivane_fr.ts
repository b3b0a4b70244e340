<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Ouvrir la liste de choix</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Paramètres du rapport </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>&amp;Période de calcul</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Période de l&apos;affichage et des rapports (jours)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Période de calcul en jours</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Cycles affichés</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Cochez les cycles que le graphique affiche</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Graphique et rapport</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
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
        <translation>Thème, couleurs, notifications, lancement à la connexion, tout oublier, quitter</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Enregistrer l&apos;onglet ouvert dans un fichier, ou l&apos;imprimer</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Données de la personne </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Données de la personne</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Nom </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Nom de la personne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Tapez un nom ou choisissez une personne enregistrée</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>Date de &amp;naissance</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Enregistrer la personne (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Supprimer la personne</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Enregistrer la personne</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not saved: correct the birth date to save the person.</source>
        <translation>Non enregistré : corrigez la date de naissance pour enregistrer la personne.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>Non enregistré : tapez un nom pour enregistrer la personne.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>Non enregistré : le fichier des réglages est inutilisable.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>%1, né le %2, enregistré.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Rien supprimé : choisissez d&apos;abord une personne enregistrée.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Rien supprimé : %1 n&apos;est pas une personne enregistrée.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>Supprimer la personne enregistrée ⁨%1⁩ ?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 supprimé.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>Oublier toutes les personnes et tous les réglages enregistrés ?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Toutes les personnes et tous les réglages enregistrés sont oubliés.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Rapport du biorythme du jour</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Cochez les personnes enregistrées dont chercher les meilleurs jours</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>Le premier jour de la période</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Combien de jours classer à partir du premier, au plus %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Combien des meilleurs jours lister</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>Les meilleurs jours, le meilleur d&apos;abord : le score du groupe et celui de chaque membre</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique du biorythme</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Biorythme de %1 le %2 : aucun cycle affiché.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Biorythme de %1 le %2 : %3.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The tray&apos;s tooltip: a cycle&apos;s name and its value, &quot;Physical: 75.74%&quot;.
----------
The chart&apos;s tooltip: a cycle&apos;s name and its value, &quot;Physical: 75.74%&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option %1 names %2, which is not open</source>
        <translation>l&apos;option %1 désigne %2, qui n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>l&apos;option %1 désigne %2, qui n&apos;est pas ouvert en écriture</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>l&apos;option %1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>l&apos;option --second-name demande --second</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>l&apos;option --combine demande --second</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>la taille %1x%2 à l&apos;échelle %3 dépasse %4 pixels dans un sens</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>une fenêtre de %1 jours autour du %2 commence avant l&apos;an 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>le graphique va dans un fichier, pas vers %1 : donnez-en un qui se termine par .png, .jpg, .jpeg, .svg ou .pdf</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>le graphique %1 doit se terminer par .png, .jpg, .jpeg, .svg ou .pdf</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>l&apos;option --page demande un graphique qui se termine par .pdf</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;option --cycles ne désigne aucun cycle</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>l&apos;option --compat demande --second</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>donnez une seule option parmi --report, --chart, --critical, --compat, --people, --add-person et --remove-person</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>donnez une seule option parmi --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people et --export-people</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>les %1 jours à partir du %2 dépassent le 9999-12-31</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>une réponse est l&apos;une de --status, --report et --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>rien à faire : donnez --report, --chart, --critical ou --compat (voir --help)</translation>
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
        <translation>Usage : trivane                       lancer le moniteur du biorythme dans la zone de
                                      notification
        trivane --report [OPTIONS]    écrire le rapport du biorythme du jour et
                                      quitter
        trivane --chart FILE [OPTIONS]
                                      tracer le graphique des cycles de l&apos;onglet
                                      Cycles et quitter ; FILE se termine par .png,
                                      .jpg, .jpeg, .svg ou .pdf
        trivane --critical [OPTIONS]  lister les jours critiques et quitter
        trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      comparer la personne avec une deuxième et
                                      quitter
        trivane --status [OPTIONS]    une ligne pour les barres d&apos;état : le jour de
                                      --person, de --name et --birth ou de la personne
                                      de la zone de notification
        trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      les meilleurs jours d&apos;un groupe de 1 à 20
                                      personnes : aucun membre n&apos;a de jour critique,
                                      le bilan moyen est le plus haut
        trivane --people [--format text|json]
                                      lister les personnes enregistrées et quitter
        trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      enregistrer une personne (en remplaçant celle du
                                      même nom)
        trivane --remove-person --name TEXT
                                      retirer une personne enregistrée
        trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      enregistrer les personnes d&apos;un fichier vCard ou
                                      JSON
        trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      écrire les personnes enregistrées en vCard 4.0
                                      ou JSON

Les options de chaque mode :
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

Les options :
  --name TEXT                         le nom de la personne (par défaut &quot;Orvel&quot;) ;
                                      --status ne le prend qu&apos;avec --birth à côté
  --birth YYYY-MM-DD                  la date de naissance (par défaut : le jour de
                                      --now)
  --person NAME                       le nom et la date de naissance d&apos;une personne
                                      enregistrée au lieu de --name et --birth ;
                                      --best-days prend des membres des deux sortes,
                                      chaque option autant de fois que nécessaire
  --now YYYY-MM-DD[THH:MM[:SS]]       le moment affiché, une date seule étant le début
                                      de ce jour (par défaut : l&apos;horloge)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  la langue des mots : anglais, allemand,
                                      espagnol, portugais, français, italien ou
                                      néerlandais (par défaut : la langue du bureau si
                                      Trivane la propose, sinon l&apos;anglais)
  --output FILE                       écrire dans FILE au lieu de la sortie standard ;
                                      -, /dev/stdout, /dev/stderr, /dev/fd/N et
                                      /proc/self/fd/N écrivent dans ce flux ouvert, en
                                      ajoutant là où il ajoute
  --format FORMAT                     html (par défaut), json ou pdf pour --report ;
                                      text (par défaut), html, json ou ics pour
                                      --critical ; text (par défaut) ou json pour
                                      --compat ; text (par défaut), json ou waybar
                                      pour --status ; text (par défaut), json ou ics
                                      pour --best-days ; text (par défaut : la date de
                                      naissance, une tabulation, le nom) ou json pour
                                      --people ; vcf ou json pour --import-people et
                                      --export-people (par défaut : selon le suffixe
                                      du fichier)
  --theme light|dark                  les couleurs pour une page claire ou sombre
                                      (par défaut light) : du graphique, du rapport en
                                      html ou pdf, des jours critiques en html
  --palette classic|safe              les couleurs classiques, ou des couleurs qui
                                      restent distinctes pour des yeux daltoniens
                                      (par défaut classic) : là où va --theme, et le
                                      bilan de --status (là, par défaut : celles de la
                                      zone de notification)
  --cycles LIST                       les cycles, par numéro 0..6 ou par nom anglais,
                                      séparés par des virgules (par défaut 0,1,2 :
                                      Physique, Sensibilité, Intellectuel ; pour
                                      --status, ceux de la zone de notification) ; une
                                      LIST vide n&apos;en affiche aucun sur le graphique et
                                      est refusée ailleurs
  --from YYYY-MM-DD                   le premier jour listé (par défaut : le jour de
                                      --now)
  --days N                            jours listés, 1..3660 pour --critical et 1..366
                                      pour --best-days (par défaut 30)
  --top K                             les K meilleurs jours, 1..366 (par défaut 5)
  --period DAYS                       jours affichés, 10..365 par pas de 5
                                      (par défaut 30)
  --size WxH                          taille de l&apos;image, 50..8192 dans chaque sens
                                      (par défaut 800x400)
  --scale S                           dessiner avec S fois plus de pixels, 1..4, tout
                                      mis à l&apos;échelle (par défaut 1) ; au plus 8192
                                      pixels dans chaque sens
  --bw                                noir et blanc
  --second YYYY-MM-DD                 la date de naissance d&apos;une deuxième personne :
                                      celle avec qui --compat compare, ou celle
                                      affichée à côté sur le graphique
  --second-name TEXT                  le nom de la deuxième personne
  --combine                           une courbe par cycle pour les deux personnes
                                      ensemble
  --page a4|letter                    un graphique PDF à l&apos;italienne sur une feuille
                                      de papier au lieu d&apos;une page à sa taille (un
                                      pixel valant 1/96 de pouce)

  -h, --help                          afficher ce texte
  -v, --version                       afficher la version

Un fichier écrit apparaît en entier ou pas du tout. Une entrée erronée est signalée
sur la sortie d&apos;erreur standard avec le code de sortie 2 et ne modifie aucun fichier ;
un fichier qui ne peut pas être écrit est signalé avec le code de sortie 1 et reste
tel qu&apos;il était.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Comparer avec </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>Tracer les cycles d&apos;une deuxième personne avec ceux de la première</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Deuxième personne</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Tapez un nom ou choisissez une personne enregistrée</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Nom de la deuxième personne</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Nom de la deuxième personne, ou une personne enregistrée</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Date de naissance de la deuxième personne</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>Les courbes de chaque personne tracées à part</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinés</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Une courbe par cycle : la moyenne des valeurs des deux personnes</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Tapez une date de naissance pour comparer</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Choisissez une deuxième personne à comparer</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>Exporter vers l&apos;agenda</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Chaque jour critique de la période et sa nature</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>Le premier jour à lister</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>Le dernier jour à lister, au plus dix ans après le premier</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>Exporter vers l&apos;agenda…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>Enregistrer les jours listés dans un fichier iCalendar</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Choisissez une date du %1 au %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>Ce n&apos;est pas une date : tapez-la sous la forme %1 ou %2</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Jour affiché</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>Le jour sur lequel le graphique est centré et dont traite le rapport</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Jour précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Retour à aujourd&apos;hui (Alt+Début)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Jour suivant (Alt+Droite)</translation>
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
        <translation>Moniteur de biorythme</translation>
    </message>
    <message>
        <source>Today&apos;s biorhythm report in the notification area</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Rapport du biorythme du jour dans la zone de notification</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>biorythme;cycles;jours critiques;compatibilité;calendrier;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Moniteur de biorythme dans la zone de notification</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>Trivane réside dans la zone de notification, où son icône prend la couleur du résumé du jour de vos cycles biorythmiques et affiche un losange les jours critiques. Sa fenêtre affiche un graphique de sept cycles autour d&apos;aujourd&apos;hui ou de n&apos;importe quel jour choisi, le rapport du jour et les prochains jours critiques ; le graphique et le rapport passent d&apos;eux-mêmes au nouveau jour.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Une notification sur le bureau les jours critiques</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Deux personnes comparées, côte à côte ou combinées, avec leur compatibilité</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Jours critiques exportés vers un logiciel d&apos;agenda sous forme de fichier iCalendar</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Personnes enregistrées, importées depuis des fichiers vCard et exportées vers eux</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Thèmes clair et sombre et une palette adaptée aux daltoniens</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Anglais, allemand, espagnol, portugais, français, italien et néerlandais</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>En ligne de commande, il écrit le rapport en HTML, JSON ou PDF, dessine le graphique en PNG, JPEG, SVG ou PDF, liste les jours critiques en texte, HTML, JSON ou fichier iCalendar, compare deux personnes, écrit une ligne pour les barres d&apos;état et trouve les meilleurs jours d&apos;un groupe de personnes.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Enregistrer le graphique en &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Enregistrer le graphique en &amp;JPEG...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Enregistrer le graphique en &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Enregistrer le graphique en PD&amp;F...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Enregistrer le rapport en &amp;HTML...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Page web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Enregistrer le rapport en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Not enough memory to draw the chart; no file was changed.</source>
        <translation>Pas assez de mémoire pour tracer le graphique ; aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>Pas assez de mémoire pour établir le rapport ; aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TGroupModes</name>
    <message>
        <source>%1 %2 is not a whole number 1..%3</source>
        <translation>%1 %2 n&apos;est pas un nombre entier 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 n&apos;est pas un nombre de jours dans 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>aucune personne enregistrée ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>l&apos;option --best-days prend --name et --birth par paires : %1 noms et %2 dates de naissance ont été donnés</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>l&apos;option --best-days demande des personnes : donnez --person NAME, ou --name et --birth, pour chaque membre</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>un groupe compte au plus %1 personnes, pas %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;option --cycles ne désigne aucun cycle</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>Qt WebEngine est nécessaire pour afficher le rapport !</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>Le navigateur du rapport s&apos;arrête sans cesse de manière inattendue. Il sera relancé la prochaine fois que le rapport s&apos;affichera.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>La langue du graphique, du rapport et des jours critiques</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TLookMenu</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classiques</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Adaptées aux &amp;daltoniens</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Couleurs</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>l&apos;option %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>l&apos;option %1 ne va pas avec %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
</context>
<context>
    <name>TParsers</name>
    <message>
        <source>year of %1 is outside 1..9999</source>
        <translation>l&apos;année de %1 est hors de 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>le mois de %1 est hors de 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>la date %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 n&apos;est pas une date de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 n&apos;est ni un moment de la forme YYYY-MM-DDTHH:MM[:SS] ni une date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>l&apos;heure de %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>la période %1 n&apos;est pas l&apos;une de 10, 15, ..., 365 jours</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 n&apos;est pas une taille de la forme WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>la taille %1 est hors de %2..%3 dans un sens</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>l&apos;échelle %1 n&apos;est pas un nombre entier 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>le thème %1 n&apos;est ni light ni dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>la palette %1 n&apos;est ni classic ni safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>la page %1 n&apos;est ni a4 ni letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>cycle inconnu %1 : donnez 0..6 ou un nom comme Physical</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 n&apos;est pas un nombre de jours dans 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>le format %1 n&apos;est pas l&apos;un de %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>la langue %1 n&apos;est pas l&apos;une de %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Exporter des personnes</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>le fichier %1 doit se terminer par .vcf ou .json</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importer des personnes</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Contacts (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>&amp;Importer des personnes…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>Enregistrer les personnes d&apos;un fichier vCard ou JSON</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>E&amp;xporter des personnes…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>Écrire les personnes enregistrées dans un fichier vCard ou JSON</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Rien importé : %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>le fichier des réglages est inutilisable</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>%1 importé : %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Non exporté : %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>aucune personne n&apos;est enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>%n personne exportée vers %1.</numerusform>
            <numerusform>%n personnes exportées vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>le fichier %1 de %2 doit se terminer par .vcf ou .json (ou donnez --format vcf ou json)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 dépasse 64 Mio : ce n&apos;est pas un fichier de personnes</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>impossible d&apos;importer %1 : %2 ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>ce n&apos;est pas du JSON : %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>ce n&apos;est pas un fichier JSON de personnes : il n&apos;a pas de liste &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>l&apos;entrée %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>l&apos;entrée %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 a un nom de plus de %2 caractères</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 n&apos;a pas de date de naissance de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 désigne une personne dont l&apos;entrée est venue avant</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignorée : %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 ajoutées, %2 mises à jour, %3 inchangées, %4 ignorées</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>l&apos;option %1 demande --name</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>l&apos;option --name demande un nom qui ne soit pas vide</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>l&apos;option --add-person demande --birth</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>aucune personne enregistrée ne s&apos;appelle %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Pixels de l&apos;appareil par pixel : une image plus nette du même graphique</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than %3 either way.</source>
        <translation>%1 × %2 pixels, c&apos;est plus de %3 dans un sens.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Un dessin de %1 × %2 pixels, net à toute taille.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Une image de %1 × %2 pixels.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>Avertir les jours critiques</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Tout oublier…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>un nom de fichier est nécessaire</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>impossible d&apos;écrire %1 : le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>impossible d&apos;écrire %1 : son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>son propriétaire et son groupe ne peuvent pas être gardés (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>le contenu n&apos;a pas pu être fait</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>le fichier est tel qu&apos;il était</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>aucun fichier n&apos;a été créé</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>impossible d&apos;écrire %1 : %2 ; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>impossible d&apos;écrire le fichier des réglages %1 ; il est tel qu&apos;il était</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>ce n&apos;est pas un fichier de réglages de Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>une personne enregistrée y est abîmée</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>il est inaccessible</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>le fichier des réglages %1 est inutilisable (%2) et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>le fichier des réglages %1 était inutilisable (%2) ; il a été gardé sous le nom %3 et les réglages repartent de zéro</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>le fichier des réglages %1 est inutilisable (%2) ; il est tel qu&apos;il était</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Lancer à la &amp;connexion</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Lancement à la connexion : %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>l&apos;option --cycles ne désigne aucun cycle</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>l&apos;option --name demande --birth à côté avec --status</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>l&apos;option --birth demande --name à côté avec --status</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>aucune personne dont parler : donnez --person NAME, ou --name et --birth, ou enregistrez une personne avec --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Rapport du biorythme du jour</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>&amp;Afficher le rapport du jour</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1: a %2 today (%3)</source>
        <extracomment>The notification of a critical day: the person, the kind of day, the cycles.</extracomment>
        <translation>%1 : aujourd&apos;hui, un %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>la ligne %1 prolonge une ligne qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 n&apos;a pas de nom (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 a un nom vide (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 a un nom de plus de %2 caractères</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 n&apos;a pas d&apos;anniversaire (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 désigne une personne dont la carte est venue avant</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>la carte %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>la carte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 a un nom dans le jeu de caractères %2, inconnu ici</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 a un nom qui n&apos;est pas du texte %2</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 a l&apos;anniversaire %2, qui n&apos;a pas d&apos;année</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 a l&apos;anniversaire %2, qui n&apos;est pas une date de la forme YYYYMMDD ou YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 a l&apos;anniversaire %2, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>ce n&apos;est pas un fichier vCard : il ne commence pas par BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>la ligne %1 est hors de toute carte</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>la ligne %1 n&apos;est pas une propriété vCard</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>la ligne %1 commence une carte dans la carte %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>la carte %1 n&apos;a pas de END:VCARD : le fichier est tronqué</translation>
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
        <translation>Trivane %1 affiche les cycles du biorythme d&apos;une personne.

Tapez une date de naissance sous la forme %2 ou 1990-05-17, puis appuyez sur Entrée.

Ctrl+S  enregistrer la personne
Alt+Gauche, Alt+Droite  la veille, le lendemain
Alt+Début  retour à aujourd&apos;hui
Ctrl+P  imprimer l&apos;onglet ouvert
Échap, Ctrl+W  masquer la fenêtre
Ctrl+Q  quitter
Ctrl+Tab, Ctrl+Maj+Tab  onglet suivant et précédent
F1  cette aide</translation>
    </message>
</context>
</TS>
