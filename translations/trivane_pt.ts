<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Abrir a lista de opções</translation>
    </message>
</context>
<context>
    <name>TBMonitor</name>
    <message>
        <source> Report Settings </source>
        <translation> Definições do relatório </translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Definições do relatório</translation>
    </message>
    <message>
        <source>Calculation &amp;Period</source>
        <translation>&amp;Período de cálculo</translation>
    </message>
    <message>
        <source>Period for a display and reports (days)</source>
        <translation>Período do gráfico e dos relatórios (dias)</translation>
    </message>
    <message>
        <source>Calculation period in days</source>
        <translation>Período de cálculo em dias</translation>
    </message>
    <message>
        <source>Cycles shown</source>
        <translation>Ciclos mostrados</translation>
    </message>
    <message>
        <source>Tick the cycles the chart shows</source>
        <translation>Marque os ciclos que o gráfico mostra</translation>
    </message>
    <message>
        <source>Chart and report</source>
        <translation>Gráfico e relatório</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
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
        <translation>Tema, cores, notificações, iniciar com a sessão, esquecer tudo, sair</translation>
    </message>
    <message>
        <source>Save the open tab as a file, or print it</source>
        <translation>Guardar o separador aberto como ficheiro ou imprimi-lo</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Guardado %1.</translation>
    </message>
    <message>
        <source> Person Data </source>
        <translation> Dados pessoais </translation>
    </message>
    <message>
        <source>Person Data</source>
        <translation>Dados pessoais</translation>
    </message>
    <message>
        <source>&amp;Name </source>
        <translation>&amp;Nome </translation>
    </message>
    <message>
        <source>Person name</source>
        <translation>Nome da pessoa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type a name, or choose a saved person</source>
        <translation>Escreva um nome ou escolha uma pessoa guardada</translation>
    </message>
    <message>
        <source>&amp;Birth Date</source>
        <translation>Data de &amp;nascimento</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save person (Ctrl+S)</source>
        <translation>Guardar a pessoa (Ctrl+S)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Apagar a pessoa</translation>
    </message>
    <message>
        <source>Save person</source>
        <translation>Guardar a pessoa</translation>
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
        <translation>Não guardado: corrija a data de nascimento para guardar a pessoa.</translation>
    </message>
    <message>
        <source>Not saved: type a name to save the person.</source>
        <translation>Não guardado: escreva um nome para guardar a pessoa.</translation>
    </message>
    <message>
        <source>Not saved: the settings file cannot be used.</source>
        <translation>Não guardado: o ficheiro de definições não pode ser usado.</translation>
    </message>
    <message>
        <source>Saved %1, born %2.</source>
        <translation>Guardado %1, nascido a %2.</translation>
    </message>
    <message>
        <source>Nothing deleted: choose a saved person first.</source>
        <translation>Nada apagado: escolha primeiro uma pessoa guardada.</translation>
    </message>
    <message>
        <source>Nothing deleted: %1 is not a saved person.</source>
        <translation>Nada apagado: %1 não é uma pessoa guardada.</translation>
    </message>
    <message>
        <source>Delete the saved person ⁨%1⁩?</source>
        <translation>Apagar a pessoa guardada ⁨%1⁩?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Apagado %1.</translation>
    </message>
    <message>
        <source>Forget every saved person and setting?</source>
        <translation>Esquecer todas as pessoas e definições guardadas?</translation>
    </message>
    <message>
        <source>Every saved person and setting is forgotten.</source>
        <translation>Todas as pessoas e definições guardadas foram esquecidas.</translation>
    </message>
    <message>
        <source>Today&apos;s Biorhythm Report</source>
        <translation>Relatório do biorritmo de hoje</translation>
    </message>
