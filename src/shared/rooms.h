#pragma once
// The game's room names, so that a misspelt room fails the build rather than the player.
#include <array>
#include <string_view>

namespace platform {
class World;
}

namespace rooms {

constexpr std::string_view title = "room0";
constexpr std::string_view weapon_shop = "room1";
constexpr std::string_view armour_shop = "room2";
constexpr std::string_view module_shop = "room3";
constexpr std::string_view grenade_shop = "room4";
constexpr std::string_view character = "room5";
constexpr std::string_view loadout = "room6";
constexpr std::string_view mission_select = "room7";
constexpr std::string_view loading = "room8";
constexpr std::string_view tally = "room9";
constexpr std::string_view credits = "room11";
constexpr std::string_view mission = "room101";

// Every room the game goes by; the tests check each is in the table.
inline constexpr std::array all = {title,   weapon_shop,    armour_shop, module_shop, grenade_shop, character,
                                   loadout, mission_select, loading,     tally,       credits,      mission};

// Goes to `room` at the end of the frame. A room missing from the table is a fault of the
// game's own, so a debug build stops there; a release build stays where it is.
void go_to(platform::World& world, std::string_view room);

}  // namespace rooms
