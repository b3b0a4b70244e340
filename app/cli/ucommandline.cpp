/*
 * Turns the program's command-line arguments into one run of a single mode and returns its exit
 * status. RunCommandLine parses the options, makes sure one mode at most was given, and hands them
 * to that mode's function. The modes built here refuse options they have no use for, parse the
 * rest, check the target, and then compute and write. Failures travel as exceptions and become a
 * one-line warning with an exit status at the end. CommandLineAnswer takes the same path for a
 * caller that wants the bytes back instead of having them written.
 */
#include "app/cli/ucommandline.h"

#include "app/cli/uexport.h"
#include "app/cli/ugroupmodes.h"
#include "app/cli/uoptions.h"
#include "app/cli/upeoplefiles.h"
#include "app/cli/upeoplemodes.h"
#include "app/cli/ustatusmodes.h"
#include "app/settings/usavefile.h"
#include "bio/ubio.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utext.h"
#include "lang/utranslations.h"
#include "report/ucriticaltext.h"
#include "report/uics.h"
#include "report/ujson.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QRegularExpression>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// What each mode takes is listed under "The options each mode takes", one entry a mode,
// exactly the options its run lets through; tests/app/cli/ucommandline_test.cpp holds that
// list against the parser's answers.
const char* const Usage = QT_TRANSLATE_NOOP(
    "TCommandLine",
    "Usage: trivane                        start the biorhythm monitor in the notification area\n"
    "       trivane --report [OPTIONS]     write today's biorhythm report and exit\n"
    "       trivane --chart FILE [OPTIONS] draw the cycle chart of the Cycles tab and exit; FILE\n"
    "                                      ends in .png, .jpg, .jpeg, .svg or .pdf\n"
    "       trivane --critical [OPTIONS]   list the critical days and exit\n"
    "       trivane --compat --second YYYY-MM-DD [OPTIONS]\n"
    "                                      compare the person with a second one and exit\n"
    "       trivane --status [OPTIONS]     one line for status bars: the day of --person,\n"
    "                                      of --name and --birth, or of the tray's person\n"
    "       trivane --best-days --person NAME|--name TEXT --birth YYYY-MM-DD ... [OPTIONS]\n"
    "                                      the best days of a group of 1 to 20 people: no\n"
    "                                      member has a critical day, the mean summary is\n"
    "                                      highest\n"
    "       trivane --people [--format text|json]\n"
    "                                      list the saved people and exit\n"
    "       trivane --add-person --name TEXT --birth YYYY-MM-DD\n"
    "                                      save a person (replacing one of the same name)\n"
    "       trivane --remove-person --name TEXT\n"
    "                                      remove a saved person\n"
    "       trivane --import-people FILE.vcf|FILE.json [--format vcf|json]\n"
    "                                      save the people of a vCard or JSON file\n"
    "       trivane --export-people FILE.vcf|FILE.json [--format vcf|json]\n"
    "                                      write the saved people as vCard 4.0 or JSON\n"
    "\n"
    "The options each mode takes:\n"
    "  --report         --name --birth --person --now --lang --format --theme --palette\n"
    "                   --output\n"
    "  --chart          --name --birth --person --now --lang --period --cycles --size\n"
    "                   --scale --bw --theme --palette --second --second-name --combine\n"
    "                   --page\n"
    "  --critical       --name --birth --person --now --lang --cycles --from --days\n"
    "                   --format --theme --palette --output\n"
    "  --compat         --second --second-name --name --birth --person --now --lang\n"
    "                   --cycles --format --output\n"
    "  --status         --name --birth --person --now --lang --cycles --palette --format\n"
    "                   --output\n"
    "  --best-days      --name --birth --person --now --lang --cycles --from --days --top\n"
    "                   --format --output\n"
    "  --people         --format\n"
    "  --add-person     --name --birth\n"
    "  --remove-person  --name\n"
    "  --import-people  --format\n"
    "  --export-people  --format\n"
    "\n"
    "The options:\n"
    "  --name TEXT                         the person's name (default \"Orvel\"); --status\n"
    "                                      takes it only with --birth beside it\n"
    "  --birth YYYY-MM-DD                  the birth date (default: the day of --now)\n"
    "  --person NAME                       the name and birth date of a saved person\n"
    "                                      instead of --name and --birth; --best-days takes\n"
    "                                      members of both kinds, each option as often as\n"
    "                                      needed\n"
    "  --now YYYY-MM-DD[THH:MM[:SS]]       the moment shown, a date alone being the start of\n"
    "                                      that day (default: the clock)\n"
    "  --lang Eng|Deu|Spa|Por|Fra|Ita|Nld  the language of the words: English, German,\n"
    "                                      Spanish, Portuguese, French, Italian or Dutch\n"
    "                                      (default: the desktop's language when Trivane has\n"
    "                                      it, else English)\n"
    "  --output FILE                       write to FILE instead of standard output; -,\n"
    "                                      /dev/stdout, /dev/stderr, /dev/fd/N and\n"
    "                                      /proc/self/fd/N write to that open stream,\n"
    "                                      appending where it appends\n"
    "  --format FORMAT                     html (default), json or pdf for --report;\n"
    "                                      text (default), html, json or ics for --critical;\n"
    "                                      text (default) or json for --compat;\n"
    "                                      text (default), json or waybar for --status;\n"
    "                                      text (default), json or ics for --best-days;\n"
    "                                      text (default: the birth date, a tab, the name)\n"
    "                                      or json for --people; vcf or json for\n"
    "                                      --import-people and --export-people (default:\n"
    "                                      after the file's suffix)\n"
    "  --theme light|dark                  the colours for a light or a dark page (default\n"
    "                                      light): of the chart, of the report as html or\n"
    "                                      pdf, of the critical days as html\n"
    "  --palette classic|safe              the classic colours, or colours that stay apart\n"
    "                                      for colour-blind eyes (default classic): where\n"
    "                                      --theme goes, and the summary of --status\n"
    "                                      (default there: the tray's)\n"
    "  --cycles LIST                       the cycles, by number 0..6 or name, comma\n"
    "                                      separated (default 0,1,2: Physical, Sensitivity,\n"
    "                                      Intellectual; for --status the tray's); an empty\n"
    "                                      LIST shows none on the chart and is refused\n"
    "                                      elsewhere\n"
    "  --from YYYY-MM-DD                   the first day listed (default: the day of --now)\n"
    "  --days N                            days listed, 1..3660 for --critical and 1..366\n"
    "                                      for --best-days (default 30)\n"
    "  --top K                             the best K days, 1..366 (default 5)\n"
    "  --period DAYS                       days shown, 10..365 in steps of 5 (default 30)\n"
    "  --size WxH                          picture size, 50..8192 each way (default 800x400)\n"
    "  --scale S                           draw at S times the pixels, 1..4, everything scaled\n"
    "                                      (default 1); at most 8192 pixels each way\n"
    "  --bw                                black and white\n"
    "  --second YYYY-MM-DD                 a second person's birth date: the person --compat\n"
    "                                      compares with, or shown beside on the chart\n"
    "  --second-name TEXT                  the second person's name\n"
    "  --combine                           one curve per cycle for both persons together\n"
    "  --page a4|letter                    a PDF chart on a sheet of paper across instead of\n"
    "                                      a page of its own size (a pixel being 1/96 inch)\n"
    "\n"
    "  -h, --help                          show this text\n"
    "  -v, --version                       show the version\n"
    "\n"
    "A written file appears whole or not at all. Bad input is reported on standard error\n"
    "with exit status 2 and changes no file; a file that cannot be written is reported\n"
    "with exit status 1 and left as it was.\n");

