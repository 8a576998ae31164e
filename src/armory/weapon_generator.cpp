/*
 * Builds a random weapon for a given level and prices and grades it from tables held here. A level
 * widens the pool of classes, the class picks a row from the restock or first-stock table, and
 * that row drives each draw: damage, the other stats, then up to two specials. The price is a
 * product of factors computed from the finished record, so it comes after all draws, and rarity
 * compares it with a reference price for the same class, level and roll. Static assertions check
 * the tables at compile time, which lets the rolling code index them without further tests.
 */
#include "armory/weapon_generator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/random.h"
#include "shared/rounding.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

namespace {

namespace wc = shared::weapon_class;
namespace ws = shared::weapon_special;

// base + I(span), or base + U(span) for a real stat. A span of 0 is a constant and draws nothing.
struct Stat {
    // Left at zero, the stat is 0 and uses up no draw. That is how the laser gets no acc and the
    // blade spray no rec, and the draws that follow move up by one.
    double base = 0, span = 0;
    bool real = false;
};

// base + per_level × L, plus I(spread × L) when drawn.
struct Scaled {
    // At item level 10 the restock pistol's {30, 1, 4} gives 30 + 10 plus a whole draw over a span
    // of 40. A reference damage leaves spread at zero, since nothing is drawn for it.
    int base = 0, per_level = 0, spread = 0;
};

// base + I(tenths) / 10 seconds. The shotgun's and the launcher's grow with the magazine, so
// theirs is drawn after it and scaled by mag / 8.
struct Reload {
    double base = 0;
    // Zero means the class has no reload: the ordinary branch of the roll then skips the draw and
    // leaves the record's reload as it was.
    int tenths = 0;
    bool by_magazine = false;
    // The floor in seconds, applied after the magazine scaling and read for by_magazine classes
    // alone.
    double least = 0;
};

// One factor of the price: k × (x − ref) / div, or k × (ref − x) / div where less is better.
struct Term {
    // These defaults make an empty term: k of 0 gives 0 for the price factor 1 + at(x), and div of
    // 1 keeps the division valid.
    double k = 0, ref = 0, div = 1;
    bool falling = false;
    // The pistol's accuracy term, falling(0.3, 12, 8), gives 0.3 × (12 − 4) / 8 = 0.3 at an acc of
    // 4 and 0 at 12. Nothing is clamped, so a value on the far side of ref turns negative and
    // lowers the price.
    constexpr double at(double x) const { return k * (falling ? ref - x : x - ref) / div; }
};
constexpr Term rising(double k, double ref, double div) { return {k, ref, div, false}; }
constexpr Term falling(double k, double ref, double div) { return {k, ref, div, true}; }

// The tables fill this with designated initialisers, which C++ requires in declaration order, so
// moving a member means reordering every entry that names it.
struct WeaponClass {
    Scaled dmg{};
    Stat rpm{}, acc{}, rec{};
    Reload reload{};  // none unless given
    Stat mag{};
    double price_base = 0;  // B
    Term accuracy{}, rate{}, reloading{}, magazine{};  // an empty term adds nothing
    // The share each special adds to the price; a second one multiplies again, so 0.3 becomes 1.3
    // × 1.3 = 1.69.
    double special_weight = 0;
    Scaled reference{};           // D of the reference price
    // Stands in for all the price factors but base, level and damage. It is written out by hand,
    // so changing a term's k does not move it.
    double reference_factor = 0;  // P
    std::array<int, 4> specials{};
    // How many leading entries of specials are in use. It must be at least 1, and the entries must
    // differ from one another for the second special to have something left to pick.
    int special_count = 0;
    // The rail gun's one special comes with its own chance and never with a second.
    bool single_special = false;
};

// The pistol's factors at their best: accuracy 1.3, rate 1.5, reload 1.4, magazine 1.3 and one
// special 1.3.
constexpr double five_terms = 1.3 * 1.5 * 1.4 * 1.3 * 1.3;
// For classes without reload and magazine terms; the blaster's accuracy 1.4, rate 1.7 and one
// special 1.4.
constexpr double three_terms = 1.4 * 1.7 * 1.4;

// Indexed directly by class number. A slot without an entry keeps its zeros, which the assertion
// after the tables rejects for any class from wc::first to wc::last.
constexpr std::array<WeaponClass, 14> restock_classes = [] {
    std::array<WeaponClass, 14> t{};
    t[wc::pistol] = {.dmg = {30, 1, 4}, .rpm = {100, 101}, .acc = {4, 9}, .rec = {1, 2, true},
                     .reload = {.base = 1.5, .tenths = 15}, .mag = {5, 16}, .price_base = 50,
                     .accuracy = falling(0.3, 12, 8), .rate = rising(0.5, 100, 100),
                     .reloading = falling(0.4, 3, 1.5), .magazine = rising(0.3, 5, 15), .special_weight = 0.3,
                     .reference = {30, 4}, .reference_factor = five_terms,
                     .specials = {ws::burst, ws::force, ws::stun, ws::fire}, .special_count = 4};
    t[wc::magnum] = {.dmg = {40, 2, 5}, .rpm = {60, 91}, .acc = {4, 7}, .rec = {2, 2, true},
                     .reload = {.base = 1.6, .tenths = 14}, .mag = {6, 7}, .price_base = 50,
                     .accuracy = falling(0.3, 10, 6), .rate = rising(0.5, 60, 90),
                     .reloading = falling(0.4, 3, 1.4), .magazine = rising(0.3, 6, 6), .special_weight = 0.3,
                     .reference = {40, 6}, .reference_factor = five_terms,
                     .specials = {ws::force, ws::stun, ws::explosive, ws::penetration}, .special_count = 4};
    t[wc::smg] = {.dmg = {30, 1, 4}, .rpm = {170, 331}, .acc = {4, 11}, .rec = {3, 4, true},
                  .reload = {.base = 1.6, .tenths = 17}, .mag = {18, 23}, .price_base = 90,
                  .accuracy = falling(0.3, 20, 14), .rate = rising(0.5, 120, 280),
                  .reloading = falling(0.4, 3.3, 1.7), .magazine = rising(0.3, 18, 22), .special_weight = 0.3,
                  .reference = {30, 4}, .reference_factor = five_terms,
                  .specials = {ws::fire, ws::explosive, ws::slow}, .special_count = 3};
    t[wc::shotgun] = {.dmg = {10, 1, 4}, .rpm = {50, 131}, .acc = {8, 13}, .rec = {2, 2, true},
                      .reload = {.base = 2, .tenths = 21, .by_magazine = true, .least = 1.3}, .mag = {1, 12},
                      .price_base = 110, .accuracy = falling(0.3, 20, 12), .rate = rising(0.5, 50, 130),
                      .reloading = falling(0.4, 4, 2), .magazine = rising(0.3, 1, 11), .special_weight = 0.3,
                      .reference = {10, 4}, .reference_factor = five_terms,
                      .specials = {ws::force, ws::slow, ws::blind}, .special_count = 3};
    // With no reload and no mag given, both price terms stay empty and their factors are 1.
    t[wc::blaster] = {.dmg = {25, 1, 6}, .rpm = {100, 201}, .acc = {1, 10}, .rec = {1, 2, true}, .price_base = 90,
                      .accuracy = falling(0.4, 10, 9), .rate = rising(0.7, 100, 200), .special_weight = 0.4,
                      .reference = {25, 6}, .reference_factor = three_terms,
                      .specials = {ws::fire, ws::penetration, ws::slow}, .special_count = 3};
    t[wc::autogun] = {.dmg = {25, 2, 4}, .rpm = {100, 201}, .acc = {6, 13}, .rec = {2, 4, true},
                      .reload = {.base = 1.5, .tenths = 16}, .mag = {20, 41}, .price_base = 80,
                      .accuracy = falling(0.3, 18, 12), .rate = rising(0.5, 100, 200),
                      .reloading = falling(0.4, 3, 1.5), .magazine = rising(0.3, 20, 40), .special_weight = 0.3,
                      .reference = {25, 5}, .reference_factor = five_terms,
                      .specials = {ws::fire, ws::explosive, ws::penetration}, .special_count = 3};
    // The rate term counts from 50 although rpm starts at 150, so even the slowest chain gun gets
    // a factor of 1 + 0.6 × 100 / 250 = 1.24.
    t[wc::chain_gun] = {.dmg = {30, 2, 5}, .rpm = {150, 151}, .acc = {6, 17}, .rec = {2, 4, true},
                        .price_base = 100, .accuracy = falling(0.3, 22, 16), .rate = rising(0.6, 50, 250),
                        .special_weight = 0.3, .reference = {30, 6}, .reference_factor = three_terms,
                        .specials = {ws::force, ws::explosive}, .special_count = 2};
    t[wc::laser] = {.dmg = {25, 5, 11}, .rpm = {40, 51}, .rec = {2, 2, true}, .price_base = 100,
                    .rate = rising(0.5, 40, 50), .special_weight = 0.3, .reference = {25, 15},
                    .reference_factor = 1.5 * 1.4, .specials = {ws::fire, ws::slow, ws::blind}, .special_count = 3};
    t[wc::sniper_rifle] = {.dmg = {65, 5, 8}, .rpm = {20, 61}, .acc = {0, 8, true}, .rec = {1, 2, true},
                           .reload = {.base = 2.5, .tenths = 21}, .mag = {4, 12}, .price_base = 50,
                           // A wider spread costs more on this one class.
                           .accuracy = rising(0.3, 0, 8), .rate = rising(0.5, 20, 60),
                           .reloading = falling(0.4, 4.5, 2), .magazine = rising(0.3, 4, 11),
                           .special_weight = 0.3, .reference = {65, 12}, .reference_factor = five_terms,
                           .specials = {ws::force, ws::stun, ws::fire, ws::blind}, .special_count = 4};
    t[wc::launcher] = {.dmg = {100, 10, 16}, .rpm = {30, 71}, .acc = {2, 11}, .rec = {1, 3, true},
                       .reload = {.base = 2, .tenths = 31, .by_magazine = true}, .mag = {2, 7}, .price_base = 90,
                       .accuracy = falling(0.3, 12, 10), .rate = rising(0.5, 30, 70),
                       .reloading = falling(0.4, 5, 3), .magazine = rising(0.3, 2, 6), .special_weight = 0.3,
                       .reference = {100, 25}, .reference_factor = five_terms,
                       .specials = {ws::burst, ws::force, ws::slow}, .special_count = 3};
    t[wc::rail_gun] = {.dmg = {100, 10, 16}, .rpm = {20, 81}, .acc = {0, 11}, .rec = {1, 2, true},
                       .price_base = 100, .accuracy = falling(0.5, 10, 10), .rate = rising(0.7, 20, 80),
                       .special_weight = 0.4, .reference = {100, 25}, .reference_factor = 1.5 * 1.7 * 1.4,
                       .specials = {ws::force}, .special_count = 1, .single_special = true};
    t[wc::electro_gun] = {.dmg = {80, 4, 9}, .rpm = {35, 71}, .acc = {2, 7}, .rec = {1, 2, true},
                          .price_base = 90, .accuracy = falling(0.5, 8, 6), .rate = rising(0.6, 35, 70),
                          .special_weight = 0.3, .reference = {80, 12}, .reference_factor = 1.6 * 1.5 * 1.5,
                          .specials = {ws::stun, ws::blind}, .special_count = 2};
    t[wc::blade_spray] = {.dmg = {40, 1, 5}, .rpm = {20, 21}, .acc = {4, 7}, .reload = {.base = 2, .tenths = 31},
                          .mag = {2, 4}, .price_base = 200, .accuracy = falling(0.3, 10, 6),
                          .rate = rising(0.5, 20, 20), .reloading = falling(0.4, 5, 3),
                          .magazine = rising(0.3, 2, 3), .special_weight = 0.3, .reference = {40, 5},
                          .reference_factor = five_terms, .specials = {ws::explosive, ws::slow}, .special_count = 2};
    return t;
}();

// A new game's first stock is kinder to a few classes.
constexpr std::array<WeaponClass, 14> first_stock_classes = [] {
    // Starting from a copy means every value not overridden below follows the restock table, so an
    // edit there changes the first stock too.
    std::array<WeaponClass, 14> t = restock_classes;
    // Damage and reference are overridden together, here and below, so that rarity is still
    // measured against a damage that suits the class.
    t[wc::smg].dmg = {20, 1, 3};
    t[wc::smg].reference = {20, 3};
    t[wc::shotgun].dmg = {15, 1, 4};
    t[wc::shotgun].reference = {15, 4};
    t[wc::blaster].dmg = {35, 1, 8};
    t[wc::blaster].price_base = 80;
    t[wc::blaster].reference = {35, 8};
    t[wc::chain_gun].price_base = 90;
    t[wc::chain_gun].rate = rising(0.5, 50, 250);
    t[wc::laser].dmg = {25, 5, 21};
    t[wc::laser].rpm = {60, 61};
    t[wc::laser].price_base = 70;
    // The term's ref and div move with the new rpm range: 60 earns nothing extra and 120 earns the
    // full 0.5.
    t[wc::laser].rate = rising(0.5, 60, 60);
    t[wc::laser].reference = {25, 25};
    t[wc::rail_gun].accuracy = falling(0.4, 10, 10);
    // The accuracy weight above went from 0.5 to 0.4, so the first factor here goes from 1.5 to
    // 1.4.
    t[wc::rail_gun].reference_factor = 1.4 * 1.7 * 1.4;
    t[wc::electro_gun].rpm = {40, 81};
    t[wc::electro_gun].rate = rising(0.6, 40, 80);
    return t;
}();

// A class the table forgot would roll a free weapon with no damage.
constexpr bool every_class_rolls(const std::array<WeaponClass, 14>& t) {
    // Slots outside first to last are not examined, so an unused one may stay empty.
    for (int c = wc::first; c <= wc::last; ++c)
        if (t[static_cast<std::size_t>(c)].price_base <= 0 || t[static_cast<std::size_t>(c)].dmg.base <= 0) return false;
    return true;
}
static_assert(every_class_rolls(restock_classes) && every_class_rolls(first_stock_classes),
              "every weapon_class has its roll");

const std::array<WeaponClass, 14>& classes(Roll roll) {
    return roll == Roll::first_stock ? first_stock_classes : restock_classes;
}

// How a special's parameter is drawn.
enum class Param { none, burst, two, hundredths };

// The text of a special: `before`, then offset + scale × p as a number when scale is set, then
// `after`. The first row that fits the special, class, roll and position applies.
struct SpecialText {
    // Besides the wording, a row decides through param how the special's strength is drawn, so
    // choosing a different row can change the number of draws as well as the text.
    int special = 0;
    int cls = 0;  // 0: any class
    bool first_stock_only = false;
    bool second_only = false;
    Param param = Param::none;
    std::string_view before{};
    double offset = 0, scale = 0;
    std::string_view after{};
};

// Order matters: a row for one class or roll must stand before the general row of the same
// special, or it would never be reached. Burst and slow have no general row, so a class newly
// given either needs a row of its own.
constexpr SpecialText special_texts[] = {
    {.special = ws::burst, .cls = wc::pistol, .param = Param::burst, .before = "Multi Projectile x", .offset = 1,
     .scale = 1},
    {.special = ws::burst, .cls = wc::launcher, .param = Param::two, .before = "Fires 3 rockets at once"},
    {.special = ws::force, .param = Param::hundredths, .before = "Increases Knockback by ", .offset = 25,
     .scale = 250, .after = "%"},
    {.special = ws::stun, .cls = wc::electro_gun, .before = "10% chance to stun enemy"},
    {.special = ws::stun, .before = "20% chance to stun enemy"},
    {.special = ws::fire, .cls = wc::laser, .first_stock_only = true, .before = "20% chance to ignite enemy for"},
    {.special = ws::fire, .before = "20% chance to ignite enemy"},
    {.special = ws::explosive, .before = "Deals full damage at small area"},
    {.special = ws::penetration, .before = "20% chance to penetrate target"},
    {.special = ws::slow, .cls = wc::smg, .param = Param::hundredths, .before = "12% chance to slow target by ",
     .offset = 25, .scale = 200, .after = "% for 3s."},
    {.special = ws::slow, .cls = wc::blaster, .param = Param::hundredths, .before = "12% chance to slow target by ",
     .offset = 25, .scale = 200, .after = "% for 3s"},
    {.special = ws::slow, .cls = wc::blade_spray, .param = Param::hundredths,
     .before = "12% chance to slow target by ", .offset = 25, .scale = 200, .after = "% for 3s"},
    {.special = ws::slow, .cls = wc::shotgun, .param = Param::hundredths, .before = "8% chance to slow target by ",
     .offset = 25, .scale = 200, .after = "% for 3s"},
    {.special = ws::slow, .cls = wc::laser, .param = Param::hundredths, .before = "10% chance to slow target by ",
     .offset = 15, .scale = 200, .after = "% for 3s"},
    {.special = ws::slow, .cls = wc::launcher, .param = Param::hundredths,
     .before = "20% chance to slow target by ", .offset = 25, .scale = 200, .after = "% for 3s"},
    {.special = ws::blind, .cls = wc::electro_gun, .first_stock_only = true, .second_only = true,
     .before = "8% chance to blind enemy for #2 seconds"},
    {.special = ws::blind, .cls = wc::sniper_rifle, .before = "6% chance to blind enemy for 2 seconds"},
    {.special = ws::blind, .before = "8% chance to blind enemy for 2 seconds"},
};

// Position is 1 for the first special and 2 for the second. An electro gun's blind takes the
// second_only row as the second special of a first-stock weapon, and falls through to the general
// blind row in every other case.
constexpr const SpecialText* find_text(int special, int cls, Roll roll, int position) {
    for (const SpecialText& row : special_texts) {
        if (row.special != special || (row.cls != 0 && row.cls != cls)) continue;
        if (row.first_stock_only && roll != Roll::first_stock) continue;
        if (row.second_only && position != 2) continue;
        return &row;
    }
    return nullptr;
}

// Every special a class can roll has its text, in both rolls and both positions.
constexpr bool every_special_has_a_text() {
    for (int cls = wc::first; cls <= wc::last; ++cls) {
        // Reading the restock table alone covers both rolls because first_stock_classes overrides
        // no specials list.
        const WeaponClass& c = restock_classes[static_cast<std::size_t>(cls)];
        if (c.special_count < 1) return false;
        for (int i = 0; i < c.special_count; ++i)
            for (Roll roll : {Roll::first_stock, Roll::restock})
                for (int position : {1, 2})
                    if (find_text(c.specials[static_cast<std::size_t>(i)], cls, roll, position) == nullptr)
                        return false;
    }
    return true;
}
static_assert(every_special_has_a_text());

// The rows must run from the highest from_level down, since class_pool stops at the first one the
// level reaches.
struct ClassPoolStep {
    int from_level;
    int pool;
};
// The pool skips 4, 7 and 11: those classes arrive in pairs.
constexpr ClassPoolStep class_pool_steps[] = {
    {.from_level = 18, .pool = 13}, {.from_level = 16, .pool = 12}, {.from_level = 15, .pool = 10},
    {.from_level = 12, .pool = 9},  {.from_level = 10, .pool = 8},  {.from_level = 8, .pool = 6},
    {.from_level = 5, .pool = 5},   {.from_level = 4, .pool = 3},   {.from_level = 3, .pool = 2},
};

// One set of steps serves every class and both rolls; the differences between them are carried by
// the reference price.
constexpr RarityStep rarity_steps[] = {
    {.above = 5, .rare = 5}, {.above = 4.1, .rare = 4}, {.above = 3.2, .rare = 3}, {.above = 2.3, .rare = 2}};

double draw_stat(const Stat& s, const RealDraw& real) {
    if (s.span == 0) return s.base;
    return s.base + (s.real ? real(s.span) : draw_whole(real, s.span));
}

// One of the first n entries of a set, uniformly.
std::size_t pick(std::size_t n, const RealDraw& real) {
    // Clamping at both ends keeps the index inside the set even if the source returns its limit or
    // a negative value. n must be at least 1, because n - 1 is unsigned.
    return std::min(static_cast<std::size_t>(std::max(0, draw_whole(real, static_cast<double>(n)))), n - 1);
}

struct Special {
    int code = 0;
    double mod = 0;
    std::string desc;
};

// Looks up the text row first, then draws the parameter it asks for, then builds the description
// from the drawn value, so the text and mod agree.
Special draw_special(int code, int cls, Roll roll, int position, const RealDraw& real) {
    Special s{.code = code, .mod = 0, .desc = {}};
    const SpecialText* text = find_text(code, cls, roll, position);
    if (text == nullptr) return s;  // unreachable: checked at compile time
    switch (text->param) {
        case Param::none: break;
        // Mod is one less than the number shown: a mod of 2 reads as x3. The launcher's fixed mod
        // of 2 goes with its three rockets in the same way.
        case Param::burst: s.mod = 1 + draw_whole(real, 2); break;
        case Param::two: s.mod = 2; break;
        // A draw of 4 gives 0.04, which a knockback row turns into 25 + 250 × 0.04 = 35 percent.
        case Param::hundredths: s.mod = draw_whole(real, 11) / 100.0; break;
    }
    s.desc = std::string(text->before);
    if (text->scale != 0) s.desc += shared::number_text(text->offset + text->scale * s.mod);
    s.desc += text->after;
    return s;
}

// Leaves the record's special fields untouched when the roll misses. The level is the item level.
void draw_specials(shared::WeaponRecord& w, const WeaponClass& c, int level, Roll roll, const RealDraw& real) {
    // One roll decides both specials, so the second never comes without the first.
    const int r = draw_whole(real, 100);
    // At level 20 the bound is 18 + 5 = 23, or 13 for the rail gun. Dividing by 4.0 keeps
    // fractions: at level 2 the bound is 18.5, so a roll of 18 passes.
    const double first_bound = (c.single_special ? 8 : 18) + level / 4.0;
    if (!(r < first_bound)) return;
    const auto n = static_cast<std::size_t>(c.special_count);
    const Special first = draw_special(c.specials[pick(n, real)], w.cls, roll, 1, real);
    w.spc1 = first.code;
    w.spc1_mod = first.mod;
    w.desc1 = first.desc;
    // The same r is tested against a tighter bound: at level 20 it must be below 6 + 2 = 8. The
    // test on n ensures that one special is left to choose from.
    if (c.single_special || n < 2 || !(r < 6 + level / 10.0)) return;

    // Gathers the class's specials without the first one's code, so a weapon cannot carry the same
    // special twice.
    std::array<int, 4> others{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (c.specials[i] != first.code) others[count++] = c.specials[i];
    const Special second = draw_special(others[pick(count, real)], w.cls, roll, 2, real);
    w.spc2 = second.code;
    w.spc2_mod = second.mod;
    w.desc2 = second.desc;
}

}  // namespace

// Level 11 meets the step at 10 and gets a pool of 8. Below level 3 no step matches and the pool
// is a single class.
int class_pool(int level) {
    for (const ClassPoolStep& step : class_pool_steps)
        if (level >= step.from_level) return step.pool;
    return 1;
}

shared::WeaponRecord roll_weapon(int level, Roll roll, platform::Random& rng) {
    return roll_weapon_with(level, roll, draws_from(rng));
}

// Takes every random number from `real`, so a scripted source reproduces a weapon exactly. The
// draw order is therefore part of the behaviour: class, damage, rpm, acc, rec, then reload and
// magazine, then specials.
shared::WeaponRecord roll_weapon_with(int level, Roll roll, const RealDraw& real) {
    // The price functions pass this value through item_level again, so item_level must leave its
    // own result unchanged for stats and price to use the same level.
    const int L = item_level(level);
    shared::WeaponRecord w;
    w.fill = 1;
    // Class numbers start at 1, hence the added 1; the clamp keeps the table index valid whatever
    // the source returns.
    w.cls = std::clamp(1 + draw_whole(real, class_pool(L)), wc::first, wc::last);
    const WeaponClass& c = classes(roll)[static_cast<std::size_t>(w.cls)];

    w.dmg = c.dmg.base + c.dmg.per_level * L + draw_whole(real, c.dmg.spread * L);
    w.rpm = draw_stat(c.rpm, real);
    w.acc = draw_stat(c.acc, real);
    w.rec = draw_stat(c.rec, real);
    if (c.reload.by_magazine) {
        w.mag = draw_stat(c.mag, real);
        // A shotgun with a magazine of 4 and a draw of 10 takes (2 + 1) × 4 / 8 = 1.5 seconds.
        // With a magazine of 1 and a draw of 0 it comes to 0.25, which the next line raises to
        // 1.3.
        const double seconds = (c.reload.base + draw_whole(real, c.reload.tenths) / 10.0) * w.mag / 8;
        w.reload = std::max(seconds, c.reload.least);
    } else {
        if (c.reload.tenths > 0) w.reload = c.reload.base + draw_whole(real, c.reload.tenths) / 10.0;
        w.mag = draw_stat(c.mag, real);
    }
    draw_specials(w, c, L, roll, real);

    // Has to follow every draw, because the price reads the stats and the special codes from the
    // record.
    const int price = weapon_price(w, L, roll);
    w.sell = price;
    w.rare = weapon_rarity(price, weapon_price_max(w.cls, L, roll));
    return w;
}

// Needs the same level and roll the weapon was made with, since both change the result. An invalid
// class gives 0. A restock pistol at item level 10 with damage 60, acc 8 and its other terms at
// zero costs 50 × 60 × 2 × 1.15 = 6900.
int weapon_price(const shared::WeaponRecord& w, int level, Roll roll) {
    if (!wc::valid(w.cls)) return 0;
    const WeaponClass& c = classes(roll)[static_cast<std::size_t>(w.cls)];
    const int L = item_level(level);
    // Having a special is what counts; its strength does not affect the price.
    const double s1 = w.spc1 > 0 ? 1 : 0;
    const double s2 = w.spc2 > 0 && !c.single_special ? 1 : 0;
    const double price = c.price_base * w.dmg * (1 + L / 10.0) * (1 + c.accuracy.at(w.acc)) *
                         (1 + c.rate.at(w.rpm)) * (1 + c.reloading.at(w.reload)) * (1 + c.magazine.at(w.mag)) *
                         (1 + c.special_weight * s1) * (1 + c.special_weight * s2);
    return shared::to_int(shared::round_half_even(price));
}

// The yardstick for rarity, not a ceiling: its factor allows for one special and its damage is a
// fixed figure that a good draw can pass. A restock pistol at item level 10 has 50 × 2 × (30 + 40)
// × 4.6137, about 32296. It stays unrounded, unlike the price.
double weapon_price_max(int cls, int level, Roll roll) {
    if (!wc::valid(cls)) return 0;
    const WeaponClass& c = classes(roll)[static_cast<std::size_t>(cls)];
    const int L = item_level(level);
    return c.price_base * (1 + L / 10.0) * (c.reference.base + c.reference.per_level * L) * c.reference_factor;
}

int weapon_rarity(int price, double price_max) { return rarity_of(price, price_max, rarity_steps); }

}  // namespace armory
