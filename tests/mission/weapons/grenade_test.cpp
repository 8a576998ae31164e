// The grenade button: aiming, throwing above the line, the count and its save, the flight
// and the burst.
#include <gtest/gtest.h>

#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/grenades.h"
#include "support/mission_fixture.h"

namespace {

using platform::PointerKind;
using test_support::MissionFixture;
using test_support::starter_save;

// Boots a mission from a fixed save for each test and drives the grenade button through queued
// pointer events, which take effect when the world is next stepped. A press creates the aim
// marker, a move carries it, and a release removes it and, above the throw line, creates a shell
// that later turns into a blast. The tests read the grenade count from the player, which starts at
// 3 with this save.
class GrenadeTest : public MissionFixture {
protected:
    void SetUp() override {
        // Both files have to be in place before start(), which brings up the mission that the
        // lookups below search.
        write_save(starter_save);
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        start();
        world().find<mission::spawner>()->timeline_running = false;
        launcher = world().find<mission::wep_grenade_launcher>();
        p = world().find<mission::player>();
    }
    // Gives press, move and release a frame each, so a call advances the world by three frames and
    // a shell thrown by an earlier call keeps flying meanwhile.
    void drag_and_release(double x, double y) {
        world().push_pointer({PointerKind::press, launcher->x, launcher->y});
        step();
        world().push_pointer({PointerKind::move, x, y});
        step();
        world().push_pointer({PointerKind::release, x, y});
        step();
    }
    mission::wep_grenade_launcher* launcher = nullptr;
    mission::player* p = nullptr;
};

TEST_F(GrenadeTest, TheLastGrenadeIsThrownAndSavedAndThenNothingShows) {
    p->grenade = 1;
    world().push_pointer({PointerKind::press, launcher->x, launcher->y});
    step();
    ASSERT_EQ(world().count<mission::objgec>(), 1);
    world().push_pointer({PointerKind::move, 360, 500});
    step();
    EXPECT_EQ(world().find<mission::objgec>()->x, 360);
    world().push_pointer({PointerKind::release, 360, 500});
    step();
    EXPECT_EQ(world().count<mission::objgec>(), 0);
    EXPECT_EQ(world().count<mission::grenade_shell>(), 1);
    EXPECT_EQ(p->grenade, 0);
    EXPECT_EQ(saved("ammon", "lv8"), 0);

    // With the count at 0 the press itself is refused, so not even the aim marker appears.
    world().push_pointer({PointerKind::press, launcher->x, launcher->y});
    step();
    EXPECT_EQ(world().count<mission::objgec>(), 0);
}

TEST_F(GrenadeTest, AReleaseOnOrBelowTheThrowLineCancels) {
    // 1040 is the line itself and counts as a cancel; 1100 lies below it. Neither costs a grenade.
    for (double y : {1040.0, 1100.0}) {
        drag_and_release(360, y);
        EXPECT_EQ(world().count<mission::grenade_shell>(), 0) << y;
        EXPECT_EQ(world().count<mission::objgec>(), 0);
        EXPECT_EQ(p->grenade, 3);
    }
}

TEST_F(GrenadeTest, TheRadiusSizesTheAimAndTheBlast) {
    launcher->grenade_radius = 250;
    launcher->y = 1100;  // so that a point 100 pixels up lies above the throw line
    world().push_pointer({PointerKind::press, launcher->x, launcher->y});
    step();
    // The marker's scale is the radius over 100, the blast's the radius over 50: 250 gives 2.5
    // here and 5 below.
    EXPECT_DOUBLE_EQ(world().find<mission::objgec>()->image_xscale, 2.5);
    world().push_pointer({PointerKind::release, launcher->x, launcher->y - 100});
    step();
    step(12);
    auto* blast = world().find<mission::grenade_blast>();
    ASSERT_NE(blast, nullptr);
    EXPECT_DOUBLE_EQ(blast->image_xscale, 5);
}

TEST_F(GrenadeTest, AShellTenFramesAwayBurstsAfterTenFrames) {
    launcher->y = 1100;
    world().push_pointer({PointerKind::press, launcher->x, launcher->y});
    step();
    world().push_pointer({PointerKind::release, launcher->x, launcher->y - 100});
    step();  // thrown in this frame's touch phase; it moves from the next frame's motion on
    auto* shell = world().find<mission::grenade_shell>();
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->is<mission::wep_grenade>());
    // Keep the shadow's id now, since the shell is gone by the time the shadow is looked up.
    const int shadow = shell->shd;
    // Nine frames and then one pin the burst to the exact frame: 100 pixels at 10 pixels a frame.
    step(9);
    EXPECT_EQ(world().count<mission::grenade_shell>(), 1);
    step(1);
    EXPECT_EQ(world().count<mission::grenade_shell>(), 0);
    EXPECT_EQ(world().get(shadow), nullptr);
    auto* blast = world().find<mission::prj_gre_exp2>();
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->y, launcher->y - 100, 1e-6);
    EXPECT_EQ(world().count<mission::obj_shake>(), 1);
}

TEST_F(GrenadeTest, TwoShellsFlyAndBurstApart) {
    drag_and_release(200, 600);
    drag_and_release(500, 300);
    EXPECT_EQ(world().count<mission::grenade_shell>(), 2);
    EXPECT_EQ(p->grenade, 1);
    // The nearer one bursts first; each leaves its own blast.
    std::vector<std::uint64_t> bursts;
    int flying = 2;
    for (int f = 0; f < 120; ++f) {
        step();
        const int now = world().count<mission::grenade_shell>();
        // Two bursts in one frame would add a single entry, so the size check below also proves
        // they came in different frames.
        if (now < flying) bursts.push_back(world().frame());
        flying = now;
    }
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_LT(bursts[0], bursts[1]);
}

TEST_F(GrenadeTest, ShellsSwellThenShrink) {
    world().push_pointer({PointerKind::press, launcher->x, launcher->y});
    step();
    world().push_pointer({PointerKind::release, launcher->x, launcher->y - 600});
    step();
    auto* shell = world().find<mission::grenade_shell>();
    double top = 0;
    // 600 pixels at 10 a frame take about 60 frames; stopping at 58 leaves the shell alive for the
    // scale read after the loop.
    for (int f = 0; f < 58 && world().find<mission::grenade_shell>(); ++f) {
        step();
        top = std::max(top, shell->image_xscale);
    }
    EXPECT_NEAR(top, 2, 0.1);
    EXPECT_LT(shell->image_xscale, 0.7);
}

}  // namespace
