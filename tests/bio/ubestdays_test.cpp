#include "bio/ubestdays.h"

#include "bio/ucritical.h"
#include "bio/usummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

const std::vector<int32_t> FirstThree{23, 28, 33};
const DayNumber From = EncodeDayNumber(2026, 12, 20);

std::vector<DayNumber> Group(std::mt19937& Random, size_t Size) {
    std::uniform_int_distribution<DayNumber> birth(EncodeDayNumber(1930, 1, 1), EncodeDayNumber(2020, 1, 1));
    std::vector<DayNumber> births;
    for (size_t i = 0; i < Size; ++i)
        births.push_back(birth(Random));
    return births;
}

// Whatever the group: no chosen day is critical for a member, the days are in order of score
// and day, every day left out of a full ranking is critical for someone, and a shorter list is
// the beginning of the full one.
TEST(BestDays, RanksEveryDayThatIsNotCritical) {
    std::mt19937 random(20261220);
    for (const size_t size : {1, 2, 5, 20}) {
        SCOPED_TRACE(size);
        const std::vector<DayNumber> births = Group(random, size);
        const std::vector<TBestDay> all = BestDays(births, FirstThree, From, 366, 366);
        ASSERT_FALSE(all.empty());
        std::vector<DayNumber> chosen;
        for (size_t i = 0; i < all.size(); ++i) {
            const TBestDay& day = all[i];
            chosen.push_back(day.Day);
            ASSERT_EQ(day.Summaries.size(), size);
            for (size_t m = 0; m < size; ++m) {
                EXPECT_EQ(day.Summaries[m], DaySummary(births[m], FirstThree, day.Day));
                for (const int32_t period : FirstThree)
                    EXPECT_FALSE(IsCriticalDay(births[m], day.Day, period)) << day.Day;
            }
            const double mean = std::accumulate(day.Summaries.begin(), day.Summaries.end(), 0.0) / double(size);
            EXPECT_NEAR(day.Score, mean, 1e-6);
            if (i > 0) {
                const TBestDay& before = all[i - 1];
                EXPECT_TRUE(before.Score > day.Score || (before.Score == day.Score && before.Day < day.Day));
            }
        }
        for (DayNumber day = From; day < From + 366; ++day) {
            if (std::find(chosen.begin(), chosen.end(), day) != chosen.end())
                continue;
            bool critical = false;
            for (const DayNumber birth : births) {
                for (const int32_t period : FirstThree)
                    critical = critical || IsCriticalDay(birth, day, period);
            }
            EXPECT_TRUE(critical) << "day " << day << " is neither ranked nor critical";
        }
        const std::vector<TBestDay> top = BestDays(births, FirstThree, From, 366, 5);
        ASSERT_EQ(top.size(), std::min<size_t>(5, all.size()));
        EXPECT_TRUE(std::equal(top.begin(), top.end(), all.begin()));
    }
}

// Listing the members in another order changes neither the days nor their scores; each
// member keeps their own summaries.
TEST(BestDays, ShufflingTheMembersChangesNothing) {
    std::mt19937 random(1990);
    const std::vector<DayNumber> births = Group(random, 20);
    const std::vector<TBestDay> first = BestDays(births, FirstThree, From, 366, 366);
    for (int round = 0; round < 20; ++round) {
        std::vector<size_t> order(births.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::shuffle(order.begin(), order.end(), random);
        std::vector<DayNumber> shuffled;
        for (const size_t i : order)
            shuffled.push_back(births[i]);
        const std::vector<TBestDay> again = BestDays(shuffled, FirstThree, From, 366, 366);
        ASSERT_EQ(again.size(), first.size());
        for (size_t d = 0; d < first.size(); ++d) {
            ASSERT_EQ(again[d].Day, first[d].Day) << "round " << round;
            ASSERT_EQ(again[d].Score, first[d].Score);
            for (size_t m = 0; m < order.size(); ++m)
                ASSERT_EQ(again[d].Summaries[m], first[d].Summaries[order[m]]);
        }
    }
}

// One person, one cycle of 28 days: its peak falls seven days after a zero, between the
// middles of days 6 and 7 (a day's summary is taken at its middle), so those two tie, and then
// days 5 and 8; a tie goes to the earlier day.
TEST(BestDays, GroupOfOneRanksThatPersonsDays) {
    const DayNumber birth = From;
    const std::vector<int32_t> periods{28};
    const std::vector<TBestDay> best = BestDays(std::vector<DayNumber>{birth}, periods, From, 14, 4);
    ASSERT_EQ(best.size(), 4u);
    EXPECT_EQ(best[0].Day, birth + 6);
    EXPECT_EQ(best[1].Day, birth + 7);
    EXPECT_EQ(best[2].Day, birth + 5);
    EXPECT_EQ(best[3].Day, birth + 8);
    EXPECT_EQ(best[0].Score, best[1].Score);
    EXPECT_EQ(best[2].Score, best[3].Score);
    EXPECT_GT(best[1].Score, best[2].Score);
    EXPECT_EQ(best[0].Score, best[0].Summaries[0]);

    // The whole ranking is the person's non-critical days by summary.
    const std::vector<TBestDay> all = BestDays(std::vector<DayNumber>{birth}, periods, From, 28, 28);
    EXPECT_EQ(all.size(), 26u);  // the birthday and day 14 hold zeros
    for (const TBestDay& day : all)
        EXPECT_EQ(day.Score, DaySummary(birth, periods, day.Day));
}

TEST(BestDays, EdgesOfTheSpanAndTheGroup) {
    const std::vector<DayNumber> one{EncodeDayNumber(1990, 5, 17)};
    EXPECT_TRUE(BestDays({}, FirstThree, From, 30, 5).empty());
    EXPECT_TRUE(BestDays(one, FirstThree, From, 0, 5).empty());
    EXPECT_TRUE(BestDays(one, FirstThree, From, 30, 0).empty());
    // A day before a member's birth is nobody's day of the group.
    const std::vector<DayNumber> late{EncodeDayNumber(1990, 5, 17), From + 10};
    for (const TBestDay& day : BestDays(late, FirstThree, From, 30, 30))
        EXPECT_GT(day.Day, From + 10);
    // No cycles: every day scores 0 and the days come in order.
    const std::vector<TBestDay> none = BestDays(one, {}, From, 4, 4);
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(none[3].Day, From + 3);
    EXPECT_EQ(none[3].Score, 0.0f);

    const DayNumber last = EncodeDayNumber(9999, 12, 31);
    EXPECT_NO_THROW(BestDays(one, FirstThree, last - 365, 366, 5));
    EXPECT_THROW(BestDays(one, FirstThree, last - 364, 366, 5), EConvertError);
    EXPECT_THROW(BestDays(one, FirstThree, -1, 10, 5), EConvertError);
    EXPECT_THROW(BestDays(one, std::vector<int32_t>{23, 0}, From, 10, 5), EZeroDivide);
}

}  // namespace
