// The start, victory and defeat banners and the revive prompt: their motion, where they lead,
// the armour's bonuses, the slowed game while the prompt waits, and each way the prompt ends.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/assets.h"
#include "mission/banners_fixture.h"
#include "platform/headless/recording_canvas.h"
#include "shared/globals.h"
#include "shared/values.h"

namespace {

using mission::obj_defeat_text;
using mission::obj_mis_start_text;
using mission::obj_stimpack;
using mission::obj_stimpack_but1;
using mission::obj_stimpack_but2;
using mission::obj_stimpack_icon;
using mission::obj_vict_text;
using shared::globals;

// The tests count in frames, not seconds: a banner runs for 180 steps, and a prompt left alone
// closes on the sixtieth. Objects are looked up in the world again after such a step, because a
// banner or prompt that has ended is no longer there to point at.
class BannerTest : public test_support::OverlayFixture {
protected:
    // The centres of the prompt's buttons, opened at (110, 200).
    static constexpr double use_x = 404 + 60, use_y = 369 + 30;
    // The sums take each button's position, (404, 369) and (174, 369), and move 60 right and 30
    // down, so declining presses at (234, 399). If the prompt opens elsewhere, these constants
    // must move with it.
    static constexpr double decline_x = 174 + 60, decline_y = 369 + 30;

    // Searches afresh on each call, so it yields null once the prompt has gone. A pointer kept
    // from an earlier call does not tell that.
    obj_stimpack* prompt() { return world().find<obj_stimpack>(); }
    // Opens the prompt with `packs` stimpacks owned.
    void open_prompt(double packs) {
        start_mission(1);
        // The count has to stand before the death, which reads it to choose between the prompt and
        // the defeat banner.
        globals().stimpack = packs;
        kill_player();
        // A fatal assertion returns from this helper only, so the calling test runs on after it.
        // It also requires the helper to return void.
        ASSERT_NE(prompt(), nullptr);
    }
    // The prompt, its two buttons and its icon are four separate instances, so closing the prompt
    // has to remove the other three as well.
    bool prompt_parts_gone() {
        return !prompt() && !world().find<obj_stimpack_but1>() && !world().find<obj_stimpack_but2>() &&
               !world().find<obj_stimpack_icon>();
    }
};

// The 180 frames split into 40 of entry, 100 of standing and 40 of exit. The steps below add up to
// them: 40 + 100 + 10 + 29 + 1.
TEST_F(BannerTest, SpinsInForFortyFramesStandsThenWidensAndFades) {
    start_mission(1);
    auto* b = world().find<obj_mis_start_text>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->image_xscale, 18);
    EXPECT_NEAR(b->image_alpha, 0.01, 1e-12);
    step(40);
    EXPECT_NEAR(b->image_xscale, 2, 1e-9);
    EXPECT_NEAR(b->image_yscale, 2, 1e-9);
    EXPECT_NEAR(b->image_alpha, 1, 1e-9);
    EXPECT_NEAR(b->image_angle, 360, 1e-9);
    step(100);  // a = 140: still standing
    EXPECT_NEAR(b->image_xscale, 2, 1e-9);
    EXPECT_NEAR(b->image_alpha, 1, 1e-9);
    step(10);  // a = 150: ten frames of the exit
    // Ten exit frames add 1 to the width and 0.6 to the height and take 0.25 from the alpha. At
    // that rate the alpha reaches 0 after forty, at frame 180.
    EXPECT_NEAR(b->image_xscale, 3, 1e-9);
    EXPECT_NEAR(b->image_yscale, 2.6, 1e-9);
    EXPECT_NEAR(b->image_alpha, 0.75, 1e-9);
    step(29);
    // Frame 179 is the last with the banner. From here it is searched for again, since b points at
    // nothing once the next step removes it.
    ASSERT_NE(world().find<obj_mis_start_text>(), nullptr);
    step();
    EXPECT_EQ(world().find<obj_mis_start_text>(), nullptr);
    // Unlike the victory and defeat banners, this one leaves the room as it is.
    EXPECT_EQ(world().room(), "room101");
}

