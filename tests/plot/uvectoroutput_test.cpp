#include "plot/uvectoroutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPathStroker>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plot/uerrors.h"
#include "plot/uline.h"
#include "plot/usscene.h"
#include "plot/utextcache.h"

namespace {

// What a painter handed to the recording device, in the painter's coordinates.
struct TDrawn {
    enum TKind { Path, Rects, Ellipse, Words, Other };
    TKind Kind = Other;
    QPainterPath Shape;
    int Count = 0;
    QPen Pen;
    QBrush Brush;
    QFont Font;
    QString Text;
    QPointF At;
};

// Keeps every shape as it was given, with the pen, brush and font it was given with.
class TRecordingEngine : public QPaintEngine {
public:
    TRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<TDrawn> Drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Note(TDrawn::Other); }
    void drawPath(const QPainterPath& Path) override { Note(TDrawn::Path, Path); }
    void drawRects(const QRectF* Rects, int Count) override {
        QPainterPath shape;
        for (int i = 0; i < Count; ++i)
            shape.addRect(Rects[i]);
        Note(TDrawn::Rects, shape, Count);
    }
    void drawRects(const QRect* Rects, int Count) override {
        QPainterPath shape;
        for (int i = 0; i < Count; ++i)
            shape.addRect(QRectF(Rects[i]));
        Note(TDrawn::Rects, shape, Count);
    }
    void drawEllipse(const QRectF& Box) override {
        QPainterPath shape;
        shape.addEllipse(Box);
        Note(TDrawn::Ellipse, shape);
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Note(TDrawn::Other); }
    void drawLines(const QLineF*, int) override { Note(TDrawn::Other); }
    void drawPoints(const QPointF*, int) override { Note(TDrawn::Other); }
    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        TDrawn& drawn = Note(TDrawn::Words);
        drawn.Text = Item.text();
        drawn.At = At;
    }

private:
    TDrawn& Note(TDrawn::TKind Kind, const QPainterPath& Shape = {}, int Count = 1) {
        TDrawn& d = Drawn.emplace_back();
        d.Kind = Kind;
        d.Shape = Shape;
        d.Count = Count;
        d.Pen = painter()->pen();
        d.Brush = painter()->brush();
        d.Font = painter()->font();
        return d;
    }
};

// A vector paint device of its own: what is painted on it stays as shapes, not pixels.
class TRecording : public QPaintDevice {
public:
    TRecording(int Width, int Height, int Dpi = 96) : FWidth(Width), FHeight(Height), FDpi(Dpi) {}
    ~TRecording() override = default;

    QPaintEngine* paintEngine() const override { return &FEngine; }
    const std::vector<TDrawn>& Drawn() const { return FEngine.Drawn; }

protected:
    int metric(PaintDeviceMetric Metric) const override {
        switch (Metric) {
            case PdmWidth:
                return FWidth;
            case PdmHeight:
                return FHeight;
            case PdmWidthMM:
                return FWidth * 254 / (10 * FDpi);
            case PdmHeightMM:
                return FHeight * 254 / (10 * FDpi);
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return FDpi;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    int FWidth;
    int FHeight;
    int FDpi;
    mutable TRecordingEngine FEngine;
};

// A vector device and a bitmap device of the same size, each drawing black on white, that
// take the same calls.
struct TBoth {
    explicit TBoth(int Width = 120, int Height = 80, int Dpi = 96)
        : Recording(Width, Height, Dpi), Bitmap(Width, Height) {
        Painter.begin(&Recording);
        Vector = std::make_unique<TVectorOutput>(&Painter, Width, Height);
        Bitmap.SetBrushColor(White);
        Bitmap.Clear();
    }
    ~TBoth() {
        Vector.reset();
        Painter.end();
    }
    void Each(const std::function<void(TBaseOutput&)>& Action) {
        Action(*Vector);
        Action(Bitmap);
    }
    void Line(int X1, int Y1, int X2, int Y2) {
        Each([&](TBaseOutput& Out) {
            Out.MoveTo(X1, Y1);
            Out.LineTo(X2, Y2);
        });
    }
    // Everything the vector device drew, once it has handed it to the painter.
    const std::vector<TDrawn>& Drawn() {
        Vector->Flush();
        return Recording.Drawn();
    }

    TRecording Recording;
    QPainter Painter;
    std::unique_ptr<TVectorOutput> Vector;
    TBitmapOutput Bitmap;
};

const std::vector<TDrawn> None;

std::vector<TDrawn> OfKind(const std::vector<TDrawn>& Drawn, TDrawn::TKind Kind) {
    std::vector<TDrawn> found;
    for (const TDrawn& d : Drawn) {
        if (d.Kind == Kind)
            found.push_back(d);
    }
    return found;
}

// The pixels whose centres lie inside Area.
TPixels PixelsInside(const QPainterPath& Area) {
    TPixels inside;
    const QRect box = Area.boundingRect().toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (Area.contains(QPointF(x + 0.5, y + 0.5)))
                inside.insert({x, y});
        }
    }
    return inside;
}

