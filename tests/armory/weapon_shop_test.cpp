// The weapon shop: a new game's first build, purchases, upgrades, sales, labels, the
// affordability re-test at the act, failed writes and edited files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "armory/achievements.h"
#include "armory/restock.h"
#include "armory/weapon_shop.h"
#include "platform/headless/recording_canvas.h"
#include "shared/currency_header.h"
#include "shared/globals.h"
#include "shared/save_schema.h"
#include "shared/write_notice.h"
#include "armory/shop_fixture.h"

namespace {

using armory::item_main1;
using armory::sh_w1;
using armory::wep_slot1;
using shared::globals;

// An offer record as a roll writes it.
std::string offer(int n, double price, int rare = 1, double dmg = 31) {
    // Offers live in the plural weaponsN sections and owned weapons in weaponN, with the same
    // keys, so one letter decides which record a test reads or edits. No desc keys are written, as
    // both specials are 0.
    std::ostringstream s;
    s << "[weapons" << n << "]\nfill=1\nspc1=0\nspc2=0\nspc1_mod=0\nspc2_mod=0\nclass=1\ndmg=" << dmg
      << "\nrpm=100\nacc=12\nrec=3\nreload=3\nmag=6\nsell=" << price << "\nrare=" << rare << "\nlvl=0\n";
    return s.str();
}

// A whole owned weapon record.
std::string owned(int n, double sell, int lvl = 0, int cls = 1) {
    // Writes only the record itself. A test that adds weapons this way must also set init/wc, as
    // the ones below do.
    std::ostringstream s;
    s << "[weapon" << n << "]\nfill=1\nspc1=0\nspc2=0\nspc1_mod=0\nspc2_mod=0\nclass=" << cls
      << "\ndmg=40\nrpm=120\nacc=8\nrec=2.5\nreload=1.5\nmag=8\nsell=" << sell << "\nrare=2\nlvl=" << lvl << "\n";
    return s.str();
}

using test_support::file_text;
using test_support::read_ini;

// buy(), sell() and shop() look their object up on each call and dereference the result, so
// open_shop() has to come first, and no reference is kept across a room change.
class WeaponShopTest : public test_support::ShopFixture {
protected:
    void open_shop() { open("room1"); }
    armory::buy_but& buy() { return *world().find<armory::buy_but>(); }
    armory::sell_but& sell() { return *world().find<armory::sell_but>(); }
    item_main1& shop() { return *world().find<item_main1>(); }
};

TEST_F(WeaponShopTest, ANewGameWritesTheStarterKitAndTheFirstStockAndNothingElse) {
    open_shop();
    EXPECT_TRUE(shows("1500 $"));
    EXPECT_TRUE(shows("10"));
    const auto file = read_ini(save_path());
    std::set<std::string> sections;
    for (const auto& [name, keys] : file) sections.insert(name);
    EXPECT_EQ(sections, (std::set<std::string>{"init", "ammon", "weapon1", "armor1", "chip1", "gre1", "weapons1",
                                               "weapons2", "weapons3"}));
    // The whole section is compared, so an extra key fails too. pl_dol is absent although the
    // screen shows 1500 $: the starting money is displayed without having been written.
    std::map<std::string, std::string> init = file.at("init");
    EXPECT_EQ(init, (std::map<std::string, std::string>{{"ft", "0"},
                                                        {"ft2", "0"},
                                                        {"ft3", "0"},
                                                        {"ft4", "0"},
                                                        {"fts1", "0"},
                                                        {"wc", "1"},
                                                        {"ac", "1"},
                                                        {"cc", "1"},
                                                        {"gc", "1"}}));
    EXPECT_EQ(file.at("ammon"), (std::map<std::string, std::string>{{"lv0", "150"}, {"lv8", "3"}}));
    EXPECT_EQ(file.at("chip1").count("sell"), 0u);
    EXPECT_EQ(file.at("chip1").at("desc2"), "0");

    // Level 1 offers only Pistols, with damage 31 to 34.
    int offers = 0;
    world().each<sh_w1>([&](sh_w1& o) {
        ++offers;
        EXPECT_EQ(o.fill, 1);
        EXPECT_EQ(o.record.cls, 1);
        EXPECT_GE(o.record.dmg, 31);
        EXPECT_LE(o.record.dmg, 34);
        EXPECT_EQ(saved("weapons" + std::to_string(o.no), "sell"), o.it_price);
    });
    EXPECT_EQ(offers, 3);
    // The starter Pistol alone, selected.
    const auto* first = world().get<wep_slot1>(shop().sel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->no, 1);
    EXPECT_EQ(world().count<wep_slot1>(), 5);

    // A second build with nothing due writes nothing.
    const std::string before = file_text(save_path());
    // The room is built again over a file that already has its starter kit and stock. Comparing
    // the full text also catches a key rewritten in another place or format.
    world().goto_room("room1");
    step(3);
    EXPECT_EQ(file_text(save_path()), before);
}

TEST_F(WeaponShopTest, AnOfferOf999SellsFor124AndUpgradesFor99Twice) {
    career(offer(1, 999), 2000, 20);
    open_shop();
    select_offer(1);
    EXPECT_TRUE(shows("BUY"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), 1001);
    // 999 / 8 is 124.875, and the fraction is dropped. Upgrade prices follow from this stored
    // value, not from the price paid: 0.8 × 124 = 99.2, charged as 99.
    EXPECT_EQ(saved("weapon2", "sell"), 124);
    EXPECT_EQ(saved("weapon2", "lvl"), 0);
    EXPECT_EQ(saved("weapons1", "fill"), 0);
    EXPECT_EQ(saved("init", "wc"), 2);
    // The purchase moves the selection to the new weapon, which is why the next presses of the
    // same button upgrade it instead of buying.
    EXPECT_EQ(world().get<wep_slot1>(shop().sel)->no, 2);
    EXPECT_TRUE(shows("99 $-UPGRADE"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), 902);
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), 803);
    // After two dollar upgrades the third costs crystals, 20 - 15 = 5, and level 3 is the last.
    EXPECT_TRUE(shows("15Cr-UPGRADE"));
    press_buy();
    EXPECT_EQ(saved("init", "pl_cry"), 5);
    EXPECT_EQ(saved("weapon2", "lvl"), 3);
    EXPECT_EQ(buy().en, 0);
    EXPECT_EQ(buy().mode, 0);
    EXPECT_TRUE(shows("Upgrade: Fully Upgraded"));
}

