#pragma once
// The guns that fire bullets or pellets from a magazine (the Pistol, Magnum, SMG, Shotgun and
// AutoGun) and the belt-fed Chain Gun.
#include "mission/weapons/weapon.h"

namespace mission {

class wep_pistol : public weapon {
    LH_OBJECT(wep_pistol, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::pistol)
};

// Heavier bullets against every kind but the small ones.
class wep_magnum : public weapon {
    LH_OBJECT(wep_magnum, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::magnum)
protected:
    const Traits& traits() const override;
    void fill_bullet(platform::Instance& bullet) override;
};

// A factor against bosses, raised by its upgrade.
class wep_autogun : public weapon {
    LH_OBJECT(wep_autogun, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::autogun)
protected:
    const Traits& traits() const override;
    void fill_bullet(platform::Instance& bullet) override;
};

// With blank shots some bullets cost nothing.
class wep_smg : public weapon {
    LH_OBJECT(wep_smg, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::smg)
protected:
    const Traits& traits() const override;
    bool spends_cartridge() override;
};

// One shell throws a fan of pellets.
class wep_shotgun : public weapon {
    LH_OBJECT(wep_shotgun, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::shotgun)
protected:
    const Traits& traits() const override;
    double aim_offset() const override { return 0; }
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// Belt fed from the reserve, spinning up while held.
class wep_chaingun : public weapon {
    LH_OBJECT(wep_chaingun, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::chain_gun)
public:
    void on_begin_step() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_animation_end() override;
    void dump_fields(platform::FieldSink& out) const override;
    double interval() const override;

    double anend = 0;  // spin-down stage after a release
    int snd = 0;       // the playing spin sound, 0 for none

    static constexpr double hold_position = 2.55;   // seconds into the spin sound while firing
    static constexpr double empty_position = 2.67;  // where it runs down after the last cartridge

protected:
    const Traits& traits() const override;
    bool spends_cartridge() override { return false; }
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// The shotgun's cloud of smoke at the muzzle.
class blood1 : public platform::Instance {
    LH_OBJECT(blood1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

}  // namespace mission
