/*
 * Keeps the raw timing of each step and works out percentiles, room figures and a text report on
 * request. add() appends one element to each of seconds_, frames_, tapped_ and room_of_, so one
 * index means the same step in all four. add_memory() counts its sample toward the room of the
 * step added last, so it belongs after add(). report() joins the summaries of the run and the
 * rooms with the stays found by visits().
 */
#include "platform/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

void FrameTimes::add(std::uint64_t frame, double seconds, std::string_view room, bool tapped) {
    seconds_.push_back(seconds);
    frames_.push_back(frame);
    tapped_.push_back(tapped);
    // Rooms come one after another, so the last one seen is nearly always the step's.
    auto known = std::find(rooms_.rbegin(), rooms_.rend(), room);
    if (known == rooms_.rend()) {
        rooms_.emplace_back(room);
        // emplace_back may move the strings and invalidate iterators, so the position is taken
        // afresh.
        known = rooms_.rbegin();
    }
    // Turns the reverse position into a plain index: with three rooms and the middle one found,
    // rend() - known is 2, giving index 1.
    room_of_.push_back(static_cast<std::size_t>(rooms_.rend() - known) - 1);
}

void FrameTimes::add_memory(const Memory& memory) {
    if (room_of_.empty()) return;
    // Grows only when a sample arrives, so it can be shorter than rooms_; added rooms start at
    // zero.
    if (peak_memory_.size() < rooms_.size()) peak_memory_.resize(rooms_.size());
    Memory& peak = peak_memory_[room_of_.back()];
    // Each figure peaks separately, so the three may come from different steps.
    peak.textures = std::max(peak.textures, memory.textures);
    peak.pictures = std::max(peak.pictures, memory.pictures);
    peak.resident = std::max(peak.resident, memory.resident);
}

namespace {
// A figure of /proc/self/status, such as "VmRSS:", in bytes.
std::size_t status_bytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    const std::size_t length = std::strlen(key);
    char line[256];
    std::size_t kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, length) == 0) {
            // strtoull skips the blanks after the key and stops at the unit. The kernel counts in
            // units of 1024 bytes, so 2048 is returned as 2097152. A key that is not found leaves
            // 0.
            kib = std::strtoull(line + length, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kib * 1024;
}
}  // namespace

std::size_t FrameTimes::resident_bytes() { return status_bytes("VmRSS:"); }
std::size_t FrameTimes::peak_resident_bytes() { return status_bytes("VmHWM:"); }

void FrameTimes::shown() {
    if (!first_shown_) first_shown_ = std::chrono::duration<double>(Clock::now() - launch_).count();
}

FrameTimes::Summary FrameTimes::summary() const { return summary_of(std::nullopt); }

std::vector<std::pair<std::string, FrameTimes::Summary>> FrameTimes::rooms() const {
    std::vector<std::pair<std::string, Summary>> out;
    // Steps with an empty room name count in the run's summary but get no entry of their own.
    for (std::size_t r = 0; r < rooms_.size(); ++r)
        if (!rooms_[r].empty()) out.emplace_back(rooms_[r], summary_of(r));
    return out;
}

