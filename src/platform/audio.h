#pragma once
// The sound interface the game plays through, and the voice mixer behind it.
// The mixer is plain code: the SDL backend pulls samples from it on the audio thread, the
// headless loop advances it by one frame's worth of samples per frame and keeps a log of
// what was played.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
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

struct PlayRecord {
    SoundId sound;
    int priority;
    bool loop;
    SoundHandle handle;
};

class Mixer : public Audio {
public:
    explicit Mixer(std::span<const SoundInfo> sounds, int voices = 32);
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
    const std::vector<float>& samples(SoundId sound);
    Voice* find(SoundHandle handle);
    const Voice* find(SoundHandle handle) const;

    std::span<const SoundInfo> sounds_;
    std::vector<std::unique_ptr<std::vector<float>>> cache_;
    std::vector<double> sound_gain_;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> log_;
    double master_ = 1;
    bool logging_ = true;
    SoundHandle next_handle_ = 1;
    std::uint64_t started_ = 0;
    mutable std::mutex mutex_;
    Limiter limiter_;  // the master bus
};

}  // namespace platform
