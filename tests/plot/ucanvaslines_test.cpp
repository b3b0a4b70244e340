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
    const QPoint s(40, 40);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            TTestCanvas c(80, 80);
            c.Line(s.x(), s.y(), s.x() + 12 * dx, s.y() + 12 * dy);
            TPixels expected;
            for (int i = 0; i < 12; ++i)
                expected.insert({s.x() + i * dx, s.y() + i * dy});
            EXPECT_EQ(PixelsOf(c.Out, Black), expected) << "direction " << dx << ", " << dy;
            EXPECT_EQ(c.Out.PenPos(), s + QPoint(12 * dx, 12 * dy));
        }
    }
}

// Any slope: one pixel per step along the longer axis, each within half a pixel of the
// true line, the start in and the end out.
TEST(CanvasLineTo, SlopedLinesStepAlongTheLongerAxis) {
    const QPoint s(50, 50);
    const std::vector<QPoint> ends = {{30, 7},  {30, -7},  {-30, 7},  {-30, -7}, {7, 30},
                                      {-7, 30}, {7, -30},  {-7, -30}, {17, 16},  {-16, -17},
                                      {40, 1},  {-1, -40}, {3, 2},    {-2, 3}};
    for (const QPoint& d : ends) {
        TTestCanvas c(100, 100);
        const QPoint e = s + d;
        c.Line(s.x(), s.y(), e.x(), e.y());
        const TPixels ink = PixelsOf(c.Out, Black);
        const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
        const int steps = xMajor ? std::abs(d.x()) : std::abs(d.y());
        EXPECT_EQ(ink.size(), size_t(steps)) << d.x() << ", " << d.y();
        EXPECT_TRUE(ink.count({s.x(), s.y()})) << d.x() << ", " << d.y();
        EXPECT_FALSE(ink.count({e.x(), e.y()})) << d.x() << ", " << d.y();
        std::set<int> majors;
        for (const auto& [x, y] : ink) {
            majors.insert(xMajor ? x : y);
            const double t = xMajor ? double(x - s.x()) / d.x() : double(y - s.y()) / d.y();
            const double off = xMajor ? y - (s.y() + t * d.y()) : x - (s.x() + t * d.x());
            EXPECT_LE(std::abs(off), 0.5) << d.x() << ", " << d.y() << " at " << x << ", " << y;
        }
        EXPECT_EQ(majors.size(), size_t(steps)) << d.x() << ", " << d.y();
    }
}

TEST(CanvasLineTo, ZeroLengthPaintsNothing) {
    TTestCanvas c;
    c.Line(10, 10, 10, 10);
    EXPECT_TRUE(PixelsOf(c.Out, Black).empty());
}

// A closed outline drawn with LineTo from corner to corner has every corner exactly once.
TEST(CanvasLineTo, PolylineCornersAreDrawnOnce) {
    TTestCanvas c;
    c.Out.MoveTo(10, 10);
    c.Out.LineTo(16, 10);
    c.Out.LineTo(16, 16);
    c.Out.LineTo(10, 16);
    c.Out.LineTo(10, 10);
    EXPECT_EQ(PixelsOf(c.Out, Black).size(), 24u);
    EXPECT_EQ(BoundsOf(PixelsOf(c.Out, Black)), QRect(10, 10, 7, 7));
}

TEST(CanvasLineTo, LinesFarOutsideTheCanvas) {
    TTestCanvas c(60, 40);
    c.Line(INT_MIN, 5, INT_MAX, 5);
    EXPECT_EQ(RowOf(c.Out, 5, 0, 60), std::string(60, '#'));
    c.Line(-2000000000, -2000000000, 2000000000, 2000000000);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(PixelAt(c.Out, i, i), Black) << i;
    TTestCanvas edge(60, 40);
    edge.Out.SetArea({10, 10, 60, 40});
    edge.Line(INT_MAX - 5, 0, INT_MAX, 0);  // the offset saturates instead of wrapping round
    EXPECT_TRUE(PixelsOf(edge.Out, Black).empty());
}

// ---------------------------------------------------------------------------------------

