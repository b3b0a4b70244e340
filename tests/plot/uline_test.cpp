/*
 * Checks marker drawing and the polyline drawer by the pixels they leave on in-memory bitmaps.
 * Marker tests call DrawMarker directly and hold the result against pixel sets or a reference
 * bitmap drawn with device primitives. Line tests put points into a series and let the collection
 * paint it with its own output and scale, after the device was cleared and its drawing area set.
 * Cases within one test share the device, so it is cleared again wherever an earlier case may have
 * painted. The last test uses a counting device instead and checks that painting allocates no
 * memory.
 */
#include "plot/uline.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "allocationcounter.h"
#include "plottesting.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A white device with a red pen and a solid blue brush.
void Prepare(TBitmapOutput& Device) {
    // Clear fills with the current brush colour, so white has to be set before it and blue only
    // after.
    Device.SetBrushColor(White);
    Device.Clear();
    Device.SetBrushColor(Blue);
    Device.SetPenColor(Red);
}

// ---------------------------------------------------------------------------------------
// DrawMarker

constexpr int CentreX = 20;
// Half of the 40-pixel device, so a marker of size 10 fits with room around it.
constexpr int CentreY = 20;

// Holds two equal bitmaps, so that a marker can be compared pixel by pixel with the same shape
// built from primitives. Each test gets a new fixture, but a test that draws several cases must
// call Prepare again between them.
class DrawMarkerTest : public testing::Test {
protected:
    void SetUp() override {
        Prepare(Device);
        Prepare(Reference);
    }

    TBitmapOutput Device{40, 40};
    // The same marker drawn straight from device primitives.
    TBitmapOutput Reference{40, 40};
};

// Outlines are drawn with the device's LineTo, which leaves each end pixel to the next stroke.
TEST_F(DrawMarkerTest, OutlinesCoverExactlyTheirPixels) {
    struct TCase {
        int32_t Style;
        const char* Shape;
        // Tells whether the pixel at offset (Dx, Dy) from the centre belongs to a marker of size
        // S.
        bool (*Covers)(int Dx, int Dy, int S);
    };
    // The crosses are open strokes and lack some end pixels; the square and the diamond are
    // closed, so each stroke's missing end is painted as the start of the next.
    const std::vector<TCase> cases = {
        {MarkerDiagonalCross, "diagonal cross",
         [](int Dx, int Dy, int S) {
             // Both strokes run downwards and lose their lower end. For S = 1 that leaves (−1,
             // −1), (0, 0) and (1, −1).
             return (Dx == Dy && Dx >= -S && Dx < S) || (Dx == -Dy && Dx > -S && Dx <= S);
         }},
        {MarkerUprightCross, "upright cross",
         [](int Dx, int Dy, int S) {
             // The ends at +S are left out: for S = 1 the pixels are (0, −1), (0, 0) and (−1, 0).
             return (Dx == 0 && Dy >= -S && Dy < S) || (Dy == 0 && Dx >= -S && Dx < S);
         }},
        {MarkerSquare, "square",
         [](int Dx, int Dy, int S) { return std::max(std::abs(Dx), std::abs(Dy)) == S; }},
        {MarkerDiamond, "diamond",
         [](int Dx, int Dy, int S) { return std::abs(Dx) + std::abs(Dy) == S; }},
    };
    for (const TCase& c : cases) {
        for (int size : {1, 3, 8}) {
            SCOPED_TRACE(std::string(c.Shape) + " of size " + std::to_string(size));
            Prepare(Device);
            DrawMarker(&Device, CentreX, CentreY, c.Style, size);
            TPixels expected;
            for (int dy = -size; dy <= size; ++dy) {
                for (int dx = -size; dx <= size; ++dx) {
                    if (c.Covers(dx, dy, size))
                        expected.insert({CentreX + dx, CentreY + dy});
                }
            }
            // The red pixels and all painted pixels must be the same set, which rules out strokes
            // in another colour.
            EXPECT_EQ(PixelsOf(Device, Red), expected);
            EXPECT_EQ(PaintedPixels(Device), expected);
        }
    }
}

