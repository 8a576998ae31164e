#pragma once
// The guns that pay each shot with the player's energy: the Blaster, the Laser, the Rail Gun
// and the Electro Gun.
#include "mission/weapons/weapon.h"

namespace mission {

// A gun that pays each shot with `cost` of the player's energy: no magazine, no reload, and
// no assist fire.
class energy_weapon : public weapon {
    LH_OBJECT(energy_weapon, weapon)
public:
    void on_begin_step() override;
    void on_global_press() override;

    // Whether the player has the energy for one shot.
    bool can_pay() const;

protected:
    void pay();
};

class wep_blaster : public energy_weapon {
    LH_OBJECT(wep_blaster, energy_weapon)
    LH_WEAPON_CLASS(shared::weapon_class::blaster)
protected:
    const Traits& traits() const override;
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

class wep_laser : public weapon {
    LH_OBJECT(wep_laser, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::laser)
};

class wep_rail : public weapon {
    LH_OBJECT(wep_rail, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::rail_gun)
};

class wep_electrogun : public weapon {
    LH_OBJECT(wep_electrogun, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::electro_gun)
};

}  // namespace mission
