/*
 * Builds the JSON answers for people, critical days, compatibility and the report, and turns a
 * finished object into bytes. Text passes through ExportText on its way into an object, and dates
 * are written by IsoDate, so neither depends on the user's locale. Only the report made from a
 * request looks up phrases; the other builders write the names they are given. That report first
 * gathers plain cycle records and then hands them to the overload that knows the JSON layout.
 */
#include "report/ujson.h"

#include "bio/ucompat.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "plot/uerrors.h"

#include <QJsonDocument>

#include <array>
#include <charconv>
#include <cstdlib>

// Line breaks are made one LF first, so that the CR of a CR LF is not taken for a forbidden
// control character.
QString ExportText(const QString& Text) {
    QString text = Text;
    // The pair must go before the lone CR: in the other order, "a\r\nb" would end up with two line
    // breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return MarkupSafe(text);
}

// Goes through the shortest decimal text that reads back as the same float. Widening 0.1f directly
// would print as 0.10000000149011612, while this gives 0.1.
double JsonFloat(float Value) {
    std::array<char, 32> digits{};
    // to_chars writes no terminating null, so the last byte of the buffer is held back for the one
    // that strtod needs.
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size() - 1, Value);
    if (error != std::errc())
        return double{Value};
    *end = '\0';
    return std::strtod(digits.data(), nullptr);
}

QJsonObject PersonJson(const TPerson& Person) {
    return {{QStringLiteral("name"), ExportText(Person.Name)},
            {QStringLiteral("birth"), IsoDate(Person.Birth)}};
}

QJsonObject CriticalJson(const TPerson& Person, DayNumber From, int32_t Days,
                         const QStringList& CycleNames, const std::vector<TCriticalDay>& Critical) {
    QJsonArray days;
    for (const TCriticalDay& day : Critical) {
        QJsonArray cycles;
        for (const int32_t cycle : day.Cycles) {
            // An index without a name throws, so no partly built answer is returned.
            if (cycle < 0 || cycle >= CycleNames.size())
                throw EListError(cycle);
            cycles.append(ExportText(CycleNames.at(cycle)));
        }
        // The kind goes out as its enum number, which makes the numbering of TCriticalKind part of
        // the format.
        days.append(QJsonObject{{QStringLiteral("date"), IsoDate(day.Day)},
                                {QStringLiteral("kind"), static_cast<int32_t>(day.Kind())},
                                {QStringLiteral("cycles"), cycles}});
    }
    // Here "person" is the bare name with "birth" beside it, not the nested object that PersonJson
    // makes. With no critical days, "critical" is an empty array and the key stays.
    return {{QStringLiteral("person"), ExportText(Person.Name)},
            {QStringLiteral("birth"), IsoDate(Person.Birth)},
            {QStringLiteral("from"), IsoDate(From)},
            {QStringLiteral("days"), Days},
            {QStringLiteral("critical"), days}};
}

QJsonObject CompatJson(const TPerson& First, const TPerson& Second,
                       const std::vector<TCompatCycle>& Cycles, std::optional<double> Overall) {
    QJsonArray cycles;
    for (const TCompatCycle& cycle : Cycles) {
        // Rounded only here, on output; the table itself holds unrounded percentages.
        cycles.append(QJsonObject{{QStringLiteral("name"), ExportText(cycle.Name)},
                                  {QStringLiteral("period"), cycle.Period},
                                  {QStringLiteral("percent"), RoundedPercent(cycle.Percent)}});
    }
    // A default QJsonValue is null, so without an overall figure the key is still present and
    // reads null, which a reader can tell from 0.
    const QJsonValue overall = Overall ? QJsonValue(RoundedPercent(*Overall)) : QJsonValue();
    return {{QStringLiteral("first"), PersonJson(First)},
            {QStringLiteral("second"), PersonJson(Second)},
            {QStringLiteral("cycles"), cycles},
            {QStringLiteral("overall"), overall}};
}

QJsonObject ReportJson(const TPerson& Person, DayNumber Date,
                       const std::vector<TReportJsonCycle>& Cycles) {
    QJsonArray cycles;
    for (const TReportJsonCycle& cycle : Cycles) {
        cycles.append(QJsonObject{{QStringLiteral("name"), ExportText(cycle.Name)},
                                  {QStringLiteral("period"), cycle.Period},
                                  {QStringLiteral("value"), cycle.Value},
                                  {QStringLiteral("percent"), cycle.Percent},
                                  {QStringLiteral("level"), ExportText(cycle.Level)},
                                  {QStringLiteral("direction"), ExportText(cycle.Direction)},
                                  {QStringLiteral("advice"), ExportText(cycle.Advice)}});
    }
    return {{QStringLiteral("person"), ExportText(Person.Name)},
            {QStringLiteral("birth"), IsoDate(Person.Birth)},
            {QStringLiteral("date"), IsoDate(Date)},
            {QStringLiteral("cycles"), cycles}};
}

namespace {

// The figure as the page prints it, two decimals rounded from the float's exact value, so
// that a figure ending in 5 rounds the same way in both.
double ShownPercent(float Percent) {
    // 1.005f is really 1.00499999523, so it prints as "1.00" and comes back as 1.0, not 1.01. Both
    // the printing and the reading back use the C locale, whatever the user's locale is.
    return QString::number(double{Percent}, 'f', 2).toDouble();
}

}  // namespace

QJsonObject ReportJson(const TReportRequest& Request) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = Request.Lang;
    // Words that the requested language lacks are looked up in the report's fallback language.
    phrases.Fallback = ReportLang;
    // A trend may come without a level or direction key; that gives an empty string instead of a
    // lookup of an empty key.
    const auto word = [&phrases](const QString& Key) {
        return Key.isEmpty() ? QString() : phrases.Lookup(Key);
    };
    std::vector<TReportJsonCycle> cycles;
    for (const TReportCycleInfo& cycle : ReportCycleList()) {
        const TReportTrend trend = ReportTrend(Request, cycle.Period);
        // The record is filled by position, so this order must match the fields of
        // TReportJsonCycle. Two neighbouring figures or two neighbouring texts could be swapped
        // without a compile error.
        cycles.push_back({phrases.Lookup(cycle.NameKey), cycle.Period,
                          double{ReportValue(Request, cycle.Period)},
                          ShownPercent(ReportPercent(Request, cycle.Period)),
                          word(trend.LevelKey), word(trend.DirectionKey),
                          phrases.Lookup(AdviceKey(Request, cycle.Period))});
    }
    // The name is cut to PersonNameCapacity characters before export, so a longer one appears
    // shortened in the answer.
    const TPerson person{LeftCharacters(Request.PersonName, PersonNameCapacity),
                         DayNumberOf(Request.BirthDate)};
    return ReportJson(person, DayNumberOf(Request.Today), cycles);
}

// The array is wrapped in an object because JsonBytes takes an object; no people gives an empty
// array.
QJsonObject PeopleJson(const std::vector<TPerson>& People) {
    QJsonArray people;
    for (const TPerson& person : People)
        people.append(PersonJson(person));
    return {{QStringLiteral("people"), people}};
}

// UTF-8 text. QJsonObject keeps its keys sorted, so they appear alphabetically and not in the
// order the builders list them.
QByteArray JsonBytes(const QJsonObject& Object) {
    return QJsonDocument(Object).toJson(QJsonDocument::Indented);
}
