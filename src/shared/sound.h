#pragma once
// Sounds start at priority 100 unless a caller says otherwise; only the music loops.
#include "platform/world.h"

namespace shared {

constexpr int sound_priority = 100;

inline platform::SoundHandle play_sound(platform::World& world, platform::SoundId sound,
                                        int priority = sound_priority) {
    return world.audio().play(sound, priority, false);
}

}  // namespace shared
