// The sound table: every effect and the music loop are synthesised from small recipes of
// enveloped oscillators, hashed noise and one-pole filters. Nothing random: the same
// recipe gives the same samples every time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"
#include "assets/synth.h"

namespace assets::detail {

namespace {

using platform::SoundInfo;

using namespace synth;

// This family's noise streams.
double noise(std::size_t i, std::uint32_t seed) { return synth::noise(i, seed, 0x5eed); }

// Each note is written from its own start to the end of the buffer and added to what is there, so
// the notes ring over one another. The sine at half the frequency puts a quieter octave below each
// buzz.
std::vector<float> synth_s_start() {
    std::vector<double> v(samples(0.5));
    constexpr std::array<double, 4> notes{69, 72, 76, 81};  // A minor, rising to the octave
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double start = 0.075 * static_cast<double>(k);
        // Only the last note gets the longer time constant. It starts at 0.225 s and carries the
        // rest of the half second.
        const double tau = k + 1 == notes.size() ? 0.12 : 0.05;
        const double f = hz(notes[k]);
        for (std::size_t i = samples(start); i < v.size(); ++i) {
            const double t = static_cast<double>(i) / rate - start;
            v[i] += env(t, 0.004, tau) * (0.6 * buzz(f * t) + 0.4 * std::sin(two_pi * f * 0.5 * t));
        }
    }
    return finish(std::move(v));
}

std::vector<float> synth_rage_cd() {
    std::vector<double> v(samples(0.75));
    constexpr std::array<double, 4> ratio{1, 2, 2.76, 5.4};  // a bell's uneven partials
    constexpr std::array<double, 4> level{1, 0.5, 0.35, 0.2};
    constexpr std::array<double, 4> tau{0.3, 0.2, 0.12, 0.06};
    // Two strikes, the second a fifth (seven semitones) higher and 0.09 s later, are mixed into
    // one buffer. The higher a partial is, the lower its level and the shorter its time constant,
    // so the strike starts bright and ends mellow. The three tables are read with one index and
    // must keep the same length.
    for (const auto& [note, start] : {std::pair{76.0, 0.0}, std::pair{83.0, 0.09}}) {
        const double f = hz(note);
        for (std::size_t i = samples(start); i < v.size(); ++i) {
            const double t = static_cast<double>(i) / rate - start;
            for (std::size_t p = 0; p < ratio.size(); ++p)
                v[i] += level[p] * env(t, 0.002, tau[p]) * std::sin(two_pi * f * ratio[p] * t);
        }
    }
    return finish(std::move(v), 0.8);
}

std::vector<float> synth_rage_but() {
    const double length = 0.8;
    std::vector<double> v(samples(length));
    double phase = 0, growl = 0, air = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate, u = t / length;
        // A growl sliding down under a rush of noise that opens and closes.
        const double f = 140 * std::pow(50.0 / 140, u);
        // The phase is summed sample by sample because the pitch moves: 140 Hz at the start, about
        // 84 Hz halfway, 50 Hz at the end. Multiplying the current pitch by the time would bend
        // the slide. The phase counts cycles, so its fraction gives the sawtooth directly.
        phase += f / rate;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        // The growl's low-pass closes from 2000 Hz to 300 Hz as u goes from 0 to 1, so it darkens
        // while it falls.
        growl += pole(2000 * std::pow(0.15, u)) * (saw - growl);
        // The noise filter opens from 300 Hz to 4000 Hz at the middle and closes again to 300 Hz.
        air += pole(300 + 3700 * std::sin(std::numbers::pi * u)) * (noise(i, 7) - air);
        // A 40 ms ramp in, then a squared fall that reaches zero as u reaches 1, so neither end of
        // the sound clicks.
        const double amp = std::min(1.0, t / 0.04) * (1 - u) * (1 - u);
        // tanh keeps the driven mix between -1 and 1 and thickens it with overtones. The volume is
        // applied after it, otherwise the amount of distortion would fade along with the sound.
        v[i] = amp * std::tanh(2.5 * growl + 1.2 * air);
    }
    return finish(std::move(v));
}

