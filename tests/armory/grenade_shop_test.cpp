// The grenade shop: offers rolled on every entry and never stored, purchases, upgrades and
// sales with their labels and write order, the funds tested at the act, failed writes, the
// info panel, and edited files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "armory/grenade_shop.h"
#include "frontend/tabs.h"
#include "mission/player.h"
#include "shared/globals.h"
#include "shared/save_schema.h"
#include "shared/write_notice.h"
#include "shop_fixture.h"

namespace {

using armory::gre_slot;
using armory::item_main4;
using armory::sh_gre;
using shared::globals;

// An owned grenade record as a purchase writes it.
std::string grenade(int n, double sell, int lvl = 0, int cls = 1) {
    // Builds the text of one owned record as an ini section. sell goes through an int cast, so it
    // is written without decimals and a fraction is cut off. dmg, radius and desc1 are fixed
    // whatever cls is, so tests about the class text must look at class, not desc1.
    return "[gre" + std::to_string(n) + "]\nfill=1\ndmg=116\nradius=200\nclass_mod=0\nclass=" + std::to_string(cls) +
           "\nsell=" + std::to_string(static_cast<int>(sell)) + "\nlvl=" + std::to_string(lvl) + "\ndesc1=Standart explosion\n";
}

// Reaches the grenade shop through the live world objects and through the save file. Many tests
// check both, since the file is what survives leaving the room.
class GrenadeShopTest : public test_support::ShopFixture {
protected:
    // Dereferences the found object without a test for null, so call it only after room4 is open.
    // Its sel holds the id of the selected instance, and 0 means that nothing is selected.
    item_main4& main4() { return *world().find<item_main4>(); }
    // The pointers belong to the world, so collect them again after a room change. A bought offer
    // stays in the list with fill 0, which keeps the indexes steady: index 1 is still place 2.
    std::vector<sh_gre*> offers() {
        std::vector<sh_gre*> out;
        world().each<sh_gre>([&](sh_gre& o) { out.push_back(&o); });
        return out;
    }
    // Reads the file again on each call and keeps the section names alone. Comparing two results
    // therefore shows whether a section appeared or vanished, not whether a value changed.
    std::set<std::string> sections() {
        std::set<std::string> out;
        for (const auto& [name, keys] : test_support::read_ini(save_path())) out.insert(name);
        return out;
    }
};

// The sale value fits an eighth of the price: 2362 / 8 = 295.25, stored as 295.
TEST_F(GrenadeShopTest, ALevelOneOfferBuysFor2362AndSellsFor295InTheWriteOrder) {
    career("", 3000);
    open("room4");
    ASSERT_EQ(offers().size(), 3u);
    for (sh_gre* o : offers()) {
        EXPECT_EQ(o->fill, 1);
        EXPECT_EQ(o->it_price, 2362);
        EXPECT_GE(o->record.cls, 1);
        EXPECT_LE(o->record.cls, 6);
    }
    select_offer(2);
    EXPECT_TRUE(shows("BUY"));
    EXPECT_TRUE(shows("2362 $"));
    // Class and radius are random, so the expected values must be copied from the offer before the
    // press empties its place.
    const int bought_class = offers()[1]->record.cls;
    const double bought_radius = offers()[1]->record.radius;
    std::vector<std::string> journal;
    shared::SaveFile::set_journal_for_testing(&journal);
    press_buy();
    // Detach the journal before anything else runs: it points at a local vector, and a later write
    // would be recorded into it.
    shared::SaveFile::set_journal_for_testing(nullptr);
    // The payment is written first and the count gc comes before desc1. Nothing is written for the
    // offer itself, because offers are not kept in the file. Record 2 is used because the starter
    // grenade fills record 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"init/pl_dol", "gre2/fill", "gre2/dmg", "gre2/radius", "gre2/class_mod",
                                                 "gre2/class", "gre2/sell", "gre2/lvl", "init/gc", "gre2/desc1"}));
    // 3000 - 2362 = 638, which is also enough for the 236 dollar upgrade checked below.
    EXPECT_EQ(saved("init", "pl_dol"), 638);
    EXPECT_EQ(saved("gre2", "sell"), 295);
    EXPECT_EQ(saved("gre2", "class"), bought_class);
    EXPECT_EQ(saved("gre2", "radius"), bought_radius);
    EXPECT_EQ(saved("init", "gc"), 2);
    // The bought place stays empty; the new grenade is selected for its first upgrade.
    EXPECT_EQ(offers()[1]->fill, 0);
    EXPECT_EQ(world().get<gre_slot>(main4().sel)->no, 2);
    EXPECT_TRUE(shows("236 $-UPGRADE"));
    EXPECT_EQ(buy().en, 1);
    EXPECT_EQ(buy().mode, 1);
    // Two grenades are owned now, so one of them may be sold.
    EXPECT_EQ(sell().en, 1);
}

