#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

// A free slot has handle 0. Positions are whole samples: the mixer runs at the sounds' own
// rate, so there is nothing to interpolate.
struct Mixer::Voice {
    SoundHandle handle = 0;
    SoundId sound = no_asset;
    int priority = 0;
    bool loop = false;
    std::size_t position = 0;
    double gain = 1;
    std::uint64_t order = 0;
    const std::vector<float>* samples = nullptr;
};

namespace {

bool valid_sound(std::span<const SoundInfo> sounds, SoundId sound) {
    return sound >= 0 && static_cast<std::size_t>(sound) < sounds.size();
}

// Moves a voice `frames` samples on; returns false once a one-shot has run out.
bool step(std::size_t& position, std::size_t length, bool loop, std::size_t frames) {
    if (loop) {
        position = (position + frames % length) % length;
        return true;
    }
    position += std::min(frames, length - std::min(position, length));
    return position < length;
}

}  // namespace

Mixer::Mixer(std::span<const SoundInfo> sounds, int voices)
    : sounds_(sounds), cache_(sounds.size()), sound_gain_(sounds.size(), 1.0),
      voices_(static_cast<std::size_t>(std::max(voices, 0))) {}

Mixer::~Mixer() = default;

const std::vector<float>& Mixer::samples(SoundId sound) {
    static const std::vector<float> silence;
    if (!valid_sound(sounds_, sound)) return silence;
    const auto index = static_cast<std::size_t>(sound);
    if (!sounds_[index].synth) return silence;
    auto& slot = cache_[index];
    if (!slot) slot = std::make_unique<std::vector<float>>(sounds_[index].synth());
    return *slot;
}

Mixer::Voice* Mixer::find(SoundHandle handle) {
    if (handle <= 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.handle == handle; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::find(SoundHandle handle) const {
    if (handle <= 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.handle == handle; });
    return it == voices_.end() ? nullptr : &*it;
}

SoundHandle Mixer::play(SoundId sound, int priority, bool loop) {
    std::lock_guard lock(mutex_);
    PlayRecord scratch{sound, priority, loop, 0};
    PlayRecord& record = logging_ ? log_.emplace_back(scratch) : scratch;

    const std::vector<float>& data = samples(sound);
    if (data.empty()) return 0;

    Voice* slot = nullptr;
    for (Voice& v : voices_) {
        if (v.handle == 0) {
            slot = &v;
            break;
        }
    }
    if (!slot) {
        for (Voice& v : voices_) {
            if (!slot || v.priority < slot->priority || (v.priority == slot->priority && v.order < slot->order))
                slot = &v;
        }
        if (!slot || slot->priority > priority) return 0;
    }

    *slot = Voice{next_handle_++, sound, priority, loop, 0, 1.0, started_++, &data};
    record.handle = slot->handle;
    return slot->handle;
}

void Mixer::stop(SoundHandle handle) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(handle)) *v = Voice{};
}

void Mixer::stop_sound(SoundId sound) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.handle != 0 && v.sound == sound) v = Voice{};
}

void Mixer::stop_all() {
    std::lock_guard lock(mutex_);
    std::fill(voices_.begin(), voices_.end(), Voice{});
}

bool Mixer::is_playing(SoundHandle handle) const {
    std::lock_guard lock(mutex_);
    return find(handle) != nullptr;
}

void Mixer::set_gain(SoundHandle handle, double gain) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(handle)) v->gain = gain;
}

void Mixer::set_sound_gain(SoundId sound, double gain) {
    std::lock_guard lock(mutex_);
    if (valid_sound(sounds_, sound)) sound_gain_[static_cast<std::size_t>(sound)] = gain;
}

void Mixer::set_master_gain(double gain) {
    std::lock_guard lock(mutex_);
    // NaN would otherwise slip through clamp and poison every sample.
    master_ = std::isnan(gain) ? 0.0 : std::clamp(gain, 0.0, 1.0);
}

double Mixer::master_gain() const {
    std::lock_guard lock(mutex_);
    return master_;
}

double Mixer::position(SoundHandle handle) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(handle);
    return v ? static_cast<double>(v->position) / sound_rate : 0.0;
}

void Mixer::set_position(SoundHandle handle, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = find(handle);
    if (!v) return;
    const auto length = static_cast<double>(v->samples->size());
    double target = std::isfinite(seconds) ? std::round(seconds * sound_rate) : 0.0;
    if (v->loop) {
        target = std::fmod(target, length);
        if (target < 0) target += length;
    } else {
        // Seeking to the very end is allowed: the voice finishes on the next mix.
        target = std::clamp(target, 0.0, length);
    }
    v->position = static_cast<std::size_t>(target);
    if (v->loop && v->position >= v->samples->size()) v->position = 0;
}

void Mixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (!out || frames <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    std::fill(out, out + 2 * count, 0.0f);

    for (Voice& v : voices_) {
        if (v.handle == 0) continue;
        const std::vector<float>& data = *v.samples;
        const auto gain = static_cast<float>(v.gain * sound_gain_[static_cast<std::size_t>(v.sound)] * master_);
        std::size_t done = 0;
        // Copy in runs up to the end of the sample data, wrapping for loops.
        while (done < count && v.position < data.size()) {
            const std::size_t run = std::min(count - done, data.size() - v.position);
            float* dst = out + 2 * done;
            const float* src = data.data() + v.position;
            for (std::size_t i = 0; i < run; ++i) {
                const float s = src[i] * gain;
                dst[2 * i] += s;
                dst[2 * i + 1] += s;
            }
            done += run;
            v.position += run;
            if (v.loop && v.position == data.size()) v.position = 0;
        }
        if (!v.loop && v.position >= data.size()) v = Voice{};
    }

    limiter_.process(out, count);
}

void Mixer::advance(int frames) {
    std::lock_guard lock(mutex_);
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.handle == 0) continue;
        if (!step(v.position, v.samples->size(), v.loop, static_cast<std::size_t>(frames))) v = Voice{};
    }
}

int Mixer::voices_in_use() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.handle != 0; }));
}

}  // namespace platform