FrameTimes::Summary FrameTimes::summary_of(std::optional<std::size_t> room) const {
    Summary s;
    s.first_shown = first_shown_;
    // Runs over peak_memory_ rather than rooms_, as it may be the shorter; a room without samples
    // keeps zeros.
    for (std::size_t r = 0; r < peak_memory_.size(); ++r) {
        if (room && r != *room) continue;
        const Memory& m = peak_memory_[r];
        s.peak_memory.textures = std::max(s.peak_memory.textures, m.textures);
        s.peak_memory.pictures = std::max(s.peak_memory.pictures, m.pictures);
        s.peak_memory.resident = std::max(s.peak_memory.resident, m.resident);
    }
    std::vector<double> sorted;
    // Below any real duration, so even a step of 0 seconds sets worst_frame. On a tie the earlier
    // frame stays.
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
    // rank() needs at least one element: with none, size() - 1 would wrap round.
    if (sorted.empty()) return s;
    s.worst = worst;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    const auto rank = [&](double p) {
        // With 7 steps the median gives ceil(3.5) = 4, the fourth smallest, at index 3. With 10
        // steps p99 gives ceil(9.9) = 10, the slowest. The clamp keeps the index within the
        // vector.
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
    // Each pass takes one run of steps in the same room, with end one past its last. Rooms a, a,
    // b, a give three stays: coming back to a starts a new one.
    for (std::size_t begin = 0, end = 0; begin < seconds_.size(); begin = end) {
        end = begin + 1;
        while (end < seconds_.size() && room_of_[end] == room_of_[begin]) ++end;
        if (rooms_[room_of_[begin]].empty()) continue;
        Visit v{rooms_[room_of_[begin]], frames_[begin], seconds_[begin], {}, 0};
        double slowest = -1;
        for (std::size_t i = begin; i < end; ++i) {
            if (!tapped_[i]) continue;
            // One past the last step looked at. A tap at index 4 covers indices 4 to 14, the tap's
            // own step and the ten after it, cut short where the stay ends.
            const std::size_t last = std::min(end, i + 1 + response_steps);
            const auto worst = std::max_element(seconds_.begin() + static_cast<std::ptrdiff_t>(i),
                                                seconds_.begin() + static_cast<std::ptrdiff_t>(last));
            v.responses.push_back(*worst);
            // Taps close together can share one slow step, and each still gets its own response;
            // the frame changes only for a strictly slower one.
            if (*worst > slowest) {
                slowest = *worst;
                v.slowest_response_frame = frames_[static_cast<std::size_t>(worst - seconds_.begin())];
            }
        }
        out.push_back(std::move(v));
    }
    return out;
}

// Strictly longer steps count: for 10, 16, 20 and 40 ms with a limit of 16 ms the share is 0.5. No
// steps give 0 rather than a division by zero.
double FrameTimes::share_over(double seconds) const {
    if (seconds_.empty()) return 0;
    const auto over = std::count_if(seconds_.begin(), seconds_.end(), [seconds](double s) { return s > seconds; });
    return static_cast<double>(over) / static_cast<double>(seconds_.size());
}

namespace {
double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::string figures(const FrameTimes::Summary& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames %zu: median %.3f ms, 90th percentile %.3f ms, 99th %.3f ms, slowest %.3f ms (frame %llu)",
                  s.frames, s.median * 1e3, s.p90 * 1e3, s.p99 * 1e3, s.worst * 1e3,
                  static_cast<unsigned long long>(s.worst_frame));
    std::string out = line;
    const FrameTimes::Memory& m = s.peak_memory;
    // The memory part is left out when all three peaks are 0, as when no sample was added.
    if (m.textures != 0 || m.pictures != 0 || m.resident != 0) {
        std::snprintf(line, sizeof line, "; at most textures %.1f MiB, pictures ahead %.1f MiB, resident %.1f MiB",
                      mib(m.textures), mib(m.pictures), mib(m.resident));
        out += line;
    }
    return out;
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
        // Ends the line for a stay without taps; max_element below would otherwise return the end
        // of an empty vector, which must not be dereferenced.
        if (v.responses.empty()) continue;
        std::snprintf(line, sizeof line, "; %zu taps, slowest response %.3f ms (frame %llu):", v.responses.size(),
                      *std::max_element(v.responses.begin(), v.responses.end()) * 1e3,
                      static_cast<unsigned long long>(v.slowest_response_frame));
        out += line;
        // The single responses follow in the order of the taps.
        for (const double r : v.responses) {
            std::snprintf(line, sizeof line, " %.1f", r * 1e3);
            out += line;
        }
    }
    return out;
}

}  // namespace platform
