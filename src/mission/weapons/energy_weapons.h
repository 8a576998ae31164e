#pragma once
// The guns that pay each shot with the player's energy: the Blaster, the Laser, the Rail Gun
// and the Electro Gun.
#include "mission/weapons/weapon.h"

namespace mission {

// A gun that pays each shot with `cost` of the player's energy: no magazine, no empty test,
// no reload and no ammunition written, `en` stays 1, and no assist fire.
class energy_weapon : public weapon {
    LH_OBJECT(energy_weapon, weapon)
public:
    void on_begin_step() override;
    void on_global_press() override;
    void on_timer(int n) override;

    // Whether the player has the energy for one shot.
    bool can_pay() const;

    // What sets one energy weapon's shot apart, beside its traits.
    struct Shot {
        double spread_share;  // of the spread A that the offset spans, centred on the aim
        double anim_speed;
        double press_frame, held_frame;  // where the firing animation starts
        bool smoke;           // the smoke 112 pixels out, at height 0.6
        bool held_cartridge;  // held fire throws a cartridge case
        double sound_start;   // seconds into the shot's sound
    };

protected:
    void pay();
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
    virtual const Shot& shot() const = 0;
    // Makes one projectile at (px, py) flying along `angle`.
    virtual void launch(double angle, double px, double py) = 0;
    // Runs last in the begin step, after the shots.
    virtual void after_shots() {}
};

class wep_blaster : public energy_weapon {
    LH_OBJECT(wep_blaster, energy_weapon)
    LH_WEAPON_CLASS(shared::weapon_class::blaster)
protected:
    const Traits& traits() const override;
    const Shot& shot() const override;
    void launch(double angle, double px, double py) override;
};

// Its beam stands where it is made; its assist lock, while another weapon is in use, marks
// the lowest enemy for extra damage and drains energy.
class wep_laser : public energy_weapon {
    LH_OBJECT(wep_laser, energy_weapon)
    LH_WEAPON_CLASS(shared::weapon_class::laser)
public:
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double locked = 0;     // 1 when the lock marked an enemy this frame; cleared when drawn
    int lock_target = 0;   // the enemy it marked last

    static constexpr double lock_factor = 1.3;
    static constexpr double lock_drain = 0.4;  // energy a frame
    // The aiming line's picture is this long at scale 1.
    static constexpr double point_length = 621;

protected:
    const Traits& traits() const override;
    const Shot& shot() const override;
    void launch(double angle, double px, double py) override;
    void after_shots() override;
};

class wep_rail : public energy_weapon {
    LH_OBJECT(wep_rail, energy_weapon)
    LH_WEAPON_CLASS(shared::weapon_class::rail_gun)
protected:
    const Traits& traits() const override;
    const Shot& shot() const override;
    void launch(double angle, double px, double py) override;
};

class wep_electrogun : public energy_weapon {
    LH_OBJECT(wep_electrogun, energy_weapon)
    LH_WEAPON_CLASS(shared::weapon_class::electro_gun)
protected:
    const Traits& traits() const override;
    const Shot& shot() const override;
    void launch(double angle, double px, double py) override;
};

}  // namespace mission
