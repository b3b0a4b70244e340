#pragma once

// Drawers, the pieces a drawing panel is made of, and the collection that paints them.
// World coordinates are doubles with y growing upwards; pixel coordinates are int32 from
// the top-left corner of the drawing area with y growing downwards.

#include <QFont>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <vector>

#include "plot/ubaseoutput.h"
#include "plot/udrawscale.h"
#include "plot/uerrors.h"

// The keys and buttons held during a mouse event. Only Shift, Ctrl, Alt and the left, right
// and middle buttons belong to it; build it with ShiftStateOf so that states compare exactly.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
    // Set on the second press of a double click.
    bool DoubleClick = false;

    friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

TShiftState ShiftStateOf(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons,
                         bool DoubleClick = false);

class TGColl;

// The base of everything a panel shows. The owner (the QObject parent) frees a drawer; the
// collection only refers to it, and a drawer leaves its collection when it is freed.
//
// Subclasses draw in Paint, which Draw calls only inside a paint pass of the collection, for
// a visible drawer with an Output.
class TDrawer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(bool BWColors MEMBER BWColors)
    Q_PROPERTY(uint Color MEMBER Color)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ReceivesEvents MEMBER ReceivesEvents)
    Q_PROPERTY(bool Changed READ Changed)

public:
    explicit TDrawer(QObject* Owner = nullptr);
    ~TDrawer() override;

    // Inside a paint pass (not Locked) and while Visible, marks the picture current and, with
    // an Output, paints it; otherwise does nothing at all.
    void Draw();
    virtual void Refresh();
    // Sets Changed when NewScale differs from Scale() in any byte (a negative zero differs
    // from a zero, a NaN equals the same NaN), then takes NewScale.
    virtual void SetScale(const TDrawScale& NewScale);
    virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    const QFont& Font() const { return FFont; }
    // Sets Changed when the family (exactly as spelt), size or style differs, then copies F.
    void SetFont(const QFont& F);

    bool Changed() const { return FChanged; }
    // Clear only while the collection's paint pass draws this drawer.
    bool Locked() const { return FLocked; }
    void Lock() { FLocked = true; }
    void Unlock() { FLocked = false; }
    const TDrawScale& Scale() const { return FScale; }
    // The collection that holds this drawer, or null.
    TGColl* Collection() const { return FCollection; }

    // The mapping of Scale() (see TDrawScale), for the drawers' own drawing.
    QPoint WorldToPixel(double X, double Y) const { return FScale.WorldToPixel(X, Y); }
    void WorldToPixelXY(double X, double Y, int32_t& PX, int32_t& PY) const {
        FScale.WorldToPixelXY(X, Y, PX, PY);
    }
    TWorldPoint PixelToWorld(int32_t PX, int32_t PY) const { return FScale.PixelToWorld(PX, PY); }
    // Unclipped line in pixels; nothing without Output.
    void PixelLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    // Line between world points, clipped to the pixel area of Scale(); nothing without Output
    // or on an area without pixels.
    void WorldLine(double X1, double Y1, double X2, double Y2);

    TColor Color = 0;
    bool ReceivesEvents = false;
    // Overwritten with the panel's setting before every Draw.
    bool BWColors = false;
    bool Visible = true;
    // 0 for ordinary drawers, 1 for overlays such as axes.
    uint8_t Layer = 0;
    // Not owned; set by the collection before every Draw.
    TBaseOutput* Output = nullptr;

protected:
    // The drawer's picture, drawn through Output (never null here) with Scale(). The base
    // draws nothing.
    virtual void Paint();

    bool FChanged = true;

private:
    friend class TGColl;

    QFont FFont;
    TDrawScale FScale{1, 1, 0, 0, 1, 1, 0, 0};
    bool FLocked = true;
    TGColl* FCollection = nullptr;
};

// Clips the segment to the rectangle XMin..XMax × YMin..YMax (inclusive) in a single pass of
// outcode clipping, moving the endpoints in place; true when something is left to draw.
// Endpoints beyond the same edge stay as they are; other misses may come back false with
// moved endpoints. Any int32 input is safe, but on an empty rectangle (XMax < XMin or
// YMax < YMin) the answer means nothing.
bool ClipLine(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2, int32_t XMin, int32_t YMin,
              int32_t XMax, int32_t YMax);

// A × B ÷ C with halves rounded away from zero, through a 64-bit product. A zero divisor and
// a result outside int32 both give −1, which callers cannot tell from a genuine −1.
int32_t MulDivRound(int32_t A, int32_t B, int32_t C);

// The drawers of a panel in insertion order, which is the stacking order. It does not own
// them; when it dies, the drawers still in it are told that they have no collection.
class TGColl {
public:
    TGColl();
    ~TGColl();
    TGColl(const TGColl&) = delete;
    TGColl& operator=(const TGColl&) = delete;

    // Appends even a drawer that is already there. A drawer of another collection leaves
    // that one first, so that a drawer is only ever listed where Collection() says.
    void Add(TDrawer* Drawer);
    // Takes out the first occurrence; the drawer keeps this collection while it is still
    // listed further on. A drawer of another collection is left alone.
    void Remove(TDrawer* Drawer);
    TDrawer* Get(int32_t Index) const;
    int32_t Count() const { return static_cast<int32_t>(FList.size()); }

    // Draws the visible drawers of Layer in list order, each with Output, BWColors and Scale
    // handed over first. Allocates nothing.
    //
    // Drawers may free drawers (themselves too) while they draw or handle an event: a freed
    // drawer leaves the list at once, and a drawer that slides into a slot already passed
    // waits for the next pass or event.
    void PaintAll();
    // Pass an event to every drawer with ReceivesEvents, in list order, each after SetScale
    // with Scale; visibility and layer play no part.
    void DispatchMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void DispatchMouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void DispatchMouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

    // The mapping of the pass; the panel also keeps its world window here.
    TDrawScale Scale;
    // Not owned.
    TBaseOutput* Output = nullptr;
    bool BWColors = false;
    uint8_t Layer = 0;

private:
    friend class TDrawer;

    // Called by a dying drawer: every occurrence goes.
    void Forget(TDrawer* Drawer);
    void RemoveAll(TDrawer* Drawer);
    void PaintDrawer(TDrawer* Drawer);
    template <typename Call>
    void Dispatch(Call&& Event);

    std::vector<TDrawer*> FList;
    // The drawer inside its Draw, cleared should it free itself meanwhile.
    TDrawer* FPainting = nullptr;
};