</context>
<context>
    <name>TBestDaysPart</name>
    <message>
        <source>Tick the saved people whose best days to find</source>
        <translation>Marque as pessoas guardadas cujos melhores dias quer procurar</translation>
    </message>
    <message>
        <source>The first day of the span</source>
        <translation>O primeiro dia do intervalo</translation>
    </message>
    <message>
        <source>How many days from the first on to rank, at most %1</source>
        <translation>Quantos dias a partir do primeiro se classificam, no máximo %1</translation>
    </message>
    <message>
        <source>How many of the best days to list</source>
        <translation>Quantos dos melhores dias se listam</translation>
    </message>
    <message>
        <source>The best days, best first: the group&apos;s score and each member&apos;s</source>
        <translation>Os melhores dias, o melhor primeiro: a pontuação do grupo e a de cada membro</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Gráfico do biorritmo</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: no cycle shown.</source>
        <translation>Biorritmo de %1 a %2: nenhum ciclo mostrado.</translation>
    </message>
    <message>
        <source>Biorhythm of %1 on %2: %3.</source>
        <translation>Biorritmo de %1 a %2: %3.</translation>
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
        <translation>a opção %1 indica %2, que não está aberto</translation>
    </message>
    <message>
        <source>option %1 names %2, which is not open for writing</source>
        <translation>a opção %1 indica %2, que não está aberto para escrita</translation>
    </message>
    <message>
        <source>option %1 needs a file name</source>
        <translation>a opção %1 precisa de um nome de ficheiro</translation>
    </message>
    <message>
        <source>option --second-name needs --second</source>
        <translation>a opção --second-name precisa de --second</translation>
    </message>
    <message>
        <source>option --combine needs --second</source>
        <translation>a opção --combine precisa de --second</translation>
    </message>
    <message>
        <source>size %1x%2 at scale %3 is more than %4 pixels each way</source>
        <translation>o tamanho %1x%2 à escala %3 excede %4 píxeis num dos sentidos</translation>
    </message>
    <message>
        <source>a window of %1 days around %2 starts before the year 1</source>
        <translation>uma janela de %1 dias em torno de %2 começa antes do ano 1</translation>
    </message>
    <message>
        <source>the chart goes to a file, not to %1: give one that ends in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>o gráfico vai para um ficheiro, não para %1: indique um que termine em .png, .jpg, .jpeg, .svg ou .pdf</translation>
    </message>
    <message>
        <source>the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf</source>
        <translation>o gráfico %1 tem de terminar em .png, .jpg, .jpeg, .svg ou .pdf</translation>
    </message>
    <message>
        <source>option --page needs a chart that ends in .pdf</source>
        <translation>a opção --page precisa de um gráfico que termine em .pdf</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>a opção --cycles não indica nenhum ciclo</translation>
    </message>
    <message>
        <source>option --compat needs --second</source>
        <translation>a opção --compat precisa de --second</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person and --remove-person</source>
        <translation>indique só uma de --report, --chart, --critical, --compat, --people, --add-person e --remove-person</translation>
    </message>
    <message>
        <source>give only one of --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people and --export-people</source>
        <translation>indique só uma de --report, --chart, --critical, --compat, --people, --add-person, --remove-person, --status, --best-days, --import-people e --export-people</translation>
    </message>
    <message>
        <source>the %1 days from %2 run past 9999-12-31</source>
        <translation>os %1 dias a partir de %2 passam de 9999-12-31</translation>
    </message>
    <message>
        <source>an answer is one of --status, --report and --critical</source>
        <translation>uma resposta é uma de --status, --report e --critical</translation>
    </message>
    <message>
        <source>nothing to do: give --report, --chart, --critical or --compat (see --help)</source>
        <translation>nada a fazer: indique --report, --chart, --critical ou --compat (veja --help)</translation>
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
        <translation>Uso: trivane                          iniciar o monitor do biorritmo na área de
                                      notificação
     trivane --report [OPTIONS]       escrever o relatório do biorritmo de hoje e sair
     trivane --chart FILE [OPTIONS]   desenhar o gráfico dos ciclos do separador
                                      Ciclos e sair; FILE termina em .png, .jpg,
                                      .jpeg, .svg ou .pdf
     trivane --critical [OPTIONS]     listar os dias críticos e sair
     trivane --compat --second YYYY-MM-DD [OPTIONS]
                                      comparar a pessoa com uma segunda e sair
     trivane --status [OPTIONS]       uma linha para barras de estado: o dia de
                                      --person, de --name e --birth ou da pessoa da
                                      área de notificação
     trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]
                                      os melhores dias de um grupo de 1 a 20 pessoas:
                                      nenhum membro tem um dia crítico e o resumo
                                      médio é o mais alto
     trivane --people [--format text|json]
                                      listar as pessoas guardadas e sair
     trivane --add-person --name TEXT --birth YYYY-MM-DD
                                      guardar uma pessoa (substituindo outra com o
                                      mesmo nome)
     trivane --remove-person --name TEXT
                                      remover uma pessoa guardada
     trivane --import-people FILE.vcf|FILE.json [--format vcf|json]
                                      guardar as pessoas de um ficheiro vCard ou JSON
     trivane --export-people FILE.vcf|FILE.json [--format vcf|json]
                                      escrever as pessoas guardadas como vCard 4.0 ou
                                      JSON

