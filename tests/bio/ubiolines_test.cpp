/*
 * Checks two chart drawers pixel by pixel: one that turns a birth day and a period into a curve,
 * and one that paints a band of daily bars behind such curves. Data tests fill a drawer and
 * compare its points or values with results worked out in the test. Painting tests register the
 * drawer with a collection that carries the bitmap, the scale and the black-and-white switch, call
 * PaintAll, and compare the coloured pixels with a picture built independently. Bitmaps keep what
 * was painted before, so repeated paints clear to white first. The last test counts memory
 * allocations during a repaint.
 */
#include "bio/ubiolines.h"

#include <gtest/gtest.h>

#include "allocationcounter.h"
#include "plot/plottesting.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A day well inside the calendar, so that windows before and after it are ordinary dates.
constexpr DayNumber Day0 = 730000;

// Clearing uses the current brush colour, so the brush is left white afterwards; a test that cares
// about the brush must set its own.
void ClearWhite(TBitmapOutput& Device) {
    Device.SetBrushColor(White);
    Device.Clear();
}

// The outline of a diamond of size 5 centred on (X, Y), as DrawMarker draws it.
TPixels DiamondAt(int X, int Y) {
    // Scans an 11 by 11 square and keeps the pixels whose horizontal and vertical distances add up
    // to exactly 5, such as (3, 2) or (0, -5). That makes 20 pixels, with the inside left out.
    TPixels pixels;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            if (std::abs(dx) + std::abs(dy) == 5)
                pixels.insert({X + dx, Y + dy});
        }
    }
    return pixels;
}

// ---------------------------------------------------------------------------------------
// TBioLineDrawer: filling

TEST(TBioLineDrawerTest, StartsWithCriticalDaysAndSmallMarkers) {
    TBioLineDrawer line;
    EXPECT_TRUE(line.ShowCritical);
    EXPECT_EQ(line.MarkerSize, 3);
    EXPECT_EQ(line.MarkerStyle, MarkerNone);
    EXPECT_EQ(line.LineStyle, LineSolid);
    EXPECT_TRUE(line.Visible);
    EXPECT_EQ(line.Points().Count(), 0);
}

TEST(TBioLineDrawerTest, FillCycleGivesOnePointPerDayOfTheWindow) {
    struct TCase {
        DayNumber BirthDay, FirstDay;
        int32_t Days, Period;
        int32_t Count;
    };
    // Both ends of the window get a point, so 30 days give 31 points and 0 days give one. From -1
    // downwards there is nothing to fill, and the smallest int32_t must also end in an empty curve
    // instead of a wrapped count.
    const std::vector<TCase> cases = {
        {Day0, Day0, 30, 23, 31},
        {Day0 - 7, Day0, 10, 28, 11},
        {Day0 + 40, Day0, 5, 33, 6},  // before the birth the cycle simply runs backwards
        {Day0, Day0, 0, 23, 1},
        {Day0, Day0, -1, 23, 0},
        {Day0, Day0, std::numeric_limits<int32_t>::min(), 23, 0},
    };
    TBioLineDrawer line;
    for (const TCase& c : cases) {
        SCOPED_TRACE("birth " + std::to_string(c.BirthDay - Day0) + ", days " +
                     std::to_string(c.Days));
        // The stray point at 99 would raise the count by one if filling appended to the old curve
        // instead of replacing it.
        line.Points().Add(99, 99, 0);  // whatever was there goes
        line.FillCycle(c.BirthDay, c.FirstDay, c.Days, c.Period);
        ASSERT_EQ(line.Points().Count(), c.Count);
        for (int32_t k = 0; k < c.Count; ++k) {
            TSeriesPoint p;
            line.Points().GetPoint(k, p);
            EXPECT_EQ(p.X, k);
            // Compared without a tolerance: the stored value has to be the very double that
            // CycleValue returns for that day.
            EXPECT_EQ(p.Y, CycleValue(c.FirstDay + k, c.BirthDay, c.Period)) << "day " << k;
            EXPECT_EQ(p.Flag, 1);
        }
    }

    line.FillCycle(Day0, Day0, 30, 23);
    EXPECT_EQ(line.Points().Y(0), 0.0) << "the birth day is a zero of every cycle";
    // Seven days out of a period of 28 is a quarter turn, where the sine is 1; the expected 10 is
    // therefore the height of a curve's peak.
    line.FillCycle(Day0 - 7, Day0, 30, 28);
    EXPECT_EQ(line.Points().Y(0), 10.0) << "a quarter period after the birth is the peak";
}

