#pragma once

// The cycle chart as `trivane --chart` draws it, for the programs that time or count it.

#include <QImage>

#include <cstdint>

#include "bio/uchartinputs.h"
#include "bio/umainbio.h"

// A headless chart set up like the command line's: no view, a bitmap of the picture's size,
// all seven cycles shown, English cycle names and a titled legend. A fixed moment and birth
// date make every run draw the same picture.
class TBenchChart {
public:
    TBenchChart(int32_t Period, int32_t Width, int32_t Height) : FBitmap(Width, Height) {
        FInputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
        FInputs.Now = EncodeDateTime(2024, 6, 15, 12, 0, 0);
        FInputs.Period = Period;
        FInputs.Shown.assign(FInputs.Shown.size(), true);
        FInputs.Size = {Width, Height};
    }

    // Applies the inputs: refills the curves and the band; with no view of the chart
    // nothing is rendered.
    void Recompute() { ApplyChartInputs(FChart, FInputs); }

    // Renders the chart into its bitmap, as the command line renders it once.
    void Paint() {
        FChart.Scene()->RenderPicture(FBitmap, FInputs.Size.width(), FInputs.Size.height());
    }

    const QImage& Picture() const { return FBitmap.Bitmap(); }
    TMainBio& Chart() { return FChart; }

private:
    TMainBio FChart;
    TChartInputs FInputs;
    TBitmapOutput FBitmap;
};
