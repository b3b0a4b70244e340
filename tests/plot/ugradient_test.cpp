/*
 * Checks the conversions between packed colours and their channels, the per-step differences
 * between two colours, and the 513-entry scale indexed from −256 to 256. A colour holds red in its
 * low byte, then green, then blue, and its top byte is ignored. The tests share no state: each
 * makes its own gradient or scale, and a scale is filled before it is read. Expected values are
 * literals or come from formulas in double precision, so the single-precision arithmetic meets an
 * independent result.
 */
#include "plot/ugradient.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "plot/uerrors.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TChannels {
    int32_t Red, Green, Blue;
};

// SplitColour answers through reference parameters; this wraps it so that a test can name the
// three channels of one call.
TChannels Split(TColor Color) {
    TChannels c{};
    TGradient().SplitColour(Color, c.Red, c.Green, c.Blue);
    return c;
}

// ---------------------------------------------------------------------------------------
// TGradient

TEST(TGradientTest, SplitAndMakeAreInverseAndIgnoreTheTopByte) {
    const TGradient gradient;
    // 0x00A1B2C3 and 0xFFA1B2C3 differ in the top byte alone, so both must split alike and be made
    // again as 0x00A1B2C3.
    for (const TColor color : {0x00A1B2C3u, 0xFFA1B2C3u, 0x00000000u, 0x00FFFFFFu, 0x7F010203u}) {
        SCOPED_TRACE(color);
        const TChannels c = Split(color);
        EXPECT_EQ(c.Red, static_cast<int32_t>(color & 0xFF));
        EXPECT_EQ(c.Green, static_cast<int32_t>((color >> 8) & 0xFF));
        EXPECT_EQ(c.Blue, static_cast<int32_t>((color >> 16) & 0xFF));
        EXPECT_EQ(gradient.MakeColour(c.Red, c.Green, c.Blue), color & 0x00FFFFFF);

        // No channel can be −1, so an output that was not written would fail the comparisons.
        float r = -1, g = -1, b = -1;
        gradient.ColourToReals(color, r, g, b);
        EXPECT_EQ(r, static_cast<float>(c.Red));
        EXPECT_EQ(g, static_cast<float>(c.Green));
        EXPECT_EQ(b, static_cast<float>(c.Blue));
    }
    // Pins the byte order with literals: C3, the lowest byte, is red and A1 is blue.
    const TChannels c = Split(0x00A1B2C3);
    EXPECT_EQ(c.Red, 0xC3);
    EXPECT_EQ(c.Green, 0xB2);
    EXPECT_EQ(c.Blue, 0xA1);
}

TEST(TGradientTest, MakeColourKeepsTheLowByteOfEachComponent) {
    struct TCase {
        int32_t Red, Green, Blue;
        TColor Expected;
    };
    // Reduction is modulo 256, also for negative numbers: 256 gives 0, −1 gives 0xFF, 0x1234 gives
    // 0x34 and −129 gives 0x7F. No component may carry into its neighbour.
    const std::vector<TCase> cases = {
        {0xC3, 0xB2, 0xA1, 0x00A1B2C3},
        {256, -1, 0, 0x0000FF00},
        {-256, 511, 0x1234, 0x0034FF00},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -129,
         0x007FFF00},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Red) + ", " + std::to_string(c.Green) + ", " +
                     std::to_string(c.Blue));
        EXPECT_EQ(TGradient().MakeColour(c.Red, c.Green, c.Blue), c.Expected);
    }
}

TEST(TGradientTest, RealsToColourRoundsHalvesToEven) {
    struct TCase {
        float Red, Green, Blue;
        TColor Expected;
    };
    // 127.5 and 128.5 both go to 128 (0x80), while 0.5 goes to 0 and 1.5 and 2.5 go to 2. In the
    // last case −1.5 becomes −2 with low byte 0xFE, 257.5 becomes 258 with 0x02, and 3e9, past the
    // int32 range, still yields its low byte 0.
    const std::vector<TCase> cases = {
        {127.5f, 128.5f, 0.49f, 0x00008080},
        {0.5f, 1.5f, 2.5f, 0x00020200},
        {254.5f, 254.51f, 255.4f, 0x00FFFFFE},
        // Out of 0..255 the rounded value keeps its low byte, as MakeColour does.
        {-0.5f, -1.0f, 256.0f, 0x0000FF00},
        {-1.5f, 257.5f, 3e9f, 0x000002FE},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Red) + ", " + std::to_string(c.Green) + ", " +
                     std::to_string(c.Blue));
        EXPECT_EQ(TGradient().RealsToColour(c.Red, c.Green, c.Blue), c.Expected);
    }
}

TEST(TGradientTest, RealsToColourRefusesWhatIsNotANumber) {
    // Neither value has a nearest integer, so there is no low byte to keep; one is tried as red,
    // the other as blue.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ExpectThrowsWith<EInvalidOp>([&] { TGradient().RealsToColour(nan, 0, 0); },
                                        "Invalid floating point operation");
    ExpectThrowsWith<EInvalidOp>([&] { TGradient().RealsToColour(0, 0, -inf); },
                                        "Invalid floating point operation");
}

