#include "bio/ubioaxes.h"

#include <QLatin1String>
#include <QPoint>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

// World y positions of the layout; cycle values take -10 .. 10 between them.
constexpr double Top = 12;
constexpr double ZeroLine = 0;
constexpr double BaseLine = -11;
constexpr double DayLabelTop = -11.1;
constexpr double TickBottom = -12;
constexpr double MonthLabelTop = -12.1;
constexpr double Bottom = -14;

constexpr int SmallPoints = 8;
constexpr int LargePoints = 10;

}  // namespace

QString TwoDigits(int32_t N) {
    static const std::array<QString, 100> Table = [] {
        std::array<QString, 100> texts;
        for (int i = 0; i < 100; ++i)
            texts[static_cast<size_t>(i)] = QString::asprintf("%02d", i);
        return texts;
    }();
    if (N >= 0 && N < 100)
        return Table[static_cast<size_t>(N)];
    // Every other number, the negative ones included, already has two characters.
    return QString::number(N);
}

// What a paint works out before it walks the columns.
struct TBioAxesDrawer::TLayout {
    DayNumber S = 0;  // the day at x = 0
    DayNumber T = 0;  // today, when HasToday
    bool HasToday = false;
    int32_t N = 0;  // days of the window
    int32_t ColumnWidth = 0;
    bool Sparse = false;
    int32_t LabelStep = 1;
    // False on a device without a font, whose text calls do nothing.
    bool HasFont = false;
};

TBioAxesDrawer::TBioAxesDrawer(QObject* Owner) : TDrawer(Owner) {
    // Room for the longest month label, so that labelling never grows the buffer.
    FMonthLabel.reserve(32);
}

void TBioAxesDrawer::Paint() {
    TBaseOutput& dest = *Output;
    TLayout layout;
    layout.S = Start;
    layout.HasToday = Today.has_value();
    if (layout.HasToday)
        layout.T = *Today;
    layout.N = Days;
    layout.HasFont = dest.GetFont() != nullptr;
    TakeDeviceFont(dest);
    dest.SetFontColor(Pen(Colours.Labels));

    DrawFrame(dest);
    DrawTodayColumn(dest, layout);
    DrawZeroAndBaseLines(dest);
    ChooseDensity(dest, layout);
    // Day numbers are int32; a window reaching past the last of them has no more days.
    const int64_t last =
        std::min<int64_t>(layout.N, int64_t{std::numeric_limits<int32_t>::max()} - layout.S);
    for (int64_t i = 0; i <= last; ++i)
        DrawColumn(dest, layout, i);
}

// The closing LineTo leaves (0, 0) out, which the first side has painted already.
void TBioAxesDrawer::DrawFrame(TBaseOutput& Dest) {
    const int32_t w = Scale().Width;
    const int32_t h = Scale().Height;
    Dest.SetPenColor(Pen(Colours.Grid));
    Dest.MoveTo(0, 0);
    Dest.LineTo(w - 1, 0);
    Dest.LineTo(w - 1, h - 1);
    Dest.LineTo(0, h - 1);
    Dest.LineTo(0, 0);
}

// The fill keeps the frame's top row and stays silver in black and white too. The brush is
// left clear so that the labels drawn later keep the background they are drawn on. Without
// today there is no column; the width of a day is then taken at the window's first day.
void TBioAxesDrawer::DrawTodayColumn(TBaseOutput& Dest, TLayout& L) {
    const double x = L.HasToday ? static_cast<double>(int64_t{L.T} - L.S) : 0;
    const QPoint p = WorldToPixel(x, Top);
    const QPoint q = WorldToPixel(x + 1, Bottom);
    L.ColumnWidth = SaturateToInt32(int64_t{q.x()} - p.x());
    if (L.HasToday) {
        Dest.SetBrushStyle(BrushSolid);
        Dest.FillRect({p.x(), SaturateToInt32(int64_t{p.y()} + 1), q.x(), q.y()}, Colours.TodayFill);
    }
    Dest.SetBrushStyle(BrushClear);
}

// Both lines reach past the right edge and are clipped there.
void TBioAxesDrawer::DrawZeroAndBaseLines(TBaseOutput& Dest) {
    const double n = Days;
    Dest.SetPenColor(Pen(Colours.Grid));
    WorldLine(0, ZeroLine, n + 10, ZeroLine);
    WorldLine(0, BaseLine, 10 * n, BaseLine);
}

// Narrow days get a tick and a label only every 2nd, 4th, 8th or 16th column, counted from
// the window's first day, so that the labels stay legible.
void TBioAxesDrawer::ChooseDensity(const TBaseOutput& Dest, TLayout& L) const {
    if (L.N == 0)
        throw EZeroDivide("Floating point division by zero");
    const double pixelsPerDay = static_cast<double>(Dest.AreaWidth()) / L.N;
    L.Sparse = pixelsPerDay < 15;
    if (pixelsPerDay < 2.5)
        L.LabelStep = 16;
    else if (pixelsPerDay < 5)
        L.LabelStep = 8;
    else if (pixelsPerDay < 10)
        L.LabelStep = 4;
    else
        L.LabelStep = 2;
}