TEST_F(GrenadeShopTest, OffersPriceByLevelAndAreNeverStored) {
    for (const auto& [level, price] : {std::pair{1, 2362}, std::pair{2, 3375}, std::pair{3, 4538}, std::pair{5, 7312}}) {
        SCOPED_TRACE(level);
        career("", 1500);
        // The level has to be in the file before the room opens, since the offers are rolled and
        // priced on entry.
        set_save("init", "pl_level", level);
        open("room4");
        for (sh_gre* o : offers()) EXPECT_EQ(o->it_price, price);
    }
    // Two entries roll two sets; neither reaches the file.
    career("", 1500);
    open("room4");
    const auto before = sections();
    std::vector<double> first;
    // Folds class and damage into one number, so class 3 with damage 116 becomes 3116. The two
    // entries count as equal only if all three offers agree in both values.
    for (sh_gre* o : offers()) first.push_back(o->record.cls * 1000 + o->record.dmg);
    world().goto_room("room4");
    step();
    std::vector<double> second;
    for (sh_gre* o : offers()) second.push_back(o->record.cls * 1000 + o->record.dmg);
    EXPECT_NE(first, second);
    EXPECT_EQ(sections(), before);
    // rfind with position 0 is a prefix test. It catches gres1 but not the owned gre1, whose
    // fourth character is a digit.
    for (const std::string& s : sections()) EXPECT_EQ(s.rfind("gres", 0), std::string::npos) << s;
}

