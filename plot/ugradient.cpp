#include "plot/ugradient.h"

#include "plot/uerrors.h"

#include <cmath>
#include <stdexcept>

namespace {

// The low 8 bits of the two's-complement form of a whole number of any size; for a double
// holding an integer, fmod is exact.
int32_t LowByte(double Whole) {
    double r = std::fmod(Whole, 256.0);
    if (r < 0)
        r += 256.0;
    return static_cast<int32_t>(r);
}

}  // namespace

void TGradient::SplitColour(TColor Color, int32_t& Red, int32_t& Green, int32_t& Blue) const {
    Red = static_cast<int32_t>(Color & 0xFF);
    Green = static_cast<int32_t>((Color >> 8) & 0xFF);
    Blue = static_cast<int32_t>((Color >> 16) & 0xFF);
}

TColor TGradient::MakeColour(int32_t Red, int32_t Green, int32_t Blue) const {
    const auto low = [](int32_t V) { return static_cast<uint32_t>(V) & 0xFFu; };
    return (low(Blue) << 16) | (low(Green) << 8) | low(Red);
}

void TGradient::ColourToReals(TColor Color, float& Red, float& Green, float& Blue) const {
    int32_t r = 0, g = 0, b = 0;
    SplitColour(Color, r, g, b);
    Red = static_cast<float>(r);
    Green = static_cast<float>(g);
    Blue = static_cast<float>(b);
}

TColor TGradient::RealsToColour(float Red, float Green, float Blue) const {
    if (!std::isfinite(Red) || !std::isfinite(Green) || !std::isfinite(Blue))
        throw EInvalidOp("Invalid floating point operation");
    // nearbyint rounds halves to even in the default rounding mode; a component far beyond
    // int32 still reduces to its low byte instead of overflowing a conversion.
    const TColor color = (static_cast<TColor>(LowByte(std::nearbyint(double{Blue}))) << 16) |
                         (static_cast<TColor>(LowByte(std::nearbyint(double{Green}))) << 8) |
                         static_cast<TColor>(LowByte(std::nearbyint(double{Red})));
    return color;
}

void TGradient::ColourSteps(TColor From, TColor To, int32_t Steps, float& DRed, float& DGreen,
                            float& DBlue) const {
    if (Steps == 0)
        throw EZeroDivide("Floating point division by zero");
    int32_t r0 = 0, g0 = 0, b0 = 0, r1 = 0, g1 = 0, b1 = 0;
    SplitColour(From, r0, g0, b0);
    SplitColour(To, r1, g1, b1);
    const double steps = Steps;
    DRed = static_cast<float>((r1 - r0) / steps);
    DGreen = static_cast<float>((g1 - g0) / steps);
    DBlue = static_cast<float>((b1 - b0) / steps);
}

// ---------------------------------------------------------------------------------------
// TColorScale

TColor TColorScale::operator[](int32_t K) const {
    if (K < Low || K > High)
        throw EOutofRange("Out of range!");
    return FEntries[static_cast<size_t>(K - Low)];
}

// Each sum is rounded to single precision before the next entry, which keeps every running
// value a multiple of 1/512 and so exact.
void TColorScale::Fill(TColor From, TColor To) {
    const TGradient gradient;
    float dRed = 0, dGreen = 0, dBlue = 0;
    gradient.ColourSteps(From, To, High - Low, dRed, dGreen, dBlue);
    float red = 0, green = 0, blue = 0;
    gradient.ColourToReals(From, red, green, blue);
    for (TColor& entry : FEntries) {
        entry = gradient.RealsToColour(red, green, blue);
        red += dRed;
        green += dGreen;
        blue += dBlue;
    }
}

void BuildColourScale(TColorScale& Scale) {
    Scale.Fill(0x000000FF, 0x0000FF00);
}
