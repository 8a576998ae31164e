#pragma once
// The random draws of an item roll. The shops draw from the game's generator; tests script the
// draws one by one, which also pins down their order (replays depend on it).
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/random.h"

namespace armory {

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

}  // namespace armory
