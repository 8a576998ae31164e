// Pause: freezing the mission, the double-tap exit to the title, leaving by every road at the
// normal pace, and the sound and music switches with the `init` keys they write.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "mission/banners_fixture.h"
#include "platform/headless/recording_canvas.h"
#include "platform/ini.h"
#include "shared/globals.h"
#include "shared/write_notice.h"

namespace {

using mission::obj_opt_music;
using mission::obj_opt_snd;
using mission::pause_obj;
using shared::globals;

// Adds a lookup of the pause object and a neutral tap to the overlay fixture, which brings the
// mission start, the stepping, the keys and the save helpers. The tests go from a started mission
// through back() into the pause, then either back again or out to room0 by taps.
class PauseTest : public test_support::OverlayFixture {
protected:
    // Looked up afresh at each call, so it follows a restarted mission. The result of the find is
    // dereferenced unchecked, so the object must be in the current room.
    pause_obj& the_pause() { return *world().find<pause_obj>(); }
    // Below the switches' band, away from everything.
    void tap_field() { tap(500, 700); }
};

TEST_F(PauseTest, BackFreezesEverythingElseAndBackAgainResumesIt) {
    start_mission(1);
    step(5);
    auto* banner = world().find<mission::obj_mis_start_text>();
    ASSERT_NE(banner, nullptr);
    // Both values are taken before the pause and compared after it, to show how much the frozen
    // instances counted in all.
    const int autosave_left = world().find<mission::main>()->timer(0);
    const int banner_a = banner->a;

    back();
    EXPECT_EQ(the_pause().paused, 1);
    // A frozen instance is out of reach of find but not destroyed: after the resume a controller
    // turns up again with its timer carried on.
    EXPECT_EQ(world().find<mission::main>(), nullptr);
    EXPECT_EQ(world().find<mission::player>(), nullptr);
    auto* snd = world().find<obj_opt_snd>();
    auto* music = world().find<obj_opt_music>();
    ASSERT_TRUE(snd && music);
    // These are the spots that the other tests tap to work the switches, so a change of place has
    // to be followed there.
    EXPECT_EQ(snd->x, 200);
    EXPECT_EQ(snd->y, 100);
    EXPECT_EQ(music->x, 370);
    EXPECT_EQ(music->y, 100);

    // Fifty paused frames would show clearly against the single count expected after the resume.
    // The banner pointer taken before the pause stays usable because freezing keeps the instance.
    step(50);
    EXPECT_EQ(banner->a, banner_a);
    back();
    // The back key comes after the timers and before the steps: the pausing frame counted the
    // timers but no step, the resuming frame the other way round.
    EXPECT_EQ(banner->a, banner_a + 1);
    EXPECT_EQ(the_pause().paused, 0);
    EXPECT_EQ(world().find<obj_opt_snd>(), nullptr);
    EXPECT_EQ(world().find<obj_opt_music>(), nullptr);
    auto* m = world().find<mission::main>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->timer(0), autosave_left - 1);
}