// The pixels under the drawn shapes, of one colour or of any: those inside a filled shape and
// those the strokes cover when they are Width pixels wide. A stroke a little wider than the
// pen's pixel shows what lies within a tenth of a pixel of it, the vector device's precision.
TPixels CoveredPixels(const std::vector<TDrawn>& Drawn, double Width = 1,
                      std::optional<QColor> Color = std::nullopt) {
    TPixels covered;
    for (const TDrawn& d : Drawn) {
        if (d.Kind == TDrawn::Words || d.Kind == TDrawn::Other)
            continue;
        if (d.Pen.style() != Qt::NoPen && (!Color || d.Pen.color() == *Color)) {
            QPen pen = d.Pen;
            pen.setWidthF(Width);
            covered.merge(PixelsInside(QPainterPathStroker(pen).createStroke(d.Shape)));
        }
        if (d.Brush.style() != Qt::NoBrush && (!Color || d.Brush.color() == *Color))
            covered.merge(PixelsInside(d.Shape));
    }
    return covered;
}

// Width of the strokes that must cover every pixel of the bitmap's lines.
constexpr double Tolerant = 1.2;

// The pixels, and every pixel next to one of them.
TPixels Widened(const TPixels& Pixels) {
    TPixels wide;
    for (const auto& [x, y] : Pixels) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                wide.insert({x + dx, y + dy});
        }
    }
    return wide;
}

bool Within(const TPixels& Part, const TPixels& Whole) {
    return std::includes(Whole.begin(), Whole.end(), Part.begin(), Part.end());
}