As opções que cada modo aceita:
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

As opções:
  --name TEXT                         o nome da pessoa (predefinido &quot;Orvel&quot;); --status
                                      só o aceita com --birth ao lado
  --birth YYYY-MM-DD                  a data de nascimento (predefinida: o dia de
                                      --now)
  --person NAME                       o nome e a data de nascimento de uma pessoa
                                      guardada em vez de --name e --birth; --best-days
                                      aceita membros dos dois tipos, cada opção tantas
                                      vezes quantas for preciso
  --now YYYY-MM-DD[THH:MM[:SS]]       o momento mostrado; uma data sozinha é o início
                                      desse dia (predefinido: o relógio)
  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  o idioma das palavras: inglês, alemão, espanhol,
                                      português, francês, italiano ou neerlandês
                                      (predefinido: o idioma do ambiente de trabalho
                                      se o Trivane o tiver; senão, inglês)
  --output FILE                       escrever em FILE em vez da saída padrão; -,
                                      /dev/stdout, /dev/stderr, /dev/fd/N e
                                      /proc/self/fd/N escrevem nesse fluxo aberto,
                                      acrescentando onde ele acrescenta
  --format FORMAT                     html (predefinido), json ou pdf para --report;
                                      text (predefinido), html, json ou ics para
                                      --critical; text (predefinido) ou json para
                                      --compat; text (predefinido), json ou waybar
                                      para --status; text (predefinido), json ou ics
                                      para --best-days; text (predefinido: a data de
                                      nascimento, uma tabulação, o nome) ou json para
                                      --people; vcf ou json para --import-people e
                                      --export-people (predefinido: pela extensão do
                                      ficheiro)
  --theme light|dark                  as cores para uma página clara ou escura
                                      (predefinido light): do gráfico, do relatório em
                                      html ou pdf, dos dias críticos em html
  --palette classic|safe              as cores clássicas, ou cores que se distinguem
                                      também para olhos daltónicos (predefinido
                                      classic): onde --theme atua, e o resumo de
                                      --status (aí predefinidas: as da área de
                                      notificação)
  --cycles LIST                       os ciclos, por número 0..6 ou nome inglês,
                                      separados por vírgulas (predefinidos 0,1,2:
                                      Físico, Sensibilidade, Intelectual; para
                                      --status, os da área de notificação); uma LIST
                                      vazia não mostra nenhum no gráfico e é recusada
                                      nos outros modos
  --from YYYY-MM-DD                   o primeiro dia listado (predefinido: o dia de
                                      --now)
  --days N                            dias listados, 1..3660 para --critical e 1..366
                                      para --best-days (predefinido 30)
  --top K                             os K melhores dias, 1..366 (predefinido 5)
  --period DAYS                       dias mostrados, 10..365 de 5 em 5 (predefinido
                                      30)
  --size WxH                          tamanho da imagem, 50..8192 em cada sentido
                                      (predefinido 800x400)
  --scale S                           desenhar com S vezes os píxeis, 1..4, tudo à
                                      escala (predefinido 1); no máximo 8192 píxeis em
                                      cada sentido
  --bw                                preto e branco
  --second YYYY-MM-DD                 a data de nascimento de uma segunda pessoa: a
                                      pessoa com quem --compat compara, ou a que se
                                      mostra ao lado no gráfico
  --second-name TEXT                  o nome da segunda pessoa
  --combine                           uma curva por ciclo para as duas pessoas juntas
  --page a4|letter                    um gráfico PDF numa folha de papel na horizontal
                                      em vez de numa página do seu tamanho (um píxel é
                                      1/96 de polegada)

  -h, --help                          mostrar este texto
  -v, --version                       mostrar a versão

Um ficheiro escrito aparece inteiro ou não aparece. Uma entrada errada é indicada na
saída de erro padrão com o estado de saída 2 e não altera nenhum ficheiro; um ficheiro
que não pode ser escrito é indicado com o estado de saída 1 e fica como estava.
</translation>
    </message>
