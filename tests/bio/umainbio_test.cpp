/*
 * Checks the chart as a whole, from the drawers and catalogue it is built with, through refilling
 * it for a person and a window of days, to the pixels it paints. Expected curves and bands are
 * worked out again from CycleValue and a separate TBioSumDrawer, then compared exactly. Pictures
 * come from RenderPicture on a bitmap and are compared with what views show, or probed at single
 * pixels. The fixtures build on each other: a bare chart, the same chart filled and rendered, and
 * a chart seen through a view in a page. Visibility of the main curves has to be set before
 * Recompute, which reads it for the band and the second curves.
 */
#include "bio/umainbio.h"

#include "bio/udays.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "plot/uotherpanels.h"
#include "qtprinters.h"

#include <QApplication>
#include <QLocale>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The default picture size. The pixel checks on the legend boxes count from it, so a change here
// moves the points they probe.
constexpr int32_t Width = 800;
constexpr int32_t Height = 400;

// The arguments of one Recompute; the defaults put a 30-day window around 15 June 2024 for
// a person born on 1 January 1990.
struct TRequest {
    // Dates stay as separate numbers so that a test can pass Recompute a date that does not exist,
    // such as 29 February 2023, and watch it being refused.
    int32_t BirthYear = 1990, BirthMonth = 1, BirthDay = 1;
    int32_t StartYear = 2024, StartMonth = 6, StartDay = 1;
    int32_t Days = 30;
    int32_t TodayYear = 2024, TodayMonth = 6, TodayDay = 16;
    int32_t SecondYear = 1985, SecondMonth = 7, SecondDay = 20;
    bool ShowSecond = false;
    bool Combine = false;

    // The day numbers are for the expected values only; Recompute gets the raw parts and has to
    // encode them itself.
    DayNumber Birth() const { return EncodeDayNumber(BirthYear, BirthMonth, BirthDay); }
    DayNumber Start() const { return EncodeDayNumber(StartYear, StartMonth, StartDay); }
    DayNumber Second() const { return EncodeDayNumber(SecondYear, SecondMonth, SecondDay); }
};

// The thirteen numbers are all of one type, so a swapped pair would still compile; naming the
// fields here keeps the order in a single place.
void Recompute(TMainBio& Chart, const TRequest& R) {
    Chart.Recompute(R.BirthYear, R.BirthMonth, R.BirthDay, R.StartYear, R.StartMonth, R.StartDay,
                    R.Days, R.TodayYear, R.TodayMonth, R.TodayDay, R.SecondYear, R.SecondMonth,
                    R.SecondDay, R.ShowSecond, R.Combine);
}

using TCurve = std::vector<std::pair<double, double>>;

// Copies the points out as plain pairs, so two curves can be compared with == and a failure prints
// their values.
TCurve PointsOf(const TBioLineDrawer& Line) {
    TCurve points;
    const TPoints& p = Line.Points();
    for (int32_t i = 0; i < p.Count(); ++i) {
        points.emplace_back(p.X(i), p.Y(i));
    }
    return points;
}

// Both ends of the window count: 30 days give 31 points, x = 0 to 30. Comparisons with the chart
// are exact, so the value has to be computed from the same arguments, in day numbers, as the chart
// does.
TCurve Cycle(DayNumber Birth, DayNumber Start, int32_t Days, int32_t Period) {
    TCurve points;
    for (int32_t x = 0; x <= Days; ++x) {
        points.emplace_back(x, CycleValue(Start + x, Birth, Period));
    }
    return points;
}

// The whole picture of a chart, rendered as `trivane --chart` renders it.
QImage Rendered(const TMainBio& Chart, int32_t W = Width, int32_t H = Height) {
    // A fresh device for each picture keeps leftovers of earlier drawing out of it. The copy owns
    // its pixels and so outlives the device, which ends with this function.
    TBitmapOutput device(W, H);
    Chart.Scene()->RenderPicture(device, W, H);
    return device.Bitmap().copy();
}

// A chart on its own, without any view.
class TMainBioTest : public testing::Test {
protected:
    // The chart is held by pointer so that a test can destroy it midway and look at what is left.
    TMainBioTest() : Chart(std::make_unique<TMainBio>()) {}

    TBioColl& Catalogue() const { return *Chart->Catalogue(); }
    TBioEntry& Entry(int32_t Index) const { return Catalogue().Entry(Index); }

    // Takes catalogue indexes; an empty list hides every cycle. Second curves are left alone,
    // since Recompute derives their visibility from the main ones.
    void ShowOnly(const std::vector<int32_t>& Shown) const {
        for (int32_t i = 0; i < Catalogue().Count(); ++i) {
            Entry(i).Line->Visible = std::find(Shown.begin(), Shown.end(), i) != Shown.end();
        }
    }

