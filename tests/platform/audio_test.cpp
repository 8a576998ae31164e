#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Mixer;
using platform::PlayRecord;
using platform::SoundHandle;
using platform::SoundInfo;
using platform::sound_rate;

// Constant levels make mixed output a sum of known numbers; the ramp shows where the read
// head actually is. Every level is a whole number of 16-bit steps, so it is held exactly.
std::vector<float> one_second() { return std::vector<float>(sound_rate, 0.25f); }
std::vector<float> two_seconds() { return std::vector<float>(2 * sound_rate, 0.25f); }
std::vector<float> blip() { return std::vector<float>(100, 0.5f); }
std::vector<float> loud() { return std::vector<float>(1000, 0.75f); }
std::vector<float> loud_negative() { return std::vector<float>(1000, -0.75f); }
std::vector<float> ramp() {
    std::vector<float> out(100);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(i) / 1024.0f;
    return out;
}
std::vector<float> nothing() { return {}; }

enum Sound { s_one_second, s_two_seconds, s_blip, s_loud, s_loud_negative, s_ramp, s_nothing, s_no_synth };

constexpr std::array<SoundInfo, 8> sounds{{
    {"one_second", one_second, sound_rate},
    {"two_seconds", two_seconds, 2 * sound_rate},
    {"blip", blip, 100},
    {"loud", loud, 1000},
    {"loud_negative", loud_negative, 1000},
    {"ramp", ramp, 100},
    {"nothing", nothing, 0},
    {"no_synth", nullptr, 0},
}};

// Every sound made up front, so mixed output is known from the first mix.
const platform::SoundBank& made() {
    static platform::SoundBank bank(sounds);
    static const bool all_made = (bank.make_all_now(), true);
    (void)all_made;
    return bank;
}

// Mixes `frames` and returns the interleaved buffer, prefilled with junk so a mixer that
// adds onto the caller's buffer instead of replacing it shows up.
std::vector<float> mixed(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames), 0.75f);
    mixer.mix(out.data(), frames);
    return out;
}

void expect_all(const std::vector<float>& out, float value) {
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], value) << "at sample " << i;
}

// ---- voice allocation --------------------------------------------------------------

