#pragma once

// Polylines with optional markers, and the marker routine that other drawers share.

#include "plot/ubaseoutput.h"
#include "plot/ulinebase.h"
#include "plot/upoints.h"

#include <cstdint>

// Marker styles of DrawMarker; S is the size and (X, Y) the centre pixel.
enum TMarkerStyle : int32_t {
    MarkerNone = 0,
    MarkerCircle = 1,  // Ellipse in the box (X − S, Y − S, X + S, Y + S)
    MarkerDiagonalCross = 2,
    MarkerUprightCross = 3,
    MarkerSquare = 4,  // outline 2S + 1 pixels wide
    MarkerDiamond = 5,
    MarkerCrossedCircle = 6,  // circle with a diagonal cross of half-size round(S·sin π/4)
    MarkerTriangleUp = 7,     // filled with the device's brush
    MarkerTriangleDown = 8,
    MarkerFilledSquare = 9,  // FillRect (X − S, Y − S, X + S, Y + S) in the pen colour
    MarkerTriangleRight = 10,
};

// Draws one marker at pixel (X, Y) of Output in its current pen colour and line style.
// Nothing is drawn without Output, for a Size below 1 or for a Style outside 0 .. 10.
// The device's brush style is the same afterwards.
void DrawMarker(TBaseOutput* Output, int32_t X, int32_t Y, int32_t Style, int32_t Size);

// A polyline through its points in world coordinates, with a marker on every point but the
// first. Drawing leaves the device's pen colour and line style as they were.
class TLine : public TLineBase {
    Q_OBJECT
    Q_PROPERTY(int MarkerStyle MEMBER MarkerStyle)
    Q_PROPERTY(int MarkerSize MEMBER MarkerSize)
    Q_PROPERTY(uint MarkerColor MEMBER MarkerColor)
    Q_PROPERTY(int LineWidth MEMBER LineWidth)
    Q_PROPERTY(uint LineColor MEMBER LineColor)
    Q_PROPERTY(int LineStyle MEMBER LineStyle)

public:
    explicit TLine(QObject* Owner = nullptr);

    TPoints& Points() { return FPoints; }
    const TPoints& Points() const { return FPoints; }

    int32_t MarkerStyle = MarkerNone;
    // Half-size in pixels.
    int32_t MarkerSize = 0;
    // Pen colour of the markers; black instead in black-and-white mode, like the polyline.
    TColor MarkerColor = 0;
    // Kept for the owner's use; the polyline is always one pixel wide.
    int32_t LineWidth = 0;
    TColor LineColor = 0;
    // One of the device's line styles.
    int32_t LineStyle = LineSolid;

protected:
    // Nothing without points. EImpossibleCondition "Ack!" from an inconsistent series comes
    // before anything is drawn.
    void Paint() override;

private:
    void DrawPolyline(int32_t Count);
    void DrawMarkers(int32_t Count);
    // Whether any part of the segment lies on the pixel area, edges included.
    bool SegmentShows(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const;

    TPoints FPoints;
};