std::vector<float> synth_empty() {
    std::vector<double> v(samples(0.06));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 3);
        // A one-pole low-pass: low moves a fraction of the way toward the noise at each sample.
        // Taking low away from n then leaves the part above the cutoff, which makes the click thin
        // and dry.
        low += pole(1500) * (n - low);
        v[i] = env(t, 0.0005, 0.003) * (n - low) + 0.5 * env(t, 0.0005, 0.006) * std::sin(two_pi * 1800 * t);
    }
    return finish(std::move(v), 0.7);
}

// A dry crack with a short low thump.
std::vector<float> synth_pistol() {
    std::vector<double> v(samples(0.22));
    double low = 0, band = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 11);
        low += pole(2500) * (n - low);
        // This second filter runs on the output of the first, so low has to be updated before it.
        // The result is the dull body of the shot under the crack.
        band += pole(600) * (low - band);
        // The sine's phase is (90 - 120t)t, so the pitch heard is its slope, 90 - 240t: it falls
        // from 90 Hz to about 37 Hz at 0.22 s, not to the 64 Hz that the bracket alone would
        // suggest.
        v[i] = env(t, 0.0003, 0.018) * (n - 0.5 * low) + 1.4 * env(t, 0.001, 0.05) * band +
               0.6 * env(t, 0.001, 0.04) * std::sin(two_pi * (90 - 120 * t) * t);
    }
    return finish(std::move(v), 0.8);
}

// Two metallic clicks: the magazine goes in, the slide goes forward.
std::vector<float> synth_reload1() {
    std::vector<double> v(samples(0.4));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 17);
        double s = env(t, 0.0005, 0.01) * n + 0.4 * env(t, 0.0005, 0.02) * std::sin(two_pi * 2200 * t);
        // The second click has its own clock u, which starts at zero at 0.22 s, so its envelope
        // and its tone both begin there.
        if (t > 0.22) {
            const double u = t - 0.22;
            s += 1.2 * env(u, 0.0005, 0.012) * n + 0.5 * env(u, 0.0005, 0.03) * std::sin(two_pi * 1400 * u);
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.7);
}

// A two-tone alarm, twice.
std::vector<float> synth_s_warning() {
    std::vector<double> v(samples(0.96));
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = std::fmod(t, 0.48) < 0.24 ? 660 : 495;
        // Summing the phase keeps the wave continuous where the tone changes between 660 and 495
        // Hz. One high-low pair takes 0.48 s, so the 0.96 s buffer holds exactly two. buzz takes
        // its phase in cycles, not in radians.
        phase += f / rate;
        v[i] = gate(t, 0, 0.96) * 0.6 * buzz(phase);
    }
    return finish(std::move(v), 0.7);
}

// A heavy boom: a low sweep under a burst of noise.
std::vector<float> synth_shotgun() {
    std::vector<double> v(samples(0.45));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 23);
        low += pole(1200) * (n - low);
        v[i] = env(t, 0.0005, 0.06) * (0.6 * n + low) + env(t, 0.001, 0.12) * std::sin(two_pi * (70 - 60 * t) * t);
    }
    return finish(std::move(v), 0.85);
}

// A short airy whoosh.
std::vector<float> synth_grenade_throw() {
    std::vector<double> v(samples(0.3));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 29);
        // The cutoff climbs with time, from 600 Hz to 1320 Hz at 0.3 s, which gives the whoosh its
        // upward sweep.
        low += pole(600 + 2400 * t) * (n - low);
        // Half a sine wave over the 0.3 s: silent at both ends and loudest in the middle. The
        // divisor has to match the buffer length.
        v[i] = std::sin(3.14159265358979323846 * t / 0.3) * low;
    }
    return finish(std::move(v), 0.6);
}

std::vector<float> synth_equip() {
    std::vector<double> v(samples(0.25));
    double low = 0, slide = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 5);
        low += pole(2500) * (n - low);
        slide += pole(900) * (n - slide);
        // The scrape is heard only from 15 to 85 ms, in the gap between the clicks at 0 and 90 ms.
        // Its filter runs all the time, so it has already settled when the scrape comes in.
        double s = 0.25 * slide * (t > 0.015 && t < 0.085 ? 1 : 0);
        // Two metallic clicks: the catch releasing and the new weapon seating.
        for (double at : {0.0, 0.09}) {
            const double c = t - at;
            // Before a click's own start its time is negative and it adds nothing.
            if (c < 0) continue;
            s += env(c, 0.0005, 0.004) * (n - low) +
                 env(c, 0.0005, 0.015) * (0.4 * std::sin(two_pi * 2400 * c) + 0.25 * std::sin(two_pi * 3700 * c));
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.75);
}