std::string Describe(const TPixels& Pixels) {
    std::string text;
    for (const auto& [x, y] : Pixels)
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

// The painter draws the shapes of the vector device on an image, aliased, in order.
QImage Rasterised(const std::vector<TDrawn>& Drawn, QSize Size) {
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const TDrawn& d : Drawn) {
        painter.setPen(d.Pen);
        painter.setBrush(d.Brush);
        if (d.Kind == TDrawn::Words) {
            painter.setFont(d.Font);
            painter.drawText(d.At, d.Text);
        } else {
            painter.drawPath(d.Shape);
        }
    }
    return image;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Lines

// A line is a stroke through the centres of the pixels the bitmap fills, from the edge of
// its first pixel to the edge of the pixel it leaves out: level, upright and diagonal lines
// cover exactly the bitmap's pixels, others those pixels and at most their neighbours.
TEST(VectorOutput, SolidLinesCoverThePixelsOfTheBitmap) {
    struct TCase {
        QPoint From, To;
        bool Exact;
    };
    const std::vector<TCase> cases = {
        {{5, 5}, {45, 5}, true},    {{5, 5}, {5, 45}, true},   {{45, 40}, {5, 40}, true},
        {{5, 45}, {5, 5}, true},    {{5, 5}, {35, 35}, true},  {{40, 5}, {10, 35}, true},
        {{5, 5}, {6, 5}, true},     {{5, 5}, {6, 6}, true},    {{5, 5}, {45, 17}, false},
        {{10, 5}, {14, 45}, false}, {{40, 5}, {8, 30}, false}, {{30, 40}, {31, 2}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Describe({{c.From.x(), c.From.y()}, {c.To.x(), c.To.y()}}));
        TBoth both;
        both.Line(c.From.x(), c.From.y(), c.To.x(), c.To.y());
        const std::vector<TDrawn>& drawn = both.Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(drawn[0].Kind, TDrawn::Path);
        EXPECT_EQ(drawn[0].Pen.widthF(), 1);
        EXPECT_EQ(drawn[0].Pen.color(), QColor(Qt::black));
        const TPixels bitmap = PaintedPixels(both.Bitmap);
        const TPixels vector = CoveredPixels(drawn);
        if (c.Exact) {
            EXPECT_EQ(vector, bitmap) << Describe(vector) << "\n" << Describe(bitmap);
        } else {
            EXPECT_TRUE(Within(bitmap, CoveredPixels(drawn, Tolerant))) << Describe(vector) << "\n"
                                                                        << Describe(bitmap);
            EXPECT_TRUE(Within(vector, Widened(bitmap))) << Describe(vector);
        }
        EXPECT_EQ(both.Vector->PenPos(), both.Bitmap.PenPos());
    }
}

// A curve of many segments is one path with a corner at every point, not pixels or
// rectangles; Area's corner is added like the bitmap's.
TEST(VectorOutput, APolylineIsOnePathWithACornerAtEveryPoint) {
    TBoth both(400, 200);
    both.Each([](TBaseOutput& Out) {
        Out.SetArea({10, 20, 390, 180});
        Out.MoveTo(0, 50);
        for (int i = 1; i <= 100; ++i)
            Out.LineTo(3 * i, 50 + (i % 2 ? 37 : -41) + i % 7);
    });
    const std::vector<TDrawn>& drawn = both.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    const QPainterPath& path = drawn[0].Shape;
    ASSERT_EQ(path.elementCount(), 101);
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    for (int i = 1; i < 100; ++i) {
        ASSERT_TRUE(path.elementAt(i).isLineTo());
        EXPECT_EQ(QPointF(path.elementAt(i)),
                  QPointF(10 + 3 * i + 0.5, 70 + (i % 2 ? 37 : -41) + i % 7 + 0.5))
            << i;
    }
    EXPECT_TRUE(Within(PaintedPixels(both.Bitmap), CoveredPixels(drawn, Tolerant)));
}

// Every run of a patterned line is a stroke of its own where the bitmap draws it, and each
// LineTo starts the pattern afresh; the 10000-pixel stop holds as on the bitmap.
TEST(VectorOutput, DashesAndDotsLieWhereTheBitmapPutsThem) {
    struct TCase {
        int32_t Style;
        QPoint From, To;
        bool Exact;
    };
    const std::vector<TCase> cases = {
        {LineDash, {0, 0}, {40, 0}, true},          {LineDash, {10, 0}, {10, 40}, true},
        {LineDot, {3, 7}, {100, 7}, true},          {LineDashDot, {110, 70}, {5, 70}, true},
        {LineDashDotDot, {50, 2}, {50, 77}, true},  {LineDash, {2, 3}, {90, 70}, false},
        {LineDashDotDot, {100, 3}, {9, 60}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Style);
        TBoth both;
        both.Each([&](TBaseOutput& Out) { Out.SetLineStyle(c.Style); });
        both.Line(c.From.x(), c.From.y(), c.To.x(), c.To.y());
        const TPixels bitmap = PaintedPixels(both.Bitmap);
        const TPixels vector = CoveredPixels(both.Drawn());
        if (c.Exact) {
            EXPECT_EQ(vector, bitmap) << Describe(vector) << "\n" << Describe(bitmap);
        } else {
            EXPECT_TRUE(Within(bitmap, CoveredPixels(both.Drawn(), Tolerant)));
            EXPECT_TRUE(Within(vector, Widened(bitmap)));
        }
        EXPECT_EQ(both.Vector->PenPos(), both.Bitmap.PenPos());
    }

    // The runs of a dashed 40-pixel line: 0–15 and 20–35, each its own stroke.
    TBoth dashed;
    dashed.Each([](TBaseOutput& Out) { Out.SetLineStyle(LineDash); });
    dashed.Line(0, 0, 40, 0);
    const QPainterPath& runs = dashed.Drawn().at(0).Shape;
    ASSERT_EQ(runs.elementCount(), 4);
    EXPECT_EQ(QPointF(runs.elementAt(0)), QPointF(0, 0.5));
    EXPECT_EQ(QPointF(runs.elementAt(1)), QPointF(15, 0.5));
    EXPECT_TRUE(runs.elementAt(2).isMoveTo());
    EXPECT_EQ(QPointF(runs.elementAt(2)), QPointF(20, 0.5));
    EXPECT_EQ(QPointF(runs.elementAt(3)), QPointF(35, 0.5));

    // Two 10-pixel segments in a row both begin with a drawn run.
    TBoth twice;
    twice.Each([](TBaseOutput& Out) {
        Out.SetLineStyle(LineDash);
        Out.MoveTo(0, 5);
        Out.LineTo(10, 5);
        Out.LineTo(20, 5);
    });
    EXPECT_EQ(CoveredPixels(twice.Drawn()), PaintedPixels(twice.Bitmap));
    EXPECT_EQ(CoveredPixels(twice.Drawn()).size(), 20u);

    // More than 10000 pixels to the right: nothing, the pen left where it was.
    TBoth far;
    far.Each([](TBaseOutput& Out) { Out.SetLineStyle(LineDot); });
    far.Line(0, 10, 10050, 10);
    EXPECT_TRUE(far.Drawn().empty());
    EXPECT_EQ(far.Vector->PenPos(), far.Bitmap.PenPos());
}

// A segment running far off the canvas is cut a pixel beyond its edge, and one that misses
// the canvas is left out, so that no coordinate far outside the picture is written.
TEST(VectorOutput, LinesAreCutAtTheCanvasEdge) {
    TBoth both(100, 50);
    both.Each([](TBaseOutput& Out) {
        Out.MoveTo(10, 10);
        Out.LineTo(2000000000, 30);
        Out.MoveTo(-500, -500);
        Out.LineTo(-10, 400);
        Out.MoveTo(50, -1000000);
        Out.LineTo(50, 1000000);
    });
    const std::vector<TDrawn>& drawn = both.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    const QRectF bounds = drawn[0].Shape.boundingRect();
    EXPECT_GE(bounds.left(), -1.5);
    EXPECT_GE(bounds.top(), -1.5);
    EXPECT_LE(bounds.right(), 101.5);
    EXPECT_LE(bounds.bottom(), 51.5);
    // Two strokes: the one to the far right and the upright one; the third misses.
    int moves = 0;
    for (int i = 0; i < drawn[0].Shape.elementCount(); ++i)
        moves += drawn[0].Shape.elementAt(i).isMoveTo();
    EXPECT_EQ(moves, 2);
    const TPixels bitmap = PaintedPixels(both.Bitmap);
    const TPixels vector = CoveredPixels(drawn);
    TPixels onCanvas;
    for (const TPixel& p : vector) {
        if (p.first >= 0 && p.first < 100 && p.second >= 0 && p.second < 50)
            onCanvas.insert(p);
    }
    EXPECT_TRUE(Within(bitmap, CoveredPixels(drawn, Tolerant)));
    EXPECT_TRUE(Within(onCanvas, Widened(bitmap)));
}

// ---------------------------------------------------------------------------------------
// Fills, figures and text

TEST(VectorOutput, FillsAreRectanglesOfTheBitmapsPixels) {
    TBoth both(200, 150);
    both.Each([](TBaseOutput& Out) {
        Out.SetArea({50, 50, 150, 100});
        Out.SetBrushColor(Yellow);
        Out.Clear();
        Out.FillRect({0, 0, 10, 5}, Red);
        // Cut at the canvas; nothing of an empty one.
        Out.FillRect({120, 90, 400, 400}, Blue);
        Out.FillRect({5, 5, 5, 9}, Green);
    });
    const std::vector<TDrawn>& drawn = both.Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].Shape, [] {
        QPainterPath Area;
        Area.addRect(50, 50, 100, 50);
        return Area;
    }());
    EXPECT_EQ(drawn[0].Brush.color(), ToQColor(Yellow));
    EXPECT_EQ(drawn[0].Pen.style(), Qt::NoPen);
    EXPECT_EQ(drawn[1].Shape.boundingRect(), QRectF(50, 50, 10, 5));
    EXPECT_EQ(drawn[1].Brush.color(), ToQColor(Red));
    EXPECT_EQ(drawn[2].Shape.boundingRect(), QRectF(170, 140, 30, 10));
    // As on a canvas, the last fill colour is the brush colour now.
    EXPECT_EQ(both.Vector->GetBrushColor(), both.Bitmap.GetBrushColor());
    EXPECT_EQ(Rasterised(drawn, {200, 150}), both.Bitmap.Bitmap());
}

