#pragma once
// The ten bosses. Each runs the boss model with its own row of the boss table and at most one
// ability: in the step (the queen, the mutant, the necromancer) or in the hit (the bully, the
// leech, the wyvern, the devourer).
#include "enemies/boss.h"

namespace enemies {

class boss_birdie : public boss {
    LH_OBJECT(boss_birdie, boss)
};

// Comes five at once, each small, with a bar and a reward of its own.
class boss_swarm : public boss {
    LH_OBJECT(boss_swarm, boss)
};

// Charges in with the castle's type, fast and hard-hitting, until its first hit lands.
class boss_bully : public boss {
    LH_OBJECT(boss_bully, boss)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int ramp = 1;
    static constexpr double after_charge_spd = 40, after_charge_dmg = 40;
    static constexpr int after_charge_type = 103;

protected:
    void after_hit() override;
    double walk_image_speed() const override { return im_spd * spd / 60; }
};

// Immune to blind and burning; otherwise the plain model.
class boss_drakon : public boss {
    LH_OBJECT(boss_drakon, boss)
};

// Lays a bug every 145 steps of its life.
class boss_queen : public boss {
    LH_OBJECT(boss_queen, boss)
protected:
    void ability_step() override;
};

// Regenerates 2 hp a step, never past its full health.
class boss_mutant : public boss {
    LH_OBJECT(boss_mutant, boss)
public:
    static constexpr double regen = 2;

protected:
    void ability_step() override;
};

// Heals by its damage at every landed hit.
class boss_leech : public boss {
    LH_OBJECT(boss_leech, boss)
protected:
    void land_hit() override;
};

// Shoots instead of striking; the shot lands even after the wyvern is gone.
class boss_wyvern : public boss {
    LH_OBJECT(boss_wyvern, boss)
public:
    static constexpr double shot_below = 80;

protected:
    void land_hit() override;
    bool hit_flashes() const override { return false; }
};

// Every 480 steps raises a fresh creature from each corpse of the kinds 1 to 14.
class boss_necromancer : public boss {
    LH_OBJECT(boss_necromancer, boss)
public:
    void on_step() override;

private:
    void raise_dead();
};

// Drains 20 energy at each landed hit; immune to blind and burning.
class boss_devourer : public boss {
    LH_OBJECT(boss_devourer, boss)
public:
    static constexpr double drain = 20;

protected:
    void land_hit() override;
    bool attack_sets_pace() const override { return false; }
};

}  // namespace enemies
