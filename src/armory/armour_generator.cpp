/*
 * Builds a shop armour in two stages, so that chance and arithmetic stay apart. roll_armour_with
 * takes the random draws in a fixed order and hands them to finish_armour, which uses no
 * randomness: it applies the class factors, fills in the special's text, then derives price and
 * rarity from the finished stats. The same draws, level and kind of roll therefore give the same
 * record.
 */
#include "armory/armour_generator.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/random.h"
#include "shared/rounding.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

namespace {

constexpr RarityStep rarity_steps[] = {
    {.above = 5.3, .rare = 5}, {.above = 4.6, .rare = 4}, {.above = 3.9, .rare = 3}, {.above = 3.2, .rare = 2}};

// Entry 0 of the class table is a blank, so a class of 0 becomes 1 and a class of 9 becomes 4.
int valid_class(int cls) { return std::clamp(cls, 1, static_cast<int>(armour_classes.size()) - 1); }

}  // namespace

shared::ArmorRecord roll_armour(int level, Roll roll, platform::Random& rng) {
    return roll_armour_with(level, roll, draws_from(rng));
}

shared::ArmorRecord roll_armour_with(int level, Roll roll, const RealDraw& real) {
    const int L = item_level(level);
    ArmourDraw d;
    // The order of the draws is part of the result: moving or adding one gives other stats for the
    // same random sequence.
    d.cls = 1 + draw_whole(real, 4);
    d.hp = 100 + 10 * L + draw_whole(real, 16 * L);
    d.energy = 60 + 3 * L + draw_whole(real, 8 * L);
    d.energy_reg = 1 + draw_whole(real, 2 * L) / 2.0;
    d.shield = 25 + 2 * L + draw_whole(real, 7 * L);
    d.shield_reg = 1 + draw_whole(real, L) / 2.0;
    d.shen = 1 + draw_whole(real, 16) / 10.0;
    const int r = draw_whole(real, 100);
    // A first stock nearly always carries a special, a restock about one in five.
    const double bound = (roll == Roll::first_stock ? 98 : 18) + L / 4.0;
    if (r < bound) {
        d.spc1 = 1 + draw_whole(real, 7);
        // Only this special has a parameter, so only it takes the extra draw.
        if (d.spc1 == shared::armor_special::rage_cooldown) d.spc1_mod = 10 + draw_whole(real, 11 + L / 3.0);
    }
    return finish_armour(d, L, roll);
}

shared::ArmorRecord finish_armour(const ArmourDraw& drawn, int level, Roll roll) {
    const int L = item_level(level);
    shared::ArmorRecord a;
    a.fill = 1;
    a.cls = valid_class(drawn.cls);
    const ArmourClass& c = armour_classes[static_cast<std::size_t>(a.cls)];
    // Combat Armor keeps its draws; the factors of the others round, halves to even.
    a.hp = shared::round_half_even(drawn.hp * c.hp);
    a.energy = shared::round_half_even(drawn.energy * c.energy);
    // A Tesla shield drawn as 35 gives 52.5, which rounds to 52.
    a.shield = shared::round_half_even(drawn.shield * c.shield);
    a.energy_reg = drawn.energy_reg;
    a.shield_reg = drawn.shield_reg;
    a.shen = drawn.shen;
    if (drawn.spc1 >= 1 && drawn.spc1 < static_cast<int>(armour_specials.size())) {
        const ArmourSpecial& s = armour_specials[static_cast<std::size_t>(drawn.spc1)];
        a.spc1 = drawn.spc1;
        a.spc1_mod = drawn.spc1_mod;
        a.desc1 = std::string(roll == Roll::first_stock ? s.first_stock_text : s.text);
        if (a.spc1 == shared::armor_special::rage_cooldown) a.desc1 += shared::number_text(a.spc1_mod);
    }
    // Priced last, because the price reads the rounded stats and whether a special was set.
    const int price = armour_price(a, L, roll);
    a.sell = price;
    a.rare = armour_rarity(price, armour_price_max(L, roll));
    return a;
}

int armour_price(const shared::ArmorRecord& a, int level, Roll roll) {
    const int L = item_level(level);
    const double half_level = L / 2.0;
    const double k = a.spc1 > 0 ? 1 : 0;
    // Regeneration of half the level and a shen of 2.5 are neutral, and a lower shen costs more.
    // At level 8 with hp 100, energy 100, shield 50, both regenerations 4, shen 2.5 and no
    // special, the price is 2400 × 2 = 4800; a restock doubles it again to 9600.
    const double p = (8 * a.hp + 6 * a.energy + 20 * a.shield) * (1 + L / 8.0) *
                     (1 + 0.4 * (a.energy_reg - half_level) / half_level) *
                     (1 + 0.4 * (a.shield_reg - half_level) / half_level) * (1 + 0.4 * (2.5 - a.shen) / 1.5) *
                     (1 + 0.4 * k);
    const double price = shared::round_half_even(p);
    // A restock applies the level factor once more, to the rounded price.
    if (roll == Roll::first_stock) return shared::to_int(price);
    return shared::to_int(shared::round_half_even((1 + L / 8.0) * price));
}

double armour_price_max(int level, Roll roll) {
    const int L = item_level(level);
    const double c = roll == Roll::first_stock ? 1.4 : 1.6;
    // The three factors of 1.4 are what the price formula gives for regeneration equal to the
    // level (twice) and a shen of 1.
    return (1 + L / 8.0) * ((100 + 25 * L) * 8 + (60 + 10 * L) * 6 + (25 + 8 * L) * 20) * 1.4 * 1.4 * 1.4 * c;
}

int armour_rarity(int price, double price_max) { return rarity_of(price, price_max, rarity_steps); }

}  // namespace armory