// Shapes of a colour are drawn in one go, an earlier group of the colour taking a shape only
// when nothing drawn since overlaps it: the picture is the bitmap's, however they are grouped.
TEST(VectorOutput, GroupsByColorWithoutChangingWhatCoversWhat) {
    TBoth both(100, 40);
    both.Each([](TBaseOutput& Out) {
        Out.FillRect({0, 0, 10, 10}, Red);
        Out.FillRect({20, 0, 30, 10}, Blue);
        Out.FillRect({40, 0, 50, 10}, Red);  // joins the first red
        Out.FillRect({25, 5, 35, 15}, Red);  // covers blue: after it
        Out.SetPenColor(Blue);
        Out.MoveTo(0, 20);
        Out.LineTo(99, 20);
        Out.SetPenColor(Green);
        Out.MoveTo(0, 30);
        Out.LineTo(99, 30);
        Out.SetPenColor(Blue);
        Out.MoveTo(0, 35);
        Out.LineTo(99, 35);  // joins the first blue line
        Out.MoveTo(50, 0);
        Out.LineTo(50, 39);  // crosses green: after it
    });
    const std::vector<TDrawn>& drawn = both.Drawn();
    std::vector<std::pair<TDrawn::TKind, int>> groups;
    for (const TDrawn& d : drawn)
        groups.push_back({d.Kind, d.Shape.elementCount()});
    const std::vector<std::pair<TDrawn::TKind, int>> expected = {
        {TDrawn::Rects, 10}, {TDrawn::Rects, 5}, {TDrawn::Rects, 5},
        {TDrawn::Path, 4},   {TDrawn::Path, 2},  {TDrawn::Path, 2},
    };
    EXPECT_EQ(groups, expected);
    EXPECT_EQ(drawn[2].Brush.color(), ToQColor(Red));
    const QImage picture = Rasterised(drawn, {100, 40});
    for (const QPoint p : {QPoint(27, 7), QPoint(22, 2), QPoint(50, 30), QPoint(20, 30),
                           QPoint(45, 5), QPoint(60, 35)})
        EXPECT_EQ(picture.pixel(p), both.Bitmap.Bitmap().pixel(p)) << p.x() << "," << p.y();
}

