// The monitor window's saved people: the person picker, saving and deleting people,
// remembering the window's state, and the menu of the program's choices.

#include "app/window/ubmonitor.h"

#include "app/window/uchecklistbox.h"
#include "app/window/ucompare.h"
#include "app/window/ucriticalpage.h"
#include "app/window/udatefield.h"
#include "app/window/udaycontrol.h"
#include "app/common/ulookmenu.h"
#include "app/window/upeopleactions.h"
#include "app/window/upersonpicker.h"
#include "app/settings/usettings.h"
#include "app/settings/usettingswatch.h"
#include "app/window/uwindowlayout.h"

#include "lang/utranslations.h"

#include "app/window/ucharacterlimit.h"
#include "bio/ubio.h"
#include "lang/utext.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Long enough to be read twice, short enough not to speak of a person no longer on show.
constexpr int StatusShownMs = 10000;

// Both captions are made with an empty text and a width of 73 pixels; the words come later, from
// the Retranslated block in CreatePersonData.
QLabel* CentredStaticText(const QString& Caption, int Width, QWidget* Parent) {
    QLabel* label = CaptionLabel(Caption, Parent);
    label->setAlignment(Qt::AlignCenter);
    // Width pixels at least, so that both captions line up; wider when a larger font needs it.
    label->setMinimumWidth(Width);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

}  // namespace

