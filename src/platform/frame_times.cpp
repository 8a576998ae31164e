#include "platform/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameTimes::add(std::uint64_t frame, double seconds) {
    seconds_.push_back(seconds);
    frames_.push_back(frame);
}

void FrameTimes::shown() {
    if (!first_shown_) first_shown_ = std::chrono::duration<double>(Clock::now() - launch_).count();
}

FrameTimes::Summary FrameTimes::summary() const {
    Summary s;
    s.first_shown = first_shown_;
    s.frames = seconds_.size();
    if (seconds_.empty()) return s;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    const auto rank = [&](double p) {
        const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(k, 1, sorted.size()) - 1];
    };
    s.median = rank(0.5);
    s.p90 = rank(0.9);
    s.p99 = rank(0.99);
    const auto worst = std::max_element(seconds_.begin(), seconds_.end());
    s.worst = *worst;
    s.worst_frame = frames_[static_cast<std::size_t>(worst - seconds_.begin())];
    return s;
}

std::string FrameTimes::report() const {
    const Summary s = summary();
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames %zu: median %.3f ms, 90th percentile %.3f ms, 99th %.3f ms, slowest %.3f ms (frame %llu)",
                  s.frames, s.median * 1e3, s.p90 * 1e3, s.p99 * 1e3, s.worst * 1e3,
                  static_cast<unsigned long long>(s.worst_frame));
    std::string out = line;
    if (s.first_shown) {
        std::snprintf(line, sizeof line, "; first frame shown %.1f ms after launch", *s.first_shown * 1e3);
        out += line;
    }
    return out;
}

}  // namespace platform