// Text is measured as the bitmap measures it and drawn at the same top-left corner, in a font
// whose size the painter's resolution turns into the same pixels; a solid brush fills its box.
TEST(VectorOutput, TextIsMeasuredAndPlacedAsOnTheBitmap) {
    for (const int dpi : {96, 1200}) {
        SCOPED_TRACE(dpi);
        TBoth both(200, 100, dpi);
        QFont font = both.Bitmap.GetFont() ? *both.Bitmap.GetFont() : QFont();
        font.setPointSize(11);
        both.Each([&](TBaseOutput& Out) {
            Out.SetArea({10, 20, 190, 90});
            Out.SetFont(font);
            Out.SetFontColor(Maroon);
            Out.SetBrushColor(Silver);
            Out.TextOut(3, 4, QStringLiteral("Physical 23"));
        });
        const int width = both.Bitmap.TextWidth(QStringLiteral("Physical 23"));
        const int height = both.Bitmap.TextHeight(QStringLiteral("Physical 23"));
        EXPECT_EQ(both.Vector->TextWidth(QStringLiteral("Physical 23")), width);
        EXPECT_EQ(both.Vector->TextHeight(QStringLiteral("Physical 23")), height);
        const std::vector<TDrawn>& drawn = both.Drawn();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].Shape.boundingRect(), QRectF(13, 24, width, height));
        EXPECT_EQ(drawn[0].Brush.color(), ToQColor(Silver));
        ASSERT_EQ(drawn[1].Kind, TDrawn::Words);
        EXPECT_EQ(drawn[1].Text, QStringLiteral("Physical 23"));
        EXPECT_EQ(drawn[1].Pen.color(), ToQColor(Maroon));
        // The ascent as the bitmap device measures it, on an image.
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter measure(&image);
        TTextCache text;
        text.UseFont(measure, font, QFont::PreferAntialias, QFont::PreferVerticalHinting);
        EXPECT_EQ(drawn[1].At, QPointF(13, 24 + text.Ascent()));
        // 11 points at 96 dots per inch are so many pixels whatever the painter's resolution.
        EXPECT_NEAR(drawn[1].Font.pointSizeF() * dpi / 72, 11.0 * 96 / 72, 1e-9);
    }
}

