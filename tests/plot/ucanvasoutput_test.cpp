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
    TTestCanvas c;
    c.Out.FillRect({0, 0, 10, 10}, Red);
    // The bounds alone would miss a hole inside the box, so the count is checked too: 10 by 10
    // gives 100.
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Red)), QRect(0, 0, 10, 10));
    EXPECT_EQ(PixelsOf(c.Out, Red).size(), 100u);
}

TEST(CanvasFillRect, EmptyOrInvertedRectanglesPaintNothing) {
    TTestCanvas c;
    // In order: no width, no height, left beyond right, top beyond bottom. The inverted ones must
    // not be normalised into a filled box.
    for (const TRect& r :
         std::vector<TRect>{{5, 5, 5, 20}, {5, 5, 20, 5}, {20, 5, 10, 30}, {5, 30, 20, 10}}) {
        c.Out.FillRect(r, Red);
    }
    EXPECT_TRUE(PixelsOf(c.Out, Red).empty());
}

TEST(CanvasFillRect, HugeRectangleIsCutToTheCanvas) {
    TTestCanvas c(30, 20);
    c.Out.SetArea({10, 10, 30, 20});
    // With Area starting at (10, 10), adding the offset to INT_MAX would overflow an int32, so the
    // sum has to be limited. The 600 red pixels are the whole 30 by 20 canvas, including the part
    // left of and above Area: Area shifts a fill but does not clip it.
    c.Out.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Red);
    EXPECT_EQ(PixelsOf(c.Out, Red).size(), 600u);
}

TEST(CanvasFillRect, LeavesTheCanvasBrushInTheFillColor) {
    TTestCanvas c;
    c.Out.SetBrushColor(Green);
    c.Out.SetBrushStyle(BrushClear);
    c.Out.FillRect({0, 0, 10, 10}, Red);
    EXPECT_EQ(c.Out.GetBrushColor(), Red);
    // The qualified call reads the colour remembered by SetBrushColor, while the plain one reads
    // the brush of the canvas. FillRect changes only the latter, so the two differ from here on.
    EXPECT_EQ(c.Out.TBaseOutput::GetBrushColor(), Green);
    EXPECT_EQ(c.Out.BrushStyle(), BrushClear);
    // The canvas brush is still clear: a triangle is not filled; after SetBrushStyle(solid)
    // it is filled in the colour of the last fill.
    c.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    // At y = 23 the triangle reaches from x = 23 to x = 37, so (30, 23) lies well inside it and
    // shows the fill, not the outline.
    EXPECT_EQ(PixelAt(c.Out, 30, 23), White);
    c.Out.SetBrushStyle(BrushSolid);
    c.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(c.Out, 30, 23), Red);
}

// ---------------------------------------------------------------------------------------

TEST(CanvasArea, OffsetsDrawingButNotClear) {
    TTestCanvas c(200, 150);
    c.Out.SetArea({50, 50, 150, 100});
    c.Line(0, 0, 10, 0);
    // The string starts at x = 48: two blanks, ten pixels at 50 to 59, then blanks from the
    // excluded end at 60.
    EXPECT_EQ(RowOf(c.Out, 50, 48, 62), "..##########..");
    // PenPos answers in canvas coordinates, with the offset already added: (10, 0) becomes (60,
    // 50).
    EXPECT_EQ(c.Out.PenPos(), QPoint(60, 50));

    c.Out.FillRect({0, 10, 2, 12}, Red);
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Red)), QRect(50, 60, 2, 2));

    c.Out.SetBrushColor(Green);
    c.Out.Clear();
    // Area is already in canvas coordinates. If Clear added the offset again, the green would
    // start at (100, 100) instead of (50, 50).
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Green)), QRect(50, 50, 100, 50));
    EXPECT_EQ(PixelsOf(c.Out, Green).size(), 5000u);
    EXPECT_EQ(c.Out.GetBrushColor(), Green);
}

