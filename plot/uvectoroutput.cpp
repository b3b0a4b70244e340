#include "plot/uvectoroutput.h"

#include "plot/ucanvasgeometry.h"

#include <QFontInfo>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

// Groups looked back over for one that a new shape may join; beyond them a shape starts a
// group of its own, which bounds the work per shape.
constexpr size_t LookBack = 64;

// The pixels from A to B, both included, as a rectangle.
QRect PixelBox(QPointF A, QPointF B) {
    const auto floorInt = [](double V) {
        return int(std::clamp(std::floor(V), double(std::numeric_limits<int>::min() / 2),
                              double(std::numeric_limits<int>::max() / 2)));
    };
    return QRect(QPoint(floorInt(std::min(A.x(), B.x())), floorInt(std::min(A.y(), B.y()))),
                 QPoint(floorInt(std::max(A.x(), B.x())), floorInt(std::max(A.y(), B.y()))));
}

constexpr QPointF Centre(0.5, 0.5);

// Half a step along the longer axis of the segment From→To, by which a line's stroke starts
// before its first pixel's centre and ends before its end pixel's centre: so it covers the
// pixels the bitmap fills along that axis, its end pixel left out. Taken to a tenth of a
// pixel, which no eye tells apart, so that a file need not write the thousandths.
QPointF HalfStep(QPointF From, QPointF To) {
    const double dx = To.x() - From.x();
    const double dy = To.y() - From.y();
    const double longer = std::max(std::abs(dx), std::abs(dy));
    if (longer == 0)
        return {};
    return {std::round(dx / longer * 5) / 10, std::round(dy / longer * 5) / 10};
}

// The stroke of a polyline through the centres of its pixels. One that comes back to its
// start is closed there, which leaves no corner out.
void AddPolyline(QPainterPath& Path, const QPolygonF& Points, QPointF Head, QPointF Tail) {
    const qsizetype last = Points.size() - 1;
    if (last > 2 && Points[last] == Points[0]) {
        Path.moveTo(Points[0] + Centre);
        for (qsizetype i = 1; i < last; ++i)
            Path.lineTo(Points[i] + Centre);
        Path.closeSubpath();
        return;
    }
    Path.moveTo(Head);
    for (qsizetype i = 1; i < last; ++i)
        Path.lineTo(Points[i] + Centre);
    Path.lineTo(Tail);
}