// Midnight of the calendar day of a moment.
TDateTime DateOf(TDateTime Moment) {
    // DayNumberOf yields a whole day, so the time of day is gone before the offset brings the
    // number back to the TDateTime scale: 18:30 on some day becomes 00:00 of that same day.
    return DayNumberOf(Moment) - DayNumberOffset;
}

// A name that stands for a descriptor the program was started with rather than for a file:
// "-", /dev/stdout, /dev/stderr, /dev/stdin, /dev/fd/N and /proc/self/fd/N. What goes there
// is written to the descriptor as it is open, appending where it appends and into a pipe as
// it comes; replacing the file behind it would throw away what a log held before.
struct TStream {
    // Stays -1 until a descriptor is known; StreamOf never returns a TStream that still holds -1,
    // it returns nullopt instead.
    int Fd = -1;
    QString Name;  // for messages: "standard output", "descriptor 5"
};

// Gives nullopt for an ordinary path, which callers then treat as a file. It looks at the spelling
// of the name alone; whether the descriptor is open and writable is left to CheckStream.
std::optional<TStream> StreamOf(const QString& Path) {
    // Anchored, so the whole path has to match. Leading zeros are refused and the number has nine
    // digits at most, so the largest, 999999999, still fits an int and toInt below cannot
    // overflow. A name such as /dev/fd/01 does not match and counts as a file path.
    static const QRegularExpression Numbered(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:/dev/fd|/proc/self/fd)/(0|[1-9][0-9]{0,8})")));
    int fd = -1;
    if (Path == u"-" || Path == u"/dev/stdout")
        fd = STDOUT_FILENO;
    else if (Path == u"/dev/stderr")
        fd = STDERR_FILENO;
    else if (Path == u"/dev/stdin")
        fd = STDIN_FILENO;
    else if (const QRegularExpressionMatch match = Numbered.match(Path); match.hasMatch())
        fd = match.captured(1).toInt();
    // Switching on the number rather than on the spelling gives /dev/fd/1, /dev/stdout and - the
    // same name in messages. Standard input is recognised as well, so that it is judged as a
    // stream by CheckStream and not taken for a file to replace.
    switch (fd) {
        case -1:
            return std::nullopt;
        case STDIN_FILENO:
            return TStream{fd, QStringLiteral("standard input")};
        case STDOUT_FILENO:
            return TStream{fd, QStringLiteral("standard output")};
        case STDERR_FILENO:
            return TStream{fd, QStringLiteral("standard error")};
        default:
            return TStream{fd, QStringLiteral("descriptor %1").arg(fd)};
    }
}