    std::unique_ptr<TMainBio> Chart;
};

TEST_F(TMainBioTest, CreateRegistersEighteenDrawersInPaintingOrder) {
    const TGColl& drawers = Chart->Scene()->Drawers;
    // Three fixed drawers, two curves for each of seven cycles and the legend: 3 + 14 + 1 = 18.
    ASSERT_EQ(drawers.Count(), 18);
    EXPECT_EQ(drawers.Get(0), Chart->Scene()->Axes());
    EXPECT_EQ(drawers.Get(1), Chart->AxesDrawer());
    EXPECT_EQ(drawers.Get(2), Chart->SumDrawer());
    // Entry i takes the places 3 + 2i and 4 + 2i, so the last entry, 6, ends at 16 and the legend
    // comes after it at 17, painted over the curves.
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(drawers.Get(3 + 2 * i), Entry(i).Line) << "entry " << i;
        EXPECT_EQ(drawers.Get(4 + 2 * i), Entry(i).SecondLine) << "entry " << i;
    }
    EXPECT_EQ(drawers.Get(17), Chart->Legend());
    // The axis and the band belong to the scene; the curves and the legend do not.
    EXPECT_EQ(Chart->AxesDrawer()->parent(), Chart->Scene());
    EXPECT_EQ(Chart->SumDrawer()->parent(), Chart->Scene());
    // Having no parent, these are not freed by the scene; DestroyingTheChartFreesItsParts checks
    // that they still go with the chart.
    EXPECT_EQ(Entry(0).Line->parent(), nullptr);
    EXPECT_EQ(Chart->Legend()->parent(), nullptr);
}

TEST_F(TMainBioTest, CreateSetsUpSceneTranslatorAndLegend) {
    const TStdScene& scene = *Chart->Scene();
    EXPECT_EQ(scene.Color, 0xFFFFFFu);
    EXPECT_FALSE(scene.AxisVisible);
    EXPECT_EQ(scene.BorderWidth, 0);
    // The world runs from x = 0 to the number of days and from y = -14 to 12; only the right edge
    // changes with the window.
    EXPECT_EQ(scene.X0(), 0);
    EXPECT_EQ(scene.Y0(), -14);
    EXPECT_EQ(scene.X1(), 30);
    EXPECT_EQ(scene.Y1(), 12);
    // Every picture starts in the face of the legend's cycle box.
    ASSERT_TRUE(scene.DeviceFont.has_value());
    EXPECT_EQ(scene.DeviceFont->family(), "Arial");
    EXPECT_EQ(scene.DeviceFont->pointSize(), 8);

    EXPECT_EQ(Chart->Translator()->Resource, "cust_lng");
    EXPECT_TRUE(Chart->Translator()->Lang.isEmpty());
    EXPECT_EQ(Chart->Legend()->Translator, Chart->Translator());
    EXPECT_EQ(Catalogue().Legend, Chart->Legend());
    EXPECT_TRUE(Chart->Title().isEmpty());
    EXPECT_TRUE(Chart->SecondTitle().isEmpty());

    // The date axis has no window of its own until the first Recompute.
    EXPECT_FALSE(Chart->AxesDrawer()->Today.has_value());
    EXPECT_EQ(Chart->AxesDrawer()->Days, 30);
}

