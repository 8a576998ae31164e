#include "enemies/bosses.h"

#include <algorithm>
#include <vector>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "enemies/registry.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/blasts.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace enemies {

namespace {

// Raised creatures are the kinds 1 to 14, whose spawner numbers are their types.
constexpr int raisable_below = 16;

void list_alive(platform::World& w, const cr_par& e) {
    if (mission::main* m = w.find<mission::main>()) platform::list_add(m->lst_cre_alive, e.id());
}

}  // namespace

// --- the bully ---

void boss_bully::on_create() {
    boss::on_create();
    ramp = 1;
}

// The charge ends at its first landed hit, after that hit's flash test.
void boss_bully::after_hit() {
    if (ramp != 1) return;
    platform::World& w = world();
    w.create<mission::obj_shake>(0, 0);
    shared::play_sound(w, snd::snd_BH1);
    ramp = 0;
    spd_max = spd = after_charge_spd;
    dmg = after_charge_dmg;
    type = after_charge_type;
}

void boss_bully::dump_fields(platform::FieldSink& out) const {
    boss::dump_fields(out);
    out.field("ramp", ramp);
}

// --- the queen ---

// Counts from the step of its birth end, whatever it is doing.
void boss_queen::ability_step() {
    if (alive != 1) return;
    spc_counter += 1;
    if (spc_counter < spc_time) return;
    platform::World& w = world();
    const double bx = x - 50 + w.random().real(100);
    if (cr_par* bug = create_creature(w, shared::creature_type::bug, bx, y - 45)) list_alive(w, *bug);
    spc_counter = 0;
}

// --- the mutant ---

void boss_mutant::ability_step() {
    if (alive == 1) hp += regen;
    hp = std::min(hp, hp_max);
}

// --- the leech ---

// The heal is the full damage, whatever the player's armour and shield take of it, and comes
// before the frame's death test.
void boss_leech::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_bug_at2);
    shared::play_sound(w, snd::snd_ooze_gulp);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    hp = std::min(hp + dmg, hp_max);
    mission::deal_damage(w, dmg);
}

// --- the wyvern ---

void boss_wyvern::land_hit() {
    auto& shot = world().create<prj_wyvern>(x, y + shot_below);
    shot.dmg = dmg;
}

// --- the necromancer ---

// Its revival comes last in the step, after the aura reset.
void boss_necromancer::on_step() {
    boss::on_step();
    if (alive != 1) return;
    spc_counter += 1;
    if (spc_counter < spc_time) return;
    raise_dead();
    spc_counter = 0;
}

// Each corpse of a creature kind gives one fresh creature of its kind at its spot; the corpse
// fades and pays as before. A corpse already gone from the world is passed over.
void boss_necromancer::raise_dead() {
    platform::World& w = world();
    mission::main* m = w.find<mission::main>();
    if (!m) return;
    const std::vector<int> corpses = m->lst_cre_dead;
    for (const int id : corpses) {
        const cr_par* corpse = w.get<cr_par>(id);
        if (!corpse || corpse->type >= raisable_below) continue;
        if (cr_par* risen = create_creature(w, corpse->type, corpse->x, corpse->y)) list_alive(w, *risen);
    }
}

// --- the devourer ---

// The player's own step keeps its energy at 0 or above.
void boss_devourer::land_hit() {
    platform::World& w = world();
    if (mission::player* p = w.find<mission::player>()) p->energy -= drain;
    shared::play_sound(w, snd::snd_ooze_gulp);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    mission::deal_damage(w, dmg);
}

}  // namespace enemies