TEST(MixerVoices, StealsLowestPriorityAtOrBelowTheNewOne) {
    struct Case {
        const char* name;
        int first, second;  // priorities of the two busy voices, started in this order
        int incoming;
        int stolen;  // 0 or 1: which busy voice goes; -1: nothing plays
    };
    constexpr Case cases[] = {
        {"lower second", 5, 3, 4, 1},
        {"lower first", 3, 5, 4, 0},
        {"equal to lowest", 5, 4, 4, 1},
        {"both higher", 5, 6, 4, -1},
        {"equal oldest goes", 2, 2, 2, 0},
        {"equal below new, oldest goes", 2, 2, 9, 0},
        {"negative priorities", -3, -5, -4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(sounds, 2, &made());
        const SoundHandle busy[2] = {mixer.play(s_one_second, c.first, true), mixer.play(s_one_second, c.second, true)};
        ASSERT_GT(busy[0], 0);
        ASSERT_GT(busy[1], 0);

        const SoundHandle fresh = mixer.play(s_blip, c.incoming, false);
        EXPECT_EQ(mixer.voices_in_use(), 2);
        if (c.stolen < 0) {
            EXPECT_EQ(fresh, 0);
            EXPECT_TRUE(mixer.is_playing(busy[0]));
            EXPECT_TRUE(mixer.is_playing(busy[1]));
        } else {
            EXPECT_GT(fresh, 0);
            EXPECT_TRUE(mixer.is_playing(fresh));
            EXPECT_FALSE(mixer.is_playing(busy[c.stolen]));
            EXPECT_TRUE(mixer.is_playing(busy[1 - c.stolen]));
        }
    }
}

TEST(MixerVoices, AStolenSlotCountsAsNewlyStarted) {
    Mixer mixer(sounds, 2, &made());
    const SoundHandle a = mixer.play(s_one_second, 1, true);
    const SoundHandle b = mixer.play(s_one_second, 1, true);
    const SoundHandle c = mixer.play(s_one_second, 1, true);  // takes a's slot
    const SoundHandle d = mixer.play(s_one_second, 1, true);  // b is now the oldest, not c
    EXPECT_FALSE(mixer.is_playing(a));
    EXPECT_FALSE(mixer.is_playing(b));
    EXPECT_TRUE(mixer.is_playing(c));
    EXPECT_TRUE(mixer.is_playing(d));
}

TEST(MixerVoices, HandlesAreNeverReused) {
    Mixer mixer(sounds, 1, &made());
    std::vector<SoundHandle> seen;
    for (int i = 0; i < 5; ++i) {
        const SoundHandle h = mixer.play(s_blip, 0, false);
        ASSERT_GT(h, 0);
        for (SoundHandle old : seen) EXPECT_NE(h, old);
        seen.push_back(h);
        if (i % 2 == 0) mixer.stop(h);  // alternate freeing the slot and stealing it
    }
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(mixer.is_playing(seen[i]));
}

TEST(MixerVoices, UnplayableSoundsTakeNoVoice) {
    Mixer mixer(sounds, 4, &made());
    for (int id : {-1, static_cast<int>(sounds.size()), 1000, static_cast<int>(s_nothing), static_cast<int>(s_no_synth)}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(mixer.play(id, 10, false), 0);
        EXPECT_EQ(mixer.play(id, 10, true), 0);
    }
    EXPECT_EQ(mixer.voices_in_use(), 0);
    expect_all(mixed(mixer, 16), 0.0f);
    // Gains and seeks on bad ids and handles are ignored rather than crashing.
    mixer.set_sound_gain(-1, 0.5);
    mixer.set_sound_gain(1000, 0.5);
    mixer.set_gain(0, 0.5);
    mixer.set_position(12345, 1.0);
    EXPECT_EQ(mixer.position(12345), 0.0);
}

TEST(MixerVoices, StopSoundAndStopAll) {
    Mixer mixer(sounds, 4, &made());
    const SoundHandle a1 = mixer.play(s_one_second, 0, true);
    const SoundHandle a2 = mixer.play(s_one_second, 0, false);
    const SoundHandle b = mixer.play(s_blip, 0, true);
    mixer.stop_sound(s_one_second);
    EXPECT_FALSE(mixer.is_playing(a1));
    EXPECT_FALSE(mixer.is_playing(a2));
    EXPECT_TRUE(mixer.is_playing(b));
    EXPECT_EQ(mixer.voices_in_use(), 1);

    mixer.play(s_loud, 0, false);
    mixer.stop_all();
    EXPECT_EQ(mixer.voices_in_use(), 0);
    expect_all(mixed(mixer, 8), 0.0f);
}

// ---- positions, ends and loops ----------------------------------------------------

TEST(MixerPosition, AdvanceAndSeek) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_two_seconds, 0, false);
    EXPECT_EQ(mixer.position(h), 0.0);
    mixer.advance(sound_rate);
    EXPECT_NEAR(mixer.position(h), 1.0, 1e-9);
    for (int frame = 0; frame < 30; ++frame) mixer.advance(735);  // half a second at 60 fps
    EXPECT_NEAR(mixer.position(h), 1.5, 1e-9);

    mixer.set_position(h, 0.25);
    EXPECT_NEAR(mixer.position(h), 0.25, 1.0 / sound_rate);
    mixer.advance(sound_rate / 4);
    EXPECT_NEAR(mixer.position(h), 0.5, 1.0 / sound_rate);
}

TEST(MixerPosition, SeekMovesTheReadHead) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_ramp, 0, false);
    mixer.set_position(h, 40.0 / sound_rate);
    const std::vector<float> out = mixed(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 40 / 1024.0f);
    EXPECT_FLOAT_EQ(out[1], 40 / 1024.0f);
    EXPECT_FLOAT_EQ(out[2], 41 / 1024.0f);
    EXPECT_NEAR(mixer.position(h), 42.0 / sound_rate, 1e-12);
}

TEST(MixerPosition, SeekIsClampedOrWrapped) {
    const double length = 100.0 / sound_rate;  // the ramp
    struct Case {
        double seconds;
        bool loop;
        double expected;
    };
    const Case cases[] = {
        {-1.0, false, 0.0},
        {1.0, false, length},
        {length + 10.0 / sound_rate, true, 10.0 / sound_rate},
        {-10.0 / sound_rate, true, 90.0 / sound_rate},
        {3 * length, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.loop ? " looping" : " one-shot"));
        Mixer mixer(sounds, 32, &made());
        const SoundHandle h = mixer.play(s_ramp, 0, c.loop);
        mixer.set_position(h, c.seconds);
        EXPECT_NEAR(mixer.position(h), c.expected, 1e-12);
    }
}

