#include "bio/ubioaxes.h"

#include <QFontMetrics>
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
    // The top row of the day labels: y = -11.1, or higher where the chart is too short for
    // the digits below it. No day label fits when there is no such row.
    int32_t DayRow = 0;
    bool DaysFit = true;
    // The top row of the month labels, the day labels' own where there is no room below.
    int32_t MonthRow = 0;
    bool MonthsOnDayRow = false;
    // The planned month label of the next first of a month that the columns reach.
    size_t NextMonth = 0;
};

TBioAxesDrawer::TBioAxesDrawer(QObject* Owner) : TDrawer(Owner) {
    // Room for the longest month label, so that labelling never grows the buffer, and for
    // the firsts of months of a year and more.
    FMonthLabel.reserve(32);
    FMonths.reserve(16);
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
    dest.SetFontColor(Pen(Colors.Labels));

    DrawFrame(dest);
    DrawTodayColumn(dest, layout);
    DrawZeroAndBaseLines(dest);
    ChooseDensity(dest, layout);
    PlaceDayRow(layout);
    PlanMonthLabels(dest, layout);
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
    Dest.SetPenColor(Pen(Colors.Grid));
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
        Dest.FillRect({p.x(), SaturateToInt32(int64_t{p.y()} + 1), q.x(), q.y()}, Colors.TodayFill);
    }
    Dest.SetBrushStyle(BrushClear);
}

