// The schema of `save`: records read back as written, and reads held to their ranges.
#include <gtest/gtest.h>

#include <fstream>

#include "assets/assets.h"
#include "platform/world.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "support/mission_fixture.h"

namespace {

class SaveSchemaTest : public ::testing::Test {
protected:
    void write(const char* text) { std::ofstream(folder.path() / "save.ini") << text; }
    shared::SaveFile open() { return shared::SaveFile::open(world); }
    test_support::TempFolder folder;
    platform::World world{assets::tables(), folder.path()};
};

TEST_F(SaveSchemaTest, AWeaponRecordReadsBackAsWritten) {
    shared::WeaponRecord r = shared::starter_weapon();
    r.rec = 2.37;
    r.reload = 1.5;
    r.spc1 = 2;
    r.spc1_mod = 0.03;
    r.desc1 = "Increases Knockback by 32.50%";
    r.rare = 3;
    r.lvl = 2;
    {
        auto save = open();
        save.write(shared::weapon_section(2), r);
        ASSERT_TRUE(save.close());
    }
    const shared::WeaponRecord back = open().weapon(shared::weapon_section(2));
    EXPECT_EQ(back.fill, 1);
    EXPECT_EQ(back.cls, 1);
    EXPECT_EQ(back.rec, 2.37);
    EXPECT_EQ(back.reload, 1.5);
    EXPECT_EQ(back.spc1, 2);
    EXPECT_EQ(back.spc1_mod, 0.03);
    EXPECT_EQ(back.desc1, r.desc1);
    EXPECT_EQ(back.desc2, "");  // no second special: its text is never read
    EXPECT_EQ(back.rare, 3);
    EXPECT_EQ(back.lvl, 2);
}

TEST_F(SaveSchemaTest, ReadsAreHeldToTheirRanges) {
    write("[init]\npl_level=0\nwc=9\nac=-3\nboss_ach=40\nsrr=-2\n"
          "[weapon1]\nfill=1\nclass=77\nrare=0\nlvl=9\nspc1=12\nspc2=-1\ndmg=1e300\n"
          "[weapon2]\nfill=1\nclass=-5\nrare=8\nlvl=-2\nspc1=3\n"
          "[gre1]\nclass=9\nlvl=5\n[chip1]\nspc1=11\nspc2=10\nclass=20\n[stimpack]\nno=-4\n");
    const auto save = open();
    EXPECT_EQ(save.get(shared::key::pl_level), 1);
    EXPECT_EQ(save.get(shared::key::wc), 5);
    EXPECT_EQ(save.get(shared::key::ac), 1);
    EXPECT_EQ(save.get(shared::key::boss_ach), 10);
    EXPECT_EQ(save.get(shared::key::srr), -2);  // the restock refuses it itself
    EXPECT_EQ(save.get(shared::key::stimpack), 0);
    const auto w1 = save.weapon("weapon1"), w2 = save.weapon("weapon2");
    EXPECT_EQ(w1.cls, 13);
    EXPECT_EQ(w1.rare, 1);
    EXPECT_EQ(w1.lvl, 3);
    EXPECT_EQ(w1.spc1, 0);
    EXPECT_EQ(w1.spc2, 0);
    EXPECT_EQ(w1.dmg, 1e7);  // the damage range, narrower than the money limit
    EXPECT_EQ(w2.cls, 1);
    EXPECT_EQ(w2.rare, 5);
    EXPECT_EQ(w2.lvl, 0);
    EXPECT_EQ(w2.spc1, 3);
    EXPECT_EQ(save.weapon("weapon3").cls, 0);  // a missing record holds no weapon
    EXPECT_EQ(save.grenade("gre1").cls, 6);
    EXPECT_EQ(save.grenade("gre1").lvl, 3);
    const auto chip = save.chip("chip1");
    EXPECT_EQ(chip.spc[0], 0);
    EXPECT_EQ(chip.spc[1], 10);
    EXPECT_EQ(chip.cls, 13);
    EXPECT_EQ(chip.sell, 200);
}

TEST(XpCurve, TheTable) {
    EXPECT_EQ(shared::xp_next(1), 2000);
    EXPECT_EQ(shared::xp_next(4), 4096);
    EXPECT_EQ(shared::xp_next(50), 244012639);
}

}  // namespace