TEST_F(WeaponShopTest, UpgradeLabelsAndWhatTheyLeave) {
    struct Case {
        double sell, dollars;
        int lvl;
        double crystals;
        const char* label;
        bool enabled_after_build;
        double left_after_upgrade;  // -1: cannot upgrade
        bool enabled_after_upgrade;
    };
    // The price is 0.8 × sell. Whether it can be paid is tested against the exact 162.4, but 162
    // is charged, so 162 dollars are not enough and 163 leave 1. In the next two rows 160 is paid:
    // the 140 left does not cover another upgrade, the 190 does. The last row is already at level
    // 2, where 15 crystals are asked and 14 are held.
    const Case cases[] = {
        {203, 162, 0, 10, "162 $-MONEY?", false, -1, false},  // 162 is below 162.4
        {203, 163, 0, 10, "162 $-UPGRADE", true, 1, false},
        {200, 300, 0, 10, "160 $-UPGRADE", true, 140, false},  // the next one costs 160
        {200, 350, 0, 10, "160 $-UPGRADE", true, 190, true},
        {200, 0, 2, 14, "15Cr-CRYSTAL?", false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::string(" with ") + std::to_string(c.dollars));
        career("", c.dollars, c.crystals);
        set_save("weapon1", "sell", c.sell);
        set_save("weapon1", "lvl", c.lvl);
        open_shop();
        EXPECT_TRUE(shows(c.label));
        EXPECT_EQ(buy().en, c.enabled_after_build ? 1 : 0);
        // The press is made in the disabled cases as well; there the level must stay as it was,
        // and the remaining checks do not apply.
        press_buy();
        if (c.left_after_upgrade < 0) {
            EXPECT_EQ(saved("weapon1", "lvl"), c.lvl);
            continue;
        }
        EXPECT_EQ(saved("init", "pl_dol"), c.left_after_upgrade);
        EXPECT_EQ(saved("weapon1", "lvl"), c.lvl + 1);
        // The room is not rebuilt in between, so the button has to be judged anew against the
        // money the upgrade left.
        EXPECT_EQ(buy().en, c.enabled_after_upgrade ? 1 : 0);
    }
}

