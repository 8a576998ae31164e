#include "shared/save_keys.h"

#include "platform/file_writer.h"
#include "platform/world.h"
#include "shared/globals.h"

namespace shared {

// With a writer (the game and the runner) every write of `save` goes through this process,
// so the file is parsed once and kept: a large save then costs no parse per opening. The
// first opening reads a version that the writer has not put on disk yet, if there is one.
platform::IniFile open_save(const platform::World& world) {
    const auto path = world.data_file(save_file);
    if (platform::FileWriter* writer = world.file_writer()) {
        return platform::IniFile::open_kept(path, globals().save_document, [&] { return writer->pending(path); });
    }
    return platform::IniFile::open(path);
}
// `tmp` is small and read afresh; with a writer, a version still on its way to the disk is
// read instead of the disk.
platform::IniFile open_tmp(const platform::World& world) {
    const auto path = world.data_file(tmp_file);
    if (platform::FileWriter* writer = world.file_writer())
        if (const auto waiting = writer->pending(path)) return platform::IniFile::open_text(path, waiting->joined());
    return platform::IniFile::open(path);
}

namespace {
std::string numbered(std::string_view base, int n) { return std::string(base) + std::to_string(n); }
}  // namespace

std::string weapon_section(int slot) { return numbered("weapon", slot); }
std::string armor_section(int slot) { return numbered("armor", slot); }
std::string chip_section(int slot) { return numbered("chip", slot); }
std::string gre_section(int slot) { return numbered("gre", slot); }
std::string chr_section(int skill) { return numbered("chr", skill); }
std::string weapon_offer_section(int slot) { return numbered("weapons", slot); }
std::string armor_offer_section(int slot) { return numbered("armors", slot); }
std::string chip_offer_section(int slot) { return numbered("chips", slot); }
std::string level_key(int type) { return numbered("lv", type); }
std::string spc_key(int n) { return numbered("spc", n); }
std::string spc_mod_key(int n) { return numbered("spc", n) + "_mod"; }
std::string desc_key(int n) { return numbered("desc", n); }
std::string weapon_position_key(int position) { return numbered("w", position); }

}  // namespace shared
