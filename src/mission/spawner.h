#pragma once
// The mission's ordinary creatures: a base cluster each cycle of the spawner's timeline until
// a victory stops it, and the cluster script the Survival mode also calls.
#include <array>

#include "platform/instance.h"

namespace enemies {
class cr_par;
}

namespace mission {

class spawner : public platform::Instance {
    LH_OBJECT(spawner, platform::Instance)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;

    // Creates the creature `cre` holds for kind 1..15 at (x, y); null for any other kind.
    enemies::cr_par* create_kind(int kind, double x, double y) const;

    int sp_count = 2;
    int cr_1 = 1, cr_2 = 1, cr_3 = 1;

    // The timeline: the first base cluster `first_cluster` frames in, then one every `period`.
    static constexpr int first_cluster = 60;
    static constexpr int period = 420;
    static_assert(period > first_cluster);
};

// Creates `count` creatures at free places of a band `width` × `height` above the field,
// kinds k3 with 10 %, k2 with 30 %, k1 otherwise, each appended to `lst_cre_alive`.
void spawn_clus(spawner& caller, int count, double width, double height, int k1, int k2, int k3);

// The kind a roll in [0, 100) picks: k3 below 10, k2 below 40, k1 otherwise.
constexpr int cluster_kind(double roll, int k1, int k2, int k3) { return roll < 10 ? k3 : roll < 40 ? k2 : k1; }

// How many places spawn_clus tries for one creature before it places it anyway.
constexpr int spawn_tries = 64;

}  // namespace mission
