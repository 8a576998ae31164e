// The boss model and the ten bosses' abilities.
#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"
#include "enemies/bosses.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "enemies/kinds_far.h"
#include "enemies/kinds_near.h"
#include "enemies/registry.h"
#include "enemy_fixture.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/projectiles.h"
#include "platform/canvas.h"
#include "platform/headless/recording_canvas.h"

namespace {

using namespace enemies;
using enemy_test::EnemyFixture;

using Bosses = EnemyFixture;

TEST_F(Bosses, EachBossHasItsFixedRowInEveryMission) {
    struct Case {
        int index, type;
        double hp, dmg, range, spd, xp, gold, scale;
        int immune;
    };
    const Case cases[] = {
        {1, 101, 1400, 30, 80, 35, 100, 200, 2, 0},       {2, 102, 600, 24, 50, 35, 35, 60, 1.4, 0},
        {3, 20, 5500, 110, 50, 110, 300, 800, 4, 0},      {4, 104, 10500, 60, 50, 40, 500, 1000, 4, 1},
        {5, 101, 15000, 60, 250, 35, 600, 1400, 4, 0},    {6, 101, 22000, 50, 150, 40, 700, 1500, 4, 0},
        {7, 104, 26000, 55, 135, 40, 800, 1700, 4, 0},    {8, 101, 29500, 85, 450, 40, 800, 1800, 4, 0},
        {9, 104, 34000, 80, 170, 40, 900, 1900, 4, 0},    {10, 110, 45000, 60, 200, 50, 1000, 2000, 4, 1},
    };
    for (const int chapter : {10, 48}) {
        write_tmp("[gen]\nchp=" + std::to_string(chapter) + "\n");
        start();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            // Seeds that would roll a rarity for a creature roll none for a boss.
            world().random().set_seed(enemy_test::seed_for(4, 0));
            cr_par& b = *create_boss(world(), c.index, 360, -250);
            EXPECT_EQ(b.type, c.type);
            EXPECT_EQ(b.level, 0);
            EXPECT_EQ(b.rare, 0);
            EXPECT_EQ(b.r_col, platform::c_green);
            EXPECT_EQ(b.hp, c.hp);
            EXPECT_EQ(b.hp_max, c.hp);
            EXPECT_EQ(b.dmg, c.dmg);
            EXPECT_EQ(b.range, c.range);
            EXPECT_EQ(b.spd, c.spd);
            EXPECT_EQ(b.spd_max, c.spd);
            EXPECT_EQ(b.xp, c.xp);
            EXPECT_EQ(b.gold, c.gold);
            EXPECT_EQ(b.image_xscale, c.scale);
            EXPECT_EQ(b.im_blind, c.immune);
            EXPECT_EQ(b.im_ignite, c.immune);
            b.destroy();
        }
    }
}

// Its bar is the large one, over the boss, 150 pixels at full health.
TEST_F(Bosses, ABossDrawsItsLargeHealthBar) {
    boss_birdie& b = born_kind<boss_birdie>(360, 300);
    b.hp = b.hp_max / 2;
    platform::RecordingCanvas canvas;
    b.on_draw(canvas);
    std::vector<platform::DrawOp> lines;
    for (const auto& c : canvas.ops())
        if (c.kind == platform::DrawKind::line) lines.push_back(c);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, b.x - 77);
    EXPECT_EQ(lines[0].x2, b.x + 77);
    EXPECT_EQ(lines[0].y, b.y - 110);
    EXPECT_EQ(lines[0].width, 11);
    EXPECT_EQ(lines[1].x2 - lines[1].x, 75);
    EXPECT_EQ(lines[1].width, 7);
}

// --- the cooldown armed at the hit ---

