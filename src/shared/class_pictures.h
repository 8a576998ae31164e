#pragma once
// The pictures of weapon and armour classes, which the shops, the supply panels and the
// loadout all show.
#include "platform/types.h"

namespace shared {

// The shop picture of a weapon class (1..13; others are clamped into it).
platform::SpriteId weapon_class_picture(int weapon_class);
// The shop picture of an armour class (1..4; others are clamped into it).
platform::SpriteId armour_class_picture(int armour_class);

}  // namespace shared