// With a solid brush the text's box is filled, which shows exactly where the text went.
TEST(CanvasArea, TextOutPutsTheTopLeftCornerAtThePoint) {
    TTestCanvas c(200, 150);
    c.Out.SetArea({50, 50, 150, 100});
    c.Out.SetBrushColor(Green);
    c.Out.SetBrushStyle(BrushSolid);
    c.Out.SetFontColor(Red);
    c.Out.TextOut(0, 0, "Hg");
    const int w = c.Out.TextWidth("Hg");
    const int h = c.Out.TextHeight("Hg");
    TPixels box = PixelsOf(c.Out, Green);
    // The glyphs and their antialiased edges: everything neither background nor box.
    TPixels glyphs = PaintedPixels(c.Out);
    for (const TPixel& p : box)
        glyphs.erase(p);
    // Glyph pixels replace box pixels, possibly along its border, so the bounds are taken from
    // both sets together.
    box.insert(glyphs.begin(), glyphs.end());
    EXPECT_EQ(BoundsOf(box), QRect(50, 50, w, h));
    EXPECT_FALSE(glyphs.empty());
    EXPECT_TRUE(BoundsOf(box).contains(BoundsOf(glyphs)));
}

// ---------------------------------------------------------------------------------------

TEST(CanvasFigures, EllipseSpansItsEndExclusiveBox) {
    TTestCanvas c;
    c.Out.SetBrushStyle(BrushSolid);
    c.Out.SetPenColor(Red);
    // The right and bottom edges are excluded, so the outline touches 0 and 9 on both axes.
    c.Out.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Red)), QRect(0, 0, 10, 10));
    EXPECT_EQ(PixelAt(c.Out, 5, 5), White);  // an outline only
    c.Out.SetArea({20, 30, 120, 80});
    c.Out.SetPenColor(Blue);
    c.Out.Ellipse(10, 0, 0, 10);  // corners in any order
    // Swapped x values 10 and 0 still give the box 0 to 10, which the Area offset (20, 30) moves
    // to x 20 to 29 and y 30 to 39.
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Blue)), QRect(20, 30, 10, 10));
}

TEST(CanvasFigures, EllipseLeavesTheCanvasBrushClear) {
    TTestCanvas c;
    c.Out.SetBrushColor(Green);
    c.Out.SetBrushStyle(BrushSolid);
    c.Out.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(c.Out.BrushStyle(), BrushSolid);
    // Ellipse clears the brush of the canvas but not the remembered style, so BrushStyle() still
    // says solid while this triangle stays unfilled. Callers have to set the style again before a
    // filled figure.
    c.Out.FillTriangle(20, 20, 40, 20, 30, 30);
    EXPECT_EQ(PixelAt(c.Out, 30, 23), White);
}

// Counter-clockwise from the first radial to the second.
TEST(CanvasFigures, ArcRunsCounterClockwise) {
    TTestCanvas c;
    // The first four numbers are the box, with its centre at (10, 10). The last four are two
    // points that give the radials: (20, 10) to the right and (10, 0) straight up. The bounds
    // below allow a pixel of rounding.
    c.Out.Arc(0, 0, 21, 21, 20, 10, 10, 0);  // from three to twelve o'clock
    const QRect quarterArc = BoundsOf(PixelsOf(c.Out, Black));
    EXPECT_GE(quarterArc.left(), 9);
    EXPECT_LE(quarterArc.bottom(), 11);
    EXPECT_GE(quarterArc.right(), 19);
    EXPECT_LE(quarterArc.top(), 1);

    TTestCanvas longArc;
    longArc.Out.Arc(0, 0, 21, 21, 10, 0, 20, 10);  // from twelve round to three o'clock
    // Swapping the radials draws the other three quarters, which touch all four sides of the box.
    // (17, 3) lies on the quarter left out, (3, 17) on the opposite one that is drawn.
    EXPECT_EQ(BoundsOf(PixelsOf(longArc.Out, Black)), QRect(0, 0, 21, 21));
    EXPECT_EQ(PixelAt(longArc.Out, 17, 3), White);
    EXPECT_EQ(PixelAt(longArc.Out, 3, 17), Black);
}

