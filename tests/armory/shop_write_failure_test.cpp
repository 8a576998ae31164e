// A shop's command that the file refuses: reported through the one write notice with its
// cause, on screen at every failed press and in the log once for each run of failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "armory/shop_fixture.h"
#include "platform/ini.h"
#include "shared/globals.h"
#include "shared/write_notice.h"

namespace {

using shared::globals;

int log_lines(const std::string& log) {
    int n = 0;
    for (std::size_t at = 0; (at = log.find("linehold: progress not saved: ", at)) != std::string::npos; ++at) ++n;
    return n;
}

class ShopWriteFailureTest : public test_support::ShopFixture {
protected:
    void TearDown() override { platform::IniFile::set_fail_before_rename_for_testing(false); }
    static void fail_writes(bool fail) { platform::IniFile::set_fail_before_rename_for_testing(fail); }
    // The armour shop with its first stock standing and money for all of it.
    void armour_shop() {
        career("", 1e6, 10);
        set_save("init", "fts2", 1);
        open("room2");
    }
    int notices() { return world().count<shared::obj_write_notice>(); }
    std::string notice_why() { return world().find<shared::obj_write_notice>()->why; }
};

TEST_F(ShopWriteFailureTest, AFailedPurchaseIsLoggedWhenItHappensOncePerRunAndShownAtEveryPress) {
    armour_shop();
    select_offer(1);
    const std::string before = test_support::file_text(save_path());
    fail_writes(true);
    ::testing::internal::CaptureStderr();
    press_buy();
    const std::string first = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log_lines(first), 1) << first;
    EXPECT_NE(first.find("save.ini: cannot be written (Input/output error)"), std::string::npos) << first;
    ASSERT_EQ(notices(), 1);
    EXPECT_EQ(notice_why(), "save.ini: cannot be written (Input/output error)");
    EXPECT_TRUE(shows(std::string(shared::write_notice_text)));
    EXPECT_TRUE(shows(notice_why()));

    // The notice has faded; the next press that fails brings it back, without a second line.
    step(shared::write_notice_frames);
    EXPECT_EQ(notices(), 0);
    ::testing::internal::CaptureStderr();
    press_buy();
    EXPECT_EQ(log_lines(::testing::internal::GetCapturedStderr()), 0);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(test_support::file_text(save_path()), before);
    EXPECT_EQ(globals().pl_dol, 1e6);

    // A write that holds ends the run: the next failure is logged again.
    fail_writes(false);
    press_buy();
    EXPECT_EQ(saved("armor2", "fill"), 1);
    EXPECT_FALSE(globals().write_failing);
    select_offer(2);
    fail_writes(true);
    ::testing::internal::CaptureStderr();
    press_buy();
    EXPECT_EQ(log_lines(::testing::internal::GetCapturedStderr()), 1);
}

// A save the store refuses to replace: the shop's opening writes (the starter kit) fail, and
// the notice shows with the screen, not only in the log. What stands there is left as it was.
TEST_F(ShopWriteFailureTest, ASaveThatCannotBeWrittenIsShownWhenTheShopOpens) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* cause;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "save.ini: not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "save.ini: not a regular file"},
        {"too large",
         [](const fs::path& p) {
             std::ofstream(p) << "[init]\npl_dol=5\n[pad]\n" << std::string(platform::IniFile::max_file_bytes, 'x');
         },
         "save.ini: too large to be a save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        globals().write_failing = false;
        fs::remove_all(save_path());
        c.make(save_path());
        const auto type = fs::symlink_status(save_path()).type();
        const std::string before = type == fs::file_type::regular ? test_support::file_text(save_path()) : "";
        ::testing::internal::CaptureStderr();
        open("room1");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log_lines(log), 1) << log;
        EXPECT_NE(log.find(c.cause), std::string::npos) << log;
        ASSERT_EQ(notices(), 1);
        EXPECT_EQ(notice_why(), c.cause);
        EXPECT_TRUE(shows(std::string(shared::write_notice_text)));
        EXPECT_EQ(fs::symlink_status(save_path()).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(test_support::file_text(save_path()), before);
        }
    }
}

}  // namespace
