#pragma once

// The cycle chart as `trivane --chart` draws it, for the programs that time or count it.

#include <cstdint>

#include "bio/uchartinputs.h"
#include "bio/umainbio.h"

// A headless chart set up like the command line's: no page, the panel sized by hand, all
// seven cycles shown, English cycle names and a titled legend. A fixed moment and birth
// date make every run draw the same picture.
class TBenchChart {
public:
    TBenchChart(int32_t Period, int32_t Width, int32_t Height) : FChart(nullptr) {
        FInputs.Person = {QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
        FInputs.Now = EncodeDateTime(2024, 6, 15, 12, 0, 0);
        FInputs.Period = Period;
        FInputs.Shown.assign(FInputs.Shown.size(), true);
        FInputs.Size = {Width, Height};
        FChart.Panel()->resize(FInputs.Size);
    }

    // Applies the inputs: refills the curves and the band, and renders unless the panel's
    // device was taken away.
    void Recompute() { ApplyChartInputs(FChart, FInputs); }

    TMainBio& Chart() { return FChart; }

private:
    TMainBio FChart;
    TChartInputs FInputs;
};
