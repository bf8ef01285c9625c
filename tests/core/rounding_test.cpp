#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Calculation.h"

namespace {

struct RoundCase {
    double value;
    int places;
    double expected;
};

TEST(RoundToPlaces, HalvesAwayFromZeroOnTheStoredDouble) {
    const RoundCase cases[] = {
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {1.25, 1, 1.3},
        {-1.25, 1, -1.3},
        {0.285, 2, 0.29},
        {1.005, 2, 1.0},
        {1.15, 1, 1.1},
        {1.45, 1, 1.5},
        {0.5, 0, 1.0},
        {-0.5, 0, -1.0},
        {123.456, 0, 123.0},
        {1.0 / 3, 6, 0.333333},
        {-2.0 / 3, 6, -0.666667},
        {98.60000000000001, 2, 98.6},
        {37.77777777777778, 2, 37.78},
        {125.0, -1, 130.0},
        {123.0, -1, 120.0},
        {1234.5, -2, 1200.0},
        {0.0, 2, 0.0},
        {1e20, 2, 1e20},
        {0.123456789, 9, 0.123456789},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calculation::RoundToPlaces(c.value, c.places), c.expected)
            << c.value << " at " << c.places << " places";
    }
}

TEST(RoundToPlaces, KeepsTheSignOfAResultThatRoundsToZero) {
    const double negative = calculation::RoundToPlaces(-0.0004, 3);
    EXPECT_EQ(negative, 0.0);
    EXPECT_TRUE(std::signbit(negative));
    EXPECT_FALSE(std::signbit(calculation::RoundToPlaces(0.0004, 3)));
    // Negative zero itself takes the non-negative branch and comes out positive.
    EXPECT_FALSE(std::signbit(calculation::RoundToPlaces(-0.0, 2)));
}

// Places from a hand-edited options file are used as they stand. Where the
// scaling by ten to their power overflows, the value comes back as it was,
// never as an infinity or not-a-number; where a negative power underflows,
// it rounds to zero.
TEST(RoundToPlaces, SoManyPlacesThatTheScalingOverflowsLeaveTheValue) {
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const RoundCase cases[] = {
        {1.5, 400, 1.5},     {-2.0 / 3, 400, -2.0 / 3}, {98.60000000000001, 400, 98.60000000000001},
        {1.5, most, 1.5},    {-1e-300, most, -1e-300},  {1e10, 300, 1e10},
        {-4.54, 308, -4.54}, {1e300, 10, 1e300},        {0.0, 400, 0.0},
        {5.0, -400, 0.0},    {123.0, least, 0.0},
    };
    for (const auto& c : cases) {
        const double rounded = calculation::RoundToPlaces(c.value, c.places);
        EXPECT_EQ(rounded, c.expected) << c.value << " at " << c.places << " places";
    }
    EXPECT_TRUE(std::signbit(calculation::RoundToPlaces(-5.0, -400)));
    // Just below the overflow the routine still rounds, with a double's precision.
    EXPECT_DOUBLE_EQ(calculation::RoundToPlaces(1.5, 300), 1.5);
    EXPECT_DOUBLE_EQ(calculation::RoundToPlaces(0.1, 306), 0.1);
}

}  // namespace
