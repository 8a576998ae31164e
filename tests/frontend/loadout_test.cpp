// The loadout: rows opened and locked in turn, weapon positions, one pick in the other rows,
// the hand-over written afresh, the back key, and records out of range.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "frontend/loadout.h"
#include "platform/file_writer.h"
#include "platform/ini.h"
#include "shared/hand_over.h"
#include "support/mission_fixture.h"

namespace {

using frontend::sel_main;
namespace layout = frontend::sel_layout;

// Builds one [weaponN] section of a save as ini text. Damage, rate and accuracy are fixed; class,
// rarity and level go in exactly as given, so a test can pass values outside the tables. The
// closing newline lets records be joined by plain concatenation.
std::string weapon_record(int slot, int cls, int rare, int lvl) {
    return "[weapon" + std::to_string(slot) + "]\nfill=1\nclass=" + std::to_string(cls) + "\ndmg=40\nrpm=100\nacc=5\n" +
           "rare=" + std::to_string(rare) + "\nlvl=" + std::to_string(lvl) + "\n";
}

// Drives the loadout screen through pointer events and frames. Rows are numbered from 1: weapons,
// armour, modules, grenades. Tiles within a row are numbered 1 to 5. A row must be open before its
// tiles can be tapped or looked up, and rows open one after another as the row above is locked.
class LoadoutTest : public test_support::MissionFixture {
protected:
    // The starter kit with weapons in all five slots and a second armour.
    void SetUp() override {
        // Weapons 2 to 5 get a class equal to their slot. Armour 3 is added without an armour 2,
        // which leaves the gap the armour test looks at. A test wanting other records calls
        // write_save again before open().
        std::string save = test_support::starter_save;
        for (int s = 2; s <= 5; ++s) save += weapon_record(s, s, 2, 1);
        save += "[armor3]\nfill=1\nclass=2\nrare=4\n";
        write_save(save);
    }
    // Enters the screen and waits for the weapon row.
    void open() {
        // The save has to be in place before this point. Waiting exactly row_delay frames is just
        // enough: one frame fewer and no weapon tile exists yet.
        start("room6");
        step(sel_main::row_delay);
    }
    sel_main& m() { return *world().find<sel_main>(); }
    static double tile_x(int k) { return layout::first_tile_x + layout::tile_step * (k - 1); }
    static double tile_y(int row) { return layout::panel_y[static_cast<std::size_t>(row)] + layout::tile_dy; }
    // Press and release go in separate frames, so each tap advances the world by two. Tests that
    // count frames up to a row's opening have to allow for that.
    void tap(double x, double y) {
        world().push_pointer({platform::PointerKind::press, x, y});
        step();
        world().push_pointer({platform::PointerKind::release, x, y});
        step();
    }
    void tap_tile(int row, int k) { tap(tile_x(k), tile_y(row)); }
    // Rows 1 to 3 have a lock placed relative to their panel, while row 4 is closed by the GO
    // button, which has a position of its own.
    void press_lock(int row) {
        const double x = row == 4 ? layout::go_x : layout::lock_x;
        const double y = row == 4 ? layout::go_y : layout::panel_y[static_cast<std::size_t>(row)] + layout::lock_dy;
        tap(x, y);
    }
    // Finds the tile by its number, not by creation order. The result is null when no tile of that
    // type has the number, as before the row opens.
    template <class T>
    T* tile(int k) {
        T* found = nullptr;
        world().each<T>([&](T& t) {
            if (t.no == k) found = &t;
        });
        return found;
    }
    // The result is dereferenced without a test, so ask only for a row whose lock already exists.
    frontend::sel_lock& lock(int row) {
        frontend::sel_lock* found = nullptr;
        world().each<frontend::sel_lock>([&](frontend::sel_lock& l) {
            if (static_cast<int>(l.row()) == row) found = &l;
        });
        return *found;
    }
    // Locks the weapon row and picks and locks the first tile of every later row.
    void finish_from_armour() {
        // At least one weapon must be picked by now, because a hidden lock ignores the press and
        // the armour row would never open.
        press_lock(1);
        for (int row = 2; row <= 4; ++row) {
            // The frame that locks a row already counts towards the delay of the next, so a full
            // row_delay here is one frame more than needed.
            step(sel_main::row_delay);
            tap_tile(row, 1);
            press_lock(row);
        }
        step();
    }
    // Reads the file from disk again on each call. A missing key gives -1, which keeps it apart
    // from an empty weapon position, stored as 0.
    double tmp(const char* section, const char* key) {
        return platform::IniFile::open(folder_.path() / "tmp.ini").read_real(section, key, -1);
    }
};

TEST_F(LoadoutTest, WeaponsTakeTheLowestFreePositionAndKeepTheirsWhenOthersLeave) {
    // The old values differ from what the picks will produce, so any leftover would show: w1 must
    // turn from 5 into 2, and chp must vanish.
    write_tmp("[it]\nw1=5\n[gen]\nchp=9\n");
    open();
    tap_tile(1, 2);
    tap_tile(1, 4);
    tap_tile(1, 5);
    // bos is indexed by position and holds tile numbers, with 0 for an empty position. Index 0 is
    // not a position, so tiles 2, 4 and 5 sit at 1, 2 and 3.
    EXPECT_EQ(m().bos, (std::array<int, 4>{0, 2, 4, 5}));
    tap_tile(1, 4);  // position 2 empties; the others stay
    EXPECT_EQ(m().bos, (std::array<int, 4>{0, 2, 0, 5}));
    tap_tile(1, 1);
    EXPECT_EQ(tile<frontend::wep_sel>(1)->sel_no, 2);
    // For weapons this is a real tally: tiles 2, 1 and 5 are picked.
    EXPECT_EQ(m().wsel_count, 3);
    finish_from_armour();
    EXPECT_EQ(world().room(), "room7");
    EXPECT_EQ(tmp("it", "w1"), 2);
    EXPECT_EQ(tmp("it", "w2"), 1);
    EXPECT_EQ(tmp("it", "w3"), 5);
    EXPECT_EQ(tmp("it", "arm"), 1);
    EXPECT_EQ(tmp("it", "mod"), 1);
    EXPECT_EQ(tmp("it", "gre"), 1);
    // Nothing of the earlier hand-over survives, its mission included.
    EXPECT_EQ(tmp("gen", "chp"), -1);
}

// As the game runs it, through the background writer: GO changes room without waiting for
// the hand-over to reach the disk, and mission select reads it while it is on its way.
TEST_F(LoadoutTest, GoThroughTheWriterLeavesAtOnceAndTheNextRoomReadsTheHandOver) {
    write_tmp("[it]\nw1=5\n[gen]\nchp=9\n");
    platform::FileWriter writer;
    open();
    world().set_file_writer(&writer);
    tap_tile(1, 2);
    writer.set_paused_for_testing(true);  // a disk that takes its time
    finish_from_armour();
    EXPECT_EQ(world().room(), "room7");
    EXPECT_EQ(tmp("gen", "chp"), 9);  // the old file, still whole
    const shared::HandOver h = shared::read_hand_over(world());
    // Read through the world, the hand-over is already the new one although tmp.ini still holds
    // the old. Had the read gone to the disk, the first weapon would be 5 and chp 9.
    EXPECT_EQ(h.weapon_slots, (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(h.chp, 1);  // none chosen yet
    writer.set_paused_for_testing(false);
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(tmp("it", "w1"), 2);
    EXPECT_EQ(tmp("gen", "chp"), -1);
    // The writer is local to this test while the world belongs to the fixture, so it is detached
    // before it is destroyed.
    world().set_file_writer(nullptr);
}

// Tile 3 takes position 1 and tile 1 takes position 2. Unpicking tile 3 does not move tile 1 up,
// so the file gets 0, 1, 0.
TEST_F(LoadoutTest, UnpickingTheFirstOfTwoLeavesItsPositionEmpty) {
    open();
    tap_tile(1, 3);
    tap_tile(1, 1);
    tap_tile(1, 3);
    finish_from_armour();
    EXPECT_EQ(tmp("it", "w1"), 0);
    EXPECT_EQ(tmp("it", "w2"), 1);
    EXPECT_EQ(tmp("it", "w3"), 0);
}

TEST_F(LoadoutTest, AFourthWeaponDoesNothingAndPlaysNothing) {
    open();
    for (int k = 1; k <= 3; ++k) tap_tile(1, k);
    // Counted after the three valid picks, so any sound from the fourth tap would raise one of the
    // totals.
    const int picks = plays_of(snd::snd_wep_sel), drops = plays_of(snd::snd_wep_des);
    tap_tile(1, 4);
    EXPECT_EQ(tile<frontend::wep_sel>(4)->sel, 0);
    EXPECT_EQ(m().wsel_count, 3);
    EXPECT_EQ(m().bos, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(plays_of(snd::snd_wep_sel), picks);
    EXPECT_EQ(plays_of(snd::snd_wep_des), drops);
}

TEST_F(LoadoutTest, OneArmourAtATimeAndAChangeNeedsAnUnpick) {
    open();
    tap_tile(1, 1);
    press_lock(1);
    step(sel_main::row_delay);
    tap_tile(2, 1);
    tap_tile(2, 3);
    // Despite its name, asel_count holds the number of the chosen tile: 1 here, and 3 once tile 3
    // replaces it.
    EXPECT_EQ(m().asel_count, 1);
    EXPECT_EQ(tile<frontend::arm_sel>(3)->sel, 0);
    tap_tile(2, 1);
    tap_tile(2, 3);
    EXPECT_EQ(m().asel_count, 3);
    // The empty slot between leaves a gap: its tile is neither filled nor live.
    EXPECT_EQ(tile<frontend::arm_sel>(2)->fill, 0);
    tap_tile(2, 2);
    EXPECT_EQ(m().asel_count, 3);
}

TEST_F(LoadoutTest, RowsOpenTwentyFramesAfterTheLockAboveAndLockedRowsStay) {
    start("room6");
    step(sel_main::row_delay - 1);
    EXPECT_EQ(world().count<frontend::wep_sel>(), 0);
    step();
    EXPECT_EQ(world().count<frontend::wep_sel>(), 5);
    // The lock shows with the first pick and hides with the last unpick; hidden it does nothing.
    tap_tile(1, 2);
    EXPECT_EQ(lock(1).en, 1);
    tap_tile(1, 2);
    EXPECT_EQ(lock(1).en, 0);
    press_lock(1);
    EXPECT_EQ(lock(1).locked, 0);
    tap_tile(1, 2);
    press_lock(1);  // frame L
    EXPECT_EQ(lock(1).locked, 1);
    EXPECT_EQ(world().count<frontend::obj_sel2>(), 1);
    // The release inside press_lock was frame L, which is the first of the delay. After row_delay
    // - 2 more frames the row is still closed, and the next one opens it.
    step(sel_main::row_delay - 2);
    EXPECT_EQ(world().count<frontend::arm_sel>(), 0);
    step();
    // A tile is made for each of the five slots, owned or not; only the tile's fill tells them
    // apart.
    EXPECT_EQ(world().count<frontend::arm_sel>(), 5);
    // A locked row no longer changes, unpicking included; a second press on its lock does nothing.
    tap_tile(1, 2);
    tap_tile(1, 3);
    EXPECT_EQ(m().bos, (std::array<int, 4>{0, 2, 0, 0}));
    const int locks = plays_of(snd::snd_lock);
    press_lock(1);
    EXPECT_EQ(plays_of(snd::snd_lock), locks);
    EXPECT_EQ(world().count<frontend::obj_sel2>(), 1);
}

TEST_F(LoadoutTest, ATileActsOnlyOnAReleaseAfterAPressOnIt) {
    open();
    const double x = tile_x(1), y = tile_y(1);
    world().push_pointer({platform::PointerKind::press, x, y});
    step();
    // Sliding off the tile gives up the press for good: coming back and releasing on the tile
    // picks nothing.
    world().push_pointer({platform::PointerKind::move, x, 700});
    step();
    world().push_pointer({platform::PointerKind::move, x, y});
    step();
    world().push_pointer({platform::PointerKind::release, x, y});
    step();
    EXPECT_EQ(m().wsel_count, 0);
    // The opposite case: the press starts off the tile, so a release on it does not count either.
    world().push_pointer({platform::PointerKind::press, x, 700});
    step();
    world().push_pointer({platform::PointerKind::release, x, y});
    step();
    EXPECT_EQ(m().wsel_count, 0);
}

TEST_F(LoadoutTest, TheBackKeyLeavesForTheShopAndTmpUnchanged) {
    // The text is compared whole at the end, so even rewriting the same values in another layout
    // would fail. The weapon locked and the armour picked before the back key must leave no trace.
    const std::string before = "[it]\nw1=4\nw2=0\nw3=0\narm=1\nmod=1\ngre=1\n[gen]\nchp=3\n";
    write_tmp(before);
    open();
    tap_tile(1, 1);
    press_lock(1);
    step(sel_main::row_delay);
    tap_tile(2, 1);
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room1");
    std::ifstream in(folder_.path() / "tmp.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST_F(LoadoutTest, RecordsOutOfRangeShowTheNearestPictureAndTint) {
    // Each value is pulled to the nearest end of its range: weapon class 99 to 13, rarity -3 to 1,
    // level 7 to 3; armour class -4 to 1, and rarity 40 to the tint of rarity 5. Grenade classes
    // 50 and -1 become 6 and 1.
    write_save(weapon_record(1, 99, -3, 7) + "[armor1]\nfill=1\nclass=-4\nrare=40\n[chip1]\nfill=1\nclass=50\nrare=1\n" +
               "[chip2]\nfill=1\nclass=3\nrare=0\n[gre1]\nfill=1\nclass=50\n[gre2]\nfill=1\nclass=-1\n");
    open();
    const auto* w = tile<frontend::wep_sel>(1);
    EXPECT_EQ(w->it_class, 13);
    EXPECT_EQ(w->it_rare, 1);
    EXPECT_EQ(w->it_lvl, 3);
    EXPECT_EQ(w->it_color, platform::c_silver);
    tap_tile(1, 1);
    press_lock(1);
    step(sel_main::row_delay);
    EXPECT_EQ(tile<frontend::arm_sel>(1)->it_class, 1);
    EXPECT_EQ(tile<frontend::arm_sel>(1)->it_color, platform::c_magenta);
    tap_tile(2, 1);
    press_lock(2);
    step(sel_main::row_delay);
    // A module of rarity 1: a silver tile with a white class icon.
    EXPECT_EQ(tile<frontend::mod_sel>(1)->it_class, 13);
    EXPECT_EQ(tile<frontend::mod_sel>(1)->it_color, platform::c_silver);
    EXPECT_EQ(tile<frontend::mod_sel>(1)->icon_color, platform::c_white);
    EXPECT_EQ(tile<frontend::mod_sel>(2)->icon_color, platform::c_white);
    tap_tile(3, 1);
    press_lock(3);
    step(sel_main::row_delay);
    EXPECT_EQ(tile<frontend::gre_sel>(1)->it_class, 6);
    EXPECT_EQ(tile<frontend::gre_sel>(1)->it_color, platform::c_red);
    EXPECT_EQ(tile<frontend::gre_sel>(2)->it_class, 1);
    EXPECT_EQ(tile<frontend::gre_sel>(2)->it_color, platform::c_silver);
    // Drawing them all, picked and not, stays within the tables.
    platform::NullCanvas canvas;
    tap_tile(4, 1);
    world().step(canvas);
}

TEST_F(LoadoutTest, TintsFollowRarityAndGrenadeClass) {
    std::string save = test_support::starter_save;
    for (int r = 1; r <= 5; ++r) save += "[chip" + std::to_string(r) + "]\nfill=1\nclass=2\nrare=" + std::to_string(r) + "\n";
    for (int c = 1; c <= 5; ++c) save += "[gre" + std::to_string(c) + "]\nfill=1\nclass=" + std::to_string(c) + "\n";
    write_save(save);
    open();
    tap_tile(1, 1);
    press_lock(1);
    step(sel_main::row_delay);
    tap_tile(2, 1);
    press_lock(2);
    step(sel_main::row_delay);
    const std::array<platform::Colour, 5> by_rarity = {platform::c_silver, platform::c_yellow, platform::c_red,
                                                       platform::c_orange, platform::c_magenta};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(tile<frontend::mod_sel>(k)->it_color, by_rarity[k - 1]) << k;
        // Tile and icon share the rarity's colour except at rarity 1, where the tile is silver and
        // the icon white.
        EXPECT_EQ(tile<frontend::mod_sel>(k)->icon_color, k == 1 ? platform::c_white : by_rarity[k - 1]) << k;
    }
    tap_tile(3, 1);
    press_lock(3);
    step(sel_main::row_delay);
    // Grenades are tinted by class on a scale of their own: magenta is the fifth rarity but the
    // fourth grenade class.
    const std::array<platform::Colour, 5> by_class = {platform::c_silver, platform::c_yellow, platform::c_orange,
                                                      platform::c_magenta, platform::c_cyan};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(tile<frontend::gre_sel>(k)->it_color, by_class[k - 1]) << k;
}

TEST_F(LoadoutTest, AFamilyWithNothingOwnedShowsNoLock) {
    std::string save = test_support::starter_save;
    // 13 is the length of the text searched for, so only the fill flag changes. If the starter
    // save lost that text, find would return npos and replace would throw.
    save.replace(save.find("[gre1]\nfill=1"), 13, "[gre1]\nfill=0");
    write_save(save);
    open();
    tap_tile(1, 1);
    press_lock(1);
    for (int row = 2; row <= 3; ++row) {
        step(sel_main::row_delay);
        tap_tile(row, 1);
        press_lock(row);
    }
    step(sel_main::row_delay);
    // Tapping an unfilled tile picks nothing, so GO stays hidden, the press on it is ignored and
    // the room does not change.
    tap_tile(4, 1);
    EXPECT_EQ(lock(4).en, 0);
    press_lock(4);
    EXPECT_EQ(world().room(), "room6");
}

}  // namespace
