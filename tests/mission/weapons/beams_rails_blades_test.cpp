// The projectiles that do not simply strike one enemy and vanish: the laser's standing beam,
// the electro bolt and its chain, the rail slug and its wake, and the large and ring blades.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/weapons/beams.h"
#include "mission/weapons/blades.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_fixture.h"
#include "mission/weapons/rail.h"

namespace {

using enemies::cr_par;
using mission::prj_blade;
using mission::prj_blade_2;
using mission::prj_electro;
using mission::prj_electro_trail;
using mission::prj_electro_trail2;
using mission::prj_laser;
using mission::prj_rail;
namespace ct = shared::creature_type;

// Stands in for the electro gun: the arcs start 100 pixels along its angle.
class stand_in_gun : public platform::Instance {
    LH_OBJECT(stand_in_gun, platform::Instance)
};

// Renews an enemy's mark at every begin step, as the laser's assist lock does.
class lock_holder : public platform::Instance {
    LH_OBJECT(lock_holder, platform::Instance)
public:
    int target = 0;
    double factor = 1;
    void on_begin_step() override {
        if (auto* e = world().get<cr_par>(target)) e->lock = factor;
    }
};

class SpecialShots : public hit_test::HitFixture {
protected:
    mission::main& m() { return *world().find<mission::main>(); }
    void hold_lock(const cr_par& e, double factor) {
        auto& h = world().create<lock_holder>(0, 0);
        h.target = e.id();
        h.factor = factor;
    }

