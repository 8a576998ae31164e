#pragma once
// The module generator: one shop offer rolled from the player level. A module raises the damage
// of one weapon class and carries one to four specials of different kinds. The roll is pure;
// the module shop puts its result on an offer and writes the offer's record.
#include <array>
#include <string>

#include "armory/item_roll.h"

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

struct ModuleRoll {
    int cls = 1;        // the weapon_class whose damage the bonus raises
    int class_mod = 5;  // the bonus in percent
    std::string class_txt;
    std::array<int, module_positions> spc{};  // module_special, 0 none; never two alike
    std::array<double, module_positions> spc_mod{};
    std::array<std::string, module_positions> desc{};  // set only with their special
    std::array<double, module_positions> spc_cost{};
    std::array<double, module_positions> spc_cost_mod{1, 1, 1, 1};
    int price = 0;  // whole dollars
    double price_max = 0;
    int rare = 1;  // item_rarity, 1..5
};

// Rolls one offer at player level `level`, clamped into 1..50.
ModuleRoll roll_module(int level, platform::Random& rng);
// The same roll from any source of draws, taken in the roll's fixed order.
ModuleRoll roll_module_with(int level, const RealDraw& real);
// What the roll makes of its draws: texts, costs, price and rarity.
ModuleRoll finish_module(const ModuleDraw& drawn, int level);

double module_price_max(int level);
int module_rarity(int price, double price_max);

// The text of one special: "+1.23 Energy Recover", "-Rage- cooldown reduced by 4.50%".
std::string module_special_text(int kind, double p);
// "Laser Module"; an owned Electro Gun module is called "Electro Module".
std::string module_name(int cls, bool owned);

}  // namespace armory
