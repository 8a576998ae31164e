// Rockets and their blast, the six grenade blasts, the extra shadows they leave, the view
// shake and the pictures that go with them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/markers.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/hit_fixture.h"

namespace {

using enemies::cr_par;
using mission::create_grenade_blast;
using mission::grenade_blast;
using mission::obj_slow;
using mission::obj_stun;
using mission::prj_rocket;
using mission::prj_rocket_exp2;
using mission::prj_rocket_trail;
using mission::sh_temp;
namespace ct = shared::creature_type;
namespace gc = shared::grenade_class;

// Converts degrees to radians, because std::cos and std::sin take radians while the tests and the
// engine's directions use degrees.
constexpr double deg = 3.14159265358979323846 / 180;
constexpr double cx = 360, cy = 600;  // where the blasts of these tests go off

// Shared set-up for the blast tests. Enemies are placed by distance and angle from one fixed
// centre, a blast is made at that same centre, and its damage pass is then run by hand, so that
// each result depends only on the distance, the angle and the blast's own values.
class Blasts : public hit_test::HitFixture {
protected:
    // An enemy d pixels from the blast centre, in direction `angle`.
    cr_par& enemy_at(double d, double angle, int type = ct::bug) {
        // The y term is subtracted because y grows downward on the screen while angles turn
        // counter-clockwise. An enemy at distance 100 and angle 90 stands at (360, 500), above the
        // centre.
        return enemy(cx + d * std::cos(angle * deg), cy - d * std::sin(angle * deg), type);
    }
    // The pass a blast runs one frame after it is made, run now.
    static void run_pass(platform::Instance& blast) {
        // The pending timer goes first. Left running, it would fire the same pass again on a later
        // step and the enemies could be hit twice.
        blast.cancel_timer(1);
        blast.on_timer(1);
    }
    grenade_blast& grenade(int grenade_class, double dmg, double radius, double mod = 0) {
        grenade_blast* b = create_grenade_blast(world(), grenade_class, cx, cy, dmg, radius, mod);
        // This is an EXPECT because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // This maker and the next are static and take the fixture as an argument, so that their
    // addresses fit the plain function pointer in the table of lifetimes.
    template <class T>
    static platform::Instance& made(Blasts& t) {
        return t.world().create<T>(cx, cy);
    }
    // A harmless blast of a class; the black hole small enough to shrink to nothing.
    template <int G>
    static platform::Instance& thrown(Blasts& t) {
        return t.grenade(G, 0, G == gc::black_hole ? 20 : 200, 1);
    }
    // Makes the rocket's blast without a rocket, so the values a rocket would hand over are set
    // here. They can be set after creation because the pass that reads them runs later.
    prj_rocket_exp2& rocket_blast(double dmg, double kb, double slow = 0) {
        auto& b = world().create<prj_rocket_exp2>(cx, cy);
        b.dmg = dmg;
        b.kb = kb;
        b.slow = slow;
        return b;
    }
};

// --- the rocket ---

TEST_F(Blasts, RocketAcceleratesWithItsFlameUntilItsLifeEnds) {
    // The rocket moves by its present speed first and gains 0.3 afterwards. The first frame takes
    // y from 100 to 103 and the speed from 3 to 3.3, and after ten frames the speed is 3 + 10 x
    // 0.3 = 6.
    prj_rocket& r = mission::launch_rocket(world(), 360, 100, 270, 60, 25);
    // The rocket keeps its flame as an id, not a pointer, so the flame has to be looked up in the
    // world.
    auto* flame = world().get<prj_rocket_trail>(r.trail);
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(r.speed, 3);
    step();
    EXPECT_NEAR(r.y, 103, 1e-9);
    EXPECT_NEAR(r.speed, 3.3, 1e-9);
    step(9);
    EXPECT_NEAR(r.speed, 6, 1e-9);
    EXPECT_EQ(flame->x, r.x);
    EXPECT_EQ(flame->y, r.y);
    EXPECT_EQ(flame->image_angle, 270);
    EXPECT_EQ(r.image_angle, 270);
    const int id = r.id();
    // Ten frames have passed already. These 89 bring the count to 99 with the rocket still there,
    // and the next one, the hundredth, ends it.
    step(89);
    EXPECT_TRUE(present(id));
    step(1);
    EXPECT_EQ(world().count<prj_rocket>(), 0);
    EXPECT_EQ(world().count<prj_rocket_trail>(), 0);
}

TEST_F(Blasts, RocketLeavingTheTopTakesItsFlameWithIt) {
    mission::launch_rocket(world(), 360, 100, 90, 60, 25);
    // Thirty frames is well short of the rocket's life of 100, so it is the top edge that removes
    // it here.
    step(30);
    EXPECT_EQ(world().count<prj_rocket>(), 0);
    EXPECT_EQ(world().count<prj_rocket_trail>(), 0);
}

TEST_F(Blasts, FlameOfAVanishedRocketGoesToo) {
    prj_rocket& r = mission::launch_rocket(world(), 360, 900, 90, 60, 25);
    // Destroying the rocket directly skips its collision and end-of-life paths. The flame has to
    // notice the loss by itself, which is why one step is allowed before the check.
    r.destroy();
    step();
    EXPECT_EQ(world().count<prj_rocket_trail>(), 0);
}

TEST_F(Blasts, RocketDealsNothingItselfAndItsBlastStrikesAheadOneFrameLater) {
    cr_par& struck = enemy(360, 600);
    cr_par& ahead = enemy(360, 555);
    cr_par& far = enemy(360, 200);
    prj_rocket& r = mission::launch_rocket(world(), 360, 600, 90, 60, 25, 1.2);
    // The id is read before the collision, because the collision destroys the rocket and its flame
    // within the same call.
    const int trail = r.trail;
    r.on_collision(struck);
    EXPECT_FALSE(r.exists());
    EXPECT_EQ(world().get(trail), nullptr);
    EXPECT_EQ(struck.hp, 1000);
    auto* b = world().find<prj_rocket_exp2>();
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->x, 360, 1e-9);
    // The blast is made 50 pixels ahead along the flight direction, 600 - 50 = 550. The struck
    // enemy is therefore 50 pixels from its centre and the one ahead only 5. The last launch
    // argument, 1.2, comes back doubled as the scale of 2.4.
    EXPECT_NEAR(b->y, 550, 1e-9);
    EXPECT_NEAR(b->image_xscale, 2.4, 1e-9);
    EXPECT_NEAR(b->image_yscale, 2.4, 1e-9);
    EXPECT_EQ(b->dmg, 60);
    EXPECT_EQ(b->kb, 25);
    EXPECT_EQ(world().count<mission::gre_glow>(), 2);
    world().each<mission::gre_glow>([](mission::gre_glow& g) { EXPECT_EQ(g.image_xscale, 1.5); });
    EXPECT_EQ(plays_of(snd::snd_rocket_exp), 1);
    // Making the blast hurts nobody yet. The damage waits for the timer that runs in the next
    // step, when both near enemies lose the 60 exactly once.
    EXPECT_EQ(ahead.hp, 1000);

