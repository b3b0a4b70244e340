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
    const auto Floor = [](double V) {
        return int(std::clamp(std::floor(V), double(std::numeric_limits<int>::min() / 2),
                              double(std::numeric_limits<int>::max() / 2)));
    };
    return QRect(QPoint(Floor(std::min(A.x(), B.x())), Floor(std::min(A.y(), B.y()))),
                 QPoint(Floor(std::max(A.x(), B.x())), Floor(std::max(A.y(), B.y()))));
}

constexpr QPointF Centre(0.5, 0.5);

// Half a step along the longer axis of the segment From→To, by which a line's stroke starts
// before its first pixel's centre and ends before its end pixel's centre: so it covers the
// pixels the bitmap fills along that axis, its end pixel left out. Taken to a tenth of a
// pixel, which no eye tells apart, so that a file need not write the thousandths.
QPointF HalfStep(QPointF From, QPointF To) {
    const double Dx = To.x() - From.x();
    const double Dy = To.y() - From.y();
    const double Longer = std::max(std::abs(Dx), std::abs(Dy));
    if (Longer == 0)
        return {};
    return {std::round(Dx / Longer * 5) / 10, std::round(Dy / Longer * 5) / 10};
}

// The stroke of a polyline through the centres of its pixels. One that comes back to its
// start is closed there, which leaves no corner out.
void AddPolyline(QPainterPath& Path, const QPolygonF& Points, QPointF Head, QPointF Tail) {
    const qsizetype Last = Points.size() - 1;
    if (Last > 2 && Points[Last] == Points[0]) {
        Path.moveTo(Points[0] + Centre);
        for (qsizetype I = 1; I < Last; ++I)
            Path.lineTo(Points[I] + Centre);
        Path.closeSubpath();
        return;
    }
    Path.moveTo(Head);
    for (qsizetype I = 1; I < Last; ++I)
        Path.lineTo(Points[I] + Centre);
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
    const size_t Oldest = FGroups.size() > LookBack ? FGroups.size() - LookBack : 0;
    for (size_t I = FGroups.size(); I-- > Oldest;) {
        TGroup& Group = FGroups[I];
        if (Group.Style == Style) {
            Group.Boxes.push_back(Box);
            Group.Bounds |= Box;
            return Group;
        }
        if (Overlaps(Group, Box))
            break;
    }
    TGroup& Group = FGroups.emplace_back();
    Group.Style = Style;
    Group.Boxes.push_back(Box);
    Group.Bounds = Box;
    return Group;
}

// A segment of the canvas pen, end-exclusive, cut to the canvas with a pixel to spare: the
// painter's owner may show more than the canvas, and coordinates far outside it would only
// make the file larger. It continues the polyline gathered last when it starts at its end.
void TVectorOutput::AddSegment(QPoint From, QPoint To) {
    if (From == To || FCanvasPenStyle == Qt::NoPen)
        return;
    const QRectF Box(-1, -1, Width() + 2.0, Height() + 2.0);
    const QPointF A(From);
    const double Dx = double(To.x()) - From.x();
    const double Dy = double(To.y()) - From.y();
    double Enter = 0, Leave = 1;
    if (!SegmentInside(Box, A, Dx, Dy, Enter, Leave))
        return;
    const QPointF Start = Enter > 0 ? A + QPointF(Dx, Dy) * Enter : A;
    const QPointF End = Leave < 1 ? A + QPointF(Dx, Dy) * Leave : QPointF(To);
    if (Start == End)
        return;
    // A cut end stays where it was cut, outside the canvas.
    const QPointF Tail = End + Centre - (Leave < 1 ? QPointF() : HalfStep(Start, End));
    const QRect Covered = PixelBox(Start, End);
    if (FLineOpen) {
        TGroup& Group = FGroups[FOpenGroup];
        TLine& Line = Group.Lines.back();
        if (Group.Style.Color == FCanvasPenColor && Line.Open && Enter == 0 &&
            Line.Points.back() == A && !OverlapsAfter(FOpenGroup, Covered)) {
            Line.Points.append(End);
            Line.Tail = Tail;
            Line.Open = Leave == 1;
            Group.Boxes.push_back(Covered);
            Group.Bounds |= Covered;
            return;
        }
    }
    const QPointF Head = Start + Centre - (Enter > 0 ? QPointF() : HalfStep(Start, End));
    TGroup& Group = GroupFor({TKind::Lines, FCanvasPenColor}, Covered);
    Group.Lines.push_back({QPolygonF{Start, End}, Head, Tail, Leave == 1});
    FLineOpen = true;
    FOpenGroup = size_t(&Group - FGroups.data());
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
    const QRect R(int(Left), int(Top), int(Right - Left), int(Bottom - Top));
    GroupFor({TKind::Rects, Color}, R).Rects.push_back(R);
}