// The first two steps cost dollars, 400 - 160 - 160 = 80, and the third costs crystals, 20 - 15 =
// 5. After level 3 there is nothing left to buy, so the button turns off and its mode falls back
// to 0.
TEST_F(GrenadeShopTest, TheStarterGrenadeUpgradesFor160And160And15Crystals) {
    career("", 400, 20);
    open("room4");
    ASSERT_EQ(world().get<gre_slot>(main4().sel)->no, 1);
    EXPECT_TRUE(shows("160 $-UPGRADE"));
    EXPECT_TRUE(shows("Upgrade: Increases damage by 10%"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), 240);
    EXPECT_EQ(saved("gre1", "lvl"), 1);
    EXPECT_TRUE(shows("160 $-UPGRADE"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), 80);
    EXPECT_TRUE(shows("15Cr-UPGRADE"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_cry"), 5);
    EXPECT_EQ(saved("gre1", "lvl"), 3);
    EXPECT_EQ(buy().en, 0);
    EXPECT_EQ(buy().mode, 0);
    EXPECT_TRUE(shows("Upgrade: Fully upgraded"));
    // The sheet keeps the base damage; only the level moved.
    EXPECT_EQ(saved("gre1", "dmg"), 135);
    EXPECT_TRUE(shows("Dmg: 135"));
    // With one grenade type the sale is refused and shown red.
    EXPECT_EQ(sell().en, 0);
    EXPECT_EQ(colour_of("SELL"), platform::c_red);
}

// Both amounts are one short on purpose: 2361 dollars against a price of 2362, and 14 crystals
// against an upgrade of 15.
TEST_F(GrenadeShopTest, LabelsOfShortFundsAndAFullInventory) {
    career("", 2361, 14);
    open("room4");
    select_offer(1);
    EXPECT_TRUE(shows("MONEY?"));
    EXPECT_EQ(buy().en, 0);
    EXPECT_EQ(colour_of("2362 $"), platform::c_red);
    std::string five;
    // Records 2 to 5 join the starter in record 1 and make five. They are at level 2, so their
    // next step is the one paid in crystals.
    for (int n = 2; n <= 5; ++n) five += grenade(n, 295, 2);
    career(five, 5000, 14);
    set_save("init", "gc", 5);
    open("room4");
    select_offer(1);
    // 5000 dollars would cover the offer, so the full inventory is what turns the button off.
    EXPECT_TRUE(shows("No Slot"));
    EXPECT_EQ(buy().en, 0);
    select_owned(3);
    EXPECT_TRUE(shows("15Cr-CRYSTAL?"));
    EXPECT_EQ(buy().en, 0);
}

TEST_F(GrenadeShopTest, ASaleRefundsAndLeavesNothingSelected) {
    career(grenade(2, 295, 1), 100);
    set_save("init", "gc", 2);
    open("room4");
    select_owned(2);
    EXPECT_EQ(colour_of("SELL"), platform::c_green);
    press_sell();
    EXPECT_EQ(saved("gre2", "fill"), 0);
    // A sale clears fill and leaves the other keys, so a reader must look at fill before it
    // believes a record.
    EXPECT_EQ(saved("gre2", "class"), 1);  // the rest stays in the file
    EXPECT_EQ(saved("init", "gc"), 1);
    // 100 + 295 = 395: the refund is the stored sell value, with nothing added for the level.
    EXPECT_EQ(saved("init", "pl_dol"), 395);
    EXPECT_EQ(buy().en, 0);
    EXPECT_EQ(sell().en, 0);
    EXPECT_EQ(info().en, 0);
    // The info button is off without a selection, so holding it must not create a panel.
    hold_info();
    EXPECT_EQ(world().count<armory::obj_hud4>(), 0);
}

// At level 2 of 3 the first two upgrade lines are green and the third is silver. An offer has
// reached no upgrade, so its three lines are silver.
TEST_F(GrenadeShopTest, TheInfoPanelColoursTheReachedUpgrades) {
    career(grenade(2, 295, 2, 6), 100);
    set_save("init", "gc", 2);
    open("room4");
    select_owned(2);
    hold_info();
    ASSERT_EQ(world().count<armory::obj_hud4>(), 1);
    std::vector<platform::Colour> lines;
    for (const auto& op : text_ops())
        if (op.text.rfind("-Upgrade ", 0) == 0) lines.push_back(op.style.colour);
    EXPECT_EQ(lines, (std::vector<platform::Colour>{platform::c_green, platform::c_green, platform::c_silver}));
    EXPECT_EQ(colour_of(std::string(armory::grenade_class_text(6))), platform::c_yellow);
    EXPECT_TRUE(shows("Nuke"));
    lift();
    EXPECT_EQ(world().count<armory::obj_hud4>(), 0);
    // An offer's lines stay silver.
    select_offer(1);
    hold_info();
    // Needed before the second pass, which would otherwise append to the three colours already
    // collected.
    lines.clear();
    for (const auto& op : text_ops())
        if (op.text.rfind("-Upgrade ", 0) == 0) lines.push_back(op.style.colour);
    EXPECT_EQ(lines, (std::vector<platform::Colour>(3, platform::c_silver)));
}

TEST_F(GrenadeShopTest, TheTabsLeadHereAndAwayAndTheBackKeyToTheTitle) {
    career("", 1500);
    open("room1");
    auto* tab = world().find<frontend::object13>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->en, 1);
    // The tap uses the tab's own position, so the test does not depend on the layout. The pointer
    // is not used after the room changes; the tab is looked up again in room4.
    tap(tab->x, tab->y);
    step();
    ASSERT_EQ(world().room(), "room4");
    EXPECT_EQ(world().find<frontend::object13>()->active, 1);
    EXPECT_EQ(world().find<frontend::object14>()->en, 1);
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room0");
}

// Edited values out of range: the screen opens, shows a class of the table, and a mission
// started with that grenade runs.
TEST_F(GrenadeShopTest, EditedRecordsOpenTheScreenAndAMission) {
    // Section, key and value of one edit. The value is text so that it can go into the trace
    // message, and std::stod turns it into the number to save.
    const char* edits[][3] = {
        {"gre1", "class", "0"}, {"gre1", "class", "99"}, {"gre1", "class", "-3"}, {"gre1", "lvl", "-1"},
        {"gre1", "lvl", "7"},   {"gre1", "fill", "0"},   {"init", "gc", "0"},     {"init", "gc", "9"},
        {"init", "pl_level", "-4"}, {"init", "pl_level", "400"}, {"gre1", "sell", "-900"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e[0]) + "/" + e[1] + "=" + e[2]);
        career("", 5000);
        set_save(e[0], e[1], std::stod(e[2]));
        open("room4");
        step(3);
        ASSERT_EQ(world().room(), "room4");
        // Looks at the values the slots hold in memory, where class must lie in 1 to 6 and level
        // in 0 to 3, whatever the file says.
        world().each<gre_slot>([](gre_slot& s) {
            EXPECT_GE(s.record.cls, 1);
            EXPECT_LE(s.record.cls, 6);
            EXPECT_GE(s.it_lvl, 0);
            EXPECT_LE(s.it_lvl, 3);
        });
        for (sh_gre* o : offers()) EXPECT_GT(o->it_price, 0);
        // Nothing selected: the info button shows nothing.
        if (main4().sel == 0) {
            EXPECT_EQ(info().en, 0);
            hold_info();
            EXPECT_EQ(world().count<armory::obj_hud4>(), 0);
            lift();
        }
        // The outcome of this purchase is not checked, because the price depends on the edited
        // level. What counts is that the mission still starts afterwards.
        select_offer(1);
        press_buy();
        // gre=1 takes record 1 into the mission, the record that most of the edits change.
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\narm=1\nmod=1\ngre=1\n[gen]\nchp=1\n");
        start("room101");
        step(120);
        const auto* p = world().find<mission::player>();
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->grenade_class, 1);
        EXPECT_LE(p->grenade_class, 6);
    }
}

}  // namespace
