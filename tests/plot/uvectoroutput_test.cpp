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
        QPainterPath Shape;
        for (int I = 0; I < Count; ++I)
            Shape.addRect(Rects[I]);
        Note(TDrawn::Rects, Shape, Count);
    }
    void drawRects(const QRect* Rects, int Count) override {
        QPainterPath Shape;
        for (int I = 0; I < Count; ++I)
            Shape.addRect(QRectF(Rects[I]));
        Note(TDrawn::Rects, Shape, Count);
    }
    void drawEllipse(const QRectF& Box) override {
        QPainterPath Shape;
        Shape.addEllipse(Box);
        Note(TDrawn::Ellipse, Shape);
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Note(TDrawn::Other); }
    void drawLines(const QLineF*, int) override { Note(TDrawn::Other); }
    void drawPoints(const QPointF*, int) override { Note(TDrawn::Other); }
    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        TDrawn& Drawn = Note(TDrawn::Words);
        Drawn.Text = Item.text();
        Drawn.At = At;
    }

private:
    TDrawn& Note(TDrawn::TKind Kind, const QPainterPath& Shape = {}, int Count = 1) {
        TDrawn& D = Drawn.emplace_back();
        D.Kind = Kind;
        D.Shape = Shape;
        D.Count = Count;
        D.Pen = painter()->pen();
        D.Brush = painter()->brush();
        D.Font = painter()->font();
        return D;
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
    std::vector<TDrawn> Found;
    for (const TDrawn& D : Drawn) {
        if (D.Kind == Kind)
            Found.push_back(D);
    }
    return Found;
}

// The pixels whose centres lie inside Area.
TPixels PixelsInside(const QPainterPath& Area) {
    TPixels Inside;
    const QRect Box = Area.boundingRect().toAlignedRect();
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X) {
            if (Area.contains(QPointF(X + 0.5, Y + 0.5)))
                Inside.insert({X, Y});
        }
    }
    return Inside;
}

// The pixels under the drawn shapes, of one colour or of any: those inside a filled shape and
// those the strokes cover when they are Width pixels wide. A stroke a little wider than the
// pen's pixel shows what lies within a tenth of a pixel of it, the vector device's precision.
TPixels CoveredPixels(const std::vector<TDrawn>& Drawn, double Width = 1,
                      std::optional<QColor> Colour = std::nullopt) {
    TPixels Covered;
    for (const TDrawn& D : Drawn) {
        if (D.Kind == TDrawn::Words || D.Kind == TDrawn::Other)
            continue;
        if (D.Pen.style() != Qt::NoPen && (!Colour || D.Pen.color() == *Colour)) {
            QPen Pen = D.Pen;
            Pen.setWidthF(Width);
            Covered.merge(PixelsInside(QPainterPathStroker(Pen).createStroke(D.Shape)));
        }
        if (D.Brush.style() != Qt::NoBrush && (!Colour || D.Brush.color() == *Colour))
            Covered.merge(PixelsInside(D.Shape));
    }
    return Covered;
}

// Width of the strokes that must cover every pixel of the bitmap's lines.
constexpr double Tolerant = 1.2;

// The pixels, and every pixel next to one of them.
TPixels Widened(const TPixels& Pixels) {
    TPixels Wide;
    for (const auto& [X, Y] : Pixels) {
        for (int Dy = -1; Dy <= 1; ++Dy) {
            for (int Dx = -1; Dx <= 1; ++Dx)
                Wide.insert({X + Dx, Y + Dy});
        }
    }
    return Wide;
}

bool Within(const TPixels& Part, const TPixels& Whole) {
    return std::includes(Whole.begin(), Whole.end(), Part.begin(), Part.end());
}

std::string Describe(const TPixels& Pixels) {
    std::string Text;
    for (const auto& [X, Y] : Pixels)
        Text += "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
    return Text;
}