std::vector<float> synth_reinf() {
    std::vector<double> v(samples(0.6));
    double phase = 0, horn = 0, tone = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0;
        if (t < 0.25) {
            // A chirp that triples from 300 to 900 Hz in a quarter of a second, with a wobble of
            // 12 Hz either way, 18 times a second. The half sine on the next line brings it to
            // silence at 0.25 s, just where the branch stops.
            phase += (300 * std::pow(3.0, t / 0.25) + 12 * std::sin(two_pi * 18 * t)) / rate;
            s += 0.5 * std::sin(std::numbers::pi * t / 0.25) * std::sin(two_pi * phase);
        }
        // Then a two-note horn call.
        const double f = t < 0.37 ? hz(74) : hz(81);
        // The horn's oscillator and filter run from the first sample although the call begins at
        // 0.22 s. The pitch changes at 0.37 s, where the second gate opens and after the first has
        // closed at 0.36 s, so no note is heard to jump.
        tone += f / rate;
        const double square = tone - std::floor(tone) < 0.5 ? 1 : -1;
        horn += pole(1400) * (square - horn);
        const double call = gate(t, 0.22, 0.36) + gate(t, 0.37, 0.6) * env(t - 0.37, 0.01, 0.12);
        v[i] = s + 0.7 * call * horn;
    }
    return finish(std::move(v));
}

std::vector<float> synth_shop_sel() {
    std::vector<double> v(samples(0.09));
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch glides from 880 to 1320 Hz in the first 30 ms and then holds.
        phase += (880 + 440 * std::min(1.0, t / 0.03)) / rate;
        v[i] = env(t, 0.002, 0.025) * (std::sin(two_pi * phase) + 0.2 * std::sin(2 * two_pi * phase));
    }
    return finish(std::move(v), 0.7);
}

// --- music ---
// 105 beats a minute makes a sixteenth exactly 6300 samples; eight bars of A minor loop
// without a seam because every note is written modulo the loop length, so tails ringing
// past the end come back in at the start.

constexpr std::size_t step = 6300;
// This is also the size of the progression below. Raising it without adding chords would still
// compile, but the new bars would be zero-filled and play on root 0.
constexpr int bars = 8;
// 6300 x 16 x 8 = 806400 samples, a little over 18 seconds.
constexpr std::size_t loop_length = step * 16 * bars;

// The flag picks the third of the chord, three semitones above the root when minor and four when
// major; the fifth is always seven.
struct Chord {
    int root;  // the bass note (MIDI)
    bool minor;
};
// A minor, F, C, G, A minor, F, D minor, E. The closing E is major: its third, G sharp, leads back
// into the A minor on which the loop starts again.
constexpr std::array<Chord, bars> progression{{{45, true}, {41, false}, {48, false}, {43, false},
                                               {45, true}, {41, false}, {38, true}, {40, false}}};

// Mixes one sample in and wraps it round the loop. The last bar's pad starts at sample 705600 and
// runs 0.6 s past the end; that tail lands in the first 0.6 s of the loop. Since samples are added
// and never overwritten, notes can be written in any order. The buffer must not be empty, because
// its size is the divisor.
void add(std::vector<double>& out, std::size_t at, std::size_t i, double s) { out[(at + i) % out.size()] += s; }

// A sawtooth and a square mixed through a closing low-pass. The note lasts one and a half steps,
// 9450 samples, while bass notes start at least two steps apart, so they don't overlap.
void bass_note(std::vector<double>& out, std::size_t at, double f) {
    const std::size_t length = step * 3 / 2;
    double phase = 0, y = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += f / rate;
        const double p = phase - std::floor(phase);
        const double x = 0.6 * (2 * p - 1) + 0.4 * (p < 0.5 ? 1 : -1);
        // The cutoff starts at 1200 Hz and drops toward 200 Hz within a fraction of a second,
        // which gives the note its plucked front.
        y += pole(200 + 1000 * std::exp(-t / 0.05)) * (x - y);
        // The last 400 samples run down in a straight line, because the envelope's long time
        // constant would otherwise leave the note cut off in mid-swing.
        const double release = std::min(1.0, static_cast<double>(length - i) / 400);
        add(out, at, i, 0.32 * env(t, 0.003, 0.25) * release * y);
    }
}

