/*
 * Turns the options of a best-days run into a group of people, a span of days and a set of cycles,
 * has the days ranked and writes the list as text, JSON or a calendar. RunBestDays is the entry:
 * it checks the options and gathers the people through GroupMembers before GroupBestDays computes
 * anything. Both of those pass the people through OrderedGroup, so duplicates and the order of
 * typing have no effect on the list. Bad input leaves as an exception from Fail or from a parser,
 * before any output is written.
 */
#include "app/cli/ugroupmodes.h"

#include "app/settings/usettings.h"
#include "bio/ubestdays.h"
#include "lang/utext.h"
#include "report/ubestdaystext.h"
#include "report/ucriticaltext.h"
#include "report/ujson.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// 1..Most, as the user typed it; Fail with What ("top", ...) otherwise.
int32_t WholeNumber(const QString& Text, int32_t Most, const char* What) {
    // Nine digits at most always fit an int32_t, so toInt cannot overflow. Other text, such as
    // "+5" or an empty value, becomes 0 and fails the range test below.
    static const QRegularExpression Digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
    const int32_t value = Digits.match(Text).hasMatch() ? Text.toInt() : 0;
    if (value < 1 || value > Most) {
        Fail(QCoreApplication::translate("TGroupModes", "%1 %2 is not a whole number 1..%3")
                 .arg(QLatin1String(What), Quoted(Text))
                 .arg(Most));
    }
    return value;
}

// --days within the span of a group, with --critical's words for what is wrong.
int32_t GroupSpan(const std::optional<QString>& Days) {
    if (!Days)
        return 30;
    // ParseDays has already refused anything outside 1..MaxCriticalDays, so only the group's own
    // upper limit is left to test.
    const int32_t days = ParseDays(*Days);
    if (days > MaxBestDaysSpan)
        Fail(QCoreApplication::translate("TGroupModes", "%1 is not a number of days in 1..%2")
                 .arg(Quoted(*Days))
                 .arg(MaxBestDaysSpan));
    return days;
}

// Compares names by character code and not by locale, so the order is the same on every machine:
// "Zoe" comes before "anna". The birth date decides between equal names.
bool Earlier(const TPerson& A, const TPerson& B) {
    const int byName = A.Name.compare(B.Name);
    return byName != 0 ? byName < 0 : A.Birth < B.Birth;
}

}  // namespace

std::vector<TPerson> OrderedGroup(std::vector<TPerson> People) {
    std::sort(People.begin(), People.end(), Earlier);
    // std::unique drops only neighbours, so the sort must come first: Ann, Bob, Ann becomes Ann,
    // Ann, Bob and then Ann, Bob. The test must use the same two fields as Earlier; two people of
    // one name with different birth dates both stay.
    People.erase(std::unique(People.begin(), People.end(),
                             [](const TPerson& A, const TPerson& B) {
                                 return A.Name == B.Name && A.Birth == B.Birth;
                             }),
                 People.end());
    return People;
}

TBestDaysList GroupBestDays(std::vector<TPerson> People, const TChosenCycles& Cycles, DayNumber From,
                            int32_t Days, int32_t Top, const QString& Lang) {
    TBestDaysList list;
    list.People = OrderedGroup(std::move(People));
    list.From = From;
    list.Days = Days;
    list.CycleNames = Cycles.Names;
    list.Lang = Lang;
    // Filled from the ordered list and not from the argument, which has been moved from; births[i]
    // belongs to list.People[i].
    std::vector<DayNumber> births;
    for (const TPerson& person : list.People)
        births.push_back(person.Birth);
    list.Best = BestDays(births, Cycles.Periods, From, Days, Top);
    return list;
}