// A descriptor that the program opened for itself is close-on-exec (Qt's and the C
// library's own), so it cannot be one the user handed over, whatever its number.
void CheckStream(const QString& Option, const TStream& Stream) {
    // F_GETFD returns -1 when the number belongs to no open descriptor. That case and a
    // close-on-exec descriptor give the user the same message, since in both nothing was handed
    // over under that number.
    const int descriptorFlags = fcntl(Stream.Fd, F_GETFD);
    if (descriptorFlags < 0 || (descriptorFlags & FD_CLOEXEC) != 0)
        Fail(QCoreApplication::translate("TCommandLine", "option %1 names %2, which is not open")
                 .arg(Option, Stream.Name));
    // The access mode is a small value inside the flags and not a bit of its own, O_RDONLY being 0
    // on Linux, so it has to be masked out with O_ACCMODE before it is compared. Write-only and
    // read-write descriptors both pass.
    if ((fcntl(Stream.Fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        Fail(QCoreApplication::translate("TCommandLine",
                                         "option %1 names %2, which is not open for writing")
                 .arg(Option, Stream.Name));
    }
}

// Refuses a target that cannot become the file before anything is computed.
void CheckTarget(const QString& Option, const QString& Path) {
    // An empty path is caught first so that the message can name the option at fault.
    if (Path.isEmpty())
        Fail(
            QCoreApplication::translate("TCommandLine", "option %1 needs a file name").arg(Option));
    // A stream name has to be settled before the file check. SaveTargetProblem is about replacing
    // a file, which does not happen for a descriptor, so the function returns as soon as the
    // stream has passed.
    if (const std::optional<TStream> stream = StreamOf(Path)) {
        CheckStream(Option, *stream);
        return;
    }
    // An empty answer means that no problem was found. Any other text is already a full message
    // and is passed on without the option's name.
    if (const QString problem = SaveTargetProblem(Path); !problem.isEmpty())
        Fail(problem);
}

// Writes all of Text to the open descriptor, checking every write: a full disk or a closed
// pipe is a failure like a file that cannot be written.
void WriteStream(const TStream& Stream, const QByteArray& Text) {
    // Nothing may overtake what the C library still holds for standard output.
    std::fflush(stdout);
    // write may take fewer bytes than it was given, above all on a pipe, so data and left move
    // together: if 4096 of 10000 bytes are taken, the next round starts at offset 4096 with 5904
    // left. An empty Text never enters the loop and succeeds.
    const char* data = Text.constData();
    size_t left = size_t(Text.size());
    while (left > 0) {
        // EINTR means a signal arrived before anything was written, so the same bytes are tried
        // again. The test has to come straight after the call, before anything else can change
        // errno.
        const ssize_t written = ::write(Stream.Fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A descriptor left non-blocking by whoever shares it is waited for.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Sleeps without a time limit until the descriptor can take more, instead of spinning
            // on EAGAIN. The result of poll is not needed: the loop writes again, and a broken
            // pipe or a closed descriptor then shows up as an error of write itself.
            pollfd ready{Stream.Fd, POLLOUT, 0};
            poll(&ready, 1, -1);
            continue;
        }
        // A return of 0 would make no progress and loop forever, so it counts as a failure too. It
        // leaves errno unset, which is why EIO stands in for it.
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            throw ERunFailure(QStringLiteral("cannot write to %1: %2")
                                  .arg(Stream.Name, QString::fromLocal8Bit(std::strerror(error)))
                                  .toStdString());
        }
        // Reached only with written above 0 and at most left, so the unsigned count cannot wrap
        // below zero.
        data += written;
        left -= size_t(written);
    }
}

// Without a path the page goes to standard output, with a stream name to that descriptor, and
// otherwise to a file that is replaced as a whole. The path is decoded again with StreamOf, the
// same function CheckTarget uses, so the check and the write agree on what a name stands for.
void WriteReport(const QByteArray& Page, const std::optional<QString>& Path) {
    if (!Path)
        WriteStandardOutput(Page);
    else if (const std::optional<TStream> stream = StreamOf(*Path))
        WriteStream(*stream, Page);
    else
        SaveFileWhole(*Path, Page);
}

// The fallback passes through ParseName like a name the user typed, so both come out in the same
// form.
QString CheckedName(const std::optional<QString>& Name, const char* Fallback) {
    return ParseName(Name.value_or(QString::fromUtf8(Fallback)));
}

// The moment shown: --now, else the clock, which cannot be shown past 31 December 9999.
TDateTime NowOf(const TOptions& Options, const TClock& ReadClock) {
    // ParseMoment stays outside the try below: a mistake in --now is the user's input and must
    // keep its own error, not be reported as a fault of the clock.
    if (Options.Now)
        return ParseMoment(*Options.Now);
    // A clock out of range is not bad input, so the error is changed to ERunFailure.
    // RunCommandLine has no handler for that type alone; it lands in the std::exception one and
    // ends with ExitFailure instead of ExitUsage.
    try {
        return ReadClock();
    } catch (const EConvertError&) {
        throw ERunFailure(
            "the clock reads a date outside the years 1..9999: give the moment with --now");
    }
}

// --from and --days belong to the critical days alone.
void RefuseDaysOptions(const char* Mode, const TOptions& Options) {
    // bool() on an optional asks whether the option was given, not what it holds, so an option
    // with a useless value is refused here before anything tries to parse it.
    RefuseOptions(Mode, {{"--from", bool(Options.From)}, {"--days", bool(Options.Days)}});
}

// The look of a page: --theme and --palette, which a format without colours refuses rather
// than leave the user believing they did something.
TChartLook PageLook(const TOptions& Options, const char* Mode, const QString& Format,
                    bool Colored) {
    // Colored is the caller's verdict on the format: html and pdf for --report, html alone for
    // --critical. The message then names mode and format together, for example "--report --format
    // json", because the option is fine with the mode and wrong with that format only.
    if (!Colored) {
        // Kept in a local variable because constData points into it; the bytes have to live until
        // RefuseOptions is done.
        const QByteArray mode = (Mode + QStringLiteral(" --format ") + Format).toUtf8();
        RefuseOptions(mode.constData(), {{"--theme", bool(Options.Theme)},
                                         {"--palette", bool(Options.Palette)}});
    }
    // Starts from the defaults of TChartLook, and each part is replaced only when its option was
    // given. For a format without colours the refusal above leaves these defaults untouched.
    TChartLook look;
    if (Options.Theme)
        look.Theme = ParseTheme(*Options.Theme);
    if (Options.Palette)
        look.Palette = ParsePalette(*Options.Palette);
    return look;
}

// The page that --report writes, once every option is checked (--output's target included).
QByteArray ReportAnswer(const TOptions& Options, const TClock& ReadClock) {
    // Options of other modes are refused rather than ignored, so that nobody believes they had an
    // effect. A new option that --report does not use has to be added to this list, or it would
    // pass without a word.
    RefuseOptions("--report", {{"--period", bool(Options.Period)},
                               {"--cycles", bool(Options.Cycles)},
                               {"--size", bool(Options.Size)},
                               {"--scale", bool(Options.Scale)},
                               {"--bw", Options.BlackAndWhite},
                               {"--second", bool(Options.Second)},
                               {"--second-name", bool(Options.SecondName)},
                               {"--combine", Options.Combine},
                               {"--page", bool(Options.Page)},
                               {"--top", bool(Options.Top)}});
    RefuseDaysOptions("--report", Options);
    TReportRequest request;
    request.PersonName = CheckedName(Options.Name, "Orvel");
    // The clock is read once and the value kept. The default birth date below comes from the same
    // moment, so the two cannot fall on different days when midnight passes during the run.
    request.Today = NowOf(Options, ReadClock);
    request.BirthDate = Options.Birth ? ParseDate(*Options.Birth) : DateOf(request.Today);
    request.Lang = CommandLineLang(Options.Lang);
    const QString format =
        ParseFormat(Options.Format.value_or(QStringLiteral("html")),
                    {QStringLiteral("html"), QStringLiteral("json"), QStringLiteral("pdf")});
    // Comes after the format is parsed, since the format decides whether --theme and --palette are
    // allowed. Of the three formats json is the one without colours.
    request.Look = PageLook(Options, "--report", format, format != QLatin1String("json"));
    // The last check before the work: a target that cannot be written is reported before any page
    // is built. The stream or file itself is not written here, as CommandLineAnswer shares this
    // function and takes the bytes back.
    if (Options.Output)
        CheckTarget(QStringLiteral("--output"), *Options.Output);

    if (format == QLatin1String("json"))
        return JsonBytes(ReportJson(request));
    if (format == QLatin1String("pdf"))
        return ReportPdf(request);
    return ReportPage(request).toUtf8();
}

// ReportAnswer has to finish before WriteReport starts, so an option error or a failure while the
// page is built leaves the target untouched.
int RunReport(const TOptions& Options, const TClock& ReadClock) {
    WriteReport(ReportAnswer(Options, ReadClock), Options.Output);
    return ExitOk;
}

// Everything a chart needs, checked before any of it is drawn.
struct TChartRequest {
    // A real file path by the time ChartRequestOf returns; stream names have been refused.
    QString Path;
    // Png is a placeholder: ChartRequestOf overwrites it with the format found from the suffix of
    // Path.
    TChartFormat Format = TChartFormat::Png;
    // Can differ from Chart only when Format is Pdf, since --page is refused for the other
    // formats.
    TChartPage Page = TChartPage::Chart;
    TChartInputs Inputs;
};

// Options.Chart must hold a value; RunCommandLine calls this way only when it does. Any mistake
// leaves through Fail, so a returned request is complete and RunChart can draw it without further
// checks.
TChartRequest ChartRequestOf(const TOptions& Options, const TClock& ReadClock) {
    RefuseOptions("--chart", {{"--output", bool(Options.Output)},
                              {"--format", bool(Options.Format)},
                              {"--top", bool(Options.Top)}});
    RefuseDaysOptions("--chart", Options);
    // Both options say something about a second person, who exists only through --second. Without
    // these checks they would be dropped silently, as Second stays empty below.
    if (!Options.Second && Options.SecondName)
        Fail(QCoreApplication::translate("TCommandLine", "option --second-name needs --second"));
    if (!Options.Second && Options.Combine)
        Fail(QCoreApplication::translate("TCommandLine", "option --combine needs --second"));

    TChartRequest request;
    request.Path = *Options.Chart;
    TChartInputs& inputs = request.Inputs;
    inputs.Now = NowOf(Options, ReadClock);
    inputs.Person.Name = CheckedName(Options.Name, "Orvel");
    // Without --birth the person is born on the day shown. DayNumberOf drops the time, so --now
    // 2024-05-01T18:30 gives the birth day 2024-05-01.
    inputs.Person.Birth = DayNumberOf(Options.Birth ? ParseDate(*Options.Birth) : inputs.Now);
    if (Options.Period)
        inputs.Period = ParsePeriod(*Options.Period);
    // An empty list is allowed for the chart and simply draws no cycle, so ParseCycles is used
    // directly and not the stricter ChosenCycles below.
    inputs.Shown = ParseCycles(Options.Cycles.value_or(QStringLiteral("0,1,2")));
    if (Options.Size)
        inputs.Size = ParseSize(*Options.Size);
    if (Options.Scale)
        inputs.Scale = ParseScale(*Options.Scale);
    if (Options.Theme)
        inputs.Look.Theme = ParseTheme(*Options.Theme);
    if (Options.Palette)
        inputs.Look.Palette = ParsePalette(*Options.Palette);
    // A larger picture would take gigabytes that the machine may not have.
    if (std::max(inputs.Size.width(), inputs.Size.height()) * inputs.Scale > MaxChartSide) {
        // Size and scale each have a range of their own, but their product can still be too large:
        // 4000x1000 passes as a size and 3 as a scale, yet together they ask for 12000 pixels
        // across, more than the 8192 allowed. Only the longer side needs testing.
        Fail(QCoreApplication::translate("TCommandLine",
                                         "size %1x%2 at scale %3 is more than %4 pixels each way")
                 .arg(inputs.Size.width())
                 .arg(inputs.Size.height())
                 .arg(inputs.Scale)
                 .arg(MaxChartSide));
    }
    inputs.BlackAndWhite = Options.BlackAndWhite;
    if (Options.Second)
        inputs.Second = TPerson{CheckedName(Options.SecondName, ""), DayNumberOf(ParseDate(*Options.Second))};
    inputs.Combine = Options.Combine;
    inputs.Lang = CommandLineLang(Options.Lang);
    // Called for its exception alone; the window it returns is thrown away. A moment close to the
    // start of year 1 with a long period would begin before the first date there is, and finding
    // that here gives a usage error instead of a failure halfway through drawing.
    try {
        ChartWindowAround(inputs.Now, inputs.Period);
    } catch (const EConvertError&) {
        Fail(QCoreApplication::translate("TCommandLine",
                                         "a window of %1 days around %2 starts before the year 1")
                 .arg(inputs.Period)
                 .arg(Options.Now ? Quoted(*Options.Now) : QStringLiteral("now")));
    }
    // A picture goes to a file of its kind; these names have no suffix to say which.
    if (const std::optional<TStream> stream = StreamOf(request.Path)) {
        Fail(QCoreApplication::translate(
                 "TCommandLine",
                 "the chart goes to a file, not to %1: give one that ends in .png, "
                 ".jpg, .jpeg, .svg or .pdf")
                 .arg(stream->Name));
    }
    // Stream names are already gone at this point; CheckTarget alone would let an open, writable
    // one through. It runs before the suffix is looked at, so an empty path is told that a file
    // name is missing and not that its ending is wrong.
    CheckTarget(QStringLiteral("--chart"), request.Path);
    const std::optional<TChartFormat> format = ChartFormatOf(request.Path);
    if (!format) {
        Fail(QCoreApplication::translate("TCommandLine",
                                         "the chart %1 must end in .png, .jpg, .jpeg, .svg or .pdf")
                 .arg(Quoted(request.Path)));
    }
    request.Format = *format;
    // Has to wait for the format, because only a PDF has a sheet of paper. With a .png the user
    // learns that --page does not fit, even when its value is wrong as well.
    if (Options.Page) {
        if (request.Format != TChartFormat::Pdf)
            Fail(QCoreApplication::translate("TCommandLine",
                                             "option --page needs a chart that ends in .pdf"));
        request.Page = ParsePage(*Options.Page);
    }
    return request;
}

int RunChart(const TOptions& Options, const TClock& ReadClock) {
    const TChartRequest request = ChartRequestOf(Options, ReadClock);
    // Writes with SaveFileWhole directly and not through WriteReport, since the path cannot be a
    // stream. ChartBytes runs first as an argument, so a failed drawing never touches the file.
    SaveFileWhole(request.Path, ChartBytes(request.Inputs, request.Format, request.Page));
    return ExitOk;
}

// ---------------------------------------------------------------------------------------
// Critical days and compatibility

// The cycles of --cycles; at least one.
TChosenCycles ChosenCycles(const TOptions& Options) {
    // The leading :: is needed: inside this namespace the plain name finds this very function and
    // hides the global one that takes parsed cycles.
    TChosenCycles cycles =
        ::ChosenCycles(ParseCycles(Options.Cycles.value_or(QStringLiteral("0,1,2"))));
    // A table or list without cycles would say nothing, so an empty --cycles is an error here,
    // while the chart accepts it.
    if (cycles.Periods.empty())
        Fail(QCoreApplication::translate("TCommandLine", "option --cycles names no cycle"));
    return cycles;
}

// Returns one word for each key in the same order, which callers rely on when they match words to
// cycles by position. The language is passed in, so the words follow --lang and not the language
// of the messages.
QStringList Translated(const QStringList& Keys, const QString& Language) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = Language;
    QStringList words;
    for (const QString& key : Keys)
        words.append(phrases.Lookup(key));
    return words;
}