    // A shot made in the step of the next frame, as a weapon's press shot is made after the
    // frame's timers, flying along `direction`.
    template <class P>
    void fire(double x, double y, double direction, std::function<void(P&)> fill) {
        in_next_step([this, x, y, direction, fill] {
            auto& p = world().create<P>(x, y);
            p.direction = p.image_angle = direction;
            fill(p);
        });
    }
};

// --- the laser beam ---

TEST_F(SpecialShots, LaserBeamBurnsItsShareEveryFrameOfItsLife) {
    struct Case {
        double fade_delay;
        double taken;  // (120 - 30) / 60 a frame
        double last_alpha;
    };
    for (const Case c : {Case{0, 75, 0.25}, Case{30, 120, 1}}) {
        SCOPED_TRACE(c.fade_delay);
        cr_par& e = enemy(360, 600);
        e.dmr = 30;
        const double y0 = e.y;
        int beam = 0;
        fire<prj_laser>(360, 995, 90, [&](prj_laser& b) {
            b.dmg = 120;
            b.fade_delay = c.fade_delay;
            b.start_life();
            beam = b.id();
        });
        const int frames = static_cast<int>(50 + c.fade_delay);
        step(frames);
        ASSERT_TRUE(present(beam));
        EXPECT_NEAR(world().get<prj_laser>(beam)->image_alpha, c.last_alpha, 0.02);
        step();
        EXPECT_FALSE(present(beam));
        EXPECT_NEAR(1000 - e.hp, c.taken, 1e-6);
        EXPECT_EQ(e.y, y0);  // the beam pushes nothing
        e.hp = 1000;
        e.destroy();
        step();
    }
}

TEST_F(SpecialShots, LaserBeamsStandTogetherEachDealingItsOwn) {
    cr_par& e = enemy(360, 600);
    for (int k = 0; k < 2; ++k)
        fire<prj_laser>(360, 995, 90, [](prj_laser& b) {
            b.dmg = 60;
            b.start_life();
        });
    step();  // both made in the same step
    step(9);
    EXPECT_NEAR(1000 - e.hp, 2 * 10 * 60 / 60.0, 1e-6);
}

// --- the electro bolt and its chain ---

TEST_F(SpecialShots, ElectroChainJumpsToTheNearestAndWeakens) {
    struct Case {
        const char* what;
        int listed;  // enemies in a column, the first struck
        double jump_dmg, jump_max;
        std::vector<double> taken;
    };
    const Case cases[] = {
        {"two jumps", 4, 0.5, 0, {100, 50, 25, 0}},
        {"the third jump hits as the second", 4, 0.6, 1, {100, 60, 36, 36}},
        {"one listed enemy", 1, 0.5, 1, {100}},
        {"two listed enemies", 2, 0.5, 1, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m().lst_cre_alive.clear();
        std::vector<cr_par*> column;
        // Listed farthest first, so that the chain follows distance and not the list.
        for (int k = c.listed - 1; k >= 0; --k) column.insert(column.begin(), &enemy(360, 500 - 100 * k));
        auto& gun = world().create<stand_in_gun>(360, 1110);
        gun.image_angle = 90;
        fire<prj_electro>(360, 760, 90, [&](prj_electro& b) {
            b.dmg = 100;
            b.myi = gun.id();
            b.jump_dmg = c.jump_dmg;
            b.jump_max = c.jump_max;
        });
        step(2);
        for (std::size_t k = 0; k < column.size(); ++k) EXPECT_NEAR(1000 - column[k]->hp, c.taken[k], 1e-9) << k;
        EXPECT_EQ(count<prj_electro>(), 0);
        EXPECT_EQ(count<prj_electro_trail>(), 1);
        const int jumps = static_cast<int>(std::count_if(c.taken.begin() + 1, c.taken.end(), [](double t) { return t > 0; }));
        EXPECT_EQ(count<prj_electro_trail2>(), jumps);
        for (std::size_t k = 0; k < column.size(); ++k) EXPECT_EQ(column[k]->y, 500 - 100.0 * static_cast<double>(k));
        world().each<cr_par>([](cr_par& e) { e.destroy(); });
        world().each<prj_electro_trail>([](prj_electro_trail& t) { t.destroy(); });
        world().each<prj_electro_trail2>([](prj_electro_trail2& t) { t.destroy(); });
        gun.destroy();
        step();
    }
}

TEST_F(SpecialShots, ElectroJumpsPassGoneEnemiesAndTakeWhatTheListHolds) {
    cr_par& struck = enemy(360, 500);
    cr_par& gone = enemy(360, 480);  // nearest, but removed before the bolt arrives
    cr_par& fading = enemy(300, 300);
    fading.alive = 0;  // still fading in: a jump takes it all the same
    cr_par& castle = enemy(100, 200, ct::castle);
    castle.dmr = 5;
    m().lst_cre_alive.push_back(987654);  // an id that never was
    gone.destroy();
    step();
    auto& gun = world().create<stand_in_gun>(360, 1110);
    gun.image_angle = 90;
    fire<prj_electro>(360, 760, 90, [&](prj_electro& b) {
        b.dmg = 100;
        b.myi = gun.id();
        b.jump_max = 1;
        b.stun = 1;
        castle.lock = 2;  // enemies clear their mark at each end step: set it in the frame it counts
    });
    step(2);
    EXPECT_EQ(1000 - struck.hp, 100);
    EXPECT_EQ(1000 - fading.hp, 50);
    EXPECT_EQ(1000 - castle.hp, (25 - 5) * 2);  // the target's own reduction and mark
    EXPECT_EQ(fading.stun, 1);
    EXPECT_EQ(castle.stun, 1);
    EXPECT_EQ(struck.stun, 1);
    EXPECT_EQ(castle.y, 200);
}

TEST_F(SpecialShots, ABoltThatLeavesTheFieldDrawsItsArcThereForTwentyFiveFrames) {
    auto& gun = world().create<stand_in_gun>(360, 1110);
    gun.image_angle = 45;
    fire<prj_electro>(700, 500, 0, [&](prj_electro& b) {
        b.dmg = 100;
        b.myi = gun.id();
    });
    step(2);
    EXPECT_EQ(count<prj_electro>(), 0);
    auto* arc = last<prj_electro_trail>();
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->myinst, 0);
    EXPECT_NEAR(arc->x, 360 + 100 * std::cos(45 * 3.14159265358979323846 / 180), 1e-9);
    EXPECT_EQ(arc->end_x, 950);  // where the bolt was when it was found outside
    EXPECT_EQ(arc->end_y, 500);
    EXPECT_NEAR(arc->image_xscale, std::hypot(950 - arc->x, 500 - arc->y) / prj_electro_trail::length, 1e-9);
    step(23);
    EXPECT_EQ(count<prj_electro_trail>(), 1);
    step();
    EXPECT_EQ(count<prj_electro_trail>(), 0);
}

// --- the rail slug ---

TEST_F(SpecialShots, RailSlugPassesThroughEveryEnemyOnceWeakerAfterEach) {
    struct Case {
        double full_dmg;
        std::vector<double> taken;
    };
    for (const Case& c : {Case{0, {200, 170, 144.5, 122.825}}, Case{1, {200, 200, 200, 200}}}) {
        SCOPED_TRACE(c.full_dmg);
        std::vector<cr_par*> column;
        for (int k = 0; k < 4; ++k) column.push_back(&enemy(360, 800 - 150 * k));
        column[2]->type = 101;  // a boss is pushed the full way too
        int slug = 0;
        fire<prj_rail>(360, 995, 90, [&](prj_rail& r) {
            r.dmg = 200;
            r.kb = 15;
            r.full_dmg = c.full_dmg;
            slug = r.id();
        });
        step(20);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(1000 - column[k]->hp, c.taken[k], 1e-9) << k;
            EXPECT_EQ(column[k]->y, 800 - 150 * static_cast<double>(k) - 15) << k;
        }
        ASSERT_TRUE(present(slug));
        EXPECT_EQ(world().get<prj_rail>(slug)->mylist.size(), 4u);
        world().each<cr_par>([](cr_par& e) { e.destroy(); });
        world().get<prj_rail>(slug)->destroy();
        step(50);
    }
}

