#pragma once

// The cycle chart put together: a standard scene with the date axis, the summary band, two
// curves per catalogue cycle and the legend, refilled for a window of days on request. The
// chart knows no widget: a window shows it through a view of its scene, and a program
// without a window renders the scene into a bitmap.

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "bio/ubioaxes.h"
#include "bio/ubiocoll.h"
#include "bio/ubiolegend.h"
#include "bio/ubiolines.h"
#include "bio/uchartlook.h"
#include "lang/ulang.h"
#include "plot/usscene.h"

// The scene's world window: x runs over day offsets 0 .. Days from the first day of the
// window, y from -14 (bottom) to 12 (top); cycle values use -10..+10 and the band below
// -11 holds the date labels.
//
// Before the first Recompute the curves are empty and the axis has no today's column.
class TMainBio {
public:
    // Builds the chart. The catalogue holds the seven default cycles, all of their curves
    // visible; the translator reads "cust_lng" and has no language yet.
    TMainBio();
    // Frees the catalogue, the legend, the scene (with the axis and the summary band) and
    // the translator, in that order.
    ~TMainBio();
    TMainBio(const TMainBio&) = delete;
    TMainBio& operator=(const TMainBio&) = delete;

    // Sets up a fresh catalogue entry: both curves get Color, MarkerStyle and critical
    // days, the second curve the dash-dot style; the period is Period, the name Name cut
    // to MaxCycleNameLength characters, and the legend gets a row for Line under Name.
    // A Period outside 1..255 (the summary band keeps periods in 8 bits) throws
    // EOutofRange and leaves the entry as it was.
    void AddCycle(TBioEntry& Entry, TColor Color, int32_t MarkerStyle, const QString& Name,
                  int32_t Period);

    // Refills the chart for the Days days from the start date on, for a person born on the
    // birth date and, with ShowSecond, a second person born on the second date; with
    // Combine as well, one curve per cycle holds the mean of both persons. Today's date
    // marks the highlighted column. Sets the world window to 0..Days by -14..12 and has every
    // view of the scene render.
    //
    // Second curves are shown only with ShowSecond and without Combine, and then exactly
    // for the shown cycles. A date that is not a calendar date (today's included) throws
    // EConvertError after that, leaving curves, axis and window as they were. Days below
    // 1, or a catalogue period outside 1..255, throws EOutofRange and changes nothing.
    void Recompute(int32_t BirthYear, int32_t BirthMonth, int32_t BirthDay, int32_t StartYear,
                   int32_t StartMonth, int32_t StartDay, int32_t Days, int32_t TodayYear,
                   int32_t TodayMonth, int32_t TodayDay, int32_t SecondYear, int32_t SecondMonth,
                   int32_t SecondDay, bool ShowSecond, bool Combine);
    // The same on day numbers, which name a calendar day each: only Days and the periods
    // can be refused.
    void Recompute(DayNumber Birth, DayNumber Start, int32_t Days, DayNumber Today,
                   DayNumber Second, bool ShowSecond, bool Combine);

    // The language of the legend's cycle names and the month labels ("Eng", "Deu" ... one
    // of Languages()); a phrase the language lacks reads in English.
    void SetLanguage(const QString& Lang);
    // Gives every part of the chart the colours of Look; shows at the next render.
    void SetLook(TChartLook Look);
    TChartLook Look() const { return FLook; }

    // The legend's first title (the person); empty shows no title box.
    void SetTitle(const QString& Text);
    // The legend's second title (a second person); empty shows a one-line title box.
    void SetSecondTitle(const QString& Text);

    // The chart's parts; they live as long as the chart. The axis and the summary band belong
    // to the scene.
    TStdScene* Scene() const { return FScene.get(); }
    TBioAxesDrawer* AxesDrawer() const { return FAxesDrawer.data(); }
    TBioSumDrawer* SumDrawer() const { return FSumDrawer.data(); }
    const QString& Title() const { return FTitle; }
    const QString& SecondTitle() const { return FSecondTitle; }
    TBioLegendDrawer* Legend() const { return FLegend.get(); }
    TLang* Translator() const { return FTranslator.get(); }
    TBioColl* Catalogue() const { return FCatalogue.get(); }

private:
    void CreateScene();
    void CreateCatalogue();
    // Recompute's steps.
    void CheckDaysAndPeriods(int32_t Days) const;
    void ShowSecondLines(bool ShowSecond, bool Combine);
    void FillCurves(DayNumber Birth, DayNumber Start, int32_t Days, DayNumber Second,
                    bool ShowSecond, bool Combine);
    void FillSummaryBand(DayNumber Birth, DayNumber Start, int32_t Days);

    // Declared in reverse order of destruction, although the destructor frees them in the
    // chart's order itself.
    std::unique_ptr<TLang> FTranslator;
    std::unique_ptr<TStdScene> FScene;
    QPointer<TBioAxesDrawer> FAxesDrawer;
    QPointer<TBioSumDrawer> FSumDrawer;
    QString FTitle;
    QString FSecondTitle;
    TChartLook FLook;
    std::unique_ptr<TBioLegendDrawer> FLegend;
    std::unique_ptr<TBioColl> FCatalogue;
};

// The date axis's month labels from the months' names in the chart's language: their first
// three letters, more where two months begin alike.
std::array<QString, 12> MonthLabels(const std::array<QString, 12>& Names);