TEST(TGradientTest, ColourStepsDividesEachDifferenceInSinglePrecision) {
    struct TCase {
        TColor From, To;
        int32_t Steps;
        float DRed, DGreen, DBlue;
    };
    // The difference is To minus From, signed, over Steps: red from 0xEE to 0x98 is 238 to 152,
    // thus −86 ÷ 512. A negative count flips the signs, as 1 ÷ −2 = −0.5 shows.
    const std::vector<TCase> cases = {
        {0x000000FF, 0x0000FF00, 512, -0.498046875f, 0.498046875f, 0.0f},
        {0x0000FF00, 0x000000FF, 512, 0.498046875f, -0.498046875f, 0.0f},
        {0x00AFAFEE, 0x0098FB98, 512, -86.0f / 512, 76.0f / 512, -23.0f / 512},
        {0x00000000, 0x00030201, 3, static_cast<float>(1.0 / 3), static_cast<float>(2.0 / 3), 1.0f},
        {0x00000000, 0x00030201, -2, -0.5f, -1.0f, -1.5f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To) + " in " +
                     std::to_string(c.Steps));
        float r = 0, g = 0, b = 0;
        TGradient().ColourSteps(c.From, c.To, c.Steps, r, g, b);
        EXPECT_EQ(r, c.DRed);
        EXPECT_EQ(g, c.DGreen);
        EXPECT_EQ(b, c.DBlue);
    }
}

TEST(TGradientTest, ColourStepsInZeroStepsFails) {
    // The 7 is a marker: a refused call must leave it in the output.
    float r = 7, g = 7, b = 7;
    ExpectThrowsWith<EZeroDivide>(
        [&] { TGradient().ColourSteps(0x000000FF, 0x0000FF00, 0, r, g, b); },
        "Floating point division by zero");
    EXPECT_EQ(r, 7.0f);
}

// ---------------------------------------------------------------------------------------
// TColorScale

TEST(TColorScaleTest, StatusScaleRunsFromRedToGreen) {
    TColorScale scale;
    BuildColourScale(scale);
    struct TCase {
        int32_t K;
        TColor Expected;
    };
    // Entry −128 is a quarter of the way: red 255 × 384 ÷ 512 = 191.25 gives 0xBF, green 63.75
    // gives 0x40. In the middle both are 127.5, which rounds to the even 128.
    const std::vector<TCase> samples = {
        {-256, 0x000000FF}, {-255, 0x000000FF}, {-128, 0x000040BF},
        {-1, 0x00007F80},   {0, 0x00008080},    {1, 0x0000807F},
        {128, 0x0000BF40},  {255, 0x0000FF00},  {256, 0x0000FF00},
    };
    for (const TCase& c : samples)
        EXPECT_EQ(scale[c.K], c.Expected) << "entry " << c.K;

    // Every entry: red Round(255 (256 − k) ÷ 512), green Round(255 (256 + k) ÷ 512), no blue.
    for (int32_t k = TColorScale::Low; k <= TColorScale::High; ++k) {
        const TChannels c = Split(scale[k]);
        EXPECT_EQ(c.Red, std::nearbyint(255.0 * (256 - k) / 512)) << "entry " << k;
        EXPECT_EQ(c.Green, std::nearbyint(255.0 * (256 + k) / 512)) << "entry " << k;
        EXPECT_EQ(c.Blue, 0) << "entry " << k;
        // Split drops the top byte, so it is checked apart.
        EXPECT_EQ(scale[k] >> 24, 0u) << "entry " << k;
    }
}

// The running sum of single-precision steps stays exact, so entry k is the share (k + 256)
// ÷ 512 of the way in every channel, rounded halves to even, whichever way a channel runs.
TEST(TColorScaleTest, FillPutsEveryEntryItsShareOfTheWay) {
    // Channels rise, fall and stay here, and the 0xFF top byte of the last start colour must not
    // reach the entries.
    const std::vector<std::pair<TColor, TColor>> pairs = {
        {0x00AFAFEE, 0x0098FB98}, {0x00505050, 0x00FFFFFF}, {0x00FF00FF, 0x0000FF00},
        {0x00123456, 0x00123456}, {0x00FFFFFF, 0x00000000}, {0xFF000001, 0x00FE0100},
    };
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        TColorScale scale;
        scale.Fill(from, to);
        EXPECT_EQ(scale[TColorScale::Low], from & 0x00FFFFFF);
        EXPECT_EQ(scale[TColorScale::High], to & 0x00FFFFFF);
        const TChannels a = Split(from), b = Split(to);
        for (int32_t k = TColorScale::Low; k <= TColorScale::High; ++k) {
            // Runs from 0 at −256 to 1 at 256. Since 512 is a power of two, each step is a whole
            // multiple of 1/512, and sums up to 255 need no more than 17 bits, well inside a
            // float's 24.
            const double share = (k + 256) / 512.0;
            const TChannels c = Split(scale[k]);
            EXPECT_EQ(c.Red, std::nearbyint(a.Red + (b.Red - a.Red) * share)) << "entry " << k;
            EXPECT_EQ(c.Green, std::nearbyint(a.Green + (b.Green - a.Green) * share))
                << "entry " << k;
            EXPECT_EQ(c.Blue, std::nearbyint(a.Blue + (b.Blue - a.Blue) * share)) << "entry " << k;
        }
    }
}

TEST(TColorScaleTest, IndexOutsideTheScaleFails) {
    TColorScale scale;
    BuildColourScale(scale);
    // The first two are the nearest indices beyond each end. INT32_MAX would overflow if 256 were
    // added to it before the range check.
    for (const int32_t k :
         {-257, 257, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(k);
        ExpectThrowsWith<EOutofRange>([&] { (void)scale[k]; }, "Out of range!");
    }
}

}  // namespace
