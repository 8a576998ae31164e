/*
 * Checks the weapon generator from two sides. Scripted tests feed one roll a fixed list of draws
 * and compare the finished record and, in several of them, the bound asked for at each draw, so a
 * changed order or number of draws shows up. Seeded tests make thousands of rolls and check rules
 * that hold whatever was drawn. The price and rarity functions are also called on hand-made
 * records, then used to recompute the sell price and rarity of rolled weapons.
 */
#include "armory/weapon_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "armory/scripted_draws.h"
#include "platform/random.h"
#include "shared/values.h"

namespace {

using armory::Roll;
using armory_test::ScriptedDraws;
namespace wc = shared::weapon_class;
namespace ws = shared::weapon_special;

// Rolls one weapon from a script and fails when draws are left over, a sign that the roll took a
// shorter path than the test meant. The caller keeps the ScriptedDraws object and can read
// bounds() afterwards.
shared::WeaponRecord scripted(int level, Roll roll, ScriptedDraws& draws) {
    shared::WeaponRecord w = armory::roll_weapon_with(level, roll, draws.source());
    EXPECT_TRUE(draws.all_used()) << "the roll took fewer draws than scripted";
    return w;
}

TEST(WeaponGenerator, ClassPoolGrowsInPairsWithTheLevel) {
    struct Case {
        int level, pool;
    };
    // The rows sit on both sides of the steps: the pool goes from 3 at level 4 to 5 at level 5,
    // holds through 7 and becomes 6 at 8.
    const Case cases[] = {{1, 1},  {2, 1},  {3, 2},   {4, 3},   {5, 5},   {7, 5},   {8, 6},   {9, 6},  {10, 8},
                          {11, 8}, {12, 9}, {14, 9},  {15, 10}, {16, 12}, {17, 12}, {18, 13}, {50, 13}};
    for (const Case& c : cases) EXPECT_EQ(armory::class_pool(c.level), c.pool) << "level " << c.level;
}

// Level-1 Pistols of the design's price examples.
TEST(WeaponGenerator, PistolPricesAndRarities) {
    struct Case {
        double dmg, acc, rpm, reload, mag;
        int specials, price, rare;
    };
    // Against the reference of 8627.619, price / reference × 6 gives 1.22, 3.26 and 7.80 for the
    // three rows. The last price is above the reference, so weapon_rarity must accept a price over
    // price_max.
    const Case cases[] = {
        {31, 12, 100, 2.9, 5, 0, 1750, 1},  // 1750.47 before rounding
        {33, 8, 150, 2.2, 12, 1, 4692, 3},  // 4691.51
        {34, 4, 200, 1.5, 20, 2, 11216, 5},
    };
    const double price_max = armory::weapon_price_max(wc::pistol, 1, Roll::first_stock);
    EXPECT_NEAR(price_max, 8627.619, 0.001);
    for (const Case& c : cases) {
        shared::WeaponRecord w;
        w.cls = wc::pistol;
        w.dmg = c.dmg, w.acc = c.acc, w.rpm = c.rpm, w.reload = c.reload, w.mag = c.mag, w.rec = 2;
        // The scripted roll further down reaches the same 11216 with force, burst and a recoil of
        // 1.5, so at these stats neither the choice of codes nor the recoil moves the price.
        w.spc1 = c.specials >= 1 ? ws::stun : 0;
        w.spc2 = c.specials >= 2 ? ws::fire : 0;
        for (Roll roll : {Roll::first_stock, Roll::restock}) {
            const int price = armory::weapon_price(w, 1, roll);
            EXPECT_EQ(price, c.price) << c.dmg;
            EXPECT_EQ(armory::weapon_rarity(price, price_max), c.rare) << c.dmg;
        }
    }
}

TEST(WeaponGenerator, RarityThresholdsAreStrict) {
    // q = price / price_max × 6 exactly at 2.3, 3.2, 4.1 and 5 keeps the lower rarity.
    EXPECT_EQ(armory::weapon_rarity(23, 60), 1);
    EXPECT_EQ(armory::weapon_rarity(24, 60), 2);
    EXPECT_EQ(armory::weapon_rarity(32, 60), 2);
    EXPECT_EQ(armory::weapon_rarity(41, 60), 3);
    EXPECT_EQ(armory::weapon_rarity(50, 60), 4);
    EXPECT_EQ(armory::weapon_rarity(51, 60), 5);
    EXPECT_EQ(armory::weapon_rarity(100, 0), 1);  // a class outside the table has no reference price
}

// A whole level-1 roll, draw by draw: the best value of every range and two specials.
TEST(WeaponGenerator, ScriptedPistolTakesItsDrawsInOrder) {
    // Stats are a base plus the draw: damage 31 + 3, rpm 100 + 100, recoil 1 + 0.5, magazine 5 +
    // 15. Accuracy and reload draw 0 because their lowest values are the best. A special roll of 0
    // is low enough for two specials, so four more draws follow.
    ScriptedDraws draws({0, 3, 100, 0, 0.5, 0, 15, 0, 1, 3, 0, 1});
    const shared::WeaponRecord w = scripted(1, Roll::first_stock, draws);
    // class, dmg, rpm, acc, rec, reload, mag, special roll, first code, its parameter, second
    // code (among the three left), its parameter
    EXPECT_EQ(draws.bounds(), (std::vector<double>{1, 4, 101, 9, 2, 15, 16, 100, 4, 11, 3, 2}));
    EXPECT_EQ(w.cls, wc::pistol);
    EXPECT_EQ(w.dmg, 34);
    EXPECT_EQ(w.rpm, 200);
    EXPECT_EQ(w.acc, 4);
    EXPECT_EQ(w.rec, 1.5);
    EXPECT_EQ(w.reload, 1.5);
    EXPECT_EQ(w.mag, 20);
    // Code draw 1 picks force from the Pistol's four codes. Force then leaves the list, so the
    // second code is drawn below 3 and index 0 gives burst.
    EXPECT_EQ(w.spc1, ws::force);
    EXPECT_DOUBLE_EQ(w.spc1_mod, 0.03);
    // The percentage is 25 plus 250 times the parameter: 25 + 7.5 here, and 35 for 0.04 in the
    // next test. Whole results are printed without decimals.
    EXPECT_EQ(w.desc1, "Increases Knockback by 32.50%");
    EXPECT_EQ(w.spc2, ws::burst);
    EXPECT_EQ(w.spc2_mod, 2);
    EXPECT_EQ(w.desc2, "Multi Projectile x3");
    EXPECT_EQ(w.sell, 11216);
    EXPECT_EQ(w.rare, 5);
}

// Special texts by class and roll. Each script draws the class, the stats that class has, the
// special roll 0, then the codes and parameters.
TEST(WeaponGenerator, SpecialParametersAndTexts) {
    struct Case {
        const char* what;
        int level;
        Roll roll;
        std::vector<double> draws;
        int spc1;
        double spc1_mod;
        const char* desc1;
        int spc2;
        double spc2_mod;
        const char* desc2;
    };
    // Script lengths differ because classes draw different stats: a Laser has three before its
    // special roll, an Electro Gun four, a Launcher six. A special roll of 10 yields one special,
    // since at level 10 it passes 18 + 10/4 but not 6 + 10/10. The Launcher's burst has a fixed 2
    // and takes no parameter draw, while the Pistol's burst takes one.
    const Case cases[] = {
        {"knockback 0.04", 1, Roll::restock, {0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 0}, ws::force, 0.04,
         "Increases Knockback by 35%", ws::burst, 1, "Multi Projectile x2"},
        {"SMG slow 0.03", 5, Roll::restock, {2, 0, 0, 0, 0, 0, 0, 10, 2, 3}, ws::slow, 0.03,
         "12% chance to slow target by 31% for 3s.", 0, 0, ""},
        {"Laser slow 0.03, then blind", 10, Roll::restock, {7, 0, 0, 0, 0, 1, 3, 1}, ws::slow, 0.03,
         "10% chance to slow target by 21% for 3s", ws::blind, 0, "8% chance to blind enemy for 2 seconds"},
        {"first-stock Laser ignites", 10, Roll::first_stock, {7, 0, 0, 0, 10, 0}, ws::fire, 0,
         "20% chance to ignite enemy for", 0, 0, ""},
        {"restocked Laser ignites", 10, Roll::restock, {7, 0, 0, 0, 10, 0}, ws::fire, 0,
         "20% chance to ignite enemy", 0, 0, ""},
        {"first-stock Electro Gun, blind second", 16, Roll::first_stock, {11, 0, 0, 0, 0, 0, 0, 0}, ws::stun, 0,
         "10% chance to stun enemy", ws::blind, 0, "8% chance to blind enemy for #2 seconds"},
        {"first-stock Electro Gun, blind first", 16, Roll::first_stock, {11, 0, 0, 0, 0, 0, 1, 0}, ws::blind, 0,
         "8% chance to blind enemy for 2 seconds", ws::stun, 0, "10% chance to stun enemy"},
        {"Sniper Rifle blinds less", 12, Roll::restock, {8, 0, 0, 7.5, 0, 0, 0, 10, 3}, ws::blind, 0,
         "6% chance to blind enemy for 2 seconds", 0, 0, ""},
        // The second Burst keeps its 2 in its own position; the first special keeps its own.
        {"Launcher, Burst second", 18, Roll::restock, {9, 0, 0, 0, 0, 0, 0, 0, 1, 7, 0}, ws::force, 0.07,
         "Increases Knockback by 42.50%", ws::burst, 2, "Fires 3 rockets at once"},
        {"Chain Gun's second is the other", 10, Roll::restock, {6, 0, 0, 0, 0, 0, 1, 0, 10}, ws::explosive, 0,
         "Deals full damage at small area", ws::force, 0.1, "Increases Knockback by 50%"},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws(c.draws);
        const shared::WeaponRecord w = scripted(c.level, c.roll, draws);
        EXPECT_EQ(w.spc1, c.spc1) << c.what;
        EXPECT_DOUBLE_EQ(w.spc1_mod, c.spc1_mod) << c.what;
        EXPECT_EQ(w.desc1, c.desc1) << c.what;
        EXPECT_EQ(w.spc2, c.spc2) << c.what;
        EXPECT_DOUBLE_EQ(w.spc2_mod, c.spc2_mod) << c.what;
        EXPECT_EQ(w.desc2, c.desc2) << c.what;
    }
}

// The special roll r against 18 + L/4 and 6 + L/10 (a level-1 or level-50 Pistol), and the rail
// gun's 8 + L/4 with never a second.
TEST(WeaponGenerator, SpecialChancesFollowTheLevel) {
    struct Case {
        int level, cls_draw, r, specials;
    };
    // The roll must be strictly below the chance, and the divisions keep their fraction. At level
    // 1 a 6 gives two specials because 6 < 6.1; at level 50 an 11 gives one because 11 is not
    // below 11. The rail gun at level 18 has 8 + 4.5 = 12.5, so 12 passes and 13 does not.
    const Case cases[] = {
        {1, 0, 18, 1}, {1, 0, 19, 0},  {1, 0, 6, 2},   {1, 0, 7, 1},  {50, 0, 30, 1},
        {50, 0, 31, 0}, {50, 0, 10, 2}, {50, 0, 11, 1}, {18, 10, 12, 1}, {18, 10, 13, 0}, {18, 10, 0, 1},
    };
    for (const Case& c : cases) {
        const bool rail = c.cls_draw == 10;
        std::vector<double> script = {static_cast<double>(c.cls_draw), 0, 0, 0, 0};  // class, dmg, rpm, acc, rec
        if (!rail) script.insert(script.end(), {0, 0});                               // reload, mag
        script.push_back(c.r);
        if (c.specials >= 1) script.insert(script.end(), {0, 0});  // first code, its parameter
        // Index 1, not 0: once burst is taken, index 0 is force, which would ask for a parameter
        // the script does not hold.
        if (c.specials >= 2) script.insert(script.end(), {1});     // second code (stun: no parameter)
        ScriptedDraws draws(script);
        const shared::WeaponRecord w = scripted(c.level, Roll::restock, draws);
        EXPECT_EQ(w.spc1 > 0 ? 1 + (w.spc2 > 0) : 0, c.specials) << "level " << c.level << " r " << c.r;
    }
}

TEST(WeaponGenerator, ShotgunReloadGrowsWithItsMagazineDrawnFirst) {
    struct Case {
        double mag_draw, reload_draw, mag, reload;
    };
    // The reload is (2 + draw / 10) × mag / 8, with a floor of 1.3: draw 20 and magazine 12 give 4
    // × 12 / 8 = 6. The formula needs the magazine, so its draw has to come first.
    const Case cases[] = {
        {11, 20, 12, 6},    // the top of both draws
        {0, 0, 1, 1.3},     // 0.25 s lifted to the floor
        {4, 0, 5, 1.3},     // 1.25 s lifted too
        {4, 20, 5, 2.5},
        {7, 10, 8, 3},
    };
    for (const Case& c : cases) {
        // Class draw 3 is the Shotgun, and a special roll of 99 is above the chance at level 5, so
        // no code draws follow.
        ScriptedDraws draws({3, 0, 0, 0, 0, c.mag_draw, c.reload_draw, 99});
        const shared::WeaponRecord w = scripted(5, Roll::restock, draws);
        EXPECT_EQ(w.cls, wc::shotgun);
        EXPECT_EQ(w.mag, c.mag);
        EXPECT_DOUBLE_EQ(w.reload, c.reload) << "mag " << c.mag;
        // class, dmg, rpm, acc, rec, then the magazine before the reload, then the special roll
        EXPECT_EQ(draws.bounds(), (std::vector<double>{5, 20, 131, 13, 2, 12, 21, 100}));
    }
    // The launcher's reload has no floor: 2 s × 2 / 8.
    ScriptedDraws launcher({9, 0, 0, 0, 0, 0, 0, 99});
    EXPECT_DOUBLE_EQ(scripted(18, Roll::restock, launcher).reload, 0.5);
}

TEST(WeaponGenerator, FirstStockOfANewGameIsThreeLevelOnePistols) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::Random rng(seed);
        for (int offer = 1; offer <= 3; ++offer) {
            const shared::WeaponRecord w = armory::roll_weapon(1, Roll::first_stock, rng);
            ASSERT_EQ(w.cls, wc::pistol);
            EXPECT_TRUE(w.dmg >= 31 && w.dmg <= 34) << w.dmg;
            EXPECT_TRUE(w.rpm >= 100 && w.rpm <= 200) << w.rpm;
            EXPECT_TRUE(w.acc >= 4 && w.acc <= 12) << w.acc;
            EXPECT_TRUE(w.rec >= 1 && w.rec < 3) << w.rec;
            // The longest reload is 1.5 + 14 / 10, which floating-point addition may put a hair
            // above 2.9.
            EXPECT_TRUE(w.reload >= 1.5 && w.reload <= 2.9 + 1e-9) << w.reload;
            EXPECT_TRUE(w.mag >= 5 && w.mag <= 20) << w.mag;
        }
    }
}

