/*
 * Turns a player level and one random draw into a grenade record: class picks the table row, level
 * scales its numbers, and price, sell value and upgrade cost derive from each other.
 */
#include "armory/grenade_offer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/random.h"
#include "shared/rounding.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

shared::GrenadeRecord roll_grenade_offer(int level, platform::Random& rng) {
    return roll_grenade_offer_with(level, draws_from(rng));
}

shared::GrenadeRecord roll_grenade_offer_with(int level, const RealDraw& real) {
    // The table's size less one gives 6 real classes; adding 1 steps over the blank entry 0.
    const int cls = 1 + draw_whole(real, static_cast<double>(grenade_classes.size() - 1));
    return grenade_offer_of(cls, level);
}

shared::GrenadeRecord grenade_offer_of(int cls, int level) {
    const int L = item_level(level);
    shared::GrenadeRecord g;
    g.fill = 1;
    g.cls = std::clamp(cls, 1, static_cast<int>(grenade_classes.size()) - 1);
    const GrenadeClass& c = grenade_classes[static_cast<std::size_t>(g.cls)];
    g.dmg = shared::round_half_even((100 + 16 * L) * c.damage_factor);
    // The factors are doubles, so fractions survive: class 2 at level 5 gets 1 + 5 / 10 = 1.5. The
    // radius below reads this result.
    g.class_mod = c.mod_base + c.mod_per_level * L / c.mod_divisor;
    g.radius = c.radius + (c.mod_widens_radius ? g.class_mod : 0);
    g.desc1 = std::string(c.before) + (c.shows_mod ? shared::number_text(g.class_mod) : "") + std::string(c.after);
    g.sell = grenade_price(L);
    return g;
}

int grenade_price(int level) {
    const int L = item_level(level);
    // Level 1 gives 2100 × 1.125 = 2362.5, which rounds to the even 2362.
    return shared::to_int(shared::round_half_even((1500 + 600 * L) * (1 + L / 8.0)));
}

int grenade_sell_value(int price) { return shared::to_int(shared::round_half_even(price / 8.0)); }

int grenade_upgrade_cost(double sell) { return shared::to_int(shared::round_half_even(0.8 * sell)); }

}  // namespace armory
