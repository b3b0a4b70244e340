// The drawing panel's mouse gestures: rubber frame zoom, Alt-drag pan, stepping back
// through the window history, zoom out, the coordinate readout, and passing every event
// on to the drawers that want it.

#include "plot/udpanel.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

bool IsExactly(TShiftState Shift, Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons) {
    return Shift == TShiftState{Keys, Buttons, false};
}

bool HoldsLeftWithAlt(TShiftState Shift) {
    return Shift.Buttons.testFlag(Qt::LeftButton) && Shift.Keys.testFlag(Qt::AltModifier);
}

QPoint Position(const QMouseEvent* Event) {
    return Event->position().toPoint();
}

TShiftState StateOf(const QMouseEvent* Event, bool DoubleClick = false) {
    return ShiftStateOf(Event->modifiers(), Event->buttons(), DoubleClick);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Qt's events become the gestures' calls, while there is a scene to act on

void TDPanel::mousePressEvent(QMouseEvent* Event) {
    const QPoint at = Position(Event);
    if (FScene)
        MouseDown(Event->button(), StateOf(Event), at.x(), at.y());
    Event->accept();
}

void TDPanel::mouseDoubleClickEvent(QMouseEvent* Event) {
    const QPoint at = Position(Event);
    if (FScene)
        MouseDown(Event->button(), StateOf(Event, true), at.x(), at.y());
    Event->accept();
}

void TDPanel::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint at = Position(Event);
    if (FScene)
        MouseMove(StateOf(Event), at.x(), at.y());
    Event->accept();
}

void TDPanel::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint at = Position(Event);
    if (FScene)
        MouseUp(Event->button(), StateOf(Event), at.x(), at.y());
    Event->accept();
}

// ---------------------------------------------------------------------------------------
// The gestures

void TDPanel::MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    UseOwnMapping();
    if (!AxisVisible()) {
        X += BorderWidth();
        Y += BorderWidth();
    }
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
    FDragAnchor = {X, Y};
    // Neither a press without zooming nor the start of a pan reaches the drawers.
    if (!ScaleAllowed || HoldsLeftWithAlt(Shift))
        return;
    const bool firstWindow =
        Button == Qt::LeftButton &&
        IsExactly(Shift, Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton);
    const TLastScales& history = FScene->History;
    if (firstWindow && history.Count() > 0) {
        const TScaleRect window = history.Get(0);
        SetWorldWindow(window.X0, window.Y0, window.X1, window.Y1);
    }
    if (IsExactly(Shift, {}, Qt::LeftButton))
        FZoomStart = {X, Y};
    if (IsExactly(Shift, {}, Qt::RightButton))
        StepBack();
    if (IsExactly(Shift, Qt::ControlModifier, Qt::RightButton))
        ZoomOut();
    UseOwnMapping();
    FScene->Drawers.DispatchMouseDown(Button, Shift, X, Y);
}

void TDPanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
    // A move that arrives while a pan renders would start a second pan.
    if (FDragging)
        return;
    UseOwnMapping();
    if (!AxisVisible()) {
        X += BorderWidth();
        Y += BorderWidth();
    }
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
    if (PrintMouseCoords)
        ShowReadout(X, Y);
    if (ScaleAllowed && FZoomStart.x() != -1 && IsExactly(Shift, {}, Qt::LeftButton)) {
        TrackZoomFrame(X, Y);
    }
    if (ScaleAllowed && HoldsLeftWithAlt(Shift)) {
        if (ImmediateDrag) {
            if (FDragAnchor.x() != -1)
                PanTo(X, Y);
            FDragAnchor = {X, Y};
        } else {
            TrackDragLine(X, Y);
        }
    }
    UseOwnMapping();
    FScene->Drawers.DispatchMouseMove(Shift, X, Y);
}

void TDPanel::MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    UseOwnMapping();
    if (!AxisVisible()) {
        X += BorderWidth();
        Y += BorderWidth();
    }
    if (Button == Qt::LeftButton && IsExactly(Shift, {}, {}) && FZoomStart.x() != -1) {
        ZoomToPixelRect(FZoomStart.x(), FZoomStart.y(), X, Y);
    }
    // The delayed pan happens on the release of any button while Alt is held.
    if (ScaleAllowed && !ImmediateDrag && Shift.Keys.testFlag(Qt::AltModifier) &&
        FDragAnchor.x() != -1) {
        PanTo(X, Y);
    }
    FZoomStart.setX(-1);
    FZoomCorner.setX(-1);
    FDragAnchor.setX(-1);
    FDragEnd.setX(-1);
    UseOwnMapping();
    FScene->Drawers.DispatchMouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------
// Gesture steps

