#pragma once
// Section and key names of the two INI files, and opening them in the data folder.
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace platform {
class World;
}

namespace shared {

constexpr std::string_view save_file = "save.ini";
constexpr std::string_view tmp_file = "tmp.ini";

platform::IniFile open_save(const platform::World& world);
platform::IniFile open_tmp(const platform::World& world);

namespace sec {
constexpr std::string_view init = "init", stimpack = "stimpack", ammo = "ammo", ammon = "ammon";
constexpr std::string_view it = "it", gen = "gen";
}  // namespace sec

// Keys of `tmp` (the loadout's weapon positions are weapon_position_key); `save`'s keys are
// in save_schema.h.
namespace tmp_key {
constexpr std::string_view arm = "arm", mod = "mod", gre = "gre", chp = "chp";
}  // namespace tmp_key

// `weapon1`..`weapon5`, `armor1`.., `chip1`.., `gre1`.., `chr1`..`chr8`, offers `weapons1`..
std::string weapon_section(int slot);
std::string armor_section(int slot);
std::string chip_section(int slot);
std::string gre_section(int slot);
std::string chr_section(int skill);
std::string weapon_offer_section(int slot);
std::string armor_offer_section(int slot);
std::string chip_offer_section(int slot);
// `lv0`..`lv8`
std::string level_key(int type);
// `spc1`..`spc4`, `spc1_mod`..`spc4_mod`, `desc1`..`desc4`, `w1`..`w3`
std::string spc_key(int n);
std::string spc_mod_key(int n);
std::string desc_key(int n);
std::string weapon_position_key(int position);

}  // namespace shared
