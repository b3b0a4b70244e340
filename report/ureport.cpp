#include "report/ureport.h"

#include "bio/ucompat.h"
#include "lang/ulang.h"
#include "lang/utext.h"
#include "report/ureportlook.h"

#include <QFile>
#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

struct TReportCycle {
    int32_t Period;
    const char* NameKey;
};

// The report's cycles and their order do not follow the window's check list; their colours
// are those of the look, in this order.
constexpr std::array<TReportCycle, 7> ReportCycles{{
    {23, "Physical"},
    {28, "Sensitivity"},
    {33, "Intellectual"},
    {38, "Intuitional"},
    {43, "Aesthetic"},
    {48, "Self-awareness"},
    {53, "Spiritual"},
}};

// The pieces of HTML the report is assembled from. A piece that ends in "#" is followed
// by a colour's six hex digits.

// A cycle's bar: a one-row table of squares in the cycle's colour, then its percentage.
const char* const BarTableOpen = R"(<table bgcolor="#)";
const char* const BarTableStyle =
    R"(" cellspacing="0" cellpadding="2" border="0" style="border-collapse: collapse" bordercolor="#)";
const char* const BarTableCell = R"("><tr><td width="300">)";
const char* const BarSquaresFont = R"(<font size="4" face="Tahoma" color="#)";
const char* const TagEnd = R"(">)";
const char* const BarSquare = "&#9632;";
const char* const BarPercentageFont = R"(</font></td><td width="90"><font color="#)";
const char* const PercentageSizeAndSpace = R"(" size="4">&nbsp;&nbsp;)";
const char* const PercentageEnd = "</font><br>";
const char* const BarTableClose = "</td></tr></table>";

// The coloured words of a trend.
const char* const ColorFont = R"(<font color="#)";
const char* const FontClose = "</font>";
// A level word is followed by the direction word.
const char* const LevelFontClose = ", </font>";

// The table's rows: a bar row per cycle, empty rows, then a trend row and an advice row
// per cycle.
const char* const BarRowOpen = R"(<tr><td width="150" bgcolor="#)";
const char* const BarRowLabel = R"("><b>)";
const char* const BarRowLabelEnd = ": </b></td><td>";
const char* const RowClose = "</td></tr>";
const char* const EmptyRow = "<tr><td>&nbsp;</td><td>&nbsp;</td></tr>";
const char* const TrendRowOpen = "<tr><td><b>";
const char* const TrendRowLabelEnd = ": </b></td><td><b>";
const char* const TrendRowClose = "</b></td></tr>";
const char* const AdviceRowOpen = R"(<tr><td valign="top"><b>)";
const char* const AdviceRowLabelEnd = R"(:<br><br></b></td><td valign="top">)";

// The birth date in brackets under the name.
const char* const BirthDateOpen = "<br>(";
const char* const BirthDateClose = ")<br><br><br><p>";
const char* const AdviceEnd = "<p>";

// The compatibility section's heading row, across both columns.
const char* const CompatHeadingOpen = R"(<tr><td colspan="2"><b>)";
const char* const CompatHeadingClose = "</b></td></tr>";

// Today's and tomorrow's value of a cycle, kept in single precision: every comparison
// and mean of the report works on these rounded values.
struct TDayValues {
    float Today;
    float Tomorrow;
};

TDayValues DayValues(const TReportRequest& Request, int32_t Period) {
    const double age = DayNumberOf(Request.Today) - DayNumberOf(Request.BirthDate);
    return {static_cast<float>(CycleValue(age, 0, Period)),
            static_cast<float>(CycleValue(age + 1, 0, Period))};
}

QString Heading(TLang& Phrases, const TReportRequest& Request) {
    return Phrases.Lookup(QStringLiteral("csname")) + u' ' + DateText(Request.Today);
}

QString Person(const TReportRequest& Request) {
    // Whole characters only, and none that a page may not hold.
    const QString name = LeftCharacters(Request.PersonName, PersonNameCapacity);
    return HtmlEscaped(MarkupSafe(name)) + BirthDateOpen + DateText(Request.BirthDate) +
           BirthDateClose;
}

// "name (birth date)", or the birth date alone for a person without a name.
QString ComparedPerson(const TPerson& Person) {
    const QString name = HtmlEscaped(MarkupSafe(LeftCharacters(Person.Name, PersonNameCapacity)));
    const QString birth = DayString(Person.Birth);
    return name.isEmpty() ? birth : name + QStringLiteral(" (") + birth + u')';
}