</context>
<context>
    <name>TCompareBar</name>
    <message>
        <source> Compare with </source>
        <translation> Comparar com </translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Draw a second person&apos;s cycles with the first person&apos;s</source>
        <translation>Desenhar os ciclos de uma segunda pessoa com os da primeira</translation>
    </message>
    <message>
        <source>Second person</source>
        <translation>Segunda pessoa</translation>
    </message>
    <message>
        <source>Type a name or choose a saved person</source>
        <translation>Escreva um nome ou escolha uma pessoa guardada</translation>
    </message>
    <message>
        <source>Second person&apos;s name</source>
        <translation>Nome da segunda pessoa</translation>
    </message>
    <message>
        <source>Second person&apos;s name, or a saved person</source>
        <translation>Nome da segunda pessoa, ou uma pessoa guardada</translation>
    </message>
    <message>
        <source>Second person&apos;s birth date</source>
        <translation>Data de nascimento da segunda pessoa</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Each person&apos;s curves drawn on their own</source>
        <translation>As curvas de cada pessoa desenhadas à parte</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinados</translation>
    </message>
    <message>
        <source>One curve per cycle: the mean of the two people&apos;s values</source>
        <translation>Uma curva por ciclo: a média dos valores das duas pessoas</translation>
    </message>
    <message>
        <source>Type a birth date to compare</source>
        <translation>Escreva uma data de nascimento para comparar</translation>
    </message>
    <message>
        <source>Choose a second person to compare</source>
        <translation>Escolha uma segunda pessoa para comparar</translation>
    </message>
</context>
<context>
    <name>TCriticalPage</name>
    <message>
        <source>Export to calendar</source>
        <translation>Exportar para o calendário</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Ficheiros iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Each critical day of the span and its kind</source>
        <translation>Cada dia crítico do intervalo e o seu tipo</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>The first day to list</source>
        <translation>O primeiro dia da lista</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>The last day to list, at most ten years after the first</source>
        <translation>O último dia da lista, no máximo dez anos depois do primeiro</translation>
    </message>
    <message>
        <source>Export to calendar…</source>
        <translation>Exportar para o calendário…</translation>
    </message>
    <message>
        <source>Save the listed days as an iCalendar file</source>
        <translation>Guardar os dias da lista como ficheiro iCalendar</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Choose a date from %1 to %2</source>
        <translation>Escolha uma data de %1 a %2</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2</source>
        <translation>Não é uma data: escreva-a como %1 ou %2</translation>
    </message>
</context>
<context>
    <name>TDayControl</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Dia mostrado</translation>
    </message>
    <message>
        <source>The day the chart is centred on and the report is for</source>
        <translation>O dia em que o gráfico se centra e a que o relatório se refere</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Dia anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Voltar a hoje (Alt+Início)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Dia seguinte</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Dia seguinte (Alt+Direita)</translation>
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
        <translation>Relatório do biorritmo de hoje na área de notificação</translation>
    </message>
    <message>
        <source>biorhythm;cycles;critical days;compatibility;calendar;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon, the last one too; no spaces around the semicolons.</extracomment>
        <translation>biorritmo;ciclos;dias críticos;compatibilidade;calendário;</translation>
    </message>
    <message>
        <source>Biorhythm monitor in the notification area</source>
        <extracomment>The one line software centres show under the program&apos;s name.</extracomment>
        <translation>Monitor de biorritmo na área de notificação</translation>
    </message>
    <message>
        <source>Trivane lives in the notification area, where its icon takes the colour of today&apos;s summary of your biorhythm cycles and shows a diamond on a critical day. Its window shows a chart of seven cycles around today or any chosen day, today&apos;s report and the critical days ahead; the chart and the report move on to the new day by themselves.</source>
        <translation>O Trivane vive na área de notificação, onde o seu ícone toma a cor do resumo de hoje dos seus ciclos de biorritmo e mostra um losango num dia crítico. A sua janela mostra um gráfico de sete ciclos em torno de hoje ou de qualquer dia escolhido, o relatório de hoje e os próximos dias críticos; o gráfico e o relatório passam sozinhos para o novo dia.</translation>
    </message>
    <message>
        <source>One desktop notification on a critical day</source>
        <translation>Uma notificação no ambiente de trabalho num dia crítico</translation>
    </message>
    <message>
        <source>Two people compared, side by side or combined, with their compatibility</source>
        <translation>Duas pessoas comparadas, lado a lado ou combinadas, com a sua compatibilidade</translation>
    </message>
    <message>
        <source>Critical days exported to a calendar program as an iCalendar file</source>
        <translation>Dias críticos exportados para um programa de calendário como ficheiro iCalendar</translation>
    </message>
    <message>
        <source>Saved people, imported from and exported to vCard files</source>
        <translation>Pessoas guardadas, importadas de ficheiros vCard e exportadas para eles</translation>
    </message>
    <message>
        <source>Light and dark themes and a colour-blind-safe palette</source>
        <translation>Temas claro e escuro e uma paleta adequada a daltónicos</translation>
    </message>
    <message>
        <source>English, German, Spanish, Portuguese, French, Italian and Dutch</source>
        <translation>Inglês, alemão, espanhol, português, francês, italiano e neerlandês</translation>
    </message>
    <message>
        <source>From the command line it writes the report as HTML, JSON or PDF, draws the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, JSON or an iCalendar file, compares two people, writes one line for status bars and finds the best days of a group of people.</source>
        <translation>Na linha de comandos escreve o relatório em HTML, JSON ou PDF, desenha o gráfico em PNG, JPEG, SVG ou PDF, lista os dias críticos como texto, HTML, JSON ou ficheiro iCalendar, compara duas pessoas, escreve uma linha para barras de estado e procura os melhores dias de um grupo de pessoas.</translation>
    </message>
