#include "plot/udpanel.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plot/upanelstate.h"

// ---------------------------------------------------------------------------------------
// TDPanel: life and the world window

TDPanel::TDPanel(QWidget* Parent) : TDPanel(std::make_unique<TDScene>(), Parent) {}

TDPanel::TDPanel(TDScene& Scene, QWidget* Parent) : TDPanel(Scene, nullptr, Parent) {}

// A scene of the panel's own starts on the desktop's button face, mapped onto the panel.
TDPanel::TDPanel(std::unique_ptr<TDScene> Scene, QWidget* Parent)
    : TDPanel(*Scene, std::move(Scene), Parent) {
    TDrawScale& scale = SceneScale();
    SetColor(FromQColor(palette().color(QPalette::Button)));
    scale.Width = width();
    scale.Height = height();
    FMapping = scale;
}

TDPanel::TDPanel(TDScene& Scene, std::unique_ptr<TDScene>&& Owned, QWidget* Parent)
    : QWidget(Parent), FOwnedScene(std::move(Owned)), FScene(&Scene) {
    // paintEvent covers every pixel, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held feed the readout and the drawers too.
    setMouseTracking(true);
    connect(&Scene, &TDScene::RedrawRequested, this, &TDPanel::Redraw);
    FReady = true;
}

TDPanel::~TDPanel() {
    FReady = false;
}

// Every setter of the scene's fields stores only while there is a scene to store into.
void TDPanel::SetColor(TColor Value) {
    if (FScene)
        FScene->Color = Value;
}

void TDPanel::SetBWColors(bool Value) {
    if (FScene)
        FScene->BWColors = Value;
}

void TDPanel::SetMaintainAspect(bool Value) {
    if (FScene)
        FScene->MaintainAspect = Value;
}

void TDPanel::SetAxisVisible(bool Value) {
    if (FScene)
        FScene->AxisVisible = Value;
}

void TDPanel::SetBorderWidth(int32_t Value) {
    if (FScene)
        FScene->BorderWidth = Value;
}

void TDPanel::SetX0(double Value) {
    if (FScene)
        FScene->SetX0(Value);
}

void TDPanel::SetY0(double Value) {
    if (FScene)
        FScene->SetY0(Value);
}

void TDPanel::SetX1(double Value) {
    if (FScene)
        FScene->SetX1(Value);
}

void TDPanel::SetY1(double Value) {
    if (FScene)
        FScene->SetY1(Value);
}

TDrawScale TDPanel::Mapping() const {
    TDrawScale mapping = FMapping;
    if (FScene) {
        const TDrawScale& scale = SceneScale();
        mapping.X0 = scale.X0;
        mapping.Y0 = scale.Y0;
        mapping.X1 = scale.X1;
        mapping.Y1 = scale.Y1;
    }
    return mapping;
}

void TDPanel::SetWorldWindow(double AX0, double AY0, double AX1, double AY1) {
    if (!ScaleAllowed || !FScene)
        return;
    FScene->SetWorldWindow(AX0, AY0, AX1, AY1);
    FScene->Redraw();
}

void TDPanel::Redraw() {
    Paint();
}

// Every Paint of this class consumes the request, and it is withdrawn afterwards in case a
// descendant's Paint ignores it, so that it never saves a later render.
void TDPanel::Repaint() {
    FPictureCurrent = true;
    Paint();
    FPictureCurrent = false;
}

// ---------------------------------------------------------------------------------------
// TDPanel: rendering

void TDPanel::Paint() {
    const bool copyOnly = std::exchange(FPictureCurrent, false);
    if (!FReady || !Output || !FScene || width() <= 0 || height() <= 0)
        return;
    if (!copyOnly) {
        // The device is one pixel wider and higher than the panel; the scene draws on the
        // panel's size of it.
        Output->SetSize(width() + 1, height() + 1);
        RenderScene(*Output, width(), height());
    }
    if (OutputAllowed)
        ShowPicture();
}

bool TDPanel::RenderScene(TBaseOutput& Device, int32_t W, int32_t H) {
    Device.SetPixelScale(DeviceScale());
    if (!FScene->RenderPicture(Device, W, H))
        return false;
    FMapping = SceneScale();
    return true;
}

int32_t TDPanel::DeviceScale() const {
    const double ratio = std::ceil(devicePixelRatioF() - 1e-6);
    return static_cast<int32_t>(std::clamp<double>(ratio, 1, MaxPixelScale));
}

void TDPanel::ShowPicture() {
    FShownFrame.reset();
    FShownDragLine.reset();
    FReadoutPixels.clear();
    FReadoutWorld.clear();
    update();
}

void TDPanel::resizeEvent(QResizeEvent*) {
    Paint();
}

// ---------------------------------------------------------------------------------------
// TDPanel: showing the picture

void TDPanel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintPicture(canvas);
    PaintRubberFigures(canvas);
    PaintReadout(canvas);
}

// Whatever the picture does not cover (before the first render, or after a resize that
// could not render) shows the background instead of stale screen contents.
void TDPanel::PaintPicture(QPainter& Canvas) const {
    const TBaseOutput* picture = Picture();
    if (!picture || picture->Width() < width() || picture->Height() < height()) {
        Canvas.fillRect(rect(), Background());
    }
    if (picture)
        picture->CopyToCanvas({0, 0, width(), height()}, Canvas, 0, 0);
}