// Rows after the advice: the two people, one row per compared cycle and the overall figure.
QString CompatibilityRows(TLang& Phrases, const TCompatTable& Table) {
    const auto percent = [](double Value) {
        return QLocale().toString(RoundedPercent(Value), 'f', 2) + u'%';
    };
    QString rows;
    for (int i = 0; i < 3; ++i)
        rows += EmptyRow;
    rows += CompatHeadingOpen + Phrases.Lookup(QStringLiteral("Compatibility")) +
            QStringLiteral(": ") + ComparedPerson(Table.First) + u' ' +
            Phrases.Lookup(QStringLiteral("and")) + u' ' + ComparedPerson(Table.Second) +
            CompatHeadingClose;
    for (const TCompatCycle& cycle : Table.Cycles) {
        rows += TrendRowOpen + QStringLiteral(" ") + HtmlEscaped(Phrases.Lookup(cycle.Name)) +
                QStringLiteral(" (%1)").arg(cycle.Period) + BarRowLabelEnd +
                percent(cycle.Percent) + RowClose;
    }
    rows += TrendRowOpen + QStringLiteral(" ") + Phrases.Lookup(QStringLiteral("Overall")) +
            BarRowLabelEnd + (Table.Overall ? percent(*Table.Overall) : QStringLiteral("-")) +
            RowClose;
    return rows;
}

QString Table(TLang& Phrases, const TReportRequest& Request) {
    const TReportColors& colours = ReportColors(Request.Look);
    QString table;
    for (size_t i = 0; i < ReportCycles.size(); ++i) {
        const TReportCycle& cycle = ReportCycles[i];
        table += BarRowOpen + colours.Page + BarRowLabel + QStringLiteral(" ") +
                 Phrases.Lookup(cycle.NameKey) + BarRowLabelEnd +
                 ValueBar(Request, cycle.Period, colours.Bars[i], colours.Figures[i]) + RowClose;
    }
    for (int i = 0; i < 3; ++i)
        table += EmptyRow;
    const QString advice = Phrases.Lookup(QStringLiteral("Advice"));
    for (const TReportCycle& cycle : ReportCycles) {
        table += TrendRowOpen + QStringLiteral(" ") + Phrases.Lookup(cycle.NameKey) +
                 TrendRowLabelEnd + TrendText(Phrases, Request, cycle.Period) + TrendRowClose;
        table += AdviceRowOpen + QStringLiteral(" ") + advice + AdviceRowLabelEnd +
                 AdviceText(Phrases, Request, cycle.Period) + RowClose;
    }
    if (Request.Compatibility)
        table += CompatibilityRows(Phrases, *Request.Compatibility);
    return table;
}

}  // namespace

QStringList LoadReportTemplate() {
    QFile file(QStringLiteral(":/rep0"));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // Read like the phrase files: LF ends a line, CRs are dropped, bytes are Windows-1252.
    for (TTextStream reader(&file); !reader.EndOfStream();)
        lines.append(DecodeWindows1252(reader.ReadLine()));
    return lines;
}

QString JoinReport(const QStringList& Lines) {
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void BuildReport(QStringList& Lines, const TReportRequest& Request) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = Request.Lang;
    phrases.Fallback = ReportLang;

    // Each token replaces its whole line. Only the template's own text is searched, so
    // the first token a template line holds decides what the line becomes.
    for (QString& line : Lines) {
        if (line.contains(QLatin1String("%DESC%"))) {
            line = Heading(phrases, Request);
        } else if (line.contains(QLatin1String("%PERSON%"))) {
            line = Person(Request);
        } else if (line.contains(QLatin1String("%table%"))) {
            line = Table(phrases, Request);
        } else {
            line = RecolouredTemplateLine(line, Request.Look);
        }
    }
}

float ReportPercent(const TReportRequest& Request, int32_t Period) {
    const TDayValues values = DayValues(Request, Period);
    const float mean = (values.Today + values.Tomorrow) / 2;
    // −10..+10 onto 0..100, rounded to single once.
    return static_cast<float>((static_cast<double>(mean) + 10) * 5);
}

QString ValueBar(const TReportRequest& Request, int32_t Period, const QString& Color,
                 const QString& FigureColor) {
    const TReportColors& colours = ReportColors(Request.Look);
    const float height = ReportPercent(Request, Period);
    // std::nearbyint rounds halves to the even neighbour.
    const int squares = static_cast<int>(std::nearbyint(height)) / 4 + 1;
    const QString percentage = QLocale().toString(height, 'f', 2) + u'%';
    return BarTableOpen + colours.Page + BarTableStyle + colours.Border + BarTableCell +
           BarSquaresFont + Color + TagEnd + QString(BarSquare).repeated(squares) +
           BarPercentageFont + (FigureColor.isEmpty() ? Color : FigureColor) +
           PercentageSizeAndSpace + percentage + PercentageEnd + BarTableClose;
}

