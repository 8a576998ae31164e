// The weapon shop's ammunition panel: its rows, prices and writes, the sticky press, the
// handle's slide and blocking, and what a mission then makes of the rounds bought.
#include <gtest/gtest.h>

#include "armory/character.h"
#include "armory/supply.h"
#include "armory/weapon_shop.h"
#include "mission/main.h"
#include "shared/globals.h"
#include "shop_fixture.h"

namespace {

using shared::globals;
using K = platform::PointerKind;

class AmmoPanelTest : public test_support::ShopFixture {
protected:
    armory::pop_but& handle() { return *world().find<armory::pop_but>(); }
    armory::pop_ammo& panel() { return *world().find<armory::pop_ammo>(); }
    template <class T>
    T& row(int t) {
        T* found = nullptr;
        world().each<T>([&](T& b) {
            if (b.no == t) found = &b;
        });
        return *found;
    }
    armory::ammo_upg& upg(int t) { return row<armory::ammo_upg>(t); }
    armory::ammo_buy& buy_row(int t) { return row<armory::ammo_buy>(t); }
    void touch(K kind, double x, double y) {
        world().push_pointer({kind, x, y});
        step();
    }
    // Slides the panel out and waits for it to settle.
    void slide_out() {
        tap(handle().x, handle().y);
        step(armory::pop_handle::slide_frames);
    }
    void press_row(const platform::Instance& b) { tap(b.x, b.y); }
};

TEST_F(AmmoPanelTest, ANewGamesPistolRowAndItsCapacityUpgrade) {
    start("room1");
    step();
    slide_out();
    EXPECT_TRUE(shows("150/150"));
    EXPECT_TRUE(shows("FULL"));
    EXPECT_TRUE(shows("+30 / 500$"));
    EXPECT_TRUE(shows("0/90"));
    EXPECT_TRUE(shows("Buy 18"));
    EXPECT_TRUE(shows("22$"));  // 16 + 6 × level 1

    // A press on a full row is not taken.
    press_row(buy_row(0));
    EXPECT_EQ(buy_row(0).glow, 0);

    const auto writes = writes_of([&] { press_row(upg(0)); });
    EXPECT_EQ(writes, (std::vector<std::string>{"ammo/lv0", "init/pl_dol"}));
    EXPECT_EQ(saved("ammo", "lv0"), 1);
    EXPECT_EQ(saved("init", "pl_dol"), 1000);
    EXPECT_EQ(globals().pl_dol, 1000);
    EXPECT_EQ(panel().ammo_max[0], 180);
    EXPECT_EQ(plays_of(snd::snd_buy), 1);
    EXPECT_TRUE(shows("150/180"));
    EXPECT_TRUE(shows("+30 / 900$"));
    EXPECT_TRUE(shows("Buy 30"));
}

TEST_F(AmmoPanelTest, CapacityPricesRunToMaxAtLevelTen) {
    const std::vector<double> prices = {500, 900, 1620, 2916, 5249, 9448, 17006, 30611, 55100, 99180};
    for (int level = 0; level < 10; ++level) EXPECT_EQ(armory::capacity_price(level), prices[static_cast<std::size_t>(level)]);

    career("[ammo]\nlv0=9\n", 200000);
    open("room1");
    slide_out();
    EXPECT_TRUE(shows("+30 / 99180$"));
    press_row(upg(0));
    EXPECT_EQ(upg(0).lvl, 10);
    EXPECT_EQ(panel().ammo_max[0], 450);
    EXPECT_TRUE(shows("MAX"));
    EXPECT_FALSE(shows("+30 / 99180$"));
    // At the top a press is not taken and nothing more is spent.
    press_row(upg(0));
    EXPECT_EQ(upg(0).glow, 0);
    EXPECT_EQ(globals().pl_dol, 200000 - 99180);
    EXPECT_EQ(saved("ammo", "lv0"), 10);
}

TEST_F(AmmoPanelTest, PurchasesFillToTheCapacityForTheFullPriceAndNeverPastWhatIsPaid) {
    career("[ammon]\nlv0=140\nlv6=70\n[ammo]\nlv6=1\n", 1000);
    open("room1");
    slide_out();
    press_row(buy_row(0));
    EXPECT_EQ(panel().ammo[0], 150);
    EXPECT_EQ(saved("ammon", "lv0"), 150);
    EXPECT_EQ(globals().pl_dol, 978);
    EXPECT_EQ(plays_of(snd::snd_ammo_buy), 1);

    // Rounds above the capacity, written elsewhere: counted, no label, no press taken.
    EXPECT_TRUE(shows("70/48"));
    press_row(buy_row(6));
    EXPECT_EQ(buy_row(6).glow, 0);
    EXPECT_EQ(saved("ammon", "lv6"), 70);

    // Too few dollars: the release does nothing and shows nothing.
    set_save("init", "pl_dol", 21);
    globals().pl_dol = 21;
    press_row(buy_row(1));
    EXPECT_EQ(panel().ammo[1], 0);
    EXPECT_EQ(buy_row(1).glow, 0);
    EXPECT_EQ(saved("init", "pl_dol"), 21);
    EXPECT_EQ(plays_of(snd::snd_ammo_buy), 1);
}

TEST_F(AmmoPanelTest, AnAcceptedPressHoldsUntilTheNextReleaseOverTheButton) {
    start("room1");
    step();
    slide_out();
    auto& b = buy_row(2);
    touch(K::press, b.x, b.y);
    EXPECT_EQ(b.glow, 1);
    EXPECT_EQ(b.held, 1);
    touch(K::move, 360, 200);
    touch(K::release, 360, 200);
    EXPECT_EQ(b.glow, 1);  // still accepted
    EXPECT_EQ(b.held, 0);  // but no longer shown pressed
    EXPECT_EQ(panel().ammo[2], 0);
    // A release over it, from a press that began elsewhere, buys.
    touch(K::press, 360, 200);
    touch(K::move, b.x, b.y);
    touch(K::release, b.x, b.y);
    EXPECT_EQ(panel().ammo[2], 60);
    EXPECT_EQ(b.glow, 0);
}

TEST_F(AmmoPanelTest, TheHandleBlocksTheCommandButtonsFromThePressOutUntilFiftySixFramesAfterThePressBack) {
    start("room1");
    step();
    const double in_x = handle().x;
    EXPECT_EQ(handle().en, 1);
    tap(handle().x, handle().y);
    EXPECT_EQ(handle().en, 0);
    for (const shared::control* c : {static_cast<shared::control*>(&buy()), static_cast<shared::control*>(&sell()),
                                     static_cast<shared::control*>(&info())})
        EXPECT_EQ(c->cl_chc, 0);
    // A second press while it slides is ignored; the slide completes.
    step(10);
    tap(handle().x, handle().y);
    step(armory::pop_handle::slide_frames - 11);
    EXPECT_EQ(handle().en, 2);
    EXPECT_EQ(panel().x, handle().x + 90);
    EXPECT_LT(handle().x, in_x);
    // The owned slots still select while it is out; the blocked buttons take no press.
    press_buy();
    EXPECT_EQ(saved("weapon1", "lvl", 0), 0);

    tap(handle().x, handle().y);  // frame N
    step(armory::pop_handle::slide_frames - 1);  // N + 55
    EXPECT_EQ(buy().cl_chc, 0);
    step();  // N + 56
    EXPECT_EQ(handle().en, 1);
    EXPECT_EQ(buy().cl_chc, 1);
    EXPECT_EQ(info().cl_chc, 1);
    EXPECT_DOUBLE_EQ(handle().x, in_x);
    EXPECT_EQ(plays_of(snd::snd_popup), 2);
}

// A purchase on the panel that leaves too little for the offer the buy button promised:
// the button is disabled then, and a press after the panel is back in buys nothing.
TEST_F(AmmoPanelTest, DollarsSpentOnThePanelNeverLetTheBuyButtonGoBelowZero) {
    start("room1");
    step();
    const double price = shop().offer(1)->it_price;
    globals().pl_dol = price;
    set_save("init", "pl_dol", price);
    select_offer(1);
    ASSERT_EQ(buy().en, 1);
    slide_out();
    press_row(buy_row(1));
    EXPECT_EQ(globals().pl_dol, price - 22);
    EXPECT_EQ(buy().en, 0);
    tap(handle().x, handle().y);
    step(armory::pop_handle::slide_frames);
    press_buy();
    EXPECT_EQ(saved("init", "pl_dol"), price - 22);
    EXPECT_GE(globals().pl_dol, 0);
    EXPECT_EQ(saved("init", "wc"), 1);

    // Even with the button enabled by hand, the command tests the dollars again.
    buy().enable();
    press_buy();
    EXPECT_EQ(saved("init", "wc"), 1);
    EXPECT_GE(saved("init", "pl_dol"), 0);
}

// Capacity bought here is the capacity the mission keeps: both read one table.
TEST_F(AmmoPanelTest, AMissionHonoursTheCapacityEveryRowShows) {
    career("[ammo]\nlv0=2\nlv1=1\nlv2=3\nlv3=4\nlv4=5\nlv5=6\nlv6=7\nlv7=10\n", 1000);
    open("room1");
    std::array<double, 8> shown = panel().ammo_max;
    EXPECT_EQ(shown[6], 40 + 8 * 7);
    world().goto_room("room101");
    step();
    const auto* m = world().find<mission::main>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ammo_max, shown);
}

}  // namespace

