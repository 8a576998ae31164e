// What every shop takes from the shop machinery: the funds tested again at the act, failed
// writes, the info button with nothing selected, the count, and the restock.
#include <gtest/gtest.h>

#include <string>

#include "armory/armour_shop.h"
#include "armory/module_shop.h"
#include "armory/shop_fixture.h"
#include "shared/globals.h"
#include "shared/item_family.h"
#include "shared/rooms.h"
#include "shared/write_notice.h"

namespace {

using shared::globals;

struct Family {
    const char* room;
    const char* owned;   // the owned section prefix
    const char* offers;  // the offer section prefix
    const char* count;
};
constexpr Family families[] = {{"room2", "armor", "armors", "ac"}, {"room3", "chip", "chips", "cc"}};

class ShopFamiliesTest : public test_support::ShopFixture {
protected:
    // A career whose three standing offers are the family's first stock.
    void first_stock(const Family& f, double dollars) {
        career("", dollars, 10);
        set_save("init", f.room == std::string("room2") ? "fts2" : "fts3", 1);
        open(f.room);
    }
    int offers_shown() {
        int n = 0;
        world().each<armory::shop_item>([&](armory::shop_item& i) { n += i.type == 2 && i.fill == 1; });
        return n;
    }
};

// Every shop, with the traits its commands differ in.
struct Shop {
    shared::ItemFamily family;
    std::string_view room;
    bool restocks;  // the grenade shop's restock spot holds the supply handle
};
constexpr Shop every_shop[] = {{shared::ItemFamily::weapons, rooms::weapon_shop, true},
                               {shared::ItemFamily::armour, rooms::armour_shop, true},
                               {shared::ItemFamily::modules, rooms::module_shop, true},
                               {shared::ItemFamily::grenades, rooms::grenade_shop, false}};

// Dollars spent elsewhere after the selection (on a supply panel, say): the button's promise
// no longer holds, so neither a purchase nor an upgrade writes anything.
TEST_F(ShopFamiliesTest, TheFundsAreTestedAgainWhenTheCommandRuns) {
    for (const Shop& f : every_shop) {
        SCOPED_TRACE(f.room);
        career("", 1e6);
        if (const auto& flag = shared::family_row(f.family).first_stock) set_save("init", flag->name, 1);
        open(f.room);
        const std::string before = test_support::file_text(save_path());
        select_offer(1);
        ASSERT_EQ(buy().en, 1);
        globals().pl_dol = 10;
        press_buy();
        EXPECT_EQ(test_support::file_text(save_path()), before);
        EXPECT_EQ(buy().en, 0);
        EXPECT_EQ(offers_shown(), 3);
        EXPECT_EQ(shop().wc, 1);
        EXPECT_EQ(plays_of(snd::snd_buy), 0);
        if (!shop().upgradable()) continue;
        globals().pl_dol = 1e6;
        select_owned(1);
        ASSERT_EQ(buy().en, 1);
        globals().pl_dol = 10;
        press_buy();
        EXPECT_EQ(test_support::file_text(save_path()), before);
        EXPECT_EQ(buy().en, 0);
        EXPECT_EQ(shop().owned(1)->it_lvl, 0);
        EXPECT_EQ(globals().pl_dol, 10);
    }
}

TEST_F(ShopFamiliesTest, AFailedWriteLeavesScreenAndFileAsTheyWere) {
    for (const Shop& f : every_shop) {
        SCOPED_TRACE(f.room);
        career("", 1e6, 20);
        if (const auto& flag = shared::family_row(f.family).first_stock) set_save("init", flag->name, 1);
        open(f.room);
        const std::string before = test_support::file_text(save_path());
        platform::IniFile::set_fail_before_rename_for_testing(true);
        select_offer(1);
        press_buy();
        select_owned(1);
        press_buy();
        if (f.restocks) restock();
        platform::IniFile::set_fail_before_rename_for_testing(false);
        EXPECT_EQ(test_support::file_text(save_path()), before);
        EXPECT_EQ(globals().pl_dol, 1e6);
        EXPECT_EQ(globals().pl_cry, 20);
        EXPECT_EQ(globals().srr, 3);
        EXPECT_EQ(shop().wc, 1);
        EXPECT_EQ(offers_shown(), 3);
        EXPECT_EQ(shop().owned(1)->it_lvl, 0);
        EXPECT_TRUE(shows(std::string(shared::write_notice_text)));
    }
}

// A file edited to own nothing: the info button has nothing to show.
TEST_F(ShopFamiliesTest, TheInfoButtonIsOffWhileNothingIsSelected) {
    for (const char* room : {"room1", "room2", "room3"}) {
        SCOPED_TRACE(room);
        career("", 1500);
        for (const char* s : {"weapon1", "armor1", "chip1"}) set_save(s, "fill", 0);
        open(room);
        EXPECT_EQ(shop().sel, 0);
        EXPECT_EQ(info().en, 0);
        EXPECT_FALSE(info().visible);
        hold_info();
        EXPECT_EQ(world().count<armory::info_panel>(), 0);
        lift();
    }
}

// The count key only mirrors the filled records: an edited one neither lets the last item go
// nor shuts a free slot.
TEST_F(ShopFamiliesTest, TheCountIsTheFilledSlotsWhateverTheCountKeySays) {
    struct Shop {
        const char* room;
        const char* owned;
        const char* count;
        const char* flag;  // the first stock's flag (the grenade shop rolls on every visit)
        bool red_when_last;  // the module sheet's "SELL" stays green
    };
    const Shop shops[] = {{"room1", "weapon", "wc", "fts1", true},
                          {"room2", "armor", "ac", "fts2", true},
                          {"room3", "chip", "cc", "fts3", false},
                          {"room4", "gre", "gc", nullptr, true}};
    struct Case {
        const char* count;
        int filled;
        bool sells;
    };
    const Case cases[] = {{"9", 1, false}, {"5", 1, false}, {"1", 2, true}, {"-3", 2, true}};
    for (const Shop& f : shops) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.room) + " " + f.count + "=" + c.count + ", filled " + std::to_string(c.filled));
            career("", 1e6);
            if (f.flag) set_save("init", f.flag, 1);
            const std::string first = std::string(f.owned) + "1", second = std::string(f.owned) + "2";
            if (c.filled == 2) {
                const auto ini = test_support::read_ini(save_path());
                for (const auto& [key, value] : ini.at(first))
                    edit_save(second.c_str(), key.c_str(), value.c_str());
            }
            edit_save("init", f.count, c.count);
            open(f.room);
            EXPECT_EQ(shop().wc, c.filled);
            EXPECT_EQ(sell().en, c.sells ? 1 : 0);
            select_owned(1);
            EXPECT_EQ(sell().en, c.sells ? 1 : 0);
            const bool red = !c.sells && f.red_when_last;
            EXPECT_EQ(colour_of("SELL"), red ? platform::c_red : platform::c_green);
            press_sell();
            EXPECT_EQ(saved(first, "fill"), c.sells ? 0 : 1);
            EXPECT_EQ(saved("init", "pl_dol"), c.sells ? 1e6 + 200 : 1e6);
            if (c.sells) {
                EXPECT_EQ(saved("init", f.count), 1);
            }

            // Four slots stay free: an offer is bought into the lowest.
            select_offer(1);
            EXPECT_TRUE(shows("BUY"));
            press_buy();
            EXPECT_EQ(saved(first, "fill"), 1);
            EXPECT_EQ(saved("init", f.count), 2);
        }
    }
}

