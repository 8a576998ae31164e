// The schema of `save`: records read back as written, and reads held to their ranges.
#include <gtest/gtest.h>

#include <fstream>

#include "assets/assets.h"
#include "platform/world.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "support/mission_fixture.h"

namespace {

// The folder is declared before the world because the world is built on its path; destruction runs
// the other way, so the world is gone before the folder is deleted.
class SaveSchemaTest : public ::testing::Test {
protected:
    // Replaces the whole file. The stream is a temporary, so the text is flushed and closed before
    // the next statement opens the file.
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
        // Stops here on a failed write, since the checks below would otherwise read a file that
        // does not hold the record.
        ASSERT_TRUE(save.close());
    }
    // Opens the file anew, so the values come from what was stored and not from the handle that
    // wrote them.
    const shared::WeaponRecord back = open().weapon(shared::weapon_section(2));
    EXPECT_EQ(back.fill, 1);
    EXPECT_EQ(back.cls, 1);
    // Compared exactly: the stored text has to give back the same double, not one close to it.
    EXPECT_EQ(back.rec, 2.37);
    EXPECT_EQ(back.reload, 1.5);
    EXPECT_EQ(back.spc1, 2);
    EXPECT_EQ(back.spc1_mod, 0.03);
    EXPECT_EQ(back.desc1, r.desc1);
    EXPECT_EQ(back.desc2, "");  // no second special: its text is never read
    EXPECT_EQ(back.rare, 3);
    EXPECT_EQ(back.lvl, 2);
}

// Every field of every item record, with values away from the defaults and the starters, so
// that a field one side forgets cannot pass.
TEST_F(SaveSchemaTest, EveryItemRecordReadsBackAsWritten) {
    // The values must also lie inside the ranges that reads are held to, or the record would come
    // back changed: a weapon class above 13, for instance, reads as 13.
    shared::WeaponRecord weapon{.fill = 1, .cls = 9, .dmg = 77.5, .rpm = 41, .acc = 3.25, .rec = 1.5, .reload = 2.37,
                                .mag = 11, .spc1 = 3, .spc2 = 6, .spc1_mod = 0.2, .spc2_mod = 0.45,
                                .desc1 = "Stuns for 0.20 seconds", .desc2 = "Penetrates 45% of targets", .sell = 1234,
                                .rare = 4, .lvl = 2};
    shared::ArmorRecord armour{.fill = 1, .cls = 3, .hp = 180.5, .energy = 95, .energy_reg = 1.25, .shield = 40,
                               .shield_reg = 1.75, .shen = 3.5, .spc1 = 2, .spc1_mod = 1,
                               .desc1 = "Regenerate 1% hp/s", .sell = 420, .rare = 5, .lvl = 3};
    // The empty second slot between filled ones shows that each special keeps its own place and is
    // not moved up.
    shared::ChipRecord chip{.fill = 1, .cls = 12, .class_mod = 7, .class_txt = "+7% Electro Gun damage",
                            .spc = {2, 0, 7, 10}, .spc_mod = {12, 0, 5.5, 8},
                            .desc = {"12 Bonus Energy", "", "5.5% Accuracy", "8% RAGE cooldown"}, .sell = 333,
                            .rare = 3};
    shared::GrenadeRecord grenade{.fill = 1, .cls = 5, .dmg = 240.5, .radius = 260, .class_mod = 2.5,
                                  .desc1 = "Freezes for 2.5 seconds", .sell = 150, .lvl = 1};
    {
        auto save = open();
        // All four records go through one handle and one close. The section numbers leave the
        // first armour and the first chip unwritten for the checks at the end.
        save.write(shared::weapon_section(3), weapon);
        save.write(shared::armor_section(4), armour);
        save.write(shared::chip_section(2), chip);
        save.write(shared::gre_section(5), grenade);
        ASSERT_TRUE(save.close());
    }
    const auto save = open();
    EXPECT_TRUE(save.weapon(shared::weapon_section(3)) == weapon);
    EXPECT_TRUE(save.armor(shared::armor_section(4)) == armour);
    EXPECT_TRUE(save.chip(shared::chip_section(2)) == chip);
    EXPECT_TRUE(save.grenade(shared::gre_section(5)) == grenade);
    // A section never written reads as an empty record of its family.
    EXPECT_EQ(save.armor(shared::armor_section(1)).fill, 0);
    EXPECT_EQ(save.chip(shared::chip_section(1)).fill, 0);
}

TEST_F(SaveSchemaTest, ReadsAreHeldToTheirRanges) {
    // Most values lie outside their range, on both sides where a field has two limits to show:
    // weapon rarity 0 rises to 1 and 8 falls to 5, weapon level 9 falls to 3 and -2 rises to 0.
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
    // A special outside its range reads as 0, meaning none, and is not moved to the nearest valid
    // one: 12 and -1 both give 0.
    EXPECT_EQ(w1.spc1, 0);
    EXPECT_EQ(w1.spc2, 0);
    EXPECT_EQ(w1.dmg, 1e7);  // the damage range, narrower than the money limit
    // The section exists, so its class of -5 rises to 1; 0 is what a missing section gives.
    EXPECT_EQ(w2.cls, 1);
    EXPECT_EQ(w2.rare, 5);
    EXPECT_EQ(w2.lvl, 0);
    // Each field is judged by itself: this special is valid and stays, though class, rarity and
    // level beside it were all corrected.
    EXPECT_EQ(w2.spc1, 3);
    EXPECT_EQ(save.weapon("weapon3").cls, 0);  // a missing record holds no weapon
    EXPECT_EQ(save.grenade("gre1").cls, 6);
    EXPECT_EQ(save.grenade("gre1").lvl, 3);
    const auto chip = save.chip("chip1");
    EXPECT_EQ(chip.spc[0], 0);
    // 10 is still a valid chip special while the 11 in the slot before it is dropped, which fixes
    // the upper limit.
    EXPECT_EQ(chip.spc[1], 10);
    EXPECT_EQ(chip.cls, 13);
    // The section has no sell key, so this is the default price.
    EXPECT_EQ(chip.sell, 200);
}

TEST(XpCurve, TheTable) {
    EXPECT_EQ(shared::xp_next(1), 2000);
    // The fraction is cut from the full product, 2000 × 1.27³ = 4096.77. Multiplying the already
    // cut 3225 of level 3 by 1.27 would give 4095.
    EXPECT_EQ(shared::xp_next(4), 4096);
    EXPECT_EQ(shared::xp_next(50), 244012639);
}

}  // namespace