TEST_F(TMainBioTest, CreateFillsTheCatalogueWithTheDefaultCycles) {
    ASSERT_EQ(Catalogue().Count(), 7);
    ASSERT_EQ(Chart->Legend()->RowCount(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        const TDefaultCycle& cycle = DefaultCycles[static_cast<size_t>(i)];
        SCOPED_TRACE(cycle.Name);
        const TBioEntry& entry = Entry(i);
        EXPECT_EQ(entry.CycleName, cycle.Name);
        EXPECT_EQ(entry.CyclePeriod, cycle.Period);
        // A cycle's two curves share colour, marker and default visibility; the line style alone
        // tells the two persons apart.
        for (const TBioLineDrawer* line : {entry.Line, entry.SecondLine}) {
            EXPECT_EQ(line->LineColor, cycle.Color);
            EXPECT_EQ(line->MarkerStyle, cycle.MarkerStyle);
            EXPECT_EQ(line->MarkerSize, 3);
            EXPECT_TRUE(line->ShowCritical);
            EXPECT_TRUE(line->Visible);
        }
        EXPECT_EQ(entry.Line->LineStyle, LineSolid);
        EXPECT_EQ(entry.SecondLine->LineStyle, LineDashDot);
        EXPECT_EQ(Chart->Legend()->Names()[i], cycle.Name);
        EXPECT_EQ(Chart->Legend()->Line(i), entry.Line);
    }
}

TEST_F(TMainBioTest, AddCycleSetsUpAnEntryAndItsLegendRow) {
    TBioEntry& entry = Catalogue().Add();
    // The name has 130 characters. The entry keeps the first 127 and drops "xyz", while 255 is the
    // longest period that fits in 8 bits.
    const QString longName = QString(127, QLatin1Char('q')) + QStringLiteral("xyz");
    Chart->AddCycle(entry, 0x123456, MarkerDiamond, longName, 255);

    EXPECT_EQ(entry.CyclePeriod, 255);
    EXPECT_EQ(entry.CycleName, QString(127, QLatin1Char('q')));
    EXPECT_EQ(entry.Line->LineColor, 0x123456u);
    EXPECT_EQ(entry.SecondLine->LineColor, 0x123456u);
    EXPECT_EQ(entry.Line->MarkerStyle, MarkerDiamond);
    EXPECT_EQ(entry.SecondLine->MarkerStyle, MarkerDiamond);
    EXPECT_EQ(entry.Line->LineStyle, LineSolid);
    EXPECT_EQ(entry.SecondLine->LineStyle, LineDashDot);
    // The legend row carries the name as given.
    ASSERT_EQ(Chart->Legend()->RowCount(), 8);
    EXPECT_EQ(Chart->Legend()->Names()[7], longName);
    EXPECT_EQ(Chart->Legend()->Line(7), entry.Line);
}

// The summary band keeps periods in 8 bits, so a longer or a non-positive period would be
// charted as another one; it is refused before the entry changes.
TEST_F(TMainBioTest, AddCycleRefusesAPeriodTheSummaryBandCannotHold) {
    // The values lie on both sides of the range 1 to 255. Cut to 8 bits, 256 would become 0, 1000
    // would become 232 and -23 would become 233.
    for (const int32_t period : {0, -23, 256, 1000}) {
        TBioEntry& entry = Catalogue().Add();
        ExpectThrowsWith<EOutofRange>(
            [&] { Chart->AddCycle(entry, 0x123456, MarkerSquare, QStringLiteral("Long"), period); },
            "Cycle period out of range (" + std::to_string(period) + ")");
        // The entry still has the blank values Add gave it, which shows that the period is checked
        // before the first field is written or a legend row is added.
        EXPECT_EQ(entry.CyclePeriod, 0);
        EXPECT_TRUE(entry.CycleName.isEmpty());
        EXPECT_EQ(entry.Line->LineColor, 0u);
        EXPECT_EQ(Chart->Legend()->RowCount(), 7);
        // The refused entry stays in the catalogue until it is deleted here, so each round starts
        // again from seven.
        Catalogue().Delete(Catalogue().Count() - 1);
    }
    EXPECT_EQ(Catalogue().Count(), 7);
}

TEST_F(TMainBioTest, RecomputeFillsEveryCurveOverTheWindow) {
    TRequest r;
    r.ShowSecond = true;
    Recompute(*Chart, r);

    const TStdScene& scene = *Chart->Scene();
    EXPECT_EQ(scene.X0(), 0);
    EXPECT_EQ(scene.Y0(), -14);
    EXPECT_EQ(scene.X1(), 30);
    EXPECT_EQ(scene.Y1(), 12);
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(Entry(i).CycleName.toStdString());
        const int32_t period = Entry(i).CyclePeriod;
        // Main and second curves cover the same window and differ only in the birth they count
        // from.
        EXPECT_EQ(PointsOf(*Entry(i).Line), Cycle(r.Birth(), r.Start(), 30, period));
        EXPECT_EQ(PointsOf(*Entry(i).SecondLine), Cycle(r.Second(), r.Start(), 30, period));
    }

    const TBioAxesDrawer& axes = *Chart->AxesDrawer();
    EXPECT_EQ(axes.Start, EncodeDayNumber(2024, 6, 1));
    EXPECT_EQ(axes.Days, 30);
    EXPECT_EQ(axes.Today, EncodeDayNumber(2024, 6, 16));
}

TEST_F(TMainBioTest, APersonBornOnTheFirstDayStartsEveryCurveAtZero) {
    TRequest r;
    r.BirthYear = 2024, r.BirthMonth = 6, r.BirthDay = 1;
    // A length other than the default 30 shows that the scene's right edge follows the request,
    // and 45 days give 46 points.
    r.Days = 45;
    Recompute(*Chart, r);
    EXPECT_EQ(Chart->Scene()->X1(), 45);
    for (int32_t i = 0; i < 7; ++i) {
        const TPoints& points = Entry(i).Line->Points();
        ASSERT_EQ(points.Count(), 46);
        EXPECT_EQ(points.X(0), 0);
        // On the day of birth the age is 0 and so is the sine, exactly, whatever the period; no
        // tolerance is needed.
        EXPECT_EQ(points.Y(0), 0) << Entry(i).CycleName.toStdString();
    }
}

