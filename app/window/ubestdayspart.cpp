/*
 * Lets the user tick saved people and set a span, and lists the days that suit the whole group
 * best. SetPeople, SetInputs and the controls' own signals all end in Recompute, which rebuilds
 * FList and then shows either the table or one line of explanation, never both. Nothing is
 * computed until SetInputs has been called once. Code that changes controls itself blocks their
 * signals and calls Recompute once at the end, so a half-made state is not computed.
 */
#include "app/window/ubestdayspart.h"

#include "app/window/uchecklistbox.h"
#include "app/window/udatefield.h"
#include "app/cli/ugroupmodes.h"

#include "lang/utext.h"
#include "lang/utranslations.h"
#include "report/ucriticaltext.h"
#include "report/ustatus.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// The last day a span may reach; Recompute cuts longer spans here.
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);
// What a part shows first: the next month's five best days, as `--best-days` gives them.
constexpr int DefaultSpan = 30;
constexpr int DefaultTop = 5;
// The person an item of the list stands for.
constexpr int NameRole = Qt::UserRole;
constexpr int BirthRole = Qt::UserRole + 1;

DayNumber DayOf(const QDate& Date) {
    return EncodeDayNumber(Date.year(), Date.month(), Date.day());
}

// Percentages as the command line's text gives them.
QString Percent(float Summary) {
    return QString::number(StatusPercent(Summary)) + u'%';
}

// The range is set before the value because a spin box clips a value to its current range, which
// is 0 to 99 when new. Starting at 1 keeps spans and list lengths from being zero.
QSpinBox* NumberBox(QWidget* Parent, const char* Name, int Most, int Value) {
    auto* box = new QSpinBox(Parent);
    box->setObjectName(QLatin1String(Name));
    box->setRange(1, Most);
    box->setValue(Value);
    return box;
}

}  // namespace

// The phrases are set up before anything looks words up in them, and the controls exist before
// they are connected. A signal that comes before the first SetInputs does nothing, as Recompute
// returns at once.
TBestDaysPart::TBestDaysPart(QWidget* Parent) : QGroupBox(Parent) {
    setObjectName(QStringLiteral("BestDays"));
    UseCriticalPhrases(FPhrases, FInputs.Lang);
    CreateControls();
    connect(FPeopleList, &QListWidget::itemChanged, this, &TBestDaysPart::Recompute);
    connect(FFrom, &TDateField::dateChanged, this, &TBestDaysPart::Recompute);
    connect(FDays, &QSpinBox::valueChanged, this, &TBestDaysPart::Recompute);
    connect(FTop, &QSpinBox::valueChanged, this, &TBestDaysPart::Recompute);
    Retranslated(this, [this] { Retranslate(); });
}

void TBestDaysPart::CreateControls() {
    auto* layout = new QHBoxLayout(this);
    auto* peopleColumn = new QVBoxLayout;
    FPeopleLabel = new QLabel(this);
    FPeopleList = new TCheckListBox(this);
    FPeopleList->setObjectName(QStringLiteral("BestDaysPeople"));
    peopleColumn->addWidget(FPeopleLabel);
    peopleColumn->addWidget(FPeopleList, 1);
    layout->addLayout(peopleColumn);

    auto* daysColumn = new QVBoxLayout;
    auto* span = new QHBoxLayout;
    FFromLabel = new QLabel(this);
    FFrom = new TDateField(this);
    FFrom->setObjectName(QStringLiteral("BestDaysFrom"));
    FDaysLabel = new QLabel(this);
    FDays = NumberBox(this, "BestDaysSpan", MaxBestDaysSpan, DefaultSpan);
    FTopLabel = new QLabel(this);
    // The same limit as the span's, since a span cannot yield more days than it has.
    FTop = NumberBox(this, "BestDaysTop", MaxBestDaysSpan, DefaultTop);
    for (QWidget* widget : std::initializer_list<QWidget*>{FFromLabel, FFrom, FDaysLabel, FDays, FTopLabel, FTop})
        span->addWidget(widget);
    span->addStretch(1);
    daysColumn->addLayout(span);

    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("BestDaysMessage"));
    FMessage->setWordWrap(true);
    daysColumn->addWidget(FMessage);
    FTable = new QTableWidget(0, 2, this);
    FTable->setObjectName(QStringLiteral("BestDaysTable"));
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->verticalHeader()->hide();
    daysColumn->addWidget(FTable, 1);
    layout->addLayout(daysColumn, 1);
}

