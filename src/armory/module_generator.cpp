/*
 * Turns a player level and a source of random draws into a finished module record.
 * `roll_module_with` takes the draws into a `ModuleDraw`, and `finish_module` derives texts, price
 * and rarity from it without drawing anything. Both read the `kinds` table, whose index is the
 * kind number stored in the record's `spc`. The order of the draws is fixed: class, percentage,
 * count roll, then for each filled position its kind and right after it the parameter. Changing
 * that order, or drawing once more, gives different modules from the same sequence.
 */
#include "armory/module_generator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "armory/weapon_generator.h"
#include "platform/random.h"
#include "shared/rounding.h"
#include "shared/text.h"
#include "shared/values.h"
#include "shared/weapon_classes.h"

namespace armory {

namespace {

namespace wc = shared::weapon_class;

// How the parameter's random part is drawn: i(spread × L), u(L) / 2, or u(L) / 2 rounded down.
enum class Spread { whole, half_real, half_whole };

// p = base + per_level × L + the random part.
struct ModuleKind {
    // Both may be fractional: 0.5 per level adds 5 to the parameter at level 10.
    double base = 0, per_level = 0;
    Spread spread = Spread::whole;
    // Read for `Spread::whole` alone; the two half spreads depend on the level only.
    int spread_per_level = 0;
    // The special's text is `before`, the parameter, then `after`.
    std::string_view before{}, after{};
    // Dollars for one unit of the parameter, before the position and level factors.
    double cost_per_unit = 0;
    // Kinds 1..5 cost more the later they stand in the module; the others cost 1.5 anywhere.
    bool priced_by_position = false;
};

// Entry 0 is a blank for "no special", so a kind indexes the table directly. Kind numbers go into
// saved records, so reordering the rows would change what a stored number refers to.
constexpr std::array<ModuleKind, shared::module_special::count + 1> kinds = {{
    {},
    {.base = 10, .per_level = 2, .spread = Spread::whole, .spread_per_level = 6, .before = "",
     .after = " Bonus Hit Points", .cost_per_unit = 20, .priced_by_position = true},
    {.base = 5, .per_level = 2, .spread = Spread::whole, .spread_per_level = 5, .before = "+", .after = " Energy",
     .cost_per_unit = 25, .priced_by_position = true},
    {.base = 1, .per_level = 0, .spread = Spread::half_real, .before = "+", .after = " Energy Recover",
     .cost_per_unit = 100, .priced_by_position = true},
    {.base = 5, .per_level = 1, .spread = Spread::whole, .spread_per_level = 5, .before = "+", .after = " Shield",
     .cost_per_unit = 25, .priced_by_position = true},
    {.base = 2, .per_level = 0, .spread = Spread::half_real, .before = "+", .after = " Shield Recover",
     .cost_per_unit = 100, .priced_by_position = true},
    {.base = 5, .per_level = 0.5, .spread = Spread::half_real, .before = "+", .after = "% RPM", .cost_per_unit = 50},
    {.base = 5, .per_level = 0.5, .spread = Spread::half_real, .before = "+", .after = "% Accuracy",
     .cost_per_unit = 40},
    {.base = 5, .per_level = 0.5, .spread = Spread::half_real, .before = "+", .after = "% Reload Speed",
     .cost_per_unit = 50},
    {.base = 1, .per_level = 1, .spread = Spread::half_whole, .before = "+", .after = " HP Regeneration",
     .cost_per_unit = 60},
    {.base = 4, .per_level = 0.5, .spread = Spread::half_real, .before = "-Rage- cooldown reduced by ", .after = "%",
     .cost_per_unit = 60},
}};

// The order matters: with the lowest bound first, q = 5.5 would stop at rarity 2 instead of 5.
constexpr RarityStep rarity_steps[] = {
    {.above = 5.1, .rare = 5}, {.above = 4, .rare = 4}, {.above = 3.2, .rare = 3}, {.above = 2.4, .rare = 2}};

constexpr bool valid_kind(int kind) { return kind >= 1 && kind <= shared::module_special::count; }

// At level 10 kind 1 gives 10 + 20 + a whole 0..59, so 30..89. Kind 3 gives 1 + a real in [0, 5).
// Kind 9 gives 1 + 10 + a whole 0..4, so 11..15. Each case takes exactly one draw.
double draw_parameter(const ModuleKind& k, int level, const RealDraw& real) {
    double random_part = 0;
    switch (k.spread) {
        case Spread::whole: random_part = draw_whole(real, k.spread_per_level * level); break;
        case Spread::half_real: random_part = real(level) / 2; break;
        case Spread::half_whole: random_part = std::floor(real(level) / 2); break;
    }
    return k.base + k.per_level * level + random_part;
}

// A position past the first gets a special while the count roll lies below its bound, which
// falls by 12 a position: the specials fill the positions from the first without a gap.
bool position_filled(int position, int c, int level) {
    // At level 20 the bounds for positions 2, 3 and 4 are 30, 18 and 6. A count roll of 17 fills
    // three positions, one of 30 just the first.
    return position == 1 || c < 32 - 12 * (position - 1) + level / 2.0;
}

}  // namespace

std::string module_special_text(int kind, double p) {
    // Kind 0 and numbers outside the table give an empty text.
    if (!valid_kind(kind)) return {};
    const ModuleKind& k = kinds[static_cast<std::size_t>(kind)];
    return std::string(k.before) + shared::number_text(p) + std::string(k.after);
}

std::string module_name(int cls, bool owned) {
    if (!wc::valid(cls)) cls = wc::pistol;
    if (owned && cls == wc::electro_gun) return "Electro Module";
    return std::string(shared::weapon_class_row(cls).name) + " Module";
}

shared::ChipRecord roll_module(int level, platform::Random& rng) { return roll_module_with(level, draws_from(rng)); }

shared::ChipRecord roll_module_with(int level, const RealDraw& real) {
    const int L = item_level(level);
    ModuleDraw d;
    d.cls = 1 + draw_whole(real, class_pool(L));
    // At level 10 this gives 5..14 percent.
    d.class_mod = 5 + draw_whole(real, L);
    const int c = draw_whole(real, 101);
    for (int position = 1; position <= module_positions && position_filled(position, c, L); ++position) {
        const auto at = static_cast<std::size_t>(position - 1);
        int kind = 0;
        // Draws again until the kind differs from those in earlier positions; the search stops
        // before `at`, whose own value is not set yet. With ten kinds and four positions a free
        // kind is left. A rejected kind uses up a draw too.
        do {
            kind = 1 + draw_whole(real, shared::module_special::count);
        } while (std::find(d.spc.begin(), d.spc.begin() + static_cast<std::ptrdiff_t>(at), kind) !=
                 d.spc.begin() + static_cast<std::ptrdiff_t>(at));
        d.spc[at] = kind;
        d.spc_mod[at] = draw_parameter(kinds[static_cast<std::size_t>(kind)], L, real);
    }
    return finish_module(d, L);
}

// A kind priced by position gives 1.5, 2, 2.5 or 3 at positions 1 to 4. The factors multiply
// together and act on the whole cost, not just on their own special.
std::array<double, module_positions> module_cost_factors(const std::array<int, module_positions>& spc) {
    std::array<double, module_positions> factors{1, 1, 1, 1};
    for (std::size_t i = 0; i < module_positions; ++i) {
        if (!valid_kind(spc[i])) continue;
        const int position = static_cast<int>(i) + 1;
        factors[i] = kinds[static_cast<std::size_t>(spc[i])].priced_by_position ? 1 + position / 2.0 : 1.5;
    }
    return factors;
}

// Example at level 10: kind 3 with parameter 4 at position 1 costs 4 × 100 = 400. The position
// factor 1.5 and the level factor 1 + 10 / 10 = 2 make the price 1200. Against a maximum of
// 16301.25, q is about 0.44 and the rarity 1.
shared::ChipRecord finish_module(const ModuleDraw& drawn, int level) {
    const int L = item_level(level);
    shared::ChipRecord m;
    m.fill = 1;
    m.cls = std::clamp(drawn.cls, wc::first, wc::last);
    m.class_mod = drawn.class_mod;
    // Built by appending: GCC 12 warns, wrongly, of overlapping copies in "+" + a temporary.
    std::string text(1, '+');
    text.append(std::to_string(drawn.class_mod)).append("% ").append(shared::weapon_class_row(m.cls).name).append(" damage");
    m.class_txt = std::move(text);
    double cost = 0;
    for (std::size_t i = 0; i < module_positions; ++i) {
        const int kind = drawn.spc[i];
        // A skipped position keeps its defaults in the record and adds no cost.
        if (!valid_kind(kind)) continue;
        m.spc[i] = kind;
        m.spc_mod[i] = drawn.spc_mod[i];
        m.desc[i] = module_special_text(kind, m.spc_mod[i]);
        cost += m.spc_mod[i] * kinds[static_cast<std::size_t>(kind)].cost_per_unit;
    }
    double factor = 1;
    // Needs `m.spc` filled by the loop above, since the factors follow the kinds that were
    // accepted.
    for (double f : module_cost_factors(m.spc)) factor *= f;
    const int price = shared::to_int(shared::round_half_even(cost * factor * (1 + L / 10.0)));
    m.sell = price;
    // Rarity is judged from the rounded price, the same number the record stores.
    m.rare = module_rarity(price, module_price_max(L));
    return m;
}

// A yardstick for rarity, not a cap: nothing here limits a price to it. At level 10 it is 2.25 ×
// 805 × 9 = 16301.25.
double module_price_max(int level) {
    const int L = item_level(level);
    return (1 + L / 8.0) * (5 + 80 * L) * 4 * 2.25;
}

int module_rarity(int price, double price_max) { return rarity_of(price, price_max, rarity_steps); }

}  // namespace armory
