/*
 * Checks the loading tips at three levels: the table of texts and pictures, the random choice
 * among them, and what the loading room draws. The table test ties each tip to a sprite of the
 * layout's size and to text short enough for its lines. The choice test calls the chooser directly
 * with its own seeded generator. The screen tests go through the room instead: the mission number
 * is put in the temporary save, the room is started, and each frame's recorded drawing is read
 * back.
 */
#include "frontend/tips.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assets/assets.h"
#include "platform/headless/recording_canvas.h"
#include "platform/random.h"
#include "support/mission_fixture.h"

namespace {

using platform::DrawKind;
namespace lay = assets::loading_layout;

TEST(TipTable, TwentySevenGeneralTipsAndTheIntroductionEachWithAPictureAndShortLines) {
    const auto general = frontend::general_tips();
    EXPECT_EQ(general.size(), 27u);
    EXPECT_EQ(frontend::intro_tip().picture, "tt29");
    std::set<std::string_view> pictures;
    auto check = [&](const frontend::Tip& t) {
        EXPECT_TRUE(pictures.insert(t.picture).second) << t.picture << " twice";
        const int id = assets::tables().sprite_by_name(t.picture);
        // Leaves the lambda only, so a missing picture ends this tip's check and the remaining
        // tips are still looked at.
        ASSERT_GE(id, 0) << t.picture;
        EXPECT_EQ(assets::tables().sprite(id)->width, lay::tip_width) << "painted at the size it is shown";
        EXPECT_EQ(assets::tables().sprite(id)->height, lay::tip_height);
        const std::string text(t.text);
        int lines = 1;
        std::size_t from = 0;
        // Splits at '#'. For "ab##c" the second piece starts and ends at 3, so its length of 0
        // fails: a leading, trailing or doubled '#' is caught.
        for (std::size_t at = text.find('#'); ; at = text.find('#', from)) {
            const std::size_t end = at == std::string::npos ? text.size() : at;
            EXPECT_GT(end - from, 0u) << t.picture;
            EXPECT_LE(end - from, 64u) << t.picture << ": " << text.substr(from, end - from);
            if (at == std::string::npos) break;
            from = at + 1;
            ++lines;
        }
        EXPECT_LE(lines, 3) << t.picture;
    };
    for (const auto& t : general) check(t);
    check(frontend::intro_tip());
    EXPECT_EQ(pictures.count("tt14"), 0u);
    EXPECT_LT(assets::tables().sprite_by_name("tt14"), 0);
    for (int n = 1; n <= 29; ++n) {
        const std::size_t expected = n == 14 ? 0 : 1;
        EXPECT_EQ(pictures.count("tt" + std::to_string(n)), expected) << n;
    }
}

TEST(TipChoice, MissionOneAlwaysIntroducesAndOtherMissionsDrawEveryGeneralTipEvenly) {
    platform::Random random(7);
    // Addresses are compared, so the chooser must return the table's own entry and not a copy.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(&frontend::choose_tip(1, random), &frontend::intro_tip());
    std::map<std::string_view, int> shown;
    // 5400 draws over 27 tips average 200 each, and the bounds below accept 141 to 259. The fixed
    // seed makes the counts repeatable.
    constexpr int entries = 27 * 200;
    for (int i = 0; i < entries; ++i) {
        // Runs through missions 2 to 48.
        const frontend::Tip& t = frontend::choose_tip(2 + i % 47, random);
        ASSERT_NE(&t, &frontend::intro_tip());
        ASSERT_NE(t.picture, "tt14");
        ++shown[t.picture];
    }
    EXPECT_EQ(shown.size(), 27u);
    for (const auto& [picture, n] : shown) {
        EXPECT_GT(n, 200 * 0.7) << picture;
        EXPECT_LT(n, 200 * 1.3) << picture;
    }
}

class TipScreenTest : public test_support::MissionFixture {
protected:
    // The tip drawn in each of the screen's frames.
    std::set<std::string> tips_shown(int mission, std::uint64_t seed) {
        set_tmp("gen", "chp", mission);
        start("room8", seed);
        std::set<std::string> shown;
        for (int n = 1; n <= 229; ++n) {
            // A new canvas for each frame, so a text found below was drawn in this very frame.
            platform::RecordingCanvas c;
            world().step(c);
            for (const auto& op : c.ops())
                if (op.kind == DrawKind::sprite_stretched) {
                    EXPECT_EQ(op.x, lay::tip_x);
                    EXPECT_EQ(op.y, lay::tip_y);
                    EXPECT_EQ(op.w, 500);
                    EXPECT_EQ(op.h, 250);
                    EXPECT_EQ(op.frame, 0);
                    shown.insert(std::string(assets::tables().sprite(op.sprite)->name));
                }
            const auto* tip = world().find<frontend::tooltip_obj>();
            const platform::DrawOp* text = c.find_text(tip->tip->text);
            // An ASSERT needs a void function, and this one returns the set; hence the EXPECT and
            // the null check.
            EXPECT_NE(text, nullptr);
            if (text) {
                EXPECT_EQ(text->style.colour, platform::c_yellow);
                EXPECT_EQ(text->style.halign, platform::HAlign::center);
                EXPECT_EQ(text->x, 360);
                EXPECT_GT(text->y, lay::tip_y + lay::tip_height);
                EXPECT_EQ(text->style.font, fnt::font0);
            }
        }
        return shown;
    }
};

TEST_F(TipScreenTest, MissionOneShowsTheIntroductionEveryTimeAndNoOtherMissionDoes) {
    for (const std::uint64_t seed : {1, 2, 3}) EXPECT_EQ(tips_shown(1, seed), std::set<std::string>{"tt29"});
    for (const int mission : {2, 4, 13, 24, 47, 48}) {
        const auto shown = tips_shown(mission, static_cast<std::uint64_t>(mission));
        // The set gathers names over all 229 frames, so a tip changed midway would make it two.
        ASSERT_EQ(shown.size(), 1u) << "one tip for the whole screen, mission " << mission;
        EXPECT_NE(*shown.begin(), "tt29") << mission;
        EXPECT_NE(*shown.begin(), "tt14") << mission;
    }
}

}  // namespace
