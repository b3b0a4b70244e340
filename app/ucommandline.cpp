/*
 * Runs the program without its window: the arguments become options, one mode is picked, and the
 * result goes to standard output or a file, with an exit status for the shell. Report, chart,
 * critical-day and compatibility runs share one shape: refuse the options that belong to other
 * modes, parse and check the rest, check the target file, then compute and write. Keeping that
 * order means bad input ends the run before anything is computed or written. Errors travel as
 * exceptions to RunCommandLine, where the type of the exception decides the exit status.
 * Saved-person data is merged into the options before these four modes read them.
 */
#include "app/ucommandline.h"

#include "app/uoptions.h"
#include "app/upeoplemodes.h"
#include "app/usavefile.h"
#include "bio/ubio.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "report/ucriticaltext.h"
#include "report/uics.h"
#include "report/ujson.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <new>
#include <optional>
#include <vector>

namespace {

// Input that was right, and a run that still could not be done; the message is one line.
class ERunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The defaults told here are separate literals in the code below, such as "0,1,2" for the cycles
// and 30 for the days listed, so a changed default has to be changed in both places.
const char* const Usage =
    "Usage: trivane                        start the biorhythm monitor in the notification area\n"
    "       trivane --report [OPTIONS]     write today's biorhythm report as HTML and exit\n"
    "       trivane --chart FILE.png [OPTIONS]\n"
    "                                      draw the cycle chart of the Cycles tab as PNG and exit\n"
    "       trivane --critical [OPTIONS]   list the critical days and exit\n"
    "       trivane --compat --second YYYY-MM-DD [OPTIONS]\n"
    "                                      compare the person with a second one and exit\n"
    "       trivane --people [--format text|json]\n"
    "                                      list the saved people and exit\n"
    "       trivane --add-person --name TEXT --birth YYYY-MM-DD\n"
    "                                      save a person (replacing one of the same name)\n"
    "       trivane --remove-person --name TEXT\n"
    "                                      remove a saved person\n"
    "\n"
    "Options of all:\n"
    "  --name TEXT                         the person's name (default \"Orvel\")\n"
    "  --birth YYYY-MM-DD                  the birth date (default: the day of --now)\n"
    "  --person NAME                       the name and birth date of a saved person\n"
    "  --now YYYY-MM-DDTHH:MM[:SS]         the moment shown (default: the clock)\n"
    "\n"
    "Report, critical-day and compatibility options:\n"
    "  --output FILE                       write to FILE instead of standard output\n"
    "\n"
    "Critical-day and compatibility options:\n"
    "  --cycles LIST                       the cycles, as for the chart (default 0,1,2)\n"
    "  --lang Eng|Deu|Spa|Por              the language of the words (default Eng)\n"
    "  --format FORMAT                     text (default), html, json or ics for the critical\n"
    "                                      days; text or json for the compatibility\n"
    "  --from YYYY-MM-DD                   the first day of the list (default: the day of --now)\n"
    "  --days N                            days listed, 1..3660 (default 30)\n"
    "\n"
    "Chart options:\n"
    "  --period DAYS                       days shown, 10..365 in steps of 5 (default 30)\n"
    "  --cycles LIST                       cycles shown, by number 0..6 or name, comma\n"
    "                                      separated (default 0,1,2: Physical, Sensitivity,\n"
    "                                      Intellectual); an empty LIST shows none\n"
    "  --size WxH                          picture size, 50..8192 each way (default 800x400)\n"
    "  --bw                                black and white\n"
    "  --second YYYY-MM-DD                 a second person's birth date, shown beside (the\n"
    "                                      person compared with --compat)\n"
    "  --second-name TEXT                  the second person's name\n"
    "  --combine                           one curve per cycle for both persons together\n"
    "\n"
    "People options:\n"
    "  --format FORMAT                     text (default: the birth date, a tab, the name)\n"
    "                                      or json for --people\n"
    "\n"
    "  --help                              show this text\n"
    "  --version                           show the version\n"
    "\n"
    "A written file appears whole or not at all. Bad input is reported on standard error\n"
    "with exit status 2 and changes no file; a file that cannot be written is reported\n"
    "with exit status 1 and left as it was.\n";

// Midnight of the calendar day of a moment.
TDateTime DateOf(TDateTime moment) {
    // Going through the whole day number drops the time of day; taking the offset off again turns
    // the number back into a TDateTime.
    return DayNumberOf(moment) - DayNumberOffset;
}

// Refuses a target that cannot become the file before anything is computed.
void CheckTarget(const QString& option, const QString& path) {
    // An empty path is caught first so that the message can name the option, which
    // SaveTargetProblem is not told.
    if (path.isEmpty())
        Fail(QStringLiteral("option %1 needs a file name").arg(option));
    if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
        Fail(problem);
}

// Standard output that cannot take what was asked for (a full disk, a closed pipe) is a
// failure like a file that cannot be written.
void WriteStandardOutput(const QByteArray& text) {
    // fwrite may only fill the stream's buffer, so the flush is what brings a full disk to light
    // here, while the exit status can still tell of it. Empty text passes, since zero bytes
    // written equals zero asked for.
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
        std::fflush(stdout) != 0) {
        // Thrown as a run failure and not through Fail, because the command line itself was right;
        // the last handler in RunCommandLine turns it into ExitFailure.
        throw ERunFailure("cannot write to standard output");
    }
}

