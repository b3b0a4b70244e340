/*
 * Turns the texts of command-line options into checked values or throws ECommandLine with a
 * message quoting or describing the fault. Most parsers first match the whole text against a digit
 * pattern and then check the range, so the number conversions cannot overflow. Dates and moments
 * share one path: CheckedDayNumber validates the day, and MomentOf joins it with a time. Choices
 * from a list ignore letter case and return the list's own spelling.
 */
#include "app/uparsers.h"

#include "bio/ubio.h"
#include "lang/utext.h"
#include "report/ureport.h"

#include <QRegularExpression>

namespace {

// Being noreturn, it lets parsers end in a call to Fail without returning a value.
[[noreturn]] void Fail(const QString& message) {
    throw ECommandLine(message.toStdString());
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
    // The pattern allows four digits, so 9999 is the upper limit already and only year 0000 is
    // left to refuse.
    if (year < 1)
        Fail(QStringLiteral("year of %1 is outside 1..9999").arg(Quoted(text)));
    if (month < 1 || month > 12)
        Fail(QStringLiteral("month of %1 is outside 1..12").arg(Quoted(text)));
    // Days are left to the encoder, which knows the month lengths: 2023-02-30 passes the checks
    // above and is refused here.
    try {
        return EncodeDayNumber(year, month, day);
    } catch (const EConvertError&) {
        Fail(QStringLiteral("the date %1 does not exist").arg(Quoted(text)));
    }
}

// Expects a day and time that were checked before; it splits the day number back into year, month
// and day for the encoder.
TDateTime MomentOf(DayNumber day, int hour, int minute, int second) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t dayOfMonth = 0;
    DecodeDayNumber(day, year, month, dayOfMonth);
    return EncodeDateTime(year, month, dayOfMonth, hour, minute, second);
}

}  // namespace

TDateTime ParseDate(const QString& text) {
    // Static, so the pattern is built on the first call and reused.
    static const QRegularExpression Date =
        WholeText(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    const QRegularExpressionMatch match = Date.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 is not a date of the form YYYY-MM-DD").arg(Quoted(text)));
    return MomentOf(CheckedDayNumber(text, match), 0, 0, 0);
}

TDateTime ParseMoment(const QString& text) {
    static const QRegularExpression Moment = WholeText(
        QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?"));
    const QRegularExpressionMatch match = Moment.match(text);
    if (!match.hasMatch()) {
        Fail(QStringLiteral("%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS]")
                 .arg(Quoted(text)));
    }
    // The date is checked before the time, so a text wrong in both is reported for its date.
    const DayNumber day = CheckedDayNumber(text, match);
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    // When the seconds are left out, capture 6 is empty and toInt gives 0, so "T08:30" means
    // 08:30:00.
    const int second = match.captured(6).toInt();
    // 24:00 and a leap second such as 23:59:60 are refused.
    if (hour > 23 || minute > 59 || second > 59) {
        Fail(QStringLiteral("the time of %1 does not exist").arg(Quoted(text)));
    }
    return MomentOf(day, hour, minute, second);
}

int32_t ParsePeriod(const QString& text) {
    static const QRegularExpression Digits = WholeText(QStringLiteral("[0-9]{1,9}"));
    // Nine digits at most fit an int32_t. The pattern also refuses signs and spaces, which toInt
    // alone would accept; such texts become -1 and fail the range check below.
    const int32_t period = Digits.match(text).hasMatch() ? text.toInt() : -1;
    // 35 passes, as it divides by 5; 33 leaves 3 and is refused.
    if (period < 10 || period > 365 || period % 5 != 0)
        Fail(QStringLiteral("period %1 is not one of 10, 15, ..., 365 days").arg(Quoted(text)));
    return period;
}

QSize ParseSize(const QString& text) {
    static const QRegularExpression Size = WholeText(QStringLiteral("([0-9]{1,9})x([0-9]{1,9})"));
    const QRegularExpressionMatch match = Size.match(text);
    if (!match.hasMatch())
        Fail(QStringLiteral("%1 is not a size of the form WIDTHxHEIGHT").arg(Quoted(text)));
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Both limits are themselves allowed.
    const auto outside = [](int side) { return side < MinChartSide || side > MaxChartSide; };
    if (outside(size.width()) || outside(size.height())) {
        Fail(QStringLiteral("size %1 is outside %2..%3 each way")
                 .arg(Quoted(text))
                 .arg(MinChartSide)
                 .arg(MaxChartSide));
    }
    return size;
}

std::vector<bool> ParseCycles(const QString& text) {
    // One flag for each default cycle, in the same order, all off; a blank text returns it like
    // this, showing no cycle.
    std::vector<bool> shown(DefaultCycles.size(), false);
    if (text.trimmed().isEmpty())
        return shown;
    for (const QString& item : text.split(u',')) {
        const QString cycle = item.trimmed();
        bool isNumber = false;
        const int index = cycle.toInt(&isNumber);
        // The size, one past the last index, means that nothing has matched yet.
        size_t found = shown.size();
        for (size_t i = 0; i < DefaultCycles.size(); ++i) {
            // An item that reads as a number is compared with positions only, so -1 or a number
            // past the end matches nothing; any other item is compared with the names.
            const bool matches = isNumber ? index == int(i)
                                          : cycle.compare(QLatin1String(DefaultCycles[i].Name),
                                                          Qt::CaseInsensitive) == 0;
            if (matches)
                found = i;
        }
        if (found == shown.size())
            Fail(QStringLiteral("unknown cycle %1: give 0..6 or a name such as Physical")
                     .arg(Quoted(cycle)));
        // Naming a cycle twice, by number and by name for example, just sets the same flag again.
        shown[found] = true;
    }
    return shown;
}

QString ParseName(const QString& text) {
    // The limit applies to CharacterCount's result, not to the QString's length. The name is
    // returned unchanged, surrounding spaces included.
    if (CharacterCount(text) > PersonNameCapacity)
        Fail(QStringLiteral("the name is longer than %1 characters").arg(PersonNameCapacity));
    return text;
}

int32_t ParseDays(const QString& text) {
    static const QRegularExpression Digits = WholeText(QStringLiteral("[0-9]{1,9}"));
    // As in ParsePeriod, anything but one to nine digits becomes -1, so one range check refuses
    // both bad texts and bad numbers.
    const int32_t days = Digits.match(text).hasMatch() ? text.toInt() : -1;
    if (days < 1 || days > MaxCriticalDays)
        Fail(QStringLiteral("%1 is not a number of days in 1..%2").arg(Quoted(text)).arg(MaxCriticalDays));
    return days;
}

// Returns the entry from Allowed, not the user's text: "JSON" gives "json" when that is listed, so
// callers can compare exactly.
QString ParseFormat(const QString& text, const QStringList& Allowed) {
    for (const QString& format : Allowed) {
        if (text.compare(format, Qt::CaseInsensitive) == 0)
            return format;
    }
    Fail(QStringLiteral("format %1 is not one of %2")
             .arg(Quoted(text), Allowed.join(QStringLiteral(", "))));
}

// "deu" gives "Deu", the spelling of the codes in the language box.
QString ParseLang(const QString& text) {
    static const QStringList Langs{QStringLiteral("Eng"), QStringLiteral("Deu"),
                                   QStringLiteral("Spa"), QStringLiteral("Por")};
    for (const QString& lang : Langs) {
        if (text.compare(lang, Qt::CaseInsensitive) == 0)
            return lang;
    }
    Fail(QStringLiteral("language %1 is not one of Eng, Deu, Spa, Por").arg(Quoted(text)));
}
