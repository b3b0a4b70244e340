#include "app/ucommandline.h"

#include "app/uchart.h"
#include "bio/ubio.h"
#include "lang/ulang.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

const char* const Usage =
    "Usage: trivane                        start the biorhythm monitor in the notification area\n"
    "       trivane --report [OPTIONS]     write today's biorhythm report as HTML and exit\n"
    "       trivane --chart FILE.png [OPTIONS]\n"
    "                                      draw the cycle chart of the Cycles tab as PNG and exit\n"
    "\n"
    "Options of both:\n"
    "  --name TEXT                         the person's name (default \"Orvel\")\n"
    "  --birth YYYY-MM-DD                  the birth date (default: the day of --now)\n"
    "  --now YYYY-MM-DDTHH:MM[:SS]         the moment shown (default: the clock)\n"
    "\n"
    "Report options:\n"
    "  --output FILE                       write to FILE instead of standard output\n"
    "\n"
    "Chart options:\n"
    "  --period DAYS                       days shown, 10..365 in steps of 5 (default 30)\n"
    "  --cycles LIST                       cycles shown, by number 0..6 or name, comma\n"
    "                                      separated (default 0,1,2: Physical, Sensitivity,\n"
    "                                      Intellectual); an empty LIST shows none\n"
    "  --size WxH                          picture size, 50..8192 each way (default 800x400)\n"
    "  --bw                                black and white\n"
    "  --second YYYY-MM-DD                 a second person's birth date, shown beside\n"
    "  --second-name TEXT                  the second person's name\n"
    "  --combine                           one curve per cycle for both persons together\n"
    "\n"
    "  --help                              show this text\n"
    "  --version                           show the version\n"
    "\n"
    "A written file appears whole or not at all. Bad input is reported on standard error\n"
    "with exit status 2 and changes no file.\n";

struct TOptions {
    bool Report = false;
    bool Help = false;
    bool Version = false;
    bool BlackAndWhite = false;
    bool Combine = false;
    std::optional<QString> Name;
    std::optional<QString> Birth;
    std::optional<QString> Now;
    std::optional<QString> Output;
    std::optional<QString> Chart;
    std::optional<QString> Period;
    std::optional<QString> Cycles;
    std::optional<QString> Size;
    std::optional<QString> Second;
    std::optional<QString> SecondName;
};

[[noreturn]] void Fail(const QString& message) {
    throw ECommandLine(message.toStdString());
}

// Accepts "--option value" and "--option=value"; every option at most once.
TOptions ParseOptions(const QStringList& arguments) {
    static const std::map<QString, bool TOptions::*> Flags{
        {QStringLiteral("--report"), &TOptions::Report},
        {QStringLiteral("--help"), &TOptions::Help},
        {QStringLiteral("--version"), &TOptions::Version},
        {QStringLiteral("--bw"), &TOptions::BlackAndWhite},
        {QStringLiteral("--combine"), &TOptions::Combine},
    };
    static const std::map<QString, std::optional<QString> TOptions::*> Valued{
        {QStringLiteral("--name"), &TOptions::Name},
        {QStringLiteral("--birth"), &TOptions::Birth},
        {QStringLiteral("--now"), &TOptions::Now},
        {QStringLiteral("--output"), &TOptions::Output},
        {QStringLiteral("--chart"), &TOptions::Chart},
        {QStringLiteral("--period"), &TOptions::Period},
        {QStringLiteral("--cycles"), &TOptions::Cycles},
        {QStringLiteral("--size"), &TOptions::Size},
        {QStringLiteral("--second"), &TOptions::Second},
        {QStringLiteral("--second-name"), &TOptions::SecondName},
    };

    TOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        std::optional<QString> attached;
        if (const qsizetype equals = option.indexOf(u'='); option.startsWith(u'-') && equals > 0) {
            attached = option.mid(equals + 1);
            option.truncate(equals);
        }
        if (const auto flag = Flags.find(option); flag != Flags.end()) {
            if (attached)
                Fail(QStringLiteral("option %1 takes no value").arg(option));
            options.*(flag->second) = true;
            continue;
        }
        const auto valued = Valued.find(option);
        if (valued == Valued.end()) {
            Fail(option.startsWith(u'-') ? QStringLiteral("unknown option '%1'").arg(option)
                                         : QStringLiteral("unexpected argument '%1'").arg(option));
        }
        std::optional<QString>& slot = options.*(valued->second);
        if (slot)
            Fail(QStringLiteral("option %1 given twice").arg(option));
        if (attached) {
            slot = *attached;
        } else if (i + 1 < arguments.size()) {
            slot = arguments[++i];
        } else {
            Fail(QStringLiteral("option %1 needs a value").arg(option));
        }
    }
    return options;
}

