#pragma once
// The master bus's limiter: the last stage of the mix. Below the ceiling it passes samples
// through untouched, so a lone sound plays exactly as it was made; when many sounds pile up,
// it turns the whole mix down at once, just enough to stay under the ceiling, and lets it
// come back up over a fraction of a second. Nothing it puts out reaches full scale.
#include <cstddef>

namespace platform {

class Limiter {
public:
    static constexpr float ceiling = 0.95f;
    static constexpr double release_seconds = 0.12;

    // Limits `frames` interleaved stereo frames at sound_rate in place.
    void process(float* samples, std::size_t frames);
    double gain() const { return gain_; }

private:
    // In double: a float's steps near 1 are coarser than the release's, and it would stall.
    double gain_ = 1;
};

}  // namespace platform