// The group for an outline of the canvas pen round Shape; null when it cannot be seen.
TVectorOutput::TGroup* TVectorOutput::OutlineGroup(const QRectF& Shape) {
    const QRect Covered = Shape.adjusted(-1, -1, 1, 1).toAlignedRect();
    if (!Covered.intersects(Canvas()) || FCanvasPenStyle == Qt::NoPen)
        return nullptr;
    return &GroupFor({TKind::Outlines, FCanvasPenColor, 0, FCanvasPenStyle}, Covered);
}

int32_t TVectorOutput::FontIndex() {
    if (FFontIndex >= 0)
        return FFontIndex;
    const auto Known = std::find(FFonts.begin(), FFonts.end(), FFont);
    FFontIndex = int32_t(Known - FFonts.begin());
    if (Known == FFonts.end())
        FFonts.push_back(FFont);
    return FFontIndex;
}

// ---------------------------------------------------------------------------------------
// Drawing operations.

void TVectorOutput::MoveTo(int32_t X, int32_t Y) {
    FPenPos = Offset(X, Y);
}

void TVectorOutput::LineTo(int32_t X, int32_t Y) {
    const QPoint E = Offset(X, Y);
    const std::span<const double> Pattern = PatternOf(FCanvasPenStyle);
    if (Pattern.empty()) {
        AddSegment(FPenPos, E);
        FPenPos = E;
        return;
    }
    const QRect Shown = Canvas();
    TPatternWalk Walk(Pattern, QPoint(std::max(FPenPos.x(), 0), std::max(FPenPos.y(), 0)), E,
                      &Shown);
    QPoint From, To;
    while (Walk.Next(From, To))
        AddSegment(From, To);
    FPenPos = Walk.PenPos();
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
    const double Left = std::min(A.x(), B.x());
    const double Top = std::min(A.y(), B.y());
    const double Width = std::abs(double(B.x()) - A.x()) - 1;
    const double Height = std::abs(double(B.y()) - A.y()) - 1;
    if (Width < 0 || Height < 0)
        return {};
    return {Left + 0.5, Top + 0.5, Width, Height};
}

}  // namespace

void TVectorOutput::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SetPenColor(TBaseOutput::GetPenColor());
    FCanvasBrushSolid = false;
    const QRectF Box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (Box.isNull())
        return;
    if (TGroup* Group = OutlineGroup(Box))
        Group->Ellipses.push_back(Box);
}

void TVectorOutput::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                        int32_t X4, int32_t Y4) {
    SetPenColor(TBaseOutput::GetPenColor());
    const QRectF Box = OutlineBox(Offset(X1, Y1), Offset(X2, Y2));
    if (Box.isNull())
        return;
    double Start = 0, Span = 0;
    ArcAngles(Box, QPointF(Offset(X3, Y3)) + Centre, QPointF(Offset(X4, Y4)) + Centre, Start, Span);
    if (TGroup* Group = OutlineGroup(Box)) {
        Group->Path.arcMoveTo(Box, Start / 16);
        Group->Path.arcTo(Box, Start / 16, Span / 16);
    }
}

void TVectorOutput::Triangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                             int32_t Y3) {
    const QPoint P1 = Offset(X1, Y1), P2 = Offset(X2, Y2), P3 = Offset(X3, Y3);
    AddSegment(P1, P2);
    AddSegment(P2, P3);
    AddSegment(P3, P1);
}

// The inside and the outline run through the centres of the corner pixels: the outline over
// the inside's edge covers the pixels the bitmap fills.
void TVectorOutput::FillTriangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                 int32_t Y3) {
    if (!FCanvasBrushSolid) {
        Triangle(X1, Y1, X2, Y2, X3, Y3);
        return;
    }
    const QPolygonF Corners{QPointF(Offset(X1, Y1)) + Centre, QPointF(Offset(X2, Y2)) + Centre,
                            QPointF(Offset(X3, Y3)) + Centre};
    const QRect Covered = Corners.boundingRect().adjusted(-1, -1, 1, 1).toAlignedRect();
    if (!Covered.intersects(Canvas()))
        return;
    const Qt::PenStyle Pen = FCanvasPenStyle == Qt::NoPen ? Qt::NoPen : Qt::SolidLine;
    TGroup& Group = GroupFor({TKind::Shapes, FCanvasPenColor, FCanvasBrushColor, Pen}, Covered);
    Group.Path.setFillRule(Qt::WindingFill);
    Group.Path.addPolygon(Corners);
    Group.Path.closeSubpath();
}