QString DateText(TDateTime Date) {
    return u' ' + DayString(DayNumberOf(Date)) + u' ';
}

TReportTrend ReportTrend(const TReportRequest& Request, int32_t Period) {
    const auto [t, m] = DayValues(Request, Period);
    TReportTrend trend;
    if (t > m) {
        trend.DirectionKey = QStringLiteral("Decreasing");
    } else if (t < m) {
        trend.DirectionKey = QStringLiteral("Increasing");
    }
    if (double{t} > 9.8) {
        trend.DirectionKey = QStringLiteral("Maximum");
    } else if (double{t} < -9.8) {
        trend.DirectionKey = QStringLiteral("Minimum");
    }

    const float level = std::abs(t);
    if (level < 2) {
        trend.LevelKey = QStringLiteral("Critical");
    } else if (level > 2 && level < 4) {
        trend.LevelKey = QStringLiteral("Medium");
    } else if (t < -4) {
        trend.LevelKey = QStringLiteral("Low");
    } else if (t > 4) {
        trend.LevelKey = QStringLiteral("High");
    }
    return trend;
}

QString TrendText(TLang& Phrases, const TReportRequest& Request, int32_t Period) {
    // Each word takes the colour of its meaning in the look: a minimum reads as bad, like a
    // low level.
    static const std::map<QString, QString TReportColors::*> Colors{
        {QStringLiteral("Decreasing"), &TReportColors::Decreasing},
        {QStringLiteral("Increasing"), &TReportColors::Increasing},
        {QStringLiteral("Maximum"), &TReportColors::Maximum},
        {QStringLiteral("Minimum"), &TReportColors::Bad},
        {QStringLiteral("Critical"), &TReportColors::Bad},
        {QStringLiteral("Medium"), &TReportColors::Bad},
        {QStringLiteral("Low"), &TReportColors::Bad},
        {QStringLiteral("High"), &TReportColors::Good},
    };
    const TReportColors& colours = ReportColors(Request.Look);
    const auto font = [&](const QString& Key) {
        return ColorFont + colours.*Colors.at(Key) + TagEnd;
    };
    const TReportTrend trend = ReportTrend(Request, Period);
    QString p;
    if (!trend.DirectionKey.isEmpty())
        p = font(trend.DirectionKey) + Phrases.Lookup(trend.DirectionKey) + FontClose;
    if (!trend.LevelKey.isEmpty())
        p = font(trend.LevelKey) + Phrases.Lookup(trend.LevelKey) + LevelFontClose + p;
    return Phrases.Lookup(QStringLiteral("Trend")) + QStringLiteral(": ") + p;
}

QString AdviceKey(const TReportRequest& Request, int32_t Period) {
    const float t = DayValues(Request, Period).Today;
    // The advice's critical band is narrower than the trend's.
    const char* prefix = t < -5 ? "m5_" : t > 5 ? "p5_" : std::abs(t) < 1 ? "c5_" : "a5_";
    return prefix + QString::number(Period);
}

QString AdviceText(TLang& Phrases, const TReportRequest& Request, int32_t Period) {
    return Phrases.Lookup(AdviceKey(Request, Period)) + AdviceEnd;
}

std::vector<TReportCycleInfo> ReportCycleList() {
    std::vector<TReportCycleInfo> cycles;
    for (const TReportCycle& cycle : ReportCycles)
        cycles.push_back({cycle.Period, QString::fromLatin1(cycle.NameKey)});
    return cycles;
}

float ReportValue(const TReportRequest& Request, int32_t Period) {
    return DayValues(Request, Period).Today;
}

QString HtmlEscaped(const QString& Text) {
    QString escaped;
    escaped.reserve(Text.size());
    for (const QChar c : Text) {
        switch (c.unicode()) {
            case u'&':
                escaped += QLatin1String("&amp;");
                break;
            case u'<':
                escaped += QLatin1String("&lt;");
                break;
            case u'>':
                escaped += QLatin1String("&gt;");
                break;
            case u'"':
                escaped += QLatin1String("&quot;");
                break;
            case u'\'':
                escaped += QLatin1String("&#39;");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