TEST(MixerPosition, OneShotEndsAndFreesItsVoice) {
    Mixer mixer(sounds, 1, &made());
    const SoundHandle h = mixer.play(s_blip, 5, false);
    mixer.advance(99);
    EXPECT_TRUE(mixer.is_playing(h));
    mixer.advance(1);
    EXPECT_FALSE(mixer.is_playing(h));
    EXPECT_EQ(mixer.voices_in_use(), 0);
    EXPECT_EQ(mixer.position(h), 0.0);
    // The slot is free again, so even the lowest priority gets it without stealing.
    EXPECT_GT(mixer.play(s_blip, -100, false), 0);
}

TEST(MixerPosition, OneShotEndsPartWayThroughAMix) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_blip, 0, false);
    const std::vector<float> out = mixed(mixer, 150);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], i < 200 ? 0.5f : 0.0f) << "at sample " << i;
    EXPECT_FALSE(mixer.is_playing(h));
}

TEST(MixerPosition, SeekingAOneShotToItsEndFinishesIt) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_blip, 0, false);
    mixer.set_position(h, 10.0);
    expect_all(mixed(mixer, 4), 0.0f);
    EXPECT_FALSE(mixer.is_playing(h));
}

TEST(MixerPosition, LoopWrapsAndKeepsPlaying) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_ramp, 0, true);
    const std::vector<float> out = mixed(mixer, 250);
    for (std::size_t frame = 0; frame < 250; ++frame) {
        const float expected = static_cast<float>(frame % 100) / 1024.0f;
        ASSERT_FLOAT_EQ(out[2 * frame], expected) << "at frame " << frame;
        ASSERT_FLOAT_EQ(out[2 * frame + 1], expected) << "at frame " << frame;
    }
    EXPECT_NEAR(mixer.position(h), 50.0 / sound_rate, 1e-12);

    mixer.advance(100 * 1000 + 30);
    EXPECT_TRUE(mixer.is_playing(h));
    EXPECT_NEAR(mixer.position(h), 80.0 / sound_rate, 1e-12);
}

// The headless loop advances while the real game mixes; both must leave voices in the same
// place or replays would hear different things.
TEST(MixerPosition, AdvanceMatchesMix) {
    for (int frames : {1, 99, 100, 101, 250, 735, 1000}) {
        for (bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << frames << (loop ? " looping" : " one-shot"));
            Mixer advanced(sounds, 32, &made());
            Mixer mixed_one(sounds, 32, &made());
            const SoundHandle a = advanced.play(s_blip, 0, loop);
            const SoundHandle m = mixed_one.play(s_blip, 0, loop);
            advanced.advance(frames);
            mixed(mixed_one, frames);
            EXPECT_EQ(advanced.is_playing(a), mixed_one.is_playing(m));
            EXPECT_EQ(advanced.position(a), mixed_one.position(m));
        }
    }
}

// ---- gains and output -------------------------------------------------------------

TEST(MixerGain, MasterZeroIsSilentButTimeMovesOn) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle h = mixer.play(s_two_seconds, 0, false);
    const SoundHandle b = mixer.play(s_blip, 0, false);
    mixer.set_master_gain(0);
    expect_all(mixed(mixer, 441), 0.0f);
    EXPECT_NEAR(mixer.position(h), 0.01, 1e-12);
    EXPECT_FALSE(mixer.is_playing(b));

    mixer.set_master_gain(1);
    expect_all(mixed(mixer, 4), 0.25f);
}

TEST(MixerGain, MasterIsClamped) {
    Mixer mixer(sounds, 32, &made());
    struct Case {
        double requested, kept;
    };
    constexpr Case cases[] = {{2.0, 1.0}, {-0.5, 0.0}, {0.5, 0.5}, {1.0, 1.0}, {0.0, 0.0}};
    for (const Case& c : cases) {
        mixer.set_master_gain(c.requested);
        EXPECT_EQ(mixer.master_gain(), c.kept) << c.requested;
    }
}