TEST_F(PauseTest, PauseScreenDrawsItsCoverTextsAndSwitchesOnly) {
    start_mission(1);
    back();
    // The view is moved off the origin to tell two ways of placing apart: the cover follows the
    // view to (5, -7), while the texts stay at 360 across.
    world().set_view(5, -7);
    platform::RecordingCanvas canvas;
    world().step(canvas);
    // The whole list is compared, so a mission read-out that still drew would add a text and break
    // the match.
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"PAUSED", "Press back to continue. Double tap to exit."}));
    const platform::DrawOp* title = canvas.find_text("PAUSED");
    EXPECT_EQ(title->x, 360);
    EXPECT_EQ(title->y, 360);
    EXPECT_EQ(title->style.font, fnt::font1);
    EXPECT_EQ(title->style.colour, platform::c_green);
    EXPECT_EQ(title->style.halign, platform::HAlign::center);
    const platform::DrawOp* hint = canvas.find_text("Press back to continue. Double tap to exit.");
    EXPECT_EQ(hint->x, 360);
    EXPECT_EQ(hint->y, 500);
    EXPECT_EQ(hint->style.font, fnt::font3);
    EXPECT_EQ(hint->style.colour, platform::c_green);

    std::vector<platform::SpriteId> sprites;
    for (const platform::DrawOp& op : canvas.ops()) {
        // Both kinds of sprite go into one list in drawing order, so the comparison after the loop
        // checks the order as well as the contents. The cover is the only stretched sprite
        // allowed.
        if (op.kind == platform::DrawKind::sprite_stretched) {
            EXPECT_EQ(op.sprite, spr::spr_pause_cover);
            EXPECT_EQ(op.x, 5);
            EXPECT_EQ(op.y, -7);
            EXPECT_EQ(op.w, 720);
            EXPECT_EQ(op.h, 1280);
            sprites.push_back(op.sprite);
        } else if (op.kind == platform::DrawKind::sprite) {
            sprites.push_back(op.sprite);
        }
    }
    // The cover first, the switches over it, and nothing of the frozen mission.
    EXPECT_EQ(sprites, (std::vector<platform::SpriteId>{spr::spr_pause_cover, spr::spr_opt_snd_on, spr::spr_opt_music_on}));
}

