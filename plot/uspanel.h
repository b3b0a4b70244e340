#pragma once

// The standard panel: a view of a standard scene, whose border around the plot area holds
// numeric axes.

#include <cstdint>

#include "plot/uaxedraw.h"
#include "plot/udpanel.h"
#include "plot/usscene.h"

// Renders the whole standard scene into one device, Buffer, at the panel's size and shows
// it.
//
// Mouse handlers receive coordinates less BorderWidth, so that with AxisVisible (0, 0) is
// the plot area's top-left corner.
class TStandartPanel : public TDPanel {
    Q_OBJECT

public:
    // 200 × 150 pixels showing a standard scene of its own (a border of 50, axes on), no
    // Buffer.
    explicit TStandartPanel(QWidget* Parent = nullptr);
    // 200 × 150 pixels showing Scene, which stays its owner's; no Buffer.
    explicit TStandartPanel(TStdScene& Scene, QWidget* Parent = nullptr);
    ~TStandartPanel() override;

    // The scene's axes drawer.
    TPanelAxes* Axes() const;

    // The device both layers are rendered into and shown from; not owned here. Without it
    // nothing is painted.
    TBaseOutput* Buffer = nullptr;

protected:
    // Always renders (a Repaint renders too) and shows the result. With axes, a plot area
    // of 10 pixels or less either way renders nothing and keeps the picture shown.
    void Paint() override;
    const TBaseOutput* Picture() const override { return Buffer; }

    void MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

private:
    // Every scene this panel shows is a standard scene.
    TStdScene& StdScene() const { return static_cast<TStdScene&>(*Scene()); }
    int32_t Inset(int32_t V) const;
};
