#include "plot/udrawer.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

uint64_t Magnitude(int64_t V) {
    return V < 0 ? 0 - static_cast<uint64_t>(V) : static_cast<uint64_t>(V);
}

// A × B ÷ C, halves away from zero, or −1 for a zero C or a magnitude above Limit. |A| and
// |B| stay below 2^32, so their product fits 64 bits.
int64_t ScaledQuotient(int64_t A, int64_t B, int64_t C, uint64_t Limit) {
    const uint64_t divisor = Magnitude(C);
    if (divisor == 0)
        return -1;
    const uint64_t product = Magnitude(A) * Magnitude(B);
    uint64_t quotient = product / divisor;
    const uint64_t remainder = product % divisor;
    if (divisor - remainder <= remainder)
        ++quotient;
    if (quotient > Limit)
        return -1;
    const bool negative = (A < 0) ^ (B < 0) ^ (C < 0);
    return negative ? -static_cast<int64_t>(quotient) : static_cast<int64_t>(quotient);
}

// The clipper works on 64-bit copies so that differences of far-apart int32 endpoints
// cannot overflow; every moved endpoint is brought back into int32.
struct TClipSegment {
    int64_t X1, Y1, X2, Y2;
};

struct TClipBounds {
    int64_t XMin, YMin, XMax, YMax;
};

constexpr unsigned LeftOf = 1;
constexpr unsigned RightOf = 2;
constexpr unsigned Above = 4;
constexpr unsigned Below = 8;

unsigned ColumnCode(int64_t X, const TClipBounds& B) {
    return (X < B.XMin ? LeftOf : 0u) | (X > B.XMax ? RightOf : 0u);
}

unsigned OutCode(int64_t X, int64_t Y, const TClipBounds& B) {
    return ColumnCode(X, B) | (Y < B.YMin ? Above : 0u) | (Y > B.YMax ? Below : 0u);
}

// Offsets of clipped endpoints never exceed a difference of two int32 values.
int64_t ClipOffset(int64_t A, int64_t B, int64_t C) {
    return ScaledQuotient(A, B, C, std::numeric_limits<uint32_t>::max());
}

// Slides the endpoint (X, Y) of S along the segment onto row YB.
void MoveOntoRow(int64_t& X, int64_t& Y, int64_t YB, const TClipSegment& S) {
    X = SaturateToInt32(X + ClipOffset(YB - Y, S.X2 - S.X1, S.Y2 - S.Y1));
    Y = YB;
}

// Slides the endpoint (X, Y) of S along the segment onto column XB.
void MoveOntoColumn(int64_t& X, int64_t& Y, int64_t XB, const TClipSegment& S) {
    Y = SaturateToInt32(Y + ClipOffset(XB - X, S.Y2 - S.Y1, S.X2 - S.X1));
    X = XB;
}

// Both endpoints are first brought onto the rows they cross and then onto the columns,
// once each; the rows are not checked again after the columns.
bool ClipSegment(TClipSegment& S, const TClipBounds& B) {
    unsigned c1 = OutCode(S.X1, S.Y1, B);
    unsigned c2 = OutCode(S.X2, S.Y2, B);
    if (c1 & c2)
        return false;
    if ((c1 | c2) == 0)
        return true;
    if (c1 & (Above | Below)) {
        MoveOntoRow(S.X1, S.Y1, c1 < Below ? B.YMin : B.YMax, S);
        c1 = ColumnCode(S.X1, B);
    }
    if (c2 & (Above | Below)) {
        MoveOntoRow(S.X2, S.Y2, c2 < Below ? B.YMin : B.YMax, S);
        c2 = ColumnCode(S.X2, B);
    }
    if (c1 & c2)
        return false;
    if ((c1 | c2) == 0)
        return true;
    if (c1 != 0)
        MoveOntoColumn(S.X1, S.Y1, c1 == LeftOf ? B.XMin : B.XMax, S);
    if (c2 != 0)
        MoveOntoColumn(S.X2, S.Y2, c2 == LeftOf ? B.XMin : B.XMax, S);
    return true;
}

bool FontsDiffer(const QFont& A, const QFont& B) {
    if (A.family() != B.family())
        return true;
    if (A.pointSizeF() != B.pointSizeF() || A.pixelSize() != B.pixelSize())
        return true;
    return A.weight() != B.weight() || A.style() != B.style() || A.underline() != B.underline() ||
           A.strikeOut() != B.strikeOut();
}

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons, bool DoubleClick) {
    return {Keys & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
            Buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton), DoubleClick};
}

// ---------------------------------------------------------------------------------------
// TDrawer

TDrawer::TDrawer(QObject* Owner) : QObject(Owner) {}

TDrawer::~TDrawer() {
    if (FCollection)
        FCollection->Forget(this);
}

void TDrawer::Draw() {
    if (FLocked || !Visible)
        return;
    FChanged = false;
    if (Output)
        Paint();
}

void TDrawer::Paint() {}

void TDrawer::Refresh() {
    Draw();
}

void TDrawer::SetScale(const TDrawScale& NewScale) {
    if (std::memcmp(&NewScale, &FScale, sizeof(TDrawScale)) != 0)
        FChanged = true;
    FScale = NewScale;
}

void TDrawer::MouseMove(TShiftState, int32_t, int32_t) {}