// Holds just the options that --critical and --compat both refuse. Each caller refuses the rest
// itself: --critical takes no --second, while --compat needs it but takes no colours.
void RefuseChartOptions(const char* Mode, const TOptions& Options) {
    RefuseOptions(Mode, {{"--period", bool(Options.Period)},
                         {"--size", bool(Options.Size)},
                         {"--scale", bool(Options.Scale)},
                         {"--bw", Options.BlackAndWhite},
                         {"--combine", Options.Combine},
                         {"--page", bool(Options.Page)},
                         {"--top", bool(Options.Top)}});
}

// Format must already have passed ParseFormat: whatever is not html, json or ics is written as
// text. Stamp matters to the calendar alone.
QByteArray CriticalOutput(const TCriticalList& List, const QString& Format,
                          const QDateTime& Stamp) {
    if (Format == QLatin1String("html"))
        return CriticalDaysHtml(List).toUtf8();
    if (Format == QLatin1String("json")) {
        // The list carries the cycle names as ChosenCycles gave them, so they are translated here
        // before they go into the JSON; the other formats receive the list with its names
        // unchanged and its Lang.
        return JsonBytes(CriticalJson(List.Person, List.From, List.Days,
                                      Translated(List.CycleNames, List.Lang), List.Critical));
    }
    if (Format == QLatin1String("ics"))
        return CriticalDaysCalendar(List, Stamp);
    return CriticalDaysText(List).toUtf8();
}

