// The armour shop: purchase, the two dollar upgrades and the crystal upgrade, sale, the sheet
// and its captions, the info panel, and edited files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "armory/armour_shop.h"
#include "armory/shop_fixture.h"
#include "shared/globals.h"
#include "shared/save_schema.h"

namespace {

using armory::arm_slot;
using armory::item_main2;
using armory::sh_arm;
using shared::globals;

// A Combat Armor record; `section` is `armor<N>` or `armors<N>`.
std::string armour(const std::string& section, double sell, int lvl = 0, int spc1 = 0, int rare = 1) {
    // The defaults describe an unspecial, level 0 armour at the bottom of the level-1 ranges. The
    // text is a save file section, so several records can be joined with + and handed to career.
    std::ostringstream s;
    s << "[" << section << "]\nfill=1\nspc1=" << spc1 << "\nhp=110\nspc1_mod=0\nenergy=63\nclass=1\nenergy_reg=1\n"
      << "shield=27\nshield_reg=1\nshen=2.5\nsell=" << sell << "\nrare=" << rare << "\nlvl=" << lvl << "\n";
    // The text is the same for any special, so it agrees with the record only for code 3, the one
    // these tests use.
    if (spc1 > 0) s << "desc1=10% extra bounty\n";
    return s.str();
}

// Adds the armour room to the shared shop fixture. The controller is looked up afresh at each
// call, because entering a room again may replace it, and it is dereferenced unchecked, so a test
// must open the shop first.
class ArmourShopTest : public test_support::ShopFixture {
protected:
    void open_shop() { open("room2"); }
    item_main2& controller() { return *world().find<item_main2>(); }
    // The controller holds a handle, not a pointer. The result is null when the handle leads to no
    // armour slot, which is why tests assert on it before reading the slot.
    const arm_slot* selected_slot() { return world().get<arm_slot>(controller().sel); }
};

// Follows one armour from purchase to sale. The sale value is an eighth of the price, 3965 / 8 =
// 495.6, stored as 496; a dollar upgrade costs 0.8 of that, 396.8, charged as 397.
TEST_F(ArmourShopTest, AnOfferOf3965SellsFor496AndUpgradesFor397) {
    career(armour("armors1", 3965), 5000, 20);
    open_shop();
    select_offer(1);
    EXPECT_TRUE(shows("BUY"));
    const std::vector<std::string> journal = writes_of([&] { press_buy(); });
    // The order is the rule under test: the payment first, then the record field by field, then
    // the count of owned armours, and the emptied offer last. An armour without a special writes
    // no desc1.
    const std::vector<std::string> order = {
        "init/pl_dol",      "armor2/fill",   "armor2/spc1",  "armor2/hp",          "armor2/spc1_mod",
        "armor2/energy",    "armor2/class",  "armor2/energy_reg", "armor2/shield", "armor2/shield_reg",
        "armor2/shen",      "armor2/sell",   "armor2/rare",  "armor2/lvl",         "init/ac",
        "armors1/fill"};
    EXPECT_EQ(journal, order);
    EXPECT_EQ(saved("init", "pl_dol"), 1035);
    EXPECT_EQ(saved("armor2", "sell"), 496);
    EXPECT_EQ(saved("init", "ac"), 2);
    ASSERT_NE(selected_slot(), nullptr);
    EXPECT_EQ(selected_slot()->no, 2);
    EXPECT_EQ(sell().en, 1);

    // The balance goes 1035 - 397 = 638, then 638 - 397 = 241. Both dollar upgrades cost the same,
    // since the price follows the sale value and that does not grow with the level.
    for (double left : {638.0, 241.0}) {
        EXPECT_TRUE(shows("397 $-UPGRADE"));
        press_buy();
        EXPECT_EQ(saved("init", "pl_dol"), left);
    }
    EXPECT_EQ(saved("armor2", "lvl"), 2);
    EXPECT_TRUE(shows("15Cr-UPGRADE"));
    press_buy();
    // The third upgrade takes crystals, 20 - 15 = 5, and leaves the 241 dollars for the sale below
    // to build on.
    EXPECT_EQ(saved("init", "pl_cry"), 5);
    EXPECT_EQ(saved("armor2", "lvl"), 3);
    EXPECT_EQ(buy().en, 0);
    EXPECT_EQ(buy().mode, 0);
    EXPECT_TRUE(shows("Upgrade: Fully Upgraded"));
    // The stats stay as rolled; only the level changed.
    EXPECT_EQ(saved("armor2", "hp"), 110);

    // Upgrades do not raise what the armour brings: it still sells for the 496 fixed at purchase.
    press_sell();
    EXPECT_EQ(saved("init", "pl_dol"), 241 + 496);
    EXPECT_EQ(saved("armor2", "fill"), 0);
    EXPECT_EQ(saved("armor2", "hp"), 110);  // only `fill` changes
    EXPECT_EQ(saved("init", "ac"), 1);
    // After the sale nothing is selected, so the info panel and both buttons must go dead, or a
    // further press could act on the emptied slot.
    EXPECT_EQ(info().en, 0);
    EXPECT_FALSE(info().visible);
    EXPECT_EQ(buy().en, 0);
    EXPECT_FALSE(shows("SELL"));
}

TEST_F(ArmourShopTest, APurchaseFillsTheLowestFreeSlotAndWritesItsTextAfterTheCount) {
    career(armour("armor2", 300) + armour("armor4", 300) + armour("armors2", 2000, 0, 3, 2), 5000);
    // The count has to agree with the filled slots: the starter armour plus slots 2 and 4. Slot 3
    // is then the lowest free one, although slot 5 is free too.
    set_save("init", "ac", 3);
    open_shop();
    select_offer(2);
    const std::vector<std::string> journal = writes_of([&] { press_buy(); });
    EXPECT_EQ(saved("armor3", "fill"), 1);
    EXPECT_EQ(saved("armor3", "sell"), 250);
    EXPECT_EQ(saved("init", "ac"), 4);
    // Stops the test before the iterator arithmetic below, which would be undefined on a journal
    // shorter than three entries.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 3, journal.end()),
              (std::vector<std::string>{"init/ac", "armor3/desc1", "armors2/fill"}));
    EXPECT_EQ(selected_slot()->no, 3);
    EXPECT_TRUE(shows("Special: 10% extra bounty"));
    EXPECT_TRUE(shows("Custom Combat Armor of Greed"));
    // Its place stays empty on the next visit.
    world().goto_room("room2");
    // Entering the room again must not refill the offer that was bought; its cleared fill flag was
    // saved with the purchase.
    step();
    world().each<sh_arm>([](sh_arm& o) {
        if (o.no == 2) {
            EXPECT_EQ(o.fill, 0);
        }
    });
}

