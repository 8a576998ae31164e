/*
 * Turns one hit into changes on one enemy: position, speed, timers, markers, splashes and sounds.
 * The tests come first, since a shot that may not hit or is swallowed must apply none of the rest.
 * hit_damage only returns a number, which the caller takes from hp. The effects use the enemy's
 * own timers 6 to 10, one for each effect, so a burn, a stun and a slow can run side by side.
 */
#include "mission/weapons/hit_effects.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/markers.h"
#include "mission/weapons/projectiles.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace mission {

namespace ct = shared::creature_type;

namespace {
constexpr double rad_to_deg = 180 / 3.14159265358979323846;
constexpr int first_boss_type = 100;
constexpr int small_types[] = {ct::bug, ct::exploder, ct::ooze, ct::bugger, ct::bonerod};
}  // namespace

bool hittable(const enemies::cr_par& e) { return e.alive == 1; }

enemies::cr_par* hittable_enemy(platform::Instance& other) {
    if (!other.is<enemies::cr_par>()) return nullptr;
    auto* e = static_cast<enemies::cr_par*>(&other);
    return hittable(*e) ? e : nullptr;
}
bool is_boss(const enemies::cr_par& e) { return e.type >= first_boss_type; }
bool fixed_in_place(const enemies::cr_par& e) { return e.type == ct::castle || e.type == ct::egg; }
bool small_creature(const enemies::cr_par& e) {
    return std::ranges::find(small_types, e.type) != std::end(small_types);
}
bool is_castle(const enemies::cr_par& e) { return e.type == ct::castle; }

bool swallows(const enemies::cr_par& e) { return e.type == ct::ooze && e.spc_ready == 1; }

void swallow(platform::Instance& shot, enemies::cr_par& ooze) {
    shared::play_sound(shot.world(), snd::snd_ooze_gulp);
    ooze.spc_counter = 0;
    ooze.spc_ready = 0;
    write_up(shot, -30, platform::c_silver, "Gulp!");
}

// The reduction comes off before the mark multiplies, and the floor at zero keeps a weak shot from
// healing: against dmr 3 and lock 2, a dmg of 10 takes 14 and a dmg of 2 takes 0.
double hit_damage(double dmg, const enemies::cr_par& e) { return std::max(dmg - e.dmr, 0.0) * e.lock; }

void push_back(enemies::cr_par& e, double kb) {
    if (!fixed_in_place(e)) e.y -= kb;
}

void shot_push_back(enemies::cr_par& e, double kb) { push_back(e, is_boss(e) ? kb / 3 : kb); }

void splash(enemies::cr_par& e, bool follow) {
    platform::World& w = e.world();
    if (follow) w.create<obj_bloodsp1>(e.x, e.y).tm = e.id();
    w.create<obj_bloodsp2>(e.x, e.y);
}

void spark(platform::World& world, double x, double y) {
    world.create<obj_hit>(x, y);
    shared::play_sound(world, snd::snd_hit1);
}

// A second ignition replaces the first instead of adding to it; a dmg of 40 sets 5 a tick.
void ignite(enemies::cr_par& e, double dmg) {
    if (e.im_ignite != 0) return;
    e.set_timer(7, hit_frames::burn_tick);
    e.ignition = dmg / 8;
    e.ig_cnt = 0;
    e.ig_ani = 0;
}

void stun(enemies::cr_par& e, double frames) {
    // A stun that rounds to nothing would leave the enemy stunned with no timer to end it.
    const double whole = std::max(1.0, std::round(frames));
    e.set_timer(8, whole);
    e.spd = 0;
    e.motion_set(270, 0);
    e.stun = 1;
    if (e.spr_stand >= 0) e.sprite_index = e.spr_stand;
    // Overrides the fixed life that obj_stun starts with, so the marker lasts as long as this
    // stun.
    mark<obj_stun>(e).set_timer(0, whole);
}

void blind(enemies::cr_par& e) {
    if (e.im_blind != 0) return;
    e.set_timer(9, hit_frames::blind);
    e.blind = 1;
    mark<obj_blind>(e);
}

// An s of 0.1 leaves 0.55; from 0.375 upwards nothing is left.
double slow_share(double s) { return std::max(0.0, 1 - (2 * s + 0.25)); }

void slow(enemies::cr_par& e, double speed_share, double anim_share, double frames) {
    // A share below nothing would walk the enemy backwards.
    speed_share = std::max(0.0, speed_share);
    anim_share = std::max(0.0, anim_share);
    e.set_timer(10, frames);
    // Taken from spd_max rather than the present spd, so repeated slows do not multiply.
    e.spd = e.spd_max * speed_share;
    // Must run before e.slow is set, or the first slow would make no marker.
    if (e.slow == 0) e.slow_obj = mark<obj_slow>(e, e.ofsx).id();
    e.slow = 1;
    e.image_speed = e.im_spd * anim_share;
}

void throw_enemy(enemies::cr_par& e, double direction, double speed) { e.motion_set(direction, speed); }

void knock_up(enemies::cr_par& e) {
    if (e.intheair != 0) return;
    e.intheair = 1;
    e.set_timer(6, hit_frames::knock_up);
}

double distance_to(double cx, double cy, const platform::Instance& e) { return std::hypot(e.x - cx, e.y - cy); }

double direction_from(double cx, double cy, const platform::Instance& e) {
    const double dx = e.x - cx, dy = e.y - cy;
    if (dx == 0 && dy == 0) return 0;
    // y grows downwards, hence -dy: an enemy straight above gives 90, one straight below gives
    // -90, returned as 270.
    const double d = std::atan2(-dy, dx) * rad_to_deg;
    return d < 0 ? d + 360 : d;
}

bool covers(const platform::Instance& area, const platform::Instance& e) {
    const platform::World& w = area.world();
    const platform::Shape a = w.shape_of(area);
    if (a.kind == platform::ShapeKind::none) return false;
    const platform::Shape b = w.shape_of(e);
    if (b.kind == platform::ShapeKind::none) return platform::point_in_shape(a, e.x, e.y);
    return platform::shapes_overlap(a, b);
}

}  // namespace mission
