/*
 * Holds the player's condition during a mission and moves it on once a step. `player::on_step`
 * clears negative values, regenerates health, shield and energy, then runs RAGE through its cycle
 * of cooling down, ready and active. Enemy hits arrive through `deal_damage`, which looks the
 * player up in the world and leaves negative health for the next step to tidy. The button calls
 * `start_rage`, which raises the multipliers and creates the glow; the glow and the low-health
 * flash remove themselves by timer.
 */
#include "mission/player.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace mission {

using platform::Canvas;
using platform::TextStyle;

// Nothing to set here: the starting values are the member initialisers in the class.
void player::on_create() {}

void player::on_step() {
    // Health between -0.5 and 0 is left as it is. The regeneration below asks for health above 0,
    // so it cannot bring back a player who has reached 0.
    if (hp < -0.5) hp = 0;
    if (energy < 0) energy = 0;
    if (shield < 0) shield = 0;

    // Rates are per 60 steps. Energy grows before the shield is paid for and is capped only
    // afterwards, so a full store pays out of this step's income: with `energy` 100 of 100,
    // `energy_rec` 6, `shield_rec` 6 and `shen` 0.5 it rises to 100.1, pays 0.05 and is capped
    // back to 100.
    energy += energy_rec / 60;
    // The test reads the energy regeneration while the cost reads the shield's, so the
    // energy may dip below 0 for a frame; the next frame's first line clears it.
    if (shield < shield_max && energy > shen * energy_rec / 60) {
        shield += shield_rec / 60;
        energy -= shen * shield_rec / 60;
    }
    if (hp > 0 && hp < hp_max) hp += (mod_hp_rec + hp_1_reg * hp_max) / 60;
    energy = std::min(energy, energy_max);
    hp = std::min(hp, hp_max);

    // The cooldown runs only while RAGE is neither active nor ready. Setting `rage_ready` closes
    // this branch, so the sound plays once per cooldown.
    if (rage_active != 1 && rage_ready != 1) {
        rage_counter = std::max(0.0, rage_counter - 1);
        if (rage_counter <= 0) {
            rage_ready = 1;
            shared::play_sound(world(), snd::snd_rage_cd);
        }
    }
    // With `rage_dur` at 300, the 300th step ends RAGE, returns the multipliers to 1 and reloads
    // the cooldown. As this stands after the cooldown branch, the first decrement comes on the
    // next step.
    if (rage_active == 1 && rage_ready == 0) {
        rage_dur_cnt -= 1;
        if (rage_dur_cnt <= 0) {
            rage_active = 0;
            rage_dmg = rage_rpm = rage_reload = 1;
            rage_counter = rage_cd;
        }
    }
}

void player::start_rage() {
    if (rage_ready != 1) return;
    shared::play_sound(world(), snd::snd_rage_but);
    rage_active = 1;
    rage_ready = 0;
    rage_dur_cnt = rage_dur;
    rage_dmg = 1.25;
    rage_rpm = rage_rpm_max;
    rage_reload = rage_reload_max;
    // The heal may pass the maximum: 480 of 500 becomes 530, and the cap in `on_step` brings it
    // back to 500.
    if (rage_heal == 1) hp += hp_max / 10;
    world().create<obj_rage_glow>(0, 0);
}

void player::on_draw(Canvas& canvas) {
    // The clock shows XX whenever no cooldown is left, green when RAGE is ready and red while it
    // is active. Otherwise it shows the steps left divided by 60, so 300 reads 05.
    const bool counting = rage_counter > 0;
    const platform::Colour colour = !counting && rage_ready == 1 ? platform::c_green : platform::c_red;
    std::string clock = "XX";
    if (counting) clock = shared::pad_left(shared::whole(shared::round_nearest(rage_counter / 60)), 2, '0');
    TextStyle faint{fnt::font_rage, colour, 0.2};
    canvas.draw_text(22, 1183, "88", faint);
    canvas.draw_text(22, 1183, clock, TextStyle{fnt::font_rage, colour, 1});

    TextStyle count{fnt::font3, platform::c_red, 0.2};
    count.xscale = count.yscale = 1.1;
    count.angle = 10;
    canvas.draw_text(660, 1112, "8", count);
    count.alpha = 1;
    canvas.draw_text(660, 1112, shared::whole(grenade), count);
}

