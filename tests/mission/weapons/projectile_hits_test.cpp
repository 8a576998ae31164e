// The hit contract of bullets, bolts, pellets and sniper shots on the enemies they touch,
// the small blast of explosive bullets, the status markers and the floating combat text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/assets.h"
#include "enemies/kinds.h"
#include "platform/random.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_effects.h"
#include "mission/weapons/markers.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/hit_fixture.h"

namespace {

using enemies::cr_par;
using mission::obj_blind;
using mission::obj_bloodsp1;
using mission::obj_bloodsp2;
using mission::obj_crit;
using mission::obj_hit;
using mission::obj_slow;
using mission::obj_stun;
using mission::prj_blaster;
using mission::prj_pistol;
using mission::prj_rocket_exp3;
using mission::prj_shotgun;
using mission::sniper_bullet;
namespace ct = shared::creature_type;

// Most tests here make a shot between frames and call on_collision themselves, so the hit is
// judged alone, with no movement and no need for the two to overlap. Tests that let a shot fly set
// its speed and use step instead.
class ProjectileHits : public hit_test::HitFixture {
protected:
    // A shot made between frames at (x, y), flying up.
    template <class P>
    P& shot(double x, double y, double dmg, double kb = 0) {
        // Direction 90 is up the screen, where y falls, so a push shows as a smaller y. Speed is
        // left as the shot's own creation set it; a test that counts frames of flight sets its
        // own.
        auto& p = world().create<P>(x, y);
        p.direction = 90;
        p.image_angle = 90;
        p.dmg = dmg;
        p.kb = kb;
        return p;
    }
    // The splashes riding on `e`.
    int count_on_tm(const cr_par& e) {
        int n = 0;
        // A splash belongs to the enemy whose id it holds in tm, so splashes left by earlier cases
        // on other enemies are not counted.
        world().each<obj_bloodsp1>([&](obj_bloodsp1& s) { n += s.tm == e.id(); });
        return n;
    }
    // Runs a test body once for each shot of the full contract.
    template <class F>
    void for_each_shot_kind(F&& f) {
        // The shot type appears in no argument, so it can't be deduced and has to be named in the
        // call. The callers pass a lambda with a template parameter, and the word given here only
        // labels a failure.
        f.template operator()<prj_pistol>("bullet");
        f.template operator()<prj_blaster>("bolt");
        f.template operator()<prj_shotgun>("pellet");
    }
};

TEST_F(ProjectileHits, DamageIsReducedAndMarkedAndThePushDependsOnTheEnemy) {
    struct Case {
        int type;
        // lock multiplies the damage and dmr is taken off it: 30 - 5 = 25 and 30 x 1.3 = 39. With
        // dmr 40 the loss stops at 0. No case sets both, so the order of the two is not tested
        // here.
        double dmr, lock;
        // Measured as the fall in y. Types 101 and 110 move by a third of the knockback, 12 / 3 =
        // 4, and the castle and the egg stay where they are.
        double lost, pushed;
    };
    // 30 damage and 12 knockback on each.
    const Case cases[] = {
        {ct::bug, 5, 1, 25, 12},   {ct::bug, 0, 1.3, 39, 12},  {ct::beast, 40, 1, 0, 12},  // no healing either
        {101, 0, 1, 30, 4},        {110, 0, 1, 30, 4},         {ct::castle, 0, 1, 30, 0},
        {ct::egg, 0, 1, 30, 0},    {ct::ant, 0, 1, 30, 12},
    };
    for_each_shot_kind([&]<class P>(const char* kind) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " on type " + std::to_string(c.type));
            cr_par& e = enemy(360, 500, c.type);
            e.dmr = c.dmr;
            e.lock = c.lock;
            // No frame runs between the cases, so effects of earlier cases are still in the world;
            // only the differences from these counts mean anything.
            const int splashes = count<obj_bloodsp2>(), sparks = count<obj_hit>(), sounds = plays_of(snd::snd_hit1);
            P& p = shot<P>(360, 500, 30, 12);
            p.on_collision(e);
            EXPECT_NEAR(e.hp, 1000 - c.lost, 1e-9);
            EXPECT_NEAR(e.y, 500 - c.pushed, 1e-9);
            // Both p and e can still be read after their removal because nothing steps the world
            // inside this loop.
            EXPECT_FALSE(p.exists());
            EXPECT_EQ(count_on_tm(e), 1);
            EXPECT_EQ(count<obj_bloodsp2>(), splashes + 1);
            EXPECT_EQ(count<obj_hit>(), sparks + 1);
            EXPECT_EQ(plays_of(snd::snd_hit1), sounds + 1);
            e.destroy();
        }
    });
}

