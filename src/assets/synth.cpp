/*
 * Recipes add up these stateless per-sample functions in a buffer of doubles, then pass it to
 * finish for levelling and conversion to float.
 */
#include "assets/synth.h"

#include <algorithm>

#include "assets/paint.h"

namespace assets::synth {

double noise(std::size_t i, std::uint32_t seed, std::uint32_t salt) {
    return paint::hash01(static_cast<std::uint32_t>(i), salt, seed) * 2 - 1;
}

double env(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Capped at 1, where a filter step lands exactly on its input instead of overshooting.
double pole(double cutoff) { return std::min(1.0, two_pi * cutoff / rate); }

// Both ramps lie inside the interval, so an 8 ms note peaks at only 0.5.
double gate(double t, double on, double off) { return std::clamp(std::min(t - on, off - t) / 0.008, 0.0, 1.0); }

double buzz(double phase) {
    return std::sin(two_pi * phase) + std::sin(3 * two_pi * phase) / 3 + std::sin(5 * two_pi * phase) / 5;
}

std::vector<float> finish(std::vector<double> v, double peak, double tail_seconds) {
    double top = 0;
    for (double s : v) top = std::max(top, std::fabs(s));
    // A silent or empty buffer gets gain 0, avoiding a division by zero.
    const double gain = top > 0 ? peak / top : 0;
    const std::size_t tail = std::min(v.size(), samples(tail_seconds));
    std::vector<float> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        double g = gain;
        // A four-sample tail scales by 3/4, 2/4, 1/4, 0; a zero tail never divides.
        if (i + tail >= v.size()) g *= static_cast<double>(v.size() - 1 - i) / static_cast<double>(tail);
        out[i] = static_cast<float>(std::clamp(v[i] * g, -1.0, 1.0));
    }
    return out;
}

}  // namespace assets::synth