QPen LinePen(TColor Color, Qt::PenStyle Style) {
    return QPen(QBrush(ToQColor(Color)), 1, Style, Qt::FlatCap, Qt::RoundJoin);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Set-up and canvas state.

TVectorOutput::TVectorOutput(QPainter* Canvas, int32_t Width, int32_t Height)
    : TBaseOutput(Width, Height), FCanvas(Canvas), FMeasureImage(1, 1, QImage::Format_RGB32) {
    FMeasurePainter.begin(&FMeasureImage);
    FFont = FMeasurePainter.font();
    UseMeasureFont();
}

TVectorOutput::~TVectorOutput() {
    Flush();
    FMeasurePainter.end();
}

// The bitmap device's choice, so that every label measures as it does there.
void TVectorOutput::UseMeasureFont() {
    FText.UseFont(FMeasurePainter, FFont, QFont::PreferAntialias, QFont::PreferVerticalHinting);
}

TColor TVectorOutput::GetBrushColor() const {
    return FCanvasBrushColor;
}

void TVectorOutput::SetBrushColor(TColor Color) {
    TBaseOutput::SetBrushColor(Color);
    FCanvasBrushColor = Color;
}

TColor TVectorOutput::GetPenColor() const {
    return FCanvasPenColor;
}

void TVectorOutput::SetPenColor(TColor Color) {
    TBaseOutput::SetPenColor(Color);
    FCanvasPenColor = Color;
}

const QFont* TVectorOutput::GetFont() const {
    return &FFont;
}

void TVectorOutput::SetFont(const QFont& Font) {
    if (Font == FFont)
        return;
    FFont = Font;
    FFontIndex = -1;
    UseMeasureFont();
}

void TVectorOutput::SetBrushStyle(uint8_t Style) {
    TBaseOutput::SetBrushStyle(Style);
    if (Style == BrushSolid)
        FCanvasBrushSolid = true;
    else if (Style == BrushClear)
        FCanvasBrushSolid = false;
}

void TVectorOutput::SetLineStyle(int32_t Style) {
    TBaseOutput::SetLineStyle(Style);
    PenStyleOf(Style, FCanvasPenStyle);
}

// ---------------------------------------------------------------------------------------
// Gathering shapes.

QPoint TVectorOutput::Offset(int32_t X, int32_t Y) const {
    return {SaturateToInt32(int64_t(X) + Area().Left), SaturateToInt32(int64_t(Y) + Area().Top)};
}

bool TVectorOutput::Overlaps(const TGroup& Group, const QRect& Box) {
    if (!Group.Bounds.intersects(Box))
        return false;
    return std::any_of(Group.Boxes.begin(), Group.Boxes.end(),
                       [&Box](const QRect& Covered) { return Covered.intersects(Box); });
}

bool TVectorOutput::OverlapsAfter(size_t Group, const QRect& Box) const {
    return std::any_of(FGroups.begin() + std::ptrdiff_t(Group) + 1, FGroups.end(),
                       [&Box](const TGroup& Later) { return Overlaps(Later, Box); });
}

// The latest group of the style that nothing after it overlaps, or a new one at the end.
TVectorOutput::TGroup& TVectorOutput::GroupFor(const TStyle& Style, const QRect& Box) {
    FLineOpen = false;
    const size_t oldest = FGroups.size() > LookBack ? FGroups.size() - LookBack : 0;
    for (size_t i = FGroups.size(); i-- > oldest;) {
        TGroup& group = FGroups[i];
        if (group.Style == Style) {
            group.Boxes.push_back(Box);
            group.Bounds |= Box;
            return group;
        }
        if (Overlaps(group, Box))
            break;
    }
    TGroup& group = FGroups.emplace_back();
    group.Style = Style;
    group.Boxes.push_back(Box);
    group.Bounds = Box;
    return group;
}

// A segment of the canvas pen, end-exclusive, cut to the canvas with a pixel to spare: the
// painter's owner may show more than the canvas, and coordinates far outside it would only
// make the file larger. It continues the polyline gathered last when it starts at its end.
void TVectorOutput::AddSegment(QPoint From, QPoint To) {
    if (From == To || FCanvasPenStyle == Qt::NoPen)
        return;
    const QRectF box(-1, -1, Width() + 2.0, Height() + 2.0);
    const QPointF a(From);
    const double dx = double(To.x()) - From.x();
    const double dy = double(To.y()) - From.y();
    double enter = 0, leave = 1;
    if (!SegmentInside(box, a, dx, dy, enter, leave))
        return;
    const QPointF start = enter > 0 ? a + QPointF(dx, dy) * enter : a;
    const QPointF end = leave < 1 ? a + QPointF(dx, dy) * leave : QPointF(To);
    if (start == end)
        return;
    // A cut end stays where it was cut, outside the canvas.
    const QPointF tail = end + Centre - (leave < 1 ? QPointF() : HalfStep(start, end));
    const QRect covered = PixelBox(start, end);
    if (FLineOpen) {
        TGroup& group = FGroups[FOpenGroup];
        TLine& line = group.Lines.back();
        if (group.Style.Color == FCanvasPenColor && line.Open && enter == 0 &&
            line.Points.back() == a && !OverlapsAfter(FOpenGroup, covered)) {
            line.Points.append(end);
            line.Tail = tail;
            line.Open = leave == 1;
            group.Boxes.push_back(covered);
            group.Bounds |= covered;
            return;
        }
    }
    const QPointF head = start + Centre - (enter > 0 ? QPointF() : HalfStep(start, end));
    TGroup& group = GroupFor({TKind::Lines, FCanvasPenColor}, covered);
    group.Lines.push_back({QPolygonF{start, end}, head, tail, leave == 1});
    FLineOpen = true;
    FOpenGroup = size_t(&group - FGroups.data());
}

// End-exclusive, in canvas pixels, cut to the canvas.
void TVectorOutput::AddRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom,
                            TColor Color) {
    Left = std::max<int64_t>(Left, 0);
    Top = std::max<int64_t>(Top, 0);
    Right = std::min<int64_t>(Right, Width());
    Bottom = std::min<int64_t>(Bottom, Height());
    if (Right <= Left || Bottom <= Top)
        return;
    const QRect r(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
    GroupFor({TKind::Rects, Color}, r).Rects.push_back(r);
}

// The group for an outline of the canvas pen round Shape; null when it cannot be seen.
TVectorOutput::TGroup* TVectorOutput::OutlineGroup(const QRectF& Shape) {
    const QRect covered = Shape.adjusted(-1, -1, 1, 1).toAlignedRect();
    if (!covered.intersects(Canvas()) || FCanvasPenStyle == Qt::NoPen)
        return nullptr;
    return &GroupFor({TKind::Outlines, FCanvasPenColor, 0, FCanvasPenStyle}, covered);
}

int32_t TVectorOutput::FontIndex() {
    if (FFontIndex >= 0)
        return FFontIndex;
    const auto known = std::find(FFonts.begin(), FFonts.end(), FFont);
    FFontIndex = int32_t(known - FFonts.begin());
    if (known == FFonts.end())
        FFonts.push_back(FFont);
    return FFontIndex;
}

// ---------------------------------------------------------------------------------------
// Drawing operations.

void TVectorOutput::MoveTo(int32_t X, int32_t Y) {
    FPenPos = Offset(X, Y);
}

void TVectorOutput::LineTo(int32_t X, int32_t Y) {
    const QPoint e = Offset(X, Y);
    const std::span<const double> pattern = PatternOf(FCanvasPenStyle);
    if (pattern.empty()) {
        AddSegment(FPenPos, e);
        FPenPos = e;
        return;
    }
    const QRect shown = Canvas();
    TPatternWalk walk(pattern, QPoint(std::max(FPenPos.x(), 0), std::max(FPenPos.y(), 0)), e,
                      &shown);
    QPoint from, to;
    while (walk.Next(from, to))
        AddSegment(from, to);
    FPenPos = walk.PenPos();
}

void TVectorOutput::Clear() {
    FCanvasBrushSolid = true;
    AddRect(Area().Left, Area().Top, Area().Right, Area().Bottom, GetBrushColor());
}

void TVectorOutput::FillRect(const TRect& R, TColor Color) {
    // As on a canvas, the fill colour stays the canvas brush colour afterwards.
    FCanvasBrushColor = Color;
    AddRect(int64_t(R.Left) + Area().Left, int64_t(R.Top) + Area().Top,
            int64_t(R.Right) + Area().Left, int64_t(R.Bottom) + Area().Top, Color);
}

void TVectorOutput::CopyFrom(const TRect& R, const TBaseOutput& Source, int32_t XSrc,
                             int32_t YSrc) {
    Flush();
    Source.CopyToCanvas(R, *FCanvas, XSrc, YSrc);
}

namespace {

// The line through the centres of the pixels on the edge of the end-exclusive box from A to
// B, as the bitmap draws an ellipse's outline; empty for a box less than two pixels across.
QRectF OutlineBox(QPoint A, QPoint B) {
    const double left = std::min(A.x(), B.x());
    const double top = std::min(A.y(), B.y());
    const double width = std::abs(double(B.x()) - A.x()) - 1;
    const double height = std::abs(double(B.y()) - A.y()) - 1;
    if (width < 0 || height < 0)
        return {};
    return {left + 0.5, top + 0.5, width, height};
}

}  // namespace

void TVectorOutput::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SetPenColor(TBaseOutput::GetPenColor());
    FCanvasBrushSolid = false;
    const QRectF box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (box.isNull())
        return;
    if (TGroup* group = OutlineGroup(box))
        group->Ellipses.push_back(box);
}

