// The module shop: purchase and sale, "No Slot", the names and colours of offers read back,
// rolled and owned, and the sheet.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "armory/module_shop.h"
#include "armory/shop_fixture.h"
#include "shared/globals.h"
#include "shared/rarity.h"
#include "shared/save_schema.h"

namespace {

using armory::chip_slot;
using armory::item_main3;
using armory::sh_chip;

// A module with one special of 12 bonus hit points; `section` is `chip<N>` or `chips<N>`.
std::string module(const std::string& section, double sell, int rare = 2, int cls = 1) {
    // Writes the same keys for owned modules and offers, so the section name alone decides which
    // one it is. class_txt and desc1 are fixed, and class_txt says Pistol even when cls is another
    // class.
    std::ostringstream s;
    s << "[" << section << "]\nfill=1\nspc1=1\nspc2=0\nspc3=0\nspc4=0\nclass=" << cls
      << "\nclass_mod=7\nspc1_mod=12\nspc2_mod=0\nspc3_mod=0\nspc4_mod=0\nsell=" << sell << "\nrare=" << rare
      << "\ndesc1=12 Bonus Hit Points\nclass_txt=+7% Pistol damage\n";
    return s.str();
}

// Offers written into the save are read back on entry instead of being rolled, which lets these
// tests choose the price, class and rarity of what they buy.
class ModuleShopTest : public test_support::ShopFixture {
protected:
    void open_shop() { open("room3"); }
    item_main3& controller() { return *world().find<item_main3>(); }
    // sel can hold the id of an offer or of an owned slot, so check the result for null before
    // use.
    const chip_slot* selected_slot() { return world().get<chip_slot>(controller().sel); }
    // Skips emptied places, so a bought offer is reported as null and the result must not be used
    // after a purchase without a check.
    const sh_chip* offer_no(int n) {
        const sh_chip* found = nullptr;
        world().each<sh_chip>([&](sh_chip& o) {
            if (o.no == n && o.fill == 1) found = &o;
        });
        return found;
    }
};

// The prices are picked to end in a half when divided by 8: 49.5 goes to 50, 50.5 also to 50, and
// 52.5 to 52. Rounding halves up would give 50, 51 and 53.
TEST_F(ModuleShopTest, APurchaseSellsForAnEighthRoundedHalfToEven) {
    struct Case {
        double price, sell;
    };
    for (const Case& c : {Case{396, 50}, Case{404, 50}, Case{420, 52}}) {
        SCOPED_TRACE(c.price);
        career(module("chips1", c.price), 1500);
        open_shop();
        select_offer(1);
        EXPECT_EQ(colour_of("BUY"), platform::c_green);
        // Wraps the press alone, so writes made while opening the shop or selecting do not enter
        // the list.
        const std::vector<std::string> journal = writes_of([&] { press_buy(); });
        EXPECT_EQ(saved("init", "pl_dol"), 1500 - c.price);
        EXPECT_EQ(saved("chip2", "sell"), c.sell);
        EXPECT_EQ(saved("chip2", "class_mod"), 7);
        EXPECT_EQ(saved("init", "cc"), 2);
        EXPECT_EQ(saved("chips1", "fill"), 0);
        // The dollars go first and the emptied offer last, with the count cc between desc1 and
        // class_txt. Unlike grenade offers, module offers are stored, so the purchase has to clear
        // chips1/fill as well.
        const std::vector<std::string> order = {
            "init/pl_dol",      "chip2/fill",       "chip2/spc1",     "chip2/spc2",     "chip2/spc3",
            "chip2/spc4",       "chip2/class",      "chip2/class_mod", "chip2/spc1_mod", "chip2/spc2_mod",
            "chip2/spc3_mod",   "chip2/spc4_mod",   "chip2/sell",     "chip2/rare",     "chip2/desc1",
            "init/cc",          "chip2/class_txt",  "chips1/fill"};
        EXPECT_EQ(journal, order);
        EXPECT_EQ(plays_of(snd::snd_buy), 1);
        ASSERT_NE(selected_slot(), nullptr);
        // The selection moves from the offer to the new record 2, which is why the sheet below
        // shows the sell value and not the price paid.
        EXPECT_EQ(selected_slot()->no, 2);
        // No upgrades: the buy button stays off, and the owned module has no caption on it.
        EXPECT_EQ(buy().en, 0);
        EXPECT_EQ(sell().en, 1);
        EXPECT_TRUE(shows(std::to_string(static_cast<int>(c.sell)) + " $"));
        EXPECT_TRUE(shows("+7% Pistol damage"));
        EXPECT_FALSE(shows("BUY"));
        EXPECT_EQ(colour_of("SELL"), platform::c_green);
    }
}

// The starter and records 2 to 5 fill the five places. With 1500 dollars the button says "No
// Slot"; with 100, below the price of 396, it carries no caption at all, not even "MONEY?".
TEST_F(ModuleShopTest, FiveOwnedShowNoSlotAndABuyThatPlaysNothing) {
    std::string owned;
    for (int n = 2; n <= 5; ++n) owned += module("chip" + std::to_string(n), 50);
    struct Case {
        double dollars;
        const char* caption;
    };
    for (const Case& c : {Case{1500, "No Slot"}, Case{100, nullptr}}) {
        SCOPED_TRACE(c.dollars);
        career(owned + module("chips1", 396), c.dollars);
        set_save("init", "cc", 5);
        open_shop();
        select_offer(1);
        const auto all = texts();
        // Counts exact matches, so a caption drawn twice fails just like one that is missing or
        // should not be there.
        for (const char* label : {"BUY", "MONEY?", "No Slot"})
            EXPECT_EQ(std::count(all.begin(), all.end(), label), c.caption && label == std::string(c.caption) ? 1 : 0)
                << label;
        if (c.caption) {
            EXPECT_EQ(colour_of(c.caption), platform::c_grey);
        }
        EXPECT_EQ(buy().en, 0);
        // Even a button left on by a stale state finds no slot before it sounds or charges.
        buy().enable();
        press_buy();
        EXPECT_EQ(plays_of(snd::snd_buy), 0);
        EXPECT_EQ(saved("init", "pl_dol"), c.dollars);
        EXPECT_EQ(saved("chips1", "fill"), 1);
        EXPECT_EQ(saved("init", "cc"), 5);
    }
}

// An edited count below five while all five records are filled.
TEST_F(ModuleShopTest, APurchaseWithNoFreeRecordChargesAndWritesNothing) {
    // The files disagree on purpose: five filled records, but a count of 3 that would leave room
    // for two more.
    std::string owned;
    for (int n = 2; n <= 5; ++n) owned += module("chip" + std::to_string(n), 50);
    career(owned + module("chips1", 396), 1500);
    set_save("init", "cc", 3);  // the five filled records count, not the key
    open_shop();
    select_offer(1);
    EXPECT_TRUE(shows("No Slot"));
    EXPECT_EQ(buy().en, 0);
    // Taken after opening and selecting, so the comparison covers the press alone. Comparing the
    // whole text also catches a write to a key that nobody thought to list.
    const std::string before = test_support::file_text(save_path());
    press_buy();
    EXPECT_EQ(test_support::file_text(save_path()), before);
    EXPECT_EQ(plays_of(snd::snd_buy), 0);
    // The dollars held in memory are checked too, since a charge there would not show in the file
    // until the next save.
    EXPECT_EQ(shared::globals().pl_dol, 1500);
    EXPECT_EQ(offer_no(1)->fill, 1);
}

// Class 12 has a longer name as an offer than as an owned module. The caption puts the rarity in
// front, while the info panel gives the bare name, so both are read before and after the purchase.
TEST_F(ModuleShopTest, ElectroGunModulesAreElectroModulesOnceOwned) {
    career(module("chips1", 900, 3, 12), 1500);
    open_shop();
    select_offer(1);
    EXPECT_TRUE(shows("Rare Electro Gun Module"));
    hold_info();
    EXPECT_TRUE(shows("Electro Gun Module"));
    // The panel of the offer has to close before the buy button is pressed.
    lift();
    press_buy();
    EXPECT_TRUE(shows("Rare Electro Module"));
    hold_info();
    EXPECT_TRUE(shows("Electro Module"));
    EXPECT_TRUE(shows("Modules has no upgrades."));
    lift();
}

// A common offer shows white once read back from the file, silver when just rolled or owned.
TEST_F(ModuleShopTest, RarityOneIsWhiteOnlyOnOffersReadBack) {
    career(module("chips1", 165, 1) + module("chips2", 396, 2), 1500);
    open_shop();
    EXPECT_EQ(offer_no(1)->it_color, platform::c_white);
    EXPECT_EQ(offer_no(2)->it_color, platform::c_yellow);
    select_offer(1);
    EXPECT_EQ(colour_of("Common Pistol Module"), platform::c_white);
    press_buy();
    // The same module turns from white to silver on purchase, because an owned slot takes its
    // colour from the rarity table.
    EXPECT_EQ(selected_slot()->it_color, platform::c_silver);
    EXPECT_EQ(colour_of("Common Pistol Module"), platform::c_silver);

    restock();
    bool common = false;
    world().each<sh_chip>([&](sh_chip& o) {
        if (o.fill != 1) return;
        // These offers were just rolled, so they follow the rarity table with no exception for
        // rarity 1.
        EXPECT_EQ(o.it_color, shared::rarity_colour(o.it_rare));
        common = common || o.it_rare == 1;
    });
    // A restock at level 1 that rolls a common one shows it silver; re-entered, white.
    world().goto_room("room3");
    step();
    world().each<sh_chip>([&](sh_chip& o) {
        if (o.fill == 1 && o.it_rare == 1) {
            EXPECT_EQ(o.it_color, platform::c_white);
        }
    });
    (void)common;
}

// The 150 dollars are below the sell value of 200, which turns the price line red. The sale is
// refused for another reason: this is the only module owned.
TEST_F(ModuleShopTest, TheStarterModuleSellsFor200AndTheLastCannotBeSold) {
    career("", 150);
    open_shop();
    ASSERT_NE(selected_slot(), nullptr);
    EXPECT_TRUE(shows("Common Pistol Module"));
    // Its price line is its sell value, red when the dollars are below it.
    EXPECT_EQ(colour_of("200 $"), platform::c_red);
    // The caption stays green although the button is off, unlike the grenade shop, where a refused
    // sale is shown red. Test en and not the colour to learn whether a sale is possible.
    EXPECT_EQ(colour_of("SELL"), platform::c_green);
    EXPECT_EQ(sell().en, 0);
    press_sell();
    EXPECT_EQ(saved("chip1", "fill"), 1);
    EXPECT_EQ(saved("init", "pl_dol"), 150);
}

TEST_F(ModuleShopTest, SellingRefundsAndEndsTheSelection) {
    // Record 2 is left empty, so the test also covers owned modules with a gap in their numbers.
    // The sale gives 100 + 50 = 150 dollars.
    career(module("chip3", 50), 100);
    set_save("init", "cc", 2);
    open_shop();
    select_owned(3);
    EXPECT_EQ(sell().en, 1);
    press_sell();
    EXPECT_EQ(saved("init", "pl_dol"), 150);
    EXPECT_EQ(saved("chip3", "fill"), 0);
    EXPECT_EQ(saved("init", "cc"), 1);
    // The selection ends with the sale, so the info button turns off, the sell caption goes, and
    // holding the button opens no panel.
    EXPECT_EQ(info().en, 0);
    EXPECT_FALSE(shows("SELL"));
    hold_info();
    EXPECT_EQ(world().count<armory::obj_hud3>(), 0);
}

TEST_F(ModuleShopTest, EditedFilesOpenTheShopAndRestock) {
    // Section, key and raw text of one edit, covering owned and offered modules, the count and the
    // level.
    const char* edits[][3] = {
        {"chip1", "class", "0"},   {"chip1", "class", "40"},  {"chip1", "rare", "-1"},  {"chip1", "rare", "9"},
        {"chip1", "spc1", "11"},   {"chip1", "spc2", "-4"},   {"chips1", "class", "99"}, {"chips1", "spc3", "77"},
        {"chips1", "rare", "0"},   {"init", "cc", "0"},       {"init", "cc", "30"},      {"chip1", "fill", "0"},
        {"init", "pl_level", "-9"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e[0]) + "/" + e[1] + "=" + e[2]);
        // 50000 dollars keep the funds from being what stops the purchase of the 396 dollar offer.
        career(module("chips1", 396), 50000);
        edit_save(e[0], e[1], e[2]);
        open_shop();
        ASSERT_EQ(world().room(), "room3");
        // A bad lookup or division could reach the screen as "nan" without stopping the program,
        // so the drawn strings are searched for it.
        for (const std::string& t : texts()) EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        select_owned(1);
        hold_info();
        // The returned strings are dropped here and at the end of the loop; the calls are there to
        // put the edited values through the text output.
        texts();
        lift();
        select_offer(1);
        press_buy();
        restock();
        select_offer(3);
        texts();
        // Whatever was bought or restocked on the way, the dollars must not fall below zero.
        EXPECT_GE(saved("init", "pl_dol"), 0);
    }
}

}  // namespace
