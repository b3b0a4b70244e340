/*
 * Checks how a plain set of inputs, such as persons, time, period, cycles and language, becomes a
 * finished chart. The first tests cover the helpers that give the default cycles, the window round
 * a moment and the title. The fixture then passes inputs through ApplyChartInputs and reads the
 * result back from the chart's catalogue, scene, axes, legend and titles. One chart is often
 * applied to several times, so the tests also show what a later call must reset and that a refused
 * call leaves the chart alone.
 */
#include "bio/uchartinputs.h"

#include "bio/ubioaxes.h"
#include "bio/ubiolegend.h"
#include "bio/umainbio.h"
#include "plot/uoutput.h"

#include <gtest/gtest.h>

#include <set>

#include "bio/umainbio.h"
#include "qtprinters.h"

#include <QImage>

#include <vector>

namespace {

TDateTime Moment(int32_t Year, int32_t Month, int32_t Day, int Hour) {
    return EncodeDateTime(Year, Month, Day, Hour, 0, 0);
}

TEST(ChartInputs, CyclesShownAtStartComeFromTheCatalogue) {
    const std::vector<bool> shown = TChartInputs::CyclesShownAtStart();
    // The sizes must agree before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(shown.size(), DefaultCycles.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], DefaultCycles[i].ShownAtStart) << DefaultCycles[i].Name;
    EXPECT_EQ(TChartInputs().Shown, shown);
}

// An odd period starts half a day early, so the time of day decides the first day.
TEST(ChartInputs, WindowStartsHalfThePeriodBeforeNow) {
    struct Row {
        TDateTime Now;
        int32_t Period;
        DayNumber Start;
    };
    const DayNumber june15 = EncodeDayNumber(2024, 6, 15);
    // The start is the moment less half the period, cut down to a whole day. For 35 days, 11:00
    // less 17.5 days falls late on the day 18 before, while noon less 17.5 days is exactly
    // midnight 17 days before. With 365 days, 23:00 less 182.5 days lands on the day 182 before.
    const std::vector<Row> rows = {
        {Moment(2024, 6, 15, 12), 30, june15 - 15},   {Moment(2024, 6, 15, 0), 30, june15 - 15},
        {Moment(2024, 6, 15, 11), 35, june15 - 18},   {Moment(2024, 6, 15, 12), 35, june15 - 17},
        {Moment(2024, 6, 15, 23), 365, june15 - 182},
    };
    for (const Row& row : rows) {
        const TChartWindow window = ChartWindowAround(row.Now, row.Period);
        EXPECT_EQ(window.Start, row.Start) << row.Period << " days at " << row.Now;
        EXPECT_EQ(window.Today, june15);
    }
    // Fifteen days before 10 January of year 1 lies outside the calendar and must throw. From 16
    // January the window starts on 1 January, the earliest day that still works.
    EXPECT_THROW(ChartWindowAround(Moment(1, 1, 10, 12), 30), EConvertError);
    EXPECT_NO_THROW(ChartWindowAround(Moment(1, 1, 16, 12), 30));
}

TEST(ChartInputs, TitleIsolatesTheName) {
    const DayNumber birth = EncodeDayNumber(1990, 5, 17);
    const QString date = DateString(1990, 5, 17);
    // Without a name the title is the bare date, with no separator and no isolate marks.
    EXPECT_EQ(ChartTitle({QString(), birth}), date);
    // U+2068 opens a directional isolate and U+2069 closes it, so the writing direction of the
    // name can't reorder the date that follows.
    EXPECT_EQ(ChartTitle({QStringLiteral("Ann"), birth}),
              QStringLiteral("\u2068Ann\u2069 - ") + date);
    // A right-to-left override stays inside the isolate instead of turning the date round.
    EXPECT_TRUE(ChartTitle({QStringLiteral("Ann\u202E"), birth})
                    .endsWith(QStringLiteral("\u202E\u2069 - ") + date));

    // A title kept in a file rather than drawn has the same words and no marks.
    EXPECT_EQ(PlainChartTitle({QString(), birth}), date);
    EXPECT_EQ(PlainChartTitle({QStringLiteral("Ann"), birth}), QStringLiteral("Ann - ") + date);
    EXPECT_EQ(PlainChartTitle({QStringLiteral("Ann\u202E"), birth}),
              QStringLiteral("Ann\u202E - ") + date);
}

class ApplyChartInputsTest : public testing::Test {
protected:
    // A fixed moment at noon keeps the expected window independent of the day the test runs. The
    // tests change just the inputs they are about and leave the rest at these values or the
    // defaults.
    ApplyChartInputsTest() {
        Inputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
        Inputs.Now = Moment(2024, 6, 15, 12);
        Inputs.Size = {400, 200};
    }