TEST_F(TMainBioTest, SecondCurvesShowOnlySideBySideAndOnlyForShownCycles) {
    struct TCase {
        bool ShowSecond;
        bool Combine;
        bool SecondShown;  // for the shown cycles; hidden ones never show a second curve
    };
    // Of the four combinations only a second person without combining gives second curves; when
    // combined, both persons share the main curve.
    const std::vector<TCase> cases{
        {false, false, false}, {false, true, false}, {true, false, true}, {true, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ShowSecond " << c.ShowSecond << ", Combine " << c.Combine);
        ShowOnly({0, 2, 6});
        // Left over from an earlier call that must not stick.
        for (int32_t i = 0; i < 7; ++i) {
            // Hidden cycles get a visible second curve too, so Recompute has to switch flags off
            // as well as on.
            Entry(i).SecondLine->Visible = true;
        }
        TRequest r;
        r.ShowSecond = c.ShowSecond;
        r.Combine = c.Combine;
        Recompute(*Chart, r);
        for (int32_t i = 0; i < 7; ++i) {
            const bool shown = i == 0 || i == 2 || i == 6;
            EXPECT_EQ(Entry(i).SecondLine->Visible, shown && c.SecondShown) << "entry " << i;
            EXPECT_EQ(Entry(i).Line->Visible, shown) << "entry " << i;
        }
    }
}

TEST_F(TMainBioTest, CombinedCurvesStartAtTheFirstBirthAndHoldTheMeans) {
    TRequest r;
    // The other person was born in 1985, long before the window, so this birth alone decides where
    // the combined curve starts: at x = 10, leaving 21 points instead of 31.
    r.BirthYear = 2024, r.BirthMonth = 6, r.BirthDay = 11;  // 10 days into the window
    r.ShowSecond = true;
    r.Combine = true;
    Recompute(*Chart, r);
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(Entry(i).CycleName.toStdString());
        const int32_t period = Entry(i).CyclePeriod;
        TCurve expected;
        for (int32_t x = 10; x <= 30; ++x) {
            const double day = r.Start() + x;
            // The mean is taken of the two cycle values on the same day, not of the two ages.
            expected.emplace_back(
                x, (CycleValue(day, r.Birth(), period) + CycleValue(day, r.Second(), period)) / 2);
        }
        EXPECT_EQ(PointsOf(*Entry(i).Line), expected);
    }
}

TEST_F(TMainBioTest, SummaryBandSumsUpTheShownCyclesInCatalogueOrder) {
    TRequest r;
    struct TCase {
        // Shown holds catalogue indexes and Periods what the band should sum for them: entries 0
        // and 6 stand for 23 and 53 days.
        std::vector<int32_t> Shown;
        std::vector<uint8_t> Periods;
    };
    const std::vector<TCase> cases{{{0, 6}, {23, 53}}, {{1, 2, 5}, {28, 33, 48}}, {{}, {}}};
    for (const TCase& c : cases) {
        ShowOnly(c.Shown);
        Recompute(*Chart, r);
        // A band filled directly with the expected periods serves as the yardstick, so this test
        // covers the choice of periods and not the summing itself.
        TBioSumDrawer reference;
        reference.SetValues(r.Birth(), r.Start(), r.Days, c.Periods);
        EXPECT_EQ(Chart->SumDrawer()->Values(), reference.Values())
            << "periods " << testing::PrintToString(c.Periods);
        // The band has one value for each day, 30 and not 31 as the curves have points, and keeps
        // that length when no cycle is shown.
        EXPECT_EQ(Chart->SumDrawer()->Values().size(), 30u);
    }
}

// Everything the chart shows, to see that a failed Recompute changed nothing of it.
struct TChartState {
    // Holds copies, so a later Recompute cannot alter a state already taken. Each entry adds two
    // curves, the main one and then the second.
    std::vector<TCurve> Curves;
    std::vector<bool> SecondVisible;
    std::vector<int32_t> Axis;
    std::vector<double> Window;
    std::vector<float> Band;
    QImage Picture;

    explicit TChartState(const TMainBio& Chart) {
        const TBioColl& catalogue = *Chart.Catalogue();
        for (int32_t i = 0; i < catalogue.Count(); ++i) {
            Curves.push_back(PointsOf(*catalogue.Entry(i).Line));
            Curves.push_back(PointsOf(*catalogue.Entry(i).SecondLine));
            SecondVisible.push_back(catalogue.Entry(i).SecondLine->Visible);
        }
        const TBioAxesDrawer& a = *Chart.AxesDrawer();
        // A missing today is stored as -1, which no date can have because day numbers start at 0.
        Axis = {a.Start, a.Days, a.Today.value_or(-1)};
        const TStdScene& s = *Chart.Scene();
        Window = {s.X0(), s.Y0(), s.X1(), s.Y1()};
        Band = Chart.SumDrawer()->Values();
        Picture = Rendered(Chart);
    }
};