    step();
    EXPECT_EQ(struck.hp, 940);
    EXPECT_EQ(ahead.hp, 940);
    EXPECT_EQ(far.hp, 1000);
}

TEST_F(Blasts, RocketStruckEnemyEscapesASmallBlast) {
    cr_par& struck = enemy(360, 600);
    // With a size of 0.05 the blast still appears 50 pixels ahead of the rocket, but it is now too
    // small to reach back to the enemy that was hit. The full health at the end shows that the hit
    // itself carries no damage.
    prj_rocket& r = mission::launch_rocket(world(), 360, 600, 90, 60, 25, 0.05);
    r.on_collision(struck);
    step();
    EXPECT_EQ(struck.hp, 1000);
}

TEST_F(Blasts, ChargedOozeSwallowsAWholeRocket) {
    cr_par& ooze = enemy(360, 600, ct::ooze);
    // These two fields put the ooze in its charged state. Swallowing the rocket resets both, so
    // the charge is spent by one gulp.
    ooze.spc_ready = 1;
    ooze.spc_counter = 180;
    prj_rocket& r = mission::launch_rocket(world(), 360, 620, 90, 60, 25);
    r.on_collision(ooze);
    EXPECT_FALSE(r.exists());
    EXPECT_EQ(world().count<prj_rocket_trail>(), 0);
    EXPECT_EQ(world().count<prj_rocket_exp2>(), 0);
    EXPECT_EQ(world().count<mission::gre_glow>(), 0);
    EXPECT_EQ(ooze.spc_ready, 0);
    EXPECT_EQ(ooze.spc_counter, 0);
    EXPECT_EQ(plays_of(snd::snd_ooze_gulp), 1);
    ASSERT_NE(last<mission::obj_crit>(), nullptr);
    EXPECT_EQ(last<mission::obj_crit>()->txt, "Gulp!");
    EXPECT_EQ(last<mission::obj_crit>()->y, 590);
    // A blast would strike one frame after the hit, so the health is only conclusive once that
    // frame has run.
    step();
    EXPECT_EQ(ooze.hp, 1000);
}

TEST_F(Blasts, RocketBlastThrowsByDistanceButNeverTheCastleOrEggs) {
    // At 40 pixels the push would be 250 / 40 = 6.25 and is cut to 6, at 100 it would be 2.5 and
    // is raised to 3, and at 60 and 50 it lies between the limits and is used as it is.
    struct Case {
        double d, angle;
        int type;
        double speed;
    };
    // kb 25: 250 / d pixels a frame, between 3 and 6.
    const Case cases[] = {
        {40, 0, ct::bug, 6},         {100, 90, ct::bug, 3},       {60, 270, ct::bug, 250.0 / 60},
        {50, 135, 101, 5},           {60, 180, ct::castle, 0},    {70, 45, ct::egg, 0},
    };
    std::vector<cr_par*> es;
    for (const Case& c : cases) es.push_back(&enemy_at(c.d, c.angle, c.type));
    // The slow share must be above zero for the slow checks below to mean anything, since the
    // helper leaves it at 0 by default.
    auto& b = rocket_blast(30, 25, 0.1);
    run_pass(b);
    for (std::size_t k = 0; k < es.size(); ++k) {
        const Case& c = cases[k];
        const cr_par& e = *es[k];
        SCOPED_TRACE(k);
        // The loss is 30 at every distance from 40 to 100. Unlike the frag grenade, the rocket's
        // blast does not weaken toward its edge; only the push does.
        EXPECT_EQ(e.hp, 970);
        EXPECT_NEAR(e.speed, c.speed, 1e-9);
        if (c.speed > 0) {
            EXPECT_NEAR(e.direction, c.angle, 1e-9);
        }
        EXPECT_EQ(e.intheair, 1);  // knocked up whatever its type
        EXPECT_EQ(e.timer(6), 33);
        EXPECT_EQ(e.slow, 1);  // the castle included
        EXPECT_EQ(e.timer(10), 180);
    }
}

TEST_F(Blasts, PicturesOfTheBladeRunNoPass) {
    cr_par& e = enemy(cx, cy);
    auto& p = mission::rocket_blast_picture(world(), cx, cy);
    EXPECT_EQ(p.image_xscale, 0.4);
    // Two frames cover the moment at which a real blast would run its pass.
    step(2);
    EXPECT_EQ(e.hp, 1000);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.intheair, 0);
}

