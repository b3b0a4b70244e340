#pragma once

// Colour arithmetic: splitting and joining 0x00BBGGRR colours, stepping evenly from one
// colour to another, and the 513-entry colour scales built that way.

#include "plot/ubaseoutput.h"

#include <array>
#include <cstdint>

// Stateless; every operation works on its arguments alone. Reals are single precision, so
// that a running sum of steps rounds exactly as the scales expect.
class TGradient {
public:
    // Red, green and blue are bits 0..7, 8..15 and 16..23; the top byte is ignored.
    void SplitColour(TColor Color, int32_t& Red, int32_t& Green, int32_t& Blue) const;
    // Each component keeps only the low 8 bits of its two's-complement form, so 256 gives 0
    // and −1 gives 255.
    TColor MakeColour(int32_t Red, int32_t Green, int32_t Blue) const;
    void ColourToReals(TColor Color, float& Red, float& Green, float& Blue) const;
    // Each component is taken to the nearest integer with halves to even, then joined as
    // MakeColour does. Throws EInvalidOp "Invalid floating point operation" for a
    // component that is not finite.
    TColor RealsToColour(float Red, float Green, float Blue) const;
    // The per-step increments that lead from From to To in Steps equal steps. Throws
    // EZeroDivide "Floating point division by zero" when Steps is 0.
    void ColourSteps(TColor From, TColor To, int32_t Steps, float& DRed, float& DGreen,
                     float& DBlue) const;
};

// 513 colours indexed −256..256; entry K belongs to the position K ÷ 256 in −1..+1.
class TColorScale {
public:
    static constexpr int32_t Low = -256;
    static constexpr int32_t High = 256;

    // EOutofRange "Out of range!" for K outside Low..High.
    TColor operator[](int32_t K) const;

    // Entry K becomes the colour (K + 256) ÷ 512 of the way from From to To: a running sum
    // of single-precision steps, each entry rounded halves to even. Entries Low and High are
    // exactly From and To.
    void Fill(TColor From, TColor To);

private:
    std::array<TColor, High - Low + 1> FEntries{};
};

// The status scale from red (0x0000FF) at −1 to green (0x00FF00) at +1; entry 0 is 0x008080.
void BuildColourScale(TColorScale& Scale);
