// The bullet guns and the sniper rifle: what each class's shot hands to its bullets, the
// shotgun's shell, blank shots, the belt-fed chain gun's spin-up and sound, and the rifle's
// scope, lock circle and release shot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/bullet_guns.h"
#include "mission/weapons/sniper.h"
#include "mission/weapons/weapon.h"
#include "platform/headless/recording_canvas.h"
#include "mission/weapons/weapon_fixture.h"
#include "support/mission_fixture.h"

namespace {

using mission::weapon;
using platform::PointerKind;


class GunTest : public test_support::WeaponFixture {
protected:
    double& reserve() { return m->ammo[static_cast<std::size_t>(w->ammo_type)]; }
};

struct BulletCase {
    int weapon_class;
    platform::SoundId sound;
    double distance;  // of a press shot
    double kb;
    double bc_dmg, boss_dmg;
};

TEST_F(GunTest, EachBulletGunHandsItsOwnValuesToTheBullet) {
    const BulletCase cases[] = {
        {2, snd::snd_magnum, 85, 20, 1.25, 1},
        {3, snd::snd_smg, 80, 9, 1, 1},
        {6, snd::snd_autogun, 80, 8, 1, 1.25},
        {7, snd::snd_chaingun_loop, 115, 5, 1, 1},
    };
    for (const BulletCase& c : cases) {
        SCOPED_TRACE(c.weapon_class);
        start_with(c.weapon_class, c.weapon_class == 7 ? 0 : 30);
        w->explosive = 1;  // sure for all four: no draw, orange
        w->boss_dmg = 0.25;
        press(180, 500);
        step();
        ASSERT_EQ(world().count<mission::prj_pistol>(), 1);
        const auto* b = world().find<mission::prj_pistol>();
        // Made D up the aim and moved once at 40 in the same frame.
        EXPECT_NEAR(b->y, 1110 - c.distance - 40, 1e-9);
        EXPECT_EQ(b->speed, 40);
        EXPECT_EQ(b->kb, c.kb);
        EXPECT_EQ(b->bc_dmg, c.bc_dmg);
        EXPECT_EQ(b->boss_dmg, c.boss_dmg);
        EXPECT_EQ(b->explosive, 1);
        EXPECT_EQ(b->image_blend, platform::c_orange);
        EXPECT_EQ(plays_of(c.sound), 1);
        EXPECT_EQ(plays_of(snd::snd_pistol), 0);
    }
}

TEST_F(GunTest, ShotgunFiresSixPelletsForItsLastShell) {
    start_with(4, 6);
    w->accr = 20;
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(world().count<mission::prj_shotgun>(), 6);
    EXPECT_EQ(w->mg, 0);
    EXPECT_EQ(w->en, 0);  // found empty: reloading
    EXPECT_GT(w->timer(0), 0);
    world().each<mission::prj_shotgun>([](const mission::prj_shotgun& p) {
        EXPECT_EQ(p.speed, 50);
        EXPECT_GE(p.direction, 80);  // the full spread, A / 2 to either side
        EXPECT_LT(p.direction, 100);
    });
    EXPECT_EQ(w->image_angle, 90);  // the gun itself points at the touch
    EXPECT_EQ(world().count<mission::blood1>(), 1);
    EXPECT_EQ(plays_of(snd::snd_shotgun), 1);
}

TEST_F(GunTest, ShotgunHeldAimHasNoOffset) {
    start_with(4, 6);
    w->accr = 20;
    press(180, 500);
    step();
    move(480, 810);
    step(2);
    EXPECT_NEAR(w->image_angle, 45, 1e-9);
}

TEST_F(GunTest, SmgBlankShotsSpareAFifthOfTheCartridges) {
    struct Case {
        double blankshot;
        double spent_min, spent_max;
    };
    for (const Case c : {Case{0, 1000, 1000}, Case{1, 740, 860}}) {
        SCOPED_TRACE(c.blankshot);
        start_with(3, 30);
        w->blankshot = c.blankshot;
        w->multi_p = 999;
        w->mg = 5000;
        press(180, 500);
        step();
        EXPECT_EQ(world().count<mission::prj_pistol>(), 1000);
        EXPECT_GE(5000 - w->mg, c.spent_min);
        EXPECT_LE(5000 - w->mg, c.spent_max);
    }
}

TEST_F(GunTest, AutoGunExtraBulletOutrunsTheLastCartridge) {
    start_with(6, 30);
    w->multi_p = 1;
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(world().count<mission::prj_pistol>(), 2);
    EXPECT_EQ(w->mg, -1);
    EXPECT_EQ(w->en, 0);
    release(180, 500);
    step(static_cast<int>(w->reload) + 1);
    EXPECT_EQ(w->mg, 30);
}

class ChainGunTest : public GunTest {
protected:
    void SetUp() override {
        start_with(7, 0);
        // Intervals that stay clear of whole frames at every spin-up stage.
        w->rpm = 31.7;
        gun = static_cast<mission::wep_chaingun*>(w);
    }
    // Steps until the reserve drops; the frames it took, or -1.
    int next_shot(int limit = 100) {
        const double before = reserve();
        for (int i = 1; i <= limit; ++i) {
            step();
            if (reserve() < before) return i;
        }
        return -1;
    }
    double play_position() { return mixer().position(gun->snd); }