// --- the guard at the very centre ---

TEST_F(Blasts, EnemyAtTheCentreIsMovedInDirectionZeroAtTheTopSpeed) {
    // At distance zero a formula that divides by the distance has no usable result, so each blast
    // needs a guard. The outward throws then take their upper limit, while the black hole, whose
    // pull grows with distance, takes its lower limit of 1. The cases without damage or push cover
    // zero divided by zero.
    struct Case {
        const char* blast;
        int grenade_class;  // 0: the rocket blast
        double dmg, kb, mod;
        double lost, speed;
    };
    const Case cases[] = {
        {"rocket", 0, 30, 25, 0, 30, 6},       {"rocket without push", 0, 30, 0, 0, 30, 6},
        {"frag", gc::grenade, 135, 0, 0, 135, 9},     {"stun", gc::stun, 135, 0, 2, 135, 9},
        {"impulse", gc::impulse, 135, 0, 50, 135, 13.5}, {"black hole", gc::black_hole, 135, 0, 0, 135, 1},
        {"freeze", gc::freeze, 135, 0, 30, 135, 9},   {"nuke", gc::nuke, 135, 0, 0, 135, 0},
        {"harmless frag", gc::grenade, 0, 0, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blast);
        cr_par& e = enemy(cx, cy);
        // The enemy starts with direction 123 and no speed, so a direction of 0 afterwards can
        // only have been set by the blast and is not a leftover default.
        e.motion_set(123, 0);
        platform::Instance* b = nullptr;
        if (c.grenade_class == 0) {
            b = &rocket_blast(c.dmg, c.kb);
        } else {
            b = &grenade(c.grenade_class, c.dmg, 200, c.mod);
        }
        run_pass(*b);
        EXPECT_TRUE(std::isfinite(e.hp));
        EXPECT_NEAR(1000 - e.hp, c.lost, 1e-9);
        EXPECT_NEAR(e.speed, c.speed, 1e-9);
        if (c.speed > 0) {
            EXPECT_EQ(e.direction, 0);
        }
        // Every case uses the same spot, so the blast and the enemy are removed and a frame is run
        // before the next pair is made.
        b->destroy();
        e.destroy();
        step();
    }
}

