#include "bio/uchartlook.h"

#include "plot/ugradient.h"

namespace {

// Colours written the usual way round, 0xRRGGBB, as the kit's 0x00BBGGRR.
constexpr TColor Rgb(uint32_t Value) {
    return ((Value & 0xFF) << 16) | (Value & 0xFF00) | ((Value >> 16) & 0xFF);
}

// The Okabe-Ito colours, which stay apart under the common colour-vision deficiencies. On
// white the light ones (orange, sky blue, yellow) are darkened until they keep a contrast
// of at least 3:1; the dark theme takes them as they are.
constexpr std::array<TColor, 7> SafeOnLight{Rgb(0xD55E00), Rgb(0x009E73), Rgb(0x0072B2),
                                            Rgb(0x9E6B00), Rgb(0xA8507F), Rgb(0x000000),
                                            Rgb(0x3B88BF)};
constexpr std::array<TColor, 7> SafeOnDark{Rgb(0xD55E00), Rgb(0x009E73), Rgb(0x56B4E9),
                                           Rgb(0xE69F00), Rgb(0xCC79A7), Rgb(0xF0E442),
                                           Rgb(0x0072B2)};
// The classic hues, lightened to read on the dark background.
constexpr std::array<TColor, 7> ClassicOnDark{Rgb(0xFF5555), Rgb(0x4CD44C), Rgb(0x6E8CFF),
                                              Rgb(0xD87070), Rgb(0xD070D0), Rgb(0x40C0C0),
                                              Rgb(0x8C8CFF)};

constexpr TChartColors LightClassic{
    .Background = White,
    .Grid = Grey,
    .TodayFill = Silver,
    .TodayEdge = Navy,
    .MonthLine = Purple,
    .Labels = Black,
    .LegendShadow = Black,
    .LegendFrame = Grey,
    .LegendFace = White,
    .LegendTitle = Maroon,
    .LegendText = Black,
    .Critical = Red,
    // Light red to pale green.
    .SummaryLow = 0x00AFAFEE,
    .SummaryHigh = 0x0098FB98,
    .BarEdge = Black,
    .Cycles = {0x0000FF, 0x008000, 0xFF0000, 0x000080, 0x800080, 0x808000, 0x800000},
};

constexpr TChartColors DarkClassic{
    .Background = Rgb(0x1E1E1E),
    .Grid = Rgb(0x707070),
    .TodayFill = Rgb(0x3A3A3A),
    .TodayEdge = Rgb(0x7FA7FF),
    .MonthLine = Rgb(0xC58AE0),
    .Labels = Rgb(0xD8D8D8),
    .LegendShadow = Black,
    .LegendFrame = Rgb(0x808080),
    .LegendFace = Rgb(0x1E1E1E),
    .LegendTitle = Rgb(0xFFA8A8),
    .LegendText = Rgb(0xE0E0E0),
    .Critical = Rgb(0xFF4040),
    // Dark red to dark green, under curves that are light.
    .SummaryLow = Rgb(0x6A2A2A),
    .SummaryHigh = Rgb(0x2A5A2A),
    .BarEdge = Rgb(0xB0B0B0),
    .Cycles = ClassicOnDark,
};

TChartColors WithSafePalette(TChartColors Colors, bool Dark) {
    Colors.Cycles = Dark ? SafeOnDark : SafeOnLight;
    // Orange to blue rather than red to green.
    Colors.SummaryLow = Dark ? Rgb(0x7A4A10) : Rgb(0xFAD3A8);
    Colors.SummaryHigh = Dark ? Rgb(0x1C4A78) : Rgb(0xB0D4EE);
    return Colors;
}

const TChartColors LightSafe = WithSafePalette(LightClassic, false);
const TChartColors DarkSafe = WithSafePalette(DarkClassic, true);

}  // namespace

const TChartColors& ChartColors(TChartLook Look) {
    const bool Dark = Look.Theme == TChartTheme::Dark;
    if (Look.Palette == TChartPalette::Safe)
        return Dark ? DarkSafe : LightSafe;
    return Dark ? DarkClassic : LightClassic;
}

void BuildStatusScale(TColorScale& Scale, TChartPalette Palette) {
    if (Palette == TChartPalette::Safe)
        Scale.Fill(Rgb(0xE69F00), Rgb(0x0072B2));
    else
        BuildColourScale(Scale);
}
