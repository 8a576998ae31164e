// The title: game start, the globals it loads, Play, exit, the back key; and the tab bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "armory/weapon_shop.h"
#include "assets/assets.h"
#include "frontend/tabs.h"
#include "frontend/title.h"
#include "mission/main.h"
#include "platform/headless/recording_canvas.h"
#include "shared/globals.h"
#include "support/mission_fixture.h"

namespace {

using shared::globals;

// Drives the title and the tab screens through pointer events and the back key. Each press or
// release runs one frame by itself, which the tests that count frames have to include.
class TitleTest : public test_support::MissionFixture {
protected:
    // Play has glided in by then.
    static constexpr int settled = 80;
    void press(double x, double y) {
        world().push_pointer({platform::PointerKind::press, x, y});
        step();
    }
    void release(double x, double y) {
        world().push_pointer({platform::PointerKind::release, x, y});
        step();
    }
    // Looked up on every call, so it follows the object across a restart of the room. It may be
    // used only while the title is the current room, since the result of the search is
    // dereferenced unchecked.
    frontend::object4& play() { return *world().find<frontend::object4>(); }
    frontend::object6& exit_button() { return *world().find<frontend::object6>(); }
};

TEST_F(TitleTest, GameStartBuildsTheCreatureListsOnce) {
    start("room0");
    const auto& lst = globals().lst_cre;
    EXPECT_EQ(lst[4], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lst[39], (std::vector<int>{14}));
    EXPECT_EQ(lst[48], (std::vector<int>{6, 14, 8}));
    // A marker no build would produce: if entering the title again rebuilt the lists, this entry
    // would be back at 1, 2, 3.
    globals().lst_cre[4] = {9};
    world().goto_room("room0");
    step(2);
    EXPECT_EQ(globals().lst_cre[4], (std::vector<int>{9}));
}

TEST_F(TitleTest, EveryEntryLoadsTheGlobalsAndSetsTheTiers) {
    start("room0");
    EXPECT_EQ(globals().pl_dol, 1500);
    EXPECT_EQ(globals().pl_cry, 10);
    EXPECT_EQ(globals().pl_sp, 1);
    EXPECT_EQ(globals().stimpack, 1);
    // The save changes while the game is running, so the new values can reach the globals only if
    // the second entry reads the file again.
    write_save("[init]\npl_dol=77\ncreep_count=2500\nboss_ach=4\n[stimpack]\nno=3\n");
    world().goto_room("room0");
    step();
    EXPECT_EQ(globals().pl_dol, 77);
    EXPECT_EQ(globals().stimpack, 3);
    EXPECT_EQ(globals().ach_t, 8);
    EXPECT_EQ(globals().ach_c, 8);
    EXPECT_EQ(globals().boss_ach_t, 4);
    // An edited count below 0 holds no stimpack, so no prompt can offer one.
    write_save("[stimpack]\nno=-3\n");
    world().goto_room("room0");
    step();
    EXPECT_EQ(globals().stimpack, 0);
}

TEST_F(TitleTest, TheShopFollowsSixtyTwoFramesAfterPlaysRelease) {
    start("room0");
    step(settled);
    ASSERT_NEAR(play().x, 360, 1);
    press(play().x, play().y);
    EXPECT_EQ(play().glow, 1);
    release(play().x, play().y);  // frame N
    EXPECT_EQ(play().canclick, 1);
    // A second press and release while closing starts nothing new.
    step(20);
    press(play().x, play().y);
    release(play().x, play().y);
    // The 20 steps, the second press and its release have already used 22 frames after N, so 39
    // more end on N + 61, the last frame in the title. Had the second release restarted the
    // countdown, the room change below would come late.
    step(61 - 22);  // N + 61
    EXPECT_EQ(world().room(), "room0");
    step();  // N + 62
    EXPECT_EQ(world().room(), "room1");
    EXPECT_EQ(plays_of(snd::snd_main_menu), 2);
}

TEST_F(TitleTest, APlayPressDraggedOffDoesNothing) {
    start("room0");
    step(settled);
    press(360, 720);
    world().push_pointer({platform::PointerKind::move, 100, 300});
    step();
    EXPECT_EQ(play().glow, 0);
    release(100, 300);
    // This release lies on Play again, but the slide has already disarmed it and no new press came
    // before.
    release(360, 720);
    // Longer than the 62 frames Play takes to reach the shop, so a start set off by mistake would
    // show as a changed room.
    step(80);
    EXPECT_EQ(world().room(), "room0");
    EXPECT_EQ(play().canclick, 0);
}

TEST_F(TitleTest, ExitAndTheBackKeyEndTheGame) {
    start("room0");
    step(settled + 60);
    press(exit_button().x, exit_button().y);
    release(exit_button().x, exit_button().y);
    EXPECT_TRUE(world().game_ended());

    start("room0");
    // Well before the buttons have settled: the back key does not wait for the opening glide.
    step(3);
    world().push_back_key();
    step();
    EXPECT_TRUE(world().game_ended());

    // Exit stays live while the title closes after Play.
    start("room0");
    step(settled + 60);
    press(play().x, play().y);
    release(play().x, play().y);
    // With the press and release below this is 12 frames into the 62 of the closing, so the title
    // is still the current room.
    step(10);
    press(exit_button().x, exit_button().y);
    release(exit_button().x, exit_button().y);
    EXPECT_TRUE(world().game_ended());
}

TEST_F(TitleTest, TheShopsBackKeyLeadsToTheTitle) {
    start("room1");
    step();
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room0");
}

TEST_F(TitleTest, TheOwnTabIsActiveAndIgnoresPresses) {
    start("room1");
    step();
    auto* weapons = world().find<frontend::object10>();
    ASSERT_TRUE(weapons);
    EXPECT_EQ(weapons->active, 1);
    EXPECT_EQ(weapons->en, 0);
    press(weapons->x, weapons->y);
    release(weapons->x, weapons->y);
    step();
    EXPECT_EQ(world().room(), "room1");
    EXPECT_EQ(plays_of(snd::snd_shop_main), 0);
    // The four others have their screens.
    int live = 0;
    // The own tab adds 0, so the sum counts the tabs that can be pressed.
    world().each<frontend::screen_tab>([&](frontend::screen_tab& t) { live += t.en; });
    EXPECT_EQ(live, 4);
}

// Across all five tab screens and back by the tabs; each screen marks its own tab, and its
// back key leads to the title.
TEST_F(TitleTest, TheShopTabsLeadToTheirScreens) {
    start("room1");
    step();
    // Searches the current room each time. A pointer from before a hop belongs to the room that
    // was left, so the checks after a hop call this again.
    auto tab = [&](int n) -> frontend::screen_tab* {
        switch (n) {
            case 1: return world().find<frontend::object10>();
            case 2: return world().find<frontend::object11>();
            case 3: return world().find<frontend::object12>();
            case 4: return world().find<frontend::object13>();
            default: return world().find<frontend::object14>();
        }
    };
    struct Hop {
        int tab;
        const char* room;
    };
    // Goes up through the neighbours, then jumps from 5 to 1, 1 to 5 and 5 to 3, so tabs are also
    // tried out of order and backwards.
    for (const Hop& hop : {Hop{2, "room2"}, Hop{3, "room3"}, Hop{4, "room4"}, Hop{5, "room5"}, Hop{1, "room1"},
                          Hop{5, "room5"}, Hop{3, "room3"}}) {
        SCOPED_TRACE(hop.room);
        frontend::screen_tab* target = tab(hop.tab);
        ASSERT_NE(target, nullptr);
        press(target->x, target->y);
        release(target->x, target->y);
        step();
        ASSERT_EQ(world().room(), hop.room);
        int active = 0;
        world().each<frontend::screen_tab>([&](frontend::screen_tab& t) { active += t.active; });
        // Together with the next check this shows that the target tab is marked and that the tab
        // of the screen just left is not.
        EXPECT_EQ(active, 1);
        EXPECT_EQ(tab(hop.tab)->active, 1);
        EXPECT_EQ(tab(hop.tab)->en, 0);
    }
    const int sounds = plays_of(snd::snd_shop_main);
    // One sound for each of the seven hops; opening the first screen adds none.
    EXPECT_EQ(sounds, 7);
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room0");
}

TEST_F(TitleTest, TheLoadoutButtonLeadsToTheLoadout) {
    write_save(test_support::starter_save);
    start("room1");
    step();
    auto& b = *world().find<frontend::object63>();
    // Pressed, slid off and released on it: the slide disarmed it.
    press(b.x, b.y);
    EXPECT_EQ(b.glow, 1);
    world().push_pointer({platform::PointerKind::move, 10, 10});
    step();
    release(b.x, b.y);
    EXPECT_EQ(world().room(), "room1");
    press(b.x, b.y);
    release(b.x, b.y);
    EXPECT_EQ(world().room(), "room6");
    // Opening the loadout by itself writes no temporary save.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "tmp.ini"));
}

}  // namespace

