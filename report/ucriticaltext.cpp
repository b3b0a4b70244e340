#include "report/ucriticaltext.h"

#include "bio/ubiocoll.h"
#include "bio/ucompat.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utext.h"
#include "plot/uerrors.h"
#include "report/ureport.h"
#include "report/ureportlook.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Phrases of the report's phrase file in one language.
class TPhrases {
public:
    explicit TPhrases(const QString& Lang) { UseCriticalPhrases(FLang, Lang); }
    QString operator()(const QString& Key) { return FLang.Lookup(Key); }
    TLang& Lang() { return FLang; }

private:
    TLang FLang;
};

// "name, birth date", or the birth date alone for a person without a name; a name's line
// breaks become blanks, so that it stays on its line. Plain text carries no invisible marks;
// the page, whose browser lays the name out in one run with the date, isolates the name, so
// that right-to-left letters in it cannot carry the date across.
QString PersonText(const TPerson& Person, bool Isolated = false) {
    const QString name = ExportText(Person.Name).replace(u'\n', u' ');
    if (name.isEmpty())
        return DayString(Person.Birth);
    return (Isolated ? DirectionIsolated(name) : name) + QStringLiteral(", ") +
           DayString(Person.Birth);
}

// Callers measure Width with CharacterCount too, so the two agree. A text already wider than Width
// is neither cut nor padded.
QString Padded(const QString& Text, qsizetype Width) {
    return Text + QString(std::max<qsizetype>(0, Width - CharacterCount(Text)), u' ');
}

QString PercentText(double Percent) {
    return QLocale().toString(RoundedPercent(Percent), 'f', 2) + QStringLiteral(" %");
}

QString DayText(TPhrases& Phrases, const TCriticalList& List, const TCriticalDay& Day) {
    return CriticalDayText(Phrases.Lang(), List.CycleNames, Day);
}

// "Between 01/03/2024 and 30/03/2024".
QString SpanText(TPhrases& Phrases, const TCriticalList& List) {
    // The last day belongs to the span: 30 days from 1 March end on 30 March, 29 days after From.
    // A count of zero or less is taken as one day.
    const DayNumber last = List.From + std::max(List.Days, 1) - 1;
    return Phrases(QStringLiteral("Between")) + u' ' + DayString(List.From) + u' ' +
           Phrases(QStringLiteral("and")) + u' ' + DayString(last);
}

QString HtmlLangCode(const QString& Lang) {
    const TLanguage* language = LanguageOf(Lang);
    return QString::fromLatin1(language ? language->Iso : "en");
}

// The page has no colours of its own; a dark look gives it the report's dark page and text.
QString PageStyle(TChartLook Look) {
    if (Look.Theme != TChartTheme::Dark)
        return {};
    const TReportColors& colours = ReportColors(Look);
    return QStringLiteral("<style>body { background-color: #%1; color: #%2; }</style>\n")
        .arg(colours.Page, colours.Text);
}

// The local clock's offset from UTC, in seconds, at an instant in ms since the epoch.
qint64 LocalOffsetAt(qint64 Instant) {
    return QDateTime::fromMSecsSinceEpoch(Instant, Qt::LocalTime).offsetFromUtc();
}

// A time of day that a clock change skips names no instant; it is read with the offset in
// force before the change. The wall clock read with the offset of one side of the change
// gives an instant on the other side, so two readings find both offsets; the one before is
// the smaller, since a gap is where the offset grows.
QDateTime SkippedLocalTime(const QDate& Date, const QTime& Time) {
    const qint64 wall = QDateTime(Date, Time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 first = LocalOffsetAt(wall - 1000 * LocalOffsetAt(wall));
    const qint64 second = LocalOffsetAt(wall - 1000 * first);
    return QDateTime::fromMSecsSinceEpoch(wall - 1000 * std::min(first, second), Qt::LocalTime);
}

}  // namespace

void UseCriticalPhrases(TLang& Phrases, const QString& Lang) {
    Phrases.Resource = QStringLiteral("rep_lng");
    Phrases.Lang = Lang;
    Phrases.Fallback = ReportLang;
}

QString CriticalDayText(TLang& Phrases, const QStringList& CycleNames, const TCriticalDay& Day) {
    QStringList names;
    for (const int32_t cycle : Day.Cycles) {
        // The index comes with the day, and QStringList::at does not check it in a release build:
        // with three names, 0 to 2 pass and 3 throws.
        if (cycle < 0 || cycle >= CycleNames.size())
            throw EListError(cycle);
        names.append(ExportText(Phrases.Lookup(CycleNames.at(cycle))));
    }
    return Phrases.Lookup(CriticalKindKey(Day.Kind())) + QStringLiteral(": ") +
           names.join(QStringLiteral(", "));
}

