/*
 * Holds a constant table with the fixed facts of each weapon class and finds a row by plain index
 * arithmetic instead of a search. That works only while the row at index i describes class i + 1,
 * so a compile-time check walks the whole table and stops the build when a row is misplaced or
 * lacks a text. The lookup clamps its argument first and so returns a row for whatever number it
 * is given.
 */
#pragma once
// One row per weapon class of what the shops, the supply panels, the loadout and the mission
// show or carry of it: its name, ammunition kind, shop picture, upgrade texts and description.
// The compiler checks that every class has its row, in order, with nothing left empty.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "assets/assets.h"
#include "shared/values.h"

namespace shared {

// Most defaults are values the table check refuses, such as number 0 or an empty name, so leaving
// one of those fields out of a row stops the build. The ammo default is different: none is a valid
// kind and passes, so a weapon that fires a kind has to name it.
struct WeaponClassRow {
    int number = 0;  // weapon_class
    std::string_view name;
    // The ammo_type kind it fires; energy weapons carry the chain gun's kind with an empty
    // magazine, the blaster none.
    int ammo = ammo_type::none;
    // The table check refuses a negative id here.
    platform::SpriteId picture = platform::no_asset;  // in the shops, the supply panels and the loadout
    // The text for level n is at index n - 1.
    std::array<std::string_view, 3> upgrades{};        // what levels 1..3 give
    std::string_view description;                      // the info panel's, "#" breaking its lines
};

// The size comes from weapon_class::last. Raising last without adding a row leaves a default row
// at the end, whose number 0 fails the check, and more rows than last do not compile. Fields must
// be named in the order the struct declares them. The ammo numbers index ammo_type::base_capacity:
// the SMG's 2 stands for 300 rounds at level 0, and classes may share a kind, as Launcher and
// Blade Spray do with 7.
constexpr std::array<WeaponClassRow, weapon_class::last> weapon_class_rows = {{
    {.number = weapon_class::pistol,
     .name = "Pistol",
     .ammo = 0,
     .picture = spr::spr_wep_pistol,
     .upgrades = {"Reloads 25% faster", "Deals 15% extra damage", "Auto-fire while off-weapon"},
     .description = "-Pistol is a starting weapon.Though #it has nice fire rate and fast reload speed.#-Also at "
                    "third upgrade you can use pistol as a #secondary damage by its assist mode."},
    {.number = weapon_class::magnum,
     .name = "Magnum",
     .ammo = 1,
     .picture = spr::spr_wep_magnum,
     .upgrades = {"Deals 25% extra damage", "25% increased accuracy", "Deals 30% extra damage"},
     .description = "-Magnum is a high damage weapon. It #has lower attack rate and low magazine size. #-Magnum "
                    "deals 25% bonus damage to large# creatures by default."},
    {.number = weapon_class::smg,
     .name = "SMG",
     .ammo = 2,
     .picture = spr::spr_wep_smg,
     .upgrades = {"15% increased RPM", "20% increased accuracy", "Every 5th shot is ammo-free"},
     .description = "-SMG is the fastest weapon but has low# accuracy. Last upgrade makes it consume #less ammo so "
                    "you can keep up the fire."},
    {.number = weapon_class::shotgun,
     .name = "Shotgun",
     .ammo = 3,
     .picture = spr::spr_wep_shotgun,
     .upgrades = {"15% decreased recoil", "+2 Magazine size", "+3 Projectiles"},
     .description = "-Shotgun is a must for close range. It fires #6 projectiles per fire and it is increased to #9 "
                    "projectiles with last  upgrade. Care to #choose right Shotgun."},
    {.number = weapon_class::blaster,
     .name = "Blaster",
     .ammo = ammo_type::none,
     .picture = spr::spr_wep_blaster,
     .upgrades = {"15% increased RPM", "Refunds energy on kill", "Penetrates first target"},
     .description = "-Blaster is the fast energy weapon.# Energy weapons does not consume any ammo #but uses energy "
                    "instead. Its last upgrade #penetrates first target and deals 50% damage to #secondary target."},
    {.number = weapon_class::autogun,
     .name = "AutoGun",
     .ammo = 4,
     .picture = spr::spr_wep_autogun,
     .upgrades = {"Deals 10% extra damage", "25% extra damage vs bosses", "+1 Projectile (consumes 2 ammo)"},
     .description = "-AutoGun is a high speed, medium damage #and high magazine size weapon. Its last#upgrade fires "
                    "2 bullets at once but also#consumes 2 ammo per shot."},
    {.number = weapon_class::chain_gun,
     .name = "Chain Gun",
     .ammo = 5,
     .picture = spr::spr_wep_chaingun,
     .upgrades = {"20% increased RPM", "20% increased damage", "Faster spin-up"},
     .description = "-Chaingun fires faster and faster as long#as you keep firing. It does not have #any magazine so "
                    "you can fire until the end# of ammo."},
    {.number = weapon_class::laser,
     .name = "Laser",
     .ammo = 5,
     .picture = spr::spr_wep_laser,
     .upgrades = {"Consumes 20% less energy", "+0.5 seconds fade delay", "Laser-lock while off weapon"},
     .description = "-Laser deals continous damage in a line. #Its last upgrade is off weapon mode which#targets "
                    "random enemies. Targeted enemies #take 30% extra damage by other weapons."},
    {.number = weapon_class::sniper_rifle,
     .name = "Sniper Rifle",
     .ammo = 6,
     .picture = spr::spr_wep_sniper,
     .upgrades = {"20% increased crittical damage", "+2 Magazine size", "Faster lock"},
     .description = "-Sniper deals damage on a point unlike #other weapons. You need to touch on same #point to lock "
                    "its cursor to make aimed #shot. Every creature has its own critical point."},
    {.number = weapon_class::launcher,
     .name = "Launcher",
     .ammo = 7,
     .picture = spr::spr_wep_rocket,
     .upgrades = {"30% increased accuracy", "15% increased knockback", "Deals damage in a larger area"},
     .description = "-Rocket Launcher deals damage on an #area. Because it has low ammo capacity it is #not a "
                    "primary weapon. It knocks #creatures back more than other weapons."},
    {.number = weapon_class::rail_gun,
     .name = "Rail Gun",
     .ammo = 5,
     .picture = spr::spr_wep_rail,
     .upgrades = {"20% increased damage", "20% increased knockback", "Deals full damage to all targets"},
     .description = "-Rail Gun is a high damage energy weapon. #It deals damage in a line but deals less #damage by "
                    "each creature hit unless #its fully upgraded."},
    {.number = weapon_class::electro_gun,
     .name = "Electro Gun",
     .ammo = 5,
     .picture = spr::spr_wep_electrogun,
     .upgrades = {"Reduce target damage by 10%", "60% damage on secondary targets", "Jumps 3 times"},
     .description = "-Electro Gun is medium damage energy #weapon. It jumps up to 2 targets if it hit a #target but "
                    "deals 50% less damage each jump. #Upgrade to increase jumps and jump damage."},
    {.number = weapon_class::blade_spray,
     .name = "Blade Spray",
     .ammo = 7,
     .picture = spr::spr_wep_blade_launcher,
     .upgrades = {"+1 Magazine size", "Blades spawn faster", "Spawns +4 Blades"},
     .description = "-Blade Spray fires 1 big blade which sends #out other smaller blades at all directions. "
                    "#Upgrade to increase blade spawn and blade #count. Uses Rockets."},
}};

namespace detail {
// Being constexpr, this can run inside the static_assert below; the first bad row ends it with
// false.
constexpr bool weapon_class_rows_complete() {
    for (std::size_t i = 0; i < weapon_class_rows.size(); ++i) {
        const WeaponClassRow& r = weapon_class_rows[i];
        // The number must follow from the position: index 7 has to hold class 8, the laser. Two
        // swapped rows would otherwise compile and give each weapon the other's name, picture and
        // ammunition. Kinds 0 to 8 pass, the 8 being what the blaster uses.
        if (r.number != weapon_class::first + static_cast<int>(i) || r.name.empty() || r.description.empty() ||
            r.picture < 0 || r.ammo < 0 || r.ammo > ammo_type::none)
            return false;
        // The array has three elements even when a row lists fewer texts; those not given are
        // empty views, which this loop catches.
        for (std::string_view u : r.upgrades)
            if (u.empty()) return false;
    }
    return true;
}
}  // namespace detail
// Because this is settled while compiling, weapon_class_row() can index the table without looking
// at the row's number at run time. A new class needs its constant, a raised weapon_class::last and
// a row at the matching position, all in the same change.
static_assert(detail::weapon_class_rows_complete(), "one full row per weapon_class, in order");

// The row of a class; a number outside 1..13 is clamped into it.
constexpr const WeaponClassRow& weapon_class_row(int weapon_class) {
    // Clamping comes before the cast, since a negative number turned into size_t would be a huge
    // index. Class 1 gives index 0 and 13 gives 12; 0 or -4 gives the Pistol's row and 20 the
    // Blade Spray's. The parameter has the same name as the namespace, but a name in front of ::
    // is never looked up as a variable, so first and last are still the namespace's. The reference
    // points into static storage and stays valid for the whole run.
    return weapon_class_rows[static_cast<std::size_t>(
        std::clamp(weapon_class, weapon_class::first, weapon_class::last) - weapon_class::first)];
}

}  // namespace shared
