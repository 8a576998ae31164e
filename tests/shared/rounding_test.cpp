#include "shared/rounding.h"
#include "shared/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using shared::number_text;
using shared::round_half_even;

// Values as the generators compute them: the products are left to the double arithmetic, so the
// cases that read a hair off their decimal (115 × 1.1) are the ones a plain rounding gets wrong.
TEST(RoundHalfEven, DecidesHalvesOnTheDecimalValue) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {
        {115 * 1.1, 126},       // reads 126.50000000000001
        {111 * 1.5, 166},       // 166.5
        {70 * 0.75, 52},        // 52.5
        {130 * 0.75, 98},       // 97.5
        {2362.5, 2362},         {4537.5, 4538},        {7312.5, 7312},
        {4691.51, 4692},        {1750.47, 1750},       {0.5, 0},
        {1.5, 2},               {-2.5, -2},            {-3.5, -4},
        {126.49, 126},          {126.51, 127},         {3300 * (1 + 3 / 8.0), 4538},
        {45 * 0.7, 32},         // reads 31.499999999999996
    };
    for (const Case& c : cases) EXPECT_EQ(round_half_even(c.value), c.expected) << c.value;
}

// An exact decimal: a half is a half only when it is one to the last digit, however close.
TEST(RoundHalfEven, AnExactDecimalHasNoSlack) {
    struct Case {
        shared::Decimal value;
        double expected;
    };
    const Case cases[] = {
        {{1265, 1}, 126},  {{975, 1}, 98},  {{25, 1}, 2},     {{35, 1}, 4},  {{5, 1}, 0},
        {{-25, 1}, -2},    {{-35, 1}, -4},  {{-26, 1}, -3},   {{0, 3}, 0},   {{7, 0}, 7},
        // 500 × 1.8^4 = 5248.8 and 500 × 1.8^9 = 99179.645184: the skill prices 5249 and 99180
        {{500 * 18 * 18 * 18 * 18, 4}, 5249},
        {{500LL * 198359290368LL, 9}, 99180},
        // A hair beside a half, far inside any tolerance: decided by that hair.
        {{1265000000000001, 13}, 127},
        {{1264999999999999, 13}, 126},
        {{-1265000000000001, 13}, -127},
        {{999999999999999999, 18}, 1},
        {{500000000000000000, 18}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(round_half_even(c.value), c.expected) << c.value.units << "e-" << c.value.places;
}

TEST(RoundHalfEven, ThresholdsCompareOnTheDecimalValue) {
    EXPECT_FALSE(shared::exceeds(0.4 * 0.8 * 10, 3.2));  // reads 3.2000000000000006
    EXPECT_FALSE(shared::exceeds(3.2, 3.2));
    EXPECT_TRUE(shared::exceeds(3.2001, 3.2));
    EXPECT_FALSE(shared::exceeds(3.19, 3.2));
}

TEST(NumberText, WholeWithoutDecimalsOtherwiseTwo) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.5, "1.50"},       {32.5, "32.50"},  {35, "35"},
        {25 + 250 * 0.04, "35"},
        {25 + 250 * 0.03, "32.50"},
        {1 + 1 / 10.0, "1.10"},   {1.2345, "1.23"},    {4.5, "4.50"},
        {0, "0"},            {-1.5, "-1.50"},  {2.999, "3.00"},
        {0.07, "0.07"},      {12345.678, "12345.68"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

}  // namespace