// The list that --critical writes, once every option is checked (--output's target included).
QByteArray CriticalAnswer(const TOptions& Options, const TClock& ReadClock) {
    RefuseChartOptions("--critical", Options);
    RefuseOptions("--critical", {{"--second", bool(Options.Second)},
                                 {"--second-name", bool(Options.SecondName)}});
    // One reading of the clock serves as default birth day, as default first day and as the
    // calendar's stamp, so the three agree.
    const TDateTime now = NowOf(Options, ReadClock);
    TCriticalList list;
    list.Person.Name = CheckedName(Options.Name, "Orvel");
    list.Person.Birth = DayNumberOf(Options.Birth ? ParseDate(*Options.Birth) : now);
    list.From = DayNumberOf(Options.From ? ParseDate(*Options.From) : now);
    // Both ends of the list are included: the default of 30 days from 1 June ends on 30 June.
    list.Days = Options.Days ? ParseDays(*Options.Days) : 30;
    const QString format =
        ParseFormat(Options.Format.value_or(QStringLiteral("text")),
                    {QStringLiteral("text"), QStringLiteral("html"), QStringLiteral("json"),
                     QStringLiteral("ics")});
    list.Look = PageLook(Options, "--critical", format, format == QLatin1String("html"));
    list.Lang = CommandLineLang(Options.Lang);
    const TChosenCycles cycles = ChosenCycles(Options);
    list.CycleNames = cycles.Names;
    // Needs From and Days in their final form and has to come before CriticalDays, which would
    // otherwise be asked for days after the year 9999.
    CheckListedSpan(list.From, list.Days);
    if (Options.Output)
        CheckTarget(QStringLiteral("--output"), *Options.Output);
    list.Critical = CriticalDays(list.Person.Birth, cycles.Periods, list.From, list.Days);
    return CriticalOutput(list, format, LocalDateTime(now));
}