void TVectorOutput::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                        int32_t X4, int32_t Y4) {
    SetPenColor(TBaseOutput::GetPenColor());
    const QRectF box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (box.isNull())
        return;
    double start = 0, span = 0;
    ArcAngles(box, QPointF(Offset(X3, Y3)) + Centre, QPointF(Offset(X4, Y4)) + Centre, start, span);
    if (TGroup* group = OutlineGroup(box)) {
        group->Path.arcMoveTo(box, start / 16);
        group->Path.arcTo(box, start / 16, span / 16);
    }
}

void TVectorOutput::Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                             int32_t Y3) {
    const QPoint p1 = Offset(X1, Y1), p2 = Offset(X2, Y2), p3 = Offset(X3, Y3);
    AddSegment(p1, p2);
    AddSegment(p2, p3);
    AddSegment(p3, p1);
}

// The inside and the outline run through the centres of the corner pixels: the outline over
// the inside's edge covers the pixels the bitmap fills.
void TVectorOutput::FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                 int32_t Y3) {
    if (!FCanvasBrushSolid) {
        Triangle(X1, Y1, X2, Y2, X3, Y3);
        return;
    }
    const QPolygonF corners{QPointF(Offset(X1, Y1)) + Centre, QPointF(Offset(X2, Y2)) + Centre,
                            QPointF(Offset(X3, Y3)) + Centre};
    const QRect covered = corners.boundingRect().adjusted(-1, -1, 1, 1).toAlignedRect();
    if (!covered.intersects(Canvas()))
        return;
    const Qt::PenStyle pen = FCanvasPenStyle == Qt::NoPen ? Qt::NoPen : Qt::SolidLine;
    TGroup& group = GroupFor({TKind::Shapes, FCanvasPenColor, FCanvasBrushColor, pen}, covered);
    group.Path.setFillRule(Qt::WindingFill);
    group.Path.addPolygon(corners);
    group.Path.closeSubpath();
}

