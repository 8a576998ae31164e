// The Siege castle's stone cycle, its falling stones and its hp floor; the Hunter egg's hatch,
// its count for the mode and its place; neither is pushed by the player's shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enemies/castle_egg.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "enemy_fixture.h"
#include "mission/game_modes.h"
#include "mission/spawner.h"
#include "mission/weapons/projectiles.h"
#include "shared/globals.h"
#include "shared/values.h"

namespace {

using enemies::cr_par;
using enemies::cre_castle;
using enemies::cre_egg;
using enemies::prj_catapult;
using enemies::prj_catapult_exp;
using enemy_test::EnemyFixture;
namespace ct = shared::creature_type;

// Counts instances by object name instead of by type. The tests use it for obj_player_blood and
// obj_castle_shd, which they name as strings.
int count_named(platform::World& w, const char* name) {
    int n = 0;
    w.each_named(name, [&](platform::Instance&) { ++n; });
    return n;
}

// Mission 10 (level 5) with the castle made by the test.
class CastleTest : public EnemyFixture {
protected:
    // Creates the castle at the top of the field and enters its id in the alive list by hand, so a
    // test can then follow the id into lst_cre_dead when the castle falls.
    cre_castle& castle() {
        auto& c = world().create<cre_castle>(360, 0);
        platform::list_add(m->lst_cre_alive, c.id());
        return c;
    }
    // The frames (from 1) in which a stone left the castle, over `frames` frames.
    std::vector<int> throw_frames(int frames, const std::function<void(int)>& before_frame = {}) {
        std::vector<int> out;
        // A stone stays in the world for many frames after it leaves, so its id is remembered and
        // just its first sighting is recorded. Without the set, one stone would be reported in
        // every frame of its fall.
        std::set<int> seen;
        for (int f = 1; f <= frames; ++f) {
            // The callback runs ahead of step f, so a stun or blind it writes for frame f is
            // already in force in that frame.
            if (before_frame) before_frame(f);
            step(1);
            world().each<prj_catapult>([&](prj_catapult& s) {
                if (seen.insert(s.id()).second) out.push_back(f);
            });
        }
        return out;
    }
};

TEST_F(CastleTest, StandsAtFullStrengthAtOnce) {
    cre_castle& c = castle();
    EXPECT_EQ(c.type, ct::castle);
    EXPECT_EQ(c.alive, 1);
    EXPECT_EQ(c.image_alpha, 1);
    EXPECT_EQ(c.image_xscale, 4);
    EXPECT_EQ(c.image_yscale, 4);
    EXPECT_EQ(c.image_angle, 0);
    // At level 5 this gives 50 + 1100 * 5 = 5550 hp, 15 + 4 * 5 = 35 damage and 3 + 3 * 5 = 18
    // dmr.
    EXPECT_EQ(c.hp_max, 50 + 1100 * level);
    EXPECT_EQ(c.dmg, 15 + 4 * level);
    EXPECT_EQ(c.dmr, 3 + 3 * level);
    EXPECT_EQ(world().count<enemies::obj_revive>(), 0);
    // 2000 frames span more than two full stone cycles, so throwing must not shift the castle
    // either.
    step(2000);
    EXPECT_EQ(c.x, 360);
    EXPECT_EQ(c.y, 0);
}

// Its first step starts the cycle; the stone leaves 50 frames later.
TEST_F(CastleTest, ThrowsFiftyFramesInThenEveryEightHundred) {
    castle();
    // The cycle starts in frame 1 and the stone follows at 1 + 50 = 51. Each later stone comes 800
    // frames after the last, and the next one, at 2451, lies outside the 1700 frames watched.
    EXPECT_EQ(throw_frames(1700), (std::vector<int>{51, 851, 1651}));
}

TEST_F(CastleTest, StunDelaysTheNextCycleAndBlindCostsOneStone) {
    struct Case {
        const char* what;
        int at_frame;
        std::vector<int> want;
    };
    // The 80-frame stun set ahead of frame 790 ends in frame 869. The cycle due at 801 starts
    // there instead, its stone leaves at 869 + 50 = 919, and the 800-frame period runs on from
    // that point. The blind set at frame 40 covers frames 40 to 189: it swallows the stone due at
    // 51 but leaves the cycle itself alone, so 851 stands.
    const Case cases[] = {
        // Stunned while its first cycle still runs: the next cycle waits for the stun's end.
        {"stun", 790, {51, 919, 1719}},
        // Stunned before the first stone of a running cycle: that stone still comes.
        {"stun", 20, {51, 851, 1651}},
        {"blind", 40, {851, 1651}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.at_frame));
        fresh();
        cre_castle& k = castle();
        const auto got = throw_frames(1750, [&](int f) {
            if (f != c.at_frame) return;
            if (std::string(c.what) == "stun") {
                k.stun = 1;
                k.set_timer(8, 80);
            } else {
                k.blind = 1;
                k.set_timer(9, 150);
            }
        });
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(CastleTest, TheStoneFallsAndStrikesAtThePlayersLine) {
    cre_castle& c = castle();
    // The first stone leaves in frame 51, so exactly one is in flight here and the frames counted
    // below start from its release.
    step(51);
    ASSERT_EQ(world().count<prj_catapult>(), 1);
    prj_catapult* stone = nullptr;
    world().each<prj_catapult>([&](prj_catapult& s) { stone = &s; });
    EXPECT_EQ(stone->x, 360);
    EXPECT_EQ(stone->dmg, c.dmg);
    EXPECT_EQ(taken(), 0);
    // From y 100 at 8 px a frame, it passes 1015 in its 115th frame.
    const auto hits = hit_frames(200);
    // 114 frames bring the stone to 100 + 8 * 114 = 1012, still short of the line. The next one
    // brings it to 1020.
    EXPECT_EQ(hits, (std::vector<int>{115}));
    EXPECT_EQ(taken(), c.dmg);
    EXPECT_EQ(world().count<prj_catapult>(), 0);
}

// The 210 case fixes the order. It is above the limit of 200 when the stone strikes and at 175
// afterwards, so a test made after the damage would flash and this one must not. At 150 the health
// is low already and one flash appears.
TEST_F(CastleTest, TheStoneTestsTheLowHealthFlashBeforeItsDamage) {
    struct Case {
        double hp;
        int flashes;
    };
    // hp_max 1000 and no shield: low is below 200.
    for (const Case c : {Case{210, 0}, Case{150, 1}}) {
        SCOPED_TRACE(c.hp);
        fresh();
        p->hp_max = 1000;
        p->hp = c.hp;
        p->shield_max = 100;
        // Placed beyond the line at 1015, the stone strikes in its first step, so a single step
        // shows the flash, the damage and the explosion together.
        auto& s = world().create<prj_catapult>(360, 1020);
        s.dmg = 35;
        step(1);
        EXPECT_EQ(p->hp, c.hp - 35);
        EXPECT_EQ(count_named(world(), "obj_player_blood"), c.flashes);
        EXPECT_EQ(world().count<prj_catapult_exp>(), 1);
        step(prj_catapult_exp::life);
        EXPECT_EQ(world().count<prj_catapult_exp>(), 0);
    }
}

TEST_F(CastleTest, HpNeverReadsBelowZeroAndTheFallPays) {
    cre_castle& c = castle();
    const int id = c.id();
    // The payment is measured as a difference from this value, so it does not matter what the
    // score held before, and a second payment would show.
    const double gold = shared::globals().gold_score;
    c.hp = -1000;
    step(1);
    EXPECT_EQ(c.hp, 0);
    EXPECT_EQ(c.die, 1);
    EXPECT_EQ(c.image_speed, 0.2);
    EXPECT_EQ(m->lst_cre_dead, (platform::IdList{id}));
    // A hit during the fall is floored to 0 again and must not start a second death. The removal
    // still comes 60 frames after the step that took the first one.
    c.hp = -3;
    step(1);
    EXPECT_EQ(c.hp, 0);
    step(59);
    EXPECT_EQ(world().get(id), nullptr);
    // At level 5 the fall pays 150 + 100 * 5 = 650.
    EXPECT_EQ(shared::globals().gold_score - gold, 150 + 100 * level);
    EXPECT_EQ(count_named(world(), "obj_castle_shd"), 0);
}

// Mission 3 (level 1, hatch time 494) with its mode and spawner standing still.
class EggTest : public EnemyFixture {
protected:
    // The base set-up starts its own mission first, so the controller and the player are looked up
    // again after the second start(); the earlier pointers belong to the run before. The mode's
    // timer and the spawner's timeline are stopped, and existing creatures and both lists cleared,
    // so that whatever appears later comes from the test's own eggs. One test calls this again for
    // each of its cases.
    void SetUp() override {
        EnemyFixture::SetUp();
        write_tmp("[gen]\nchp=3\n");
        start();
        m = world().find<mission::main>();
        ASSERT_NE(m, nullptr);
        mode = world().get<mission::game_mode3>(m->gm);
        ASSERT_NE(mode, nullptr);
        mode->cancel_timer(0);
        sp = world().find<mission::spawner>();
        ASSERT_NE(sp, nullptr);
        sp->timeline_running = false;
        world().each<cr_par>([](cr_par& e) { e.destroy(); });
        m->lst_cre_alive.clear();
        m->lst_cre_dead.clear();
        p = world().find<mission::player>();
        ASSERT_NE(p, nullptr);
        p->hp = p->hp_max = full_hp;
    }
    cre_egg& egg(double x = 300, double y = 400) {
        auto& e = world().create<cre_egg>(x, y);
        platform::list_add(m->lst_cre_alive, e.id());
        return e;
    }
    // The creatures other than eggs.
    std::vector<cr_par*> hatched() {
        // Tells hatchlings from eggs by type alone, which is enough because SetUp leaves no other
        // creatures. The pointers hold just as long as the creatures stay in the world.
        std::vector<cr_par*> out;
        world().each<cr_par>([&](cr_par& e) {
            if (e.type != ct::egg) out.push_back(&e);
        });
        return out;
    }

    static constexpr int hatch = 494;
    mission::game_mode3* mode = nullptr;
    mission::spawner* sp = nullptr;
};

TEST_F(EggTest, IsLaidAliveWithItsHatchTimer) {
    cre_egg& e = egg();
    EXPECT_EQ(e.type, ct::egg);
    EXPECT_EQ(e.alive, 1);
    EXPECT_EQ(e.image_xscale, 1);
    // The egg has 146 hp at level 1.
    EXPECT_EQ(e.hp_max, 120 + 26);
    EXPECT_EQ(e.gold, 22);
    EXPECT_EQ(e.spc_time, hatch);
    EXPECT_EQ(e.timer(0), hatch);
    EXPECT_EQ(world().count<enemies::obj_revive2>(), 1);
    EXPECT_EQ(world().count<enemies::obj_revive>(), 0);
    EXPECT_NE(world().get<enemies::cr_bug_shd>(e.shd), nullptr);
}

TEST_F(EggTest, HatchesIntoAMissionKindAtItsPlace) {
    // With the same kind in all three slots, the draw at hatching can have one result only.
    sp->cr_1 = sp->cr_2 = sp->cr_3 = ct::ooze;
    cre_egg& e = egg(250, 420);
    // Both ids are kept because the egg and its shadow are gone after the hatch, and e must not be
    // read then.
    const int id = e.id(), shadow = e.shd;
    // Runs frames 1 to 493 and checks after each that the egg is still there. The step after the
    // loop is the 494th, the one that hatches it.
    for (int f = 1; f < hatch; ++f) {
        step(1);
        ASSERT_EQ(world().get(id), &e) << f << " hp " << e.hp;
    }
    EXPECT_EQ(e.spc_counter, hatch - 1);
    EXPECT_EQ(e.spc_ready, 0);
    EXPECT_TRUE(hatched().empty());
    step(1);
    EXPECT_EQ(world().get(id), nullptr);
    EXPECT_EQ(world().get(shadow), nullptr);
    const auto born = hatched();
    ASSERT_EQ(born.size(), 1u);
    EXPECT_EQ(born[0]->type, ct::ooze);
    EXPECT_EQ(born[0]->x, 250);
    EXPECT_EQ(born[0]->y, 420);
    EXPECT_EQ(born[0]->birth, 1);  // a creature's own birth, as in a wave
    // The egg's id has left the alive list and the hatchling's has taken its place, so the list
    // keeps its length through a hatch.
    EXPECT_EQ(m->lst_cre_alive, (platform::IdList{born[0]->id()}));
    EXPECT_EQ(mode->egg_cnt, 0);
}

TEST_F(EggTest, HatchesOnlyTheKindsOfTheSpawner) {
    // A two-kind mission: the second kind fills both later slots.
    sp->cr_1 = ct::exploder;
    sp->cr_2 = sp->cr_3 = ct::beast;
    for (int i = 0; i < 30; ++i) egg(40 + 20 * i, 400);
    step(hatch);
    int exploders = 0, beasts = 0;
    for (cr_par* c : hatched()) {
        exploders += c->type == ct::exploder;
        beasts += c->type == ct::beast;
    }
    EXPECT_EQ(exploders + beasts, 30);
    EXPECT_GT(exploders, 0);
    // Beasts hold two of the three slots. If the slots are equally likely, about 20 of the 30 eggs
    // give beasts and 10 give exploders.
    EXPECT_GT(beasts, exploders);
    EXPECT_EQ(m->lst_cre_alive.size(), 30u);
}

TEST_F(EggTest, ADestroyedEggCountsAndAHatchedOneDoesNot) {
    struct Case {
        int destroyed_at;  // frame of the hp loss, 0 for none
        int egg_cnt, kills, hatched;
    };
    // An egg destroyed at 464 would be removed and paid at 524, but its hatch time at 494 comes
    // first. It leaves the world with no kill, no gold and no hatchling, though the mode has
    // already counted it. The loop stops at 504, so a removal seen there cannot be the end of the
    // 60 frames.
    const Case cases[] = {
        {0, 0, 0, 1},
        {100, 1, 1, 0},          // pays at its removal, 60 frames on
        {hatch - 30, 1, 0, 0},   // its hatch time ends it first: counted but unpaid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyed_at);
        SetUp();
        // The scores live in the shared globals, so each case zeroes them before it compares
        // totals.
        shared::globals().creep_kill = 0;
        shared::globals().gold_score = 0;
        cre_egg& e = egg();
        const int id = e.id();
        for (int f = 1; f <= hatch + 10; ++f) {
            if (f == c.destroyed_at) e.hp = -5;
            step(1);
            if (f == c.destroyed_at) {
                EXPECT_EQ(e.hp, 0);
                EXPECT_EQ(e.die, 1);
                EXPECT_EQ(mode->egg_cnt, 1);
                EXPECT_EQ(m->lst_cre_dead, (platform::IdList{id}));
            }
        }
        EXPECT_EQ(world().get(id), nullptr);
        EXPECT_EQ(mode->egg_cnt, c.egg_cnt);
        EXPECT_EQ(shared::globals().creep_kill, c.kills);
        EXPECT_EQ(shared::globals().gold_score, c.kills * 22);
        EXPECT_EQ(static_cast<int>(hatched().size()), c.hatched);
        EXPECT_TRUE(m->lst_cre_dead.empty());
    }
}

TEST_F(EggTest, IsPulledIntoTheField) {
    cre_egg& a = egg(20, 300);
    cre_egg& b = egg(699, 300);
    // One step is enough: the limits are x 30 and x 690, and an egg outside them is put straight
    // on the nearer one.
    step(1);
    EXPECT_EQ(a.x, 30);
    EXPECT_EQ(b.x, 690);
}

// Shots hurt both but push neither back.
TEST_F(EggTest, ShotsNeverPushTheCastleOrAnEggBack) {
    cre_egg& e = egg(200, 500);
    auto& c = world().create<cre_castle>(500, 300);
    for (cr_par* target : {static_cast<cr_par*>(&e), static_cast<cr_par*>(&c)}) {
        SCOPED_TRACE(target->type);
        const double y0 = target->y, hp0 = target->hp;
        auto& shot = world().create<mission::prj_pistol>(target->x, target->y + 60);
        // The shot starts 60 pixels below its target and flies up at 20 a frame, so ten frames are
        // ample. The loop ends at the first loss of health. The knockback of 12 is there so that a
        // push would show in y.
        shot.direction = 90;
        shot.speed = 20;
        shot.image_angle = 90;
        shot.dmg = 200;
        shot.kb = 12;
        for (int f = 0; f < 10 && target->hp == hp0; ++f) step(1);
        EXPECT_LT(target->hp, hp0);
        EXPECT_EQ(target->y, y0);
    }
}

}  // namespace
