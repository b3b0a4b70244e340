/*
 * Turns the chart's inputs and the span picked in the controls into one list, FList, which both
 * the table and the export read. SetInputs and the controls' signals meet in Recompute: it asks
 * ChosenSpan for the days, has CriticalDays find the critical ones, fills the table and then emits
 * ListChanged. SetInputs has to come first, since SpanChanged ignores the controls until there are
 * inputs. Code that moves the date fields itself blocks their signals, because those signals mean
 * that the user chose dates.
 */
#include "app/window/ucriticalpage.h"

#include "app/window/ubestdayspart.h"
#include "app/window/udatefield.h"
#include "app/window/uexportmenu.h"
#include "app/settings/usavefile.h"
#include "bio/ucritical.h"
#include "report/uics.h"

#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The longest span listed between two dates: ten years, as the command line allows.
constexpr int32_t MaxSpanDays = 3660;
const QString CalendarSuffix = QStringLiteral("ics");
const DayNumber FirstDay = EncodeDayNumber(1, 1, 1);
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

DayNumber DayOf(const QDate& Date) {
    return EncodeDayNumber(Date.year(), Date.month(), Date.day());
}

// Double and triple days stand out without colour: a marker per critical cycle beyond the
// first, and bold text.
QString KindMarker(TCriticalKind Kind) {
    // The kind's numeric value is the number of diamonds, so renumbering or reordering
    // TCriticalKind changes both the markers and which days get them.
    return Kind >= TCriticalKind::Double ? QString(static_cast<int32_t>(Kind), QChar(0x25C6)) + u' '
                                         : QString();
}

}  // namespace

TCriticalPage::TCriticalPage(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("CriticalPage"));
    UseCriticalPhrases(FPhrases, FInputs.Lang);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateSpanControls());
    FTable = new QTableWidget(0, 2, this);
    FTable->setObjectName(QStringLiteral("CriticalTable"));
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->verticalHeader()->hide();
    FTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FTable, 1);
    FBestDays = new TBestDaysPart(this);
    layout->addWidget(FBestDays, 1);

    // The texts are looked up inside the handlers, at each call, so a dialog opens in the language
    // in use then and not the one the page was built in.
    AskFileName = [this](const QString& Proposed) {
        return AskSaveFileName(
            this, {tr("Export to calendar"), tr("iCalendar files (*.ics)"), CalendarSuffix},
            Proposed);
    };
    AskReplace = [this](const QString& Path) {
        return AskReplaceFile(this, tr("Export to calendar"), Path);
    };
    ShowError = [this](const QString& Message) {
        QMessageBox::warning(this, tr("Trivane"), Message);
    };
    // Registered last because Retranslate uses the span controls and the table without checking
    // that they exist.
    Retranslated(this, [this] { Retranslate(); });
}

QWidget* TCriticalPage::CreateSpanControls() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    FNext = new QRadioButton(row);
    FNext->setObjectName(QStringLiteral("CriticalNext"));
    FNext->setChecked(true);
    FDays = new QComboBox(row);
    FDays->setObjectName(QStringLiteral("CriticalDays"));
    // The length is kept as item data, which ChosenSpan reads. The first entry, 30, is current at
    // the start and matches the Day + 29 used for the two dates.
    for (const int days : {30, 60, 90, 365})
        FDays->addItem(QString::number(days), days);
    FBetween = new QRadioButton(row);
    FBetween->setObjectName(QStringLiteral("CriticalBetween"));
    FFrom = new TDateField(row);
    FFrom->setObjectName(QStringLiteral("CriticalFrom"));
    FAnd = new QLabel(row);
    FTo = new TDateField(row);
    FTo->setObjectName(QStringLiteral("CriticalTo"));
    FExport = new QPushButton(row);
    FExport->setObjectName(QStringLiteral("CriticalExport"));
    for (QWidget* widget : std::initializer_list<QWidget*>{FNext, FDays, FBetween, FFrom, FAnd, FTo})
        layout->addWidget(widget);
    layout->addStretch(1);
    layout->addWidget(FExport);

    // The two radio buttons share a parent and so exclude each other: FNext toggles whichever of
    // them is clicked, and one connection serves both.
    connect(FNext, &QRadioButton::toggled, this, &TCriticalPage::SpanChanged);
    connect(FDays, &QComboBox::currentIndexChanged, this, [this] {
        // Picking a length also selects its mode. setChecked emits nothing when the button is
        // already on, so the explicit SpanChanged is what takes a new length within the same mode.
        FNext->setChecked(true);
        SpanChanged();
    });
    connect(FFrom, &TDateField::dateChanged, this, [this] {
        FBetween->setChecked(true);
        SpanChanged();
    });
    connect(FTo, &TDateField::dateChanged, this, [this] {
        FBetween->setChecked(true);
        SpanChanged();
    });
    connect(FExport, &QPushButton::clicked, this, &TCriticalPage::ExportClicked);
    return row;
}