TEST_F(ProjectileHits, BulletFactorsApplyOnlyToBossesAndBigCreatures) {
    struct Case {
        int type;
        // Both factors are set even for the small kinds, to show that they are ignored there: a
        // bug still loses 40. A beast takes only bc_dmg, 40 x 1.25 = 50, while type 104 takes
        // both, 40 x 1.5 x 1.25 = 75. Type 101 has bc_dmg 1 here, so its row tests the boss factor
        // alone.
        double boss_dmg, bc_dmg;
        double lost;
    };
    const Case cases[] = {
        {ct::bug, 1.5, 1.25, 40},     {ct::exploder, 1.5, 1.25, 40}, {ct::ooze, 1.5, 1.25, 40},
        {ct::bugger, 1.5, 1.25, 40},  {ct::bonerod, 1.5, 1.25, 40},  {ct::beast, 1.5, 1.25, 50},
        {ct::castle, 1.5, 1.25, 50},  {101, 1.5, 1, 60},             {104, 1.5, 1.25, 75},
        {ct::spider, 1, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        cr_par& e = enemy(360, 500, c.type);
        auto& b = shot<prj_pistol>(360, 500, 40);
        b.boss_dmg = c.boss_dmg;
        b.bc_dmg = c.bc_dmg;
        b.on_collision(e);
        EXPECT_NEAR(1000 - e.hp, c.lost, 1e-9);
        EXPECT_NEAR(b.dmg, c.lost, 1e-9);  // the bullet keeps the multiplied damage
        e.destroy();
    }
}

// The first hit leaves 40 x 1.25 = 50 in the bullet's own dmg, and the second multiplies that
// again: 50 x 1.25 = 62.5. Restoring the damage after a hit would break this.
TEST_F(ProjectileHits, MagnumBulletMultipliesAgainInItsSecondBigCreature) {
    cr_par& first = enemy(300, 500, ct::beast);
    cr_par& second = enemy(420, 400, ct::lobster);
    auto& b = shot<prj_pistol>(300, 500, 40);
    b.bc_dmg = 1.25;
    // Lets the bullet outlive its first hit. It then remembers that enemy's id in penned, which is
    // how a repeated collision with the same enemy is turned away.
    b.penetrate = 1;
    b.on_collision(first);
    EXPECT_NEAR(1000 - first.hp, 50, 1e-9);
    EXPECT_TRUE(b.exists());
    EXPECT_EQ(b.penned, first.id());
    b.on_collision(first);  // passed through: never again
    EXPECT_NEAR(1000 - first.hp, 50, 1e-9);
    b.on_collision(second);
    EXPECT_NEAR(1000 - second.hp, 62.5, 1e-9);  // 1.5625 x 40
    EXPECT_FALSE(b.exists());
}

// Flown by the frame loop, slowly enough that each enemy is overlapped for several frames.
TEST_F(ProjectileHits, PassThroughHitsTwoEnemiesAtMostAndEachOnlyOnce) {
    struct Case {
        const char* kind;
        // The pellet is also given penetrate below, yet ends on its first enemy.
        int hits;
    };
    const Case cases[] = {{"bullet", 2}, {"bolt", 2}, {"pellet", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Listed from the bottom up, the order in which a rising shot meets them, so the first
        // `hits` entries are the ones that must have lost health.
        cr_par* column[] = {&enemy(360, 650), &enemy(360, 500), &enemy(360, 350)};
        mission::projectile* p = nullptr;
        // kind is a bare character pointer, so one side is made a string to compare the text and
        // not the addresses.
        if (c.kind == std::string("bullet")) p = &shot<prj_pistol>(360, 800, 30);
        if (c.kind == std::string("bolt")) p = &shot<prj_blaster>(360, 800, 30);
        if (c.kind == std::string("pellet")) p = &shot<prj_shotgun>(360, 800, 30);
        p->speed = 8;
        p->penetrate = 1;
        step(75);  // up to y 200, past all three
        // Each enemy hit loses 30 exactly once, 1000 - 30 = 970, although the shot overlaps it for
        // several frames.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(column[k]->hp, k < c.hits ? 970 : 1000, 1e-9) << k;
        EXPECT_EQ(world().count<mission::projectile>(), 0);
        for (cr_par* e : column) e->destroy();
        // Lets the frame end free the removed column before the next shot is sent up the same
        // path.
        step();
    }
}

TEST_F(ProjectileHits, ShotsFlyOnThroughAnEnemyThatIsNotAlive) {
    for_each_shot_kind([&]<class P>(const char* kind) {
        SCOPED_TRACE(kind);
        cr_par& unborn = enemy(360, 500);
        // enemy() makes everything alive, so the unborn state is put back by hand.
        unborn.alive = 0;
        unborn.birth = 1;
        P& p = shot<P>(360, 600, 30);
        p.speed = 10;
        const int id = p.id();
        // 20 frames at 10 pixels take the shot from y 600 to about 400, through the enemy at 500.
        // The id was kept so that the shot is read only once it is known to be there.
        step(20);
        EXPECT_EQ(unborn.hp, 1000);
        ASSERT_TRUE(present(id));
        EXPECT_LT(p.y, 450);
        p.destroy();
        unborn.destroy();
        step();
    });
}

TEST_F(ProjectileHits, ChargedOozeSwallowsTheShotWholeAndEmptiesItsCharge) {
    for_each_shot_kind([&]<class P>(const char* kind) {
        SCOPED_TRACE(kind);
        cr_par& ooze = enemy(360, 500, ct::ooze);
        // spc_ready is what makes the ooze swallow. The counter is filled too, so that the test
        // can see both go back to 0.
        ooze.spc_ready = 1;
        ooze.spc_counter = 180;
        const int gulps = plays_of(snd::snd_ooze_gulp), hits = plays_of(snd::snd_hit1);
        P& p = shot<P>(360, 520, 30, 12);
        // Every effect the ooze could receive is set on the shot, so that a swallow which let one
        // through would show in the checks below.
        p.ignite = p.stun = p.blind = 1;
        p.slow = 0.1;
        p.on_collision(ooze);
        EXPECT_FALSE(p.exists());
        EXPECT_EQ(ooze.hp, 1000);
        EXPECT_EQ(ooze.y, 500);
        EXPECT_EQ(ooze.spc_ready, 0);
        EXPECT_EQ(ooze.spc_counter, 0);
        EXPECT_EQ(ooze.ignition, 0);
        EXPECT_EQ(ooze.stun + ooze.blind + ooze.slow, 0);
        EXPECT_EQ(count_on_tm(ooze), 0);
        EXPECT_EQ(plays_of(snd::snd_ooze_gulp), gulps + 1);
        EXPECT_EQ(plays_of(snd::snd_hit1), hits);
        const obj_crit* text = last<obj_crit>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->txt, "Gulp!");
        EXPECT_EQ(text->my_c, platform::c_silver);
        EXPECT_EQ(text->y, 490);  // 30 above the shot

        // Its charge spent, the ooze takes the next shot like any enemy.
        P& next = shot<P>(360, 520, 30);
        next.on_collision(ooze);
        EXPECT_EQ(ooze.hp, 970);
        ooze.destroy();
    });
}

TEST_F(ProjectileHits, SwallowAndHitLeaveTheirOwnStreaks) {
    cr_par& ooze = enemy(360, 500, ct::ooze);
    ooze.spc_ready = 1;
    auto& b = shot<prj_pistol>(360, 500, 30);
    // An igniting bullet leaves a red streak on a normal hit, so the white one below can only be
    // the swallow's own.
    b.ignite = 1;
    b.on_collision(ooze);
    ASSERT_NE(last<mission::prj_pistol_trail>(), nullptr);
    EXPECT_EQ(last<mission::prj_pistol_trail>()->image_blend, platform::c_white);

    // The bullet used up the charge, so it is set again for the first bolt. The second bolt below
    // then finds an ooze without charge and is an ordinary hit.
    ooze.spc_ready = 1;
    const int flashes = count<mission::prj_blaster_trail>();
    shot<prj_blaster>(360, 500, 30).on_collision(ooze);
    EXPECT_EQ(count<mission::prj_blaster_trail>(), flashes + 1);
    shot<prj_blaster>(360, 500, 30).on_collision(ooze);  // a hit flashes too
    EXPECT_EQ(count<mission::prj_blaster_trail>(), flashes + 2);
}

TEST_F(ProjectileHits, StreaksShowTheLastEffectInTheirList) {
    struct Case {
        int ignite, stun, explosive, penetrate;
        double slow;
        platform::Colour flight, hit;
    };
    using namespace platform;
    // In flight the later effect wins in the order ignite, stun, explosive, penetrate, slow. The
    // streak of a hit follows the same order but leaves explosive out: with stun and explosive
    // together the flight is orange and the hit yellow.
    const Case cases[] = {
        {0, 0, 0, 0, 0, c_white, c_white},     {1, 0, 0, 0, 0, c_red, c_red},
        {1, 1, 0, 0, 0, c_yellow, c_yellow},   {0, 0, 1, 0, 0, c_orange, c_white},
        {0, 1, 1, 0, 0, c_orange, c_yellow},   {0, 0, 1, 1, 0, c_magenta, c_magenta},
        {1, 1, 1, 1, 0.1, c_cyan, c_cyan},
    };
    for (const Case& c : cases) {
        // Made far from where the enemy will stand, so that the step leaves a flight streak and no
        // hit. The hit is then called directly, and last() is taken to give the newest streak.
        auto& b = shot<prj_pistol>(100, 900, 10);
        b.ignite = c.ignite;
        b.stun = c.stun;
        b.explosive = c.explosive;
        b.penetrate = c.penetrate;
        b.slow = c.slow;
        step();  // one flight streak
        ASSERT_NE(last<mission::prj_pistol_trail>(), nullptr);
        EXPECT_EQ(last<mission::prj_pistol_trail>()->image_blend, c.flight);
        EXPECT_EQ(last<mission::prj_pistol_trail>()->image_angle, 90);
        cr_par& e = enemy(600, 300, ct::castle);  // stun and slow on the castle leave no trace we test
        b.on_collision(e);
        EXPECT_EQ(last<mission::prj_pistol_trail>()->image_blend, c.hit);
        // A penetrating bullet outlives its hit and would go on leaving streaks in the next case.
        b.destroy();
        e.destroy();
        step();
    }

    struct PelletCase {
        int blind;
        double slow;
        platform::Colour flight;
    };
    // Slow wins over blind in flight. The streak of a pellet's hit stays white whatever the pellet
    // carries.
    const PelletCase pellets[] = {{0, 0, c_white}, {1, 0, c_green}, {0, 0.1, c_cyan}, {1, 0.1, c_cyan}};
    for (const PelletCase& c : pellets) {
        auto& p = shot<prj_shotgun>(100, 900, 10);
        p.blind = c.blind;
        p.slow = c.slow;
        step();
        ASSERT_NE(last<mission::prj_shotgun_trail>(), nullptr);
        EXPECT_EQ(last<mission::prj_shotgun_trail>()->image_blend, c.flight);
        cr_par& e = enemy(600, 300);
        p.on_collision(e);
        EXPECT_EQ(last<mission::prj_shotgun_trail>()->image_blend, c_white);
        e.destroy();
        step();
    }
}

TEST_F(ProjectileHits, IgnitingHitBurnsSixTicksOfAnEighthOfItsDamage) {
    struct Case {
        const char* kind;
        int type;
        double bc_dmg;
        // Damage lost at each tick, an eighth of the damage after the factors: 80 / 8 = 10, and
        // for the magnum 80 x 1.25 / 8 = 12.5.
        double ignition;
    };
    const Case cases[] = {{"bullet", ct::bug, 1, 10}, {"magnum", ct::beast, 1.25, 12.5}, {"bolt", ct::bug, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cr_par& e = enemy(360, 500, c.type);
        if (c.kind == std::string("bolt")) {
            auto& p = shot<prj_blaster>(360, 500, 80);
            p.ignite = 1;
            p.on_collision(e);
        } else {
            auto& p = shot<prj_pistol>(360, 500, 80);
            p.ignite = 1;
            p.bc_dmg = c.bc_dmg;
            p.on_collision(e);
        }
        EXPECT_NEAR(e.ignition, c.ignition, 1e-9);
        EXPECT_EQ(e.ig_cnt, 0);
        EXPECT_EQ(e.ig_ani, 0);
        EXPECT_EQ(e.timer(7), 30);
        const double after_hit = e.hp;
        EXPECT_NEAR(1000 - after_hit, c.ignition * 8, 1e-9);
        // Ticks come every 30 frames, so the fifth falls at 150 and the sixth at 180. One frame
        // short of that only five have burned, and the 60 frames after it must add nothing.
        step(179);
        EXPECT_NEAR(after_hit - e.hp, 5 * c.ignition, 1e-9);
        step(1);
        EXPECT_NEAR(after_hit - e.hp, 6 * c.ignition, 1e-9);
        step(60);
        EXPECT_NEAR(after_hit - e.hp, 6 * c.ignition, 1e-9);
        e.destroy();
    }

    cr_par& immune = enemy(360, 500);
    immune.im_ignite = 1;
    auto& p = shot<prj_pistol>(360, 500, 80);
    p.ignite = 1;
    p.on_collision(immune);
    EXPECT_EQ(immune.ignition, 0);
    // A timer that is not running reads -1, so an immune enemy has not even been given a burn to
    // count down.
    EXPECT_EQ(immune.timer(7), -1);
}

TEST_F(ProjectileHits, StunStopsEveryKindOfEnemyAndEachHitAddsItsMarker) {
    // The casts give the list a single element type, since 101 is a plain int.
    for (int type : {static_cast<int>(ct::bug), static_cast<int>(ct::castle), static_cast<int>(ct::egg), 101}) {
        SCOPED_TRACE(type);
        cr_par& e = enemy(360, 500, type);
        // The enemy is given a walking speed and a motion, because one already standing still
        // could not show that the stun stops it.
        e.spd = 40;
        e.motion_set(270, 1.3);
        auto& b = shot<prj_pistol>(360, 500, 10);
        b.stun = 1;
        b.on_collision(e);
        EXPECT_EQ(e.stun, 1);
        EXPECT_EQ(e.timer(8), 80);
        EXPECT_EQ(e.spd, 0);
        EXPECT_EQ(e.speed, 0);
        EXPECT_EQ(count_on<obj_stun>(e), 1);
        // Brings the timer down from 80 to 70, so that the second stun can be seen to start it
        // again at 80 and not to add to it.
        step(10);
        ASSERT_EQ(e.timer(8), 70);
        auto& again = shot<prj_pistol>(e.x, e.y, 10);
        again.stun = 1;
        again.on_collision(e);
        EXPECT_EQ(e.timer(8), 80);
        EXPECT_EQ(count_on<obj_stun>(e), 2);
        e.destroy();
        step();
    }
}

TEST_F(ProjectileHits, SlowNeverReachesTheCastleAndNeverCompounds) {
    struct Case {
        const char* kind;
        int type;
        double s;
        // The share is 0.75 - 2 x s, held at 0 from below: s 0.1 leaves 0.55, so a speed of 40
        // becomes 22, while s 0.5 would give -0.25 and leaves 0.
        double share;  // of walking and animation speed
        bool slowed;
    };
    const Case cases[] = {
        {"bullet", ct::bug, 0.1, 0.55, true},   {"bolt", ct::bug, 0.2, 0.35, true},
        {"pellet", ct::bug, 0.1, 0.55, true},   {"bullet", ct::egg, 0.1, 0.55, true},
        {"bullet", 101, 0.05, 0.65, true},      {"bullet", ct::castle, 0.1, 1, false},
        {"pellet", ct::castle, 0.1, 1, false},  {"bullet", ct::bug, 0.5, 0, true},  // never backwards
    };
    // Fires at wherever the enemy is now, since the second shot comes after 20 frames in which it
    // may have moved.
    auto fire = [&](const char* kind, cr_par& e, double s) {
        mission::projectile* p = nullptr;
        if (kind == std::string("bullet")) p = &shot<prj_pistol>(e.x, e.y, 1);
        if (kind == std::string("bolt")) p = &shot<prj_blaster>(e.x, e.y, 1);
        if (kind == std::string("pellet")) p = &shot<prj_shotgun>(e.x, e.y, 1);
        p->slow = s;
        p->on_collision(e);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.type) + " " + std::to_string(c.s));
        cr_par& e = enemy(360, 500, c.type);
        e.spd = e.spd_max = 40;
        e.im_spd = 1.5;
        e.image_speed = 1.5;
        fire(c.kind, e, c.s);
        // For the castle the slow must leave no trace at all: no flag, no timer, no marker and an
        // unchanged speed.
        if (!c.slowed) {
            EXPECT_EQ(e.slow, 0);
            EXPECT_EQ(e.timer(10), -1);
            EXPECT_EQ(e.spd, 40);
            EXPECT_EQ(count_on<obj_slow>(e), 0);
            e.destroy();
            continue;
        }
        EXPECT_EQ(e.slow, 1);
        EXPECT_EQ(e.timer(10), 180);
        EXPECT_NEAR(e.spd, 40 * c.share, 1e-9);
        EXPECT_GE(e.spd, 0);
        EXPECT_NEAR(e.image_speed, 1.5 * c.share, 1e-9);
        ASSERT_EQ(count_on<obj_slow>(e), 1);
        const auto* marker = world().get<obj_slow>(e.slow_obj);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->ofsx, e.ofsx);

        step(20);
        // A repeated slow restarts the timer but keeps the one marker, unlike a stun, which adds
        // another with each hit.
        const int kept = e.slow_obj;
        fire(c.kind, e, c.s);
        EXPECT_EQ(e.timer(10), 180);
        EXPECT_NEAR(e.spd, 40 * c.share, 1e-9);  // from spd_max again, not from the slowed speed
        EXPECT_EQ(count_on<obj_slow>(e), 1);
        EXPECT_EQ(e.slow_obj, kept);
        e.destroy();
        step();
    }
}