</context>
<context>
    <name>TExportMenu</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Quer substituí-lo?</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Guardar o gráfico como &amp;PNG...</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;JPEG...</source>
        <translation>Guardar o gráfico como &amp;JPEG...</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG...</source>
        <translation>Guardar o gráfico como &amp;SVG...</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as PD&amp;F...</source>
        <translation>Guardar o gráfico como PD&amp;F...</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Report as &amp;HTML...</source>
        <translation>Guardar o relatório como &amp;HTML...</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Guardar o relatório como P&amp;DF...</translation>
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
        <translation>Não há memória suficiente para desenhar o gráfico; nenhum ficheiro foi alterado.</translation>
    </message>
    <message>
        <source>Not enough memory to make the report; no file was changed.</source>
        <translation>Não há memória suficiente para fazer o relatório; nenhum ficheiro foi alterado.</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <translation>Não é possível imprimir: %1</translation>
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
        <translation>%1 %2 não é um número inteiro 1..%3</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 não é um número de dias em 1..%2</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>nenhuma pessoa guardada se chama %1</translation>
    </message>
    <message>
        <source>option --best-days takes --name and --birth in pairs: %1 names and %2 birth dates were given</source>
        <translation>a opção --best-days aceita --name e --birth aos pares: foram dados %1 nomes e %2 datas de nascimento</translation>
    </message>
    <message>
        <source>option --best-days needs people: give --person NAME, or --name and --birth, for each member</source>
        <translation>a opção --best-days precisa de pessoas: indique --person NAME, ou --name e --birth, para cada membro</translation>
    </message>
    <message>
        <source>a group holds at most %1 people, not %2</source>
        <translation>um grupo tem no máximo %1 pessoas, não %2</translation>
    </message>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>a opção --cycles não indica nenhum ciclo</translation>
    </message>
</context>
<context>
    <name>TIEPanel</name>
    <message>
        <source>Qt WebEngine is required to show the report!</source>
        <translation>É necessário o Qt WebEngine para mostrar o relatório!</translation>
    </message>
    <message>
        <source>The report&apos;s browser keeps ending unexpectedly. It is started again the next time the report is shown.</source>
        <translation>O navegador do relatório termina repetidamente de forma inesperada. Será iniciado de novo da próxima vez que o relatório for mostrado.</translation>
    </message>
