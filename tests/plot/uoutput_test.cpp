#include "plot/uoutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "allocationcounter.h"
#include "plottesting.h"

#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pixels X0 .. X1 − 1 of row Y: '#' for Ink, '.' for anything else.
std::string RowOf(const TBitmapOutput& Out, int Y, int X0, int X1, TColor Ink = Black) {
    std::string Row;
    for (int X = X0; X < X1; ++X)
        Row += PixelAt(Out, X, Y) == Ink ? '#' : '.';
    return Row;
}

std::string ColumnOf(const TBitmapOutput& Out, int X, int Y0, int Y1, TColor Ink = Black) {
    std::string Column;
    for (int Y = Y0; Y < Y1; ++Y)
        Column += PixelAt(Out, X, Y) == Ink ? '#' : '.';
    return Column;
}

// The smallest rectangle (end-exclusive) round the pixels.
QRect BoundsOf(const TPixels& Pixels) {
    QRect Bounds;
    for (const auto& [X, Y] : Pixels)
        Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
}

// A device of the size the tests need, drawing black on white.
struct Canvas {
    explicit Canvas(int Width = 120, int Height = 80) : Out(Width, Height) {
        Out.SetBrushColor(White);
        Out.Clear();
        Out.SetPenColor(Black);
    }
    void Line(int X1, int Y1, int X2, int Y2) {
        Out.MoveTo(X1, Y1);
        Out.LineTo(X2, Y2);
    }
    TBitmapOutput Out;
};

// A plain device, which has no canvas: only FillRect must be supplied.
struct TPlainOutput : TBaseOutput {
    using TBaseOutput::TBaseOutput;
    void FillRect(const TRect&, TColor) override {}
};

// ---------------------------------------------------------------------------------------

TEST(OutputColour, LowByteIsRed) {
    struct Case {
        TColor Color;
        QColor Expected;
    };
    const std::vector<Case> Cases = {
        {0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
        {0xFF0000FF, QColor(255, 0, 0)},  // the top byte carries no colour
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ToQColor(C.Color), C.Expected) << std::hex << C.Color;
        EXPECT_EQ(FromQColor(C.Expected), C.Color & 0xFFFFFF) << std::hex << C.Color;
    }
}

TEST(OutputColour, PixelsCarryTheByteOrder) {
    Canvas C;
    C.Out.SetPenColor(0x000000FF);
    C.Line(0, 0, 10, 0);
    C.Out.FillRect({0, 5, 4, 9}, 0x00FF0000);
    EXPECT_EQ(QColor(C.Out.Bitmap().pixel(3, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(C.Out.Bitmap().pixel(1, 6)), QColor(0, 0, 255));
}

TEST(BaseOutput, RemembersWithoutDrawing) {
    TPlainOutput Out(640, 480);
    EXPECT_EQ(Out.Width(), 640);
    EXPECT_EQ(Out.Height(), 480);
    EXPECT_EQ(Out.Area().Right, 640);
    EXPECT_EQ(Out.Area().Bottom, 480);
    EXPECT_EQ(Out.GetFont(), nullptr);
    EXPECT_EQ(Out.TextWidth("wide text"), 1);
    EXPECT_EQ(Out.TextHeight("wide text"), 1);
    Out.SetBrushColor(Red);
    Out.SetPenColor(Blue);
    Out.SetBrushStyle(BrushClear);
    Out.SetLineStyle(LineDot);
    EXPECT_EQ(Out.GetBrushColor(), Red);
    EXPECT_EQ(Out.GetPenColor(), Blue);
    EXPECT_EQ(Out.BrushStyle(), BrushClear);
    EXPECT_EQ(Out.LineStyle(), LineDot);

    // Sizes are 16-bit; Area is the owner's business.
    Out.SetArea({5, 6, 7, 8});
    Out.SetSize(65536 + 300, -1);
    EXPECT_EQ(Out.Width(), 300);
    EXPECT_EQ(Out.Height(), 65535);
    EXPECT_EQ(Out.Area().Left, 5);
    EXPECT_EQ(Out.Area().Bottom, 8);
    EXPECT_EQ(Out.AreaWidth(), 2);
    EXPECT_EQ(Out.AreaHeight(), 2);
}

// ---------------------------------------------------------------------------------------
// TOutputState

namespace {

// What a scope can save of a device, read back for comparison.
struct TSavedParts {
    TColor Pen;
    int32_t Line;
    TColor Brush;
    uint8_t Style;
    QFont Font;
    TColor Text;
    friend bool operator==(const TSavedParts&, const TSavedParts&) = default;
};

TSavedParts PartsOf(const TBaseOutput& Out) {
    return {Out.GetPenColor(), Out.LineStyle(), Out.GetBrushColor(), Out.BrushStyle(),
            Out.GetFont() ? *Out.GetFont() : QFont(), Out.FontColor()};
}

void ChangeEverything(TBaseOutput& Out) {
    Out.SetPenColor(Red);
    Out.SetLineStyle(LineDashDot);
    Out.SetBrushColor(Green);
    Out.SetBrushStyle(BrushClear);
    QFont Font = Out.GetFont() ? *Out.GetFont() : QFont();
    Font.setFamily(QStringLiteral("Tahoma"));
    Font.setPointSize(17);
    Out.SetFont(Font);
    Out.SetFontColor(Blue);
}

}  // namespace

TEST(OutputState, PutsBackWhatItSavedOnEveryKindOfDevice) {
    TBitmapOutput Bitmap(40, 30);
    TPlainOutput Plain(40, 30);
    for (TBaseOutput* Out : std::initializer_list<TBaseOutput*>{&Bitmap, &Plain}) {
        SCOPED_TRACE(Out == &Bitmap ? "bitmap" : "plain");
        Out->SetPenColor(Navy);
        Out->SetLineStyle(LineDot);
        Out->SetBrushColor(Silver);
        const TSavedParts Before = PartsOf(*Out);
        {
            const TOutputState Saved(*Out);
            ChangeEverything(*Out);
            ASSERT_NE(PartsOf(*Out), Before);
        }
        EXPECT_EQ(PartsOf(*Out), Before);
    }
}

// Each part alone: the parts not asked for keep what the drawer left.
TEST(OutputState, LeavesThePartsItWasNotAskedFor) {
    for (const uint8_t Part : {TOutputState::PenColor, TOutputState::LineStyle,
                               TOutputState::BrushColor, TOutputState::BrushStyle,
                               TOutputState::Font}) {
        SCOPED_TRACE(int(Part));
        TBitmapOutput Out(40, 30);
        const TSavedParts Before = PartsOf(Out);
        {
            const TOutputState Saved(Out, Part);
            ChangeEverything(Out);
        }
        TBitmapOutput Changed(40, 30);
        ChangeEverything(Changed);
        const TSavedParts After = PartsOf(Out);
        const TSavedParts Other = PartsOf(Changed);
        EXPECT_EQ(After.Pen, Part == TOutputState::PenColor ? Before.Pen : Other.Pen);
        EXPECT_EQ(After.Line, Part == TOutputState::LineStyle ? Before.Line : Other.Line);
        EXPECT_EQ(After.Brush, Part == TOutputState::BrushColor ? Before.Brush : Other.Brush);
        EXPECT_EQ(After.Style, Part == TOutputState::BrushStyle ? Before.Style : Other.Style);
        EXPECT_EQ(After.Font, Part == TOutputState::Font ? Before.Font : Other.Font);
        EXPECT_EQ(After.Text, Part == TOutputState::Font ? Before.Text : Other.Text);
    }
}

// An ellipse leaves the canvas without a brush while the device still says solid; the saved
// style is set again all the same, so a filled triangle afterwards is filled.
TEST(OutputState, BringsBackTheCanvasBrushAnEllipseTookAway) {
    Canvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    {
        const TOutputState Saved(C.Out, TOutputState::BrushStyle);
        C.Out.Ellipse(0, 0, 10, 10);
    }
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), Green);
}

