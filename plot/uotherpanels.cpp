#include "plot/uotherpanels.h"

namespace {
// The bitmap's size until the first paint.
constexpr int32_t InitialBufferSide = 100;
}  // namespace

TStdPanel::TStdPanel(QWidget* Parent)
    : TStandartPanel(Parent),
      FBitmap(std::make_unique<TBitmapOutput>(InitialBufferSide, InitialBufferSide)) {
    Buffer = FBitmap.get();
}

TStdPanel::TStdPanel(TStdScene& Scene, QWidget* Parent)
    : TStandartPanel(Scene, Parent),
      FBitmap(std::make_unique<TBitmapOutput>(InitialBufferSide, InitialBufferSide)) {
    Buffer = FBitmap.get();
}

// The bitmap dies with this object, before the panels it derives from; clearing Buffer first
// keeps them from ever reaching a freed device on their way out.
TStdPanel::~TStdPanel() {
    Buffer = nullptr;
}
