// The background writer of `save`: order, the latest version winning, readers seeing what
// was last written, failures kept and reported, and SaveFile going through it.
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "support/mission_fixture.h"

namespace {

std::string on_disk(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fails every replace while it lives.
struct FailingWrites {
    FailingWrites() { platform::IniFile::set_fail_before_rename_for_testing(true); }
    ~FailingWrites() { platform::IniFile::set_fail_before_rename_for_testing(false); }
};

TEST(FileWriter, WritesTheLatestVersionOfEachFileAndReadersSeeItFirst) {
    test_support::TempFolder folder;
    const auto a = folder.path() / "a.ini", b = folder.path() / "b.ini";
    platform::FileWriter writer;
    for (int v = 1; v <= 50; ++v) {
        writer.write(a, "[s]\nv=" + std::to_string(v) + "\n");
        // Whatever the thread has done so far, a reader gets the version just handed over.
        const auto waiting = writer.pending(a);
        EXPECT_EQ(waiting ? waiting->joined() : on_disk(a), "[s]\nv=" + std::to_string(v) + "\n");
    }
    writer.write(b, "b");
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(on_disk(a), "[s]\nv=50\n");
    EXPECT_EQ(on_disk(b), "b");
    EXPECT_FALSE(writer.pending(a));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.ini.tmp"));
    EXPECT_EQ(writer.failures(), 0);
}

TEST(FileWriter, AFailedWriteStaysPendingIsReportedAndIsTriedAgain) {
    test_support::TempFolder folder;
    const auto a = folder.path() / "a.ini";
    std::ofstream(a) << "old";
    platform::FileWriter writer;
    {
        FailingWrites failing;
        writer.write(a, "new");
        EXPECT_FALSE(writer.flush());
        EXPECT_FALSE(writer.flush(a));
        EXPECT_EQ(on_disk(a), "old");  // the old file stands whole
        EXPECT_EQ(writer.pending(a), "new");
        EXPECT_GE(writer.failures(), 2);
    }
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(on_disk(a), "new");
    EXPECT_FALSE(writer.pending(a));

    // A version dropped after its failure leaves readers with the disk again.
    {
        FailingWrites failing;
        writer.write(a, "lost");
        EXPECT_FALSE(writer.flush(a));
        writer.discard(a);
    }
    EXPECT_FALSE(writer.pending(a));
    EXPECT_EQ(on_disk(a), "new");
}

class SaveThroughWriter : public test_support::MissionFixture {};

TEST_F(SaveThroughWriter, ReadsSeeTheLastWriteAndAFailedCloseLeavesTheFile) {
    start();
    platform::FileWriter writer;
    world().set_file_writer(&writer);
    const auto path = world().data_file(shared::save_file);
    shared::SaveFile::open(world()).set(shared::key::pl_dol, 1234);  // handed over at the end of the handler
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 1234);
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(platform::IniFile::open(path).read_real("init", "pl_dol", 0), 1234);

    {
        FailingWrites failing;
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_dol, 99);
        EXPECT_FALSE(save.close());
    }
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 1234);
    auto save = shared::SaveFile::open(world());
    save.set(shared::key::pl_dol, 77);
    EXPECT_TRUE(save.close());  // waits: on disk when it returns
    EXPECT_EQ(platform::IniFile::open(path).read_real("init", "pl_dol", 0), 77);
    world().set_file_writer(nullptr);
}

}  // namespace

namespace {

// With a writer, `save` is parsed once and kept for the run: each opening sees the last write
// at once, a refused change is taken out of it again, and an edit made on disk by another
// program meanwhile is not read back.
TEST_F(SaveThroughWriter, TheKeptSaveSeesEveryWriteAndTakesBackARefusedOne) {
    start();
    platform::FileWriter writer;
    world().set_file_writer(&writer);
    const auto path = world().data_file(shared::save_file);
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_dol, 1234);
        save.set(shared::key::pl_cry, 5);
        EXPECT_TRUE(save.commit(world(), shared::Failure::retry));
    }
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 1234);
    ASSERT_TRUE(writer.flush());
    {
        auto other = platform::IniFile::open(path);
        other.write_real("init", "pl_dol", 1);
        ASSERT_TRUE(other.close());
    }
    EXPECT_EQ(shared::SaveFile::open(world()).get(shared::key::pl_dol), 1234);

    {
        FailingWrites failing;
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_cry, 99);
        save.set(shared::skill_level_key(3), 4);  // a section the file does not hold yet
        EXPECT_FALSE(save.commit(world(), shared::Failure::undo));
    }
    {
        const auto save = shared::SaveFile::open(world());
        EXPECT_EQ(save.get(shared::key::pl_cry), 5);
        EXPECT_EQ(save.get(shared::skill_level_key(3)), 0);
    }
    {
        auto save = shared::SaveFile::open(world());
        save.set(shared::key::pl_sp, 3);
        EXPECT_TRUE(save.close());
    }
    const auto on_disk_now = platform::IniFile::open(path);
    EXPECT_EQ(on_disk_now.read_real("init", "pl_dol", 0), 1234);
    EXPECT_EQ(on_disk_now.read_real("init", "pl_cry", 0), 5);
    EXPECT_EQ(on_disk_now.read_real("init", "pl_sp", 0), 3);
    EXPECT_FALSE(on_disk_now.has_key("chr3", "lvl"));
    world().set_file_writer(nullptr);
}

}  // namespace

namespace {

// A caller that must know a write's fate before it goes on asks for it: waiting until the
// version or a later one (which holds it) was tried, then written or failed.
TEST(FileWriter, AVersionsOutcomeIsKnownOnceItOrALaterOneWasTried) {
    using Outcome = platform::FileWriter::Outcome;
    test_support::TempFolder folder;
    const auto a = folder.path() / "a.ini";
    platform::FileWriter writer;
    writer.set_paused_for_testing(true);
    const auto first = writer.write(a, "1");
    EXPECT_EQ(writer.outcome(a, first), Outcome::waiting);
    const auto second = writer.write(a, "2");
    EXPECT_EQ(writer.outcome(a, first), Outcome::waiting);
    writer.set_paused_for_testing(false);
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(writer.outcome(a, first), Outcome::written);
    EXPECT_EQ(writer.outcome(a, second), Outcome::written);
    EXPECT_EQ(on_disk(a), "2");

    std::uint64_t third = 0;
    {
        FailingWrites failing;
        third = writer.write(a, "3");
        EXPECT_FALSE(writer.flush(a));
        EXPECT_EQ(writer.outcome(a, third), Outcome::failed);
        writer.discard(a);
        EXPECT_EQ(writer.outcome(a, third), Outcome::failed);
    }
    const auto fourth = writer.write(a, "4");
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(writer.outcome(a, third), Outcome::written);
    EXPECT_EQ(writer.outcome(a, fourth), Outcome::written);

    // Where runs must repeat, the question waits for its answer.
    writer.set_outcome_waits(true);
    const auto fifth = writer.write(a, "5");
    EXPECT_EQ(writer.outcome(a, fifth), Outcome::written);
    EXPECT_EQ(on_disk(a), "5");
}

}  // namespace