TEST(CanvasFigures, TriangleIsAClosedOutline) {
    TTestCanvas c;
    c.Out.Triangle(10, 10, 30, 10, 10, 30);
    const TPixels ink = PixelsOf(c.Out, Black);
    for (const auto& corner : TPixels{{10, 10}, {30, 10}, {10, 30}}) {
        EXPECT_TRUE(ink.count(corner)) << corner.first << ", " << corner.second;
    }
    // Each side takes 20 steps along its longer axis, the slanted one included, and leaves out its
    // end, where the next side starts: 3 * 20 = 60 with no corner counted twice.
    EXPECT_EQ(ink.size(), 60u);
    EXPECT_EQ(PixelAt(c.Out, 14, 14), White);
}

TEST(CanvasFigures, FillTriangleFillsWithTheBrushAndOutlinesWithThePen) {
    TTestCanvas c;
    c.Out.SetBrushColor(Green);
    c.Out.SetBrushStyle(BrushSolid);
    c.Out.SetPenColor(Red);
    c.Out.FillTriangle(10, 10, 30, 10, 10, 30);
    EXPECT_EQ(PixelsOf(c.Out, Red).size(), 60u);
    EXPECT_EQ(PixelAt(c.Out, 14, 14), Green);
    // The slanted side runs along x + y = 40, so (14, 14) with sum 28 is inside and (25, 25) with
    // sum 50 is outside.
    EXPECT_EQ(PixelAt(c.Out, 25, 25), White);
}

// ---------------------------------------------------------------------------------------

TEST(CanvasText, MetricsComeFromTheCanvasFont) {
    TBitmapOutput out(100, 50);
    QFont font("DejaVu Sans");
    font.setPointSize(10);
    out.SetFont(font);
    EXPECT_EQ(*out.GetFont(), font);
    // Point sizes become pixels through the resolution of the paint device, so the reference
    // metrics are made for the bitmap itself.
    const QFontMetrics metrics(font, &out.Bitmap());
    EXPECT_EQ(out.TextWidth("12.5"), metrics.horizontalAdvance("12.5"));
    EXPECT_EQ(out.TextHeight("12.5"), metrics.height());
    font.setPointSize(20);
    out.SetFont(font);
    // The metrics object still holds the 10 point values; changing the font afterwards does not
    // update it.
    EXPECT_GT(out.TextHeight("A"), metrics.height());
    EXPECT_GT(out.TextWidth("12.5"), metrics.horizontalAdvance("12.5"));
}

// Glyphs are drawn in FontColor, not in the pen colour, antialiased: every pixel is a shade
// between the white background and the font colour, and there is no box behind them when
// the brush is clear.
TEST(CanvasText, DrawsInShadesOfTheFontColor) {
    TTestCanvas c;
    c.Out.SetPenColor(Blue);
    c.Out.SetBrushStyle(BrushClear);
    c.Out.SetFontColor(0x000080);
    c.Out.TextOut(5, 5, "Wave 42");
    int strong = 0;
    // Green falls from 255 on the background to 0 under full ink, so a value below 64 means about
    // three quarters coverage or more. Without this count, a blank picture would pass the shade
    // checks below.
    for (int y = 0; y < c.Out.Bitmap().height(); ++y)
        for (int x = 0; x < c.Out.Bitmap().width(); ++x)
            strong += qGreen(c.Out.Bitmap().pixel(x, y)) < 64;
    EXPECT_GT(strong, 10);
    const QImage& image = c.Out.Bitmap();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // White blended with (128, 0, 0): green and blue alike, red halfway to white.
            const QRgb p = image.pixel(x, y);
            ASSERT_LE(std::abs(qGreen(p) - qBlue(p)), 1) << x << ", " << y;
            // Green loses 255 at full coverage and red only 127, so red drops by half of what
            // green drops. Green 55 has lost 200, which puts red at 255 - 100 = 155. The tolerance
            // absorbs rounding in the blend.
            ASSERT_LE(std::abs(qRed(p) - (255 - (255 - qGreen(p)) / 2)), 2) << x << ", " << y;
        }
    }
    // The pen is the pen again for the lines that follow.
    c.Line(0, 70, 10, 70);
    EXPECT_EQ(RowOf(c.Out, 70, 0, 10, Blue), std::string(10, '#'));
}

