#pragma once
// The game's own frame times, kept while asked for (LINEHOLD_FRAME_TIMES set) and summed up
// at exit: each step's simulation and drawing, over the run and for each room, and how long
// after launch the first frame was shown.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;
    explicit FrameTimes(Clock::time_point launch) : launch_(launch) {}

    // One step of `frame`, taking `seconds`, in `room` (the room the step began in); `tapped`
    // when a press or release reached the world in it.
    void add(std::uint64_t frame, double seconds, std::string_view room = {}, bool tapped = false);

    // Memory in bytes: the canvas's own (its textures, and the pictures painted ahead that it
    // has not taken yet) and the process's resident set, 0 where unknown.
    struct Memory {
        std::size_t textures = 0, pictures = 0, resident = 0;
    };
    // Memory as it stood after the latest step, counted toward that step's room.
    void add_memory(const Memory& memory);
    // The process's resident set now, and its peak; 0 where the system does not say.
    static std::size_t resident_bytes();
    static std::size_t peak_resident_bytes();
    // The first frame has reached the screen; later calls change nothing.
    void shown();

    struct Summary {
        std::size_t frames = 0;
        double median = 0, p90 = 0, p99 = 0, worst = 0;  // seconds
        std::uint64_t worst_frame = 0;
        std::optional<double> first_shown;  // seconds after launch
        Memory peak_memory;  // the largest of each, over the samples added
    };
    Summary summary() const;
    // The same for each named room's steps, in the order the rooms were first seen.
    std::vector<std::pair<std::string, Summary>> rooms() const;
    // What a player waits for on entering a room and on each tap, for each stay in a named room.
    struct Visit {
        std::string room;
        std::uint64_t first_frame = 0;
        double first_step = 0;  // seconds
        // For each press or release, the slowest step from the one that took it through the
        // next `response_steps`, within the stay.
        std::vector<double> responses;
        std::uint64_t slowest_response_frame = 0;
    };
    static constexpr std::size_t response_steps = 10;
    std::vector<Visit> visits() const;
    // The share of all steps that took longer than `seconds`.
    double share_over(double seconds) const;
    // One line for the run, then one for each named room, then one for each stay in a named
    // room; times in milliseconds.
    std::string report() const;

private:
    // The steps whose room is `room` (an index into rooms_), or all of them.
    Summary summary_of(std::optional<std::size_t> room) const;

    Clock::time_point launch_;
    std::optional<double> first_shown_;
    std::vector<double> seconds_;
    std::vector<std::uint64_t> frames_;
    std::vector<std::size_t> room_of_;  // by step, into rooms_
    std::vector<bool> tapped_;          // by step
    std::vector<std::string> rooms_;
    std::vector<Memory> peak_memory_;  // by room
};

}  // namespace platform