TEST_F(WeaponShopTest, ASixthWeaponHasNoSlotAndTheLastCannotBeSold) {
    career(owned(2, 100) + owned(3, 100) + owned(4, 100) + owned(5, 100) + offer(1, 500), 5000);
    set_save("init", "wc", 5);
    open_shop();
    select_offer(1);
    EXPECT_TRUE(shows("No Slot"));
    EXPECT_EQ(buy().en, 0);
    // Money is no obstacle, 5000 against 500: the lack of a slot alone stops the purchase, and the
    // offer stays filled.
    press_buy();
    EXPECT_EQ(saved("weapons1", "fill"), 1);

    // Selling down to one weapon: the last one's "SELL" is red and its button stays off.
    for (int n = 5; n >= 2; --n) {
        // Each sale pays the record's full sell value, so four of them take 5000 to 5400.
        select_owned(n);
        press_sell();
        EXPECT_EQ(saved("weapon" + std::to_string(n), "fill"), 0);
    }
    EXPECT_EQ(saved("init", "wc"), 1);
    EXPECT_EQ(saved("init", "pl_dol"), 5400);
    select_owned(1);
    EXPECT_EQ(sell().en, 0);
    press_sell();
    EXPECT_EQ(saved("weapon1", "fill"), 1);
}

TEST_F(WeaponShopTest, APurchaseWritesInItsOrder) {
    career(offer(2, 800), 2000);
    open_shop();
    select_offer(2);
    const std::vector<std::string> journal = writes_of([&] { press_buy(); });
    // The money goes first, then the weapon's record, then the offer is emptied, and lvl and
    // init/wc come last. A reordering fails even when the final file is the same. The offer has no
    // special, and no desc key is written.
    const std::vector<std::string> expected = {
        "init/pl_dol",      "weapon2/fill", "weapon2/spc1", "weapon2/spc2", "weapon2/spc1_mod", "weapon2/spc2_mod",
        "weapon2/class",    "weapon2/dmg",  "weapon2/rpm",  "weapon2/acc",  "weapon2/rec",      "weapon2/reload",
        "weapon2/mag",      "weapon2/sell", "weapon2/rare", "weapons2/fill", "weapon2/lvl",     "init/wc"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WeaponShopTest, AFailedSaleOrRestockChangesNothingEither) {
    career(owned(2, 300) + offer(1, 900), 2000);
    set_save("init", "wc", 2);
    open_shop();
    const int first_offer = shop().sh[1];
    select_owned(2);
    const std::string before = file_text(save_path());
    // From here a save fails before its rename, so the real file is not replaced. The switch is
    // static and must be turned off again, or later saves in the same process would fail too.
    platform::IniFile::set_fail_before_rename_for_testing(true);
    press_sell();
    tap(armory::layout::restock_x, armory::layout::restock_y);
    platform::IniFile::set_fail_before_rename_for_testing(false);
    EXPECT_EQ(file_text(save_path()), before);
    // Memory is checked as well as the file: a failed sale or restock must not leave the money,
    // srr or the objects ahead of what is saved.
    EXPECT_EQ(globals().pl_dol, 2000);
    EXPECT_EQ(globals().srr, 3);
    EXPECT_EQ(shop().wc, 2);
    EXPECT_EQ(shop().sh[1], first_offer);
    EXPECT_EQ(world().count<sh_w1>(), 3);
    EXPECT_EQ(world().get<wep_slot1>(shop().sel)->fill, 1);
}

TEST_F(WeaponShopTest, TheHeaderShowsWhatChangedAndTheInfoPanelLastsWhileHeld) {
    career(offer(1, 999), 2000);
    open_shop();
    select_offer(1);
    press_buy();
    step();
    std::vector<std::string> changes;
    world().each<shared::obj_text_down>([&](shared::obj_text_down& t) { changes.push_back(t.txt); });
    EXPECT_EQ(changes, (std::vector<std::string>{"-999"}));

    const double qx = armory::layout::qm_x, qy = armory::layout::qm_y;
    world().push_pointer({platform::PointerKind::press, qx, qy});
    step();
    // The pointer leaves the button while still held down, and the panel must stay; the release
    // out there takes it away.
    world().push_pointer({platform::PointerKind::move, 100, 700});
    step();
    EXPECT_EQ(world().count<armory::obj_hud1>(), 1);
    world().push_pointer({platform::PointerKind::release, 100, 700});
    step();
    EXPECT_EQ(world().count<armory::obj_hud1>(), 0);
}

TEST_F(WeaponShopTest, ABoughtFireWeaponShowsItsBurnUntilTheNextBuild) {
    career("[weapons1]\nfill=1\nspc1=4\nspc2=0\nspc1_mod=0\nspc2_mod=0\nclass=1\ndmg=31\nrpm=100\nacc=12\nrec=3\n"
           "reload=3\nmag=6\nsell=700\nrare=2\ndesc1=20% chance to ignite enemy\nlvl=0\n",
           1000);
    open_shop();
    select_offer(1);
    press_buy();
    // The burn part is shown on screen only. The file keeps the short text, so that is what the
    // weapon shows once the room is built again.
    EXPECT_TRUE(shows("Special: 20% chance to ignite enemy#20% weapon damage for 3 seconds"));
    EXPECT_EQ(platform::IniFile::open(save_path()).read_string("weapon2", "desc1", ""), "20% chance to ignite enemy");
    world().goto_room("room1");
    step();
    select_owned(2);
    EXPECT_TRUE(shows("Special: 20% chance to ignite enemy"));
}

// Edited values out of range on every key that picks from a table.
TEST_F(WeaponShopTest, EditedFilesOpenTheTitleAndTheShop) {
    // Section, key and value, one bad value per run on a fresh save. Many are negative or far too
    // large, so a lookup that used them directly would leave its table.
    const char* edits[][3] = {
        {"init", "pl_level", "0"},  {"init", "pl_level", "99"}, {"init", "pl_level", "-4"},
        {"weapon1", "rare", "0"},   {"weapon1", "rare", "9"},   {"weapon1", "class", "0"},
        {"weapon1", "class", "99"}, {"weapon1", "lvl", "-1"},   {"weapon1", "lvl", "7"},
        {"weapon1", "spc1", "99"},  {"weapon1", "spc1", "-3"},  {"weapon1", "spc2", "40"},
        {"init", "wc", "0"},        {"init", "wc", "9"},        {"init", "ac", "-2"},
        {"init", "cc", "77"},       {"init", "gc", "0"},        {"weapons1", "class", "40"},
        {"weapons1", "rare", "-7"}, {"init", "srr", "-9"},      {"init", "boss_ach", "77"},
        {"init", "creep_count", "-50"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e[0]) + "/" + e[1] + "=" + e[2]);
        career(offer(1, 900), 5000);
        edit_save(e[0], e[1], e[2]);
        start("room0");
        step(2);
        world().goto_room("room1");
        step(2);
        ASSERT_EQ(world().room(), "room1");
        for (const std::string& t : texts()) EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        select_owned(1);
        select_offer(1);
        // No outcome is checked for this purchase; it only has to run through with the edited
        // value in play.
        press_buy();
        texts();
        // In the pl_level rows, 0, 99 and -4 must have been pulled into 1 to 50 by now.
        EXPECT_GE(globals().pl_level, 1);
        EXPECT_LE(globals().pl_level, 50);
    }
}

}  // namespace
