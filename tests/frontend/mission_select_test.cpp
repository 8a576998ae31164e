// Mission select: the opening page, the buttons and their locks, dragging, flicks and glides,
// the hand-over of the chosen mission, and the page unlocks with their dialogs.
#include <gtest/gtest.h>

#include "armory/shop.h"
#include "assets/assets.h"
#include "frontend/mission_select.h"
#include "frontend/page_unlock.h"
#include "platform/ini.h"
#include "shared/globals.h"
#include "shared/write_notice.h"
#include "support/mission_fixture.h"

namespace {

using frontend::chp_main;
using shared::globals;

class MissionSelectTest : public test_support::MissionFixture {
protected:
    void open(const std::string& init) {
        write_save("[init]\n" + init);
        start("room7");
    }
    chp_main& m() { return *world().find<chp_main>(); }
    double top() const { return world_->view_y(); }
    frontend::chp_but& button(int no) {
        frontend::chp_but* found = nullptr;
        world().each<frontend::chp_but>([&](frontend::chp_but& b) {
            if (b.no == no) found = &b;
        });
        return *found;
    }
    std::vector<int> enabled() {
        std::vector<int> out;
        world().each<frontend::chp_but>([&](frontend::chp_but& b) {
            if (b.en == 1) out.push_back(b.no);
        });
        return out;
    }
    void press(double x, double y) { pointer(platform::PointerKind::press, x, y); }
    void move(double x, double y) { pointer(platform::PointerKind::move, x, y); }
    void release(double x, double y) { pointer(platform::PointerKind::release, x, y); }
    void pointer(platform::PointerKind k, double x, double y) {
        world().push_pointer({k, x, y});
        step();
    }
    // A slow drag by `dy` screen pixels from (360, from), held still before the release, then the
    // glide run out. Returns the frames the glide moved in, the release's frame included.
    int drag(double from, double dy) {
        press(360, from);
        const int moves = 10;
        for (int i = 1; i <= moves; ++i) move(360, from + dy * i / moves);
        step(4);
        release(360, from + dy);
        return settle();
    }
    int settle() {
        int frames = m().cango == 0 ? 1 : 0;
        while (m().cango == 0 && frames < 1000) {
            step();
            ++frames;
        }
        step();  // the view follows one frame behind
        return frames;
    }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    double saved_tmp(const char* section, const char* key) {
        return platform::IniFile::open(folder_.path() / "tmp.ini").read_real(section, key, -1);
    }
};

TEST_F(MissionSelectTest, TheOpeningPageAndTheOpenMissions) {
    struct Case {
        const char* init;
        double top;
        int highest;  // missions 1..highest enabled
        int locks;
    };
    const Case cases[] = {
        {"", 1, 1, 3},
        {"chp=13\n", 1, 12, 3},
        {"chp=13\niap1=1\n", 1281, 13, 2},
        {"chp=49\niap1=1\niap2=1\niap3=1\n", 3841, 48, 0},
        {"chp=49\n", 3841, 12, 3},  // all won, nothing bought: page 4 shows, its missions closed
        // Edited values are held to 1..49.
        {"chp=100\niap1=1\niap2=1\niap3=1\n", 3841, 48, 0},
        {"chp=0\n", 1, 1, 3},
        {"chp=-7\niap1=1\n", 1, 1, 2},
        // A page is bought only when its key reads exactly 1.
        {"chp=13\niap1=2\n", 1, 12, 3},
        {"chp=13\niap1=0.5\n", 1, 12, 3},
        {"chp=13\niap1=1.5\n", 1, 12, 3},
        {"chp=13\niap1=-1\n", 1, 12, 3},
        {"chp=13\niap1=1.0\n", 1281, 13, 2},
        {"chp=25\niap1=1\niap2=7\n", 1281, 24, 2},
    };
    for (const Case& c : cases) {
        open(c.init);
        EXPECT_EQ(top(), c.top) << c.init;
        EXPECT_EQ(m().y, c.top) << c.init;
        std::vector<int> want;
        for (int n = 1; n <= c.highest; ++n) want.push_back(n);
        EXPECT_EQ(enabled(), want) << c.init;
        EXPECT_EQ(world().count<frontend::chp_sel_iap>(), c.locks) << c.init;
    }
}

TEST_F(MissionSelectTest, ButtonsStandInRowsOfAHundredOnEachPage) {
    open("");
    EXPECT_EQ(button(1).x, 12);
    EXPECT_EQ(button(1).y, 85);
    EXPECT_EQ(button(13).y, 1365);
    EXPECT_EQ(button(48).x, 12);
    EXPECT_EQ(button(48).y, 5025);
    // A page bought before its missions are reached shows them all disabled.
    open("chp=5\niap2=1\n");
    EXPECT_EQ(enabled(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(MissionSelectTest, RowTexts) {
    const auto one = frontend::mission_row(1), twenty = frontend::mission_row(20), last = frontend::mission_row(48);
    EXPECT_EQ(one.title, "Mission 1");
    EXPECT_EQ(one.mode, "Survival");
    EXPECT_EQ(one.reward, "230$");
    EXPECT_EQ(one.xp, "80 XP");
    EXPECT_EQ(one.level, "Level: 1");
    EXPECT_EQ(one.row, 1);
    EXPECT_EQ(twenty.title, "Mission 20");
    EXPECT_EQ(twenty.mode, "Boss");
    EXPECT_EQ(twenty.reward, "1560$");
    EXPECT_EQ(twenty.xp, "840 XP");
    EXPECT_EQ(twenty.level, "Level: 11");
    EXPECT_EQ(twenty.row, 8);
    EXPECT_EQ(last.reward, "3520$");
    EXPECT_EQ(last.xp, "1960 XP");
    EXPECT_EQ(last.level, "Level: 25");
    EXPECT_EQ(last.row, 12);
    EXPECT_EQ(frontend::mission_row(18).mode, "Siege");
    EXPECT_EQ(frontend::mission_row(19).mode, "Hunter");
}

TEST_F(MissionSelectTest, ReleasesGlideToTheirPageAtTwentyFivePixelsAFrame) {
    // A slow drag from view top 1 to 640 rests on page 2; to 500 back on page 1.
    open("");
    step(20);
    EXPECT_EQ(drag(700, -639), 26);
    EXPECT_EQ(top(), 1281);
    open("");
    step(20);
    EXPECT_EQ(drag(700, -499), 20);
    EXPECT_EQ(top(), 0);
    // The same place reached by an upward swipe that stops as the finger lifts: a flick on.
    open("");
    step(20);
    press(360, 900);
    for (double sy : {800.0, 700.0, 600.0, 500.0, 401.0}) move(360, sy);
    EXPECT_EQ(m().y, 500);
    release(360, 401);
    EXPECT_EQ(m().dx, 1281);
    EXPECT_EQ(settle(), 32);
    EXPECT_EQ(top(), 1281);
    // The same swipe downward from page 2 flicks back.
    step(10);
    press(360, 300);
    for (double sy : {400.0, 500.0, 600.0, 700.0, 790.0}) move(360, sy);
    release(360, 790);
    EXPECT_EQ(m().dx, 0);
}

TEST_F(MissionSelectTest, BeforeTwoSamplesAReleaseSnapsByPositionAlone) {
    open("");
    step(2);
    press(360, 900);
    move(360, 401);
    EXPECT_EQ(m().y, 500);
    release(360, 401);
    EXPECT_EQ(m().dx, 0);
    EXPECT_EQ(settle(), 20);
    EXPECT_EQ(top(), 0);
}

TEST_F(MissionSelectTest, DragsAreHeldAtTheEndsAndAHeldFingerHoldsTheStrip) {
    open("chp=49\niap1=1\niap2=1\niap3=1\n");
    step(20);
    press(360, 1000);
    move(360, 200);  // would go beyond the strip's end
    step(5);
    EXPECT_EQ(m().y, 3841);
    release(360, 200);
    EXPECT_EQ(m().cango, 1);
    open("");
    step(20);
    press(360, 100);
    move(360, 500);  // would go above the top
    EXPECT_EQ(m().y, 0);
    // The strip then follows the finger from where the press put it.
    move(360, 50);
    EXPECT_EQ(m().y, 51);
    step(6);  // held still, the strip stays
    EXPECT_EQ(m().y, 51);
    move(360, 100);
    EXPECT_EQ(m().y, 1);
    step(6);
    // At the very top no flick moves the strip.
    move(360, 160);
    release(360, 160);
    EXPECT_EQ(m().dx, 0);
    EXPECT_EQ(m().cango, 1);
}

TEST_F(MissionSelectTest, TapsAtRestAndPressesLeftOfTheLineOrDuringAGlideStartNoDrag) {
    open("chp=13\niap1=1\n");
    step(20);
    tap(360, 640);
    EXPECT_EQ(m().cango, 1);
    EXPECT_EQ(top(), 1281);
    press(100, 600);
    move(100, 100);
    EXPECT_EQ(m().press, 0);
    EXPECT_EQ(top(), 1281);
    release(100, 100);
    drag(300, 700);  // back to page 1 ...
    press(360, 1000);
    move(360, 300);
    step(3);
    release(360, 300);  // ... and a glide to page 2 under way
    ASSERT_EQ(m().cango, 0);
    press(360, 600);
    EXPECT_EQ(m().press, 0);
    move(360, 100);
    release(360, 100);
    EXPECT_EQ(m().dx, 1281);
    settle();
    EXPECT_EQ(top(), 1281);
}

TEST_F(MissionSelectTest, AReleaseOnAnOpenMissionHandsItOver) {
    write_tmp("[it]\nw1=2\nw2=0\nw3=4\narm=1\nmod=3\ngre=2\n");
    open("chp=7\n");
    step(20);
    const double x = 50, sy = button(7).y - top() + 40;
    press(x, sy);
    EXPECT_EQ(button(7).glow, 1);
    move(x, sy + 300);  // off and back: still armed
    move(x, sy);
    release(x, sy);
    EXPECT_EQ(globals().chp, 7);
    EXPECT_EQ(saved_tmp("gen", "chp"), 7);
    EXPECT_EQ(saved_tmp("it", "w1"), 2);
    EXPECT_EQ(saved_tmp("it", "w3"), 4);
    EXPECT_EQ(saved_tmp("it", "mod"), 3);
    EXPECT_EQ(saved_tmp("it", "gre"), 2);
    EXPECT_NE(world().room(), "room7");
    EXPECT_EQ(plays_of(snd::snd_shop_main), 1);
}

TEST_F(MissionSelectTest, APressReleasedElsewhereOrOnAClosedMissionStartsNothing) {
    open("chp=3\n");
    step(20);
    const double x = 50, sy = button(2).y - top() + 40;
    press(x, sy);
    release(x, sy + 300);
    press(x, sy + 300);
    release(x, sy);
    const double closed = button(4).y - top() + 40;
    press(x, closed);
    EXPECT_EQ(button(4).glow, 0);
    release(x, closed);
    step();
    EXPECT_EQ(world().room(), "room7");
    EXPECT_EQ(plays_of(snd::snd_shop_main), 1);
}

TEST_F(MissionSelectTest, TheBackKeyGoesToTheShop) {
    open("");
    step(20);
    press(360, 900);
    move(360, 600);
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room1");
}

// --- page unlocks ---

class PageUnlockTest : public MissionSelectTest {
protected:
    void TearDown() override { platform::IniFile::set_fail_before_rename_for_testing(false); }
    // Opens on page 1 with page 2 locked and brings page 2 into view.
    void on_page_two(double dollars, const std::string& init = "chp=13\n") {
        open(init);
        globals().pl_dol = dollars;
        step(20);
        drag(1000, -700);
        ASSERT_EQ(top(), 1281);
    }
    frontend::chp_sel_iap& lock(int no) {
        frontend::chp_sel_iap* found = nullptr;
        world().each<frontend::chp_sel_iap>([&](frontend::chp_sel_iap& l) {
            if (l.no == no) found = &l;
        });
        return *found;
    }
    // The dialog's buttons, on the screen.
    void close() { press(210, 500); step(); }
    void confirm() { press(510, 500); step(); }
};

TEST_F(PageUnlockTest, TheExactPriceBuysThePageAndTheScreenIsRebuilt) {
    on_page_two(50000);
    tap(360, 640);
    ASSERT_EQ(world().count<frontend::obj_chp_buy_onay2>(), 1);
    EXPECT_EQ(m().en, 0);
    EXPECT_EQ(lock(1).en, 0);
    confirm();
    EXPECT_EQ(globals().pl_dol, 0);
    EXPECT_EQ(saved("init", "iap1"), 1);
    EXPECT_EQ(saved("init", "pl_dol"), 0);
    EXPECT_EQ(plays_of(snd::snd_buy), 1);
    // Rebuilt: page 2 has no lock, mission 13 is open and the view opens on it.
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 0);
    EXPECT_EQ(world().count<frontend::chp_sel_iap>(), 2);
    EXPECT_EQ(top(), 1281);
    EXPECT_EQ(button(13).en, 1);
    EXPECT_EQ(button(14).en, 0);
}

TEST_F(PageUnlockTest, OneDollarShortOpensTheNoticeAndWritesNothing) {
    on_page_two(49999);
    const double before = saved("init", "pl_dol");
    tap(360, 640);
    ASSERT_EQ(world().count<frontend::obj_chp_buy_onay>(), 1);
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay2>(), 0);
    EXPECT_EQ(world().count<frontend::chp_sel_iap_but3>(), 0);
    // While it is open the strip stays put however the finger moves, and no glide starts.
    press(360, 1000);
    move(360, 200);
    release(360, 200);
    EXPECT_EQ(top(), 1281);
    EXPECT_EQ(m().cango, 1);
    // The closing press lies on the lock too and does not open the dialog again.
    close();
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 0);
    release(210, 500);
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 0);
    EXPECT_EQ(m().en, 1);
    EXPECT_EQ(plays_of(snd::snd_click), 1);
    EXPECT_EQ(globals().pl_dol, 49999);
    EXPECT_EQ(saved("init", "pl_dol"), before);
    EXPECT_EQ(saved("init", "iap1"), -12345);
    tap(360, 640);
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 1);
}

