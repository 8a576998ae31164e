// `tmp`, the hand-over to the mission: written whole, read back as written, and read as the
// mission takes it when the file is damaged.
#include "shared/hand_over.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "assets/assets.h"
#include "platform/file_writer.h"
#include "platform/ini.h"
#include "platform/world.h"
#include "support/mission_fixture.h"

namespace {

class HandOverTest : public ::testing::Test {
protected:
    void write(const char* text) { std::ofstream(folder.path() / "tmp.ini") << text; }
    std::string on_disk() {
        std::ifstream in(folder.path() / "tmp.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    double key(const char* section, const char* name) {
        return platform::IniFile::open(folder.path() / "tmp.ini").read_real(section, name, -1);
    }
    test_support::TempFolder folder;
    platform::World world{assets::tables(), folder.path()};
};

TEST_F(HandOverTest, ALoadoutHandOverReplacesTheFileAndNamesNoMissionUntilOneIsChosen) {
    write("[gen]\nchp=9\n[it]\nw1=5\n");
    shared::write_hand_over(world, {.weapon_slots = {2, 0, 5}, .arm = 3, .mod = 4, .gre = 2, .chp = 0});
    EXPECT_EQ(key("gen", "chp"), -1);
    EXPECT_EQ(key("it", "w2"), 0);
    shared::HandOver h = shared::read_hand_over(world);
    EXPECT_EQ(h.weapon_slots, (std::array<int, 3>{2, 0, 5}));
    EXPECT_EQ(h.arm, 3);
    EXPECT_EQ(h.mod, 4);
    EXPECT_EQ(h.gre, 2);
    EXPECT_EQ(h.chp, 1);  // none chosen reads as the first mission
    h.chp = 17;
    shared::write_hand_over(world, h);
    const shared::HandOver back = shared::read_hand_over(world);
    EXPECT_EQ(back.chp, 17);
    EXPECT_EQ(back.weapon_slots, h.weapon_slots);
    EXPECT_EQ(back.mod, 4);
}

TEST_F(HandOverTest, DamagedOrMissingValuesReadAsTheMissionTakesThem) {
    write("[it]\nw1=-3\nw2=9\nw3=nan\narm=0\nmod=2.5\n[gen]\nchp=99\n");
    const shared::HandOver h = shared::read_hand_over(world);
    EXPECT_EQ(h.weapon_slots, (std::array<int, 3>{0, 1, 1}));  // an unreadable number reads as its default
    EXPECT_EQ(h.arm, 1);
    EXPECT_EQ(h.mod, 2);
    EXPECT_EQ(h.gre, 1);  // missing
    EXPECT_EQ(h.chp, 1);
}

// Through a writer the hand-over costs the tap no wait for the disk: the next room reads the
// new file while it is still on its way, and what lands is what a write of its own gives.
TEST_F(HandOverTest, ThroughAWriterTheNextRoomReadsTheHandOverBeforeItLands) {
    write("[gen]\nchp=9\n[it]\nw1=5\n");
    const shared::HandOver given{.weapon_slots = {2, 0, 5}, .arm = 3, .mod = 4, .gre = 2, .chp = 7};
    shared::write_hand_over(world, given);
    const std::string direct = on_disk();
    write("[gen]\nchp=9\n[it]\nw1=5\n");

    platform::FileWriter writer;
    world.set_file_writer(&writer);
    writer.set_paused_for_testing(true);
    shared::write_hand_over(world, given);
    EXPECT_EQ(on_disk(), "[gen]\nchp=9\n[it]\nw1=5\n");
    const shared::HandOver seen = shared::read_hand_over(world);
    EXPECT_EQ(seen.weapon_slots, given.weapon_slots);
    EXPECT_EQ(seen.arm, 3);
    EXPECT_EQ(seen.chp, 7);
    writer.set_paused_for_testing(false);
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(on_disk(), direct);
    EXPECT_EQ(shared::read_hand_over(world).chp, 7);
    world.set_file_writer(nullptr);
}

}  // namespace
