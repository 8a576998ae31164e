#include "shared/hand_over.h"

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
    platform::IniFile::remove(world.data_file(tmp_file));
    auto tmp = open_tmp(world);
    for (int k = 1; k <= 3; ++k)
        tmp.write_real(sec::it, weapon_position_key(k), h.weapon_slots[static_cast<std::size_t>(k - 1)]);
    tmp.write_real(sec::it, tmp_key::arm, h.arm);
    tmp.write_real(sec::it, tmp_key::mod, h.mod);
    tmp.write_real(sec::it, tmp_key::gre, h.gre);
    if (h.chp > 0) tmp.write_real(sec::gen, tmp_key::chp, h.chp);
    tmp.close();
}

}  // namespace shared