void player::dump_fields(platform::FieldSink& out) const {
    out.field("hp", hp);
    out.field("hp_max", hp_max);
    out.field("shield", shield);
    out.field("shield_max", shield_max);
    out.field("energy", energy);
    out.field("energy_max", energy_max);
    out.field("energy_rec", energy_rec);
    out.field("shield_rec", shield_rec);
    out.field("shen", shen);
    out.field("mod_hp_rec", mod_hp_rec);
    out.field("hp_1_reg", hp_1_reg);
    out.field("dmr", dmr);
    out.field("extra_bounty", extra_bounty);
    out.field("extra_xp", extra_xp);
    out.field("rage_cd", rage_cd);
    out.field("rage_dur", rage_dur);
    out.field("rage_counter", rage_counter);
    out.field("rage_ready", rage_ready);
    out.field("rage_active", rage_active);
    out.field("rage_dur_cnt", rage_dur_cnt);
    out.field("rage_dmg", rage_dmg);
    out.field("rage_rpm", rage_rpm);
    out.field("rage_reload", rage_reload);
    out.field("rage_rpm_max", rage_rpm_max);
    out.field("rage_reload_max", rage_reload_max);
    out.field("rage_heal", rage_heal);
    out.field("grenade", grenade);
    out.field("grenade_class", grenade_class);
    out.field("bonus_hp", bonus_hp);
    out.field("bonus_dam", bonus_dam);
    out.field("bonus_energy_ratio", bonus_energy_ratio);
    out.field("bonus_rpm", bonus_rpm);
    out.field("bonus_rage", bonus_rage);
    out.field("bonus_reinf_cd", bonus_reinf_cd);
    out.field("bonus_reinf", bonus_reinf);
    out.field("bonus_energy", bonus_energy);
    out.field("mod_class", mod_class);
    out.field("mod_class_mod", mod_class_mod);
    out.field("mod_hp", mod_hp);
    out.field("mod_energy", mod_energy);
    out.field("mod_energy_rec", mod_energy_rec);
    out.field("mod_shield", mod_shield);
    out.field("mod_shield_rec", mod_shield_rec);
    out.field("mod_rpm", mod_rpm);
    out.field("mod_accr", mod_accr);
    out.field("mod_reload", mod_reload);
    out.field("mod_rage_cd", mod_rage_cd);
    out.field("armor_hp", armor_hp);
    out.field("armor_energy", armor_energy);
    out.field("armor_energy_reg", armor_energy_reg);
    out.field("armor_shield", armor_shield);
    out.field("armor_shield_reg", armor_shield_reg);
}

// With `dmg` 100, `dmr` 0.2 and a shield of 50, 80 gets past the armour, the shield drops to 0 and
// health loses 30. A hit equal to the shield empties it without touching health.
void deal_damage(platform::World& world, double dmg) {
    player* p = world.find<player>();
    if (!p) return;
    const double e = dmg * (1 - p->dmr);
    if (e <= p->shield) {
        p->shield -= e;
    } else {
        p->hp -= e - p->shield;
        p->shield = 0;
    }
}

void test_low_health_flash(platform::World& world) {
    player* p = world.find<player>();
    if (!p) return;
    // Both tests are strict: with maxima of 500 and 100, health must be under 100 and the shield
    // under 20.
    if (p->hp < p->hp_max / 5 && p->shield < p->shield_max / 5) {
        // Removing the old flash first keeps a run of hits from stacking flashes; the new one
        // starts at full opacity.
        world.each<obj_player_blood>([](obj_player_blood& b) { b.destroy(); });
        world.create<obj_player_blood>(0, 0);
    }
}

void obj_rage::on_create() {
    sprite_index = spr::spr_rage;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void obj_rage::on_press() {
    if (player* p = world().find<player>()) p->start_rage();
}

void obj_rage_glow::on_create() {
    sprite_index = spr::spr_rage_glow;
    image_xscale = image_yscale = 20;
    image_alpha = 0;
    const player* p = world().find<player>();
    // Taking the player's `rage_dur` makes the glow last as long as RAGE itself; 300 stands in
    // when no player is found.
    set_timer(0, p ? p->rage_dur : 300);
}

void obj_rage_glow::on_step() {
    // Opacity climbs by 0.01 a step for 30 steps to about 0.3, then falls back to 0 over the next
    // 30, so one pulse takes 60 steps.
    image_alpha = std::clamp(image_alpha + 0.01 * rising, 0.0, 1.0);
    if (++pulse >= 30) {
        pulse = 0;
        rising = -rising;
    }
}

void obj_rage_glow::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_rage_glow::on_draw(Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void obj_rage_glow::dump_fields(platform::FieldSink& out) const {
    out.field("image_alpha", image_alpha);
}

void obj_player_blood::on_create() {
    sprite_index = spr::spr_player_blood;
    image_xscale = image_yscale = 4;
    image_alpha = 1;
    set_timer(0, 60);
}

// Losing 0.017 a step takes opacity from 1 to 0 in 59 steps, just before the 60-frame timer
// destroys the flash; the lower bound stops it going negative.
void obj_player_blood::on_step() { image_alpha = std::max(0.0, image_alpha - 0.017); }

void obj_player_blood::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace mission