int RunCritical(const TOptions& Options, const TClock& ReadClock) {
    WriteReport(CriticalAnswer(Options, ReadClock), Options.Output);
    return ExitOk;
}

int RunCompat(const TOptions& Options, const TClock& ReadClock) {
    RefuseChartOptions("--compat", Options);
    RefuseOptions("--compat", {{"--theme", bool(Options.Theme)}, {"--palette", bool(Options.Palette)}});
    RefuseDaysOptions("--compat", Options);
    // Options.Second is read without a further test below, so this check has to stay ahead of it.
    if (!Options.Second)
        Fail(QCoreApplication::translate("TCommandLine", "option --compat needs --second"));
    const TDateTime now = NowOf(Options, ReadClock);
    TCompatTable table;
    table.First.Name = CheckedName(Options.Name, "Orvel");
    table.First.Birth = DayNumberOf(Options.Birth ? ParseDate(*Options.Birth) : now);
    table.Second = {CheckedName(Options.SecondName, ""), DayNumberOf(ParseDate(*Options.Second))};
    const QString format = ParseFormat(Options.Format.value_or(QStringLiteral("text")),
                                       {QStringLiteral("text"), QStringLiteral("json")});
    table.Lang = CommandLineLang(Options.Lang);
    const TChosenCycles cycles = ChosenCycles(Options);
    if (Options.Output)
        CheckTarget(QStringLiteral("--output"), *Options.Output);

    // Names and Periods run in parallel: entry i of both belongs to the same cycle. The table
    // keeps that order, and the JSON branch depends on it when it puts in the translated words.
    for (size_t i = 0; i < cycles.Periods.size(); ++i) {
        const int32_t period = cycles.Periods[i];
        table.Cycles.push_back({cycles.Names.at(qsizetype(i)), period,
                                Compatibility(table.First.Birth, table.Second.Birth, period)});
    }
    table.Overall = OverallCompatibility(table.First.Birth, table.Second.Birth, cycles.Periods);
    if (format == QLatin1String("json")) {
        // A copy is renamed so that the table itself keeps its original names. Person data and the
        // overall value are the same for both formats; only the names of the cycles differ.
        std::vector<TCompatCycle> named = table.Cycles;
        const QStringList words = Translated(cycles.Names, table.Lang);
        for (size_t i = 0; i < named.size(); ++i)
            named[i].Name = words.at(qsizetype(i));
        WriteReport(JsonBytes(CompatJson(table.First, table.Second, named, table.Overall)),
                    Options.Output);
    } else {
        WriteReport(CompatText(table).toUtf8(), Options.Output);
    }
    return ExitOk;
}