</context>
<context>
    <name>TLanguageBox</name>
    <message>
        <source>The language of the chart, the report and the critical days</source>
        <translation>O idioma do gráfico, do relatório e dos dias críticos</translation>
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
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássicas</translation>
    </message>
    <message>
        <source>Colour-&amp;blind safe</source>
        <translation>Adequadas a &amp;daltónicos</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Cores</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>option %1 takes no value</source>
        <translation>a opção %1 não leva valor</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>a opção %1 foi dada duas vezes</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>option %1 does not go with %2</source>
        <translation>a opção %1 não vai com %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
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
        <translation>o ano de %1 está fora de 1..9999</translation>
    </message>
    <message>
        <source>month of %1 is outside 1..12</source>
        <translation>o mês de %1 está fora de 1..12</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>a data %1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD</source>
        <translation>%1 não é uma data da forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD</source>
        <translation>%1 não é um momento da forma YYYY-MM-DDTHH:MM[:SS] nem uma data YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the time of %1 does not exist</source>
        <translation>a hora de %1 não existe</translation>
    </message>
    <message>
        <source>period %1 is not one of 10, 15, ..., 365 days</source>
        <translation>o período %1 não é um de 10, 15, ..., 365 dias</translation>
    </message>
    <message>
        <source>%1 is not a size of the form WIDTHxHEIGHT</source>
        <translation>%1 não é um tamanho da forma WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>size %1 is outside %2..%3 each way</source>
        <translation>o tamanho %1 está fora de %2..%3 num dos sentidos</translation>
    </message>
    <message>
        <source>scale %1 is not a whole number 1..%2</source>
        <translation>a escala %1 não é um número inteiro 1..%2</translation>
    </message>
    <message>
        <source>theme %1 is not light or dark</source>
        <translation>o tema %1 não é light nem dark</translation>
    </message>
    <message>
        <source>palette %1 is not classic or safe</source>
        <translation>a paleta %1 não é classic nem safe</translation>
    </message>
    <message>
        <source>page %1 is not a4 or letter</source>
        <translation>a página %1 não é a4 nem letter</translation>
    </message>
    <message>
        <source>unknown cycle %1: give 0..6 or a name such as Physical</source>
        <translation>ciclo desconhecido %1: indique 0..6 ou um nome como Physical</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>o nome tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a number of days in 1..%2</source>
        <translation>%1 não é um número de dias em 1..%2</translation>
    </message>
    <message>
        <source>format %1 is not one of %2</source>
        <translation>o formato %1 não é um de %2</translation>
    </message>
    <message>
        <source>language %1 is not one of %2</source>
        <translation>o idioma %1 não é um de %2</translation>
    </message>
</context>
<context>
    <name>TPeopleActions</name>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Ficheiros vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Ficheiros JSON (*.json)</translation>
    </message>
    <message>
        <source>Export people</source>
        <translation>Exportar pessoas</translation>
    </message>
    <message>
        <source>the file %1 must end in .vcf or .json</source>
        <translation>o ficheiro %1 tem de terminar em .vcf ou .json</translation>
    </message>
    <message>
        <source>Import people</source>
        <translation>Importar pessoas</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.json)</source>
        <translation>Contactos (*.vcf *.vcard *.json)</translation>
    </message>
    <message>
        <source>&amp;Import people…</source>
        <translation>&amp;Importar pessoas…</translation>
    </message>
    <message>
        <source>Save the people of a vCard or JSON file</source>
        <translation>Guardar as pessoas de um ficheiro vCard ou JSON</translation>
    </message>
    <message>
        <source>E&amp;xport people…</source>
        <translation>E&amp;xportar pessoas…</translation>
    </message>
    <message>
        <source>Write the saved people to a vCard or JSON file</source>
        <translation>Escrever as pessoas guardadas num ficheiro vCard ou JSON</translation>
    </message>
    <message>
        <source>Nothing imported: %1.</source>
        <translation>Nada importado: %1.</translation>
    </message>
    <message>
        <source>the settings file cannot be used</source>
        <translation>o ficheiro de definições não pode ser usado</translation>
    </message>
    <message>
        <source>Imported %1: %2.</source>
        <translation>Importado %1: %2.</translation>
    </message>
    <message>
        <source>Not exported: %1.</source>
        <translation>Não exportado: %1.</translation>
    </message>
    <message>
        <source>no person is saved</source>
        <translation>nenhuma pessoa está guardada</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n person(s) to %1.</source>
        <translation>
            <numerusform>Exportada %n pessoa para %1.</numerusform>
            <numerusform>Exportadas %n pessoas para %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeopleFiles</name>
    <message>
        <source>the file %1 of %2 must end in .vcf or .json (or give --format vcf or json)</source>
        <translation>o ficheiro %1 de %2 tem de terminar em .vcf ou .json (ou indique --format vcf ou json)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB: not a file of people</source>
        <translation>%1 tem mais de 64 MiB: não é um ficheiro de pessoas</translation>
    </message>
    <message>
        <source>cannot import %1: %2; nothing was changed</source>
        <translation>não é possível importar %1: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not JSON: %1 at byte %2</source>
        <translation>não é JSON: %1 no byte %2</translation>
    </message>
    <message>
        <source>it is not a JSON file of people: it has no list &quot;people&quot;</source>
        <translation>não é um ficheiro JSON de pessoas: não tem nenhuma lista &quot;people&quot;</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>a entrada %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>a entrada %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 não tem nome</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 tem um nome com mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 has no birth date of the form YYYY-MM-DD</source>
        <translation>%1 não tem uma data de nascimento da forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 names a person whose entry came before it</source>
        <translation>%1 indica uma pessoa cuja entrada já apareceu antes</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignorada: %1</translation>
    </message>