TEST_F(ProjectileHits, BlindingShotsRespectImmunity) {
    for (bool immune : {false, true}) {
        SCOPED_TRACE(immune);
        cr_par& e = enemy(360, 500);
        // Immunity has to stop all three signs of blindness: the flag, the timer of 150 frames and
        // the marker.
        e.im_blind = immune ? 1 : 0;
        auto& p = shot<prj_shotgun>(360, 500, 5);
        p.blind = 1;
        p.on_collision(e);
        EXPECT_EQ(e.blind, immune ? 0 : 1);
        EXPECT_EQ(e.timer(9), immune ? -1 : 150);
        EXPECT_EQ(count_on<obj_blind>(e), immune ? 0 : 1);
        e.destroy();
    }
}

TEST_F(ProjectileHits, ExplosiveBulletStrikesThroughItsSmallBlastOneFrameLater) {
    cr_par& struck = enemy(360, 500);
    // Off the bullet's line but inside the scaled blast, so it shows that the blast reaches
    // neighbours; the enemy 200 pixels up shows where it ends.
    cr_par& beside = enemy(372, 506);
    cr_par& far = enemy(360, 300);
    auto& b = shot<prj_pistol>(360, 500, 50, 12);
    b.explosive = 1;
    b.on_collision(struck);
    // The bullet itself does no harm here. It hands its damage and knockback to the blast, which
    // strikes in the next frame's collisions; if the bullet also hit, the enemy would lose 100.
    EXPECT_EQ(struck.hp, 1000);
    EXPECT_EQ(struck.y, 500);
    EXPECT_EQ(count_on_tm(struck), 0);
    EXPECT_FALSE(b.exists());
    auto* blast = world().find<prj_rocket_exp3>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->x, 360);
    EXPECT_EQ(blast->y, 500);
    EXPECT_EQ(blast->image_xscale, 0.4);
    EXPECT_EQ(blast->dmg, 50);
    EXPECT_EQ(blast->kb, 12);

    step();
    EXPECT_EQ(struck.hp, 950);
    EXPECT_EQ(beside.hp, 950);
    EXPECT_EQ(far.hp, 1000);
    // Taken while the blast is sure to exist, because the pointer must not be followed once the
    // blast may have been freed.
    const int id = blast->id();
    step(10);  // a picture from now on
    EXPECT_EQ(struck.hp, 950);
    EXPECT_TRUE(present(id));
    step(37);
    EXPECT_EQ(world().count<prj_rocket_exp3>(), 0);
}