TEST_F(TMainBioTest, AnInvalidDateStopsRecomputeAfterTheSecondCurvesVisibility) {
    struct TCase {
        const char* What;
        void (*Spoil)(TRequest&);
    };
    const std::vector<TCase> cases{
        {"birth on 29 February 2023",
         [](TRequest& r) { r.BirthYear = 2023, r.BirthMonth = 2, r.BirthDay = 29; }},
        {"start in month 13", [](TRequest& r) { r.StartMonth = 13; }},
        {"second birth on day 0", [](TRequest& r) { r.SecondDay = 0; }},
        {"today never set", [](TRequest& r) { r.TodayYear = 0, r.TodayMonth = 0, r.TodayDay = 0; }},
        {"start in year 10000", [](TRequest& r) { r.StartYear = 10000; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TRequest good;
        good.Days = 40;
        // A good request before each case hides the second curves again, which the case before
        // left visible.
        Recompute(*Chart, good);
        const TChartState before(*Chart);

        TRequest bad;
        // The start, the length and the second person all differ from the good request, so even a
        // partly applied one would show in the comparison.
        bad.StartYear = 2020;
        bad.Days = 20;
        bad.ShowSecond = true;
        c.Spoil(bad);
        EXPECT_THROW(Recompute(*Chart, bad), EConvertError);

        const TChartState after(*Chart);
        EXPECT_EQ(after.Curves, before.Curves);
        EXPECT_EQ(after.Axis, before.Axis);
        EXPECT_EQ(after.Window, before.Window);
        EXPECT_EQ(after.Band, before.Band);
        // The second curves are flagged visible by now, yet the picture still has to be the same.
        EXPECT_EQ(after.Picture, before.Picture);
        // The visibility of the second curves was already derived.
        EXPECT_EQ(after.SecondVisible, std::vector<bool>(7, true));
    }
}

TEST_F(TMainBioTest, ADayCountOrAPeriodTheChartCannotShowIsRefusedBeforeAnyChange) {
    TRequest good;
    Recompute(*Chart, good);
    const TChartState before(*Chart);

    // The day count is checked even before the second curves' visibility is derived, earlier than
    // the dates are; ShowSecond is set to make a late check show up.
    for (const int32_t days : {0, -5}) {
        TRequest bad;
        bad.Days = days;
        bad.ShowSecond = true;
        ExpectThrowsWith<EOutofRange>([&] { Recompute(*Chart, bad); },
                                      "Days out of range (" + std::to_string(days) + ")");
    }
    // Writing the field directly goes past the check in AddCycle, so Recompute has to check the
    // periods itself.
    Entry(4).CyclePeriod = 300;
    TRequest bad;
    bad.ShowSecond = true;
    ExpectThrowsWith<EOutofRange>([&] { Recompute(*Chart, bad); },
                                  "Cycle period out of range (300)");

    const TChartState after(*Chart);
    EXPECT_EQ(after.Curves, before.Curves);
    // Unlike after an invalid date, not even the second curves' flags may have moved.
    EXPECT_EQ(after.SecondVisible, before.SecondVisible);
    EXPECT_EQ(after.Axis, before.Axis);
    EXPECT_EQ(after.Window, before.Window);
    EXPECT_EQ(after.Band, before.Band);
}

TEST_F(TMainBioTest, TitlesReachTheLegend) {
    Chart->SetTitle(QStringLiteral("Orvel - 1/1/1990"));
    Chart->SetSecondTitle(QStringLiteral("Ada - 7/20/1985"));
    EXPECT_EQ(Chart->Title(), "Orvel - 1/1/1990");
    EXPECT_EQ(Chart->SecondTitle(), "Ada - 7/20/1985");
    EXPECT_EQ(Chart->Legend()->Title, "Orvel - 1/1/1990");
    EXPECT_EQ(Chart->Legend()->SecondTitle, "Ada - 7/20/1985");

    // Clearing the second title has to leave the first one standing.
    Chart->SetSecondTitle(QString());
    EXPECT_TRUE(Chart->SecondTitle().isEmpty());
    EXPECT_TRUE(Chart->Legend()->SecondTitle.isEmpty());
    EXPECT_EQ(Chart->Legend()->Title, "Orvel - 1/1/1990");
}

TEST_F(TMainBioTest, DeletingACatalogueEntryTakesItsRowAndCurvesOffTheChart) {
    Catalogue().Delete(2);
    // The entry takes both its curves with it, 18 - 2 = 16, and the legend moves from place 17 to
    // 15, still last.
    EXPECT_EQ(Chart->Scene()->Drawers.Count(), 16);
    EXPECT_EQ(Chart->Legend()->Names(), (QStringList{"Physical", "Sensitivity", "Intuitional",
                                                     "Aesthetic", "Self-awareness", "Spiritual"}));
    EXPECT_EQ(Chart->Scene()->Drawers.Get(15), Chart->Legend());
    // The chart still recomputes and renders with what is left.
    Recompute(*Chart, TRequest());
    // Later entries move up, so index 2 is now the cycle that stood at 3; a 30-day window gives it
    // 31 points.
    EXPECT_EQ(Entry(2).Line->Points().Count(), 31);
}

TEST_F(TMainBioTest, DestroyingTheChartFreesItsParts) {
    Recompute(*Chart, TRequest());
    // A QPointer turns null when its object is deleted, so the parts can be examined after the
    // chart has gone without touching freed memory.
    const QPointer<TStdScene> scene = Chart->Scene();
    const QPointer<TBioAxesDrawer> axes = Chart->AxesDrawer();
    const QPointer<TBioLegendDrawer> legend = Chart->Legend();
    const QPointer<TLang> translator = Chart->Translator();
    const QPointer<TBioLineDrawer> line = Entry(6).Line;
    Chart.reset();
    EXPECT_TRUE(scene.isNull());
    EXPECT_TRUE(axes.isNull());
    EXPECT_TRUE(legend.isNull());
    EXPECT_TRUE(translator.isNull());
    EXPECT_TRUE(line.isNull());
}

// The command line draws the chart with no widget at all: building, refilling and
// rendering it creates none.
TEST(MainBioSceneTest, AChartIsBuiltAndRenderedWithoutAnyWidget) {
    // The count is compared with the one before, not with zero, since the application may hold
    // widgets from elsewhere.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    TMainBio chart;
    Recompute(chart, TRequest());
    const QImage picture = Rendered(chart, 200, 120);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(picture.size(), QSize(200, 120));
    // The grey corner belongs to the picture's frame and shows that something was drawn, not just
    // that a bitmap of the right size came back.
    EXPECT_EQ(PixelAt(picture, 0, 0), Grey);
}

// A chart shown before its first Recompute has no today yet: its views render the rest of
// the picture instead of failing inside Qt's event delivery.
TEST(MainBioSceneTest, BeforeTheFirstRecomputeThePictureHasNoTodaysColumn) {
    TMainBio chart;
    // No legend rows either, whose strokes could be navy.
    for (int32_t i = 0; i < chart.Catalogue()->Count(); ++i)
        chart.Catalogue()->Entry(i).Line->Visible = false;
    QImage picture;
    ASSERT_NO_THROW(picture = Rendered(chart, 300, 200));
    EXPECT_EQ(PixelAt(picture, 0, 0), Grey);
    int todays = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const TColor c = PixelAt(picture, x, y);
            // Silver fills today's column and navy draws its edges, so finding neither colour
            // anywhere means that the column is absent.
            todays += c == Silver || c == Navy;
        }
    }
    EXPECT_EQ(todays, 0);
}