TEST_F(Bosses, TheCooldownRunsFromTheHitThroughAKnockback) {
    struct Case {
        const char* what;
        int push_at;  // the frame after which it is pushed back above its line
        std::vector<int> hits;
    };
    // The birdie attacks from y 950 every 260 frames, its hit 30 frames into the attack.
    const Case cases[] = {
        {"never pushed", -100, {30, 290}},
        // Pushed just after its hit, it walks back and waits: the next hit still comes at 290.
        {"pushed after its hit", 31, {30, 290}},
        // Pushed before its hit frame, it loses that hit and attacks once it is back.
        {"pushed before its hit", 10, {102, 362}},
        // Blind at its hit frame: nothing lands, and the next attack keeps the period.
        {"blind at its hit", -1, {290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        boss_birdie& b = born_kind<boss_birdie>(360, 951);
        ASSERT_EQ(b.at, 1);
        if (c.push_at == -1) {
            b.blind = 1;
            b.set_timer(9, 60);
        }
        const auto hits = hit_frames(370, [&](int f) {
            if (f == c.push_at + 1) b.y = 880;
        });
        EXPECT_EQ(hits, c.hits);
    }
}

// A boss below its line whose hit has passed stands in its stand picture until the cooldown ends.
TEST_F(Bosses, ABossWaitsStandingForItsCooldown) {
    boss_birdie& b = born_kind<boss_birdie>(360, 951);
    step(31);
    b.y = 900;
    step(60);  // back below its line well before the cooldown ends
    EXPECT_GT(b.y, 950);
    EXPECT_EQ(b.at, 1);
    EXPECT_EQ(b.speed, 0);
    EXPECT_EQ(b.sprite_index, b.spr_stand);
    EXPECT_GE(b.timer(3), 0);
}

// --- the bully ---

TEST_F(Bosses, TheBullyChargesUntilItsFirstLandedHit) {
    boss_bully& b = born_kind<boss_bully>(360, 300);
    EXPECT_EQ(b.type, 20);
    EXPECT_NEAR(b.image_speed, 110 / 60.0, 1e-9);  // its walk runs at its speed
    // While it charges, the hit rules spare it as they spare the castle: no push.
    auto shoot = [&] {
        auto& shot = world().create<mission::prj_pistol>(b.x, b.y);
        shot.direction = shot.image_angle = 90;
        shot.dmg = 10;
        shot.kb = 12;
        const double y = b.y;
        shot.on_collision(b);
        return y - b.y;
    };
    EXPECT_EQ(shoot(), 0);
    b.y = 981;
    const auto first = hit_frames(21);  // it starts its attack in the first of these frames
    EXPECT_EQ(first, std::vector<int>{21});
    EXPECT_EQ(taken(), 110);
    EXPECT_EQ(b.type, 103);
    EXPECT_EQ(b.ramp, 0);
    EXPECT_EQ(b.dmg, 40);
    EXPECT_EQ(b.spd, 40);
    EXPECT_EQ(b.spd_max, 40);
    EXPECT_EQ(world().count<mission::obj_shake>(), 1);
    EXPECT_EQ(plays_of(snd::snd_BH1), 1);
    // Now a plain boss: pushed back a third of the knockback, and its next hit is 40.
    EXPECT_NEAR(shoot(), 4, 1e-9);
    b.y = 981;
    hit_frames(250);
    EXPECT_EQ(taken(), 150);
    EXPECT_EQ(plays_of(snd::snd_BH1), 1);
}

TEST_F(Bosses, ABlindBullyKeepsCharging) {
    boss_bully& b = born_kind<boss_bully>(360, 981);
    b.blind = 1;
    b.set_timer(9, 100);
    EXPECT_EQ(hit_frames(20), std::vector<int>{});
    EXPECT_EQ(b.type, 20);
    EXPECT_EQ(b.spd, 110);
    EXPECT_EQ(b.ramp, 1);
}

// --- abilities in the step ---

TEST_F(Bosses, TheQueenLaysABugEvery145StepsOfItsLife) {
    boss_queen& q = born_kind<boss_queen>(360, 300);  // its birth-end step counts
    q.stun = 1;  // it lays whatever it is doing; held still so the places can be checked
    q.set_timer(8, 1000);
    q.speed = 0;
    step(143);
    EXPECT_EQ(count<cre_bug>(), 0);
    step(1);
    ASSERT_EQ(count<cre_bug>(), 1);
    const auto* bug = world().find<cre_bug>();
    EXPECT_GE(bug->x, q.x - 50);
    EXPECT_LT(bug->x, q.x + 50);
    EXPECT_NEAR(bug->y, q.y - 45, 2);  // both have been pushed apart since
    EXPECT_TRUE(platform::list_contains(m->lst_cre_alive, bug->id()));
    step(145);
    EXPECT_EQ(count<cre_bug>(), 2);
    q.hp = 0;
    step(200);
    EXPECT_EQ(count<cre_bug>(), 2);
}

TEST_F(Bosses, TheQueenLaysNothingWhileItIsBorn) {
    auto& q = spawn_kind<boss_queen>(360, 300);
    step(static_cast<int>(q.dac) - 1);
    EXPECT_EQ(q.spc_counter, 0);
}

TEST_F(Bosses, TheMutantRegeneratesUpToItsFullHealthOnly) {
    boss_mutant& mu = born_kind<boss_mutant>(360, 300);
    step(10);
    EXPECT_EQ(mu.hp, 22000);
    mu.hp = 21000;
    step(10);
    EXPECT_EQ(mu.hp, 21020);
    mu.hp = 0;
    step(2);
    EXPECT_EQ(mu.die, 1);
    EXPECT_EQ(mu.hp, 0);
}

TEST_F(Bosses, TheLeechHealsByItsDamageAtEachHitUpToItsFullHealth) {
    struct Case {
        double hp_before, hp_after;
    };
    // Brought below 0 by hits in the frame before its hit frame, it lives on with 55 added.
    for (const Case c : {Case{26000, 26000}, Case{25990, 26000}, Case{20000, 20055}, Case{-10, 45}}) {
        SCOPED_TRACE(c.hp_before);
        fresh();
        boss_leech& l = born_kind<boss_leech>(360, 896);  // its line is 895
        ASSERT_EQ(l.at, 1);
        step(19);
        l.hp = c.hp_before;
        EXPECT_EQ(hit_frames(1), std::vector<int>{1});
        EXPECT_EQ(l.hp, c.hp_after);
        EXPECT_EQ(l.die, 0);
        EXPECT_EQ(taken(), 55);
        EXPECT_EQ(plays_of(snd::snd_ooze_gulp), 1);
    }
}

TEST_F(Bosses, TheNecromancerRaisesEachCorpseOfAKindOnce) {
    boss_necromancer& n = born_kind<boss_necromancer>(360, 200);
    // Nothing to raise: the count still starts again.
    n.spc_counter = n.spc_time - 1;
    step(1);
    EXPECT_EQ(n.spc_counter, 0);
    EXPECT_EQ(world().count<cr_par>(), 1);
    // Corpses of a bug and a spider, an ant's, and an id whose enemy is already gone.
    cr_par& bug = spawn_kind<cre_bug>(100, 400);
    cr_par& spider = spawn_kind<cre_spider>(500, 400);
    cr_par& ant = *create_creature(world(), 15, 300, 500);
    platform::list_add(m->lst_cre_alive, ant.id());
    bug.hp = spider.hp = ant.hp = -1;
    step(1);
    ASSERT_EQ(m->lst_cre_dead.size(), 3u);
    m->lst_cre_dead.push_back(999999);
    n.spc_counter = n.spc_time - 1;
    step(1);
    EXPECT_EQ(count<cre_bug>(), 2);
    EXPECT_EQ(count<cre_spider>(), 2);
    EXPECT_EQ(count<cre_ant>(), 1);
    world().each<cr_par>([&](cr_par& e) {
        if (e.id() == bug.id() || e.id() == spider.id() || &e == &n || e.type == 17) return;
        EXPECT_EQ(e.die, 0);
        EXPECT_EQ(e.birth, 1);
        EXPECT_EQ(e.hp, e.hp_max);
        EXPECT_TRUE(platform::list_contains(m->lst_cre_alive, e.id()));
        EXPECT_EQ(e.y, 400);
    });
    // The corpses still fade and pay.
    EXPECT_TRUE(platform::list_contains(m->lst_cre_dead, bug.id()));
}

// --- abilities in the hit ---

TEST_F(Bosses, TheWyvernHaltsHighAndItsShotLandsAfterItsDeath) {
    boss_wyvern& w = born_kind<boss_wyvern>(360, 400);
    while (w.at == 0) step(1);
    EXPECT_LE(w.y, 581);
    EXPECT_GT(w.y, 580);
    step(30);
    const auto* shot = world().find<prj_wyvern>();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->y, w.y + 80 + 10);  // made in the timers, it has fallen one frame
    EXPECT_EQ(shot->dmg, 85);
    EXPECT_EQ(taken(), 0);
    EXPECT_EQ(world().find<obj_melee_at>(), nullptr);
    w.hp = 0;
    step(40);
    EXPECT_EQ(w.die, 1);
    EXPECT_EQ(taken(), 85);
}

TEST_F(Bosses, TheDevourerDrainsEnergyAtEachHit) {
    p->energy = 15;
    p->energy_rec = 0;
    boss_devourer& d = born_kind<boss_devourer>(360, 831);
    ASSERT_EQ(d.at, 1);
    EXPECT_EQ(hit_frames(15), std::vector<int>{15});
    EXPECT_EQ(taken(), 60);
    step(1);
    EXPECT_EQ(p->energy, 0);  // never below 0 after the player's own step
    EXPECT_EQ(plays_of(snd::snd_ooze_gulp), 1);
    EXPECT_EQ(plays_of(snd::snd_bug_at2), 0);
}

}  // namespace
