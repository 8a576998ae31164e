// The player's health, shield and energy, enemy hits, RAGE and its read-outs.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "platform/headless/recording_canvas.h"
#include "support/mission_fixture.h"

namespace {

using mission::player;
using test_support::MissionFixture;
using test_support::starter_save;

// Every test begins in a freshly started mission with the spawner's timeline stopped, sets the
// player's fields directly and then steps the world or calls the mission's functions. Since the
// mission is not started again within a test, the player pointer taken in SetUp serves throughout.
class PlayerTest : public MissionFixture {
protected:
    void SetUp() override {
        // Has to come before the start, because the mission is built from the save.
        write_save(starter_save);
        start();
        p = world().find<player>();
        // No waves: these tests are about the player alone.
        world().find<mission::spawner>()->timeline_running = false;
    }
    player* p = nullptr;
};

TEST_F(PlayerTest, DealDamageDrainsTheShieldFirst) {
    struct Case {
        double dmr, shield, hit;
        double shield_after, hp_lost;
    };
    // The reduction applies to the whole hit before the shield takes its share: 50 at 0.1 becomes
    // 45, the shield absorbs 30 and health loses 15. Reducing only the remainder would lose 18. A
    // hit equal to the shield leaves health alone.
    const Case cases[] = {
        {0.1, 30, 50, 0, 15}, {0.1, 30, 20, 12, 0}, {0, 30, 30, 0, 0}, {0, 0, 40, 0, 40}, {0, 10, 10.5, 0, 0.5},
    };
    for (const Case& c : cases) {
        p->dmr = c.dmr;
        p->shield = c.shield;
        p->hp = 100;
        mission::deal_damage(world(), c.hit);
        EXPECT_NEAR(p->shield, c.shield_after, 1e-9) << c.hit;
        EXPECT_NEAR(100 - p->hp, c.hp_lost, 1e-9) << c.hit;
    }
}

TEST_F(PlayerTest, ShieldRechargeSpendsEnergy) {
    p->energy_rec = 1;
    p->shield_rec = 1;
    p->shen = 2.5;
    p->shield = 5;
    p->shield_max = 25;
    p->energy = 50;
    p->energy_max = 100;
    // Sixty steps are one second: the shield gains 1, and energy gains 1 but pays 2.5 for that
    // point, so 50 becomes 48.5.
    step(60);
    EXPECT_NEAR(p->shield, 6, 1e-9);
    EXPECT_NEAR(p->energy, 48.5, 1e-9);
}

TEST_F(PlayerTest, RegenerationStopsAtZeroAndCapsAtTheMaximum) {
    p->mod_hp_rec = 6;
    p->hp_max = 100;
    // At 0 the player is dead, and regeneration must not bring him back.
    p->hp = 0;
    step(30);
    EXPECT_EQ(p->hp, 0);
    p->hp = 99.95;
    step(3);
    EXPECT_EQ(p->hp, 100);

    // Switched off so that only the share of the maximum counts: 0.01 of 100 gives one point in 60
    // steps.
    p->mod_hp_rec = 0;
    p->hp_1_reg = 0.01;  // a hundredth of the maximum a second
    p->hp = 50;
    step(60);
    EXPECT_NEAR(p->hp, 51, 1e-9);

    p->hp = -0.4;  // rounds to 0: stays
    step(1);
    EXPECT_LT(p->hp, 0);
    // This one rounds to -1, below zero, and is set to exactly 0.
    p->hp = -0.6;
    step(1);
    EXPECT_EQ(p->hp, 0);
}

TEST_F(PlayerTest, RageIsReadyAtThe3600thStepWithOneChime) {
    ASSERT_EQ(p->rage_counter, 3600);
    step(3599);
    EXPECT_EQ(p->rage_ready, 0);
    EXPECT_EQ(plays_of(snd::snd_rage_cd), 0);
    step(1);
    EXPECT_EQ(p->rage_ready, 1);
    // The extra steps show that staying ready does not repeat the chime.
    step(100);
    EXPECT_EQ(plays_of(snd::snd_rage_cd), 1);
}

TEST_F(PlayerTest, RageRunsForItsDurationWithItsGlowThenCoolsDownAgain) {
    p->rage_counter = 1;
    p->rage_dur = 420;
    p->rage_rpm_max = 1.35;
    step(1);
    ASSERT_EQ(p->rage_ready, 1);
    // The press on the button while it is ready starts RAGE.
    world().push_pointer({platform::PointerKind::press, 56, 1092});
    step(1);
    EXPECT_EQ(p->rage_active, 1);
    EXPECT_EQ(p->rage_dmg, 1.25);
    EXPECT_EQ(p->rage_rpm, 1.35);
    EXPECT_EQ(plays_of(snd::snd_rage_but), 1);
    EXPECT_EQ(world().count<mission::obj_rage_glow>(), 1);
    // A second press while active does nothing.
    world().push_pointer({platform::PointerKind::press, 56, 1092});
    // The press frame, these 418 and the next one make up the 420 of rage_dur. The second press
    // falls in the first of them and neither prolongs RAGE nor sounds the button again.
    step(418);
    EXPECT_EQ(world().count<mission::obj_rage_glow>(), 1);
    EXPECT_EQ(p->rage_active, 1);
    step(1);
    EXPECT_EQ(p->rage_active, 0);
    EXPECT_EQ(p->rage_dmg, 1);
    EXPECT_EQ(p->rage_rpm, 1);
    EXPECT_EQ(p->rage_counter, p->rage_cd);
    // The glow was made in the press's touch phase: it is drawn for the same 420 frames and
    // goes in the next frame's timers, before anything draws.
    step(1);
    EXPECT_EQ(world().count<mission::obj_rage_glow>(), 0);
    EXPECT_EQ(plays_of(snd::snd_rage_but), 1);
}

TEST_F(PlayerTest, RageHealingStopsAtTheMaximum) {
    p->rage_ready = 1;
    p->rage_counter = 0;
    p->rage_heal = 1;
    p->hp_max = 200;
    p->hp = 190;
    // Called directly, past the cooldown and the button; only 10 points are left to heal before
    // the maximum.
    p->start_rage();
    step(1);
    EXPECT_EQ(p->hp, 200);
}

TEST_F(PlayerTest, RageClockReadOut) {
    struct Case {
        double counter;
        int ready, active;
        const char* text;
        platform::Colour colour;
    };
    // The counter is shown in whole seconds, rounded: 89 / 60 is 1.48 and gives 01, 31 / 60 is
    // 0.52 and gives 01, 29 / 60 is 0.48 and gives 00.
    const Case cases[] = {
        {3600, 0, 0, "60", platform::c_red}, {89, 0, 0, "01", platform::c_red}, {31, 0, 0, "01", platform::c_red},
        {29, 0, 0, "00", platform::c_red},   {1, 0, 0, "00", platform::c_red},  {540, 0, 0, "09", platform::c_red},
        {0, 1, 0, "XX", platform::c_green},  {0, 0, 1, "XX", platform::c_red},
    };
    for (const Case& c : cases) {
        p->rage_counter = c.counter;
        p->rage_ready = c.ready;
        p->rage_active = c.active;
        platform::RecordingCanvas canvas;
        // Drawn without a step, so the counter keeps the value just set.
        p->on_draw(canvas);
        const platform::DrawOp* faint = canvas.find_text("88");
        const platform::DrawOp* clock = canvas.find_text(c.text);
        ASSERT_NE(clock, nullptr) << c.counter;
        ASSERT_NE(faint, nullptr);
        EXPECT_EQ(clock->x, 22);
        EXPECT_EQ(clock->y, 1183);
        EXPECT_EQ(clock->style.colour, c.colour);
        EXPECT_EQ(faint->style.colour, c.colour);
        EXPECT_EQ(faint->style.alpha, 0.2);
        EXPECT_EQ(clock->style.font, fnt::font_rage);
    }
}

TEST_F(PlayerTest, LowHealthFlashReplacesTheLastOne) {
    p->hp_max = 100;
    p->shield_max = 50;
    p->hp = 30;
    // The shield is at a tenth of its maximum, which alone does not bring up the flash while
    // health is at 30 of 100.
    p->shield = 5;
    mission::test_low_health_flash(world());
    EXPECT_EQ(world().count<mission::obj_player_blood>(), 0);  // health is not low yet
    p->hp = 19;
    mission::test_low_health_flash(world());
    mission::test_low_health_flash(world());
    EXPECT_EQ(world().count<mission::obj_player_blood>(), 1);
    auto* flash = world().find<mission::obj_player_blood>();
    EXPECT_EQ(flash->image_xscale, 4);
    step(30);
    EXPECT_NEAR(flash->image_alpha, 1 - 30 * 0.017, 1e-9);
    // After 59 steps the fade of 0.017 a step adds up to 1.003, yet the flash still exists; it
    // goes at the 60th.
    step(29);
    EXPECT_EQ(world().count<mission::obj_player_blood>(), 1);
    step(1);
    EXPECT_EQ(world().count<mission::obj_player_blood>(), 0);
}

}  // namespace
