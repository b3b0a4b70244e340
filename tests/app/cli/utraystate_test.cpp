#include "app/cli/utraystate.h"

#include "bio/usummary.h"
#include "lang/utranslations.h"
#include "plot/uoutput.h"
#include "report/ureport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

const std::vector<bool> FirstThree{true, true, true, false, false, false, false};
const std::vector<bool> PhysicalOnly{true, false, false, false, false, false, false};

class TrayStateTest : public testing::Test {
protected:
    void SetUp() override { BuildColourScale(Scale); }
    TColorScale Scale;
    const TPerson Ann{QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
};

// On the birth day every cycle starts at zero, so every shown cycle is critical.
TEST_F(TrayStateTest, BirthDayIsCriticalForEveryShownCycle) {
    const TTrayState State = TrayStateOf(Ann, FirstThree, Ann.Birth, Scale);
    EXPECT_EQ(State.Kind, TCriticalKind::Triple);
    EXPECT_EQ(State.CriticalCycles, QStringList({"Physical", "Sensitivity", "Intellectual"}));
    EXPECT_EQ(State.Notification,
              "\u2068Ann\u2069: a triple critical day today (Physical, Sensitivity, Intellectual)");
    EXPECT_NE(State.ToolTip.indexOf("Triple critical day: Physical, Sensitivity and Intellectual"), -1)
        << State.ToolTip.toStdString();
}

TEST_F(TrayStateTest, KindAndWordsFollowTheShownCycles) {
    const struct {
        int Offset;
        std::vector<bool> Shown;
        int Kind;
        const char* Notification;
    } Cases[] = {
        // Physical runs 23 days: it crosses zero between days 11 and 12.
        {11, PhysicalOnly, 1, "\u2068Ann\u2069: a critical day today (Physical)"},
        {5, PhysicalOnly, 0, ""},
        {5, FirstThree, 0, ""},
        {0, {false, true, true}, 2, "\u2068Ann\u2069: a double critical day today (Sensitivity, Intellectual)"},
        {0, {}, 0, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Offset);
        const TTrayState State = TrayStateOf(Ann, Case.Shown, Ann.Birth + Case.Offset, Scale);
        EXPECT_EQ(static_cast<int>(State.Kind), Case.Kind);
        EXPECT_EQ(State.Notification, QString::fromUtf8(Case.Notification));
        EXPECT_EQ(State.ToolTip.count('\n'),
                  std::count(Case.Shown.begin(), Case.Shown.end(), true) + (Case.Kind > 0 ? 1 : 0));
    }
}

// The colour is the scale's entry of the day summary: not the green of a good day when
// the cycles are low, the middle of the scale without cycles.
TEST_F(TrayStateTest, ColorIsTheDaySummarysEntry) {
    const TColor Green = Scale[256];
    // Physical at its lowest: day 17 of 23 (value(17.5) = 10 sin(2π·17.5/23) ≈ −10).
    const TTrayState Low = TrayStateOf(Ann, PhysicalOnly, Ann.Birth + 17, Scale);
    EXPECT_EQ(Low.Color, Scale[ColorScaleIndex(DaySummary(Ann.Birth, std::vector<int32_t>{23}, Ann.Birth + 17))]);
    EXPECT_LT(ColorScaleIndex(DaySummary(Ann.Birth, std::vector<int32_t>{23}, Ann.Birth + 17)), -240);
    EXPECT_NE(Low.Color, Green);
    EXPECT_EQ(TrayStateOf(Ann, {}, Ann.Birth + 17, Scale).Color, Scale[0]);
    // At its highest, day 5 of 23, the colour is the green end.
    EXPECT_GT(ColorScaleIndex(DaySummary(Ann.Birth, std::vector<int32_t>{23}, Ann.Birth + 5)), 240);
}

// The tooltip names the person and the date and shows each cycle's figure as the report
// does.
TEST_F(TrayStateTest, ToolTipShowsTheReportsFigures) {
    const DayNumber Today = EncodeDayNumber(2026, 12, 17);
    const TTrayState State = TrayStateOf(Ann, FirstThree, Today, Scale);
    const QStringList Lines = State.ToolTip.split('\n');
    // That day Physical is critical too (its zero falls on the day's start), which a fifth
    // line says.
    ASSERT_EQ(Lines.size(), 5) << State.ToolTip.toStdString();
    EXPECT_EQ(Lines[4], "Critical day: Physical");
    EXPECT_TRUE(Lines[0].contains("Ann")) << Lines[0].toStdString();
    EXPECT_TRUE(Lines[0].contains(DateString(2026, 12, 17))) << Lines[0].toStdString();

    QStringList Page = LoadReportTemplate();
    TReportRequest Request;
    Request.BirthDate = TDateTime(Ann.Birth - DayNumberOffset);
    Request.Today = TDateTime(Today - DayNumberOffset);
    Request.PersonName = QStringLiteral("Ann");
    BuildReport(Page, Request);
    const QString Html = JoinReport(Page);
    const char* const Names[] = {"Physical", "Sensitivity", "Intellectual"};
    for (int I = 0; I < 3; ++I) {
        ASSERT_TRUE(Lines[I + 1].startsWith(QString(Names[I]) + ": ")) << Lines[I + 1].toStdString();
        const QString Figure = Lines[I + 1].section(": ", 1);
        EXPECT_TRUE(Html.contains("&nbsp;&nbsp;" + Figure)) << Figure.toStdString();
    }
}

// A name that turns text around stays inside its own run.
TEST_F(TrayStateTest, NameIsIsolatedAndCut) {
    const TPerson Long{QString(300, u'n') + QChar(0x202E), Ann.Birth};
    const TTrayState State = TrayStateOf(Long, FirstThree, Ann.Birth + 3, Scale);
    EXPECT_TRUE(State.ToolTip.startsWith(QChar(0x2068) + QString(240, u'n') + QChar(0x2069)));
}

TEST_F(TrayStateTest, PictureShowsTheColorAndTheMark) {
    QImage Base(32, 32, QImage::Format_ARGB32);
    Base.fill(Qt::blue);
    const TColor Color = Scale[-100];
    const QRgb Expected = ToQColor(Color).rgb();
    for (const bool Critical : {false, true}) {
        SCOPED_TRACE(Critical);
        const QImage Picture = TrayPicture(Base, Color, Critical);
        EXPECT_EQ(Picture.pixel(1, 1), Expected);
        EXPECT_EQ(Picture.pixel(31, 5), QColor(Qt::blue).rgb());
        EXPECT_EQ(Picture.pixel(15, 15), Critical ? QColor(Qt::black).rgb() : Expected);
    }
}

}  // namespace