std::vector<TPerson> GroupMembers(const TOptions& Options) {
    std::vector<TPerson> members;
    QStringList names;
    QStringList births;
    // Opened at the first --person only, so a group given by names and birth dates does not read
    // the settings, and damage is reported once however many saved people are named.
    std::optional<TSettings> settings;
    for (const auto& [option, value] : Options.Members) {
        if (option == QLatin1String("--name")) {
            names.append(value);
        } else if (option == QLatin1String("--birth")) {
            births.append(value);
        } else {
            if (!settings) {
                settings.emplace();
                if (!settings->DamageMessage().isEmpty())
                    Warn(settings->DamageMessage());
            }
            const std::optional<TPerson> person = settings->FindPerson(value);
            if (!person)
                Fail(QCoreApplication::translate("TGroupModes", "no saved person is called %1")
                         .arg(Quoted(value)));
            members.push_back(*person);
        }
    }
    // The loop below indexes both lists with one counter, so their lengths must agree before it
    // runs.
    if (names.size() != births.size()) {
        Fail(QCoreApplication::translate(
                 "TGroupModes",
                 "option --best-days takes --name and --birth in pairs: %1 names and %2 "
                 "birth dates were given")
                 .arg(names.size())
                 .arg(births.size()));
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        members.push_back({ParseName(names.at(i)), DayNumberOf(ParseDate(births.at(i)))});
    if (members.empty()) {
        Fail(QCoreApplication::translate(
            "TGroupModes",
            "option --best-days needs people: give --person NAME, or --name and "
            "--birth, for each member"));
    }
    // The same person given twice, by name and as a saved person, counts once.
    members = OrderedGroup(std::move(members));
    // Counted after duplicates are gone, so a person given twice does not use up two places.
    if (members.size() > size_t(MaxGroupMembers)) {
        Fail(QCoreApplication::translate("TGroupModes", "a group holds at most %1 people, not %2")
                 .arg(MaxGroupMembers)
                 .arg(members.size()));
    }
    return members;
}

int RunBestDays(const TOptions& Options, const TClock& ReadClock) {
    AllowOnly(QStringLiteral("--best-days"), Options,
              {QStringLiteral("--person"), QStringLiteral("--name"), QStringLiteral("--birth"),
               QStringLiteral("--now"), QStringLiteral("--from"), QStringLiteral("--days"),
               QStringLiteral("--top"), QStringLiteral("--cycles"), QStringLiteral("--format"),
               QStringLiteral("--lang"), QStringLiteral("--output")});
    // ParseFormat returns the spelling of this list, "json" for "JSON", so the comparisons further
    // down can be exact and the last branch can only be text.
    const QString format =
        ParseFormat(Options.Format.value_or(QStringLiteral("text")),
                    {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("ics")});
    const QString lang = CommandLineLang(Options.Lang);
    const int32_t days = GroupSpan(Options.Days);
    const int32_t top = Options.Top ? WholeNumber(*Options.Top, MaxBestDaysSpan, "top") : 5;
    const TChosenCycles cycles =
        ChosenCycles(ParseCycles(Options.Cycles.value_or(QStringLiteral("0,1,2"))));
    // ParseCycles accepts a blank list as no cycle at all; this mode needs at least one.
    if (cycles.Periods.empty())
        Fail(QCoreApplication::translate("TGroupModes", "option --cycles names no cycle"));
    std::vector<TPerson> members = GroupMembers(Options);
    // Read once and used both for the default first day and for the calendar, so the two agree
    // even if midnight passes during the run.
    const TDateTime now = CommandLineNow(Options, ReadClock);
    const DayNumber from = DayNumberOf(Options.From ? ParseDate(*Options.From) : now);
    CheckListedSpan(from, days);
    if (Options.Output)
        CheckOutputTarget(QStringLiteral("--output"), *Options.Output);

    const TBestDaysList list = GroupBestDays(std::move(members), cycles, from, days, top, lang);
    if (format == QLatin1String("json"))
        WriteOutput(JsonBytes(BestDaysJson(list)), Options.Output);
    else if (format == QLatin1String("ics"))
        WriteOutput(BestDaysCalendar(list, LocalDateTime(now)), Options.Output);
    else
        WriteOutput(BestDaysText(list).toUtf8(), Options.Output);
    return ExitOk;
}