// Two sawtooths, tuned 0.3 percent above and below the note, drift against each other: at 220 Hz
// they beat about 1.3 times a second. The second begins at phase 0.37 so that they don't start in
// step.
void pad_note(std::vector<double>& out, std::size_t at, double f) {
    const std::size_t hold = step * 16, length = hold + samples(0.6);
    double a = 0, b = 0.37, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        a += f * 1.003 / rate;
        b += f * 0.997 / rate;
        const double x = (a - std::floor(a)) + (b - std::floor(b)) - 1;
        // Two equal low-passes in a row cut the highs more steeply than one and leave the pad soft
        // behind the other parts.
        y1 += pole(900) * (x - y1);
        y2 += pole(900) * (y1 - y2);
        // The pad rises over 0.4 s, holds to the end of its bar and fades over the next 0.6 s, so
        // each chord melts into the following one.
        const double level = i < hold ? std::min(1.0, t / 0.4) : std::max(0.0, 1 - static_cast<double>(i - hold) / samples(0.6));
        add(out, at, i, 0.09 * level * y2);
    }
}

void pluck(std::vector<double>& out, std::size_t at, double f) {
    const std::size_t length = samples(0.3);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double s = std::sin(two_pi * f * t) + 0.3 * std::sin(2 * two_pi * f * t);
        add(out, at, i, 0.07 * env(t, 0.002, 0.09) * s);
    }
}

void kick(std::vector<double>& out, std::size_t at) {
    double phase = 0;
    for (std::size_t i = 0; i < samples(0.35); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch drops quickly from 150 Hz toward 45 Hz; the fast fall is the knock and the low
        // end is the body.
        phase += (45 + 105 * std::exp(-t / 0.03)) / rate;
        add(out, at, i, 0.55 * env(t, 0.001, 0.12) * std::sin(two_pi * phase));
    }
}

// Noise with its lows removed over a 180 Hz tone. The caller passes a new seed for each hit, so
// that repeated hits don't sound like one copied sample.
void snare(std::vector<double>& out, std::size_t at, std::uint32_t seed) {
    double low = 0;
    for (std::size_t i = 0; i < samples(0.25); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, seed);
        low += pole(700) * (n - low);
        add(out, at, i, env(t, 0.001, 0.07) * (0.3 * (n - low) + 0.2 * std::sin(two_pi * 180 * t)));
    }
}

void hat(std::vector<double>& out, std::size_t at, std::uint32_t seed, double level) {
    double low = 0;
    for (std::size_t i = 0; i < samples(0.06); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, seed);
        low += pole(5000) * (n - low);
        add(out, at, i, level * env(t, 0.0005, 0.015) * (n - low));
    }
}

