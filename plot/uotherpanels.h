#pragma once

// Ready-to-use panels built on the standard panel.

#include <memory>

#include "plot/ubitmapoutput.h"
#include "plot/uspanel.h"

// A standard panel that owns its Buffer: a bitmap device, 100 × 100 pixels until the first
// paint sizes it to the panel.
class TStdPanel : public TStandartPanel {
    Q_OBJECT

public:
    // Showing a standard scene of its own.
    explicit TStdPanel(QWidget* Parent = nullptr);
    // Showing Scene, which stays its owner's: a window's view of a chart.
    explicit TStdPanel(TStdScene& Scene, QWidget* Parent = nullptr);
    ~TStdPanel() override;

    // The owned device, whatever Buffer has been set to since.
    const TBitmapOutput& Bitmap() const { return *FBitmap; }

private:
    std::unique_ptr<TBitmapOutput> FBitmap;
};