// The outline spans −3 to +3 inclusive, so columns 17 to 23 are red and their neighbours 16 and 24
// stay white.
TEST_F(DrawMarkerTest, SquareOfSizeThreeIsSevenPixelsWide) {
    DrawMarker(&Device, CentreX, CentreY, MarkerSquare, 3);
    for (int x = CentreX - 3; x <= CentreX + 3; ++x) {
        EXPECT_EQ(PixelAt(Device, x, CentreY - 3), Red) << x;
        EXPECT_EQ(PixelAt(Device, x, CentreY + 3), Red) << x;
    }
    EXPECT_EQ(PixelAt(Device, CentreX - 4, CentreY - 3), White);
    EXPECT_EQ(PixelAt(Device, CentreX + 4, CentreY + 3), White);
}

TEST_F(DrawMarkerTest, CircleIsAnOutlineInItsBox) {
    for (int size : {2, 5, 10}) {
        SCOPED_TRACE("size " + std::to_string(size));
        Prepare(Device);
        Prepare(Reference);
        DrawMarker(&Device, CentreX, CentreY, MarkerCircle, size);
        Reference.Ellipse(CentreX - size, CentreY - size, CentreX + size, CentreY + size);
        EXPECT_EQ(Differences(Device.Bitmap(), Reference.Bitmap()), std::vector<TPixel>{});

        const TPixels painted = PaintedPixels(Device);
        ASSERT_FALSE(painted.empty());
        // Only the pen may have painted: a blue pixel would mean that the brush filled the circle.
        EXPECT_EQ(painted, PixelsOf(Device, Red));
        EXPECT_EQ(painted.count({CentreX, CentreY}), 0u) << "an outline leaves the centre";
        // 1000 lies beyond the device, so the first painted pixel replaces it. The left and top
        // edges must be reached exactly; to the right and below, the outline need only stay within
        // the size.
        int left = 1000, top = 1000;
        for (const TPixel& p : painted) {
            left = std::min(left, p.first);
            top = std::min(top, p.second);
            EXPECT_LE(std::abs(p.first - CentreX), size);
            EXPECT_LE(std::abs(p.second - CentreY), size);
        }
        EXPECT_EQ(left, CentreX - size);
        EXPECT_EQ(top, CentreY - size);
    }
}

// The cross's half-size is the size times sin(π/4) to the nearest pixel.
TEST_F(DrawMarkerTest, CrossedCircleHasItsCrossOnTheDiagonals) {
    // 5 × 0.7071 = 3.54 goes up to 4, while 10 × 0.7071 = 7.07 goes down to 7.
    const std::vector<std::pair<int, int>> sizeAndCross = {{2, 1}, {3, 2}, {5, 4}, {10, 7}};
    for (const auto& [size, d] : sizeAndCross) {
        SCOPED_TRACE("size " + std::to_string(size));
        Prepare(Device);
        Prepare(Reference);
        DrawMarker(&Device, CentreX, CentreY, MarkerCrossedCircle, size);
        Reference.Ellipse(CentreX - size, CentreY - size, CentreX + size, CentreY + size);
        // The direction matters: both strokes start at the top, so the end pixels they miss are
        // the lower ones. Drawn upwards, they would miss the upper ones and differ from the
        // marker.
        Reference.MoveTo(CentreX - d, CentreY - d);
        Reference.LineTo(CentreX + d, CentreY + d);
        Reference.MoveTo(CentreX + d, CentreY - d);
        Reference.LineTo(CentreX - d, CentreY + d);
        EXPECT_EQ(Differences(Device.Bitmap(), Reference.Bitmap()), std::vector<TPixel>{});
        EXPECT_EQ(PixelAt(Device, CentreX, CentreY), Red);
    }
}

