/*
 * Shows a standard scene by rendering it whole into Buffer at the widget's current size and then
 * showing that picture. Mouse events go the other way: each handler shifts the position by the
 * border before the drawing panel's gestures get it.
 */
#include "plot/uspanel.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t DefaultWidth = 200;
constexpr int32_t DefaultHeight = 150;

}  // namespace

TStandartPanel::TStandartPanel(QWidget* Parent)
    : TDPanel(std::make_unique<TStdScene>(), Parent) {
    resize(DefaultWidth, DefaultHeight);
}

TStandartPanel::TStandartPanel(TStdScene& Scene, QWidget* Parent) : TDPanel(Scene, Parent) {
    resize(DefaultWidth, DefaultHeight);
}

TStandartPanel::~TStandartPanel() = default;

// Null while the panel has no scene.
TPanelAxes* TStandartPanel::Axes() const {
    return Scene() ? StdScene().Axes() : nullptr;
}

void TStandartPanel::Paint() {
    if (!Ready() || !Buffer || !Scene())
        return;
    if (RenderScene(*Buffer, width(), height()))
        ShowPicture();
}

// ---------------------------------------------------------------------------------------
// Mouse: the drawing panel's gestures see coordinates less the border.

int32_t TStandartPanel::Inset(int32_t V) const {
    // Computed in 64 bits: with a border of 50, position 30 becomes −20, outside the plot area,
    // and a difference beyond the 32-bit range is held at its limit instead of overflowing.
    const int64_t inset = int64_t{V} - BorderWidth();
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