// Flags and catalogue are paired by position, and surplus flags are ignored. Periods and Names
// share their indexes, which are positions in the choice and not in the catalogue: flags true,
// false, true put the third cycle at index 1.
TChosenCycles ChosenCycles(const std::vector<bool>& Shown) {
    TChosenCycles cycles;
    for (size_t i = 0; i < Shown.size() && i < DefaultCycles.size(); ++i) {
        if (!Shown[i])
            continue;
        cycles.Periods.push_back(DefaultCycles[i].Period);
        cycles.Names.append(QString::fromLatin1(DefaultCycles[i].Name));
    }
    return cycles;
}

QDateTime LocalDateTime(TDateTime Moment) {
    const long seconds = std::lround(std::abs(Moment - std::trunc(Moment)) * 86400);
    const QDate date = CalendarDate(DayNumberOf(Moment));
    const QTime time = QTime(0, 0).addSecs(int(std::min(seconds, 86399L)));
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid())
        return local;
    return SkippedLocalTime(date, time);
}

QString CriticalDaysText(const TCriticalList& List) {
    TPhrases phrases(List.Lang);
    QString text = phrases(QStringLiteral("cTitle")) + QStringLiteral(": ") +
                   PersonText(List.Person) + u'\n' + SpanText(phrases, List) + u'\n';
    qsizetype width = 0;
    for (const TCriticalDay& day : List.Critical)
        width = std::max(width, CharacterCount(DayString(day.Day)));
    for (const TCriticalDay& day : List.Critical) {
        text += Padded(DayString(day.Day), width) + QStringLiteral("  ") +
                DayText(phrases, List, day) + u'\n';
    }
    if (List.Critical.empty())
        text += phrases(CriticalKindKey(TCriticalKind::None)) + u'\n';
    return text;
}

QString CriticalDaysHtml(const TCriticalList& List) {
    TPhrases phrases(List.Lang);
    const QString title = HtmlEscaped(phrases(QStringLiteral("cTitle")));
    QString rows;
    for (const TCriticalDay& day : List.Critical) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(HtmlEscaped(DayString(day.Day)), HtmlEscaped(DayText(phrases, List, day)));
    }
    if (List.Critical.empty()) {
        rows += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>\n")
                    .arg(HtmlEscaped(phrases(CriticalKindKey(TCriticalKind::None))));
    }
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%2</title>\n%8</head>\n<body>\n<h1>%2</h1>\n<p>%3</p>\n<p>%4</p>\n"
                          "<table>\n<tr><th>%5</th><th>%6</th></tr>\n%7</table>\n</body>\n</html>\n")
        .arg(HtmlLangCode(List.Lang), title, HtmlEscaped(PersonText(List.Person, true)),
             HtmlEscaped(SpanText(phrases, List)), HtmlEscaped(phrases(QStringLiteral("Date"))),
             HtmlEscaped(phrases(QStringLiteral("Kind"))), rows, PageStyle(List.Look));
}

QString CompatText(const TCompatTable& Table) {
    TPhrases phrases(Table.Lang);
    QStringList labels;
    // The arg call binds to the bracketed literal alone, so a percent sign in a cycle's name is
    // left as it is.
    for (const TCompatCycle& cycle : Table.Cycles)
        labels.append(ExportText(phrases(cycle.Name)) + QStringLiteral(" (%1)").arg(cycle.Period));
    const QString overall = phrases(QStringLiteral("Overall"));
    qsizetype width = CharacterCount(overall);
    for (const QString& label : labels)
        width = std::max(width, CharacterCount(label));

    QString text = phrases(QStringLiteral("Compatibility")) + QStringLiteral(": ") +
                   PersonText(Table.First) + u' ' + phrases(QStringLiteral("and")) + u' ' +
                   PersonText(Table.Second) + u'\n';
    for (size_t i = 0; i < Table.Cycles.size(); ++i) {
        // Right-justified to nine characters, the percent signs line up: 100.00 % has eight
        // characters and gets one blank, 7.50 % has six and gets three.
        const QString percent = PercentText(Table.Cycles[i].Percent);
        text += Padded(labels.at(qsizetype(i)), width) + QStringLiteral("  ") +
                percent.rightJustified(9) + u'\n';
    }
    const QString overallPercent = Table.Overall ? PercentText(*Table.Overall) : QStringLiteral("-");
    text += Padded(overall, width) + QStringLiteral("  ") + overallPercent.rightJustified(9) + u'\n';
    return text;
}
