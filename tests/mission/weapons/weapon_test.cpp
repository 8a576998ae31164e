// The weapon model on the Pistol: aiming, the press, held and assist shots, the magazine,
// the empty test, reloads from the shared reserve and their save, and the dial.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/weapon.h"
#include "platform/headless/recording_canvas.h"
#include "support/mission_fixture.h"

namespace {

using mission::weapon;
using platform::PointerKind;
using test_support::MissionFixture;
using test_support::starter_save;

class WeaponTest : public MissionFixture {
protected:
    void SetUp() override {
        write_save(starter_save);
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        start();
        m = world().find<mission::main>();
        w = m->weapon_at(0);
        ASSERT_NE(w, nullptr);
        w->accr = 0;  // no spread: shots go exactly where aimed
        w->rec = 0;
    }
    void press(double x, double y) { world().push_pointer({PointerKind::press, x, y}); }
    void move(double x, double y) { world().push_pointer({PointerKind::move, x, y}); }
    void release(double x, double y) { world().push_pointer({PointerKind::release, x, y}); }
    int bullets() { return world().count<mission::prj_pistol>(); }
    // Shots fired so far (bullets leave the field and go, so count the sounds).
    int shots() { return plays_of(snd::snd_pistol); }

    mission::main* m = nullptr;
    weapon* w = nullptr;
};

TEST_F(WeaponTest, PressShotLeavesAtTheTouch) {
    press(180, 500);
    step();
    ASSERT_EQ(bullets(), 1);
    auto* b = world().find<mission::prj_pistol>();
    // Made 100 pixels up the aim, then moved once at 40 pixels a frame in the same frame.
    EXPECT_NEAR(b->x, 180, 1e-9);
    EXPECT_NEAR(b->y, 1010 - 40, 1e-9);
    EXPECT_EQ(b->speed, 40);
    EXPECT_NEAR(b->direction, 90, 1e-9);
    EXPECT_NEAR(b->dmg, 32.55, 1e-9);
    EXPECT_EQ(b->kb, 10);
    EXPECT_EQ(w->mg, 5);
    EXPECT_EQ(w->redy, 0);
    EXPECT_EQ(plays_of(snd::snd_pistol), 1);
}

TEST_F(WeaponTest, HeldShotsFollowTheIntervalAndStopBelowTheLine) {
    press(180, 500);
    step();  // the press shot, in the touch phase
    // Ready again in the timers of the 37th frame, after that frame's begin step: the first
    // held shot leaves in the next begin step, and then one every 36 frames.
    step(36);
    EXPECT_EQ(shots(), 1);
    step(1);
    EXPECT_EQ(shots(), 2);
    step(35);
    EXPECT_EQ(shots(), 2);
    step(1);
    EXPECT_EQ(shots(), 3);
    move(180, 1050);  // dragged onto the weapon row
    step(40);
    EXPECT_EQ(shots(), 3);
    move(300, 400);  // back above the line: aims and fires again without a new press
    step(2);
    EXPECT_EQ(shots(), 4);
    EXPECT_NEAR(w->image_angle, std::atan2(1110 - 400, 300 - 180) * 180 / 3.14159265358979323846, 1e-9);
    release(300, 400);
    step(100);
    EXPECT_EQ(w->pressed, 0);
    EXPECT_EQ(shots(), 4);
}

TEST_F(WeaponTest, APressOnTheWeaponRowNeitherFiresNorHolds) {
    for (double y : {1000.0, 1110.0, 1210.0}) {
        press(180, y);
        step();
        EXPECT_EQ(bullets(), 0) << y;
        EXPECT_EQ(w->pressed, 0) << y;
        release(180, y);
        step();
    }
}

TEST_F(WeaponTest, EmptyMagazineReloadsFromTheReserveAndSaves) {
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(w->mg, 0);
    EXPECT_EQ(w->en, 0);
    EXPECT_EQ(plays_of(snd::snd_empty), 2);  // the empty test, and the press finding it empty
    EXPECT_EQ(w->timer(0), 180);
    release(180, 500);
    set_save("ammon", "lv0", 1);
    step(180);
    EXPECT_EQ(w->en, 1);
    EXPECT_EQ(w->mg, 6);
    EXPECT_EQ(m->ammo[0], 144 - 6);
    EXPECT_EQ(saved("ammon", "lv0"), 144);
    EXPECT_EQ(plays_of(snd::snd_reload1), 1);
}

TEST_F(WeaponTest, ReloadUnderRageTakes144Frames) {
    world().find<mission::player>()->rage_reload = 1.25;
    w->mg = 0;
    w->en = 1;
    press(180, 500);
    step();
    EXPECT_EQ(w->timer(0), 144);
}

TEST_F(WeaponTest, AnyMagazineBelowOneClicks) {
    w->mg = -2;  // left by a burst that outran the magazine
    w->en = 0;
    w->set_timer(0, 50);
    press(180, 500);
    step();
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(plays_of(snd::snd_empty), 1);
}

TEST_F(WeaponTest, BurstFiresEveryProjectileEvenPastTheMagazine) {
    w->multi_p = 2;
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(bullets(), 3);
    EXPECT_EQ(w->mg, -2);
    step(180);
    EXPECT_EQ(w->mg, 6);
}

TEST_F(WeaponTest, DryWeaponReloadsWhenTheReserveIsRefilled) {
    m->ammo[0] = 0;
    w->mg = 0;
    press(180, 500);
    step();
    EXPECT_EQ(w->en, 0);
    EXPECT_EQ(w->timer(0), -1);  // nothing to load: silent and dry
    m->ammo[0] = 4;
    step();
    // Restarted in the begin step, it already counted down once in the same frame's timers.
    EXPECT_EQ(w->timer(0), 179);
    step(179);
    EXPECT_EQ(w->mg, 4);
    EXPECT_EQ(m->ammo[0], 0);
}

TEST_F(WeaponTest, AssistTargetIsTheLowestEnemyBelowFifty) {
    struct Case {
        std::vector<double> ys;
        int expected;  // index into ys, -1 none
    };
    const Case cases[] = {
        {{}, -1}, {{50, 20}, -1}, {{51}, 0}, {{300, 700, 500}, 1}, {{600, 600}, 0}, {{40, 900, 900.5}, 2},
    };
    for (const Case& c : cases) {
        m->lst_cre_alive.clear();
        std::vector<int> ids;
        for (double y : c.ys) {
            auto& e = world().create<enemies::cre_bug>(360, y);
            ids.push_back(e.id());
            m->lst_cre_alive.push_back(e.id());
        }
        EXPECT_EQ(w->assist_target(), c.expected < 0 ? 0 : ids[static_cast<std::size_t>(c.expected)]);
        for (int id : ids) world().get(id)->destroy();
        step();
    }
}

TEST_F(WeaponTest, AssistFireShootsTheTargetAtHalfRate) {
    w->assist = 1;
    w->af = 1;
    w->sel = 0;
    auto& e = world().create<enemies::cre_bug>(180, 600);
    m->lst_cre_alive.push_back(e.id());
    step();  // armed for 2 × 36 frames in the begin step, counted once already
    EXPECT_EQ(w->timer(3), 71);
    step(71);
    EXPECT_EQ(shots(), 1);
    step(71);
    EXPECT_EQ(shots(), 1);
    step(1);
    EXPECT_EQ(shots(), 2);
}

TEST_F(WeaponTest, TwoPistolsShareOneReserveAndTheReloadSavesBoth) {
    write_tmp("[it]\nw1=1\nw2=1\nw3=0\n");
    start();
    m = world().find<mission::main>();
    weapon* a = m->weapon_at(0);
    weapon* b = m->weapon_at(1);
    a->mg = 0;
    a->en = 1;
    press(180, 500);
    step();
    release(180, 500);
    step(180);
    EXPECT_EQ(a->mg, 6);
    // Carried: the reserve and both magazines.
    EXPECT_EQ(saved("ammon", "lv0"), m->ammo[0] + a->mg + b->mg);
}

TEST_F(WeaponTest, DialLightsTheLoadedShare) {
    platform::RecordingCanvas canvas;
    w->mg = 3;
    w->on_draw(canvas);
    int lit = 0, faint = 0;
    for (const auto& op : canvas.ops())
        if (op.kind == platform::DrawKind::line) (op.alpha == 1 ? lit : faint) += 1;
    EXPECT_EQ(faint, 47);
    EXPECT_EQ(lit, 24);  // angles below 200 + 70.5: 200, 203, ..., 269
    ASSERT_NE(canvas.find_text("144"), nullptr);
    EXPECT_EQ(canvas.find_text("144")->x, w->x - 20);

    canvas.clear();
    w->magazine = 0;  // an empty record's magazine: no ratio to draw
    w->on_draw(canvas);
}

}  // namespace