// The window's Cycles page: a view of the chart's scene in the page's layout.
class TChartViewTest : public testing::Test {
protected:
    // With no margins the view fills the page exactly, which lets the tests expect the page's size
    // for it. The page is the view's parent and deletes it.
    TChartViewTest() {
        auto* layout = new QVBoxLayout(&Page);
        layout->setContentsMargins(0, 0, 0, 0);
        View = new TStdPanel(*Chart.Scene(), &Page);
        layout->addWidget(View);
        Page.resize(300, 200);
    }

    // Refers to the view's live bitmap, so the result changes with the next render; nothing is
    // rendered by the call.
    const QImage& Shown() const { return View->Bitmap().Bitmap(); }

    // The order matters: members are destroyed from the last to the first, so the page and its
    // view go before the chart they show.
    TMainBio Chart;
    QWidget Page;
    TStdPanel* View = nullptr;
};

TEST_F(TChartViewTest, TheViewFollowsItsPageAndRendersEvenBeforeThereIsData) {
    ASSERT_NO_THROW(Page.show());
    EXPECT_EQ(View->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(Shown(), Rendered(Chart, 300, 200));

    Page.resize(360, 240);
    // No events are processed between the resize and these checks, so the layout and the new
    // picture have to follow at once.
    EXPECT_EQ(View->geometry(), QRect(0, 0, 360, 240));
    EXPECT_EQ(Shown(), Rendered(Chart, 360, 240));
}

// Recompute has every view of the scene render at its own size, and their pictures are the
// picture the command line saves at that size.
TEST_F(TChartViewTest, RecomputeRendersEveryViewAtItsSize) {
    Page.show();
    // This view has no page and is never shown, yet Recompute has to refresh it at its own size as
    // well.
    TStdPanel second(*Chart.Scene());
    second.resize(220, 140);
    Recompute(Chart, TRequest());
    EXPECT_EQ(Shown(), Rendered(Chart, 300, 200));
    EXPECT_EQ(second.Bitmap().Bitmap(), Rendered(Chart, 220, 140));
    // An empty chart has to look different; otherwise the comparisons above would also hold if
    // Recompute had drawn nothing.
    EXPECT_NE(Shown(), Rendered(TMainBio(), 300, 200));
}

// A view left behind by a chart that has gone shows its background and takes no harm from
// being resized, painted or clicked.
TEST(MainBioSceneTest, AViewOutlivingItsChartShowsItsBackgroundAndStaysQuiet) {
    // The chart is on the heap so that it can be destroyed while the view, a local object, lives
    // on.
    auto chart = std::make_unique<TMainBio>();
    TStdPanel view(*chart->Scene());
    view.resize(120, 80);
    Recompute(*chart, TRequest());
    chart.reset();
    // The view has to forget its scene and axes by itself, as nothing tells it here that the chart
    // is gone.
    EXPECT_EQ(view.Scene(), nullptr);
    EXPECT_EQ(view.Axes(), nullptr);
    view.resize(160, 90);
    view.Redraw();
    const QImage shot = view.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(160, 90));
    // The point (150, 85) lies outside the former 120 by 80 area, so it shows that the part gained
    // by resizing is painted too.
    EXPECT_EQ(shot.pixel(150, 85), view.palette().color(QPalette::Window).rgb());
    // The clicks and moves have no result to compare; they only have to pass without reaching for
    // the destroyed scene.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&view, QPoint(20, 20));
}

