#pragma once
// The game's own frame times, kept while asked for (LINEHOLD_FRAME_TIMES set) and summed up
// at exit: each step's simulation and drawing, and how long after launch the first frame was
// shown.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;
    explicit FrameTimes(Clock::time_point launch) : launch_(launch) {}

    // One step of `frame`, taking `seconds`.
    void add(std::uint64_t frame, double seconds);
    // The first frame has reached the screen; later calls change nothing.
    void shown();

    struct Summary {
        std::size_t frames = 0;
        double median = 0, p90 = 0, p99 = 0, worst = 0;  // seconds
        std::uint64_t worst_frame = 0;
        std::optional<double> first_shown;  // seconds after launch
    };
    Summary summary() const;
    // One line, times in milliseconds.
    std::string report() const;

private:
    Clock::time_point launch_;
    std::optional<double> first_shown_;
    std::vector<double> seconds_;
    std::vector<std::uint64_t> frames_;
};

}  // namespace platform
