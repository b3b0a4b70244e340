#pragma once

// The standard panel: a drawing panel with a border around its plot area and numeric axes
// drawn in that border.

#include <cstdint>
#include <memory>

#include "plot/uaxedraw.h"
#include "plot/udpanel.h"

// Renders both layers into one device, Buffer, and shows it. With AxisVisible the layer-0
// drawers see the plot area, BorderWidth pixels in from every edge, as their whole drawing
// area; the overlay drawers (the axes among them) then draw over the whole device with the
// plot area's mapping. Without axes both layers use the whole panel.
//
// Mouse handlers receive coordinates less BorderWidth, so that with AxisVisible (0, 0) is
// the plot area's top-left corner.
class TStandartPanel : public TDPanel {
    Q_OBJECT

public:
    // 200 × 150 pixels, a border of 50, axes on, no Buffer. The axes drawer is the first
    // entry of Drawers.
    explicit TStandartPanel(QWidget* Parent = nullptr);
    ~TStandartPanel() override;

    // Owned by the panel; its BorderWidth and Visible follow the panel's at every paint.
    TPanelAxes* Axes() const { return FAxes.get(); }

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
    bool PaintWithAxes(int32_t W, int32_t H);
    void PaintWithoutAxes(int32_t W, int32_t H);
    // Paints layer 0, then the overlay layer over it, into Buffer with a W × H mapping.
    void RenderLayer(uint8_t Layer, int32_t W, int32_t H, bool KeepBackground);
    // Fills the border strips of a W × H device, at whole-device positions whatever Buffer's
    // Area is: white in black and white, Color otherwise.
    void FillBorder(int32_t W, int32_t H);
    int32_t Inset(int32_t V) const;

    // Freed before the panel's collection, which it leaves on the way.
    std::unique_ptr<TPanelAxes> FAxes;
};
