/*
 * Works out one person's biorhythm day and renders it in several forms. DayStatusOf fills a
 * TDayStatus, and the text, JSON and waybar functions read only that, so their percentages and
 * critical cycles agree. Cycle names stay phrase keys in the status; a renderer that needs words
 * looks them up in a local TLang set up from Status.Lang.
 */
#include "report/ustatus.h"

#include "bio/usummary.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "plot/ugradient.h"
#include "plot/uoutput.h"
#include "report/ujson.h"
#include "report/ureport.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QStringList CriticalNames(TLang& Phrases, const TDayStatus& Status) {
    QStringList names;
    for (const int32_t cycle : Status.Critical.Cycles)
        names.append(ExportText(Phrases.Lookup(Status.CycleNames.at(cycle))));
    return names;
}

// The text line without its line break.
QString TextLine(const TDayStatus& Status) {
    TLang phrases;
    UseCriticalPhrases(phrases, Status.Lang);
    QString line = QString::number(StatusPercent(Status.Summary)) + u'%';
    const QString name = OneLineName(Status.Person.Name);
    // Without a name the line is just "63%", with no leading blank.
    if (!name.isEmpty())
        line = name + u' ' + line;
    if (!Status.Critical.Cycles.empty())
        line += QStringLiteral(" ◆ ") + CriticalNames(phrases, Status).join(QStringLiteral(", "));
    return line;
}

QString ToolTip(const TDayStatus& Status) {
    TLang phrases;
    UseCriticalPhrases(phrases, Status.Lang);
    const QString name = OneLineName(Status.Person.Name);
    QString tip = (name.isEmpty() ? QString() : name + QStringLiteral(" — ")) + DayString(Status.Date);
    // Names and figures are parallel lists; stopping at the shorter one keeps both lookups in
    // range.
    for (qsizetype i = 0; i < Status.CycleNames.size() && size_t(i) < Status.Percents.size(); ++i) {
        // The number follows the application's default locale, not Status.Lang, so its decimal
        // sign can differ from the language of the words.
        tip += u'\n' + ExportText(phrases.Lookup(Status.CycleNames.at(i))) + QStringLiteral(": ") +
               QLocale().toString(double{Status.Percents[size_t(i)]}, 'f', 2) + QStringLiteral(" %");
    }
    if (!Status.Critical.Cycles.empty())
        tip += u'\n' + CriticalDayText(phrases, Status.CycleNames, Status.Critical);
    return tip;
}

}  // namespace

QString OneLineName(const QString& Name) {
    // Line breaks are replaced before Escaped runs, so they become blanks, not escapes; a CR LF
    // pair gives two.
    return Escaped(QString(Name).replace(u'\n', u' ').replace(u'\r', u' '));
}

TDayStatus DayStatusOf(const TPerson& Person, DayNumber Day, const TChosenCycles& Cycles,
                       TChartPalette Palette, const QString& Lang) {
    TDayStatus status;
    status.Person = Person;
    status.Date = Day;
    status.CycleNames = Cycles.Names;
    status.Lang = Lang;
    status.Critical.Day = Day;
    TReportRequest request;
    // Both dates shift by the same offset, so the days between them stay the same; IsCriticalDay
    // and DaySummary take the unshifted numbers.
    request.BirthDate = Person.Birth - DayNumberOffset;
    request.Today = Day - DayNumberOffset;
    for (size_t i = 0; i < Cycles.Periods.size(); ++i) {
        status.Percents.push_back(ReportPercent(request, Cycles.Periods[i]));
        // Percents gets an entry for every period, Critical.Cycles only the matching indices in
        // ascending order: with three periods and only the second critical, it holds just 1.
        if (IsCriticalDay(Person.Birth, Day, Cycles.Periods[i]))
            status.Critical.Cycles.push_back(int32_t(i));
    }
    status.Summary = DaySummary(Person.Birth, Cycles.Periods, Day);
    TColorScale scale;
    BuildStatusScale(scale, Palette);
    status.Color = SummaryColor(status.Summary, scale);
    return status;
}

int32_t StatusPercent(float Summary) {
    // A Summary of 0.25 gives 1.25 × 50 = 62.5, which rounds to the even 62.
    const double percent = std::nearbyint((double{Summary} + 1) * 50);
    // NaN would pass through the clamp, and converting it to an integer is undefined; 50 is the
    // figure of a Summary of 0.
    if (std::isnan(percent))
        return 50;
    return int32_t(std::clamp(percent, 0.0, 100.0));
}

QString StatusClass(const TDayStatus& Status) {
    if (!Status.Critical.Cycles.empty())
        return QStringLiteral("critical");
    const int32_t percent = StatusPercent(Status.Summary);
    // The limits apply to the rounded figure: 0.205 gives 60.25, so 60 and still neutral.
    if (percent > 60)
        return QStringLiteral("good");
    if (percent < 40)
        return QStringLiteral("bad");
    return QStringLiteral("neutral");
}

QByteArray StatusText(const TDayStatus& Status) {
    return (TextLine(Status) + u'\n').toUtf8();
}

QJsonObject StatusJson(const TDayStatus& Status) {
    TLang phrases;
    UseCriticalPhrases(phrases, Status.Lang);
    return {{QStringLiteral("person"), ExportText(Status.Person.Name)},
            {QStringLiteral("date"), IsoDate(Status.Date)},
            {QStringLiteral("summary"), JsonFloat(Status.Summary)},
            {QStringLiteral("percent"), StatusPercent(Status.Summary)},
            {QStringLiteral("critical"), QJsonArray::fromStringList(CriticalNames(phrases, Status))},
            {QStringLiteral("colour"), ToQColor(Status.Color).name().toUpper()}};
}

QJsonObject StatusWaybar(const TDayStatus& Status) {
    return {{QStringLiteral("text"), HtmlEscaped(TextLine(Status))},
            {QStringLiteral("tooltip"), HtmlEscaped(ToolTip(Status))},
            {QStringLiteral("class"), StatusClass(Status)},
            {QStringLiteral("percentage"), StatusPercent(Status.Summary)}};
}

QByteArray JsonLine(const QJsonObject& Object) {
    // Compact output has no line breaks of its own and writes those inside strings as escapes, so
    // the one added here is the only one.
    return QJsonDocument(Object).toJson(QJsonDocument::Compact) + '\n';
}