// The scene's collection keeps the mapping of whichever view rendered last; gestures and the
// drawers' events work with this view's, over the scene's window as it stands.
void TDPanel::UseOwnMapping() {
    TDrawScale& scale = SceneScale();
    scale.Kx = FMapping.Kx;
    scale.Ky = FMapping.Ky;
    scale.Width = FMapping.Width;
    scale.Height = FMapping.Height;
}

// Gesture coordinates are plot-area pixels only on a panel that shows axes in its border;
// otherwise they are widget pixels already.
int32_t TDPanel::DrawOffset() const {
    return AxisVisible() ? BorderWidth() : 0;
}

void TDPanel::ZoomToPixelRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    if (!ScaleAllowed || !FScene)
        return;
    UseOwnMapping();
    const TDrawScale& scale = SceneScale();
    if (!scale.Mapped())
        return;
    const TWorldPoint first = scale.PixelToWorld(X1, Y1);
    const TWorldPoint second = scale.PixelToWorld(X2, Y2);
    SetWorldWindow(first.X, first.Y, second.X, second.Y);
}

// The window before the current one becomes current again and the history's last entry.
// The current window is dropped before the step, so that a full history does not lose its
// first window to the step's own entry.
void TDPanel::StepBack() {
    TLastScales& history = FScene->History;
    if (history.Count() < 2)
        return;
    const TScaleRect previous = history.Get(history.Count() - 2);
    history.SetCount(history.Count() - 1);
    SetWorldWindow(previous.X0, previous.Y0, previous.X1, previous.Y1);
    history.SetCount(history.Count() - 1);
}

// A quarter of the area more on every side, in whole pixels.
void TDPanel::ZoomOut() {
    const TDrawScale& scale = SceneScale();
    const int32_t w = scale.Width / 4;
    const int32_t h = scale.Height / 4;
    ZoomToPixelRect(-w, -h, scale.Width + w, scale.Height + h);
}

// Shifts the window so that the picture follows the mouse from DragAnchor to (X, Y), then
// every view of the scene renders. A pan is not normalised and adds nothing to the history.
void TDPanel::PanTo(int32_t X, int32_t Y) {
    if (!FScene || !SceneScale().Mapped())
        return;
    TDrawScale& scale = SceneScale();
    const double dx = (FDragAnchor.x() - X) / scale.Kx;
    const double dy = -((FDragAnchor.y() - Y) / scale.Ky);
    scale.X0 += dx;
    scale.X1 += dx;
    scale.Y0 += dy;
    scale.Y1 += dy;
    FZoomStart.setX(-1);
    struct TDragScope {
        bool& Flag;
        explicit TDragScope(bool& F) : Flag(F) { Flag = true; }
        ~TDragScope() { Flag = false; }
    } dragging(FDragging);
    FScene->Redraw();
}

void TDPanel::TrackZoomFrame(int32_t X, int32_t Y) {
    const int32_t b = DrawOffset();
    if (FZoomCorner.x() != -1) {
        DrawZoomFrame(FZoomStart.x() + b, FZoomStart.y() + b, FZoomCorner.x() + b,
                      FZoomCorner.y() + b);
    }
    DrawZoomFrame(FZoomStart.x() + b, FZoomStart.y() + b, X + b, Y + b);
    FZoomCorner = {X, Y};
}

void TDPanel::TrackDragLine(int32_t X, int32_t Y) {
    const QPoint offset(DrawOffset(), DrawOffset());
    if (FDragEnd.x() != -1)
        ToggleDragLine(QLine(FDragAnchor + offset, FDragEnd + offset));
    FDragEnd = {X, Y};
    ToggleDragLine(QLine(FDragAnchor + offset, FDragEnd + offset));
}

// The corners are end-exclusive, in either order.
void TDPanel::DrawZoomFrame(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const QRect frame(std::min(X1, X2), std::min(Y1, Y2), std::abs(X2 - X1), std::abs(Y2 - Y1));
    if (FShownFrame == frame) {
        FShownFrame.reset();
    } else {
        FShownFrame = frame;
    }
    update();
}

void TDPanel::ToggleDragLine(const QLine& Line) {
    if (FShownDragLine == Line) {
        FShownDragLine.reset();
    } else {
        FShownDragLine = Line;
    }
    update();
}

// Pixels right-aligned in five places; the world point, when there is a mapping yet, in
// four significant digits. Both use the point as decimal separator.
void TDPanel::ShowReadout(int32_t X, int32_t Y) {
    FReadoutPixels = QString::asprintf("%5d,%5d", X, Y);
    FReadoutWorld.clear();
    const TDrawScale& scale = SceneScale();
    if (scale.Mapped()) {
        const TWorldPoint at = scale.PixelToWorld(X, Y);
        FReadoutWorld = QString::asprintf("%.4g,%.4g", at.X, at.Y);
    }
    update();
}