// The painter draws the shapes of the vector device on an image, aliased, in order.
QImage Rasterised(const std::vector<TDrawn>& Drawn, QSize Size) {
    QImage Image(Size, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    for (const TDrawn& D : Drawn) {
        Painter.setPen(D.Pen);
        Painter.setBrush(D.Brush);
        if (D.Kind == TDrawn::Words) {
            Painter.setFont(D.Font);
            Painter.drawText(D.At, D.Text);
        } else {
            Painter.drawPath(D.Shape);
        }
    }
    return Image;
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
    const std::vector<TCase> Cases = {
        {{5, 5}, {45, 5}, true},    {{5, 5}, {5, 45}, true},   {{45, 40}, {5, 40}, true},
        {{5, 45}, {5, 5}, true},    {{5, 5}, {35, 35}, true},  {{40, 5}, {10, 35}, true},
        {{5, 5}, {6, 5}, true},     {{5, 5}, {6, 6}, true},    {{5, 5}, {45, 17}, false},
        {{10, 5}, {14, 45}, false}, {{40, 5}, {8, 30}, false}, {{30, 40}, {31, 2}, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(Describe({{C.From.x(), C.From.y()}, {C.To.x(), C.To.y()}}));
        TBoth Both;
        Both.Line(C.From.x(), C.From.y(), C.To.x(), C.To.y());
        const std::vector<TDrawn>& Drawn = Both.Drawn();
        ASSERT_EQ(Drawn.size(), 1u);
        ASSERT_EQ(Drawn[0].Kind, TDrawn::Path);
        EXPECT_EQ(Drawn[0].Pen.widthF(), 1);
        EXPECT_EQ(Drawn[0].Pen.color(), QColor(Qt::black));
        const TPixels Bitmap = PaintedPixels(Both.Bitmap);
        const TPixels Vector = CoveredPixels(Drawn);
        if (C.Exact) {
            EXPECT_EQ(Vector, Bitmap) << Describe(Vector) << "\n" << Describe(Bitmap);
        } else {
            EXPECT_TRUE(Within(Bitmap, CoveredPixels(Drawn, Tolerant))) << Describe(Vector) << "\n"
                                                                        << Describe(Bitmap);
            EXPECT_TRUE(Within(Vector, Widened(Bitmap))) << Describe(Vector);
        }
        EXPECT_EQ(Both.Vector->PenPos(), Both.Bitmap.PenPos());
    }
}

// A curve of many segments is one path with a corner at every point, not pixels or
// rectangles; Area's corner is added like the bitmap's.
TEST(VectorOutput, APolylineIsOnePathWithACornerAtEveryPoint) {
    TBoth Both(400, 200);
    Both.Each([](TBaseOutput& Out) {
        Out.SetArea({10, 20, 390, 180});
        Out.MoveTo(0, 50);
        for (int I = 1; I <= 100; ++I)
            Out.LineTo(3 * I, 50 + (I % 2 ? 37 : -41) + I % 7);
    });
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    ASSERT_EQ(Drawn.size(), 1u);
    const QPainterPath& Path = Drawn[0].Shape;
    ASSERT_EQ(Path.elementCount(), 101);
    EXPECT_TRUE(Path.elementAt(0).isMoveTo());
    for (int I = 1; I < 100; ++I) {
        ASSERT_TRUE(Path.elementAt(I).isLineTo());
        EXPECT_EQ(QPointF(Path.elementAt(I)),
                  QPointF(10 + 3 * I + 0.5, 70 + (I % 2 ? 37 : -41) + I % 7 + 0.5))
            << I;
    }
    EXPECT_TRUE(Within(PaintedPixels(Both.Bitmap), CoveredPixels(Drawn, Tolerant)));
}

// Every run of a patterned line is a stroke of its own where the bitmap draws it, and each
// LineTo starts the pattern afresh; the 10000-pixel stop holds as on the bitmap.
TEST(VectorOutput, DashesAndDotsLieWhereTheBitmapPutsThem) {
    struct TCase {
        int32_t Style;
        QPoint From, To;
        bool Exact;
    };
    const std::vector<TCase> Cases = {
        {LineDash, {0, 0}, {40, 0}, true},          {LineDash, {10, 0}, {10, 40}, true},
        {LineDot, {3, 7}, {100, 7}, true},          {LineDashDot, {110, 70}, {5, 70}, true},
        {LineDashDotDot, {50, 2}, {50, 77}, true},  {LineDash, {2, 3}, {90, 70}, false},
        {LineDashDotDot, {100, 3}, {9, 60}, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Style);
        TBoth Both;
        Both.Each([&](TBaseOutput& Out) { Out.SetLineStyle(C.Style); });
        Both.Line(C.From.x(), C.From.y(), C.To.x(), C.To.y());
        const TPixels Bitmap = PaintedPixels(Both.Bitmap);
        const TPixels Vector = CoveredPixels(Both.Drawn());
        if (C.Exact) {
            EXPECT_EQ(Vector, Bitmap) << Describe(Vector) << "\n" << Describe(Bitmap);
        } else {
            EXPECT_TRUE(Within(Bitmap, CoveredPixels(Both.Drawn(), Tolerant)));
            EXPECT_TRUE(Within(Vector, Widened(Bitmap)));
        }
        EXPECT_EQ(Both.Vector->PenPos(), Both.Bitmap.PenPos());
    }

    // The runs of a dashed 40-pixel line: 0–15 and 20–35, each its own stroke.
    TBoth Dashed;
    Dashed.Each([](TBaseOutput& Out) { Out.SetLineStyle(LineDash); });
    Dashed.Line(0, 0, 40, 0);
    const QPainterPath& Runs = Dashed.Drawn().at(0).Shape;
    ASSERT_EQ(Runs.elementCount(), 4);
    EXPECT_EQ(QPointF(Runs.elementAt(0)), QPointF(0, 0.5));
    EXPECT_EQ(QPointF(Runs.elementAt(1)), QPointF(15, 0.5));
    EXPECT_TRUE(Runs.elementAt(2).isMoveTo());
    EXPECT_EQ(QPointF(Runs.elementAt(2)), QPointF(20, 0.5));
    EXPECT_EQ(QPointF(Runs.elementAt(3)), QPointF(35, 0.5));

    // Two 10-pixel segments in a row both begin with a drawn run.
    TBoth Twice;
    Twice.Each([](TBaseOutput& Out) {
        Out.SetLineStyle(LineDash);
        Out.MoveTo(0, 5);
        Out.LineTo(10, 5);
        Out.LineTo(20, 5);
    });
    EXPECT_EQ(CoveredPixels(Twice.Drawn()), PaintedPixels(Twice.Bitmap));
    EXPECT_EQ(CoveredPixels(Twice.Drawn()).size(), 20u);

    // More than 10000 pixels to the right: nothing, the pen left where it was.
    TBoth Far;
    Far.Each([](TBaseOutput& Out) { Out.SetLineStyle(LineDot); });
    Far.Line(0, 10, 10050, 10);
    EXPECT_TRUE(Far.Drawn().empty());
    EXPECT_EQ(Far.Vector->PenPos(), Far.Bitmap.PenPos());
}

// A segment running far off the canvas is cut a pixel beyond its edge, and one that misses
// the canvas is left out, so that no coordinate far outside the picture is written.
TEST(VectorOutput, LinesAreCutAtTheCanvasEdge) {
    TBoth Both(100, 50);
    Both.Each([](TBaseOutput& Out) {
        Out.MoveTo(10, 10);
        Out.LineTo(2000000000, 30);
        Out.MoveTo(-500, -500);
        Out.LineTo(-10, 400);
        Out.MoveTo(50, -1000000);
        Out.LineTo(50, 1000000);
    });
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    ASSERT_EQ(Drawn.size(), 1u);
    const QRectF Bounds = Drawn[0].Shape.boundingRect();
    EXPECT_GE(Bounds.left(), -1.5);
    EXPECT_GE(Bounds.top(), -1.5);
    EXPECT_LE(Bounds.right(), 101.5);
    EXPECT_LE(Bounds.bottom(), 51.5);
    // Two strokes: the one to the far right and the upright one; the third misses.
    int Moves = 0;
    for (int I = 0; I < Drawn[0].Shape.elementCount(); ++I)
        Moves += Drawn[0].Shape.elementAt(I).isMoveTo();
    EXPECT_EQ(Moves, 2);
    const TPixels Bitmap = PaintedPixels(Both.Bitmap);
    const TPixels Vector = CoveredPixels(Drawn);
    TPixels OnCanvas;
    for (const TPixel& P : Vector) {
        if (P.first >= 0 && P.first < 100 && P.second >= 0 && P.second < 50)
            OnCanvas.insert(P);
    }
    EXPECT_TRUE(Within(Bitmap, CoveredPixels(Drawn, Tolerant)));
    EXPECT_TRUE(Within(OnCanvas, Widened(Bitmap)));
}

// ---------------------------------------------------------------------------------------
// Fills, figures and text

TEST(VectorOutput, FillsAreRectanglesOfTheBitmapsPixels) {
    TBoth Both(200, 150);
    Both.Each([](TBaseOutput& Out) {
        Out.SetArea({50, 50, 150, 100});
        Out.SetBrushColor(Yellow);
        Out.Clear();
        Out.FillRect({0, 0, 10, 5}, Red);
        // Cut at the canvas; nothing of an empty one.
        Out.FillRect({120, 90, 400, 400}, Blue);
        Out.FillRect({5, 5, 5, 9}, Green);
    });
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    ASSERT_EQ(Drawn.size(), 3u);
    EXPECT_EQ(Drawn[0].Shape, [] {
        QPainterPath Area;
        Area.addRect(50, 50, 100, 50);
        return Area;
    }());
    EXPECT_EQ(Drawn[0].Brush.color(), ToQColor(Yellow));
    EXPECT_EQ(Drawn[0].Pen.style(), Qt::NoPen);
    EXPECT_EQ(Drawn[1].Shape.boundingRect(), QRectF(50, 50, 10, 5));
    EXPECT_EQ(Drawn[1].Brush.color(), ToQColor(Red));
    EXPECT_EQ(Drawn[2].Shape.boundingRect(), QRectF(170, 140, 30, 10));
    // As on a canvas, the last fill colour is the brush colour now.
    EXPECT_EQ(Both.Vector->GetBrushColor(), Both.Bitmap.GetBrushColor());
    EXPECT_EQ(Rasterised(Drawn, {200, 150}), Both.Bitmap.Bitmap());
}

// Shapes of a colour are drawn in one go, an earlier group of the colour taking a shape only
// when nothing drawn since overlaps it: the picture is the bitmap's, however they are grouped.
TEST(VectorOutput, GroupsByColourWithoutChangingWhatCoversWhat) {
    TBoth Both(100, 40);
    Both.Each([](TBaseOutput& Out) {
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
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    std::vector<std::pair<TDrawn::TKind, int>> Groups;
    for (const TDrawn& D : Drawn)
        Groups.push_back({D.Kind, D.Shape.elementCount()});
    const std::vector<std::pair<TDrawn::TKind, int>> Expected = {
        {TDrawn::Rects, 10}, {TDrawn::Rects, 5}, {TDrawn::Rects, 5},
        {TDrawn::Path, 4},   {TDrawn::Path, 2},  {TDrawn::Path, 2},
    };
    EXPECT_EQ(Groups, Expected);
    EXPECT_EQ(Drawn[2].Brush.color(), ToQColor(Red));
    const QImage Picture = Rasterised(Drawn, {100, 40});
    for (const QPoint P : {QPoint(27, 7), QPoint(22, 2), QPoint(50, 30), QPoint(20, 30),
                           QPoint(45, 5), QPoint(60, 35)})
        EXPECT_EQ(Picture.pixel(P), Both.Bitmap.Bitmap().pixel(P)) << P.x() << "," << P.y();
}

// Text is measured as the bitmap measures it and drawn at the same top-left corner, in a font
// whose size the painter's resolution turns into the same pixels; a solid brush fills its box.
TEST(VectorOutput, TextIsMeasuredAndPlacedAsOnTheBitmap) {
    for (const int Dpi : {96, 1200}) {
        SCOPED_TRACE(Dpi);
        TBoth Both(200, 100, Dpi);
        QFont Font = Both.Bitmap.GetFont() ? *Both.Bitmap.GetFont() : QFont();
        Font.setPointSize(11);
        Both.Each([&](TBaseOutput& Out) {
            Out.SetArea({10, 20, 190, 90});
            Out.SetFont(Font);
            Out.SetFontColor(Maroon);
            Out.SetBrushColor(Silver);
            Out.TextOut(3, 4, QStringLiteral("Physical 23"));
        });
        const int Width = Both.Bitmap.TextWidth(QStringLiteral("Physical 23"));
        const int Height = Both.Bitmap.TextHeight(QStringLiteral("Physical 23"));
        EXPECT_EQ(Both.Vector->TextWidth(QStringLiteral("Physical 23")), Width);
        EXPECT_EQ(Both.Vector->TextHeight(QStringLiteral("Physical 23")), Height);
        const std::vector<TDrawn>& Drawn = Both.Drawn();
        ASSERT_EQ(Drawn.size(), 2u);
        EXPECT_EQ(Drawn[0].Shape.boundingRect(), QRectF(13, 24, Width, Height));
        EXPECT_EQ(Drawn[0].Brush.color(), ToQColor(Silver));
        ASSERT_EQ(Drawn[1].Kind, TDrawn::Words);
        EXPECT_EQ(Drawn[1].Text, QStringLiteral("Physical 23"));
        EXPECT_EQ(Drawn[1].Pen.color(), ToQColor(Maroon));
        // The ascent as the bitmap device measures it, on an image.
        QImage Image(1, 1, QImage::Format_RGB32);
        QPainter Measure(&Image);
        TTextCache Text;
        Text.UseFont(Measure, Font, QFont::PreferAntialias, QFont::PreferVerticalHinting);
        EXPECT_EQ(Drawn[1].At, QPointF(13, 24 + Text.Ascent()));
        // 11 points at 96 dots per inch are so many pixels whatever the painter's resolution.
        EXPECT_NEAR(Drawn[1].Font.pointSizeF() * Dpi / 72, 11.0 * 96 / 72, 1e-9);
    }
}

// Markers: a circle is an ellipse through the centres of its box's edge pixels, a square
// outline a closed path, a filled triangle one shape filled with the brush and outlined with
// the pen; each covers what the bitmap fills. The circle's pixels are the painter's own, a
// pixel either way.
TEST(VectorOutput, MarkersAreShapesOverTheBitmapsPixels) {
    TBoth Both(120, 60);
    Both.Each([](TBaseOutput& Out) {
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
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    const std::vector<TDrawn> Ellipses = OfKind(Drawn, TDrawn::Ellipse);
    ASSERT_EQ(Ellipses.size(), 1u);
    EXPECT_EQ(Ellipses[0].Shape.boundingRect(), QRectF(15.5, 15.5, 9, 9));
    EXPECT_EQ(Ellipses[0].Pen.color(), ToQColor(Green));

    const std::vector<TDrawn> Paths = OfKind(Drawn, TDrawn::Path);
    ASSERT_EQ(Paths.size(), 2u);
    // The square and the diamond, each closed where it began.
    const QPainterPath& Outlines = Paths[0].Shape;
    ASSERT_EQ(Outlines.elementCount(), 10);
    EXPECT_EQ(QPointF(Outlines.elementAt(0)), QPointF(46.5, 16.5));
    EXPECT_EQ(QPointF(Outlines.elementAt(4)), QPointF(46.5, 16.5));
    // The triangle: filled blue, outlined red, through its corner pixels' centres.
    EXPECT_EQ(Paths[1].Brush.color(), ToQColor(Blue));
    EXPECT_EQ(Paths[1].Pen.color(), ToQColor(Red));
    EXPECT_EQ(Paths[1].Shape.boundingRect(), QRectF(14.5, 39.5, 12, 12));

    const TPixels RedPixels = PixelsOf(Both.Bitmap, Red);
    EXPECT_TRUE(Within(RedPixels, CoveredPixels(Drawn, Tolerant, ToQColor(Red))));
    EXPECT_TRUE(Within(CoveredPixels(Drawn, 1, ToQColor(Red)), Widened(RedPixels)));
    // The bitmap fills the triangle's inside up to its corners' pixel edges, the vector device
    // to their centres, where the outline covers the rest.
    const TPixels Inside = PixelsOf(Both.Bitmap, Blue);
    EXPECT_TRUE(Within(Inside, CoveredPixels(Drawn, Tolerant)));
    TPixels Triangle = Inside;
    Triangle.insert(RedPixels.begin(), RedPixels.end());
    EXPECT_TRUE(Within(CoveredPixels(Drawn, 1, ToQColor(Blue)), Triangle));
    const TPixels Circle = PixelsOf(Both.Bitmap, Green);
    EXPECT_TRUE(Within(Circle, Widened(CoveredPixels(Drawn, 1, ToQColor(Green)))));
    EXPECT_TRUE(Within(CoveredPixels(Drawn, 1, ToQColor(Green)), Widened(Circle)));
}

// ---------------------------------------------------------------------------------------
// The device's state and a whole picture

// The canvas state answers as the bitmap device's does after the same calls, the colours a
// fill, an ellipse and a text leave behind included.
TEST(VectorOutput, CanvasStateAnswersAsTheBitmapDevices) {
    TBoth Both;
    const auto Same = [&](const char* After) {
        SCOPED_TRACE(After);
        EXPECT_EQ(Both.Vector->GetPenColor(), Both.Bitmap.GetPenColor());
        EXPECT_EQ(Both.Vector->GetBrushColor(), Both.Bitmap.GetBrushColor());
        EXPECT_EQ(Both.Vector->LineStyle(), Both.Bitmap.LineStyle());
        EXPECT_EQ(Both.Vector->BrushStyle(), Both.Bitmap.BrushStyle());
        EXPECT_EQ(*Both.Vector->GetFont(), *Both.Bitmap.GetFont());
        EXPECT_EQ(Both.Vector->PixelScale(), 1);
    };
    // The bitmap device was cleared with a white brush, which a new vector device has too.
    Same("start");
    Both.Each([](TBaseOutput& Out) { Out.FillRect({1, 1, 5, 5}, Teal); });
    Same("a fill");
    Both.Each([](TBaseOutput& Out) {
        Out.SetPenColor(Olive);
        Out.SetLineStyle(7);
        Out.Ellipse(10, 10, 30, 30);
    });
    Same("an ellipse");
    Both.Each([](TBaseOutput& Out) {
        Out.SetBrushStyle(BrushClear);
        QFont Font = *Out.GetFont();
        Font.setBold(true);
        Out.SetFont(Font);
        Out.TextOut(5, 5, QStringLiteral("x"));
    });
    Same("a text");
    EXPECT_THROW(Both.Vector->SetPixelScale(0), EOutofRange);
}

// A plot with axes and a curve with markers, drawn by both devices: the vector device's
// shapes lie over the bitmap's lines in the same colours, and nowhere the bitmap left blank.
TEST(VectorOutput, AWholePictureMatchesTheBitmaps) {
    TStdScene Scene;
    Scene.SetWorldWindow(0, -1, 20, 1);
    TLine Curve;
    Curve.LineColor = Red;
    Curve.MarkerColor = Blue;
    Curve.MarkerStyle = MarkerDiagonalCross;
    Curve.MarkerSize = 3;
    for (int I = 0; I <= 40; ++I)
        Curve.Points().Add(I / 2.0, std::sin(I / 3.0), 1);
    Scene.Drawers.Add(&Curve);
    TBoth Both(320, 200);
    ASSERT_TRUE(Scene.RenderPicture(*Both.Vector, 320, 200));
    ASSERT_TRUE(Scene.RenderPicture(Both.Bitmap, 320, 200));
    const std::vector<TDrawn>& Drawn = Both.Drawn();
    EXPECT_TRUE(OfKind(Drawn, TDrawn::Other).empty());
    // A few groups of shapes, not one shape per pixel of a line.
    EXPECT_LT(Drawn.size(), 40u);
    EXPECT_GT(OfKind(Drawn, TDrawn::Words).size(), 10u);

    const TPixels Painted = PaintedPixels(Both.Bitmap);
    for (const TColor Colour : {Red, Blue}) {
        SCOPED_TRACE(Colour);
        const TPixels Bitmap = PixelsOf(Both.Bitmap, Colour);
        EXPECT_GT(Bitmap.size(), 200u);
        EXPECT_TRUE(Within(Bitmap, CoveredPixels(Drawn, Tolerant, ToQColor(Colour))));
        EXPECT_TRUE(Within(CoveredPixels(Drawn, 1, ToQColor(Colour)), Widened(Painted)));
    }
}