TEST_F(BannerTest, VictoryBannerAddsTheArmourBonusesRoundedAndLeavesWithTheResult) {
    struct Case {
        double bounty, extra_xp;
        double gold, xp;
        double gold_after, xp_after;
    };
    // Bonuses are fractions added to the score before rounding: 33 * 1.1 = 36.3 gives 36. The 16.5
    // that becomes 17 is the telling row, because rounding halves to the even number would give
    // 16.
    const Case cases[] = {
        {0.1, 0, 33, 47, 36, 47},     // 36.3
        {0, 0.1, 33, 47, 33, 52},     // 51.7
        {0.1, 0.1, 25, 15, 28, 17},   // 27.5 and 16.5: halves go up
        {0, 0, 33.4, 12.6, 33, 13},   // a whole result even without a bonus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        start_mission(1);
        // An inert post-game room shows what the banner handed over, before any tally.
        platform::RoomDef r;
        r.name = "room9";
        world().add_room(r);
        // Bonuses and scores are in place before the banner is made, so the result does not depend
        // on whether it reads them at its creation or at its end.
        the_player().extra_bounty = c.bounty;
        the_player().extra_xp = c.extra_xp;
        globals().gold_score = c.gold;
        globals().xp_score = c.xp;
        mixer().clear_log();
        // The banner is made by hand, with no won mode behind it, so what changes in the scores is
        // its own doing. The next test covers the way from the mode to the banner.
        world().create<obj_vict_text>(360, 360);
        EXPECT_EQ(plays_of(snd::snd_s_mis_success), 1);
        step(179);
        EXPECT_EQ(world().room(), "room101");
        EXPECT_EQ(globals().vic_cur, 0);
        // One frame before the end the score is still the raw one. Rounding, bonus and vic_cur
        // must come together with the change of room, or a bonus could be seen early or added
        // twice.
        EXPECT_EQ(globals().gold_score, c.gold);
        step();
        EXPECT_EQ(world().room(), "room9");
        EXPECT_EQ(globals().vic_cur, 1);
        EXPECT_EQ(globals().gold_score, c.gold_after);
        EXPECT_EQ(globals().xp_score, c.xp_after);
    }
}

// Hunter: enough eggs win; the banner ends the mission in the post-game room as a victory
// at the normal pace, with the music stopped.
TEST_F(BannerTest, AWonMissionReachesTheTallyAsAVictory) {
    start_mission(3);
    // The cast is unchecked. It holds because mission 3 runs game_mode3, so changing the mission
    // number above means changing the type here.
    auto& mode = static_cast<mission::game_mode3&>(the_mode());
    const platform::SoundHandle music = globals().music;
    // Without music playing at the start, the last check of this test would pass and prove
    // nothing.
    ASSERT_GT(music, 0);
    mode.egg_cnt = mode.egg_max;
    step();
    ASSERT_NE(world().find<obj_vict_text>(), nullptr);
    // The step above makes the banner, and its 180 frames begin with the next one.
    step(180);
    EXPECT_EQ(world().room(), "room9");
    EXPECT_EQ(globals().vic_cur, 1);
    // Here room9 is entered with its own contents, not as the empty room of the bonus test, so the
    // tally object must be present.
    EXPECT_NE(world().find<mission::obj_pgs>(), nullptr);
    EXPECT_EQ(world().frame_rate(), 60);
    EXPECT_FALSE(mixer().is_playing(music));
}

