#pragma once
// The weapon model every gun of the loadout is built on, and the thirteen weapon objects.
// The loadout gives each its record's stats at mission start; the classes differ in their
// create values and, later, in their firing rules.
#include "platform/instance.h"

namespace mission {

// Touches count for the weapons only above this line.
constexpr double touch_line = 1000;

// The three kinds of shot, each with its own distances.
enum class ShotKind { press, held, assist };

class weapon : public platform::Instance {
    LH_OBJECT(weapon, platform::Instance)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // The shot interval of this moment: the rate, RAGE and a web.
    virtual double interval() const;
    // The reserve of the weapon's ammunition kind (0 for a weapon that carries none).
    double reserve() const;
    // The target of the assist fire: the lowest live enemy more than 50 pixels down, or 0.
    int assist_target() const;

    // The record.
    double class_ = 0;
    double spc1 = 0, spc2 = 0, spc1_mod = 0, spc2_mod = 0;
    double rare = 0, lvl = 0;
    // Stats.
    double dmg = 30;
    double rpm = 18;        // frames between shots
    double accr = 5;        // spread in degrees
    double rec = 0;         // recoil
    double rec_count = 0;
    double reload = 150;    // frames
    double magazine = 10;
    double mg = 10;         // loaded
    double ammo_type = 0;
    // State.
    double sel = 0, pressed = 0, en = 1, redy = 1, k = 0;
    double af = 0, assist = 0, sapma = 0;
    double web = 1, web_t = 0;
    // Shots.
    double multi_p = 0, kb = 10;
    double ignite = 0, stun = 0, explosive = 0, penetrate = 0, slow = 0, blind = 0;
    // Upgrade-level effects of the classes.
    double blankshot = 0, refund = 0, boss_dmg = 0, heat_up_mod = 0, cost = 0, fade_delay = 0, crit = 0,
           fast_lock = 0, aoe_bonus = 0, full_dmg = 0, dmg_red = 0, jump_dmg = 0, jump_max = 0, blade_delay = 0,
           blade_max = 0;
    double heat_up = 0, kapan_max = 0, kapan_mod = 0;

    // The angle the weapon aims at (90 is straight up).
    double aim() const { return image_angle; }

    // What sets one class's shot apart from another's, as data.
    struct Traits;

protected:
    // Sets the class's create values over the model's.
    virtual void class_defaults() {}
    virtual const Traits& traits() const;
    // The offset the held aim adds to the direction of the touch.
    virtual double aim_offset() const { return sapma; }
    // Called on every bullet the model's shot makes, after its effect draws.
    virtual void fill_bullet(platform::Instance& bullet) { (void)bullet; }
    // Whether the bullet just made costs a cartridge of the magazine.
    virtual bool spends_cartridge() { return true; }
    virtual void shoot(ShotKind kind, double aim_x, double aim_y);
    // The smoke, the flash and the cartridge case of a shot at the current angle; returns the smoke.
    platform::Instance& shot_pictures(double smoke_dx, double smoke_dy, double flash, double cartridge);
    void empty_test();
    void start_reload();
    double* reserve_slot() const;
};

#define LH_WEAPON(NAME)                                       \
    class NAME : public weapon {                              \
        LH_OBJECT(NAME, weapon)                               \
    protected:                                                \
        void class_defaults() override;                       \
    };

#define LH_GUN(NAME)                                          \
    class NAME : public weapon {                              \
        LH_OBJECT(NAME, weapon)                               \
    protected:                                                \
        void class_defaults() override;                       \
        const Traits& traits() const override;                \
        void fill_bullet(platform::Instance& bullet) override; \
    };

LH_WEAPON(wep_pistol)
LH_GUN(wep_magnum)
LH_GUN(wep_autogun)

class wep_smg : public weapon {
    LH_OBJECT(wep_smg, weapon)
protected:
    void class_defaults() override;
    const Traits& traits() const override;
    bool spends_cartridge() override;
};

class wep_shotgun : public weapon {
    LH_OBJECT(wep_shotgun, weapon)
protected:
    void class_defaults() override;
    const Traits& traits() const override;
    double aim_offset() const override { return 0; }
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// Belt fed from the reserve, spinning up while held.
class wep_chaingun : public weapon {
    LH_OBJECT(wep_chaingun, weapon)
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
    void class_defaults() override;
    const Traits& traits() const override;
    bool spends_cartridge() override { return false; }
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// Aims by a scope above the finger and fires on release into the lock circle.
class wep_sniper : public weapon {
    LH_OBJECT(wep_sniper, weapon)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double kapan = 0;
    double pv_x = 0, pv_y = 0;
    int scope = 0;  // the scope while aiming
    double sapma_ang = 0;

    static constexpr double scope_rise = 150;
    // A finger dragged this low gives the aim up.
    static constexpr double give_up_line = 1170;

protected:
    void class_defaults() override;
    const Traits& traits() const override;

private:
    void remove_scope();
};

// The sniper rifle's scope: only a picture.
class sniper_scope : public platform::Instance {
    LH_OBJECT(sniper_scope, platform::Instance)
public:
    void on_create() override;
};

// The shotgun's cloud of smoke at the muzzle.
class blood1 : public platform::Instance {
    LH_OBJECT(blood1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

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
protected:
    void class_defaults() override;
    const Traits& traits() const override;
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

// A volley of one to three rockets sharing the damage; the press draws the volley's offset
// and the held fire keeps it.
class wep_rocket : public weapon {
    LH_OBJECT(wep_rocket, weapon)
public:
    // Degrees the k-th rocket of a volley turns from the first.
    static double fan(int k);

protected:
    void class_defaults() override;
    const Traits& traits() const override;
    void shoot(ShotKind kind, double aim_x, double aim_y) override;
};

LH_WEAPON(wep_laser)
LH_WEAPON(wep_rail)
LH_WEAPON(wep_electrogun)
LH_WEAPON(wep_bladeLauncher)

#undef LH_WEAPON
#undef LH_GUN

// Makes the weapon object of a weapon_class at (x, y); null for a class outside 1..13.
weapon* create_weapon(platform::World& world, int weapon_class, double x, double y);


}  // namespace mission
