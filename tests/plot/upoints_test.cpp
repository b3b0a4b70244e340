/*
 * Exercises a point series through adding, reading, clearing and failing. The tests append points
 * with Add, then read them back by copying into a record with GetPoint or through the in-place
 * readers X, Y and Flag. The last test makes the three parallel arrays unequal in length, which
 * Count and GetPoint must report until Clear is called.
 */
#include "plot/upoints.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include "plottesting.h"

#include <string>
#include <vector>

namespace {

// Reaches the arrays behind a series the way only code that bypasses Add and Clear could.
struct TSeriesArrays : TPoints {
    // Naming the field through the derived struct satisfies protected access, yet the result is a
    // pointer to a member of TPoints, so it applies to a plain TPoints without a cast.
    static TDArray& Xs(TPoints& Points) { return Points.*(&TSeriesArrays::FX); }
    static TDArray& Ys(TPoints& Points) { return Points.*(&TSeriesArrays::FY); }
    static TIntegerArray& Flags(TPoints& Points) { return Points.*(&TSeriesArrays::FFlags); }
};

TEST(TPointsTest, AddedPointsComeBackInOrder) {
    TPoints points;
    EXPECT_EQ(points.Count(), 0);
    points.Add(1.0, 2.0, 1);
    points.Add(3.0, 4.0, 0);
    ASSERT_EQ(points.Count(), 2);

    TSeriesPoint point;
    points.GetPoint(1, point);
    EXPECT_EQ(point.X, 3.0);
    EXPECT_EQ(point.Y, 4.0);
    EXPECT_EQ(point.Flag, 0);
    points.GetPoint(0, point);
    EXPECT_EQ(point.X, 1.0);
    EXPECT_EQ(point.Y, 2.0);
    EXPECT_EQ(point.Flag, 1);
}

// Past the first 64-element block of the arrays, so that the readers follow a grown block.
TEST(TPointsTest, InPlaceReadersAgreeWithGetPoint) {
    TPoints points;
    // Flags cycle through -1, 0 and 1, and multiples of 0.5 and 1.25 are exact in binary, so exact
    // comparison works: point 149 is (74.5, -186.25) with flag 1.
    for (int32_t i = 0; i < 150; ++i)
        points.Add(i * 0.5, -i * 1.25, i % 3 - 1);
    ASSERT_EQ(points.Count(), 150);
    // Indices 63 and 64 straddle the block boundary; 0 and 149 are the ends.
    for (int32_t i : {0, 63, 64, 149}) {
        TSeriesPoint point;
        points.GetPoint(i, point);
        EXPECT_EQ(points.X(i), i * 0.5) << i;
        EXPECT_EQ(points.Y(i), -i * 1.25) << i;
        EXPECT_EQ(points.Flag(i), i % 3 - 1) << i;
        EXPECT_EQ(point.X, points.X(i)) << i;
        EXPECT_EQ(point.Y, points.Y(i)) << i;
        EXPECT_EQ(point.Flag, points.Flag(i)) << i;
    }
}

TEST(TPointsTest, ClearEmptiesSeriesOfAnyLength) {
    for (int32_t length : {0, 1, 63, 64, 200}) {
        TPoints points;
        for (int32_t i = 0; i < length; ++i)
            points.Add(i, i, 1);
        points.Clear();
        EXPECT_EQ(points.Count(), 0) << length;
        // A point added after Clear must land at index 0, not behind the old ones.
        points.Add(7.0, 8.0, 1);
        EXPECT_EQ(points.Count(), 1) << length;
        EXPECT_EQ(points.X(0), 7.0) << length;
    }
}

TEST(TPointsTest, GetPointOutsideTheSeriesRaisesAndLeavesTheRecord) {
    TPoints points;
    points.Add(1.0, 2.0, 1);
    points.Add(3.0, 4.0, 0);
    for (int32_t index : {2, -1, 1000, INT32_MIN}) {
        // The nines match no stored value, so even a partial write before the throw would show.
        TSeriesPoint point{9.0, 9.0, 9};
        ExpectThrowsWith<EOutofRange>([&] { points.GetPoint(index, point); }, "Out of range!");
        EXPECT_EQ(point.X, 9.0) << index;
        EXPECT_EQ(point.Y, 9.0) << index;
        EXPECT_EQ(point.Flag, 9) << index;
    }
    TPoints empty;
    TSeriesPoint point;
    ExpectThrowsWith<EOutofRange>([&] { empty.GetPoint(0, point); }, "Out of range!");
}

TEST(TPointsTest, ArraysOfDifferentLengthsAreReported) {
    struct TCase {
        const char* Array;
        void (*Grow)(TPoints&);
    };
    const std::vector<TCase> cases = {
        {"x", [](TPoints& P) { TSeriesArrays::Xs(P).SetCount(3); }},
        {"y", [](TPoints& P) { TSeriesArrays::Ys(P).SetCount(3); }},
        {"flags", [](TPoints& P) { TSeriesArrays::Flags(P).SetCount(3); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Array);
        TPoints points;
        points.Add(1.0, 2.0, 1);
        points.Add(3.0, 4.0, 1);
        c.Grow(points);
        ExpectThrowsWith<EImpossibleCondition>([&] { points.Count(); }, "Ack!");
        TSeriesPoint point;
        // Index 0 exists in all three arrays, so only the length mismatch can raise here.
        ExpectThrowsWith<EImpossibleCondition>([&] { points.GetPoint(0, point); }, "Ack!");
        // Clear brings the arrays back into step.
        points.Clear();
        EXPECT_EQ(points.Count(), 0);
    }
}

}  // namespace