// Many rolls at every level and in both rolls keep the record's rules.
TEST(WeaponGenerator, EveryRollKeepsTheRecordsRules) {
    // The fixed seed repeats the same 15,000 rolls (50 levels × 2 rolls × 150), so a failure can
    // be reproduced and the class count at the end does not depend on luck.
    platform::Random rng(7);
    std::set<int> classes_seen;
    for (int level = 1; level <= 50; ++level) {
        for (Roll roll : {Roll::first_stock, Roll::restock}) {
            for (int i = 0; i < 150; ++i) {
                const shared::WeaponRecord w = armory::roll_weapon(level, roll, rng);
                ASSERT_TRUE(w.cls >= 1 && w.cls <= armory::class_pool(level)) << w.cls;
                classes_seen.insert(w.cls);
                EXPECT_EQ(w.desc1.empty(), w.spc1 == 0);
                EXPECT_EQ(w.desc2.empty(), w.spc2 == 0);
                if (w.spc2 != 0) {
                    EXPECT_NE(w.spc1, 0);
                    EXPECT_NE(w.spc2, w.spc1);
                }
                if (w.cls == wc::rail_gun) {
                    EXPECT_TRUE(w.spc1 == 0 || w.spc1 == ws::force);
                    EXPECT_EQ(w.spc2, 0);
                }
                const bool loads = !(w.cls == wc::blaster || w.cls == wc::chain_gun || w.cls == wc::laser ||
                                     w.cls == wc::rail_gun || w.cls == wc::electro_gun);
                EXPECT_EQ(w.reload > 0, loads) << w.cls;
                EXPECT_EQ(w.mag > 0, loads) << w.cls;
                if (w.cls == wc::shotgun) {
                    EXPECT_TRUE(w.reload >= 1.3 && w.reload <= 6) << w.reload;
                }
                // The price is recomputed from the finished record, so a roll that changed a
                // priced stat after setting sell would fail here.
                EXPECT_EQ(w.sell, armory::weapon_price(w, level, roll));
                EXPECT_GT(w.sell, 0);
                EXPECT_EQ(w.rare, armory::weapon_rarity(static_cast<int>(w.sell), armory::weapon_price_max(w.cls, level, roll)));
            }
        }
    }
    EXPECT_EQ(classes_seen.size(), 13u);
}