</context>
<context>
    <name>TPeopleImport</name>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 skipped</source>
        <translation>%1 acrescentadas, %2 atualizadas, %3 inalteradas, %4 ignoradas</translation>
    </message>
</context>
<context>
    <name>TPeopleModes</name>
    <message>
        <source>option %1 needs --name</source>
        <translation>a opção %1 precisa de --name</translation>
    </message>
    <message>
        <source>option --name needs a name that is not empty</source>
        <translation>a opção --name precisa de um nome que não esteja vazio</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>o nome tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>option --add-person needs --birth</source>
        <translation>a opção --add-person precisa de --birth</translation>
    </message>
    <message>
        <source>no saved person is called %1</source>
        <translation>nenhuma pessoa guardada se chama %1</translation>
    </message>
</context>
<context>
    <name>TPictureSizeDialog</name>
    <message>
        <source>Picture Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Device pixels per pixel: a sharper picture of the same chart</source>
        <translation>Píxeis do dispositivo por píxel: uma imagem mais nítida do mesmo gráfico</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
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
        <translation>%1 × %2 píxeis excedem %3 num dos sentidos.</translation>
    </message>
    <message>
        <source>A drawing of %1 × %2 pixels, sharp at any size.</source>
        <translation>Um desenho de %1 × %2 píxeis, nítido em qualquer tamanho.</translation>
    </message>
    <message>
        <source>A picture of %1 × %2 pixels.</source>
        <translation>Uma imagem de %1 × %2 píxeis.</translation>
    </message>
</context>
<context>
    <name>TProgramMenu</name>
    <message>
        <source>Notify on critical days</source>
        <translation>Notificar nos dias críticos</translation>
    </message>
    <message>
        <source>Forget everything…</source>
        <translation>Esquecer tudo…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>TSaveFile</name>
    <message>
        <source>a file name is needed</source>
        <translation>é preciso um nome de ficheiro</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: the folder does not exist</source>
        <translation>não é possível escrever %1: a pasta não existe</translation>
    </message>
    <message>
        <source>cannot write %1: its folder is not writable</source>
        <translation>não é possível escrever %1: a sua pasta não permite escrita</translation>
    </message>
    <message>
        <source>its owner and group cannot be kept (%1)</source>
        <translation>não é possível manter o dono e o grupo (%1)</translation>
    </message>
    <message>
        <source>the contents could not be made</source>
        <translation>não foi possível fazer o conteúdo</translation>
    </message>
    <message>
        <source>the file is as it was</source>
        <translation>o ficheiro está como estava</translation>
    </message>
    <message>
        <source>no file was made</source>
        <translation>nenhum ficheiro foi criado</translation>
    </message>
    <message>
        <source>cannot write %1: %2; %3</source>
        <translation>não é possível escrever %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>cannot write the settings file %1; it is as it was</source>
        <translation>não é possível escrever o ficheiro de definições %1; está como estava</translation>
    </message>
    <message>
        <source>it is not a settings file of Trivane</source>
        <translation>não é um ficheiro de definições do Trivane</translation>
    </message>
    <message>
        <source>a saved person in it is damaged</source>
        <translation>uma pessoa guardada nele está danificada</translation>
    </message>
    <message>
        <source>it cannot be reached</source>
        <translation>não é possível chegar a ele</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>não é texto</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2) nor moved aside</source>
        <translation>o ficheiro de definições %1 não pode ser usado (%2) nem posto de lado</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); it was kept as %3 and the settings start afresh</source>
        <translation>o ficheiro de definições %1 não pôde ser usado (%2); foi guardado como %3 e as definições recomeçam do zero</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be used (%2); it is as it was</source>
        <translation>o ficheiro de definições %1 não pode ser usado (%2); está como estava</translation>
    </message>
