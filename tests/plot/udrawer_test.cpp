/*
 * Exercises single drawers, the clipping and rounding helpers under them, and the collection that
 * paints drawers and passes mouse events to them. Recording doubles stand in for the device and
 * for real drawers: a paint pass hands each chosen drawer its settings, unlocks it and calls Draw,
 * and the double notes what it found in vectors that the test then compares. Because drawers and
 * collections refer to each other, the order in which locals and fixture members are destroyed
 * matters throughout. The last test swaps the recording device for a real bitmap and checks
 * pixels.
 */
#include "plot/udrawer.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "allocationcounter.h"
#include "plottesting.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

namespace {

constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Compares representation rather than value: 0.0 and -0.0 differ here, while a NaN equals a copy
// of itself. Comparing the doubles with == would give the opposite answer in both cases.
bool SameBytes(const TDrawScale& A, const TDrawScale& B) {
    return std::memcmp(&A, &B, sizeof(TDrawScale)) == 0;
}

// ---------------------------------------------------------------------------------------
// Test doubles

struct TDeviceCall {
    char Op;  // 'M' for MoveTo, 'L' for LineTo
    int32_t X, Y;
    friend bool operator==(const TDeviceCall&, const TDeviceCall&) = default;
};

void PrintTo(const TDeviceCall& Call, std::ostream* Out) {
    *Out << Call.Op << '(' << Call.X << ", " << Call.Y << ')';
}

// Records the pen moves that drawers send.
class TRecordingOutput : public TBaseOutput {
public:
    // The reserve lets the pen moves of a pass be recorded without growing the vector, which the
    // test that counts allocations depends on.
    TRecordingOutput() : TBaseOutput(100, 100) { Calls.reserve(64); }
    void MoveTo(int32_t X, int32_t Y) override { Calls.push_back({'M', X, Y}); }
    void LineTo(int32_t X, int32_t Y) override { Calls.push_back({'L', X, Y}); }
    void FillRect(const TRect&, TColor) override {}

    std::vector<TDeviceCall> Calls;
};

// What a drawer found when its Draw got past the paint protocol.
struct TDrawSeen {
    // Serves as an identity to compare. Some tests delete the drawer after it was recorded, so the
    // pointer must not be dereferenced.
    const TDrawer* Drawer;
    bool Locked;
    bool BWColors;
    TBaseOutput* Output;
    TDrawScale Scale;
};

struct TEventSeen {
    const TDrawer* Drawer;
    char Kind;  // 'M'ove, 'D'own, 'U'p
    Qt::MouseButton Button;
    TShiftState Shift;
    int32_t X, Y;
    // The drawer's mapping at the moment of the event, copied so that later passes cannot alter
    // the record.
    TDrawScale Scale;
};

// A drawer that follows the paint protocol and records what reaches it. OnDraw and OnEvent
// run after the record, so that a test can free drawers from inside a pass.
class TProbe : public TDrawer {
public:
    // A null vector turns that kind of recording off. The vectors are borrowed, so they must
    // outlive every pass and event that reaches the probe.
    explicit TProbe(std::vector<TDrawSeen>* Seen = nullptr,
                    std::vector<TEventSeen>* Events = nullptr, QObject* Owner = nullptr)
        : TDrawer(Owner), FSeen(Seen), FEvents(Events) {}

    void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override {
        // A move has no button of its own, so NoButton fills the field; held buttons travel in
        // Shift.
        Record('M', Qt::NoButton, Shift, X, Y);
    }
    void MouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
        Record('D', Button, Shift, X, Y);
    }
    void MouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
        Record('U', Button, Shift, X, Y);
    }
    // Lets a test start from a current picture without a paint pass.
    void MarkCurrent() { FChanged = false; }

    std::function<void()> OnDraw;
    std::function<void()> OnEvent;

private:
    // Paint is reached through Draw once the drawer is unlocked. The record is written first
    // because OnDraw may delete this very probe; after the callback returns, no member may be
    // touched.
    void Paint() override {
        if (FSeen)
            FSeen->push_back({this, Locked(), BWColors, Output, Scale()});
        if (OnDraw)
            OnDraw();
    }
    // Common end of the three mouse handlers. As in Paint, the callback has to stay the last step,
    // since it may free the probe.
    void Record(char Kind, Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        if (FEvents)
            FEvents->push_back({this, Kind, Button, Shift, X, Y, Scale()});
        if (OnEvent)
            OnEvent();
    }

    std::vector<TDrawSeen>* FSeen;
    std::vector<TEventSeen>* FEvents;
};

// Draws one world line in its colour, as real drawers do.
class TWorldLineDrawer : public TDrawer {
public:
    // Ends are world coordinates; they become pixels in WorldLine, with whatever mapping the
    // collection handed over for the pass.
    TWorldLineDrawer(double X1, double Y1, double X2, double Y2, TColor LineColor)
        : FX1(X1), FY1(Y1), FX2(X2), FY2(Y2) {
        Color = LineColor;
    }

private:
    void Paint() override {
        // The pen belongs to the device and is shared by the drawers of a pass, so each line sets
        // its colour before drawing.
        Output->SetPenColor(Color);
        WorldLine(FX1, FY1, FX2, FY2);
    }