// Takes the finished bytes, so whatever goes wrong while they are being made happens before the
// target is touched. No path means standard output.
void WriteReport(const QByteArray& page, const std::optional<QString>& path) {
    if (path)
        SaveFileWhole(*path, page);
    else
        WriteStandardOutput(page);
}

// The fallback goes through ParseName just like a given name, so both come out under the same
// rules. An empty fallback stands for a second person without a name.
QString CheckedName(const std::optional<QString>& name, const char* fallback) {
    return ParseName(name.value_or(QString::fromUtf8(fallback)));
}

// The moment shown: --now, else the clock, which cannot be shown past 31 December 9999.
TDateTime NowOf(const TOptions& options, const TClock& clock) {
    // A given moment wins and the clock is then not called at all, so a run with --now does not
    // depend on the machine's date.
    if (options.Now)
        return ParseMoment(*options.Now);
    try {
        return clock();
    } catch (const EConvertError&) {
        // The conversion error is replaced by one line that tells the user the way out, and it
        // counts as a failed run, not as bad usage.
        throw ERunFailure(
            "the clock reads a date outside the years 1..9999: give the moment with --now");
    }
}

// --from and --days belong to the critical days alone.
void RefuseDaysOptions(const char* mode, const TOptions& options) {
    // Shared by the modes that list no days; RunCritical is the one that reads both options and so
    // does not call this.
    RefuseOptions(mode, {{"--from", bool(options.From)}, {"--days", bool(options.Days)}});
}

int RunReport(const TOptions& options, const TClock& clock) {
    // Options of other modes are refused instead of ignored, so that nobody takes a report for one
    // that followed, say, --period.
    RefuseOptions("--report", {{"--period", bool(options.Period)},
                               {"--cycles", bool(options.Cycles)},
                               {"--size", bool(options.Size)},
                               {"--bw", options.BlackAndWhite},
                               {"--second", bool(options.Second)},
                               {"--second-name", bool(options.SecondName)},
                               {"--combine", options.Combine}});
    RefuseDaysOptions("--report", options);
    RefuseOptions("--report", {{"--format", bool(options.Format)}, {"--lang", bool(options.Lang)}});
    TReportRequest request;
    request.PersonName = CheckedName(options.Name, "Orvel");
    request.Today = NowOf(options, clock);
    // Without --birth the person is born on the day shown. The time of day is cut off, so the
    // birth date is a whole day like a parsed one.
    request.BirthDate = options.Birth ? ParseDate(*options.Birth) : DateOf(request.Today);
    if (options.Output)
        CheckTarget(QStringLiteral("--output"), *options.Output);

    QStringList lines = LoadReportTemplate();
    if (lines.isEmpty()) {
        std::fputs("trivane: the report template is missing from this build\n", stderr);
        return ExitFailure;
    }
    // Fills in the template lines in place, so the same list is joined and written next.
    BuildReport(lines, request);
    WriteReport(JoinReport(lines).toUtf8(), options.Output);
    return ExitOk;
}

// Everything a chart needs, checked before any of it is drawn.
struct TChartRequest {
    QString Path;
    TChartInputs Inputs;
};

