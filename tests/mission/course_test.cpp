// The mission's course: the spawner's clusters and the four modes' victory and defeat.
#include <gtest/gtest.h>

#include "enemies/bosses.h"
#include "enemies/castle_egg.h"
#include "enemies/cr_par.h"
#include "enemies/registry.h"
#include "mission/banners.h"
#include "mission/game_modes.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "shared/globals.h"
#include "support/mission_fixture.h"

namespace {

using test_support::MissionFixture;
using test_support::starter_save;

class CourseTest : public MissionFixture {
protected:
    // Save, loadout and chapter are written before the room starts, because the mission is built
    // from them. The loadout is one weapon in the first position. The default seed keeps the
    // random rolls the same from run to run.
    void start_mission(int chapter, std::uint64_t seed = 1) {
        write_save(starter_save);
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        set_tmp("gen", "chp", chapter);
        start("room101", seed);
    }
    mission::main& the_main() { return *world().find<mission::main>(); }
    mission::spawner& the_spawner() { return *world().find<mission::spawner>(); }
    template <class Mode>
    Mode& mode() {
        // Mode has to match the chapter that was started. In these tests 1, 9 and 45 run
        // game_mode1, 2 runs game_mode2, 3 runs game_mode3, and the multiples of four run
        // game_mode4. The result is dereferenced without a check.
        return *world().get<Mode>(the_main().gm);
    }
    // The siege castle and the bosses are cr_par too, so a mission that has them counts them in.
    int creatures() { return world().count<enemies::cr_par>(); }
};

TEST_F(CourseTest, ClusterSizeAndKindsByMission) {
    struct Case {
        int mission, sp_count, cr_1, cr_2, cr_3;
    };
    // The sizes fit 2 + mission / 8 in whole numbers: 7 gives 2 and 8 gives 3, 47 gives 7 and 48
    // gives 8. The rows stand on both sides of such steps. Where two or three kinds are equal, the
    // mission has fewer than three.
    const Case cases[] = {{1, 2, 1, 1, 1}, {7, 2, 4, 5, 5}, {8, 3, 1, 2, 2}, {9, 3, 4, 2, 5},
                          {16, 4, 3, 7, 7}, {47, 7, 12, 13, 13}, {48, 8, 6, 14, 8}};
    for (const Case& c : cases) {
        start_mission(c.mission);
        const auto& s = the_spawner();
        EXPECT_EQ(s.sp_count, c.sp_count) << c.mission;
        EXPECT_EQ(s.cr_1, c.cr_1) << c.mission;
        EXPECT_EQ(s.cr_2, c.cr_2) << c.mission;
        EXPECT_EQ(s.cr_3, c.cr_3) << c.mission;
    }
}

TEST_F(CourseTest, BaseClustersComeOnTheTimelineUntilAVictory) {
    start_mission(1);
    // Taken from the spawner's own constants, so retiming the clusters does not break the test.
    const int f = mission::spawner::first_cluster, p = mission::spawner::period;
    // After exactly first_cluster steps nothing has come yet; the cluster appears in the following
    // one.
    step(f);
    EXPECT_EQ(creatures(), 0);
    step(1);
    EXPECT_EQ(creatures(), 2);
    // The main object keeps its own list of living creatures, which has to grow together with the
    // world.
    EXPECT_EQ(the_main().lst_cre_alive.size(), 2u);
    step(p - 1);
    EXPECT_EQ(creatures(), 2);
    step(1);
    EXPECT_EQ(creatures(), 4);
    the_spawner().timeline_running = false;  // as a victory does
    // Three more periods would have brought three clusters of two, making 10 creatures instead of
    // 4.
    step(3 * p);
    EXPECT_EQ(creatures(), 4);
}

TEST_F(CourseTest, ClusterPlacesAreFreeAndKindsFollowTheRoll) {
    start_mission(1);
    auto& s = the_spawner();
    // The 700 and 300 are the size of the band: x runs from 30 up to but not including 730, and y
    // from -300 up to but not including 0, which is above the room's top edge. No step runs before
    // the checks, so the places are the ones first chosen.
    mission::spawn_clus(s, 12, 700, 300, 1, 1, 1);
    std::vector<enemies::cr_par*> made;
    world().each<enemies::cr_par>([&](enemies::cr_par& c) { made.push_back(&c); });
    ASSERT_EQ(made.size(), 12u);
    for (auto* c : made) {
        EXPECT_GE(c->x, 30);
        EXPECT_LT(c->x, 730);
        EXPECT_GE(c->y, -300);
        EXPECT_LT(c->y, 0);
    }
    // A band already full of creatures: the cluster still comes, no frame hangs.
    for (int i = 0; i < 300; ++i) mission::spawn_clus(s, 1, 700, 300, 1, 1, 1);
    // 12 from the first call and 300 single ones: none is dropped for want of a free place.
    EXPECT_EQ(creatures(), 312);
}

TEST_F(CourseTest, SurvivalMissionOneLastsTwoMinutesFour) {
    start_mission(1);
    auto& m = mode<mission::game_mode1>();
    EXPECT_EQ(m.ch_cnt_max, 124);
    EXPECT_EQ(mission::survival_clock(m.ch_cnt), "02:04");
    // game_mode1 has a field named timer that hides the method of the same name, so the base class
    // is named to reach it.
    EXPECT_EQ(static_cast<platform::Instance&>(m).timer(1), -1);  // no extra clusters before mission 7
    auto* p = world().find<mission::player>();
    p->hp_max = p->hp = 1e9;    // the test is about the clock
    // 124 seconds at 60 frames are 7440 frames. One frame earlier 123 whole seconds have been
    // counted off and ch_cnt stands at 1.
    step(7439);
    EXPECT_EQ(m.victory, 0);
    EXPECT_EQ(m.ch_cnt, 1);
    step(1);
    EXPECT_EQ(m.victory, 1);
    // The banner, sur_end and the stopped timeline all belong to the same step as the victory.
    EXPECT_EQ(world().count<mission::obj_vict_text>(), 1);
    EXPECT_EQ(world().count<mission::sur_end>(), 1);
    EXPECT_FALSE(the_spawner().timeline_running);
}

TEST_F(CourseTest, SurvivalExtraClustersComeSoonerDownToThreeHundred) {
    start_mission(9);
    auto& m = mode<mission::game_mode1>();
    auto* p = world().find<mission::player>();
    p->hp_max = p->hp = 1e9;
    the_spawner().timeline_running = false;  // only the extra clusters
    std::vector<std::uint64_t> frames;
    int before = creatures();
    for (int f = 1; f <= 3400; ++f) {
        step();
        // Exploders that reach the line leave: count only the arrivals.
        const int now = creatures();
        if (now > before) {
            EXPECT_EQ(now - before, 4);
            frames.push_back(world().frame());
        }
        // The base follows the count down as well as up. If it kept the highest value, creatures
        // that left would hide the next arrivals.
        before = now;
    }
    // The wait begins at 1155 and loses 50 with each cluster: 1155 + 1105 = 2260, and 2260 + 1055
    // = 3315. After three clusters it is 1155 - 150 = 1005, so a fourth would come at 4320, past
    // the end of the loop.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1155, 2260, 3315}));
    EXPECT_EQ(m.timer, 1155 - 150);

    start_mission(45);
    auto& late = mode<mission::game_mode1>();
    // Calling the timer event directly leaves out the frames between clusters. However often it
    // fires, the wait must stop at 300, or clusters would end up coming every frame.
    for (int k = 0; k < 30; ++k) late.on_timer(1);
    EXPECT_EQ(late.timer, 300);
}

TEST_F(CourseTest, DeathWithAndWithoutStimpacks) {
    struct Case {
        double stimpacks;
        int victory;
        int prompts, banners;
    };
    // Victory 2 is the defeat with its banner, 3 the open prompt. A part of a stimpack and a
    // negative count are treated like none.
    for (const Case c : {Case{0, 2, 0, 1}, Case{2, 3, 1, 0}, Case{0.5, 2, 0, 1}, Case{-3, 2, 0, 1}}) {
        start_mission(1);
        shared::globals().stimpack = c.stimpacks;
        world().find<mission::player>()->hp = 0;
        step();
        auto& m = mode<mission::game_mode1>();
        EXPECT_EQ(m.victory, c.victory) << c.stimpacks;
        // The same in each row, the one with the prompt included: the death is entered as a defeat
        // before the player has chosen.
        EXPECT_EQ(shared::globals().vic_cur, 2);
        EXPECT_EQ(world().count<mission::obj_stimpack>(), c.prompts);
        EXPECT_EQ(world().count<mission::obj_defeat_text>(), c.banners);
    }
}

TEST_F(CourseTest, SiegeIsWonWhenTheCastleFalls) {
    start_mission(2);
    auto& m = mode<mission::game_mode2>();
    auto* castle = world().get<enemies::cr_par>(m.castle);
    ASSERT_NE(castle, nullptr);
    // The mode has to notice the empty hp within the single step that follows.
    castle->hp = 0;
    step();
    EXPECT_EQ(m.victory, 1);
}

TEST_F(CourseTest, HunterLaysEggsAndCountsThem) {
    start_mission(3);
    auto& m = mode<mission::game_mode3>();
    EXPECT_EQ(m.egg_max, 18);
    std::vector<std::uint64_t> laid;
    int eggs = 0;
    for (int f = 0; f < 1200; ++f) {
        step();
        // Eggs also leave when they hatch: count only the laying.
        const int now = world().count<enemies::cre_egg>();
        if (now > eggs) laid.push_back(world().frame());
        eggs = now;
    }
    // The eggs come 397 frames apart: 320 + 397 = 717, and 717 + 397 = 1114. The next would be at
    // 1511, after the loop has ended.
    EXPECT_EQ(laid, (std::vector<std::uint64_t>{320, 717, 1114}));
    // Setting the count by hand spares the frames that 18 eggs would take.
    m.egg_cnt = 18;
    step();
    EXPECT_EQ(m.victory, 1);
}

TEST_F(CourseTest, BossArrivesAtItsFrameAndIsBeaten) {
    start_mission(4);
    auto& m = mode<mission::game_mode4>();
    EXPECT_EQ(m.timer(0), 7400);
    the_spawner().timeline_running = false;
    auto* p = world().find<mission::player>();
    // The player must not die during the 7400 frames, since a death would end the mission before
    // the boss comes.
    p->hp_max = p->hp = 1e9;
    step(7399);
    EXPECT_EQ(m.go, 0);
    step(1);
    EXPECT_EQ(m.go, 1);
    auto* boss = world().get<enemies::cr_par>(m.my_boss);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->is<enemies::boss_birdie>());
    EXPECT_EQ(boss->x, 360);
    // The boss starts above the room's top edge and enters from there.
    EXPECT_EQ(boss->y, -250);
    EXPECT_EQ(world().count<mission::obj_warning>(), 1);
    boss->hp = 0;
    step();
    EXPECT_EQ(m.victory, 1);
    EXPECT_EQ(shared::globals().boss_ach_t, 1);
}

