// Failed writes of `save`: reported once on screen and in the log, kept and retried where the
// writer cannot take its change back, dropped where it can.
#include <gtest/gtest.h>

#include <string>

#include "armory/shop_fixture.h"
#include "mission/banners_fixture.h"
#include "mission/main.h"
#include "platform/file_writer.h"
#include "platform/ini.h"
#include "shared/globals.h"
#include "shared/save_schema.h"
#include "shared/write_notice.h"

namespace {

using shared::globals;
using shared::obj_write_notice;

class WriteFailureTest : public test_support::OverlayFixture {
protected:
    void TearDown() override { platform::IniFile::set_fail_before_rename_for_testing(false); }
    static void fail_writes(bool fail) { platform::IniFile::set_fail_before_rename_for_testing(fail); }
    static int lines_of(const std::string& log) {
        int n = 0;
        for (std::size_t at = 0; (at = log.find("linehold: progress not saved:", at)) != std::string::npos; ++at) ++n;
        return n;
    }
    int notices() { return world().count<obj_write_notice>(); }
};

TEST_F(WriteFailureTest, AFailedAutosaveIsReportedOnceKeptAndStoredByTheNextWrite) {
    set_save("ammon", "lv0", 100);
    start_mission(1);
    set_save("ammon", "lv0", 1);  // the file as the failed writes must leave it
    fail_writes(true);
    ::testing::internal::CaptureStderr();
    step(400);
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(globals().write_failing);
    EXPECT_EQ(saved("ammon", "lv0"), 1);
    // What failed still reads as written, to the game.
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::ammo_carried_key(0)), 100);
    const auto& notice = *world().find<obj_write_notice>();
    EXPECT_NE(notice.why.find("save.ini"), std::string::npos) << notice.why;

    step(200);  // the second autosave fails too: no second report
    EXPECT_EQ(lines_of(::testing::internal::GetCapturedStderr()), 1);
    EXPECT_LE(notices(), 1);
    step(shared::write_notice_frames);
    EXPECT_EQ(notices(), 0);

    fail_writes(false);
    step(200);
    EXPECT_EQ(saved("ammon", "lv0"), 100);
    EXPECT_FALSE(globals().write_failing);
    EXPECT_TRUE(globals().save_retry.empty());
}

TEST_F(WriteFailureTest, KeptWritesGoOutWithTheNextWriteOfAnyKeyAndReadsAloneWriteNothing) {
    start_mission(1);
    fail_writes(true);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_dol, 4321);
        EXPECT_FALSE(save.commit(world(), shared::Failure::retry));
    }
    fail_writes(false);
    const auto before = saved("init", "pl_dol");
    {
        const auto save = shared::SaveFile::open(world());  // read only
        EXPECT_EQ(save.get(shared::key::pl_dol), 4321);
    }
    EXPECT_EQ(saved("init", "pl_dol"), before);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_cry, 7);
        EXPECT_TRUE(save.commit(world(), shared::Failure::retry));
    }
    EXPECT_EQ(saved("init", "pl_dol"), 4321);
    EXPECT_EQ(saved("init", "pl_cry"), 7);

    // A writer that takes its change back keeps nothing.
    fail_writes(true);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_cry, 99);
        EXPECT_FALSE(save.commit(world(), shared::Failure::undo));
    }
    fail_writes(false);
    EXPECT_TRUE(globals().save_retry.empty());
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_cry), 7);
}

// The game writes through a background writer: what it could not write comes back with the
// cause, to the log line and to the notice's reason line, and the old file stands.
TEST_F(WriteFailureTest, AWritersFailureCarriesItsCauseToTheLogAndTheNotice) {
    start_mission(1);
    platform::FileWriter writer;
    world().set_file_writer(&writer);
    const std::string before = test_support::file_text(world().data_file(shared::save_file));
    const std::string cause = "save.ini: cannot be written (Input/output error)";
    fail_writes(true);
    ::testing::internal::CaptureStderr();
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_dol, 4321);
        EXPECT_TRUE(save.commit(world(), shared::Failure::retry));  // its fate is not known yet
    }
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(writer.error(world().data_file(shared::save_file)), cause);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_cry, 7);
        EXPECT_FALSE(save.commit(world(), shared::Failure::retry));
        EXPECT_EQ(save.error(), cause);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("linehold: progress not saved: " + cause + "\n"), std::string::npos) << log;
    ASSERT_EQ(notices(), 1);
    EXPECT_EQ(world().find<obj_write_notice>()->why, cause);
    EXPECT_EQ(test_support::file_text(world().data_file(shared::save_file)), before);
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 4321);

    EXPECT_FALSE(writer.flush());  // settled while the disk still fails
    fail_writes(false);
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(writer.error(world().data_file(shared::save_file)), "");
    EXPECT_EQ(saved("init", "pl_dol"), 4321);
    EXPECT_EQ(saved("init", "pl_cry"), 7);
    world().set_file_writer(nullptr);
}

}  // namespace
