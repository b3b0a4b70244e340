// A bitmap device with a pixel scale draws the picture its drawers ask for at Scale × Scale
// device pixels per drawer pixel: the same picture as at scale 1, only finer.

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include "plot/uerrors.h"

#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// The scale-1 picture blown up by Scale, one block of Scale × Scale per pixel.
QImage Blown(const QImage& Image, int Scale) {
    QImage Copy = Image;
    Copy.setDevicePixelRatio(1);
    return Copy.scaled(Copy.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage Plain(const QImage& Image) {
    QImage Copy = Image;
    Copy.setDevicePixelRatio(1);
    return Copy;
}

using TDrawing = std::function<void(TBaseOutput&)>;

QImage Drawn(const TDrawing& Draw, int Scale, int Width = 120, int Height = 80) {
    TBitmapOutput Out(Width, Height, Scale);
    Out.SetBrushColor(White);
    Out.Clear();
    Out.SetPenColor(Black);
    Draw(Out);
    return Out.Bitmap();
}

// The rows from the first to the last that hold a pixel of neither White nor Background.
int InkHeight(const QImage& Image) {
    int Top = Image.height(), Bottom = -1;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (Image.pixel(X, Y) != Rgb(White)) {
                Top = std::min(Top, Y);
                Bottom = std::max(Bottom, Y);
            }
        }
    }
    return Bottom < Top ? 0 : Bottom - Top + 1;
}

}  // namespace

// What the device rasterises itself (lines of every slope and style, fills, the area's
// offset) comes out as the scale-1 picture blown up, pixel for pixel.
TEST(PixelScale, OwnLinesAndFillsAreTheScaleOnePictureBlownUp) {
    struct Case {
        const char* Name;
        TDrawing Draw;
    };
    const std::vector<Case> Cases{
        {"solid lines of all slopes",
         [](TBaseOutput& Out) {
             for (const QPoint& End : {QPoint(110, 10), QPoint(110, 70), QPoint(60, 79),
                                       QPoint(3, 75), QPoint(100, 41)}) {
                 Out.MoveTo(60, 40);
                 Out.LineTo(End.x(), End.y());
             }
         }},
        {"patterned lines",
         [](TBaseOutput& Out) {
             Out.SetLineStyle(LineDashDot);
             Out.MoveTo(2, 5);
             Out.LineTo(118, 70);
             Out.SetLineStyle(LineDot);
             Out.MoveTo(2, 60);
             Out.LineTo(118, 60);
         }},
        {"fills narrow and wide, in an area",
         [](TBaseOutput& Out) {
             Out.FillRect({5, 5, 6, 60}, Red);
             Out.FillRect({10, 10, 110, 30}, Blue);
             Out.SetArea({20, 40, 100, 80});
             Out.FillRect({0, 0, 8, 8}, Green);
             Out.MoveTo(0, 30);
             Out.LineTo(70, 12);
         }},
        {"triangle outlines", [](TBaseOutput& Out) { Out.Triangle(10, 70, 60, 5, 115, 66); }},
    };
    for (const Case& C : Cases) {
        const QImage One = Drawn(C.Draw, 1);
        for (int Scale : {2, 3}) {
            SCOPED_TRACE(std::string(C.Name) + " at scale " + std::to_string(Scale));
            const QImage Fine = Plain(Drawn(C.Draw, Scale));
            ASSERT_EQ(Fine.size(), One.size() * Scale);
            EXPECT_TRUE(Differences(Fine, Blown(One, Scale)).empty());
        }
    }
}

// Figures that the painter draws (ellipses, arcs, filled triangles) keep their place and
// are drawn with a pen one drawer pixel wide: the inked device pixels of either picture lie
// within one device pixel of ink in the other, but for a few where a filled edge rounds
// the other way.
TEST(PixelScale, PainterFiguresMatchTheScaleOnePictureWithinAPixel) {
    const TDrawing Draw = [](TBaseOutput& Out) {
        Out.Ellipse(10, 10, 50, 40);
        Out.Arc(60, 10, 110, 70, 110, 40, 60, 40);
        Out.SetBrushStyle(BrushSolid);
        Out.SetBrushColor(Blue);
        Out.FillTriangle(10, 75, 40, 50, 55, 78);
    };
    const QImage Big = Blown(Drawn(Draw, 1), 2);
    const QImage Fine = Plain(Drawn(Draw, 2));
    const auto Inked = [](const QImage& Image, int X, int Y) {
        return X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height() &&
               Image.pixel(X, Y) != Rgb(White);
    };
    const auto Strays = [&](const QImage& A, const QImage& B) {
        int Count = 0;
        for (int Y = 0; Y < A.height(); ++Y) {
            for (int X = 0; X < A.width(); ++X) {
                if (!Inked(A, X, Y))
                    continue;
                bool Near = false;
                for (int Dy = -1; Dy <= 1 && !Near; ++Dy)
                    for (int Dx = -1; Dx <= 1 && !Near; ++Dx)
                        Near = Inked(B, X + Dx, Y + Dy);
                Count += !Near;
            }
        }
        return Count;
    };
    int Ink = 0;
    for (int Y = 0; Y < Big.height(); ++Y)
        for (int X = 0; X < Big.width(); ++X)
            Ink += Inked(Big, X, Y);
    ASSERT_GT(Ink, 1000);
    EXPECT_LT(Strays(Fine, Big), Ink / 50);
    EXPECT_LT(Strays(Big, Fine), Ink / 50);
    // The triangle's inside is filled at both scales.
    EXPECT_EQ(Fine.pixel(2 * 38, 2 * 70), Rgb(Blue));
    // The ellipse's left edge at its middle row is two device pixels wide, as its pen is one
    // drawer pixel wide.
    int Dark = 0;
    for (int X = 16; X < 26; ++X)
        Dark += Fine.pixel(X, 50) == Rgb(Black);
    EXPECT_EQ(Dark, 2);
}