// The start depends on the first person alone. When the first is born on day 10 the points begin
// at offset 10, but a second person born on day 10 does not delay them, and the mean then includes
// the second cycle run backwards before that birth.
TEST(TBioLineDrawerTest, FillCombinedAveragesFromTheFirstBirthOn) {
    struct TCase {
        const char* Name;
        DayNumber BirthDay, SecondBirthDay;
        int32_t FirstX;  // the first day offset with a point; none when past Days
    };
    // With 30 days the last offset is 30, so a first birth at offset 31 leaves 30 + 1 - 31 = 0
    // points.
    const std::vector<TCase> cases = {
        {"first person born inside the window", Day0 + 10, Day0 - 100, 10},
        {"second person born inside the window", Day0 - 100, Day0 + 10, 0},
        {"both born before the window", Day0 - 300, Day0 - 1000, 0},
        {"first person born on its first day", Day0, Day0 + 500, 0},
        {"first person born after the window", Day0 + 31, Day0, 31},
    };
    constexpr int32_t Days = 30;
    constexpr int32_t Period = 23;
    TBioLineDrawer line;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        line.Points().Add(99, 99, 0);
        line.FillCombined(c.BirthDay, c.SecondBirthDay, Day0, Days, Period);
        ASSERT_EQ(line.Points().Count(), Days + 1 - c.FirstX);
        for (int32_t i = 0; i < line.Points().Count(); ++i) {
            // Point i lies at offset FirstX + i, because X keeps counting from the start of the
            // window and not from the birth.
            const int32_t x = c.FirstX + i;
            // The mean is formed as sum first, then halved, since the check below is for exact
            // equality and another order of operations could differ in the last bit.
            const double expected = (CycleValue(Day0 + x, c.BirthDay, Period) +
                                     CycleValue(Day0 + x, c.SecondBirthDay, Period)) /
                                    2;
            EXPECT_EQ(line.Points().X(i), x);
            EXPECT_EQ(line.Points().Y(i), expected) << "day " << x;
            EXPECT_EQ(line.Points().Flag(i), 1);
        }
    }

    line.FillCombined(Day0, Day0, Day0, -1, Period);
    EXPECT_EQ(line.Points().Count(), 0);
}

// Both fill methods drop the old points even when they fail, so a curve of 11 points is empty
// after the exception. The sum drawer behaves differently and keeps its old values on the same
// error.
TEST(TBioLineDrawerTest, ZeroPeriodFailsAndLeavesTheCurveEmpty) {
    TBioLineDrawer line;
    line.FillCycle(Day0, Day0, 10, 23);
    ExpectThrowsWith<EZeroDivide>([&] { line.FillCycle(Day0, Day0, 10, 0); },
                                  "Floating point division by zero");
    EXPECT_EQ(line.Points().Count(), 0);
    // Filled again so that the next failure has points to remove; otherwise the empty result would
    // prove nothing.
    line.FillCycle(Day0, Day0, 10, 23);
    ExpectThrowsWith<EZeroDivide>([&] { line.FillCombined(Day0, Day0, Day0, 10, 0); },
                                  "Floating point division by zero");
    EXPECT_EQ(line.Points().Count(), 0);
}

// ---------------------------------------------------------------------------------------
// TBioLineDrawer: painting

// 20 pixels per day with day 0 on column 20, so that no point of interest sits on the edge
// where markers are left out; 4 pixels per unit with the zero line on row 48.
class TBioLinePaintTest : public testing::Test {
protected:
    static constexpr int Width = 120;
    static constexpr int Height = 104;
    static constexpr int ZeroRow = 48;

    void SetUp() override {
        ClearWhite(Device);
        // Pen and marker colour start as green, a colour no test expects in the picture, so that
        // the blue and red found after painting must have been set by the drawer.
        Device.SetPenColor(Green);
        Drawers.Output = &Device;
        // The world runs from -1 to 5 across and from -14 to 12 upwards: 6 days × 20 = 120 pixels
        // and 26 units × 4 = 104, the exact bitmap size.
        Drawers.Scale = {20, 4, -1, -14, 5, 12, Width, Height};
        Drawers.Add(&Line);
        Line.LineColor = Blue;
        Line.MarkerColor = Green;
    }