// Triangles are filled with the device's brush (blue) and outlined with its pen (red).
TEST_F(DrawMarkerTest, TrianglesPointTheirWay) {
    // Corners holds three x, y pairs; Inside and Outside are sample pixels clear of the outline,
    // so each must show the plain brush colour or the background.
    struct TCase {
        int32_t Style;
        const char* Shape;
        int Corners[6];
        std::vector<TPixel> Inside;
        std::vector<TPixel> Outside;
    };
    // Size 10 around (20, 20).
    const std::vector<TCase> cases = {
        {MarkerTriangleUp,
         "apex up",
         {10, 30, 20, 10, 30, 30},
         {{20, 16}, {14, 27}, {26, 27}},
         {{13, 13}, {27, 13}}},
        {MarkerTriangleDown,
         "apex down",
         {10, 10, 20, 30, 30, 10},
         {{20, 24}, {14, 13}, {26, 13}},
         {{13, 27}, {27, 27}}},
        {MarkerTriangleRight,
         "apex right",
         {10, 10, 30, 20, 10, 30},
         {{24, 20}, {13, 14}, {13, 26}},
         {{27, 13}, {27, 27}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shape);
        Prepare(Device);
        Prepare(Reference);
        DrawMarker(&Device, CentreX, CentreY, c.Style, 10);
        const int* p = c.Corners;
        Reference.FillTriangle(p[0], p[1], p[2], p[3], p[4], p[5]);
        EXPECT_EQ(Differences(Device.Bitmap(), Reference.Bitmap()), std::vector<TPixel>{});
        for (const TPixel& inside : c.Inside) {
            EXPECT_EQ(PixelAt(Device, inside.first, inside.second), Blue)
                << inside.first << ", " << inside.second;
        }
        for (const TPixel& outside : c.Outside) {
            EXPECT_EQ(PixelAt(Device, outside.first, outside.second), White)
                << outside.first << ", " << outside.second;
        }
    }
}

// The filled square takes the pen colour; the brush keeps its colour and its (clear) style.
TEST_F(DrawMarkerTest, FilledSquareTakesThePenColorAndRestoresTheBrushStyle) {
    // Starting from a clear brush shows two things: the square is filled all the same, and the
    // style is back afterwards.
    Device.SetBrushStyle(BrushClear);
    DrawMarker(&Device, CentreX, CentreY, MarkerFilledSquare, 3);
    TPixels square;
    // The right and bottom edges are exclusive: size 3 covers 17 to 22, six pixels a side, one
    // fewer than the outlined square.
    for (int y = CentreY - 3; y < CentreY + 3; ++y) {
        for (int x = CentreX - 3; x < CentreX + 3; ++x)
            square.insert({x, y});
    }
    EXPECT_EQ(PixelsOf(Device, Red), square);
    EXPECT_EQ(PaintedPixels(Device), square);
    EXPECT_EQ(Device.BrushStyle(), BrushClear);
    // The fill leaves the canvas brush in the pen colour; the device's own brush colour stays.
    EXPECT_EQ(Device.GetBrushColor(), Red);
    // The qualified call reads the base class's own colour rather than the bitmap device's answer.
    EXPECT_EQ(Device.TBaseOutput::GetBrushColor(), Blue);
    EXPECT_EQ(Device.GetPenColor(), Red);
}

// A device that fills rectangles with its brush, as some canvases do, and so makes it solid.
class TBrushFillingOutput : public TBitmapOutput {
public:
    using TBitmapOutput::TBitmapOutput;
    // Changes the style as a side effect before filling, so a marker that fills through it has to
    // put the old style back after the fill.
    void FillRect(const TRect& R, TColor Color) override {
        SetBrushStyle(BrushSolid);
        TBitmapOutput::FillRect(R, Color);
    }
};

TEST(DrawMarkerBrushTest, FilledSquareRestoresTheBrushStyleOfAnyDevice) {
    TBrushFillingOutput device(40, 40);
    device.SetBrushStyle(BrushClear);
    DrawMarker(&device, CentreX, CentreY, MarkerFilledSquare, 3);
    EXPECT_EQ(device.BrushStyle(), BrushClear);
}

TEST_F(DrawMarkerTest, NoStyleOrNoSizeDrawsNothing) {
    // 11, −1 and the int32 limits match no marker. Sizes of 0 and below draw nothing, INT32_MIN
    // included, whose negation would overflow. The device is not cleared between cases, since none
    // may leave a pixel.
    const std::vector<std::pair<int32_t, int32_t>> styleAndSize = {
        {MarkerNone, 5}, {MarkerSquare, 0}, {MarkerFilledSquare, -5}, {11, 3},
        {-1, 3},         {INT32_MIN, 3},    {INT32_MAX, 3},           {MarkerCircle, INT32_MIN},
    };
    for (const auto& [style, size] : styleAndSize) {
        DrawMarker(&Device, CentreX, CentreY, style, size);
        EXPECT_EQ(PaintedPixels(Device), TPixels{}) << "style " << style << ", size " << size;
    }
    // A null device must be accepted and ignored; getting past this call is the check.
    DrawMarker(nullptr, CentreX, CentreY, MarkerSquare, 3);
}

// Corners beyond the int32 range are held at its limits rather than wrapping round.
TEST_F(DrawMarkerTest, HugeSizeReachesAcrossTheDevice) {
    // 20 + INT32_MAX does not fit an int32. Held at the limit, the end stays far to the right of
    // and below the device; wrapped round, it would be negative and the strokes would miss the
    // device altogether.
    DrawMarker(&Device, CentreX, CentreY, MarkerUprightCross, INT32_MAX);
    TPixels cross;
    for (int i = 0; i < 40; ++i) {
        cross.insert({CentreX, i});
        cross.insert({i, CentreY});
    }
    EXPECT_EQ(PaintedPixels(Device), cross);
}

// ---------------------------------------------------------------------------------------
// TLine

// Reaches the arrays behind a series the way only code that bypasses Add and Clear could.
struct TSeriesArrays : TPoints {
    // Naming FX through the derived struct satisfies protected access, yet the member pointer
    // belongs to the base class, so it can be applied to any TPoints without a cast.
    static TDArray& Xs(TPoints& Points) { return Points.*(&TSeriesArrays::FX); }
};

// The drawing area is inset by a border on the device, as on a standard panel, so that
// what is drawn outside the area still shows.
class TLineTest : public testing::Test {
protected:
    static constexpr int Width = 100;
    static constexpr int Height = 80;
    static constexpr int Border = 10;

    // PaintAll needs the output, the scale and the line in place. The line is added by its address
    // and stays owned by the fixture.
    void SetUp() override {
        ClearDevice();
        Drawers.Output = &Device;
        // One world unit per pixel, y growing upwards from the bottom edge.
        Drawers.Scale = {1, 1, 0, 0, Width, Height, Width, Height};
        Drawers.Add(&Line);
        Line.LineColor = Red;
        Line.MarkerColor = Green;
    }

    // Clear only fills the area, so the border is cleared with the whole device as area.
    void ClearDevice() {
        Device.SetArea({0, 0, Device.Width(), Device.Height()});
        Prepare(Device);
        Device.SetArea({Border, Border, Border + Width, Border + Height});
    }

    // Adds the point whose pixel in the area is (PX, PY).
    void AddAt(int PX, int PY, int32_t Flag = 1) { Line.Points().Add(PX, Height - PY, Flag); }

    // Pixels of the area, which may lie outside it in the border.
    TPixels AreaPixelsOf(TColor Color) const { return PixelsOf(Device, Color, Border, Border); }
    // Coordinates count from the area's corner: device pixel (10, 10) is (0, 0) here, and pixels
    // in the left or top border come out negative.
    TPixels AreaPaintedPixels() const { return PaintedPixels(Device, Border, Border); }

    // 120 × 100 pixels, which leaves room to see an overshoot of up to 10 pixels on every side.
    TBitmapOutput Device{Width + 2 * Border, Height + 2 * Border};
    TGColl Drawers;
    TLine Line;
};

// Both ends count and may come in either order: Row(10, 10, 49) is the 40 pixels from x = 10 to 49
// in row 10.
TPixels Row(int Y, int FromX, int ToX) {
    TPixels pixels;
    for (int x = std::min(FromX, ToX); x <= std::max(FromX, ToX); ++x)
        pixels.insert({x, Y});
    return pixels;
}

TPixels Column(int X, int FromY, int ToY) {
    TPixels pixels;
    for (int y = std::min(FromY, ToY); y <= std::max(FromY, ToY); ++y)
        pixels.insert({X, y});
    return pixels;
}

// Takes A by value, so the caller's set stays untouched; a pixel in both sets appears once.
TPixels Joined(TPixels A, const TPixels& B) {
    A.insert(B.begin(), B.end());
    return A;
}

// Covers 2S + 1 pixels a side. The corners lie in both a row and a column, and the set keeps one
// of each, so S = 3 gives 24 pixels.
TPixels SquareOutline(int X, int Y, int S) {
    return Joined(Joined(Row(Y - S, X - S, X + S), Row(Y + S, X - S, X + S)),
                  Joined(Column(X - S, Y - S, Y + S), Column(X + S, Y - S, Y + S)));
}

TEST_F(TLineTest, JoinsItsPointsInTheLineColor) {
    AddAt(10, 10);
    AddAt(50, 10);
    AddAt(50, 60);
    Drawers.PaintAll();
    // Each segment stops short of its end point, which the next one starts from.
    const TPixels polyline = Joined(Row(10, 10, 49), Column(50, 10, 59));
    // The last point, (50, 60), starts no segment and so stays unpainted.
    EXPECT_EQ(AreaPixelsOf(Red), polyline);
    EXPECT_EQ(AreaPaintedPixels(), polyline);
    EXPECT_FALSE(Line.Changed());
}

TEST_F(TLineTest, FlagZeroBreaksThePolylineBeforeItsPoint) {
    struct TCase {
        int32_t Flags[3];
        TPixels Drawn;
    };
    // A flag governs the segment that ends at its point, so {1, 0, 1} loses the row to (50, 10)
    // but keeps the column that leaves it. Anything but 0 joins, as −7 shows.
    const std::vector<TCase> cases = {
        {{1, 0, 1}, Column(50, 10, 59)},
        {{1, 1, 0}, Row(10, 10, 49)},
        // The first point's flag plays no part.
        {{0, 1, 1}, Joined(Row(10, 10, 49), Column(50, 10, 59))},
        {{1, 0, 0}, {}},
        {{1, -7, 1}, Joined(Row(10, 10, 49), Column(50, 10, 59))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Flags[0]) + ", " + std::to_string(c.Flags[1]) + ", " +
                     std::to_string(c.Flags[2]));
        // Device and series live as long as the fixture, so each case has to empty both.
        ClearDevice();
        Line.Points().Clear();
        AddAt(10, 10, c.Flags[0]);
        AddAt(50, 10, c.Flags[1]);
        AddAt(50, 60, c.Flags[2]);
        Drawers.PaintAll();
        EXPECT_EQ(AreaPaintedPixels(), c.Drawn);
    }
}

