// Numbers read from damaged files are held to their keys' ranges before the game uses them:
// no count, product or timer made from them overflows, grows without bound or is undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "platform/instance.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "shared/values.h"
#include "support/mission_fixture.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so no expected value below can be NaN: where it goes in, a
// finite number has to come out.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Infinity counts as unreadable rather than as very large. With the range 0 to 10 and fallback 1,
// inf gives 1, while the finite 1e300 gives the upper bound 10.
TEST(Bounded, NonFiniteReadsAsTheFallbackAndEverythingIsClampedBeforeItIsWhole) {
    struct Case {
        double v, lo, hi, fallback, real;
        int whole;
    };
    // The last two columns are the results of bounded and bounded_int. They differ just where a
    // fraction is dropped, and that goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    const Case cases[] = {
        {5, 0, 10, 1, 5, 5},           {nan, 0, 10, 1, 1, 1},    {inf, 0, 10, 1, 1, 1},
        {-inf, 0, 10, 3, 3, 3},        {1e300, 0, 10, 1, 10, 10}, {-1e300, 1, 2, 1, 1, 1},
        {2.9, 0, 10, 0, 2.9, 2},       {-2.9, -5, 5, 0, -2.9, -2}, {7, 0, 10, 20, 7, 7},
        {nan, 0, 10, 20, 10, 10},  // a fallback outside the range is held too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(shared::bounded(c.v, c.lo, c.hi, c.fallback), c.real);
        // Converting a double outside int's range is undefined in C++, so for 1e300 the clamp has
        // to come before the cast.
        EXPECT_EQ(shared::bounded_int(c.v, static_cast<int>(c.lo), static_cast<int>(c.hi), static_cast<int>(c.fallback)),
                  c.whole);
    }
    EXPECT_EQ(shared::to_int(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(shared::to_int(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(shared::to_int(nan), 0);
}

// The ceiling is taken from the function itself instead of being written here. 1e300 must give the
// same tier as 2.15e12, so growth has stopped by then.
TEST(Bounded, KillTiersOfHugeCountsStayWhole) {
    EXPECT_EQ(shared::achievment(2500), 8);
    const int huge = shared::achievment(2.15e12);
    EXPECT_GT(huge, 8);
    EXPECT_EQ(shared::achievment(1e300), huge);
    EXPECT_EQ(shared::achievment(nan), 0);
}

// Adds nothing to the base, so timers can be tested without a save or a started mission.
class TimerGuard : public platform::Instance {};

TEST(Bounded, TimersRefuseCountsThatAreNotFiniteOrRunForHours) {
    TimerGuard t;
    // 3600 / 1e-300 is about 3.6e303: finite, yet far past the limit. The last entry is just over
    // it.
    for (const double refused : {nan, inf, -inf, 1e300, 3600 / 1e-300, platform::Instance::max_timer_frames + 1}) {
        // Armed again on each pass, so the 10 read back shows that a refused count leaves the
        // running timer as it was, neither stopped nor cut to the limit.
        t.set_timer(0, 10);
        t.set_timer(0, refused);
        EXPECT_EQ(t.timer(0), 10) << refused;
    }
    // The limit itself is still accepted.
    t.set_timer(1, platform::Instance::max_timer_frames);
    EXPECT_EQ(t.timer(1), platform::Instance::max_timer_frames);
    t.set_timer(1, -1e300);  // a count of 0 or below still stops it
    EXPECT_EQ(t.timer(1), -1);
}

class BoundsTest : public test_support::MissionFixture {
protected:
    // Writes the save but does not start the mission, so each test can damage records first and
    // then call start().
    void SetUp() override { write_save(test_support::starter_save); }
    shared::SaveFile save() { return shared::SaveFile::open(*world_); }
};

// Damaged records as a tester wrote them, and what every reader gets.
TEST_F(BoundsTest, RecordsAreHeldToTheirKeysRanges) {
    struct Case {
        const char* section;
        const char* key;
        double stored;
        // Lambdas without captures convert to this pointer, which lets one table read fields of
        // different records. Whole fields are cast to double to fit.
        double (*read)(const shared::SaveFile&);
        double expected;
    };
    using S = const shared::SaveFile&;
    // The range depends on the record and its special, not on the key alone: spc1_mod stops at 2
    // on this weapon but at 90 on this armor. Lower bounds differ too, so a stored 0 burst reads
    // as 1.
    const Case cases[] = {
        {"weapon1", "spc1_mod", 1e7, [](S f) { return f.weapon("weapon1").spc1_mod; }, 2},           // burst
        {"weapon1", "spc1_mod", 2147483647, [](S f) { return f.weapon("weapon1").spc1_mod; }, 2},
        {"weapon1", "spc1_mod", -1e300, [](S f) { return f.weapon("weapon1").spc1_mod; }, 1},
        {"weapon1", "spc1_mod", 0, [](S f) { return f.weapon("weapon1").spc1_mod; }, 1},
        {"weapon1", "spc2_mod", 1e300, [](S f) { return f.weapon("weapon1").spc2_mod; }, 0.1},      // force
        {"weapon1", "dmg", 1e300, [](S f) { return f.weapon("weapon1").dmg; }, 1e7},
        {"weapon1", "reload", 1e300, [](S f) { return f.weapon("weapon1").reload; }, 3600},
        {"weapon1", "reload", -5, [](S f) { return f.weapon("weapon1").reload; }, 0},
        {"weapon1", "mag", 1e300, [](S f) { return f.weapon("weapon1").mag; }, 10000},
        {"weapon1", "class", 1e300, [](S f) { return double(f.weapon("weapon1").cls); }, 13},
        {"weapon1", "lvl", -1e300, [](S f) { return double(f.weapon("weapon1").lvl); }, 0},
        {"armor1", "spc1_mod", 500, [](S f) { return f.armor("armor1").spc1_mod; }, 90},
        {"armor1", "shield", -1e9, [](S f) { return f.armor("armor1").shield; }, 0},
        {"chip1", "spc1_mod", 1e300, [](S f) { return f.chip("chip1").spc_mod[0]; }, 1e6},
        {"chip1", "class_mod", -1e300, [](S f) { return f.chip("chip1").class_mod; }, 0},
        {"gre1", "radius", 1e300, [](S f) { return f.grenade("gre1").radius; }, 5000},
        {"init", "creep_count", 1e300, [](S f) { return f.get(shared::key::creep_count); }, shared::key::money_limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + std::to_string(c.stored));
        // A new save for each row keeps one row's damage out of the next.
        write_save(test_support::starter_save);
        // The specials are fixed here because they decide which range the spc1_mod and spc2_mod
        // rows are held to.
        set_save("weapon1", "spc1", 1);
        set_save("weapon1", "spc2", 2);
        set_save("armor1", "spc1", 1);
        set_save(c.section, c.key, c.stored);
        start();
        EXPECT_EQ(c.read(save()), c.expected);
    }
}

TEST_F(BoundsTest, ModuleSpecialsThatDivideNeverGoBelowZeroAndTheCooldownStaysAboveIt) {
    set_save("chip1", "spc1", 6);  // % RPM: rpm / (1 + share)
    // Taken as a share, -100 is -1, which would make the divisor 1 + share zero. Held to 0, it
    // leaves the divisor at 1.
    set_save("chip1", "spc1_mod", -100);
    set_save("chip1", "spc2", 10);
    set_save("chip1", "spc2_mod", 1e300);
    start();
    const shared::ChipRecord chip = save().chip("chip1");
    EXPECT_EQ(chip.spc_mod[0], 0);
    EXPECT_EQ(chip.spc_mod[1], 90);
    // Read from the live player, not the record, so it covers the value the running mission uses.
    EXPECT_GT(world().find<mission::player>()->rage_cd, 0);
}

// A Pistol " of Burst" with ten million extra bullets, fired for 1000 frames.
TEST_F(BoundsTest, AHugeBurstFiresTwoExtraBulletsAndTheMissionRunsOn) {
    set_save("weapon1", "spc1", 1);
    set_save("weapon1", "spc1_mod", 1e7);
    set_save("ammon", "lv0", 1e300);
    start();
    // wep[0] is a handle that the world resolves. The assertion below ends the test on null,
    // before multi_p is read through it.
    auto* pistol = world().get<mission::weapon>(world().find<mission::main>()->wep[0]);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->multi_p, 2);
    // No release is ever pushed, so this one press stands for the whole run.
    world().push_pointer({platform::PointerKind::press, 360, 500});
    // The peak is kept because a count taken only at the end would miss instances already gone by
    // then.
    std::size_t most = 0;
    for (int f = 0; f < 1000; ++f) {
        step();
        most = std::max(most, world().instance_count());
    }
    EXPECT_LT(most, 2000u);
}

// Rates and reloads that would overflow a frame count: the weapon is made and the mission runs.
TEST_F(BoundsTest, ExtremeRatesAndReloadsRunWithoutOverflow) {
    struct Case {
        const char* key;
        double value;
    };
    // The rpm row is tiny because a rate divides, so near zero it makes a huge frame count. A
    // reload of 1e10 is already beyond int's 2147483647 before any scaling.
    for (const Case c : {Case{"rpm", 1e-300}, Case{"reload", 1e300}, Case{"reload", 1e10}, Case{"mag", 1e300}}) {
        SCOPED_TRACE(c.key);
        write_save(test_support::starter_save);
        set_save("weapon1", c.key, c.value);
        start();
        world().push_pointer({platform::PointerKind::press, 360, 500});
        step(600);
        // Still being in the starting room after 600 steps shows that the extreme value did not
        // end the mission.
        EXPECT_EQ(world().room(), "room101");
    }
}

}  // namespace