// The first tap opens a window of 20 frames: a second tap 1 to 19 frames later leaves; from
// 20 frames on the window has closed and that tap opens a new one.
TEST_F(PauseTest, DoubleTapWithinTwentyFramesLeavesForTheTitle) {
    struct Case {
        int gap;
        bool leaves;
    };
    const Case cases[] = {{1, true}, {10, true}, {19, true}, {20, false}, {25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        start_mission(1);
        back();
        tap_field();
        EXPECT_EQ(the_pause().pressed, 1);
        // The second tap uses up a frame itself, so one frame less is stepped here: a gap of 19 is
        // 18 idle frames and the tap's own, and a gap of 1 steps none.
        step(c.gap - 1);
        tap_field();
        if (c.leaves) {
            EXPECT_EQ(world().room(), "room0");
            continue;
        }
        ASSERT_EQ(world().room(), "room101");
        EXPECT_EQ(the_pause().pressed, 1);
        // Nine frames and the tap make ten, inside the window that the late tap opened. Counted
        // from the very first tap it would be 30 frames or more, so leaving now proves that the
        // window was started anew.
        step(9);
        tap_field();
        EXPECT_EQ(world().room(), "room0");
    }
}

TEST_F(PauseTest, TapsInTheSwitchBandOrWhileRunningDoNotCount) {
    start_mission(1);
    tap_field();
    tap_field();
    ASSERT_EQ(world().room(), "room101");
    EXPECT_EQ(the_pause().pressed, 0);

    back();
    // A height of 270 still belongs to the band and 271 no longer does. At 600 across the taps are
    // well away from both switches, so it is the height alone that rules them out.
    for (double y : {270.0, 100.0, 270.0, 5.0}) tap(600, y);
    ASSERT_EQ(world().room(), "room101");
    EXPECT_EQ(the_pause().pressed, 0);
    tap(600, 271);
    EXPECT_EQ(the_pause().pressed, 1);
    tap(600, 271);
    EXPECT_EQ(world().room(), "room0");
}

// Leaving while paused, with or without the revive prompt open: the next room runs at the
// normal pace, sound stops, and the frozen instances got their room end (the controller's
// frees the textures).
TEST_F(PauseTest, TheExitRestoresThePaceAndWakesTheFrozenForTheirRoomEnd) {
    for (bool prompt_open : {false, true}) {
        SCOPED_TRACE(prompt_open);
        start_mission(1);
        if (prompt_open) {
            // Dying with a stimpack in hand opens the revive prompt, which slows the room to 10
            // frames a second; the exit then has to bring back 60.
            globals().stimpack = 1;
            kill_player();
            ASSERT_EQ(world().frame_rate(), 10);
        }
        const platform::SoundHandle music = globals().music;
        ASSERT_TRUE(mixer().is_playing(music));
        back();
        tap_field();
        // Takes away a request left from earlier, so the one found after the second tap must come
        // from the exit.
        world().take_free_textures_request();
        tap_field();
        EXPECT_EQ(world().room(), "room0");
        EXPECT_EQ(world().frame_rate(), 60);
        EXPECT_TRUE(world().take_free_textures_request());
        EXPECT_FALSE(mixer().is_playing(music));
        EXPECT_EQ(mixer().voices_in_use(), 0);
    }
}

TEST_F(PauseTest, PausingThePromptKeepsItsPaceAndItsTimeLeft) {
    start_mission(1);
    globals().stimpack = 1;
    kill_player();
    step(20);
    auto* prompt = world().find<mission::obj_stimpack>();
    ASSERT_NE(prompt, nullptr);
    const int cnt = prompt->cnt, left = prompt->timer(0);
    back();
    // A hundred frames would show in both counters if the prompt were not frozen. Its slow pace
    // stays in force during the pause as well.
    step(100);
    EXPECT_EQ(world().frame_rate(), 10);
    back();
    ASSERT_EQ(world().find<mission::obj_stimpack>(), prompt);
    // One frame's count in all: the pausing frame's timers and the resuming frame's step.
    EXPECT_EQ(prompt->cnt, cnt - 1);
    EXPECT_EQ(prompt->timer(0), left - 1);
    EXPECT_EQ(world().frame_rate(), 10);
}

TEST_F(PauseTest, SoundSwitchShowsAndWritesTheSetting) {
    struct Case {
        const char* saved;  // the `init`/`sound` line, or none
        int on;
    };
    // An absent key and the value 2 both come up as on; of these lines only 0 turns the switch
    // off.
    const Case cases[] = {{"", 1}, {"sound=1\n", 1}, {"sound=0\n", 0}, {"sound=2\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        write_save(std::string("[init]\n") + c.saved);
        start_mission(1);
        back();
        auto& sw = *world().find<obj_opt_snd>();
        EXPECT_EQ(sw.on, c.on);
        EXPECT_EQ(sw.sprite_index, c.on ? spr::spr_opt_snd_on : spr::spr_opt_snd_off);
        EXPECT_EQ(sw.image_xscale, 2);
        for (int press = 1; press <= 2; ++press) {
            // Starting from on, the presses give 0 and then 1; starting from off, 1 and then 0. A
            // stored 2 counts as on, so its first press writes 0.
            const int expect = (c.on + press) % 2;
            // Emptied before each press, so exactly one click is expected per press, also for the
            // press that turns the sound off.
            mixer().clear_log();
            tap(200, 100);
            EXPECT_EQ(sw.on, expect);
            EXPECT_EQ(saved("init", "sound"), expect);
            EXPECT_EQ(mixer().master_gain(), expect);
            EXPECT_EQ(sw.sprite_index, expect ? spr::spr_opt_snd_on : spr::spr_opt_snd_off);
            EXPECT_EQ(plays_of(snd::snd_swich), 1);
            // The switches lie in the band that the exit ignores, so two quick presses on one do
            // not leave the mission.
            EXPECT_EQ(the_pause().pressed, 0);
        }
    }
}

TEST_F(PauseTest, ASwitchWhoseSettingCannotBeStoredStaysAsItWas) {
    write_save("[init]\nsound=1\nmusic=1\n");
    start_mission(1);
    back();
    // From here on a store fails before the new file takes the old one's place, so the old setting
    // stays readable.
    platform::IniFile::set_fail_before_rename_for_testing(true);
    tap(200, 100);
    auto& sound = *world().find<obj_opt_snd>();
    EXPECT_EQ(sound.on, 1);
    EXPECT_EQ(sound.sprite_index, spr::spr_opt_snd_on);
    EXPECT_EQ(mixer().master_gain(), 1);
    EXPECT_EQ(world().count<shared::obj_write_notice>(), 1);
    // Must be switched off before the last tap, which has to be able to store its setting.
    platform::IniFile::set_fail_before_rename_for_testing(false);
    EXPECT_EQ(saved("init", "sound"), 1);
    // The failed setting is not queued for a later retry; otherwise it could be written after the
    // player had seen the switch stay on.
    EXPECT_TRUE(globals().save_retry.empty());
    tap(200, 100);
    EXPECT_EQ(sound.on, 0);
    EXPECT_EQ(saved("init", "sound"), 0);
}

TEST_F(PauseTest, SoundTurnedOffHereMutesTheNextMission) {
    start_mission(1);
    back();
    tap(200, 100);
    ASSERT_EQ(saved("init", "sound"), 0);
    start_mission(1);
    EXPECT_EQ(mixer().master_gain(), 0);
}

TEST_F(PauseTest, MusicSwitchStopsAndRestartsTheLoop) {
    start_mission(1);
    const platform::SoundHandle first = globals().music;
    ASSERT_TRUE(mixer().is_playing(first));
    back();
    auto& sw = *world().find<obj_opt_music>();
    EXPECT_EQ(sw.on, 1);

    tap(370, 100);
    EXPECT_EQ(sw.on, 0);
    EXPECT_EQ(sw.sprite_index, spr::spr_opt_music_off);
    EXPECT_EQ(saved("init", "music"), 0);
    EXPECT_FALSE(mixer().is_playing(first));

    // The restart is searched for in the log below, so the records from the mission start and the
    // first press have to go.
    mixer().clear_log();
    tap(370, 100);
    EXPECT_EQ(sw.on, 1);
    EXPECT_EQ(sw.sprite_index, spr::spr_opt_music_on);
    EXPECT_EQ(saved("init", "music"), 1);
    const platform::SoundHandle second = globals().music;
    EXPECT_TRUE(mixer().is_playing(second));
    // Turning the music on starts a new voice instead of resuming the stopped one, and the global
    // handle has to follow it.
    EXPECT_NE(second, first);
    const auto& log = mixer().log();
    const auto it = std::find_if(log.begin(), log.end(), [](const platform::PlayRecord& r) { return r.sound == snd::snd_music; });
    ASSERT_NE(it, log.end());
    EXPECT_TRUE(it->loop);
    EXPECT_EQ(it->handle, second);
    EXPECT_EQ(plays_of(snd::snd_swich), 1);

    // A mission started with the music off plays none, and its switch starts off.
    tap(370, 100);
    start_mission(1);
    EXPECT_EQ(globals().music, 0);
    back();
    EXPECT_EQ(world().find<obj_opt_music>()->on, 0);
}

// The switch shows its state by its picture alone: green when on, red when off.
TEST(SwitchPictures, ShowOnInGreenAndOffInRed) {
    struct Case {
        platform::SpriteId sprite;
        bool on;
    };
    const Case cases[] = {{spr::spr_opt_snd_on, true}, {spr::spr_opt_snd_off, false},
                          {spr::spr_opt_music_on, true}, {spr::spr_opt_music_off, false}};
    for (const Case& c : cases) {
        const platform::SpriteInfo& info = *assets::tables().sprite(c.sprite);
        SCOPED_TRACE(std::string(info.name));
        platform::Image image(info.width, info.height);
        info.paint(image, 0);
        int green = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const platform::Rgba p = image.at(x, y);
                // Pixels less than half opaque are left out, so faint edges do not sway the count.
                if (p.a < 128) continue;
                // The margin of 60 keeps greys and whites out of both counts: red 100 with green
                // 170 is green, red 100 with green 150 is neither.
                green += p.g > p.r + 60;
                red += p.r > p.g + 60;
            }
        // The right colour must outnumber the wrong one more than four times with 20 to spare: at
        // least 21 pixels against none, or 61 against 10.
        EXPECT_GT(c.on ? green : red, 4 * (c.on ? red : green) + 20);
    }
}

}  // namespace
