#include "plot/uaxedraw.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "allocationcounter.h"
#include "plottesting.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "plot/udrawer.h"
#include "plot/uoutput.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------
// NiceStep

struct TStepCase {
    double Lo, Hi, Step;
};

TEST(NiceStep, RoundsATenthOfTheRangeToOneTwoOrFive) {
    const std::vector<TStepCase> cases = {
        {0, 30, 2},              // a tenth is 3: up to 3 takes 2
        {-14, 12, 2},            // 2.6
        {0, 1, 0.1},             // 0.1 is 1 × 10^-1
        {30, 0, 2},              // the order of the ends does not matter
        {0, 13, 1},              // 1.3 still takes 1
        {0, 13.1, 2},            // just above it takes 2
        {0, 65, 5},              // 6.5 still takes 5
        {0, 66, 10},             // above it the next power of ten
        {0, 99, 10},             // 9.9
        {0, 100, 10},            // exactly a power of ten
        {0.1, 0.4, 0.02},        // 0.03 in decimals, a hair above it in binary
        {0, 0.0007, 1e-4},       // 7e-5 takes 10 × 10^-5
        {1000, 1500, 50},        // 50 is 5 × 10^1
        {-1e308, 1e308, 2e307},  // the difference overflows, the range does not
    };
    for (const TStepCase& c : cases) {
        EXPECT_DOUBLE_EQ(NiceStep(c.Lo, c.Hi), c.Step) << c.Lo << " .. " << c.Hi;
    }
}

TEST(NiceStep, NoStepForAnEmptyOrUnboundedRange) {
    const std::vector<TStepCase> cases = {
        {5, 5, 0}, {0, -0.0, 0}, {NaN, 1, 0}, {0, Inf, 0}, {-Inf, Inf, 0},
    };
    for (const TStepCase& c : cases) {
        EXPECT_EQ(NiceStep(c.Lo, c.Hi), 0) << c.Lo << " .. " << c.Hi;
    }
}

// Ranges near the ends of double, where 10 to the power of the range's exponent (or its
// negative) lies beyond double.
TEST(NiceStep, ExtremeRangesKeepTheirStep) {
    EXPECT_DOUBLE_EQ(NiceStep(0, 3e-300), 2e-301);
    const double tiny = NiceStep(0, 1e-320);
    EXPECT_GT(tiny, 0);
    EXPECT_LT(tiny, 1e-320);
    EXPECT_DOUBLE_EQ(NiceStep(0, 5e307), 5e306);
}

// ---------------------------------------------------------------------------------------
// Axes on pixels

constexpr TColor Background = 0xE0D0C0;
constexpr int32_t Border = 50;

QFont LabelFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

// The window X 0 … 30, Y −14 … 12 on a 300 × 260 plot area: 10 pixels per unit both ways.
TDrawScale MainScale() {
    return {10, 10, 0, -14, 30, 12, 300, 260};
}

// Axes drawn by the paint pass of a collection, in layer 1, over a whole device whose plot
// area starts Border pixels in from the edges.
struct TAxesScene {
    TAxesScene(int32_t W = 400, int32_t H = 360) : Device(W, H) {
        Axes.BorderWidth = Border;
        Axes.SetFont(LabelFont());
        Coll.Add(&Axes);
        Device.SetBrushColor(Background);
        Device.Clear();
    }

    void Paint(const TDrawScale& Scale, bool BW = false) {
        Coll.Scale = Scale;
        Coll.Output = &Device;
        Coll.BWColors = BW;
        Coll.Layer = 1;
        Coll.PaintAll();
    }

    int32_t AxisY() const { return Device.Height() - Border; }

    TBitmapOutput Device;
    TGColl Coll;
    TPanelAxes Axes;
};

TEST(TPanelAxes, StartsAsAnOverlayWithRedAxesAndAGreyGrid) {
    const TPanelAxes axes;
    EXPECT_EQ(axes.Layer, 1);
    EXPECT_EQ(axes.AxisColor, Red);
    EXPECT_EQ(axes.GridColor, Grey);
    EXPECT_EQ(axes.TickSize, 3);
    EXPECT_TRUE(axes.ShowGrid);
}

