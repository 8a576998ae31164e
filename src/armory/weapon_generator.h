#pragma once
// The weapon generator: one shop offer rolled from the player level, as the offer's record:
// its class 1..13, its texts set only with their specials, its `sell` the price in whole
// dollars. The roll is pure; the weapon shop shows the record on an offer and writes it.
#include "armory/item_roll.h"
#include "shared/save_schema.h"

namespace platform {
class Random;
}

namespace armory {

// Classes on offer at player level `level` (at least 1).
int class_pool(int level);

// Rolls one offer at player level `level`, clamped into 1..50.
shared::WeaponRecord roll_weapon(int level, Roll roll, platform::Random& rng);
// The same roll from any source of draws, taken in the roll's fixed order.
shared::WeaponRecord roll_weapon_with(int level, Roll roll, const RealDraw& real);

// Price, reference price and rarity of given stats, as the roll computes them.
int weapon_price(const shared::WeaponRecord& w, int level, Roll roll);
double weapon_price_max(int cls, int level, Roll roll);
int weapon_rarity(int price, double price_max);

}  // namespace armory
