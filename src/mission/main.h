#pragma once
// The mission controller: builds the mission from `tmp` and `save`, keeps the enemy lists,
// the weapon row and the ammunition reserves, and saves the carried ammunition as it goes.
#include <array>

#include "platform/instance.h"

namespace mission {

class player;
class weapon;

class main : public platform::Instance {
    LH_OBJECT(main, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_room_end() override;
    void dump_fields(platform::FieldSink& out) const override;

    // The weapon at loadout position j (0..2), or null.
    weapon* weapon_at(int j) const;
    // Writes the carried ammunition of every loadout kind to `save`.
    void save_ammunition() const;

    int chapter = 1;
    platform::IdList lst_cre_alive, lst_cre_dead;
    std::array<int, 3> wep{};
    std::array<int, 3> wep_lamp{};
    std::array<double, 8> ammo{};
    std::array<double, 8> ammo_max{};
    int gm = 0;
    int tmp_mod = 1, tmp_arm = 1, tmp_gre = 1;

    static constexpr int autosave_first = 400;
    static constexpr int autosave_period = 200;

private:
    void read_tmp();
    void create_mode();
    void read_ammunition();
    void read_grenade(player& p);
    void read_skills(player& p);
    void read_module(player& p);
    void read_armour(player& p);
};

// The carried count of one ammunition kind: the reserve plus every loaded magazine of that
// kind in the loadout (a magazine below 0 counts as empty), capped at the capacity.
double carried_ammunition(const main& m, int ammo_type);

// The loadout's weapons and wheels (the last step of the set-up).
void build_loadout(main& m, const player& p);

}  // namespace mission