// A segment is left out only when it lies wholly beyond one side of the area, edges counted
// in; any other segment is drawn whole, also where it runs over the border.
TEST_F(TLineTest, SkipsSegmentsWhollyOutsideTheArea) {
    struct TCase {
        const char* Where;
        TPixel From, To;
        TPixels Drawn;
    };
    // Ends lie at most 8 pixels outside, within the border of 10, so a segment drawn by mistake
    // would show. The one from below runs upwards from row 88 and stops before row 50, hence rows
    // 51 to 88. Segments on the edges x = 100 and y = 80 are still drawn.
    const std::vector<TCase> cases = {
        {"both ends left", {-8, 20}, {-2, 40}, {}},
        {"both ends above", {20, -8}, {40, -2}, {}},
        {"both ends right", {Width + 1, 20}, {Width + 8, 40}, {}},
        {"both ends below", {20, Height + 1}, {40, Height + 8}, {}},
        {"one row above the area", {20, -1}, {60, -1}, {}},
        {"from the left into the area", {-8, 30}, {20, 30}, Row(30, -8, 19)},
        {"across the whole area", {-5, 40}, {Width + 5, 40}, Row(40, -5, Width + 4)},
        {"from below into the area", {30, Height + 8}, {30, 50}, Column(30, 51, Height + 8)},
        {"on the right edge", {Width, 20}, {Width, 40}, Column(Width, 20, 39)},
        {"on the bottom edge", {20, Height}, {40, Height}, Row(Height, 20, 39)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        ClearDevice();
        Line.Points().Clear();
        AddAt(c.From.first, c.From.second);
        AddAt(c.To.first, c.To.second);
        Drawers.PaintAll();
        EXPECT_EQ(AreaPaintedPixels(), c.Drawn);
    }
}

TEST_F(TLineTest, MarksEveryPointButTheFirst) {
    Line.MarkerStyle = MarkerSquare;
    Line.MarkerSize = 3;
    AddAt(20, 20);
    AddAt(50, 40);
    AddAt(80, 20);
    Drawers.PaintAll();
    // Complete outlines need the markers on top: the segment that leaves (50, 40) crosses that
    // point's square and would cut a red gap into it if drawn later.
    EXPECT_EQ(AreaPixelsOf(Green), Joined(SquareOutline(50, 40, 3), SquareOutline(80, 20, 3)));
    EXPECT_EQ(AreaPixelsOf(Red).count({20, 20}), 1u) << "the first point has only its line";
}

// Centres on row or column 0, or on Width or Height, lie on the area's edge: no marker.
TEST_F(TLineTest, MarksOnlyPointsStrictlyInsideTheArea) {
    // Size 1 fills 2 × 2 pixels, from one before the centre up to the centre itself; for (1, 1)
    // these are rows and columns 0 and 1.
    Line.MarkerStyle = MarkerFilledSquare;
    Line.MarkerSize = 1;
    const std::vector<TPixel> marked = {{1, 1}, {Width - 1, Height - 1}, {60, 50}};
    const std::vector<TPixel> unmarked = {{0, 40}, {40, 0}, {Width, 40}, {40, Height}, {-3, 40}};
    AddAt(30, 30);  // the first point, never marked
    // Flag 0 keeps each point from being joined to the one before, so markers are all that is
    // painted. It does not suppress the marker.
    for (const TPixel& p : unmarked)
        AddAt(p.first, p.second, 0);
    for (const TPixel& p : marked)
        AddAt(p.first, p.second, 0);
    Drawers.PaintAll();
    TPixels expected;
    for (const TPixel& p : marked) {
        for (int dy : {-1, 0}) {
            for (int dx : {-1, 0})
                expected.insert({p.first + dx, p.second + dy});
        }
    }
    EXPECT_EQ(AreaPixelsOf(Green), expected);
    EXPECT_EQ(AreaPaintedPixels(), expected);
}

TEST_F(TLineTest, BlackAndWhiteModeDrawsLineAndMarkersBlack) {
    Line.MarkerStyle = MarkerSquare;
    Line.MarkerSize = 2;
    AddAt(10, 10);
    AddAt(50, 10);
    // This switch on the collection must override the red line and green marker colours from
    // SetUp.
    Drawers.BWColors = true;
    Drawers.PaintAll();
    const TPixels picture = Joined(Row(10, 10, 49), SquareOutline(50, 10, 2));
    EXPECT_EQ(AreaPixelsOf(Black), picture);
    EXPECT_EQ(AreaPaintedPixels(), picture);
}

TEST_F(TLineTest, UsesItsLineStyleAndRestoresTheDevice) {
    // Pen colour and line style differ from the line's red and dash, so a setting that was not put
    // back would show.
    Device.SetPenColor(Blue);
    Device.SetLineStyle(LineDot);
    Device.SetBrushStyle(BrushClear);
    Line.LineStyle = LineDash;
    Line.MarkerStyle = MarkerFilledSquare;
    Line.MarkerSize = 2;
    // The 40 pixels from 10 to 49 split into 15 red, 5 blank, 15 red and 5 blank; the green square
    // covers 48 to 51 and so hides no red.
    AddAt(10, 10);
    AddAt(50, 10);
    Drawers.PaintAll();
    // Dashes of 15 pixels with gaps of 5, the marker's square over the end.
    EXPECT_EQ(AreaPixelsOf(Red), Joined(Row(10, 10, 24), Row(10, 30, 44)));
    EXPECT_EQ(Device.GetPenColor(), Blue);
    EXPECT_EQ(Device.LineStyle(), LineDot);
    EXPECT_EQ(Device.BrushStyle(), BrushClear);
}

TEST_F(TLineTest, DrawsNothingOutsideAPaintPassOrWithoutPoints) {
    // StaysChanged is what Changed must answer afterwards. The locked and the invisible line still
    // have their picture to draw; in the other cases the drawing ran, if to no effect, and cleared
    // the mark.
    struct TCase {
        const char* Situation;
        void (*Act)(TLine&, TGColl&, TBitmapOutput&);
        bool StaysChanged;
    };
    const std::vector<TCase> cases = {
        {"locked",
         [](TLine& L, TGColl&, TBitmapOutput& D) {
             // A new line starts locked and nothing here unlocks it, so having a device is not
             // enough to draw.
             L.Output = &D;
             L.Draw();
         },
         true},
        {"invisible",
         [](TLine& L, TGColl&, TBitmapOutput& D) {
             // The line is unlocked and has a device, so Visible alone holds the drawing back.
             L.Visible = false;
             L.Unlock();
             L.Output = &D;
             L.Draw();
         },
         true},
        {"without output",
         [](TLine& L, TGColl&, TBitmapOutput&) {
             // With the line unlocked and visible, only the missing device is left to stop the
             // drawing.
             L.Unlock();
             L.Output = nullptr;
             L.Draw();
         },
         false},
        {"without points",
         [](TLine& L, TGColl& C, TBitmapOutput&) {
             L.Points().Clear();
             C.PaintAll();
         },
         false},
        {"with a single point",
         [](TLine& L, TGColl& C, TBitmapOutput&) {
             // The first point has neither a segment nor a marker, so a single point paints
             // nothing even with a marker style set.
             L.Points().Clear();
             L.Points().Add(50, Height - 40, 1);
             C.PaintAll();
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Situation);
        ClearDevice();
        // Made anew for each case, so that settings do not carry over. It is destroyed while
        // Drawers lives on and later cases call PaintAll, so the test relies on a destroyed line
        // leaving the collection. The fixture's own line is in there too, but has no points.
        TLine line;
        line.LineColor = Red;
        line.MarkerStyle = MarkerFilledSquare;
        line.MarkerSize = 3;
        line.Points().Add(10, Height - 10, 1);
        line.Points().Add(50, Height - 60, 1);
        Drawers.Add(&line);
        c.Act(line, Drawers, Device);
        EXPECT_EQ(AreaPaintedPixels(), TPixels{});
        EXPECT_EQ(line.Changed(), c.StaysChanged);
        EXPECT_EQ(Device.GetPenColor(), Red);
    }
}

TEST_F(TLineTest, InconsistentSeriesIsReportedBeforeAnythingIsDrawn) {
    Device.SetLineStyle(LineDot);
    AddAt(10, 10);
    AddAt(50, 10);
    // Cuts the x array to one entry while two points were added, the mismatch that painting must
    // notice before its first stroke.
    TSeriesArrays::Xs(Line.Points()).SetCount(1);
    ExpectThrowsWith<EImpossibleCondition>([&] { Drawers.PaintAll(); }, "Ack!");
    EXPECT_EQ(AreaPaintedPixels(), TPixels{});
    EXPECT_EQ(Device.GetPenColor(), Red);
    EXPECT_EQ(Device.LineStyle(), LineDot);
}

// Counts what reaches the device and draws nothing.
class TCountingOutput : public TBaseOutput {
public:
    TCountingOutput() : TBaseOutput(1920, 1080) {}
    void MoveTo(int32_t, int32_t) override { ++Moves; }
    void LineTo(int32_t, int32_t) override { ++Lines; }
    // Filled-square markers arrive here, which is how the test sees that markers are drawn.
    void FillRect(const TRect&, TColor) override { ++Fills; }

    int Moves = 0;
    int Lines = 0;
    int Fills = 0;
};

// Fifteen lines of a year's days each are painted many times a second.
TEST(TLinePerformanceTest, DrawingAllocatesNothing) {
    TCountingOutput device;
    TGColl drawers;
    drawers.Output = &device;
    drawers.Scale = {1920.0 / 365, 1080.0 / 20, 0, -10, 365, 10, 1920, 1080};
    // The collection is given each line's address, which must stay valid as the vector grows: the
    // pointers may move, the lines do not.
    std::vector<std::unique_ptr<TLine>> lines;
    for (int k = 0; k < 15; ++k) {
        lines.push_back(std::make_unique<TLine>());
        TLine& line = *lines.back();
        // Goes through styles 0 to 4, three lines each.
        line.LineStyle = k % 5;
        line.MarkerStyle = MarkerFilledSquare;
        line.MarkerSize = 3;
        // 366 points make 365 segments. The values run from −9 to 8.55, inside the window of −10
        // to 10, so no segment is skipped.
        for (int day = 0; day <= 365; ++day)
            line.Points().Add(day, (day % 40 - 20) * 0.45, 1);
        drawers.Add(&line);
    }
    // Counting starts only here, because building the lines and their points allocates.
    const TAllocationCount allocations;
    drawers.PaintAll();
    // The second pass takes the black-and-white path, which must not allocate either.
    drawers.BWColors = true;
    drawers.PaintAll();
    EXPECT_EQ(allocations.Count(), 0);
    // Two passes over 15 lines of 365 segments make 10,950 strokes, one LineTo per segment
    // whatever the line style.
    EXPECT_EQ(device.Lines, 2 * 15 * 365);
    EXPECT_GT(device.Fills, 0);
}

}  // namespace
