#include "enemies/boss.h"

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "mission/player.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace enemies {

// A boss stands while its cooldown runs (timer 3 alone), then the model's attack start
// follows in the same step.
void boss::attack_or_walk() {
    if (y > attack_line() && alive == 1 && at == 1 && timer(2) < 0 && timer(4) < 0) {
        speed = 0;
        sprite_index = spr_stand;
        image_speed = 1;
    }
    if (y > attack_line() && at == 0 && alive == 1 && stun == 0) {
        const double pace = image_speed;
        start_attack();
        if (!attack_sets_pace()) image_speed = pace;
    } else if (y <= attack_line() && alive == 1 && intheair == 0 && stun == 0) {
        walk();
    }
}

// The cooldown is armed at the hit, blind or not, so that the next attack starts at_spd
// frames after this one began.
void boss::hit_frame() {
    if (at != 1 || y <= attack_line() || alive != 1) return;
    const bool lands = blind == 0;
    if (lands) land_hit();
    set_timer(4, aac - dmg_point);
    set_timer(3, at_spd - dmg_point);
    if (!lands) return;
    if (hit_flashes()) mission::test_low_health_flash(world());
    after_hit();
}

// The model's hit without its flash test, which the boss runs after arming its cooldown.
void boss::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_bug_at2);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    mission::deal_damage(w, dmg);
}

void boss::stand_pose() {
    if (alive != 1) return;
    sprite_index = spr_stand;
    image_index = 0;
}

// The cooldown survives a knockback or a throw's end.
void boss::break_attack() {
    cancel_timer(2);
    cancel_timer(4);
    if (timer(3) < 0) at = 0;
}

void boss::draw_bars(platform::Canvas& canvas) {
    if (hp <= 0 || alive != 1) return;
    const double share = hp_max > 0 ? hp / hp_max : 0;
    canvas.draw_line(x - 77, y - 110, x + 77, y - 110, 11, platform::c_black, 1);
    canvas.draw_line(x - 75, y - 110, x - 75 + 150 * share, y - 110, 7, r_col, 1);
}

}  // namespace enemies
