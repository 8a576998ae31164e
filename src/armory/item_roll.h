#pragma once
// What the item generators share: the kind of roll, the random draws and the level they roll at.
// The shops draw from the game's generator; tests script the draws one by one, which also pins
// down their order (replays depend on it).
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "platform/random.h"
#include "shared/rounding.h"

namespace armory {

// A new game's first stock uses a few constants of its own; a restock uses the rest.
enum class Roll { first_stock, restock };

// A real number in [0, n).
using RealDraw = std::function<double(double)>;

inline RealDraw draws_from(platform::Random& rng) {
    return [&rng](double n) { return rng.real(n); };
}

// A whole number below n: the floor of a real in [0, n), so a top value of a fractional n is
// less likely than the others.
inline int draw_whole(const RealDraw& real, double n) { return static_cast<int>(std::floor(real(n))); }

// Player levels run 1..50; a value from an edited file must not reach a formula that divides by
// the level or indexes a table with it.
constexpr int item_level(int level) { return std::clamp(level, 1, 50); }

// An item's rarity from q = price / price_max × 6: the first step whose bound q lies above,
// else 1. The bounds are tested from the highest down.
struct RarityStep {
    double above;
    int rare;
};
inline int rarity_of(double price, double price_max, std::span<const RarityStep> steps) {
    if (!(price_max > 0)) return 1;
    const double q = price / price_max * 6;
    for (const RarityStep& s : steps)
        if (shared::exceeds(q, s.above)) return s.rare;
    return 1;
}

}  // namespace armory
