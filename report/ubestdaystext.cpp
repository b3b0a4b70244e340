/*
 * Turns a finished list of best days into three forms: aligned text for a terminal, a JSON object
 * and an iCalendar file. Each form starts from the same TBestDaysList and loads the phrases of its
 * language before looking any up; the days are written in the order the list holds them, with no
 * sorting here. Text and calendar share the helpers that format percentages and member figures,
 * while JSON keeps the figures as numbers. Nothing is kept between calls.
 */
#include "report/ubestdaystext.h"

#include "lang/ulang.h"
#include "lang/utext.h"
#include "report/ucriticaltext.h"
#include "report/uics.h"
#include "report/ujson.h"
#include "report/ustatus.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <algorithm>

namespace {

QString Percent(float Summary) {
    return QString::number(StatusPercent(Summary)) + u'%';
}

// "Ann 85%, Bob 77%": each member's name and figure on the day.
QString MembersText(const TBestDaysList& List, const TBestDay& Day, bool ForTerminal) {
    QStringList members;
    // Names and figures are paired by index, and the shorter list ends the loop: three people with
    // two summaries give two entries.
    for (size_t i = 0; i < List.People.size() && i < Day.Summaries.size(); ++i) {
        const QString& name = List.People[i].Name;
        const QString shown = ForTerminal ? OneLineName(name) : ExportText(name).replace(u'\n', u' ');
        members.append(shown + u' ' + Percent(Day.Summaries[i]));
    }
    return members.join(QStringLiteral(", "));
}

// Name and birth date form one entry before sorting, so a date stays with its name while the
// members' order stops mattering. The 20 hex digits kept are the first 80 bits of the hash.
// Changing the entry format or the length changes every UID, and calendars would then add events
// instead of updating them.
QString GroupDigest(const std::vector<TPerson>& People) {
    QStringList members;
    for (const TPerson& person : People)
        members.append(ExportText(person.Name) + u'\n' + IsoDate(person.Birth));
    members.sort();
    const QByteArray digest = QCryptographicHash::hash(members.join(u'\n').toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(20));
}

}  // namespace

QString BestDaysText(const TBestDaysList& List) {
    TLang phrases;
    UseCriticalPhrases(phrases, List.Lang);
    QStringList people;
    for (const TPerson& person : List.People)
        people.append(OneLineName(person.Name) + QStringLiteral(", ") + DayString(person.Birth));
    // The span includes its first day: 7 days from day 100 end on 106. A count of zero or less is
    // taken as 1, so the last day is then From itself.
    const DayNumber last = List.From + std::max(List.Days, 1) - 1;
    QString text = phrases.Lookup(QStringLiteral("Best days")) + QStringLiteral(": ") +
                   people.join(QStringLiteral("; ")) + u'\n' +
                   phrases.Lookup(QStringLiteral("Between")) + u' ' + DayString(List.From) + u' ' +
                   phrases.Lookup(QStringLiteral("and")) + u' ' + DayString(last) + u'\n';
    // The widest date is found first, in the same CharacterCount units as the padding below, so
    // the padding is never negative.
    qsizetype width = 0;
    for (const TBestDay& day : List.Best)
        width = std::max(width, CharacterCount(DayString(day.Day)));
    for (const TBestDay& day : List.Best) {
        const QString date = DayString(day.Day);
        // Four places hold "100%", so "85%" gets one leading space and the columns line up.
        text += date + QString(width - CharacterCount(date), u' ') + QStringLiteral("  ") +
                Percent(day.Score).rightJustified(4) + QStringLiteral("  ") +
                MembersText(List, day, true) + u'\n';
    }
    if (List.Best.empty())
        text += phrases.Lookup(CriticalKindKey(TCriticalKind::None)) + u'\n';
    return text;
}

QJsonObject BestDaysJson(const TBestDaysList& List) {
    TLang phrases;
    UseCriticalPhrases(phrases, List.Lang);
    QJsonArray people;
    for (const TPerson& person : List.People)
        people.append(PersonJson(person));
    QJsonArray cycles;
    // The names are translated here, whereas the object's keys stay the same in every language.
    for (const QString& cycle : List.CycleNames)
        cycles.append(ExportText(phrases.Lookup(cycle)));
    QJsonArray best;
    for (const TBestDay& day : List.Best) {
        QJsonArray members;
        for (size_t i = 0; i < List.People.size() && i < day.Summaries.size(); ++i) {
            members.append(QJsonObject{{QStringLiteral("name"), ExportText(List.People[i].Name)},
                                       {QStringLiteral("summary"), JsonFloat(day.Summaries[i])}});
        }
        best.append(QJsonObject{{QStringLiteral("date"), IsoDate(day.Day)},
                                {QStringLiteral("score"), JsonFloat(day.Score)},
                                {QStringLiteral("members"), members}});
    }
    return {{QStringLiteral("people"), people},
            {QStringLiteral("from"), IsoDate(List.From)},
            {QStringLiteral("days"), List.Days},
            {QStringLiteral("cycles"), cycles},
            {QStringLiteral("best"), best}};
}

QByteArray BestDaysCalendar(const TBestDaysList& List, const QDateTime& Stamp) {
    TLang phrases;
    UseCriticalPhrases(phrases, List.Lang);
    QStringList names;
    for (const TPerson& person : List.People)
        names.append(ExportText(person.Name).replace(u'\n', u' '));
    const QString digest = GroupDigest(List.People);
    std::vector<TAllDayEvent> events;
    for (const TBestDay& day : List.Best) {
        // "Best day: Ann, Bob (81%)".
        const QString summary = phrases.Lookup(QStringLiteral("Best day")) + QStringLiteral(": ") +
                                names.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                                Percent(day.Score) + u')';
        // The UID leaves out score and language, so a changed figure or translation still updates
        // the same event.
        events.push_back({QStringLiteral("%1-best-%2@trivane").arg(IcsDate(day.Day), digest), day.Day,
                          summary, MembersText(List, day, false)});
    }
    return AllDayCalendar(QStringLiteral("-//Trivane//Best days//EN"), Stamp, events);
}