// --- grenade blasts ---

TEST_F(Blasts, FragDamageIsFullWithinAThirdOfTheRadiusThenFalls) {
    // At 100 pixels the damage is 200 x 135 / 3 / 100 = 90, and at the rim it is 45, a third of
    // the full value. The throw at 40 pixels is 300 / 40 = 7.5; at 20 it would be 15 and is cut to
    // 9, and from 50 outward the lower limit of 6 holds.
    struct Case {
        double d;
        double lock, dmr;
        double lost, speed;
    };
    // D 135, R 200: R x D / 3 / d, at most D; the throw 300 / d between 6 and 9.
    const Case cases[] = {
        {20, 1, 0, 135, 9},        {40, 1, 50, 135, 7.5},     {200.0 / 3, 1, 0, 135, 6},
        {100, 1, 0, 90, 6},        {100, 1.3, 500, 117, 6},   {150, 1, 0, 60, 6},
        {200, 1, 0, 45, 6},
    };
    std::vector<cr_par*> es;
    double angle = 0;
    for (const Case& c : cases) {
        cr_par& e = enemy_at(c.d, angle);
        // The lock factor multiplies the damage after the falloff: at 100 pixels, 90 x 1.3 = 117.
        e.lock = c.lock;
        e.dmr = c.dmr;  // not applied by grenades
        es.push_back(&e);
        angle += 360.0 / std::size(cases);
    }
    run_pass(grenade(gc::grenade, 135, 200));
    // The angle restarts and advances by the same share of the circle as when the enemies were
    // placed, so that each one is compared with its own direction.
    angle = 0;
    for (std::size_t k = 0; k < es.size(); ++k) {
        SCOPED_TRACE(cases[k].d);
        EXPECT_NEAR(1000 - es[k]->hp, cases[k].lost, 1e-9);
        EXPECT_NEAR(es[k]->speed, cases[k].speed, 1e-9);
        EXPECT_NEAR(es[k]->direction, angle, 1e-9);
        EXPECT_EQ(es[k]->intheair, 1);
        angle += 360.0 / std::size(cases);
    }
}

