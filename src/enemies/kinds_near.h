#pragma once
// The melee kinds among 8 to 14, and the ant: the bugger that summons ants, the defiler with
// its speed aura, the bonerod whose charged blow drains energy, and the slither with its ring.
#include "enemies/cr_par.h"

namespace enemies {

// Every 420 frames of its life it calls up two ants below it.
class cre_bugger : public cr_walker {
    LH_OBJECT(cre_bugger, cr_walker)
public:
    static constexpr double ant_dx = 80, ant_dy = 200;

protected:
    void charge_step() override;
};

// The bugger's summons: the model with its own numbers.
class cre_ant : public cr_walker {
    LH_OBJECT(cre_ant, cr_walker)
};

// A creature that carries an aura ring from its creation to its death.
class ringed_kind : public cr_walker {
    LH_OBJECT(ringed_kind, cr_walker)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int shd2 = 0;  // the ring

protected:
    virtual platform::Instance& make_ring() = 0;
    void on_death() override;
    void on_removal() override;
    void drop_ring();
};

// Speeds up the aura-walking enemies near it.
class cre_defiler : public ringed_kind {
    LH_OBJECT(cre_defiler, ringed_kind)
public:
    void on_end_step() override;
    static constexpr double aura_reach = 220;
    static constexpr double aura_factor = 1.25;

protected:
    platform::Instance& make_ring() override;
};

// Its ring is only a picture.
class cre_slither : public ringed_kind {
    LH_OBJECT(cre_slither, ringed_kind)
protected:
    platform::Instance& make_ring() override;
};

// Charged, its blow also takes 12 + level of the player's energy.
class cre_bonerod : public cr_walker {
    LH_OBJECT(cre_bonerod, cr_walker)
protected:
    void land_hit() override;
};

}  // namespace enemies
