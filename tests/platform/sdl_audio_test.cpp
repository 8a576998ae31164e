#include "platform/sdl/sdl_audio.h"

// The test target gets no SDL include path of its own; the prefixed paths work without one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "support/mission_fixture.h"

namespace {

// Everything the device plays, as SDL's disk driver writes it: raw float32 stereo.
std::vector<float> played(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// A wall of gunfire in one frame over the music, played through SDL's disk driver: the
// master bus holds it under full scale.
TEST(SdlAudio, ManyShotsAtOnceNeverReachFullScale) {
    test_support::TempFolder dir;
    const auto file = dir.path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);

    // The sounds made before the device starts, so that the first buffers hold all of them.
    platform::SoundBank bank(assets::tables().sounds);
    for (int sound : {snd::snd_music, snd::snd_shotgun, snd::snd_magnum, snd::snd_sniper}) bank.wait(sound);
    platform::Mixer mixer(assets::tables().sounds, 32, &bank);
    const platform::SoundHandle music = mixer.play(snd::snd_music, 0, true);
    mixer.set_gain(music, 0.2);
    for (int i = 0; i < 8; ++i)
        for (int sound : {snd::snd_shotgun, snd::snd_magnum, snd::snd_sniper}) mixer.play(sound, 50, false);
    {
        platform::sdl::AudioDevice device(mixer);
        if (!device.open()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
        SDL_Delay(700);
    }
    const std::vector<float> out = played(file);
    ASSERT_GT(out.size(), 2u * platform::sound_rate / 4);
    int full_scale = 0;
    float peak = 0;
    for (float s : out) {
        full_scale += std::fabs(s) >= 1.0f;
        peak = std::max(peak, std::fabs(s));
    }
    RecordProperty("full_scale_samples", full_scale);
    RecordProperty("peak", std::to_string(peak));
    EXPECT_EQ(full_scale, 0);
    EXPECT_GT(peak, 0.5f);  // limited, not silenced
}

}  // namespace