TEST_F(CourseTest, DoubleBossMissionsNeedBothGoneAndLeaveTheMark) {
    start_mission(24);
    auto& m = mode<mission::game_mode4>();
    // Set to a value of its own beforehand, so the check at the end can tell "left alone" from the
    // 1 that the single-boss mission ends with.
    shared::globals().boss_ach_t = 2;
    // Shortens the wait for the bosses to one step.
    m.set_timer(0, 1);
    step();
    ASSERT_NE(world().get(m.my_boss), nullptr);
    ASSERT_NE(world().get(m.my_boss_more[0]), nullptr);
    EXPECT_TRUE(world().get(m.my_boss)->is<enemies::boss_drakon>());
    EXPECT_TRUE(world().get(m.my_boss_more[0])->is<enemies::boss_bully>());
    // The mode goes by whether its bosses are still there, so destroying one outright counts as
    // beating it.
    world().get(m.my_boss)->destroy();
    step();
    EXPECT_EQ(m.victory, 0);
    world().get(m.my_boss_more[0])->destroy();
    step();
    EXPECT_EQ(m.victory, 1);
    EXPECT_EQ(shared::globals().boss_ach_t, 2);
}

// Every Boss mission brings its own bosses with their rows, and their rewards are the rows'.
TEST_F(CourseTest, EachBossMissionBringsItsBossesAndPaysTheirRewards) {
    struct Case {
        int mission, boss, count, second;
    };
    // Read the columns as mission, boss number, how many of it, and the number of a different
    // second boss, with 0 for none. Mission 8 brings boss 2 five times; mission 24 brings boss 4
    // together with boss 3.
    const Case cases[] = {{4, 1, 1, 0},  {8, 2, 5, 0},  {12, 3, 1, 0}, {16, 4, 1, 0}, {20, 5, 1, 0},  {24, 4, 1, 3},
                          {28, 6, 1, 0}, {32, 7, 1, 0}, {36, 8, 1, 0}, {40, 9, 1, 0}, {44, 10, 1, 0}, {48, 10, 1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        start_mission(c.mission);
        auto& m = mode<mission::game_mode4>();
        the_spawner().timeline_running = false;
        // Clears creatures that were there before, so the count further down covers the bosses
        // alone.
        world().each<enemies::cr_par>([](enemies::cr_par& e) { e.destroy(); });
        m.set_timer(0, 1);
        step();
        const enemies::EnemyKind& boss = *enemies::boss_kind(c.boss);
        std::vector<int> ids{m.my_boss};
        // my_boss is the first and my_boss_more holds the rest, so a count of 5 reads entries 0 to
        // 3. A second kind is read from entry 0, which works because the rows that have one have a
        // count of 1.
        for (int i = 1; i < c.count; ++i) ids.push_back(m.my_boss_more[static_cast<std::size_t>(i - 1)]);
        if (c.second > 0) ids.push_back(m.my_boss_more[0]);
        double gold = 0, xp = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto* e = world().get<enemies::cr_par>(ids[i]);
            ASSERT_NE(e, nullptr) << i;
            // A second kind is always the last id in the list, so only that one is compared with
            // the second row.
            const enemies::EnemyKind& k = i + 1 == ids.size() && c.second > 0 ? *enemies::boss_kind(c.second) : boss;
            EXPECT_EQ(e->object().name, k.name);
            EXPECT_EQ(e->hp, k.stats.hp_base);
            gold += k.stats.gold_base;
            xp += k.stats.xp_base;
        }
        EXPECT_EQ(world().count<enemies::cr_par>(), static_cast<int>(ids.size()));
        shared::Globals& g = shared::globals();
        // Emptied just before the bosses fall, so the sums hold their rewards and nothing earlier.
        g.gold_score = g.xp_score = 0;
        for (int id : ids) world().get<enemies::cr_par>(id)->hp = 0;
        // Time for the rewards to come in, yet short of the 180 frames after which the victory
        // banner leaves the room. Later than that, m would refer to a mode that is gone and the
        // scores would have been rounded.
        step(100);
        EXPECT_EQ(g.gold_score, gold);
        EXPECT_EQ(g.xp_score, xp);
        EXPECT_EQ(m.victory, 1);
    }
}

}  // namespace

namespace {

TEST(ClusterKind, TheRollGivesSixtyThirtyTen) {
    struct Case {
        double roll;
        int kind;
    };
    // Each limit is tested from both sides. Below 10 is the third kind (10 %), from 10 up to 40
    // the second (30 %), and from 40 the first (60 %).
    const Case cases[] = {{0, 3}, {9.999, 3}, {10, 2}, {39.999, 2}, {40, 1}, {99.999, 1}};
    for (const Case& c : cases) EXPECT_EQ(mission::cluster_kind(c.roll, 1, 2, 3), c.kind) << c.roll;
    // A two-kind mission passes its second kind twice: 40 % of it, never a third kind.
    EXPECT_EQ(mission::cluster_kind(5, 4, 2, 2), 2);
}

}  // namespace