namespace {

// The tray speaks the program's language: the notification's sentence, the tooltip's cycles
// and critical-day words, and its numbers and dates.
TEST_F(TrayStateTest, NotificationAndTooltipAreInTheProgramsLanguage) {
    struct TCase {
        const char* Lang;
        const char* Notification;
        const char* ToolTipLine;
        // The first cycle's value, with the decimal sign of the language where the tests'
        // user lives (the United States: Spanish keeps the point).
        const char* Physical;
    };
    const std::vector<TCase> cases = {
        {"Deu",
         "\u2068Ann\u2069: heute ein dreifach kritischer Tag (Körperlich, Sensibilität, "
         "Intellektuell)",
         "Dreifach kritischer Tag: Körperlich, Sensibilität und Intellektuell",
         "\nKörperlich: 56,74%\n"},
        {"Spa", "\u2068Ann\u2069: hoy es un día crítico triple (Físico, Sensibilidad, Intelectual)",
         "Día crítico triple: Físico, Sensibilidad y Intelectual", "\nFísico: 56.74%\n"},
        {"Fra",
         "\u2068Ann\u2069 : aujourd'hui, un jour critique triple (Physique, Sensibilité, "
         "Intellectuel)",
         "Jour critique triple : Physique, Sensibilité et Intellectuel", "\nPhysique : 56,74%\n"},
        {"Nld",
         "\u2068Ann\u2069: vandaag een drievoudig kritieke dag (Fysiek, Gevoeligheid, "
         "Intellectueel)",
         "Drievoudig kritieke dag: Fysiek, Gevoeligheid en Intellectueel", "\nFysiek: 56,74%\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lang);
        TTranslations::Use(QString::fromLatin1(c.Lang));
        const TTrayState State = TrayStateOf(Ann, FirstThree, Ann.Birth, Scale);
        EXPECT_EQ(State.Notification, QString::fromUtf8(c.Notification));
        EXPECT_TRUE(State.ToolTip.contains(QString::fromUtf8(c.ToolTipLine)))
            << State.ToolTip.toStdString();
        EXPECT_TRUE(State.ToolTip.contains(QString::fromUtf8(c.Physical)))
            << State.ToolTip.toStdString();
    }
    TTranslations::Use(QStringLiteral("Eng"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(TrayStateOf(Ann, FirstThree, Ann.Birth, Scale)
                    .Notification.contains("a triple critical day today"));
}

}  // namespace
