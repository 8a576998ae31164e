#include "platform/sdl/step_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::sdl::StepClock;

constexpr double period = 1.0 / 60;

// The steps each pass takes, for passes at the given wall times (the clock starts at 0).
std::vector<int> steps_per_pass(StepClock& clock, const std::vector<double>& times) {
    std::vector<int> out;
    double last = 0;
    for (double t : times) {
        clock.advance(t - last);
        last = t;
        int steps = 0;
        while (clock.take(period)) ++steps;
        clock.end_pass(period);
        out.push_back(steps);
    }
    return out;
}

// Passes that start on each refresh of a 60 Hz display, each late by up to 2 ms (waking up
// after the present), with the clock started 1 ms after a refresh.
std::vector<double> display_passes(int count) {
    std::vector<double> times;
    for (int k = 1; k <= count; ++k) times.push_back(k * period + (k * 7 % 20) * 1e-4 - 1e-3);
    return times;
}

TEST(StepClock, PresentsThatWaitForTheDisplayGetOneStepEachDespiteTheirJitter) {
    StepClock paced(period, true);
    const std::vector<int> steps = steps_per_pass(paced, display_passes(600));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 1), 600);
    // The same passes on a clock started on a step's boundary hop between none and two.
    StepClock unpaced(period, false);
    const std::vector<int> hopping = steps_per_pass(unpaced, display_passes(600));
    EXPECT_NE(std::count(hopping.begin(), hopping.end(), 0), 0);
    EXPECT_NE(std::count(hopping.begin(), hopping.end(), 2), 0);
}

TEST(StepClock, SleepingUntilTheNextStepIsDueKeepsThePace) {
    for (bool display_paced : {false, true}) {
        StepClock clock(period, display_paced);
        double now = 0;
        int steps = 0;
        while (now < 10) {
            int taken = 0;
            while (clock.take(period)) ++taken;
            clock.end_pass(period);
            steps += taken;
            // A pass that took no step sleeps until one is due, and wakes up a little late.
            const double wait = taken == 0 ? clock.until_due(period) + 3e-4 : 2e-3;
            clock.advance(wait);
            now += wait;
        }
        EXPECT_NEAR(steps, 600, 1) << "display paced: " << display_paced;
    }
}

TEST(StepClock, CatchUpIsCappedAndTheDebtBeyondItDropped) {
    StepClock clock(period, false);
    clock.advance(1.0);  // a stall of a second
    int steps = 0;
    while (clock.take(period)) {
        ++steps;
        EXPECT_EQ(clock.last_of_pass(period), steps == StepClock::max_catch_up);
    }
    clock.end_pass(period);
    EXPECT_EQ(steps, StepClock::max_catch_up);
    EXPECT_FALSE(clock.take(period));
    EXPECT_DOUBLE_EQ(clock.until_due(period), period);

    // A debt the cap just covers is kept.
    clock.advance(2.5 * period);
    EXPECT_TRUE(clock.take(period));
    EXPECT_FALSE(clock.last_of_pass(period));
    EXPECT_TRUE(clock.take(period));
    EXPECT_TRUE(clock.last_of_pass(period));
    EXPECT_FALSE(clock.take(period));
    clock.end_pass(period);
    EXPECT_NEAR(clock.until_due(period), 0.5 * period, 1e-12);
}

}  // namespace