</context>
<context>
    <name>TStartAtLoginItem</name>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar com a &amp;sessão</translation>
    </message>
    <message>
        <source>Trivane</source>
        <translation>Trivane</translation>
    </message>
    <message>
        <source>Start at login: %1</source>
        <translation>Iniciar com a sessão: %1</translation>
    </message>
</context>
<context>
    <name>TStatusModes</name>
    <message>
        <source>option --cycles names no cycle</source>
        <translation>a opção --cycles não indica nenhum ciclo</translation>
    </message>
    <message>
        <source>option --name needs --birth beside it with --status</source>
        <translation>a opção --name precisa de --birth ao lado com --status</translation>
    </message>
    <message>
        <source>option --birth needs --name beside it with --status</source>
        <translation>a opção --birth precisa de --name ao lado com --status</translation>
    </message>
    <message>
        <source>no person to tell about: give --person NAME, or --name and --birth, or save a person with --add-person</source>
        <translation>não há nenhuma pessoa de quem falar: indique --person NAME, ou --name e --birth, ou guarde uma pessoa com --add-person</translation>
    </message>
</context>
<context>
    <name>TTrayProgram</name>
    <message>
        <source>Ruvidiraz Urodevadir Udavari - Today&apos;s Biorhythm Report</source>
        <translation>Ruvidiraz Urodevadir Udavari - Relatório do biorritmo de hoje</translation>
    </message>
    <message>
        <source>&amp;Show Today&apos;s Report</source>
        <translation>&amp;Mostrar o relatório de hoje</translation>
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
        <translation>%1: hoje é um %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TVCard</name>
    <message>
        <source>line %1 continues a line that is not there</source>
        <translation>a linha %1 continua uma linha que não existe</translation>
    </message>
    <message>
        <source>%1 has no name (FN)</source>
        <translation>%1 não tem nome (FN)</translation>
    </message>
    <message>
        <source>%1 has an empty name (FN)</source>
        <translation>%1 tem um nome vazio (FN)</translation>
    </message>
    <message>
        <source>%1 has a name longer than %2 characters</source>
        <translation>%1 tem um nome com mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 has no birthday (BDAY)</source>
        <translation>%1 não tem data de aniversário (BDAY)</translation>
    </message>
    <message>
        <source>%1 names a person whose card came before it</source>
        <translation>%1 indica uma pessoa cujo cartão já apareceu antes</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>o cartão %1</translation>
    </message>
    <message>
        <source>card %1 (%2)</source>
        <translation>o cartão %1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a name in the character set %2, which is not known here</source>
        <translation>%1 tem um nome no conjunto de caracteres %2, que aqui não é conhecido</translation>
    </message>
    <message>
        <source>%1 has a name that is not %2 text</source>
        <translation>%1 tem um nome que não é texto %2</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which has no year</source>
        <translation>%1 tem a data de aniversário %2, que não tem ano</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which is not a date of the form YYYYMMDD or YYYY-MM-DD</source>
        <translation>%1 tem a data de aniversário %2, que não é uma data da forma YYYYMMDD ou YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1 has the birthday %2, which does not exist</source>
        <translation>%1 tem a data de aniversário %2, que não existe</translation>
    </message>
    <message>
        <source>it is not a vCard file: it does not start with BEGIN:VCARD</source>
        <translation>não é um ficheiro vCard: não começa por BEGIN:VCARD</translation>
    </message>
    <message>
        <source>line %1 is outside any card</source>
        <translation>a linha %1 está fora de qualquer cartão</translation>
    </message>
    <message>
        <source>line %1 is not a vCard property</source>
        <translation>a linha %1 não é uma propriedade vCard</translation>
    </message>
    <message>
        <source>line %1 begins a card inside card %2</source>
        <translation>a linha %1 começa um cartão dentro do cartão %2</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD: the file is cut short</source>
        <translation>o cartão %1 não tem END:VCARD: o ficheiro está cortado</translation>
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
        <translation>O Trivane %1 mostra os ciclos do biorritmo de uma pessoa.

Escreva uma data de nascimento como %2 ou como 1990-05-17 e prima Enter.

Ctrl+S  guardar a pessoa
Alt+Esquerda, Alt+Direita  o dia anterior, o dia seguinte
Alt+Início  voltar a hoje
Ctrl+P  imprimir o separador aberto
Esc, Ctrl+W  esconder a janela
Ctrl+Q  sair
Ctrl+Tab, Ctrl+Shift+Tab  separador seguinte e anterior
F1  esta ajuda</translation>
    </message>
</context>
</TS>
