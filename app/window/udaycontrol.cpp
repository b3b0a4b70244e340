/*
 * Keeps one shown day in step between a date field, three buttons and three window shortcuts.
 * Clicks, shortcuts and edited dates all end in SetDay, which clamps the day, drops an unchanged
 * one, redraws through ShowDay and then emits DayChosen. SetToday goes round SetDay, so the
 * clock's move stays silent. FDay is the value that counts; the field is a copy, written with its
 * signals blocked.
 */
#include "app/window/udaycontrol.h"

#include "app/window/udatefield.h"
#include "app/window/uwindowlayout.h"

#include "lang/utranslations.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const DayNumber FirstDay = 0;
const DayNumber LastDay = EncodeDayNumber(9999, 12, 31);

QToolButton* DayButton(const QString& Name, const QString& Text, QWidget* Parent) {
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text);
    button->setAutoRaise(false);
    return button;
}

// Spoken is what the button does, not the arrow it shows.
void Describe(QToolButton* Button, const QString& Spoken, const QString& Hint) {
    Button->setAccessibleName(Spoken);
    Button->setToolTip(Hint);
}

}  // namespace

// Both days start equal, so ShowsToday holds and the first SetToday moves the shown day as well.
TDayControl::TDayControl(QWidget* Window, QWidget* Parent)
    : QWidget(Parent), FToday(DayNumberOffset), FDay(DayNumberOffset) {
    setObjectName(QStringLiteral("DayControl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = CaptionLabel(QString(), this);
    layout->addWidget(caption);

    FEdit = new TDateField(this);
    FEdit->setObjectName(QStringLiteral("DayEdit"));
    FEdit->SetRange(CalendarDate(FirstDay), CalendarDate(LastDay));
    layout->addWidget(FEdit);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    FPrevious = DayButton(QStringLiteral("PreviousDay"), QStringLiteral("\u25C0"), this);
    FToDay = DayButton(QStringLiteral("TodayButton"), QString(), this);
    FNext = DayButton(QStringLiteral("NextDay"), QStringLiteral("\u25B6"), this);
    row->addWidget(FPrevious);
    row->addWidget(FToDay, 1);
    row->addWidget(FNext);
    layout->addLayout(row);
    layout->addStretch();
    // Needs the field and both arrow buttons to exist already.
    ShowDay();
    Retranslated(this, [this, caption] {
        caption->setText(tr("Day"));
        FEdit->setAccessibleName(tr("Day shown"));
        FEdit->setToolTip(tr("The day the chart is centred on and the report is for"));
        Describe(FPrevious, tr("Previous day"), tr("Previous day (Alt+Left)"));
        FToDay->setText(tr("Today"));
        Describe(FToDay, tr("Today"), tr("Back to today (Alt+Home)"));
        Describe(FNext, tr("Next day"), tr("Next day (Alt+Right)"));
    });

    connect(FEdit, &QDateEdit::dateChanged, this, &TDayControl::DateEdited);
    connect(FPrevious, &QToolButton::clicked, this, [this] { StepDays(-1); });
    connect(FNext, &QToolButton::clicked, this, [this] { StepDays(+1); });
    // FToday is read at the click, so the button follows a today that has moved since.
    connect(FToDay, &QToolButton::clicked, this, [this] { SetDay(FToday); });
    CreateShortcuts(Window);
}

// Window shortcuts, so that the keys work wherever the focus is in the window.
void TDayControl::CreateShortcuts(QWidget* Window) {
    const struct {
        const char* Name;
        const char* Text;
        QKeyCombination Keys;
        int Days;
    } shortcuts[] = {
        {"PreviousDayAction", QT_TR_NOOP("Previous day"), Qt::ALT | Qt::Key_Left, -1},
        {"NextDayAction", QT_TR_NOOP("Next day"), Qt::ALT | Qt::Key_Right, +1},
        {"TodayAction", QT_TR_NOOP("Today"), Qt::ALT | Qt::Key_Home, 0},
    };
    for (const auto& shortcut : shortcuts) {
        auto* action = new QAction(this);
        // The callbacks outlive this local table, so they copy the pointer and the day count out
        // of it; the pointer stays good because it names a string literal.
        const char* text = shortcut.Text;
        Retranslated(action, [this, action, text] { action->setText(tr(text)); });
        action->setObjectName(QString::fromLatin1(shortcut.Name));
        action->setShortcut(QKeySequence(shortcut.Keys));
        action->setShortcutContext(Qt::WindowShortcut);
        Window->addAction(action);
        const int days = shortcut.Days;
        connect(action, &QAction::triggered, this, [this, days] {
            if (days == 0)
                SetDay(FToday);
            else
                StepDays(days);
        });
    }
}

void TDayControl::SetToday(DayNumber Today) {
    // Tested before FToday is overwritten, or a control that follows today would look like one on
    // a chosen day. With both days at 100 and Today 101, both become 101; with FDay at 90 it stays
    // at 90.
    if (ShowsToday()) {
        FDay = Today;
        ShowDay();
    }
    FToday = Today;
}

void TDayControl::SetDay(DayNumber Day) {
    Day = std::clamp(Day, FirstDay, LastDay);
    // Compared after the clamp, so a day beyond the end already shown is no change and emits
    // nothing.
    if (Day == FDay)
        return;
    FDay = Day;
    ShowDay();
    emit DayChosen();
}

void TDayControl::StepDays(int64_t Days) {
    // The sum is clamped before it becomes a DayNumber, so a step past an end lands on that end:
    // day 3 stepped by -10 gives -7, then 0.
    SetDay(DayNumber(std::clamp<int64_t>(int64_t{FDay} + Days, FirstDay, LastDay)));
}

void TDayControl::DateEdited() {
    const QDate date = FEdit->date();
    if (date.isValid())
        SetDay(EncodeDayNumber(date.year(), date.month(), date.day()));
}

void TDayControl::ShowDay() {
    // Without this, setDate would send dateChanged back into DateEdited for a day the control set
    // itself.
    const QSignalBlocker blocker(FEdit);
    FEdit->setDate(CalendarDate(FDay));
    FPrevious->setEnabled(FDay > FirstDay);
    FNext->setEnabled(FDay < LastDay);
}

TDateTime MomentOnDay(DayNumber Day, TDateTime Clock) {
    // Moments before day zero are negative, yet their fraction still counts forward from midnight,
    // so it is subtracted there. With 06:00 as 0.25, a whole of 2 gives 2.25 and a whole of -2
    // gives -2.25, which is 06:00 of that day. The absolute value serves a Clock that is itself
    // negative.
    const double timeOfDay = std::abs(Clock - std::trunc(Clock));
    const double whole = double(Day) - DayNumberOffset;
    return whole < 0 ? whole - timeOfDay : whole + timeOfDay;
}