TEST_F(BannerTest, DefeatBannerSoundsTwiceAndLeavesAsADefeat) {
    start_mission(1);
    // With no stimpack owned, the death leads straight to the banner instead of the prompt.
    globals().stimpack = 0;
    mixer().clear_log();
    kill_player();
    ASSERT_NE(world().find<obj_defeat_text>(), nullptr);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(plays_of(snd::snd_s_mis_fail), 1);
    // Made in the mode's step, the banner moves from the next frame on.
    step(35);
    EXPECT_EQ(plays_of(snd::snd_defeat), 0);
    step();
    EXPECT_EQ(plays_of(snd::snd_defeat), 1);
    // 36 frames have passed, and 143 more make 179, the last frame before the room changes.
    step(143);
    EXPECT_EQ(world().room(), "room101");
    step();
    EXPECT_EQ(world().room(), "room9");
    EXPECT_EQ(globals().vic_cur, 2);
    // The second sound belongs to frame 36 alone and must not come again in the frames after it.
    EXPECT_EQ(plays_of(snd::snd_defeat), 1);
}

TEST_F(BannerTest, PromptSlowsTheGameAndCountsDownFromSix) {
    open_prompt(2);
    obj_stimpack& p = *prompt();
    // At 10 frames a second the prompt's 60 frames last six seconds, which is why the number shown
    // is cnt / 10.
    EXPECT_EQ(world().frame_rate(), 10);
    EXPECT_EQ(the_mode().victory, shared::victory::prompt);
    // The death is already entered as a defeat while the prompt waits. The mode's own victory
    // field is what tells the waiting state from a lost mission.
    EXPECT_EQ(globals().vic_cur, 2);
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 200);
    auto* use = world().find<obj_stimpack_but1>();
    auto* decline = world().find<obj_stimpack_but2>();
    auto* icon = world().find<obj_stimpack_icon>();
    ASSERT_TRUE(use && decline && icon);
    // Measured from the prompt at (110, 200), "use" lies at (294, 169), "decline" at (64, 169) and
    // the icon at (35, 35).
    EXPECT_EQ(use->x, 404);
    EXPECT_EQ(use->y, 369);
    EXPECT_EQ(decline->x, 174);
    EXPECT_EQ(decline->y, 369);
    EXPECT_EQ(icon->x, 145);
    EXPECT_EQ(icon->y, 235);

    // The seconds shown after n more frames: cnt / 10 rounded, from 6 down to 1 and 0.
    struct Shown {
        int frames_later;
        const char* seconds;
    };
    // After 0, 5, 6, 15, 16, 55 and 56 frames cnt is 60, 55, 54, 45, 44, 5 and 4. Halves go up: 45
    // shows "5" and 5 shows "1", while 44 shows "4" and 4 shows "0".
    const Shown shown[] = {{0, "6"}, {5, "6"}, {1, "5"}, {9, "5"}, {1, "4"}, {39, "1"}, {1, "0"}};
    platform::RecordingCanvas canvas;
    for (const Shown& s : shown) {
        step(s.frames_later);
        canvas.clear();
        // Drawing straight to the canvas takes no step, so cnt stays put. The canvas is cleared
        // first, or a number from the row before could be found.
        p.on_draw(canvas);
        SCOPED_TRACE(p.cnt);
        const platform::DrawOp* op = canvas.find_text(s.seconds);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->x, 345);
        EXPECT_EQ(op->y, 370);
        EXPECT_EQ(op->style.xscale, 2);
        EXPECT_EQ(op->style.font, fnt::font0);
        EXPECT_EQ(op->style.colour, platform::c_yellow);
        const platform::DrawOp* ask =
            canvas.find_text("Restore all your health, #shield and energy #by using a stimpack?#(Stimpacks left: 2");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->style.font, fnt::font0);
        EXPECT_EQ(ask->x, 270);
        EXPECT_EQ(ask->y, 230);
    }
}

