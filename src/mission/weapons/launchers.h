#pragma once
// The two magazine weapons of heavy, slow shots that share one reserve: the rocket launcher
// and the blade spray.
#include "mission/weapons/weapon.h"

namespace mission {

// A volley of one to three rockets sharing the damage; the press draws the volley's offset
// and the held fire keeps it.
class wep_rocket : public weapon {
    LH_OBJECT(wep_rocket, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::launcher)
public:
    // Degrees the k-th rocket of a volley turns from the first.
    static double fan(int k);

protected:
    const Traits& traits() const override;
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// A large blade a shot, which sends rings of small blades out as it flies; its press also
// drains energy, down to none, but never waits for it.
class wep_bladeLauncher : public weapon {
    LH_OBJECT(wep_bladeLauncher, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::blade_spray)
public:
    static constexpr double press_energy = 10;  // per blade

protected:
    const Traits& traits() const override;
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

}  // namespace mission
