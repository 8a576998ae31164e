#include "shared/class_pictures.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"

namespace shared {

namespace {

constexpr std::array<platform::SpriteId, 14> weapon_pictures = {
    spr::spr_wep_pistol,  spr::spr_wep_pistol,  spr::spr_wep_magnum, spr::spr_wep_smg,
    spr::spr_wep_shotgun, spr::spr_wep_blaster, spr::spr_wep_autogun, spr::spr_wep_chaingun,
    spr::spr_wep_laser,   spr::spr_wep_sniper,  spr::spr_wep_rocket,  spr::spr_wep_rail,
    spr::spr_wep_electrogun, spr::spr_wep_blade_launcher};

constexpr std::array<platform::SpriteId, 5> armour_pictures = {spr::spr_arm_combat, spr::spr_arm_combat,
                                                              spr::spr_arm_tesla, spr::spr_arm_metal,
                                                              spr::spr_arm_power};

}  // namespace

platform::SpriteId weapon_class_picture(int weapon_class) {
    return weapon_pictures[static_cast<std::size_t>(std::clamp(weapon_class, 1, 13))];
}

platform::SpriteId armour_class_picture(int armour_class) {
    return armour_pictures[static_cast<std::size_t>(std::clamp(armour_class, 1, 4))];
}

}  // namespace shared
