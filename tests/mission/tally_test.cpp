// The post-game room: halving and bonuses, the count-up with its level-ups, "continue" and
// what it banks into `save`, and the result picture.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "assets/assets.h"
#include "mission/banners_fixture.h"
#include "armory/shop_fixture.h"
#include "platform/file_writer.h"
#include "platform/headless/recording_canvas.h"
#include "platform/ini.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "shared/write_notice.h"

namespace {

using mission::obj_pgs;
using mission::pgs_but;
using mission::pgs_vic;
using shared::globals;

// Drives the result room frame by frame and compares its counters, the shared globals, the
// recorded drawing and the save file with worked figures. Enter_tally sets up the mission result
// before room9 is entered, because bonuses and halving are worked out on entry. Run_until_ready
// then steps through the counting, and press_continue banks and normally leaves for room1. The
// globals, the save file and the switch that makes writes fail are shared state, so tests with
// several cases or with a failing disk set and restore them in a fixed order.
class TallyTest : public test_support::OverlayFixture {
protected:
    static constexpr double but_x = 360, but_y = 780;

    // Filled by position in the tests: outcome, mission, gold, XP, kills. For vic_cur, 1 is a win
    // and 2 a defeat; the defaults are a win in mission one with nothing earned.
    struct Result {
        int vic_cur = 1;
        int chp = 1;
        double gold = 0, xp = 0;
        int kills = 0;
    };
    // The career comes from `save` as the weapon shop loaded it; `career` changes it after.
    template <class Career>
    void enter_tally(const Result& r, Career career) {
        // The order matters: prepare comes first so that loading the career cannot overwrite the
        // result, and the room is entered last because it reads the globals as it starts.
        prepare();
        shared::Globals& g = globals();
        g.vic_cur = r.vic_cur;
        g.chp = r.chp;
        g.gold_score = r.gold;
        g.xp_score = r.xp;
        g.creep_kill = r.kills;
        // Runs after the result is set, so a case can override both career values and scores.
        career(g);
        enter("room9");
    }
    void enter_tally(const Result& r) {
        enter_tally(r, [](shared::Globals&) {});
    }
    // Dereferenced without a check, so call this and button() only while the room holds those
    // objects, not after "continue" has led to room1.
    obj_pgs& tally() { return *world().find<obj_pgs>(); }
    pgs_but& button() { return *world().find<pgs_but>(); }
    // Steps until "continue" works; fails past a bound no tally needs.
    int run_until_ready() {
        // Steps before it looks, so the result is at least 1 even if the button was ready already.
        // On a timeout the failure is recorded but the test goes on, with -1 as the count.
        for (int frames = 1; frames <= 1000; ++frames) {
            step();
            if (button().en == 1) return frames;
        }
        ADD_FAILURE() << "the tally never finished";
        return -1;
    }
    // Steps, giving the writer thread a moment between them, until the room is `room`.
    bool step_until_room(std::string_view room) {
        // The room is tested before each pass, so nothing is stepped once it is reached. With a
        // sleep of 1 ms a pass, the writer gets at least two seconds before this gives up.
        for (int i = 0; i < 2000 && world().room() != room; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        return world().room() == room;
    }
    // A won tally run through the background writer, as the game runs it, ready for "continue".
    void enter_tally_through(platform::FileWriter& writer) {
        enter_tally({1, 1, 300, 70, 20});
        // Attached only after the room is entered, so the setup does not go through the writer.
        // The world keeps a plain pointer, which callers clear before their local writer goes out
        // of scope.
        world().set_file_writer(&writer);
        run_until_ready();
    }
    void press_continue() {
        // Press and release each get a step of their own: the first lights the button, the second
        // acts on the release.
        press(but_x, but_y);
        step();
        release(but_x, but_y);
        step();
    }
    // The keys of `init` in the order the file holds them.
    std::vector<std::string> init_keys() {
        // Reads the raw text, since looking up values by key would not show their order.
        std::ifstream in(folder_.path() / "save.ini");
        std::vector<std::string> keys;
        std::string line;
        bool in_init = false;
        while (std::getline(in, line)) {
            // Any section heading sets the flag again, so keys of sections after [init] are left
            // out.
            if (!line.empty() && line[0] == '[') in_init = line == "[init]";
            else if (in_init && line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
};

TEST_F(TallyTest, HalvesAfterADefeatOrForAnOutgrownMissionThenAddsTheWholeBonus) {
    struct Case {
        int vic_cur, chp;
        double level;
        double gold_chp, xp_chp, gold_score, xp_score;
    };
    // Halving comes before the bonus: at level 6 in mission 1, 300 / 2 + 230 = 380 gold and 100 /
    // 2 + 80 = 130 XP. Halving the sum instead would give 265 and 90.
    const Case cases[] = {
        {1, 1, 1, 230, 80, 530, 180},     // 300 and 100 earned
        {1, 1, 5, 230, 80, 530, 180},     // below mission level 1 + 5
        {1, 1, 6, 230, 80, 380, 130},     // at it: halved, bonus whole
        {2, 1, 1, 0, 0, 150, 50},         // a defeat: halved, no bonus
        {2, 1, 30, 0, 0, 150, 50},        // halved once only
        {1, 48, 1, 3520, 1960, 3820, 2060},
        {1, 48, 30, 3520, 1960, 3670, 2010},  // mission level 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vic_cur << " " << c.chp << " " << c.level);
        enter_tally({c.vic_cur, c.chp, 300, 100, 5}, [&](shared::Globals& g) { g.pl_level = c.level; });
        EXPECT_EQ(tally().gold_chp, c.gold_chp);
        EXPECT_EQ(tally().xp_chp, c.xp_chp);
        // Checked with no step in between: the globals already hold the final scores when the
        // counting starts.
        EXPECT_EQ(globals().gold_score, c.gold_score);
        EXPECT_EQ(globals().xp_score, c.xp_score);
        EXPECT_EQ(tally().xp_next[1], 2000);
        // The table is indexed by level, so it must reach 50, the last level.
        EXPECT_EQ(tally().xp_next[50], shared::xp_next(50));
    }
}

TEST_F(TallyTest, VictoryInMissionOneCountsUpAndBanksEverything) {
    // With the bonuses this is 300 + 230 = 530 gold and 70 + 80 = 150 XP, so the XP phase counts
    // exactly one point a frame.
    enter_tally({1, 1, 300, 70, 20});
    EXPECT_FALSE(button().visible);
    // A phase with something to count lasts 150 frames; the 150th step both completes the sum and
    // moves the mode on.
    step(149);
    EXPECT_EQ(tally().mode, 0);
    step();
    EXPECT_EQ(tally().mode, 1);
    EXPECT_EQ(tally().gold_temp, 530);
    EXPECT_EQ(globals().xp, 0);
    step(150);
    EXPECT_EQ(tally().mode, 2);
    EXPECT_EQ(tally().xp_temp, 150);
    // The XP goes into the career while it is being counted, not at "continue", which is why
    // levels can rise during this phase.
    EXPECT_DOUBLE_EQ(globals().xp, 150);
    // "continue" is hidden and deaf until the kills are counted.
    for (int f = 0; f < 200 && tally().mode != 3; ++f) {
        tap(but_x, but_y);
        ASSERT_EQ(button().glow, 0);
        ASSERT_FALSE(button().visible);
    }
    // The last pass of the loop still found the button hidden at mode 3; one further frame makes
    // it ready.
    EXPECT_EQ(run_until_ready(), 1);
    EXPECT_TRUE(button().visible);
    EXPECT_EQ(tally().creep_temp, 20);
    EXPECT_EQ(world().room(), "room9");

    // Drops the sounds of the counting, so the single click counted below belongs to this press.
    mixer().clear_log();
    press_continue();
    EXPECT_EQ(world().room(), "room1");
    EXPECT_EQ(plays_of(snd::snd_click), 1);
    // 1500 dollars at the start plus the 530 counted.
    EXPECT_EQ(globals().pl_dol, 2030);
    EXPECT_EQ(globals().creep_count, 20);
    EXPECT_EQ(globals().ach_t, shared::achievment(20));
    EXPECT_EQ(globals().srr, 5);  // 3 + 3, held to 5
    EXPECT_EQ(saved("init", "pl_dol"), 2030);
    EXPECT_EQ(saved("init", "xp"), 150);
    EXPECT_EQ(saved("init", "srr"), 5);
    EXPECT_EQ(saved("init", "chp"), 2);
    EXPECT_EQ(saved("init", "creep_count"), 20);
    EXPECT_EQ(saved("init", "pl_level"), 1);
    EXPECT_EQ(saved("init", "pl_sp"), 1);
    // Compares the whole list, so a key that is added, dropped or written in another order fails
    // here.
    EXPECT_EQ(init_keys(), (std::vector<std::string>{"ft", "creep_count", "xp", "srr", "pl_level", "pl_dol", "pl_sp", "chp"}));
}

TEST_F(TallyTest, ContinueBanksByTheRules) {
    struct Case {
        const char* what;
        int vic_cur, chp;
        double level, srr, stored_chp;  // stored_chp 0: no key
        double gold;
        double srr_after, chp_after;    // chp_after -12345: not written
        double dol_after;
    };
    // A win adds 3 to srr, up to 5, unless the level is more than 5 above the mission's: at level
    // 6 mission 1 still gives it, at level 7 it does not. The stored chp only moves forward:
    // winning mission 3 with 10 stored leaves 10, and winning 48 stores 49. A defeat halves 33 to
    // 16.5, and the bank ends at 1516 without the half.
    const Case cases[] = {
        {"win from 4 restocks", 1, 1, 1, 4, 0, 0, 5, 2, 1730},
        {"win an older mission", 1, 3, 1, 0, 10, 0, 3, 10, 1500 + 370},
        {"win the last mission", 1, 48, 30, 1, 48, 0, 4, 49, 1500 + 3520},
        {"win at mission level + 5", 1, 1, 6, 3, 0, 0, 5, 2, 1730},
        {"win an outgrown mission", 1, 1, 7, 3, 0, 0, 3, 2, 1730},
        {"defeat", 2, 5, 1, 3, 5, 33, 3, 5, 1516},
        {"defeat, nothing stored", 2, 5, 1, 3, 0, 33, 3, -12345, 1516},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case banked; otherwise its dollars and chp would carry over and
        // the sums from 1500 would not hold.
        write_save("[init]\n");
        // Must be in the file before enter_tally, which loads the career from it.
        if (c.stored_chp > 0) set_save("init", "chp", c.stored_chp);
        enter_tally({c.vic_cur, c.chp, c.gold, 0, 0}, [&](shared::Globals& g) {
            g.pl_level = c.level;
            g.srr = c.srr;
        });
        run_until_ready();
        press_continue();
        EXPECT_EQ(world().room(), "room1");
        EXPECT_EQ(globals().srr, c.srr_after);
        EXPECT_EQ(saved("init", "srr"), c.srr_after);
        EXPECT_EQ(saved("init", "chp"), c.chp_after);
        EXPECT_EQ(saved("init", "pl_dol"), c.dol_after);
    }
}

// A bank that cannot be stored shows the notice before leaving, and goes out with the next write.
TEST_F(TallyTest, ContinueOnAFullDiskReportsKeepsTheResultsAndLeavesAfterTheNotice) {
    enter_tally({1, 1, 300, 70, 20});
    run_until_ready();
    // The switch is static, shared by all IniFile objects, so it is on only around the press and
    // put back at once.
    platform::IniFile::set_fail_before_rename_for_testing(true);
    press_continue();
    platform::IniFile::set_fail_before_rename_for_testing(false);
    EXPECT_EQ(world().room(), "room9");
    EXPECT_EQ(world().count<shared::obj_write_notice>(), 1);
    // The third argument is returned when the key is absent, so 0 means that the dollars did not
    // reach the file, while the globals already hold them.
    EXPECT_EQ(saved("init", "pl_dol", 0), 0);
    EXPECT_EQ(globals().pl_dol, 2030);
    step(shared::write_notice_frames);
    EXPECT_EQ(world().room(), "room1");

    {
        auto save = shared::SaveFile::open(world());
        // Only the sound is changed here, so the dollars, kills and chp found afterwards must come
        // from the bank that was kept pending.
        save.set(shared::key::sound, 1);
        EXPECT_TRUE(save.commit(world(), shared::Failure::retry));
    }
    EXPECT_EQ(saved("init", "pl_dol"), 2030);
    EXPECT_EQ(saved("init", "creep_count"), 20);
    EXPECT_EQ(saved("init", "chp"), 2);
}

// As the game runs it, through the background writer: "continue" never waits for the disk
// within a step; the tally stays on screen, asking each step, and leaves on the step after the
// write has landed.
TEST_F(TallyTest, ContinueThroughTheWriterStaysUntilTheWriteHasLandedWithoutWaitingInAStep) {
    platform::FileWriter writer;
    enter_tally_through(writer);
    const auto path = world().data_file(shared::save_file);
    const std::string before = test_support::file_text(path);
    writer.set_paused_for_testing(true);  // a disk that takes its time
    press_continue();
    // The writer stays paused for these 30 frames, so a step that waited for the write would not
    // return.
    step(30);
    EXPECT_EQ(world().room(), "room9");
    EXPECT_EQ(button().en, 0);  // banked once: no second press
    EXPECT_EQ(test_support::file_text(path), before);
    writer.set_paused_for_testing(false);
    EXPECT_TRUE(step_until_room("room1"));
    EXPECT_EQ(saved("init", "pl_dol"), 2030);
    EXPECT_EQ(world().count<shared::obj_write_notice>(), 0);
    // The world outlives this function's writer, so the pointer is cleared before the writer is
    // destroyed.
    world().set_file_writer(nullptr);
}

// A disk that fails just at "continue" is reported, with its cause, before the room changes;
// the bank stays pending through a later refused change (a purchase) and reaches the file
// once the disk takes writes again.
TEST_F(TallyTest, ContinueThroughTheWriterOnAFailingDiskReportsBeforeLeavingAndTheBankIsRetried) {
    platform::FileWriter writer;
    enter_tally_through(writer);
    const auto path = world().data_file(shared::save_file);
    const std::string before = test_support::file_text(path);
    platform::IniFile::set_fail_before_rename_for_testing(true);
    ::testing::internal::CaptureStderr();
    press_continue();
    // The write fails on the writer's thread, so the notice appears some steps after the press.
    // Each pass also checks that the room has not changed before the notice is up.
    for (int i = 0; i < 2000 && world().count<shared::obj_write_notice>() == 0; ++i) {
        EXPECT_EQ(world().room(), "room9");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string cause = "save.ini: cannot be written (Input/output error)";
    EXPECT_NE(log.find("linehold: progress not saved: " + cause), std::string::npos) << log;
    EXPECT_EQ(world().room(), "room9");
    ASSERT_EQ(world().count<shared::obj_write_notice>(), 1);
    // The notice and the log must give the same cause.
    EXPECT_EQ(world().find<shared::obj_write_notice>()->why, cause);
    step(shared::write_notice_frames);
    EXPECT_EQ(world().room(), "room1");

    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_cry, 99);
        // Writes still fail here. With Failure::undo the refused change is taken back, so pl_cry
        // reads 10 again, but the older pending bank must survive it.
        EXPECT_FALSE(save.commit(world(), shared::Failure::undo));
    }
    EXPECT_EQ(test_support::file_text(path), before);
    // The file still has its old text, so 2030 can only come from the pending changes that open()
    // includes.
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 2030);
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_cry), 10);