namespace {

class GrenadePanelTest : public test_support::ShopFixture {
protected:
    armory::pop_but2& handle() { return *world().find<armory::pop_but2>(); }
    armory::pop_gre& panel() { return *world().find<armory::pop_gre>(); }
    armory::gre_upg& upg() { return *world().find<armory::gre_upg>(); }
    armory::gre_buy& buy_row() { return *world().find<armory::gre_buy>(); }
    void slide_out() {
        tap(handle().x, handle().y);
        step(armory::pop_handle::slide_frames);
    }
};

TEST_F(GrenadePanelTest, ANewGameAndTheCapacityPriceThatStaysAfterReentering) {
    start("room1");
    step();
    world().goto_room("room4");
    step();
    slide_out();
    EXPECT_TRUE(shows("3/3"));
    EXPECT_TRUE(shows("FULL"));
    EXPECT_TRUE(shows("+1 / 500$"));
    EXPECT_EQ(buy().cl_chc, 0);  // the grenade shop's buttons are blocked too
    tap(upg().x, upg().y);
    EXPECT_EQ(saved("ammo", "lv8"), 1);
    EXPECT_EQ(globals().pl_dol, 1000);
    EXPECT_TRUE(shows("3/4"));
    EXPECT_TRUE(shows("+1 / 900$"));
    tap(buy_row().x, buy_row().y);
    EXPECT_EQ(saved("ammon", "lv8"), 4);
    EXPECT_EQ(globals().pl_dol, 900);  // 75 + 25 × level 1
    EXPECT_TRUE(shows("FULL"));

    world().goto_room("room4");
    step();
    EXPECT_EQ(upg().cost, 900);
}

TEST_F(GrenadePanelTest, PricesByLevelAndTheTopOfTheCapacity) {
    career("[init]\npl_level=10\n[ammo]\nlv8=6\n[ammon]\nlv8=9\n", 5000);
    open("room4");
    EXPECT_EQ(buy_row().cost, 325);
    slide_out();
    EXPECT_TRUE(shows("9/9"));
    EXPECT_TRUE(shows("MAX"));
    EXPECT_TRUE(shows("FULL"));
    for (const platform::Instance* b : {static_cast<platform::Instance*>(&upg()), static_cast<platform::Instance*>(&buy_row())})
        tap(b->x, b->y);
    EXPECT_EQ(globals().pl_dol, 5000);
    EXPECT_EQ(saved("ammon", "lv8"), 9);

    // Grenades above the capacity, written elsewhere: counted, no label.
    career("[ammo]\nlv8=0\n[ammon]\nlv8=7\n", 5000);
    open("room4");
    EXPECT_TRUE(shows("7/3"));
    EXPECT_FALSE(shows("FULL"));
    EXPECT_FALSE(shows("Buy 1"));
}

}  // namespace

