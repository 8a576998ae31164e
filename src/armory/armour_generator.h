#pragma once
// The armour generator: one shop offer rolled from the player level, as the offer's record
// (its `sell` the price in whole dollars). The roll is pure; the armour shop shows the record
// on an offer and writes it.
#include <array>
#include <string_view>

#include "armory/item_roll.h"
#include "shared/save_schema.h"

namespace platform {
class Random;
}

namespace armory {

// armor_class 1..4: the name and the factors on the drawn health, energy and shield.
struct ArmourClass {
    std::string_view name;
    double hp = 1, energy = 1, shield = 1;
};
constexpr std::array<ArmourClass, 5> armour_classes = {{
    {},
    {.name = "Combat Armor", .hp = 1, .energy = 1, .shield = 1},
    {.name = "Tesla Armor", .hp = 1.1, .energy = 0.6, .shield = 1.5},
    {.name = "Metal Armor", .hp = 1.5, .energy = 0.75, .shield = 0.75},
    {.name = "Power Armor", .hp = 0.75, .energy = 1.4, .shield = 0.75},
}};

// armor_special 1..7: the name suffix and the text. Special 1 carries its parameter after the
// text, and its first-stock text names another ability.
struct ArmourSpecial {
    std::string_view suffix, text, first_stock_text;
};
constexpr std::array<ArmourSpecial, 8> armour_specials = {{
    {},
    {.suffix = " of Skill", .text = "-Rage- cooldown reduced by %", .first_stock_text = "-Hurry- cooldown reduced by %"},
    {.suffix = " of Aid", .text = "Regenerate 1% hp/s", .first_stock_text = "Regenerate 1% hp/s"},
    {.suffix = " of Greed", .text = "10% extra bounty", .first_stock_text = "10% extra bounty"},
    {.suffix = " of Mind", .text = "10% extra experience", .first_stock_text = "10% extra experience"},
    {.suffix = " of Freeze", .text = "All enemies are slowed by 5%", .first_stock_text = "All enemies are slowed by 5%"},
    {.suffix = " of Pulse", .text = "10% faster projectiles", .first_stock_text = "10% faster projectiles"},
    {.suffix = " of Titan", .text = "10% damage reduction", .first_stock_text = "10% damage reduction"},
}};

// The stats as drawn, before the class factors.
struct ArmourDraw {
    int cls = 1;
    double hp = 0, energy = 0, energy_reg = 0, shield = 0, shield_reg = 0, shen = 0;
    int spc1 = 0;  // armor_special, 0 none
    double spc1_mod = 0;
};

// Rolls one offer at player level `level`, clamped into 1..50.
shared::ArmorRecord roll_armour(int level, Roll roll, platform::Random& rng);
// The same roll from any source of draws, taken in the roll's fixed order.
shared::ArmorRecord roll_armour_with(int level, Roll roll, const RealDraw& real);
// What the roll makes of its draws: the class factors (hp, energy and shield whole), the text,
// the price and the rarity.
shared::ArmorRecord finish_armour(const ArmourDraw& drawn, int level, Roll roll);

// Price of stored stats (after the class factors), the price cap, and the rarity of a price.
int armour_price(const shared::ArmorRecord& a, int level, Roll roll);
double armour_price_max(int level, Roll roll);
int armour_rarity(int price, double price_max);

}  // namespace armory
