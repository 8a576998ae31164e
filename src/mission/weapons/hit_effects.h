#pragma once
// What a projectile or a blast does to one enemy, each piece written once: the ooze's swallow,
// damage, push-back, throws, the knock-up, the splashes and the four status effects.
#include "platform/instance.h"

namespace enemies {
class cr_par;
}

namespace mission {

namespace hit_frames {
constexpr double burn_tick = 30;
constexpr double stun = 80;
constexpr double blind = 150;
constexpr double slow = 180;
constexpr double freeze = 210;
constexpr double knock_up = 33;
}  // namespace hit_frames

// Only an enemy that is alive can be hit; one fading in or dying lets shots through.
bool hittable(const enemies::cr_par& e);
// The enemy a shot touched, when it can be hit; null for anything else.
enemies::cr_par* hittable_enemy(platform::Instance& other);
bool is_boss(const enemies::cr_par& e);
// The castle and eggs: never pushed or thrown.
bool fixed_in_place(const enemies::cr_par& e);
// The kinds the big-creature factor passes over.
bool small_creature(const enemies::cr_par& e);
bool is_castle(const enemies::cr_par& e);

// A charged ooze swallows certain shots whole.
bool swallows(const enemies::cr_par& e);
// The swallow's side of it: the gulp, the emptied charge and "Gulp!" over the shot. The shot
// removes itself.
void swallow(platform::Instance& shot, enemies::cr_par& ooze);

// A direct hit's damage after the enemy's reduction and mark.
double hit_damage(double dmg, const enemies::cr_par& e);
// Pushes the enemy up the field by `kb` (castle and eggs stay put).
void push_back(enemies::cr_par& e, double kb);
// The knockback of bullets, bolts and pellets: a third of it for bosses.
void shot_push_back(enemies::cr_par& e, double kb);

// The splash that rides on the enemy (unless `follow` is false) and the one left below it.
void splash(enemies::cr_par& e, bool follow = true);
// The spark and the sound of a hit at the shot's point.
void spark(platform::World& world, double x, double y);

// Burns the enemy for six ticks of dmg / 8 (not when it is immune).
void ignite(enemies::cr_par& e, double dmg);
// Stuns the enemy for `frames`, whole frames of at least one, with a marker of its own.
void stun(enemies::cr_par& e, double frames);
// Blinds the enemy (not when it is immune), with a marker.
void blind(enemies::cr_par& e);
// The share of walking and animation speed a projectile's slow parameter leaves.
double slow_share(double s);
// Slows the enemy to `speed_share` of its full speed and `anim_share` of its animation speed
// for `frames`; a repeated slow restarts and recomputes, keeping the one marker.
void slow(enemies::cr_par& e, double speed_share, double anim_share, double frames);

// Sets the enemy moving at `speed` pixels a frame in `direction` (a throw or a pull).
void throw_enemy(enemies::cr_par& e, double direction, double speed);
// Lifts the enemy into the air unless it is already there.
void knock_up(enemies::cr_par& e);

double distance_to(double cx, double cy, const platform::Instance& e);
// The direction from (cx, cy) to the instance; 0 when it stands exactly there.
double direction_from(double cx, double cy, const platform::Instance& e);
// Whether the area's picture covers the enemy (its origin, when it has no shape of its own).
bool covers(const platform::Instance& area, const platform::Instance& e);

}  // namespace mission
