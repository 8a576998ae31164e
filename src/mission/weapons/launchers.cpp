/*
 * Fires one shot of either weapon: restarts the reload, plays the sound and animation, then places
 * each projectile ahead of the weapon along its own angle and passes on the weapon's damage and
 * effects. The rockets of a volley split the damage, share one random offset and cost one mg
 * together. Blades each carry the full damage, draw their own offset and cost one mg apiece. The
 * kind of shot picks the row of distances in the traits, so those rows must stay in the order of
 * ShotKind.
 */
#include "mission/weapons/launchers.h"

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
#include "mission/weapons/blades.h"
#include "mission/weapons/blasts.h"

namespace mission {

using weapon_parts::deg;
using weapon_parts::direction_to;
using weapon_parts::draw_effects;
using weapon_parts::EffectDraw;
using weapon_parts::rage_dmg;
using weapon_parts::ShotDistances;

namespace {

constexpr weapon::Traits rocket_traits{
    .distances = {{100, 0, 0, 100}, {100, 0, 0, 100}, {100, 0, 0, 100}},  // press, held, assist
    .cartridge_distance = 0, .sound = snd::snd_rocket, .animates = true, .anim_start = 0, .anim_per_rpm = true,
    .anim_speed = 3, .draws = {}, .shadow = weapon_parts::fixed_shadow(spr::spr_launcher_shd, 5, 5),
    .dial_reserve = false, .dial_energy = false};

constexpr weapon::Traits blade_traits{
    .distances = {{27, 0, 0, 95}, {27, 0, 0, 95}, {27, 0, 0, 95}},  // press, held, assist
    .cartridge_distance = 0, .sound = snd::snd_blade_launcher, .animates = true, .anim_start = 0,
    .anim_per_rpm = false, .anim_speed = 1.5, .draws = {},
    .shadow = weapon_parts::fixed_shadow(spr::spr_bladelauncher_shd, 10, 5), .dial_reserve = false,
    .dial_energy = false};
constexpr double blade_slow_chance = 12;

constexpr double rocket_trail_speed = 40;
constexpr double rocket_fan_step = 4;   // degrees between the rockets of a volley
constexpr double rocket_slow_chance = 20;

}  // namespace

// Rocket launcher.
const weapon::Traits& wep_rocket::traits() const { return rocket_traits; }

double wep_rocket::fan(int k) {
    // 0, then alternately counter-clockwise and clockwise, one step further each pair.
    const double step = rocket_fan_step * ((k + 1) / 2);
    // The integer division pairs the rockets: k from 0 to 4 gives 0, 4, -4, 8 and -8 degrees.
    return k % 2 == 1 ? step : -step;
}

void wep_rocket::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = t.anim_start;
    // The trait is a floor: an rpm of 10 gives 5, while an rpm of 50 would give 1 and is raised to
    // 3.
    image_speed = std::max(50 / rpm, t.anim_speed);

    if (kind == ShotKind::press) {
        const double spread = this->spread();
        // A spread of 8 gives an offset between -2 and 2 degrees. It stays in sapma, where later
        // shots of other kinds find it.
        sapma = (w.random().real(spread) - spread / 2) / 2;
    }
    // The fraction of multi_p is dropped: 2.9 makes three rockets, and a dmg of 90 then gives 30
    // each before the rage factor.
    const int rockets = static_cast<int>(multi_p) + 1;
    const double share = dmg * rage_dmg(w) / rockets;
    for (int i = 0; i < rockets; ++i) {
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma + fan(i);
        // Angles turn counter-clockwise while y grows downwards, so the sine is subtracted from y
        // below.
        const double a = image_angle * deg;
        double with_slow = 0;
        // Each rocket rolls for itself, so one volley can mix slowing and plain rockets; no number
        // is drawn when the weapon has no slow.
        if (slow > 0 && w.random().real(100) < rocket_slow_chance) with_slow = slow;
        auto& r = launch_rocket(w, x + d.projectile * std::cos(a), y - d.projectile * std::sin(a), image_angle,
                                share, kb, aoe_bonus + 1, with_slow);
        if (with_slow > 0) r.image_blend = platform::c_cyan;
        // The rocket holds its trail by id, so the lookup is tested before the trail is turned to
        // this rocket's fanned angle.
        if (auto* trail = w.get<prj_rocket_trail>(r.trail)) {
            trail->direction = image_angle;
            trail->speed = rocket_trail_speed;
        }
    }
    mg -= 1;

    muzzle_flash(d.flash);
    rec_count = std::min(rec_count + 20, 50.0);
}

// Blade spray.
const weapon::Traits& wep_bladeLauncher::traits() const { return blade_traits; }

void wep_bladeLauncher::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    const bool press = kind == ShotKind::press;
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = t.anim_start;
    image_speed = t.anim_speed;

    // The offset spans the whole spread, twice the model's.
    const double spread = this->spread();
    // The bound is inclusive: a multi_p of 0 fires one blade, 2 fires three.
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        // Drawn anew for every blade whatever the kind of shot; a spread of 20 gives -10 to 10
        // degrees.
        sapma = w.random().real(spread) - spread / 2;
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        auto& b = w.create<prj_blade>(x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
        b.direction = b.image_angle = image_angle;
        b.speed = prj_blade::speed_px;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        b.blade_delay = blade_delay;
        b.blade_max = blade_max;
        b.explosive = explosive == 1;
        if (slow > 0 && w.random().real(100) < blade_slow_chance) {
            b.slow = slow;
            b.image_blend = platform::c_cyan;
        }
        // Paid inside the loop, so the cost grows with the blades: a press of three takes 3 mg and
        // up to 30 energy, an energy of 25 going to 15, 5 and 0.
        mg -= 1;
        if (press)
            if (player* p = w.find<player>()) p->energy = std::max(0.0, p->energy - press_energy);
    }

    if (!press) muzzle_flash(d.flash);
    rec_count = std::min(rec_count + 20, 50.0);
}

}  // namespace mission