TEST(MixerGain, GainsMultiply) {
    Mixer mixer(sounds, 32, &made());
    const SoundHandle a = mixer.play(s_one_second, 0, true);
    mixer.play(s_blip, 0, true);
    mixer.set_gain(a, 0.5);
    mixer.set_master_gain(0.5);
    // 0.25 * 0.5 * 0.5 + 0.5 * 0.5
    expect_all(mixed(mixer, 8), 0.3125f);
}

TEST(MixerGain, SoundGainReachesPlayingAndFutureVoices) {
    Mixer mixer(sounds, 32, &made());
    mixer.play(s_one_second, 0, true);
    mixer.play(s_blip, 0, true);
    mixer.set_sound_gain(s_one_second, 0.0);
    expect_all(mixed(mixer, 8), 0.5f);  // only the blip is left audible

    mixer.play(s_one_second, 0, true);
    expect_all(mixed(mixer, 8), 0.5f);  // and a new voice of the muted sound is muted too

    mixer.set_sound_gain(s_one_second, 0.5);
    expect_all(mixed(mixer, 8), 0.75f);  // 2 * 0.25 * 0.5 + 0.5
}

// Three voices at 0.75 sum to 2.25: the limiter holds them at its ceiling, on either side.
TEST(MixerGain, ThePileUpIsLimitedUnderFullScale) {
    struct Case {
        int sound;
        float expected;
    };
    constexpr Case cases[] = {{s_loud, platform::Limiter::ceiling}, {s_loud_negative, -platform::Limiter::ceiling}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        Mixer mixer(sounds, 32, &made());
        for (int i = 0; i < 3; ++i) mixer.play(c.sound, 0, false);
        for (float s : mixed(mixer, 200)) ASSERT_NEAR(s, c.expected, 1e-6);
    }
}

// A lone sound under the ceiling passes untouched, also after a pile-up once the limiter has
// let go again; while it lets go, the mix stays under the ceiling and rises smoothly.
TEST(MixerGain, ALoneSoundKeepsItsLoudness) {
    Mixer mixer(sounds, 32, &made());
    mixer.play(s_loud, 0, false);
    expect_all(mixed(mixer, 100), 0.75f);

    for (int i = 0; i < 3; ++i) mixer.play(s_loud, 0, false);
    mixed(mixer, 1000);  // the pile-up runs out
    const SoundHandle lone = mixer.play(s_one_second, 0, true);
    mixer.set_gain(lone, 3.6);  // 0.9, just under the ceiling
    const std::vector<float> recovering = mixed(mixer, 3 * platform::sound_rate / 2);
    for (std::size_t i = 2; i < recovering.size(); i += 2) {
        ASSERT_LE(recovering[i], platform::Limiter::ceiling);
        ASSERT_GE(recovering[i], recovering[i - 2]);
    }
    expect_all(mixed(mixer, 100), 0.9f);
}

// ---- log ------------------------------------------------------------------------------

TEST(MixerLog, RecordsEveryRequest) {
    Mixer mixer(sounds, 1, &made());
    const SoundHandle first = mixer.play(s_blip, 7, false);
    const SoundHandle refused = mixer.play(s_loud, 3, true);  // lower priority: nothing plays
    const SoundHandle bad = mixer.play(-1, 2, false);
    const SoundHandle stolen = mixer.play(s_ramp, 7, true);

    const std::vector<PlayRecord>& log = mixer.log();
    ASSERT_EQ(log.size(), 4u);
    struct Expected {
        int sound, priority;
        bool loop;
        SoundHandle handle;
    };
    const Expected expected[] = {
        {s_blip, 7, false, first}, {s_loud, 3, true, 0}, {-1, 2, false, 0}, {s_ramp, 7, true, stolen}};
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(bad, 0);
    EXPECT_GT(stolen, first);
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].sound, expected[i].sound);
        EXPECT_EQ(log[i].priority, expected[i].priority);
        EXPECT_EQ(log[i].loop, expected[i].loop);
        EXPECT_EQ(log[i].handle, expected[i].handle);
    }

    mixer.clear_log();
    EXPECT_TRUE(mixer.log().empty());
    EXPECT_TRUE(mixer.is_playing(stolen));  // clearing the log leaves the sound alone
}

// ---- samples made ahead ----------------------------------------------------------------