// Reads and checks every chart option and returns plain values, so drawing needs no further look
// at the command line. The target is checked last, after all the values have been accepted.
TChartRequest ChartRequestOf(const TOptions& options, const TClock& clock) {
    RefuseOptions("--chart", {{"--output", bool(options.Output)},
                              {"--format", bool(options.Format)},
                              {"--lang", bool(options.Lang)}});
    RefuseDaysOptions("--chart", options);
    // These two options only mean something beside a second person; without the check they would
    // be dropped silently, as Combine or a name alone adds no one to the chart.
    if (!options.Second && options.SecondName)
        Fail(QStringLiteral("option --second-name needs --second"));
    if (!options.Second && options.Combine)
        Fail(QStringLiteral("option --combine needs --second"));

    TChartRequest request;
    request.Path = *options.Chart;
    TChartInputs& inputs = request.Inputs;
    inputs.Now = NowOf(options, clock);
    inputs.Person.Name = CheckedName(options.Name, "Orvel");
    // DayNumberOf reduces either source to a day, so the time of day in the current moment does
    // not reach the birth date.
    inputs.Person.Birth = DayNumberOf(options.Birth ? ParseDate(*options.Birth) : inputs.Now);
    if (options.Period)
        inputs.Period = ParsePeriod(*options.Period);
    inputs.Shown = ParseCycles(options.Cycles.value_or(QStringLiteral("0,1,2")));
    if (options.Size)
        inputs.Size = ParseSize(*options.Size);
    inputs.BlackAndWhite = options.BlackAndWhite;
    if (options.Second)
        inputs.Second = TPerson{CheckedName(options.SecondName, ""), DayNumberOf(ParseDate(*options.Second))};
    inputs.Combine = options.Combine;
    try {
        // Called only for its exception; the window it returns is dropped. With 30 days around
        // 0001-01-10 the start would lie 15 days earlier, before the year 1, and the user gets a
        // usage message before any drawing starts.
        ChartWindowAround(inputs.Now, inputs.Period);
    } catch (const EConvertError&) {
        Fail(QStringLiteral("a window of %1 days around %2 starts before the year 1")
                 .arg(inputs.Period)
                 .arg(options.Now ? Quoted(*options.Now) : QStringLiteral("now")));
    }
    CheckTarget(QStringLiteral("--chart"), request.Path);
    return request;
}

// Draws the chart as the Cycles tab does, straight into a bitmap of the requested size.
QImage DrawChart(const TChartInputs& Inputs) {
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    TBitmapOutput bitmap(Inputs.Size.width(), Inputs.Size.height());
    chart.Scene()->RenderPicture(bitmap, Inputs.Size.width(), Inputs.Size.height());
    // The bitmap has the requested size already; the picture outlives the device.
    return bitmap.Bitmap();
}

int RunChart(const TOptions& options, const TClock& clock) {
    const TChartRequest request = ChartRequestOf(options, clock);
    const QImage picture = DrawChart(request.Inputs);
    // A null image here is taken as a bitmap that could not be allocated. Throwing before the save
    // keeps an existing target file as it was.
    if (picture.isNull())
        throw std::bad_alloc();
    // Qt maps quality 50 to zlib level 4, which saves a chart in little more than half the
    // time of the default level for a slightly larger file; the pixels are the same.
    constexpr int PngQuality = 50;
    // The picture is encoded straight into the device that SaveFileWhole supplies, and the result
    // of save tells it whether the encoding worked.
    SaveFileWhole(request.Path,
                  [&picture](QIODevice& file) { return picture.save(&file, "PNG", PngQuality); });
    return ExitOk;
}

// ---------------------------------------------------------------------------------------
// Critical days and compatibility

// The chosen cycles of the catalogue, in catalogue order: their periods and their names,
// which are phrase keys.
struct TChosenCycles {
    // Both lists grow together, so the same index means the same cycle in each.
    std::vector<int32_t> Periods;
    QStringList Names;
};

TChosenCycles ChosenCycles(const TOptions& options) {
    const std::vector<bool> shown = ParseCycles(options.Cycles.value_or(QStringLiteral("0,1,2")));
    TChosenCycles cycles;
    // The flag's position is the catalogue index, while the result is packed: "0,2" gives two
    // entries, and entry 1 is catalogue cycle 2. Code after this must not use a result index to
    // look into DefaultCycles.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i])
            continue;
        cycles.Periods.push_back(DefaultCycles[i].Period);
        cycles.Names.append(QString::fromLatin1(DefaultCycles[i].Name));
    }
    // The chart accepts an empty list and draws no cycles, but a list of critical days or a
    // comparison needs at least one, so it is refused here.
    if (cycles.Periods.empty())
        Fail(QStringLiteral("option --cycles names no cycle"));
    return cycles;
}