TEST(TPanelAxes, AxisLinesAndArrowHeadsSitInTheBorder) {
    TAxesScene scene;
    scene.Paint(MainScale());
    const TBitmapOutput& d = scene.Device;
    // The x axis runs along row 310 from the y axis to its tip at 400 − 25.
    EXPECT_EQ(PixelAt(d, 61, 310), Red);
    EXPECT_EQ(PixelAt(d, 374, 310), Red);
    EXPECT_EQ(PixelAt(d, 380, 310), Background);
    // Its arrow barbs run back to (363, 304) and (363, 316).
    EXPECT_EQ(PixelAt(d, 371, 308), Red);
    EXPECT_EQ(PixelAt(d, 371, 312), Red);
    // The y axis runs up column 50 to its tip at 25; barbs down to (44, 37) and (56, 37).
    EXPECT_EQ(PixelAt(d, 50, 61), Red);
    EXPECT_EQ(PixelAt(d, 50, 26), Red);
    EXPECT_EQ(PixelAt(d, 50, 20), Background);
    EXPECT_EQ(PixelAt(d, 48, 29), Red);
    EXPECT_EQ(PixelAt(d, 52, 29), Red);
}

TEST(TPanelAxes, TicksFallEveryPixelStepFromTheOrigin) {
    TAxesScene scene;
    scene.Paint(MainScale());
    const TBitmapOutput& d = scene.Device;
    // x ticks every 20 pixels from the y axis up to the plot area's width, 3 pixels each
    // side of row 310 (the grid line begins on the top one); the end point of a tick is not
    // painted.
    for (int x = 70; x <= 290; x += 20) {
        EXPECT_EQ(PixelAt(d, x, 308), Red) << x;
        EXPECT_EQ(PixelAt(d, x, 312), Red) << x;
        EXPECT_EQ(PixelAt(d, x, 313), Background) << x;
        EXPECT_EQ(PixelAt(d, x + 1, 312), Background) << x;
    }
    // y ticks every 20 pixels from the x axis up to the plot area's top edge at 50.
    for (int y = 290; y >= 50; y -= 20) {
        EXPECT_EQ(PixelAt(d, 47, y), Red) << y;
        EXPECT_EQ(PixelAt(d, 52, y), Red) << y;
        EXPECT_EQ(PixelAt(d, 46, y), Background) << y;
        EXPECT_EQ(PixelAt(d, 47, y + 1), Background) << y;
    }
    EXPECT_EQ(PixelAt(d, 47, 30), Background);
}

TEST(TPanelAxes, GridLinesCrossThePlotAreaAtEveryTick) {
    TAxesScene scene;
    scene.Paint(MainScale());
    const TBitmapOutput& d = scene.Device;
    // Vertical lines from just above the ticks up to the plot area's top edge.
    for (int x = 70; x <= 290; x += 20) {
        EXPECT_EQ(PixelAt(d, x, 306), Grey) << x;
        EXPECT_EQ(PixelAt(d, x, 200), Grey) << x;
        EXPECT_EQ(PixelAt(d, x, 51), Grey) << x;
        EXPECT_EQ(PixelAt(d, x, 49), Background) << x;
    }
    // Horizontal lines one step above the x axis and up, from the ticks to 400 − 50.
    for (int y = 290; y >= 50; y -= 20) {
        EXPECT_EQ(PixelAt(d, 53, y), Grey) << y;
        EXPECT_EQ(PixelAt(d, 201, y), Grey) << y;
        EXPECT_EQ(PixelAt(d, 349, y), Grey) << y;
        EXPECT_EQ(PixelAt(d, 351, y), Background) << y;
    }
    EXPECT_EQ(PixelAt(d, 61, 301), Background);
}

