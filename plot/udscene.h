#pragma once

// The picture a drawing panel shows, without the panel: the drawers, the world window and its
// history, the background and the black-and-white switch, rendered into any output device at
// any size. A panel is one view of a scene; a program without widgets renders a scene straight
// into a bitmap, or any other device.

#include <QFont>
#include <QObject>

#include <cstdint>
#include <optional>

#include "plot/ubaseoutput.h"
#include "plot/udarray.h"
#include "plot/udrawer.h"

// A world window: left, bottom, right, top in world units. Kept in a TDArray as raw bytes.
struct TScaleRect {
    double X0 = 0;
    double Y0 = 0;
    double X1 = 0;
    double Y1 = 0;

    friend bool operator==(const TScaleRect&, const TScaleRect&) = default;
};
static_assert(sizeof(TScaleRect) == 32);

// The world windows set on a scene, oldest first, at most MaxCount of them.
class TLastScales {
public:
    static constexpr int32_t MaxCount = 63;

    TLastScales();

    int32_t Count() const { return FItems.Count(); }
    // Cuts the history to its first N windows; N outside 0 .. Count raises EOutofRange
    // "Out of range!" and changes nothing, so the history never grows windows nobody set.
    void SetCount(int32_t N);
    // EOutofRange "Out of range!" outside 0 .. Count − 1.
    TScaleRect Get(int32_t Index) const;
    // Appends R; once that makes 64, the oldest window goes.
    void Push(const TScaleRect& R);
    const TDArray& Items() const { return FItems; }

private:
    TDArray FItems;
};

// The drawers and the world window of a picture. Drawers may be its QObject children, which
// it frees; others only leave its collection when they are freed.
//
// Views render the scene themselves; Redraw asks every view to render again at once.
class TDScene : public QObject {
    Q_OBJECT

public:
    // The world window 0 .. 1 by 0 .. 1 on a white background; Kx and Ky stay 0 until the first
    // render.
    explicit TDScene(QObject* Parent = nullptr);
    ~TDScene() override;

    // The world window, stored in Drawers.Scale. Setting only stores: no sorting, no history
    // entry, no render.
    double X0() const { return Drawers.Scale.X0; }
    double Y0() const { return Drawers.Scale.Y0; }
    double X1() const { return Drawers.Scale.X1; }
    double Y1() const { return Drawers.Scale.Y1; }
    void SetX0(double Value) { Drawers.Scale.X0 = Value; }
    void SetY0(double Value) { Drawers.Scale.Y0 = Value; }
    void SetX1(double Value) { Drawers.Scale.X1 = Value; }
    void SetY1(double Value) { Drawers.Scale.Y1 = Value; }

    // Sorts each pair ascending, widens a span under 0.1 to 0.1 about its centre, stores the
    // window and records it in History. Renders nothing; see Redraw.
    void SetWorldWindow(double AX0, double AY0, double AX1, double AY1);

    // Maps the world window onto W × H pixels and paints the collection's current layer into
    // Device, clearing its Area with Color first unless KeepBackground. The stored window
    // comes out sorted and at least 0.1 wide and high.
    void Render(TBaseOutput& Device, int32_t W, int32_t H, bool KeepBackground);
    // The whole picture at W × H pixels. A plain scene makes Device's Area those W × H pixels
    // and renders layer 0 into it; Device keeps the size its owner gave it. False when the
    // scene cannot render at that size and left Device as it was.
    virtual bool RenderPicture(TBaseOutput& Device, int32_t W, int32_t H);

    // Tells every view that the picture has changed; each renders again before this returns.
    void Redraw();

    // The collection of drawers; its Scale holds the world window and, after a render, the
    // mapping of that render.
    TGColl Drawers;
    // The windows set through SetWorldWindow, oldest first.
    TLastScales History;
    // Background of the picture. A change shows at the next render.
    TColor Color = White;
    // Handed to every drawer before it draws.
    bool BWColors = false;
    // One scale for both axes: the smaller of Kx and Ky.
    bool MaintainAspect = false;
    // The frame of the plot area: a standard scene draws its axes in a border of BorderWidth
    // pixels when AxisVisible. Views map mouse positions through both; a plain scene keeps
    // them for its views only.
    bool AxisVisible = false;
    int32_t BorderWidth = 0;
    // When set, every whole picture starts by giving the device this font, so that drawers
    // that write in the device's font draw alike on any device and at every render.
    std::optional<QFont> DeviceFont;

signals:
    // Emitted by Redraw.
    void RedrawRequested();

protected:
    // What RenderPicture does for every scene: the device's font.
    void StartPicture(TBaseOutput& Device) const;
};