// Runs when the application's translation changes and when SetInputs brings another language, as
// the words come from both tr and FPhrases. The table's rows are not touched here; Recompute
// writes them anew.
void TCriticalPage::Retranslate() {
    FNext->setText(FPhrases.Lookup(QStringLiteral("next")));
    FBetween->setText(FPhrases.Lookup(QStringLiteral("Between")));
    FAnd->setText(FPhrases.Lookup(QStringLiteral("and")));
    FTable->setHorizontalHeaderLabels(
        {FPhrases.Lookup(QStringLiteral("Date")), FPhrases.Lookup(QStringLiteral("Kind"))});
    FTable->setAccessibleName(FPhrases.Lookup(QStringLiteral("bcr")));
    FDays->setAccessibleName(FPhrases.Lookup(QStringLiteral("nday")));
    FTable->setToolTip(tr("Each critical day of the span and its kind"));
    FTable->setAccessibleDescription(FTable->toolTip());
    FFrom->setAccessibleName(tr("First day"));
    FFrom->setToolTip(tr("The first day to list"));
    FTo->setAccessibleName(tr("Last day"));
    FTo->setToolTip(tr("The last day to list, at most ten years after the first"));
    FExport->setText(tr("Export to calendar…"));
    FExport->setToolTip(tr("Save the listed days as an iCalendar file"));
}

QString TCriticalPage::Title() {
    return FPhrases.Lookup(QStringLiteral("cTitle"));
}

void TCriticalPage::SetInputs(const TChartInputs& Inputs) {
    const bool first = !FHaveInputs;
    const bool language = Inputs.Lang != FInputs.Lang;
    // The old values are compared before FInputs is overwritten. On the first call they are only
    // defaults, so first forces the list to be made even if nothing differs.
    const DayNumber before = DayNumberOf(FInputs.Now);
    const DayNumber today = DayNumberOf(Inputs.Now);
    const bool changed = first || language || Inputs.Person.Birth != FInputs.Person.Birth ||
                         Inputs.Shown != FInputs.Shown || today != before;
    FInputs = Inputs;
    FHaveInputs = true;
    // Taken over even when the list is not made again: a person who differs in something other
    // than the birth date still reaches the export through FList.
    FList.Person = Inputs.Person;
    // Between today and the last day of the shortest "next" span, until the user picks
    // other dates; dates that still show the span of the day before move on with the day,
    // at midnight as when another day is chosen.
    if (first || (today != before && ShowsSpanFrom(before)))
        ShowSpanFrom(today);
    if (language) {
        // Set before Retranslate and Recompute, which both look words up in FPhrases.
        FPhrases.Lang = Inputs.Lang;
        Retranslate();
    }
    if (changed)
        Recompute();
    FBestDays->SetInputs(Inputs);
}

void TCriticalPage::SetPeople(const std::vector<TPerson>& People) {
    FBestDays->SetPeople(People);
}

// Judged by the dates alone: with Day on 1 May the fields must read 1 May and 30 May. If the user
// moved either one, SetInputs leaves both as they are.
bool TCriticalPage::ShowsSpanFrom(DayNumber Day) const {
    return FFrom->date() == CalendarDate(Day) &&
           FTo->date() == CalendarDate(std::min(Day + 29, LastDay));
}

void TCriticalPage::ShowSpanFrom(DayNumber Day) {
    // Unblocked, setting a date would tick FBetween and leave the "next" mode. No list is lost by
    // the silence, since SetInputs recomputes whenever it calls this.
    const QSignalBlocker fromBlocker(FFrom);
    const QSignalBlocker toBlocker(FTo);
    FFrom->setDate(CalendarDate(Day));
    FTo->setDate(CalendarDate(std::min(Day + 29, LastDay)));
    LimitEndDate();
}

