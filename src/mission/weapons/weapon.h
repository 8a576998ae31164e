#pragma once
// The weapon model every gun of the loadout is built on. The thirteen weapon objects live
// with their families (bullet_guns.h, sniper.h, energy_weapons.h, launchers.h); each class's
// create values are one row of the class table in weapon.cpp. The loadout gives each its
// record's stats at mission start.
#include "platform/instance.h"
#include "shared/values.h"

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

    // The weapon_class this object is; its row of the class table gives the create values.
    virtual int class_number() const = 0;

protected:
    virtual const Traits& traits() const;
    // The offset the held aim adds to the direction of the touch.
    virtual double aim_offset() const { return sapma; }
    // Called on every bullet the model's shot makes, after its effect draws.
    virtual void fill_bullet(platform::Instance& bullet) { (void)bullet; }
    // Whether the bullet just made costs a cartridge of the magazine.
    virtual bool spends_cartridge() { return true; }
    virtual void shoot(ShotKind kind, double aim_x, double aim_y);
    // The spread A of this moment: the base spread and the recoil.
    double spread() const { return accr + rec * rec_count / 15; }
    // The flash `distance` pixels out along the current angle, turned to it.
    void muzzle_flash(double distance);
    // The cartridge case thrown `distance` pixels out, beside the current angle.
    void cartridge_case(double distance);
    // The smoke, the flash and the cartridge case of a shot at the current angle; returns the smoke.
    platform::Instance& shot_pictures(double smoke_dx, double smoke_dy, double flash, double cartridge);
    void empty_test();
    void start_reload();
    double* reserve_slot() const;
};

// Declares a weapon object's class number: LH_WEAPON_CLASS(shared::weapon_class::laser).
#define LH_WEAPON_CLASS(NUMBER)                                  \
public:                                                          \
    static constexpr int number = NUMBER;                        \
    int class_number() const override { return number; }         \
                                                                 \
private:

// Makes the weapon object of a weapon_class at (x, y); null for a class outside 1..13.
weapon* create_weapon(platform::World& world, int weapon_class, double x, double y);


}  // namespace mission