QColor TDPanel::Background() const {
    return FScene ? ToQColor(Color()) : palette().color(QPalette::Window);
}

namespace {

// The one-pixel outline of Frame (end-exclusive) as rectangles that do not overlap, so
// that an inverting fill touches every outline pixel exactly once.
std::vector<QRect> FramePieces(const QRect& Frame) {
    const int l = Frame.x(), t = Frame.y(), w = Frame.width(), h = Frame.height();
    std::vector<QRect> pieces;
    if (w <= 0 || h <= 0)
        return pieces;
    pieces.emplace_back(l, t, w, 1);
    if (h > 1)
        pieces.emplace_back(l, t + h - 1, w, 1);
    if (h > 2)
        pieces.emplace_back(l, t + 1, 1, h - 2);
    if (h > 2 && w > 1)
        pieces.emplace_back(l + w - 1, t + 1, 1, h - 2);
    return pieces;
}

}  // namespace

// The rubber figures invert the picture under them (NOT-XOR with their colour), so they
// show on any background: on white the frame is red and the drag line blue.
void TDPanel::PaintRubberFigures(QPainter& Canvas) const {
    if (!FShownFrame && !FShownDragLine)
        return;
    Canvas.save();
    Canvas.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (FShownFrame) {
        for (const QRect& piece : FramePieces(*FShownFrame)) {
            Canvas.fillRect(piece, ToQColor(0x0000FF));
        }
    }
    if (FShownDragLine) {
        QPen pen(ToQColor(0xFF0000));
        pen.setStyle(Qt::DashDotLine);
        pen.setWidth(0);
        Canvas.setPen(pen);
        Canvas.drawLine(*FShownDragLine);
    }
    Canvas.restore();
}

// Each line's top-left corner is fixed, (5, 5) and (5, 20), on a box of the background.
void TDPanel::PaintReadout(QPainter& Canvas) const {
    if (FReadoutPixels.isEmpty())
        return;
    const QFontMetrics metrics(font());
    Canvas.setFont(font());
    Canvas.setPen(ToQColor(0x000000));
    const std::pair<const QString*, int> lines[] = {{&FReadoutPixels, 5}, {&FReadoutWorld, 20}};
    for (const auto& [text, top] : lines) {
        if (text->isEmpty())
            continue;
        const QRect box(5, top, metrics.horizontalAdvance(*text), metrics.height());
        Canvas.fillRect(box, Background());
        Canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *text);
    }
}

// ---------------------------------------------------------------------------------------
// TDPanel: storing and restoring

TPanelState TDPanel::CurrentState() const {
    TPanelState state{PrintMouseCoords,
                      MaintainAspect(),
                      BWColors(),
                      ScaleAllowed,
                      {X0(), Y0(), X1(), Y1()},
                      Color(),
                      ImmediateDrag,
                      OutputAllowed,
                      AxisVisible(),
                      BorderWidth(),
                      {}};
    if (const TGColl* drawers = Drawers()) {
        for (int32_t i = 0; i < drawers->Count(); ++i)
            state.Drawers.append(drawers->Get(i)->objectName());
    }
    return state;
}

void TDPanel::WriteState(QDataStream& Stream) const {
    WritePanelState(Stream, CurrentState());
}

// Everything is read into a copy first, so that a refused stream changes nothing.
void TDPanel::ReadState(QDataStream& Stream) {
    TPanelState state = CurrentState();
    state.Drawers = FPendingNames;
    ApplyState(ReadPanelState(Stream, std::move(state)));
}

void TDPanel::ApplyState(const TPanelState& State) {
    PrintMouseCoords = State.PrintMouseCoords;
    SetMaintainAspect(State.MaintainAspect);
    SetBWColors(State.BWColors);
    ScaleAllowed = State.ScaleAllowed;
    SetX0(State.Window.X0);
    SetY0(State.Window.Y0);
    SetX1(State.Window.X1);
    SetY1(State.Window.Y1);
    SetColor(State.Color);
    ImmediateDrag = State.ImmediateDrag;
    OutputAllowed = State.OutputAllowed;
    SetAxisVisible(State.AxisVisible);
    SetBorderWidth(State.BorderWidth);
    FPendingNames = State.Drawers;
}

namespace {

// The first child of Owner that is a drawer named Name, ignoring letter case.
TDrawer* FindDrawer(const QObject& Owner, const QString& Name) {
    if (Name.isEmpty())
        return nullptr;
    for (QObject* child : Owner.children()) {
        auto* drawer = qobject_cast<TDrawer*>(child);
        if (drawer && child->objectName().compare(Name, Qt::CaseInsensitive) == 0)
            return drawer;
    }
    return nullptr;
}

}  // namespace

void TDPanel::Loaded() {
    const QObject* owner = parent();
    if (!owner || !FScene)
        return;
    const QStringList names = std::exchange(FPendingNames, {});
    for (const QString& name : names) {
        if (TDrawer* drawer = FindDrawer(*owner, name))
            FScene->Drawers.Add(drawer);
    }
    SetWorldWindow(X0(), Y0(), X1(), Y1());
}
