// The one table of enemy kinds: every number and name the game makes enemies by has its own
// object, row and pictures, and nothing stands in for a missing one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/registry.h"
#include "enemy_fixture.h"
#include "mission/spawner.h"
#include "shared/progress.h"

namespace {

using namespace enemies;
using enemy_test::EnemyFixture;

using Registry = EnemyFixture;

// The two sets gather names and pictures across all three loops, so a creature sharing a name or a
// picture with a boss or a mode enemy fails just as two creatures would.
TEST_F(Registry, EveryNumberMakesItsOwnObjectWithItsOwnRowAndPictures) {
    auto& sp = world().create<mission::spawner>(0, 0);
    std::set<std::string> names;
    std::set<platform::SpriteId> pictures;
    // The ASSERT inside this lambda returns from the lambda alone: a kind that was not made is
    // reported, and the loops go on to the next one.
    auto check = [&](const EnemyKind& k, cr_par* e) {
        SCOPED_TRACE(std::string(k.name));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->object().name, k.name);
        EXPECT_EQ(e->type, k.stats.type);
        EXPECT_EQ(e->spr_walk, k.pictures.walk);
        EXPECT_TRUE(names.insert(std::string(k.name)).second);
        for (platform::SpriteId s : {e->spr_at, e->spr_walk, e->spr_stand, e->spr_death}) {
            EXPECT_NE(s, platform::no_asset);
            EXPECT_NE(world().assets().sprite(s), nullptr);
        }
        // No kind borrows another's pictures (some stand in their own walk or attack picture).
        const std::set<platform::SpriteId> own{e->spr_at, e->spr_walk, e->spr_stand, e->spr_death};
        // Going through a set first removes repeats within one enemy. If its walk and stand
        // pictures are the same id, that id is inserted once and passes; only an id already taken
        // by an earlier enemy makes the insert fail.
        for (platform::SpriteId s : own) EXPECT_TRUE(pictures.insert(s).second);
        e->destroy();
    };
    for (int kind = 1; kind <= 15; ++kind) {
        const EnemyKind* k = creature_kind(kind);
        ASSERT_NE(k, nullptr) << kind;
        EXPECT_EQ(k->stats.type, kind == 15 ? 17 : kind);  // kinds 1..14 are their creature_type
        check(*k, sp.create_kind(kind, 300, 300));
    }
    // Unlike the ASSERT in the lambda, this one ends the whole test, because the row is
    // dereferenced on the next line.
    for (int index = 1; index <= 10; ++index) {
        const EnemyKind* k = boss_kind(index);
        ASSERT_NE(k, nullptr) << index;
        check(*k, create_boss(world(), index, 300, 300));
    }
    for (const EnemyKind& k : mode_enemies()) check(k, create_enemy(world(), k.name, 300, 300));
    // Fifteen creatures and ten bosses make 25 names, so the mode enemies must add exactly two. A
    // new row in any of the three groups changes this number.
    EXPECT_EQ(names.size(), 27u);
}

TEST_F(Registry, AnUnknownNumberOrNameMakesNothing) {
    auto& sp = world().create<mission::spawner>(0, 0);
    // 17 is a creature_type, not a kind: the row of that type is reached by number 15. Passing a
    // type where a kind is expected must therefore make nothing.
    for (int kind : {0, 16, 17, -1}) EXPECT_EQ(sp.create_kind(kind, 300, 300), nullptr) << kind;
    for (int index : {0, 11}) EXPECT_EQ(create_boss(world(), index, 300, 300), nullptr) << index;
    EXPECT_EQ(create_enemy(world(), "cre_nothing", 300, 300), nullptr);
    // The null results alone would not show an enemy that was created and then left in the world.
    EXPECT_EQ(world().count<cr_par>(), 0);
}

