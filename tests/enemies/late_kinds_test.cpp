// The creature kinds 8 to 14 and the ant: the abilities each adds to the model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "enemies/kinds_far.h"
#include "enemies/kinds_near.h"
#include "enemy_fixture.h"
#include "mission/weapons/bullet_guns.h"

namespace {

using namespace enemies;
using enemy_test::EnemyFixture;

using LateKinds = EnemyFixture;

// --- the bugger ---

TEST_F(LateKinds, ABuggerSummonsTwoAntsEvery420FramesOfItsLife) {
    // At its held line (y 991) the ants come at y 1191 and are brought in to 981 in their
    // first step; at x 90 one of them is brought in from x 10.
    cre_bugger& b = born_kind<cre_bugger>(90, 991);  // its birth-end frame counts
    const int id = b.id();
    step(418);
    EXPECT_EQ(count<cre_ant>(), 0);
    step(1);
    EXPECT_EQ(count<cre_ant>(), 2);
    EXPECT_EQ(b.spc_counter, 0);
    EXPECT_EQ(b.spc_ready, 0);
    step(1);
    std::vector<double> xs;
    world().each<cre_ant>([&](cre_ant& a) {
        xs.push_back(a.x);
        EXPECT_EQ(a.y, 981);
        EXPECT_TRUE(platform::list_contains(m->lst_cre_alive, a.id()));
    });
    EXPECT_EQ(xs, (std::vector<double>{170, 30}));
    step(419);
    EXPECT_EQ(count<cre_ant>(), 4);
    EXPECT_NE(world().get(id), nullptr);
}

TEST_F(LateKinds, ABuggerKilledBeforeItsSummonsOrStunnedThroughoutSummonsAsItLived) {
    struct Case {
        const char* what;
        bool killed_at_419, stunned;
        int ants;
    };
    for (const Case c : {Case{"killed at frame 419", true, false, 0}, Case{"stunned all along", false, true, 2}}) {
        SCOPED_TRACE(c.what);
        fresh();
        cre_bugger& b = born_kind<cre_bugger>(360, 500);
        if (c.stunned) {
            b.stun = 1;
            b.set_timer(8, 1000);
        }
        step(417);
        if (c.killed_at_419) b.hp = 0;
        step(2);
        EXPECT_EQ(count<cre_ant>(), c.ants);
    }
}

// --- the defiler ---

TEST_F(LateKinds, TheDefilerAuraSpeedsUpOnlyTheAuraWalkersWithinReach) {
    struct Case {
        const char* what;
        double dx;
        int kind;  // 1 bug, 10 defiler, 14 spider
        bool slowed, second_defiler;
        double per_frame;
    };
    const Case cases[] = {
        {"bug at 219", 219, 1, false, false, 40 * 1.25 / 30},
        {"bug at 220", 220, 1, false, false, 40 / 30.0},
        {"slowed bug at 100", 100, 1, true, false, 40 / 30.0},
        {"bug near two defilers", 100, 1, false, true, 40 * 1.25 / 30},
        {"spider at 100", 100, 14, false, false, 35 / 30.0},
        {"defiler at 100", 100, 10, false, false, 35 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        auto hold = [](cr_par& e) {
            e.stun = 1;
            e.set_timer(8, 1000);
            e.speed = 0;
        };
        cre_defiler& d = born_kind<cre_defiler>(200, 300);
        hold(d);
        if (c.second_defiler) hold(born_kind<cre_defiler>(200, 320));
        cr_par* e = nullptr;
        if (c.kind == 1) e = &spawn_kind<cre_bug>(200 + c.dx, 300);
        if (c.kind == 10) e = &spawn_kind<cre_defiler>(200 + c.dx, 300);
        if (c.kind == 14) e = &spawn_kind<cre_spider>(200 + c.dx, 300);
        ASSERT_NE(e, nullptr);
        // Born at once, so that it walks from the next step.
        e->cancel_timer(0);
        e->alive = 1;
        e->birth = 0;
        e->image_alpha = 1;
        if (c.slowed) {
            e->slow = 1;
            e->set_timer(10, 1000);
        }
        step(1);  // the aura is set in this frame's end step
        const double y0 = e->y;
        step(1);
        EXPECT_NEAR(e->y - y0, c.per_frame, 1e-9);
        if (c.kind == 10) {
            EXPECT_EQ(e->spd_bonus, 1);
        }
    }
}

TEST_F(LateKinds, RingsGoTheMomentTheirOwnerDies) {
    cre_defiler& d = born_kind<cre_defiler>(200, 300);
    cre_slither& s = born_kind<cre_slither>(500, 300);
    ASSERT_NE(world().get<obj_defiler>(d.shd2), nullptr);
    ASSERT_NE(world().get<obj_slither>(s.shd2), nullptr);
    // They took their owners' places in this frame's step, before the owners moved on.
    EXPECT_NEAR(world().get(d.shd2)->y, d.y + 20, 2);
    EXPECT_NEAR(world().get(s.shd2)->y, s.y, 2);
    const int rings[] = {d.shd2, s.shd2};
    d.hp = s.hp = 0;
    step(1);
    EXPECT_EQ(d.die, 1);
    for (int ring : rings) EXPECT_EQ(world().get(ring), nullptr);
}

// --- the bonerod ---

TEST_F(LateKinds, TheBonerodsChargedBlowDrainsEnergyOnlyWhenItLands) {
    p->energy = p->energy_max = 100;
    p->energy_rec = 0;
    cre_bonerod& b = born_kind<cre_bonerod>(360, 981);
    ASSERT_EQ(b.at, 1);
    b.spc_counter = b.spc_time;
    b.spc_ready = 1;
    // Blind at the first hit frame (55 frames in): no blow, no drain, the charge stays.
    b.blind = 1;
    b.set_timer(9, 60);
    EXPECT_EQ(hit_frames(55), std::vector<int>{});
    EXPECT_EQ(p->energy, 100);
    EXPECT_EQ(b.spc_ready, 1);
    EXPECT_EQ(b.spc_counter, b.spc_time);
    // The next blow lands 120 frames later and drains 12 + L.
    EXPECT_EQ(hit_frames(120), std::vector<int>{120});
    EXPECT_EQ(taken(), 35 + 3 * level);
    EXPECT_EQ(p->energy, 100 - (12 + level));
    EXPECT_EQ(b.spc_ready, 0);
    EXPECT_EQ(b.spc_counter, 1);  // emptied at the hit, counted again in the same frame's step
    EXPECT_EQ(count<prj_bonerod>(), 1);
    const auto* flash = world().find<obj_blink>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->owner, b.id());
    // Uncharged, the next blow takes no energy.
    hit_frames(120);
    EXPECT_EQ(p->energy, 100 - (12 + level));
}

// --- the beholder ---

TEST_F(LateKinds, TheBeholdersBeamSweepsAndBurnsEveryFrame) {
    cre_beholder& b = born_kind<cre_beholder>(360, 631);  // its first beaming frame is its birth end
    const double per_frame = (25 + 2 * level) / 60.0;
    EXPECT_EQ(b.at, 1);
    EXPECT_EQ(b.image_angle, 270.5);
    const auto* beam = world().get<prj_beholder>(b.xy);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->image_angle, 270.5);
    EXPECT_NEAR(taken(), per_frame, 1e-9);
    ASSERT_EQ(plays_of(snd::snd_beholder), 1);
    EXPECT_NEAR(mixer().position(b.snd), cre_beholder::loop_from, 1e-9);
    step(54);
    EXPECT_EQ(b.image_angle, 297.5);  // the 55th
    step(110);
    EXPECT_EQ(b.image_angle, 242.5);  // the 165th
    EXPECT_EQ(world().get<prj_beholder>(b.xy)->image_angle, 242.5);
    EXPECT_NEAR(taken(), 165 * per_frame, 1e-9);
    EXPECT_EQ(plays_of(snd::snd_beholder), 1);
    // Blind, it keeps burning; stunned, it holds its angle and burns nothing.
    b.blind = 1;
    b.set_timer(9, 150);
    step(1);
    EXPECT_NEAR(taken(), 166 * per_frame, 1e-9);
    b.stun = 1;
    b.set_timer(8, 10);
    const double angle = b.image_angle;
    step(9);
    EXPECT_NEAR(taken(), 166 * per_frame, 1e-9);
    EXPECT_EQ(b.image_angle, angle);
    step(1);  // the stun ends in the timers, and the beam goes on in the same step
    EXPECT_EQ(b.image_angle, angle + 0.5);
    EXPECT_EQ(plays_of(snd::snd_beholder), 1);
}

