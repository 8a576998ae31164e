// The weapon shop's restock: free restocks, then crystals, then nothing; what it replaces.
#include <gtest/gtest.h>

#include "armory/restock.h"
#include "armory/weapon_shop.h"
#include "assets/assets.h"
#include "platform/headless/recording_canvas.h"
#include "shared/globals.h"
#include "support/mission_fixture.h"

namespace {

using armory::layout::restock_x;
using armory::layout::restock_y;

class RestockTest : public test_support::MissionFixture {
protected:
    void open_shop() {
        start("room1");
        step();
    }
    void press(double x, double y) {
        world().push_pointer({platform::PointerKind::press, x, y});
        step();
    }
    void release(double x, double y) {
        world().push_pointer({platform::PointerKind::release, x, y});
        step();
    }
    void restock() {
        press(restock_x, restock_y);
        release(restock_x, restock_y);
    }
    int offers() { return world().count<armory::sh_w1>(); }
    // What the button draws over its picture: the green count, or "crystal" for the picture
    // that says the next restock costs one.
    std::string badge() {
        platform::RecordingCanvas rec;
        world().step(rec);
        std::string shown;
        for (const auto& op : rec.ops()) {
            if (op.x != restock_x || op.y != restock_y) continue;
            if (op.kind == platform::DrawKind::text && op.style.colour == platform::c_green) shown += op.text;
            if (op.kind == platform::DrawKind::sprite && op.sprite == spr::spr_crystal) shown += "crystal";
        }
        return shown;
    }
    std::vector<double> prices() {
        std::vector<double> p;
        for (int n = 1; n <= 3; ++n) p.push_back(saved("weapons" + std::to_string(n), "sell"));
        return p;
    }
};

TEST_F(RestockTest, ThreeFreeRestocksThenACrystal) {
    open_shop();
    for (double left : {2.0, 1.0, 0.0}) {
        EXPECT_EQ(badge(), std::to_string(static_cast<int>(left) + 1));
        const auto before = prices();
        restock();
        EXPECT_EQ(saved("init", "srr"), left);
        EXPECT_NE(prices(), before);
        EXPECT_EQ(saved("init", "pl_cry", -1), -1);  // crystals untouched
    }
    EXPECT_EQ(badge(), "crystal");
    restock();
    EXPECT_EQ(saved("init", "pl_cry"), 9);
    EXPECT_EQ(shared::globals().pl_cry, 9);
    EXPECT_EQ(plays_of(snd::snd_shp_refresh), 4);
    // Every restock replaced the three offers: still exactly three on the screen.
    EXPECT_EQ(offers(), 3);
}

TEST_F(RestockTest, NothingIsChargedThatCannotBePaid) {
    struct Case {
        double srr, crystals;
        double srr_after, crystals_after;
        bool restocked;
        const char* badge;  // before the restock
    };
    const Case cases[] = {
        {0, 1, 0, 0, true, "crystal"},        // the last crystal
        {0, 0, 0, 0, false, "crystal"},       // nothing to pay with
        {0, 0.5, 0, 0.5, false, "crystal"},   // no whole crystal
        {-2, 0, -2, 0, false, "crystal"},     // an edited negative count is no free restock
        {-2, 3, -2, 2, true, "crystal"},      // ... and the crystal pays
        {0.5, 0, 0.5, 0, false, "crystal"},   // nor is an edited half of one
        {0.5, 2, 0.5, 1, true, "crystal"},    // ... and the crystal pays
        {1.5, 0, 0.5, 0, true, "1"},          // one whole free restock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.srr) + " restocks, " + std::to_string(c.crystals) + " crystals");
        write_save("[init]\nfts1=1\n");
        set_save("init", "srr", c.srr);
        set_save("init", "pl_cry", c.crystals);
        open_shop();
        EXPECT_EQ(badge(), c.badge);
        const auto before = prices();
        const int sounds = plays_of(snd::snd_shp_refresh);
        restock();
        EXPECT_EQ(saved("init", "srr"), c.srr_after);
        EXPECT_EQ(saved("init", "pl_cry"), c.crystals_after);
        EXPECT_EQ(prices() != before, c.restocked);
        EXPECT_EQ(plays_of(snd::snd_shp_refresh) - sounds, c.restocked ? 1 : 0);
        EXPECT_EQ(offers(), 3);
    }
}

TEST_F(RestockTest, ARestockEndsTheSelectionAndRefillsABoughtOffer) {
    write_save(test_support::starter_save);
    set_save("init", "pl_dol", 100000);
    open_shop();
    press(armory::layout::offer_x[0], armory::layout::offer_y[0]);
    release(armory::layout::offer_x[0], armory::layout::offer_y[0]);
    press(armory::layout::buy_x, armory::layout::buy_y);
    release(armory::layout::buy_x, armory::layout::buy_y);
    ASSERT_EQ(saved("weapons1", "fill"), 0);
    restock();
    EXPECT_EQ(saved("weapons1", "fill"), 1);
    EXPECT_EQ(offers(), 3);
    const auto& shop = *world().find<armory::item_main1>();
    EXPECT_EQ(shop.sel, 0);
    world().each<armory::shop_item>([](armory::shop_item& i) { EXPECT_EQ(i.sel, 0); });
    EXPECT_EQ(world().find<armory::buy_but>()->en, 0);
    EXPECT_EQ(world().find<armory::sell_but>()->en, 0);
    EXPECT_EQ(world().find<armory::obj_qm>()->en, 0);
}

TEST_F(RestockTest, AReleaseElsewhereDisarmsIt) {
    open_shop();
    press(restock_x, restock_y);
    release(10, 10);
    release(restock_x, restock_y);
    EXPECT_EQ(saved("init", "srr", 3), 3);
    // Sliding off and back keeps it armed.
    press(restock_x, restock_y);
    world().push_pointer({platform::PointerKind::move, 10, 10});
    step();
    release(restock_x, restock_y);
    EXPECT_EQ(saved("init", "srr"), 2);
}

}  // namespace
