#include "app/window/uchartgestures.h"

#include "app/window/udaycontrol.h"
#include "plot/udpanel.h"

#include <QMouseEvent>
#include <QSpinBox>
#include <QWheelEvent>

#include <cmath>

namespace {

// One notch of a common wheel, in eighths of a degree.
constexpr int NotchDelta = 120;

}  // namespace

TChartGestures::TChartGestures(TDPanel* View, TDayControl* Days, QSpinBox* Period)
    : QObject(View), FWatched(View), FView(View), FDays(Days), FPeriod(Period) {
    View->installEventFilter(this);
}

bool TChartGestures::eventFilter(QObject* Watched, QEvent* Event) {
    // Compared as objects: the view may be half destroyed when its last events pass by, and
    // reading the guarded pointer would take it for a whole panel.
    if (Watched != FWatched)
        return false;
    switch (Event->type()) {
        case QEvent::Wheel:
            return Wheel(static_cast<QWheelEvent*>(Event));
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            FDragging = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier;
            FDragX = mouse->position().x();
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            if (FDragging && mouse->buttons().testFlag(Qt::LeftButton))
                Drag(mouse->position().x());
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
                FDragging = false;
            break;
        default:
            break;
    }
    return false;
}

// A wheel turned away from the user (up) or scrolled left shows earlier days; towards the
// user (down) or right, later ones. Ctrl steps the period: up a longer one, as on the
// period box.
bool TChartGestures::Wheel(QWheelEvent* Event) {
    const QPoint delta = Event->angleDelta();
    FWheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = FWheelRest / NotchDelta;
    FWheelRest -= notches * NotchDelta;
    if (notches != 0) {
        if (Event->modifiers().testFlag(Qt::ControlModifier))
            FPeriod->stepBy(notches);
        else
            FDays->StepDays(-notches);
    }
    Event->accept();
    return true;
}

// The days follow the mouse as a picture follows a dragged hand: dragging to the right brings
// earlier days into view. Only whole days are moved; the rest of the way is kept for the next
// move.
void TChartGestures::Drag(double X) {
    const double width = DayWidth();
    if (!(width > 0))
        return;
    const double days = std::trunc((X - FDragX) / width);
    if (days == 0)
        return;
    FDragX += days * width;
    FDays->StepDays(-static_cast<int64_t>(days));
}

double TChartGestures::DayWidth() const {
    // The view's own mapping, the one it drew with; x runs over days.
    const double kx = FView ? FView->Mapping().Kx : 0;
    return std::isfinite(kx) && kx > 0 ? kx : 0;
}