namespace {

class StimpackTest : public test_support::ShopFixture {
protected:
    armory::pop_but3& handle() { return *world().find<armory::pop_but3>(); }
    armory::sti_buy& buy_stim() { return *world().find<armory::sti_buy>(); }
    void slide_out() {
        tap(handle().x, handle().y);
        step(armory::pop_handle::slide_frames);
    }
};

TEST_F(StimpackTest, ExactlyFiveCrystalsBuyOneAndWriteTheCountFirst) {
    start("room1");
    step();
    world().goto_room("room5");
    step();
    slide_out();
    EXPECT_TRUE(shows("Stimpacks: 1"));
    EXPECT_TRUE(shows("5 Crys."));
    globals().pl_cry = 5;
    const auto writes = writes_of([&] { tap(buy_stim().x, buy_stim().y); });
    EXPECT_EQ(writes, (std::vector<std::string>{"stimpack/no", "init/pl_cry"}));
    EXPECT_EQ(globals().pl_cry, 0);
    EXPECT_EQ(globals().stimpack, 2);
    EXPECT_EQ(saved("stimpack", "no"), 2);
    EXPECT_EQ(saved("init", "pl_cry"), 0);
    EXPECT_EQ(plays_of(snd::snd_ammo_buy), 1);
    EXPECT_TRUE(shows("Stimpacks: 2"));

    // Too few crystals: nothing changes, nothing plays, and the button stays live.
    globals().pl_cry = 4;
    tap(buy_stim().x, buy_stim().y);
    EXPECT_EQ(globals().stimpack, 2);
    EXPECT_EQ(saved("stimpack", "no"), 2);
    EXPECT_EQ(plays_of(snd::snd_ammo_buy), 1);
    EXPECT_EQ(buy_stim().en, 1);
    EXPECT_EQ(buy_stim().glow, 0);
}

TEST_F(StimpackTest, ThePanelBlocksTheBuyAndInfoButtonsButNotTheSkillTiles) {
    start("room1");
    step();
    world().goto_room("room5");
    step();
    tap(handle().x, handle().y);
    EXPECT_EQ(world().find<armory::buy_but5>()->cl_chc, 0);
    EXPECT_EQ(world().find<armory::obj_qm5>()->cl_chc, 0);
    world().each<armory::chr_but>([](armory::chr_but& tile) { EXPECT_EQ(tile.cl_chc, 1); });
    step(armory::pop_handle::slide_frames);
    tap(handle().x, handle().y);
    step(armory::pop_handle::slide_frames);
    EXPECT_EQ(world().find<armory::buy_but5>()->cl_chc, 1);
    EXPECT_EQ(world().find<armory::obj_qm5>()->cl_chc, 1);
}

}  // namespace
