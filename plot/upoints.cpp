/*
 * Holds a series as three parallel arrays and guards their equal length. Add appends to each in
 * turn and cuts them back if one fails, Count compares the lengths, and GetPoint checks its index
 * through Count, while X, Y and Flag go straight to the stored bytes.
 */
#include "plot/upoints.h"

#include <cstring>

namespace {

// Copying the bytes out needs no assumption about the alignment or type of the item's address.
double RealAt(const TDArray& Values, int32_t Index) {
    double value;
    std::memcpy(&value, Values.ItemPtr(Index), sizeof value);
    return value;
}

}  // namespace

TPoints::TPoints() : FX(sizeof(double)), FY(sizeof(double)) {}

void TPoints::Clear() {
    FFlags.SetCount(0);
    FX.Clear();
    FY.Clear();
}

int32_t TPoints::Count() const {
    if (FX.Count() != FY.Count() || FFlags.Count() != FY.Count()) {
        throw EImpossibleCondition("Ack!");
    }
    return FX.Count();
}

// An array that cannot grow (out of memory) must not leave the others one point longer,
// or every later Count would fail.
void TPoints::Add(double X, double Y, int32_t Flag) {
    const int32_t count = FX.Count();
    // Outside the try, because if this first append throws, neither of the other arrays has grown.
    FX.Add(&X);
    try {
        FY.Add(&Y);
        FFlags.Add(Flag);
    } catch (...) {
        FX.SetCount(count);
        FY.SetCount(count);
        FFlags.SetCount(count);
        throw;
    }
}

void TPoints::GetPoint(int32_t Index, TSeriesPoint& Point) const {
    if (Index < 0 || Index >= Count())
        throw EOutofRange("Out of range!");
    Point.X = RealAt(FX, Index);
    Point.Y = RealAt(FY, Index);
    Point.Flag = Flag(Index);
}

double TPoints::X(int32_t Index) const {
    return RealAt(FX, Index);
}

double TPoints::Y(int32_t Index) const {
    return RealAt(FY, Index);
}

int32_t TPoints::Flag(int32_t Index) const {
    int32_t value;
    std::memcpy(&value, FFlags.Items().ItemPtr(Index), sizeof value);
    return value;
}
