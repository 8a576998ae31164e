#pragma once
// Plays a Mixer through an SDL audio device. SDL stays out of this header so game-facing
// code can hold an AudioDevice without pulling SDL in.
#include <cstdint>

#include "platform/audio.h"

namespace platform::sdl {

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens a float32 stereo device at sound_rate and starts pulling from the mixer.
    // Returns false when there is no usable device; the game then simply runs silent.
    bool open();
    void close();
    bool is_open() const { return device_ != 0; }

private:
    Mixer& mixer_;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
};

}  // namespace platform::sdl