TEST_F(SpecialShots, RailSlugLeavesFourWakePiecesAFrameForItsWholeLife) {
    std::set<int> pieces;
    auto collect = [&] { world().each<mission::rail_wake>([&](mission::rail_wake& p) { pieces.insert(p.id()); }); };
    int slug = 0;
    fire<prj_rail>(360, 995, 90, [&](prj_rail& r) {
        r.dmg = 1;
        slug = r.id();
    });
    step();
    EXPECT_EQ(count<mission::rail_wake>(), 0);  // its first begin step comes with the next frame
    for (int f = 0; f < 90; ++f) {
        step();
        collect();
    }
    EXPECT_FALSE(present(slug));
    EXPECT_EQ(pieces.size(), 4u * 80);  // a begin step in each of its 80 frames
    step(40);
    EXPECT_EQ(count<mission::rail_wake>(), 0);
}

TEST_F(SpecialShots, RailSlugIsNeverSwallowed) {
    cr_par& ooze = enemy(360, 700, ct::ooze);
    ooze.spc_ready = 1;
    fire<prj_rail>(360, 995, 90, [](prj_rail& r) { r.dmg = 50; });
    step(6);
    EXPECT_EQ(1000 - ooze.hp, 50);
    EXPECT_EQ(ooze.spc_ready, 1);
}

// --- the blades ---

