#pragma once

// What the chart shows, in words and numbers: the chart view's accessible description (the
// shown day and each shown cycle's percentage and trend, as the report words them) and,
// under the mouse, a tooltip with the day's date and each shown cycle's percentage. Both
// are worked out from the inputs, so a mouse move never renders the chart again.

#include "bio/uchartinputs.h"
#include "lang/ulang.h"

#include <QObject>
#include <QString>

#include <cstdint>

class TBioColl;
class TDPanel;
class TStdPanel;

class TChartReadout : public QObject {
    Q_OBJECT

public:
    // Reads View's mouse; Cycles names the chart's cycles and their periods.
    TChartReadout(TStdPanel& View, const TBioColl& Cycles);

    // Takes the inputs the chart was last recomputed for and describes them on the view.
    void Update(const TChartInputs& Inputs);
    // The description of Day's values for the inputs last taken, of both people while two
    // are compared.
    QString Describe(DayNumber Day) const;
    // The tooltip for Day: its date and each shown cycle's percentage, one per line; while
    // two people are compared, each one's name and percentages.
    QString ValuesOn(DayNumber Day) const;

private:
    QString DescribePerson(const TPerson& Person, DayNumber Day) const;
    void MouseMoved(TDPanel* Sender, int32_t X, int32_t Y);
    // A cycle's name in the chart's language, as the cycle list shows it.
    QString CycleWord(const QString& Name) const;

    TStdPanel& FView;
    const TBioColl& FCycles;
    TChartInputs FInputs;
    TChartWindow FWindow;
    bool FHaveInputs = false;
    // The phrase file of the cycle names, read once.
    mutable TLang FWords;
};