// Every part is mixed into one loop-long buffer, bar by bar, and only then scaled. The scaling has
// to wait for the last bar, whose tails wrap round and add to the first.
std::vector<float> synth_music() {
    std::vector<double> out(loop_length);
    // Bass steps within a bar and the interval each plays over the root.
    constexpr std::array<std::pair<int, int>, 7> bass_line{{{0, 0}, {3, 0}, {6, 12}, {8, 0}, {10, 7}, {12, 0}, {14, 12}}};
    // Indices into the triad, one for every second step; the last four are played an octave
    // higher. In the first bar, with root 45, the plucks are notes 69, 72, 76, 72, 88, 84, 81, 84.
    constexpr std::array<int, 8> arp{0, 1, 2, 1, 2, 1, 0, 1};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord c = progression[static_cast<std::size_t>(bar)];
        const std::array<int, 3> triad{0, c.minor ? 3 : 4, 7};
        const std::size_t bar_start = static_cast<std::size_t>(bar) * 16 * step;
        for (const auto& [s, interval] : bass_line) bass_note(out, bar_start + static_cast<std::size_t>(s) * step, hz(c.root + interval));
        for (int t : triad) pad_note(out, bar_start, hz(c.root + 12 + t));
        for (std::size_t k = 0; k < arp.size(); ++k)
            pluck(out, bar_start + 2 * k * step, hz(c.root + 24 + triad[static_cast<std::size_t>(arp[k])] + (k >= 4 ? 12 : 0)));
        const auto seed = static_cast<std::uint32_t>(bar);
        for (std::size_t s : {0, 8}) kick(out, bar_start + s * step);
        // Bars with an odd index get an extra kick on step 10, so the drum pattern repeats every
        // two bars.
        if (bar % 2) kick(out, bar_start + 10 * step);
        // Snare seeds run from 104 to 224 and hat seeds start at 300, so the two never share a
        // noise stream and no two hits have the same seed.
        for (std::size_t s : {4, 12}) snare(out, bar_start + s * step, 100 + seed * 16 + static_cast<std::uint32_t>(s));
        // Hats on the beat (steps 0, 4, 8, 12) play at half the level of those between, where the
        // kick and snare leave room.
        for (std::size_t s = 0; s < 16; s += 2) hat(out, bar_start + s * step, 300 + seed * 16 + static_cast<std::uint32_t>(s), s % 4 ? 0.16 : 0.08);
    }
    double top = 0;
    // The loudest sample, of either sign, is brought to 0.85. One factor for the whole loop leaves
    // the join between end and start as smooth as it was mixed.
    for (double s : out) top = std::max(top, std::fabs(s));
    std::vector<float> music(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) music[i] = static_cast<float>(out[i] * 0.85 / top);
    return music;
}

// A gun crack: noise through a low-pass with a falling thump; the weapons differ in weight.
std::vector<double> crack(double seconds, std::uint32_t seed, double cutoff, double tau, double thump_hz,
                          double thump) {
    std::vector<double> v(samples(seconds));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, seed);
        low += pole(cutoff) * (n - low);
        // The thump's phase makes its pitch fall as thump_hz x (1 - 1.2t): for the magnum, from 70
        // Hz to 28 Hz at 0.5 s. It gets twice the time constant of the noise, so the low end
        // outlasts the crack.
        v[i] = env(t, 0.0003, tau) * (0.5 * n + low) +
               thump * env(t, 0.001, 2 * tau) * std::sin(two_pi * (thump_hz - thump_hz * 0.6 * t) * t);
    }
    // The samples go back raw, so that each weapon chooses its own level when it calls finish.
    return v;
}

// The heavier the gun, the longer the sound and its time constant and the lower and louder the
// thump: compare the smg's 0.12 s at 140 Hz with the sniper's 0.9 s at 55 Hz. Each has its own
// noise seed.
std::vector<float> synth_magnum() { return finish(crack(0.5, 41, 1800, 0.05, 70, 1.2), 0.9); }
std::vector<float> synth_smg() { return finish(crack(0.12, 43, 3500, 0.012, 140, 0.4), 0.7); }
std::vector<float> synth_autogun() { return finish(crack(0.2, 47, 2600, 0.02, 100, 0.7), 0.8); }
std::vector<float> synth_sniper() { return finish(crack(0.9, 53, 2200, 0.08, 55, 1.3), 0.9); }

// The bolt worked back and forward.
std::vector<float> synth_sniper_reload() {
    std::vector<double> v(samples(0.5));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 59);
        double s = env(t, 0.0005, 0.015) * n + 0.4 * env(t, 0.0005, 0.03) * std::sin(two_pi * 900 * t);
        // The forward stroke starts at 0.28 s on its own clock, with a higher ring (1600 Hz
        // against 900 Hz) than the backward one.
        if (t > 0.28) {
            const double u = t - 0.28;
            s += env(u, 0.0005, 0.012) * n + 0.5 * env(u, 0.0005, 0.025) * std::sin(two_pi * 1600 * u);
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.7);
}