TEST_F(Blasts, GrenadeReachesNoFurtherThanItsPicture) {
    cr_par& out = enemy_at(400, 0);
    auto& b = grenade(gc::grenade, 135, 200);
    // The scale is the radius divided by 50, so 200 gives 4 and the 250 further down gives 5.
    // Picture and reach have to stay in step.
    EXPECT_EQ(b.image_xscale, 4);
    run_pass(b);
    EXPECT_EQ(out.hp, 1000);
    EXPECT_EQ(out.speed, 0);
    EXPECT_EQ(out.intheair, 0);
    // A class number without a blast gives null instead of an instance, so callers have to check
    // the result.
    EXPECT_EQ(create_grenade_blast(world(), 7, cx, cy, 1, 1, 0), nullptr);
    EXPECT_EQ(create_grenade_blast(world(), gc::freeze, cx, cy, 1, 250, 0)->image_yscale, 5);
}

TEST_F(Blasts, StunGrenadeStunsEveryReachedEnemyForWholeFrames) {
    struct Case {
        double seconds;
        double frames;
    };
    // Seconds are multiplied by 60 and turned into a whole number of frames, never below one:
    // 1.2345 s is 74.07 frames and becomes 74, while 0.001 s and 0 s both become 1.
    const Case lengths[] = {{2, 120}, {1.2345, 74}, {0.5, 30}, {0.001, 1}, {0, 1}};
    const int types[] = {ct::bug, ct::beast, ct::castle, ct::egg, 101};
    for (const Case& len : lengths) {
        SCOPED_TRACE(len.seconds);
        std::vector<cr_par*> es;
        double angle = 10;
        for (int type : types) {
            es.push_back(&enemy_at(100, angle, type));
            angle += 72;
        }
        run_pass(grenade(gc::stun, 50, 200, len.seconds));
        for (cr_par* e : es) {
            SCOPED_TRACE(e->type);
            EXPECT_EQ(e->stun, 1);
            // The two speeds are separate: the stun zeroes spd, while the throw sets speed, which
            // is checked further down.
            EXPECT_EQ(e->spd, 0);
            EXPECT_EQ(e->timer(8), len.frames);
            ASSERT_EQ(count_on<obj_stun>(*e), 1);
            // Five enemies are stunned at once, so the marker is picked out by its owner. It runs
            // for as many frames as the stun itself, and the two end together.
            world().each<obj_stun>([&](obj_stun& m) {
                if (m.owner == e->id()) {
                    EXPECT_EQ(m.timer(0), len.frames);
                }
            });
            // Stunned, and still thrown unless it never moves.
            const bool fixed = e->type == ct::castle || e->type == ct::egg;
            EXPECT_NEAR(e->speed, fixed ? 0 : 6, 1e-9);
            EXPECT_EQ(e->intheair, 1);
        }
        // The enemies go through their base type and the blasts through area_blast, which clears
        // all of them before the next length is tried.
        world().each<cr_par>([](cr_par& i) { i.destroy(); });
        world().each<mission::area_blast>([](mission::area_blast& i) { i.destroy(); });
        step();
    }
}

TEST_F(Blasts, ImpulseRaisesTheTopOfTheThrow) {
    struct Case {
        double mod, d;
        double speed;
    };
    // The modifier is a percentage added to the top speed of 9, so 50 gives 13.5 and 100 gives 18.
    // It raises only that limit: at 25 pixels the throw is 300 / 25 = 12 and passes uncut, and at
    // 100 the lower limit of 6 still applies.
    const Case cases[] = {{50, 20, 13.5}, {50, 25, 12}, {50, 40, 7.5}, {50, 100, 6}, {0, 20, 9}, {100, 10, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mod) + " at " + std::to_string(c.d));
        cr_par& e = enemy_at(c.d, 30);
        auto& b = grenade(gc::impulse, 10, 200, c.mod);
        run_pass(b);
        EXPECT_NEAR(e.speed, c.speed, 1e-9);
        EXPECT_NEAR(e.direction, 30, 1e-9);
        EXPECT_EQ(e.stun, 0);
        b.destroy();
        e.destroy();
        step();
    }
}