// Refuses more than one mode; 1 when that one is --report, --chart, --critical, --compat,
// --people, --add-person or --remove-person, else 0.
int CheckOneMode(const TOptions& Options) {
    // An int of 0 or 1 for each mode given, whether it is a flag or an option with a value, so the
    // sum counts the modes.
    const int modes = int(Options.Report) + int(bool(Options.Chart)) + int(Options.Critical) +
                      int(Options.Compat) + int(Options.People) + int(Options.AddPerson) +
                      int(Options.RemovePerson);
    if (modes > 1) {
        Fail(
            QCoreApplication::translate("TCommandLine",
                                        "give only one of --report, --chart, --critical, --compat, "
                                        "--people, --add-person and --remove-person"));
    }
    // Counted apart because the result must leave these four out. --report with --status gives 1 +
    // 1 = 2 and the longer message below; --status alone passes but returns 0, so a caller has to
    // deal with these four before it reads 0 as no mode given.
    const int moreModes = int(Options.Status) + int(Options.BestDays) +
                          int(bool(Options.ImportPeople)) + int(bool(Options.ExportPeople));
    if (modes + moreModes > 1) {
        Fail(
            QCoreApplication::translate("TCommandLine",
                                        "give only one of --report, --chart, --critical, --compat, "
                                        "--people, --add-person, --remove-person, --status, "
                                        "--best-days, --import-people and --export-people"));
    }
    return modes;
}

}  // namespace

void WriteStandardOutput(const QByteArray& Text) {
    // Going through WriteStream means that a full disk or a closed pipe behind standard output is
    // reported as a failure instead of being lost.
    WriteStream({STDOUT_FILENO, QStringLiteral("standard output")}, Text);
}

// Days has to be at least 1 for the last day to be From or later; callers pass a value that
// ParseDays let through or their own default.
void CheckListedSpan(DayNumber From, int32_t Days) {
    static const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
    // The last day listed is From + Days - 1, as From itself counts: 30 days from 9999-12-02 end
    // exactly on 9999-12-31 and pass, while 30 days from 9999-12-03 are refused. The sum is done
    // in 64 bits so that it cannot overflow.
    if (int64_t{From} + Days - 1 > LastDay)
        Fail(QCoreApplication::translate("TCommandLine", "the %1 days from %2 run past 9999-12-31")
                 .arg(Days)
                 .arg(IsoDate(From)));
}

// The helpers in the unnamed namespace cannot be called from other source files. This function and
// the two after it open them up, so that modes written elsewhere follow the same rules for the
// clock, the target and the output.
TDateTime CommandLineNow(const TOptions& Options, const TClock& ReadClock) {
    return NowOf(Options, ReadClock);
}

void CheckOutputTarget(const QString& Option, const QString& Path) {
    CheckTarget(Option, Path);
}

void WriteOutput(const QByteArray& Text, const std::optional<QString>& Path) {
    WriteReport(Text, Path);
}

