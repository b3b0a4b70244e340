#pragma once

// The standard scene: a scene with a border around its plot area and numeric axes drawn in
// that border.

#include <cstdint>
#include <memory>

#include "plot/uaxedraw.h"
#include "plot/udscene.h"

// Renders both layers into one device. With AxisVisible the layer-0 drawers see the plot
// area, BorderWidth pixels in from every edge, as their whole drawing area; the overlay
// drawers (the axes among them) then draw over the whole device with the plot area's
// mapping. Without axes both layers use the whole picture.
class TStdScene : public TDScene {
    Q_OBJECT

public:
    // A border of 50 and axes on. The axes drawer is the first entry of Drawers.
    explicit TStdScene(QObject* Parent = nullptr);
    ~TStdScene() override;

    // Owned by the scene; its BorderWidth and Visible follow the scene's at every picture.
    TPanelAxes* Axes() const { return FAxes.get(); }

    // Sizes Device to W × H and renders both layers into it. With axes, a plot area of 10
    // pixels or less either way renders nothing (false) and leaves Device as it was.
    bool RenderPicture(TBaseOutput& Device, int32_t W, int32_t H) override;

private:
    bool PaintWithAxes(TBaseOutput& Device, int32_t W, int32_t H);
    void PaintWithoutAxes(TBaseOutput& Device, int32_t W, int32_t H);
    // Paints one layer into Device with a W × H mapping.
    void RenderLayer(TBaseOutput& Device, uint8_t Layer, int32_t W, int32_t H,
                     bool KeepBackground);
    // Fills the border strips of a W × H device, at whole-device positions whatever Device's
    // Area is: white in black and white, Color otherwise.
    void FillBorder(TBaseOutput& Device, int32_t W, int32_t H) const;

    // Freed before the scene's collection, which it leaves on the way.
    std::unique_ptr<TPanelAxes> FAxes;
};