// Free restocks are shared by the shops; a restock refills a bought offer and ends the selection.
TEST_F(ShopFamiliesTest, RestocksRefillTheOffersAndShareTheFreeCount) {
    career("", 1e6);
    double srr = 3;
    for (const Family& f : families) {
        SCOPED_TRACE(f.room);
        set_save("init", f.room == std::string("room2") ? "fts2" : "fts3", 1);
        open(f.room);
        select_offer(2);
        press_buy();
        ASSERT_EQ(saved(std::string(f.offers) + "2", "fill"), 0);
        select_offer(1);
        restock();
        srr -= 1;
        EXPECT_EQ(saved("init", "srr"), srr);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(saved(std::string(f.offers) + std::to_string(n), "fill"), 1);
        EXPECT_EQ(offers_shown(), 3);
        EXPECT_EQ(shop().sel, 0);
        EXPECT_EQ(buy().en, 0);
        EXPECT_EQ(sell().en, 0);
        EXPECT_EQ(info().en, 0);
        world().each<armory::shop_item>([](armory::shop_item& i) { EXPECT_EQ(i.sel, 0); });
        // The prices shown are the prices stored.
        world().each<armory::shop_item>([&](armory::shop_item& i) {
            if (i.type == 2) {
                EXPECT_EQ(saved(std::string(f.offers) + std::to_string(i.no), "sell"), i.it_price) << i.no;
            }
        });
        EXPECT_EQ(saved("init", f.count), 2);
        EXPECT_EQ(saved(std::string(f.owned) + "2", "fill"), 1);
    }
}

}  // namespace