TEST(MixerBank, WithoutSamplesTheTimingIsKept) {
    Mixer silent(sounds, 32);
    const SoundHandle h = silent.play(s_blip, 1, false);
    ASSERT_GT(h, 0);
    expect_all(mixed(silent, 60), 0.0f);
    EXPECT_DOUBLE_EQ(silent.position(h), 60.0 / sound_rate);
    silent.advance(40);
    EXPECT_FALSE(silent.is_playing(h));  // gone at its length, as if it had sounded
    EXPECT_EQ(silent.play(s_nothing, 1, false), 0);
    EXPECT_EQ(silent.play(s_no_synth, 1, false), 0);
}

TEST(MixerBank, ASoundMadeLateComesInAtItsPlace) {
    platform::SoundBank bank(sounds);
    Mixer mixer(sounds, 32, &bank);
    const SoundHandle h = mixer.play(s_ramp, 1, false);
    expect_all(mixed(mixer, 10), 0.0f);  // not made yet: silence, time moves on
    EXPECT_EQ(bank.ready(s_blip), nullptr);
    EXPECT_EQ(bank.wait(s_ramp).size(), 100u);
    EXPECT_EQ(bank.ready(s_blip), nullptr);  // waiting for one sound makes that one only
    const std::vector<float> out = mixed(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 10 / 1024.0f);
    EXPECT_TRUE(mixer.is_playing(h));
}

// The bank holds 16-bit samples: each level to the nearest step, clamped at full scale.
TEST(MixerBank, LevelsAreHeldToTheNearestSixteenBitStep) {
    struct Case {
        float level;
        std::int16_t sample;
    };
    constexpr Case cases[] = {{0.0f, 0},          {0.25f, 8192},     {-0.75f, -24576}, {1.0f, 32767},
                              {-1.0f, -32768},    {3.0f, 32767},     {-3.0f, -32768},  {0.1f, 3277},
                              {-0.1f, -3277},     {1.4e-5f, 0},      {1.6e-5f, 1}};
    for (const Case& c : cases) EXPECT_EQ(platform::to_sample(c.level), c.sample) << c.level;
    EXPECT_EQ(platform::to_sample(std::numeric_limits<float>::quiet_NaN()), 0);

    ASSERT_NE(made().ready(s_ramp), nullptr);
    const platform::Samples& ramp_samples = *made().ready(s_ramp);
    ASSERT_EQ(ramp_samples.size(), 100u);
    for (std::size_t i = 0; i < ramp_samples.size(); ++i) EXPECT_EQ(ramp_samples[i], static_cast<int>(32 * i));
}

TEST(MixerBank, TheWorkerMakesEverySoundAtItsLength) {
    platform::SoundBank bank(sounds);
    bank.make_all_in_background();
    // Racing the worker for the same sounds: each is made once and every caller gets it.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(sounds[i].name);
        EXPECT_EQ(bank.wait(static_cast<int>(i)).size(), sounds[i].length);
        EXPECT_NE(bank.ready(static_cast<int>(i)), nullptr);
    }
    EXPECT_TRUE(bank.wait(-1).empty());
    EXPECT_EQ(bank.ready(99), nullptr);
}

// A sound turned away before the lock must be exactly one that the full scan would turn away:
// a mixer without its log takes the short way, one with it the long way, and they agree.
TEST(MixerVoices, TheQuickRefusalAgreesWithTheFullScan) {
    for (int voices : {0, 1, 3, 8}) {
        SCOPED_TRACE(voices);
        Mixer quick(sounds, voices, &made()), full(sounds, voices, &made());
        quick.set_logging(false);
        std::uint32_t seed = 12345;
        const auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int step = 0; step < 2000; ++step) {
            const std::uint32_t what = next(10);
            if (what < 7) {
                const int sound = static_cast<int>(next(3)) == 0 ? s_two_seconds : s_blip;
                const int priority = static_cast<int>(next(5)) * 10;
                ASSERT_EQ(quick.play(sound, priority, false), full.play(sound, priority, false)) << "step " << step;
            } else if (what == 7) {
                const SoundHandle h = static_cast<SoundHandle>(next(static_cast<std::uint32_t>(step + 1)));
                quick.stop(h);
                full.stop(h);
            } else {
                const int frames = static_cast<int>(next(120));
                quick.advance(frames);
                full.advance(frames);
            }
            ASSERT_EQ(quick.voices_in_use(), full.voices_in_use());
        }
    }
}

}  // namespace