TEST_F(ArmourShopTest, TheStarterArmoursSheet) {
    career("", 1500);
    open_shop();
    ASSERT_NE(selected_slot(), nullptr);
    EXPECT_EQ(selected_slot()->no, 1);
    // The upgrade price follows the same rule as for a bought armour: 0.8 × 200 = 160.
    for (const char* line : {"Common Combat Armor", "200 $", "HP: 100", "Energy: 100", "Shield: 25", "Energy Reg.: 1",
                             "Shield Reg.: 1", "En./Shl.: 2.50", "Upgrade: Increases HP by 20%", "160 $-UPGRADE"})
        EXPECT_TRUE(shows(line)) << line;
    EXPECT_FALSE(shows("Special: "));
    EXPECT_EQ(colour_of("Common Combat Armor"), platform::c_silver);
    EXPECT_EQ(colour_of("200 $"), platform::c_yellow);
    // The last armour: "SELL" red and its button off.
    EXPECT_EQ(colour_of("SELL"), platform::c_red);
    // With one armour left the sale is refused, so the player cannot end up owning none.
    EXPECT_EQ(sell().en, 0);
    EXPECT_EQ(buy().en, 1);
    EXPECT_EQ(buy().mode, 1);
    EXPECT_EQ(info().en, 1);
}

TEST_F(ArmourShopTest, UpgradeCaptionsAndWhatTheyLeave) {
    struct Case {
        double dollars, crystals;
        int lvl;
        const char* caption;
        platform::Colour colour;
        bool enabled;
        double left;  // dollars after an upgrade; -1 when it cannot be made
        bool enabled_after;
    };
    // The first two rows are one dollar apart around the price. In the third the remaining 190
    // still pays for another upgrade; in the fourth the next one wants 15 crystals, so the button
    // goes off despite the dollars.
    const Case cases[] = {
        {159, 10, 0, "160 $-MONEY?", platform::c_grey, false, -1, false},
        {160, 10, 0, "160 $-UPGRADE", platform::c_green, true, 0, false},
        {350, 10, 0, "160 $-UPGRADE", platform::c_green, true, 190, true},
        {350, 10, 1, "160 $-UPGRADE", platform::c_green, true, 190, false},  // next: 15 crystals, 10 held
        {0, 14, 2, "15Cr-CRYSTAL?", platform::c_grey, false, -1, false},
        {0, 15, 2, "15Cr-UPGRADE", platform::c_cyan, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " at level " + std::to_string(c.lvl));
        career("", c.dollars, c.crystals);
        set_save("armor1", "lvl", c.lvl);
        open_shop();
        EXPECT_EQ(colour_of(c.caption), c.colour);
        EXPECT_EQ(buy().en, c.enabled ? 1 : 0);
        // Pressed even when the button is disabled, to show that the level then stays as it was.
        press_buy();
        EXPECT_EQ(saved("armor1", "lvl"), c.left < 0 ? c.lvl : c.lvl + 1);
        if (c.left >= 0) {
            // For levels 0 and 1 the remainder is read in dollars, for level 2 in crystals: 15 -
            // 15 = 0 in the last row.
            EXPECT_EQ(saved("init", c.lvl < 2 ? "pl_dol" : "pl_cry"), c.left);
        }
        EXPECT_EQ(buy().en, c.enabled_after ? 1 : 0);
    }
}

