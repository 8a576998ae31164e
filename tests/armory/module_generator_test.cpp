/*
 * Checks how modules are rolled, described, priced and rated. finish_module turns given draws into
 * a finished record without randomness, so its results can be compared with worked numbers.
 * roll_module_with takes its draws from a script that also logs the bound asked for each time,
 * which pins the order and range of the draws. roll_module runs on a seeded generator, and its
 * records are checked against the ranges for their level and passed through finish_module again to
 * confirm the price.
 */
#include "armory/module_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "armory/scripted_draws.h"
#include "armory/weapon_generator.h"
#include "platform/random.h"

namespace {

using armory::ModuleDraw;
using armory_test::ScriptedDraws;

// These are the kind numbers stored in spc, where 0 marks an empty position. A scripted draw is
// one lower than its kind: a draw of 2 gives kind 3.
constexpr int hit_points = 1, energy_rec = 3, shield = 4, hp_rec = 9, rage_cooldown = 10;

// The prices fit value times unit cost, times a factor for each filled position, times a level
// factor. 12 hit points at level 1 give 12 × 20 × 1.5 × 1.1 = 396. With two specials both position
// factors apply to the sum: (2 × 60 + 1 × 100) × 1.5 × 2 × 1.1 = 726.
TEST(ModuleGenerator, WorkedPricesTextsAndRarities) {
    struct Case {
        const char* what;
        int level;
        ModuleDraw drawn;
        int price, rare;
    };
    const Case cases[] = {
        {"12 hit points", 1, {.spc = {hit_points}, .spc_mod = {12}}, 396, 2},
        {"energy recover 1.00", 1, {.spc = {energy_rec}, .spc_mod = {1}}, 165, 1},
        {"12 hit points and 6 shield", 1, {.spc = {hit_points, shield}, .spc_mod = {12, 6}}, 1287, 5},
        {"2 HP regeneration and energy recover 1.00", 1, {.spc = {hp_rec, energy_rec}, .spc_mod = {2, 1}}, 726, 4},
        {"level-10 89 hit points", 10, {.spc = {hit_points}, .spc_mod = {89}}, 5340, 1},
        {"rage cooldown 4.50: 445.5 to the even 446", 1, {.spc = {rage_cooldown}, .spc_mod = {4.5}}, 446, 2},
    };
    for (const Case& c : cases) {
        const shared::ChipRecord m = armory::finish_module(c.drawn, c.level);
        EXPECT_EQ(m.sell, c.price) << c.what;
        EXPECT_EQ(m.rare, c.rare) << c.what;
    }
    // Rarity is measured against this maximum and not by the bare price. At level 1, 396 is about
    // 46% of 860.625 and rates 2, while at level 10 the far higher 5340 is about 33% of 16301.25
    // and rates 1.
    EXPECT_NEAR(armory::module_price_max(1), 860.625, 1e-9);
    EXPECT_NEAR(armory::module_price_max(10), 16301.25, 1e-9);

    // A fractional value is printed with two decimals and a whole one with none, so the text of
    // 1.2345 cannot be read back as the stored value.
    const shared::ChipRecord rage = armory::finish_module({.spc = {rage_cooldown, energy_rec}, .spc_mod = {4.5, 1.2345}}, 1);
    EXPECT_EQ(rage.desc[0], "-Rage- cooldown reduced by 4.50%");
    EXPECT_EQ(rage.desc[1], "+1.23 Energy Recover");
    EXPECT_EQ(rage.desc[2], "");
    EXPECT_EQ(rage.spc_mod[1], 1.2345);  // stored unrounded
    EXPECT_EQ(armory::module_special_text(hit_points, 7), "7 Bonus Hit Points");
}

// Level 9 with c = 0: four specials, the first level where a fourth can come. Kinds already
// given are drawn again until a new one comes up.
TEST(ModuleGenerator, ScriptedRollRedrawsRepeatedKinds) {
    ScriptedDraws draws({5, 8, 0,  // class, bonus, count roll
                         2, 4.0,   // position 1: kind 3, u(9) = 4
                         2, 0, 10, // position 2: kind 3 again, then kind 1, i(54) = 10
                         2, 0, 9, 1,  // position 3: kinds 3 and 1 again, then kind 10, u(9) = 1
                         8, 3.5});    // position 4: kind 9, u(9) / 2 = 1.75 rounded down
    const shared::ChipRecord m = armory::roll_module_with(9, draws.source());
    // Together with the bounds below this shows that the roll made exactly these draws. A repeated
    // kind costs one extra draw from the same 10 kinds and no parameter draw.
    EXPECT_TRUE(draws.all_used());
    EXPECT_EQ(draws.bounds(), (std::vector<double>{6, 9, 101, 10, 9, 10, 10, 54, 10, 10, 10, 9, 10, 9}));
    EXPECT_EQ(m.cls, 6);
    // The bonus is 5 plus the draw: 5 + 8 = 13, the highest at level 9.
    EXPECT_EQ(m.class_mod, 13);
    EXPECT_EQ(m.class_txt, "+13% AutoGun damage");
    EXPECT_EQ(m.spc, (std::array<int, 4>{energy_rec, hit_points, rage_cooldown, hp_rec}));
    // By position: 1 + 4 / 2 = 3; 10 + 2 × 9 + 10 = 38; 4 + 9 / 2 + 1 / 2 = 9; and 1 + 9 + 1 = 11,
    // where the last 1 is 1.75 rounded down.
    EXPECT_EQ(m.spc_mod, (std::array<double, 4>{3, 38, 9, 11}));
    EXPECT_EQ(m.desc, (std::array<std::string, 4>{"+3 Energy Recover", "38 Bonus Hit Points",
                                                  "-Rage- cooldown reduced by 9%", "+11 HP Regeneration"}));
    // The factors go with the position, not the kind: hit points take 2 here in second place but
    // 1.5 when they stand first. Their product is the 6.75 below.
    EXPECT_EQ(armory::module_cost_factors(m.spc), (std::array<double, 4>{1.5, 2, 1.5, 1.5}));
    // (300 + 760 + 540 + 660) × 6.75 × 1.9 = 28984.5, to the even 28984
    EXPECT_EQ(m.sell, 28984);
    EXPECT_EQ(m.rare, 5);
}

// A lower roll gives more specials. The cases sit on both sides of a border: at level 1 a roll of
// 8 gives three and 9 gives two, then 20 gives two and 21 gives one.
TEST(ModuleGenerator, CountRollDecidesHowManySpecials) {
    struct Case {
        int level;
        double c;
        int specials;
    };
    const Case cases[] = {
        {1, 20, 2}, {1, 21, 1}, {1, 8, 3}, {1, 9, 2}, {1, 0, 3}, {1, 100, 1},
        {9, 0, 4},  {9, 1, 3},  {50, 20, 4}, {50, 21, 3}, {50, 44, 2}, {50, 45, 1},
    };
    for (const Case& c : cases) {
        // Class and bonus are drawn before the count roll, so two zeros must stand in front of it.
        std::vector<double> script = {0, 0, c.c};
        // kinds 1, 2 and 4 (whole parameters) and 6, each with its parameter draw
        const double kind_draws[] = {0, 1, 3, 5};
        // The kinds differ, so no redraw happens and each special uses exactly two draws. A roll
        // with too few specials would leave part of the script unused.
        for (int i = 0; i < c.specials; ++i) {
            script.push_back(kind_draws[i]);
            script.push_back(0);
        }
        ScriptedDraws draws(script);
        const shared::ChipRecord m = armory::roll_module_with(c.level, draws.source());
        EXPECT_TRUE(draws.all_used()) << "level " << c.level << " c " << c.c;
        const auto count = std::count_if(m.spc.begin(), m.spc.end(), [](int k) { return k != 0; });
        EXPECT_EQ(count, c.specials) << "level " << c.level << " c " << c.c;
    }
}

TEST(ModuleGenerator, EveryRollKeepsTheModuleRules) {
    // The fixed seed makes the 10000 rolls the same on each run.
    platform::Random rng(3);
    std::set<double> level3_regeneration;
    for (int level = 1; level <= 50; ++level) {
        for (int i = 0; i < 200; ++i) {
            const shared::ChipRecord m = armory::roll_module(level, rng);
            ASSERT_TRUE(m.cls >= 1 && m.cls <= armory::class_pool(level));
            // Level 1 allows just 5, and level 9 allows 5 to 13.
            EXPECT_TRUE(m.class_mod >= 5 && m.class_mod <= level + 4);
            ASSERT_NE(m.spc[0], 0);
            std::set<int> kinds;
            // Set at the first empty position; a filled one after it then fails, which proves that
            // the specials are packed to the front.
            bool gap = false;
            for (std::size_t p = 0; p < 4; ++p) {
                if (m.spc[p] == 0) {
                    gap = true;
                    EXPECT_EQ(m.desc[p], "");
                    EXPECT_EQ(m.spc_mod[p], 0);
                    continue;
                }
                EXPECT_FALSE(gap) << "specials fill the positions from the first";
                EXPECT_TRUE(kinds.insert(m.spc[p]).second) << "kind " << m.spc[p] << " twice";
                EXPECT_FALSE(m.desc[p].empty());
                const double v = m.spc_mod[p];
                switch (m.spc[p]) {
                    // At level 9 this is 28 to 81, which matches the base of 28 and the bound of
                    // 54 in the scripted roll.
                    case 1: EXPECT_TRUE(v >= 10 + 2 * level && v <= 9 + 8 * level) << v; break;
                    case 3: EXPECT_TRUE(v >= 1 && v < 1 + level / 2.0) << v; break;
                    case 9:
                        EXPECT_EQ(v, std::floor(v));
                        EXPECT_TRUE(v >= 1 + level && v <= level + std::ceil(level / 2.0)) << v;
                        // At level 3 the formula leaves just 4 and 5. Collecting them shows that
                        // both ends are really reached, which a range check alone cannot.
                        if (level == 3) level3_regeneration.insert(v);
                        break;
                    case 10: EXPECT_TRUE(v >= 4 + level / 2.0 && v < 4 + level) << v; break;
                    default: break;
                }
            }
            if (level < 9) {
                EXPECT_EQ(m.spc[3], 0);
            }
            // Rebuilds the draw from the finished record. The price comes out the same only
            // because spc_mod is kept unrounded; a value cut to two decimals could give another
            // price.
            ModuleDraw again{.cls = m.cls, .class_mod = static_cast<int>(m.class_mod), .spc = m.spc, .spc_mod = m.spc_mod};
            EXPECT_EQ(armory::finish_module(again, level).sell, m.sell);
            EXPECT_EQ(m.rare, armory::module_rarity(static_cast<int>(m.sell), armory::module_price_max(level)));
        }
    }
    EXPECT_EQ(level3_regeneration, (std::set<double>{4, 5}));
}

// Class and bonus have one possible value each at this level, so the result does not depend on the
// seed.
TEST(ModuleGenerator, LevelOneIsAFivePercentPistolModule) {
    platform::Random rng(21);
    for (int i = 0; i < 300; ++i) {
        const shared::ChipRecord m = armory::roll_module(1, rng);
        ASSERT_EQ(m.cls, 1);
        ASSERT_EQ(m.class_mod, 5);
        EXPECT_EQ(m.class_txt, "+5% Pistol damage");
    }
}

TEST(ModuleGenerator, NamesByClass) {
    EXPECT_EQ(armory::module_name(8, false), "Laser Module");
    EXPECT_EQ(armory::module_name(12, false), "Electro Gun Module");
    // The flag shortens the name of class 12, the form the shop shows for an owned module.
    EXPECT_EQ(armory::module_name(12, true), "Electro Module");
    EXPECT_EQ(armory::module_name(13, true), "Blade Spray Module");
    EXPECT_EQ(armory::module_name(77, true), "Pistol Module");  // a class from an edited file
}

TEST(ModuleGenerator, LevelOutsideTheRangeIsClamped) {
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int, so the plain literal would give the list a second type.
    for (int level : {0, -4, -2147483647 - 1}) {
        ScriptedDraws draws({0, 0, 100, 0, 0});
        const shared::ChipRecord m = armory::roll_module_with(level, draws.source());
        // These are the bounds of level 1: one class, one bonus, and 6 steps for hit points where
        // level 9 has 54. The roll of 100 keeps it to one special, 10 + 2 × 1 + 0 = 12, priced
        // 396.
        EXPECT_EQ(draws.bounds(), (std::vector<double>{1, 1, 101, 10, 6}));
        EXPECT_EQ(m.spc_mod[0], 12);
        EXPECT_EQ(m.sell, 396);
    }
    EXPECT_EQ(armory::module_price_max(500), armory::module_price_max(50));
}

}  // namespace
