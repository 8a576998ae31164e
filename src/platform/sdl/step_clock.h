#pragma once
// The window loop's pace: fixed steps owed from the wall clock, a few at most in one pass of
// the loop. The game's state never reads the clock; this only says when steps run.
#include <algorithm>

namespace platform::sdl {

class StepClock {
public:
    static constexpr int max_catch_up = 5;

    // `display_paced`: the presents wait for the display. The time owed is then kept half a step
    // away from a step's boundary, so that the small jitter of a pass that starts on each
    // display refresh never gives one frame no step and the next two.
    StepClock(double period, bool display_paced) : phase_(display_paced ? 0.5 : 0.0) { pending_ = phase_ * period; }

    // Wall time has passed since the last call.
    void advance(double seconds) { pending_ += seconds; }
    // Takes the next step of this pass if one is due at `period` seconds a step.
    bool take(double period) {
        if (steps_ >= max_catch_up || pending_ < period) return false;
        pending_ -= period;
        ++steps_;
        return true;
    }
    // Whether the step just taken is expected to be the pass's last at `period`: the one drawn.
    bool last_of_pass(double period) const { return steps_ == max_catch_up || pending_ < period; }
    // Ends the pass. Too far behind (a stall, a dragged window), the debt is dropped, not the pace.
    void end_pass(double period) {
        if (steps_ == max_catch_up && pending_ >= period) pending_ = phase_ * period;
        steps_ = 0;
    }
    // How long until the next step is due at `period`.
    double until_due(double period) const { return std::max(0.0, period - pending_); }

private:
    double phase_;
    double pending_ = 0;  // seconds of game time owed
    int steps_ = 0;       // taken in this pass
};

}  // namespace platform::sdl
