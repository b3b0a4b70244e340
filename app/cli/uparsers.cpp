/*
 * Turns the text of single command line options into checked values: dates, moments, sizes,
 * numbers, cycles, names and choices from a list. Numeric text is first matched whole against a
 * pattern, then converted, then tested against its range, so a conversion never meets text that it
 * cannot read. Both kinds of date go through CheckedDayNumber and MomentOf. Text that does not
 * pass ends in Fail, whose ECommandLine carries one line for the user. Calls share nothing but
 * their compiled patterns.
 */
#include "app/cli/uparsers.h"

#include "bio/ubio.h"
#include "lang/ulanguages.h"
#include "lang/utext.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Local to this file. Including uoptions.h here would make each call ambiguous with the Fail of
// the same signature declared there. A parser that ends in this call needs no return after it.
[[noreturn]] void Fail(const QString& Message) {
    throw ECommandLine(Message.toStdString());
}

// A pattern that must match the whole text: a plain '$' also matches before a final line
// feed, so "2000-01-01\n" would pass for a date.
QRegularExpression WholeText(const QString& Pattern) {
    // The added anchors bring no capture group of their own, so the captures of Pattern keep their
    // numbers.
    return QRegularExpression(QRegularExpression::anchoredPattern(Pattern));
}

// The date of "YYYY-MM-DD" (the captures 1..3 of a match) as a day number, with a
// message that says what is wrong with it.
DayNumber CheckedDayNumber(const QString& Text, const QRegularExpressionMatch& Match) {
    const int year = Match.captured(1).toInt();
    const int month = Match.captured(2).toInt();
    const int day = Match.captured(3).toInt();
    // Four digits cannot exceed 9999, so only year 0000 is left to refuse.
    if (year < 1)
        Fail(QCoreApplication::translate("TParsers", "year of %1 is outside 1..9999")
                 .arg(Quoted(Text)));
    if (month < 1 || month > 12)
        Fail(QCoreApplication::translate("TParsers", "month of %1 is outside 1..12")
                 .arg(Quoted(Text)));
    // The day of the month is left to EncodeDayNumber, which knows the length of each month; its
    // EConvertError becomes a line that quotes the user's text, as for 2023-02-29.
    try {
        return EncodeDayNumber(year, month, day);
    } catch (const EConvertError&) {
        Fail(QCoreApplication::translate("TParsers", "the date %1 does not exist")
                 .arg(Quoted(Text)));
    }
}

// Splits the day number back into year, month and day to join it with a time. The time must
// already be in range: ParseDate passes midnight, ParseMoment checks first.
TDateTime MomentOf(DayNumber Day, int Hour, int Minute, int Second) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t dayOfMonth = 0;
    DecodeDayNumber(Day, year, month, dayOfMonth);
    return EncodeDateTime(year, month, dayOfMonth, Hour, Minute, Second);
}

}  // namespace

TDateTime ParseDate(const QString& Text) {
    static const QRegularExpression Date =
        WholeText(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    const QRegularExpressionMatch match = Date.match(Text);
    if (!match.hasMatch())
        Fail(QCoreApplication::translate("TParsers", "%1 is not a date of the form YYYY-MM-DD")
                 .arg(Quoted(Text)));
    return MomentOf(CheckedDayNumber(Text, match), 0, 0, 0);
}

TDateTime ParseMoment(const QString& Text) {
    // Hour and minute are optional only together, and seconds only after them: "2024-05-01T09:30"
    // reads as 9, 30 and 0, while "2024-05-01T09" does not match.
    static const QRegularExpression Moment = WholeText(
        QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})(?:T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?)?"));
    const QRegularExpressionMatch match = Moment.match(Text);
    if (!match.hasMatch()) {
        Fail(QCoreApplication::translate(
                 "TParsers",
                 "%1 is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date "
                 "YYYY-MM-DD")
                 .arg(Quoted(Text)));
    }
    const DayNumber day = CheckedDayNumber(Text, match);
    // A date alone is the start of that day: the missing captures read as 0.
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.captured(6).toInt();
    // Two digits are never negative, so upper limits are enough. 24:00 and a leap second 60 are
    // refused.
    if (hour > 23 || minute > 59 || second > 59) {
        Fail(QCoreApplication::translate("TParsers", "the time of %1 does not exist")
                 .arg(Quoted(Text)));
    }
    return MomentOf(day, hour, minute, second);
}

int32_t ParsePeriod(const QString& Text) {
    static const QRegularExpression Digits = WholeText(QStringLiteral("[0-9]{1,9}"));
    // Text that is not one to nine digits becomes -1 and fails the same test as a number out of
    // range. Of the numbers, 30 passes, 32 leaves a remainder of 2 and fails, and 5 is too small.
    const int32_t period = Digits.match(Text).hasMatch() ? Text.toInt() : -1;
    if (period < 10 || period > 365 || period % 5 != 0)
        Fail(
            QCoreApplication::translate("TParsers", "period %1 is not one of 10, 15, ..., 365 days")
                .arg(Quoted(Text)));
    return period;
}

QSize ParseSize(const QString& Text) {
    // The x must be lower case with no blanks around it, so "800X600" is refused. Nine digits a
    // side still fit an int, which leaves the limits to the test below.
    static const QRegularExpression Size = WholeText(QStringLiteral("([0-9]{1,9})x([0-9]{1,9})"));
    const QRegularExpressionMatch match = Size.match(Text);
    if (!match.hasMatch())
        Fail(QCoreApplication::translate("TParsers", "%1 is not a size of the form WIDTHxHEIGHT")
                 .arg(Quoted(Text)));
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto outside = [](int side) { return side < MinChartSide || side > MaxChartSide; };
    if (outside(size.width()) || outside(size.height())) {
        Fail(QCoreApplication::translate("TParsers", "size %1 is outside %2..%3 each way")
                 .arg(Quoted(Text))
                 .arg(MinChartSide)
                 .arg(MaxChartSide));
    }
    return size;
}

