#pragma once

// The drawing panel: a widget that shows a scene (its drawers over a world window), with
// mouse zoom and pan through the scene's history of windows, and storage of its settings and
// drawer list by the drawers' object names.
//
// Rendering and showing are separate steps: Paint renders the scene into an output device
// and schedules a copy; paintEvent copies the picture (one drawImage) and draws the rubber
// figures and the coordinate readout over it, so that moving the mouse never re-renders the
// drawers.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "plot/ubaseoutput.h"
#include "plot/udrawer.h"
#include "plot/udscene.h"

class QDataStream;
struct TPanelState;

// A view of a scene: it renders the scene at its own size whenever the scene asks its views
// to redraw, when it is resized and when the window is zoomed or panned through it.
class TDPanel : public QWidget {
    Q_OBJECT

public:
    // Sender is the panel; X and Y are the adjusted pixel coordinates the drawers see.
    using TMouseDownEvent = std::function<void(TDPanel* Sender, Qt::MouseButton Button,
                                               TShiftState Shift, int32_t X, int32_t Y)>;
    using TMouseMoveEvent =
        std::function<void(TDPanel* Sender, TShiftState Shift, int32_t X, int32_t Y)>;

    // A view of a scene of its own, on the desktop's button face. The world window starts as
    // 0 .. 1 by 0 .. 1; Kx and Ky stay 0 until the first render.
    explicit TDPanel(QWidget* Parent = nullptr);
    // A view of Scene, which stays its owner's. Should the scene go first, the view shows
    // nothing but its background and no longer answers the mouse, and the scene's fields
    // below answer as on a fresh scene.
    explicit TDPanel(TDScene& Scene, QWidget* Parent = nullptr);
    ~TDPanel() override;

    // The scene shown, or null once a scene of another owner has gone.
    TDScene* Scene() const { return FScene.data(); }

    // The scene's fields (see TDScene), reached through the scene while it lasts. Once a
    // scene of another owner has gone, the collections are null, the getters answer what a
    // fresh scene holds and the setters store nothing.
    TGColl* Drawers() const { return FScene ? &FScene->Drawers : nullptr; }
    TLastScales* History() const { return FScene ? &FScene->History : nullptr; }
    TColor Color() const { return FScene ? FScene->Color : White; }
    void SetColor(TColor Value);
    bool BWColors() const { return FScene && FScene->BWColors; }
    void SetBWColors(bool Value);
    bool MaintainAspect() const { return FScene && FScene->MaintainAspect; }
    void SetMaintainAspect(bool Value);
    bool AxisVisible() const { return FScene && FScene->AxisVisible; }
    void SetAxisVisible(bool Value);
    int32_t BorderWidth() const { return FScene ? FScene->BorderWidth : 0; }
    void SetBorderWidth(int32_t Value);

    // The scene's world window. Setting only stores: no sorting, no history entry, no
    // repaint; call Redraw afterwards.
    double X0() const { return FScene ? FScene->X0() : 0; }
    double Y0() const { return FScene ? FScene->Y0() : 0; }
    double X1() const { return FScene ? FScene->X1() : 1; }
    double Y1() const { return FScene ? FScene->Y1() : 1; }
    void SetX0(double Value);
    void SetY0(double Value);
    void SetX1(double Value);
    void SetY1(double Value);

    // This view's mapping over the scene's world window as it stands: the factors and pixel
    // size of the view's last render, which views of one scene at other sizes do not share.
    // The factors are 0 before the first render; once the scene has gone, the window is the
    // one of that render.
    TDrawScale Mapping() const;

    // Does nothing at all unless ScaleAllowed. Otherwise the scene sorts, widens and records
    // the window, and every view of the scene redraws.
    void SetWorldWindow(double AX0, double AY0, double AX1, double AY1);
    // Renders now and schedules the copy to the screen.
    void Redraw();
    // Schedules a copy of the existing picture without rendering (on this class; a
    // descendant whose Paint always renders renders anyway).
    void Repaint();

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

    // The device the base Paint renders into; not owned. Without it Paint does nothing.
    TBaseOutput* Output = nullptr;
    // Copy the rendered picture to the screen.
    bool OutputAllowed = true;
    // Alt-drag pans on every move instead of once on release.
    bool ImmediateDrag = false;
    // Show the mouse position in pixels and world units at the top-left corner.
    bool PrintMouseCoords = false;
    // Enables SetWorldWindow and all mouse zooming and panning.
    bool ScaleAllowed = false;

    TMouseDownEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;

protected:
    // For descendants that show a scene of their own kind, which the view then owns.
    TDPanel(std::unique_ptr<TDScene> Scene, QWidget* Parent);

    // Renders the scene into Output at the widget's size (the device one pixel wider and
    // higher) unless Repaint asked for a copy only, then shows the picture when
    // OutputAllowed. Nothing without Output or a scene, at zero width or height, or outside
    // the panel's lifetime.
    virtual void Paint();
    // Renders the whole scene into Device at W × H pixels and keeps the mapping of that render
    // for this view's gestures; false when the scene rendered nothing. Device first takes the
    // screen's device pixels per widget pixel as its pixel scale, so that the picture is as
    // sharp as the text around it.
    bool RenderScene(TBaseOutput& Device, int32_t W, int32_t H);
    // The widget's device pixel ratio as a whole pixel scale: a fractional ratio is rounded
    // up, so that the picture is scaled down to the screen rather than up.
    int32_t DeviceScale() const;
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
    TDPanel(TDScene& Scene, std::unique_ptr<TDScene>&& Owned, QWidget* Parent);

    // paintEvent's steps.
    void PaintPicture(QPainter& Canvas) const;
    void PaintRubberFigures(QPainter& Canvas) const;
    void PaintReadout(QPainter& Canvas) const;
    // The picture's background, also once the scene has gone.
    QColor Background() const;

    // Gesture steps; all of them run only while the scene lasts.
    void UseOwnMapping();
    TDrawScale& SceneScale() const { return FScene->Drawers.Scale; }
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

    std::unique_ptr<TDScene> FOwnedScene;
    QPointer<TDScene> FScene;
    // The mapping of this view's last render. Views of one scene differ in size, so each
    // maps its own pixels.
    TDrawScale FMapping;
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
    QStringList FPendingNames;
};
