#include "frontend/loading.h"

#include <gtest/gtest.h>

#include <span>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "enemies/registry.h"
#include "frontend/tips.h"
#include "mission/main.h"
#include "platform/headless/recording_canvas.h"
#include "platform/sdl/sdl_canvas.h"
#include "shared/globals.h"
#include "shared/values.h"
#include "support/mission_fixture.h"

namespace {

using platform::DrawKind;
using platform::SpriteId;
namespace lay = assets::loading_layout;

class LoadingTest : public test_support::MissionFixture {
protected:
    platform::World& enter(int mission, std::uint64_t seed = 1) {
        set_tmp("gen", "chp", mission);
        return start("room8", seed);
    }
    // One frame, with what it drew.
    const platform::RecordingCanvas& frame() {
        drawn_.clear();
        world().step(drawn_);
        return drawn_;
    }
    // The pictures the frame drew at (0, 0) besides the backdrop: the warm-up's drawings.
    std::vector<std::pair<SpriteId, int>> warmed(const platform::RecordingCanvas& c) const {
        std::vector<std::pair<SpriteId, int>> out;
        for (const auto& op : c.ops())
            if (op.kind == DrawKind::sprite && op.x == 0 && op.y == 0 && op.sprite != spr::spr_load_back)
                out.emplace_back(op.sprite, op.frame);
        return out;
    }
    // What an enemy object sets in its four picture fields, as made in the game's world.
    std::vector<SpriteId> roles_of(std::string_view object) {
        enemies::cr_par* e = enemies::create_enemy(world(), object, 300, -500);
        if (!e) return {};
        std::vector<SpriteId> out;
        for (const SpriteId s : {e->spr_walk, e->spr_at, e->spr_stand, e->spr_death})
            if (s >= 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        e->destroy();
        return out;
    }
    // Every frame of each picture, in order.
    static std::vector<std::pair<SpriteId, int>> every_frame(const std::vector<frontend::WarmPicture>& pictures) {
        std::vector<std::pair<SpriteId, int>> out;
        for (const auto& p : pictures)
            for (int f = 0; f < assets::tables().sprite(p.sprite)->frames; ++f) out.emplace_back(p.sprite, f);
        return out;
    }
    static std::vector<SpriteId> ids(const std::vector<frontend::WarmPicture>& pictures) {
        std::vector<SpriteId> out;
        for (const auto& p : pictures) out.push_back(p.sprite);
        return out;
    }

    platform::RecordingCanvas drawn_;
};

TEST_F(LoadingTest, TheClockRunsTheBarInFourStepsAndEntersTheMissionOnFrame230) {
    const std::map<int, int> widths = {{1, 100},   {89, 100},  {90, 220},  {149, 220},
                                       {150, 400}, {194, 400}, {195, 590}, {229, 590}};
    enter(5);
    for (int n = 1; n <= 229; ++n) {
        const auto& c = frame();
        ASSERT_EQ(world().room(), "room8") << "frame " << n;
        ASSERT_EQ(world().find<frontend::load_baric>()->perc, n - 30) << "frame " << n;
        if (auto it = widths.find(n); it != widths.end()) {
            const platform::DrawOp* bar = nullptr;
            for (const auto& op : c.ops())
                if (op.kind == DrawKind::sprite_part && op.sprite == spr::spr_load_bar) bar = &op;
            ASSERT_NE(bar, nullptr) << "frame " << n;
            EXPECT_EQ(bar->w, it->second) << "frame " << n;
            EXPECT_EQ(bar->h, 65);
            EXPECT_EQ(bar->left, 0);
            EXPECT_EQ(bar->alpha, 1);
            EXPECT_EQ(bar->blend, platform::c_white);
        }
    }
    frame();
    EXPECT_EQ(world().room(), "room101");
    EXPECT_EQ(world().find<mission::main>()->chapter, 5);
}

TEST_F(LoadingTest, ThePulseFadesOutOverFiftyFramesAndBackInOverFifty) {
    enter(3);
    struct Case {
        int frame;
        double alpha;
        int dir;
    };
    const Case cases[] = {{25, 0.5, 1}, {50, 0, 0}, {75, 0.5, 0}, {100, 1, 1}, {150, 0, 0}, {200, 1, 1}};
    int n = 0;
    for (const Case& c : cases) {
        for (; n < c.frame; ++n) frame();
        const auto* fg = world().find<frontend::load_fg>();
        EXPECT_NEAR(fg->image_alpha, c.alpha, 1e-9) << "frame " << c.frame;
        EXPECT_EQ(fg->dir, c.dir) << "frame " << c.frame;
    }
}

// Each kind and boss warms the pictures its object sets, then the further pictures its registry
// row names, every one of them a picture of the game, then those of the kind it summons.
TEST_F(LoadingTest, EachKindAndBossWarmsItsObjectsPicturesThenItsFurtherOnes) {
    enter(2);
    auto expected = [&](const enemies::EnemyKind& k) {
        std::vector<SpriteId> out = roles_of(k.name);
        for (const SpriteId s : {k.further.first, k.further.second}) {
            if (s == platform::no_asset) continue;
            EXPECT_NE(assets::tables().sprite(s), nullptr) << k.name << " names a picture the game lacks: " << s;
            out.push_back(s);
        }
        if (const enemies::EnemyKind* summoned = enemies::creature_kind(k.summons)) {
            const auto pictures = roles_of(summoned->name);
            EXPECT_EQ(pictures.size(), 4u) << summoned->name << " has four pictures of its own";
            out.insert(out.end(), pictures.begin(), pictures.end());
        }
        return out;
    };
    for (const enemies::EnemyKind& k : enemies::creature_kinds()) {
        ASSERT_GE(roles_of(k.name).size(), 3u) << k.name << ": every kind can be made, with its pictures";
        EXPECT_EQ(ids(frontend::kind_pictures(world(), k.number)), expected(k)) << k.name;
    }
    for (const enemies::EnemyKind& k : enemies::boss_kinds()) {
        ASSERT_GE(roles_of(k.name).size(), 3u) << k.name << ": every boss can be made, with its pictures";
        EXPECT_EQ(ids(frontend::boss_pictures(world(), k.number)), expected(k)) << k.name;
    }
    // The warm-ups a mission relies on: the bugger brings its ants, the wyvern its shot.
    EXPECT_EQ(enemies::creature_kind(shared::creature_type::bugger)->summons, 15);
    EXPECT_EQ(enemies::boss_kind(shared::boss_index::wyvern)->further.first, spr::spr_wyvern_shot);
    // Outside the tables nothing is warmed.
    EXPECT_TRUE(frontend::kind_pictures(world(), 0).empty());
    EXPECT_TRUE(frontend::kind_pictures(world(), 17).empty());
    EXPECT_TRUE(frontend::boss_pictures(world(), 11).empty());
}

TEST_F(LoadingTest, AMissionWarmsItsBossesAtFrame160AndItsKindsAtFrame210InOrder) {
    struct Case {
        int mission;
        std::vector<int> bosses;  // boss_index, in the order they are warmed
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {1, {}, {1}},
        {4, {1}, {1, 2, 3}},
        {24, {3, 4}, {1, 3}},      // the bully, then the drakon
        {48, {8, 10}, {6, 14, 8}},  // the wyvern, then the devourer
        {21, {}, {2, 9}},          // the bugger brings the ant's pictures
        {45, {}, {5, 8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        enter(c.mission);
        EXPECT_EQ(frontend::warmed_bosses(c.mission), c.bosses);
        std::vector<std::pair<SpriteId, int>> boss_frames, kind_frames;
        for (const int b : c.bosses) {
            const auto f = every_frame(frontend::boss_pictures(world(), b));
            EXPECT_FALSE(f.empty());
            boss_frames.insert(boss_frames.end(), f.begin(), f.end());
        }
        for (const int k : c.kinds) {
            const auto f = every_frame(frontend::kind_pictures(world(), k));
            kind_frames.insert(kind_frames.end(), f.begin(), f.end());
        }
        for (int n = 1; n <= 230; ++n) {
            const auto w = warmed(frame());
            if (n == 160)
                EXPECT_EQ(w, boss_frames);
            else if (n == 210)
                EXPECT_EQ(w, kind_frames);
            else
                ASSERT_TRUE(w.empty()) << "frame " << n;
        }
        EXPECT_EQ(world().room(), "room101");
    }
}

TEST_F(LoadingTest, EachPictureOfAWarmUpIsDrawnOnceAtItsShownSizeWithEveryFrame) {
    enter(48);
    for (int n = 1; n < 210; ++n) frame();
    const auto& c = frame();
    std::map<std::pair<SpriteId, int>, int> times;
    for (const auto& op : c.ops())
        if (op.kind == DrawKind::sprite && op.x == 0 && op.y == 0 && op.sprite != spr::spr_load_back) {
            ++times[{op.sprite, op.frame}];
            EXPECT_EQ(op.alpha, 1);
        }
    ASSERT_FALSE(times.empty());
    for (const auto& [key, n] : times) EXPECT_EQ(n, 1) << "sprite " << key.first << " frame " << key.second;
    // The lobster is the first kind of mission 48: its walk is drawn at the size it walks at.
    const auto lobster = frontend::kind_pictures(world(), 6);
    ASSERT_FALSE(lobster.empty());
    enemies::cr_par* e = enemies::create_enemy(world(), "cre_lobster", 300, -500);
    EXPECT_EQ(lobster.front().scale, e->image_xscale);
    for (const auto& p : lobster)
        for (int f = 0; f < assets::tables().sprite(p.sprite)->frames; ++f) {
            const std::pair<SpriteId, int> key{p.sprite, f};
            EXPECT_EQ(times[key], 1);
        }
}

TEST_F(LoadingTest, AMissionNumberOutsideTheTablesWarmsNothingAndStillLeaves) {
    for (const int bad : {0, -3, 49, 1000}) {
        enter(5);
        shared::globals().chp = bad;
        world().restart_room();
        frame();  // the restart happens at the end of this frame
        for (int n = 1; n <= 229; ++n) ASSERT_TRUE(warmed(frame()).empty()) << bad << " frame " << n;
        EXPECT_NE(world().find<frontend::tooltip_obj>()->tip, &frontend::intro_tip());
        frame();
        EXPECT_EQ(world().room(), "room101");
    }
}

// The flush drops every texture at the end of the frame the screen is entered in; what the
// screen draws afterwards is painted again on its first use, and nothing it holds goes stale.
TEST_F(LoadingTest, AfterTheFlushTheScreensOwnPicturesAreStillDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::sdl::SoftwareCanvas canvas(assets::tables());
    enter(1);
    ASSERT_TRUE(world().take_free_textures_request());
    auto lit = [&](int x, int y) {
        const platform::Rgba p = canvas.pixel(x, y);
        return p.r + p.g + p.b > 120;
    };
    const auto* tip = world().find<frontend::tooltip_obj>();
    const SpriteId held = tip->tip_spr;
    for (int n = 1; n <= 2; ++n) {
        canvas.begin_frame(0, 0);
        world().step(canvas);
        // The bar's first cell, and the bright core of the introductory picture's frame.
        EXPECT_TRUE(lit(lay::bar_x + 8, lay::bar_y + 30)) << "frame " << n;
        EXPECT_TRUE(lit(lay::tip_x - lay::frame_margin / 2, lay::tip_y + lay::tip_height / 2)) << "frame " << n;
        canvas.free_textures({});
    }
    EXPECT_EQ(tip->tip_spr, held);
    EXPECT_EQ(held, assets::tables().sprite_by_name("tt29"));
    EXPECT_FALSE(world().take_free_textures_request());
}

// A canvas that keeps what it paints: records each frame painted ahead of its first draw,
// taking `each` for it. Past `room` pictures in one frame it is full and keeps no more.
class KeepingCanvas : public platform::RecordingCanvas {
public:
    explicit KeepingCanvas(std::chrono::microseconds each = {}, std::size_t room = SIZE_MAX) : each_(each), room_(room) {}
    bool warm(SpriteId sprite, int frame) override {
        if (taken_ == room_) return false;
        ++taken_;
        if (each_.count() > 0) std::this_thread::sleep_for(each_);
        painted.emplace_back(sprite, frame);
        return true;
    }
    void next_frame() { taken_ = 0; }
    std::vector<std::pair<SpriteId, int>> painted;

private:
    std::chrono::microseconds each_;
    std::size_t room_, taken_ = 0;
};

TEST_F(LoadingTest, AMissionsOwnPicturesAreItsBackdropItsModesPiecesAndWhatEveryMissionShows) {
    enter(1);
    const SpriteId castle = spr::spr_castle, egg = spr::spr_egg;
    struct Case {
        int mission;
        std::string_view backdrop;
        bool has_castle, has_egg;
    };
    const Case cases[] = {{1, "bg2", false, false}, {2, "bg3", true, false}, {3, "bg4", false, true},
                          {48, "bg4", false, false}, {45, "bg1", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        const auto pictures = frontend::mission_pictures(world(), c.mission);
        auto has = [&](SpriteId s) { return std::find(pictures.begin(), pictures.end(), s) != pictures.end(); };
        // The backdrop comes first, as it is the largest picture of the mission's first frame.
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.front(), assets::tables().sprite_by_name(c.backdrop));
        for (const SpriteId bg : {spr::bg1, spr::bg2, spr::bg3, spr::bg4, spr::bg5})
            EXPECT_EQ(has(bg), bg == pictures.front()) << "backdrop " << bg;
        EXPECT_EQ(has(castle), c.has_castle);
        EXPECT_EQ(has(egg), c.has_egg);
        for (const SpriteId s : {spr::spr_hud_main, spr::spr_cark, spr::spr_wep_autogun, spr::spr_mis_start_text,
                                 spr::spr_vict_text, spr::spr_rocket_exp, spr::spr_revive})
            EXPECT_TRUE(has(s)) << "sprite " << s;
        auto sorted = pictures;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a picture listed twice";
    }
    for (const int bad : {0, -1, 49}) EXPECT_TRUE(frontend::mission_pictures(world(), bad).empty()) << bad;
}

// Every frame of the mission's own pictures is painted once before the mission starts, in
// order, never in the enemies' warm-up frames nor the few before them, and a frame drawn
// nowhere (a step the display skips) or a full canvas loses none of them.
TEST_F(LoadingTest, TheMissionsOwnPicturesArePaintedAheadOnceEachAcrossFramesDrawnForReal) {
    enter(48);
    std::vector<std::pair<SpriteId, int>> expected;
    for (const SpriteId s : frontend::mission_pictures(world(), 48)) assets::tables().add_frames(s, expected);
    KeepingCanvas keeping({}, 4);
    for (int n = 1; n <= 230; ++n) {
        ASSERT_EQ(world().room(), "room8");
        const std::size_t before = keeping.painted.size();
        keeping.next_frame();
        if (n % 5 == 3) {
            world().step(canvas_);
        } else {
            world().step(keeping);
        }
        const int perc = n - 30, rest = frontend::loader::ahead_rest;
        if ((perc > 130 - rest && perc <= 130) || (perc > 180 - rest && perc <= 180)) {
            EXPECT_EQ(keeping.painted.size(), before) << "frame " << n;
        }
    }
    EXPECT_EQ(world().room(), "room101");
    EXPECT_EQ(keeping.painted, expected);
}

// Painting ahead gives the frame back once its budget is spent, painting at least one picture.
TEST_F(LoadingTest, PaintingAheadStopsForTheFrameWhenItsBudgetIsSpent) {
    enter(48);
    const auto each = std::chrono::microseconds(static_cast<int>(frontend::loader::ahead_budget_ms * 1000 / 3));
    KeepingCanvas slow(each);
    for (int n = 0; n < frontend::loader::opening_frames; ++n) {
        world().step(slow);
        EXPECT_TRUE(slow.painted.empty()) << "opening frame " << n;
    }
    world().step(slow);
    EXPECT_GE(slow.painted.size(), 1u);
    EXPECT_LE(slow.painted.size(), 3u);
    const std::size_t first = slow.painted.size();
    world().step(slow);
    EXPECT_GT(slow.painted.size(), first);
}

// A canvas that paints on workers: it takes the whole list once.
class HandingCanvas : public platform::RecordingCanvas {
public:
    bool paint_ahead(std::span<const std::pair<SpriteId, int>> frames) override {
        ++calls;
        handed.assign(frames.begin(), frames.end());
        return true;
    }
    int calls = 0;
    std::vector<std::pair<SpriteId, int>> handed;
};

// Where the canvas paints on workers, everything the screen and the mission will draw goes to
// them on its first frame drawn for real: the screen's own pictures with its one tip, the two
// warm-up frames' pictures, then the mission's own.
TEST_F(LoadingTest, TheWorkersGetEverythingTheScreenDrawsOnceWarmUpsFirst) {
    enter(48);
    world().step(canvas_);  // drawn nowhere: nothing to hand over to
    HandingCanvas handing;
    std::vector<std::pair<SpriteId, int>> expected;
    for (const SpriteId s : {SpriteId{spr::spr_load_back}, SpriteId{spr::spr_load_bar}, SpriteId{spr::spr_load_fg}, SpriteId{spr::spr_tip_frame},
                             world().find<frontend::tooltip_obj>()->tip_spr})
        expected.emplace_back(s, 0);
    for (int n = 2; n <= 230; ++n) {
        handing.clear();
        world().step(handing);
        if (n == 160 || n == 210) {  // the warm-up frames: clock 130 and 180
            const auto w = warmed(handing);
            ASSERT_FALSE(w.empty()) << "frame " << n;
            expected.insert(expected.end(), w.begin(), w.end());
        }
    }
    for (const SpriteId s : frontend::mission_pictures(world(), 48)) assets::tables().add_frames(s, expected);
    EXPECT_EQ(handing.calls, 1);
    EXPECT_EQ(handing.handed, expected);
}

}  // namespace