TEST_F(Blasts, BlackHolePullsTowardItsCentre) {
    struct Case {
        double d, angle;
        double speed;
    };
    // d / 40 pixels a frame, between 1 and 6.
    const Case cases[] = {{300, 0, 6}, {20, 90, 1}, {120, 200, 3}, {240, 300, 6}};
    std::vector<cr_par*> es;
    for (const Case& c : cases) es.push_back(&enemy_at(c.d, c.angle));
    run_pass(grenade(gc::black_hole, 10, 400));
    for (std::size_t k = 0; k < es.size(); ++k) {
        SCOPED_TRACE(cases[k].d);
        EXPECT_NEAR(es[k]->speed, cases[k].speed, 1e-9);
        // The pull points back at the centre, so the half turn is wrapped into the circle: an
        // enemy at angle 200 moves toward 380 - 360 = 20.
        EXPECT_NEAR(es[k]->direction, std::fmod(cases[k].angle + 180, 360), 1e-9);
        EXPECT_EQ(es[k]->intheair, 1);
    }
}

TEST_F(Blasts, FreezeSlowsToItsShareAndAQuarterOfTheAnimation) {
    struct Case {
        int type;
        double mod;
        bool slowed;
        double spd;
    };
    // A share of 30 leaves 40 x 0.7 = 28. A share of 150 would give -20, so the result stops at 0
    // and a creature can never walk backwards.
    const Case cases[] = {{ct::bug, 30, true, 28},      {101, 30, true, 28},       {ct::castle, 30, false, 40},
                          {ct::egg, 30, false, 40},     {ct::bug, 150, true, 0},   {ct::bug, 100, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.mod));
        cr_par& e = enemy_at(50, 60, c.type);
        e.spd = e.spd_max = 40;
        e.im_spd = 1.5;
        e.image_speed = 1.5;
        // A second freeze must not add to the first. The speed stays at 28 instead of falling to
        // 19.6, and only one slow marker is left on the enemy.
        for (int again = 0; again < 2; ++again) {
            auto& b = grenade(gc::freeze, 10, 200, c.mod);
            run_pass(b);
            b.destroy();
        }
        EXPECT_NEAR(e.spd, c.spd, 1e-9);
        EXPECT_GE(e.spd, 0);
        EXPECT_EQ(e.slow, c.slowed ? 1 : 0);
        EXPECT_EQ(e.timer(10), c.slowed ? 210 : -1);
        EXPECT_NEAR(e.image_speed, c.slowed ? 1.5 * 0.25 : 1.5, 1e-9);
        EXPECT_EQ(count_on<obj_slow>(e), c.slowed ? 1 : 0);
        e.destroy();
        step();
    }
}

TEST_F(Blasts, NukeOnlyDamages) {
    cr_par& e = enemy_at(60, 0);
    run_pass(grenade(gc::nuke, 300, 200, 20));
    EXPECT_EQ(e.hp, 700);
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.intheair, 0);
    // A timer reads -1 when it is not running, so the knock-up was never started.
    EXPECT_EQ(e.timer(6), -1);
    EXPECT_EQ(e.slow + e.stun, 0);
}

TEST_F(Blasts, EnemyAlreadyInTheAirKeepsItsKnockUpButTakesTheNewThrow) {
    cr_par& e = enemy_at(100, 0);
    // A fresh knock-up would set the state to 1 and restart timer 6. Other values are planted here
    // so that any overwriting shows.
    e.intheair = 2;
    e.set_timer(6, 10);
    run_pass(grenade(gc::grenade, 10, 200));
    EXPECT_EQ(e.intheair, 2);
    EXPECT_EQ(e.timer(6), 10);
    EXPECT_NEAR(e.speed, 6, 1e-9);
}

