#include <gtest/gtest.h>

#include "core/Calculation.h"

namespace {

using calculation::Conversion;

// Each way carries its own arithmetic. The reciprocal is a pace against a
// speed: 60 minutes in an hour, so 4 minutes a kilometre is 15 km/h, and
// back again by the same product.
TEST(ConversionWays, EachWayConvertsByItsOwnArithmetic) {
    const struct {
        const char* name;
        Conversion conversion;
        double value;
        double expected;
    } cases[] = {
        {"FactorFeetToInches", Conversion::Factor(12.0), 2.5, 30.0},
        {"ReciprocalPaceToSpeed", Conversion::Reciprocal(60.0), 4.0, 15.0},
        {"ReciprocalSpeedToPace", Conversion::Reciprocal(60.0), 15.0, 4.0},
        {"ReciprocalSlowPace", Conversion::Reciprocal(60.0), 120.0, 0.5},
        // A scale read with an offset, on a base it shares no zero with: 0 °C
        // as 273.15 K with the exact zero, and back.
        {"ScalesToTheBase", Conversion::Scales({0.0, 1.0, 1.0, 273.15}, {0.0, 1.0, 1.0, 0.0}), 0.0, 273.15},
        {"ScalesFromTheBase", Conversion::Scales({0.0, 1.0, 1.0, 0.0}, {0.0, 1.0, 1.0, 273.15}), 273.15, 0.0},
        // Two scales on one zero: 212 °F is 100 °C, by 5/9 and by 9/5.
        {"ScalesOnOneZero", Conversion::Scales({-32.0, 5.0 / 9.0, 1.8, 255.0}, {0.0, 1.0, 1.0, 255.0}), 212.0, 100.0},
        {"ScalesOnOneZeroBack", Conversion::Scales({0.0, 1.0, 1.0, 255.0}, {-32.0, 5.0 / 9.0, 1.8, 255.0}), 100.0,
         212.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(calculation::Convert(c.conversion, c.value), c.expected) << c.name;
}

TEST(ConversionWays, OnlyAConversionByAFactorHasOne) {
    EXPECT_EQ(Conversion::Factor(0.3048).factor(), 0.3048);
    EXPECT_FALSE(Conversion::Reciprocal(60.0).factor());
    EXPECT_FALSE(Conversion::Scales({0.0, 1.0, 1.0, 0.0}, {0.0, 1.0, 1.0, 0.0}).factor());
}

}  // namespace
