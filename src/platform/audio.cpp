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
    std::size_t length = 0;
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

// --- the bank ---

std::int16_t to_sample(float level) {
    const float scaled = std::isnan(level) ? 0.0f : std::clamp(level, -1.0f, 1.0f) * 32768.0f;
    return static_cast<std::int16_t>(std::clamp(std::lround(scaled), -32768L, 32767L));
}

SoundBank::SoundBank(std::span<const SoundInfo> sounds)
    : sounds_(sounds), slots_(std::make_unique<Slot[]>(sounds.size())) {}

SoundBank::~SoundBank() {
    stop_.store(true);
    if (worker_.joinable()) worker_.join();
}

// Whoever moves a slot from pending to making makes it; everyone else waits on its state.
bool SoundBank::claim_and_make(std::size_t index) {
    Slot& slot = slots_[index];
    int expected = pending;
    if (!slot.state.compare_exchange_strong(expected, making, std::memory_order_acq_rel)) return false;
    if (sounds_[index].synth) {
        const std::vector<float> levels = sounds_[index].synth();
        slot.samples.resize(levels.size());
        std::transform(levels.begin(), levels.end(), slot.samples.begin(), to_sample);
    }
    slot.state.store(made, std::memory_order_release);
    slot.state.notify_all();
    return true;
}

void SoundBank::make_all_in_background() {
    if (worker_.joinable()) return;
    std::vector<std::size_t> order(sounds_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The longest take longest to make and are the worst to miss: the music comes first.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sounds_[a].length > sounds_[b].length; });
    worker_ = std::thread([this, order = std::move(order)] {
        for (std::size_t i : order) {
            if (stop_.load(std::memory_order_relaxed)) return;
            claim_and_make(i);
        }
    });
}

void SoundBank::make_all_now() {
    for (std::size_t i = 0; i < sounds_.size(); ++i) wait(static_cast<SoundId>(i));
}

const Samples* SoundBank::ready(SoundId sound) const {
    if (!valid_sound(sounds_, sound)) return nullptr;
    const Slot& slot = slots_[static_cast<std::size_t>(sound)];
    return slot.state.load(std::memory_order_acquire) == made ? &slot.samples : nullptr;
}

const Samples& SoundBank::wait(SoundId sound) {
    static const Samples silence;
    if (!valid_sound(sounds_, sound)) return silence;
    const auto index = static_cast<std::size_t>(sound);
    Slot& slot = slots_[index];
    claim_and_make(index);
    for (int s = slot.state.load(std::memory_order_acquire); s != made; s = slot.state.load(std::memory_order_acquire))
        slot.state.wait(s, std::memory_order_acquire);
    return slot.samples;
}

// --- the mixer ---

Mixer::Mixer(std::span<const SoundInfo> sounds, int voices, const SoundBank* bank)
    : sounds_(sounds), bank_(bank), sound_gain_(sounds.size(), 1.0),
      voices_(static_cast<std::size_t>(std::max(voices, 0))), links_(voices_.size()),
      lowest_busy_(voices > 0 ? INT_MIN : INT_MAX) {}

Mixer::~Mixer() = default;

std::size_t Mixer::length(SoundId sound) const {
    if (!valid_sound(sounds_, sound)) return 0;
    const SoundInfo& info = sounds_[static_cast<std::size_t>(sound)];
    return info.synth ? info.length : 0;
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
    // Most hit sounds lose to a full set of louder voices: they are turned away before the
    // lock. The log wants every request, so it takes the long way.
    const std::size_t samples = length(sound);
    if (!logging_ && (samples == 0 || priority < lowest_busy_.load(std::memory_order_relaxed))) return 0;

    std::lock_guard lock(mutex_);
    PlayRecord scratch{sound, priority, loop, 0};
    PlayRecord& record = logging_ ? log_.emplace_back(scratch) : scratch;
    if (samples == 0) return 0;

    // The first free voice; with none, the head of the busy list (the lowest priority, the
    // oldest among equals), stolen if it is at or below the new sound.
    int slot = 0;
    int lowest_after = INT_MIN;
    const int first = head_;
    if (busy_ < static_cast<int>(voices_.size())) {
        while (voices_[static_cast<std::size_t>(slot)].handle != 0) ++slot;
        if (busy_ + 1 == static_cast<int>(voices_.size()))
            lowest_after = std::min(priority, first >= 0 ? voice_priority(first) : INT_MAX);
    } else {
        if (first < 0 || voice_priority(first) > priority) return 0;
        slot = first;
        const int second = links_[static_cast<std::size_t>(first)].next;
        lowest_after = std::min(priority, second >= 0 ? voice_priority(second) : INT_MAX);
        unlink(slot);
    }

    Voice& v = voices_[static_cast<std::size_t>(slot)];
    v = Voice{next_handle_++, sound, priority, loop, 0, 1.0, samples};
    link_newest(slot);
    lowest_busy_.store(lowest_after, std::memory_order_relaxed);
    record.handle = v.handle;
    return v.handle;
}