    // Maps world to pixels as the scale above does: day 0.5 falls on column 30 and value 5 on row
    // 28. nearbyint rounds halves to the even number in the default rounding mode.
    static int Column(double X) { return static_cast<int>(std::nearbyint((X + 1) * 20)); }
    static int Row(double Y) { return static_cast<int>(std::nearbyint((12 - Y) * 4)); }

    // Replaces the curve with one point per value on days 0, 1, 2 and so on, with the flag 1 that
    // the fill methods also set.
    void SetValues(const std::vector<double>& Ys) {
        Line.Points().Clear();
        for (size_t i = 0; i < Ys.size(); ++i)
            Line.Points().Add(static_cast<double>(i), Ys[i], 1);
    }

    TBitmapOutput Device{Width, Height};
    TGColl Drawers;
    TBioLineDrawer Line;
};

TEST_F(TBioLinePaintTest, CurveAndItsMarkersTakeTheLineColor) {
    Line.MarkerStyle = MarkerSquare;
    SetValues({5, 5, 5, 5});
    Drawers.PaintAll();

    // The line covers columns 20 to 79. Column 80 is left out because a line stops short of its
    // end pixel, and the square marker around day 3 is an outline that does not cover its own
    // centre.
    TPixels expected;
    for (int x = Column(0); x < Column(3); ++x)
        expected.insert({x, Row(5)});
    for (int i = 1; i <= 3; ++i) {  // the first point carries no marker
        // A marker size of 3 reaches 3 pixels each way from the point, so each side of the square
        // is 7 pixels long.
        for (int d = -3; d <= 3; ++d) {
            expected.insert({Column(i) + d, Row(5) - 3});
            expected.insert({Column(i) + d, Row(5) + 3});
            expected.insert({Column(i) - 3, Row(5) + d});
            expected.insert({Column(i) + 3, Row(5) + d});
        }
    }
    // The first comparison finds the blue pixels and the second finds anything painted; both
    // matching the same set means no other colour was used.
    EXPECT_EQ(PixelsOf(Device, Blue), expected);
    EXPECT_EQ(PaintedPixels(Device), expected) << "no diamond off the zero line";
    // Painting overwrites MarkerColor with the line colour, so the green set up beforehand is
    // lost.
    EXPECT_EQ(Line.MarkerColor, Blue);
    EXPECT_EQ(Device.GetPenColor(), Red) << "the pen stays in the diamonds' colour";
}

// Each pair of neighbouring days whose values reach or cross zero gets one diamond. It sits on a
// day whose value is close enough to zero, otherwise halfway between the two days, not at the
// exact crossing: 3 and -2 would cross at 0.6 but are marked at 0.5.
TEST_F(TBioLinePaintTest, DiamondsMarkWhereTheCurveMeetsZero) {
    struct TCase {
        std::vector<double> Ys;
        std::vector<std::pair<double, double>> Marks;  // world points of the diamonds
    };
    // The cases place the limit for close enough between 0.049 and 0.07. For 0.03 and -4 the mark
    // is on column 20, for 0.07 and -4 on column 30. If both days qualify, as with -0.049 and
    // 0.049, the earlier one takes it. The small heights all round to row 48, so the column is
    // what tells the outcomes apart.
    const std::vector<TCase> cases = {
        {{3.0, -2.0}, {{0.5, 0}}},
        {{-3.0, 2.0}, {{0.5, 0}}},
        {{0.03, -4.0}, {{0, 0.03}}},
        {{0.07, -4.0}, {{0.5, 0}}},  // not close enough to zero to be the day itself
        {{4.0, -0.01}, {{1, -0.01}}},
        {{-0.049, 0.049}, {{0, -0.049}}},
        {{-1.0, 0.04, 3.0}, {{1, 0.04}}},
        {{3.0, 0.0, -3.0}, {{1, 0}}},  // drawn for both pairs, on the same pixels
        {{2.0, 0.0, 2.0}, {{1, 0}}},   // touching zero counts as meeting it
        {{2.0, 5.0}, {}},
        {{-2.0, -5.0}, {}},
        {{0.04, 0.02}, {}},  // near zero without reaching it
        {{6.0, -6.0, 6.0, -6.0}, {{0.5, 0}, {1.5, 0}, {2.5, 0}}},
    };
    for (const TCase& c : cases) {
        std::string values;
        for (double y : c.Ys)
            values += std::to_string(y) + " ";
        SCOPED_TRACE(values);
        ClearWhite(Device);
        SetValues(c.Ys);
        Drawers.PaintAll();
        TPixels expected;
        for (const auto& [x, y] : c.Marks)
            expected.merge(DiamondAt(Column(x), Row(y)));
        // The whole outline must be red even where the curve runs through it, so diamonds have to
        // end up on top of the line.
        EXPECT_EQ(PixelsOf(Device, Red), expected);
    }
}