// A drawer that fails half-way leaves the device as it found it, and the canvas draws with
// the restored state: the next line comes out solid in the colour saved.
TEST(OutputState, RestoresWhenTheDrawingThrowsAndTheCanvasFollows) {
    Canvas C(60, 10);
    try {
        const TOutputState Saved(C.Out, TOutputState::PenColor | TOutputState::LineStyle);
        C.Out.SetPenColor(Red);
        C.Out.SetLineStyle(LineDash);
        throw std::runtime_error("drawer failed");
    } catch (const std::runtime_error&) {
    }
    C.Line(0, 2, 40, 2);
    EXPECT_EQ(RowOf(C.Out, 2, 0, 41), std::string(40, '#') + ".");
}

// ---------------------------------------------------------------------------------------

TEST(BitmapOutput, StartsLikeAFreshCanvas) {
    TBitmapOutput Out(200, 150);
    EXPECT_EQ(Out.Area().Left, 0);
    EXPECT_EQ(Out.Area().Top, 0);
    EXPECT_EQ(Out.Area().Right, 200);
    EXPECT_EQ(Out.Area().Bottom, 150);
    EXPECT_EQ(Out.Bitmap().size(), QSize(200, 150));
    EXPECT_EQ(Out.Bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(Out.TBaseOutput::GetBrushColor(), 0u);
    EXPECT_EQ(Out.TBaseOutput::GetPenColor(), 0u);
    EXPECT_EQ(Out.BrushStyle(), BrushSolid);
    EXPECT_EQ(Out.LineStyle(), LineSolid);
    EXPECT_EQ(Out.FontColor(), Black);
    // The canvas's own colours, which are not the remembered ones.
    EXPECT_EQ(Out.GetBrushColor(), White);
    EXPECT_EQ(Out.GetPenColor(), Black);
    EXPECT_EQ(PixelsOf(Out, White).size(), 200u * 150u);
    ASSERT_NE(Out.GetFont(), nullptr);
}

TEST(BitmapOutput, SetSizeResizesAndKeepsAreaPictureAndState) {
    TBitmapOutput Out(200, 150);
    Out.SetArea({10, 20, 190, 140});
    Out.FillRect({0, 0, 5, 5}, Blue);  // canvas (10, 20)–(15, 25)
    Out.SetPenColor(Red);
    Out.SetBrushColor(Green);
    Out.SetLineStyle(LineDash);
    QFont Big = *Out.GetFont();
    Big.setPointSize(30);
    Out.SetFont(Big);
    const int BigHeight = Out.TextHeight("A");

    Out.SetSize(300, 100);
    EXPECT_EQ(Out.Bitmap().size(), QSize(300, 100));
    EXPECT_EQ(Out.Width(), 300);
    EXPECT_EQ(Out.Height(), 100);
    EXPECT_EQ(Out.Area().Left, 10);
    EXPECT_EQ(Out.Area().Bottom, 140);
    EXPECT_EQ(PixelAt(Out, 12, 22), Blue);
    EXPECT_EQ(PixelAt(Out, 250, 50), White);

    // Pen, brush, line style and font outlive the painter that was made anew.
    EXPECT_EQ(Out.GetPenColor(), Red);
    EXPECT_EQ(Out.GetBrushColor(), Green);
    EXPECT_EQ(Out.TextHeight("A"), BigHeight);
    Out.MoveTo(0, 10);
    Out.LineTo(40, 10);
    EXPECT_EQ(RowOf(Out, 30, 10, 50, Red), "###############.....###############.....");
    Out.Clear();
    EXPECT_EQ(PixelAt(Out, 10, 20), Green);
    EXPECT_EQ(PixelAt(Out, 9, 20), White);
}

TEST(BitmapOutput, SetSizeToTheSameSizeKeepsTheImage) {
    TBitmapOutput Out(64, 48);
    const qint64 Key = Out.Bitmap().cacheKey();
    const uchar* Bits = Out.Bitmap().constBits();
    Out.SetSize(64, 48);
    Out.SetSize(65536 + 64, 65536 + 48);  // the same once taken to 16 bits
    EXPECT_EQ(Out.Bitmap().cacheKey(), Key);
    EXPECT_EQ(Out.Bitmap().constBits(), Bits);
}

TEST(BitmapOutput, ZeroSizeStillDraws) {
    TBitmapOutput Out(0, 0);
    EXPECT_EQ(Out.Width(), 0);
    EXPECT_EQ(Out.Bitmap().size(), QSize(1, 1));
    Out.MoveTo(0, 0);
    Out.LineTo(10, 10);
    Out.TextOut(0, 0, "A");
    Out.Clear();
    Out.SetSize(20, 0);
    EXPECT_EQ(Out.Width(), 20);
    EXPECT_EQ(Out.Height(), 0);
    EXPECT_EQ(Out.Bitmap().size(), QSize(20, 1));
    Out.SetSize(20, 10);
    Out.FillRect({0, 0, 20, 10}, Red);
    EXPECT_EQ(PixelsOf(Out, Red).size(), 200u);
}

// ---------------------------------------------------------------------------------------

TEST(CanvasFillRect, CoversExactlyTheEndExclusiveRectangle) {
    Canvas C;
    C.Out.FillRect({0, 0, 10, 10}, Red);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Red)), QRect(0, 0, 10, 10));
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 100u);
}