TEST_F(LateKinds, ABeholderPushedBackEndsItsBeamAndStartsANewOneFromTheMiddle) {
    cre_beholder& b = born_kind<cre_beholder>(360, 631);
    step(20);
    const int sound = b.snd, picture = b.xy;
    b.y = 630;  // knocked back onto its line
    step(1);
    EXPECT_EQ(b.at, 0);
    EXPECT_EQ(b.at_cnt, 55);
    EXPECT_EQ(b.image_angle, 270);
    EXPECT_FALSE(mixer().is_playing(sound));
    EXPECT_EQ(world().get(picture), nullptr);
    step(1);  // walked back past its line
    EXPECT_EQ(b.at, 1);
    EXPECT_EQ(b.image_angle, 270.5);
    EXPECT_EQ(plays_of(snd::snd_beholder), 2);
}

// A throw past its line does not move it; its picture and sound end at once, the damage goes
// on, and the throw's end starts a new beam.
TEST_F(LateKinds, AThrownBeholderLosesItsPictureAndSoundButKeepsBurning) {
    cre_beholder& b = born_kind<cre_beholder>(360, 631);
    const int sound = b.snd, picture = b.xy;
    b.motion_set(90, 20);
    b.intheair = 1;
    b.set_timer(6, 33);
    const double before = taken(), y = b.y;
    step(1);
    EXPECT_EQ(b.y, y);
    EXPECT_FALSE(mixer().is_playing(sound));
    EXPECT_EQ(world().get(picture), nullptr);
    step(31);
    EXPECT_NEAR(taken() - before, 32 * (25 + 2 * level) / 60.0, 1e-9);
    EXPECT_EQ(b.xy, 0);
    step(1);  // the throw ends; the same step starts a new beam
    EXPECT_NE(world().get<prj_beholder>(b.xy), nullptr);
    EXPECT_EQ(plays_of(snd::snd_beholder), 2);
}

