// The looks of a chart: colours that read on their background, and a chart drawn at a pixel
// scale of 2 that is the chart at scale 1, only sharper.

#include "bio/uchartlook.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "bio/uchartinputs.h"
#include "bio/umainbio.h"
#include "plot/ugradient.h"
#include "plot/uoutput.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Relative luminance of an sRGB colour given as 0x00BBGGRR, as the web's contrast rules
// define it.
double Luminance(TColor Color) {
    const auto Linear = [](uint32_t Channel) {
        const double C = Channel / 255.0;
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Color & 0xFF) + 0.7152 * Linear((Color >> 8) & 0xFF) +
           0.0722 * Linear((Color >> 16) & 0xFF);
}

double Contrast(TColor A, TColor B) {
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

struct TNamedLook {
    const char* Name;
    TChartLook Look;
};

const TNamedLook DarkAndSafeLooks[] = {
    {"dark classic", {TChartTheme::Dark, TChartPalette::Classic}},
    {"light safe", {TChartTheme::Light, TChartPalette::Safe}},
    {"dark safe", {TChartTheme::Dark, TChartPalette::Safe}},
};

TChartInputs SampleInputs() {
    TChartInputs Inputs;
    Inputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
    Inputs.Now = EncodeDayNumber(2025, 12, 20) - DayNumberOffset + 0.5;
    Inputs.Shown.assign(7, true);
    return Inputs;
}

QImage Chart(const TChartInputs& Inputs, int Scale) {
    TMainBio Chart;
    ApplyChartInputs(Chart, Inputs);
    TBitmapOutput Bitmap(Inputs.Size.width(), Inputs.Size.height(), Scale);
    Chart.Scene()->RenderPicture(Bitmap, Inputs.Size.width(), Inputs.Size.height());
    QImage Image = Bitmap.Bitmap();
    Image.setDevicePixelRatio(1);
    return Image;
}

TColor PixelOf(const QImage& Image, int X, int Y) {
    const QRgb P = Image.pixel(X, Y);
    return TColor(qRed(P)) | TColor(qGreen(P)) << 8 | TColor(qBlue(P)) << 16;
}

}  // namespace

// Every curve, and the labels, the diamonds and the legend's text, keep a contrast of at
// least 3:1 with what they are drawn on.
TEST(ChartLook, EveryCurveColorReadsOnItsBackground) {
    for (const TNamedLook& Named : DarkAndSafeLooks) {
        SCOPED_TRACE(Named.Name);
        const TChartColors& C = ChartColors(Named.Look);
        for (size_t i = 0; i < C.Cycles.size(); ++i) {
            EXPECT_GE(Contrast(C.Cycles[i], C.Background), 3.0) << "cycle " << i;
            EXPECT_GE(Contrast(C.Cycles[i], C.LegendFace), 3.0) << "legend row " << i;
        }
        EXPECT_GE(Contrast(C.Labels, C.Background), 3.0);
        EXPECT_GE(Contrast(C.Critical, C.Background), 3.0);
        EXPECT_GE(Contrast(C.LegendText, C.LegendFace), 3.0);
        EXPECT_GE(Contrast(C.LegendTitle, C.LegendFace), 3.0);
    }
}

// Each palette's seven curves are seven colours, and the safe ones are not the classic ones.
TEST(ChartLook, PalettesGiveSevenDistinctCurveColors) {
    for (const TChartTheme Theme : {TChartTheme::Light, TChartTheme::Dark}) {
        for (const TChartPalette Palette : {TChartPalette::Classic, TChartPalette::Safe}) {
            std::array<TColor, 7> Cycles = ChartColors({Theme, Palette}).Cycles;
            std::sort(Cycles.begin(), Cycles.end());
            EXPECT_EQ(std::adjacent_find(Cycles.begin(), Cycles.end()), Cycles.end());
        }
        EXPECT_NE(ChartColors({Theme, TChartPalette::Safe}).Cycles[0],
                  ChartColors({Theme, TChartPalette::Classic}).Cycles[0]);
    }
    // The light classic look is the chart's own colours.
    const TChartColors& Classic = ChartColors({});
    EXPECT_EQ(Classic.Background, White);
    EXPECT_EQ(Classic.Cycles[0], 0x0000FFu);
}

