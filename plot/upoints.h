#pragma once

// A series of points in world coordinates: parallel arrays of x, y and one flag per point.

#include "plot/udarray.h"

#include <cstdint>

// One point of a series. A Flag of 0 breaks the polyline before the point; any other value
// joins the point to its predecessor.
struct TSeriesPoint {
    double X = 0;
    double Y = 0;
    int32_t Flag = 0;
};

// Point i is (FX[i], FY[i], FFlags[i]); Add and Clear keep the three arrays equally long.
class TPoints {
public:
    TPoints();
    TPoints(const TPoints&) = delete;
    TPoints& operator=(const TPoints&) = delete;

    void Clear();
    // EImpossibleCondition "Ack!" when the three arrays differ in length.
    int32_t Count() const;
    // Appends to all three arrays or, should one of them fail to grow, to none.
    void Add(double X, double Y, int32_t Flag);
    // EOutofRange "Out of range!" outside 0 .. Count − 1, leaving Point untouched.
    void GetPoint(int32_t Index, TSeriesPoint& Point) const;

    // Read in place without any check, for painting loops that have taken Count once:
    // callers pass 0 <= Index < Count.
    double X(int32_t Index) const;
    double Y(int32_t Index) const;
    int32_t Flag(int32_t Index) const;

protected:
    TDArray FX;  // 8-byte reals
    TDArray FY;  // 8-byte reals
    TIntegerArray FFlags;
};