TEST_F(BannerTest, UsingAStimpackRestoresEverythingAndTheMissionRunsOn) {
    open_prompt(2);
    mission::player& pl = the_player();
    pl.shield = 3;
    pl.energy = 7;
    mixer().clear_log();
    press(use_x, use_y);
    step();
    EXPECT_EQ(pl.hp, pl.hp_max);
    EXPECT_EQ(pl.shield, pl.shield_max);
    EXPECT_EQ(pl.energy, pl.energy_max);
    // Being equal to hp_max would also hold if both were 0, so the revival needs this check too.
    EXPECT_GT(pl.hp, 0);
    EXPECT_EQ(globals().stimpack, 1);
    // The spent stimpack is in the save in the same step, not first at the end of the mission.
    EXPECT_EQ(saved("stimpack", "no"), 1);
    EXPECT_EQ(the_mode().victory, shared::victory::running);
    EXPECT_EQ(world().frame_rate(), 60);
    EXPECT_EQ(plays_of(snd::snd_click), 1);
    EXPECT_TRUE(prompt_parts_gone());
    // 200 frames are more than the 180 a defeat banner needs, so a defeat still under way would
    // have changed the room by now.
    step(200);
    EXPECT_EQ(world().find<obj_defeat_text>(), nullptr);
    EXPECT_EQ(world().room(), "room101");

    // The next death offers the last one.
    kill_player();
    ASSERT_NE(prompt(), nullptr);
    press(use_x, use_y);
    step();
    EXPECT_EQ(globals().stimpack, 0);
    EXPECT_EQ(saved("stimpack", "no"), 0);
    kill_player();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(world().find<obj_defeat_text>(), nullptr);
}

TEST_F(BannerTest, AFractionOfAStimpackIsNone) {
    // At the death: no prompt at all.
    start_mission(1);
    // A plain "more than 0" would open the prompt here. A whole stimpack is needed.
    globals().stimpack = 0.5;
    kill_player();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(world().find<obj_defeat_text>(), nullptr);

    // With the prompt open and the count fallen below one, "use" neither revives nor goes below 0.
    open_prompt(1);
    // The prompt would not open on 0.5, so it is opened with 1 and the count is lowered while it
    // stands.
    globals().stimpack = 0.5;
    press(use_x, use_y);
    step();
    EXPECT_LT(the_player().hp, the_player().hp_max);
    EXPECT_EQ(globals().stimpack, 0.5);
    // Neither 0.5 nor a reduced count may reach the save when nothing was used.
    EXPECT_EQ(saved("stimpack", "no"), -12345);
    // A refused press leaves the prompt open and the mode still waiting.
    EXPECT_NE(prompt(), nullptr);
    EXPECT_EQ(the_mode().victory, shared::victory::prompt);
}

TEST_F(BannerTest, DecliningOrRunningOutLosesTheMission) {
    enum class End { decline, timeout };
    // Both ends must leave the same state behind, so they share the checks after the branch and
    // differ only in the click.
    for (End end : {End::decline, End::timeout}) {
        SCOPED_TRACE(end == End::decline ? "decline" : "timeout");
        open_prompt(2);
        mixer().clear_log();
        if (end == End::decline) {
            press(decline_x, decline_y);
            step();
            EXPECT_EQ(plays_of(snd::snd_click), 1);
        } else {
            // The prompt survives 59 frames, still at the slow rate, and goes on the sixtieth.
            step(59);
            ASSERT_NE(prompt(), nullptr);
            EXPECT_EQ(world().frame_rate(), 10);
            step();
        }
        EXPECT_TRUE(prompt_parts_gone());
        auto* banner = world().find<obj_defeat_text>();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->x, 360);
        EXPECT_EQ(banner->y, 360);
        // The normal rate has to be back before the banner runs: its 180 frames take 3 seconds at
        // 60, but would take 18 at 10.
        EXPECT_EQ(world().frame_rate(), 60);
        EXPECT_EQ(globals().vic_cur, 2);
        EXPECT_EQ(globals().stimpack, 2);
        EXPECT_EQ(saved("stimpack", "no"), -12345);
        // The mode keeps the prompt's value after the loss. The defeat is carried by vic_cur and
        // the banner, so code that looks for a lost mission cannot rely on this field alone.
        EXPECT_EQ(the_mode().victory, shared::victory::prompt);
        step(180);
        EXPECT_EQ(world().room(), "room9");
        EXPECT_EQ(globals().vic_cur, 2);
    }
}

}  // namespace
