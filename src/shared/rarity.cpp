/*
 * Looks up an item's colour and name prefix in tables indexed by the clamped rarity.
 */
#include "shared/rarity.h"

#include <algorithm>
#include <array>

namespace shared {

platform::Colour rarity_colour(int rare) {
    // Entry 0 only pads the table so that rarities index it unshifted: 0 is clamped to entry 1, 9
    // to entry 5.
    static constexpr std::array<platform::Colour, 6> colours = {platform::c_silver, platform::c_silver,
                                                                platform::c_yellow, platform::c_red,
                                                                platform::c_orange, platform::c_magenta};
    return colours[static_cast<std::size_t>(std::clamp(rare, 1, 5))];
}

std::string_view rarity_prefix(int rare) {
    static constexpr std::array<std::string_view, 6> prefixes = {"", "Common ", "Custom ", "Rare ", "Unique ", "Stellar "};
    return prefixes[static_cast<std::size_t>(std::clamp(rare, 1, 5))];
}

}  // namespace shared