// Returns the box without a parent, so the caller has to put it into a layout or another widget
// that takes ownership. What is inside belongs to the box, while the save action belongs to the
// window.
QWidget* TBMonitor::CreatePersonData() {
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(group);
    // 257 pixels less the frame as a least width, room for the date and its two buttons: a
    // minimum width set on the box would let a larger font's contents be squeezed below
    // their own.
    layout->addSpacerItem(new QSpacerItem(257 - 2 * 12, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));

    QLabel* nameLabel = CentredStaticText(QString(), 73, group);
    layout->addWidget(nameLabel);
    FPersonPicker = new TPersonPicker(group);
    FPersonPicker->setObjectName(QStringLiteral("PersonPicker"));
    // Name is the picker's own edit, not a second widget: typing a name and choosing a saved
    // person both work on this one field.
    Name = FPersonPicker->NameEdit();
    Name->setObjectName(QStringLiteral("Name"));
    // The ampersand in the caption makes a keyboard shortcut, and the buddy is the widget that
    // receives the focus from it.
    nameLabel->setBuddy(FPersonPicker);
    layout->addWidget(FPersonPicker);

    QLabel* bornLabel = CentredStaticText(QString(), 73, group);
    layout->addWidget(bornLabel);
    auto* row = new QHBoxLayout;
    // Held as a plain QDateEdit but built as a TDateField; SavePerson casts it back to reach
    // TakeEntry.
    DateBorn = new TDateField(group);
    DateBorn->setObjectName(QStringLiteral("DateBorn"));
    DateBorn->setMinimumWidth(129);
    DateBorn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bornLabel->setBuddy(DateBorn);
    row->addWidget(DateBorn);
    auto* save = new QPushButton(group);
    save->setObjectName(QStringLiteral("SavePerson"));
    auto* remove = new QPushButton(group);
    remove->setObjectName(QStringLiteral("DeletePerson"));
    row->addWidget(save);
    row->addWidget(remove);
    layout->addLayout(row);
    layout->addStretch();

    auto* saveAction = new QAction(this);
    saveAction->setObjectName(QStringLiteral("SavePersonAction"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAction->setShortcutContext(Qt::WindowShortcut);
    // The action stands in no menu here, so it has to be added to the window itself for Ctrl+S to
    // work. With the window context it answers wherever the focus is in this window.
    addAction(saveAction);
    connect(saveAction, &QAction::triggered, this, &TBMonitor::SavePerson);
    connect(save, &QPushButton::clicked, this, &TBMonitor::SavePerson);
    connect(remove, &QPushButton::clicked, this, &TBMonitor::DeletePerson);
    // The words are set in this one place, which is why the widgets above are made without any.
    // The local pointers are captured by value, so the function stays usable after this method has
    // returned.
    Retranslated(group, [=, this] {
        group->setTitle(tr(" Person Data "));
        group->setAccessibleName(tr("Person Data"));
        nameLabel->setText(tr("&Name "));
        Name->setToolTip(tr("Person name"));
        Name->setAccessibleName(tr("Person name"));
        // The box is named by its caption; the field in it is the person's name.
        FPersonPicker->setAccessibleName(tr("Name"));
        FPersonPicker->setToolTip(tr("Type a name, or choose a saved person"));
        bornLabel->setText(tr("&Birth Date"));
        DateBorn->setToolTip(tr("Birth date"));
        DateBorn->setAccessibleName(tr("Birth date"));
        DateBorn->calendarWidget()->setWindowTitle(tr("Date"));
        save->setText(tr("Save"));
        save->setToolTip(tr("Save person (Ctrl+S)"));
        remove->setText(tr("Delete"));
        remove->setToolTip(tr("Delete person"));
        saveAction->setText(tr("Save person"));
    });
    return group;
}

// Needs OpenSettings to have run: AddProgramItems receives the settings pointer as it is at this
// moment. TPeopleActions gets a function instead and so reads FSettings afresh at each call, none
// included.
void TBMonitor::CreateWindowMenu() {
    FWindowMenu = new QMenu(this);
    FWindowMenu->setObjectName(QStringLiteral("WindowMenu"));
    auto* people = new TPeopleActions(this, [this] { return FSettings.get(); },
                                      [this](const QString& Line) { Tell(Line); });
    FWindowMenu->addAction(people->ImportAction());
    FWindowMenu->addAction(people->ExportAction());
    FWindowMenu->addSeparator();
    connect(people, &TPeopleActions::PeopleChanged, this, &TBMonitor::FillPersonPicker);
    // The items are kept because SettingsChanged passes them to FollowSettings when the file
    // changes.
    FItems = AddProgramItems(*FWindowMenu, FSettings.get(), this);
    connect(FItems.Forget, &QAction::triggered, this, &TBMonitor::ForgetEverything);
    connect(FItems.Exit, &QAction::triggered, this, &TBMonitor::Exit1Click);
    connect(FItems.Look, &TLookMenu::LookChanged, this, &TBMonitor::LookChanged);
}

// Only an explicit Yes counts as agreement; closing the box or pressing Escape gives another
// answer and therefore refuses.
bool TBMonitor::Confirm(const QString& Question) {
    return QMessageBox::question(this, tr("Trivane"), Question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// A line at the foot of the window, as desktop utilities say what a command did: no box to
// dismiss, and a label whose changes screen readers hear.
void TBMonitor::CreateStatusLine() {
    FStatusLine = new QLabel(this);
    FStatusLine->setObjectName(QStringLiteral("StatusLine"));
    // Messages contain names the user typed, so markup in a name has to appear as typed characters
    // and not be rendered.
    FStatusLine->setTextFormat(Qt::PlainText);
    Retranslated(FStatusLine, [this] { FStatusLine->setAccessibleName(tr("Status")); });
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(FStatusLine, 1);
    FStatusClear = new QTimer(this);
    FStatusClear->setSingleShot(true);
    FStatusClear->setInterval(StatusShownMs);
    connect(FStatusClear, &QTimer::timeout, FStatusLine, &QLabel::clear);
}

// Starting a running timer begins its interval again, so a new message gets its full time: one
// told at 0 s and another at 7 s leave the line empty at 17 s, not at 10 s.
void TBMonitor::Tell(const QString& Text) {
    FStatusLine->setText(Text);
    FStatusClear->start();
}

QString TBMonitor::Told() const {
    return FStatusLine->text();
}

void TBMonitor::Inform(const QString& Text) {
    QMessageBox::information(this, tr("Trivane"), Text);
}

// The settings may be absent afterwards, when the file could not be opened; saving, deleting,
// restoring and remembering test for that before they use them.
void TBMonitor::OpenSettings() {
    FSettings = OpenWatchedSettings(this, [this] { SettingsChanged(); });
}

void TBMonitor::SettingsChanged() {
    if (!FSettings->Reload())
        return;
    FollowSettings(FItems, FSettings.get());
    // The language chosen in another of the program's windows, or by hand in the file.
    FollowLanguage();
    // Asked before the picker is refilled, because the refill replaces the list that gives the
    // answer. A name that was typed but never saved is in neither list, so the window keeps
    // showing it.
    const bool wasSaved = FPersonPicker->IndexOf(FPersonName) >= 0;
    FillPersonPicker();
    const int index = FPersonPicker->IndexOf(FPersonName);
    // The person on show was removed elsewhere, or was given another birth date there.
    if (wasSaved && index < 0)
        ShowSavedPerson(0);
    else if (index >= 0 && FPersonPicker->BirthAt(index) != DateBorn->date())
        ShowSavedPerson(index);
}

// Any index outside the list clears the name, so callers may pass 0 or -1 for an empty list. The
// birth date stays as it is in that case.
void TBMonitor::ShowSavedPerson(int Index) {
    if (Index >= 0 && Index < FPersonPicker->count()) {
        {
            // The picker is silenced because PersonChosen is called directly below. That call also
            // covers an index that is already current, as when only the birth date changed and the
            // picker would report no change.
            const QSignalBlocker blocker(FPersonPicker);
            FPersonPicker->setCurrentIndex(Index);
        }
        PersonChosen(FPersonPicker->itemText(Index), FPersonPicker->BirthAt(Index));
        return;
    }
    {
        // Clearing the edit would otherwise run NameChange and make the chart once more;
        // FPersonName is therefore emptied by hand.
        const QSignalBlocker blocker(Name);
        Name->clear();
    }
    FPersonName.clear();
    RecomputeChart();
    RefreshReport();
}

// The three lists are filled from one reading, so they agree with each other. Without settings
// they receive an empty list. The comparison bar, the critical days page and the picker must all
// exist before the first call.
void TBMonitor::FillPersonPicker() {
    const std::vector<TPerson> people = FSettings ? FSettings->People() : std::vector<TPerson>{};
    FCompare->SetPeople(people);
    FCriticalPage->SetPeople(people);
    FPersonPicker->SetPeople(people);
}

void TBMonitor::PersonChosen(const QString& Chosen, const QDate& Birth) {
    {
        // Whoever listens to the date field would otherwise see the new date while FPersonName
        // still holds the previous name. Both are set first, then the chart and the report are
        // made once.
        const QSignalBlocker blocker(DateBorn);
        DateBorn->setDate(Birth);
    }
    FPersonName = Chosen;
    RecomputeChart();
    RefreshReport();
    RememberWindowState();
}

void TBMonitor::SavePerson() {
    // Ctrl+S while a date is being typed saves that date, or nothing while it is refused.
    if (auto* field = qobject_cast<TDateField*>(DateBorn); field && !field->TakeEntry()) {
        Tell(tr("Not saved: correct the birth date to save the person."));
        return;
    }
    // Spaces alone count as no name, but a name that passes is saved as typed, with its outer
    // spaces.
    const QString name = Name->text();
    if (name.trimmed().isEmpty() || !FSettings) {
        Tell(FSettings ? tr("Not saved: type a name to save the person.")
                       : tr("Not saved: the settings file cannot be used."));
        return;
    }
    try {
        FSettings->SavePerson({name, ChartInputs().Person.Birth});
    } catch (const std::exception& error) {
        Warn(error.what());
        QMessageBox::warning(this, tr("Trivane"), QString::fromStdString(error.what()));
        return;
    }
    // The refill comes before the remembering: RememberWindowState keeps the person's name only
    // when the picker lists it, and a newly saved person is listed only after this.
    FillPersonPicker();
    RememberWindowState();
    Tell(tr("Saved %1, born %2.").arg(DirectionIsolated(name), DateBorn->text()));
}

void TBMonitor::DeletePerson() {
    // The text in the name field decides who is deleted, not the picker's current index, so typing
    // a saved name is enough.
    const QString name = Name->text();
    if (!FSettings || !FSettings->FindPerson(name)) {
        Tell(name.trimmed().isEmpty()
                 ? tr("Nothing deleted: choose a saved person first.")
                 : tr("Nothing deleted: %1 is not a saved person.").arg(DirectionIsolated(name)));
        return;
    }
    // The two escapes are Unicode isolation marks: they keep a right-to-left name from reordering
    // the question around it.
    if (!Confirm(tr("Delete the saved person \u2068%1\u2069?").arg(name)))
        return;
    // The place has to be read before the refill, which drops the name from the list. With three
    // people, deleting the last gives min(2, 1) = 1, the new last one; deleting the only person
    // gives min(0, -1) = -1, which clears the name.
    const int position = FPersonPicker->IndexOf(name);
    try {
        FSettings->RemovePerson(name);
    } catch (const std::exception& error) {
        Warn(error.what());
        QMessageBox::warning(this, tr("Trivane"), QString::fromStdString(error.what()));
        return;
    }
    FillPersonPicker();
    // The one after her in the list takes her place, or the one before when she was last.
    ShowSavedPerson(std::min(position, FPersonPicker->count() - 1));
    Tell(tr("Deleted %1.").arg(DirectionIsolated(name)));
}

void TBMonitor::ForgetEverything() {
    if (!FSettings || !Confirm(tr("Forget every saved person and setting?")))
        return;
    // Unlike DeletePerson, this chooses no other person afterwards; only the lists are filled
    // again.
    FSettings->Forget();
    FillPersonPicker();
    Tell(tr("Every saved person and setting is forgotten."));
}

void TBMonitor::RestoreSettings() {
    if (!FSettings || !FSettings->Remembering())
        return;
    FillPersonPicker();
    // These blockers last to the end of the method. Without them the handlers of the period and
    // the cycle list would call RememberWindowState halfway and write a mixture of restored and
    // starting values.
    const QSignalBlocker listBlocker(bv);
    const QSignalBlocker periodBlocker(UpDownPeriod);
    const QSignalBlocker tabBlocker(PageControl1);
    int index = FPersonPicker->IndexOf(FSettings->Value(SettingKey::Person).toString());
    // People saved from the command line alone leave no last choice: the first one stands in.
    if (index < 0 && FPersonPicker->count() > 0)
        index = 0;
    if (index >= 0) {
        const QSignalBlocker blocker(FPersonPicker);
        FPersonPicker->setCurrentIndex(index);
        FPersonName = FPersonPicker->itemText(index);
        const QSignalBlocker dateBlocker(DateBorn);
        DateBorn->setDate(FPersonPicker->BirthAt(index));
    }
    // The spinner's present value is the fallback for a missing entry, and the spinner itself
    // brings a stored number outside its range back to the nearest limit.
    UpDownPeriod->setValue(FSettings->Value(SettingKey::Period, UpDownPeriod->value()).toInt());
    TickCycles(FlagsOf(FSettings->Value(SettingKey::Cycles).toString(), FShown));
    PageControl1->setCurrentIndex(FSettings->Value(SettingKey::Tab, 0).toInt());
    // Restored geometry counts as having been shown: from then on Memory and RememberWindowState
    // include the window's place.
    if (restoreGeometry(FSettings->Value(SettingKey::Geometry).toByteArray()))
        FShownBefore = true;
    restoreState(FSettings->Value(SettingKey::State).toByteArray());
    RecomputeChart();
    RefreshReport();
}

// The cycle list's ticks and the cycles shown, with the list's signals left to the caller.
void TBMonitor::TickCycles(const std::vector<bool>& Shown) {
    // The caller must have blocked the list's signals. Otherwise, with ticks 1,1,1 and 0,1,0
    // wanted, unticking the first item would run bvClickCheck, which reads 0,1,1 back into FShown,
    // and the third item would stay ticked.
    FShown = Shown;
    for (int i = 0; i < bv->count() && size_t(i) < FShown.size(); ++i)
        bv->item(i)->setCheckState(FShown[size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

// Wider than what RememberWindowState writes: it includes an unsaved name, the birth date, the
// chosen day and the comparison, and it does not depend on remembering being switched on.
TWindowMemory TBMonitor::Memory() const {
    TWindowMemory memory;
    memory.Name = FPersonName;
    memory.Birth = DateBorn->date();
    memory.Period = UpDownPeriod->value();
    memory.Cycles = FlagsText(FShown);
    // The day is left unset while the window shows today. Recall skips an invalid day, so a window
    // opened after midnight shows its own today and not yesterday.
    if (!FDayControl->ShowsToday())
        memory.Day = QDate(CalendarDate(FDayControl->Day()));
    memory.Tab = PageControl1->currentIndex();
    memory.Compare = FCompare->Choice();
    // A window never shown has no place of its own to give.
    if (FShownBefore)
        memory.Geometry = saveGeometry();
    return memory;
}

void TBMonitor::Recall(const TWindowMemory& Memory) {
    {
        // The values go in one by one with every control silenced, so no handler draws or stores a
        // half-filled state. The blockers end with this block, and the chart and report are then
        // made once from the complete set.
        const QSignalBlocker pickerBlocker(FPersonPicker);
        const QSignalBlocker nameBlocker(Name);
        const QSignalBlocker dateBlocker(DateBorn);
        const QSignalBlocker periodBlocker(UpDownPeriod);
        const QSignalBlocker listBlocker(bv);
        const QSignalBlocker tabBlocker(PageControl1);
        const QSignalBlocker dayBlocker(FDayControl);
        const QSignalBlocker compareBlocker(FCompare);
        // A name equal to the one already shown leaves the edit untouched. Otherwise the text is
        // cut to the permitted length and read back, so that FPersonName matches what the field
        // really holds.
        if (Memory.Name != FPersonName) {
            Name->setText(Memory.Name.left(SavedNameMaxLength));
            FPersonName = Name->text();
        }
        if (Memory.Birth.isValid())
            DateBorn->setDate(Memory.Birth);
        // Zero or less stands for no remembered period and leaves the spinner alone.
        if (Memory.Period > 0)
            UpDownPeriod->setValue(Memory.Period);
        TickCycles(FlagsOf(Memory.Cycles, FShown));
        if (Memory.Day.isValid())
            FDayControl->SetDay(EncodeDayNumber(Memory.Day.year(), Memory.Day.month(), Memory.Day.day()));
        if (Memory.Tab < PageControl1->count())
            PageControl1->setCurrentIndex(Memory.Tab);
        FCompare->SetChoice(Memory.Compare);
    }
    if (!Memory.Geometry.isEmpty() && restoreGeometry(Memory.Geometry))
        FShownBefore = true;
    RecomputeChart();
    RefreshReport();
}

void TBMonitor::Leave() {
    RememberWindowState();
}

void TBMonitor::RememberWindowState() {
    if (!FSettings || !FSettings->Remembering())
        return;
    QVariantMap values{{SettingKey::Period, UpDownPeriod->value()},
                       {SettingKey::Cycles, FlagsText(FShown)},
                       {SettingKey::Tab, PageControl1->currentIndex()}};
    // A name that is merely typed is not written as the last choice, since RestoreSettings could
    // not find it among the saved people.
    if (FPersonPicker->IndexOf(FPersonName) >= 0)
        values.insert(SettingKey::Person, FPersonName);
    // A window never shown has no geometry of its own to keep.
    if (FShownBefore) {
        values.insert(SettingKey::Geometry, saveGeometry());
        values.insert(SettingKey::State, saveState());
    }
    try {
        FSettings->SetValues(values);
        // A success forgets the last failure, so the same message is told again if the trouble
        // returns later.
        FStateNotKept.clear();
    } catch (const std::exception& error) {
        // Said once, not at every click while the disk stays full.
        const QString message = QString::fromStdString(error.what());
        if (message == FStateNotKept)
            return;
        FStateNotKept = message;
        Warn(error.what());
        Tell(message);
    }
}

// Only the drawing changes, not the inputs, so nothing is remembered here.
void TBMonitor::LookChanged() {
    RecomputeChart();
    RefreshReport();
}
