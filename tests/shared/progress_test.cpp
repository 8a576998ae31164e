// The rules of progress the mission and the screens share.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/progress.h"
#include "shared/values.h"

namespace {

// Each level costs 1.27 times the one before, starting from 2000, and the fraction is cut off:
// level 3 is 2000 × 1.27 × 1.27 = 3225.8, which gives 3225.
TEST(Progress, XpCurve) {
    EXPECT_EQ(shared::xp_next(1), 2000);
    EXPECT_EQ(shared::xp_next(2), 2540);
    EXPECT_EQ(shared::xp_next(3), 3225);
    EXPECT_EQ(shared::xp_next(50), std::floor(2000 * std::pow(1.27, 49)));
    EXPECT_EQ(shared::xp_next(51), shared::xp_next(50));  // no level beyond 50
    EXPECT_EQ(shared::xp_next(0), 2000);
}

TEST(Progress, WhatAMissionNumberDecides) {
    struct Case {
        int mission, mode, level, creature_level, page;
    };
    // In these cases the mode is the mission number modulo 4, the creature level is half the
    // number rounded down, and a page holds twelve missions, so 12 closes page 1 and 13 opens page
    // 2. The level is not simply half the number: 12 gives 6, but 48 gives 25.
    const Case cases[] = {{1, 1, 1, 0, 1},  {2, 2, 1, 1, 1},   {3, 3, 2, 1, 1},   {4, 0, 2, 2, 1},
                          {12, 0, 6, 6, 1}, {13, 1, 7, 6, 2},  {19, 3, 10, 9, 2}, {45, 1, 24, 22, 4},
                          {48, 0, 25, 24, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(shared::mission_mode(c.mission), c.mode) << c.mission;
        EXPECT_EQ(shared::mission_level(c.mission), c.level) << c.mission;
        EXPECT_EQ(shared::creature_level(c.mission), c.creature_level) << c.mission;
        EXPECT_EQ(shared::mission_page(c.mission), c.page) << c.mission;
    }
}

TEST(Progress, KillTiers) {
    struct Case {
        double kills;
        int tier;
    };
    // Every threshold stands beside the count just below it, so a tier that starts one kill early
    // or late fails. A negative count falls in tier 0.
    const Case cases[] = {{0, 0},   {9, 0},    {10, 1},   {24, 1},   {25, 2},    {49, 2},    {50, 3},  {99, 3},
                          {100, 4}, {249, 4},  {250, 5},  {499, 5},  {500, 6},   {999, 6},   {1000, 7}, {1999, 7},
                          {2000, 8}, {-3, 0}};
    for (const Case& c : cases) EXPECT_EQ(shared::achievment(c.kills), c.tier) << c.kills;
}

TEST(Progress, BossMissions) {
    for (int m = 1; m <= 48; ++m) {
        const auto b = shared::mission_bosses(m);
        // A boss comes exactly on the missions whose mode is 0.
        EXPECT_EQ(b.c_boss != 0, m % 4 == 0) << m;
    }
    EXPECT_EQ(shared::mission_bosses(8).instances, 5);
    EXPECT_EQ(shared::mission_bosses(24).c_boss, shared::boss_index::drakon);
    EXPECT_EQ(shared::mission_bosses(24).c_boss2, shared::boss_index::bully);
    EXPECT_EQ(shared::mission_bosses(24).boss_ach_t, 0);
    EXPECT_EQ(shared::mission_bosses(48).c_boss2, shared::boss_index::wyvern);
    EXPECT_EQ(shared::mission_bosses(44).boss_ach_t, shared::boss_index::devourer);
}

TEST(Progress, CreatureListsHoldOneToThreeKinds) {
    int counts[4] = {};
    for (int m = 1; m <= 48; ++m) {
        const auto kinds = shared::mission_creatures(m);
        ASSERT_GE(kinds.size(), 1u);
        // Has to stop the test, because the size indexes counts, whose last slot is 3.
        ASSERT_LE(kinds.size(), 3u);
        ++counts[kinds.size()];
        for (int k : kinds) EXPECT_TRUE(k >= 1 && k <= 14) << m;
    }
    // The three totals add up to the 48 missions, so moving a mission to another list length
    // changes two of them.
    EXPECT_EQ(counts[1], 14);
    EXPECT_EQ(counts[2], 27);
    EXPECT_EQ(counts[3], 7);
    EXPECT_EQ(shared::mission_creatures(9)[2], shared::creature_type::mechflyer);
    EXPECT_TRUE(shared::mission_creatures(0).empty());
    EXPECT_TRUE(shared::mission_creatures(49).empty());
}

TEST(Values, ExactRounding) {
    // The decimal value is 27, but double arithmetic may land a hair below it, where a plain floor
    // would give 26.
    EXPECT_EQ(shared::floor_exact(20 * (1 + 0.05 * 3 + 0.2)), 27);
    EXPECT_EQ(shared::floor_exact(26.99), 26);
    EXPECT_EQ(shared::floor_exact(-0.5), -1);
    // Halves go up here; rounding half to even would give 2.
    EXPECT_EQ(shared::round_nearest(2.5), 3);
    EXPECT_EQ(shared::round_nearest(1.0 / 1.9 * 1.9 * 2.5), 3);
    // Values beyond the int range stop at its ends, and a NaN becomes 0.
    EXPECT_EQ(shared::to_int(1e300), 2147483647);
    EXPECT_EQ(shared::to_int(-1e300), -2147483647 - 1);
    EXPECT_EQ(shared::to_int(std::nan("")), 0);
    EXPECT_EQ(shared::ammo_type::capacity(0, 10), 450);
    EXPECT_EQ(shared::ammo_type::capacity(7, 0), 25);
}

}  // namespace
