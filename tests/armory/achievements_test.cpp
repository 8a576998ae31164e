// Achievement rewards at the weapon shop's build, and their banner.
#include <gtest/gtest.h>

#include "armory/achievements.h"
#include "armory/weapon_shop.h"
#include "shared/currency_header.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "support/mission_fixture.h"

namespace {

using armory::ach_window;
using shared::globals;

// Sets up the difference that the shop pays for: set_save() supplies the old progress and the
// mission callback the new. Tests must call set_save() before after_mission(), which loads the
// save on its first step.
class AchievementTest : public test_support::MissionFixture {
protected:
    // The title sets the state from `save`; then a mission moves it on and returns to the shop.
    template <class Mission>
    void after_mission(Mission mission) {
        start("room0");
        step();
        mission(globals());
        world().goto_room("room1");
        step();
    }
    // The pointers refer to instances the world owns, so use them before another step can destroy
    // a banner.
    std::vector<ach_window*> banners() {
        std::vector<ach_window*> out;
        world().each<ach_window>([&](ach_window& b) { out.push_back(&b); });
        return out;
    }
};

TEST(AchievementTexts, TiersAndThresholds) {
    struct Case {
        double kills;
        int tier;
    };
    // The cases sit around the thresholds: 9 and 10 straddle the first tier, while 999 and 1999
    // are one kill short of the next. 2500 lies past the threshold of tier 8.
    for (const Case& c : {Case{9, 0}, Case{10, 1}, Case{999, 6}, Case{1999, 7}, Case{2500, 8}})
        EXPECT_EQ(shared::achievment(c.kills), c.tier) << c.kills;
    EXPECT_EQ(shared::ach_txt(1), 10);
    EXPECT_EQ(shared::ach_txt(6), 500);
    EXPECT_EQ(shared::ach_txt(7), 1000);
    EXPECT_EQ(shared::ach_txt(8), 2000);
    EXPECT_EQ(shared::ach2_txt(10), "Devourer");
    EXPECT_EQ(shared::ach2_txt(11), "");
}

TEST_F(AchievementTest, KillTiersPayThreeCrystalsEachWithOneBanner) {
    set_save("init", "creep_count", 40);
    after_mission([](shared::Globals& g) {
        g.creep_count = 260;
        g.ach_t = shared::achievment(g.creep_count);
    });
    // From 40 kills to 260 three tiers are crossed, so 19 is a starting 10 plus 3 × 3. The single
    // banner names only the highest tier reached, 250.
    EXPECT_EQ(saved("init", "pl_cry"), 19);
    EXPECT_EQ(globals().pl_cry, 19);
    const auto b = banners();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->txt1, "Creeps killed: 250");
    EXPECT_EQ(b[0]->txt2, "Next: 500");
    EXPECT_EQ(b[0]->txt3, "+3 Crystal");
    // The reward was paid before the header took its baseline: no falling change text.
    EXPECT_EQ(world().find<armory::item_main1>()->cry_t, 19);
    EXPECT_EQ(world().count<shared::obj_text_down>(), 0);
}

TEST_F(AchievementTest, TheLastBossPaysOnceAndSavesItsIndex) {
    set_save("init", "boss_ach", 9);
    // The index comes from the mission table, so this also pins mission 44 to boss 10. No name
    // follows that one, hence the "N/A" below.
    after_mission([](shared::Globals& g) { g.boss_ach_t = shared::mission_bosses(44).boss_ach_t; });
    EXPECT_EQ(saved("init", "pl_cry"), 13);
    EXPECT_EQ(saved("init", "boss_ach"), 10);
    const auto b = banners();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->txt1, "Devourer killed");
    EXPECT_EQ(b[0]->txt2, "Next: N/A");
}

TEST_F(AchievementTest, ATierAndABossTogetherGiveTwoBanners) {
    set_save("init", "boss_ach", 2);
    after_mission([](shared::Globals& g) {
        g.creep_count = 12;
        g.ach_t = shared::achievment(g.creep_count);
        g.boss_ach_t = 3;
    });
    // 12 kills reach the first tier and boss 3 is one above the saved 2, so two rewards of 3 are
    // added to 10. The boss banner is expected second.
    EXPECT_EQ(saved("init", "pl_cry"), 16);
    EXPECT_EQ(banners().size(), 2u);
    EXPECT_EQ(banners()[1]->txt1, "Bully killed");
    EXPECT_EQ(banners()[1]->txt2, "Next: Drakon");
}

TEST_F(AchievementTest, AnEarlierBossReplayedPaysNothing) {
    set_save("init", "boss_ach", 5);
    after_mission([](shared::Globals& g) { g.boss_ach_t = 1; });
    // The -1 is the fallback for a key that is absent, so this shows that no crystal total was
    // written at all.
    EXPECT_EQ(saved("init", "pl_cry", -1), -1);
    EXPECT_TRUE(banners().empty());
}

TEST_F(AchievementTest, TheBannerSlidesDownRestsAndLeaves) {
    start("room0");
    step();
    auto& b = world().create<ach_window>(360, ach_window::start_y);
    // The id is kept because the reference must not be used once the banner is destroyed.
    const int id = b.id();
    EXPECT_EQ(b.y, -190);
    // The banner covers 175 pixels in 70 steps, an average of 2.5 a step, and then rests for 270.
    step(70);
    EXPECT_EQ(b.y, -15);
    step(270);
    EXPECT_EQ(b.y, -15);
    // Checking after 69 steps and again after one more pins the exact end, 410 steps after
    // creation.
    step(69);
    ASSERT_TRUE(world().exists(id));
    step();
    EXPECT_FALSE(world().exists(id));
}

}  // namespace
