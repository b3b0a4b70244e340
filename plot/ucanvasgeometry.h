#pragma once

// The geometry that every device draws alike: dashed and dotted lines as runs of solid
// pieces (a bitmap fills the pixels of each run, a vector device writes each run as a stroke,
// and both put the runs at the same pixels) and the angles of arcs.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <Qt>

#include <cstddef>
#include <cstdint>
#include <span>

// The pen style that a line style of SetLineStyle sets; false for a value that leaves the
// pen as it is.
bool PenStyleOf(int32_t LineStyle, Qt::PenStyle& Style);

// Runs of a patterned pen in pixels, positive entries drawn and negative ones skipped; empty
// for a pen drawn as one unbroken line.
std::span<const double> PatternOf(Qt::PenStyle Style);

// The part of the segment A→A+(Dx, Dy) inside Box (its edges included), as the fractions of
// the segment where it enters and leaves (0 and 1 when the segment lies inside); false when
// the segment misses Box.
bool SegmentInside(const QRectF& Box, QPointF A, double Dx, double Dy, double& Enter,
                   double& Leave);

// Nearest integer, halves to the even neighbour, held at the int32 limits.
int32_t RoundEven(double Value);

// The arc of the ellipse in Box counter-clockwise from the radial through From to the radial
// through To, as the painter's start angle and span in sixteenths of a degree; when both
// radials coincide the span is the whole ellipse.
void ArcAngles(const QRectF& Box, QPointF From, QPointF To, double& Start, double& Span);

// Walks the segment S→E run by run, the pattern starting afresh at S with its first drawn
// run, and hands out the drawn runs one by one. A segment that ends more than 10000 pixels
// to the right of or below the walk's position stops it there, drawing nothing more.
//
// Given the canvas, the walk leaves out what cannot reach it: it ends once the rest of the
// segment misses the canvas, and jumps over whole pattern periods while the canvas is more
// than 10000 pixels ahead, which keeps the phase of the runs. The runs on the canvas are
// those of the full walk.
class TPatternWalk {
public:
    TPatternWalk(std::span<const double> Pattern, QPoint S, QPoint E, const QRect* Canvas);

    // The next drawn run, From→To with To left out as every line leaves its end out; false
    // once the walk is over.
    bool Next(QPoint& From, QPoint& To);
    // Where the pen stands: after the walk, E, or where the 10000-pixel stop left it.
    QPoint PenPos() const { return FPen; }

private:
    bool SkipUnseenRuns();

    std::span<const double> FPattern;
    double FPeriod = 0;
    QPoint FEnd;
    const QRect* FCanvas;
    QPoint FCur;
    QPoint FPen;
    double FAccumulated = 0;
    size_t FEntry = 0;
    bool FSkip = false;
    bool FDone = false;
};
