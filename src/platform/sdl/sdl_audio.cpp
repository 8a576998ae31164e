#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

// About 23 ms at 44.1 kHz: short enough for shots to feel immediate, long enough not to
// underrun when a frame runs late.
constexpr Uint16 buffer_frames = 1024;

void pull(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open() {
    if (device_ != 0) return true;
    // Reference-counted by SDL, so this pairs with the quit in close() whether or not the
    // window code initialised audio already.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    SDL_AudioSpec want{};
    want.freq = sound_rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = buffer_frames;
    want.callback = pull;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer always
    // sees the format it writes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioDevice::close() {
    if (device_ == 0) return;
    // Waits for a running callback, so the mixer is never touched after this returns.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform::sdl
