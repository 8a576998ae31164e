/*
 * Aims and fires the rifle in three stages that share pressed, scope and kapan. A press above the
 * touch line makes the scope and opens the lock circle to its widest; each step then moves the
 * scope with the finger and narrows the circle; the release fires into the circle and removes the
 * scope. The release acts only on an aim that is still live, so dragging the finger low cancels
 * the shot by clearing pressed.
 */
#include "mission/weapons/sniper.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/shot_pictures.h"
#include "mission/weapons/weapon_parts.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

using weapon_parts::deg;
using weapon_parts::direction_to;
using weapon_parts::draw_effects;
using weapon_parts::EffectDraw;
using weapon_parts::rage_dmg;
using weapon_parts::ShotDistances;

namespace {

constexpr EffectDraw sniper_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
    {&weapon::blind, &projectile::blind, 15, platform::c_green},
};
// The release reads the first distance row alone, and from it just the smoke and flash values,
// because the bullet is made at the scope and not at the muzzle.
constexpr weapon::Traits sniper_traits{
    .distances = {{0, 0, -20, 90}, {0, 0, -20, 90}, {0, 0, -20, 90}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_sniper, .animates = true, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 3, .draws = sniper_draws, .shadow = weapon_parts::fixed_shadow(spr::spr_sniper_shd, 10, 5),
    .dial_reserve = false, .dial_energy = false};

}  // namespace

// Sniper rifle.
const weapon::Traits& wep_sniper::traits() const { return sniper_traits; }

void wep_sniper::on_create() {
    weapon::on_create();
    pv_x = world().pointer().x;
    pv_y = world().pointer().y;
}

// The scope is held by id and looked up, so calling this with no live scope does no harm beyond
// setting the id to 0.
void wep_sniper::remove_scope() {
    if (auto* s = world().get<sniper_scope>(scope)) s->destroy();
    scope = 0;
}

void wep_sniper::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (touch.y < touch_line && en == 1 && redy == 1) {
        pressed = 1;
        // A scope left from an earlier press must go before its id is overwritten, or nothing here
        // could remove it.
        remove_scope();
        scope = world().create<sniper_scope>(touch.x, touch.y - scope_rise).id();
        kapan = kapan_max;
        pv_x = touch.x;
        pv_y = touch.y;
    }
    if (mg < 1 && reserve() > 0) shared::play_sound(world(), snd::snd_empty);
}

void wep_sniper::on_begin_step() {
    if (en == 0 && timer(0) < 1 && reserve() > 0) start_reload();
    if (image_speed > 0) image_speed -= 0.01;
    if (pressed != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (auto* s = world().get<sniper_scope>(scope)) {
        s->x = touch.x;
        s->y = touch.y - scope_rise;
        image_angle = direction_to(x, y, s->x, s->y);
    }
    // From 100 the circle closes in 40 steps at 2.5 a step, or in 23 with fast_lock 1, which makes
    // it 4.5.
    kapan = std::max(0.0, kapan - (2.5 + 2 * fast_lock));
    const double moved = std::hypot(touch.x - pv_x, touch.y - pv_y);
    // Moving the finger undoes the lock: 30 pixels in one step add 15, never past kapan_max. Up to
    // 2 pixels count as a steady hand.
    if (moved > 2) kapan = std::min(kapan + moved / 2, kapan_max);
    pv_x = touch.x;
    pv_y = touch.y;
    if (touch.y >= give_up_line) {
        remove_scope();
        pressed = 0;
    }
}

void wep_sniper::on_global_release() {
    platform::World& w = world();
    const platform::Pointer& touch = w.pointer();
    if (sel == 1 && pressed == 1) {
        const auto* s = w.get<sniper_scope>(scope);
        if (s && en == 1 && touch.y < give_up_line && redy == 1 && mg > 0) {
            const Traits& t = traits();
            redy = 0;
            set_timer(1, interval());
            shared::play_sound(w, t.sound);
            image_index = t.anim_start;
            image_speed = t.anim_speed;
            // The miss is at most 70 + 10 = 80 pixels just after the press (kapan 100, kapan_mod
            // 0.7) and at most 10 when fully locked, so the bullet can land slightly outside the
            // drawn circle.
            sapma = w.random().real(kapan * kapan_mod + 10);
            sapma_ang = w.random().real(360);
            // Must come before shot_pictures(), which places the smoke, flash and case by the
            // current angle.
            image_angle = direction_to(x, y, s->x, s->y);
            const double a = sapma_ang * deg;
            auto& b = w.create<sniper_bullet>(s->x + sapma * std::cos(a), s->y - sapma * std::sin(a));
            b.dmg = dmg * rage_dmg(w);
            b.kb = kb;
            b.crit = crit;
            draw_effects(*this, b, t.draws);
            mg -= 1;
            const ShotDistances& d = t.distances[0];
            // The long barrel's smoke is a thin one.
            shot_pictures(d.smoke_dx, d.smoke_dy, d.flash, t.cartridge_distance).image_yscale = 0.6;
        }
        remove_scope();
    }
    // Runs whether or not a shot was fired, so the last cartridge starts the reload at once.
    empty_test();
    pressed = 0;
}

void wep_sniper::on_timer(int n) {
    weapon::on_timer(n);
    if (n == 1) shared::play_sound(world(), snd::snd_sniper_reload);
}

void wep_sniper::on_draw(platform::Canvas& canvas) {
    weapon::on_draw(canvas);
    if (sel != 1 || pressed != 1) return;
    const auto* s = world().get<sniper_scope>(scope);
    if (!s) return;
    // The same product as in the release, without its extra 10 pixels: radius 70 at the press, 0
    // at full lock.
    const double r = kapan * kapan_mod;
    canvas.draw_circle(s->x, s->y, r, true, platform::c_green, 1);
    canvas.draw_circle(s->x, s->y, r + 1, true, platform::c_green, 1);
}

void wep_sniper::dump_fields(platform::FieldSink& out) const {
    weapon::dump_fields(out);
    out.field("kapan", kapan);
    out.field("pv_x", pv_x);
    out.field("pv_y", pv_y);
    out.field("scope", scope);
    out.field("sapma_ang", sapma_ang);
}

void sniper_scope::on_create() {
    sprite_index = spr::sniper_scope;
    image_speed = 0;
}

}  // namespace mission
