/*
 * Looks up the picture for a class number, weapons through their shared class row and armour
 * through a small table kept here.
 */
#include "shared/class_pictures.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"
#include "shared/weapon_classes.h"

namespace shared {

namespace {

// Index 0 only pads the table so that class n sits at index n; the clamp below never yields it.
constexpr std::array<platform::SpriteId, 5> armour_pictures = {spr::spr_arm_combat, spr::spr_arm_combat,
                                                              spr::spr_arm_tesla, spr::spr_arm_metal,
                                                              spr::spr_arm_power};

}  // namespace

platform::SpriteId weapon_class_picture(int weapon_class) { return weapon_class_row(weapon_class).picture; }

platform::SpriteId armour_class_picture(int armour_class) {
    return armour_pictures[static_cast<std::size_t>(std::clamp(armour_class, 1, 4))];
}

}  // namespace shared
