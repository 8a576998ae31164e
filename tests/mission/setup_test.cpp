// Building a mission from `tmp` and `save`: mode, background, reserves, the player's derived
// values, the loadout and the ammunition autosave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "armory/shop_fixture.h"

#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/game_modes.h"
#include "mission/mission_objects.h"
#include "mission/player.h"
#include "mission/weapons/grenades.h"
#include "mission/weapons/bullet_guns.h"
#include "mission/weapons/weapon.h"
#include "support/mission_fixture.h"

namespace {

using mission::main;
using mission::player;
using mission::weapon;
using test_support::MissionFixture;
using test_support::starter_save;

// Most tests write the save and the tmp choices first, then start the mission and read what it
// built. Nothing written after the start changes the instances already made, so each case in a
// loop writes its files and starts again.
class SetupTest : public MissionFixture {
protected:
    main& the_main() { return *world().find<main>(); }
    player& the_player() { return *world().find<player>(); }
    // Gives null when slot j got no weapon, which several tests rely on; slots count from 0, while
    // the tmp keys w1 to w3 count from 1.
    weapon* wep(int j) { return the_main().weapon_at(j); }
    void start_mission(int chapter) {
        // The chapter reaches the mission only through tmp, so it has to be written before the
        // start.
        set_tmp("gen", "chp", chapter);
        start();
    }
};

TEST_F(SetupTest, MissionNumberChoosesModeFrameAndBackground) {
    struct Case {
        double chapter;
        int mode;            // mission mod 4
        const char* background;
        double frame_y;      // -1: no frame
        int read_as;
    };
    // The background is bg followed by the mission number mod 5, plus 1: 4 gives bg5, 5 gives bg1,
    // 48 gives bg4. Numbers below 1 or above 48 are read as mission 1, even one as large as 1e300.
    const Case cases[] = {
        {1, 1, "bg2", 0, 1},  {2, 2, "bg3", 11, 2}, {3, 3, "bg4", 0, 3},    {4, 0, "bg5", -1, 4},
        {5, 1, "bg1", 0, 5},  {48, 0, "bg4", -1, 48}, {0, 1, "bg2", 0, 1},  {49, 1, "bg2", 0, 1},
        {-7, 1, "bg2", 0, 1}, {1e300, 1, "bg2", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        write_save(starter_save);
        // Clears the choices of the case before, so only the chapter is set.
        write_tmp("");
        set_tmp("gen", "chp", c.chapter);
        start();
        EXPECT_EQ(the_main().chapter, c.read_as);
        EXPECT_EQ(world().background(), world().assets().sprite_by_name(c.background));
        auto* gm = world().get<mission::game_mode>(the_main().gm);
        ASSERT_NE(gm, nullptr);
        // Indexed by the mission number mod 4, which is why game_mode4 stands first: missions 4
        // and 48 leave a remainder of 0.
        const platform::ObjectType* expected[] = {&mission::game_mode4::object_type(), &mission::game_mode1::object_type(),
                                                  &mission::game_mode2::object_type(), &mission::game_mode3::object_type()};
        EXPECT_EQ(&gm->object(), expected[c.mode]);
        auto* frame = world().find<mission::hud_ust_orta>();
        if (c.frame_y < 0) {
            EXPECT_EQ(frame, nullptr);
        } else {
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->x, 318);
            EXPECT_EQ(frame->y, c.frame_y);
        }
    }
}

TEST_F(SetupTest, SiegeCastleIsTheFirstLivingEnemy) {
    write_save(starter_save);
    start_mission(2);
    auto* mode = world().get<mission::game_mode2>(the_main().gm);
    ASSERT_NE(mode, nullptr);
    auto* castle = world().get<enemies::cre_castle>(mode->castle);
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->x, 360);
    // The whole list is compared, so the castle must also be the only enemy alive right after the
    // start.
    EXPECT_EQ(the_main().lst_cre_alive, (platform::IdList{castle->id()}));
}

TEST_F(SetupTest, CapacitiesFollowTheirLevels) {
    // `ammo` holds the capacity levels and `ammon` the stored counts. The 999 is far above the
    // capacity of 450 and still comes in whole; the cap is applied when the autosave writes. In
    // `ammon`, lv8 is the number of grenades.
    write_save("[ammo]\nlv0=10\nlv7=0\nlv5=3\n[ammon]\nlv0=999\nlv8=4\n");
    start();
    EXPECT_EQ(the_main().ammo_max[0], 450);
    EXPECT_EQ(the_main().ammo_max[7], 25);
    EXPECT_EQ(the_main().ammo_max[5], 800);
    EXPECT_EQ(the_main().ammo[0], 999);  // the reserve is taken as stored
    EXPECT_EQ(the_player().grenade, 4);
}

