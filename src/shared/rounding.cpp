#include "shared/rounding.h"

#include <algorithm>
#include <cmath>

namespace shared {

namespace {

// A chain of a few dozen roundings drifts by about 1e-15 of the value; the smallest step that
// the game's decimal inputs make in a price is far above 1e-12 of it.
constexpr double slack = 1e-12;

}  // namespace

bool same_decimal(double a, double b) {
    return std::fabs(a - b) <= slack * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool exceeds(double a, double b) { return a > b && !same_decimal(a, b); }

double round_half_even(double v) {
    if (!std::isfinite(v)) return v;
    const double below = std::floor(v);
    if (!same_decimal(v, below + 0.5)) return std::round(v);
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace shared