// Every kind a mission lists is a creature of the table, and every boss of the Boss
// missions a boss of it.
TEST_F(Registry, EveryMissionsKindsAndBossesAreInTheTable) {
    for (int mission = 1; mission <= 48; ++mission) {
        SCOPED_TRACE(mission);
        for (int kind : shared::mission_creatures(mission)) {
            ASSERT_NE(creature_kind(kind), nullptr) << kind;
            // Number 15 is in the table too, but a mission may not list it.
            EXPECT_LE(kind, 14);
        }
        const shared::MissionBosses b = shared::mission_bosses(mission);
        // The creature check above runs for all 48 missions; the boss check is left for 4, 8 and
        // so on up to 48.
        if (mission % 4 != 0) continue;
        EXPECT_NE(boss_kind(b.c_boss), nullptr);
        // The second boss is optional, and a number of 0 or less means there is none.
        if (b.c_boss2 > 0) {
            EXPECT_NE(boss_kind(b.c_boss2), nullptr);
        }
    }
}

// The rows of kinds 8 to 14 and the ant at level 5, before rarity.
TEST_F(Registry, TheLaterKindsTakeTheirRows) {
    struct Case {
        const char* name;
        int type;
        double hp_max, dmg, range, spd, xp, gold, at_spd, dmg_point, aac, dac, spc_time;
        bool aura;
    };
    // Sums are written as base plus growth at level 5, so they hold only while the fixture's level
    // is 5. The catapult's health is 110 + 22 * 5 = 220 and its damage 35 + 15 = 50; the
    // beholder's damage is a share per frame, 35 / 60.
    const Case cases[] = {
        {"cre_catapult", 8, 110 + 22 * 5, 35 + 15, 650, 30, 25 + 15, 30 + 15, 300, 15, 117, 60, 180, false},
        {"cre_bugger", 9, 180 + 35 * 5, 20 + 10, 40, 40, 30 + 15, 35 + 15, 120, 35, 49, 45, 420, false},
        {"cre_defiler", 10, 300 + 250, 40 + 20, 100, 35, 45 + 20, 55 + 25, 110, 50, 88, 60, 180, false},
        {"cre_bonerod", 11, 260 + 48 * 5, 35 + 15, 50, 40, 40 + 20, 40 + 20, 120, 55, 58, 60, 245, true},
        {"cre_beholder", 12, 230 + 45 * 5, (25 + 10) / 60.0, 400, 40, 40 + 20, 45 + 20, 120, 30, 60, 61, 180, true},
        {"cre_slither", 13, 300 + 300, 35 + 15, 70, 55, 40 + 20, 45 + 20, 90, 40, 58, 60, 180, false},
        {"cre_spider", 14, 250 + 250, 50 + 25, 400, 35, 60 + 30, 60 + 30, 165, 30, 58, 68, 180, false},
        {"cre_ant", 17, 80 + 75, 8 + 5, 50, 40, 15 + 5, 15 + 5, 120, 30, 58, 90, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded again before each creation, so that the random numbers one enemy draws cannot
        // change the rows after it.
        world().random().set_seed(enemy_test::seed_for(0, level));
        cr_par& e = *create_enemy(world(), c.name, 300, 300);
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.level, level);
        EXPECT_EQ(e.hp_max, c.hp_max);
        EXPECT_EQ(e.dmg, c.dmg);
        EXPECT_EQ(e.dmr, 0);
        EXPECT_EQ(e.range, c.range);
        EXPECT_EQ(e.spd, c.spd);
        EXPECT_EQ(e.xp, c.xp);
        EXPECT_EQ(e.gold, c.gold);
        EXPECT_EQ(e.at_spd, c.at_spd);
        EXPECT_EQ(e.dmg_point, c.dmg_point);
        EXPECT_EQ(e.aac, c.aac);
        EXPECT_EQ(e.dac, c.dac);
        EXPECT_EQ(e.spc_time, c.spc_time);
        // The aura flag is read from the table's row by name, while the other values come from the
        // created enemy.
        EXPECT_EQ(enemy_named(c.name)->stats.aura_walk, c.aura);
        EXPECT_EQ(e.im_blind + e.im_ignite, 0);
        e.destroy();
    }
}

}  // namespace
