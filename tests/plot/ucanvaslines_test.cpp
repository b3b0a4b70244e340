// The canvas device's lines: solid lines pixel by pixel and the patterns of the dashed styles.

#include "plot/ucanvasoutput.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "outputtesting.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------

// Axis-parallel and diagonal lines in all eight directions: every pixel from the start up
// to, but not including, the end.
TEST(CanvasLineTo, PaintsTheStartAndLeavesOutTheEnd) {
    const QPoint S(40, 40);
    for (int Dx = -1; Dx <= 1; ++Dx) {
        for (int Dy = -1; Dy <= 1; ++Dy) {
            if (Dx == 0 && Dy == 0)
                continue;
            TTestCanvas C(80, 80);
            C.Line(S.x(), S.y(), S.x() + 12 * Dx, S.y() + 12 * Dy);
            TPixels Expected;
            for (int I = 0; I < 12; ++I)
                Expected.insert({S.x() + I * Dx, S.y() + I * Dy});
            EXPECT_EQ(PixelsOf(C.Out, Black), Expected) << "direction " << Dx << ", " << Dy;
            EXPECT_EQ(C.Out.PenPos(), S + QPoint(12 * Dx, 12 * Dy));
        }
    }
}

// Any slope: one pixel per step along the longer axis, each within half a pixel of the
// true line, the start in and the end out.
TEST(CanvasLineTo, SlopedLinesStepAlongTheLongerAxis) {
    const QPoint S(50, 50);
    const std::vector<QPoint> Ends = {{30, 7},  {30, -7},  {-30, 7},  {-30, -7}, {7, 30},
                                      {-7, 30}, {7, -30},  {-7, -30}, {17, 16},  {-16, -17},
                                      {40, 1},  {-1, -40}, {3, 2},    {-2, 3}};
    for (const QPoint& D : Ends) {
        TTestCanvas C(100, 100);
        const QPoint E = S + D;
        C.Line(S.x(), S.y(), E.x(), E.y());
        const TPixels Ink = PixelsOf(C.Out, Black);
        const bool XMajor = std::abs(D.x()) >= std::abs(D.y());
        const int Steps = XMajor ? std::abs(D.x()) : std::abs(D.y());
        EXPECT_EQ(Ink.size(), size_t(Steps)) << D.x() << ", " << D.y();
        EXPECT_TRUE(Ink.count({S.x(), S.y()})) << D.x() << ", " << D.y();
        EXPECT_FALSE(Ink.count({E.x(), E.y()})) << D.x() << ", " << D.y();
        std::set<int> Majors;
        for (const auto& [X, Y] : Ink) {
            Majors.insert(XMajor ? X : Y);
            const double T = XMajor ? double(X - S.x()) / D.x() : double(Y - S.y()) / D.y();
            const double Off = XMajor ? Y - (S.y() + T * D.y()) : X - (S.x() + T * D.x());
            EXPECT_LE(std::abs(Off), 0.5) << D.x() << ", " << D.y() << " at " << X << ", " << Y;
        }
        EXPECT_EQ(Majors.size(), size_t(Steps)) << D.x() << ", " << D.y();
    }
}

TEST(CanvasLineTo, ZeroLengthPaintsNothing) {
    TTestCanvas C;
    C.Line(10, 10, 10, 10);
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
}

// A closed outline drawn with LineTo from corner to corner has every corner exactly once.
TEST(CanvasLineTo, PolylineCornersAreDrawnOnce) {
    TTestCanvas C;
    C.Out.MoveTo(10, 10);
    C.Out.LineTo(16, 10);
    C.Out.LineTo(16, 16);
    C.Out.LineTo(10, 16);
    C.Out.LineTo(10, 10);
    EXPECT_EQ(PixelsOf(C.Out, Black).size(), 24u);
    EXPECT_EQ(BoundsOf(PixelsOf(C.Out, Black)), QRect(10, 10, 7, 7));
}

TEST(CanvasLineTo, LinesFarOutsideTheCanvas) {
    TTestCanvas C(60, 40);
    C.Line(INT_MIN, 5, INT_MAX, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 60), std::string(60, '#'));
    C.Line(-2000000000, -2000000000, 2000000000, 2000000000);
    for (int I = 0; I < 40; ++I)
        EXPECT_EQ(PixelAt(C.Out, I, I), Black) << I;
    TTestCanvas Edge(60, 40);
    Edge.Out.SetArea({10, 10, 60, 40});
    Edge.Line(INT_MAX - 5, 0, INT_MAX, 0);  // the offset saturates instead of wrapping round
    EXPECT_TRUE(PixelsOf(Edge.Out, Black).empty());
}