// A whole chart as the Cycles tab shows it, checked where its parts must be.
class TRenderedChartTest : public TMainBioTest {
protected:
    void SetUp() override {
        // Visibility comes first because Recompute sums the band from the shown cycles; the
        // language and title only have to be set before Render.
        ShowOnly({0, 1, 2});
        Chart->Translator()->Lang = QStringLiteral("Eng");
        Chart->SetTitle(QStringLiteral("Orvel - 1/1/1990"));
        Recompute(*Chart, TRequest());
        Render();
    }

    void Render() {
        // Sets the size each time, since the device starts at 1 by 1. Render again after changing
        // the scene, or At reads the old picture.
        Device.SetSize(Width, Height);
        Chart->Scene()->RenderPicture(Device, Width, Height);
    }
    const TBitmapOutput& Picture() const { return Device; }
    TColor At(QPoint P) const { return PixelAt(Picture(), P.x(), P.y()); }
    // The pixel of a world point under the mapping of the last render.
    QPoint Pixel(double X, double Y) const { return Chart->Legend()->WorldToPixel(X, Y); }

    TBitmapOutput Device{1, 1};
};

TEST_F(TRenderedChartTest, TodaysColumnIsSilverBetweenNavyEdges) {
    // Today, 16 June, is day 15 of the window.
    const QPoint left = Pixel(15, 12);
    // The column spans one day, x = 15 to 16, over the full height from 12 down to -14. The probe
    // at y = 11.5 stays near the top, away from the curves.
    const QPoint right = Pixel(16, -14);
    const QPoint inside((left.x() + right.x()) / 2, Pixel(0, 11.5).y());
    EXPECT_EQ(At(inside), Silver);
    // Each edge is two pixels wide, covering the pixel before the day's boundary and the one on
    // it, so silver starts one pixel further right.
    for (const int x : {left.x() - 1, left.x(), right.x() - 1, right.x()}) {
        EXPECT_EQ(At({x, inside.y()}), Navy) << "x " << x;
    }
    EXPECT_EQ(At({left.x() + 1, inside.y()}), Silver);
}

// The picture `trivane --chart` saves, on a fresh device, is the one every repaint of a
// view shows on a device used before, whatever font that device was left with.
TEST_F(TRenderedChartTest, EveryRenderGivesTheSamePicture) {
    // The copy is needed because the same device is drawn on again below.
    const QImage first = Picture().Bitmap().copy();
    EXPECT_EQ(Rendered(*Chart), first);
    // A stray face and size are left on the device; the picture stays the same only if the scene
    // puts its own font in place before drawing.
    QFont other = *Device.GetFont();
    other.setFamily(QStringLiteral("Tahoma"));
    other.setPointSize(14);
    Device.SetFont(other);
    Render();
    EXPECT_EQ(Picture().Bitmap(), first);
}