int32_t TVectorOutput::TextWidth(const QString& Text) const {
    return FText.Width(Text);
}

int32_t TVectorOutput::TextHeight(const QString&) const {
    return FText.Height();
}

// As on a canvas: with a solid brush the text's box is filled with the brush colour first.
void TVectorOutput::TextOut(int32_t X, int32_t Y, const QString& Text) {
    const QPoint p = Offset(X, Y);
    const int height = FText.Height();
    if (Text.isEmpty() || p.x() >= Width() || p.y() >= TBaseOutput::Height() ||
        int64_t(p.y()) + height <= 0)
        return;
    const int textWide = FText.Width(Text);
    if (int64_t(p.x()) + textWide <= 0)
        return;
    if (FCanvasBrushSolid)
        AddRect(p.x(), p.y(), int64_t(p.x()) + textWide, int64_t(p.y()) + height,
                FCanvasBrushColor);
    const QRect covered(p.x(), p.y(), std::max(textWide, 1), std::max(height, 1));
    GroupFor({TKind::Texts, FontColor(), 0, Qt::SolidLine, FontIndex()}, covered)
        .Texts.push_back({QPointF(p.x(), p.y() + FText.Ascent()), Text});
}

// ---------------------------------------------------------------------------------------
// Handing the groups to the painter.

void TVectorOutput::Flush() {
    for (const TGroup& group : FGroups)
        DrawGroup(group);
    FGroups.clear();
    FLineOpen = false;
}

// The font as the painter is to draw it: the family that the measuring found, without hints,
// and a point size that the painter's resolution turns into the pixels measured.
QFont TVectorOutput::PainterFont(const QFont& Font) const {
    QFont drawn = Font;
    drawn.setFamilies({QFontInfo(Font).family()});
    drawn.setHintingPreference(QFont::PreferNoHinting);
    const int canvasDpi = FCanvas->device()->logicalDpiY();
    if (Font.pointSizeF() > 0 && canvasDpi > 0)
        drawn.setPointSizeF(Font.pointSizeF() * FMeasureImage.logicalDpiY() / canvasDpi);
    return drawn;
}

void TVectorOutput::DrawGroup(const TGroup& Group) {
    const TStyle& style = Group.Style;
    switch (style.Kind) {
        case TKind::Lines: {
            QPainterPath path;
            for (const TLine& line : Group.Lines)
                AddPolyline(path, line.Points, line.Head, line.Tail);
            FCanvas->setPen(LinePen(style.Color, Qt::SolidLine));
            FCanvas->setBrush(Qt::NoBrush);
            FCanvas->drawPath(path);
            break;
        }
        case TKind::Rects:
            FCanvas->setPen(Qt::NoPen);
            FCanvas->setBrush(ToQColor(style.Color));
            FCanvas->drawRects(Group.Rects.data(), int(Group.Rects.size()));
            break;
        case TKind::Texts:
            FCanvas->setPen(ToQColor(style.Color));
            FCanvas->setFont(PainterFont(FFonts[size_t(style.Font)]));
            for (const TText& text : Group.Texts)
                FCanvas->drawText(text.Baseline, text.Text);
            break;
        case TKind::Outlines:
            FCanvas->setPen(LinePen(style.Color, style.Pen));
            FCanvas->setBrush(Qt::NoBrush);
            if (!Group.Path.isEmpty())
                FCanvas->drawPath(Group.Path);
            for (const QRectF& box : Group.Ellipses)
                FCanvas->drawEllipse(box);
            break;
        case TKind::Shapes:
            FCanvas->setPen(style.Pen == Qt::NoPen ? QPen(Qt::NoPen)
                                                   : LinePen(style.Color, style.Pen));
            FCanvas->setBrush(ToQColor(style.Fill));
            FCanvas->drawPath(Group.Path);
            break;
    }
}
