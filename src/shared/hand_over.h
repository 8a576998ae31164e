#pragma once
// The one description of `tmp`, the hand-over from the loadout and mission select to the
// mission: what was taken along and which mission was chosen, read and written whole.
#include <array>

namespace platform {
class World;
}

namespace shared {

struct HandOver {
    // `it`/`w1`..`w3`: the owned weapon slot at each position, 0 none.
    std::array<int, 3> weapon_slots{1, 1, 1};
    // `it`/`arm`, `mod`, `gre`: the owned slots taken along.
    int arm = 1, mod = 1, gre = 1;
    // `gen`/`chp`: the chosen mission; 0 while none is (the loadout's hand-over holds none).
    int chp = 0;
};

// Reads `tmp` as the mission takes it: a missing or damaged slot reads as slot 1 (a weapon
// position at 0 or below as none), a missing or damaged mission as mission 1.
HandOver read_hand_over(const platform::World& world);
// Writes `tmp` afresh, so that nothing of an earlier hand-over survives.
void write_hand_over(const platform::World& world, const HandOver& h);

}  // namespace shared
