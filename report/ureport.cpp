#include "report/ureport.h"

#include "lang/ulang.h"

#include <QFile>
#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct TReportCycle {
    int32_t Period;
    const char* NameKey;
    const char* Colour;
};

// The report's cycles and their order do not follow the window's check list.
constexpr std::array<TReportCycle, 7> ReportCycles{{
    {23, "Physical", "EA1010"},
    {28, "Sensitivity", "10AA10"},
    {33, "Intellectual", "1010AA"},
    {38, "Intuitional", "000080"},
    {43, "Aesthetic", "800080"},
    {48, "Self-awareness", "808000"},
    {53, "Spiritual", "800000"},
}};

const char* const V1 =
    R"(<table bgcolor="#FFFFFF" cellspacing="0" cellpadding="2" border="0" style="border-collapse: collapse" bordercolor="#111111"><tr><td width="300">)";
const char* const V2 = R"(<font size="4" face="Tahoma" color="#)";
const char* const V3 = R"(">)";
const char* const V4 = "&#9632;";
const char* const V5 = R"(</font></td><td width="90"><font color="#)";
const char* const V6 = R"(" size="4">&nbsp;&nbsp;)";
const char* const V7 = "</font><br>";
const char* const V8 = "</td></tr></table>";

const char* const T1 = R"(<font color="#801010">)";
const char* const T2 = R"(<font color="#108010">)";
const char* const T3 = R"(<font color="#10E010">)";
const char* const T4 = R"(<font color="#A01010">)";
const char* const T5 = R"(<font color="#10A010">)";
const char* const T6 = "</font>";
const char* const T7 = ", </font>";

const char* const R1 = R"(<tr><td width="150" bgcolor="#FFFFFF"><b>)";
const char* const R2 = ": </b></td><td>";
const char* const R3 = "</td></tr>";
const char* const R4 = "<tr><td>&nbsp;</td><td>&nbsp;</td></tr>";
const char* const R5 = "<tr><td><b>";
const char* const R6 = ": </b></td><td><b>";
const char* const R7 = "</b></td></tr>";
const char* const R8 = R"(<tr><td valign="top"><b>)";
const char* const R9 = R"(:<br><br></b></td><td valign="top">)";

const char* const P1 = "<br>(";
const char* const P2 = ")<br><br><br><p>";
const char* const A1 = "<p>";

// Today's and tomorrow's value of a cycle, kept in single precision: every comparison
// and mean of the report works on these rounded values.
struct TDayValues {
    float Today;
    float Tomorrow;
};

TDayValues DayValues(const TReportRequest& request, int32_t Period) {
    const double age = DayNumberOf(request.Today) - DayNumberOf(request.BirthDate);
    return {static_cast<float>(CycleValue(age, 0, Period)),
            static_cast<float>(CycleValue(age + 1, 0, Period))};
}

QString Heading(TLang& Phrases, const TReportRequest& request) {
    return Phrases.Lookup(QStringLiteral("csname")) + u' ' + DateText(request.Today);
}

QString Person(const TReportRequest& request) {
    return HtmlEscaped(request.PersonName.left(PersonNameCapacity)) + P1 +
           DateText(request.BirthDate) + P2;
}

QString Table(TLang& Phrases, const TReportRequest& request) {
    QString table;
    for (const TReportCycle& cycle : ReportCycles) {
        table += R1 + QStringLiteral(" ") + Phrases.Lookup(cycle.NameKey) + R2 +
                 ValueBar(request, cycle.Period, cycle.Colour) + R3;
    }
    for (int i = 0; i < 3; ++i)
        table += R4;
    const QString advice = Phrases.Lookup(QStringLiteral("Advice"));
    for (const TReportCycle& cycle : ReportCycles) {
        table += R5 + QStringLiteral(" ") + Phrases.Lookup(cycle.NameKey) + R6 +
                 TrendText(Phrases, request, cycle.Period) + R7;
        table += R8 + QStringLiteral(" ") + advice + R9 +
                 AdviceText(Phrases, request, cycle.Period) + R3;
    }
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

QString JoinReport(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void BuildReport(QStringList& lines, const TReportRequest& request) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = ReportLang;

    // Each token replaces its whole line. Only the template's own text is searched, so
    // the first token a template line holds decides what the line becomes.
    for (QString& line : lines) {
        if (line.contains(QLatin1String("%DESC%"))) {
            line = Heading(phrases, request);
        } else if (line.contains(QLatin1String("%PERSON%"))) {
            line = Person(request);
        } else if (line.contains(QLatin1String("%table%"))) {
            line = Table(phrases, request);
        }
    }
}

QString ValueBar(const TReportRequest& request, int32_t Period, const QString& Colour) {
    const TDayValues values = DayValues(request, Period);
    const float mean = (values.Today + values.Tomorrow) / 2;
    // −10..+10 onto 0..100, rounded to single once.
    const float height = static_cast<float>((static_cast<double>(mean) + 10) * 5);
    // std::nearbyint rounds halves to the even neighbour.
    const int squares = static_cast<int>(std::nearbyint(height)) / 4 + 1;
    const QString percentage = QLocale().toString(height, 'f', 2) + u'%';
    return QString(V1) + V2 + Colour + V3 + QString(V4).repeated(squares) + V5 + Colour + V6 +
           percentage + V7 + V8;
}

QString DateText(TDateTime Date) {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    DecodeDayNumber(DayNumberOf(Date), year, month, day);
    return u' ' + DateString(year, month, day) + u' ';
}

QString TrendText(TLang& Phrases, const TReportRequest& request, int32_t Period) {
    const auto [t, m] = DayValues(request, Period);
    const auto word = [&Phrases](const char* opening, const char* key, const char* closing) {
        return opening + Phrases.Lookup(key) + closing;
    };

    QString p;
    if (t > m) {
        p = word(T1, "Decreasing", T6);
    } else if (t < m) {
        p = word(T2, "Increasing", T6);
    }
    if (double{t} > 9.8) {
        p = word(T3, "Maximum", T6);
    } else if (double{t} < -9.8) {
        p = word(T4, "Minimum", T6);
    }

    const float level = std::abs(t);
    if (level < 2) {
        p = word(T4, "Critical", T7) + p;
    } else if (level > 2 && level < 4) {
        p = word(T4, "Medium", T7) + p;
    } else if (t < -4) {
        p = word(T4, "Low", T7) + p;
    } else if (t > 4) {
        p = word(T5, "High", T7) + p;
    }
    return Phrases.Lookup(QStringLiteral("Trend")) + QStringLiteral(": ") + p;
}

QString AdviceText(TLang& Phrases, const TReportRequest& request, int32_t Period) {
    const float t = DayValues(request, Period).Today;
    // The advice's critical band is narrower than the trend's.
    const char* prefix = t < -5 ? "m5_" : t > 5 ? "p5_" : std::abs(t) < 1 ? "c5_" : "a5_";
    return Phrases.Lookup(prefix + QString::number(Period)) + A1;
}

QString HtmlEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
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
