#include "plot/uspanel.h"

#include <algorithm>
#include <limits>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr int32_t DefaultBorderWidth = 50;
constexpr int32_t DefaultWidth = 200;
constexpr int32_t DefaultHeight = 150;
// The plot area needs more than this many pixels each way before anything is rendered.
constexpr int64_t MinPlotSide = 10;
// Devices take 16-bit sizes; a larger plot area comes only from a far negative border.
constexpr int64_t MaxPlotSide = 65535;

// Puts the collection back to layer 0 however the pass ends: outside a paint nothing but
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

TStandartPanel::TStandartPanel(QWidget* Parent)
    : TDPanel(Parent), FAxes(std::make_unique<TPanelAxes>()) {
    Drawers.Add(FAxes.get());
    BorderWidth = DefaultBorderWidth;
    resize(DefaultWidth, DefaultHeight);
    AxisVisible = true;
}

TStandartPanel::~TStandartPanel() = default;

void TStandartPanel::Paint() {
    if (!Ready() || !Buffer)
        return;
    const int32_t w = width();
    const int32_t h = height();
    FAxes->BorderWidth = BorderWidth;
    FAxes->Visible = AxisVisible;
    if (AxisVisible) {
        if (!PaintWithAxes(w, h))
            return;
    } else {
        PaintWithoutAxes(w, h);
    }
    ShowPicture();
}

// Layer 0 is rendered into the plot area, so its pixel (0, 0) is the plot area's top-left
// corner; the overlay pass then gets the whole device but keeps the plot area's mapping,
// which is why the axes add the border themselves.
bool TStandartPanel::PaintWithAxes(int32_t W, int32_t H) {
    const int32_t b = BorderWidth;
    const int64_t plotW = int64_t{W} - 2 * int64_t{b};
    const int64_t plotH = int64_t{H} - 2 * int64_t{b};
    if (plotW <= MinPlotSide || plotH <= MinPlotSide)
        return false;
    if (plotW > MaxPlotSide || plotH > MaxPlotSide)
        return false;
    const auto pw = static_cast<int32_t>(plotW);
    const auto ph = static_cast<int32_t>(plotH);

    Buffer->SetSize(W, H);
    Buffer->SetBrushColor(Color);
    // Over the Area the previous paint left, which is the whole device.
    Buffer->Clear();
    Buffer->Area = {b, b, W - b, H - b};
    FillBorder(W, H);
    RenderLayer(0, pw, ph, false);
    Buffer->Area = {0, 0, W, H};
    RenderLayer(1, pw, ph, true);
    return true;
}

void TStandartPanel::PaintWithoutAxes(int32_t W, int32_t H) {
    Buffer->Area = {0, 0, W, H};
    Buffer->SetSize(W, H);
    RenderLayer(0, W, H, false);
    RenderLayer(1, W, H, true);
}

void TStandartPanel::RenderLayer(uint8_t Layer, int32_t W, int32_t H, bool KeepBackground) {
    const TLayerScope scope(Drawers, Layer);
    RenderTo(*Buffer, W, H, KeepBackground);
}

void TStandartPanel::FillBorder(int32_t W, int32_t H) {
    const TColor color = BWColors ? White : Color;
    const int32_t b = BorderWidth;
    const int32_t dx = Buffer->Area.Left;
    const int32_t dy = Buffer->Area.Top;
    const TRect strips[] = {
        {0, 0, W, b},      // top
        {0, 0, b, H},      // left
        {W - b, 0, W, H},  // right
        {0, H - b, W, H},  // bottom
    };
    for (const TRect& r : strips) {
        Buffer->FillRect({r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy}, color);
    }
}

// ---------------------------------------------------------------------------------------
// Mouse: the drawing panel's gestures see coordinates less the border.

int32_t TStandartPanel::Inset(int32_t V) const {
    const int64_t inset = int64_t{V} - BorderWidth;
    return static_cast<int32_t>(std::clamp<int64_t>(inset, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void TStandartPanel::MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    TDPanel::MouseDown(Button, Shift, Inset(X), Inset(Y));
}

void TStandartPanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
    TDPanel::MouseMove(Shift, Inset(X), Inset(Y));
}

void TStandartPanel::MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    TDPanel::MouseUp(Button, Shift, Inset(X), Inset(Y));
}