// Markers: a circle is an ellipse through the centres of its box's edge pixels, a square
// outline a closed path, a filled triangle one shape filled with the brush and outlined with
// the pen; each covers what the bitmap fills. The circle's pixels are the painter's own, a
// pixel either way.
TEST(VectorOutput, MarkersAreShapesOverTheBitmapsPixels) {
    TBoth both(120, 60);
    both.Each([](TBaseOutput& Out) {
        Out.SetPenColor(Green);
        DrawMarker(&Out, 20, 20, MarkerCircle, 5);
        Out.SetPenColor(Red);
        DrawMarker(&Out, 50, 20, MarkerSquare, 4);
        DrawMarker(&Out, 80, 20, MarkerDiamond, 4);
        Out.SetBrushStyle(BrushSolid);
        Out.SetBrushColor(Blue);
        DrawMarker(&Out, 20, 45, MarkerTriangleUp, 6);
        DrawMarker(&Out, 50, 45, MarkerFilledSquare, 3);
    });
    const std::vector<TDrawn>& drawn = both.Drawn();
    const std::vector<TDrawn> ellipses = OfKind(drawn, TDrawn::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].Shape.boundingRect(), QRectF(15.5, 15.5, 9, 9));
    EXPECT_EQ(ellipses[0].Pen.color(), ToQColor(Green));

    const std::vector<TDrawn> paths = OfKind(drawn, TDrawn::Path);
    ASSERT_EQ(paths.size(), 2u);
    // The square and the diamond, each closed where it began.
    const QPainterPath& outlines = paths[0].Shape;
    ASSERT_EQ(outlines.elementCount(), 10);
    EXPECT_EQ(QPointF(outlines.elementAt(0)), QPointF(46.5, 16.5));
    EXPECT_EQ(QPointF(outlines.elementAt(4)), QPointF(46.5, 16.5));
    // The triangle: filled blue, outlined red, through its corner pixels' centres.
    EXPECT_EQ(paths[1].Brush.color(), ToQColor(Blue));
    EXPECT_EQ(paths[1].Pen.color(), ToQColor(Red));
    EXPECT_EQ(paths[1].Shape.boundingRect(), QRectF(14.5, 39.5, 12, 12));

    const TPixels redPixels = PixelsOf(both.Bitmap, Red);
    EXPECT_TRUE(Within(redPixels, CoveredPixels(drawn, Tolerant, ToQColor(Red))));
    EXPECT_TRUE(Within(CoveredPixels(drawn, 1, ToQColor(Red)), Widened(redPixels)));
    // The bitmap fills the triangle's inside up to its corners' pixel edges, the vector device
    // to their centres, where the outline covers the rest.
    const TPixels inside = PixelsOf(both.Bitmap, Blue);
    EXPECT_TRUE(Within(inside, CoveredPixels(drawn, Tolerant)));
    TPixels triangle = inside;
    triangle.insert(redPixels.begin(), redPixels.end());
    EXPECT_TRUE(Within(CoveredPixels(drawn, 1, ToQColor(Blue)), triangle));
    const TPixels circle = PixelsOf(both.Bitmap, Green);
    EXPECT_TRUE(Within(circle, Widened(CoveredPixels(drawn, 1, ToQColor(Green)))));
    EXPECT_TRUE(Within(CoveredPixels(drawn, 1, ToQColor(Green)), Widened(circle)));
}