int32_t ParseScale(const QString& Text) {
    static const QRegularExpression Scale = WholeText(QStringLiteral("[0-9]{1,9}"));
    // 0 stands for text that is not a number; it lies below the smallest scale, so one test covers
    // both cases.
    const int value = Scale.match(Text).hasMatch() ? Text.toInt() : 0;
    if (value < 1 || value > MaxChartScale)
        Fail(QCoreApplication::translate("TParsers", "scale %1 is not a whole number 1..%2")
                 .arg(Quoted(Text))
                 .arg(MaxChartScale));
    return value;
}

// Letter case is ignored but blanks are not trimmed: "DARK" is accepted and " dark" is refused.
// ParsePalette and ParsePage behave the same way.
TChartTheme ParseTheme(const QString& Text) {
    if (Text.compare(QLatin1String("light"), Qt::CaseInsensitive) == 0)
        return TChartTheme::Light;
    if (Text.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0)
        return TChartTheme::Dark;
    Fail(
        QCoreApplication::translate("TParsers", "theme %1 is not light or dark").arg(Quoted(Text)));
}

TChartPalette ParsePalette(const QString& Text) {
    if (Text.compare(QLatin1String("classic"), Qt::CaseInsensitive) == 0)
        return TChartPalette::Classic;
    if (Text.compare(QLatin1String("safe"), Qt::CaseInsensitive) == 0)
        return TChartPalette::Safe;
    Fail(QCoreApplication::translate("TParsers", "palette %1 is not classic or safe")
             .arg(Quoted(Text)));
}

TChartPage ParsePage(const QString& Text) {
    if (Text.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return TChartPage::A4;
    if (Text.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return TChartPage::Letter;
    Fail(QCoreApplication::translate("TParsers", "page %1 is not a4 or letter").arg(Quoted(Text)));
}

// Returns one flag for each entry of DefaultCycles, in its order. Blank text is no error and gives
// all flags false; a caller that needs a cycle must test for that, as RunBestDays does. Naming a
// cycle twice sets the same flag again.
std::vector<bool> ParseCycles(const QString& Text) {
    std::vector<bool> shown(DefaultCycles.size(), false);
    if (Text.trimmed().isEmpty())
        return shown;
    // The split keeps empty parts, so "0,,1" and a trailing comma yield an empty item, which is
    // refused as an unknown cycle.
    for (const QString& item : Text.split(u',')) {
        const QString cycle = item.trimmed();
        bool isNumber = false;
        const int index = cycle.toInt(&isNumber);
        // The size of the list, which is no valid index, means that nothing has matched yet. A
        // number such as -1 or 99 matches no index and leaves it so.
        size_t found = shown.size();
        for (size_t i = 0; i < DefaultCycles.size(); ++i) {
            const bool matches = isNumber ? index == int(i)
                                          : cycle.compare(QLatin1String(DefaultCycles[i].Name),
                                                          Qt::CaseInsensitive) == 0;
            if (matches)
                found = i;
        }
        if (found == shown.size())
            Fail(QCoreApplication::translate(
                     "TParsers", "unknown cycle %1: give 0..6 or a name such as Physical")
                     .arg(Quoted(cycle)));
        shown[found] = true;
    }
    return shown;
}

// Sets an upper limit only and returns the text unchanged, blanks included.
QString ParseName(const QString& Text) {
    if (CharacterCount(Text) > PersonNameCapacity)
        Fail(QCoreApplication::translate("TParsers", "the name is longer than %1 characters")
                 .arg(PersonNameCapacity));
    return Text;
}

// The limit is that of the critical days; GroupSpan narrows it further for a group.
int32_t ParseDays(const QString& Text) {
    static const QRegularExpression Digits = WholeText(QStringLiteral("[0-9]{1,9}"));
    const int32_t days = Digits.match(Text).hasMatch() ? Text.toInt() : -1;
    if (days < 1 || days > MaxCriticalDays)
        Fail(QCoreApplication::translate("TParsers", "%1 is not a number of days in 1..%2")
                 .arg(Quoted(Text))
                 .arg(MaxCriticalDays));
    return days;
}

// Returns the entry of Allowed and not the user's text, so callers can compare the result exactly
// whatever letter case was typed.
QString ParseFormat(const QString& Text, const QStringList& Allowed) {
    for (const QString& format : Allowed) {
        if (Text.compare(format, Qt::CaseInsensitive) == 0)
            return format;
    }
    Fail(QCoreApplication::translate("TParsers", "format %1 is not one of %2")
             .arg(Quoted(Text), Allowed.join(QStringLiteral(", "))));
}

// Like ParseFormat, returns the table's own spelling of the code and not the one typed.
QString ParseLang(const QString& Text) {
    for (const TLanguage& language : Languages()) {
        const QString code = QString::fromLatin1(language.Code);
        if (Text.compare(code, Qt::CaseInsensitive) == 0)
            return code;
    }
    Fail(QCoreApplication::translate("TParsers", "language %1 is not one of %2")
             .arg(Quoted(Text), LanguageCodes(QStringLiteral(", "))));
}

// A code that was given must be a known one, and a wrong one fails instead of falling back.
// Without one, ChosenLang receives an empty optional and makes the choice.
QString CommandLineLang(const std::optional<QString>& Text) {
    return ChosenLang(Text ? std::optional<QString>(ParseLang(*Text)) : std::nullopt);
}
