// The canvas device: fills, the drawing area, figures, text, copies, a painter of another
// owner, and painting without allocating.

#include "plot/ucanvasoutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "allocationcounter.h"
#include "outputtesting.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------

TEST(CanvasFillRect, CoversExactlyTheEndExclusiveRectangle) {
    TTestCanvas C;
    C.Out.FillRect({0, 0, 10, 10}, Red);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Red)), QRect(0, 0, 10, 10));
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 100u);
}

TEST(CanvasFillRect, EmptyOrInvertedRectanglesPaintNothing) {
    TTestCanvas C;
    for (const TRect& R :
         std::vector<TRect>{{5, 5, 5, 20}, {5, 5, 20, 5}, {20, 5, 10, 30}, {5, 30, 20, 10}}) {
        C.Out.FillRect(R, Red);
    }
    EXPECT_TRUE(PixelsOf(C.Out, Red).empty());
}

TEST(CanvasFillRect, HugeRectangleIsCutToTheCanvas) {
    TTestCanvas C(30, 20);
    C.Out.SetArea({10, 10, 30, 20});
    C.Out.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Red);
    EXPECT_EQ(PixelsOf(C.Out, Red).size(), 600u);
}

TEST(CanvasFillRect, LeavesTheCanvasBrushInTheFillColour) {
    TTestCanvas C;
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

TEST(CanvasArea, OffsetsDrawingButNotClear) {
    TTestCanvas C(200, 150);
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
    TTestCanvas C(200, 150);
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

TEST(CanvasFigures, EllipseSpansItsEndExclusiveBox) {
    TTestCanvas C;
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
    TTestCanvas C;
    C.Out.SetBrushColor(Green);
    C.Out.SetBrushStyle(BrushSolid);
    C.Out.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(C.Out.BrushStyle(), BrushSolid);
    C.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(C.Out, 30, 23), White);
}

// Counter-clockwise from the first radial to the second.
TEST(CanvasFigures, ArcRunsCounterClockwise) {
    TTestCanvas C;
    C.Out.Arc(0, 0, 21, 21, 20, 10, 10, 0);  // from three to twelve o'clock
    const QRect QuarterArc = BoundsOf(PixelsOf(C.Out, Black));
    EXPECT_GE(QuarterArc.left(), 9);
    EXPECT_LE(QuarterArc.bottom(), 11);
    EXPECT_GE(QuarterArc.right(), 19);
    EXPECT_LE(QuarterArc.top(), 1);

    TTestCanvas Long;
    Long.Out.Arc(0, 0, 21, 21, 10, 0, 20, 10);  // from twelve round to three o'clock
    EXPECT_EQ(BoundsOf(PixelsOf(Long.Out, Black)), QRect(0, 0, 21, 21));
    EXPECT_EQ(PixelAt(Long.Out, 17, 3), White);
    EXPECT_EQ(PixelAt(Long.Out, 3, 17), Black);
}

TEST(CanvasFigures, TriangleIsAClosedOutline) {
    TTestCanvas C;
    C.Out.Triangle(10, 10, 30, 10, 10, 30);
    const TPixels Ink = PixelsOf(C.Out, Black);
    for (const auto& Corner : TPixels{{10, 10}, {30, 10}, {10, 30}}) {
        EXPECT_TRUE(Ink.count(Corner)) << Corner.first << ", " << Corner.second;
    }
    EXPECT_EQ(Ink.size(), 60u);
    EXPECT_EQ(PixelAt(C.Out, 14, 14), White);
}

TEST(CanvasFigures, FillTriangleFillsWithTheBrushAndOutlinesWithThePen) {
    TTestCanvas C;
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
    TTestCanvas C;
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
    TTestCanvas C(60, 40);
    C.Out.SetBrushStyle(BrushClear);
    C.Out.TextOut(-C.Out.TextWidth("MMMM") / 2, 10, "MMMM");
    EXPECT_FALSE(PixelsOf(C.Out, Black).empty());
    TTestCanvas Gone(60, 40);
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
