#include "shared/hand_over.h"

#include "platform/file_writer.h"
#include "platform/ini.h"
#include "platform/world.h"
#include "shared/progress.h"
#include "shared/save_keys.h"

namespace shared {

HandOver read_hand_over(const platform::World& world) {
    const auto tmp = open_tmp(world);
    HandOver h;
    for (int k = 1; k <= 3; ++k) {
        const double slot = tmp.read_real(sec::it, weapon_position_key(k), 1);
        h.weapon_slots[static_cast<std::size_t>(k - 1)] = slot > 0 ? valid_slot(slot) : 0;
    }
    h.arm = valid_slot(tmp.read_real(sec::it, tmp_key::arm, 1));
    h.mod = valid_slot(tmp.read_real(sec::it, tmp_key::mod, 1));
    h.gre = valid_slot(tmp.read_real(sec::it, tmp_key::gre, 1));
    h.chp = valid_mission(tmp.read_real(sec::gen, tmp_key::chp, 1));
    return h;
}

void write_hand_over(const platform::World& world, const HandOver& h) {
    const auto path = world.data_file(tmp_file);
    auto write = [&](platform::IniFile& tmp) {
        for (int k = 1; k <= 3; ++k)
            tmp.write_real(sec::it, weapon_position_key(k), h.weapon_slots[static_cast<std::size_t>(k - 1)]);
        tmp.write_real(sec::it, tmp_key::arm, h.arm);
        tmp.write_real(sec::it, tmp_key::mod, h.mod);
        tmp.write_real(sec::it, tmp_key::gre, h.gre);
        if (h.chp > 0) tmp.write_real(sec::gen, tmp_key::chp, h.chp);
    };
    // With a writer the tap that hands over answers at once: the new file goes to the writer
    // thread, and the next room reads it from there until it is on disk.
    if (platform::FileWriter* writer = world.file_writer()) {
        auto tmp = platform::IniFile::open_text(path, "");
        write(tmp);
        if (auto text = tmp.take_written()) writer->write(path, std::move(*text));
        return;
    }
    platform::IniFile::remove(path);
    auto tmp = open_tmp(world);
    write(tmp);
    tmp.close();
}

}  // namespace shared