// ---------------------------------------------------------------------------------------

TEST(CanvasPattern, RunsOfEachStyle) {
    struct Case {
        int32_t Style;
        std::string Row;
    };
    const std::vector<Case> Cases = {
        {LineSolid, std::string(60, '#')},
        {LineDash, "###############.....###############.....###############....."},
        {LineDot, "#####.....#####.....#####.....#####.....#####.....#####....."},
        {LineDashDot, "###############.....#####.....###############.....#####....."},
        {LineDashDotDot, "###############.....#####.....#####.....###############....."},
    };
    for (const Case& K : Cases) {
        TTestCanvas C;
        C.Out.SetLineStyle(K.Style);
        C.Line(0, 0, 60, 0);
        EXPECT_EQ(RowOf(C.Out, 0, 0, 60), K.Row) << "style " << K.Style;
        EXPECT_EQ(C.Out.PenPos(), QPoint(60, 0)) << "style " << K.Style;
    }
}

TEST(CanvasPattern, DashedLinesInEveryDirection) {
    TTestCanvas C(60, 60);
    C.Out.SetLineStyle(LineDash);
    C.Line(10, 0, 10, 40);
    EXPECT_EQ(ColumnOf(C.Out, 10, 0, 41), "###############.....###############......");
    C.Line(50, 0, 50, 40);  // the other way round is also exclusive at its own end
    C.Out.SetPenColor(Red);
    C.Line(40, 45, 0, 45);
    EXPECT_EQ(RowOf(C.Out, 45, 0, 41, Red), "......###############.....###############");
    C.Line(50, 40, 50, 0);
    EXPECT_EQ(ColumnOf(C.Out, 50, 0, 41, Red), "......###############.....###############");
}

TEST(CanvasPattern, RestartsAtEveryLineTo) {
    TTestCanvas C;
    C.Out.SetLineStyle(LineDash);
    C.Out.MoveTo(0, 0);
    C.Out.LineTo(10, 0);
    C.Out.LineTo(20, 0);
    C.Out.LineTo(40, 0);
    // Carried over, 15..19 would be a gap; each segment starts with its own drawn run.
    EXPECT_EQ(RowOf(C.Out, 0, 0, 42), std::string(35, '#') + ".......");
}

TEST(CanvasPattern, SegmentFarToTheRightIsNotDrawnAndKeepsThePen) {
    TTestCanvas C;
    C.Out.SetLineStyle(LineDash);
    C.Out.MoveTo(0, 5);
    C.Out.LineTo(10001, 5);
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
    EXPECT_EQ(C.Out.PenPos(), QPoint(0, 5));
    C.Out.LineTo(0, 10006);  // downward alike
    EXPECT_TRUE(PixelsOf(C.Out, Black).empty());
    // The pen is still patterned and still at the start.
    C.Out.LineTo(40, 5);
    EXPECT_EQ(RowOf(C.Out, 5, 0, 40), "###############.....###############.....");
    // 10000 itself is not beyond the limit.
    C.Out.MoveTo(0, 7);
    C.Out.LineTo(10000, 7);
    EXPECT_EQ(RowOf(C.Out, 7, 0, 40), "###############.....###############.....");
    EXPECT_EQ(C.Out.PenPos(), QPoint(10000, 7));
}

TEST(CanvasPattern, NegativeStartIsTakenToZero) {
    TTestCanvas C;
    C.Out.SetLineStyle(LineDash);
    C.Line(-30, 3, 20, 3);
    EXPECT_EQ(RowOf(C.Out, 3, 0, 20), "###############.....");
}

TEST(CanvasPattern, OtherStylesAreStoredAndLeaveThePen) {
    for (int32_t Before : {LineSolid, LineDash}) {
        for (int32_t Other : {7, -1, int32_t(0xF0F0F0F0)}) {
            TTestCanvas C;
            C.Out.SetLineStyle(Before);
            C.Out.SetLineStyle(Other);
            EXPECT_EQ(C.Out.LineStyle(), Other);
            C.Line(0, 0, 40, 0);
            EXPECT_EQ(RowOf(C.Out, 0, 0, 40), Before == LineSolid
                                                  ? std::string(40, '#')
                                                  : "###############.....###############.....")
                << Before << " then " << Other;
        }
    }
}