// Words come from two sources: FPhrases, which follows the language in the inputs, and tr().
// SetInputs calls this after changing FPhrases.Lang; the table's headers and the message are not
// set here but by the Recompute that follows.
void TBestDaysPart::Retranslate() {
    setTitle(FPhrases.Lookup(QStringLiteral("Best days")));
    setAccessibleName(title());
    // Each label's words name its control for screen readers too; the window's mnemonics are
    // few and its own, so the labels take none.
    const auto label = [this](QLabel* Label, QWidget* Control, const char* Key) {
        const QString text = FPhrases.Lookup(QLatin1String(Key));
        Label->setText(text);
        Control->setAccessibleName(text);
    };
    label(FPeopleLabel, FPeopleList, "bdPeople");
    label(FFromLabel, FFrom, "bdFrom");
    label(FDaysLabel, FDays, "bdDays");
    label(FTopLabel, FTop, "bdTop");
    FTable->setAccessibleName(FPhrases.Lookup(QStringLiteral("bdList")));
    // Gives screen readers the same words as the tooltip.
    const auto describe = [](QWidget* Control, const QString& Tip) {
        Control->setToolTip(Tip);
        Control->setAccessibleDescription(Tip);
    };
    describe(FPeopleList, tr("Tick the saved people whose best days to find"));
    FFrom->setToolTip(tr("The first day of the span"));
    describe(FDays, tr("How many days from the first on to rank, at most %1").arg(MaxBestDaysSpan));
    describe(FTop, tr("How many of the best days to list"));
    describe(FTable, tr("The best days, best first: the group's score and each member's"));
}

QString TBestDaysPart::Message() const {
    // isHidden tells whether the label itself was hidden, so the line is still returned while the
    // page around it is not on screen.
    return FMessage->isHidden() ? QString() : FMessage->text();
}

void TBestDaysPart::SetPeople(const std::vector<TPerson>& People) {
    // The ticks are read before the list is cleared. They are matched by name alone, so a person
    // whose birth date was corrected stays ticked and gets the new date.
    std::set<QString> ticked;
    for (const TPerson& person : Ticked())
        ticked.insert(person.Name);
    FPeople = People;
    {
        // Filling the list would otherwise emit itemChanged for the items and run Recompute on a
        // half-filled list.
        const QSignalBlocker blocker(FPeopleList);
        FPeopleList->clear();
        for (const TPerson& person : FPeople) {
            auto* item = new QListWidgetItem(OneLineName(person.Name), FPeopleList);
            // The item's text is the name made fit for one line, so the name as saved is kept
            // apart for Ticked to read back.
            item->setData(NameRole, person.Name);
            item->setData(BirthRole, person.Birth);
            item->setToolTip(DayString(person.Birth));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(ticked.count(person.Name) ? Qt::Checked : Qt::Unchecked);
        }
        if (FPeopleList->count() > 0)
            FPeopleList->setCurrentRow(0);
    }
    Recompute();
}

// Everything is compared with the old FInputs before it is overwritten. Only a change of language,
// shown cycles or day remakes the list; another period, for instance, leaves it alone.
void TBestDaysPart::SetInputs(const TChartInputs& Inputs) {
    const bool first = !FHaveInputs;
    const bool language = Inputs.Lang != FInputs.Lang;
    const DayNumber before = DayNumberOf(FInputs.Now);
    const DayNumber today = DayNumberOf(Inputs.Now);
    const bool changed = first || language || Inputs.Shown != FInputs.Shown || today != before;
    FInputs = Inputs;
    FHaveInputs = true;
    // The first day is today until the user picks another, and moves on at midnight.
    if (first || (today != before && FFrom->date() == CalendarDate(before))) {
        // When today goes from 3 to 4 May, a first day of 3 May moves along, while one of 10 May
        // stays. The signal is blocked because Recompute runs below, once the phrases have the new
        // language.
        const QSignalBlocker blocker(FFrom);
        FFrom->setDate(CalendarDate(today));
    }
    if (language) {
        FPhrases.Lang = Inputs.Lang;
        Retranslate();
    }
    if (changed)
        Recompute();
}