    platform::IniFile::set_fail_before_rename_for_testing(false);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::sound, 1);
        save.commit(world(), shared::Failure::retry);
    }
    // Waits for the background write; the checks below read the file and could otherwise run too
    // early.
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(saved("init", "pl_dol"), 2030);
    EXPECT_EQ(saved("init", "creep_count"), 20);
    EXPECT_EQ(saved("init", "chp"), 2);
    // Passes if the key is absent or holds 10; what must not appear is the refused 99.
    EXPECT_EQ(saved("init", "pl_cry", 10), 10);
    world().set_file_writer(nullptr);
}

TEST_F(TallyTest, XpCountLevelsUpOnTheWay) {
    // A defeat halves 300 to 150: one XP a frame, from the second frame on.
    enter_tally({2, 1, 0, 300, 0}, [](shared::Globals& g) { g.xp = 1950; });
    // There is no gold to count, so the cash phase is over in this one frame.
    step();
    EXPECT_EQ(tally().mode, 1);
    // 1950 + 49 = 1999, one short of the 2000 that level 1 needs; the next frame reaches it.
    step(49);
    EXPECT_EQ(globals().pl_level, 1);
    EXPECT_DOUBLE_EQ(globals().xp, 1999);
    mixer().clear_log();
    step();
    EXPECT_EQ(globals().pl_level, 2);
    EXPECT_EQ(globals().pl_sp, 2);
    EXPECT_EQ(globals().xp, 0);
    EXPECT_EQ(globals().xp_max, shared::xp_next(2));
    EXPECT_EQ(tally().lvl, 1);
    EXPECT_EQ(plays_of(snd::snd_lvlup), 1);
    // The 100 points left of the 150 count towards level 2, starting from 0.
    step(100);
    EXPECT_EQ(tally().mode, 2);
    EXPECT_DOUBLE_EQ(globals().xp, 100);
    EXPECT_EQ(globals().pl_level, 2);

    platform::RecordingCanvas canvas;
    tally().on_draw(canvas);
    const platform::DrawOp* mark = canvas.find_text("Lvl+");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x, 520);
    EXPECT_EQ(mark->y, 480);
    run_until_ready();
    press_continue();
    EXPECT_EQ(saved("init", "pl_level"), 2);
    EXPECT_EQ(saved("init", "pl_sp"), 2);
    EXPECT_EQ(saved("init", "xp"), 100);
}