TEST(CanvasFillRect, EmptyOrInvertedRectanglesPaintNothing) {
    Canvas C;
    for (const TRect& R :
         std::vector<TRect>{{5, 5, 5, 20}, {5, 5, 20, 5}, {20, 5, 10, 30}, {5, 30, 20, 10}}) {
        C.Out.FillRect(R, Red);
    }
    EXPECT_TRUE(PixelsOf(C.Out, Red).empty());
}

TEST(CanvasFillRect, HugeRectangleIsCutToTheCanvas) {
    Canvas C(30, 20);
    C.Out.SetArea({10, 10, 30, 20});
    C.Out.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Red);
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 600u);
}

TEST(CanvasFillRect, LeavesTheCanvasBrushInTheFillColour) {
    Canvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushClear);
    C.Out.FillRect({0, 0, 10, 10}, Red);
    EXPECT_EQ(C.Out.GetBrushColor(), Red);
    EXPECT_EQ(C.Out.TBaseOutput::GetBrushColor(), Green);
    EXPECT_EQ(C.Out.BrushStyle(), BrushClear);
    // The canvas brush is still clear: a triangle is not filled; after SetBrushStyle(solid)
    // it is filled in the colour of the last fill.
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), White);
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), Red);
}

// ---------------------------------------------------------------------------------------

// Axis-parallel and diagonal lines in all eight directions: every pixel from the start up
// to, but not including, the end.
TEST(CanvasLineTo, PaintsTheStartAndLeavesOutTheEnd) {
    const QPoint S(40, 40);
    for (int Dx = -1; Dx <= 1; ++Dx) {
        for (int Dy = -1; Dy <= 1; ++Dy) {
            if (Dx == 0 && Dy == 0)
                continue;
            Canvas C(80, 80);
            C.Line(S.x(), S.y(), S.x() + 12 * Dx, S.y() + 12 * Dy);
            TPixels Expected;
            for (int I = 0; I < 12; ++I)
                Expected.insert({S.x() + I * Dx, S.y() + I * Dy});
            EXPECT_EQ(PixelsOf(C.Out, Black), Expected) << "direction " << Dx << ", " << Dy;
            EXPECT_EQ(C.Out.PenPos(), S + QPoint(12 * Dx, 12 * Dy));
        }
    }
}

// Any slope: one pixel per step along the longer axis, each within half a pixel of the
// true line, the start in and the end out.
TEST(CanvasLineTo, SlopedLinesStepAlongTheLongerAxis) {
    const QPoint S(50, 50);
    const std::vector<QPoint> Ends = {{30, 7},  {30, -7},  {-30, 7},  {-30, -7}, {7, 30},
                                      {-7, 30}, {7, -30},  {-7, -30}, {17, 16},  {-16, -17},
                                      {40, 1},  {-1, -40}, {3, 2},    {-2, 3}};
    for (const QPoint& D : Ends) {
        Canvas C(100, 100);
        const QPoint E = S + D;
        C.Line(S.x(), S.y(), E.x(), E.y());
        const TPixels Ink = PixelsOf(C.Out, Black);
        const bool XMajor = std::abs(D.x()) >= std::abs(D.y());
        const int Steps = XMajor ? std::abs(D.x()) : std::abs(D.y());
        EXPECT_EQ(Ink.size(), size_t(Steps)) << D.x() << ", " << D.y();
        EXPECT_TRUE(Ink.count({S.x(), S.y()})) << D.x() << ", " << D.y();
        EXPECT_FALSE(Ink.count({E.x(), E.y()})) << D.x() << ", " << D.y();
        std::set<int> Majors;
        for (const auto& [X, Y] : Ink) {
            Majors.insert(XMajor ? X : Y);
            const double T = XMajor ? double(X - S.x()) / D.x() : double(Y - S.y()) / D.y();
            const double Off = XMajor ? Y - (S.y() + T * D.y()) : X - (S.x() + T * D.x());
            EXPECT_LE(std::abs(Off), 0.5) << D.x() << ", " << D.y() << " at " << X << ", " << Y;
        }
        EXPECT_EQ(Majors.size(), size_t(Steps)) << D.x() << ", " << D.y();
    }
}

TEST(CanvasLineTo, ZeroLengthPaintsNothing) {
    Canvas C;
    C.Line(10, 10, 10, 10);
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
}

// A closed outline drawn with LineTo from corner to corner has every corner exactly once.
TEST(CanvasLineTo, PolylineCornersAreDrawnOnce) {
    Canvas C;
    C.Out.MoveTo(10, 10);
    C.Out.LineTo(16, 10);
    C.Out.LineTo(16, 16);
    C.Out.LineTo(10, 16);
    C.Out.LineTo(10, 10);
    EXPECT_EQ(PixelsOf(C.Out, Black).size(), 24u);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Black)), QRect(10, 10, 7, 7));
}

