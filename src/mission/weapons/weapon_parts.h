#pragma once
// How the weapon families share the model's pieces: the shot's distances, the effect draws,
// the shadow's shape and the class traits. Only the weapon files include it.
#include <cmath>
#include <span>

#include "assets/assets.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/weapon.h"

namespace mission::weapon_parts {

constexpr double deg = 3.14159265358979323846 / 180.0;

// The direction from (x0, y0) to (x1, y1), 90 pointing up the field.
inline double direction_to(double x0, double y0, double x1, double y1) {
    return std::atan2(-(y1 - y0), x1 - x0) / deg;
}

// Pixels from the weapon along the shot: the projectile, the smoke's offsets and the flash.
struct ShotDistances {
    double projectile, smoke_dx, smoke_dy, flash;
};

struct EffectDraw {
    double weapon::*flag;   // the weapon's field that allows the effect
    int projectile::*on;    // the flag it sets; null for slow, which carries the weapon's strength
    double chance;          // percent; 100 is sure and takes no draw
    platform::Colour tint;  // a later tint replaces an earlier one
};

// Draws the effects in the class's order onto the projectile.
void draw_effects(const weapon& w, projectile& b, std::span<const EffectDraw> draws);

// The gun's shadow shortens with the kick and lengthens as the gun returns.
struct ShadowShape {
    platform::SpriteId sprite;
    double dx, dy;
    bool recoils;
    double knee, long_base, long_div;  // x scale 2 (60 - f) / 60 below the knee, else 2 (base + f) / div
};

// A shadow of a fixed scale 2, and one that follows the kick: 2 (60 - f) / 60 below frame
// `knee`, 2 (base + f) / div from it on.
constexpr ShadowShape fixed_shadow(platform::SpriteId sprite, double dx, double dy) {
    return {sprite, dx, dy, false, 0, 0, 1};
}
constexpr ShadowShape recoiling_shadow(platform::SpriteId sprite, double dx, double dy, double knee, double base,
                                       double div) {
    return {sprite, dx, dy, true, knee, base, div};
}

// The pistol's shadow, whose shape several guns share.
constexpr ShadowShape pistol_shadow = recoiling_shadow(spr::spr_pistol_shd, 10, 5, 16, 75, 125);

// The RAGE damage factor of this moment.
double rage_dmg(const platform::World& w);

}  // namespace mission::weapon_parts

namespace mission {

struct weapon::Traits {
    weapon_parts::ShotDistances distances[3];  // press, held, assist
    double cartridge_distance;
    platform::SoundId sound;  // none for a gun that plays its own
    bool animates;            // the firing animation restarts at each shot
    double anim_start;
    bool anim_per_rpm;  // speed max(50 / rpm, anim_speed), or anim_speed alone
    double anim_speed;
    std::span<const weapon_parts::EffectDraw> draws;
    weapon_parts::ShadowShape shadow;
    bool dial_reserve;  // the dial shows the reserve against its capacity
    bool dial_energy;   // the dial shows the player's energy, with no reload sweep
};

}  // namespace mission