TEST_F(Blasts, EveryGrenadeBlastShadowsEveryLiveEnemyButTheCastle) {
    // The loop counts through the class numbers, so it relies on them being consecutive from the
    // first to the last.
    for (int g = gc::grenade; g <= gc::nuke; ++g) {
        SCOPED_TRACE(g);
        cr_par& near = enemy_at(80, 45);
        // At 500 pixels this enemy is far outside the radius of 200. It gets a shadow although it
        // takes no damage, so the shadows do not depend on the blast's reach.
        cr_par& far = enemy_at(500, 200);
        cr_par& egg = enemy_at(60, 300, ct::egg);
        cr_par& castle = enemy_at(90, 100, ct::castle);
        cr_par& unborn = enemy_at(50, 150);
        // An enemy that is not alive yet gets neither shadow nor damage, although it stands only
        // 50 pixels from the centre.
        unborn.alive = 0;
        auto& b = grenade(g, 10, 200, 10);
        run_pass(b);
        EXPECT_EQ(count_on<sh_temp>(near), 1);
        EXPECT_EQ(count_on<sh_temp>(far), 1);
        EXPECT_EQ(count_on<sh_temp>(egg), 1);
        EXPECT_EQ(count_on<sh_temp>(castle), 0);
        EXPECT_EQ(count_on<sh_temp>(unborn), 0);
        EXPECT_EQ(world().count<sh_temp>(), 3);
        EXPECT_EQ(unborn.hp, 1000);
        EXPECT_EQ(far.hp, 1000);
        world().each<sh_temp>([&](sh_temp& s) {
            if (s.owner == far.id()) {
                // The shadow falls away from the blast, along the direction from its centre to the
                // enemy.
                EXPECT_NEAR(s.image_angle, 200, 1e-9);
            }
        });
        b.destroy();
        world().each<cr_par>([](cr_par& e) { e.destroy(); });
        // Shadows outlive their owners while they fade, so they are removed by hand; otherwise
        // they would add to the total of three in the next round.
        world().each<sh_temp>([](sh_temp& s) { s.destroy(); });
        step();
    }
}

// --- the extra shadow ---

TEST_F(Blasts, ExtraShadowRidesWithItsOwnerAndFadesOutAlone) {
    cr_par& e = enemy(360, 500);
    e.d_ofsx = 4;
    e.d_ofsy = 10;
    auto& s = world().create<sh_temp>(e.x, e.y);
    s.owner = e.id();
    s.image_angle = 0;
    step();
    EXPECT_NEAR(s.x, 364, 1e-9);
    EXPECT_NEAR(s.y, 510, 1e-9);

    e.intheair = 1;
    // At a scale of 2.5 the extra offset is 1.5 x 70 = 105 pixels. The checks read the scale back
    // from the owner, since the step may change it.
    e.image_xscale = e.image_yscale = 2.5;
    step();
    // Out along its angle by the owner's growth.
    EXPECT_NEAR(s.x, e.x + 4 + (e.image_xscale - 1) * 70, 1e-9);
    EXPECT_NEAR(s.y, e.y + 10, 1e-9);
    EXPECT_EQ(s.image_xscale, e.image_xscale);
    EXPECT_EQ(s.image_yscale, e.image_yscale);

    // Once the owner is gone there is nothing left to follow, so the shadow has to stay at this
    // last position.
    const double x = s.x, y = s.y;
    const int id = s.id();
    e.destroy();
    double alpha = s.image_alpha;
    // Two frames were used up above, so the count starts at 3. The shadow is still there after
    // frame 24, and the step after the loop is its 25th and last.
    for (int k = 3; k <= 24; ++k) {  // its 25 frames
        step();
        ASSERT_TRUE(present(id)) << k;
        EXPECT_EQ(s.x, x);
        EXPECT_EQ(s.y, y);
        EXPECT_LT(s.image_alpha, alpha);
        EXPECT_GE(s.image_alpha, 0);
        alpha = s.image_alpha;
    }
    step();
    EXPECT_FALSE(present(id));
}