TEST_F(TBioLinePaintTest, NoDiamondsWhenCriticalDaysAreOff) {
    Line.ShowCritical = false;
    // These values would give marks both between days and on a day, so either kind would show up
    // if the switch were ignored.
    SetValues({3.0, -3.0, 0.0});
    Drawers.PaintAll();
    EXPECT_EQ(PixelsOf(Device, Red), TPixels{});
    // Guards against passing for the wrong reason: the curve itself must still be there.
    EXPECT_FALSE(PixelsOf(Device, Blue).empty());
}

// A diamond needs a pair of days, a line needs two points, and the first point carries no marker,
// so a single value of zero leaves the bitmap untouched.
TEST_F(TBioLinePaintTest, SinglePointGetsNoDiamond) {
    SetValues({0.0});
    Drawers.PaintAll();
    EXPECT_EQ(PaintedPixels(Device), TPixels{});
}

TEST_F(TBioLinePaintTest, BlackAndWhiteDrawsEverythingBlack) {
    Line.MarkerStyle = MarkerCircle;
    SetValues({5.0, -5.0, 5.0});
    Drawers.BWColors = true;
    Drawers.PaintAll();

    const TPixels painted = PaintedPixels(Device);
    EXPECT_EQ(PixelsOf(Device, Black), painted) << "only black on white";
    // Curve, markers and diamonds share one colour here, so the diamonds can't be picked out by
    // colour; the test asks only that each of their pixels is painted.
    for (const TPixels& diamond :
         {DiamondAt(Column(0.5), ZeroRow), DiamondAt(Column(1.5), ZeroRow)}) {
        for (const TPixel& p : diamond)
            EXPECT_EQ(painted.count(p), 1u) << p.first << "," << p.second;
    }
    EXPECT_EQ(Line.MarkerColor, Black);
    EXPECT_EQ(Device.GetPenColor(), Black);

    // Back in colour the line is blue again, which shows that black was applied for painting
    // without overwriting LineColor. Two crossings give 2 × 20 red pixels.
    Drawers.BWColors = false;
    ClearWhite(Device);
    Drawers.PaintAll();
    EXPECT_EQ(Line.MarkerColor, Blue);
    EXPECT_EQ(PixelsOf(Device, Red).size(), 2 * DiamondAt(0, 0).size());
}

// A whole cycle: zero on the birth day, a crossing between days 11 and 12, and zero again a
// period later (there within rounding of 0, so on the day itself).
TEST(TBioLineCycleTest, RealCycleIsMarkedOnItsCriticalDays) {
    TBitmapOutput device{320, 104};
    ClearWhite(device);
    TGColl drawers;
    drawers.Output = &device;
    // Ten pixels per day starting at day -1, so day x lies on column (x + 1) × 10 and the 32 days
    // fill 320 pixels.
    drawers.Scale = {10, 4, -1, -14, 31, 12, 320, 104};
    TBioLineDrawer line;
    line.LineColor = Blue;
    line.MarkerStyle = MarkerDiagonalCross;
    drawers.Add(&line);
    line.FillCycle(Day0, Day0, 30, 23);
    drawers.PaintAll();

    // Day 0 is column 10, the crossing at day 11.5 is (11.5 + 1) × 10 = 125, and day 23 is column
    // 240. The values on days 11 and 12 are about 1.4 and -1.4, too far from zero to be marked
    // themselves.
    TPixels expected = DiamondAt(10, 48);
    expected.merge(DiamondAt(125, 48));
    expected.merge(DiamondAt(240, 48));
    EXPECT_EQ(PixelsOf(device, Red), expected);
    for (int x = 1; x <= 30; ++x) {
        const int row = static_cast<int>(std::nearbyint((12 - line.Points().Y(x)) * 4));
        // The pixel two right and two down lies on an arm of the cross. It also stays clear of a
        // diamond round the same point, since 2 + 2 is not 5, so it is blue even on day 23.
        EXPECT_EQ(PixelAt(device, (x + 1) * 10 + 2, row + 2), Blue) << "marker of day " << x;
    }
}

