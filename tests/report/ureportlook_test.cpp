// The report page and the critical-day page in each look: every colour they write stays
// readable on what it sits on, the bars wear the chart's colours, and the safe palette says
// good and bad in blue and orange.

#include "report/ureportlook.h"

#include "bio/ubiocoll.h"
#include "report/ucriticaltext.h"
#include "report/ureport.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

// The relative luminance of a colour as the web's accessibility guidelines define it.
double Luminance(const QString& Hex) {
    const QColor colour(QLatin1Char('#') + Hex);
    const auto linear = [](int Channel) {
        const double c = Channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QString& A, const QString& B) {
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QStringList Captures(const QString& Text, const QString& Pattern) {
    QStringList found;
    for (auto it = QRegularExpression(Pattern).globalMatch(Text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QString Page(TChartLook Look, int Age) {
    TReportRequest request;
    request.BirthDate = EncodeDateTime(2000, 1, 1);
    request.Today = request.BirthDate + Age;
    request.PersonName = QStringLiteral("Ann");
    request.Look = Look;
    QStringList lines = LoadReportTemplate();
    BuildReport(lines, request);
    return JoinReport(lines);
}

const QString Bars = QStringLiteral(R"re(face="Tahoma" color="#([0-9A-F]{6})">&#9632;)re");
// Every colour of text: font colours and the body's text colour, not backgrounds or borders.
const QString TextColors =
    QStringLiteral(R"re((?<![a-z])(?:color="|text="|color: )#([0-9A-F]{6}))re");

struct TLookCase {
    TChartLook Look;
    const char* Name;
    // The first cycle whose bar wears the chart's colour.
    size_t FirstChartColor;
    // Colours of the page as it always was that fall short and stay as they were.
    std::set<QString> Kept;
};

const std::vector<TLookCase> Looks{
    {{TChartTheme::Light, TChartPalette::Classic}, "light classic", 3, {"10E010", "10A010", "10AA10"}},
    {{TChartTheme::Dark, TChartPalette::Classic}, "dark classic", 0, {}},
    {{TChartTheme::Light, TChartPalette::Safe}, "light safe", 0, {}},
    {{TChartTheme::Dark, TChartPalette::Safe}, "dark safe", 0, {}},
};

// Over a hundred days every trend word turns up (maxima and minima included), so every
// colour the page can write is written and measured against the background it sits on.
TEST(ReportLook, EveryColorReadsOnItsBackground) {
    for (const TLookCase& c : Looks) {
        SCOPED_TRACE(c.Name);
        const TReportColors& colours = ReportColors(c.Look);
        std::set<QString> seenText;
        for (int age = 0; age < 100; ++age) {
            const QString page = Page(c.Look, age);
            // One background for the page, its bars and its rows; the heading has its own.
            const QStringList backgrounds = Captures(page, R"re(bgcolor="?#?([0-9A-Fa-z]{5,6})"?)re");
            const QString heading = Captures(page, R"re(<td width="100%" bgcolor="#([0-9A-F]{6})")re").value(0);
            for (const QString& background : backgrounds) {
                EXPECT_TRUE(background == colours.Page || background == heading ||
                            (background == "white" && colours.Page == "FFFFFF"))
                    << qPrintable(background);
            }
            ASSERT_EQ(heading.size(), 6);
            EXPECT_GE(Contrast(colours.Text, heading), 4.5);
            for (const QString& bar : Captures(page, Bars)) {
                EXPECT_GE(Contrast(bar, colours.Page), 3.0) << qPrintable(bar);
            }
            QString words = page;
            words.remove(QRegularExpression(Bars));
            for (const QString& text : Captures(words, TextColors) + QStringList{colours.Text}) {
                seenText.insert(text);
                if (!c.Kept.contains(text)) {
                    EXPECT_GE(Contrast(text, colours.Page), 4.5) << qPrintable(text);
                }
            }
        }
        for (const QString& word : {colours.Decreasing, colours.Increasing, colours.Maximum,
                                    colours.Bad, colours.Good}) {
            EXPECT_TRUE(seenText.contains(word)) << qPrintable(word) << " never written";
        }
        for (const QString& figure : colours.Figures)
            EXPECT_TRUE(seenText.contains(figure)) << qPrintable(figure) << " never written";
    }
}

// A cycle keeps one colour between the chart and the report.
TEST(ReportLook, BarsWearTheChartsColorsOfTheLook) {
    for (const TLookCase& c : Looks) {
        SCOPED_TRACE(c.Name);
        const QString page = Page(c.Look, 0);
        for (size_t i = c.FirstChartColor; i < DefaultCycles.size(); ++i) {
            SCOPED_TRACE(DefaultCycles[i].Name);
            const qsizetype row = page.indexOf(
                QStringLiteral("<b> %1: </b></td><td><table").arg(DefaultCycles[i].Name));
            ASSERT_GE(row, 0);
            const QString bar = Captures(page.mid(row), Bars).value(0);
            EXPECT_EQ(bar, HexColor(ChartColors(c.Look).Cycles[i]));
        }
    }
}

// Hue in degrees, as QColor gives it.
int Hue(const QString& Hex) {
    return QColor(QLatin1Char('#') + Hex).hsvHue();
}

// The safe palette says bad in orange and good in blue, never in red or green.
TEST(ReportLook, SafePaletteSaysGoodAndBadInBlueAndOrange) {
    for (const TChartTheme theme : {TChartTheme::Light, TChartTheme::Dark}) {
        const TReportColors& colours = ReportColors({theme, TChartPalette::Safe});
        for (const QString& bad : {colours.Bad, colours.Decreasing}) {
            EXPECT_GE(Hue(bad), 20) << qPrintable(bad);
            EXPECT_LE(Hue(bad), 45) << qPrintable(bad);
        }
        for (const QString& good : {colours.Good, colours.Increasing, colours.Maximum}) {
            EXPECT_GE(Hue(good), 190) << qPrintable(good);
            EXPECT_LE(Hue(good), 225) << qPrintable(good);
        }
    }
}

// The default look leaves the template's own lines as they are; another look changes only
// their colours.
TEST(ReportLook, OnlyTheTemplatesColorsChange) {
    const QStringList original = LoadReportTemplate();
    const QRegularExpression colour(QStringLiteral(R"re( ?(bg|border)?color="?#?[0-9A-Fa-z]{5,6}"?| text="#[0-9A-F]{6}"| style="color: #[0-9A-F]{6}")re"));
    for (const TLookCase& c : Looks) {
        SCOPED_TRACE(c.Name);
        const QStringList lines = Page(c.Look, 0).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), original.size() + 1);
        for (qsizetype i = 0; i < original.size(); ++i) {
            if (i == 16 || i == 24 || i == 31)
                continue;
            if (c.Look == TChartLook{}) {
                EXPECT_EQ(lines[i], original[i]) << i;
            } else {
                EXPECT_EQ(QString(lines[i]).remove(colour), QString(original[i]).remove(colour)) << i;
            }
        }
    }
}

TCriticalList Critical(TChartLook Look) {
    TCriticalList list;
    list.Person = {QStringLiteral("Ann"), EncodeDayNumber(2024, 3, 1)};
    list.From = list.Person.Birth;
    list.Days = 30;
    list.CycleNames = {QStringLiteral("Physical")};
    list.Critical = {{list.From, {0}}};
    list.Look = Look;
    return list;
}

// The critical-day page has no colours but the dark page's: its background and text, which
// read on each other; the palette changes nothing.
TEST(CriticalPageLook, DarkLooksGetADarkPage) {
    const QString light = CriticalDaysHtml(Critical({}));
    EXPECT_FALSE(light.contains(QStringLiteral("color")));
    EXPECT_EQ(CriticalDaysHtml(Critical({TChartTheme::Light, TChartPalette::Safe})), light);
    for (const TChartPalette palette : {TChartPalette::Classic, TChartPalette::Safe}) {
        const QString dark = CriticalDaysHtml(Critical({TChartTheme::Dark, palette}));
        const QRegularExpressionMatch style = QRegularExpression(
            QStringLiteral("<style>body \\{ background-color: #([0-9A-F]{6}); color: #([0-9A-F]{6}); \\}</style>\n"))
            .match(dark);
        ASSERT_TRUE(style.hasMatch()) << qPrintable(dark);
        EXPECT_LT(Luminance(style.captured(1)), 0.05);
        EXPECT_GE(Contrast(style.captured(1), style.captured(2)), 4.5);
        EXPECT_EQ(QString(dark).remove(style.captured(0)), light);
    }
}

}  // namespace
