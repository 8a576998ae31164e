#pragma once
// The player in a mission: health, shield and energy with their regeneration, the armour's
// damage reduction, RAGE, and the grenade count. It has no body on the field.
#include "platform/instance.h"

namespace mission {

class player : public platform::Instance {
    LH_OBJECT(player, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // A press on the RAGE button while it is ready.
    void start_rage();

    double hp = 500, hp_max = 500;
    double shield = 100, shield_max = 100;
    double energy = 100, energy_max = 100;
    double energy_rec = 0, shield_rec = 0, shen = 0;
    double mod_hp_rec = 0, hp_1_reg = 0;
    double dmr = 0;
    double extra_bounty = 0, extra_xp = 0;
    double slow_all = 0, fast_proj = 0;

    double rage_cd = 3600, rage_dur = 300, rage_counter = 3600;
    int rage_ready = 0, rage_active = 0;
    double rage_dur_cnt = 0;
    double rage_dmg = 1, rage_rpm = 1, rage_reload = 1;
    double rage_rpm_max = 1.25, rage_reload_max = 1.25;
    int rage_heal = 0;

    double grenade = 0;
    int grenade_class = 1;

    // Skills.
    double bonus_hp = 0, bonus_dam = 0, bonus_energy_ratio = 0, bonus_rpm = 0, bonus_rage = 0;
    double bonus_reinf_cd = 0, bonus_reinf = 0, bonus_energy = 0;
    // Module.
    int mod_class = 0;
    double mod_class_mod = 0;
    double mod_hp = 0, mod_energy = 0, mod_energy_rec = 0, mod_shield = 0, mod_shield_rec = 0;
    double mod_rpm = 0, mod_accr = 0, mod_reload = 0, mod_rage_cd = 0;
    // Armour.
    double armor_hp = 0, armor_energy = 0, armor_energy_reg = 0, armor_shield = 0, armor_shield_reg = 0;
    double armor_rage_cd = 0;
};

// An enemy's hit on the player: the armour's share is ignored, the shield takes the rest
// first and the health what the shield cannot hold.
void deal_damage(platform::World& world, double dmg);

// When an enemy's hit leaves both health and shield below a fifth, the red flash starts anew.
void test_low_health_flash(platform::World& world);

// The RAGE button.
class obj_rage : public platform::Instance {
    LH_OBJECT(obj_rage, platform::Instance)
public:
    void on_create() override;
    void on_press() override;
};

// The screen's glow while RAGE lasts.
class obj_rage_glow : public platform::Instance {
    LH_OBJECT(obj_rage_glow, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double rising = 1;  // +1 while the pulse rises, -1 while it falls
    int pulse = 0;      // frames into the current half of the pulse
};

// The red flash of a player left low.
class obj_player_blood : public platform::Instance {
    LH_OBJECT(obj_player_blood, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

}  // namespace mission