TEST(CanvasLineTo, LinesFarOutsideTheCanvas) {
    Canvas C(60, 40);
    C.Line(INT_MIN, 5, INT_MAX, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 60), std::string(60, '#'));
    C.Line(-2000000000, -2000000000, 2000000000, 2000000000);
    for (int I = 0; I < 40; ++I)
        EXPECT_EQ(PixelAt(C.Out, I, I), Black) << I;
    Canvas Edge(60, 40);
    Edge.Out.SetArea({10, 10, 60, 40});
    Edge.Line(INT_MAX - 5, 0, INT_MAX, 0);  // the offset saturates instead of wrapping round
    EXPECT_TRUE(PixelsOf(Edge.Out, Black).empty());
}

// ---------------------------------------------------------------------------------------

TEST(CanvasArea, OffsetsDrawingButNotClear) {
    Canvas C(200, 150);
    C.Out.SetArea({50, 50, 150, 100});
    C.Line(0, 0, 10, 0);
    EXPECT_EQ(RowOf(C.Out, 50, 48, 62), "..##########..");
    EXPECT_EQ(C.Out.PenPos(), QPoint(60, 50));

    C.Out.FillRect({0, 10, 2, 12}, Red);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Red)), QRect(50, 60, 2, 2));

    C.Out.SetBrushColor(Green);
    C.Out.Clear();
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Green)), QRect(50, 50, 100, 50));
    EXPECT_EQ(PixelsOf(C.Out, Green).size(), 5000u);
    EXPECT_EQ(C.Out.GetBrushColor(), Green);
}

// With a solid brush the text's box is filled, which shows exactly where the text went.
TEST(CanvasArea, TextOutPutsTheTopLeftCornerAtThePoint) {
    Canvas C(200, 150);
    C.Out.SetArea({50, 50, 150, 100});
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.SetFontColor(Red);
    C.Out.TextOut(0, 0, "Hg");
    const int W = C.Out.TextWidth("Hg");
    const int H = C.Out.TextHeight("Hg");
    TPixels Box = PixelsOf(C.Out, Green);
    // The glyphs and their antialiased edges: everything neither background nor box.
    TPixels Glyphs = PaintedPixels(C.Out);
    for (const TPixel& P : Box)
        Glyphs.erase(P);
    Box.insert(Glyphs.begin(), Glyphs.end());
    EXPECT_EQ(BoundsOf(Box), QRect(50, 50, W, H));
    EXPECT_FALSE(Glyphs.empty());
    EXPECT_TRUE(BoundsOf(Box).contains(BoundsOf(Glyphs)));
}

// ---------------------------------------------------------------------------------------

TEST(CanvasPattern, RunsOfEachStyle) {
    struct Case {
        int32_t Style;
        std::string Row;
    };
    const std::vector<Case> Cases = {
        {LineSolid, std::string(60, '#')},
        {LineDash, "###############.....###############.....###############....."},
        {LineDot, "#####.....#####.....#####.....#####.....#####.....#####....."},
        {LineDashDot, "###############.....#####.....###############.....#####....."},
        {LineDashDotDot, "###############.....#####.....#####.....###############....."},
    };
    for (const Case& K : Cases) {
        Canvas C;
        C.Out.SetLineStyle(K.Style);
        C.Line(0, 0, 60, 0);
        EXPECT_EQ(RowOf(C.Out, 0, 0, 60), K.Row) << "style " << K.Style;
        EXPECT_EQ(C.Out.PenPos(), QPoint(60, 0)) << "style " << K.Style;
    }
}

TEST(CanvasPattern, DashedLinesInEveryDirection) {
    Canvas C(60, 60);
    C.Out.SetLineStyle(LineDash);
    C.Line(10, 0, 10, 40);
    EXPECT_EQ(ColumnOf(C.Out, 10, 0, 41), "###############.....###############......");
    C.Line(50, 0, 50, 40);  // the other way round is also exclusive at its own end
    C.Out.SetPenColor(Red);
    C.Line(40, 45, 0, 45);
    EXPECT_EQ(RowOf(C.Out, 45, 0, 41, Red), "......###############.....###############");
    C.Line(50, 40, 50, 0);
    EXPECT_EQ(ColumnOf(C.Out, 50, 0, 41, Red), "......###############.....###############");
}

TEST(CanvasPattern, RestartsAtEveryLineTo) {
    Canvas C;
    C.Out.SetLineStyle(LineDash);
    C.Out.MoveTo(0, 0);
    C.Out.LineTo(10, 0);
    C.Out.LineTo(20, 0);
    C.Out.LineTo(40, 0);
    // Carried over, 15..19 would be a gap; each segment starts with its own drawn run.
    EXPECT_EQ(RowOf(C.Out, 0, 0, 42), std::string(35, '#') + ".......");
}

TEST(CanvasPattern, SegmentFarToTheRightIsNotDrawnAndKeepsThePen) {
    Canvas C;
    C.Out.SetLineStyle(LineDash);
    C.Out.MoveTo(0, 5);
    C.Out.LineTo(10001, 5);
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
    EXPECT_EQ(C.Out.PenPos(), QPoint(0, 5));
    C.Out.LineTo(0, 10006);  // downward alike
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
    // The pen is still patterned and still at the start.
    C.Out.LineTo(40, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 40), "###############.....###############.....");
    // 10000 itself is not beyond the limit.
    C.Out.MoveTo(0, 7);
    C.Out.LineTo(10000, 7);
    EXPECT_EQ(RowOf(C.Out, 7, 0, 40), "###############.....###############.....");
    EXPECT_EQ(C.Out.PenPos(), QPoint(10000, 7));
}

TEST(CanvasPattern, NegativeStartIsTakenToZero) {
    Canvas C;
    C.Out.SetLineStyle(LineDash);
    C.Line(-30, 3, 20, 3);
    EXPECT_EQ(RowOf(C.Out, 3, 0, 20), "###############.....");
}