TEST(TPanelAxes, BlackAndWhiteDrawsBlackAxesAndKeepsTheGridColor) {
    TAxesScene scene;
    scene.Paint(MainScale(), true);
    const TBitmapOutput& d = scene.Device;
    EXPECT_EQ(PixelAt(d, 61, 310), Black);
    EXPECT_EQ(PixelAt(d, 50, 61), Black);
    EXPECT_EQ(PixelAt(d, 70, 312), Black);
    EXPECT_EQ(PixelAt(d, 70, 200), Grey);
    EXPECT_EQ(PixelAt(d, 201, 290), Grey);
}

TEST(TPanelAxes, WithoutGridOnlyAxesTicksAndLabelsAreDrawn) {
    TAxesScene scene;
    scene.Axes.ShowGrid = false;
    scene.Paint(MainScale());
    const TBitmapOutput& d = scene.Device;
    EXPECT_EQ(PixelAt(d, 70, 312), Red);
    for (int y = 51; y < 307; ++y)
        ASSERT_EQ(PixelAt(d, 70, y), Background) << y;
    for (int x = 53; x < 400; ++x)
        ASSERT_EQ(PixelAt(d, x, 290), Background) << x;
}

// With too small a scale for the range, the step rounds to 0 pixels: the axes then show the
// origin's tick and label only, draw no grid over the axes, and end.
TEST(TPanelAxes, AZeroPixelStepDrawsTheOriginOnlyAndEnds) {
    struct TCase {
        const char* Name;
        double Kx, Ky;
    };
    const std::vector<TCase> cases = {
        {"x step of 0.2 pixels", 0.1, 10},
        {"y step of 0.2 pixels", 10, 0.1},
        {"no mapping yet", 0, 0},
        {"no usable mapping", NaN, Inf},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAxesScene scene;
        TDrawScale scale = MainScale();
        scale.Kx = c.Kx;
        scale.Ky = c.Ky;
        scene.Paint(scale);
        const TBitmapOutput& d = scene.Device;
        const bool xStep = c.Kx == 10;
        const bool yStep = c.Ky == 10;
        EXPECT_EQ(PixelAt(d, 50, 312), Red);
        EXPECT_EQ(PixelAt(d, 70, 312), xStep ? Red : Background);
        EXPECT_EQ(PixelAt(d, 70, 200), xStep ? Grey : Background);
        EXPECT_EQ(PixelAt(d, 47, 310), Red);
        EXPECT_EQ(PixelAt(d, 47, 290), yStep ? Red : Background);
        EXPECT_EQ(PixelAt(d, 201, 290), yStep ? Grey : Background);
        // The x axis keeps its colour: no grid line lies over it.
        EXPECT_EQ(PixelAt(d, 201, 310), Red);
    }
}

// Drawing outside a paint pass would reach a device that may have gone since.
TEST(TPanelAxes, DrawsNothingOutsideAPaintPass) {
    TAxesScene scene;
    scene.Paint(MainScale());
    scene.Device.SetBrushColor(Background);
    scene.Device.Clear();
    scene.Axes.Draw();
    for (int x = 0; x < 400; x += 7) {
        for (int y = 0; y < 360; y += 7)
            ASSERT_EQ(PixelAt(scene.Device, x, y), Background);
    }
}

// ---------------------------------------------------------------------------------------
// Labels, compared with the same texts placed directly on a device of the same kind

struct TLabelCase {
    const char* Name;
    TDrawScale Scale;
    int32_t W, H;
    int32_t XStep, YStep;  // expected pixel steps
    std::vector<QString> XLabels, YLabels;
};

// Where the axes put the labels: x labels centred under their ticks, 1 pixel below the
// tick ends; y labels ending 2 pixels left of the ticks and centred on them.
void DrawExpectedLabels(const TLabelCase& C, TBitmapOutput& D) {
    D.SetBrushColor(Background);
    D.Clear();
    D.SetFont(LabelFont());
    D.SetPenColor(Red);
    D.SetBrushStyle(BrushClear);
    const int32_t axisY = C.H - Border;
    for (size_t k = 0; k < C.XLabels.size(); ++k) {
        const QString& t = C.XLabels[k];
        const int32_t x = Border + static_cast<int32_t>(k) * C.XStep;
        D.TextOut(x - D.TextWidth(t) / 2, axisY + 3 + 1, t);
    }
    for (size_t k = 0; k < C.YLabels.size(); ++k) {
        const QString& t = C.YLabels[k];
        const int32_t y = axisY - static_cast<int32_t>(k) * C.YStep;
        D.TextOut(Border - 3 - 2 - D.TextWidth(t), y - D.TextHeight(t) / 2, t);
    }
}

