#pragma once
// The creature kinds 2 to 7. Each runs the model of cr_par with its own row of the stat
// tables and, but for the lobster (whose armour is its `dmr`), one ability of its own.
#include "enemies/cr_par.h"

namespace enemies {

// Walks into the player's line and blows itself up there instead of biting.
class cre_exploder : public cr_walker {
    LH_OBJECT(cre_exploder, cr_walker)
protected:
    void land_hit() override;
};

// Spits from afar; charged, it swallows the player's shots (the projectiles test for it).
class cre_ooze : public cr_walker {
    LH_OBJECT(cre_ooze, cr_walker)
protected:
    void land_hit() override;
};

// The bruiser: the model's bite, but it cannot be blinded.
class cre_beast : public cr_walker {
    LH_OBJECT(cre_beast, cr_walker)
protected:
};

// A ranged beam that lands at once; charged, a hit makes it blink sideways.
class cre_mechflyer : public cr_walker {
    LH_OBJECT(cre_mechflyer, cr_walker)
public:
    void on_user0() override;
    // How far a blink carries it to the right before wrapping: [jump_min, jump_min + jump_spread).
    static constexpr double jump_min = 200, jump_spread = 300;

protected:
    void land_hit() override;
};

// The armoured one: slow, with a flat reduction on every hit.
class cre_lobster : public cr_walker {
    LH_OBJECT(cre_lobster, cr_walker)
protected:
};

// Fast and sometimes hits twice.
class cre_horny : public cr_walker {
    LH_OBJECT(cre_horny, cr_walker)
public:
    // A draw in [0, 100) below this makes the second hit.
    static constexpr double double_hit_chance = 20;

protected:
    void land_hit() override;
};

}  // namespace enemies