// ---------------------------------------------------------------------------------------
// TBioSumDrawer: values and colour tables

TEST(TBioSumDrawerTest, StartsWithItsColorTable) {
    TBioSumDrawer sum;
    EXPECT_EQ(sum.BarScale, 5);
    EXPECT_TRUE(sum.TableInColor());
    EXPECT_TRUE(sum.Values().empty());
    // Entry 0 is the channel-wise middle of the two end colours: AF and 98 are 175 and 152, whose
    // mean 163.5 gives 164, or A4. The grey table follows the same rule, with 50 and FF giving A8.
    EXPECT_EQ(sum.ColorTable()[-256], 0x00AFAFEEu);
    EXPECT_EQ(sum.ColorTable()[0], 0x00A4D5C3u);
    EXPECT_EQ(sum.ColorTable()[256], 0x0098FB98u);

    sum.BWColors = true;
    sum.BuildColorTable(false);
    EXPECT_FALSE(sum.TableInColor());
    EXPECT_EQ(sum.ColorTable()[-256], 0x00505050u);
    EXPECT_EQ(sum.ColorTable()[0], 0x00A8A8A8u);
    EXPECT_EQ(sum.ColorTable()[256], 0x00FFFFFFu);
}

// The mean of sin(2π (day + ½ − birth) ÷ period) over the periods.
double MeanSine(DayNumber BirthDay, DayNumber Day, const std::vector<uint8_t>& Periods) {
    double sum = 0;
    for (uint8_t p : Periods)
        sum += std::sin(2 * std::numbers::pi * (Day + 0.5 - BirthDay) / p);
    return sum / static_cast<double>(Periods.size());
}

TEST(TBioSumDrawerTest, ValuesAreTheMeanSineAtTheMiddleOfEachDay) {
    TBioSumDrawer sum;
    const std::vector<uint8_t> one{38};
    // The middle of the first day is 9.5 days after the birth, and 9.5 ÷ 38 is exactly a quarter,
    // so the sine is 1.
    sum.SetValues(Day0 - 9, Day0, 3, one);
    ASSERT_EQ(sum.Values().size(), 3u);
    EXPECT_EQ(sum.Values()[0], 1.0f) << "a quarter period after the birth";

    const std::vector<uint8_t> periods{23, 53, 28, 33};
    sum.SetValues(Day0 - 1000, Day0, 365, periods);
    ASSERT_EQ(sum.Values().size(), 365u);
    for (size_t k = 0; k < 365; ++k) {
        const float v = sum.Values()[k];
        // Single-precision sums of values up to 1 are good to a few millionths.
        EXPECT_NEAR(v, MeanSine(Day0 - 1000, Day0 + int(k), periods), 2e-6) << "day " << k;
        // Rounding must not push a mean past ±1, because the value times 256 selects a colour
        // entry and the table is read here from -256 to 256.
        EXPECT_LE(std::abs(v), 1.0f);
    }

    // Summing in single precision, twice the same period divides back to the value of one.
    const std::vector<uint8_t> once{28}, twice{28, 28};
    sum.SetValues(Day0 - 5, Day0, 60, once);
    // Copied, because the next SetValues replaces the drawer's values. Doubling a float and
    // halving it again are both exact, hence the strict equality.
    const std::vector<float> single = sum.Values();
    sum.SetValues(Day0 - 5, Day0, 60, twice);
    EXPECT_EQ(sum.Values(), single);
}

// An empty list of periods yields a zero for each day and not the NaN of 0 ÷ 0, whereas a window
// without days yields no values at all.
TEST(TBioSumDrawerTest, ValuesForNoCyclesOrNoDays) {
    TBioSumDrawer sum;
    sum.SetValues(Day0, Day0, 4, {});
    EXPECT_EQ(sum.Values(), std::vector<float>(4, 0.0f));
    const std::vector<uint8_t> periods{23};
    for (int32_t days : {0, -1, std::numeric_limits<int32_t>::min()}) {
        sum.SetValues(Day0, Day0, days, periods);
        EXPECT_TRUE(sum.Values().empty()) << days;
    }
}

