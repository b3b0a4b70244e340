#include "app/window/uchartreadout.h"

#include "bio/ubiocoll.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utranslations.h"
#include "plot/uotherpanels.h"
#include "report/ureport.h"

#include <QCursor>
#include <QLocale>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <cmath>
#include <vector>

namespace {

// The report's words and numbers for one cycle on one day.
struct TCycleWords {
    QString Name;
    QString Percent;
    QString Trend;
};

TReportRequest RequestFor(const TPerson& Person, DayNumber Day) {
    TReportRequest request;
    request.BirthDate = Person.Birth - DayNumberOffset;
    request.Today = Day - DayNumberOffset;
    request.PersonName = Person.Name;
    return request;
}

QString PercentText(float Percent) {
    return QLocale().toString(Percent, 'f', 2) + u'%';
}

// How the readout heads a person's values while two are compared.
QString PersonHeading(const TPerson& Person) {
    return Person.Name.isEmpty() ? DayString(Person.Birth) : Person.Name;
}

}  // namespace

TChartReadout::TChartReadout(TStdPanel& View, const TBioColl& Cycles)
    : QObject(&View), FView(View), FCycles(Cycles) {
    FWords.Resource = QStringLiteral("cust_lng");
    FWords.Fallback = EnglishLang;
    Retranslated(this, [this] { FView.setAccessibleName(tr("Biorhythm chart")); });
    FView.OnMouseMove = [this](TDPanel* Sender, TShiftState, int32_t X, int32_t Y) {
        MouseMoved(Sender, X, Y);
    };
}

void TChartReadout::Update(const TChartInputs& Inputs) {
    FWindow = ChartWindowAround(Inputs.Now, Inputs.Period);
    FInputs = Inputs;
    FWords.Lang = Inputs.Lang;
    FHaveInputs = true;
    FView.setAccessibleDescription(Describe(FWindow.Today));
}

QString TChartReadout::Describe(DayNumber Day) const {
    QString text = DescribePerson(FInputs.Person, Day);
    if (FInputs.Second)
        text += u' ' + DescribePerson(*FInputs.Second, Day);
    return text;
}

QString TChartReadout::DescribePerson(const TPerson& Person, DayNumber Day) const {
    // The report's own phrases: the description says what the report says.
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    phrases.Lang = FInputs.Lang;
    phrases.Fallback = ReportLang;
    const TReportRequest request = RequestFor(Person, Day);
    QStringList cycles;
    for (int32_t i = 0; i < FCycles.Count(); ++i) {
        if (size_t(i) >= FInputs.Shown.size() || !FInputs.Shown[size_t(i)])
            continue;
        const TBioEntry& entry = FCycles.Entry(i);
        const QString trend =
            QTextDocumentFragment::fromHtml(TrendText(phrases, request, entry.CyclePeriod))
                .toPlainText()
                .simplified();
        cycles << QStringLiteral("%1 %2, %3")
                      .arg(CycleWord(entry.CycleName),
                           PercentText(ReportPercent(request, entry.CyclePeriod)), trend);
    }
    if (cycles.isEmpty())
        return tr("Biorhythm of %1 on %2: no cycle shown.").arg(Person.Name, DayString(Day));
    return tr("Biorhythm of %1 on %2: %3.")
        .arg(Person.Name, DayString(Day), cycles.join(QStringLiteral("; ")));
}

QString TChartReadout::ValuesOn(DayNumber Day) const {
    QStringList lines{DayString(Day)};
    // While two people are compared, each one's values follow their name.
    std::vector<TPerson> people{FInputs.Person};
    if (FInputs.Second)
        people.push_back(*FInputs.Second);
    for (const TPerson& person : people) {
        if (people.size() > 1)
            lines << PersonHeading(person);
        const TReportRequest request = RequestFor(person, Day);
        for (int32_t i = 0; i < FCycles.Count(); ++i) {
            if (size_t(i) < FInputs.Shown.size() && FInputs.Shown[size_t(i)]) {
                const TBioEntry& entry = FCycles.Entry(i);
                //: The chart's tooltip: a cycle's name and its value, "Physical: 75.74%".
                lines << tr("%1: %2").arg(CycleWord(entry.CycleName),
                                          PercentText(ReportPercent(request, entry.CyclePeriod)));
            }
        }
    }
    return lines.join(u'\n');
}

QString TChartReadout::CycleWord(const QString& Name) const {
    return FWords.Lookup(Name);
}

// X and Y are pixels of the plot area, which the view has just mapped onto the scene's
// window: x in day offsets from the first day shown, y in cycle values.
void TChartReadout::MouseMoved(TDPanel* Sender, int32_t X, int32_t Y) {
    const TDrawScale scale = Sender->Mapping();
    QString text;
    if (FHaveInputs && std::isfinite(scale.Kx) && std::isfinite(scale.Ky) && scale.Kx > 0 &&
        scale.Ky > 0) {
        const double offset = std::round(X / scale.Kx + scale.X0);
        const double value = scale.Y1 - Y / scale.Ky;
        const bool inside = offset >= 0 && offset <= FInputs.Period && value >= scale.Y0 &&
                            value <= scale.Y1;
        if (inside) {
            try {
                text = ValuesOn(FWindow.Start + DayNumber(offset));
            } catch (const std::exception&) {
                // A day past the calendar's ends has no values to show.
                text.clear();
            }
        }
    }
    if (text == FView.toolTip())
        return;
    FView.setToolTip(text);
    if (QToolTip::isVisible() || !text.isEmpty())
        QToolTip::showText(QCursor::pos(), text, &FView);
}
