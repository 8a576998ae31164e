#pragma once
// The boss model: the creature model with fixed stats, an attack cooldown armed at the hit
// that survives knockbacks, a standing wait while it runs, and a large health bar.
#include "enemies/cr_par.h"

namespace enemies {

class boss : public cr_walker {
    LH_OBJECT(boss, cr_walker)
protected:
    void attack_or_walk() override;
    void hit_frame() override;
    void land_hit() override;
    void stand_pose() override;
    void break_attack() override;
    void draw_bars(platform::Canvas& canvas) override;
    double walk_image_speed() const override { return im_spd; }

    // What a boss does after the hit's cooldown is armed (the bully's charge ends there).
    virtual void after_hit() {}
    // Whether a landed hit runs the low-health flash test (the wyvern's shot does its own).
    virtual bool hit_flashes() const { return true; }
    // Whether the attack start sets the animation speed to 1 (the devourer keeps its pace).
    virtual bool attack_sets_pace() const { return true; }
};

}  // namespace enemies