// Returns one word per key in the same order, which lets RunCompat match words to cycles by index.
QStringList Translated(const QStringList& keys, const QString& lang) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = lang;
    QStringList words;
    for (const QString& key : keys)
        words.append(phrases.Lookup(key));
    return words;
}

// The options refused by both critical days and compatibility. --cycles is left out because both
// use it, and --second because only one of them refuses it.
void RefuseChartOptions(const char* mode, const TOptions& options) {
    RefuseOptions(mode, {{"--period", bool(options.Period)},
                         {"--size", bool(options.Size)},
                         {"--bw", options.BlackAndWhite},
                         {"--combine", options.Combine}});
}

// The moment on the local clock, for a calendar's time stamp; a moment before 1899 counts
// its time of day forward from midnight too.
QDateTime LocalDateTime(TDateTime moment) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    DecodeDayNumber(DayNumberOf(moment), year, month, day);
    // The fraction is taken as a positive part of a day: −1.25 gives 0.25, which is 21600 seconds
    // or 06:00. A fraction just under a whole day can round to 86400, which addSecs would wrap to
    // 00:00 of the same day, so it is capped at 23:59:59.
    const long seconds = std::lround(std::abs(moment - std::trunc(moment)) * 86400);
    return QDateTime(QDate(year, month, day), QTime(0, 0).addSecs(int(std::min(seconds, 86399L))),
                     Qt::LocalTime);
}

// ParseFormat has already limited the format to four words, so whatever is not matched here is
// "text". The stamp is used by the calendar alone.
QByteArray CriticalOutput(const TCriticalList& list, const QString& format,
                          const QDateTime& stamp) {
    if (format == QLatin1String("html"))
        return CriticalDaysHtml(list).toUtf8();
    if (format == QLatin1String("json")) {
        // The JSON builder is handed words already translated, whereas the other formats get the
        // phrase keys together with the language.
        return JsonBytes(CriticalJson(list.Person, list.From, list.Days,
                                      Translated(list.CycleNames, list.Lang), list.Critical));
    }
    if (format == QLatin1String("ics")) {
        const TCriticalCalendar calendar{list.Person.Name, list.Person.Birth, list.CycleNames,
                                         list.Critical,    list.Lang,         stamp};
        return CriticalDaysCalendar(calendar);
    }
    return CriticalDaysText(list).toUtf8();
}

int RunCritical(const TOptions& options, const TClock& clock) {
    RefuseChartOptions("--critical", options);
    RefuseOptions("--critical", {{"--second", bool(options.Second)},
                                 {"--second-name", bool(options.SecondName)}});
    const TDateTime now = NowOf(options, clock);
    TCriticalList list;
    list.Person.Name = CheckedName(options.Name, "Orvel");
    list.Person.Birth = DayNumberOf(options.Birth ? ParseDate(*options.Birth) : now);
    // The list may start on any day, but the moment shown still supplies the default birth date
    // and the calendar's stamp.
    list.From = DayNumberOf(options.From ? ParseDate(*options.From) : now);
    list.Days = options.Days ? ParseDays(*options.Days) : 30;
    const QString format =
        ParseFormat(options.Format.value_or(QStringLiteral("text")),
                    {QStringLiteral("text"), QStringLiteral("html"), QStringLiteral("json"),
                     QStringLiteral("ics")});
    list.Lang = ParseLang(options.Lang.value_or(QStringLiteral("Eng")));
    const TChosenCycles cycles = ChosenCycles(options);
    list.CycleNames = cycles.Names;
    static const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
    // The first day counts as one of the days, hence the minus one: 30 days from 9999-12-02 end
    // exactly on 9999-12-31 and pass, while a start one day later is refused. The sum is made in
    // 64 bits so that it cannot overflow.
    if (int64_t{list.From} + list.Days - 1 > LastDay) {
        Fail(QStringLiteral("the %1 days from %2 run past 9999-12-31")
                 .arg(list.Days)
                 .arg(JsonDate(list.From)));
    }
    if (options.Output)
        CheckTarget(QStringLiteral("--output"), *options.Output);
    list.Critical = CriticalDays(list.Person.Birth, cycles.Periods, list.From, list.Days);
    WriteReport(CriticalOutput(list, format, LocalDateTime(now)), options.Output);
    return ExitOk;
}

