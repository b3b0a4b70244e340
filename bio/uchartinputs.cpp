/*
 * Turns one set of chart inputs into a drawn chart: works out the window of days and the titles,
 * then passes everything to the chart and recomputes it.
 */
#include "bio/uchartinputs.h"

#include "bio/umainbio.h"
#include "lang/utext.h"

std::vector<bool> TChartInputs::CyclesShownAtStart() {
    std::vector<bool> shown;
    shown.reserve(DefaultCycles.size());
    for (const TDefaultCycle& cycle : DefaultCycles)
        shown.push_back(cycle.ShownAtStart);
    return shown;
}

namespace {

QString TitleWithName(const TPerson& Person, const QString& Name) {
    const QString date = DayString(Person.Birth);
    // The two-argument arg fills both places in one pass, so a name containing %2 stays as typed.
    return Person.Name.isEmpty() ? date : QStringLiteral("%1 - %2").arg(Name, date);
}

}  // namespace

QString ChartTitle(const TPerson& Person) {
    return TitleWithName(Person, DirectionIsolated(Person.Name));
}

QString PlainChartTitle(const TPerson& Person) {
    return TitleWithName(Person, Person.Name);
}

TChartWindow ChartWindowAround(TDateTime Now, int32_t Period) {
    // For Period 31, a Now of 100.25 gives 84.75, 16 days before today; 100.75 gives 85.25, only
    // 15 days before.
    return {DayNumberOf(Now - Period / 2.0), DayNumberOf(Now)};
}

void ApplyChartInputs(TMainBio& Chart, const TChartInputs& Inputs) {
    // Comes first because it can throw, while nothing on the chart has changed yet.
    const TChartWindow window = ChartWindowAround(Inputs.Now, Inputs.Period);
    TBioColl& catalogue = *Chart.Catalogue();
    for (int32_t i = 0; i < catalogue.Count(); ++i) {
        const size_t index = static_cast<size_t>(i);
        catalogue.Entry(i).Line->Visible = index < Inputs.Shown.size() && Inputs.Shown[index];
    }
    Chart.Scene()->BWColors = Inputs.BlackAndWhite;
    Chart.SetLook(Inputs.BlackAndWhite ? TChartLook{} : Inputs.Look);
    Chart.SetTitle(ChartTitle(Inputs.Person));
    Chart.SetSecondTitle(Inputs.Second ? ChartTitle(*Inputs.Second) : QString());
    Chart.SetLanguage(Inputs.Lang);
    // Without a second person the first stands in for the second's unused curves.
    const TPerson& second = Inputs.Second.value_or(Inputs.Person);
    // Runs last: it reads the visibility set above to choose the second curves and the summary
    // band's periods, then redraws.
    Chart.Recompute(Inputs.Person.Birth, window.Start, Inputs.Period, window.Today, second.Birth,
                    Inputs.Second.has_value(), Inputs.Combine);
}