TEST_F(SetupTest, GrenadeTypeByLevel) {
    struct Case {
        double lvl, dmg;
    };
    // Each level adds a tenth of the base damage: 135 × 1.3 is 175.5 at level 3. The radius does
    // not grow with the level.
    for (const Case c : {Case{0, 135}, Case{1, 148.5}, Case{2, 162}, Case{3, 175.5}}) {
        write_save(starter_save);
        set_save("gre2", "class", 5);
        set_save("gre2", "dmg", 135);
        set_save("gre2", "radius", 250);
        set_save("gre2", "lvl", c.lvl);
        // Points the mission at the gre2 record just written, not at slot 1.
        set_tmp("it", "gre", 2);
        start();
        auto* launcher = world().find<mission::wep_grenade_launcher>();
        EXPECT_NEAR(launcher->grenade_dmg, c.dmg, 1e-9);
        EXPECT_EQ(launcher->grenade_radius, 250);
        EXPECT_EQ(the_player().grenade_class, 5);
    }
}

TEST_F(SetupTest, MaximaFromArmourSkillsAndModule) {
    // Only health is raised here, from 100 to 147, and it starts full. Shield and energy come
    // through at the armour's own 25 and 100.
    write_save("[armor1]\nhp=100\nenergy=100\nshield=25\nenergy_reg=1\nshield_reg=1\nshen=2.5\nlvl=1\n"
               "[chr1]\nlvl=4\n[chip1]\nspc1=1\nspc1_mod=7\n");
    start();
    EXPECT_EQ(the_player().hp_max, 147);
    EXPECT_EQ(the_player().hp, 147);
    EXPECT_EQ(the_player().shield_max, 25);
    EXPECT_EQ(the_player().energy_max, 100);
    EXPECT_EQ(the_player().shield_rec, 1);
    EXPECT_EQ(the_player().energy_rec, 1);
}

TEST_F(SetupTest, DecimalProductsFloorExactly) {
    struct Case {
        const char* save;
        double hp_max, shield_max, energy_max;
    };
    // A value that the armour record lacks gives a maximum of 0. Products are cut down, not
    // rounded: 34.65 becomes 34 and not 35.
    const Case cases[] = {
        // 20 × 1.35 is 27 although the double product lands below it.
        {"[armor1]\nhp=20\nlvl=1\n[chr1]\nlvl=3\n", 27, 0, 0},
        {"[armor1]\nhp=100\nshield=30\nenergy=50\nlvl=3\n[chr3]\nlvl=2\n[chr8]\nlvl=1\n", 120, 36, 78},
        {"[armor1]\nhp=33\nlvl=0\n[chr1]\nlvl=1\n", 34, 0, 0},  // 34.65
    };
    for (const Case& c : cases) {
        write_save(c.save);
        start();
        EXPECT_EQ(the_player().hp_max, c.hp_max) << c.save;
        EXPECT_EQ(the_player().shield_max, c.shield_max) << c.save;
        EXPECT_EQ(the_player().energy_max, c.energy_max) << c.save;
    }
}

TEST_F(SetupTest, AnEmptyArmourGivesMaximaOfZero) {
    write_save("[weapon1]\nclass=1\nrpm=100\nreload=3\nmag=6\n");
    // There is no armor4 record in this save, so every value of the armour reads as 0.
    set_tmp("it", "arm", 4);
    start();
    EXPECT_EQ(the_player().hp_max, 0);
    EXPECT_EQ(the_player().shield_max, 0);
    EXPECT_EQ(the_player().energy_max, 0);
    // Nothing is checked afterwards: the steps let the zero maxima pass through the code that runs
    // each frame.
    step(5);
}