int RunCompat(const TOptions& options, const TClock& clock) {
    RefuseChartOptions("--compat", options);
    RefuseDaysOptions("--compat", options);
    // Has to come before the second birth date is read below, since the optional is dereferenced
    // there without another test.
    if (!options.Second)
        Fail(QStringLiteral("option --compat needs --second"));
    const TDateTime now = NowOf(options, clock);
    TCompatTable table;
    table.First.Name = CheckedName(options.Name, "Orvel");
    table.First.Birth = DayNumberOf(options.Birth ? ParseDate(*options.Birth) : now);
    table.Second = {CheckedName(options.SecondName, ""), DayNumberOf(ParseDate(*options.Second))};
    const QString format = ParseFormat(options.Format.value_or(QStringLiteral("text")),
                                       {QStringLiteral("text"), QStringLiteral("json")});
    table.Lang = ParseLang(options.Lang.value_or(QStringLiteral("Eng")));
    const TChosenCycles cycles = ChosenCycles(options);
    if (options.Output)
        CheckTarget(QStringLiteral("--output"), *options.Output);

    // Rows follow the order of the chosen cycles, and each keeps the phrase key as its name;
    // translation is left to the output step.
    for (size_t i = 0; i < cycles.Periods.size(); ++i) {
        const int32_t period = cycles.Periods[i];
        table.Cycles.push_back({cycles.Names.at(qsizetype(i)), period,
                                Compatibility(table.First.Birth, table.Second.Birth, period)});
    }
    // Worked out from the two births and all chosen periods, not from the rows above.
    table.Overall = OverallCompatibility(table.First.Birth, table.Second.Birth, cycles.Periods);
    if (format == QLatin1String("json")) {
        // The words go into a copy, so the table itself keeps its keys, which the text output is
        // given along with the language.
        std::vector<TCompatCycle> named = table.Cycles;
        const QStringList words = Translated(cycles.Names, table.Lang);
        for (size_t i = 0; i < named.size(); ++i)
            named[i].Name = words.at(qsizetype(i));
        WriteReport(JsonBytes(CompatJson(table.First, table.Second, named, table.Overall)),
                    options.Output);
    } else {
        WriteReport(CompatText(table).toUtf8(), options.Output);
    }
    return ExitOk;
}

}  // namespace

// Returns the exit status and lets no standard exception out. The clock is passed in, so the
// caller decides what "now" is.
int RunCommandLine(const QStringList& arguments, const TClock& clock) {
    try {
        TOptions options = ParseOptions(arguments);
        // Help and version are answered before the modes are counted, so --help together with two
        // modes still prints the help. The arguments have been parsed by then, so one that
        // ParseOptions rejects is reported instead.
        if (options.Help) {
            WriteStandardOutput(Usage);
            return ExitOk;
        }
        if (options.Version) {
            WriteStandardOutput("trivane " + QCoreApplication::applicationVersion().toUtf8() + '\n');
            return ExitOk;
        }
        // The chart mode is an optional file name and not a flag, so its presence is what counts.
        const int modes = int(options.Report) + int(bool(options.Chart)) +
                          int(options.Critical) + int(options.Compat) + int(options.People) +
                          int(options.AddPerson) + int(options.RemovePerson);
        if (modes > 1) {
            Fail(QStringLiteral("give only one of --report, --chart, --critical, --compat, "
                                "--people, --add-person and --remove-person"));
        }
        // The three modes that work on the saved people themselves leave here, before a saved
        // person is merged in, and they need no clock.
        if (options.People)
            return RunPeople(options);
        if (options.AddPerson)
            return RunAddPerson(options);
        if (options.RemovePerson)
            return RunRemovePerson(options);
        if (modes == 0)
            Fail(QStringLiteral(
                "nothing to do: give --report, --chart, --critical or --compat (see --help)"));
        // Must run before the modes below, which read the name and birth date from the options and
        // take them as const. This call is the reason the options are not const here.
        TakeSavedPerson(options);
        if (options.Chart)
            return RunChart(options, clock);
        if (options.Critical)
            return RunCritical(options, clock);
        if (options.Compat)
            return RunCompat(options, clock);
        // Exactly one mode is set at this point and the others have returned, so only --report is
        // left.
        return RunReport(options, clock);
    } catch (const ECommandLine& error) {
        // The handlers go from the particular to the general: usage errors get their own status,
        // and std::exception comes last because it would also catch bad_alloc. ERunFailure ends up
        // in that last one.
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        std::fputs("trivane: out of memory; no file was changed\n", stderr);
        return ExitFailure;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitFailure;
    }
}
