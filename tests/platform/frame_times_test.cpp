#include "platform/frame_times.h"

#include <gtest/gtest.h>

namespace {

// Each room's steps are summed up on their own, rooms in the order they were first seen; the
// run's figures cover them all.
TEST(FrameTimesByRoom, EachRoomIsSummedUpOnItsOwnAfterTheRun) {
    platform::FrameTimes times(platform::FrameTimes::Clock::now());
    std::uint64_t frame = 0;
    auto run = [&](const char* room, int steps, double seconds) {
        for (int i = 0; i < steps; ++i) times.add(++frame, seconds, room);
    };
    run("room0", 10, 0.001);
    run("room101", 100, 0.002);
    times.add(++frame, 0.030, "room101");  // frame 111
    run("room9", 5, 0.004);
    run("room0", 10, 0.001);
    times.add(++frame, 0.100, "room0");  // frame 127

    const auto all = times.summary();
    EXPECT_EQ(all.frames, 127u);
    EXPECT_EQ(all.worst_frame, 127u);
    const auto rooms = times.rooms();
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0].first, "room0");
    EXPECT_EQ(rooms[0].second.frames, 21u);
    EXPECT_DOUBLE_EQ(rooms[0].second.worst, 0.100);
    EXPECT_EQ(rooms[1].first, "room101");
    EXPECT_EQ(rooms[1].second.frames, 101u);
    EXPECT_DOUBLE_EQ(rooms[1].second.median, 0.002);
    EXPECT_DOUBLE_EQ(rooms[1].second.p99, 0.002);
    EXPECT_EQ(rooms[1].second.worst_frame, 111u);
    EXPECT_EQ(rooms[2].first, "room9");
    EXPECT_DOUBLE_EQ(rooms[2].second.p90, 0.004);
    // Over the whole run, and strictly longer: the 0.002 s steps do not count.
    EXPECT_DOUBLE_EQ(times.share_over(0.002), 7.0 / 127.0);

    const std::string report = times.report();
    EXPECT_NE(report.find("\n  room101: frames 101: median 2.000 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("slowest 30.000 ms (frame 111)"), std::string::npos) << report;
    // Steps given no room make no room line.
    platform::FrameTimes unnamed(platform::FrameTimes::Clock::now());
    unnamed.add(1, 0.001);
    EXPECT_TRUE(unnamed.rooms().empty());
    EXPECT_EQ(unnamed.report().find('\n'), std::string::npos);
}

// Each stay in a room reports its first step and, for each press or release, the slowest step
// of its response: the step that took it and the next ten, without the next room's first step.
TEST(FrameTimesByRoom, EachStayReportsItsFirstStepAndEachTapsResponse) {
    platform::FrameTimes times(platform::FrameTimes::Clock::now());
    std::uint64_t frame = 0;
    times.add(++frame, 0.050, "room0");         // frame 1: the title's first step
    times.add(++frame, 0.001, "room0", true);   // 2: a press
    times.add(++frame, 0.009, "room0");         // 3
    for (int i = 0; i < 10; ++i) times.add(++frame, 0.001, "room0");  // 4..13
    times.add(++frame, 0.020, "room0");         // 14: beyond the press's response
    times.add(++frame, 0.001, "room0", true);   // 15: a release that leaves the room
    times.add(++frame, 0.090, "room1");         // 16
    times.add(++frame, 0.001, "room1");
    times.add(++frame, 0.002, "room0", true);   // 18: back on the title, tapped at once
    times.add(++frame, 0.001, "");               // steps in no room are in no stay

    const auto stays = times.visits();
    ASSERT_EQ(stays.size(), 3u);
    EXPECT_EQ(stays[0].room, "room0");
    EXPECT_EQ(stays[0].first_frame, 1u);
    EXPECT_DOUBLE_EQ(stays[0].first_step, 0.050);
    ASSERT_EQ(stays[0].responses.size(), 2u);
    EXPECT_DOUBLE_EQ(stays[0].responses[0], 0.009);
    EXPECT_DOUBLE_EQ(stays[0].responses[1], 0.001);
    EXPECT_EQ(stays[0].slowest_response_frame, 3u);
    EXPECT_EQ(stays[1].room, "room1");
    EXPECT_DOUBLE_EQ(stays[1].first_step, 0.090);
    EXPECT_TRUE(stays[1].responses.empty());
    EXPECT_EQ(stays[2].first_frame, 18u);
    ASSERT_EQ(stays[2].responses.size(), 1u);
    EXPECT_DOUBLE_EQ(stays[2].responses[0], 0.002);

    const std::string report = times.report();
    EXPECT_NE(report.find("\n  stay in room0 from frame 1: first step 50.000 ms; 2 taps, slowest response 9.000 ms "
                          "(frame 3): 9.0 1.0"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n  stay in room1 from frame 16: first step 90.000 ms\n"), std::string::npos) << report;
}

// Memory samples count toward the room of the step before them; each figure keeps its own
// largest value, and a room without samples reports none.
TEST(FrameTimesByRoom, MemoryPeaksAreKeptForEachRoom) {
    platform::FrameTimes times(platform::FrameTimes::Clock::now());
    times.add_memory({1, 1, 1});  // before any step: no room to count toward
    times.add(1, 0.001, "room0");
    times.add_memory({10 << 20, 0, 100 << 20});
    times.add_memory({5 << 20, 2 << 20, 0});  // a sample without the resident set
    times.add(2, 0.001, "room101");
    times.add_memory({40 << 20, 1 << 20, 90 << 20});
    times.add(3, 0.001, "room8");

    const auto rooms = times.rooms();
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0].second.peak_memory.textures, 10u << 20);
    EXPECT_EQ(rooms[0].second.peak_memory.pictures, 2u << 20);
    EXPECT_EQ(rooms[0].second.peak_memory.resident, 100u << 20);
    EXPECT_EQ(rooms[1].second.peak_memory.textures, 40u << 20);
    EXPECT_EQ(rooms[1].second.peak_memory.resident, 90u << 20);
    EXPECT_EQ(rooms[2].second.peak_memory.textures, 0u);
    const auto all = times.summary().peak_memory;
    EXPECT_EQ(all.textures, 40u << 20);
    EXPECT_EQ(all.pictures, 2u << 20);
    EXPECT_EQ(all.resident, 100u << 20);

    const std::string report = times.report();
    EXPECT_NE(report.find("room101: frames 1: median 1.000 ms, 90th percentile 1.000 ms, 99th 1.000 ms, slowest "
                          "1.000 ms (frame 2); at most textures 40.0 MiB, pictures ahead 1.0 MiB, resident 90.0 MiB"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("room8: frames 1: median 1.000 ms, 90th percentile 1.000 ms, 99th 1.000 ms, slowest 1.000 ms "
                          "(frame 3);"),
              std::string::npos)
        << report;
}

}  // namespace
