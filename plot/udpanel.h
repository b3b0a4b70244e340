#pragma once

// The drawing panel: a widget that shows what its drawers paint over a world window,
// with a history of windows for undoing zooms, mouse zoom and pan, and storage of its
// drawer list by the drawers' object names.
//
// Rendering and showing are separate steps: Paint renders the drawers into an output
// device and schedules a copy; paintEvent copies the picture (one drawImage) and draws the
// rubber figures and the coordinate readout over it, so that moving the mouse never
// re-renders the drawers.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "plot/udarray.h"
#include "plot/udrawer.h"
#include "plot/uoutput.h"

class QDataStream;
struct TPanelState;

// A world window: left, bottom, right, top in world units. Kept in a TDArray as raw bytes.
struct TScaleRect {
    double X0 = 0;
    double Y0 = 0;
    double X1 = 0;
    double Y1 = 0;

    friend bool operator==(const TScaleRect&, const TScaleRect&) = default;
};
static_assert(sizeof(TScaleRect) == 32);

// The world windows set on a panel, oldest first, at most MaxCount of them.
class TLastScales {
public:
    static constexpr int32_t MaxCount = 63;

    TLastScales();

    int32_t Count() const { return FItems.Count(); }
    // Cuts the history to its first N windows; N outside 0 .. Count raises EOutofRange
    // "Out of range!" and changes nothing, so the history never grows windows nobody set.
    void SetCount(int32_t N);
    // EOutofRange "Out of range!" outside 0 .. Count − 1.
    TScaleRect Get(int32_t Index) const;
    // Appends R; once that makes 64, the oldest window goes.
    void Push(const TScaleRect& R);
    const TDArray& Items() const { return FItems; }

private:
    TDArray FItems;
};

class TDPanel : public QWidget {
    Q_OBJECT

public:
    // Sender is the panel; X and Y are the adjusted pixel coordinates the drawers see.
    using TMouseDownEvent = std::function<void(TDPanel* Sender, Qt::MouseButton Button,
                                               TShiftState Shift, int32_t X, int32_t Y)>;
    using TMouseMoveEvent =
        std::function<void(TDPanel* Sender, TShiftState Shift, int32_t X, int32_t Y)>;

    // The world window starts as 0 .. 1 by 0 .. 1; Kx and Ky stay 0 until the first render.
    explicit TDPanel(QWidget* Parent = nullptr);
    ~TDPanel() override;

    // The world window, stored in Drawers.Scale. Setting only stores: no sorting, no
    // history entry, no repaint; call Redraw afterwards.
    double X0() const { return Drawers.Scale.X0; }
    double Y0() const { return Drawers.Scale.Y0; }
    double X1() const { return Drawers.Scale.X1; }
    double Y1() const { return Drawers.Scale.Y1; }
    void SetX0(double Value) { Drawers.Scale.X0 = Value; }
    void SetY0(double Value) { Drawers.Scale.Y0 = Value; }
    void SetX1(double Value) { Drawers.Scale.X1 = Value; }
    void SetY1(double Value) { Drawers.Scale.Y1 = Value; }

    // Sorts each pair ascending, widens a span under 0.1 to 0.1 about its centre, records
    // the window in History and redraws. Does nothing at all unless ScaleAllowed.
    void SetWorldWindow(double AX0, double AY0, double AX1, double AY1);
    // Renders now and schedules the copy to the screen.
    void Redraw();
    // Schedules a copy of the existing picture without rendering (on this class; a
    // descendant whose Paint always renders renders anyway).
    void Repaint();
    // Maps the world window onto W × H pixels and paints the collection's current layer
    // into Device, clearing its Area with Color first unless KeepBackground. The stored
    // window comes out sorted and at least 0.1 wide and high.
    void RenderTo(TBaseOutput& Device, int32_t W, int32_t H, bool KeepBackground);

