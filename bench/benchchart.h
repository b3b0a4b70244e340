#pragma once

// The cycle chart as `trivane --chart` draws it, for the programs that time or count it.

#include <QImage>

#include <cstdint>

#include "app/uchart.h"
#include "bio/umainbio.h"

// A headless chart set up like the command line's: no view, a bitmap of the picture's size,
// all seven cycles shown, English cycle names and a titled legend. A fixed moment and birth
// date make every run draw the same picture.
class TBenchChart {
public:
    TBenchChart(int32_t Period, int32_t Width, int32_t Height)
        : FPeriod(Period),
          FWindow(ChartWindowAround(Now(), Period)),
          FWidth(Width),
          FHeight(Height),
          FBitmap(Width, Height) {
        for (int32_t i = 0; i < FChart.Catalogue()->Count(); ++i)
            FChart.Catalogue()->Entry(i).Line->Visible = true;
        FChart.SetTitle(ChartTitle(QStringLiteral("Ann"), Birth));
        FChart.SetSecondTitle(QString());
        FChart.Translator()->Lang = QStringLiteral("Eng");
    }

    // Refills the curves and the band; with no view of the chart nothing is rendered.
    void Recompute() {
        const TCalendarDate& s = FWindow.Start;
        const TCalendarDate& t = FWindow.Today;
        FChart.Recompute(Birth.Year, Birth.Month, Birth.Day, s.Year, s.Month, s.Day, FPeriod,
                         t.Year, t.Month, t.Day, Birth.Year, Birth.Month, Birth.Day, false, false);
    }

    // Renders the chart into its bitmap, as the command line renders it once.
    void Paint() { FChart.Scene()->RenderPicture(FBitmap, FWidth, FHeight); }

    const QImage& Picture() const { return FBitmap.Bitmap(); }
    TMainBio& Chart() { return FChart; }

private:
    static constexpr TCalendarDate Birth{1990, 5, 17};
    static TDateTime Now() { return EncodeDateTime(2024, 6, 15, 12, 0, 0); }

    TMainBio FChart;
    int32_t FPeriod;
    TChartWindow FWindow;
    int32_t FWidth;
    int32_t FHeight;
    TBitmapOutput FBitmap;
};