TEST(CanvasPattern, RunsOfEachStyle) {
    struct Case {
        int32_t Style;
        std::string Row;
    };
    const std::vector<Case> cases = {
        {LineSolid, std::string(60, '#')},
        {LineDash, "###############.....###############.....###############....."},
        {LineDot, "#####.....#####.....#####.....#####.....#####.....#####....."},
        {LineDashDot, "###############.....#####.....###############.....#####....."},
        {LineDashDotDot, "###############.....#####.....#####.....###############....."},
    };
    for (const Case& k : cases) {
        TTestCanvas c;
        c.Out.SetLineStyle(k.Style);
        c.Line(0, 0, 60, 0);
        EXPECT_EQ(RowOf(c.Out, 0, 0, 60), k.Row) << "style " << k.Style;
        EXPECT_EQ(c.Out.PenPos(), QPoint(60, 0)) << "style " << k.Style;
    }
}

TEST(CanvasPattern, DashedLinesInEveryDirection) {
    TTestCanvas c(60, 60);
    c.Out.SetLineStyle(LineDash);
    c.Line(10, 0, 10, 40);
    EXPECT_EQ(ColumnOf(c.Out, 10, 0, 41), "###############.....###############......");
    c.Line(50, 0, 50, 40);  // the other way round is also exclusive at its own end
    c.Out.SetPenColor(Red);
    c.Line(40, 45, 0, 45);
    EXPECT_EQ(RowOf(c.Out, 45, 0, 41, Red), "......###############.....###############");
    c.Line(50, 40, 50, 0);
    EXPECT_EQ(ColumnOf(c.Out, 50, 0, 41, Red), "......###############.....###############");
}

TEST(CanvasPattern, RestartsAtEveryLineTo) {
    TTestCanvas c;
    c.Out.SetLineStyle(LineDash);
    c.Out.MoveTo(0, 0);
    c.Out.LineTo(10, 0);
    c.Out.LineTo(20, 0);
    c.Out.LineTo(40, 0);
    // Carried over, 15..19 would be a gap; each segment starts with its own drawn run.
    EXPECT_EQ(RowOf(c.Out, 0, 0, 42), std::string(35, '#') + ".......");
}

TEST(CanvasPattern, SegmentFarToTheRightIsNotDrawnAndKeepsThePen) {
    TTestCanvas c;
    c.Out.SetLineStyle(LineDash);
    c.Out.MoveTo(0, 5);
    c.Out.LineTo(10001, 5);
    EXPECT_TRUE(PixelsOf(c.Out, Black).empty());
    EXPECT_EQ(c.Out.PenPos(), QPoint(0, 5));
    c.Out.LineTo(0, 10006);  // downward alike
    EXPECT_TRUE(PixelsOf(c.Out, Black).empty());
    // The pen is still patterned and still at the start.
    c.Out.LineTo(40, 5);
    EXPECT_EQ(RowOf(c.Out, 5, 0, 40), "###############.....###############.....");
    // 10000 itself is not beyond the limit.
    c.Out.MoveTo(0, 7);
    c.Out.LineTo(10000, 7);
    EXPECT_EQ(RowOf(c.Out, 7, 0, 40), "###############.....###############.....");
    EXPECT_EQ(c.Out.PenPos(), QPoint(10000, 7));
}

TEST(CanvasPattern, NegativeStartIsTakenToZero) {
    TTestCanvas c;
    c.Out.SetLineStyle(LineDash);
    c.Line(-30, 3, 20, 3);
    EXPECT_EQ(RowOf(c.Out, 3, 0, 20), "###############.....");
}

TEST(CanvasPattern, OtherStylesAreStoredAndLeaveThePen) {
    for (int32_t before : {LineSolid, LineDash}) {
        for (int32_t other : {7, -1, int32_t(0xF0F0F0F0)}) {
            TTestCanvas c;
            c.Out.SetLineStyle(before);
            c.Out.SetLineStyle(other);
            EXPECT_EQ(c.Out.LineStyle(), other);
            c.Line(0, 0, 40, 0);
            EXPECT_EQ(RowOf(c.Out, 0, 0, 40), before == LineSolid
                                                  ? std::string(40, '#')
                                                  : "###############.....###############.....")
                << before << " then " << other;
        }
    }
}