    // Makes the world rectangle under two pixel corners the window, through SetWorldWindow.
    // Nothing unless ScaleAllowed and a render has given the window a mapping.
    void ZoomToPixelRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    // The red rubber frame between two corners in widget pixels, drawn over the picture.
    // Drawing the frame that is shown again takes it away; another frame replaces it.
    void DrawZoomFrame(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

    // Adds the drawers named by the last ReadState, in their order, from the children of
    // the panel's parent whose object name matches ignoring letter case (the first drawer
    // of that name; an empty name, an unknown name or a non-drawer is skipped), then sets
    // the window as read through SetWorldWindow. Without a parent it does nothing. The
    // names are used up, so a second call adds nothing.
    void Loaded();
    // The published switches, Color, the window, AxisVisible, BorderWidth and the ordered
    // object names of the drawers, each under its property name. A drawer name of more
    // than 1024 bytes in UTF-8 raises EWriteError before anything is written; a stream
    // that takes fewer bytes raises it afterwards.
    void WriteState(QDataStream& Stream) const;
    // Reads what WriteState wrote. A stream that ends early, is damaged or carries an
    // unknown property or a value out of range raises EReadError and changes nothing.
    // The drawer names wait for Loaded.
    void ReadState(QDataStream& Stream);
    const QStringList& PendingNames() const { return FPendingNames; }

    // True while a pan renders; mouse moves are dropped meanwhile.
    bool Dragging() const { return FDragging; }

    // The collection of drawers; its Scale holds the world window.
    TGColl Drawers;
    // The windows set through SetWorldWindow, oldest first.
    TLastScales History;
    // The device the base Paint renders into; not owned. Without it Paint does nothing.
    TBaseOutput* Output = nullptr;

    // Copy the rendered picture to the screen.
    bool OutputAllowed = true;
    // Alt-drag pans on every move instead of once on release.
    bool ImmediateDrag = false;
    // One scale for both axes: the smaller of Kx and Ky.
    bool MaintainAspect = false;
    // Show the mouse position in pixels and world units at the top-left corner.
    bool PrintMouseCoords = false;
    // Handed to every drawer before it draws.
    bool BWColors = false;
    // Enables SetWorldWindow and all mouse zooming and panning.
    bool ScaleAllowed = false;
    // Background of the picture; the desktop's button face at construction. A change
    // shows at the next render.
    TColor Color = 0;
    // Held here for the standard panels, which reserve BorderWidth pixels around the plot
    // area; mouse coordinates arrive with it subtracted and get it back unless AxisVisible.
    bool AxisVisible = false;
    int32_t BorderWidth = 0;

    TMouseDownEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;

protected:
    // Renders into Output at the widget's size (the device one pixel wider and higher,
    // its Area the widget's size) unless Repaint asked for a copy only, then shows the
    // picture when OutputAllowed.
    // Nothing without Output, at zero width or height, or outside the panel's lifetime.
    virtual void Paint();
    // The device paintEvent copies from; the base panel shows Output.
    virtual const TBaseOutput* Picture() const { return Output; }
    // Schedules the copy of Picture() to the screen and drops the readout and rubber
    // figures drawn over the previous picture.
    void ShowPicture();
    // False before construction has finished and once destruction has begun.
    bool Ready() const { return FReady; }
    // Set only while Repaint's Paint runs: that Paint may copy without rendering.
    bool PictureCurrent() const { return FPictureCurrent; }

    // The gestures, with X and Y in widget pixels less whatever a descendant subtracted.
    virtual void MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    // paintEvent's steps.
    void PaintPicture(QPainter& Canvas) const;
    void PaintRubberFigures(QPainter& Canvas) const;
    void PaintReadout(QPainter& Canvas) const;

    // Gesture steps.
    bool HasMapping() const;
    int32_t DrawOffset() const;
    void StepBack();
    void ZoomOut();
    void PanTo(int32_t X, int32_t Y);
    void TrackZoomFrame(int32_t X, int32_t Y);
    void TrackDragLine(int32_t X, int32_t Y);
    void ShowReadout(int32_t X, int32_t Y);
    void ToggleDragLine(const QLine& Line);

    TPanelState CurrentState() const;
    void ApplyState(const TPanelState& State);

    bool FReady = false;
    bool FDragging = false;
    bool FPictureCurrent = false;
    // Mouse tracking in adjusted pixels; X = −1 means none.
    QPoint FZoomCorner{-1, -1};
    QPoint FZoomStart{-1, -1};
    QPoint FDragAnchor{-1, -1};
    QPoint FDragEnd{-1, -1};
    // What is drawn over the picture until the next Paint shows a new one (widget pixels).
    std::optional<QRect> FShownFrame;
    std::optional<QLine> FShownDragLine;
    QString FReadoutPixels;
    QString FReadoutWorld;
    // Only its PixelToWorld is used, with the collection's mapping.
    std::unique_ptr<TDrawer> FConverter;
    QStringList FPendingNames;
};
