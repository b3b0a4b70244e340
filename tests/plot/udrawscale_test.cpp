// The world-to-pixel mapping as a value, without a drawer.

#include "plot/udrawscale.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <cmath>
#include <limits>

namespace {

constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

}  // namespace

struct TWindowCase {
    double X0, Y0, X1, Y1;
    int32_t Width, Height;
};

// The y axis is flipped: pixel (0, 0) is the window's left edge and its highest y. In the last
// window the factor down is 500 / 20 = 25, so y = -10 lands on row (10 + 10) * 25 = 500, one past
// the last row.
TEST(DrawScale, WindowCornersMapOntoAreaCornersAndBack) {
    const TWindowCase windows[] = {
        {0, 0, 1, 1, 200, 150},
        {0.3, -0.7, 0.7, 0.1, 333, 77},
        {-1e6, 5, 1e6, 6, 1920, 1080},
        {730119, -10, 730149, 10, 1000, 500},
    };
    for (const TWindowCase& w : windows) {
        SCOPED_TRACE(testing::Message() << w.X0 << ".." << w.X1 << " x " << w.Y0 << ".." << w.Y1);
        const TDrawScale scale = PanelScale(w.X0, w.Y0, w.X1, w.Y1, w.Width, w.Height);
        EXPECT_EQ(scale.WorldToPixel(w.X0, w.Y1), QPoint(0, 0));
        EXPECT_EQ(scale.WorldToPixel(w.X1, w.Y0), QPoint(w.Width, w.Height));
        const TWorldPoint topLeft = scale.PixelToWorld(0, 0);
        // Exact equality is right here, as pixel 0 adds no offset to the corner. The opposite
        // corner goes through a division and gets a tolerance in proportion to the window.
        EXPECT_EQ(topLeft.X, w.X0);
        EXPECT_EQ(topLeft.Y, w.Y1);
        const TWorldPoint bottomRight = scale.PixelToWorld(w.Width, w.Height);
        EXPECT_NEAR(bottomRight.X, w.X1, 1e-9 * std::abs(w.X1 - w.X0));
        EXPECT_NEAR(bottomRight.Y, w.Y0, 1e-9 * std::abs(w.Y1 - w.Y0));
    }
}

// Ties go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0. Rounding halves away
// from zero would give 3 for 2.5.
TEST(DrawScale, WorldToPixelRoundsHalvesToEven) {
    const TDrawScale scale{1, 0.5, 0, 0, 10, 0, 10, 10};
    const struct {
        double World;
        int32_t Pixel;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},   {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.World);
        // y runs downwards from Y1 = 0 at half a pixel per unit, so −2 × World lands on it.
        EXPECT_EQ(scale.WorldToPixel(c.World, -2 * c.World), QPoint(c.Pixel, c.Pixel));
        // Neither variable may keep its 7, a value that no case expects, so an output left
        // unwritten is noticed.
        int32_t px = 7, py = 7;
        scale.WorldToPixelXY(c.World, -2 * c.World, px, py);
        EXPECT_EQ(px, c.Pixel);
        EXPECT_EQ(py, c.Pixel);
    }
}

// A NaN becomes 0, including the one from infinity times a zero factor, and values beyond the
// range stop at the nearest int32 limit. With Y1 = 0 and a factor of 1 the row is -Y, so an
// infinite y gives Int32Min. Rounding precedes the limit: 2147483647.4 still rounds to Int32Max,
// whereas 2147483647.6 would become 2^31 and is held back.
TEST(DrawScale, WorldToPixelStaysWithinInt32ForAnyInput) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double naN = std::numeric_limits<double>::quiet_NaN();
    const TDrawScale unit{1, 1, 0, 0, 1, 0, 100, 100};
    const struct {
        const char* Name;
        TDrawScale Scale;
        double X, Y;
        QPoint Pixel;
    } cases[] = {
        {"no mapping yet", {0, 0, 0, 0, 1, 1, 0, 0}, 123.4, -5, {0, 0}},
        {"infinite point without a mapping", {0, 0, 0, 0, 1, 1, 0, 0}, inf, -inf, {0, 0}},
        {"NaN point", unit, naN, naN, {0, 0}},
        {"NaN window", {1, 1, naN, 0, 1, naN, 100, 100}, 5, 5, {0, 0}},
        {"infinite point", unit, inf, inf, {Int32Max, Int32Min}},
        {"negative infinite point", unit, -inf, -inf, {Int32Min, Int32Max}},
        {"huge point", unit, 1e300, -1e300, {Int32Max, Int32Max}},
        {"just inside int32", unit, 2147483647.4, 2147483648.4, {Int32Max, Int32Min}},
        {"just beyond int32", unit, 2147483647.6, 2147483649.6, {Int32Max, Int32Min}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Scale.WorldToPixel(c.X, c.Y), c.Pixel);
    }
}

TEST(DrawScale, PixelToWorldWithoutAMappingGivesTheWindowCorner) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double naN = std::numeric_limits<double>::quiet_NaN();
    // None of these can be divided by to any use, so every pixel answers with the left edge 2 and
    // the top edge 5, whatever its position.
    const double factors[] = {0.0, -0.0, inf, naN};
    for (double k : factors) {
        SCOPED_TRACE(k);
        const TDrawScale scale{k, k, 2, 3, 4, 5, 0, 0};
        for (const QPoint& p : {QPoint(0, 0), QPoint(17, -4), QPoint(Int32Max, Int32Min)}) {
            const TWorldPoint w = scale.PixelToWorld(p.x(), p.y());
            EXPECT_EQ(w.X, 2);
            EXPECT_EQ(w.Y, 5);
        }
    }
    // Each axis is judged by itself: x falls back to 2, while y is 5 - 2 / 4 = 4.5.
    const TDrawScale scale{0, 4, 2, 3, 4, 5, 0, 0};
    const TWorldPoint w = scale.PixelToWorld(9, 2);
    EXPECT_EQ(w.X, 2) << "an unmapped x axis does not spoil the mapped y axis";
    EXPECT_EQ(w.Y, 4.5);
}

// Both factors must be finite and not zero, with -0.0 counting as zero. Sign and size do not
// matter, so -2 and 1e-300 are accepted.
TEST(DrawScale, IsMappedOnlyWithTwoUsableFactors) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double naN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double Kx, Ky;
        bool Mapped;
    } cases[] = {{1, 1, true},    {-2, 0.5, true}, {0, 1, false},        {1, -0.0, false},
                 {inf, 1, false}, {1, naN, false}, {1e-300, 1e300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kx << ", " << c.Ky);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators of macro arguments.
        EXPECT_EQ((TDrawScale{c.Kx, c.Ky, 0, 0, 1, 1, 10, 10}.Mapped()), c.Mapped);
    }
}