TEST(CanvasText, TextPartlyOffTheCanvas) {
    TTestCanvas c(60, 40);
    c.Out.SetBrushStyle(BrushClear);
    // Starting half the text's width left of the canvas leaves the second half of the letters
    // visible.
    c.Out.TextOut(-c.Out.TextWidth("MMMM") / 2, 10, "MMMM");
    EXPECT_FALSE(PixelsOf(c.Out, Black).empty());
    TTestCanvas gone(60, 40);
    gone.Out.TextOut(-2000000000, 10, "MMMM");
    gone.Out.TextOut(10, -2000000000, "MMMM");
    gone.Out.TextOut(2000000000, 2000000000, "MMMM");
    EXPECT_TRUE(PixelsOf(gone.Out, Black).empty());
}

// ---------------------------------------------------------------------------------------

struct CopyTest : ::testing::Test {
    // Every 10 by 10 tile gets a colour of its own, so a block copied from the wrong place shows
    // up. The two low bytes hold x and the third holds y; x stays at 190 or less and y at 140 or
    // less, so no byte carries into the next. The tile at (20, 30) is 0x1E1414.
    CopyTest() : Source(200, 150) {
        for (int y = 0; y < 150; y += 10) {
            for (int x = 0; x < 200; x += 10) {
                Source.FillRect({x, y, x + 10, y + 10}, TColor(x * 0x0101 + y * 0x010000));
            }
        }
    }
    QImage Blank() const {
        // A new QImage has undefined pixels, hence the fill. The format matches that of the bitmap
        // because comparing two QImages also compares their formats.
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    TBitmapOutput Source;
};

TEST_F(CopyTest, WholePicture) {
    QImage dest = Blank();
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&dest);
        Source.CopyToCanvas({0, 0, 200, 150}, painter, 0, 0);
    }
    EXPECT_EQ(dest, Source.Bitmap());
}

