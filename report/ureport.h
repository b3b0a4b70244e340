#pragma once

// Today's biorhythm report: the HTML template with its three placeholder lines replaced
// by a heading, the person and a table of bars, trends and advice for seven cycles.

#include "bio/uchartlook.h"
#include "bio/udays.h"
#include "report/ucompattable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TLang;

// The language of the report's phrases unless a request asks for another, and the one
// that stands in for a phrase another language lacks.
inline const QString ReportLang = QStringLiteral("Eng");

// The report always covers the same seven cycles, whatever the window shows.
struct TReportRequest {
    TDateTime BirthDate = 0;
    // The moment of the report; only its calendar day counts.
    TDateTime Today = 0;
    // As typed; the report shows at most its first PersonNameCapacity characters, counted
    // as readers count them.
    QString PersonName;
    // The code of the phrases' language, one of Languages(): "Eng", "Deu" ...
    QString Lang = ReportLang;
    // With a second person chosen: the two people's compatibility, shown as a section after
    // the cycles; its words are looked up in the report's language.
    std::optional<TCompatTable> Compatibility;
    // The page's colours: light classic is the page as it always was.
    TChartLook Look;
};

inline constexpr int PersonNameCapacity = 255;

// The template lines, as compiled into the program.
QStringList LoadReportTemplate();
// The finished page: every line followed by CR LF.
QString JoinReport(const QStringList& Lines);

// Replaces the lines holding "%DESC%", "%PERSON%" and "%table%" in place. Text put in is
// never searched again, so a name such as "%table%" stays a name.
void BuildReport(QStringList& Lines, const TReportRequest& Request);

// The percentage a cycle's bar shows: the mean of today's and tomorrow's values, −10..+10
// onto 0..100.
float ReportPercent(const TReportRequest& Request, int32_t Period);
// A row of squares in Color and the percentage of the mean of today's and tomorrow's values,
// in FigureColor when one is given, else in Color, on the page colour of Request's look.
QString ValueBar(const TReportRequest& Request, int32_t Period, const QString& Color,
                 const QString& FigureColor = {});
// " <short date> "
QString DateText(TDateTime Date);
QString TrendText(TLang& Phrases, const TReportRequest& Request, int32_t Period);
QString AdviceText(TLang& Phrases, const TReportRequest& Request, int32_t Period);

// A cycle of the report: its period and the phrase key of its name, in the report's order.
struct TReportCycleInfo {
    int32_t Period = 0;
    QString NameKey;
};
std::vector<TReportCycleInfo> ReportCycleList();

// The words of a cycle's trend as phrase keys; a key is empty when the trend has no such
// word (a level of exactly 2 or 4, a value that does not move).
struct TReportTrend {
    QString LevelKey;
    QString DirectionKey;
};
TReportTrend ReportTrend(const TReportRequest& Request, int32_t Period);
// The phrase key of a cycle's advice.
QString AdviceKey(const TReportRequest& Request, int32_t Period);
// Today's value of a cycle as the report judges it, in single precision (−10..10).
float ReportValue(const TReportRequest& Request, int32_t Period);

// The text with '&', '<', '>', '"' and '\'' written as character references.
QString HtmlEscaped(const QString& Text);
