#include "plot/usscene.h"

namespace {

constexpr int32_t DefaultBorderWidth = 50;
// The plot area needs more than this many pixels each way before anything is rendered.
constexpr int64_t MinPlotSide = 10;
// Devices take 16-bit sizes; a larger plot area comes only from a far negative border.
constexpr int64_t MaxPlotSide = 65535;

// Puts the collection back to layer 0 however the pass ends: outside a picture nothing but
// layer 0 is ever painted.
class TLayerScope {
public:
    TLayerScope(TGColl& Drawers, uint8_t Layer) : FDrawers(Drawers) { FDrawers.Layer = Layer; }
    ~TLayerScope() { FDrawers.Layer = 0; }
    TLayerScope(const TLayerScope&) = delete;
    TLayerScope& operator=(const TLayerScope&) = delete;

private:
    TGColl& FDrawers;
};

}  // namespace

TStdScene::TStdScene(QObject* Parent) : TDScene(Parent), FAxes(std::make_unique<TPanelAxes>()) {
    Drawers.Add(FAxes.get());
    BorderWidth = DefaultBorderWidth;
    AxisVisible = true;
}

TStdScene::~TStdScene() = default;

bool TStdScene::RenderPicture(TBaseOutput& Device, int32_t W, int32_t H) {
    FAxes->BorderWidth = BorderWidth;
    FAxes->Visible = AxisVisible;
    if (!AxisVisible) {
        StartPicture(Device);
        PaintWithoutAxes(Device, W, H);
        return true;
    }
    return PaintWithAxes(Device, W, H);
}

// Layer 0 is rendered into the plot area, so its pixel (0, 0) is the plot area's top-left
// corner; the overlay pass then gets the whole device but keeps the plot area's mapping,
// which is why the axes add the border themselves.
bool TStdScene::PaintWithAxes(TBaseOutput& Device, int32_t W, int32_t H) {
    const int32_t b = BorderWidth;
    const int64_t plotW = int64_t{W} - 2 * int64_t{b};
    const int64_t plotH = int64_t{H} - 2 * int64_t{b};
    if (plotW <= MinPlotSide || plotH <= MinPlotSide)
        return false;
    if (plotW > MaxPlotSide || plotH > MaxPlotSide)
        return false;
    const auto pw = static_cast<int32_t>(plotW);
    const auto ph = static_cast<int32_t>(plotH);

    StartPicture(Device);
    Device.SetSize(W, H);
    Device.SetBrushColor(Color);
    // Over the Area the previous picture left, which is the whole device.
    Device.Clear();
    Device.SetArea({b, b, W - b, H - b});
    FillBorder(Device, W, H);
    RenderLayer(Device, 0, pw, ph, false);
    Device.SetArea({0, 0, W, H});
    RenderLayer(Device, 1, pw, ph, true);
    return true;
}

void TStdScene::PaintWithoutAxes(TBaseOutput& Device, int32_t W, int32_t H) {
    Device.SetArea({0, 0, W, H});
    Device.SetSize(W, H);
    RenderLayer(Device, 0, W, H, false);
    RenderLayer(Device, 1, W, H, true);
}

void TStdScene::RenderLayer(TBaseOutput& Device, uint8_t Layer, int32_t W, int32_t H,
                            bool KeepBackground) {
    const TLayerScope scope(Drawers, Layer);
    Render(Device, W, H, KeepBackground);
}

void TStdScene::FillBorder(TBaseOutput& Device, int32_t W, int32_t H) const {
    const TColor color = BWColors ? White : Color;
    const int32_t b = BorderWidth;
    const int32_t dx = Device.Area().Left;
    const int32_t dy = Device.Area().Top;
    const TRect strips[] = {
        {0, 0, W, b},      // top
        {0, 0, b, H},      // left
        {W - b, 0, W, H},  // right
        {0, H - b, W, H},  // bottom
    };
    for (const TRect& r : strips) {
        Device.FillRect({r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy}, color);
    }
}
