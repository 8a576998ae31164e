#pragma once
// The sound interface the game plays through, and the voice mixer behind it.
// The mixer is plain code: the SDL backend pulls samples from it on the audio thread, the
// headless loop advances it by one frame's worth of samples per frame and keeps a log of
// what was played.
#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/limiter.h"

namespace platform {

using SoundHandle = int;  // > 0; 0 means none

class Audio {
public:
    virtual ~Audio() = default;
    // Starts a sound; when every voice is busy, the lowest-priority voice at or below
    // `priority` is stolen (the oldest among equals). Returns 0 when nothing could play.
    virtual SoundHandle play(SoundId sound, int priority, bool loop) = 0;
    virtual void stop(SoundHandle handle) = 0;
    virtual void stop_sound(SoundId sound) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(SoundHandle handle) const = 0;
    virtual void set_gain(SoundHandle handle, double gain) = 0;
    virtual void set_sound_gain(SoundId sound, double gain) = 0;
    virtual void set_master_gain(double gain) = 0;
    virtual double master_gain() const = 0;
    // Play position in seconds.
    virtual double position(SoundHandle handle) const = 0;
    virtual void set_position(SoundHandle handle, double seconds) = 0;
};

// A made sound's samples: mono at sound_rate, 16 bits each (sample / 32768 is the level), as
// a 16-bit device plays them and in half the memory of the synthesiser's floats.
using Samples = std::vector<std::int16_t>;
constexpr float sample_level = 1.0f / 32768.0f;
// The synthesiser's level in [-1, 1] as a sample, to the nearest step; full scale is the
// largest sample.
std::int16_t to_sample(float level);

// The samples of a sound table, made ahead of use: all of them on one worker thread, or one
// at a time on demand. Once made, a sound's samples never change or move, so any thread may
// read them through ready() without a lock.
class SoundBank {
public:
    explicit SoundBank(std::span<const SoundInfo> sounds);
    ~SoundBank();  // stops the worker after the sound it is making
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Starts making every sound on a worker thread, the longest (the music) first.
    void make_all_in_background();
    // Makes every sound not yet made, on this thread.
    void make_all_now();
    // The samples if they are made, else null. Never blocks.
    const Samples* ready(SoundId sound) const;
    // The samples, made now on this thread unless they are made or being made already, in
    // which case this waits for that one sound only. Empty for an unknown sound.
    const Samples& wait(SoundId sound);

private:
    enum State : int { pending, making, made };
    struct Slot {
        std::atomic<int> state{pending};
        Samples samples;
    };
    bool claim_and_make(std::size_t index);

    std::span<const SoundInfo> sounds_;
    std::unique_ptr<Slot[]> slots_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

struct PlayRecord {
    SoundId sound;
    int priority;
    bool loop;
    SoundHandle handle;
};

class Mixer : public Audio {
public:
    // Samples come from `bank`; with none, the mixer is silent but keeps every sound's
    // timing (the headless runner needs only the lengths).
    explicit Mixer(std::span<const SoundInfo> sounds, int voices = 32, const SoundBank* bank = nullptr);
    ~Mixer() override;

    SoundHandle play(SoundId sound, int priority, bool loop) override;
    void stop(SoundHandle handle) override;
    void stop_sound(SoundId sound) override;
    void stop_all() override;
    bool is_playing(SoundHandle handle) const override;
    void set_gain(SoundHandle handle, double gain) override;
    void set_sound_gain(SoundId sound, double gain) override;
    void set_master_gain(double gain) override;
    double master_gain() const override;
    double position(SoundHandle handle) const override;
    void set_position(SoundHandle handle, double seconds) override;

    // Mixes `frames` stereo frames (interleaved L, R) at sound_rate into `out`, through the
    // master bus's limiter: never at or above full scale.
    void mix(float* out, int frames);
    // Advances every voice as if `frames` had been mixed, without producing output.
    void advance(int frames);

    // Everything play() was asked for, in order, while logging is on (tests read it). The game
    // turns it off, so that a long run keeps no growing record.
    void set_logging(bool on) { logging_ = on; }
    const std::vector<PlayRecord>& log() const { return log_; }
    void clear_log() { log_.clear(); }
    int voices_in_use() const;

private:
    struct Voice;
    // The busy voices in the order they would be stolen in: by priority, then by age.
    struct Link {
        int prev = -1, next = -1;
    };
    std::size_t length(SoundId sound) const;
    Voice* find(SoundHandle handle);
    const Voice* find(SoundHandle handle) const;
    int voice_priority(int index) const;
    void link_newest(int index);
    void unlink(int index);
    void release(Voice& v);  // frees a busy voice

    std::span<const SoundInfo> sounds_;
    const SoundBank* bank_;
    std::vector<double> sound_gain_;
    std::vector<Voice> voices_;
    std::vector<Link> links_;  // one per voice
    int head_ = -1, tail_ = -1;
    int busy_ = 0;
    std::vector<PlayRecord> log_;
    double master_ = 1;
    bool logging_ = true;
    SoundHandle next_handle_ = 1;
    // While every voice is busy, the lowest priority among them; INT_MIN while one is free.
    // play() reads it before taking the lock, so a sound that would lose costs no lock.
    std::atomic<int> lowest_busy_;
    mutable std::mutex mutex_;
    Limiter limiter_;  // the master bus
};

}  // namespace platform