TEST(TBioSumDrawerTest, ZeroPeriodFailsAndKeepsTheValues) {
    TBioSumDrawer sum;
    // The zero comes after a valid period, and the failing call asks for 20 days instead of 10, so
    // a partial sum or an early resize would show in the comparison.
    const std::vector<uint8_t> good{23}, bad{23, 0};
    sum.SetValues(Day0 - 3, Day0, 10, good);
    const std::vector<float> before = sum.Values();
    ExpectThrowsWith<EZeroDivide>([&] { sum.SetValues(Day0, Day0, 20, bad); },
                                  "Floating point division by zero");
    EXPECT_EQ(sum.Values(), before);
}

// ---------------------------------------------------------------------------------------
// TBioSumDrawer: painting

// Exposes the table so that a test can tell a rebuilt table from a kept one.
class TProbeSumDrawer : public TBioSumDrawer {
public:
    using TBioSumDrawer::FColorTable;
};

// 10 pixels per day; 4 pixels per world unit with the zero line on row 48, so a bar of value
// v ends on row round(48 − 20 v).
class TBioSumPaintTest : public testing::Test {
protected:
    static constexpr int Days = 20;
    static constexpr int Width = 10 * Days;
    static constexpr int Height = 104;
    static constexpr int ZeroRow = 48;

    // The collection hands its output and scale to the band when it paints, so tests that use
    // PaintAll need no further setup.
    void SetUp() override {
        ClearWhite(Device);
        Drawers.Output = &Device;
        Drawers.Scale = Scale;
        Drawers.Add(&Sum);
    }

    // The band drawn straight from its description: per bar a black edge at the far end from
    // the zero line and the table colour inside a one-pixel margin at the left and the top.
    QImage ExpectedBand(const std::vector<float>& Values) const {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Rgb(White));
        for (size_t i = 0; i < Values.size(); ++i) {
            const float v = Values[i];
            const int left = 10 * static_cast<int>(i), right = left + 10;
            // A value of 1 ends on row (12 - 5) × 4 = 28, and -0.5 ends on row 58. A value of 0
            // ends on row 48 itself, which leaves no room for a fill and draws just the edge.
            const int end = static_cast<int>(std::nearbyint((12 - Sum.BarScale * double{v}) * 4));
            const int top = std::min(ZeroRow, end), bottom = std::max(ZeroRow, end);
            const TColor fill = Sum.ColorTable()[static_cast<int>(std::nearbyint(v * 256))];
            // Neither the zero row nor the edge row is filled: a value of 1 colours rows 29 to 47,
            // in nine of the day's ten columns.
            for (int y = top + 1; y < bottom; ++y) {
                for (int x = left + 1; x < right; ++x)
                    image.setPixel(x, y, Rgb(fill));
            }
            for (int x = left; x < right; ++x)
                image.setPixel(x, v >= 0 ? top : bottom, Rgb(Black));
        }
        return image;
    }

    const TDrawScale Scale{10, 4, 0, -14, Days, 12, Width, Height};
    TBitmapOutput Device{Width, Height};
    TGColl Drawers;
    TProbeSumDrawer Sum;
};

TEST_F(TBioSumPaintTest, BarsRiseFromTheZeroLineInTheirTableColors) {
    // The middles of the 20 days run from 9.5 ÷ 38 to 28.5 ÷ 38, a quarter to three quarters of
    // the period, so the bars go from 1 down to -1 and cover both directions.
    const std::vector<uint8_t> periods{38};
    Sum.SetValues(Day0 - 9, Day0, Days, periods);
    Drawers.PaintAll();

    EXPECT_EQ(Differences(Device.Bitmap(), ExpectedBand(Sum.Values())), std::vector<TPixel>{});
    // The first bar is the full value 1: five world units up, in the table's green end.
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow - 20), Black);
    // Fixed colours and rows back up the picture comparison, which takes its colours from the
    // drawer under test and would follow it into a wrong table.
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow - 19), 0x0098FB98);
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow - 1), 0x0098FB98);
    EXPECT_EQ(PixelAt(Device, 0, ZeroRow - 10), White) << "left margin";
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow), White) << "no edge on the zero line";
}