// Sizes, positions and text metrics stay in drawers' pixels; text is drawn in a font twice
// as fine, so its glyphs are twice as tall but not blocks of 2 × 2.
TEST(PixelScale, TextIsMeasuredAsAtScaleOneAndDrawnFiner) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSize(9);
    TBitmapOutput One(120, 40);
    TBitmapOutput Two(120, 40, 2);
    for (TBitmapOutput* Out : {&One, &Two}) {
        Out->SetFont(Font);
        Out->SetBrushStyle(BrushClear);
        Out->TextOut(5, 5, QStringLiteral("Dec 2025"));
    }
    EXPECT_EQ(Two.TextWidth(QStringLiteral("Dec 2025")), One.TextWidth(QStringLiteral("Dec 2025")));
    EXPECT_EQ(Two.TextHeight(QStringLiteral("Dec 2025")), One.TextHeight(QStringLiteral("Dec 2025")));
    EXPECT_EQ(Two.Width(), 120);
    EXPECT_EQ(Two.Bitmap().size(), QSize(240, 80));
    EXPECT_EQ(Two.Bitmap().devicePixelRatio(), 2);

    const int OneHeight = InkHeight(One.Bitmap());
    const int TwoHeight = InkHeight(Plain(Two.Bitmap()));
    ASSERT_GT(OneHeight, 5);
    EXPECT_NEAR(TwoHeight, 2 * OneHeight, 2);
    // Somewhere a 2 × 2 block of the text holds more than one shade.
    const QImage Fine = Plain(Two.Bitmap());
    bool Finer = false;
    for (int Y = 0; Y + 1 < Fine.height() && !Finer; Y += 2) {
        for (int X = 0; X + 1 < Fine.width() && !Finer; X += 2) {
            const QRgb P = Fine.pixel(X, Y);
            Finer = Fine.pixel(X + 1, Y) != P || Fine.pixel(X, Y + 1) != P ||
                    Fine.pixel(X + 1, Y + 1) != P;
        }
    }
    EXPECT_TRUE(Finer);
}

TEST(PixelScale, ANewScaleKeepsTheSizeAndStateAndRefusesOthers) {
    TBitmapOutput Out(30, 20);
    Out.SetPenColor(Red);
    Out.SetBrushColor(Blue);
    Out.MoveTo(0, 5);
    Out.SetPixelScale(3);
    EXPECT_EQ(Out.PixelScale(), 3);
    EXPECT_EQ(Out.Width(), 30);
    EXPECT_EQ(Out.Bitmap().size(), QSize(90, 60));
    Out.LineTo(10, 5);
    EXPECT_EQ(PixelsOf(Out, Red).size(), 10u * 9u);
    EXPECT_EQ(Out.GetBrushColor(), Blue);
    Out.SetSize(40, 10);
    EXPECT_EQ(Out.Bitmap().size(), QSize(120, 30));
    for (int Bad : {0, -1, MaxPixelScale + 1}) {
        ExpectThrowsWith<EOutofRange>([&] { Out.SetPixelScale(Bad); }, "Out of range!");
        ExpectThrowsWith<EOutofRange>([&] { TBitmapOutput Other(5, 5, Bad); }, "Out of range!");
    }
    EXPECT_EQ(Out.PixelScale(), 3);
    EXPECT_EQ(Out.Bitmap().size(), QSize(120, 30));
}

// A scaled picture copied onto a painter of the same ratio lands at drawer positions, one
// device pixel for one.
TEST(PixelScale, CopiesLandAtDrawerPositionsOnAPainterOfTheSameRatio) {
    TBitmapOutput Source(40, 30, 2);
    Source.SetBrushColor(White);
    Source.Clear();
    Source.FillRect({10, 10, 20, 15}, Red);
    QImage Screen(100 * 2, 60 * 2, QImage::Format_RGB32);
    Screen.setDevicePixelRatio(2);
    Screen.fill(Qt::white);
    {
        QPainter Painter(&Screen);
        Source.CopyToCanvas({30, 20, 20, 10}, Painter, 5, 5);
    }
    const QImage Shown = Plain(Screen);
    // Source block (5, 5) .. (25, 15) goes to (30, 20); its red part (10, 10) .. (20, 15)
    // lands at (35, 25) .. (45, 30), in device pixels twice that.
    TPixels Red2;
    for (int Y = 0; Y < Shown.height(); ++Y)
        for (int X = 0; X < Shown.width(); ++X)
            if (Shown.pixel(X, Y) == Rgb(Red))
                Red2.insert({X, Y});
    ASSERT_EQ(Red2.size(), 20u * 10u);
    EXPECT_EQ(*Red2.begin(), TPixel(70, 50));
    EXPECT_EQ(*Red2.rbegin(), TPixel(89, 59));
}
