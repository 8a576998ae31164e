#include "platform/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameTimes::add(std::uint64_t frame, double seconds, std::string_view room) {
    seconds_.push_back(seconds);
    frames_.push_back(frame);
    // Rooms come one after another, so the last one seen is nearly always the step's.
    auto known = std::find(rooms_.rbegin(), rooms_.rend(), room);
    if (known == rooms_.rend()) {
        rooms_.emplace_back(room);
        known = rooms_.rbegin();
    }
    room_of_.push_back(static_cast<std::size_t>(rooms_.rend() - known) - 1);
}

void FrameTimes::shown() {
    if (!first_shown_) first_shown_ = std::chrono::duration<double>(Clock::now() - launch_).count();
}

FrameTimes::Summary FrameTimes::summary() const { return summary_of(std::nullopt); }

std::vector<std::pair<std::string, FrameTimes::Summary>> FrameTimes::rooms() const {
    std::vector<std::pair<std::string, Summary>> out;
    for (std::size_t r = 0; r < rooms_.size(); ++r)
        if (!rooms_[r].empty()) out.emplace_back(rooms_[r], summary_of(r));
    return out;
}

FrameTimes::Summary FrameTimes::summary_of(std::optional<std::size_t> room) const {
    Summary s;
    s.first_shown = first_shown_;
    std::vector<double> sorted;
    double worst = -1;
    for (std::size_t i = 0; i < seconds_.size(); ++i) {
        if (room && room_of_[i] != *room) continue;
        sorted.push_back(seconds_[i]);
        if (seconds_[i] > worst) {
            worst = seconds_[i];
            s.worst_frame = frames_[i];
        }
    }
    s.frames = sorted.size();
    if (sorted.empty()) return s;
    s.worst = worst;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    const auto rank = [&](double p) {
        const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(k, 1, sorted.size()) - 1];
    };
    s.median = rank(0.5);
    s.p90 = rank(0.9);
    s.p99 = rank(0.99);
    return s;
}

double FrameTimes::share_over(double seconds) const {
    if (seconds_.empty()) return 0;
    const auto over = std::count_if(seconds_.begin(), seconds_.end(), [seconds](double s) { return s > seconds; });
    return static_cast<double>(over) / static_cast<double>(seconds_.size());
}

namespace {
std::string figures(const FrameTimes::Summary& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames %zu: median %.3f ms, 90th percentile %.3f ms, 99th %.3f ms, slowest %.3f ms (frame %llu)",
                  s.frames, s.median * 1e3, s.p90 * 1e3, s.p99 * 1e3, s.worst * 1e3,
                  static_cast<unsigned long long>(s.worst_frame));
    return line;
}
}  // namespace

std::string FrameTimes::report() const {
    const Summary s = summary();
    std::string out = figures(s);
    if (s.first_shown) {
        char line[96];
        std::snprintf(line, sizeof line, "; first frame shown %.1f ms after launch", *s.first_shown * 1e3);
        out += line;
    }
    for (const auto& [room, r] : rooms()) out += "\n  " + room + ": " + figures(r);
    return out;
}

}  // namespace platform