TEST_F(SetupTest, SlotsOutsideOneToFiveReadSlotOne) {
    // The armor5 record is there to tell the two possible readings apart: pulling 9 back to the
    // nearest slot would give 500, reading slot 1 gives 80.
    write_save("[armor1]\nhp=80\n[chip1]\nclass=3\n[gre1]\nclass=2\n[armor5]\nhp=500\n");
    write_tmp("[it]\narm=9\nmod=-1\ngre=0\n");
    start();
    EXPECT_EQ(the_main().tmp_arm, 1);
    EXPECT_EQ(the_player().hp_max, 80);
    EXPECT_EQ(the_player().mod_class, 3);
    EXPECT_EQ(the_player().grenade_class, 2);
}

TEST_F(SetupTest, SkillBoostAndModuleShapeRage) {
    struct Case {
        double skill_boost, module_rage;
        double cd, dur, reload_max, rpm_max;
        int heal;
    };
    // Each of the boost levels 1, 4, 6, 8 and 10 lowers the cooldown by a further 60 frames, so
    // level 10 gives 3600 - 5 × 60 = 3300. The module's 10 is a percentage: 3600 × 0.9 = 3240.
    const Case cases[] = {
        {0, 0, 3600, 300, 1.25, 1.25, 0},    {1, 0, 3540, 300, 1.25, 1.25, 0},
        {2, 0, 3540, 300, 1.25, 1.25, 1},    {4, 0, 3480, 360, 1.25, 1.25, 1},
        {6, 0, 3420, 360, 1.35, 1.25, 1},    {8, 0, 3360, 360, 1.35, 1.35, 1},
        {10, 0, 3300, 420, 1.35, 1.35, 1},   {0, 10, 3240, 300, 1.25, 1.25, 0},
    };
    for (const Case& c : cases) {
        write_save(starter_save);
        set_save("chr5", "lvl", c.skill_boost);
        // The special is present in every case; with a strength of 0 it must change nothing.
        set_save("chip1", "spc2", 10);
        set_save("chip1", "spc2_mod", c.module_rage);
        start();
        const player& p = the_player();
        SCOPED_TRACE(c.skill_boost);
        EXPECT_NEAR(p.rage_cd, c.cd, 1e-9);
        // The counter starts at the full cooldown, so RAGE is not at hand when the mission begins.
        EXPECT_EQ(p.rage_counter, p.rage_cd);
        EXPECT_EQ(p.rage_dur, c.dur);
        EXPECT_NEAR(p.rage_reload_max, c.reload_max, 1e-9);
        EXPECT_NEAR(p.rage_rpm_max, c.rpm_max, 1e-9);
        EXPECT_EQ(p.rage_heal, c.heal);
    }
}

TEST_F(SetupTest, ModuleSpecialsTakeTheHigherSlot) {
    write_save("[armor1]\nhp=100\nshield=10\nenergy=10\nshield_reg=2\nenergy_reg=3\n"
               "[chip1]\nspc1=4\nspc1_mod=5\nspc2=6\nspc2_mod=10\nspc3=4\nspc3_mod=9\nspc4=3\nspc4_mod=2\n");
    start();
    const player& p = the_player();
    // Special 4 sits in slots 1 and 3. The 9 of slot 3 counts, neither the 5 of slot 1 nor the sum
    // of 14, and it is added to the armour's 10.
    EXPECT_EQ(p.mod_shield, 9);
    EXPECT_EQ(p.shield_max, 19);
    EXPECT_NEAR(p.mod_rpm, 0.1, 1e-12);
    // The armour's 3 plus the module's 2; the shield's rate keeps the armour's value.
    EXPECT_EQ(p.energy_rec, 5);
    EXPECT_EQ(p.shield_rec, 2);
}

TEST_F(SetupTest, ArmourSpecials) {
    struct Case {
        int special;
        // A pointer to member lets one loop check a different field of the player in each case.
        double player::*field;
        double value;
    };
    const Case cases[] = {{2, &player::hp_1_reg, 0.01}, {3, &player::extra_bounty, 0.1},
                          {4, &player::extra_xp, 0.1},  {7, &player::dmr, 0.1}};
    for (const Case& c : cases) {
        write_save(starter_save);
        set_save("armor1", "spc1", c.special);
        start();
        EXPECT_EQ(the_player().*c.field, c.value) << c.special;
    }
}