    mission::wep_chaingun* gun = nullptr;
};

TEST_F(ChainGunTest, HeldShotsSpinUpToTwiceTheRateAndAReleaseStartsAgain) {
    EXPECT_EQ(w->magazine, 0);
    const double start_reserve = reserve();
    press(180, 500);
    step();
    EXPECT_EQ(reserve(), start_reserve - 1);
    EXPECT_EQ(w->timer(1), 32);  // set in the touch phase, after this frame's timers; 31.7 rounds to 32
    EXPECT_EQ(gun->heat_up, 1);  // the press shot does not spin up
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        ASSERT_GT(next_shot(), 0);
        const double factor = std::min(1 + 0.1 * (n - 1), 2.0);  // before this shot
        // Set in the begin step and counted once this frame; within a frame of the interval.
        EXPECT_LE(std::fabs(w->timer(1) + 1 - 31.7 / factor), 1);
        EXPECT_NEAR(gun->heat_up, std::min(1 + 0.1 * n, 2.0), 1e-9);
    }
    EXPECT_EQ(gun->heat_up, 2);
    EXPECT_EQ(w->mg, 0);
    EXPECT_EQ(w->en, 1);  // no magazine, no empty test
    release(180, 500);
    step();
    EXPECT_EQ(gun->heat_up, 1);
    EXPECT_EQ(gun->anend, 1);
    step(40);
    press(180, 500);
    step();
    ASSERT_GT(next_shot(), 0);
    EXPECT_LE(std::fabs(w->timer(1) + 1 - 31.7), 1);
    EXPECT_NEAR(gun->heat_up, 1.1, 1e-9);
}

TEST_F(ChainGunTest, WebSlowsEveryStage) {
    w->web = 1.4;
    press(180, 500);
    step();
    for (int n = 1; n <= 3; ++n) ASSERT_GT(next_shot(), 0);
    EXPECT_LE(std::fabs(w->timer(1) + 1 - 31.7 / 1.2 * 1.4), 1);
}

TEST_F(ChainGunTest, HeldIntervalsShortenFromTheFirstSpinUpStep) {
    w->rpm = 6;
    press(180, 500);
    step();
    std::vector<int> gaps;
    for (int n = 0; n < 3; ++n) gaps.push_back(next_shot());
    // The press shot's 6 frames start after the frame's timers, so its held follower leaves 7
    // frames later; the first held shot waits 6, the next 6 / 1.1, which no longer rounds back
    // up to 6.
    EXPECT_EQ(gaps, (std::vector<int>{7, 6, 5}));

    // Held at one stage, the intervals average 6 / 1.1 exactly.
    gun->heat_up = 1.1;
    gun->heat_up_mod = 0;
    int frames = 0;
    for (int n = 0; n < 110; ++n) {
        const int gap = next_shot();
        ASSERT_GT(gap, 0);
        EXPECT_LE(std::fabs(gap - 6 / 1.1), 1);
        frames += gap;
    }
    EXPECT_LE(std::abs(frames - 600), 1);
}

