#pragma once
// The grenade shop's offers: rolled anew on every visit and never stored, so an offer is only
// the record this roll returns, its `sell` the price. Pure; the shop shows it and writes the
// record of a purchase.
#include <array>
#include <string_view>

#include "armory/item_roll.h"
#include "shared/save_schema.h"

namespace platform {
class Random;
}

namespace armory {

// grenade_class 1..6. class_mod = base + per_level × L / divisor; its text, when the class
// shows it, stands between `before` and `after`.
struct GrenadeClass {
    int colour = 0;
    double damage_factor = 1;
    double radius = 0;
    double mod_base = 0, mod_per_level = 0, mod_divisor = 1;
    bool mod_widens_radius = false;  // the Nuke's bonus is added to its radius
    bool shows_mod = false;
    std::string_view before{}, after{};
};
constexpr std::array<GrenadeClass, 7> grenade_classes = {{
    {},
    {.colour = 12632256, .damage_factor = 1, .radius = 200, .before = "Standart explosion"},
    {.colour = 65535, .damage_factor = 0.4, .radius = 180, .mod_base = 1, .mod_per_level = 1, .mod_divisor = 10,
     .shows_mod = true, .before = "Stun enemies for ", .after = " seconds"},
    {.colour = 4235519, .damage_factor = 0.6, .radius = 180, .mod_base = 25, .mod_per_level = 1, .shows_mod = true,
     .before = "", .after = "% increased knockback"},
    {.colour = 16711935, .damage_factor = 0.4, .radius = 250, .before = "Pulls enemies to explosion center"},
    {.colour = 16776960, .damage_factor = 0.6, .radius = 240, .mod_base = 25, .mod_per_level = 2, .shows_mod = true,
     .before = "Slow enemies by ", .after = "% for 3.5 seconds"},
    {.colour = 255, .damage_factor = 1.25, .radius = 210, .mod_base = 5, .mod_per_level = 2,
     .mod_widens_radius = true, .before = "Deals High damage in an increased area"},
}};

// Rolls one offer at player level `level`, clamped into 1..50. Its `sell` is the price in whole
// dollars, the same for every class at a level.
shared::GrenadeRecord roll_grenade_offer(int level, platform::Random& rng);
shared::GrenadeRecord roll_grenade_offer_with(int level, const RealDraw& real);
// The offer of class `cls` (clamped into 1..6) at a level: what the roll makes of its one draw.
shared::GrenadeRecord grenade_offer_of(int cls, int level);

int grenade_price(int level);
// An owned grenade type's sell value: an eighth of the price paid, halves to even.
int grenade_sell_value(int price);
// The first and second upgrades cost 0.8 × the sell value in dollars, rounded.
int grenade_upgrade_cost(double sell);

}  // namespace armory
