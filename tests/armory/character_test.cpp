// The character screen: the first visit, raising skills for points and dollars with their
// captions, write order and prices, the funds tested at the act, the info overlay's colours,
// the badge, the experience bar, failed writes and edited levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/character.h"
#include "mission/player.h"
#include "shared/globals.h"
#include "shared/save_schema.h"
#include "shared/write_notice.h"
#include "shop_fixture.h"

namespace {

using armory::chr_but;
using armory::chr_main;
using shared::globals;

// Tap positions of the eight skill tiles on the screen, in skill order: skill 1 is at index 0.
constexpr std::array<double, 8> tile_x = {47, 190, 330, 469, 606, 58, 200, 338};
constexpr std::array<double, 8> tile_y = {383, 346, 339, 347, 381, 1150, 1158, 1150};

// Opens the character screen with chosen points, dollars and levels, and reaches its controls by
// position or by object. The lookups dereference without a check, so the room has to be open
// before they are used.
class CharacterTest : public test_support::ShopFixture {
protected:
    // A career past the character screen's first visit, with skill levels as given.
    void skills(double points, double dollars, std::vector<std::pair<int, int>> levels = {}) {
        career("", dollars);
        set_save("init", "pl_sp", points);
        // Marks the first visit as done. Otherwise opening the room would write level 0 for all
        // eight skills over the levels set on the next line.
        set_save("init", "ft5", 0);
        for (auto [skill, level] : levels) set_save("chr" + std::to_string(skill), "lvl", level);
    }
    void select_skill(int n) { tap(tile_x[static_cast<std::size_t>(n - 1)], tile_y[static_cast<std::size_t>(n - 1)]); }
    void raise() { tap(armory::chr_layout::buy_x, armory::chr_layout::buy_y); }
    armory::buy_but5& buy5() { return *world().find<armory::buy_but5>(); }
    // Here the skill number is the index itself, unlike in the tap tables above, which start at 0.
    chr_but& tile(int n) { return *world().get<chr_but>(world().find<chr_main>()->ws[static_cast<std::size_t>(n)]); }
    void hold_info5() {
        // A press with no release, so the overlay stays open until a test sends the release
        // itself.
        world().push_pointer({platform::PointerKind::press, armory::chr_layout::qm_x, armory::chr_layout::qm_y});
        step();
    }
};

TEST_F(CharacterTest, ANewFileWritesTheEightLevelsThenTheFlagAndShowsSkillOne) {
    std::vector<std::string> journal;
    start("room1");
    step();
    // Switched on after the first room has run, so that the list holds the writes of the character
    // screen alone. The hook keeps a pointer to a local vector and must be cleared before that
    // vector goes away.
    shared::SaveFile::set_journal_for_testing(&journal);
    world().goto_room("room5");
    step();
    shared::SaveFile::set_journal_for_testing(nullptr);
    // The flag comes last: it says that the levels exist, so it must not be stored before they
    // are.
    EXPECT_EQ(journal, (std::vector<std::string>{"chr1/lvl", "chr2/lvl", "chr3/lvl", "chr4/lvl", "chr5/lvl", "chr6/lvl",
                                                 "chr7/lvl", "chr8/lvl", "init/ft5"}));
    EXPECT_EQ(saved("init", "ft5"), 0);
    EXPECT_EQ(saved("chr8", "lvl"), 0);
    world().each<armory::chr_sbar>([](armory::chr_sbar& b) { EXPECT_EQ(b.lvl, 0); });
    // A fresh visit selects skill 1 by itself, and a new file starts with one point, so the button
    // is ready without a tap.
    EXPECT_EQ(tile(1).sel, 1);
    EXPECT_TRUE(shows("Health Boost"));
    EXPECT_TRUE(shows("No skill spent yet."));
    EXPECT_TRUE(shows("Upgrade: Increases HP by 5%"));
    EXPECT_TRUE(shows("Skill Up"));
    EXPECT_TRUE(shows("1 unspent skill points"));
    EXPECT_TRUE(world().find<armory::obj_sk_ico>()->visible);
    EXPECT_EQ(buy5().en, 1);
    EXPECT_EQ(buy5().mode, 1);
    // A second visit writes nothing.
    journal.clear();
    shared::SaveFile::set_journal_for_testing(&journal);
    world().goto_room("room5");
    step();
    shared::SaveFile::set_journal_for_testing(nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharacterTest, SpendingTheLastPointWritesItBeforeTheLevel) {
    skills(1, 1500);
    open("room5");
    std::vector<std::string> journal;
    shared::SaveFile::set_journal_for_testing(&journal);
    raise();
    shared::SaveFile::set_journal_for_testing(nullptr);
    // The cost is stored before the gain, in the same order as a purchase in the armour shop.
    EXPECT_EQ(journal, (std::vector<std::string>{"init/pl_sp", "chr1/lvl"}));
    EXPECT_EQ(saved("init", "pl_sp"), 0);
    EXPECT_EQ(saved("chr1", "lvl"), 1);
    EXPECT_EQ(tile(1).lvl, 1);
    // The level is held in three places: the save file, the tile and the bar the tile points to.
    // All three have to move together.
    EXPECT_EQ(world().get<armory::chr_sbar>(tile(1).ecu)->lvl, 1);
    EXPECT_EQ(buy5().en, 0);
    // The badge counts unspent points, so it disappears with the last one.
    EXPECT_FALSE(world().find<armory::obj_sk_ico>()->visible);
    EXPECT_TRUE(shows("Skill Point?"));
    EXPECT_TRUE(shows("Increases HP by 5%"));
    EXPECT_TRUE(shows("0 unspent skill points"));
    EXPECT_EQ(world().count<armory::obj_upg>(), 1);
    // The dollars are untouched, and a press on the disabled button does nothing.
    raise();
    // A second press with no points left must not raise the level, nor fall back on the 1500
    // dollars.
    EXPECT_EQ(saved("chr1", "lvl"), 1);
    EXPECT_EQ(globals().pl_dol, 1500);
}

TEST_F(CharacterTest, SkillSixFrom1500CostsFiveHundredThenNineHundredThenIsOutOfReach) {
    skills(3, 1500);
    open("room5");
    select_skill(6);
    // Mode 2 pays with dollars and mode 1 with points. The mode follows the selected skill, so it
    // has to be set again at each selection.
    EXPECT_EQ(buy5().mode, 2);
    EXPECT_TRUE(shows("Purchase"));
    EXPECT_EQ(colour_of("Cost: 500 $"), platform::c_green);
    raise();
    // Traced: 1500 - 500 = 1000, then 1000 - 900 = 100. The third raise would cost 1620, so the
    // button is already off after the second.
    EXPECT_EQ(saved("init", "pl_dol"), 1000);
    EXPECT_EQ(buy5().en, 1);
    EXPECT_TRUE(shows("Cost: 900 $"));
    raise();
    EXPECT_EQ(saved("init", "pl_dol"), 100);
    EXPECT_EQ(saved("chr6", "lvl"), 2);
    EXPECT_EQ(buy5().en, 0);
    EXPECT_TRUE(shows("Money?"));
    EXPECT_EQ(colour_of("Cost: 1620 $"), platform::c_red);
    // The points were never touched, and a point skill switches the mode back.
    EXPECT_EQ(saved("init", "pl_sp", 3), 3);
    select_skill(2);
    EXPECT_EQ(buy5().mode, 1);
    EXPECT_EQ(buy5().en, 1);
}

TEST_F(CharacterTest, DollarPricesByLevelAndTheWholeClimbTo10) {
    // Indexed by the level held before the raise. Each price is 1.8 times the one before, rounded
    // to whole dollars: 2916 × 1.8 = 5248.8, charged as 5249.
    const double prices[] = {500, 900, 1620, 2916, 5249, 9448, 17006, 30611, 55100, 99180};
    double total = 0;
    for (int level = 0; level < 10; ++level) {
        EXPECT_EQ(armory::skill_cost(level), prices[level]) << level;
        total += armory::skill_cost(level);
    }
    EXPECT_EQ(total, 222530);
    // Exactly the climb's price: every raise is affordable and the last leaves 0.
    skills(0, 222530);
    open("room5");
    // The exact total leaves no slack, so a single price off by one dollar would either block the
    // last raise or leave a remainder.
    select_skill(8);
    for (int level = 0; level < 10; ++level) raise();
    EXPECT_EQ(saved("init", "pl_dol"), 0);
    EXPECT_EQ(saved("chr8", "lvl"), 10);
    EXPECT_EQ(buy5().en, 0);
    EXPECT_TRUE(shows("FULL"));
    EXPECT_TRUE(shows("Upgrade: Full level"));
    EXPECT_TRUE(shows("Increases Energy by 100"));
    raise();
    // One press beyond the top must not take the level to 11.
    EXPECT_EQ(saved("chr8", "lvl"), 10);
}

TEST_F(CharacterTest, CaptionsAtTheLimits) {
    struct Case {
        double points, dollars;
        int skill, level;
        const char* caption;  // "" none
        const char* left;     // "" none
        bool enabled;
    };
    // A point skill at level 10 says FULL only while points remain; with none it has no caption. A
    // dollar skill at level 10 says FULL and drops its cost line. The rows with 1619 and 1620
    // dollars stand on either side of the price for level 2.
    const Case cases[] = {
        {2, 0, 2, 10, "FULL", "2 unspent skill points", false},
        {0, 0, 3, 10, "", "0 unspent skill points", false},
        {0, 0, 4, 3, "Skill Point?", "0 unspent skill points", false},
        {0, 1619, 7, 2, "Money?", "Cost: 1620 $", false},
        {0, 1620, 7, 2, "Purchase", "Cost: 1620 $", true},
        {0, 99999, 6, 10, "FULL", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
        skills(c.points, c.dollars, {{c.skill, c.level}});
        open("room5");
        select_skill(c.skill);
        const auto all = texts();
        // Whole texts are compared, so the caption FULL is not confused with a longer line that
        // contains a similar word. Looking for all five labels also catches a second caption drawn
        // beside the right one.
        for (const char* label : {"FULL", "Skill Point?", "Money?", "Purchase", "Skill Up"})
            EXPECT_EQ(std::find(all.begin(), all.end(), label) != all.end(), std::string(label) == c.caption) << label;
        // An empty expectation means that no text may begin with the cost prefix.
        if (*c.left) EXPECT_TRUE(shows(c.left));
        else
            for (const auto& t : all) EXPECT_EQ(t.rfind("Cost: ", 0), std::string::npos) << t;
        EXPECT_EQ(buy5().en, c.enabled ? 1 : 0);
    }
}

TEST_F(CharacterTest, FundsSpentAfterTheSelectionAreTestedAgainAtTheAct) {
    skills(1, 600);
    open("room5");
    select_skill(6);
    ASSERT_EQ(buy5().en, 1);
    // One dollar short of the 500 asked. The button was enabled at selection and nothing has
    // refreshed it, so the raise itself has to look at the funds again.
    globals().pl_dol = 499;  // spent meanwhile
    const std::string before = test_support::file_text(save_path());
    raise();
    // Comparing the whole file shows that nothing at all was written, neither the payment nor the
    // level.
    EXPECT_EQ(test_support::file_text(save_path()), before);
    EXPECT_EQ(buy5().en, 0);
    EXPECT_EQ(tile(6).lvl, 0);
}

TEST_F(CharacterTest, AFailedWriteChangesNothing) {
    skills(1, 1500);
    open("room5");
    const std::string before = test_support::file_text(save_path());
    // Makes saving fail before the new file replaces the old one. The switch outlives this test
    // unless it is turned off, so it is reset right after the press.
    platform::IniFile::set_fail_before_rename_for_testing(true);
    raise();
    platform::IniFile::set_fail_before_rename_for_testing(false);
    EXPECT_EQ(test_support::file_text(save_path()), before);
    // Memory must agree with the unchanged file: the point is still there, the level is still 0
    // and no upgrade effect appears. The player is told by the notice instead.
    EXPECT_EQ(globals().pl_sp, 1);
    EXPECT_EQ(tile(1).lvl, 0);
    EXPECT_EQ(world().count<armory::obj_upg>(), 0);
    EXPECT_TRUE(shows(std::string(shared::write_notice_text)));
}

TEST_F(CharacterTest, TheInfoOverlayColoursReachedNextAndLaterLines) {
    skills(0, 0, {{5, 3}});
    open("room5");
    select_skill(5);
    hold_info5();
    ASSERT_EQ(world().count<armory::obj_hud5>(), 1);
    std::vector<platform::Colour> lines;
    std::vector<std::string> line_texts;
    // Keeps just the drawn texts that begin with the upgrade prefix, in drawing order, so the
    // colour at index 3 belongs to upgrade 4.
    for (const auto& op : text_ops())
        if (op.text.rfind("-Upgrade ", 0) == 0) {
            lines.push_back(op.style.colour);
            line_texts.push_back(op.text);
        }
    using platform::c_green, platform::c_yellow, platform::c_silver;
    EXPECT_EQ(lines, (std::vector<platform::Colour>{c_green, c_green, c_green, c_yellow, c_silver, c_silver, c_silver,
                                                    c_silver, c_silver, c_silver}));
    ASSERT_EQ(line_texts.size(), 10u);
    EXPECT_EQ(line_texts[3], "-Upgrade 4: RAGE duration increased by 1 sec.");
    EXPECT_EQ(line_texts[7], "-Upgrade 8: +10% RPM when RAGE is active");
    EXPECT_TRUE(shows(std::string(armory::skill(5).description)));
    // The release lands far from the info button on purpose: letting go anywhere closes the
    // overlay.
    world().push_pointer({platform::PointerKind::release, 10, 10});
    step();
    EXPECT_EQ(world().count<armory::obj_hud5>(), 0);
}

TEST_F(CharacterTest, TheBadgeAlternatesEveryFiftyFrames) {
    skills(4, 0);
    open("room5");
    auto& badge = *world().find<armory::obj_sk_ico>();
    // Stops one frame short of the switch, so the next single step shows that it falls exactly on
    // the fiftieth.
    step(49);
    EXPECT_EQ(badge.image_index, 0);
    step();
    EXPECT_EQ(badge.image_index, 1);
    step(50);
    EXPECT_EQ(badge.image_index, 0);
    EXPECT_TRUE(shows("4"));
}

TEST_F(CharacterTest, TheExperienceFillStaysWithinItsPicture) {
    struct Case {
        double xp, xp_max, width;
    };
    // The picture starts at 56 and gains up to 290: half the experience gives 56 + 145 = 201, all
    // of it 346. Anything above stays at 346 and a negative value at 56, and a maximum of 0 gives
    // 56 without dividing by it.
    const Case cases[] = {
        {0, 2000, 56}, {1000, 2000, 201}, {2000, 2000, 346}, {900000000, 244012639, 346}, {-500, 2000, 56}, {10, 0, 56},
    };
    for (const Case& c : cases) EXPECT_EQ(armory::obj_xp_bar::fill_width(c.xp, c.xp_max), c.width) << c.xp;
    // Drawn as that part of the fill picture, at scale 2.
    skills(0, 0);
    set_save("init", "xp", 5000);
    open("room5");
    platform::RecordingCanvas rec;
    world().step(rec);
    bool drawn = false;
    for (const auto& op : rec.ops())
        if (op.kind == platform::DrawKind::sprite_part && op.sprite == spr::spr_xp_fill) {
            drawn = true;
            // 5000 of 2000 is past the end, so the part drawn is the full 346, yet the caption
            // still shows the real numbers.
            EXPECT_EQ(op.w, 346);
            EXPECT_EQ(op.xscale, 2);
        }
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(shows("5000/2000 xp"));
}

TEST_F(CharacterTest, TheBackKeyGoesToTheTitleAndWritesNothing) {
    skills(1, 1500);
    open("room5");
    const std::string before = test_support::file_text(save_path());
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room0");
    // Leaving the screen is not a reason to save; the file must be identical byte for byte.
    EXPECT_EQ(test_support::file_text(save_path()), before);
}

// Edited levels open the screen within 0..10, and the mission reads them the same way.
TEST_F(CharacterTest, EditedLevelsOpenTheScreenAndAMissionWithinTheirRange) {
    struct Case {
        double stored;
        int shown;
    };
    for (const Case& c : {Case{-7, 0}, Case{40, 10}, Case{10, 10}, Case{3, 3}}) {
        SCOPED_TRACE(c.stored);
        skills(1, 1500, {{1, 0}});
        // Written over the level 0 that skills has just stored. Skill 1 is bought with points and
        // skill 8 with dollars, so both kinds are opened with the same out-of-range level.
        set_save("chr1", "lvl", c.stored);
        set_save("chr8", "lvl", c.stored);
        set_save("init", "xp", -300);
        open("room5");
        step(2);
        EXPECT_EQ(tile(1).lvl, c.shown);
        EXPECT_EQ(tile(8).lvl, c.shown);
        EXPECT_EQ(world().get<armory::chr_sbar>(tile(1).ecu)->lvl, c.shown);
        select_skill(8);
        hold_info5();
        step();
        // A minimal loadout for the mission, which reads the skill levels by its own path and not
        // through the screen's tiles.
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\narm=1\nmod=1\ngre=1\n[gen]\nchp=1\n");
        start("room101");
        step(120);
        const auto* p = world().find<mission::player>();
        ASSERT_NE(p, nullptr);
        // Each level of skill 1 is worth 5% health, so a stored 40 counts as 10 and gives 0.5, and
        // a stored -7 gives 0.
        EXPECT_DOUBLE_EQ(p->bonus_hp, 0.05 * c.shown);
    }
}

}  // namespace