// Has no handler of its own: a mistake in the arguments or a failed run reaches the caller as an
// exception, without a warning or an exit status.
QByteArray CommandLineAnswer(const QStringList& Arguments, const TClock& ReadClock) {
    TOptions options = ParseOptions(Arguments);
    CheckOneMode(options);
    // The answer goes back to the caller; a file written on the side would surprise it.
    RefuseOptions("an answer", {{"--output", bool(options.Output)}});
    // Handled before TakeSavedPerson, so StatusAnswer receives --person as it was given.
    // RunCommandLine keeps the same order.
    if (options.Status)
        return StatusAnswer(options, ReadClock);
    // Has to run before the answers are built: they read the name and the birth date from the
    // options and never look at --person themselves.
    TakeSavedPerson(options);
    if (options.Report)
        return ReportAnswer(options, ReadClock);
    if (options.Critical)
        return CriticalAnswer(options, ReadClock);
    // Reached when no mode was given or one that has no answer, such as --compat or --chart. Fail
    // throws, so the function does not run off its end without a value.
    Fail(QCoreApplication::translate("TCommandLine",
                                     "an answer is one of --status, --report and --critical"));
}

// The language of the human text: --lang's when it names one, the desktop's otherwise.
// Looked for before the options are read, so that a mistake in them is told in it too.
QString ArgumentsLang(const QStringList& Arguments) {
    std::optional<QString> chosen;
    // Accepts both "--lang Deu" and "--lang=Deu", and the last one given wins. A --lang at the
    // very end has no value and is skipped here without complaint, since this pass only picks a
    // language and leaves errors to the real parser.
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString& argument = Arguments[i];
        if (argument == QLatin1String("--lang") && i + 1 < Arguments.size())
            chosen = Arguments[i + 1];
        else if (argument.startsWith(QLatin1String("--lang=")))
            chosen = argument.mid(7);
    }
    // Returns the code as the table spells it, so "deu" comes back as the table's own form. An
    // unknown code is no error at this point; it falls through to the desktop's language, in which
    // messages are then given.
    if (chosen) {
        for (const TLanguage& language : Languages()) {
            if (chosen->compare(QLatin1String(language.Code), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(language.Code);
        }
    }
    return ChosenLang(std::nullopt);
}

int RunCommandLine(const QStringList& Arguments, const TClock& ReadClock) {
    TTranslations::Use(ArgumentsLang(Arguments));
    try {
        TOptions options = ParseOptions(Arguments);
        // Help and version come before CheckOneMode, so --help works even beside modes that do not
        // go together. With both given, help wins.
        if (options.Help) {
            WriteStandardOutput(QCoreApplication::translate("TCommandLine", Usage).toUtf8());
            return ExitOk;
        }
        if (options.Version) {
            WriteStandardOutput("trivane " + QCoreApplication::applicationVersion().toUtf8() + '\n');
            return ExitOk;
        }
        const int modes = CheckOneMode(options);
        // The modes from here to --remove-person return before TakeSavedPerson is reached; they
        // get the options as parsed and deal with people in their own way. The four that
        // CheckOneMode leaves out of its result must all be handled before the test for 0 further
        // down.
        if (options.Status)
            return RunStatus(options, ReadClock);
        if (options.BestDays)
            return RunBestDays(options, ReadClock);
        if (options.ImportPeople)
            return RunImportPeople(options);
        if (options.ExportPeople)
            return RunExportPeople(options);
        if (options.People)
            return RunPeople(options);
        if (options.AddPerson)
            return RunAddPerson(options);
        if (options.RemovePerson)
            return RunRemovePerson(options);
        // With --status, --best-days and the two file modes already gone, 0 can only mean that no
        // mode was given.
        if (modes == 0)
            Fail(QCoreApplication::translate(
                "TCommandLine",
                "nothing to do: give --report, --chart, --critical or --compat (see --help)"));
        // Gives the remaining four modes the name and birth date of a saved person in the options,
        // which is where they look for them. It must stay ahead of all four.
        TakeSavedPerson(options);
        if (options.Chart)
            return RunChart(options, ReadClock);
        if (options.Critical)
            return RunCritical(options, ReadClock);
        if (options.Compat)
            return RunCompat(options, ReadClock);
        // No test is needed: one mode was given and every other one has returned above, so it is
        // --report.
        return RunReport(options, ReadClock);
    } catch (const ECommandLine& error) {
        // This handler has to stay ahead of the one for std::exception, so that wrong usage ends
        // with ExitUsage while other errors end with ExitFailure.
        Warn(error.what());
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        // Caught apart from other exceptions because what() of bad_alloc is a library text that
        // would tell the user nothing. The message holds because the shown modes build all their
        // bytes in memory before they write.
        Warn(QStringLiteral("out of memory; no file was changed"));
        return ExitFailure;
    } catch (const std::exception& error) {
        // Takes in ERunFailure and any other standard exception, such as one thrown while saving a
        // file: the input was accepted but the work could not be done.
        Warn(error.what());
        return ExitFailure;
    }
}