TEST_F(SpecialShots, LargeBladeSendsItsRingsUntilItLeavesTheField) {
    struct Case {
        double delay, max;
        std::size_t ring_blades;
    };
    for (const Case c : {Case{25, 16, 64}, Case{20, 20, 100}}) {
        SCOPED_TRACE(c.delay);
        std::set<int> made;
        std::set<double> first_ring_directions;
        fire<prj_blade>(360, 1083, 90, [&](prj_blade& b) {
            b.dmg = 7;
            b.speed = prj_blade::speed_px;
            b.blade_delay = c.delay;
            b.blade_max = c.max;
        });
        for (int f = 0; f < 120; ++f) {
            step();
            world().each<prj_blade_2>([&](prj_blade_2& r) {
                if (!made.insert(r.id()).second) return;
                EXPECT_EQ(r.dmg, 7);
                EXPECT_EQ(r.speed, 25);
                EXPECT_LE(r.y, prj_blade_2::field_bottom + 25);
                if (made.size() <= static_cast<std::size_t>(c.max)) first_ring_directions.insert(std::round(r.direction * 1e6) / 1e6);
            });
        }
        EXPECT_EQ(count<prj_blade>(), 0);
        EXPECT_EQ(made.size(), c.ring_blades);
        // The first ring goes round evenly from the blade's own direction.
        EXPECT_EQ(first_ring_directions.size(), static_cast<std::size_t>(c.max));
        EXPECT_EQ(*first_ring_directions.begin(), 90);
        step(100);
    }
}

TEST_F(SpecialShots, LargeBladeCutsTwiceAndPushesItsTarget) {
    cr_par& boss = enemy(360, 700, 101);
    boss.dmr = 10;
    hold_lock(boss, 1.3);
    fire<prj_blade>(360, 760, 90, [&](prj_blade& b) {
        b.dmg = 40;
        b.kb = 24;
        b.slow = 0.1;
        b.speed = prj_blade::speed_px;
    });
    step(4);
    EXPECT_NEAR(1000 - boss.hp, (80 - 10) * 1.3, 1e-9);
    EXPECT_NEAR(boss.y, 700 - 24, 1);  // bosses by the full amount; slowed, it walks on again
    EXPECT_EQ(boss.slow, 1);
    EXPECT_EQ(count<prj_blade>(), 0);
}

TEST_F(SpecialShots, ExplosiveBladeHurtsEverythingWithinEightyPixelsOnce) {
    cr_par& struck = enemy(360, 700);
    cr_par& near = enemy(430, 690);
    cr_par& castle = enemy(310, 760, ct::castle);
    cr_par& far = enemy(360, 600);
    cr_par& fading = enemy(400, 770);
    fading.alive = 0;
    hold_lock(struck, 1.3);  // the blast takes no mark
    fire<prj_blade>(360, 760, 90, [&](prj_blade& b) {
        b.dmg = 40;
        b.kb = 24;
        b.explosive = 1;
        b.speed = prj_blade::speed_px;
    });
    step(4);
    ASSERT_EQ(count<prj_blade>(), 0);
    EXPECT_EQ(1000 - struck.hp, 40);
    EXPECT_EQ(1000 - near.hp, 40);
    EXPECT_EQ(1000 - castle.hp, 40);
    EXPECT_EQ(castle.y, 760);
    EXPECT_EQ(near.y, 690 - 24);
    EXPECT_EQ(far.hp, 1000);
    EXPECT_EQ(fading.hp, 1000);
    auto* picture = last<mission::prj_rocket_exp2>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->timer(1), -1);  // a picture only: no pass of its own
}

TEST_F(SpecialShots, RingBladesAreNeverSwallowedAndPushNothing) {
    cr_par& ooze = enemy(360, 700, ct::ooze);
    ooze.spc_ready = 1;
    fire<prj_blade_2>(360, 800, 90, [](prj_blade_2& b) { b.dmg = 30; });
    step(6);
    EXPECT_EQ(1000 - ooze.hp, 60);
    EXPECT_EQ(ooze.y, 700);
    EXPECT_EQ(ooze.spc_ready, 1);
    EXPECT_EQ(count<prj_blade_2>(), 0);

    // Charged, the ooze swallows the large blade whole.
    fire<prj_blade>(360, 800, 90, [](prj_blade& b) {
        b.dmg = 30;
        b.speed = prj_blade::speed_px;
    });
    step(10);
    EXPECT_EQ(1000 - ooze.hp, 60);
    EXPECT_EQ(ooze.spc_ready, 0);
    EXPECT_EQ(count<prj_blade>(), 0);
}

}  // namespace