// The voice rule in its plainest form: the first free slot, or else the busy voice of lowest
// priority (the oldest among equals) if it is at or below the new sound's. The mixer keeps its
// voices in a faster shape; through plays, steals, stops, endings and seeks it must choose
// exactly as this does.
class PlainVoices {
public:
    explicit PlainVoices(int voices) : slots_(static_cast<std::size_t>(voices)) {}

    SoundHandle play(int sound, int priority, bool loop) {
        Slot* chosen = nullptr;
        for (Slot& s : slots_)
            if (s.handle == 0) {
                chosen = &s;
                break;
            }
        if (!chosen) {
            for (Slot& s : slots_)
                if (!chosen || s.priority < chosen->priority || (s.priority == chosen->priority && s.order < chosen->order))
                    chosen = &s;
            if (!chosen || chosen->priority > priority) return 0;
        }
        *chosen = Slot{next_handle_++, sound, priority, loop, static_cast<long>(sounds[static_cast<std::size_t>(sound)].length),
                       started_++};
        return chosen->handle;
    }
    void stop(SoundHandle h) {
        for (Slot& s : slots_)
            if (h > 0 && s.handle == h) s = Slot{};
    }
    void stop_sound(int sound) {
        for (Slot& s : slots_)
            if (s.handle != 0 && s.sound == sound) s = Slot{};
    }
    void stop_all() { std::fill(slots_.begin(), slots_.end(), Slot{}); }
    void advance(int frames) {
        for (Slot& s : slots_)
            if (s.handle != 0 && !s.loop && (s.left -= frames) <= 0) s = Slot{};
    }
    std::vector<SoundHandle> playing() const {
        std::vector<SoundHandle> out;
        for (const Slot& s : slots_)
            if (s.handle != 0) out.push_back(s.handle);
        return out;
    }

private:
    struct Slot {
        SoundHandle handle = 0;
        int sound = 0, priority = 0;
        bool loop = false;
        long left = 0;
        std::uint64_t order = 0;
    };
    std::vector<Slot> slots_;
    SoundHandle next_handle_ = 1;
    std::uint64_t started_ = 0;
};

TEST(MixerVoices, ChoosesAsThePlainRuleDoes) {
    for (int voices : {1, 2, 3, 8, 32}) {
        for (bool logging : {false, true}) {
            SCOPED_TRACE(std::to_string(voices) + (logging ? " voices, logged" : " voices"));
            Mixer mixer(sounds, voices, &made());
            mixer.set_logging(logging);
            PlainVoices plain(voices);
            std::uint32_t seed = 777;
            const auto next = [&seed](std::uint32_t n) {
                seed = seed * 1664525u + 1013904223u;
                return static_cast<int>((seed >> 8) % n);
            };
            std::vector<float> out(2 * 200);
            for (int step = 0; step < 4000; ++step) {
                const int what = next(40);
                if (what < 30) {
                    // Mostly one-shots of a few priorities, the lowest most often, as in a fight.
                    const int sound = next(4) == 0 ? s_two_seconds : s_blip;
                    const int priority = std::array{0, 0, 0, 1, 5, -2}[static_cast<std::size_t>(next(6))];
                    const bool loop = next(12) == 0;
                    ASSERT_EQ(mixer.play(sound, priority, loop), plain.play(sound, priority, loop)) << "step " << step;
                } else if (what < 33) {
                    const auto live = plain.playing();
                    const SoundHandle h = live.empty() || next(4) == 0 ? next(step + 2) : live[static_cast<std::size_t>(next(static_cast<std::uint32_t>(live.size())))];
                    mixer.stop(h);
                    plain.stop(h);
                } else if (what < 37) {
                    const int frames = 1 + next(120);
                    if (next(2) == 0)
                        mixer.advance(frames);
                    else
                        mixer.mix(out.data(), frames);
                    plain.advance(frames);
                } else if (what < 39) {
                    mixer.stop_sound(s_two_seconds);
                    plain.stop_sound(s_two_seconds);
                } else if (next(10) == 0) {
                    mixer.stop_all();
                    plain.stop_all();
                }
                const auto live = plain.playing();
                ASSERT_EQ(mixer.voices_in_use(), static_cast<int>(live.size())) << "step " << step;
                for (SoundHandle h : live) ASSERT_TRUE(mixer.is_playing(h)) << "step " << step << ", handle " << h;
            }
        }
    }
}
