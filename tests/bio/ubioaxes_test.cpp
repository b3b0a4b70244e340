#include "bio/ubioaxes.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "qtprinters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "allocationcounter.h"
#include "bio/udays.h"
#include "plot/udrawer.h"
#include "plot/uotherpanels.h"
#include "plot/uoutput.h"

namespace {

// 260 pixels over the world's 26 units of height: 10 pixels a unit, so that y = 12 is row 0,
// the zero line row 120, the base line row 230, the day labels start at row 231, the ticks
// end at row 240, the month labels start at row 241 at the highest, and y = -14 is row 260,
// just below the picture.
constexpr int Height = 260;
constexpr int ZeroRow = 120;
constexpr int BaseRow = 230;
constexpr int TickEndRow = 240;
constexpr int MonthLabelRow = 241;
// Above the zero line only ticks, month lines and today's column show.
constexpr int UpperRow = 60;

void SetWindow(TBioAxesDrawer& Axes, QDate Start, int32_t Days, QDate Today) {
    Axes.Start = EncodeDayNumber(Start.year(), Start.month(), Start.day());
    Axes.Days = Days;
    Axes.Today = EncodeDayNumber(Today.year(), Today.month(), Today.day());
}

// A chart of the date axis alone: its size, its window of days and the world window's
// right edge, which is the number of days unless a test widens it.
struct TChartSetup {
    int Width = 600;
    int Height = ::Height;
    QDate Start;
    int32_t Days = 30;
    QDate Today;
    double X1 = 0;
    bool BW = false;

    double Right() const { return X1 > 0 ? X1 : Days; }
    // The pixel column of world x, rounded halves to even as the kit rounds.
    int Column(double X) const {
        return static_cast<int>(std::nearbyint(X * std::fabs(Width / Right())));
    }
    // The pixel row of world y.
    int Row(double Y) const {
        return static_cast<int>(std::nearbyint((12 - Y) * std::fabs(Height / 26.0)));
    }
};

// The date axis on a standard panel set up as a cycle chart sets it up: no numeric axes, no
// border, white, the world window 0 .. X1 by -14 .. 12.
class TAxesChart {
public:
    explicit TAxesChart(const TChartSetup& Setup) : Setup(Setup), Axes(new TBioAxesDrawer(&Panel)) {
        Panel.SetColor(White);
        Panel.SetAxisVisible(false);
        Panel.SetBorderWidth(0);
        Panel.SetBWColors(Setup.BW);
        Panel.resize(Setup.Width, Setup.Height);
        Panel.SetX0(0);
        Panel.SetY0(-14);
        Panel.SetY1(12);
        Panel.SetX1(Setup.Right());
        Panel.Drawers()->Add(Axes);
        SetWindow(*Axes, Setup.Start, Setup.Days, Setup.Today);
        Panel.Redraw();
    }

    const QImage& Image() const { return Panel.Bitmap().Bitmap(); }
    TColor At(int X, int Y) const { return PixelAt(Image(), X, Y); }

    const TChartSetup Setup;
    TStdPanel Panel;
    TBioAxesDrawer* Axes;
};

// Writes labels with the font a fresh bitmap device starts with, resized as the axis
// resizes it, so that they come out glyph for glyph as the axis draws them.
class TLabelPicture {
public:
    TLabelPicture(int Width, int Height) : Device(Width, Height), Base(*Device.GetFont()) {
        Device.SetBrushStyle(BrushClear);
    }

    int WidthOf(const QString& Text, int Points) {
        UseSize(Points);
        return Device.TextWidth(Text);
    }
    int HeightOf(int Points) {
        UseSize(Points);
        return Device.TextHeight(QString());
    }
    void Put(int X, int Y, const QString& Text, int Points) {
        UseSize(Points);
        Device.TextOut(X, Y, Text);
    }

    TBitmapOutput Device;

private:
    void UseSize(int Points) {
        QFont font = Base;
        font.setPointSize(Points);
        Device.SetFont(font);
    }