// A pattern that must match the whole text: a plain '$' also matches before a final line
// feed, so "2000-01-01\n" would pass for a date.
QRegularExpression WholeText(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The date of "YYYY-MM-DD" (the captures 1..3 of a match) as a day number, with a
// message that says what is wrong with it.
DayNumber CheckedDayNumber(const QString& text, const QRegularExpressionMatch& match) {
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (year < 1)
        Fail(QStringLiteral("year of '%1' is outside 1..9999").arg(text));
    if (month < 1 || month > 12)
        Fail(QStringLiteral("month of '%1' is outside 1..12").arg(text));
    try {
        return EncodeDayNumber(year, month, day);
    } catch (const EConvertError&) {
        Fail(QStringLiteral("the date '%1' does not exist").arg(text));
    }
}

TDateTime MomentOf(DayNumber day, int hour, int minute, int second) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t dayOfMonth = 0;
    DecodeDayNumber(day, year, month, dayOfMonth);
    return EncodeDateTime(year, month, dayOfMonth, hour, minute, second);
}

// Midnight of the calendar day of a moment.
TDateTime DateOf(TDateTime moment) {
    return MomentOf(DayNumberOf(moment), 0, 0, 0);
}

// True when resolving the path runs into a loop of symbolic links.
bool LinksLoop(const QString& path) {
    char resolved[PATH_MAX];
    return !realpath(QFile::encodeName(path).constData(), resolved) && errno == ELOOP;
}

// Refuses a target that cannot become the file before anything is computed.
void CheckTarget(const QString& option, const QString& path) {
    if (path.isEmpty())
        Fail(QStringLiteral("option %1 needs a file name").arg(option));
    const QFileInfo target(path);
    if (target.isDir())
        Fail(QStringLiteral("'%1' is a folder, not a file").arg(path));
    // Saving renames a new file over the target, which would put a plain file in place of
    // a FIFO, a device or a loop of links; a link to a plain file is followed and its
    // target replaced, a link to a missing file makes it.
    if (target.exists() && !target.isFile())
        Fail(QStringLiteral("'%1' is not a regular file").arg(path));
    if (LinksLoop(path))
        Fail(QStringLiteral("'%1' is a loop of links").arg(path));
    if (target.exists() && !target.isWritable())
        Fail(QStringLiteral("'%1' is not writable").arg(path));
    if (!QFileInfo(target.absolutePath()).isDir())
        Fail(QStringLiteral("cannot write '%1': the folder does not exist").arg(path));
}

// The file appears whole or not at all: written beside the target, then renamed.
void SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
    if (!write(file)) {
        file.cancelWriting();
        Fail(QStringLiteral("cannot write '%1'").arg(path));
    }
    if (!file.commit())
        Fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
}

void WriteReport(const QByteArray& page, const std::optional<QString>& path) {
    if (!path) {
        if (std::fwrite(page.constData(), 1, page.size(), stdout) != size_t(page.size()) ||
            std::fflush(stdout) != 0) {
            Fail(QStringLiteral("cannot write to standard output"));
        }
        return;
    }
    SaveWhole(*path, [&page](QIODevice& file) { return file.write(page) == page.size(); });
}

QString CheckedName(const std::optional<QString>& name, const char* fallback) {
    const QString text = name.value_or(QString::fromUtf8(fallback));
    if (text.size() > PersonNameCapacity)
        Fail(QStringLiteral("the name is longer than %1 characters").arg(PersonNameCapacity));
    return text;
}

// Options that only one of the two modes knows are refused in the other.
void RefuseOptions(const char* mode, const std::vector<std::pair<const char*, bool>>& present) {
    for (const auto& [option, given] : present) {
        if (given)
            Fail(QStringLiteral("option %1 does not go with %2").arg(option, mode));
    }
}