TEST(CanvasPattern, OtherStylesAreStoredAndLeaveThePen) {
    for (int32_t Before : {LineSolid, LineDash}) {
        for (int32_t Other : {7, -1, int32_t(0xF0F0F0F0)}) {
            Canvas C;
            C.Out.SetLineStyle(Before);
            C.Out.SetLineStyle(Other);
            EXPECT_EQ(C.Out.LineStyle(), Other);
            C.Line(0, 0, 40, 0);
            EXPECT_EQ(RowOf(C.Out, 0, 0, 40), Before == LineSolid
                                                  ? std::string(40, '#')
                                                  : "###############.....###############.....")
                << Before << " then " << Other;
        }
    }
}

// The dashed walk exactly as the algorithm states it, run by run and without shortcuts,
// drawing its runs with solid LineTo.
void WalkDashes(TBitmapOutput& Out, QPoint S, QPoint E) {
    const double Pattern[] = {15, -5};
    double Accumulated = 0;
    bool Skip = false;
    int Entry = 0;
    QPoint Cur = S;
    Out.MoveTo(S.x(), S.y());
    auto RunTo = [&](QPoint P) { Skip ? Out.MoveTo(P.x(), P.y()) : Out.LineTo(P.x(), P.y()); };
    for (;;) {
        const double Dx = double(E.x()) - Cur.x(), Dy = double(E.y()) - Cur.y();
        if (Dx > 10000 || Dy > 10000)
            return;
        const double Len = std::sqrt(Dx * Dx + Dy * Dy);
        Accumulated += Len;
        if (std::abs(Pattern[Entry]) > Accumulated)
            return RunTo(E);
        const double H = Len - (Accumulated - std::abs(Pattern[Entry]));
        double Nx = Cur.x(), Ny = Dy > 0 ? Cur.y() + H : Cur.y() - H;
        if (Dx != 0) {
            const double Slope = Dy / Dx, T = std::sqrt(H * H / (Slope * Slope + 1));
            Nx = Dx >= 0 ? Cur.x() + T : Cur.x() - T;
            Ny = (Nx - Cur.x()) * Slope + Cur.y();
        }
        Cur = QPoint(int(std::nearbyint(Nx)), int(std::nearbyint(Ny)));
        RunTo(Cur);
        Entry = (Entry + 1) % 2;
        Accumulated = 0;
        Skip = Pattern[Entry] < 0;
    }
}

TEST(CanvasPattern, MatchesTheRunByRunWalk) {
    const std::vector<std::pair<QPoint, QPoint>> Segments = {
        {{3, 4}, {97, 61}},
        {{90, 70}, {2, 13}},
        {{50, 5}, {47, 75}},
        {{50, 30}, {-100000, -40000}},
        {{70, 60}, {-100000, 9000}},
        {{70, 10}, {-3000, 100000}}};  // the last stops at once: far downward
    for (const auto& [S, E] : Segments) {
        Canvas Device(100, 80), Walk(100, 80);
        Device.Out.SetLineStyle(LineDash);
        Device.Line(S.x(), S.y(), E.x(), E.y());
        WalkDashes(Walk.Out, S, E);
        EXPECT_EQ(PixelsOf(Device.Out, Black), PixelsOf(Walk.Out, Black)) << E.x() << ", " << E.y();
        EXPECT_EQ(Device.Out.PenPos(), Walk.Out.PenPos()) << E.x() << ", " << E.y();
    }
}

// Segments that run far off the canvas to the left or upward end as soon as nothing more
// of them can be seen, instead of walking billions of pixels run by run; the runs on the
// canvas are the same.
TEST(CanvasPattern, FarSegmentsToTheLeftOrUpward) {
    Canvas Near(60, 40), Far(60, 40);
    Near.Out.SetLineStyle(LineDash);
    Far.Out.SetLineStyle(LineDash);
    Near.Line(57, 5, -100, 5);
    Far.Line(57, 5, -2000000000, 5);
    Near.Line(30, 38, 30, -100);
    Far.Line(30, 38, 30, -2000000000);
    EXPECT_EQ(PixelsOf(Far.Out, Black), PixelsOf(Near.Out, Black));
    EXPECT_EQ(Far.Out.PenPos(), QPoint(30, -2000000000));

    // Coming from far to the right, the runs keep the dash pattern across the canvas.
    Canvas C(60, 40);
    C.Out.SetLineStyle(LineDash);
    C.Line(2000000000, 20, 0, 20);
    const std::string Row = RowOf(C.Out, 20, 0, 60);
    EXPECT_NE(Row.find(std::string(15, '#') + "....." + std::string(15, '#')), std::string::npos)
        << Row;
    EXPECT_EQ(C.Out.PenPos(), QPoint(0, 20));
}

// ---------------------------------------------------------------------------------------

TEST(CanvasFigures, EllipseSpansItsEndExclusiveBox) {
    Canvas C;
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.SetPenColor(Red);
    C.Out.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Red)), QRect(0, 0, 10, 10));
    EXPECT_EQ(PixelAt(C.Out, 5, 5), White);  // an outline only
    C.Out.SetArea({20, 30, 120, 80});
    C.Out.SetPenColor(Blue);
    C.Out.Ellipse(10, 0, 0, 10);  // corners in any order
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Blue)), QRect(20, 30, 10, 10));
}

TEST(CanvasFigures, EllipseLeavesTheCanvasBrushClear) {
    Canvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(C.Out.BrushStyle(), BrushSolid);
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), White);
}

// Counter-clockwise from the first radial to the second.
TEST(CanvasFigures, ArcRunsCounterClockwise) {
    Canvas C;
    C.Out.Arc(0, 0, 21, 21, 20, 10, 10, 0);  // from three to twelve o'clock
    const QRect QuarterArc = BoundsOf(PixelsOf(C.Out, Black));
    EXPECT_GE(QuarterArc.left(), 9);
    EXPECT_LE(QuarterArc.bottom(), 11);
    EXPECT_GE(QuarterArc.right(), 19);
    EXPECT_LE(QuarterArc.top(), 1);

    Canvas Long;
    Long.Out.Arc(0, 0, 21, 21, 10, 0, 20, 10);  // from twelve round to three o'clock
    EXPECT_EQ(BoundsOf(PixelsOf(Long.Out, Black)), QRect(0, 0, 21, 21));
    EXPECT_EQ(PixelAt(Long.Out, 17, 3), White);
    EXPECT_EQ(PixelAt(Long.Out, 3, 17), Black);
}

