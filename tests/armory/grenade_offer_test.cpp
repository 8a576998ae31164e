/*
 * Checks the grenade offer: price by level, the sale value and upgrade cost derived from it, the
 * stats and text of the six classes, and the one random draw that picks the class. Most cases call
 * the pure functions with fixed numbers; the roll is tested once with a scripted draw and once
 * with a seeded generator.
 */
#include "armory/grenade_offer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "armory/scripted_draws.h"
#include "platform/random.h"

namespace {

using shared::GrenadeRecord;
using armory_test::ScriptedDraws;

TEST(GrenadeOffer, PricesSellValuesAndUpgradesByLevel) {
    struct Case {
        int level, price, sell, upgrade;
    };
    // Each step works from the rounded result before it. At level 2 the price 3375 gives 421.875,
    // stored as 422, and the upgrade is 0.8 × 422 = 337.6, charged as 338.
    const Case cases[] = {
        {1, 2362, 295, 236},    // 2362.5 and 295.25 rounded, halves to even
        {2, 3375, 422, 338},    // 421.875; 337.6
        {3, 4538, 567, 454},    // 4537.5; 567.25; 453.6
        {5, 7312, 914, 731},    // 7312.5; 914; 731.2
        {50, 228375, 28547, 22838},  // 28546.875; 22837.6
    };
    for (const Case& c : cases) {
        EXPECT_EQ(armory::grenade_price(c.level), c.price) << "level " << c.level;
        EXPECT_EQ(armory::grenade_sell_value(c.price), c.sell) << "level " << c.level;
        EXPECT_EQ(armory::grenade_upgrade_cost(c.sell), c.upgrade) << "level " << c.level;
    }
    EXPECT_EQ(armory::grenade_upgrade_cost(200), 160);  // the starter grenade
    EXPECT_EQ(armory::grenade_sell_value(3964), 496);  // 495.5 to the even 496
    EXPECT_EQ(armory::grenade_sell_value(3972), 496);  // 496.5 to the even 496
}

TEST(GrenadeOffer, EachClassAtLevelOne) {
    struct Case {
        int cls;
        double dmg, radius, class_mod;
        const char* desc;
    };
    const Case cases[] = {
        {1, 116, 200, 0, "Standart explosion"},
        {2, 46, 180, 1.1, "Stun enemies for 1.10 seconds"},  // 46.4
        {3, 70, 180, 26, "26% increased knockback"},         // 69.6
        {4, 46, 250, 0, "Pulls enemies to explosion center"},
        {5, 70, 240, 27, "Slow enemies by 27% for 3.5 seconds"},
        {6, 145, 217, 7, "Deals High damage in an increased area"},
    };
    for (const Case& c : cases) {
        const GrenadeRecord g = armory::grenade_offer_of(c.cls, 1);
        EXPECT_EQ(g.dmg, c.dmg) << c.cls;
        EXPECT_EQ(g.radius, c.radius) << c.cls;
        EXPECT_DOUBLE_EQ(g.class_mod, c.class_mod) << c.cls;
        EXPECT_EQ(g.desc1, c.desc) << c.cls;
        // The price depends on the level alone, so the six classes cost the same.
        EXPECT_EQ(g.sell, 2362) << c.cls;
    }
    // Whole seconds are written without decimals, others with two: 2 at level 10, 2.50 at level
    // 15.
    EXPECT_EQ(armory::grenade_offer_of(2, 10).desc1, "Stun enemies for 2 seconds");
    EXPECT_EQ(armory::grenade_offer_of(2, 15).desc1, "Stun enemies for 2.50 seconds");
    EXPECT_EQ(armory::grenade_offer_of(6, 20).radius, 255);
}

TEST(GrenadeOffer, OneDrawPicksTheClass) {
    // The draw is cut to 5 and counted from 1, giving class 6. The bound of 6 keeps the result
    // within the classes.
    ScriptedDraws draws({5.9});
    const GrenadeRecord g = armory::roll_grenade_offer_with(3, draws.source());
    EXPECT_EQ(draws.bounds(), (std::vector<double>{6}));
    EXPECT_EQ(g.cls, 6);
    EXPECT_EQ(g.sell, 4538);

    platform::Random rng(9);
    std::set<int> classes;
    for (int i = 0; i < 300; ++i) {
        const GrenadeRecord offer = armory::roll_grenade_offer(5, rng);
        classes.insert(offer.cls);
        EXPECT_EQ(offer.sell, 7312);
    }
    EXPECT_EQ(classes, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(GrenadeOffer, LevelAndClassOutsideTheRangeAreClamped) {
    EXPECT_EQ(armory::grenade_price(0), 2362);
    // The lowest int counts as level 1 and the highest as level 50, so the clamp must come before
    // any arithmetic that could overflow.
    EXPECT_EQ(armory::grenade_price(-2147483647 - 1), 2362);
    EXPECT_EQ(armory::grenade_price(2147483647), 228375);
    EXPECT_EQ(armory::grenade_offer_of(0, 1).cls, 1);
    EXPECT_EQ(armory::grenade_offer_of(40, 1).cls, 6);
}

}  // namespace