TEST_F(ArmourShopTest, FiveOwnedLeaveNoSlot) {
    struct Case {
        double dollars;
        const char* caption;  // nullptr: none
    };
    // The full rack matters only to a player who could pay. With 9000 dollars the caption says so;
    // with 100 there is no caption at all, not even the one about money.
    for (const Case& c : {Case{9000, "No Slot"}, Case{100, nullptr}}) {
        SCOPED_TRACE(c.dollars);
        career(armour("armor2", 300) + armour("armor3", 300) + armour("armor4", 300) + armour("armor5", 300) +
                   armour("armors1", 3965),
               c.dollars);
        set_save("init", "ac", 5);
        open_shop();
        select_offer(1);
        const auto all = texts();
        for (const char* label : {"BUY", "MONEY?", "No Slot"})
            EXPECT_EQ(std::count(all.begin(), all.end(), label), c.caption && label == std::string(c.caption) ? 1 : 0)
                << label;
        EXPECT_EQ(buy().en, 0);
        // The press must change neither the offer nor the balance, whichever reason blocks it.
        press_buy();
        EXPECT_EQ(saved("armors1", "fill"), 1);
        EXPECT_EQ(saved("init", "pl_dol"), c.dollars);
    }
}

TEST_F(ArmourShopTest, TheInfoPanelShowsTheUpgradesReachedAndTheClassText) {
    // The extra section changes the class of the starter armour to Metal, so the two panels opened
    // here show different class texts.
    career(armour("armors1", 3965) + "[armor1]\nclass=3\n", 1500);
    set_save("armor1", "lvl", 3);
    open_shop();
    hold_info();
    auto lines = text_ops();
    // Captures the list by reference, so filling it again for the second panel changes what this
    // looks up. Colour 0 stands for a line that was not drawn.
    auto colour = [&](const std::string& text) {
        for (const auto& op : lines)
            if (op.text == text) return op.style.colour;
        return platform::Colour{0};
    };
    EXPECT_EQ(colour("-Upgrade 1: Increases HP by 20%"), platform::c_green);
    EXPECT_EQ(colour("-Upgrade 3: Increases Energy by 20%"), platform::c_green);
    EXPECT_EQ(colour("-Metal Armor has the highest HP. #Shield and energy is below average."), platform::c_yellow);
    // The panel exists only while the pointer is held; letting go must remove it before another
    // armour is chosen.
    lift();
    EXPECT_EQ(world().count<armory::obj_hud2>(), 0);
    select_offer(1);
    hold_info();
    lines = text_ops();
    // An offer has no upgrades yet, so the lines that were green for the owned level 3 armour are
    // silver here.
    for (const char* line : {"-Upgrade 1: Increases HP by 20%", "-Upgrade 2: Increases Shield by 20%",
                             "-Upgrade 3: Increases Energy by 20%"})
        EXPECT_EQ(colour(line), platform::c_silver) << line;
    EXPECT_EQ(colour("-Combat Armor is the average armor. #All stats are balanced."), platform::c_yellow);
}

// Edited values that pick from a table or divide by the level.
TEST_F(ArmourShopTest, EditedFilesOpenTheShopAndRestock) {
    const char* edits[][3] = {
        {"armor1", "class", "0"},   {"armor1", "class", "9"},   {"armor1", "rare", "0"},  {"armor1", "rare", "12"},
        {"armor1", "lvl", "-1"},    {"armor1", "lvl", "7"},     {"armor1", "spc1", "99"}, {"armor1", "spc1", "-2"},
        {"armors1", "class", "-5"}, {"armors1", "rare", "40"},  {"armors1", "spc1", "8"}, {"init", "ac", "0"},
        {"init", "ac", "12"},       {"armor1", "fill", "0"},    {"init", "pl_level", "0"},
    };
    // Each row is a fresh career with a single bad value, walked through opening, info, upgrade,
    // purchase and restock. The checks are loose because the point is that each step gets through:
    // the room stays, no text shows a failed division, and the dollars do not go negative.
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e[0]) + "/" + e[1] + "=" + e[2]);
        career(armour("armors1", 3965), 50000);
        edit_save(e[0], e[1], e[2]);
        open_shop();
        ASSERT_EQ(world().room(), "room2");
        for (const std::string& t : texts()) EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        hold_info();
        lift();
        select_owned(1);
        press_buy();
        select_offer(1);
        hold_info();
        texts();
        lift();
        press_buy();
        restock();
        select_offer(2);
        texts();
        EXPECT_GE(saved("init", "pl_dol"), 0);
    }
}

// A level from nowhere (not loaded, or corrupted in memory) still rolls a sound armour.
TEST_F(ArmourShopTest, ARestockAtALevelBelowOneRollsAsLevelOne) {
    career("", 1500);
    open_shop();
    // Set in memory after the room has opened, because the restock takes the level from the
    // globals and an edited save would go through loading first.
    globals().pl_level = -3;
    restock();
    world().each<sh_arm>([](sh_arm& o) {
        EXPECT_EQ(o.fill, 1);
        // 0.75 is the lowest class factor for health and 110 the lowest level-1 draw; the 1 allows
        // for 82.5 being stored as 82.
        EXPECT_GE(o.record.hp, 0.75 * 110 - 1);
        EXPECT_GT(o.it_price, 0);
    });
}

}  // namespace
