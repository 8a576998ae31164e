/*
 * Formats doubles as text for display. Each value is made finite and held in range before it
 * becomes an integer, so the digits come from integer arithmetic.
 */
#include "shared/text.h"

#include "shared/rounding.h"
#include "shared/values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace shared {

std::string whole(double v) { return std::to_string(to_int(v)); }

std::string pad_left(std::string text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

std::string number_text(double v) {
    if (!std::isfinite(v)) return "0";
    // Far beyond any item value; kept in range so the casts below stay defined.
    v = std::clamp(v, -1e15, 1e15);
    const double whole_value = round_half_even(v);
    if (same_decimal(v, whole_value)) return std::to_string(static_cast<long long>(whole_value));
    // Counting in whole cents lets the rounding carry: 1.999 gives 200, so "2.00". The sign is
    // added last because -0.25 has a whole part of 0, which cannot hold it.
    const double cents = round_half_even(v * 100);
    const long long magnitude = std::llabs(static_cast<long long>(cents));
    std::string text = std::to_string(magnitude / 100) + "." + pad_left(std::to_string(magnitude % 100), 2, '0');
    return cents < 0 ? "-" + text : text;
}

}  // namespace shared