// --- the catapult and the spider ---

TEST_F(LateKinds, CatapultAndSpiderDropTheirMissilesAtTheirHitFrames) {
    struct Case {
        const char* what;
        double line;
        int hit_frame;
        double below, dmg;
    };
    for (const Case c : {Case{"catapult", 381, 15, 50, 35 + 3 * level}, Case{"spider", 631, 30, 35, 50 + 5 * level}}) {
        SCOPED_TRACE(c.what);
        fresh();
        cr_par& e = c.line == 381 ? static_cast<cr_par&>(born_kind<cre_catapult>(300, c.line))
                                  : static_cast<cr_par&>(born_kind<cre_spider>(300, c.line));
        ASSERT_EQ(e.at, 1);
        step(c.hit_frame - 1);
        EXPECT_EQ(world().count<enemy_missile>(), 0);
        step(1);
        const enemy_missile* missile = world().find<enemy_missile>();
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->x, 300);
        EXPECT_EQ(missile->y, c.line + c.below + 8);  // made in the timers, it has fallen one frame
        EXPECT_EQ(missile->dmg, c.dmg);
        EXPECT_EQ(taken(), 0);
        EXPECT_EQ(world().find<obj_melee_at>(), nullptr);
        EXPECT_EQ(plays_of(snd::snd_catapult_throw), c.line == 381 ? 1 : 0);
        // The thrower dies; the missile keeps its damage and lands.
        e.hp = 0;
        step(120);
        EXPECT_EQ(taken(), c.dmg);
    }
}

TEST_F(LateKinds, ABlindThrowerThrowsNothingThatCycle) {
    cre_spider& s = born_kind<cre_spider>(300, 631);
    s.blind = 1;
    s.set_timer(9, 40);
    step(164);
    EXPECT_EQ(world().count<prj_spider>(), 0);
    step(31);  // the next cycle starts 165 frames after the skipped one, its hit 30 later
    EXPECT_EQ(world().count<prj_spider>(), 1);
}

// --- missiles and webs ---

class Missiles : public EnemyFixture {
protected:
    // Three weapons in their slots, as the loadout places them.
    void arm() {
        for (std::size_t i = 0; i < 3; ++i) {
            auto& w = world().create<mission::wep_pistol>(180 + 180.0 * static_cast<double>(i), 1110);
            m->wep[i] = w.id();
        }
    }
    mission::weapon* slot(std::size_t i) { return world().get<mission::weapon>(m->wep[i]); }
    // A web shot about to land at x.
    void land_web_at(double x, double dmg = 10) {
        auto& s = world().create<prj_spider>(x, 1095);
        s.dmg = dmg;
        step(2);
    }
};

