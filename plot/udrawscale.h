#pragma once

// The mapping between world and pixel coordinates, as a value: anything that knows a window
// and the pixels it is mapped onto converts points without a drawer. World coordinates are
// doubles with y growing upwards; pixel coordinates are int32 from the top-left corner of the
// drawing area with y growing downwards.

#include <QPoint>

#include <cstdint>

struct TWorldPoint {
    double X = 0;
    double Y = 0;
};

// Drawers compare the record byte for byte, so it must stay free of padding: six doubles,
// then two int32.
struct TDrawScale {
    double Kx = 0;      // pixels per world unit along x
    double Ky = 0;      // pixels per world unit along y
    double X0 = 0;      // world x at the left edge
    double Y0 = 0;      // world y at the bottom edge
    double X1 = 0;      // world x at the right edge
    double Y1 = 0;      // world y at the top edge
    int32_t Width = 0;  // pixels of the area the window is mapped onto
    int32_t Height = 0;

    // Pixel point of a world point, rounded halves to even. Results beyond int32 are clamped
    // to it, and a NaN (also from an infinite window) gives 0.
    QPoint WorldToPixel(double X, double Y) const;
    void WorldToPixelXY(double X, double Y, int32_t& PX, int32_t& PY) const;
    // Unrounded world point of a pixel. Before the first real mapping (a factor of 0 or not
    // finite) the pixel lies at the window's top-left corner (X0, Y1) on that axis.
    TWorldPoint PixelToWorld(int32_t PX, int32_t PY) const;
    // Whether both factors can be divided by (see UsableFactor).
    bool Mapped() const;
};
static_assert(sizeof(TDrawScale) == 6 * sizeof(double) + 2 * sizeof(int32_t));

// Whether pixels per world unit can be divided by to get back to world units: 0 (no mapping
// has been computed yet) and non-finite factors cannot.
bool UsableFactor(double K);
