#include "platform/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameTimes::add(std::uint64_t frame, double seconds, std::string_view room, bool tapped) {
    seconds_.push_back(seconds);
    frames_.push_back(frame);
    tapped_.push_back(tapped);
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

std::vector<FrameTimes::Visit> FrameTimes::visits() const {
    std::vector<Visit> out;
    for (std::size_t begin = 0, end = 0; begin < seconds_.size(); begin = end) {
        end = begin + 1;
        while (end < seconds_.size() && room_of_[end] == room_of_[begin]) ++end;
        if (rooms_[room_of_[begin]].empty()) continue;
        Visit v{rooms_[room_of_[begin]], frames_[begin], seconds_[begin], {}, 0};
        double slowest = -1;
        for (std::size_t i = begin; i < end; ++i) {
            if (!tapped_[i]) continue;
            const std::size_t last = std::min(end, i + 1 + response_steps);
            const auto worst = std::max_element(seconds_.begin() + static_cast<std::ptrdiff_t>(i),
                                                seconds_.begin() + static_cast<std::ptrdiff_t>(last));
            v.responses.push_back(*worst);
            if (*worst > slowest) {
                slowest = *worst;
                v.slowest_response_frame = frames_[static_cast<std::size_t>(worst - seconds_.begin())];
            }
        }
        out.push_back(std::move(v));
    }
    return out;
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
    for (const Visit& v : visits()) {
        char line[192];
        std::snprintf(line, sizeof line, "\n  stay in %s from frame %llu: first step %.3f ms", v.room.c_str(),
                      static_cast<unsigned long long>(v.first_frame), v.first_step * 1e3);
        out += line;
        if (v.responses.empty()) continue;
        std::snprintf(line, sizeof line, "; %zu taps, slowest response %.3f ms (frame %llu):", v.responses.size(),
                      *std::max_element(v.responses.begin(), v.responses.end()) * 1e3,
                      static_cast<unsigned long long>(v.slowest_response_frame));
        out += line;
        for (const double r : v.responses) {
            std::snprintf(line, sizeof line, " %.1f", r * 1e3);
            out += line;
        }
    }
    return out;
}

}  // namespace platform