int RunReport(const TOptions& options) {
    RefuseOptions("--report", {{"--period", bool(options.Period)},
                               {"--cycles", bool(options.Cycles)},
                               {"--size", bool(options.Size)},
                               {"--bw", options.BlackAndWhite},
                               {"--second", bool(options.Second)},
                               {"--second-name", bool(options.SecondName)},
                               {"--combine", options.Combine}});
    TReportRequest request;
    request.PersonName = CheckedName(options.Name, "Orvel");
    request.Today = options.Now ? ParseMoment(*options.Now) : Clock();
    request.BirthDate = options.Birth ? ParseDate(*options.Birth) : DateOf(request.Today);
    request.Period = 30;
    if (options.Output)
        CheckTarget(QStringLiteral("--output"), *options.Output);

    QStringList lines = LoadReportTemplate();
    if (lines.isEmpty()) {
        std::fputs("trivane: the report template is missing from this build\n", stderr);
        return ExitFailure;
    }
    BuildReport(lines, request);
    WriteReport(JoinReport(lines).toUtf8(), options.Output);
    return ExitOk;
}

// Everything a chart needs, checked before any of it is drawn.
struct TChartRequest {
    QString Path;
    QString Name;
    TCalendarDate Birth;
    TDateTime Now = 0;
    int32_t Period = 30;
    std::vector<bool> Shown;
    QSize Size{800, 400};
    bool BlackAndWhite = false;
    std::optional<TCalendarDate> Second;
    QString SecondName;
    bool Combine = false;
};

TChartRequest ChartRequestOf(const TOptions& options) {
    RefuseOptions("--chart", {{"--output", bool(options.Output)}});
    if (!options.Second && options.SecondName)
        Fail(QStringLiteral("option --second-name needs --second"));
    if (!options.Second && options.Combine)
        Fail(QStringLiteral("option --combine needs --second"));

    TChartRequest request;
    request.Path = *options.Chart;
    request.Name = CheckedName(options.Name, "Orvel");
    request.Now = options.Now ? ParseMoment(*options.Now) : Clock();
    request.Birth = CalendarDateOf(options.Birth ? ParseDate(*options.Birth) : request.Now);
    if (options.Period)
        request.Period = ParsePeriod(*options.Period);
    request.Shown = ParseCycles(options.Cycles.value_or(QStringLiteral("0,1,2")));
    if (options.Size)
        request.Size = ParseSize(*options.Size);
    request.BlackAndWhite = options.BlackAndWhite;
    if (options.Second) {
        request.Second = CalendarDateOf(ParseDate(*options.Second));
        request.SecondName = CheckedName(options.SecondName, "");
    }
    request.Combine = options.Combine;
    try {
        ChartWindowAround(request.Now, request.Period);
    } catch (const EConvertError&) {
        Fail(QStringLiteral("a window of %1 days around '%2' starts before the year 1")
                 .arg(request.Period)
                 .arg(options.Now.value_or(QStringLiteral("now"))));
    }
    CheckTarget(QStringLiteral("--chart"), request.Path);
    return request;
}

// Draws the chart as the Cycles tab does, straight into a bitmap of the requested size.
QImage DrawChart(const TChartRequest& request) {
    TMainBio chart;
    chart.Scene()->BWColors = request.BlackAndWhite;
    for (int32_t i = 0; i < chart.Catalogue()->Count(); ++i)
        chart.Catalogue()->Entry(i).Line->Visible = request.Shown[size_t(i)];

    chart.SetTitle(ChartTitle(request.Name, request.Birth));
    const TCalendarDate second = request.Second.value_or(request.Birth);
    chart.SetSecondTitle(request.Second ? ChartTitle(request.SecondName, second) : QString());
    chart.Translator()->Lang = QStringLiteral("Eng");

    const TChartWindow window = ChartWindowAround(request.Now, request.Period);
    chart.Recompute(request.Birth.Year, request.Birth.Month, request.Birth.Day, window.Start.Year,
                    window.Start.Month, window.Start.Day, request.Period, window.Today.Year,
                    window.Today.Month, window.Today.Day, second.Year, second.Month, second.Day,
                    request.Second.has_value(), request.Combine);
    TBitmapOutput bitmap(request.Size.width(), request.Size.height());
    chart.Scene()->RenderPicture(bitmap, request.Size.width(), request.Size.height());
    // The bitmap has the requested size already; the picture outlives the device.
    return bitmap.Bitmap();
}