TEST_F(TRenderedChartTest, ACurveIsDrawnInItsCycleColor) {
    // The lowest point of the Intellectual curve, away from the edges, the boxes and its
    // red critical-day diamonds.
    const TBioLineDrawer& intellectual = *Entry(2).Line;
    const TPoints& points = intellectual.Points();
    // The search leaves out the two days at either end of the window, keeping the probed point off
    // the picture's edges.
    int32_t lowest = 2;
    for (int32_t i = 2; i <= 28; ++i) {
        if (points.Y(i) < points.Y(lowest))
            lowest = i;
    }
    // Makes sure that a real trough was found; a point near the zero line could be covered by a
    // diamond or another curve.
    ASSERT_LT(points.Y(lowest), -9);
    // Colours are stored as 0x00BBGGRR, so this value is pure blue.
    EXPECT_EQ(At(Pixel(points.X(lowest), points.Y(lowest))), 0xFF0000u);
    // Hidden cycles leave no trace: Spiritual's navy would show away from today's edges.
    const TPixels navy = PixelsOf(Picture(), Navy);
    // One pixel of leeway on each side of day 15 and day 16 allows for the two-pixel edges of
    // today's column and nothing else.
    for (const auto& [x, y] : navy) {
        ASSERT_TRUE(std::abs(x - Pixel(15, 0).x()) <= 1 || std::abs(x - Pixel(16, 0).x()) <= 1)
            << "navy at " << x << ", " << y;
    }
}

TEST_F(TRenderedChartTest, TheCycleBoxSitsAtTheTopRightAndTheTitleBoxAtTheTopLeft) {
    // The cycle box ends 5 pixels short of the right edge, its shadow one further.
    EXPECT_EQ(At({Width - 6, 5}), Grey);
    // At a width of 800 the border is at x = 794, the shadow at 795 and the white inside at 793.
    EXPECT_EQ(At({Width - 6, 20}), Grey);
    EXPECT_EQ(At({Width - 5, 20}), Black);
    EXPECT_EQ(At({Width - 7, 20}), White);
    EXPECT_EQ(At({Width - 7, 4}), White);  // background above the box
    // The title box's border starts at (10, 10).
    EXPECT_EQ(At({10, 10}), Grey);
    // Two pixels in from the corner is the box's white inside; one pixel out, at (9, 9), is still
    // background.
    EXPECT_EQ(At({12, 12}), White);
    EXPECT_EQ(At({9, 9}), White);
}

TEST_F(TRenderedChartTest, BlackAndWhiteLeavesNoColorInThePicture) {
    // The switch takes effect at the next render; the curves need no Recompute.
    Chart->Scene()->BWColors = true;
    Render();
    const QImage& image = Picture().Bitmap();
    int coloured = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel is grey when its three channels are equal, so each one with a difference
            // counts as coloured.
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    }
    EXPECT_EQ(coloured, 0);
    // Today's column keeps its silver fill.
    EXPECT_EQ(At({(Pixel(15, 0).x() + Pixel(16, 0).x()) / 2, Pixel(0, 11.5).y()}), Silver);
}

// Month labels take three letters, and more only where two months would read alike.
TEST(MonthLabelsTest, ThreeLettersUnlessTwoMonthsBeginAlike) {
    const std::array<QString, 12> french{"Janvier", "Février", "Mars",    "Avril",
                                         "Mai",     "Juin",    "Juillet", "Août",
                                         "Septembre", "Octobre", "Novembre", "Décembre"};
    // "Juin" and "Juillet" share "Jui" and so take a fourth letter, while "Mars" and "Mai" already
    // differ at the third.
    const std::array<QString, 12> expected{"Jan", "Fév", "Mar", "Avr", "Mai", "Juin",
                                           "Juil", "Aoû", "Sep", "Oct", "Nov", "Déc"};
    EXPECT_EQ(MonthLabels(french), expected);
    std::array<QString, 12> english;
    for (int32_t m = 1; m <= 12; ++m)
        english[size_t(m - 1)] = QLocale(QLocale::English).monthName(m);
    // No two English month names share their first three letters, so the rule has to give the
    // usual abbreviations.
    EXPECT_EQ(MonthLabels(english), MonthAbbrevs());
    // Names no longer than their shared start stay whole.
    std::array<QString, 12> same;
    // Eleven names are the same and can never be told apart by adding letters, so lengthening has
    // to stop at the end of the name. "Month" differs from "Mo" at its third letter and is cut to
    // "Mon".
    same.fill(QStringLiteral("Mo"));
    same[1] = QStringLiteral("Month");
    EXPECT_EQ(MonthLabels(same)[0], "Mo");
    EXPECT_EQ(MonthLabels(same)[1], "Mon");
}

}  // namespace
