#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_tables.h"

namespace platform {

namespace {

// The share of the way back to unity gain made each sample.
const double release_step = 1 - std::exp(-1.0 / (Limiter::release_seconds * sound_rate));

}  // namespace

void Limiter::process(float* samples, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float& left = samples[2 * i];
        float& right = samples[2 * i + 1];
        // Both channels share one gain, so the stereo picture does not shift.
        const double peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * gain_ > ceiling) gain_ = ceiling / peak;
        if (gain_ < 1) {
            left = std::clamp(static_cast<float>(left * gain_), -ceiling, ceiling);
            right = std::clamp(static_cast<float>(right * gain_), -ceiling, ceiling);
        }
        // Home again once the difference is far below hearing (-100 dB), so that a lone sound
        // is then passed on exactly as it was made.
        gain_ = gain_ > 1 - 1e-5 ? 1 : gain_ + (1 - gain_) * release_step;
    }
}

}  // namespace platform