    QFont Base;
};

// Which columns carry a label: all but the closing one, or every Step-th from the first.
struct TLabelling {
    bool Sparse = false;
    int Step = 1;
};
constexpr TLabelling Dense{false, 1};

// Every label the axis should write: day labels by the layout's rule and month labels at
// the firsts of months, each placed as the layout places it. A label that would reach past
// the right edge ends with the chart instead; these charts are tall enough for both rows.
void PutExpectedLabels(const TChartSetup& C, TLabelling L, TLabelPicture& Picture) {
    const int todayX = static_cast<int>(C.Start.daysTo(C.Today));
    const int columnWidth = C.Column(todayX + 1) - C.Column(todayX);
    const int dayRow = C.Row(-11.1);
    const int monthRow = std::max(dayRow + Picture.HeightOf(8) + 1, C.Row(-12.1));
    const auto put = [&](int X, int Y, const QString& Text, int Points) {
        Picture.Put(std::min(X, C.Width - Picture.WidthOf(Text, Points)), Y, Text, Points);
    };
    for (int i = 0; i < C.Days; ++i) {
        const QDate date = C.Start.addDays(i);
        const int x = C.Column(i + 0.1);
        const QString day = QString::asprintf("%02d", date.day());
        const int points = i == todayX ? 10 : 8;
        if (L.Sparse && i % L.Step == 0) {
            put(x + 1, dayRow, day, points);
        } else if (!L.Sparse) {
            const int offset = (columnWidth - Picture.WidthOf(day, points)) / 4;
            put(x + offset, dayRow, day, points);
        }
        if (date.day() == 1) {
            put(x + 3, monthRow,
                MonthAbbrev(date.month()) + QLatin1Char(' ') + QString::number(date.year()), 8);
        }
    }
}

// Text is the only black of a colour chart. Lines drawn after a label may cross it, so a
// black pixel of the expected labels may show a line's colour instead, but never white or
// silver; a black pixel where no label belongs is always wrong.
void ExpectLabelsAsDrawn(const QImage& Actual, const QImage& Expected) {
    const std::set<TColor> lines{Grey, Purple, Navy};
    int stray = 0, missing = 0, shown = 0;
    for (int y = 0; y < Actual.height(); ++y) {
        for (int x = 0; x < Actual.width(); ++x) {
            const TColor actual = PixelAt(Actual, x, y);
            const bool wanted = PixelAt(Expected, x, y) == Black;
            shown += wanted;
            if (actual == Black && !wanted)
                ++stray;
            if (wanted && actual != Black && !lines.contains(actual))
                ++missing;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(missing, 0);
}

void ExpectLabels(const TAxesChart& Chart, TLabelling L) {
    TLabelPicture picture(Chart.Setup.Width, Chart.Setup.Height);
    PutExpectedLabels(Chart.Setup, L, picture);
    ExpectLabelsAsDrawn(Chart.Image(), picture.Device.Bitmap());
}

// Pixels of Color in columns Left .. Right and rows Top .. Bottom, all inclusive.
// The longest horizontal run of Colour within columns X0 .. X1 and rows Y0 .. Y1.
int LongestRun(const QImage& Image, TColor Color, int X0, int Y0, int X1, int Y1) {
    int Longest = 0;
    for (int Y = Y0; Y <= Y1; ++Y) {
        int Run = 0;
        for (int X = X0; X <= X1; ++X) {
            Run = PixelAt(Image, X, Y) == Color ? Run + 1 : 0;
            Longest = std::max(Longest, Run);
        }
    }
    return Longest;
}

int CountIn(const QImage& Image, TColor Color, int Left, int Top, int Right, int Bottom) {
    int count = 0;
    for (int y = Top; y <= Bottom; ++y) {
        for (int x = Left; x <= Right; ++x)
            count += PixelAt(Image, x, y) == Color;
    }
    return count;
}

// ---------------------------------------------------------------------------------------
// TwoDigits

TEST(TwoDigits, PadsToTwoCharacters) {
    struct TCase {
        int32_t N;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {0, "00"},
        {5, "05"},
        {7, "07"},
        {12, "12"},
        {31, "31"},
        {99, "99"},
        {100, "100"},
        {123, "123"},
        {-5, "-5"},
        {-12, "-12"},
        {std::numeric_limits<int32_t>::max(), "2147483647"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TwoDigits(c.N), QString::fromLatin1(c.Text)) << c.N;
}

// ---------------------------------------------------------------------------------------
// Create

TEST(TBioAxesDrawer, StartsWithAThirtyDayWindowFromTheFirstOf2001AndNoToday) {
    TStdPanel owner;
    auto* axes = new TBioAxesDrawer(&owner);
    EXPECT_EQ(axes->parent(), &owner);
    EXPECT_FALSE(axes->Today.has_value());
    EXPECT_EQ(axes->Start, EncodeDayNumber(2001, 1, 1));
    EXPECT_EQ(axes->Days, 30);
    EXPECT_TRUE(axes->Visible);
    EXPECT_EQ(axes->Layer, 0);
}

// ---------------------------------------------------------------------------------------
// Lines and today's column on a 30-day chart: 20 pixels a day, today at x = 10 (pixels
// 200 .. 219), April 1 at x = 22 (pixel 440).

class TThirtyDayChart : public testing::Test {
protected:
    static constexpr int Width = 600;
    static constexpr int TodayLeft = 200;
    static constexpr int TodayRight = 220;
    static constexpr int AprilFirst = 440;
    const QDate Start{2024, 3, 10};
    const QDate Today{2024, 3, 20};

    bool OnTodaysEdge(int X) const {
        return X == TodayLeft - 1 || X == TodayLeft || X == TodayRight - 1 || X == TodayRight;
    }
};

TEST_F(TThirtyDayChart, FramesTheAreaAndDrawsZeroAndBaseLinesInGrey) {
    const TAxesChart chart({.Width = Width, .Start = Start, .Days = 30, .Today = Today});
    for (int x = 0; x < Width; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(chart.At(x, 0), Grey);
        const TColor crossing = OnTodaysEdge(x) ? Navy : x == AprilFirst ? Purple : Grey;
        EXPECT_EQ(chart.At(x, ZeroRow), crossing);
        EXPECT_EQ(chart.At(x, BaseRow), crossing);
        const bool inToday = x > TodayLeft && x < TodayRight - 1;
        EXPECT_EQ(chart.At(x, Height - 1), OnTodaysEdge(x)   ? Navy
                                           : x == AprilFirst ? Purple
                                           : inToday         ? Silver
                                                             : Grey);
    }
    for (int y = 0; y < Height; ++y) {
        EXPECT_EQ(chart.At(0, y), Grey) << y;
        EXPECT_EQ(chart.At(Width - 1, y), Grey) << y;
    }
}

// Each day's tick runs from y = -12 up to the frame; the last day's tick lies on the right
// edge, outside the area.
TEST_F(TThirtyDayChart, TicksEveryDayDownToTheEndOfTheDayLabels) {
    const TAxesChart chart({.Width = Width, .Start = Start, .Days = 30, .Today = Today});
    for (int i = 1; i < 30; ++i) {
        const int x = 20 * i;
        if (OnTodaysEdge(x) || x == AprilFirst)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(CountIn(chart.Image(), Grey, x, 1, x, TickEndRow), TickEndRow);
        EXPECT_EQ(CountIn(chart.Image(), Grey, x, TickEndRow + 1, x, Height - 2), 0);
        EXPECT_EQ(chart.At(x + 10, UpperRow), White);
    }
}

TEST_F(TThirtyDayChart, TodaysColumnIsSilverBetweenTwoPixelNavyEdges) {
    const TAxesChart chart({.Width = Width, .Start = Start, .Days = 30, .Today = Today});
    const QImage& image = chart.Image();
    for (int x : {TodayLeft - 1, TodayLeft, TodayRight - 1, TodayRight}) {
        EXPECT_EQ(chart.At(x, 0), Grey) << x;
        EXPECT_EQ(CountIn(image, Navy, x, 1, x, Height - 1), Height - 1) << x;
    }
    EXPECT_EQ(chart.At(TodayLeft - 2, UpperRow), White);
    EXPECT_EQ(chart.At(TodayRight + 1, UpperRow), White);
    // From the row under the frame down to the bottom edge, crossed by the zero and base
    // lines; below them only today's label interrupts it.
    const int inner = TodayRight - 1 - TodayLeft - 1;
    EXPECT_EQ(CountIn(image, Silver, TodayLeft + 1, 1, TodayRight - 2, ZeroRow - 1),
              inner * (ZeroRow - 1));
    EXPECT_EQ(CountIn(image, Silver, TodayLeft + 1, ZeroRow + 1, TodayRight - 2, BaseRow - 1),
              inner * (BaseRow - ZeroRow - 1));
    EXPECT_EQ(CountIn(image, Silver, TodayLeft + 1, Height - 6, TodayRight - 2, Height - 1),
              inner * 6);
    // Labels elsewhere keep the white they are drawn on: no silver box, only the odd
    // antialiased edge pixel of a glyph that happens to be that grey.
    EXPECT_LE(LongestRun(image, Silver, 0, 0, TodayLeft - 2, Height - 1), 2);
    EXPECT_LE(LongestRun(image, Silver, TodayRight + 1, 0, Width - 1, Height - 1), 2);
}

TEST_F(TThirtyDayChart, LabelsEveryDayButTheLastAQuarterIntoItsColumnAndTodayLarger) {
    TAxesChart chart({.Width = Width, .Start = Start, .Days = 30, .Today = Today});
    ExpectLabels(chart, Dense);
    // The device keeps the small size the axis left it; the next paint is the same.
    const QImage first = chart.Image().copy();
    chart.Panel.Redraw();
    EXPECT_EQ(chart.Image(), first);
}

TEST_F(TThirtyDayChart, BlackAndWhiteDrawsEveryLineBlackAndKeepsTheSilverFill) {
    const TAxesChart chart(
        {.Width = Width, .Start = Start, .Days = 30, .Today = Today, .BW = true});
    const QImage& image = chart.Image();
    std::set<TColor> colours;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            colours.insert(PixelAt(image, x, y));
    }
    // Antialiased black text on white adds greys, and nothing else.
    for (const TColor c : {White, Black, Silver})
        EXPECT_TRUE(colours.count(c));
    for (const TColor c : colours)
        EXPECT_TRUE((c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF)) << c;
    EXPECT_EQ(chart.At(0, UpperRow), Black);
    EXPECT_EQ(chart.At(300, 0), Black);
    EXPECT_EQ(chart.At(310, ZeroRow), Black);
    EXPECT_EQ(chart.At(310, BaseRow), Black);
    EXPECT_EQ(chart.At(20, UpperRow), Black);
    EXPECT_EQ(chart.At(AprilFirst, UpperRow), Black);
    EXPECT_EQ(CountIn(image, Black, AprilFirst, TickEndRow + 1, AprilFirst, Height - 1),
              Height - 1 - TickEndRow);
    for (int x : {TodayLeft - 1, TodayLeft, TodayRight - 1, TodayRight})
        EXPECT_EQ(CountIn(image, Black, x, 1, x, Height - 1), Height - 1) << x;
    EXPECT_EQ(chart.At(TodayLeft + 5, UpperRow), Silver);
}

// ---------------------------------------------------------------------------------------
// Month boundaries

TEST(TBioAxesDrawer, MarksTheFirstOfAMonthWithAPurpleLineAndTheMonthUnderItsDay) {
    // 60 pixels a day; 1 March 2024 is x = 5, pixel 300.
    const QDate start(2024, 2, 25);
    const QDate today(2024, 2, 27);
    const TAxesChart chart({.Start = start, .Days = 10, .Today = today});
    const QImage& image = chart.Image();
    // Over the full height with no grey tick anywhere along it; the frame keeps row 0.
    EXPECT_EQ(chart.At(300, 0), Grey);
    EXPECT_EQ(CountIn(image, Purple, 300, 1, 300, Height - 1), Height - 1);
    EXPECT_EQ(CountIn(image, Purple, 0, 0, 299, Height - 1), 0);
    EXPECT_EQ(CountIn(image, Purple, 301, 0, 599, Height - 1), 0);
    // "01" over "Mar 2024".
    ExpectLabels(chart, Dense);
    EXPECT_GT(CountIn(image, Black, 303, MonthLabelRow, 360, Height - 1), 0);

    // Twice as tall, the day label ends well above y = -12.1, where the month label then
    // starts.
    const TAxesChart tall({.Height = 2 * Height, .Start = start, .Days = 10, .Today = today});
    ExpectLabels(tall, Dense);
}

TEST(TBioAxesDrawer, GivesAFirstOfAMonthOnTheClosingDayALineButNoLabels) {
    // 2 May 2024 + 30 days is 1 June.
    const QDate start(2024, 5, 2);
    const QDate today(2024, 5, 12);
    {
        SCOPED_TRACE("window ending at the closing day: the line lies on the edge");
        const TAxesChart chart({.Start = start, .Days = 30, .Today = today});
        EXPECT_EQ(CountIn(chart.Image(), Purple, 0, 0, 599, Height - 1), 0);
        ExpectLabels(chart, Dense);
    }
    {
        SCOPED_TRACE("window five days wider: the line shows at pixel 600");
        const TAxesChart chart(
            {.Width = 700, .Start = start, .Days = 30, .Today = today, .X1 = 35});
        EXPECT_EQ(CountIn(chart.Image(), Purple, 600, 1, 600, Height - 1), Height - 1);
        // Nothing for the days past the window.
        EXPECT_EQ(CountIn(chart.Image(), Grey, 601, 1, 698, ZeroRow - 1), 0);
        EXPECT_EQ(CountIn(chart.Image(), Black, 600, 0, 699, Height - 1), 0);
        // The zero and base lines run on to the right edge.
        EXPECT_EQ(chart.At(698, ZeroRow), Grey);
        EXPECT_EQ(chart.At(698, BaseRow), Grey);
        ExpectLabels(chart, Dense);
    }
}

// ---------------------------------------------------------------------------------------
// Dense and sparse layouts on 600 pixels, today before the window so that only ticks and
// month lines cross the upper rows.

struct TDensityCase {
    int32_t Days;
    bool Sparse;
    int Step;
};

TEST(TBioAxesDrawer, TicksAndLabelsEveryStepOfColumnsWhenDaysGetNarrow) {
    const QDate start(2023, 11, 20);
    const QDate today = start.addDays(-40);
    const std::vector<TDensityCase> cases = {
        {30, false, 1},   // 20 pixels a day
        {40, false, 1},   // 15: still dense
        {41, true, 2},    // 14.6
        {60, true, 2},    // 10, not below 10
        {61, true, 4},    // 9.84
        {120, true, 4},   // 5
        {121, true, 8},   // 4.96
        {240, true, 8},   // 2.5
        {241, true, 16},  // 2.49
        {365, true, 16},  // 1.64: labels at 0, 16, .., 352
    };
    for (const TDensityCase& c : cases) {
        SCOPED_TRACE(c.Days);
        const TAxesChart chart({.Start = start, .Days = c.Days, .Today = today});

        std::vector<TColor> row(600, White);
        row.front() = row.back() = Grey;
        for (int i = 0; i <= c.Days; ++i) {
            const int x = chart.Setup.Column(i);
            if (x >= 600)
                continue;
            if (start.addDays(i).day() == 1)
                row[static_cast<size_t>(x)] = Purple;
            else if (!c.Sparse || i % c.Step == 0)
                row[static_cast<size_t>(x)] = Grey;
        }
        int wrong = 0;
        for (int x = 0; x < 600; ++x)
            wrong += chart.At(x, UpperRow) != row[static_cast<size_t>(x)];
        EXPECT_EQ(wrong, 0);

        ExpectLabels(chart, {c.Sparse, c.Step});
    }
}

// ---------------------------------------------------------------------------------------
// Labels inside the chart

// The axis drawn Width x Height pixels large in the middle of a white picture with a margin
// round it. The device does not clip text, so the ink of a label that reaches past one of
// the chart's edges shows in the margin.
class TMarginChart {
public:
    static constexpr int Margin = 40;

    TMarginChart(int Width, int Height, QDate Start, int32_t Days, QDate Today)
        : Device(Width + 2 * Margin, Height + 2 * Margin), W(Width), H(Height) {
        Device.SetBrushColor(White);
        Device.Clear();
        Device.SetArea({Margin, Margin, Margin + W, Margin + H});
        Drawers.Add(&Axes);
        Drawers.Scale = {W / double(Days), H / 26.0, 0, -14, double(Days), 12, W, H};
        Drawers.Output = &Device;
        SetWindow(Axes, Start, Days, Today);
        Drawers.PaintAll();
    }

    // Pixels of text outside the chart: black or a shade of grey (the edges of glyphs). The
    // lines are clipped to the chart; only today's navy edges may reach a pixel below it.
    int InkOutside() const {
        int ink = 0;
        const QImage& image = Device.Bitmap();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= Margin && x < Margin + W && y >= Margin && y < Margin + H;
                const QRgb c = image.pixel(x, y);
                const bool grey = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
                ink += !inside && grey && c != qRgb(255, 255, 255);
            }
        }
        return ink;
    }

    // The lines of text within the chart's columns X0 .. X1 - 1: runs of rows holding ink.
    int TextLines(int X0, int X1) const {
        int lines = 0;
        bool previous = false;
        for (int y = 0; y < H; ++y) {
            bool ink = false;
            for (int x = X0; x < X1 && !ink; ++x)
                ink = Ink(x, y);
            lines += ink && !previous;
            previous = ink;
        }
        return lines;
    }

    // The columns X0 .. X1 - 1 of the chart that hold ink.
    int InkColumns(int X0, int X1) const {
        int columns = 0;
        for (int x = X0; x < X1; ++x) {
            bool ink = false;
            for (int y = 0; y < H && !ink; ++y)
                ink = Ink(x, y);
            columns += ink;
        }
        return columns;
    }

    // The black and greys of glyphs at a pixel of the chart, but not the grey of the lines
    // nor the silver of today's column.
    bool Ink(int X, int Y) const {
        const QRgb c = Device.Bitmap().pixel(Margin + X, Margin + Y);
        const int v = qRed(c);
        return v == qGreen(c) && v == qBlue(c) && v < 200 && v != 128 && v != 192;
    }

    TBitmapOutput Device;
    TBioAxesDrawer Axes;
    TGColl Drawers;
    const int W;
    const int H;
};

// Short charts (the window at its smallest, a strip exported from it), a first of a month
// close to the right edge, narrow days whose last label sits on the edge, and charts too
// small for a label at all: every label that is drawn lies inside the chart. A month's label
// goes a line below its day where there is room, on the days' line right of its month line
// where there is not, and is left out only where the chart is narrower than the label.
TEST(TBioAxesDrawer, KeepsEveryLabelInsideTheChart) {
    struct TCase {
        const char* Name;
        int Width, Height;
        QDate Start;
        int32_t Days;
        // The columns to look at, the lines of text expected there (a day and its month,
        // or the days alone) and at least how many of those columns hold ink.
        int X0, X1;
        int Lines;
        int InkColumns;
    };
    const std::vector<TCase> cases = {
        // 1 January is x = 27, pixel 896, its label about 48 pixels wide.
        {"a strip 169 pixels tall", 996, 169, {2026, 12, 5}, 30, 897, 945, 1, 30},
        {"the window's smallest chart", 739, 200, {2026, 12, 5}, 30, 690, 739, 2, 30},
        {"January at the right edge", 600, 260, {2026, 12, 3}, 30, 550, 600, 2, 30},
        {"a first of a month on the last column", 739, 200, {2026, 12, 3}, 30, 690, 739, 2, 30},
        {"narrow days ending on the edge", 600, 260, {2023, 11, 20}, 61, 560, 600, 1, 10},
        {"too short for the month", 300, 80, {2026, 12, 20}, 30, 110, 200, 1, 20},
        {"narrower than a month label", 40, 200, {2026, 12, 30}, 10, 0, 40, 1, 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMarginChart chart(c.Width, c.Height, c.Start, c.Days, c.Start.addDays(c.Days / 2));
        EXPECT_EQ(chart.InkOutside(), 0);
        EXPECT_EQ(chart.TextLines(c.X0, c.X1), c.Lines);
        EXPECT_GE(chart.InkColumns(c.X0, c.X1), c.InkColumns);
    }
}

// ---------------------------------------------------------------------------------------
// Failures

class TAxesPass : public testing::Test {
protected:
    TAxesPass() {
        Drawers.Add(&Axes);
        Drawers.Scale = {20, 10, 0, -14, 30, 12, 600, Height};
        Drawers.Output = &Device;
        SetWindow(Axes, QDate(2024, 3, 10), 30, QDate(2024, 3, 20));
    }

    TBitmapOutput Device{600, Height};
    TBioAxesDrawer Axes;
    TGColl Drawers;
};

// A chart may be shown before it has a today's date: the axis then draws everything but
// today's column, exactly as for a today outside the window, where nothing of it shows.
TEST_F(TAxesPass, WithoutTodayTheAxisDrawsNoColumnAndThrowsNothing) {
    Axes.Today.reset();
    EXPECT_NO_THROW(Drawers.PaintAll());
    const QImage unset = Device.Bitmap().copy();
    EXPECT_EQ(PixelAt(unset, 0, 0), Grey);
    EXPECT_LE(LongestRun(unset, Silver, 0, 0, 599, Height - 1), 2);
    EXPECT_EQ(CountIn(unset, Navy, 0, 0, 599, Height - 1), 0);

    Device.SetBrushColor(White);
    Device.Clear();
    SetWindow(Axes, QDate(2024, 3, 10), 30, QDate(2024, 3, 5));
    Drawers.PaintAll();
    EXPECT_EQ(Differences(Device.Bitmap(), unset), std::vector<TPixel>{});
}

TEST_F(TAxesPass, AnEmptyWindowFailsAsADivisionByZero) {
    Axes.Days = 0;
    ExpectThrowsWith<EZeroDivide>([&] { Drawers.PaintAll(); }, "Floating point division by zero");
    EXPECT_TRUE(Axes.Locked());
}

TEST_F(TAxesPass, DrawsOnlyInsideAPaintPassAndNotWhenHidden) {
    Axes.Refresh();
    Axes.Visible = false;
    Drawers.PaintAll();
    EXPECT_EQ(CountIn(Device.Bitmap(), White, 0, 0, 599, Height - 1), 600 * Height);
    Axes.Visible = true;
    Drawers.PaintAll();
    EXPECT_EQ(PixelAt(Device, 0, 0), Grey);
}

// ---------------------------------------------------------------------------------------
// Allocation

// Takes the axis' drawing and keeps nothing, so that only the axis' own allocations count.
class TDiscardingOutput : public TBaseOutput {
public:
    TDiscardingOutput() : TBaseOutput(600, ::Height) {}
    int32_t TextWidth(const QString& Text) const override {
        return static_cast<int32_t>(Text.size()) * 6;
    }
    int32_t TextHeight(const QString&) const override { return 11; }
    void TextOut(int32_t, int32_t, const QString& Text) override {
        Labels += Text.size() > 0;
        MonthLabels += Text.size() > 3;
    }
    void FillRect(const TRect&, TColor) override {}

    int Labels = 0;
    int MonthLabels = 0;
};

// The axis alone over a year, 15 January 2024 on, Width pixels wide on Device.
struct TYearOfAxis {
    TYearOfAxis(TBaseOutput& Device, int Width) {
        Drawers.Add(&Axes);
        Drawers.Scale = {Width / 365.0, 10, 0, -14, 365, 12, Width, Height};
        Drawers.Output = &Device;
        SetWindow(Axes, QDate(2024, 1, 15), 365, QDate(2024, 7, 1));
    }
    TGColl Drawers;
    TBioAxesDrawer Axes;
};

TEST(TBioAxesDrawer, AYearOfColumnsWithTheirLabelsAllocatesNothing) {
    TDiscardingOutput device;
    TYearOfAxis year(device, 600);
    TGColl& drawers = year.Drawers;
    // The day labels' table is built by the first paint of the program.
    drawers.PaintAll();
    device.Labels = device.MonthLabels = 0;

    const TAllocationCount allocations;
    drawers.PaintAll();
    const long allocated = allocations.Count();
    EXPECT_EQ(device.MonthLabels, 12);
    EXPECT_EQ(device.Labels, 23 + 12);
    EXPECT_EQ(allocated, 0);
}

// On a real bitmap the labels are measured and drawn in two sizes of the device's font;
// once they have been drawn, the same year drawn again allocates nothing and looks the same.
TEST(TBioAxesDrawer, AYearOnABitmapAllocatesNothingOnceDrawn) {
    TBitmapOutput device(900, Height);
    QFont font = *device.GetFont();
    font.setFamily(QStringLiteral("Arial"));
    device.SetFont(font);
    TYearOfAxis year(device, 900);
    TGColl& drawers = year.Drawers;
    drawers.PaintAll();
    const QImage first = device.Bitmap().copy();
    device.SetBrushColor(White);
    device.Clear();

    const TAllocationCount allocations;
    drawers.PaintAll();
    const long allocated = allocations.Count();
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(Differences(device.Bitmap(), first), std::vector<TPixel>{});
}

}  // namespace
