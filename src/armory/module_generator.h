#pragma once
// The module generator: one shop offer rolled from the player level. A module raises the damage
// of one weapon class and carries one to four specials of different kinds. The roll is pure;
// the module shop shows the record it returns on an offer and writes it.
#include <array>
#include <string>

#include "armory/item_roll.h"
#include "shared/save_schema.h"

namespace platform {
class Random;
}

namespace armory {

constexpr int module_positions = 4;

// What the roll draws: the bonus class and percentage, and the kinds and parameters of the
// specials by position (kind 0 where none).
struct ModuleDraw {
    int cls = 1;
    int class_mod = 5;
    std::array<int, module_positions> spc{};
    std::array<double, module_positions> spc_mod{};
};

// Rolls one offer at player level `level`, clamped into 1..50, as the offer's record: its
// specials never two alike, their texts set only with them, its `sell` the price in whole
// dollars.
shared::ChipRecord roll_module(int level, platform::Random& rng);
// The same roll from any source of draws, taken in the roll's fixed order.
shared::ChipRecord roll_module_with(int level, const RealDraw& real);
// What the roll makes of its draws: texts, price and rarity.
shared::ChipRecord finish_module(const ModuleDraw& drawn, int level);

// The factor each position lays on the price for the special it holds (1 where none).
std::array<double, module_positions> module_cost_factors(const std::array<int, module_positions>& spc);
double module_price_max(int level);
int module_rarity(int price, double price_max);

// The text of one special: "+1.23 Energy Recover", "-Rage- cooldown reduced by 4.50%".
std::string module_special_text(int kind, double p);
// "Laser Module"; an owned Electro Gun module is called "Electro Module".
std::string module_name(int cls, bool owned);

}  // namespace armory