// The barrels whirring up, a steady roar of shots to 2.55 s that the gun keeps returning to
// while it fires, a last shot, and from 2.67 s the barrels running down.
std::vector<float> synth_chaingun_loop() {
    std::vector<double> v(samples(2.95));
    double low = 0, phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 61);
        low += pole(2000) * (n - low);
        // Spin is the barrels' speed from 0 to 1: a straight rise over half a second, steady until
        // 2.67 s, then an exponential fall. It drives both the pitch of the whirr, 60 to 200 Hz,
        // and its loudness.
        const double spin = t < 0.5 ? t / 0.5 : t < 2.67 ? 1 : std::exp(-(t - 2.67) / 0.1);
        phase += two_pi * (60 + 140 * spin) / rate;
        const double whirr = 0.3 * spin * std::sin(phase);
        // The time since the latest shot, starting over every 60 ms, which makes nearly 17 shots a
        // second. The shots swell in over the first 0.3 s and stop at 2.67 s, as the run-down
        // begins.
        const double beat = std::fmod(t, 0.06);
        const double shots = t < 2.67 ? env(beat, 0.0003, 0.01) * low * (t < 0.3 ? t / 0.3 : 1) : 0;
        v[i] = whirr + shots;
    }
    return finish(std::move(v), 0.8, 0.05);
}

// A falling electric zap over a short buzz.
std::vector<float> synth_blaster() {
    std::vector<double> v(samples(0.25));
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        // Falls from 1800 Hz to 550 Hz over the 0.25 s. The slope is tied to that length: in a
        // sound longer than 0.36 s the frequency would pass through zero.
        phase += two_pi * (1800 - 5000 * t) / rate;
        // This local value hides the buzz function inside the loop. It is a sine with a quieter
        // square wave at three times its pitch.
        const double buzz = std::sin(phase) + 0.3 * (std::sin(3 * phase) > 0 ? 1 : -1);
        v[i] = env(t, 0.001, 0.06) * buzz + 0.2 * env(t, 0.0005, 0.01) * noise(i, 67);
    }
    return finish(std::move(v), 0.6);
}

// The motor catching: a thump and a long hiss of exhaust.
std::vector<float> synth_rocket() {
    std::vector<double> v(samples(0.7));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 71);
        // The filter opens from 900 Hz to 1950 Hz over the sound, so the exhaust grows brighter as
        // the envelope takes it down.
        low += pole(900 + 1500 * t) * (n - low);
        v[i] = env(t, 0.02, 0.25) * (0.4 * n + low) + env(t, 0.001, 0.05) * std::sin(two_pi * (80 - 50 * t) * t);
    }
    return finish(std::move(v), 0.75);
}

// A searing beam: a bright hum sliding down with a sizzle on it.
std::vector<float> synth_laser() {
    const double length = 0.6;
    std::vector<double> v(samples(length));
    double phase = 0, hiss = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i), u = t / length;
        phase += two_pi * (1400 - 600 * u) / rate;
        hiss += pole(6000) * (noise(i, 73) - hiss);
        const double hum = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(5 * phase);
        // A 10 ms ramp in and a curve that reaches zero at the end. The hiss swings between
        // nothing and double its level 40 times a second, which is the sizzle.
        v[i] = std::min(1.0, t / 0.01) * std::pow(1 - u, 1.5) * (0.7 * hum + 0.5 * hiss * (1 + std::sin(two_pi * 40 * t)));
    }
    return finish(std::move(v), 0.6);
}

// The rails charging in a rising whine, then the slug leaving with a hard crack and a ring.
std::vector<float> synth_railgun() {
    std::vector<double> v(samples(0.8));
    double whine = 0, low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 79);
        // Climbs from 900 to 5900 Hz in 80 ms and then stays there, unheard, since the charge is
        // silent from that moment on.
        whine += two_pi * (900 + 5000 * std::min(t, 0.08) / 0.08) / rate;
        low += pole(2500) * (n - low);
        const double charge = t < 0.08 ? 0.3 * (t / 0.08) * std::sin(whine) : 0;
        const double c = t - 0.08;
        // The 620 Hz ring is multiplied by a 3 Hz sine that starts one radian in, at about 0.84,
        // so it sounds at once, dips to nothing after about 0.11 s and swells again more faintly.
        const double crack = c < 0 ? 0 : env(c, 0.0003, 0.03) * (n + low) + 0.6 * env(c, 0.001, 0.25) * std::sin(two_pi * 620 * c) * std::sin(two_pi * 3 * c + 1);
        v[i] = charge + crack;
    }
    return finish(std::move(v), 0.85);
}

