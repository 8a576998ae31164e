// What the armour and module shops take from the shop machinery: the funds tested again at the
// act, failed writes, the info button with nothing selected, and the restock.
#include <gtest/gtest.h>

#include <string>

#include "armory/armour_shop.h"
#include "armory/module_shop.h"
#include "armory/shop_fixture.h"
#include "shared/globals.h"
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

TEST_F(ShopFamiliesTest, TheFundsAreTestedAgainWhenTheBuyRuns) {
    for (const Family& f : families) {
        SCOPED_TRACE(f.room);
        first_stock(f, 1e6);
        select_offer(1);
        ASSERT_EQ(buy().en, 1);
        globals().pl_dol = 10;
        press_buy();
        EXPECT_EQ(saved(std::string(f.offers) + "1", "fill"), 1);
        EXPECT_EQ(saved("init", "pl_dol"), 1e6);
        EXPECT_EQ(buy().en, 0);
        EXPECT_EQ(plays_of(snd::snd_buy), 0);
    }
}

TEST_F(ShopFamiliesTest, AFailedWriteLeavesScreenAndFileAsTheyWere) {
    for (const Family& f : families) {
        SCOPED_TRACE(f.room);
        first_stock(f, 1e6);
        select_offer(1);
        const std::string before = test_support::file_text(save_path());
        platform::IniFile::set_fail_before_rename_for_testing(true);
        press_buy();
        restock();
        platform::IniFile::set_fail_before_rename_for_testing(false);
        EXPECT_EQ(test_support::file_text(save_path()), before);
        EXPECT_EQ(globals().pl_dol, 1e6);
        EXPECT_EQ(globals().srr, 3);
        EXPECT_EQ(shop().wc, 1);
        EXPECT_EQ(offers_shown(), 3);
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
