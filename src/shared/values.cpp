#include "shared/values.h"

#include <algorithm>
#include <cmath>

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

int to_int(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace shared