TEST_F(ProjectileHits, SmallBlastPushesBossesFullyAndSparesTheExploderItsRidingSplash) {
    struct Case {
        int type;
        // Type 101 moves the full 12 here, where a bullet, bolt or pellet of the same knockback
        // moves it 4. The castle is still not moved.
        double pushed;
        // The exploder gets no splash that follows it, but the splash left on the ground appears
        // for every kind.
        int riding_splashes;
    };
    const Case cases[] = {{101, 12, 1}, {ct::bug, 12, 1}, {ct::castle, 0, 1}, {ct::exploder, 12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        cr_par& e = enemy(360, 500, c.type);
        auto& b = world().create<prj_rocket_exp3>(360, 500);
        b.dmg = 50;
        b.kb = 12;
        const int left = count<obj_bloodsp2>();
        step();
        EXPECT_NEAR(e.y, 500 - c.pushed, 1e-9);
        EXPECT_EQ(e.hp, 950);
        EXPECT_EQ(count_on_tm(e), c.riding_splashes);
        EXPECT_EQ(count<obj_bloodsp2>(), left + 1);
        // The blast stays as a picture for many frames after striking, so it is cleared before the
        // next case.
        b.destroy();
        e.destroy();
        step();
    }
}

// --- the sniper shot ---

class SniperShot : public ProjectileHits {};

TEST_F(SniperShot, CriticalWithinTwelvePixelsOfTheOrigin) {
    struct Case {
        double dx, dy;
        bool crit;
    };
    // The limit is a straight distance and 12 itself is outside: (-8.4, 8.4) lies 11.88 away and
    // is critical, (8.5, 8.5) lies 12.02 away and is not.
    const Case cases[] = {{0, 0, true}, {11.9, 0, true}, {12, 0, false}, {0, -11.9, true},
                          {-8.4, 8.4, true}, {8.5, 8.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        cr_par& e = enemy(360, 500);
        e.dmr = 10;
        auto& s = shot<sniper_bullet>(360 + c.dx, 500 + c.dy, 50, 4);
        s.crit = 1.5;
        const int texts = count<obj_crit>();
        s.on_collision(e);
        // dmr is taken off the plain damage only, 50 - 10 = 40. The critical part, 50 x 1.5 = 75,
        // is added whole, making 115.
        EXPECT_NEAR(1000 - e.hp, c.crit ? 40 + 75 : 40, 1e-9);
        // With kb 4 a plain shot pushes 12, three times its value, and a critical one 20, five
        // times.
        EXPECT_NEAR(500 - e.y, c.crit ? 20 : 12, 1e-9);
        EXPECT_EQ(s.dd, 1);
        EXPECT_EQ(count<obj_crit>(), texts + (c.crit ? 1 : 0));
        if (c.crit) {
            EXPECT_EQ(last<obj_crit>()->txt, "Crit!");
            EXPECT_EQ(last<obj_crit>()->my_c, platform::c_red);
            // The text stands 30 above the shot, not above the enemy, which is why dy enters the
            // sum.
            EXPECT_NEAR(last<obj_crit>()->y, 500 + c.dy - 30, 1e-9);
        }
        e.destroy();
    }
}

TEST_F(SniperShot, PushesBossesFullyAndNeverTheCastleOrEggs) {
    struct Case {
        int type;
        double dmr;
        // The plain part is 30 and the critical part 30 x 2 = 60, so 90 in all. The bug's dmr of
        // 30 cancels the plain part and leaves 60.
        double lost, pushed;
    };
    // A crit at the origin: 30 damage, crit 2, kb 4.
    const Case cases[] = {{101, 0, 90, 20}, {ct::castle, 0, 90, 0}, {ct::egg, 0, 90, 0}, {ct::bug, 30, 60, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        cr_par& e = enemy(360, 500, c.type);
        e.dmr = c.dmr;
        auto& s = shot<sniper_bullet>(360, 500, 30, 4);
        s.crit = 2;
        s.on_collision(e);
        EXPECT_NEAR(1000 - e.hp, c.lost, 1e-9);
        EXPECT_NEAR(500 - e.y, c.pushed, 1e-9);
        e.destroy();
    }
}

TEST_F(SniperShot, ChargedOozeTakesTheShot) {
    cr_par& ooze = enemy(360, 500, ct::ooze);
    ooze.spc_ready = 1;
    // Fired 30 pixels from the origin, so no critical part enters the loss. Unlike the other
    // shots, this one is not swallowed and leaves the charge in place.
    auto& s = shot<sniper_bullet>(360, 530, 30);
    s.on_collision(ooze);
    EXPECT_EQ(ooze.hp, 970);
    EXPECT_EQ(ooze.spc_ready, 1);
}

TEST_F(SniperShot, StrikesOnlyInTheCollisionsOfTheFrameItIsMadeIn) {
    cr_par& a = enemy(360, 500);
    cr_par& b = enemy(364, 500);
    // Filled in when the code runs inside the next step, so the assertion after that step also
    // proves that the shot was made.
    sniper_bullet* s = nullptr;
    // Over both, and too far from either origin for a critical hit.
    in_next_step([&] { s = &world().create<sniper_bullet>(362, 515); s->dmg = 30; });
    step();
    ASSERT_NE(s, nullptr);
    // The sum is checked because which of the two is struck is left open.
    EXPECT_EQ(a.hp + b.hp, 2000 - 30);  // one of the two, never both
    EXPECT_EQ(s->dd, 1);

    cr_par& late = enemy(100, 700);
    sniper_bullet* t = nullptr;
    in_next_step([&] { t = &world().create<sniper_bullet>(600, 700); t->dmg = 30; });
    step();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->dd, 0);
    late.x = 600;  // under the shot from the next frame on
    step();
    EXPECT_EQ(late.hp, 1000);
    // dd is now set although nothing was struck: the shot is spent after its first frame, which is
    // why the enemy moved under it keeps all its health.
    EXPECT_EQ(t->dd, 1);
    const int id = t->id();
    // With the two steps before, this makes 19 frames in which the shot is still there; it goes on
    // the twentieth.
    step(17);
    EXPECT_TRUE(present(id));
    step(1);
    EXPECT_EQ(world().count<sniper_bullet>(), 0);
}

TEST_F(SniperShot, IgnitesBlindsAndStuns) {
    cr_par& e = enemy(360, 500);
    // 30 pixels to the side of the origin, so no critical hit; the burn is an eighth of the plain
    // damage, 40 / 8 = 5.
    auto& s = shot<sniper_bullet>(330, 500, 40);
    s.ignite = s.blind = s.stun = 1;
    s.on_collision(e);
    EXPECT_EQ(e.ignition, 5);
    EXPECT_EQ(e.timer(7), 30);
    EXPECT_EQ(e.timer(9), 150);
    EXPECT_EQ(e.timer(8), 80);
    EXPECT_EQ(count_on<obj_blind>(e), 1);
    EXPECT_EQ(count_on<obj_stun>(e), 1);
}

// --- markers and text ---

class Markers : public ProjectileHits {};

TEST_F(Markers, FollowTheirOwnerAndGoWhenItIsNoLongerAlive) {
    cr_par& e = enemy(360, 500);
    e.ofsx = -15;
    auto& b = shot<prj_pistol>(360, 500, 1);
    b.stun = 1;
    b.slow = 0.1;
    b.on_collision(e);
    auto& p = shot<prj_shotgun>(360, 500, 1);
    p.blind = 1;
    p.on_collision(e);
    // Moved by hand, so that one step has to bring the markers along.
    e.x = 400;
    e.y = 450;
    step();
    auto* stun = last<obj_stun>();
    auto* slow = last<obj_slow>();
    auto* blind = last<obj_blind>();
    ASSERT_TRUE(stun && slow && blind);
    EXPECT_EQ(stun->x, e.x);
    EXPECT_EQ(stun->y, e.y);
    EXPECT_EQ(blind->y, e.y);
    EXPECT_EQ(slow->y, e.y - 15);
    EXPECT_EQ(slow->timer(0), -1);  // the slow marker lives as long as the slow

    // The enemy still exists here and has only stopped being alive, which must be enough to remove
    // its markers.
    e.alive = 0;
    step();
    EXPECT_EQ(count<mission::status_marker>(), 0);
}

TEST_F(Markers, OutliveNothingWhenTheirOwnerIsDestroyed) {
    cr_par& e = enemy(360, 500);
    mission::stun(e, 80);
    mission::blind(e);
    mission::slow(e, 0.5, 0.5, 180);
    // Here the owner itself goes, so each marker is left with the id of an enemy that is no longer
    // in the world.
    e.destroy();
    step();
    EXPECT_EQ(count<mission::status_marker>(), 0);
}

TEST_F(Markers, StunAndBlindMarkersEndOnTheirOwn) {
    cr_par& e = enemy(360, 500);
    mission::stun(e, 80);
    mission::blind(e);
    // The stun marker lasts 80 frames and the blind marker 150, so the last step below completes
    // 79 + 1 + 70 = 150.
    step(79);
    EXPECT_EQ(count_on<obj_stun>(e), 1);
    step(1);
    EXPECT_EQ(count_on<obj_stun>(e), 0);
    EXPECT_EQ(count_on<obj_blind>(e), 1);
    step(70);
    EXPECT_EQ(count_on<obj_blind>(e), 0);
}

TEST_F(ProjectileHits, CombatTextRisesFadesAndEnds) {
    // Given no code, it serves only as a place to write above. It removes itself in the first
    // step, and the text must carry on without it.
    auto& anchor = world().create<hit_test::run_in_step>(100, 400);
    mission::write_up(anchor, -30, platform::c_red, "Crit!");
    obj_crit* text = last<obj_crit>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 100);
    EXPECT_EQ(text->y, 370);
    const int id = text->id();
    step(10);
    // Rises 2 pixels a frame: 370 - 10 x 2 = 350.
    EXPECT_NEAR(text->y, 350, 1e-9);
    EXPECT_NEAR(text->alp, 1 - 10 * 0.015, 1e-9);
    // The text is there after 59 frames and gone after 60, when its alpha would still be about
    // 0.1, so it ends by time and not by fading out.
    step(49);
    EXPECT_TRUE(present(id));
    step(1);
    EXPECT_EQ(count<obj_crit>(), 0);
}

TEST_F(ProjectileHits, RidingSplashFollowsItsEnemyUntilItIsGone) {
    cr_par& e = enemy(360, 500);
    shot<prj_pistol>(360, 500, 1).on_collision(e);
    obj_bloodsp1* s = last<obj_bloodsp1>();
    ASSERT_NE(s, nullptr);
    e.x = 380;
    step();
    EXPECT_EQ(s->x, 380);
    e.destroy();
    // The enemy is gone but the splash must stay where it last rode, at 380. Its id is taken
    // first, so that s is read again only if it is still present.
    const int id = s->id();
    step(3);
    ASSERT_TRUE(present(id));
    EXPECT_EQ(s->x, 380);
}

}  // namespace