TEST_F(TBioSumPaintTest, DrawBarCoversItsDayUpOrDown) {
    const std::vector<float> values{1.0f, -0.5f, 0.0f, 0.3f, -1.0f, 0.05f};
    // DrawBar is called directly here, so the output and scale that PaintAll would supply have to
    // be set first.
    Sum.Output = &Device;
    Sum.SetScale(Scale);
    for (size_t i = 0; i < values.size(); ++i)
        Sum.DrawBar(static_cast<int32_t>(i), values[i]);
    EXPECT_EQ(Differences(Device.Bitmap(), ExpectedBand(values)), std::vector<TPixel>{});
    // Bar 1 covers columns 10 to 19. Its value of -0.5 selects entry -128 and fills rows 49 to 57,
    // with the edge on row 58.
    EXPECT_EQ(PixelAt(Device, 15, ZeroRow + 5), Sum.ColorTable()[-128]);
    EXPECT_EQ(PixelAt(Device, 15, ZeroRow + 10), Black) << "edge at the far end";
    EXPECT_EQ(PixelAt(Device, 45, ZeroRow + 19), 0x00AFAFEE);
}

// Value × 256 goes to the nearest entry with ties to even; values beyond ±1 take the end
// colours rather than reading outside the table.
TEST_F(TBioSumPaintTest, BarColorIsTheNearestTableEntry) {
    struct TCase {
        float Value;
        int32_t Entry;
    };
    const std::vector<TCase> cases = {
        {1.5f / 256, 2},  {2.5f / 256, 2},
        {2.51f / 256, 3}, {-2.5f / 256, -2},
        {-0.3f, -77},     {1.5f, 256},
        {-7.0f, -256},    {std::numeric_limits<float>::infinity(), 256},
    };
    // The tie cases depend on telling entries 2 and 3 apart; with equal colours they would pass
    // whichever way the rounding went.
    ASSERT_NE(Sum.ColorTable()[2], Sum.ColorTable()[3]);
    Sum.Output = &Device;
    Sum.SetScale(Scale);
    // At the usual scale of 5, a value of 1.5 ÷ 256 is about a tenth of a pixel high and has no
    // fill; at 1000 it is about 23 pixels high.
    Sum.BarScale = 1000;  // tall enough for tiny values to show their fill
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value));
        ClearWhite(Device);
        Sum.DrawBar(3, c.Value);
        // Looks at the row next to the zero line, which is inside the bar however far it reaches,
        // even for infinity. Column 35 is the middle of bar 3.
        const int inside = c.Value > 0 ? ZeroRow - 1 : ZeroRow + 1;
        EXPECT_EQ(PixelAt(Device, 35, inside), Sum.ColorTable()[c.Entry]);
    }
    ClearWhite(Device);
    Sum.DrawBar(3, std::numeric_limits<float>::quiet_NaN());  // no table entry, no crash
}

TEST_F(TBioSumPaintTest, NoCyclesLeaveOnlyTheEdgesOnTheZeroLine) {
    // With no periods the values are all zero, so the twenty edges of ten pixels join into one
    // unbroken black row.
    Sum.SetValues(Day0, Day0, Days, {});
    Drawers.PaintAll();
    TPixels expected;
    for (int x = 0; x < Width; ++x)
        expected.insert({x, ZeroRow});
    EXPECT_EQ(PaintedPixels(Device), expected);
    EXPECT_EQ(PixelsOf(Device, Black), expected);
}

// The band puts back the brush colour and style it found but not the pen: green goes in and black
// comes out. Both styles are tried, as restoring the colour alone would not be enough.
TEST_F(TBioSumPaintTest, PaintingLeavesTheBrushAndAPenOfBlack) {
    const std::vector<uint8_t> periods{23, 28};
    Sum.SetValues(Day0 - 2, Day0, Days, periods);
    for (const uint8_t style : {BrushClear, BrushSolid}) {
        Device.SetBrushColor(Magenta);
        Device.SetBrushStyle(style);
        Device.SetPenColor(Green);
        Drawers.PaintAll();
        EXPECT_EQ(Device.GetBrushColor(), Magenta);
        EXPECT_EQ(Device.BrushStyle(), style);
        EXPECT_EQ(Device.GetPenColor(), Black);
    }
}