TEST(WeaponGenerator, LevelOutsideTheRangeIsClamped) {
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // in an int.
    for (int level : {0, -7, -2147483647 - 1}) {
        ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 99});
        const shared::WeaponRecord w = scripted(level, Roll::restock, draws);
        EXPECT_EQ(draws.bounds()[0], 1);  // the level-1 class pool
        EXPECT_EQ(draws.bounds()[1], 4);  // 4L damage spread
        EXPECT_EQ(w.dmg, 31);
        EXPECT_EQ(w.sell, armory::weapon_price(w, 1, Roll::restock));
    }
    for (int level : {51, 1000, 2147483647}) {
        ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 99});
        const shared::WeaponRecord w = scripted(level, Roll::restock, draws);
        EXPECT_EQ(draws.bounds()[0], 13);
        EXPECT_EQ(w.dmg, 80);  // 30 + 50
        // The raw level is passed here, so weapon_price_max has to clamp it without relying on the
        // roll.
        EXPECT_EQ(armory::weapon_price_max(wc::pistol, level, Roll::restock),
                  armory::weapon_price_max(wc::pistol, 50, Roll::restock));
    }
    shared::WeaponRecord outside;
    outside.cls = 99;
    EXPECT_EQ(armory::weapon_price(outside, 1, Roll::restock), 0);
}

}  // namespace