TEST_F(ChainGunTest, SoundComesBackAfterTheBeltIsRefilled) {
    press(180, 500);
    step();
    reserve() = 1;
    ASSERT_GT(next_shot(), 0);
    EXPECT_EQ(next_shot(30), -1);
    mixer().advance(platform::sound_rate * 10);  // still held while the spin sound plays out
    ASSERT_FALSE(mixer().is_playing(gun->snd));
    const int starts = plays_of(snd::snd_chaingun_loop);
    reserve() = 10;
    ASSERT_GT(next_shot(), 0);
    EXPECT_EQ(plays_of(snd::snd_chaingun_loop), starts + 1);
    EXPECT_TRUE(mixer().is_playing(gun->snd));
    EXPECT_NEAR(play_position(), 2.55, 0.02);
}

TEST_F(ChainGunTest, APressThatCannotFireForgetsTheSound) {
    w->rpm = 60;
    press(180, 500);
    step();
    ASSERT_NE(gun->snd, 0);
    release(180, 500);
    step();
    press(180, 500);  // the interval still runs
    step();
    EXPECT_EQ(gun->snd, 0);
    EXPECT_EQ(plays_of(snd::snd_empty), 0);
}

TEST_F(ChainGunTest, SoundIsHeldAtTheLoopAndRunsDownWhenTheBeltIsEmpty) {
    press(180, 500);
    step();
    ASSERT_NE(gun->snd, 0);
    EXPECT_LT(play_position(), 0.1);
    ASSERT_GT(next_shot(), 0);
    EXPECT_NEAR(play_position(), 2.55, 0.02);
    release(180, 500);
    step();
    EXPECT_NEAR(play_position(), 2.55, 0.02);  // cartridges left

    step(40);
    reserve() = 2;
    press(180, 500);
    step();
    ASSERT_GT(next_shot(), 0);
    EXPECT_EQ(reserve(), 0);
    EXPECT_EQ(next_shot(60), -1);  // the belt is empty: nothing fires, nothing reloads
    EXPECT_EQ(w->timer(0), -1);
    release(180, 500);
    step();
    EXPECT_NEAR(play_position(), 2.67, 0.02);
}

TEST_F(ChainGunTest, EmptyBeltClicksAndForgetsTheSound) {
    press(180, 500);
    step();
    release(180, 500);
    step(40);
    reserve() = 0;
    const int clicks = plays_of(snd::snd_empty);
    press(180, 500);
    step(5);
    EXPECT_EQ(plays_of(snd::snd_empty), clicks + 1);
    EXPECT_EQ(gun->snd, 0);
    EXPECT_EQ(world().count<mission::prj_pistol>(), 0);
    EXPECT_EQ(w->en, 1);
    reserve() = 10;  // reinforcements: it fires again at once, without a reload
    step();
    EXPECT_EQ(reserve(), 9);
}

TEST_F(ChainGunTest, BarrelSpinsOnThroughTwoAnimationEndsAfterARelease) {
    press(180, 500);
    step();
    ASSERT_GT(next_shot(), 0);
    EXPECT_NEAR(w->image_speed, 60 / 31.7 / 1.1 - 0.01, 1e-9);
    release(180, 500);
    step();
    EXPECT_EQ(gun->anend, 1);
    EXPECT_GT(w->image_speed, 0);
    int frames = 0;
    while (w->image_speed > 0 && frames < 200) {
        step();
        ++frames;
    }
    EXPECT_EQ(w->image_speed, 0);
    EXPECT_GT(frames, 1);
}

TEST_F(ChainGunTest, DialShowsTheReserveAgainstItsCapacity) {
    m->ammo_max[5] = 400;
    reserve() = 200;
    platform::RecordingCanvas canvas;
    w->on_draw(canvas);
    int lit = 0;
    for (const auto& op : canvas.ops())
        if (op.kind == platform::DrawKind::line && op.alpha == 1) ++lit;
    EXPECT_EQ(lit, 24);  // angles below 200 + 70.5
}

class SniperTest : public GunTest {
protected:
    void SetUp() override {
        start_with(9, 5);
        rifle = static_cast<mission::wep_sniper*>(w);
    }
    const mission::sniper_scope* scope() { return world().get<mission::sniper_scope>(rifle->scope); }
    mission::wep_sniper* rifle = nullptr;
};