TEST_F(TBioSumPaintTest, BlackAndWhiteRebuildsTheTableOnlyWhenTheModeChanges) {
    const std::vector<uint8_t> periods{38};
    // The first day's middle is 28.5 days after the birth, three quarters of 38, where the sine is
    // -1. Its bar hangs down to row 68, so row 58 is well inside the fill.
    Sum.SetValues(Day0 - 28, Day0, Days, periods);  // starts at the bottom of the cycle
    ASSERT_EQ(Sum.Values()[0], -1.0f);

    Drawers.BWColors = true;
    Drawers.PaintAll();
    EXPECT_FALSE(Sum.TableInColor());
    EXPECT_EQ(Sum.ColorTable()[0], 0x00A8A8A8u);
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow + 10), 0x00505050);
    EXPECT_EQ(Differences(Device.Bitmap(), ExpectedBand(Sum.Values())), std::vector<TPixel>{});

    // A table that is not rebuilt keeps what it holds.
    Sum.FColorTable.Fill(Magenta, Magenta);
    ClearWhite(Device);
    Drawers.PaintAll();
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow + 10), Magenta);

    // Returning to colour changes the mode, so this paint has to replace the magenta entries with
    // the colour table.
    Drawers.BWColors = false;
    ClearWhite(Device);
    Drawers.PaintAll();
    EXPECT_TRUE(Sum.TableInColor());
    EXPECT_EQ(PixelAt(Device, 5, ZeroRow + 10), 0x00AFAFEE);
    EXPECT_EQ(Differences(Device.Bitmap(), ExpectedBand(Sum.Values())), std::vector<TPixel>{});
}

TEST_F(TBioSumPaintTest, InvisibleBandIsNotPainted) {
    const std::vector<uint8_t> periods{23};
    Sum.SetValues(Day0, Day0, Days, periods);
    Sum.Visible = false;
    Drawers.PaintAll();
    EXPECT_EQ(PaintedPixels(Device), TPixels{});
}

// ---------------------------------------------------------------------------------------
// Performance

class TCountingOutput : public TBaseOutput {
public:
    TCountingOutput() : TBaseOutput(1920, 1080) {}
    void LineTo(int32_t, int32_t) override { ++Lines; }
    void FillRect(const TRect&, TColor) override { ++Fills; }

    int Lines = 0;
    int Fills = 0;
};

// A year of all seven cycles, with the band behind them, is painted on every repaint; the
// switch to black and white on the second pass rebuilds the band's table too.
TEST(TBioLinesPerformanceTest, PaintingAYearAllocatesNothing) {
    TCountingOutput device;
    TGColl drawers;
    drawers.Output = &device;
    drawers.Scale = {1920.0 / 365, 1080.0 / 26, 0, -14, 365, 12, 1920, 1080};
    TBioSumDrawer sum;
    drawers.Add(&sum);
    const std::vector<uint8_t> periods{23, 28, 33, 38, 43, 48, 53};
    sum.SetValues(Day0 - 9000, Day0, 365, periods);
    std::vector<std::unique_ptr<TBioLineDrawer>> lines;
    for (const uint8_t period : periods) {
        // The vector owns the drawers while the collection gets raw pointers. Holding them through
        // unique_ptr keeps those addresses valid when the vector grows.
        lines.push_back(std::make_unique<TBioLineDrawer>());
        lines.back()->MarkerStyle = MarkerSquare;
        lines.back()->FillCycle(Day0 - 9000, Day0, 365, period);
        drawers.Add(lines.back().get());
    }

    // Counting starts after the setup, which does allocate. The first paint is included, so
    // buffers may not be created lazily there either.
    const TAllocationCount allocations;
    drawers.PaintAll();
    drawers.BWColors = true;
    drawers.PaintAll();
    // Read before the checks below, so that anything the test macros allocate is not counted.
    const long allocated = allocations.Count();
    EXPECT_EQ(allocated, 0);
    // These two checks show that the work took place: the mode switch reached the band, and
    // rectangles were filled.
    EXPECT_FALSE(sum.TableInColor());
    EXPECT_GT(device.Fills, 0);
}

}  // namespace
