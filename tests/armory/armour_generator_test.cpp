/*
 * Pins down how an armour record is generated: which draws are taken, how they become stats, and
 * how price and rarity follow. finish_armour turns values already drawn into a stored record, so
 * its tests feed it fixed numbers. roll_armour_with takes its draws from a ScriptedDraws source,
 * which also records the bound asked for at each draw. Draw order is therefore part of the
 * contract: a new or swapped draw shifts later scripted values onto other stats. A seeded sweep
 * over levels 1 to 50 checks the ranges, and the last test covers input outside them.
 */
#include "armory/armour_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "armory/scripted_draws.h"
#include "platform/random.h"

namespace {

using armory::ArmourDraw;
using armory::Roll;
using armory_test::ScriptedDraws;

// Class codes as the records store them. They also index armour_classes, and a class draw of 0
// gives code 1.
constexpr int combat = 1, tesla = 2, metal = 3, power = 4;

TEST(ArmourGenerator, WorkedPricesAndRarities) {
    struct Case {
        const char* what;
        int level;
        ArmourDraw drawn;
        double hp, energy, shield;  // stored
        int first_price, first_rare, restock_price, restock_rare;
    };
    // The second row costs more than the level-1 maximum checked below: 11558 against 8989.344.
    // Six times that ratio is about 7.7, past the last threshold, so the rarity stays at its top
    // value, 5.
    const Case cases[] = {
        {"level-1 Combat at the bottom of every range", 1,
         {.cls = combat, .hp = 110, .energy = 63, .energy_reg = 1, .shield = 27, .shield_reg = 1, .shen = 2.5},
         110, 63, 27, 3965, 1, 4461, 1},
        {"level-1 Combat at the top, with a special", 1,
         {.cls = combat, .hp = 125, .energy = 70, .energy_reg = 1.5, .shield = 33, .shield_reg = 1, .shen = 1,
          .spc1 = 3},
         125, 70, 33, 11558, 5, 13003, 5},
        // 130 × 0.75 = 97.5 goes to the even 98.
        {"level-10 Metal", 10,
         {.cls = metal, .hp = 280, .energy = 130, .energy_reg = 6, .shield = 80, .shield_reg = 3.5, .shen = 1.5},
         420, 98, 60, 13944, 1, 31374, 2},
    };
    for (const Case& c : cases) {
        const shared::ArmorRecord first = armory::finish_armour(c.drawn, c.level, Roll::first_stock);
        const shared::ArmorRecord restock = armory::finish_armour(c.drawn, c.level, Roll::restock);
        // The kind of roll changes price and rarity but must leave the stored stats alone, so both
        // records are held to the same three numbers.
        for (const shared::ArmorRecord* a : {&first, &restock}) {
            EXPECT_EQ(a->hp, c.hp) << c.what;
            EXPECT_EQ(a->energy, c.energy) << c.what;
            EXPECT_EQ(a->shield, c.shield) << c.what;
        }
        EXPECT_EQ(first.sell, c.first_price) << c.what;
        EXPECT_EQ(first.rare, c.first_rare) << c.what;
        EXPECT_EQ(restock.sell, c.restock_price) << c.what;
        EXPECT_EQ(restock.rare, c.restock_rare) << c.what;
    }
    EXPECT_NEAR(armory::armour_price_max(1, Roll::first_stock), 8989.344, 1e-6);
    EXPECT_NEAR(armory::armour_price_max(1, Roll::restock), 10273.536, 1e-6);
}

TEST(ArmourGenerator, ClassFactorsRoundHalvesToEven) {
    struct Case {
        int cls;
        double hp, energy, shield, stored_hp, stored_energy, stored_shield;
    };
    // The Tesla health is the delicate one. The product lies a hair above the half, so rounding
    // the raw double to the nearest whole number would give 127; the stored 126 needs it treated
    // as an exact half that goes to even.
    const Case cases[] = {
        {metal, 111, 70, 30, 166, 52, 22},    // 166.5, 52.5, 22.5
        {tesla, 115, 65, 27, 126, 39, 40},    // 115 × 1.1 reads 126.50000000000001; 40.5
        {power, 110, 63, 29, 82, 88, 22},     // 82.5, 88.2, 21.75
        {combat, 117, 67, 31, 117, 67, 31},
    };
    for (const Case& c : cases) {
        const shared::ArmorRecord a = armory::finish_armour(
            {.cls = c.cls, .hp = c.hp, .energy = c.energy, .energy_reg = 1, .shield = c.shield, .shield_reg = 1,
             .shen = 2},
            1, Roll::restock);
        EXPECT_EQ(a.hp, c.stored_hp) << armory::armour_classes[c.cls].name;
        EXPECT_EQ(a.energy, c.stored_energy) << armory::armour_classes[c.cls].name;
        EXPECT_EQ(a.shield, c.stored_shield) << armory::armour_classes[c.cls].name;
    }
}

// class, health, energy, energy regeneration, shield, shield regeneration, shen, special roll,
// then the special's code and, for code 1, its parameter.
TEST(ArmourGenerator, ScriptedRollTakesItsDrawsInOrder) {
    // Worked at level 1: class draw 2 gives code 3, health is 110 + 15 = 125, energy 63 + 7 = 70
    // and shield 27 + 6 = 33, each before the class factor. The eighth draw, 18, is the highest
    // that still brings a special at this level.
    ScriptedDraws draws({2, 15, 7, 1, 6, 0, 15, 18, 0, 11.2});
    const shared::ArmorRecord a = armory::roll_armour_with(1, Roll::restock, draws.source());
    EXPECT_TRUE(draws.all_used());
    // The bounds prove which draw is which. Values alone could still match if two draws with
    // similar scripted numbers changed places.
    EXPECT_EQ(draws.bounds(), (std::vector<double>{4, 16, 8, 2, 7, 1, 16, 100, 7, 11 + 1 / 3.0}));
    EXPECT_EQ(a.cls, metal);
    EXPECT_EQ(a.hp, 188);      // 125 × 1.5 = 187.5
    EXPECT_EQ(a.energy, 52);   // 70 × 0.75 = 52.5
    EXPECT_EQ(a.shield, 25);   // 33 × 0.75 = 24.75
    EXPECT_EQ(a.energy_reg, 1.5);
    EXPECT_EQ(a.shield_reg, 1);
    EXPECT_DOUBLE_EQ(a.shen, 2.5);
    EXPECT_EQ(a.spc1, 1);
    EXPECT_EQ(a.spc1_mod, 21);  // the top of 10 + I(11 + 1/3)
    EXPECT_EQ(a.desc1, "-Rage- cooldown reduced by %21");
}

TEST(ArmourGenerator, SpecialChanceAndTextByRoll) {
    struct Case {
        int level;
        Roll roll;
        double r;
        bool special;
    };
    // The rows sit on both sides of the cutoff. On restock the last winning draw moves from 18 at
    // level 1 to 19 at level 5 and 30 at level 50; at first stock it is 98 at level 1 and 99 by
    // level 5.
    const Case cases[] = {
        {1, Roll::first_stock, 98, true}, {1, Roll::first_stock, 99, false}, {5, Roll::first_stock, 99, true},
        {1, Roll::restock, 18, true},     {1, Roll::restock, 19, false},     {5, Roll::restock, 19, true},
        {5, Roll::restock, 20, false},    {50, Roll::restock, 30, true},     {50, Roll::restock, 31, false},
    };
    for (const Case& c : cases) {
        // Seven zeros put the class and stats at their lowest, and the eighth value decides the
        // special. The two extra draws are scripted for a special alone, so all_used also shows
        // that the code and parameter were really consumed.
        std::vector<double> script = {0, 0, 0, 0, 0, 0, 0, c.r};
        if (c.special) script.insert(script.end(), {0, 5});  // code 1 and its parameter
        ScriptedDraws draws(script);
        const shared::ArmorRecord a = armory::roll_armour_with(c.level, c.roll, draws.source());
        EXPECT_TRUE(draws.all_used()) << "level " << c.level << " R " << c.r;
        EXPECT_EQ(a.spc1 != 0, c.special) << "level " << c.level << " R " << c.r;
        if (!c.special) {
            EXPECT_EQ(a.desc1, "");
            EXPECT_EQ(a.spc1_mod, 0);
            continue;
        }
        EXPECT_EQ(a.spc1_mod, 15);
        // Code 1 has two texts, picked by the kind of roll, while the parameter is worked out the
        // same way: 10 + 5 = 15.
        EXPECT_EQ(a.desc1, c.roll == Roll::first_stock ? "-Hurry- cooldown reduced by %15"
                                                       : "-Rage- cooldown reduced by %15");
    }
    // Specials 2..7 have no parameter, so no draw follows the code.
    ScriptedDraws greed({0, 0, 0, 0, 0, 0, 0, 0, 2});
    // The ninth draw is 2, which gives code 3.
    const shared::ArmorRecord a = armory::roll_armour_with(1, Roll::restock, greed.source());
    EXPECT_TRUE(greed.all_used());
    EXPECT_EQ(a.spc1, 3);
    EXPECT_EQ(a.spc1_mod, 0);
    EXPECT_EQ(a.desc1, "10% extra bounty");
    EXPECT_EQ(std::string(armory::armour_classes[a.cls].name) + std::string(armory::armour_specials[a.spc1].suffix),
              "Combat Armor of Greed");
}

TEST(ArmourGenerator, RarityThresholdsAreStrict) {
    struct Case {
        int price;
        int rare;
    };
    // q = price / 60 × 6
    const Case cases[] = {{32, 1}, {33, 2}, {39, 2}, {40, 3}, {46, 3}, {47, 4}, {53, 4}, {54, 5}};
    // At price 39, q is 3.9 and the rarity is still 2; at 40 it is 4.0 and becomes 3. Likewise 32
    // gives exactly 3.2 and stays at 1, so reaching a threshold is not enough, it must be passed.
    for (const Case& c : cases) EXPECT_EQ(armory::armour_rarity(c.price, 60), c.rare) << c.price;
}

TEST(ArmourGenerator, EveryRollStaysInItsRanges) {
    platform::Random rng(11);
    for (int level = 1; level <= 50; ++level) {
        for (Roll roll : {Roll::first_stock, Roll::restock}) {
            int specials = 0;
            for (int i = 0; i < 100; ++i) {
                const shared::ArmorRecord a = armory::roll_armour(level, roll, rng);
                ASSERT_TRUE(a.cls >= 1 && a.cls <= 4);
                const armory::ArmourClass& c = armory::armour_classes[a.cls];
                // The margin of 1 covers the two ways of rounding. For Power at level 1, 0.75 ×
                // 110 is 82.5: std::round gives 83, while the record holds the even 82.
                EXPECT_GE(a.hp, std::round(c.hp * (100 + 10 * level)) - 1);
                EXPECT_LE(a.hp, std::round(c.hp * (100 + 26 * level)) + 1);
                EXPECT_EQ(a.hp, std::floor(a.hp));
                EXPECT_EQ(a.energy, std::floor(a.energy));
                EXPECT_EQ(a.shield, std::floor(a.shield));
                EXPECT_TRUE(a.energy_reg >= 1 && a.energy_reg <= level + 0.5);
                EXPECT_TRUE(a.shield_reg >= 1 && a.shield_reg <= (level + 1) / 2.0);
                EXPECT_TRUE(a.shen >= 1 && a.shen <= 2.5 + 1e-9);
                EXPECT_EQ(a.desc1.empty(), a.spc1 == 0);
                if (a.spc1 == 1) {
                    EXPECT_TRUE(a.spc1_mod >= 10 && a.spc1_mod < 21 + level / 3.0) << a.spc1_mod;
                }
                specials += a.spc1 != 0;
                EXPECT_GT(a.sell, 0);
                // Price and rarity must be reproducible from the finished record, that is from the
                // rounded stats and not from the raw draws.
                EXPECT_EQ(a.sell, armory::armour_price(a, level, roll));
                EXPECT_EQ(a.rare, armory::armour_rarity(static_cast<int>(a.sell), armory::armour_price_max(level, roll)));
            }
            if (roll == Roll::first_stock && level >= 5) {
                // From level 5 even the draw 99, the highest whole number below the bound of 100,
                // brings a special at first stock, so all 100 rolls must have one.
                EXPECT_EQ(specials, 100) << "level " << level;
            }
        }
    }
}

// The price divides by L / 2, so a level from an edited file must never reach it below 1.
TEST(ArmourGenerator, LevelOutsideTheRangeIsClamped) {
    const ArmourDraw drawn = {.cls = combat, .hp = 110, .energy = 63, .energy_reg = 1, .shield = 27,
                              .shield_reg = 1, .shen = 2.5};
    // The last value is the lowest int, spelt as a subtraction because 2147483648 does not fit an
    // int literal. Arithmetic on the level before the clamp could overflow here.
    for (int level : {0, -3, -2147483647 - 1}) {
        EXPECT_EQ(armory::finish_armour(drawn, level, Roll::first_stock).sell, 3965);
        ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 99});
        const shared::ArmorRecord a = armory::roll_armour_with(level, Roll::restock, draws.source());
        EXPECT_EQ(draws.bounds()[1], 16);  // 16L at level 1
        EXPECT_EQ(a.hp, 110);
    }
    EXPECT_EQ(armory::armour_price_max(99, Roll::restock), armory::armour_price_max(50, Roll::restock));
    // A class or special outside the tables keeps to them.
    const shared::ArmorRecord odd = armory::finish_armour({.cls = 9, .hp = 110, .energy = 63, .energy_reg = 1, .shield = 27,
                                                  .shield_reg = 1, .shen = 2.5, .spc1 = 12},
                                                 1, Roll::restock);
    // The two codes are handled differently: class 9 is pulled to the nearest valid class, 4, but
    // special 12 becomes 0, no special, and not the last one in the table.
    EXPECT_EQ(odd.cls, power);
    EXPECT_EQ(odd.spc1, 0);
}

}  // namespace
