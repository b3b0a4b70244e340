#pragma once

// Numeric axes drawn in the border around a standard panel's plot area.

#include <QString>

#include <cstdint>

#include "plot/udrawer.h"

// The tick step for the range Lo..Hi: a tenth of the range rounded to 1, 2 or 5 times a
// power of ten (or the next power), so that about ten ticks fit. Returns 0 for an empty or
// non-finite range, where no step exists.
double NiceStep(double Lo, double Hi);

// An x axis along the bottom and a y axis along the left edge, each with an arrow head, tick
// marks, numeric labels and optional grid lines. It draws in layer 1 over the whole device,
// in device pixels, with the plot area's mapping: the plot area starts BorderWidth pixels in
// from the device's left and bottom edges.
class TPanelAxes : public TDrawer {
    Q_OBJECT
    Q_PROPERTY(uint AxisColor MEMBER AxisColor)
    Q_PROPERTY(bool ShowGrid MEMBER ShowGrid)
    Q_PROPERTY(uint GridColor MEMBER GridColor)
    Q_PROPERTY(int BorderWidth MEMBER BorderWidth)

public:
    explicit TPanelAxes(QObject* Owner = nullptr);

    // B is the border width, AreaW and AreaH the device's area size.
    void DrawXAxis(TBaseOutput& Dest, int32_t B, int32_t AreaW, int32_t AreaH);
    void DrawYAxis(TBaseOutput& Dest, int32_t B, int32_t AreaW, int32_t AreaH);

    // Axis lines, arrows and ticks.
    TColor AxisColor = 0x0000FF;
    // Grid lines, also in black and white.
    TColor GridColor = 0x808080;
    // Half the length of a tick mark, in pixels.
    int32_t TickSize = 3;
    bool ShowGrid = true;
    // Pixels from the device's edges to the plot area; a standard panel sets it before
    // every paint.
    int32_t BorderWidth = 50;

protected:
    void Paint() override;

private:
    struct TAxisFrame;

    TAxisFrame FrameOf(int32_t B, int32_t AreaW, int32_t AreaH) const;
    void DrawXLine(TBaseOutput& Dest, const TAxisFrame& F);
    void DrawXTicks(TBaseOutput& Dest, const TAxisFrame& F, int32_t P);
    void DrawXLabels(TBaseOutput& Dest, const TAxisFrame& F, double S, int32_t P);
    void DrawXGrid(TBaseOutput& Dest, const TAxisFrame& F, int32_t P);
    void DrawYLine(TBaseOutput& Dest, const TAxisFrame& F);
    void DrawYTicks(TBaseOutput& Dest, const TAxisFrame& F, int32_t P);
    void DrawYLabels(TBaseOutput& Dest, const TAxisFrame& F, double S, int32_t P);
    void DrawYGrid(TBaseOutput& Dest, const TAxisFrame& F, int32_t P);
    void StartAxis(TBaseOutput& Dest) const;
    // Writes the label of V into FLabel: "0" near zero, else Digits significant digits.
    const QString& LabelOf(double V, int Digits);

    // Reused for every label, so that labelling allocates nothing per tick.
    QString FLabel;
};