// ---------------------------------------------------------------------------------------
// The device's state and a whole picture

// The canvas state answers as the bitmap device's does after the same calls, the colours a
// fill, an ellipse and a text leave behind included.
TEST(VectorOutput, CanvasStateAnswersAsTheBitmapDevices) {
    TBoth both;
    const auto same = [&](const char* After) {
        SCOPED_TRACE(After);
        EXPECT_EQ(both.Vector->GetPenColor(), both.Bitmap.GetPenColor());
        EXPECT_EQ(both.Vector->GetBrushColor(), both.Bitmap.GetBrushColor());
        EXPECT_EQ(both.Vector->LineStyle(), both.Bitmap.LineStyle());
        EXPECT_EQ(both.Vector->BrushStyle(), both.Bitmap.BrushStyle());
        EXPECT_EQ(*both.Vector->GetFont(), *both.Bitmap.GetFont());
        EXPECT_EQ(both.Vector->PixelScale(), 1);
    };
    // The bitmap device was cleared with a white brush, which a new vector device has too.
    same("start");
    both.Each([](TBaseOutput& Out) { Out.FillRect({1, 1, 5, 5}, Teal); });
    same("a fill");
    both.Each([](TBaseOutput& Out) {
        Out.SetPenColor(Olive);
        Out.SetLineStyle(7);
        Out.Ellipse(10, 10, 30, 30);
    });
    same("an ellipse");
    both.Each([](TBaseOutput& Out) {
        Out.SetBrushStyle(BrushClear);
        QFont font = *Out.GetFont();
        font.setBold(true);
        Out.SetFont(font);
        Out.TextOut(5, 5, QStringLiteral("x"));
    });
    same("a text");
    EXPECT_THROW(both.Vector->SetPixelScale(0), EOutofRange);
}

// A plot with axes and a curve with markers, drawn by both devices: the vector device's
// shapes lie over the bitmap's lines in the same colours, and nowhere the bitmap left blank.
TEST(VectorOutput, AWholePictureMatchesTheBitmaps) {
    TStdScene scene;
    scene.SetWorldWindow(0, -1, 20, 1);
    TLine curve;
    curve.LineColor = Red;
    curve.MarkerColor = Blue;
    curve.MarkerStyle = MarkerDiagonalCross;
    curve.MarkerSize = 3;
    for (int i = 0; i <= 40; ++i)
        curve.Points().Add(i / 2.0, std::sin(i / 3.0), 1);
    scene.Drawers.Add(&curve);
    TBoth both(320, 200);
    ASSERT_TRUE(scene.RenderPicture(*both.Vector, 320, 200));
    ASSERT_TRUE(scene.RenderPicture(both.Bitmap, 320, 200));
    const std::vector<TDrawn>& drawn = both.Drawn();
    EXPECT_TRUE(OfKind(drawn, TDrawn::Other).empty());
    // A few groups of shapes, not one shape per pixel of a line.
    EXPECT_LT(drawn.size(), 40u);
    EXPECT_GT(OfKind(drawn, TDrawn::Words).size(), 10u);

    const TPixels painted = PaintedPixels(both.Bitmap);
    for (const TColor color : {Red, Blue}) {
        SCOPED_TRACE(color);
        const TPixels bitmap = PixelsOf(both.Bitmap, color);
        EXPECT_GT(bitmap.size(), 200u);
        EXPECT_TRUE(Within(bitmap, CoveredPixels(drawn, Tolerant, ToQColor(color))));
        EXPECT_TRUE(Within(CoveredPixels(drawn, 1, ToQColor(color)), Widened(painted)));
    }
}