// The dashed walk exactly as the algorithm states it, run by run and without shortcuts,
// drawing its runs with solid LineTo.
void WalkDashes(TBitmapOutput& Out, QPoint S, QPoint E) {
    const double Pattern[] = {15, -5};
    double Accumulated = 0;
    bool Skip = false;
    int Entry = 0;
    QPoint Cur = S;
    Out.MoveTo(S.x(), S.y());
    auto RunTo = [&](QPoint P) { Skip ? Out.MoveTo(P.x(), P.y()) : Out.LineTo(P.x(), P.y()); };
    for (;;) {
        const double Dx = double(E.x()) - Cur.x(), Dy = double(E.y()) - Cur.y();
        if (Dx > 10000 || Dy > 10000)
            return;
        const double Len = std::sqrt(Dx * Dx + Dy * Dy);
        Accumulated += Len;
        if (std::abs(Pattern[Entry]) > Accumulated)
            return RunTo(E);
        const double H = Len - (Accumulated - std::abs(Pattern[Entry]));
        double Nx = Cur.x(), Ny = Dy > 0 ? Cur.y() + H : Cur.y() - H;
        if (Dx != 0) {
            const double Slope = Dy / Dx, T = std::sqrt(H * H / (Slope * Slope + 1));
            Nx = Dx >= 0 ? Cur.x() + T : Cur.x() - T;
            Ny = (Nx - Cur.x()) * Slope + Cur.y();
        }
        Cur = QPoint(int(std::nearbyint(Nx)), int(std::nearbyint(Ny)));
        RunTo(Cur);
        Entry = (Entry + 1) % 2;
        Accumulated = 0;
        Skip = Pattern[Entry] < 0;
    }
}

TEST(CanvasPattern, MatchesTheRunByRunWalk) {
    const std::vector<std::pair<QPoint, QPoint>> Segments = {
        {{3, 4}, {97, 61}},
        {{90, 70}, {2, 13}},
        {{50, 5}, {47, 75}},
        {{50, 30}, {-100000, -40000}},
        {{70, 60}, {-100000, 9000}},
        {{70, 10}, {-3000, 100000}}};  // the last stops at once: far downward
    for (const auto& [S, E] : Segments) {
        TTestCanvas Device(100, 80), Walk(100, 80);
        Device.Out.SetLineStyle(LineDash);
        Device.Line(S.x(), S.y(), E.x(), E.y());
        WalkDashes(Walk.Out, S, E);
        EXPECT_EQ(PixelsOf(Device.Out, Black), PixelsOf(Walk.Out, Black)) << E.x() << ", " << E.y();
        EXPECT_EQ(Device.Out.PenPos(), Walk.Out.PenPos()) << E.x() << ", " << E.y();
    }
}

// Segments that run far off the canvas to the left or upward end as soon as nothing more
// of them can be seen, instead of walking billions of pixels run by run; the runs on the
// canvas are the same.
TEST(CanvasPattern, FarSegmentsToTheLeftOrUpward) {
    TTestCanvas Near(60, 40), Far(60, 40);
    Near.Out.SetLineStyle(LineDash);
    Far.Out.SetLineStyle(LineDash);
    Near.Line(57, 5, -100, 5);
    Far.Line(57, 5, -2000000000, 5);
    Near.Line(30, 38, 30, -100);
    Far.Line(30, 38, 30, -2000000000);
    EXPECT_EQ(PixelsOf(Far.Out, Black), PixelsOf(Near.Out, Black));
    EXPECT_EQ(Far.Out.PenPos(), QPoint(30, -2000000000));

    // Coming from far to the right, the runs keep the dash pattern across the canvas.
    TTestCanvas C(60, 40);
    C.Out.SetLineStyle(LineDash);
    C.Line(2000000000, 20, 0, 20);
    const std::string Row = RowOf(C.Out, 20, 0, 60);
    EXPECT_NE(Row.find(std::string(15, '#') + "....." + std::string(15, '#')), std::string::npos)
        << Row;
    EXPECT_EQ(C.Out.PenPos(), QPoint(0, 20));
}

}  // namespace