TEST_F(SetupTest, StarterPistolWithStarterModule) {
    write_save(starter_save);
    write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
    start();
    weapon* w = wep(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->is<mission::wep_pistol>());
    EXPECT_EQ(w->x, 180);
    EXPECT_EQ(w->y, 1110);
    EXPECT_NEAR(w->dmg, 32.55, 1e-9);
    // In the weapon this is the number of frames between shots, not shots a minute: 3600 / 100 is
    // 36. The reload time is likewise held in frames, 3 seconds being 180.
    EXPECT_NEAR(w->rpm, 36, 1e-9);
    EXPECT_NEAR(w->accr, 12, 1e-9);
    EXPECT_NEAR(w->rec, 3, 1e-9);
    EXPECT_NEAR(w->reload, 180, 1e-9);
    EXPECT_EQ(w->magazine, 6);
    EXPECT_EQ(w->mg, 6);
    EXPECT_EQ(w->sel, 1);
    // The first magazine is filled from the reserve, so 6 of the 150 rounds are already gone.
    EXPECT_EQ(the_main().ammo[0], 144);
    EXPECT_EQ(wep(1), nullptr);
}

TEST_F(SetupTest, AMissingTmpReadsSlotOneEverywhere) {
    write_save(starter_save);
    start();
    for (int j = 0; j < 3; ++j) ASSERT_NE(wep(j), nullptr) << j;
    EXPECT_EQ(the_main().chapter, 1);
    EXPECT_EQ(the_main().ammo[0], 150 - 18);
    // The selection marks add up to 1, so exactly one of the three weapons is selected.
    EXPECT_EQ(wep(0)->sel + wep(1)->sel + wep(2)->sel, 1);
}

TEST_F(SetupTest, ClassBonusOnlyForTheModulesClass) {
    write_save(starter_save);
    set_save("weapon2", "class", 2);
    set_save("weapon2", "dmg", 100);
    set_save("weapon2", "rpm", 60);
    set_save("weapon2", "reload", 2);
    set_save("weapon2", "mag", 5);
    set_save("weapon2", "lvl", 3);
    set_save("chr2", "lvl", 2);
    write_tmp("[it]\nw1=2\nw2=0\nw3=0\n");
    start();
    weapon* w = wep(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->is<mission::wep_magnum>());
    // The bonuses are added up before they multiply: 100 × 1.6 is 160, whereas one after another
    // they would give 171.875.
    EXPECT_NEAR(w->dmg, 160, 1e-9);  // Damage Boost 0.1 + 0.25 + 0.25, no class bonus
    EXPECT_NEAR(w->accr, 0, 1e-9);
}

TEST_F(SetupTest, FirstPresentWeaponIsSelected) {
    write_save(starter_save);
    set_save("weapon2", "class", 3);
    set_save("weapon2", "rpm", 600);
    set_save("weapon2", "reload", 2);
    set_save("weapon2", "mag", 30);
    // The first slot is left empty, so the selection has to move on to the second.
    write_tmp("[it]\nw1=0\nw2=1\nw3=2\n");
    start();
    EXPECT_EQ(wep(0), nullptr);
    ASSERT_NE(wep(1), nullptr);
    EXPECT_EQ(wep(1)->x, 360);
    EXPECT_EQ(wep(1)->sel, 1);
    EXPECT_EQ(wep(2)->sel, 0);
    auto* lamp = world().get<mission::obj_wep_lamp>(the_main().wep_lamp[1]);
    EXPECT_EQ(lamp->sprite_index, spr::sprite292);
    EXPECT_EQ(world().get<mission::obj_wep_lamp>(the_main().wep_lamp[0])->sprite_index, spr::sprite293);
    std::vector<int> enabled;
    // The first slot holds no weapon and its instance is disabled; the other two are enabled
    // whether selected or not.
    world().each<mission::cark>([&](mission::cark& c) { enabled.push_back(c.en); });
    EXPECT_EQ(enabled, (std::vector<int>{0, 1, 1}));
}

TEST_F(SetupTest, UnusableRecordsMakeNoWeapon) {
    // Slot 3 was sold and emptied; slot 4 has no rate of fire; slot 5 has a magazine but no reload.
    write_save(std::string(starter_save) + "[weapon3]\nfill=0\n[weapon4]\nclass=2\nrpm=0\nreload=2\nmag=5\n"
                                           "[weapon5]\nclass=2\nrpm=60\nreload=0\nmag=5\n");
    // Two unusable records come first, so the selection must pass over both. A reload time of 0
    // rules a weapon out only together with a magazine: the Blaster in LevelEffectsAndSpecials has
    // neither and is made.
    write_tmp("[it]\nw1=3\nw2=4\nw3=1\n");
    start();
    EXPECT_EQ(wep(0), nullptr);
    EXPECT_EQ(wep(1), nullptr);
    ASSERT_NE(wep(2), nullptr);
    EXPECT_EQ(wep(2)->sel, 1);
    write_tmp("[it]\nw1=5\nw2=0\nw3=0\n");
    start();
    EXPECT_EQ(wep(0), nullptr);
    // A mission may begin with no weapon at all.
    EXPECT_EQ(world().count<weapon>(), 0);
}