int32_t TVectorOutput::TextWidth(const QString& Text) const {
    return FText.Width(Text);
}

int32_t TVectorOutput::TextHeight(const QString&) const {
    return FText.Height();
}

// As on a canvas: with a solid brush the text's box is filled with the brush colour first.
void TVectorOutput::TextOut(int32_t X, int32_t Y, const QString& Text) {
    const QPoint P = Offset(X, Y);
    const int Height = FText.Height();
    if (Text.isEmpty() || P.x() >= Width() || P.y() >= TBaseOutput::Height() ||
        int64_t(P.y()) + Height <= 0)
        return;
    const int TextWide = FText.Width(Text);
    if (int64_t(P.x()) + TextWide <= 0)
        return;
    if (FCanvasBrushSolid)
        AddRect(P.x(), P.y(), int64_t(P.x()) + TextWide, int64_t(P.y()) + Height,
                FCanvasBrushColor);
    const QRect Covered(P.x(), P.y(), std::max(TextWide, 1), std::max(Height, 1));
    GroupFor({TKind::Texts, FontColor(), 0, Qt::SolidLine, FontIndex()}, Covered)
        .Texts.push_back({QPointF(P.x(), P.y() + FText.Ascent()), Text});
}

// ---------------------------------------------------------------------------------------
// Handing the groups to the painter.

void TVectorOutput::Flush() {
    for (const TGroup& Group : FGroups)
        DrawGroup(Group);
    FGroups.clear();
    FLineOpen = false;
}

// The font as the painter is to draw it: the family that the measuring found, without hints,
// and a point size that the painter's resolution turns into the pixels measured.
QFont TVectorOutput::PainterFont(const QFont& Font) const {
    QFont Drawn = Font;
    Drawn.setFamilies({QFontInfo(Font).family()});
    Drawn.setHintingPreference(QFont::PreferNoHinting);
    const int CanvasDpi = FCanvas->device()->logicalDpiY();
    if (Font.pointSizeF() > 0 && CanvasDpi > 0)
        Drawn.setPointSizeF(Font.pointSizeF() * FMeasureImage.logicalDpiY() / CanvasDpi);
    return Drawn;
}

void TVectorOutput::DrawGroup(const TGroup& Group) {
    const TStyle& Style = Group.Style;
    switch (Style.Kind) {
        case TKind::Lines: {
            QPainterPath Path;
            for (const TLine& Line : Group.Lines)
                AddPolyline(Path, Line.Points, Line.Head, Line.Tail);
            FCanvas->setPen(LinePen(Style.Color, Qt::SolidLine));
            FCanvas->setBrush(Qt::NoBrush);
            FCanvas->drawPath(Path);
            break;
        }
        case TKind::Rects:
            FCanvas->setPen(Qt::NoPen);
            FCanvas->setBrush(ToQColor(Style.Color));
            FCanvas->drawRects(Group.Rects.data(), int(Group.Rects.size()));
            break;
        case TKind::Texts:
            FCanvas->setPen(ToQColor(Style.Color));
            FCanvas->setFont(PainterFont(FFonts[size_t(Style.Font)]));
            for (const TText& Text : Group.Texts)
                FCanvas->drawText(Text.Baseline, Text.Text);
            break;
        case TKind::Outlines:
            FCanvas->setPen(LinePen(Style.Color, Style.Pen));
            FCanvas->setBrush(Qt::NoBrush);
            if (!Group.Path.isEmpty())
                FCanvas->drawPath(Group.Path);
            for (const QRectF& Box : Group.Ellipses)
                FCanvas->drawEllipse(Box);
            break;
        case TKind::Shapes:
            FCanvas->setPen(Style.Pen == Qt::NoPen ? QPen(Qt::NoPen)
                                                   : LinePen(Style.Color, Style.Pen));
            FCanvas->setBrush(ToQColor(Style.Fill));
            FCanvas->drawPath(Group.Path);
            break;
    }
}