TEST_F(TallyTest, SurplusIsLostAndLevelFiftyIsTheLast) {
    struct Case {
        double level, xp, score;
        double level_after, xp_after;
    };
    // A score of 150 * 600 adds 600 a frame: 1999.5 + 600 passes 2000 by 599.5, which is dropped,
    // and XP restarts at 0. At level 50 nothing is reset, so XP simply runs past the threshold.
    const Case cases[] = {
        {1, 1999.5, 150 * 600, 2, 0},                           // passes 2000 by far in one frame
        {50, shared::xp_next(50) - 1, 150 * 2, 50, shared::xp_next(50) + 1},  // no level 51
        {49, shared::xp_next(49) - 1, 150 * 2, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Given doubled because the defeat halves it, which leaves exactly c.score to count.
        enter_tally({2, 1, 0, c.score * 2, 0}, [&](shared::Globals& g) {
            g.pl_level = c.level;
            g.xp = c.xp;
        });
        step(2);  // the cash phase, then the first XP frame
        EXPECT_EQ(globals().pl_level, c.level_after);
        EXPECT_NEAR(globals().xp, c.xp_after, 1e-9);
    }
}

TEST_F(TallyTest, ContinueNeedsAPressAndAReleaseOnIt) {
    enter_tally({2, 1, 0, 0, 0});
    // A tally of nothing passes each phase in one frame.
    EXPECT_EQ(run_until_ready(), 4);

    press(but_x, but_y);
    step();
    EXPECT_EQ(button().glow, 1);
    // Letting go beside the button cancels the press, so the release on it afterwards has no press
    // to complete.
    release(but_x + 200, but_y);
    step();
    EXPECT_EQ(button().glow, 0);
    release(but_x, but_y);
    step();
    EXPECT_EQ(world().room(), "room9");

    press(but_x, but_y);
    // Queued in the same frame as the press: sliding off cancels it at once, and coming back to
    // release does not revive it.
    world().push_pointer({platform::PointerKind::move, but_x, but_y + 100});
    step();
    EXPECT_EQ(button().glow, 0);
    release(but_x, but_y);
    step();
    EXPECT_EQ(world().room(), "room9");

    press_continue();
    EXPECT_EQ(world().room(), "room1");
}

TEST_F(TallyTest, DrawsItsLinesPhaseByPhaseEachInItsOwnFont) {
    enter_tally({1, 1, 33.4, 0, 3});
    platform::RecordingCanvas canvas;
    // Each call advances the tally by one frame and returns only that frame's texts, as the canvas
    // is cleared first.
    auto texts_now = [&] {
        canvas.clear();
        world().step(canvas);
        return canvas.texts();
    };
    // 33.4 + 230 = 263.4 gold over 150 frames is 1.756 a frame, shown rounded as 2.
    EXPECT_EQ(texts_now(), (std::vector<std::string>{"Cash Earned: 2"}));  // 263.4 / 150
    run_until_ready();
    EXPECT_EQ(texts_now(), (std::vector<std::string>{"Cash Earned: 263", "XP Earned: 80", "Creeps Killed: 3", "continue"}));
    for (const platform::DrawOp& op : canvas.ops()) {
        if (op.kind != platform::DrawKind::text) continue;
        EXPECT_EQ(op.style.font, fnt::font1) << op.text;
        EXPECT_EQ(op.style.colour, platform::c_green) << op.text;
    }
    const platform::DrawOp* label = canvas.find_text("continue");
    // Centred over the button.
    EXPECT_EQ(label->x, but_x);
    EXPECT_EQ(label->style.halign, platform::HAlign::center);
    EXPECT_EQ(label->y, but_y - 65);
    EXPECT_EQ(canvas.find_text("Cash Earned: 263")->y, 420);
    EXPECT_EQ(canvas.find_text("XP Earned: 80")->y, 480);
    EXPECT_EQ(canvas.find_text("Creeps Killed: 3")->y, 540);

    press(but_x, but_y);
    canvas.clear();
    // Steps with the canvas so that the frame which handles the press is also the one recorded.
    world().step(canvas);
    bool glow = false;
    for (const platform::DrawOp& op : canvas.ops())
        if (op.kind == platform::DrawKind::sprite && op.sprite == spr::spr_pgs_but_glow) {
            glow = true;
            EXPECT_EQ(op.x, but_x - 93);
            EXPECT_EQ(op.y, but_y - 35);
        }
    EXPECT_TRUE(glow);
}

TEST_F(TallyTest, ResultPictureSpinsInAndStays) {
    for (int vic_cur : {1, 2}) {
        SCOPED_TRACE(vic_cur);
        enter_tally({vic_cur, 1, 0, 0, 0});
        pgs_vic& v = *world().find<pgs_vic>();
        EXPECT_EQ(v.sprite_index, vic_cur == 2 ? spr::spr_pgs_defeat : spr::spr_pgs_vic);
        EXPECT_EQ(v.image_xscale, 18);
        step(40);
        EXPECT_NEAR(v.image_xscale, 2, 1e-9);
        EXPECT_NEAR(v.image_alpha, 1, 1e-9);
        EXPECT_NEAR(v.image_angle, 360, 1e-9);
        // Sixty more frames must change nothing; a picture still turning or shrinking would leave
        // 360 degrees or scale 2.
        step(60);
        EXPECT_NEAR(v.image_xscale, 2, 1e-9);
        EXPECT_NEAR(v.image_angle, 360, 1e-9);
    }
}

}  // namespace