// Pixels that differ inside R; the label strips hold nothing but labels.
int DifferingPixels(const TBitmapOutput& A, const TBitmapOutput& B, int X0, int Y0, int X1,
                    int Y1) {
    int count = 0;
    for (int y = Y0; y < Y1; ++y) {
        for (int x = X0; x < X1; ++x)
            count += PixelAt(A, x, y) != PixelAt(B, x, y);
    }
    return count;
}

std::vector<QString> Numbers(int From, int To, int By) {
    std::vector<QString> texts;
    for (int v = From; v <= To; v += By)
        texts.push_back(QString::number(v));
    return texts;
}

TEST(TPanelAxes, LabelsReadTheWindowFromItsEdgeInStepsOfTheNiceStep) {
    const std::vector<TLabelCase> cases = {
        {"every 2 from the window's corner", MainScale(), 400, 360, 20, 20, Numbers(0, 24, 2),
         Numbers(-14, 12, 2)},
        // −0.3 + 3 × 0.1 is not quite 0 in binary.
        {"a value within 1e-10 of zero reads 0",
         {300, 300, -0.3, -0.3, 0.7, 0.7, 140, 90},
         240,
         190,
         30,
         30,
         {"-0.3", "-0.2", "-0.1", "0"},
         {"-0.3", "-0.2", "-0.1", "0"}},
        {"x labels keep five significant digits, y labels four",
         {30, 30, 12345.6, 12345.6, 12355.6, 12355.6, 110, 60},
         210,
         160,
         30,
         30,
         {"12346", "12347", "12348"},
         {"1.235e+04", "1.235e+04", "1.235e+04"}},
        {"small steps in exponent form",
         {1.5e8, 1.5e8, 0, 0, 3e-6, 3e-6, 110, 60},
         210,
         160,
         30,
         30,
         {"0", "2e-07", "4e-07"},
         {"0", "2e-07", "4e-07"}},
    };
    for (const TLabelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAxesScene scene(c.W, c.H);
        scene.Paint(c.Scale);
        TBitmapOutput expected(c.W, c.H);
        DrawExpectedLabels(c, expected);
        const int axisY = c.H - Border;
        // Below the x axis, clear of the y labels and the arrow head.
        EXPECT_EQ(DifferingPixels(scene.Device, expected, 46, axisY + 4, c.W - 40, c.H), 0);
        // Left of the y ticks, below the arrow head.
        EXPECT_EQ(DifferingPixels(scene.Device, expected, 0, 40, 46, c.H), 0);
    }
}

// ---------------------------------------------------------------------------------------
// Allocation

// Takes the axes' drawing and keeps nothing, so that only the axes' own allocations count.
class TDiscardingOutput : public TBaseOutput {
public:
    TDiscardingOutput() : TBaseOutput(1920, 1080) {}
    int32_t TextWidth(const QString& Text) const override {
        return static_cast<int32_t>(Text.size()) * 6;
    }
    int32_t TextHeight(const QString&) const override { return 11; }
    void TextOut(int32_t, int32_t, const QString& Text) override { Labels += Text.size() > 0; }
    void FillRect(const TRect&, TColor) override {}

    int Labels = 0;
};

TEST(TPanelAxes, HundredsOfLabelsAllocateNothing) {
    TDiscardingOutput device;
    TGColl coll;
    TPanelAxes axes;
    coll.Add(&axes);
    // Steps of 0.01 world units at 200 pixels per unit: a label every 2 pixels.
    coll.Scale = {200, 200, 0, 0, 0.1, 0.1, 1820, 980};
    coll.Output = &device;
    coll.Layer = 1;
    const TAllocationCount allocations;
    coll.PaintAll();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(device.Labels, 500);
}

}  // namespace
