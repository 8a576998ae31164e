#pragma once
// The ten bosses, as the Boss mode creates them, and the enemy table by object name. Until
// their own strength and abilities come, each boss is an enemy of the model with its
// creature_type, so that every mode can be played to its end.
#include <string_view>

#include "enemies/castle_egg.h"
#include "enemies/cr_par.h"

namespace enemies {

// The bosses' common stand-in: a large, slow walker of fixed strength.
class boss : public cr_walker {
    LH_OBJECT(boss, cr_walker)
protected:
    CreatureStats stats() const override;
    void set_pictures() override;
    virtual int boss_type() const = 0;
};

#define LH_BOSS(NAME, TYPE)                                      \
    class NAME : public boss {                                   \
        LH_OBJECT(NAME, boss)                                    \
    protected:                                                   \
        int boss_type() const override { return TYPE; }          \
    };

LH_BOSS(boss_birdie, 101)
LH_BOSS(boss_swarm, 102)
LH_BOSS(boss_bully, 20)  // carries the castle's type until its charge lands
LH_BOSS(boss_drakon, 104)
LH_BOSS(boss_queen, 101)
LH_BOSS(boss_mutant, 101)
LH_BOSS(boss_leech, 104)
LH_BOSS(boss_wyvern, 101)
LH_BOSS(boss_necromancer, 104)
LH_BOSS(boss_devourer, 110)

#undef LH_BOSS

// Makes the boss of a boss_index (1..10) at (x, y); an index outside that range makes the birdie.
cr_par& create_boss(platform::World& world, int boss_index, double x, double y);

// Makes the enemy whose object is named `name` (cre_bug, cre_egg, boss_birdie, ...), or null.
cr_par* create_enemy(platform::World& world, std::string_view name, double x, double y);

}  // namespace enemies