    double FX1, FY1, FX2, FY2;
};

// ---------------------------------------------------------------------------------------
// The drawer on its own

TEST(Drawer, StartsLockedVisibleChangedAndDetached) {
    QObject owner;
    // No delete is needed: the owner on the stack frees the drawer as its child when the test
    // ends.
    auto* drawer = new TDrawer(&owner);
    EXPECT_EQ(drawer->parent(), &owner);
    EXPECT_TRUE(drawer->Locked());
    EXPECT_TRUE(drawer->Visible);
    EXPECT_TRUE(drawer->Changed());
    EXPECT_FALSE(drawer->BWColors);
    EXPECT_FALSE(drawer->ReceivesEvents);
    EXPECT_EQ(drawer->Color, 0u);
    EXPECT_EQ(drawer->Layer, 0);
    EXPECT_EQ(drawer->Output, nullptr);
    EXPECT_EQ(drawer->Collection(), nullptr);
    EXPECT_EQ(drawer->Font(), QFont());
    // The starting record has unit factors and a 0..1 window but no width or height, so
    // conversions have factors to work with while there is still no area to draw on.
    EXPECT_TRUE(SameBytes(drawer->Scale(), TDrawScale{1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST(Drawer, DrawOutsideAPaintPassDrawsNothingAndKeepsChanged) {
    std::vector<TDrawSeen> seen;
    TRecordingOutput output;
    TProbe probe(&seen);
    // With a device present, the lock is what keeps Paint from running. Without this line the test
    // could pass merely because there was nowhere to draw.
    probe.Output = &output;
    probe.Draw();
    probe.Refresh();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(probe.Changed());
}

TEST(Drawer, SetScaleComparesEveryByteAndAlwaysTakesTheRecord) {
    const TDrawScale base{2, 3, 0, -1, 10, 5, 20, 30};
    // Builds a variant of the base record that differs in one field, so a case that reports a
    // change can be blamed on that field.
    auto with = [&base](auto Change) {
        TDrawScale scale = base;
        Change(scale);
        return scale;
    };
    // Both sides of the NaN case are copies of this one record. Their bytes agree although NaN !=
    // NaN, so a comparison by value would report a change at every call.
    const TDrawScale withNaN = with([](TDrawScale& S) { S.X1 = std::nan(""); });
    const struct {
        const char* Name;
        TDrawScale First, Next;
        bool Changed;
    } cases[] = {
        {"identical", base, base, false},
        {"negative zero for zero", base, with([](TDrawScale& S) { S.X0 = -0.0; }), true},
        {"next double", base, with([](TDrawScale& S) { S.Ky = std::nextafter(S.Ky, 4.0); }), true},
        {"height", base, with([](TDrawScale& S) { S.Height = 31; }), true},
        {"the same NaN on both sides", withNaN, withNaN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbe probe;
        probe.SetScale(c.First);
        // A new drawer starts as changed, and the first SetScale may mark it too. Clearing the
        // flag here leaves the second call as the sole cause of what is checked next.
        probe.MarkCurrent();
        probe.SetScale(c.Next);
        EXPECT_EQ(probe.Changed(), c.Changed);
        // Holds for the unchanged cases as well, and for -0.0 the stored sign bit must be the new
        // one.
        EXPECT_TRUE(SameBytes(probe.Scale(), c.Next));
    }
}

struct TFontCase {
    const char* Name;
    std::function<void(QFont&)> Change;
    bool Changed;
};

// The first case sets an equal font and must not cause a repaint; the others alter one property
// each. Family names are compared with their letter case, so a different spelling of the same
// family counts as a change.
TEST(Drawer, SetFontMarksADifferentFamilySizeOrStyleAndCopiesTheFont) {
    const QFont base(QStringLiteral("DejaVu Sans"), 10);
    const TFontCase cases[] = {
        {"identical", [](QFont&) {}, false},
        {"family in other letter case",
         [](QFont& F) { F.setFamily(QStringLiteral("dejavu sans")); }, true},
        {"point size", [](QFont& F) { F.setPointSize(11); }, true},
        {"pixel size", [](QFont& F) { F.setPixelSize(13); }, true},
        {"bold", [](QFont& F) { F.setBold(true); }, true},
        {"italic", [](QFont& F) { F.setItalic(true); }, true},
        {"underline", [](QFont& F) { F.setUnderline(true); }, true},
        {"strike-out", [](QFont& F) { F.setStrikeOut(true); }, true},
    };
    for (const TFontCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbe probe;
        // The base font goes in before the flag is cleared, because setting it may itself count as
        // a change from the default font.
        probe.SetFont(base);
        probe.MarkCurrent();
        QFont next = base;
        c.Change(next);
        probe.SetFont(next);
        EXPECT_EQ(probe.Changed(), c.Changed);
        EXPECT_EQ(probe.Font(), next);
        // Altering the caller's font after the call shows whether the drawer holds its own value;
        // had it kept a reference, its family would change along with this one.
        next.setFamily(QStringLiteral("Liberation Serif"));
        EXPECT_NE(probe.Font().family(), next.family()) << "the drawer keeps its own copy";
    }
}

// ---------------------------------------------------------------------------------------
// Transforms

// The drawer converts with the mapping it was last given, so that a drawer painted by
// several views converts with the one painting it.
TEST(DrawerTransforms, ADrawerConvertsWithItsLatestScale) {
    TDrawer drawer;
    drawer.SetScale(PanelScale(0, 0, 1, 1, 100, 100));
    // Factors are now 200 / 10 = 20 across and 50 / 2 = 25 down. World (15, 0) gives (15 - 10) *
    // 20 = 100 and (1 - 0) * 25 = 25. With the first mapping the same point would land at (1500,
    // 100).
    drawer.SetScale(PanelScale(10, -1, 20, 1, 200, 50));
    EXPECT_EQ(drawer.WorldToPixel(15, 0), QPoint(100, 25));
    int32_t px = 0, py = 0;
    drawer.WorldToPixelXY(20, -1, px, py);
    EXPECT_EQ(QPoint(px, py), QPoint(200, 50));
    // Back again: 10 + 50 / 20 = 12.5, and pixel row 0 is the top of the window, world y = 1.
    const TWorldPoint w = drawer.PixelToWorld(50, 0);
    EXPECT_EQ(w.X, 12.5);
    EXPECT_EQ(w.Y, 1);
}

// ---------------------------------------------------------------------------------------
// Lines

TEST(DrawerLines, PixelLineGoesToTheDeviceUnclipped) {
    TRecordingOutput output;
    TDrawer drawer;
    drawer.PixelLine(1, 2, 3, 4);  // no device yet: nothing happens
    drawer.Output = &output;
    // Both x values lie outside the 100 pixels of the device and must still arrive unchanged.
    // Clipping is the business of WorldLine, not of PixelLine.
    drawer.PixelLine(-5, 3, 500, 7);
    EXPECT_EQ(output.Calls, (std::vector<TDeviceCall>{{'M', -5, 3}, {'L', 500, 7}}));
}

// Pixel rows count down from the top of the window, so world y = 9 is row (10 - 9) * 10 = 10. The
// "across" line runs from pixel -10 to 200 and is cut to 0..99: the world edge x = 10 maps to 100,
// one past the last column.
TEST(DrawerLines, WorldLineIsClippedToTheLastPixelOfTheArea) {
    // World 0..10 by 0..10 on 100 × 100 pixels: ten pixels per unit.
    const struct {
        const char* Name;
        double X1, Y1, X2, Y2;
        // The expected pen moves; an empty list means that not even a MoveTo may be sent.
        std::vector<TDeviceCall> Calls;
    } cases[] = {
        {"inside", 1, 9, 5, 5, {{'M', 10, 10}, {'L', 50, 50}}},
        {"across", -1, 5, 20, 5, {{'M', 0, 50}, {'L', 99, 50}}},
        {"diagonal beyond two corners", -1, 11, 11, -1, {{'M', 0, 0}, {'L', 99, 99}}},
        {"wholly left of the area", -3, 1, -1, 9, {}},
        {"wholly below the area", 2, -1, 8, -5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingOutput output;
        TDrawer drawer;
        drawer.Output = &output;
        drawer.SetScale(PanelScale(0, 0, 10, 10, 100, 100));
        drawer.WorldLine(c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_EQ(output.Calls, c.Calls);
    }
}

TEST(DrawerLines, WorldLineDrawsNothingWithoutADeviceOrAnArea) {
    TRecordingOutput output;
    TDrawer drawer;
    drawer.SetScale(PanelScale(0, 0, 10, 10, 100, 100));
    drawer.WorldLine(1, 1, 5, 5);  // no device: must not crash

    drawer.Output = &output;
    drawer.SetScale({0, 0, 0, 0, 1, 1, 0, 0});  // a panel's mapping before its first render
    drawer.WorldLine(-5, -5, 5, 5);
    // One missing dimension is enough: 100 columns and no rows is still an empty area.
    drawer.SetScale({10, 10, 0, 0, 10, 10, 100, 0});
    drawer.WorldLine(-5, -5, 5, 5);
    EXPECT_TRUE(output.Calls.empty());
}

struct TClipCase {
    const char* Name;
    int32_t In[4];
    int32_t Rect[4];  // XMin, YMin, XMax, YMax
    bool Visible;
    // End points after the call, checked for refused lines too, so a change in how far clipping
    // gets before it gives up will show here.
    int32_t Out[4];
};

// In "misses the corner" the end (3, -6) is first moved along x + y = -3 to (-3, 0) on the top
// edge. Both ends are then left of column 0, so the line is refused with that end already moved.
// The full-range cases span 2^32 - 1, a difference that int32 cannot hold.
TEST(ClipLine, ClipsOnePassAgainstTheInclusiveRectangle) {
    const TClipCase cases[] = {
        {"horizontal across", {-10, 5, 20, 5}, {0, 0, 9, 9}, true, {0, 5, 9, 5}},
        {"horizontal reversed", {20, 5, -10, 5}, {0, 0, 9, 9}, true, {9, 5, 0, 5}},
        {"vertical across", {4, -10, 4, 20}, {0, 0, 9, 9}, true, {4, 0, 4, 9}},
        {"diagonal through two corners", {-5, -5, 14, 14}, {0, 0, 9, 9}, true, {0, 0, 9, 9}},
        {"inside stays", {2, 3, 7, 8}, {0, 0, 9, 9}, true, {2, 3, 7, 8}},
        {"on the edges stays", {0, 9, 9, 0}, {0, 0, 9, 9}, true, {0, 9, 9, 0}},
        {"rounded intersection", {-1, 0, 2, 3}, {0, 0, 9, 9}, true, {0, 1, 2, 3}},
        {"both left", {-5, 1, -1, 8}, {0, 0, 9, 9}, false, {-5, 1, -1, 8}},
        {"both above", {1, -5, 8, -1}, {0, 0, 9, 9}, false, {1, -5, 8, -1}},
        {"misses the corner", {-6, 3, 3, -6}, {0, 0, 9, 9}, false, {-6, 3, -3, 0}},
        {"offset rectangle", {0, 15, 40, 15}, {10, 10, 29, 19}, true, {10, 15, 29, 15}},
        {"whole int32 range across", {Int32Min, 5, Int32Max, 5}, {0, 0, 9, 9}, true, {0, 5, 9, 5}},
        {"whole int32 range diagonal",
         {Int32Min, Int32Min, Int32Max, Int32Max},
         {0, 0, 9, 9},
         true,
         {0, 0, 9, 9}},
    };
    for (const TClipCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // ClipLine moves the end points in place, so it works on a copy and the case table stays
        // constant.
        int32_t p[4] = {c.In[0], c.In[1], c.In[2], c.In[3]};
        EXPECT_EQ(ClipLine(p[0], p[1], p[2], p[3], c.Rect[0], c.Rect[1], c.Rect[2], c.Rect[3]),
                  c.Visible);
        EXPECT_EQ(std::vector<int32_t>(p, p + 4), std::vector<int32_t>(c.Out, c.Out + 4));
    }
}

TEST(ClipLine, AnyInt32InputIsSafeAndAVisibleResultLiesInside) {
    // The edges 0 and 9, their outer neighbours -1 and 10, an inner value and the extremes of the
    // type. Four nested loops over nine values give 6561 lines.
    const int32_t values[] = {Int32Min, Int32Min + 1, -1, 0, 5, 9, 10, Int32Max - 1, Int32Max};
    for (int32_t x1 : values)
        for (int32_t y1 : values)
            for (int32_t x2 : values)
                for (int32_t y2 : values) {
                    int32_t p[4] = {x1, y1, x2, y2};
                    if (ClipLine(p[0], p[1], p[2], p[3], 0, 0, 9, 9)) {
                        // ASSERT rather than EXPECT ends the test at the first bad line, which
                        // would otherwise be reported thousands of times.
                        ASSERT_TRUE(p[0] >= 0 && p[0] <= 9 && p[2] >= 0 && p[2] <= 9 && p[1] >= 0 &&
                                    p[1] <= 9 && p[3] >= 0 && p[3] <= 9)
                            << x1 << ", " << y1 << " - " << x2 << ", " << y2;
                    }
                    // An empty area (a panel before its first render) gives no meaningful
                    // answer, but it must stay defined; the sanitizer build checks that.
                    int32_t q[4] = {x1, y1, x2, y2};
                    ClipLine(q[0], q[1], q[2], q[3], 0, 0, -1, -1);
                }
}

// The product is divided with rounding to the nearest integer: 7 * 3 / 2 = 10.5 gives 11, and
// -10.5 gives -11. For 65536 * 65535 = 4294901760 a 32-bit quotient would wrap to -65536, hence
// the demand for -1. The lowest ordinary result is Int32Min + 1, because a magnitude of 2^31 is
// refused with either sign.
TEST(MulDivRound, RoundsHalvesAwayFromZeroAndAnswersMinusOneWhenItCannot) {
    const struct {
        int32_t A, B, C, Result;
    } cases[] = {
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, -3, -2, 11},
        {7, 3, -2, -11},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {0, 5, 7, 0},
        {Int32Max, Int32Max, Int32Max, Int32Max},
        {Int32Min, 1, 2, -1073741824},
        {Int32Min + 1, 1, 1, Int32Min + 1},
        {1, 1, 0, -1},  // zero divisor
        {0, 0, 0, -1},
        {Int32Max, 2, 1, -1},   // overflow
        {65536, 65535, 1, -1},  // overflow that a 32-bit quotient would wrap
        {Int32Min, -1, 1, -1},  // 2^31 does not fit
        {Int32Min, 1, 1, -1},   // nor, like every magnitude of 2^31, does -2^31
        {Int32Min, Int32Min, Int32Min, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A << " * " << c.B << " / " << c.C);
        EXPECT_EQ(MulDivRound(c.A, c.B, c.C), c.Result);
    }
}

// ---------------------------------------------------------------------------------------
// The collection

class GColl : public testing::Test {
protected:
    // The fixture owns the probe and the returned pointer is borrowed. Each probe writes to the
    // shared Seen and Events, so their order shows the order across drawers.
    TProbe* MakeProbe(uint8_t Layer = 0) {
        FProbes.push_back(std::make_unique<TProbe>(&Seen, &Events));
        FProbes.back()->Layer = Layer;
        return FProbes.back().get();
    }

    std::vector<const TDrawer*> SeenDrawers() const {
        std::vector<const TDrawer*> drawers;
        for (const TDrawSeen& s : Seen)
            drawers.push_back(s.Drawer);
        return drawers;
    }

    // The factors fit the window, (49 + 1) * 2 = 100 and (31 + 2) * 3 = 99, and no field equals a
    // drawer's starting value, so a mapping that was not handed over is noticed.
    const TDrawScale PassScale{2, 3, -1, -2, 49, 31, 100, 99};
    TRecordingOutput Out;
    std::vector<TDrawSeen> Seen;
    std::vector<TEventSeen> Events;
    TGColl Coll;

private:
    // Declared last and therefore destroyed first: the probes leave Coll while it still exists,
    // and the vectors they write to outlive them.
    std::vector<std::unique_ptr<TProbe>> FProbes;
};

TEST_F(GColl, StartsEmptyWithoutDevice) {
    EXPECT_EQ(Coll.Count(), 0);
    EXPECT_EQ(Coll.Output, nullptr);
    EXPECT_FALSE(Coll.BWColors);
    EXPECT_EQ(Coll.Layer, 0);
    EXPECT_TRUE(SameBytes(Coll.Scale, TDrawScale{}));
}

TEST_F(GColl, AddAppendsAndRemoveTakesTheFirstOccurrence) {
    TProbe* a = MakeProbe();
    TProbe* b = MakeProbe();
    Coll.Add(a);
    Coll.Add(b);
    Coll.Add(a);
    EXPECT_EQ(Coll.Count(), 3);
    EXPECT_EQ(Coll.Get(0), a);
    EXPECT_EQ(Coll.Get(1), b);
    EXPECT_EQ(Coll.Get(2), a);
    EXPECT_EQ(a->Collection(), &Coll);

    // The list [a, b, a] becomes [b, a]. Membership ends with the last entry, not with the first
    // removal.
    Coll.Remove(a);
    ASSERT_EQ(Coll.Count(), 2);
    EXPECT_EQ(Coll.Get(0), b);
    EXPECT_EQ(Coll.Get(1), a);
    EXPECT_EQ(a->Collection(), &Coll) << "still listed once";

    Coll.Remove(a);
    EXPECT_EQ(Coll.Count(), 1);
    EXPECT_EQ(a->Collection(), nullptr);

    // Removing a drawer that is no longer listed, or null, is ignored without an exception.
    Coll.Remove(a);
    Coll.Remove(nullptr);
    EXPECT_EQ(Coll.Count(), 1);
}

// Each refusal has its own exception type and exact text: a null drawer, an index at or past the
// count, and a negative index, whose message names the index.
TEST_F(GColl, RefusesAMissingDrawerAndPositionsOutsideTheList) {
    Coll.Add(MakeProbe());
    try {
        Coll.Add(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const ENilPassed& e) {
        EXPECT_STREQ(e.what(), "Invalid drawer passed");
    }
    // The refused Add must not have left a null entry behind.
    EXPECT_EQ(Coll.Count(), 1);
    try {
        Coll.Get(1);
        ADD_FAILURE() << "no exception";
    } catch (const EOutofRange& e) {
        EXPECT_STREQ(e.what(), "Out of range");
    }
    try {
        Coll.Get(-1);
        ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

TEST_F(GColl, ADrawerBelongsToOneCollectionAtATime) {
    TProbe* a = MakeProbe();
    TProbe* b = MakeProbe();
    // Local to the test, so it is destroyed before the fixture's probes and has to detach the
    // drawer it took over.
    TGColl other;
    Coll.Add(a);
    Coll.Add(b);
    Coll.Add(a);
    // Adding to a second collection takes out both entries in the first, leaving Coll with b
    // alone.
    other.Add(a);
    EXPECT_EQ(a->Collection(), &other);
    ASSERT_EQ(Coll.Count(), 1);
    EXPECT_EQ(Coll.Get(0), b);

    Coll.Remove(a);  // not Coll's drawer: its membership stays
    EXPECT_EQ(a->Collection(), &other);
    EXPECT_EQ(other.Count(), 1);
}

TEST_F(GColl, PaintAllHandsOverTheSettingsAndLocksAgain) {
    TProbe* probe = MakeProbe();
    // The drawer's own setting is the opposite of the collection's, so a true value in the record
    // can only have come from the pass.
    probe->BWColors = false;
    Coll.Add(probe);
    Coll.Scale = PassScale;
    Coll.Output = &Out;
    Coll.BWColors = true;
    Coll.PaintAll();

    ASSERT_EQ(Seen.size(), 1u);
    // The lock is open just while Draw runs; by the time PaintAll returns it is closed and the
    // changed mark is cleared.
    EXPECT_FALSE(Seen[0].Locked);
    EXPECT_TRUE(Seen[0].BWColors);
    EXPECT_EQ(Seen[0].Output, &Out);
    EXPECT_TRUE(SameBytes(Seen[0].Scale, PassScale));
    EXPECT_TRUE(probe->Locked());
    EXPECT_FALSE(probe->Changed());

    probe->Draw();  // locked again: nothing
    EXPECT_EQ(Seen.size(), 1u);
}

TEST_F(GColl, ADrawerThatThrowsIsLockedAgain) {
    TProbe* probe = MakeProbe();
    probe->OnDraw = [] { throw std::runtime_error("drawing failed"); };
    Coll.Add(probe);
    Coll.Output = &Out;
    EXPECT_THROW(Coll.PaintAll(), std::runtime_error);
    EXPECT_TRUE(probe->Locked());

    probe->OnDraw = nullptr;
    Coll.PaintAll();  // the next pass is not disturbed
    // Two records, since the probe notes the first pass before its callback throws.
    EXPECT_EQ(Seen.size(), 2u);
    EXPECT_TRUE(probe->Locked());
}

// A drawer is painted when it is visible and its layer equals the collection's. A skipped one
// stays marked as changed, because its picture has not been brought up to date.
TEST_F(GColl, PaintAllSkipsInvisibleDrawersAndOtherLayers) {
    TProbe* plain = MakeProbe(0);
    TProbe* hidden = MakeProbe(0);
    TProbe* overlay = MakeProbe(1);
    hidden->Visible = false;
    for (TProbe* p : {plain, hidden, overlay})
        Coll.Add(p);
    Coll.Output = &Out;

    Coll.PaintAll();
    EXPECT_EQ(SeenDrawers(), std::vector<const TDrawer*>{plain});
    EXPECT_TRUE(hidden->Changed());
    EXPECT_TRUE(hidden->Locked());
    EXPECT_TRUE(overlay->Changed());

    // Dropping the first pass's records lets the next comparison show that plain, on layer 0, is
    // not painted again.
    Seen.clear();
    Coll.Layer = 1;
    Coll.PaintAll();
    EXPECT_EQ(SeenDrawers(), std::vector<const TDrawer*>{overlay});
    EXPECT_TRUE(hidden->Changed());
}

TEST_F(GColl, PaintAllFollowsTheListAndPaintsATwiceAddedDrawerTwice) {
    TProbe* a = MakeProbe();
    TProbe* b = MakeProbe();
    Coll.Add(a);
    Coll.Add(b);
    Coll.Add(a);
    Coll.Output = &Out;
    Coll.PaintAll();
    EXPECT_EQ(SeenDrawers(), (std::vector<const TDrawer*>{a, b, a}));
}

TEST_F(GColl, PaintAllAllocatesNothing) {
    for (int i = 0; i < 15; ++i)
        Coll.Add(MakeProbe());
    TWorldLineDrawer line(-1, 5, 20, 5, 0x0000FF);
    Coll.Add(&line);
    Coll.Scale = PanelScale(0, 0, 10, 10, 100, 100);
    Coll.Output = &Out;
    // The probes, the list entries and all vector capacity must exist before counting starts;
    // otherwise growth of the test's own records would be counted as allocations of the pass.
    Seen.reserve(64);
    Events.reserve(64);

    const TAllocationCount allocations;
    Coll.PaintAll();
    // None of the drawers here receives events, so this covers the walk through the list and
    // Events stays empty.
    Coll.DispatchMouseMove(ShiftStateOf({}, {}), 1, 2);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Seen.size(), 15u);
    // The one MoveTo and one LineTo of the world line, whose pixel ends -10 and 200 are clipped to
    // the area.
    EXPECT_EQ(Out.Calls.size(), 2u);
}

// Keypad, Meta and the back button are dropped. The second check shows that the third member takes
// part in equality, and that ShiftStateOf leaves it at its default.
TEST(ShiftState, KeepsOnlyShiftCtrlAltAndThreeButtons) {
    const TShiftState state = ShiftStateOf(
        Qt::ShiftModifier | Qt::KeypadModifier | Qt::MetaModifier, Qt::LeftButton | Qt::BackButton);
    EXPECT_EQ(state, (TShiftState{Qt::ShiftModifier, Qt::LeftButton}));
    EXPECT_NE(state, (TShiftState{Qt::ShiftModifier, Qt::LeftButton, true}));
    EXPECT_EQ(
        ShiftStateOf(Qt::ControlModifier | Qt::AltModifier, Qt::RightButton | Qt::MiddleButton),
        (TShiftState{Qt::ControlModifier | Qt::AltModifier, Qt::RightButton | Qt::MiddleButton}));
}

// Receivers are picked by ReceivesEvents alone: the first one is invisible and on another layer,
// yet gets every event. No device is set either, so dispatch does not depend on one.
TEST_F(GColl, MouseEventsReachReceiversInListOrderWithTheCurrentMapping) {
    TProbe* hiddenOverlay = MakeProbe(1);
    TProbe* deaf = MakeProbe();
    TProbe* plain = MakeProbe();
    hiddenOverlay->Visible = false;
    hiddenOverlay->ReceivesEvents = true;
    plain->ReceivesEvents = true;
    for (TProbe* p : {hiddenOverlay, deaf, plain})
        Coll.Add(p);
    Coll.Scale = PassScale;

    const TShiftState shift = ShiftStateOf(Qt::AltModifier, Qt::LeftButton);
    Coll.DispatchMouseDown(Qt::LeftButton, shift, 12, -3);
    Coll.DispatchMouseMove(shift, 13, 4);
    // Positions far outside any area are passed on as they are, without clipping.
    Coll.DispatchMouseUp(Qt::RightButton, ShiftStateOf({}, {}), Int32Min, Int32Max);

    const struct {
        const TDrawer* Drawer;
        char Kind;
        Qt::MouseButton Button;
        TShiftState Shift;
        int32_t X, Y;
    } expected[] = {
        {hiddenOverlay, 'D', Qt::LeftButton, shift, 12, -3},
        {plain, 'D', Qt::LeftButton, shift, 12, -3},
        {hiddenOverlay, 'M', Qt::NoButton, shift, 13, 4},
        {plain, 'M', Qt::NoButton, shift, 13, 4},
        {hiddenOverlay, 'U', Qt::RightButton, {}, Int32Min, Int32Max},
        {plain, 'U', Qt::RightButton, {}, Int32Min, Int32Max},
    };
    // Must be an ASSERT, because the loop below indexes expected by the number of recorded events.
    ASSERT_EQ(Events.size(), std::size(expected));
    for (size_t i = 0; i < Events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Events[i].Drawer, expected[i].Drawer);
        EXPECT_EQ(Events[i].Kind, expected[i].Kind);
        EXPECT_EQ(Events[i].Button, expected[i].Button);
        EXPECT_EQ(Events[i].Shift, expected[i].Shift);
        EXPECT_EQ(Events[i].X, expected[i].X);
        EXPECT_EQ(Events[i].Y, expected[i].Y);
        EXPECT_TRUE(SameBytes(Events[i].Scale, PassScale));
    }
    // Dispatch gives the mapping to receivers only; the deaf drawer still has its starting record.
    EXPECT_TRUE(SameBytes(deaf->Scale(), TDrawScale{1, 1, 0, 0, 1, 1, 0, 0}));
}

// ---------------------------------------------------------------------------------------
// Lifetime: whichever of drawer and collection goes first, the other is not touched.

TEST(DrawerLifetime, ADrawerFreedFirstLeavesItsCollection) {
    TRecordingOutput output;
    std::vector<TDrawSeen> seen;
    TGColl coll;
    coll.Output = &output;
    auto* twice = new TProbe(&seen);
    TProbe stays(&seen);
    coll.Add(twice);
    coll.Add(&stays);
    coll.Add(twice);
    // One delete has to clear both entries, or the pass below would call a freed drawer.
    delete twice;
    ASSERT_EQ(coll.Count(), 1);
    EXPECT_EQ(coll.Get(0), &stays);
    coll.PaintAll();
    EXPECT_EQ(seen.size(), 1u);
}

TEST(DrawerLifetime, ACollectionFreedFirstDetachesItsDrawers) {
    auto coll = std::make_unique<TGColl>();
    auto drawer = std::make_unique<TProbe>();
    coll->Add(drawer.get());
    // Listed twice, so that detaching must cope with meeting the same drawer again.
    coll->Add(drawer.get());
    coll.reset();
    EXPECT_EQ(drawer->Collection(), nullptr);
    drawer.reset();  // must not reach the freed collection
}

TEST(DrawerLifetime, AnOwnerFreesItsDrawersAndTheyLeaveTheCollection) {
    TGColl coll;
    auto* owner = new QObject;
    coll.Add(new TProbe(nullptr, nullptr, owner));
    coll.Add(new TProbe(nullptr, nullptr, owner));
    EXPECT_EQ(coll.Count(), 2);
    // The owner deletes its children, and each drawer takes itself off the list as it goes.
    delete owner;
    EXPECT_EQ(coll.Count(), 0);
}

TEST(DrawerLifetime, DrawersMayFreeThemselvesAndOthersDuringAPass) {
    TRecordingOutput output;
    std::vector<TDrawSeen> seen;
    TGColl coll;
    coll.Output = &output;
    auto* freesLater = new TProbe(&seen);
    auto* freedByOther = new TProbe(&seen);
    TProbe stays(&seen);
    auto* selfFreeing = new TProbe(&seen);
    freesLater->OnDraw = [&freedByOther] {
        delete freedByOther;
        // The callback runs again in the second pass. Captured by reference and set to null, the
        // pointer makes that second delete do nothing.
        freedByOther = nullptr;
    };
    selfFreeing->OnDraw = [selfFreeing] { delete selfFreeing; };
    for (TDrawer* d :
         std::initializer_list<TDrawer*>{freesLater, freedByOther, &stays, selfFreeing}) {
        coll.Add(d);
    }

    // The first drawer frees the second, so stays slides into position 1 and is painted next,
    // followed by selfFreeing, which records itself before it goes. That makes three records; the
    // second pass adds one for each of the two survivors.
    coll.PaintAll();
    EXPECT_EQ(seen.size(), 3u) << "all but the one freed before its turn";
    ASSERT_EQ(coll.Count(), 2);
    EXPECT_EQ(coll.Get(0), freesLater);
    EXPECT_EQ(coll.Get(1), &stays);
    EXPECT_TRUE(freesLater->Locked());
    EXPECT_TRUE(stays.Locked());
    coll.PaintAll();
    EXPECT_EQ(seen.size(), 5u);
    // This probe has neither owner nor smart pointer, so the test frees it, while the collection
    // is still alive to be left.
    delete freesLater;
}

TEST(DrawerLifetime, ADrawerMayFreeItselfOnAMouseEvent) {
    std::vector<TEventSeen> events;
    TGColl coll;
    auto* leaving = new TProbe(nullptr, &events);
    TProbe staying(nullptr, &events);
    leaving->ReceivesEvents = true;
    staying.ReceivesEvents = true;
    leaving->OnEvent = [leaving] { delete leaving; };
    coll.Add(leaving);
    coll.Add(&staying);
    // The walk goes by position. After the drawer at 0 frees itself, staying moves from 1 to 0
    // while the walk goes on to 1, the new end of the list, so it misses this one event but gets
    // the next.
    coll.DispatchMouseDown(Qt::LeftButton, ShiftStateOf({}, Qt::LeftButton), 1, 1);
    EXPECT_EQ(coll.Count(), 1);
    EXPECT_EQ(events.size(), 1u) << "the staying drawer slid into the freed slot this time";
    coll.DispatchMouseUp(Qt::LeftButton, ShiftStateOf({}, {}), 1, 1);
    EXPECT_EQ(events.size(), 2u);
}

// ---------------------------------------------------------------------------------------
// Real pixels

TEST(DrawerPixels, LaterDrawersPaintOverEarlierOnesAndLinesStayInTheArea) {
    // World 0..4 by 0..3 on 40 × 30 pixels, in a 60 × 50 bitmap whose area starts at
    // (10, 10): clipped lines must not reach the margin around the area.
    TBitmapOutput output(60, 50);
    // The brush colour has to be set before Clear, which lays down the white background that the
    // checks for absent lines expect.
    output.SetBrushColor(White);
    output.Clear();
    output.SetArea({10, 10, 50, 40});

    TWorldLineDrawer across(-10, 1.5, 10, 1.5, Red);     // area row 15
    TWorldLineDrawer down(2, 10, 2, -10, Blue);          // area column 20, drawn downwards
    TWorldLineDrawer hidden(-10, 2.5, 10, 2.5, Green);   // area row 5
    TWorldLineDrawer overlay(-10, 0.5, 10, 0.5, Green);  // area row 25
    hidden.Visible = false;
    overlay.Layer = 1;
    TGColl coll;
    for (TDrawer* d : std::initializer_list<TDrawer*>{&across, &down, &hidden, &overlay}) {
        coll.Add(d);
    }
    // Ten pixels per unit both ways: world y = 1.5 is row (3 - 1.5) * 10 = 15 and world x = 2 is
    // column 20.
    coll.Scale = PanelScale(0, 0, 4, 3, 40, 30);
    coll.Output = &output;
    coll.PaintAll();

    const QImage& image = output.Bitmap();
    // Turns area coordinates into bitmap coordinates by adding the area's origin.
    auto areaColor = [&image](int X, int Y) { return image.pixelColor(10 + X, 10 + Y); };
    EXPECT_EQ(areaColor(0, 15), ToQColor(Red));
    // The red line is clipped to columns 0..39 and the blue one to rows 0..29; each is sampled one
    // pixel before its last.
    EXPECT_EQ(areaColor(38, 15), ToQColor(Red));
    EXPECT_EQ(areaColor(20, 0), ToQColor(Blue));
    EXPECT_EQ(areaColor(20, 15), ToQColor(Blue)) << "the later drawer is on top";
    EXPECT_EQ(areaColor(20, 28), ToQColor(Blue));
    EXPECT_EQ(areaColor(5, 5), ToQColor(White)) << "invisible drawer";
    EXPECT_EQ(areaColor(5, 25), ToQColor(White)) << "drawer of the other layer";
    // Bitmap row 25 is area row 15, so these points lie on the red line's extension into the
    // margins. Columns 9 and 50 are the direct neighbours of the area, where an error of one pixel
    // in the clipping would show.
    for (int x : {0, 5, 9, 50, 55, 59}) {
        EXPECT_EQ(image.pixelColor(x, 25), ToQColor(White)) << "row of the red line, x " << x;
    }
    for (int y : {0, 5, 9, 40, 45, 49}) {
        EXPECT_EQ(image.pixelColor(30, y), ToQColor(White)) << "column of the blue line, y " << y;
    }
}

}  // namespace
