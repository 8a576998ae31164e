/*
 * Checks a seeded random number generator through its raw draws, its reals below a bound and its
 * integers in an inclusive range. Some tests compare fixed seeds with exact expected output;
 * others draw thousands of values and check bounds, coverage or spread. A generator carries its
 * state from draw to draw, so the expected lists hold for that order of calls alone. Where the
 * seed is fixed, a statistical check gives the same verdict on each run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using platform::Random;

// Takes the generator by reference, so the caller's sequence moves on by count draws.
std::vector<std::uint64_t> draws(Random& random, int count) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.next());
    return out;
}

// Replays store only the seed, so the exact numbers are part of the save format. These were
// worked out by a separate implementation of splitmix64 seeding and xoshiro256**.
TEST(Random, KnownSequencesForFixedSeeds) {
    struct Case {
        std::uint64_t seed;
        std::array<std::uint64_t, 4> first;
    };
    constexpr Case cases[] = {
        {0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL, 0x6aa594f1262d2d2cULL}},
        {1, {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL, 0x642e1c7bc266a3a7ULL}},
        {0x0123456789abcdefULL,
         {0xa2c2a42038d4ec3dULL, 0x05fc25d0738e7b0fULL, 0x625e7bff938e701eULL, 0x1ba4ddc6fe2b5726ULL}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (std::uint64_t expected : c.first) EXPECT_EQ(random.next(), expected) << "seed " << c.seed;
    }
}

TEST(Random, KnownRealsAndRanges) {
    Random reals(7);
    // Hex float literals give the bits of a double exactly, so plain equality works here; the
    // first is about 0.70.
    EXPECT_EQ(reals.real(1.0), 0x1.66b1f5ee9df2ep-1);
    EXPECT_EQ(reals.real(1.0), 0x1.1d70f6593d20ap-2);
    EXPECT_EQ(reals.real(1.0), 0x1.ade3a6932a58fp-1);

    Random dice(42);
    constexpr int expected_dice[] = {1, 3, 5, 6, 6, 5, 5, 6, 5, 4, 5, 2};
    for (int expected : expected_dice) EXPECT_EQ(dice.range(1, 6), expected);

    // Same seed as the dice, and the results sit at matching places in their spans: -832274 is
    // about 8% of the way up, where six faces give 1, and 849386 about 92%, where they give 6.
    Random wide(42);
    constexpr int expected_wide[] = {-832274, -242040, 360087, 849386};
    for (int expected : expected_wide) EXPECT_EQ(wide.range(-1000000, 1000000), expected);
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(12345);
    Random b(12345);
    EXPECT_EQ(draws(a, 1000), draws(b, 1000));

    Random c(12345);
    const auto first = draws(c, 50);
    // An extra draw puts the generator at an odd position, so the match below needs set_seed to
    // reset the whole state.
    c.next();
    c.set_seed(12345);
    EXPECT_EQ(c.seed(), 12345u);
    EXPECT_EQ(draws(c, 50), first);
}

TEST(Random, DistinctSeedsGiveDistinctSequences) {
    constexpr std::uint64_t seeds[] = {0, 1, 2, 3, 42, 1000, 0x8000000000000000ULL, 0xffffffffffffffffULL,
                                       0x9e3779b97f4a7c15ULL};
    std::set<std::vector<std::uint64_t>> sequences;
    std::set<std::uint64_t> first_draws;
    for (std::uint64_t seed : seeds) {
        Random random(seed);
        const auto sequence = draws(random, 8);
        // Kept apart from the full sequences, since two sequences could share a first draw and
        // still differ later.
        first_draws.insert(sequence.front());
        sequences.insert(sequence);
    }
    // Sets drop duplicates, so two seeds with equal output would leave fewer than nine entries.
    EXPECT_EQ(sequences.size(), std::size(seeds));
    EXPECT_EQ(first_draws.size(), std::size(seeds));
}

TEST(Random, RealStaysBelowItsBound) {
    // Powers of two and awkward values alike: the product must never round up to n.
    constexpr double bounds[] = {1.0, 0.1, 3.0, 720.0, 1280.0, 1e-300, 1e300};
    Random random(99);
    for (double n : bounds) {
        // Both start at the wrong end, so that real draws must pull them to within 1% of the
        // bounds.
        double low = n;
        double high = 0.0;
        for (int i = 0; i < 20000; ++i) {
            const double x = random.real(n);
            ASSERT_GE(x, 0.0) << "n " << n;
            ASSERT_LT(x, n) << "n " << n;
            low = std::min(low, x);
            high = std::max(high, x);
        }
        EXPECT_LT(low, n * 0.01) << "n " << n;
        EXPECT_GT(high, n * 0.99) << "n " << n;
    }
    // A zero bound is the exception to staying strictly below n: the result is 0 itself.
    EXPECT_EQ(random.real(0.0), 0.0);

    Random shifted(5);
    for (int i = 0; i < 1000; ++i) {
        const double x = shifted.real_range(-2.0, 3.0);
        ASSERT_GE(x, -2.0);
        ASSERT_LT(x, 3.0);
    }
}

TEST(Random, RangeHitsBothEndsAndStaysInside) {
    struct Case {
        int a;
        int b;
    };
    // {3, -3} gives its ends in reverse, and must cover the same seven values as {-3, 3}.
    constexpr Case cases[] = {{0, 1}, {1, 6}, {-3, 3}, {3, -3}, {-10, -5}, {0, 99}};
    Random random(2024);
    for (const Case& c : cases) {
        const int low = std::min(c.a, c.b);
        const int high = std::max(c.a, c.b);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int x = random.range(c.a, c.b);
            ASSERT_GE(x, low) << c.a << ".." << c.b;
            ASSERT_LE(x, high) << c.a << ".." << c.b;
            seen.insert(x);
        }
        // Both ends count: -3 to 3 needs 3 - (-3) + 1 = 7 different values. The widest case has
        // 100, about 200 draws for each.
        EXPECT_EQ(static_cast<int>(seen.size()), high - low + 1) << c.a << ".." << c.b;
    }
    EXPECT_EQ(random.range(7, 7), 7);
    EXPECT_EQ(random.integer(0), 0);
}

TEST(Random, ExtremeRangesDoNotOverflow) {
    Random random(31337);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This span holds 2^32 values, one more than a 32-bit unsigned integer can count.
        const int x = random.range(INT_MIN, INT_MAX);
        negative |= x < 0;
        positive |= x > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);

    std::set<int> top;
    std::set<int> bottom;
    for (int i = 0; i < 1000; ++i) {
        // Two-value ranges at the limits of int: the exact sets below need both values to turn up
        // and nothing else.
        top.insert(random.range(INT_MAX - 1, INT_MAX));
        bottom.insert(random.range(INT_MIN, INT_MIN + 1));
    }
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(bottom, (std::set<int>{INT_MIN, INT_MIN + 1}));
}

TEST(Random, RangeIsEvenlySpread) {
    // A plain modulo of a biased draw, or an off-by-one at either end, skews these counts.
    // The seed is fixed, so the check is exact and never flaky.
    constexpr int faces = 10;
    constexpr int rolls = 100000;
    Random random(77);
    std::array<int, faces> counts{};
    for (int i = 0; i < rolls; ++i) ++counts[random.range(0, faces - 1)];
    double chi_square = 0.0;
    constexpr double expected = static_cast<double>(rolls) / faces;
    // Each face is expected 10000 times, so a count of 10100 adds 100 * 100 / 10000 = 1 to the
    // sum.
    for (int count : counts) chi_square += (count - expected) * (count - expected) / expected;
    // 9 degrees of freedom: 27.88 is the 0.1% tail.
    EXPECT_LT(chi_square, 27.88);
}

}  // namespace
