#include "plot/udrawscale.h"

#include <cmath>
#include <limits>

namespace {

constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Nearest pixel with halves to even, kept inside int32: converting a double outside it, or a
// NaN, to an integer is undefined.
int32_t RoundToPixel(double V) {
    if (std::isnan(V))
        return 0;
    const double rounded = std::nearbyint(V);
    if (rounded <= Int32Min)
        return Int32Min;
    if (rounded >= Int32Max)
        return Int32Max;
    return static_cast<int32_t>(rounded);
}

}  // namespace

bool UsableFactor(double K) {
    return K != 0 && std::isfinite(K);
}

QPoint TDrawScale::WorldToPixel(double X, double Y) const {
    int32_t px = 0, py = 0;
    WorldToPixelXY(X, Y, px, py);
    return {px, py};
}

void TDrawScale::WorldToPixelXY(double X, double Y, int32_t& PX, int32_t& PY) const {
    PX = RoundToPixel((X - X0) * Kx);
    PY = RoundToPixel((Y1 - Y) * Ky);
}

TWorldPoint TDrawScale::PixelToWorld(int32_t PX, int32_t PY) const {
    return {UsableFactor(Kx) ? PX / Kx + X0 : X0, UsableFactor(Ky) ? Y1 - PY / Ky : Y1};
}

bool TDrawScale::Mapped() const {
    return UsableFactor(Kx) && UsableFactor(Ky);
}