TEST_F(SetupTest, MagazinesShareTheReserveFirstComeFirstServed) {
    struct Case {
        double reserve, first, second, left;
    };
    // With 8 rounds the first weapon takes its full 6 and the second the remaining 2; with 4 the
    // second gets none. A negative reserve fills nothing and is brought up to 0.
    for (const Case c : {Case{8, 6, 2, 0}, Case{4, 4, 0, 0}, Case{20, 6, 6, 8}, Case{-5, 0, 0, 0}}) {
        write_save(starter_save);
        set_save("ammon", "lv0", c.reserve);
        // Both slots name the same Pistol record, so both magazines draw on one kind of
        // ammunition.
        write_tmp("[it]\nw1=1\nw2=1\nw3=0\n");
        start();
        EXPECT_EQ(wep(0)->mg, c.first) << c.reserve;
        EXPECT_EQ(wep(1)->mg, c.second) << c.reserve;
        EXPECT_EQ(the_main().ammo[0], c.left) << c.reserve;
    }
}

TEST_F(SetupTest, LevelEffectsAndSpecials) {
    write_save(starter_save);
    // A level-3 Blaster " of Penetration" and a Pistol with two " of Force" specials.
    set_save("weapon2", "class", 5);
    set_save("weapon2", "rpm", 120);
    set_save("weapon2", "lvl", 3);
    set_save("weapon2", "spc1", 6);
    set_save("weapon3", "class", 1);
    set_save("weapon3", "rpm", 100);
    set_save("weapon3", "reload", 3);
    set_save("weapon3", "mag", 6);
    set_save("weapon3", "lvl", 2);
    set_save("weapon3", "spc1", 2);
    set_save("weapon3", "spc1_mod", 0.04);
    set_save("weapon3", "spc2", 2);
    set_save("weapon3", "spc2_mod", 0.1);
    write_tmp("[it]\nw1=2\nw2=3\nw3=0\n");
    start();
    weapon* blaster = wep(0);
    ASSERT_NE(blaster, nullptr);
    EXPECT_EQ(blaster->penetrate, 1);
    EXPECT_EQ(blaster->refund, 1);
    // A rate of 120 a minute is 30 frames between shots, and the level bonus divides that
    // interval.
    EXPECT_NEAR(blaster->rpm, 30 / 1.15, 1e-9);
    EXPECT_EQ(blaster->ammo_type, 8);
    weapon* pistol = wep(1);
    EXPECT_NEAR(pistol->reload, 180 / 1.1, 1e-9);
    // Of the two equal specials only the 0.1 counts; the 0.04 is neither added nor used. The two
    // sums are multiplied: 10 × 1.35 × 1.5 = 20.25.
    EXPECT_NEAR(pistol->kb, 10 * (1 + 0.1 + 0.25) * (1 + 0.25 + 0.25), 1e-9);
    EXPECT_EQ(pistol->assist, 0);
}

// The mission applies exactly the specials that the weapon shop's sheet shows: a second special
// without a first shows nowhere and does nothing.
class SpecialsTest : public test_support::ShopFixture {};