int Mixer::voice_priority(int index) const { return voices_[static_cast<std::size_t>(index)].priority; }

// The newest voice goes after every busy one of its priority or lower. It is sought from the
// tail: in a fight, most voices are hit sounds of the lowest priority, so it is found at once.
void Mixer::link_newest(int index) {
    const int priority = voice_priority(index);
    int before = tail_;
    while (before >= 0 && voice_priority(before) > priority) before = links_[static_cast<std::size_t>(before)].prev;
    Link& link = links_[static_cast<std::size_t>(index)];
    link.prev = before;
    link.next = before >= 0 ? links_[static_cast<std::size_t>(before)].next : head_;
    (link.next >= 0 ? links_[static_cast<std::size_t>(link.next)].prev : tail_) = index;
    (before >= 0 ? links_[static_cast<std::size_t>(before)].next : head_) = index;
    ++busy_;
}

void Mixer::unlink(int index) {
    Link& link = links_[static_cast<std::size_t>(index)];
    (link.prev >= 0 ? links_[static_cast<std::size_t>(link.prev)].next : head_) = link.next;
    (link.next >= 0 ? links_[static_cast<std::size_t>(link.next)].prev : tail_) = link.prev;
    link = Link{};
    --busy_;
}

void Mixer::release(Voice& v) {
    unlink(static_cast<int>(&v - voices_.data()));
    v = Voice{};
    lowest_busy_.store(INT_MIN, std::memory_order_relaxed);
}

void Mixer::stop(SoundHandle handle) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(handle)) release(*v);
}

void Mixer::stop_sound(SoundId sound) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.handle != 0 && v.sound == sound) release(v);
}

void Mixer::stop_all() {
    std::lock_guard lock(mutex_);
    std::fill(voices_.begin(), voices_.end(), Voice{});
    std::fill(links_.begin(), links_.end(), Link{});
    head_ = tail_ = -1;
    busy_ = 0;
    if (!voices_.empty()) lowest_busy_.store(INT_MIN, std::memory_order_relaxed);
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
    const auto length = static_cast<double>(v->length);
    double target = std::isfinite(seconds) ? std::round(seconds * sound_rate) : 0.0;
    if (v->loop) {
        target = std::fmod(target, length);
        if (target < 0) target += length;
    } else {
        // Seeking to the very end is allowed: the voice finishes on the next mix.
        target = std::clamp(target, 0.0, length);
    }
    v->position = static_cast<std::size_t>(target);
    if (v->loop && v->position >= v->length) v->position = 0;
}

void Mixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (!out || frames <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    std::fill(out, out + 2 * count, 0.0f);

    for (Voice& v : voices_) {
        if (v.handle == 0) continue;
        // A sound whose samples are not made yet plays as silence for its length.
        const Samples* data = bank_ ? bank_->ready(v.sound) : nullptr;
        if (!data || data->size() != v.length) {
            if (!step(v.position, v.length, v.loop, count)) release(v);
            continue;
        }
        const auto gain =
            static_cast<float>(v.gain * sound_gain_[static_cast<std::size_t>(v.sound)] * master_) * sample_level;
        std::size_t done = 0;
        // Copy in runs up to the end of the sample data, wrapping for loops.
        while (done < count && v.position < data->size()) {
            const std::size_t run = std::min(count - done, data->size() - v.position);
            float* dst = out + 2 * done;
            const std::int16_t* src = data->data() + v.position;
            for (std::size_t i = 0; i < run; ++i) {
                const float s = static_cast<float>(src[i]) * gain;
                dst[2 * i] += s;
                dst[2 * i + 1] += s;
            }
            done += run;
            v.position += run;
            if (v.loop && v.position == data->size()) v.position = 0;
        }
        if (!v.loop && v.position >= data->size()) release(v);
    }

    limiter_.process(out, count);
}

void Mixer::advance(int frames) {
    std::lock_guard lock(mutex_);
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.handle == 0) continue;
        if (!step(v.position, v.length, v.loop, static_cast<std::size_t>(frames))) release(v);
    }
}

int Mixer::voices_in_use() const {
    std::lock_guard lock(mutex_);
    return busy_;
}

}  // namespace platform
