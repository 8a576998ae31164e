/*
 * Moves the blade spray's two projectiles and settles their hits. The large blade re-arms timer 1
 * to throw out rings while it flies, handing its own damage to each small blade. On contact it is
 * swallowed, cuts the one enemy, or bursts and hurts those around it. Ring blades simply cut once
 * and vanish.
 */
#include "mission/weapons/blades.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/hit_effects.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

namespace {

constexpr double row_top = 1000;
constexpr double depth_up_field = 1;

// Blades cut twice: the damage is doubled before the reduction.
double blade_damage(double dmg, const enemies::cr_par& e) { return std::max(2 * dmg - e.dmr, 0.0) * e.lock; }

}  // namespace

// --- the large blade ---

void prj_blade::on_create() {
    sprite_index = spr::spr_prj_blade;
    image_speed = 0;
    speed = speed_px;
    explosive = 0;
    slow = 0;
    // Rings leave at frames 10, 35, 60 and so on with the default delay.
    set_timer(1, first_ring);
    set_timer(0, life);
}

void prj_blade::on_begin_step() {
    if (y < row_top) depth = depth_up_field;
    image_angle = direction;
    if (y < field_top) destroy();
}

void prj_blade::ring() {
    platform::World& w = world();
    // Truncated to a whole number; zero or less yields no ring, as the loop body and its division
    // are skipped.
    const int count = std::max(0, static_cast<int>(blade_max));
    for (int i = 0; i < count; ++i) {
        auto& b = w.create<prj_blade_2>(x, y);
        // 16 blades stand 22.5 degrees apart, the first along the large blade's own course.
        b.direction = b.image_angle = image_angle + i * 360.0 / count;
        // Already holds the RAGE factor of the moment of the shot.
        b.dmg = dmg;
    }
}

void prj_blade::on_timer(int n) {
    if (n == 1) {
        ring();
        set_timer(1, blade_delay);
    }
    // The base still has to see the timer, since timer 0 is not handled here.
    projectile::on_timer(n);
}

void prj_blade::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = hittable_enemy(other);
    if (!hit) return;
    enemies::cr_par& e = *hit;
    platform::World& w = world();
    // Tested before any damage, so a swallowed blade does no harm.
    if (swallows(e)) {
        swallow(*this, e);
        destroy();
        return;
    }
    // With dmg 50 and dmr 10 a plain cut costs 90 times lock; a burst costs 40.
    if (explosive == 0) {
        e.hp -= blade_damage(dmg, e);
        splash(e);
        push_back(e, kb);  // bosses by the full amount
    } else {
        // A picture only: its damage pass is cancelled, and the loop below deals the harm.
        rocket_blast_picture(w, x, y);
        // Once the damage, without the mark, on every live enemy close enough.
        w.each<enemies::cr_par>([&](enemies::cr_par& near) {
            if (!hittable(near) || distance_to(x, y, near) >= blast_reach) return;
            near.hp -= std::max(dmg - near.dmr, 0.0);
            push_back(near, kb);
            splash(near);
        });
    }
    // Reaches just the enemy touched, even after a burst.
    if (slow > 0 && !is_castle(e)) mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
    shared::play_sound(w, snd::snd_hit1);
    destroy();
    e.on_user0();
}

void prj_blade::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("blade_delay", blade_delay);
    out.field("blade_max", blade_max);
}

// --- the ring blades ---

void prj_blade_2::on_create() {
    sprite_index = spr::spr_prj_blade_2;
    image_speed = 0;
    image_xscale = image_yscale = 0.5;
    speed = speed_px;
    set_timer(0, life);
}

void prj_blade_2::on_begin_step() {
    // Only height is tested; a blade flying off sideways lasts until its timer.
    if (y > field_bottom || y < field_top) destroy();
}

void prj_blade_2::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = hittable_enemy(other);
    if (!hit) return;
    enemies::cr_par& e = *hit;
    e.hp -= blade_damage(dmg, e);
    splash(e);
    shared::play_sound(world(), snd::snd_hit1);
    destroy();
}

}  // namespace mission