    TMainBio Chart;
    TChartInputs Inputs;
};

TEST_F(ApplyChartInputsTest, SetsEveryInputOnTheChart) {
    // The loop below indexes this list by catalogue position, so it needs a flag for each entry.
    Inputs.Shown = {false, true, false, false, false, false, true};
    Inputs.Period = 45;
    Inputs.BlackAndWhite = true;
    Inputs.Lang = QStringLiteral("Deu");
    ApplyChartInputs(Chart, Inputs);

    for (int32_t i = 0; i < Chart.Catalogue()->Count(); ++i) {
        const TBioEntry& entry = Chart.Catalogue()->Entry(i);
        EXPECT_EQ(entry.Line->Visible, Inputs.Shown[size_t(i)]) << i;
        // No second person was given, so the second curves stay hidden even for the cycles that
        // are shown.
        EXPECT_FALSE(entry.SecondLine->Visible) << i;
    }
    EXPECT_TRUE(Chart.Scene()->BWColors);
    EXPECT_EQ(Chart.Translator()->Lang, QStringLiteral("Deu"));
    EXPECT_EQ(Chart.Title(), ChartTitle(Inputs.Person));
    EXPECT_TRUE(Chart.SecondTitle().isEmpty());
    EXPECT_EQ(Chart.Scene()->X1(), 45);
    const TBioAxesDrawer& axes = *Chart.AxesDrawer();
    EXPECT_EQ(axes.Days, 45);
    EXPECT_EQ(axes.Today, EncodeDayNumber(2024, 6, 15));
    EXPECT_EQ(axes.Start, ChartWindowAround(Inputs.Now, 45).Start);
    // The first curve holds the person's values from the window's first day on.
    const TPoints& points = Chart.Catalogue()->Entry(1).Line->Points();
    // A period of 45 days gives 46 points, as both ends of the window are included.
    ASSERT_EQ(points.Count(), 46);
    const DayNumber start = ChartWindowAround(Inputs.Now, 45).Start;
    // Offset 3 is checked instead of 0 so that a curve starting on the wrong day is noticed; entry
    // 1 is the cycle of 28 days.
    EXPECT_EQ(points.Y(3), CycleValue(start + 3, Inputs.Person.Birth, 28));
}

// The legend and the month labels follow a change of language, and back.
TEST_F(ApplyChartInputsTest, LanguageReachesLegendAndMonths) {
    // Applies one language to the same chart and renders a picture before the names are read, so
    // the checks see the legend and labels as they are after drawing.
    const auto apply = [&](const char* Lang) {
        Inputs.Lang = QString::fromLatin1(Lang);
        ApplyChartInputs(Chart, Inputs);
        TBitmapOutput device{400, 200};
        Chart.Scene()->RenderPicture(device, 400, 200);
        return Chart.Legend()->ShownNames();
    };
    EXPECT_EQ(apply("Eng").first(), "Physical");
    EXPECT_EQ(Chart.AxesDrawer()->MonthNames, MonthAbbrevs());

    EXPECT_EQ(apply("Deu").first(), QString::fromUtf8("Körperlich"));
    // This refers to the axes' own labels and is not a copy, so its checks have to come before the
    // next language is applied.
    const auto& german = Chart.AxesDrawer()->MonthNames;
    EXPECT_EQ(german[2], QString::fromUtf8("Mär"));
    EXPECT_EQ(german[11], "Dez");
    EXPECT_EQ(apply("Spa").first(), QString::fromUtf8("Físico"));
    EXPECT_EQ(Chart.AxesDrawer()->MonthNames[0], "Ene");
    // Every language's twelve labels read apart: French "juin" and "juillet" take a fourth
    // letter, which three letters alone would leave alike.
    for (const char* lang : {"Deu", "Spa", "Por", "Fra", "Ita", "Nld"}) {
        apply(lang);
        const auto& names = Chart.AxesDrawer()->MonthNames;
        // A set drops duplicates, so it keeps the full size only if no two months share a label.
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), names.size()) << lang;
    }
    EXPECT_NE(Chart.AxesDrawer()->MonthNames[5], Chart.AxesDrawer()->MonthNames[6]);
    apply("Fra");
    EXPECT_EQ(Chart.AxesDrawer()->MonthNames[4], "Mai");

    EXPECT_EQ(apply("Eng").first(), "Physical");
    EXPECT_EQ(Chart.AxesDrawer()->MonthNames, MonthAbbrevs());
}