TEST_F(SpecialsTest, TheMissionAppliesTheSpecialsTheShopShows) {
    namespace ws = shared::weapon_special;
    struct Case {
        int spc1, spc2;
        int lines;  // "Special: " lines on the sheet
        double stun, ignite;
    };
    const Case cases[] = {
        {0, ws::fire, 0, 0, 0},         {ws::stun, 0, 1, 1, 0}, {ws::stun, ws::fire, 2, 1, 1},
        {99, ws::fire, 0, 0, 0},  // a first special outside the table is none
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spc1) + "/" + std::to_string(c.spc2));
        career("", 1500);
        set_save("weapon1", "spc1", c.spc1);
        set_save("weapon1", "spc2", c.spc2);
        // Both descriptions are written in every case, so a text alone, without a valid special,
        // must not bring up a line.
        edit_save("weapon1", "desc1", "first");
        edit_save("weapon1", "desc2", "second");
        open("room1");
        select_owned(1);
        const auto all = texts();
        // A rfind limited to position 0 asks whether the text begins with the prefix, without
        // searching the rest.
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& t) { return t.rfind("Special: ", 0) == 0; }),
                  c.lines);

        // The mission now starts from the same save that the shop has just shown, with that weapon
        // alone.
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        start();
        const weapon* w = world().find<main>()->weapon_at(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->stun, c.stun);
        EXPECT_EQ(w->ignite, c.ignite);
    }
}

class AutosaveTest : public SetupTest {};

TEST_F(AutosaveTest, WritesCarriedAmmunitionAtFrame400AndEvery200) {
    write_save(std::string(starter_save) + "[ammo]\nlv0=10\n");
    // What gets saved is the reserve plus the rounds in the magazines, so filling them at the
    // start leaves the total of 100 unchanged.
    set_save("ammon", "lv0", 100);
    start();
    EXPECT_EQ(the_main().ammo_max[0], 450);
    set_save("ammon", "lv0", 1);  // overwritten only by the autosave
    step(399);
    EXPECT_EQ(saved("ammon", "lv0"), 1);
    step(1);
    EXPECT_EQ(saved("ammon", "lv0"), 100);
    // Marks the file again; if the 1 is still there 199 steps later, nothing was written in
    // between.
    set_save("ammon", "lv0", 1);
    step(199);
    EXPECT_EQ(saved("ammon", "lv0"), 1);
    step(1);
    EXPECT_EQ(saved("ammon", "lv0"), 100);
}

TEST_F(AutosaveTest, CapsAtCapacityAndCountsEveryMagazineOfAKind) {
    struct Case {
        const char* tmp;
        double reserve, mg0, mg1;
        double expected;
    };
    // The total is capped and floored after adding: 148 + 6 is 154 and gives 150, -9 + 2 is -7 and
    // gives 0. A magazine is floored on its own first, so -2 takes nothing from the 3 beside it.
    const Case cases[] = {
        {"[it]\nw1=1\nw2=0\nw3=0\n", 40, 6, 0, 46},
        {"[it]\nw1=1\nw2=0\nw3=0\n", 148, 6, 0, 150},
        {"[it]\nw1=1\nw2=1\nw3=0\n", 40, 6, 6, 52},   // two Pistols: both magazines count
        {"[it]\nw1=1\nw2=1\nw3=0\n", 0, -2, 3, 3},    // a magazine below 0 counts as empty
        {"[it]\nw1=1\nw2=0\nw3=0\n", -9, 2, 0, 0},    // never below 0
    };
    for (const Case& c : cases) {
        write_save(starter_save);
        write_tmp(c.tmp);
        start();
        // Set after the start, which has already filled the magazines, and before the first
        // autosave at step 400.
        the_main().ammo[0] = c.reserve;
        wep(0)->mg = c.mg0;
        if (wep(1)) wep(1)->mg = c.mg1;
        step(400);
        EXPECT_EQ(saved("ammon", "lv0"), c.expected) << c.tmp << " " << c.reserve;
    }
}

TEST_F(AutosaveTest, TypeFiveWeaponsWriteTheirReserveAndTheBlasterNothing) {
    write_save(starter_save);
    set_save("weapon2", "class", 8);  // Laser, no magazine
    set_save("weapon2", "rpm", 600);
    set_save("weapon3", "class", 5);  // Blaster
    set_save("weapon3", "rpm", 120);
    set_save("ammon", "lv5", 700);
    set_save("ammon", "lv7", 3);
    write_tmp("[it]\nw1=2\nw2=3\nw3=0\n");
    start();
    step(400);
    // The Laser has no magazine, so its reserve alone is written, cut from 700 to the capacity of
    // 500.
    EXPECT_EQ(saved("ammon", "lv5"), 500);
    EXPECT_EQ(saved("ammon", "lv7"), 3);
    // The Blaster's ammunition type is 8, and lv8 is where the grenades are kept, so writing for
    // it would overwrite their count.
    EXPECT_EQ(saved("ammon", "lv8"), 3);
}

}  // namespace
