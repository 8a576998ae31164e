#pragma once
// The weapon generator: one shop offer rolled from the player level. The roll is pure; the
// weapon shop puts its result on an offer and writes the offer's record.
#include <string>

#include "armory/item_roll.h"

namespace platform {
class Random;
}

namespace armory {

struct WeaponRoll {
    int cls = 1;  // weapon_class, 1..13
    double dmg = 0, rpm = 0, acc = 0, rec = 0, reload = 0, mag = 0;
    int spc1 = 0, spc2 = 0;  // weapon_special, 0 none
    double spc1_mod = 0, spc2_mod = 0;
    std::string desc1, desc2;  // set only with their special
    int price = 0;             // whole dollars
    double price_max = 0;      // the class's reference price at the level
    int rare = 1;              // item_rarity, 1..5
};

// Classes on offer at player level `level` (at least 1).
int class_pool(int level);

// Rolls one offer at player level `level`, clamped into 1..50.
WeaponRoll roll_weapon(int level, Roll roll, platform::Random& rng);
// The same roll from any source of draws, taken in the roll's fixed order.
WeaponRoll roll_weapon_with(int level, Roll roll, const RealDraw& real);

// Price, reference price and rarity of given stats, as the roll computes them.
int weapon_price(const WeaponRoll& w, int level, Roll roll);
double weapon_price_max(int cls, int level, Roll roll);
int weapon_rarity(int price, double price_max);

}  // namespace armory
