#pragma once
// How an item's rarity shows: its colour and the prefix of its name.
#include <string_view>

#include "platform/types.h"

namespace shared {

// The rarity colours and name prefixes by item_rarity (1..5; others are clamped into it).
platform::Colour rarity_colour(int rare);
std::string_view rarity_prefix(int rare);

}  // namespace shared