// The last two fields of the rectangle are a width and a height.
TEST_F(CopyTest, BlockGoesToTheRectanglesCorner) {
    QImage dest = Blank();
    {
        QPainter painter(&dest);
        Source.CopyToCanvas({10, 10, 20, 20}, painter, 0, 0);
    }
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            const QRgb expected =
                inside ? Source.Bitmap().pixel(x - 10, y - 10) : qRgb(255, 255, 255);
            ASSERT_EQ(dest.pixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(CopyTest, CopyFromAnotherDeviceAndFromItself) {
    TBitmapOutput dest(200, 150);
    dest.SetArea({50, 50, 100, 100});  // block copies ignore Area
    dest.CopyFrom({0, 0, 30, 20}, Source, 40, 30);
    EXPECT_EQ(dest.Bitmap().copy(0, 0, 30, 20), Source.Bitmap().copy(40, 30, 30, 20));
    EXPECT_EQ(PixelAt(dest, 30, 0), White);

    // Overlapping source and destination within one picture.
    const QImage before = Source.Bitmap().copy(0, 0, 50, 50);
    // Source and destination share 45 by 45 pixels. A plain copy from the top left onwards would
    // read pixels it had already replaced.
    Source.CopyFrom({5, 5, 50, 50}, Source, 0, 0);
    EXPECT_EQ(Source.Bitmap().copy(5, 5, 50, 50), before);
}

TEST_F(CopyTest, BlockReachingOutsideThePictureCopiesWhatIsThere) {
    QImage dest = Blank();
    {
        QPainter painter(&dest);
        // The block asks for x 180 to 229 and y -10 to 39. The picture has only x 180 to 199 and y
        // 0 to 39 of that, so 20 by 40 pixels arrive, and they land at (0, 10) rather than moving
        // up to the corner.
        Source.CopyToCanvas({0, 0, 50, 50}, painter, 180, -10);
    }
    EXPECT_EQ(dest.copy(0, 10, 20, 40), Source.Bitmap().copy(180, 0, 20, 40));
    // These two points correspond to source (180, -5) and (205, 10), both outside the picture, so
    // the destination keeps its white there.
    EXPECT_EQ(dest.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(dest.pixel(25, 20), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------------------------------

// A canvas device over somebody else's painter takes its colours as the canvas's own.
TEST(CanvasOutput, DrawsOnAPainterItDoesNotOwn) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(QColor(0, 0, 255));
    {
        TCanvasOutput out(&painter, 40, 30);
        EXPECT_EQ(out.GetPenColor(), Red);
        EXPECT_EQ(out.GetBrushColor(), Blue);
        EXPECT_EQ(out.TBaseOutput::GetPenColor(), 0u);
        EXPECT_EQ(out.TBaseOutput::GetBrushColor(), 0u);
        out.Clear();  // Area, in the canvas brush colour
        out.MoveTo(0, 0);
        out.LineTo(10, 0);
        out.SetPenColor(Green);
        out.MoveTo(0, 29);
        out.LineTo(40, 29);

        // Needs no fill, because the copy covers all 40 by 30 pixels.
        QImage copy(40, 30, QImage::Format_RGB32);
        QPainter copyPainter(&copy);
        out.CopyToCanvas({0, 0, 40, 30}, copyPainter, 0, 0);
        copyPainter.end();
        EXPECT_EQ(copy, image);
    }
    painter.end();
    EXPECT_EQ(image.pixel(5, 0), qRgb(255, 0, 0));
    // The excluded end of the red line, so it still shows the blue left by Clear.
    EXPECT_EQ(image.pixel(10, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 29), qRgb(0, 255, 0));
}

// ---------------------------------------------------------------------------------------

// One paint pass of the kind the panels make; text has a pass of its own.
void PaintPass(TBitmapOutput& Out, const QFont& Font) {
    // The tests create the device at this size already, so the call keeps the existing image
    // instead of making a new one.
    Out.SetSize(320, 200);
    Out.SetArea({0, 0, 320, 200});
    Out.SetBrushColor(0xF0F0F0);
    Out.Clear();
    Out.SetArea({10, 10, 310, 190});
    Out.SetFont(Font);
    for (int bar = 0; bar < 100; ++bar) {
        // FillRect leaves the brush of the canvas in its own colour, so the previous colour is
        // saved here and put back after each bar. Bars 0, 40 and 80 have no height and give empty
        // rectangles.
        const TColor remembered = Out.GetBrushColor();
        Out.SetBrushColor(TColor(bar * 0x020301));
        Out.FillRect({bar * 3, 100, bar * 3 + 3, 100 + bar % 40}, Out.GetBrushColor());
        Out.SetBrushColor(remembered);
    }
    const TColor colors[] = {Red, Green, Blue, 0x808080, 0x800080};
    const int32_t styles[] = {LineSolid, LineDash, LineDot, LineDashDot, LineDashDotDot, 7, -1};
    for (int line = 0; line < 15; ++line) {
        Out.SetPenColor(colors[line % 5]);
        // Styles 7 and -1 leave the pen as it is, and the previous round ended on a solid one, so
        // those polylines come out solid.
        Out.SetLineStyle(styles[line % 7]);
        Out.MoveTo(-20, line * 7);
        for (int x = 0; x < 400; x += 6)
            Out.LineTo(x, (line * 7 + x * (line - 7) / 11) % 200);
        // A far end to the left and upward, where a dashed segment has to stop early instead of
        // being walked run by run.
        Out.LineTo(-100000, -5000);
        // Markers outline their circles with a solid pen; a patterned outline would go
        // through Qt's dash stroker, which allocates.
        Out.SetLineStyle(LineSolid);
        Out.Ellipse(40, 40, 48, 48);
        Out.Triangle(60, 60, 66, 60, 63, 55);
        // Needed in every round, because the Ellipse above has left the canvas brush clear.
        Out.SetBrushStyle(BrushSolid);
        Out.FillTriangle(70, 60, 76, 60, 73, 55);
        Out.FillRect({80, 60, 84, 64}, Out.GetPenColor());
    }
    Out.SetLineStyle(LineSolid);
}

// Labels as a chart writes them: a few fonts, day numbers from a table and a month label
// rewritten in place in a buffer of its own.
void TextPass(TBitmapOutput& Out, const QFont& Small, const QFont& Large, QString& Month) {
    // The static strings are built during the first pass, so the counted second pass does not
    // allocate them.
    static const QStringList days = {"01", "02", "15", "28", "31"};
    static const QString title = QStringLiteral("Orvel - 17/05/1990");
    static const QString name = QString::fromUtf8("Sensibilit\u00e4t");
    // Antialiased text drawn over itself darkens its edges; each pass starts on white.
    Out.FillRect({0, 0, Out.Width(), Out.Height()}, White);
    // Must be set on each pass, as the previous one ended with a solid brush.
    Out.SetBrushStyle(BrushClear);
    for (int i = 0; i < 40; ++i) {
        Out.SetFont(i == 17 ? Large : Small);
        const QString& day = days[i % days.size()];
        Out.TextOut(i * 8 + (16 - Out.TextWidth(day)) / 4, 150, day);
    }
    for (const char* name : {"Jan", "Feb"}) {
        // Emptying with resize(0) keeps the buffer the caller reserved. "Jan 2024" takes 8 of its
        // 32 characters, so the appends need no new memory.
        Month.resize(0);
        Month.append(QLatin1String(name));
        Month.append(QLatin1String(" 2024"));
        Out.TextOut(40, 170, Month);
    }
    Out.SetBrushStyle(BrushSolid);
    Out.SetFont(Large);
    Out.TextOut(5, 5, title);
    Out.TextOut(200, 5, name);
}

TEST(CanvasPerformance, TextAllocatesNothingOnceItHasBeenDrawn) {
    TBitmapOutput out(320, 200);
    QFont small("DejaVu Sans");
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(10);
    QString month;
    month.reserve(32);
    TextPass(out, small, large, month);
    // A deep copy with its own pixels, made before counting starts. A plain QImage assignment
    // would share the data with the bitmap that the next pass draws on.
    const QImage first = out.Bitmap().copy();

    const TAllocationCount allocations;
    TextPass(out, small, large, month);
    // The count is read before the checks, so that comparing the images does not add to it.
    const long count = allocations.Count();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(out.Bitmap(), first);
}

TEST(CanvasPerformance, PaintingAllocatesNothingOnceColorsAreKnown) {
    TBitmapOutput out(320, 200);
    QImage screen(320, 200, QImage::Format_RGB32);
    QPainter screenPainter(&screen);
    QFont font("DejaVu Sans");
    font.setPointSize(8);
    // The first pass and copy let one-time allocations happen before counting; the second run
    // repeats the same colours, styles and sizes.
    PaintPass(out, font);
    out.CopyToCanvas({0, 0, 320, 200}, screenPainter, 0, 0);

    const TAllocationCount allocations;
    PaintPass(out, font);
    out.CopyToCanvas({0, 0, 320, 200}, screenPainter, 0, 0);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
