#pragma once
// The pieces the sound recipes are made of: time, noise, envelopes, a one-pole filter and the
// finish that levels a sound and ramps its end so it never clicks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/asset_tables.h"

namespace assets::synth {

constexpr double rate = platform::sound_rate;
constexpr double two_pi = 2 * std::numbers::pi;

// constexpr so that the sound table can give each sound's length without making it.
constexpr std::size_t samples(double seconds) { return static_cast<std::size_t>(seconds * rate); }
inline double time_of(std::size_t i) { return static_cast<double>(i) / rate; }
// The frequency of a MIDI note.
inline double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// White noise in [-1, 1]: sample `i` of stream `seed`; each family of sounds keeps its own salt.
double noise(std::size_t i, std::uint32_t seed, std::uint32_t salt);
// Linear attack, then exponential decay with time constant `tau`.
double env(double t, double attack, double tau);
// The per-sample coefficient of a one-pole low-pass at `cutoff` Hz.
double pole(double cutoff);
// 1 between `on` and `off`, with 8 ms ramps at both ends so notes start and stop cleanly.
double gate(double t, double on, double off);
// A bright square-ish tone: the first odd harmonics of a sine.
double buzz(double phase);
// Scales to `peak` and ramps the last `tail` seconds down so a sound never ends on a step.
std::vector<float> finish(std::vector<double> v, double peak = 0.85, double tail = 0.004);

}  // namespace assets::synth
