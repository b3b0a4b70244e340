// The window's handlers: what its controls, the session and the clock report.

#include "app/window/ubmonitor.h"

#include "app/window/uchecklistbox.h"
#include "app/common/udayclock.h"
#include "app/window/udaycontrol.h"
#include "app/window/upersonpicker.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>

void TBMonitor::closeEvent(QCloseEvent* event) {
    // Without a notification area a hidden window could never come back, so closing it
    // ends the program; so does the end of the session.
    if (FSessionEnding || !TrayAvailable()) {
        event->accept();
        Exit1Click();
        return;
    }
    event->ignore();
    RememberWindowState();
    hide();
    emit Hidden();
}

bool TBMonitor::eventFilter(QObject* watched, QEvent* event) {
    // The picker keeps the focus for its name field and tells the field of a lost focus by
    // a direct call, so the picker's own focus-out is the one to watch. A drop-down or a
    // list of matches opening over the field is no leaving.
    if ((watched == Name || watched == FPersonPicker) && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        NameExit();
    else if (watched == UpDownPeriod && event->type() == QEvent::MouseButtonRelease)
        UpDownPeriodMouseUp();
    return QMainWindow::eventFilter(watched, event);
}

void TBMonitor::NameChange(const QString& Text) {
    FPersonName = Text;
    RecomputeChart();
}

// The edit reports Enter (and the keypad's Enter) only.
void TBMonitor::NameKeyDown() {
    RecomputeChart();
    RefreshReport();
}

void TBMonitor::NameExit() {
    RecomputeChart();
    RefreshReport();
}

void TBMonitor::DateBornChange() {
    RecomputeChart();
    RefreshReport();
}

// The spinner reports a change once it has happened, so the chart follows the new period
// whether the mouse, the arrow keys or the wheel made it.
void TBMonitor::UpDownPeriodChanging() {
    RecomputeChart();
    RememberWindowState();
}

void TBMonitor::UpDownPeriodMouseUp() {
    RecomputeChart();
}

void TBMonitor::bvClickCheck() {
    ++FClickCount;
    for (size_t i = 0; i < FShown.size() && i < size_t(bv->count()); ++i)
        FShown[i] = bv->item(int(i))->checkState() == Qt::Checked;
    RecomputeChart();
    RememberWindowState();
}

// A release that did not follow a click on a check box toggles the item under the mouse,
// so a click on an item's text works like a click on its box.
void TBMonitor::bvMouseUp(QPoint Position) {
    if (FClickCount == 0) {
        if (QListWidgetItem* item = bv->itemAt(Position)) {
            // Changing the check runs bvClickCheck through the list's own report.
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    }
    FClickCount = 0;
}

// Not quit(): that asks every window to close first, and this one refuses.
void TBMonitor::Exit1Click() {
    RememberWindowState();
    emit ExitAsked();
    QCoreApplication::exit(0);
}

// The window never stands in the way of the session's end: the close it would otherwise
// refuse is accepted from now on.
void TBMonitor::SessionEnding() {
    RememberWindowState();
    FSessionEnding = true;
}

void TBMonitor::DayChanged() {
    const std::optional<DayNumber> today = FDay->Today();
    if (today && *today != FShownDay) {
        FDayControl->SetToday(*today);
        RecomputeChart();
        RefreshReport();
    }
}