void TDrawer::MouseDown(Qt::MouseButton, TShiftState, int32_t, int32_t) {}

void TDrawer::MouseUp(Qt::MouseButton, TShiftState, int32_t, int32_t) {}

void TDrawer::SetFont(const QFont& F) {
    if (FontsDiffer(F, FFont))
        FChanged = true;
    FFont = F;
}

void TDrawer::PixelLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    if (!Output)
        return;
    Output->MoveTo(X1, Y1);
    Output->LineTo(X2, Y2);
}

void TDrawer::WorldLine(double X1, double Y1, double X2, double Y2) {
    if (!Output || FScale.Width <= 0 || FScale.Height <= 0)
        return;
    int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    WorldToPixelXY(X1, Y1, px1, py1);
    WorldToPixelXY(X2, Y2, px2, py2);
    if (ClipLine(px1, py1, px2, py2, 0, 0, FScale.Width - 1, FScale.Height - 1)) {
        PixelLine(px1, py1, px2, py2);
    }
}

// ---------------------------------------------------------------------------------------
// Kit routines

bool ClipLine(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2, int32_t XMin, int32_t YMin,
              int32_t XMax, int32_t YMax) {
    TClipSegment s{X1, Y1, X2, Y2};
    const bool visible = ClipSegment(s, {XMin, YMin, XMax, YMax});
    X1 = static_cast<int32_t>(s.X1);
    Y1 = static_cast<int32_t>(s.Y1);
    X2 = static_cast<int32_t>(s.X2);
    Y2 = static_cast<int32_t>(s.Y2);
    return visible;
}

int32_t MulDivRound(int32_t A, int32_t B, int32_t C) {
    return static_cast<int32_t>(ScaledQuotient(A, B, C, Int32Max));
}

// ---------------------------------------------------------------------------------------
// TGColl

namespace {
// Room for ordinary charts, so that adding their drawers never grows the list.
constexpr size_t InitialCapacity = 128;
}  // namespace

TGColl::TGColl() {
    FList.reserve(InitialCapacity);
}

TGColl::~TGColl() {
    for (TDrawer* drawer : FList)
        drawer->FCollection = nullptr;
}

void TGColl::Add(TDrawer* Drawer) {
    if (!Drawer)
        throw ENilPassed("Invalid drawer passed");
    if (Drawer->FCollection && Drawer->FCollection != this) {
        Drawer->FCollection->RemoveAll(Drawer);
    }
    FList.push_back(Drawer);
    Drawer->FCollection = this;
}

void TGColl::Remove(TDrawer* Drawer) {
    if (!Drawer || Drawer->FCollection != this)
        return;
    const auto first = std::find(FList.begin(), FList.end(), Drawer);
    if (first != FList.end())
        FList.erase(first);
    if (std::find(FList.begin(), FList.end(), Drawer) == FList.end()) {
        Drawer->FCollection = nullptr;
    }
}

void TGColl::RemoveAll(TDrawer* Drawer) {
    FList.erase(std::remove(FList.begin(), FList.end(), Drawer), FList.end());
    Drawer->FCollection = nullptr;
}

void TGColl::Forget(TDrawer* Drawer) {
    RemoveAll(Drawer);
    if (FPainting == Drawer)
        FPainting = nullptr;
}

TDrawer* TGColl::Get(int32_t Index) const {
    if (Index < 0) {
        throw EListError(Index);
    }
    if (Index >= Count())
        throw EOutofRange("Out of range");
    return FList[static_cast<size_t>(Index)];
}

// The count is read once, as drawers expect; the size is checked as well because a drawer
// may free drawers, itself included, while it draws or handles an event.
void TGColl::PaintAll() {
    const size_t count = FList.size();
    for (size_t i = 0; i < count && i < FList.size(); ++i) {
        TDrawer* drawer = FList[i];
        if (drawer->Visible && drawer->Layer == Layer)
            PaintDrawer(drawer);
    }
}

void TGColl::PaintDrawer(TDrawer* Drawer) {
    Drawer->Unlock();
    Drawer->BWColors = BWColors;
    Drawer->Output = Output;
    Drawer->SetScale(Scale);
    FPainting = Drawer;
    // Locked again also when Draw throws, so that it never draws outside a pass.
    struct TRelock {
        TDrawer*& Painting;
        ~TRelock() {
            if (Painting)
                Painting->Lock();
            Painting = nullptr;
        }
    } relock{FPainting};
    Drawer->Draw();
}

template <typename Call>
void TGColl::Dispatch(Call&& Event) {
    const size_t count = FList.size();
    for (size_t i = 0; i < count && i < FList.size(); ++i) {
        TDrawer* drawer = FList[i];
        if (!drawer->ReceivesEvents)
            continue;
        drawer->SetScale(Scale);
        Event(drawer);
    }
}

void TGColl::DispatchMouseMove(TShiftState Shift, int32_t X, int32_t Y) {
    Dispatch([&](TDrawer* Drawer) { Drawer->MouseMove(Shift, X, Y); });
}

void TGColl::DispatchMouseDown(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    Dispatch([&](TDrawer* Drawer) { Drawer->MouseDown(Button, Shift, X, Y); });
}

void TGColl::DispatchMouseUp(Qt::MouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    Dispatch([&](TDrawer* Drawer) { Drawer->MouseUp(Button, Shift, X, Y); });
}