// The dashed walk exactly as the algorithm states it, run by run and without shortcuts,
// drawing its runs with solid LineTo.
void WalkDashes(TBitmapOutput& Out, QPoint S, QPoint E) {
    const double pattern[] = {15, -5};
    double accumulated = 0;
    bool skip = false;
    int entry = 0;
    QPoint cur = S;
    Out.MoveTo(S.x(), S.y());
    auto runTo = [&](QPoint P) { skip ? Out.MoveTo(P.x(), P.y()) : Out.LineTo(P.x(), P.y()); };
    for (;;) {
        const double dx = double(E.x()) - cur.x(), dy = double(E.y()) - cur.y();
        if (dx > 10000 || dy > 10000)
            return;
        const double len = std::sqrt(dx * dx + dy * dy);
        accumulated += len;
        if (std::abs(pattern[entry]) > accumulated)
            return runTo(E);
        const double h = len - (accumulated - std::abs(pattern[entry]));
        double nx = cur.x(), ny = dy > 0 ? cur.y() + h : cur.y() - h;
        if (dx != 0) {
            const double slope = dy / dx, t = std::sqrt(h * h / (slope * slope + 1));
            nx = dx >= 0 ? cur.x() + t : cur.x() - t;
            ny = (nx - cur.x()) * slope + cur.y();
        }
        cur = QPoint(int(std::nearbyint(nx)), int(std::nearbyint(ny)));
        runTo(cur);
        entry = (entry + 1) % 2;
        accumulated = 0;
        skip = pattern[entry] < 0;
    }
}

TEST(CanvasPattern, MatchesTheRunByRunWalk) {
    const std::vector<std::pair<QPoint, QPoint>> segments = {
        {{3, 4}, {97, 61}},
        {{90, 70}, {2, 13}},
        {{50, 5}, {47, 75}},
        {{50, 30}, {-100000, -40000}},
        {{70, 60}, {-100000, 9000}},
        {{70, 10}, {-3000, 100000}}};  // the last stops at once: far downward
    for (const auto& [s, e] : segments) {
        TTestCanvas device(100, 80), walk(100, 80);
        device.Out.SetLineStyle(LineDash);
        device.Line(s.x(), s.y(), e.x(), e.y());
        WalkDashes(walk.Out, s, e);
        EXPECT_EQ(PixelsOf(device.Out, Black), PixelsOf(walk.Out, Black)) << e.x() << ", " << e.y();
        EXPECT_EQ(device.Out.PenPos(), walk.Out.PenPos()) << e.x() << ", " << e.y();
    }
}

// Segments that run far off the canvas to the left or upward end as soon as nothing more
// of them can be seen, instead of walking billions of pixels run by run; the runs on the
// canvas are the same.
TEST(CanvasPattern, FarSegmentsToTheLeftOrUpward) {
    TTestCanvas near(60, 40), far(60, 40);
    near.Out.SetLineStyle(LineDash);
    far.Out.SetLineStyle(LineDash);
    near.Line(57, 5, -100, 5);
    far.Line(57, 5, -2000000000, 5);
    near.Line(30, 38, 30, -100);
    far.Line(30, 38, 30, -2000000000);
    EXPECT_EQ(PixelsOf(far.Out, Black), PixelsOf(near.Out, Black));
    EXPECT_EQ(far.Out.PenPos(), QPoint(30, -2000000000));

    // Coming from far to the right, the runs keep the dash pattern across the canvas.
    TTestCanvas c(60, 40);
    c.Out.SetLineStyle(LineDash);
    c.Line(2000000000, 20, 0, 20);
    const std::string row = RowOf(c.Out, 20, 0, 60);
    EXPECT_NE(row.find(std::string(15, '#') + "....." + std::string(15, '#')), std::string::npos)
        << row;
    EXPECT_EQ(c.Out.PenPos(), QPoint(0, 20));
}

}  // namespace