int RunChart(const TOptions& options) {
    const TChartRequest request = ChartRequestOf(options);
    const QImage picture = DrawChart(request);
    // Qt maps quality 50 to zlib level 4, which saves a chart in little more than half the
    // time of the default level for a slightly larger file; the pixels are the same.
    constexpr int PngQuality = 50;
    SaveWhole(request.Path,
              [&picture](QIODevice& file) { return picture.save(&file, "PNG", PngQuality); });
    return ExitOk;
}

}  // namespace

TDateTime ParseDate(const QString& text) {
    static const QRegularExpression Date =
        WholeText(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    const QRegularExpressionMatch match = Date.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(text));
    return MomentOf(CheckedDayNumber(text, match), 0, 0, 0);
}

TDateTime ParseMoment(const QString& text) {
    static const QRegularExpression Moment = WholeText(
        QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?"));
    const QRegularExpressionMatch match = Moment.match(text);
    if (!match.hasMatch()) {
        Fail(QStringLiteral("'%1' is not a moment of the form YYYY-MM-DDTHH:MM[:SS]").arg(text));
    }
    const DayNumber day = CheckedDayNumber(text, match);
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.captured(6).toInt();
    if (hour > 23 || minute > 59 || second > 59) {
        Fail(QStringLiteral("the time of '%1' does not exist").arg(text));
    }
    return MomentOf(day, hour, minute, second);
}

int32_t ParsePeriod(const QString& text) {
    static const QRegularExpression Digits = WholeText(QStringLiteral("[0-9]{1,9}"));
    const int32_t period = Digits.match(text).hasMatch() ? text.toInt() : -1;
    if (period < 10 || period > 365 || period % 5 != 0)
        Fail(QStringLiteral("period '%1' is not one of 10, 15, ..., 365 days").arg(text));
    return period;
}

QSize ParseSize(const QString& text) {
    static const QRegularExpression Size = WholeText(QStringLiteral("([0-9]{1,9})x([0-9]{1,9})"));
    const QRegularExpressionMatch match = Size.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("'%1' is not a size of the form WIDTHxHEIGHT").arg(text));
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto outside = [](int side) { return side < MinChartSide || side > MaxChartSide; };
    if (outside(size.width()) || outside(size.height())) {
        Fail(QStringLiteral("size '%1' is outside %2..%3 each way")
                 .arg(text)
                 .arg(MinChartSide)
                 .arg(MaxChartSide));
    }
    return size;
}

std::vector<bool> ParseCycles(const QString& text) {
    std::vector<bool> shown(DefaultCycles.size(), false);
    if (text.trimmed().isEmpty())
        return shown;
    for (const QString& item : text.split(u',')) {
        const QString cycle = item.trimmed();
        bool isNumber = false;
        const int index = cycle.toInt(&isNumber);
        size_t found = shown.size();
        for (size_t i = 0; i < DefaultCycles.size(); ++i) {
            const bool matches = isNumber ? index == int(i)
                                          : cycle.compare(QLatin1String(DefaultCycles[i].Name),
                                                          Qt::CaseInsensitive) == 0;
            if (matches)
                found = i;
        }
        if (found == shown.size())
            Fail(QStringLiteral("unknown cycle '%1': give 0..6 or a name such as Physical")
                     .arg(cycle));
        shown[found] = true;
    }
    return shown;
}

int RunCommandLine(const QStringList& arguments) {
    try {
        const TOptions options = ParseOptions(arguments);
        if (options.Help) {
            std::fputs(Usage, stdout);
            return ExitOk;
        }
        if (options.Version) {
            std::printf("trivane %s\n", qPrintable(QCoreApplication::applicationVersion()));
            return ExitOk;
        }
        if (options.Report && options.Chart)
            Fail(QStringLiteral("give either --report or --chart, not both"));
        if (options.Chart)
            return RunChart(options);
        if (!options.Report)
            Fail(QStringLiteral("nothing to do: give --report or --chart (see --help)"));
        return RunReport(options);
    } catch (const ECommandLine& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitFailure;
    }
}