TEST_F(Missiles, AMissileStrikesOnlyOncePastItsLine) {
    struct Case {
        const char* what;
        enemy_missile& (*make)(platform::World&, double y);
        double line;
    };
    auto maker = []<class T>() {
        return +[](platform::World& w, double y) -> enemy_missile& { return w.create<T>(500, y); };
    };
    const Case cases[] = {
        {"spit", maker.operator()<prj_ooze>(), 1015},
        {"stone", maker.operator()<prj_catapult>(), 1015},
        {"wyvern shot", maker.operator()<prj_wyvern>(), 1015},
        {"web shot", maker.operator()<prj_spider>(), 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const double y : {c.line, c.line + 0.001}) {
            const double before = taken();
            enemy_missile& missile = c.make(world(), y);
            missile.dmg = 10;
            missile.speed = 0;  // held where it was made
            step(3);
            EXPECT_EQ(taken() - before, y > c.line ? 10 : 0) << y;
            EXPECT_EQ(world().count<enemy_missile>(), y > c.line ? 0 : 1);
            world().each<enemy_missile>([](enemy_missile& e) { e.destroy(); });
            step(1);
        }
    }
}

TEST_F(Missiles, AWebShotWebsTheWeaponOfItsLane) {
    struct Case {
        double x;
        std::size_t lane;
    };
    for (const Case c : {Case{269, 0}, Case{270, 1}, Case{449, 1}, Case{450, 2}}) {
        SCOPED_TRACE(c.x);
        fresh();
        arm();
        land_web_at(c.x);
        EXPECT_EQ(taken(), 10);
        EXPECT_EQ(plays_of(snd::snd_ooze), 1);
        EXPECT_EQ(world().count<prj_spider_exp>(), 1);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(slot(i)->web, i == c.lane ? 1.4 : 1) << i;
        const auto* web = world().get<obj_web>(static_cast<int>(slot(c.lane)->web_t));
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->x, slot(c.lane)->x);
        EXPECT_EQ(world().count<obj_web>(), 1);
    }
}

TEST_F(Missiles, ASecondWebRestartsTheFirstWithoutStacking) {
    arm();
    land_web_at(360);
    mission::weapon& w = *slot(1);
    const int web = static_cast<int>(w.web_t);
    step(100);
    land_web_at(360);
    EXPECT_EQ(w.web, 1.4);
    EXPECT_EQ(w.web_t, web);
    EXPECT_EQ(world().count<obj_web>(), 1);
    EXPECT_EQ(w.timer(2), 180);
    EXPECT_EQ(world().get(web)->timer(0), 180);
    EXPECT_EQ(world().get(web)->image_alpha, 1);
    step(179);
    EXPECT_EQ(w.web, 1.4);
    EXPECT_LT(world().get(web)->image_alpha, 0.1);  // faded over its last 30 frames
    step(1);
    EXPECT_EQ(w.web, 1);
    EXPECT_EQ(world().get(web), nullptr);
}

// A webbed weapon whose web picture is already gone gets a new one rather than a dangling id.
TEST_F(Missiles, AWebOnAWebbedWeaponWithoutItsPictureMakesANewOne) {
    arm();
    land_web_at(100);
    mission::weapon& w = *slot(0);
    world().get(static_cast<int>(w.web_t))->destroy();
    step(1);
    land_web_at(100);
    const auto* web = world().get<obj_web>(static_cast<int>(w.web_t));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->timer(0), 180);
    EXPECT_EQ(w.web, 1.4);
}

TEST_F(Missiles, AWebShotOnAnEmptyLaneOnlyHurts) {
    arm();
    m->wep[2] = 0;
    land_web_at(600, 25);
    EXPECT_EQ(taken(), 25);
    EXPECT_EQ(world().count<obj_web>(), 0);
    EXPECT_EQ(slot(0)->web, 1);
}

// The web shot looks for the low-health flash after its damage, so it flashes for the strike
// that brings the player low.
TEST_F(Missiles, TheWebShotFlashesForThePlayerItBringsLow) {
    p->hp_max = 1000;
    p->hp = 210;
    p->shield_max = 100;
    land_web_at(600, 20);
    EXPECT_EQ(p->hp, 190);
    EXPECT_EQ(world().count<mission::obj_player_blood>(), 1);
}

}  // namespace
