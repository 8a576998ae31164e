#include "shared/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

double round_half_even(Decimal d) {
    std::uint64_t scale = 1;
    for (int i = 0; i < std::clamp(d.places, 0, 18); ++i) scale *= 10;
    const bool negative = d.units < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(d.units) : static_cast<std::uint64_t>(d.units);
    std::uint64_t whole = magnitude / scale;
    const std::uint64_t rest = magnitude % scale, twice = 2 * rest;  // below 2 × 10^18: no overflow
    if (twice > scale || (twice == scale && whole % 2 == 1)) whole += 1;
    const double v = static_cast<double>(whole);
    return negative ? -v : v;
}

}  // namespace shared
