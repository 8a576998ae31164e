#pragma once
// The kinds among 8 to 14 that fight from afar: the catapult's stone, the spider's web shot
// and the beholder's sweeping beam.
#include "enemies/cr_par.h"

namespace enemies {

// Throws a stone from the upper third of the field.
class cre_catapult : public cr_walker {
    LH_OBJECT(cre_catapult, cr_walker)
protected:
    void land_hit() override;
};

// Shoots a web that hurts and slows the weapon of its lane.
class cre_spider : public cr_walker {
    LH_OBJECT(cre_spider, cr_walker)
protected:
    void land_hit() override;
};

// Past its line it pours a beam on the player every frame instead of running attack cycles;
// the beam sweeps from side to side as a picture only.
class cre_beholder : public cr_walker {
    LH_OBJECT(cre_beholder, cr_walker)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;

    int at_cnt = 55;  // sweep position 0..110
    int at_rot = 0;   // 0 rising, 1 falling
    int xy = 0;       // the beam picture
    int snd = 0;      // the playing beam sound, 0 for none

    static constexpr int sweep_middle = 55, sweep_end = 110;
    // The stretch of the beam sound that repeats while the beam lasts.
    static constexpr double loop_from = 0.1, loop_to = 0.3;
    static constexpr double beam_gain = 0.6;

protected:
    void attack_or_walk() override;
    void on_death() override;
    void on_rising() override;

private:
    void beam();
    void end_beam();
};

}  // namespace enemies