namespace {

// The pictures painted ahead while the window opens must be all the title shows: one it
// shows without them is painted on the game's thread in the middle of the glide.
TEST_F(TitleTest, ThePicturesPaintedAheadAreAllTheTitleShows) {
    start("room0");
    platform::RecordingCanvas canvas;
    std::set<platform::SpriteId> shown;
    // Steps with a canvas of its own and gathers the sprites. The pointer events below are pushed
    // by hand for the same reason: the fixture's press and release would run their frame without
    // this canvas, and its pictures would be missed.
    const auto look = [&] {
        world().step(canvas);
        for (const platform::DrawOp& op : canvas.ops())
            if (op.sprite != platform::no_asset) shown.insert(op.sprite);
        canvas.clear();
    };
    for (int i = 0; i < settled; ++i) look();
    world().push_pointer({platform::PointerKind::press, play().x, play().y});
    look();
    world().push_pointer({platform::PointerKind::release, play().x, play().y});
    // Covers part of the closing but stops short of the 62 frames after which the shop opens, so
    // no picture of the shop gets into the set.
    for (int i = 0; i < 40; ++i) look();
    // With nothing gathered the loop below would pass without checking anything.
    ASSERT_FALSE(shown.empty());
    const std::vector<platform::SpriteId> ahead = frontend::title_pictures();
    // Checked in one direction only: the list may name pictures that did not appear in these
    // frames.
    for (const platform::SpriteId s : shown)
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), s), ahead.end()) << world().assets().sprites[s].name;
}

}  // namespace