void TCriticalPage::ChosenSpan(DayNumber& From, int32_t& Days) const {
    if (FNext->isChecked()) {
        // Today counts as the first day. On 30 December 9999 a choice of 30 gives 31 - 30 + 1 = 2
        // days.
        From = DayNumberOf(FInputs.Now);
        // A span that would run past the last day the calendar knows stops there.
        Days = int32_t(std::min<int64_t>(FDays->currentData().toInt(), int64_t{LastDay} - From + 1));
        return;
    }
    From = std::max(DayOf(FFrom->date()), FirstDay);
    const DayNumber last = DayOf(FTo->date());
    // Both ends count, so 1 May to 3 May is 3 days; an end before the start gives 0. The cap holds
    // here too, whatever range the end field has.
    Days = last < From ? 0 : int32_t(std::min<int64_t>(int64_t{last} - From + 1, MaxSpanDays));
}

void TCriticalPage::SpanChanged() {
    if (!FHaveInputs)
        return;
    // Comes before Recompute because it can move the end date, and does so silently: read earlier,
    // the list would cover the old end.
    LimitEndDate();
    Recompute();
}

void TCriticalPage::LimitEndDate() {
    const QDate from = FFrom->date();
    // One less than the maximum, as the first day is itself counted: adding 3659 days makes a span
    // of 3660.
    const QDate longest = from.addDays(MaxSpanDays - 1);
    // A new range can move the end date, whose signal would lead back into SpanChanged.
    const QSignalBlocker blocker(FTo);
    FTo->SetRange(from, longest.isValid() && longest < QDate(9999, 12, 31) ? longest
                                                                           : QDate(9999, 12, 31));
}

void TCriticalPage::Recompute() {
    FList.Lang = FInputs.Lang;
    ChosenSpan(FList.From, FList.Days);
    // Names and periods are taken from the same call, so that they describe the same cycles.
    const TChosenCycles cycles = ChosenCycles(FInputs.Shown);
    FList.CycleNames = cycles.Names;
    try {
        FList.Critical = CriticalDays(FInputs.Person.Birth, cycles.Periods, FList.From, FList.Days);
    } catch (const std::exception& error) {
        // A span outside the calendar lists nothing rather than stopping the window.
        Warn(QStringLiteral("cannot list the critical days"), error);
        // The failed call assigned nothing, so the days of the previous span would otherwise stand
        // beside the new From and Days.
        FList.Critical.clear();
    }
    FillTable();
    emit ListChanged();
}

void TCriticalPage::FillTable() {
    // Removing the rows deletes their items, so no text or bold font of the previous list remains.
    FTable->setRowCount(0);
    if (FList.Critical.empty()) {
        FTable->setRowCount(1);
        // This row exists in the table alone; FList.Critical stays empty.
        FTable->setItem(
            0, 0, new QTableWidgetItem(FPhrases.Lookup(CriticalKindKey(TCriticalKind::None))));
        return;
    }
    FTable->setRowCount(int(FList.Critical.size()));
    for (size_t i = 0; i < FList.Critical.size(); ++i) {
        const TCriticalDay& day = FList.Critical[i];
        auto* date = new QTableWidgetItem(DayString(day.Day));
        auto* kind = new QTableWidgetItem(KindMarker(day.Kind()) +
                                          CriticalDayText(FPhrases, FList.CycleNames, day));
        if (day.Kind() >= TCriticalKind::Double) {
            QFont bold = FTable->font();
            bold.setBold(true);
            date->setFont(bold);
            kind->setFont(bold);
        }
        FTable->setItem(int(i), 0, date);
        FTable->setItem(int(i), 1, kind);
    }
    FTable->resizeColumnToContents(0);
}

bool TCriticalPage::ExportTo(const QString& Path) {
    try {
        // Building the calendar and saving it are both inside the try, so a failure of either is
        // shown and returns false. The time passed on is the inputs' Now, not a clock read here.
        SaveFileWhole(Path, CriticalDaysCalendar(FList, LocalDateTime(FInputs.Now)));
        return true;
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
        return false;
    }
}

void TCriticalPage::ExportClicked() {
    // Asking about an existing file belongs to this step; ExportTo itself asks nothing. An empty
    // path ends the export without a message, and ExportTo's result can be dropped because it has
    // already reported a failure.
    const QString path = ChooseSaveName(AskFileName, AskReplace, CalendarSuffix,
                                        QStringLiteral("critical-days.ics"));
    if (!path.isEmpty())
        ExportTo(path);
}
