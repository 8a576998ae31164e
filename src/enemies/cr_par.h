#pragma once
// The parent of every enemy: projectiles collide with it, and blasts and modes reach all
// enemies through it. It has no code of its own; the fields are the ones others read and write.
#include "platform/instance.h"

namespace enemies {

class cr_par : public platform::Instance {
    LH_OBJECT(cr_par, platform::Instance)
public:
    void dump_fields(platform::FieldSink& out) const override;

    int alive = 1;
    int type = 0;  // creature_type
    double hp = 1, hp_max = 1;
    double dmr = 0;
    double lock = 1;
    double spd = 0, spd_max = 0, im_spd = 0;
    int stun = 0, blind = 0;
    double slow = 0;
    int slow_obj = 0;
    int ignition = 0, ig_cnt = 0, ig_ani = 0;
    int intheair = 0;
    int spc_ready = 0, spc_counter = 0;
    int im_ignite = 0, im_blind = 0;
    double ofsx = 0;
    int spr_stand = -1;
    double d_ofsx = 0, d_ofsy = 0;
};

// The Siege castle.
class cre_castle : public cr_par {
    LH_OBJECT(cre_castle, cr_par)
public:
    void on_create() override;
};

}  // namespace enemies