// The safe status scale runs from orange (more red than blue) to blue, the classic one from
// red to green.
TEST(ChartLook, SafeStatusScaleRunsFromOrangeToBlue) {
    TColorScale Safe, Classic;
    BuildStatusScale(Safe, TChartPalette::Safe);
    BuildStatusScale(Classic, TChartPalette::Classic);
    const auto Red = [](TColor C) { return int(C & 0xFF); };
    const auto Green = [](TColor C) { return int((C >> 8) & 0xFF); };
    const auto Blue = [](TColor C) { return int((C >> 16) & 0xFF); };
    EXPECT_GT(Red(Safe[TColorScale::Low]), Blue(Safe[TColorScale::Low]));
    EXPECT_GT(Green(Safe[TColorScale::Low]), Blue(Safe[TColorScale::Low]));
    EXPECT_GT(Blue(Safe[TColorScale::High]), Red(Safe[TColorScale::High]));
    EXPECT_EQ(Classic[TColorScale::Low], 0x0000FFu);
    EXPECT_EQ(Classic[TColorScale::High], 0x00FF00u);
}

// The dark look draws on its own background, with the curves in its colours; black and
// white ignores the look.
TEST(ChartLook, DarkChartIsDrawnInTheDarkColors) {
    TChartInputs Inputs = SampleInputs();
    Inputs.Look = {TChartTheme::Dark, TChartPalette::Safe};
    const QImage Dark = Chart(Inputs, 1);
    const TChartColors& C = ChartColors(Inputs.Look);
    // The commonest colour is the background.
    const auto Commonest = [](const QImage& Image) {
        std::map<TColor, int> Counts;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                ++Counts[PixelOf(Image, X, Y)];
        return std::max_element(Counts.begin(), Counts.end(), [](const auto& A, const auto& B) {
                   return A.second < B.second;
               })->first;
    };
    EXPECT_EQ(Commonest(Dark), C.Background);
    int Curves = 0;
    for (int Y = 0; Y < Dark.height(); ++Y)
        for (int X = 0; X < Dark.width(); ++X)
            Curves += PixelOf(Dark, X, Y) == C.Cycles[2];
    EXPECT_GT(Curves, 100);
    Inputs.BlackAndWhite = true;
    const QImage Bw = Chart(Inputs, 1);
    EXPECT_EQ(Commonest(Bw), White);
}

// At a pixel scale of 2 every line, tick and marker is twice as wide and every text twice as
// tall: block for block, the picture is the scale-1 picture, but for text edges.
TEST(ChartLook, ChartAtScaleTwoIsTheScaleOneChartSharper) {
    const TChartInputs Inputs = SampleInputs();
    const QImage One = Chart(Inputs, 1);
    const QImage Two = Chart(Inputs, 2);
    ASSERT_EQ(Two.size(), One.size() * 2);
    int Matching = 0;
    for (int Y = 0; Y < One.height(); ++Y) {
        for (int X = 0; X < One.width(); ++X) {
            const QRgb P = One.pixel(X, Y);
            Matching += Two.pixel(2 * X, 2 * Y) == P && Two.pixel(2 * X + 1, 2 * Y) == P &&
                        Two.pixel(2 * X, 2 * Y + 1) == P && Two.pixel(2 * X + 1, 2 * Y + 1) == P;
        }
    }
    EXPECT_GT(Matching, One.width() * One.height() * 97 / 100);

    // The frame's left edge: one grey column at scale 1, two at scale 2.
    const TColor Grid = ChartColors({}).Grid;
    EXPECT_EQ(PixelOf(One, 0, 300), Grid);
    EXPECT_NE(PixelOf(One, 1, 300), Grid);
    EXPECT_EQ(PixelOf(Two, 0, 600), Grid);
    EXPECT_EQ(PixelOf(Two, 1, 600), Grid);
    EXPECT_NE(PixelOf(Two, 2, 600), Grid);

    // The legend's title, in its own colour: twice as tall.
    const auto TitleRows = [](const QImage& Image) {
        const TColor Title = ChartColors({}).LegendTitle;
        int Top = Image.height(), Bottom = -1;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width() / 2; ++X)
                if (PixelOf(Image, X, Y) == Title) {
                    Top = std::min(Top, Y);
                    Bottom = std::max(Bottom, Y);
                }
        return Bottom - Top + 1;
    };
    const int OneTitle = TitleRows(One);
    ASSERT_GT(OneTitle, 5);
    EXPECT_NEAR(TitleRows(Two), 2 * OneTitle, 2);
}
