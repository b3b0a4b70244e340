#include "plot/udscene.h"

#include <cmath>
#include <utility>

namespace {

// The narrowest window span in world units, both when rendering and when setting a window.
constexpr double MinSpan = 0.1;

// Sorts a pair and widens it to MinSpan from its lower end, as a render sees the window.
void NormaliseForRender(double& Lo, double& Hi) {
    if (Lo > Hi)
        std::swap(Lo, Hi);
    if (std::fabs(Hi - Lo) < MinSpan)
        Hi = Lo + MinSpan;
}

// Sorts a pair and widens it to MinSpan about its centre, as a window is set.
void NormaliseForWindow(double A, double B, double& Lo, double& Hi) {
    Lo = A < B ? A : B;
    Hi = A < B ? B : A;
    if (Hi - Lo < MinSpan) {
        const double middle = Lo + (Hi - Lo) / 2;
        Lo = middle - MinSpan / 2;
        Hi = middle + MinSpan / 2;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TLastScales

TLastScales::TLastScales() : FItems(sizeof(TScaleRect)) {}

void TLastScales::SetCount(int32_t N) {
    if (N < 0 || N > Count())
        throw EOutofRange("Out of range!");
    FItems.SetCount(N);
}

TScaleRect TLastScales::Get(int32_t Index) const {
    if (Index < 0 || Index >= Count())
        throw EOutofRange("Out of range!");
    TScaleRect result;
    FItems.Get(Index, &result);
    return result;
}

void TLastScales::Push(const TScaleRect& R) {
    FItems.Add(&R);
    if (Count() > MaxCount)
        FItems.Delete(0);
}

// ---------------------------------------------------------------------------------------
// TDScene

TDScene::TDScene(QObject* Parent) : QObject(Parent) {
    Drawers.Scale = {.Kx = 0, .Ky = 0, .X0 = 0, .Y0 = 0, .X1 = 1, .Y1 = 1, .Width = 0, .Height = 0};
}

// The drawers that are children of the scene die after this body, when the collection has
// gone and told them so.
TDScene::~TDScene() = default;

void TDScene::SetWorldWindow(double AX0, double AY0, double AX1, double AY1) {
    TScaleRect window;
    NormaliseForWindow(AX0, AX1, window.X0, window.X1);
    NormaliseForWindow(AY0, AY1, window.Y0, window.Y1);
    Drawers.Scale.X0 = window.X0;
    Drawers.Scale.Y0 = window.Y0;
    Drawers.Scale.X1 = window.X1;
    Drawers.Scale.Y1 = window.Y1;
    History.Push(window);
}

void TDScene::Render(TBaseOutput& Device, int32_t W, int32_t H, bool KeepBackground) {
    TDrawScale scale = Drawers.Scale;
    scale.Width = W;
    scale.Height = H;
    Device.SetBrushColor(Color);
    if (!KeepBackground)
        Device.Clear();
    NormaliseForRender(scale.X0, scale.X1);
    NormaliseForRender(scale.Y0, scale.Y1);
    scale.Kx = std::fabs(W / (scale.X1 - scale.X0));
    scale.Ky = std::fabs(H / (scale.Y1 - scale.Y0));
    // One scale for both axes keeps the top-left corner (X0, Y1) in place.
    if (MaintainAspect)
        scale.Kx = scale.Ky = std::fmin(scale.Kx, scale.Ky);
    Drawers.Scale = scale;
    Drawers.Output = &Device;
    Drawers.BWColors = BWColors;
    Drawers.PaintAll();
}

bool TDScene::RenderPicture(TBaseOutput& Device, int32_t W, int32_t H) {
    StartPicture(Device);
    // A rectangle left from an earlier size would leave part of the picture uncleared.
    Device.SetArea({0, 0, W, H});
    Render(Device, W, H, false);
    return true;
}

void TDScene::StartPicture(TBaseOutput& Device) const {
    if (DeviceFont)
        Device.SetFont(*DeviceFont);
}

void TDScene::Redraw() {
    emit RedrawRequested();
}