// --- the view shake ---

TEST_F(Blasts, ShakeMovesTheViewAndPutsItBackAtItsEnd) {
    world().create<mission::obj_shake>(0, 0);
    bool moved = false;
    // The limit of 200 frames turns a shake that never ends into a failed check instead of an
    // endless loop.
    for (int k = 0; k < 200 && world().count<mission::obj_shake>() > 0; ++k) {
        step();
        // The result is kept across frames because the view is back at zero by the time the loop
        // ends.
        moved = moved || world().view_x() != 0 || world().view_y() != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(world().count<mission::obj_shake>(), 0);
    EXPECT_EQ(world().view_x(), 0);
    EXPECT_EQ(world().view_y(), 0);
}

TEST_F(Blasts, OverlappingShakesEachEndAtRest) {
    world().create<mission::obj_shake>(0, 0);
    // This frame lets the first shake start moving the view. If the second took a displaced view
    // for the resting position, the view would not end at zero.
    step();
    world().create<mission::obj_shake>(0, 0);
    for (int k = 0; k < 200 && world().count<mission::obj_shake>() > 0; ++k) step();
    EXPECT_EQ(world().count<mission::obj_shake>(), 0);
    EXPECT_EQ(world().view_x(), 0);
    EXPECT_EQ(world().view_y(), 0);
}

// --- lives and fades ---

TEST_F(Blasts, PicturesEndWithTheirLifeAndNeverFadePastNothing) {
    struct Case {
        const char* name;
        platform::Instance& (*make)(Blasts&);
        int life;
    };
    const Case cases[] = {
        {"rocket blast", &made<prj_rocket_exp2>, 48},
        {"small blast", &made<mission::prj_rocket_exp3>, 48},
        {"frag", &thrown<gc::grenade>, 48},
        {"stun", &thrown<gc::stun>, 48},
        {"impulse", &thrown<gc::impulse>, 48},
        {"small black hole", &thrown<gc::black_hole>, 32},
        {"freeze", &thrown<gc::freeze>, 32},
        {"nuke", &thrown<gc::nuke>, 48},
        {"frag picture", &made<mission::prj_gre_exp>, 48},
        {"black hole picture", &made<mission::prj_gre_BH>, 32},
        {"nuke picture", &made<mission::prj_nuke>, 48},
        {"glow", &made<mission::gre_glow>, 20},
        {"bullet streak", &made<mission::prj_pistol_trail>, 20},
        {"pellet streak", &made<mission::prj_shotgun_trail>, 25},
        {"bolt flash", &made<mission::prj_blaster_trail>, 15},
        {"spark", &made<mission::obj_hit>, 9},
        {"riding splash", &made<mission::obj_bloodsp1>, 27},
        {"ground splash", &made<mission::obj_bloodsp2>, 200},
        {"shadow", &made<sh_temp>, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the id is kept, because the instance disappears during the loop. It is looked up
        // again each frame and also tells this picture apart from others still in the world.
        const int id = c.make(*this).id();
        // The picture has to survive one step fewer than its life and vanish on the next, so a
        // life that is a frame too long fails as surely as one too short.
        for (int k = 1; k < c.life; ++k) {
            step();
            const platform::Instance* p = world().get(id);
            ASSERT_NE(p, nullptr) << k;
            // A fade that subtracts a fixed amount each frame can run below zero near the end, so
            // the range is checked on every frame and not just the last.
            EXPECT_TRUE(p->image_alpha >= 0 && p->image_alpha <= 1) << k;
            EXPECT_TRUE(p->image_xscale >= 0 && p->image_yscale >= 0) << k;
        }
        step();
        EXPECT_FALSE(present(id));
    }
}

}  // namespace
