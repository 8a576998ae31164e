#pragma once
// The game's value sets: small integers that the records, the mission and the screens share.
#include <array>
#include <string_view>

namespace shared {

namespace weapon_class {
constexpr int pistol = 1, magnum = 2, smg = 3, shotgun = 4, blaster = 5, autogun = 6, chain_gun = 7, laser = 8,
              sniper_rifle = 9, launcher = 10, rail_gun = 11, electro_gun = 12, blade_spray = 13;
constexpr int first = 1, last = 13;
constexpr bool valid(int c) { return c >= first && c <= last; }
}  // namespace weapon_class

// Ammunition kinds 0..7 index `ammo` and `ammo_max` of `main`; 8 is grenades, or no ammunition.
namespace ammo_type {
constexpr int grenades = 8, none = 8;
constexpr int kinds = 8;
// The kind each weapon class fires is in its row of weapon_classes.h.
// Capacity at level 0; every level adds a fifth of it.
constexpr std::array<int, kinds> base_capacity = {150, 90, 300, 100, 350, 500, 40, 25};
constexpr double capacity(int type, double level) {
    return base_capacity[static_cast<std::size_t>(type)] + base_capacity[static_cast<std::size_t>(type)] / 5 * level;
}
}  // namespace ammo_type

namespace weapon_special {
constexpr int burst = 1, force = 2, stun = 3, fire = 4, explosive = 5, penetration = 6, slow = 7, blind = 8;
}

namespace armor_special {
constexpr int rage_cooldown = 1, health_regen = 2, extra_bounty = 3, extra_xp = 4, slow_all = 5, fast_projectiles = 6,
              damage_reduction = 7;
}

namespace module_special {
constexpr int hit_points = 1, energy = 2, energy_rec = 3, shield = 4, shield_rec = 5, rpm = 6, accuracy = 7,
              reload = 8, hp_rec = 9, rage_cooldown = 10;
constexpr int count = 10;
}  // namespace module_special

namespace grenade_class {
constexpr int grenade = 1, stun = 2, impulse = 3, black_hole = 4, freeze = 5, nuke = 6;
constexpr std::array<std::string_view, 7> names = {"", "Grenade", "Stun Grenade", "Impulse Grenade",
                                                   "Black Hole", "Freeze Bomb", "Nuke"};
}  // namespace grenade_class

namespace skill_id {
constexpr int health_boost = 1, damage_boost = 2, energy_boost = 3, rpm_boost = 4, skill_boost = 5,
              reinforcement_cooldown = 6, reinforcement_amount = 7, energy_pack = 8;
constexpr int count = 8;
}  // namespace skill_id

namespace creature_type {
constexpr int bug = 1, exploder = 2, ooze = 3, beast = 4, mechflyer = 5, lobster = 6, horny = 7, catapult = 8,
              bugger = 9, defiler = 10, bonerod = 11, beholder = 12, slither = 13, spider = 14, ant = 17, castle = 20,
              egg = 21;
}

namespace boss_index {
constexpr int birdie = 1, swarm = 2, bully = 3, drakon = 4, queen = 5, mutant = 6, leech = 7, wyvern = 8,
              necromancer = 9, devourer = 10;
}

namespace victory {
constexpr int running = 0, won = 1, lost = 2, prompt = 3;
}

namespace item_rarity {
constexpr int common = 1, custom = 2, rare = 3, unique = 4, stellar = 5;
}

// Rounding that does not trip over decimal products: 20 × 1.35 is 27 although the double
// product lands a hair below it.
double floor_exact(double v);
double round_nearest(double v);
// The one way a number read from a file enters the game: anything but a finite number reads
// as `fallback`, and the result is held to [lo, hi], the range its key allows.
double bounded(double v, double lo, double hi, double fallback);
// The same, converted to a whole number (toward zero) only after the clamp, so it cannot overflow.
int bounded_int(double v, int lo, int hi, int fallback);
// A number as a whole number, clamped so that no value can overflow.
int to_int(double v);

}  // namespace shared
