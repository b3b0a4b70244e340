#include "bio/umainbio.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <vector>

#include "lang/utext.h"
#include "plot/uerrors.h"

namespace {

constexpr const char* CycleNamesResource = "cust_lng";

// The phrase file's month names, whose first three letters label the months.
const std::array<QString, 12> MonthNameKeys{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// The world window: day offsets in x, and in y the cycle values (-10..+10) with room above
// for the legend and below for the date labels.
constexpr double WorldBottom = -14;
constexpr double WorldTop = 12;
constexpr int32_t InitialDays = 30;

// The summary band keeps each period in 8 bits.
constexpr int32_t MinPeriod = 1;
constexpr int32_t MaxPeriod = 255;

bool PeriodFits(int32_t Period) {
    return Period >= MinPeriod && Period <= MaxPeriod;
}

}  // namespace

TMainBio::TMainBio() {
    FTranslator = std::make_unique<TLang>();
    FTranslator->Resource = CycleNamesResource;
    FTranslator->Fallback = QStringLiteral("Eng");
    FLegend = std::make_unique<TBioLegendDrawer>();
    FLegend->Translator = FTranslator.get();
    CreateScene();
    FAxesDrawer = new TBioAxesDrawer(FScene.get());
    FScene->Drawers.Add(FAxesDrawer);
    FSumDrawer = new TBioSumDrawer(FScene.get());
    FScene->Drawers.Add(FSumDrawer);
    CreateCatalogue();
    FScene->Drawers.Add(FLegend.get());
}

TMainBio::~TMainBio() {
    FCatalogue.reset();
    FLegend.reset();
    FScene.reset();
    FTranslator.reset();
}

void TMainBio::SetLanguage(const QString& Lang) {
    if (Lang == FTranslator->Lang)
        return;
    FTranslator->Lang = Lang;
    FLegend->NamesChanged = true;
    std::array<QString, 12> names;
    for (size_t m = 0; m < names.size(); ++m)
        names[m] = FTranslator->Lookup(MonthNameKeys.at(m));
    FAxesDrawer->MonthNames = MonthLabels(names);
}

std::array<QString, 12> MonthLabels(const std::array<QString, 12>& Names) {
    // Three letters, as the English labels have: "Dez 2025", "Dic 2025". Where two months
    // begin alike (French "juin" and "juillet"), both take as many more letters as tell them
    // apart, so that no two months of a chart read the same.
    std::array<QString, 12> labels;
    for (size_t m = 0; m < Names.size(); ++m) {
        qsizetype length = 3;
        for (size_t other = 0; other < Names.size(); ++other) {
            while (other != m && length < CharacterCount(Names[m]) &&
                   LeftCharacters(Names[m], length) == LeftCharacters(Names[other], length))
                ++length;
        }
        labels[m] = LeftCharacters(Names[m], length);
    }
    return labels;
}

// The generic numeric axes and the border are off: the date axis takes their place.
void TMainBio::CreateScene() {
    FScene = std::make_unique<TStdScene>();
    FScene->Color = White;
    FScene->AxisVisible = false;
    FScene->BorderWidth = 0;
    // The date axis writes in the device's font, and the legend leaves its cycle-box face on
    // the device after every paint: starting every picture in that face makes them alike.
    QFont labels;
    labels.setFamily(QStringLiteral("Arial"));
    labels.setPointSize(8);
    FScene->DeviceFont = labels;
    FScene->SetX0(0);
    FScene->SetY0(WorldBottom);
    FScene->SetY1(WorldTop);
    FScene->SetX1(InitialDays);
}

// Every entry gets its legend row as it is set up; the curves join the scene afterwards, so
// that they follow the axis and the band and come before the legend.
void TMainBio::CreateCatalogue() {
    FCatalogue = std::make_unique<TBioColl>();
    FCatalogue->Legend = FLegend.get();
    for (const TDefaultCycle& cycle : DefaultCycles) {
        AddCycle(FCatalogue->Add(), cycle.Color, cycle.MarkerStyle, cycle.Name, cycle.Period);
    }
    for (int32_t i = 0; i < FCatalogue->Count(); ++i) {
        const TBioEntry& entry = FCatalogue->Entry(i);
        FScene->Drawers.Add(entry.Line);
        FScene->Drawers.Add(entry.SecondLine);
    }
}

void TMainBio::AddCycle(TBioEntry& Entry, TColor Color, int32_t MarkerStyle, const QString& Name,
                        int32_t Period) {
    if (!PeriodFits(Period))
        throw EOutofRange(
            QString::asprintf("Cycle period out of range (%d)", Period).toStdString());
    for (TBioLineDrawer* line : {Entry.Line, Entry.SecondLine}) {
        line->LineColor = Color;
        line->MarkerStyle = MarkerStyle;
        line->ShowCritical = true;
    }
    Entry.SecondLine->LineStyle = LineDashDot;
    Entry.CyclePeriod = Period;
    Entry.CycleName = CutCycleName(Name);
    FLegend->AddRow(Entry.Line, Name);
}

void TMainBio::SetLook(TChartLook Look) {
    FLook = Look;
    const TChartColors& colours = ChartColors(Look);
    FScene->Color = colours.Background;
    if (TBioAxesDrawer* axes = FAxesDrawer.data())
        axes->Colors = colours;
    if (TBioSumDrawer* band = FSumDrawer.data())
        band->SetColors(colours.SummaryLow, colours.SummaryHigh, colours.BarEdge);
    FLegend->Colors = colours;
    const auto count = std::min<size_t>(size_t(FCatalogue->Count()), colours.Cycles.size());
    for (size_t i = 0; i < count; ++i) {
        const TBioEntry& entry = FCatalogue->Entry(int32_t(i));
        for (TBioLineDrawer* line : {entry.Line, entry.SecondLine}) {
            line->LineColor = colours.Cycles[i];
            line->CriticalColor = colours.Critical;
        }
    }
}

void TMainBio::Recompute(int32_t BirthYear, int32_t BirthMonth, int32_t BirthDay, int32_t StartYear,
                         int32_t StartMonth, int32_t StartDay, int32_t Days, int32_t TodayYear,
                         int32_t TodayMonth, int32_t TodayDay, int32_t SecondYear,
                         int32_t SecondMonth, int32_t SecondDay, bool ShowSecond, bool Combine) {
    CheckDaysAndPeriods(Days);
    ShowSecondLines(ShowSecond, Combine);
    const DayNumber birth = EncodeDayNumber(BirthYear, BirthMonth, BirthDay);
    const DayNumber start = EncodeDayNumber(StartYear, StartMonth, StartDay);
    const DayNumber second = EncodeDayNumber(SecondYear, SecondMonth, SecondDay);
    // The axis would only find a bad today's date while painting, with everything else
    // already changed.
    const DayNumber today = EncodeDayNumber(TodayYear, TodayMonth, TodayDay);
    Recompute(birth, start, Days, today, second, ShowSecond, Combine);
}

void TMainBio::Recompute(DayNumber Birth, DayNumber Start, int32_t Days, DayNumber Today,
                         DayNumber Second, bool ShowSecond, bool Combine) {
    CheckDaysAndPeriods(Days);
    ShowSecondLines(ShowSecond, Combine);
    if (TBioAxesDrawer* axes = FAxesDrawer.data()) {
        axes->Start = Start;
        axes->Days = Days;
        axes->Today = Today;
    }
    FillCurves(Birth, Start, Days, Second, ShowSecond, Combine);
    FillSummaryBand(Birth, Start, Days);
    FScene->SetX1(Days);
    FScene->Redraw();
}

// A period changed in the catalogue since AddCycle must still fit the band's list.
void TMainBio::CheckDaysAndPeriods(int32_t Days) const {
    if (Days < 1)
        throw EOutofRange(QString::asprintf("Days out of range (%d)", Days).toStdString());
    for (int32_t i = 0; i < FCatalogue->Count(); ++i) {
        const int32_t period = FCatalogue->Entry(i).CyclePeriod;
        if (!PeriodFits(period)) {
            throw EOutofRange(
                QString::asprintf("Cycle period out of range (%d)", period).toStdString());
        }
    }
}

// Second curves show exactly for the shown cycles, and only beside the first person's; the
// legend then marks which title goes with which curves.
void TMainBio::ShowSecondLines(bool ShowSecond, bool Combine) {
    const bool showSecondLines = ShowSecond && !Combine;
    FLegend->MarkTitles = showSecondLines;
    for (int32_t i = 0; i < FCatalogue->Count(); ++i) {
        const TBioEntry& entry = FCatalogue->Entry(i);
        entry.SecondLine->Visible = showSecondLines && entry.Line->Visible;
    }
}

void TMainBio::FillCurves(DayNumber Birth, DayNumber Start, int32_t Days, DayNumber Second,
                          bool ShowSecond, bool Combine) {
    for (int32_t i = 0; i < FCatalogue->Count(); ++i) {
        const TBioEntry& entry = FCatalogue->Entry(i);
        if (ShowSecond && Combine) {
            entry.Line->FillCombined(Birth, Second, Start, Days, entry.CyclePeriod);
        } else {
            entry.Line->FillCycle(Birth, Start, Days, entry.CyclePeriod);
            if (ShowSecond)
                entry.SecondLine->FillCycle(Second, Start, Days, entry.CyclePeriod);
        }
    }
}

void TMainBio::FillSummaryBand(DayNumber Birth, DayNumber Start, int32_t Days) {
    std::vector<uint8_t> shown;
    shown.reserve(static_cast<size_t>(FCatalogue->Count()));
    for (int32_t i = 0; i < FCatalogue->Count(); ++i) {
        const TBioEntry& entry = FCatalogue->Entry(i);
        if (entry.Line->Visible)
            shown.push_back(static_cast<uint8_t>(entry.CyclePeriod));
    }
    if (TBioSumDrawer* band = FSumDrawer.data())
        band->SetValues(Birth, Start, Days, shown);
}

void TMainBio::SetTitle(const QString& Text) {
    FTitle = Text;
    FLegend->Title = Text;
}

void TMainBio::SetSecondTitle(const QString& Text) {
    FSecondTitle = Text;
    FLegend->SecondTitle = Text;
}
