#include <gtest/gtest.h>

#include <cmath>

#include "custom/ConversionTable.h"

namespace {

struct RoundCase {
    double value;
    int places;
    double expected;
};

TEST(RoundToPlaces, HalvesAwayFromZeroOnTheStoredDouble) {
    const RoundCase cases[] = {
        {2.5, 0, 3.0},          {-2.5, 0, -3.0},       {1.25, 1, 1.3},       {-1.25, 1, -1.3},
        {0.285, 2, 0.29},       {1.005, 2, 1.0},       {1.15, 1, 1.1},       {1.45, 1, 1.5},
        {0.5, 0, 1.0},          {-0.5, 0, -1.0},       {123.456, 0, 123.0},  {1.0 / 3, 6, 0.333333},
        {-2.0 / 3, 6, -0.666667}, {98.60000000000001, 2, 98.6}, {37.77777777777778, 2, 37.78},
        {125.0, -1, 130.0},     {123.0, -1, 120.0},    {1234.5, -2, 1200.0}, {0.0, 2, 0.0},
        {1e20, 2, 1e20},        {0.123456789, 9, 0.123456789},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConversionTable::RoundToPlaces(c.value, c.places), c.expected)
            << c.value << " at " << c.places << " places";
    }
}

TEST(RoundToPlaces, KeepsTheSignOfAResultThatRoundsToZero) {
    const double negative = CConversionTable::RoundToPlaces(-0.0004, 3);
    EXPECT_EQ(negative, 0.0);
    EXPECT_TRUE(std::signbit(negative));
    EXPECT_FALSE(std::signbit(CConversionTable::RoundToPlaces(0.0004, 3)));
    // Negative zero itself takes the non-negative branch and comes out positive.
    EXPECT_FALSE(std::signbit(CConversionTable::RoundToPlaces(-0.0, 2)));
}

}  // namespace
