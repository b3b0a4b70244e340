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
    QImage copy = Image;
    copy.setDevicePixelRatio(1);
    return copy.scaled(copy.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage Plain(const QImage& Image) {
    QImage copy = Image;
    copy.setDevicePixelRatio(1);
    return copy;
}

using TDrawing = std::function<void(TBaseOutput&)>;

QImage Drawn(const TDrawing& Draw, int Scale, int Width = 120, int Height = 80) {
    TBitmapOutput out(Width, Height, Scale);
    out.SetBrushColor(White);
    out.Clear();
    out.SetPenColor(Black);
    Draw(out);
    return out.Bitmap();
}

// The rows from the first to the last that hold a pixel of neither White nor Background.
int InkHeight(const QImage& Image) {
    int top = Image.height(), bottom = -1;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) != Rgb(White)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

}  // namespace

// What the device rasterises itself (lines of every slope and style, fills, the area's
// offset) comes out as the scale-1 picture blown up, pixel for pixel.
TEST(PixelScale, OwnLinesAndFillsAreTheScaleOnePictureBlownUp) {
    struct TCase {
        const char* Name;
        TDrawing Draw;
    };
    const std::vector<TCase> cases{
        {"solid lines of all slopes",
         [](TBaseOutput& Out) {
             for (const QPoint& end : {QPoint(110, 10), QPoint(110, 70), QPoint(60, 79),
                                       QPoint(3, 75), QPoint(100, 41)}) {
                 Out.MoveTo(60, 40);
                 Out.LineTo(end.x(), end.y());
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
    for (const TCase& c : cases) {
        const QImage one = Drawn(c.Draw, 1);
        for (int scale : {2, 3}) {
            SCOPED_TRACE(std::string(c.Name) + " at scale " + std::to_string(scale));
            const QImage fine = Plain(Drawn(c.Draw, scale));
            ASSERT_EQ(fine.size(), one.size() * scale);
            EXPECT_TRUE(Differences(fine, Blown(one, scale)).empty());
        }
    }
}

// Figures that the painter draws (ellipses, arcs, filled triangles) keep their place and
// are drawn with a pen one drawer pixel wide: the inked device pixels of either picture lie
// within one device pixel of ink in the other, but for a few where a filled edge rounds
// the other way.
TEST(PixelScale, PainterFiguresMatchTheScaleOnePictureWithinAPixel) {
    const TDrawing draw = [](TBaseOutput& Out) {
        Out.Ellipse(10, 10, 50, 40);
        Out.Arc(60, 10, 110, 70, 110, 40, 60, 40);
        Out.SetBrushStyle(BrushSolid);
        Out.SetBrushColor(Blue);
        Out.FillTriangle(10, 75, 40, 50, 55, 78);
    };
    const QImage big = Blown(Drawn(draw, 1), 2);
    const QImage fine = Plain(Drawn(draw, 2));
    const auto inked = [](const QImage& Image, int X, int Y) {
        return X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height() &&
               Image.pixel(X, Y) != Rgb(White);
    };
    const auto strays = [&](const QImage& A, const QImage& B) {
        int count = 0;
        for (int y = 0; y < A.height(); ++y) {
            for (int x = 0; x < A.width(); ++x) {
                if (!inked(A, x, y))
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = inked(B, x + dx, y + dy);
                count += !near;
            }
        }
        return count;
    };
    int ink = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            ink += inked(big, x, y);
    ASSERT_GT(ink, 1000);
    EXPECT_LT(strays(fine, big), ink / 50);
    EXPECT_LT(strays(big, fine), ink / 50);
    // The triangle's inside is filled at both scales.
    EXPECT_EQ(fine.pixel(2 * 38, 2 * 70), Rgb(Blue));
    // The ellipse's left edge at its middle row is two device pixels wide, as its pen is one
    // drawer pixel wide.
    int dark = 0;
    for (int x = 16; x < 26; ++x)
        dark += fine.pixel(x, 50) == Rgb(Black);
    EXPECT_EQ(dark, 2);
}

// Sizes, positions and text metrics stay in drawers' pixels; text is drawn in a font twice
// as fine, so its glyphs are twice as tall but not blocks of 2 × 2.
TEST(PixelScale, TextIsMeasuredAsAtScaleOneAndDrawnFiner) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    TBitmapOutput one(120, 40);
    TBitmapOutput two(120, 40, 2);
    for (TBitmapOutput* out : {&one, &two}) {
        out->SetFont(font);
        out->SetBrushStyle(BrushClear);
        out->TextOut(5, 5, QStringLiteral("Dec 2025"));
    }
    EXPECT_EQ(two.TextWidth(QStringLiteral("Dec 2025")), one.TextWidth(QStringLiteral("Dec 2025")));
    EXPECT_EQ(two.TextHeight(QStringLiteral("Dec 2025")),
              one.TextHeight(QStringLiteral("Dec 2025")));
    EXPECT_EQ(two.Width(), 120);
    EXPECT_EQ(two.Bitmap().size(), QSize(240, 80));
    EXPECT_EQ(two.Bitmap().devicePixelRatio(), 2);

    const int oneHeight = InkHeight(one.Bitmap());
    const int twoHeight = InkHeight(Plain(two.Bitmap()));
    ASSERT_GT(oneHeight, 5);
    EXPECT_NEAR(twoHeight, 2 * oneHeight, 2);
    // Somewhere a 2 × 2 block of the text holds more than one shade.
    const QImage fine = Plain(two.Bitmap());
    bool finer = false;
    for (int y = 0; y + 1 < fine.height() && !finer; y += 2) {
        for (int x = 0; x + 1 < fine.width() && !finer; x += 2) {
            const QRgb p = fine.pixel(x, y);
            finer = fine.pixel(x + 1, y) != p || fine.pixel(x, y + 1) != p ||
                    fine.pixel(x + 1, y + 1) != p;
        }
    }
    EXPECT_TRUE(finer);
}

TEST(PixelScale, ANewScaleKeepsTheSizeAndStateAndRefusesOthers) {
    TBitmapOutput out(30, 20);
    out.SetPenColor(Red);
    out.SetBrushColor(Blue);
    out.MoveTo(0, 5);
    out.SetPixelScale(3);
    EXPECT_EQ(out.PixelScale(), 3);
    EXPECT_EQ(out.Width(), 30);
    EXPECT_EQ(out.Bitmap().size(), QSize(90, 60));
    out.LineTo(10, 5);
    EXPECT_EQ(PixelsOf(out, Red).size(), 10u * 9u);
    EXPECT_EQ(out.GetBrushColor(), Blue);
    out.SetSize(40, 10);
    EXPECT_EQ(out.Bitmap().size(), QSize(120, 30));
    for (int bad : {0, -1, MaxPixelScale + 1}) {
        ExpectThrowsWith<EOutofRange>([&] { out.SetPixelScale(bad); }, "Out of range!");
        ExpectThrowsWith<EOutofRange>([&] { TBitmapOutput other(5, 5, bad); }, "Out of range!");
    }
    EXPECT_EQ(out.PixelScale(), 3);
    EXPECT_EQ(out.Bitmap().size(), QSize(120, 30));
}

// A scaled picture copied onto a painter of the same ratio lands at drawer positions, one
// device pixel for one.
TEST(PixelScale, CopiesLandAtDrawerPositionsOnAPainterOfTheSameRatio) {
    TBitmapOutput source(40, 30, 2);
    source.SetBrushColor(White);
    source.Clear();
    source.FillRect({10, 10, 20, 15}, Red);
    QImage screen(100 * 2, 60 * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        source.CopyToCanvas({30, 20, 20, 10}, painter, 5, 5);
    }
    const QImage shown = Plain(screen);
    // Source block (5, 5) .. (25, 15) goes to (30, 20); its red part (10, 10) .. (20, 15)
    // lands at (35, 25) .. (45, 30), in device pixels twice that.
    TPixels red2;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == Rgb(Red))
                red2.insert({x, y});
    ASSERT_EQ(red2.size(), 20u * 10u);
    EXPECT_EQ(*red2.begin(), TPixel(70, 50));
    EXPECT_EQ(*red2.rbegin(), TPixel(89, 59));
}