std::vector<TPerson> TBestDaysPart::Ticked() const {
    std::vector<TPerson> ticked;
    for (int row = 0; row < FPeopleList->count(); ++row) {
        const QListWidgetItem* item = FPeopleList->item(row);
        if (item->checkState() == Qt::Checked)
            ticked.push_back({item->data(NameRole).toString(), item->data(BirthRole).toInt()});
    }
    return ticked;
}

void TBestDaysPart::Recompute() {
    if (!FHaveInputs)
        return;
    const DayNumber from = DayOf(FFrom->date());
    // A span that would run past the last day the calendar knows stops there.
    const auto days = int32_t(std::min<int64_t>(FDays->value(), int64_t{LastDay} - from + 1));
    const TChosenCycles cycles = ChosenCycles(FInputs.Shown);
    std::vector<TPerson> members = Ticked();
    // A fresh list drops the old days, so List() has none whenever a line is shown instead; the
    // span and language are filled in even then.
    FList = TBestDaysList{};
    FList.From = from;
    FList.Days = days;
    FList.Lang = FInputs.Lang;
    // The checks go from the first thing the user has to do to the last: save people, tick some,
    // show a cycle. Only the first that fails is told.
    if (FPeople.empty()) {
        ShowMessage(QStringLiteral("bdSave"));
    } else if (members.empty()) {
        ShowMessage(QStringLiteral("bdTick"));
    } else if (cycles.Periods.empty()) {
        ShowMessage(QStringLiteral("bdCycles"));
    } else {
        try {
            // The members are given away here, so they must not be used after this call. If it
            // throws, FList keeps the empty list prepared above.
            FList = GroupBestDays(std::move(members), cycles, from, days, FTop->value(), FInputs.Lang);
        } catch (const std::exception& error) {
            // A span outside the calendar lists nothing rather than stopping the window.
            Warn(QStringLiteral("cannot find the best days"), error);
            FList.Best.clear();
        }
        if (FList.Best.empty())
            ShowMessage(QStringLiteral("bdNone"));
        else
            FillTable();
    }
    // Sent after the table or the line is in place, so that whoever answers finds List() and
    // Message() in agreement.
    emit ListChanged();
}

// Key is looked up in the current language, and a language change runs Recompute, which brings the
// line here again in the new words.
void TBestDaysPart::ShowMessage(const QString& Key) {
    FMessage->setText(FPhrases.Lookup(Key));
    FMessage->show();
    FTable->setRowCount(0);
    FTable->setColumnCount(0);
    FTable->hide();
}

void TBestDaysPart::FillTable() {
    FMessage->hide();
    FMessage->clear();
    QStringList headers{FPhrases.Lookup(QStringLiteral("Date")), FPhrases.Lookup(QStringLiteral("Score"))};
    // The names come from FList rather than from the ticked rows: column 2 onwards must follow the
    // order in which each day's Summaries stand.
    for (const TPerson& person : FList.People)
        headers.append(OneLineName(person.Name));
    FTable->setRowCount(0);
    FTable->setColumnCount(int(headers.size()));
    FTable->setHorizontalHeaderLabels(headers);
    // The rows have to exist before setItem, which does not place an item outside the table's
    // size.
    FTable->setRowCount(int(FList.Best.size()));
    for (size_t row = 0; row < FList.Best.size(); ++row) {
        const TBestDay& day = FList.Best[row];
        FTable->setItem(int(row), 0, new QTableWidgetItem(DayString(day.Day)));
        FTable->setItem(int(row), 1, new QTableWidgetItem(Percent(day.Score)));
        // The first two columns hold the date and the score. With three people there are five
        // columns, and the third person, member 2, goes into column 4.
        for (size_t member = 0; member < day.Summaries.size(); ++member)
            FTable->setItem(int(row), int(member) + 2, new QTableWidgetItem(Percent(day.Summaries[member])));
    }
    FTable->resizeColumnsToContents();
    FTable->show();
}
