// What each screen is said to show, against what it draws: a picture it draws that its list
// leaves out is painted on the game's thread the first time it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "frontend/screen_pictures.h"
#include "platform/headless/recording_canvas.h"
#include "support/mission_fixture.h"

namespace {

using platform::SpriteId;

class ScreenPicturesTest : public test_support::MissionFixture {
protected:
    // Steps `frames` frames, tapping at each point in turn every 30 frames, and gathers every
    // sprite drawn.
    std::set<SpriteId> shown(int frames, const std::vector<std::pair<double, double>>& taps = {}) {
        platform::RecordingCanvas canvas;
        std::set<SpriteId> out;
        for (int n = 0; n < frames; ++n) {
            const std::size_t t = static_cast<std::size_t>(n / 30);
            if (n % 30 == 29 && t < taps.size()) {
                world().push_pointer({platform::PointerKind::press, taps[t].first, taps[t].second});
                world().step(canvas);
                world().push_pointer({platform::PointerKind::release, taps[t].first, taps[t].second});
            }
            canvas.clear();
            world().step(canvas);
            for (const platform::DrawOp& op : canvas.ops())
                if (op.sprite != platform::no_asset) out.insert(op.sprite);
        }
        return out;
    }
    void expect_listed(const std::string& room, const std::set<SpriteId>& drawn) {
        expect_within(room, drawn, frontend::screen_pictures(world(), room));
    }
    void expect_within(const std::string& room, const std::set<SpriteId>& drawn, const std::vector<SpriteId>& listed) {
        ASSERT_FALSE(drawn.empty()) << room;
        for (const SpriteId s : drawn)
            EXPECT_NE(std::find(listed.begin(), listed.end(), s), listed.end())
                << room << " draws " << assets::tables().sprites[static_cast<std::size_t>(s)].name;
    }
};

// Each screen as it opens and settles, the tab screens with their supply panel opened and shut,
// the loadout with every row picked and locked.
TEST_F(ScreenPicturesTest, EveryScreenDrawsOnlyPicturesItsListNames) {
    write_save(test_support::starter_save);
    struct Case {
        std::string room;
        int frames;
        std::vector<std::pair<double, double>> taps;
    };
    const std::vector<Case> cases = {
        {"room0", 200, {}},
        {"room1", 120, {{690, 736}, {690, 736}}},
        {"room2", 120, {{690, 736}, {690, 736}}},
        {"room3", 120, {{690, 736}}},
        {"room4", 120, {{690, 736}}},
        {"room5", 120, {{690, 736}}},
        {"room6", 300, {{61, 175}, {640, 71}, {61, 420}, {640, 316}, {61, 730}, {640, 626}, {61, 1040}}},
        {"room7", 120, {}},
        {"room9", 200, {}},
        {"room11", 60, {}},
    };
    for (const Case& c : cases) {
        start(c.room);
        expect_listed(c.room, shown(c.frames, c.taps));
    }
}

// Before a mission is tapped, the loading screen names every tip the missions open may give,
// whatever mission was played last: the introductory one alone while only the first is open.
TEST_F(ScreenPicturesTest, BeforeAMissionIsTappedEveryTipItMayGiveIsNamed) {
    const auto tips_named = [&] {
        std::set<std::string> out;
        for (const SpriteId s : frontend::screen_pictures(world(), "room8")) {
            const std::string_view name = assets::tables().sprites[static_cast<std::size_t>(s)].name;
            if (name.starts_with("tt")) out.emplace(name);
        }
        return out;
    };
    struct Case {
        int highest_open, last_played;
        std::size_t tips;
    };
    for (const Case c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{2, 1, 28}, Case{48, 0, 28}, Case{48, 1, 28}, Case{48, 30, 28}}) {
        write_save(test_support::starter_save);
        set_save("init", "chp", c.highest_open);
        set_tmp("gen", "chp", c.last_played);
        for (const char* room : {"room6", "room7"}) {
            start(room);
            const std::set<std::string> named = tips_named();
            EXPECT_EQ(named.size(), c.tips) << room << " open " << c.highest_open << " last " << c.last_played;
            EXPECT_TRUE(named.contains("tt29")) << room;
            EXPECT_EQ(named.contains("tt1") && named.contains("tt28"), c.tips > 1) << room;
        }
    }
}

// The loading screen names the one tip it shows once it has chosen it; what its warm-up draws
// is the mission's.
TEST_F(ScreenPicturesTest, TheLoadingScreenNamesItsTipAndTheMissionItsOwnPictures) {
    set_tmp("gen", "chp", 48);
    start("room8");
    expect_within("room8", shown(200), world().wanted_pictures());
    const std::vector<SpriteId> own = frontend::screen_pictures(world(), "room8");
    EXPECT_EQ(std::count_if(own.begin(), own.end(),
                            [](SpriteId s) { return assets::tables().sprites[static_cast<std::size_t>(s)].name.starts_with("tt"); }),
              1);
    EXPECT_EQ(frontend::screen_pictures(world(), "room101"), frontend::mission_screen_pictures(world(), 48));
    EXPECT_TRUE(frontend::screen_pictures(world(), "room99").empty());
}

}  // namespace
