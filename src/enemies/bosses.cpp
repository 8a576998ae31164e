#include "enemies/bosses.h"
#include "enemies/kinds.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"
#include "mission/game_modes.h"
#include "mission/main.h"
#include "platform/world.h"
#include "shared/values.h"

namespace enemies {

namespace {

template <class T>
cr_par& make(platform::World& w, double x, double y) {
    return w.create<T>(x, y);
}

using Maker = cr_par& (*)(platform::World&, double, double);
constexpr std::array<Maker, 11> boss_objects = {
    make<boss_birdie>, make<boss_birdie>, make<boss_swarm>, make<boss_bully>,      make<boss_drakon>,
    make<boss_queen>,  make<boss_mutant>, make<boss_leech>, make<boss_wyvern>, make<boss_necromancer>,
    make<boss_devourer>};

struct Named {
    std::string_view name;
    Maker make;
};

constexpr Named named_enemies[] = {
    {"cre_bug", make<cre_bug>},         {"cre_castle", make<cre_castle>},   {"cre_egg", make<cre_egg>},
    {"cre_exploder", make<cre_exploder>}, {"cre_ooze", make<cre_ooze>},     {"cre_beast", make<cre_beast>},
    {"cre_mechflyer", make<cre_mechflyer>}, {"cre_lobster", make<cre_lobster>}, {"cre_horny", make<cre_horny>},
    {"boss_birdie", make<boss_birdie>}, {"boss_swarm", make<boss_swarm>},   {"boss_bully", make<boss_bully>},
    {"boss_drakon", make<boss_drakon>}, {"boss_queen", make<boss_queen>},   {"boss_mutant", make<boss_mutant>},
    {"boss_leech", make<boss_leech>},   {"boss_wyvern", make<boss_wyvern>}, {"boss_necromancer", make<boss_necromancer>},
    {"boss_devourer", make<boss_devourer>},
};

}  // namespace

cr_par* create_enemy(platform::World& world, std::string_view name, double x, double y) {
    for (const Named& n : named_enemies)
        if (n.name == name) return &n.make(world, x, y);
    return nullptr;
}

cr_par& create_boss(platform::World& world, int boss_index, double x, double y) {
    const std::size_t i = boss_index >= 1 && boss_index <= 10 ? static_cast<std::size_t>(boss_index) : 1;
    return boss_objects[i](world, x, y);
}

CreatureStats boss::stats() const {
    CreatureStats s = *creature_stats(shared::creature_type::bug);
    s.type = boss_type();
    s.levelled = false;
    s.rolls_rarity = false;
    s.hp_base = 3000, s.hp_per_level = 0;
    s.dmg_base = 40, s.dmg_per_level = 0;
    s.xp_base = 500, s.xp_per_level = 0;
    s.gold_base = 500, s.gold_per_level = 0;
    s.spd = 20;
    s.scale = 4;
    return s;
}

void boss::set_pictures() {
    spr_at = spr::spr_bug_at;
    spr_walk = spr::spr_bug_walk;
    spr_stand = spr::spr_bug_stand;
    spr_death = spr::spr_bug_death;
}

}  // namespace enemies
