#include "shared/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shared {

double floor_exact(double v) {
    const double r = std::round(v);
    return std::fabs(v - r) <= 1e-9 * std::max(1.0, std::fabs(v)) ? r : std::floor(v);
}

double round_nearest(double v) {
    // Halves go away from zero; a product that lands a hair short of a half counts as the half.
    const double f = std::floor(v);
    const double frac = v - f;
    if (std::fabs(frac - 0.5) <= 1e-9 * std::max(1.0, std::fabs(v))) return v < 0 ? f : f + 1;
    return std::round(v);
}

double bounded(double v, double lo, double hi, double fallback) {
    return std::clamp(std::isfinite(v) ? v : fallback, lo, hi);
}

int bounded_int(double v, int lo, int hi, int fallback) {
    return static_cast<int>(bounded(v, lo, hi, fallback));
}

int to_int(double v) {
    return bounded_int(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
}

}  // namespace shared