// Both lines reach past the right edge and are clipped there.
void TBioAxesDrawer::DrawZeroAndBaseLines(TBaseOutput& Dest) {
    const double n = Days;
    Dest.SetPenColor(Pen(Colors.Grid));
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

// The day labels' box tops stay at y = -11.1 while the digits' ink (they have no descenders:
// it ends on the baseline) stays inside the chart; on a shorter chart they rise until it does,
// over the base line. Today's label is the tallest when the window shows it. A chart with
// fewer rows than the digits are tall has room for none.
void TBioAxesDrawer::PlaceDayRow(TLayout& L) const {
    L.DayRow = WorldToPixel(0, DayLabelTop).y();
    if (!L.HasFont)
        return;
    const bool todayShown = L.HasToday && L.T >= L.S && int64_t{L.T} - L.S <= L.N;
    L.DayRow = std::min(L.DayRow, Scale().Height - (todayShown ? FLargeAscent : FSmallAscent));
    L.DaysFit = L.DayRow >= 0;
}

// Every first of a month inside the window gets its label, planned before the columns are
// drawn because one label may decide where the others go. They sit a line below the day
// labels, never higher than their own band, and rise as one row until the lowest ink of all
// of them (descenders included) stays above the frame's bottom row. Where that row would touch the
// digits above it, the labels take the day labels' row instead, each right of its month line
// in place of the day labels it covers. A label that would reach past the right edge moves
// left, across its month line if need be; only one wider than the chart is left out.
void TBioAxesDrawer::PlanMonthLabels(TBaseOutput& Dest, TLayout& L) {
    FMonths.clear();
    if (!L.HasFont)
        return;
    UseLabelSize(Dest, false);
    int32_t inkBelow = std::numeric_limits<int32_t>::min();
    const int64_t last = std::min<int64_t>(
        int64_t{L.N} - 1, int64_t{std::numeric_limits<int32_t>::max()} - L.S);
    for (int64_t i = 0; i <= last;) {
        int32_t year = 0, month = 0, day = 0;
        DecodeDayNumber(static_cast<DayNumber>(L.S + i), year, month, day);
        if (day != 1) {
            // No month is shorter than 28 days.
            i += day <= 28 ? 29 - day : 1;
            continue;
        }
        const QString& label = MonthLabel(month, year);
        FMonths.push_back({i, WorldToPixel(static_cast<double>(i) + 0.1, DayLabelTop).x(),
                           Dest.TextWidth(label), false});
        inkBelow = std::max(inkBelow, InkBelow(month));
        i += 28;
    }
    if (FMonths.empty())
        return;

    const int32_t height = Dest.TextHeight(FMonthLabel);
    const int32_t band = WorldToPixel(0, MonthLabelTop).y();
    const int64_t below = std::max<int64_t>(int64_t{L.DayRow} + height + 1, band);
    // The lowest ink stays above the frame's bottom row, so that the frame shows under it.
    const int64_t row =
        std::min<int64_t>(below, int64_t{Scale().Height} - 2 - FSmallAscent - inkBelow);
    // The capitals' ink starts CapHeight above the baseline, the digits' ink ends on theirs;
    // a blank row between them keeps the two lines apart. Today's label is taller than the
    // others, but matters only under a month label.
    const int32_t dayAscent = TodayUnderMonthLabel(L) ? FLargeAscent : FSmallAscent;
    L.MonthsOnDayRow = row + FSmallAscent - FSmallCapHeight < int64_t{L.DayRow} + dayAscent + 1;
    if (L.MonthsOnDayRow) {
        L.DayRow = std::min<int32_t>(L.DayRow, Scale().Height - 2 - FSmallAscent - inkBelow);
        L.DaysFit = L.DayRow >= 0;
    }
    L.MonthRow = L.MonthsOnDayRow ? L.DayRow : static_cast<int32_t>(row);
    for (TMonthMark& mark : FMonths) {
        const int64_t left = int64_t{mark.Left} + (L.MonthsOnDayRow ? 1 : 3);
        const std::optional<int32_t> fitted = FitInside(left, mark.Width);
        mark.Shown = fitted && L.MonthRow >= 0 && L.DaysFit;
        mark.Left = fitted.value_or(0);
    }
}

// Whether today's column starts within a column's width of a month label's box, where its
// larger digits lie above the label.
bool TBioAxesDrawer::TodayUnderMonthLabel(const TLayout& L) const {
    if (!L.HasToday)
        return false;
    const int64_t today = WorldToPixel(static_cast<double>(int64_t{L.T} - L.S), 0).x();
    return std::any_of(FMonths.begin(), FMonths.end(), [&](const TMonthMark& M) {
        return today + L.ColumnWidth >= M.Left && today <= int64_t{M.Left} + 3 + M.Width;
    });
}

// The lowest ink of a month's label below its baseline, in pixels (negative when it ends
// above): measured once per font and month name, since measuring ink lays the text out.
int32_t TBioAxesDrawer::InkBelow(int32_t Month) {
    const auto m = static_cast<size_t>(Month - 1);
    if (!FInkKnown.at(m) || FInkNames.at(m) != MonthNames.at(m)) {
        const QFontMetrics metrics(FSmallFont);
        FInkNames[m] = MonthNames[m];
        FInkBelow[m] = std::max(metrics.tightBoundingRect(MonthNames[m]).bottom(),
                                metrics.tightBoundingRect(QStringLiteral("0123456789")).bottom());
        FInkKnown[m] = true;
    }
    return FInkBelow[m];
}

// Whether a day label from Left, Width pixels wide, would cover a month label on the same row
// or come within four pixels of it.
bool TBioAxesDrawer::UnderMonthLabel(const TLayout& L, int64_t Left, int32_t Width) const {
    constexpr int32_t Gap = 4;
    if (!L.MonthsOnDayRow)
        return false;
    return std::any_of(FMonths.begin(), FMonths.end(), [&](const TMonthMark& M) {
        return M.Shown && Left < int64_t{M.Left} + M.Width + Gap && Left + Width + Gap > M.Left;
    });
}

// The left edge of a label Width pixels wide that would start at X, moved inward so that its
// box lies inside the chart; none when the chart is narrower than the label.
std::optional<int32_t> TBioAxesDrawer::FitInside(int64_t X, int32_t Width) const {
    const int64_t last = int64_t{Scale().Width} - Width;
    if (last < 0)
        return std::nullopt;
    return static_cast<int32_t>(std::clamp<int64_t>(X, 0, last));
}

// Column I is the day S + I, whose left edge lies at x = I. Every column is decoded, also
// where nothing but a month line is drawn.
void TBioAxesDrawer::DrawColumn(TBaseOutput& Dest, TLayout& L, int64_t I) {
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
    // The closing day is left unlabelled: its column lies past the right edge (the sparse
    // layout's label there started outside the chart and showed nothing).
    if (ticked && I != L.N && L.DaysFit) {
        // Sparse labels start a pixel into their column; dense ones a quarter of the free
        // space, truncated toward zero, so wide labels move left.
        const int32_t width = Dest.TextWidth(label);
        const int64_t left = L.Sparse ? int64_t{corner.x()} + 1
                                      : corner.x() + (int64_t{L.ColumnWidth} - width) / 4;
        const std::optional<int32_t> fitted =
            L.HasFont ? FitInside(left, width) : std::optional(SaturateToInt32(left));
        if (fitted && !UnderMonthLabel(L, *fitted, width))
            Dest.TextOut(*fitted, L.DayRow, label);
    }
    if (L.HasFont && today)
        UseLabelSize(Dest, false);

    if (day == 1) {
        DrawMonthBoundary(Dest, L, corner, Dest.TextHeight(label), I, month, year);
    } else if (ticked) {
        WorldLine(x, TickBottom, x, Top);
    }
    if (L.HasToday && (d == L.T || d == int64_t{L.T} + 1))
        DrawTodayEdge(Dest, I);
}

// The boundary line replaces the day's tick and spans the full height. Without a font the
// label goes where a font's would, a line below the day's label.
void TBioAxesDrawer::DrawMonthBoundary(TBaseOutput& Dest, TLayout& L, QPoint DayCorner,
                                       int32_t LabelHeight, int64_t I, int32_t Month,
                                       int32_t Year) {
    const double x = static_cast<double>(I);
    if (!L.HasFont && I != L.N) {
        const int32_t band = WorldToPixel(x + 0.1, MonthLabelTop).y();
        const int32_t y =
            std::max(SaturateToInt32(int64_t{DayCorner.y()} + LabelHeight + 1), band);
        Dest.TextOut(SaturateToInt32(int64_t{DayCorner.x()} + 3), y, MonthLabel(Month, Year));
    } else if (L.NextMonth < FMonths.size() && FMonths[L.NextMonth].Column == I) {
        const TMonthMark& mark = FMonths[L.NextMonth++];
        if (mark.Shown)
            Dest.TextOut(mark.Left, L.MonthRow, MonthLabel(Month, Year));
    }
    Dest.SetPenColor(Pen(Colors.MonthLine));
    WorldLine(x, Bottom, x, Top);
    Dest.SetPenColor(Pen(Colors.Grid));
}

// Two pixels wide, the column's edge and the pixel left of it, over the full height and
// unclipped: the device keeps them inside its picture.
void TBioAxesDrawer::DrawTodayEdge(TBaseOutput& Dest, int64_t I) {
    const double x = static_cast<double>(I);
    const QPoint lower = WorldToPixel(x, Bottom);
    const QPoint upper = WorldToPixel(x, Top);
    const int32_t left = SaturateToInt32(int64_t{lower.x()} - 1);
    const int32_t upperLeft = SaturateToInt32(int64_t{upper.x()} - 1);
    Dest.SetPenColor(Pen(Colors.TodayEdge));
    PixelLine(left, lower.y(), upperLeft, upper.y());
    PixelLine(lower.x(), lower.y(), upper.x(), upper.y());
    Dest.SetPenColor(Pen(Colors.Grid));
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
    const QFontMetrics small(FSmallFont);
    FSmallAscent = small.ascent();
    FSmallCapHeight = small.capHeight();
    FInkKnown = {};
    FLargeAscent = QFontMetrics(FLargeFont).ascent();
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