// A coil charging for 1.2 s, which the gun skips, then the discharge: crackling arcs over a buzz.
std::vector<float> synth_electrogun() {
    std::vector<double> v(samples(1.75));
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 83);
        // The charge whines from 200 Hz up to 920 Hz while its level grows to 0.15. The discharge
        // below starts its own clock at 1.2 s, and that figure has to agree with how much the gun
        // skips.
        if (t < 1.2) {
            phase += two_pi * (200 + 600 * t) / rate;
            v[i] = 0.15 * (t / 1.2) * std::sin(phase);
            continue;
        }
        const double c = t - 1.2;
        phase += two_pi * 120 / rate;
        // Arcs: noise gated by a fast irregular flicker.
        const double flicker = std::sin(two_pi * 37 * c) * std::sin(two_pi * 53 * c + 0.7) > 0.1 ? 1 : 0.2;
        // The phase is kept in radians for the charging sine, so it is turned back into cycles for
        // buzz.
        v[i] = env(c, 0.001, 0.12) * (0.8 * n * flicker + 0.5 * buzz(phase / two_pi));
    }
    return finish(std::move(v), 0.75);
}

// The spinning blade flung out: a short metallic ring over a whoosh.
std::vector<float> synth_blade_launcher() {
    const double length = 0.45;
    std::vector<double> v(samples(length));
    double air = 0;
    // These pitches are not whole multiples of one another, which makes the ring sound like metal
    // and not like a musical note. Each later one is quieter: full, a half, a third.
    constexpr std::array<double, 3> partials{2350, 3710, 5230};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i), u = t / length;
        air += pole(800 + 2500 * u) * (noise(i, 89) - air);
        double ring = 0;
        for (std::size_t k = 0; k < partials.size(); ++k)
            ring += std::sin(two_pi * partials[k] * t) / static_cast<double>(k + 1);
        v[i] = 0.45 * env(t, 0.001, 0.09) * ring + std::sin(3.14159265358979323846 * u) * air;
    }
    return finish(std::move(v), 0.7);
}

// Each row pairs a name with its recipe and its length in samples, so the length is known without
// running the recipe. It repeats the duration written inside the function: change one and the
// other must follow.
constexpr SoundInfo sound_rows[] = {
    {"snd_s_start", synth_s_start, samples(0.5)},
    {"snd_rage_cd", synth_rage_cd, samples(0.75)},
    {"snd_rage_but", synth_rage_but, samples(0.8)},
    {"snd_empty", synth_empty, samples(0.06)},
    {"snd_equip", synth_equip, samples(0.25)},
    {"snd_reinf", synth_reinf, samples(0.6)},
    {"snd_shop_sel", synth_shop_sel, samples(0.09)},
    {"snd_music", synth_music, loop_length},
    {"snd_pistol", synth_pistol, samples(0.22)},
    {"snd_reload1", synth_reload1, samples(0.4)},
    {"snd_s_warning", synth_s_warning, samples(0.96)},
    {"snd_shotgun", synth_shotgun, samples(0.45)},
    {"snd_grenade_throw", synth_grenade_throw, samples(0.3)},
    {"snd_magnum", synth_magnum, samples(0.5)},
    {"snd_smg", synth_smg, samples(0.12)},
    {"snd_autogun", synth_autogun, samples(0.2)},
    {"snd_chaingun_loop", synth_chaingun_loop, samples(2.95)},
    {"snd_sniper", synth_sniper, samples(0.9)},
    {"snd_sniper_reload", synth_sniper_reload, samples(0.5)},
    {"snd_blaster", synth_blaster, samples(0.25)},
    {"snd_rocket", synth_rocket, samples(0.7)},
    {"snd_laser", synth_laser, samples(0.6)},
    {"snd_railgun", synth_railgun, samples(0.8)},
    {"snd_electrogun", synth_electrogun, samples(1.75)},
    {"snd_blade_launcher", synth_blade_launcher, samples(0.45)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_CORE(LH_ASSET_NAME)};
static_assert(names_in_order(sound_rows, sound_names), "rows must follow LH_SOUNDS_CORE");

}  // namespace

std::span<const SoundInfo> core_sounds() { return sound_rows; }

}  // namespace assets::detail