// --- the real armoured and swallowing kinds ---

class RealKinds : public ProjectileHits {
protected:
    // A creature of kind T made alive at once where it stands.
    template <class T>
    T& alive_kind(double x, double y) {
        std::uint64_t seed = 1;
        // Tries seeds 1, 2, 3 and so on until a fresh generator rolls rarity 0.
        for (platform::Random r(seed); enemies::roll_rarity(r, 0) != 0; r.set_seed(++seed)) {
        }
        // Must come directly before the creation: any number drawn in between would shift the
        // creature's own roll, and its level might not be 0. The check on level guards this.
        world().random().set_seed(seed);
        auto& e = world().create<T>(x, y);
        EXPECT_EQ(e.level, 0);
        // Stops the creature's own timer 0 from running on after its state has been set by hand.
        e.cancel_timer(0);
        e.alive = 1;
        e.birth = 0;
        e.image_alpha = 1;
        e.speed = 0;
        if (auto* m = world().find<mission::main>()) m->lst_cre_alive.push_back(e.id());
        return e;
    }
};

TEST_F(RealKinds, TheLobstersArmourTakesItsShareOfEveryShot) {
    struct Case {
        double dmg, lost;
    };
    // Mission 1: level 0, so the armour is 5; a shot that does not pass it still pushes.
    for (const Case c : {Case{30, 25}, Case{6, 1}, Case{5, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.dmg);
        auto& l = alive_kind<enemies::cre_lobster>(360, 500);
        // The losses in the table hold only for this armour, so a different value ends the test
        // here.
        ASSERT_EQ(l.dmr, 5);
        const double hp = l.hp;
        auto& p = shot<prj_pistol>(360, 500, c.dmg, 12);
        p.on_collision(l);
        EXPECT_NEAR(hp - l.hp, c.lost, 1e-9);
        EXPECT_NEAR(500 - l.y, 12, 1e-9);
        l.destroy();
    }
}

TEST_F(RealKinds, TheOozeSwallowsAShotOnceItHasChargedItself) {
    auto& o = alive_kind<enemies::cre_ooze>(360, 300);
    const double hp = o.hp;
    for (int f = 0; f < 180; ++f) {
        o.y = 300;  // held above its line, so that it only charges
        step();
    }
    ASSERT_EQ(o.spc_ready, 1);
    // Aimed at the ooze's present y, since the last step may have moved it after it was put back
    // to 300.
    auto& first = shot<prj_pistol>(360, o.y, 30, 12);
    first.on_collision(o);
    EXPECT_EQ(o.hp, hp);
    EXPECT_EQ(o.spc_ready, 0);
    EXPECT_EQ(plays_of(snd::snd_ooze_gulp), 1);
    auto& second = shot<prj_pistol>(360, o.y, 30, 12);
    second.on_collision(o);
    EXPECT_EQ(o.hp, hp - 30);
}