TEST(CanvasFigures, TriangleIsAClosedOutline) {
    Canvas C;
    C.Out.Triangle(10, 10, 30, 10, 10, 30);
    const TPixels Ink = PixelsOf(C.Out, Black);
    for (const auto& Corner : TPixels{{10, 10}, {30, 10}, {10, 30}}) {
        EXPECT_TRUE(Ink.count(Corner)) << Corner.first << ", " << Corner.second;
    }
    EXPECT_EQ(Ink.size(), 60u);
    EXPECT_EQ(PixelAt(C.Out, 14, 14), White);
}

TEST(CanvasFigures, FillTriangleFillsWithTheBrushAndOutlinesWithThePen) {
    Canvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.SetPenColor(Red);
    C.Out.FillTriangle(10, 10, 30, 10, 10, 30);
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 60u);
    EXPECT_EQ(PixelAt(C.Out, 14, 14), Green);
    EXPECT_EQ(PixelAt(C.Out, 25, 25), White);
}

// ---------------------------------------------------------------------------------------

TEST(CanvasText, MetricsComeFromTheCanvasFont) {
    TBitmapOutput Out(100, 50);
    QFont Font("DejaVu Sans");
    Font.setPointSize(10);
    Out.SetFont(Font);
    EXPECT_EQ(*Out.GetFont(), Font);
    const QFontMetrics Metrics(Font, &Out.Bitmap());
    EXPECT_EQ(Out.TextWidth("12.5"), Metrics.horizontalAdvance("12.5"));
    EXPECT_EQ(Out.TextHeight("12.5"), Metrics.height());
    Font.setPointSize(20);
    Out.SetFont(Font);
    EXPECT_GT(Out.TextHeight("A"), Metrics.height());
    EXPECT_GT(Out.TextWidth("12.5"), Metrics.horizontalAdvance("12.5"));
}

// Glyphs are drawn in FontColor, not in the pen colour, antialiased: every pixel is a shade
// between the white background and the font colour, and there is no box behind them when
// the brush is clear.
TEST(CanvasText, DrawsInShadesOfTheFontColour) {
    Canvas C;
    C.Out.SetPenColor(Blue);
    C.Out.SetBrushStyle(BrushClear);
    C.Out.SetFontColor(0x000080);
    C.Out.TextOut(5, 5, "Wave 42");
    int Strong = 0;
    for (int Y = 0; Y < C.Out.Bitmap().height(); ++Y)
        for (int X = 0; X < C.Out.Bitmap().width(); ++X)
            Strong += qGreen(C.Out.Bitmap().pixel(X, Y)) < 64;
    EXPECT_GT(Strong, 10);
    const QImage& Image = C.Out.Bitmap();
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            // White blended with (128, 0, 0): green and blue alike, red halfway to white.
            const QRgb P = Image.pixel(X, Y);
            ASSERT_LE(std::abs(qGreen(P) - qBlue(P)), 1) << X << ", " << Y;
            ASSERT_LE(std::abs(qRed(P) - (255 - (255 - qGreen(P)) / 2)), 2) << X << ", " << Y;
        }
    }
    // The pen is the pen again for the lines that follow.
    C.Line(0, 70, 10, 70);
    EXPECT_EQ(RowOf(C.Out, 70, 0, 10, Blue), std::string(10, '#'));
}

TEST(CanvasText, TextPartlyOffTheCanvas) {
    Canvas C(60, 40);
    C.Out.SetBrushStyle(BrushClear);
    C.Out.TextOut(-C.Out.TextWidth("MMMM") / 2, 10, "MMMM");
    EXPECT_FALSE(PixelsOf(C.Out, Black).empty());
    Canvas Gone(60, 40);
    Gone.Out.TextOut(-2000000000, 10, "MMMM");
    Gone.Out.TextOut(10, -2000000000, "MMMM");
    Gone.Out.TextOut(2000000000, 2000000000, "MMMM");
    EXPECT_TRUE(PixelsOf(Gone.Out, Black).empty());
}

// ---------------------------------------------------------------------------------------

struct CopyTest : ::testing::Test {
    CopyTest() : Source(200, 150) {
        for (int Y = 0; Y < 150; Y += 10) {
            for (int X = 0; X < 200; X += 10) {
                Source.FillRect({X, Y, X + 10, Y + 10}, TColor(X * 0x0101 + Y * 0x010000));
            }
        }
    }
    QImage Blank() const {
        QImage Image(200, 150, QImage::Format_RGB32);
        Image.fill(Qt::white);
        return Image;
    }
    TBitmapOutput Source;
};

TEST_F(CopyTest, WholePicture) {
    QImage Dest = Blank();
    {
        QPainter Painter(&Dest);
        Source.CopyToCanvas({0, 0, 200, 150}, Painter, 0, 0);
    }
    EXPECT_EQ(Dest, Source.Bitmap());
}

// The last two fields of the rectangle are a width and a height.
TEST_F(CopyTest, BlockGoesToTheRectanglesCorner) {
    QImage Dest = Blank();
    {
        QPainter Painter(&Dest);
        Source.CopyToCanvas({10, 10, 20, 20}, Painter, 0, 0);
    }
    for (int Y = 0; Y < 150; ++Y) {
        for (int X = 0; X < 200; ++X) {
            const bool Inside = X >= 10 && X < 30 && Y >= 10 && Y < 30;
            const QRgb Expected =
                Inside ? Source.Bitmap().pixel(X - 10, Y - 10) : qRgb(255, 255, 255);
            ASSERT_EQ(Dest.pixel(X, Y), Expected) << X << ", " << Y;
        }
    }
}

TEST_F(CopyTest, CopyFromAnotherDeviceAndFromItself) {
    TBitmapOutput Dest(200, 150);
    Dest.SetArea({50, 50, 100, 100});  // block copies ignore Area
    Dest.CopyFrom({0, 0, 30, 20}, Source, 40, 30);
    EXPECT_EQ(Dest.Bitmap().copy(0, 0, 30, 20), Source.Bitmap().copy(40, 30, 30, 20));
    EXPECT_EQ(PixelAt(Dest, 30, 0), White);

    // Overlapping source and destination within one picture.
    const QImage Before = Source.Bitmap().copy(0, 0, 50, 50);
    Source.CopyFrom({5, 5, 50, 50}, Source, 0, 0);
    EXPECT_EQ(Source.Bitmap().copy(5, 5, 50, 50), Before);
}

