#pragma once
// Achievement rewards: crystals for kill tiers and boss victories, paid when the weapon shop
// is built, each announced by a banner sliding down from above the screen.
#include <string>

#include "platform/instance.h"

namespace armory {

class ach_window : public platform::Instance {
    LH_OBJECT(ach_window, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    std::string txt1, txt2, txt3 = "+3 Crystal";
    int t = 0;  // frames since creation

    static constexpr double start_y = -190, speed = 2.5;
    static constexpr int slide_frames = 70, rest_frames = 270;
};

// Pays what is due since the title set the achievement state: 3 crystals a kill tier reached,
// and 3 for a boss later than the last one rewarded. Writes `pl_cry` (and `boss_ach`) only when
// something is paid.
void pay_achievements(platform::World& world);

}  // namespace armory
