#include "app/ucommandline.h"

#include "lang/ulang.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <map>
#include <optional>

namespace {

const char* const Usage =
    "Usage: trivane                      start the biorhythm monitor in the notification area\n"
    "       trivane --report [OPTIONS]   write today's biorhythm report as HTML and exit\n"
    "\n"
    "Report options:\n"
    "  --name TEXT                       the person's name (default \"Orvel\")\n"
    "  --birth YYYY-MM-DD                the birth date (default: the day of --now)\n"
    "  --now YYYY-MM-DDTHH:MM[:SS]       the moment of the report (default: the clock)\n"
    "  --output FILE                     write to FILE instead of standard output;\n"
    "                                    FILE is replaced whole or not at all\n"
    "\n"
    "  --help                            show this text\n"
    "  --version                         show the version\n"
    "\n"
    "Bad input is reported on standard error with exit status 2.\n";

struct TOptions {
    bool Report = false;
    bool Help = false;
    bool Version = false;
    std::optional<QString> Name;
    std::optional<QString> Birth;
    std::optional<QString> Now;
    std::optional<QString> Output;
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
    };
    static const std::map<QString, std::optional<QString> TOptions::*> Valued{
        {QStringLiteral("--name"), &TOptions::Name},
        {QStringLiteral("--birth"), &TOptions::Birth},
        {QStringLiteral("--now"), &TOptions::Now},
        {QStringLiteral("--output"), &TOptions::Output},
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

TDateTime Clock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                          time.second());
}

// Midnight of the calendar day of a moment.
TDateTime DateOf(TDateTime moment) {
    return MomentOf(DayNumberOf(moment), 0, 0, 0);
}

void WriteReport(const QByteArray& page, const std::optional<QString>& path) {
    if (!path) {
        if (std::fwrite(page.constData(), 1, page.size(), stdout) != size_t(page.size()) ||
            std::fflush(stdout) != 0) {
            Fail(QStringLiteral("cannot write to standard output"));
        }
        return;
    }
    if (path->isEmpty())
        Fail(QStringLiteral("option --output needs a file name"));
    const QFileInfo target(*path);
    if (target.isDir())
        Fail(QStringLiteral("'%1' is a folder, not a file").arg(*path));
    if (target.exists() && !target.isWritable()) {
        Fail(QStringLiteral("'%1' is not writable").arg(*path));
    }
    // The file appears whole or not at all: written beside the target, then renamed.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(QStringLiteral("cannot write '%1': %2").arg(*path, file.errorString()));
    }
    file.write(page);
    if (!file.commit())
        Fail(QStringLiteral("cannot write '%1': %2").arg(*path, file.errorString()));
}

int RunReport(const TOptions& options) {
    TReportRequest request;
    request.PersonName = options.Name.value_or(QStringLiteral("Orvel"));
    if (request.PersonName.size() > PersonNameCapacity) {
        Fail(QStringLiteral("the name is longer than %1 characters").arg(PersonNameCapacity));
    }
    request.Today = options.Now ? ParseMoment(*options.Now) : Clock();
    request.BirthDate = options.Birth ? ParseDate(*options.Birth) : DateOf(request.Today);
    request.Period = 30;

    QStringList lines = LoadReportTemplate();
    if (lines.isEmpty()) {
        std::fputs("trivane: the report template is missing from this build\n", stderr);
        return ExitFailure;
    }
    BuildReport(lines, request);
    WriteReport(JoinReport(lines).toUtf8(), options.Output);
    return ExitOk;
}

}  // namespace

TDateTime ParseDate(const QString& text) {
    static const QRegularExpression Date(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = Date.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("'%1' is not a date of the form YYYY-MM-DD").arg(text));
    return MomentOf(CheckedDayNumber(text, match), 0, 0, 0);
}

TDateTime ParseMoment(const QString& text) {
    static const QRegularExpression Moment(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"));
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
        if (!options.Report)
            Fail(QStringLiteral("nothing to do: give --report (see --help)"));
        return RunReport(options);
    } catch (const ECommandLine& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
        return ExitFailure;
    }
}