TEST_F(SniperTest, PressRaisesTheScopeAndTheCircleClosesAndOpens) {
    EXPECT_EQ(w->ammo_type, 6);
    press(360, 600);
    step();
    EXPECT_EQ(world().count<mission::sniper_bullet>(), 0);  // a press fires nothing
    ASSERT_NE(scope(), nullptr);
    EXPECT_EQ(scope()->x, 360);
    EXPECT_EQ(scope()->y, 450);
    EXPECT_EQ(rifle->kapan, 100);
    step(10);
    EXPECT_EQ(rifle->kapan, 75);
    move(380, 600);  // 20 pixels: opens by 10 in the frame it shrinks by 2.5
    step(2);
    EXPECT_EQ(rifle->kapan, 80);
    EXPECT_EQ(scope()->x, 380);
    move(380, 100);
    step(2);
    EXPECT_EQ(rifle->kapan, 100);  // its ceiling
    step(39);
    EXPECT_EQ(rifle->kapan, 2.5);
    step();
    EXPECT_EQ(rifle->kapan, 0);
}

TEST_F(SniperTest, FastLockClosesIn28Frames) {
    w->fast_lock = 0.6;
    press(360, 600);
    step();
    step(27);
    EXPECT_GT(rifle->kapan, 0);
    step();
    EXPECT_EQ(rifle->kapan, 0);
}

TEST_F(SniperTest, ReleaseFiresOneBulletInsideTheLockCircle) {
    w->crit = 1.4;
    w->stun = 1;
    press(360, 600);
    step();
    step(40);  // the tightest lock
    const double mg = w->mg;
    release(360, 600);
    step();
    ASSERT_EQ(world().count<mission::sniper_bullet>(), 1);
    const auto* b = world().find<mission::sniper_bullet>();
    EXPECT_LT(std::hypot(b->x - 360, b->y - 450), 10);
    EXPECT_EQ(b->crit, 1.4);
    EXPECT_EQ(b->kb, 12);
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(w->mg, mg - 1);
    EXPECT_EQ(scope(), nullptr);
    EXPECT_EQ(plays_of(snd::snd_sniper), 1);
    EXPECT_NEAR(w->image_angle, std::atan2(1110 - 450, 360 - w->x) * 180 / 3.14159265358979323846, 1e-9);

    // During the interval a press raises nothing; the bolt sound says it is ready again.
    press(360, 600);
    step();
    EXPECT_EQ(w->pressed, 0);
    EXPECT_EQ(scope(), nullptr);
    release(360, 600);
    step(static_cast<int>(w->rpm));
    EXPECT_EQ(w->redy, 1);
    EXPECT_EQ(plays_of(snd::snd_sniper_reload), 1);
    EXPECT_EQ(world().count<mission::sniper_bullet>(), 0);
}

TEST_F(SniperTest, WideCircleScattersWithinItsRadius) {
    for (int shot = 0; shot < 20; ++shot) {
        press(360, 600);
        step();
        release(360, 600);
        step();
        // The circle stood at 100: 0.7 x 100 + 10 pixels.
        world().each<mission::sniper_bullet>([&](const mission::sniper_bullet& b) {
            if (b.dd == 0) {
                EXPECT_LT(std::hypot(b.x - 360, b.y - 450), 80);
            }
        });
        w->mg = 5;
        w->redy = 1;
        w->set_timer(1, 0);
    }
}

TEST_F(SniperTest, DraggingToTheGiveUpLineCancelsTheShot) {
    struct Case {
        double y;
        int bullets;
    };
    for (const Case c : {Case{1169, 1}, Case{1170, 0}}) {
        SCOPED_TRACE(c.y);
        start_with(9, 5);
        rifle = static_cast<mission::wep_sniper*>(w);
        press(360, 600);
        step();
        move(360, c.y);
        step(2);
        EXPECT_EQ(w->pressed, c.bullets);
        release(360, c.y);
        step();
        EXPECT_EQ(world().count<mission::sniper_bullet>(), c.bullets);
        EXPECT_EQ(scope(), nullptr);
    }
}

TEST_F(SniperTest, AnyReleaseRunsTheEmptyTestEvenUnselected) {
    w->sel = 0;
    w->mg = 0;
    release(360, 600);
    step();
    EXPECT_EQ(w->en, 0);
    EXPECT_GT(w->timer(0), 0);
}

}  // namespace