// A missing flag hides its cycle rather than leaving what the chart showed before.
TEST_F(ApplyChartInputsTest, ShortShownListHidesTheRest) {
    // One flag for a longer catalogue: entry 0 takes it, and the entries past the end of the list
    // count as hidden.
    Inputs.Shown = {true};
    ApplyChartInputs(Chart, Inputs);
    EXPECT_TRUE(Chart.Catalogue()->Entry(0).Line->Visible);
    for (int32_t i = 1; i < Chart.Catalogue()->Count(); ++i)
        EXPECT_FALSE(Chart.Catalogue()->Entry(i).Line->Visible) << i;
}

TEST_F(ApplyChartInputsTest, SecondPersonBesideOrCombined) {
    const TPerson bea{QStringLiteral("Bea"), EncodeDayNumber(1985, 7, 20)};
    Inputs.Second = bea;
    ApplyChartInputs(Chart, Inputs);
    EXPECT_EQ(Chart.SecondTitle(), ChartTitle(bea));
    // The reference is used again after the second apply, which relies on the catalogue entry
    // staying in place while its curves are refilled.
    const TBioEntry& physical = Chart.Catalogue()->Entry(0);
    EXPECT_TRUE(physical.SecondLine->Visible);
    // A second person does not switch on every second curve: entry 3 stays hidden with the default
    // selection.
    EXPECT_FALSE(Chart.Catalogue()->Entry(3).SecondLine->Visible);
    const DayNumber start = ChartWindowAround(Inputs.Now, Inputs.Period).Start;
    EXPECT_EQ(physical.SecondLine->Points().Y(0), CycleValue(start, bea.Birth, 23));

    Inputs.Combine = true;
    ApplyChartInputs(Chart, Inputs);
    // Combining puts both persons into the first curve and hides the second. The value check below
    // asks only that the first curve no longer holds Ann's own value.
    EXPECT_FALSE(physical.SecondLine->Visible);
    const double combined = physical.Line->Points().Y(0);
    EXPECT_NE(combined, CycleValue(start, Inputs.Person.Birth, 23));
}

// Bad inputs are refused before the chart changes.
TEST_F(ApplyChartInputsTest, WindowBeforeYearOneChangesNothing) {
    // The valid call first gives the chart a known state. The bad inputs differ in time and also
    // in name, so a title set before the window is checked would be caught.
    ApplyChartInputs(Chart, Inputs);
    const QString title = Chart.Title();
    TChartInputs early = Inputs;
    early.Now = Moment(1, 1, 2, 12);
    early.Person.Name = QStringLiteral("Early");
    EXPECT_THROW(ApplyChartInputs(Chart, early), EConvertError);
    EXPECT_EQ(Chart.Title(), title);
    EXPECT_EQ(Chart.AxesDrawer()->Today, EncodeDayNumber(2024, 6, 15));
}

}  // namespace