// Column I is the day S + I, whose left edge lies at x = I. Every column is decoded, also
// where nothing but a month line is drawn.
void TBioAxesDrawer::DrawColumn(TBaseOutput& Dest, const TLayout& L, int64_t I) {
    const int64_t d = L.S + I;
    const double x = static_cast<double>(I);
    const QPoint corner = WorldToPixel(x + 0.1, DayLabelTop);
    int32_t year = 0, month = 0, day = 0;
    DecodeDayNumber(static_cast<DayNumber>(d), year, month, day);

    const bool today = L.HasToday && d == L.T;
    if (L.HasFont)
        UseLabelSize(Dest, today);
    const QString label = TwoDigits(day);
    const bool ticked = !L.Sparse || I % L.LabelStep == 0;
    // The dense layout leaves the closing day unlabelled: its column lies past the edge.
    if (ticked && L.Sparse) {
        Dest.TextOut(SaturateToInt32(int64_t{corner.x()} + 1), corner.y(), label);
    } else if (ticked && I != L.N) {
        // A quarter of the free space, truncated toward zero, so wide labels move left.
        const int64_t offset = (int64_t{L.ColumnWidth} - Dest.TextWidth(label)) / 4;
        Dest.TextOut(SaturateToInt32(corner.x() + offset), corner.y(), label);
    }
    if (L.HasFont && today)
        UseLabelSize(Dest, false);

    if (day == 1) {
        DrawMonthBoundary(Dest, corner, Dest.TextHeight(label), I, L.N, month, year);
    } else if (ticked) {
        WorldLine(x, TickBottom, x, Top);
    }
    if (L.HasToday && (d == L.T || d == int64_t{L.T} + 1))
        DrawTodayEdge(Dest, I);
}

// The month label sits a line below the day label, but never higher than its own band; the
// boundary line replaces the day's tick and spans the full height.
void TBioAxesDrawer::DrawMonthBoundary(TBaseOutput& Dest, QPoint DayCorner, int32_t LabelHeight,
                                       int64_t I, int32_t N, int32_t Month, int32_t Year) {
    const double x = static_cast<double>(I);
    const QPoint band = WorldToPixel(x + 0.1, MonthLabelTop);
    const int32_t y = std::max(SaturateToInt32(int64_t{DayCorner.y()} + LabelHeight + 1), band.y());
    if (I != N)
        Dest.TextOut(SaturateToInt32(int64_t{DayCorner.x()} + 3), y, MonthLabel(Month, Year));
    Dest.SetPenColor(Pen(Colours.MonthLine));
    WorldLine(x, Bottom, x, Top);
    Dest.SetPenColor(Pen(Colours.Grid));
}

// Two pixels wide, the column's edge and the pixel left of it, over the full height and
// unclipped: the device keeps them inside its picture.
void TBioAxesDrawer::DrawTodayEdge(TBaseOutput& Dest, int64_t I) {
    const double x = static_cast<double>(I);
    const QPoint lower = WorldToPixel(x, Bottom);
    const QPoint upper = WorldToPixel(x, Top);
    const int32_t left = SaturateToInt32(int64_t{lower.x()} - 1);
    const int32_t upperLeft = SaturateToInt32(int64_t{upper.x()} - 1);
    Dest.SetPenColor(Pen(Colours.TodayEdge));
    PixelLine(left, lower.y(), upperLeft, upper.y());
    PixelLine(lower.x(), lower.y(), upper.x(), upper.y());
    Dest.SetPenColor(Pen(Colours.Grid));
}

TColor TBioAxesDrawer::Pen(TColor Color) const {
    return BWColors ? Black : Color;
}

// The sized fonts are compared with the device's font rather than rebuilt on every paint:
// after a paint the device holds the small one.
void TBioAxesDrawer::TakeDeviceFont(const TBaseOutput& Dest) {
    const QFont* font = Dest.GetFont();
    if (!font || (FHaveFonts && (*font == FSmallFont || *font == FLargeFont)))
        return;
    FSmallFont = *font;
    FSmallFont.setPointSize(SmallPoints);
    FLargeFont = *font;
    FLargeFont.setPointSize(LargePoints);
    FHaveFonts = true;
}

void TBioAxesDrawer::UseLabelSize(TBaseOutput& Dest, bool Large) const {
    Dest.SetFont(Large ? FLargeFont : FSmallFont);
}

const QString& TBioAxesDrawer::MonthLabel(int32_t Month, int32_t Year) {
    FMonthLabel.resize(0);
    FMonthLabel.append(MonthNames.at(static_cast<size_t>(Month - 1)));
    FMonthLabel.append(QLatin1Char(' '));
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), Year).ptr;
    FMonthLabel.append(QLatin1String(digits.data(), end - digits.data()));
    return FMonthLabel;
}