TEST_F(PageUnlockTest, TapsOffTheRestingViewOrDuringAGlideOpenNothing) {
    on_page_two(50000);
    press(360, 640);
    move(360, 639);  // one pixel off its rest
    release(360, 639);
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 0);
    settle();
    EXPECT_EQ(top(), 1281);
    drag(300, 700);
    press(360, 1000);
    move(360, 300);
    step(3);
    release(360, 300);
    ASSERT_EQ(m().cango, 0);
    step(20);  // the glide is bringing page 2 in
    tap(360, 640);
    EXPECT_EQ(world().count<frontend::obj_chp_buy_onay>(), 0);
}

TEST_F(PageUnlockTest, PageFourCanBeBoughtFirst) {
    open("chp=25\n");
    globals().pl_dol = 800000;
    step(20);
    EXPECT_EQ(top(), 1281);
    drag(1000, -700);
    drag(1000, -700);
    ASSERT_EQ(top(), 3841);
    tap(360, 640);
    confirm();
    EXPECT_EQ(saved("init", "iap3"), 1);
    EXPECT_EQ(saved("init", "iap1"), -12345);
    EXPECT_EQ(saved("init", "pl_dol"), 50000);
    // Pages 2 and 3 keep their locks, page 4's missions wait for progress, and the view opens
    // on the page of the highest open mission.
    EXPECT_EQ(world().count<frontend::chp_sel_iap>(), 2);
    EXPECT_EQ(lock(1).a, 1281);
    EXPECT_EQ(lock(2).a, 2561);
    EXPECT_EQ(enabled().size(), 12u);
    EXPECT_EQ(top(), 1281);
}

TEST_F(PageUnlockTest, DollarsSpentMeanwhileOrAFailedWriteBuyNothing) {
    on_page_two(60000);
    tap(360, 640);
    globals().pl_dol = 40000;
    confirm();
    EXPECT_EQ(world().find<frontend::chp_sel_iap_but3>()->en, 0);
    EXPECT_EQ(saved("init", "iap1"), -12345);
    EXPECT_EQ(globals().pl_dol, 40000);

    on_page_two(60000);
    const double before = saved("init", "pl_dol");
    tap(360, 640);
    platform::IniFile::set_fail_before_rename_for_testing(true);
    confirm();
    platform::IniFile::set_fail_before_rename_for_testing(false);
    EXPECT_EQ(globals().pl_dol, 60000);
    EXPECT_EQ(saved("init", "iap1"), -12345);
    EXPECT_EQ(saved("init", "pl_dol"), before);
    EXPECT_EQ(world().count<shared::obj_write_notice>(), 1);
    EXPECT_EQ(world().count<frontend::chp_sel_iap>(), 3);
    EXPECT_EQ(plays_of(snd::snd_buy), 0);
}

}  // namespace