TEST_F(CopyTest, BlockReachingOutsideThePictureCopiesWhatIsThere) {
    QImage Dest = Blank();
    {
        QPainter Painter(&Dest);
        Source.CopyToCanvas({0, 0, 50, 50}, Painter, 180, -10);
    }
    EXPECT_EQ(Dest.copy(0, 10, 20, 40), Source.Bitmap().copy(180, 0, 20, 40));
    EXPECT_EQ(Dest.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Dest.pixel(25, 20), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------------------------------

// A canvas device over somebody else's painter takes its colours as the canvas's own.
TEST(CanvasOutput, DrawsOnAPainterItDoesNotOwn) {
    QImage Image(40, 30, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setPen(QColor(255, 0, 0));
    Painter.setBrush(QColor(0, 0, 255));
    {
        TCanvasOutput Out(&Painter, 40, 30);
        EXPECT_EQ(Out.GetPenColor(), Red);
        EXPECT_EQ(Out.GetBrushColor(), Blue);
        EXPECT_EQ(Out.TBaseOutput::GetPenColor(), 0u);
        EXPECT_EQ(Out.TBaseOutput::GetBrushColor(), 0u);
        Out.Clear();  // Area, in the canvas brush colour
        Out.MoveTo(0, 0);
        Out.LineTo(10, 0);
        Out.SetPenColor(Green);
        Out.MoveTo(0, 29);
        Out.LineTo(40, 29);

        QImage Copy(40, 30, QImage::Format_RGB32);
        QPainter CopyPainter(&Copy);
        Out.CopyToCanvas({0, 0, 40, 30}, CopyPainter, 0, 0);
        CopyPainter.end();
        EXPECT_EQ(Copy, Image);
    }
    Painter.end();
    EXPECT_EQ(Image.pixel(5, 0), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(10, 0), qRgb(0, 0, 255));
    EXPECT_EQ(Image.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(Image.pixel(5, 29), qRgb(0, 255, 0));
}

// ---------------------------------------------------------------------------------------

// A bitmap device writes the pixels of lines and narrow fills itself; a device over somebody
// else's painter leaves all of it to the painter. Both must give the same picture.
struct TTwoDevices {
    static constexpr int W = 97;
    static constexpr int H = 61;

    TTwoDevices() : Bitmap(W, H), Image(W, H, QImage::Format_RGB32), Painter(&Image) {
        Painter.setPen(Qt::black);
        Painter.setBrush(Qt::white);
        OnPainter = std::make_unique<TCanvasOutput>(&Painter, W, H);
    }
    template <typename Draw>
    void Both(Draw&& Action) {
        Action(static_cast<TBaseOutput&>(Bitmap));
        Action(static_cast<TBaseOutput&>(*OnPainter));
    }
    std::vector<TPixel> Mismatches() const { return Differences(Bitmap.Bitmap(), Image); }

    TBitmapOutput Bitmap;
    QImage Image;
    QPainter Painter;
    std::unique_ptr<TCanvasOutput> OnPainter;
};

TEST(CanvasDirectPixels, LinesMatchThePaintersPicture) {
    TTwoDevices D;
    D.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(White);
        Out.Clear();
    });
    // Every direction and slope, ends on and off every edge, lines that only graze a corner,
    // and coordinates near the int32 limits.
    std::vector<std::pair<QPoint, QPoint>> Lines = {
        {{0, 0}, {96, 60}},
        {{96, 0}, {0, 60}},
        {{-30, 5}, {130, 9}},
        {{48, -40}, {52, 100}},
        {{-5, -5}, {5, 5}},
        {{90, 55}, {120, 80}},
        {{-1, 30}, {-1, 40}},
        {{97, 10}, {97, 20}},
        {{10, 61}, {20, 61}},
        {{0, 60}, {96, 60}},
        {{96, 0}, {96, 60}},
        {{-100, 70}, {10, -5}},
        {{-2000000000, 3}, {2000000000, 50}},
        {{3, -2000000000}, {90, 2000000000}},
        {{40, 40}, {40, 40}},
        {{5, 20}, {6, 60}},
        {{60, 2}, {2, 3}},
    };
    // And a fan of lines from one point, crossing each other in many colours.
    for (int Angle = 0; Angle < 360; Angle += 7) {
        const double Radians = Angle * 3.14159265358979 / 180;
        Lines.push_back({{48, 30},
                         {48 + int(std::lround(70 * std::cos(Radians))),
                          30 + int(std::lround(45 * std::sin(Radians)))}});
    }
    const TColor Colours[] = {Black, Red, Green, Blue, Grey, 0x123456};
    const int32_t Styles[] = {LineSolid, LineSolid, LineDash, LineDashDot};
    for (size_t I = 0; I < Lines.size(); ++I) {
        const auto& [From, To] = Lines[I];
        D.Both([&](TBaseOutput& Out) {
            Out.SetPenColor(Colours[I % 6]);
            Out.SetLineStyle(Styles[I % 4]);
            Out.MoveTo(From.x(), From.y());
            Out.LineTo(To.x(), To.y());
        });
    }
    EXPECT_EQ(D.Mismatches(), std::vector<TPixel>{});
    EXPECT_GT(PaintedPixels(D.Bitmap).size(), 2000u);
}

// Fills up to 32 pixels wide are written directly, wider ones by the painter; both sides of
// that width, and rectangles cut by the edges, must fill the same pixels.
TEST(CanvasDirectPixels, FillsMatchThePaintersPicture) {
    TTwoDevices D;
    D.Both([](TBaseOutput& Out) {
        Out.SetBrushColor(0xF0F0F0);
        Out.Clear();
    });
    int Left = -20;
    for (int Width = 0; Width < 40; ++Width) {
        const TRect R{Left, (Width * 13) % 70 - 10, Left + Width, (Width * 13) % 70 + 3};
        D.Both([&](TBaseOutput& Out) { Out.FillRect(R, TColor(0x010203 * (Width + 1))); });
        Left = (Left + 17) % 110 - 10;
    }
    D.Both([](TBaseOutput& Out) {
        Out.SetArea({10, 5, 60, 50});
        Out.SetBrushColor(Blue);
        Out.Clear();
        Out.FillRect({-5, -5, 3, 80}, Red);
    });
    EXPECT_EQ(D.Mismatches(), std::vector<TPixel>{});
    EXPECT_EQ(PixelAt(D.Bitmap, 10, 5), Red);
    EXPECT_EQ(PixelAt(D.Bitmap, 13, 5), Blue);
}

// A device resized after drawing writes into its new picture, never the old one.
TEST(CanvasDirectPixels, FollowTheBitmapThroughResizes) {
    Canvas C(40, 30);
    const QImage Before = C.Out.Bitmap();
    C.Out.SetSize(300, 200);
    C.Line(250, 190, 299, 190);
    C.Out.FillRect({280, 10, 290, 20}, Red);
    EXPECT_EQ(RowOf(C.Out, 190, 245, 300), std::string(5, '.') + std::string(49, '#') + ".");
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 100u);
    C.Out.SetSize(20, 20);
    C.Line(0, 5, 30, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 20), std::string(20, '#'));
    EXPECT_EQ(Before.pixel(10, 5), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------------------------------

// One paint pass of the kind the panels make; text has a pass of its own.
void PaintPass(TBitmapOutput& Out, const QFont& Font) {
    Out.SetSize(320, 200);
    Out.SetArea({0, 0, 320, 200});
    Out.SetBrushColor(0xF0F0F0);
    Out.Clear();
    Out.SetArea({10, 10, 310, 190});
    Out.SetFont(Font);
    for (int Bar = 0; Bar < 100; ++Bar) {
        const TColor Remembered = Out.GetBrushColor();
        Out.SetBrushColor(TColor(Bar * 0x020301));
        Out.FillRect({Bar * 3, 100, Bar * 3 + 3, 100 + Bar % 40}, Out.GetBrushColor());
        Out.SetBrushColor(Remembered);
    }
    const TColor Colours[] = {Red, Green, Blue, 0x808080, 0x800080};
    const int32_t Styles[] = {LineSolid, LineDash, LineDot, LineDashDot, LineDashDotDot, 7, -1};
    for (int Line = 0; Line < 15; ++Line) {
        Out.SetPenColor(Colours[Line % 5]);
        Out.SetLineStyle(Styles[Line % 7]);
        Out.MoveTo(-20, Line * 7);
        for (int X = 0; X < 400; X += 6)
            Out.LineTo(X, (Line * 7 + X * (Line - 7) / 11) % 200);
        Out.LineTo(-100000, -5000);
        // Markers outline their circles with a solid pen; a patterned outline would go
        // through Qt's dash stroker, which allocates.
        Out.SetLineStyle(LineSolid);
        Out.Ellipse(40, 40, 48, 48);
        Out.Triangle(60, 60, 66, 60, 63, 55);
        Out.SetBrushStyle(BrushSolid);
        Out.FillTriangle(70, 60, 76, 60, 73, 55);
        Out.FillRect({80, 60, 84, 64}, Out.GetPenColor());
    }
    Out.SetLineStyle(LineSolid);
}

// Labels as a chart writes them: a few fonts, day numbers from a table and a month label
// rewritten in place in a buffer of its own.
void TextPass(TBitmapOutput& Out, const QFont& Small, const QFont& Large, QString& Month) {
    static const QStringList Days = {"01", "02", "15", "28", "31"};
    static const QString Title = QStringLiteral("Orvel - 17/05/1990");
    static const QString Name = QString::fromUtf8("Sensibilit\u00e4t");
    // Antialiased text drawn over itself darkens its edges; each pass starts on white.
    Out.FillRect({0, 0, Out.Width(), Out.Height()}, White);
    Out.SetBrushStyle(BrushClear);
    for (int I = 0; I < 40; ++I) {
        Out.SetFont(I == 17 ? Large : Small);
        const QString& Day = Days[I % Days.size()];
        Out.TextOut(I * 8 + (16 - Out.TextWidth(Day)) / 4, 150, Day);
    }
    for (const char* Name : {"Jan", "Feb"}) {
        Month.resize(0);
        Month.append(QLatin1String(Name));
        Month.append(QLatin1String(" 2024"));
        Out.TextOut(40, 170, Month);
    }
    Out.SetBrushStyle(BrushSolid);
    Out.SetFont(Large);
    Out.TextOut(5, 5, Title);
    Out.TextOut(200, 5, Name);
}

TEST(CanvasPerformance, TextAllocatesNothingOnceItHasBeenDrawn) {
    TBitmapOutput Out(320, 200);
    QFont Small("DejaVu Sans");
    Small.setPointSize(8);
    QFont Large = Small;
    Large.setPointSize(10);
    QString Month;
    Month.reserve(32);
    TextPass(Out, Small, Large, Month);
    const QImage First = Out.Bitmap().copy();

    const TAllocationCount allocations;
    TextPass(Out, Small, Large, Month);
    const long Count = allocations.Count();
    EXPECT_EQ(Count, 0);
    EXPECT_EQ(Out.Bitmap(), First);
}

TEST(CanvasPerformance, PaintingAllocatesNothingOnceColoursAreKnown) {
    TBitmapOutput Out(320, 200);
    QImage Screen(320, 200, QImage::Format_RGB32);
    QPainter ScreenPainter(&Screen);
    QFont Font("DejaVu Sans");
    Font.setPointSize(8);
    PaintPass(Out, Font);
    Out.CopyToCanvas({0, 0, 320, 200}, ScreenPainter, 0, 0);

    const TAllocationCount allocations;
    PaintPass(Out, Font);
    Out.CopyToCanvas({0, 0, 320, 200}, ScreenPainter, 0, 0);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
