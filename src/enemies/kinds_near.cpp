#include "enemies/kinds_near.h"

#include <cmath>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/registry.h"
#include "mission/main.h"
#include "mission/player.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace enemies {

namespace {

constexpr int ant_kind = 15;
constexpr double blink_below = 30;

}  // namespace

// --- the bugger ---

// Counts whatever the bugger is doing, from its birth end to its death; what was counted
// dies with it.
void cre_bugger::charge_step() {
    if (alive != 1) return;
    spc_counter = std::min(spc_counter + 1, spc_time);
    if (spc_counter < spc_time) return;
    platform::World& w = world();
    mission::main* m = w.find<mission::main>();
    for (const double dx : {ant_dx, -ant_dx}) {
        cr_par* ant = create_creature(w, ant_kind, x + dx, y + ant_dy);
        if (ant && m) platform::list_add(m->lst_cre_alive, ant->id());
    }
    spc_counter = 0;
}

// --- ringed kinds ---

void ringed_kind::on_create() {
    cr_walker::on_create();
    shd2 = make_ring().id();
}

void ringed_kind::drop_ring() {
    if (platform::Instance* ring = world().get(shd2)) ring->destroy();
    shd2 = 0;
}

// The ring goes the moment its owner dies, not at the end of the death fade.
void ringed_kind::on_death() { drop_ring(); }
void ringed_kind::on_removal() { drop_ring(); }

void ringed_kind::dump_fields(platform::FieldSink& out) const {
    cr_walker::dump_fields(out);
    out.field("shd2", shd2);
}

platform::Instance& cre_defiler::make_ring() {
    auto& ring = world().create<obj_defiler>(x, y);
    ring.owner = id();
    return ring;
}

platform::Instance& cre_slither::make_ring() {
    auto& ring = world().create<obj_slither>(x, y);
    ring.owner = id();
    return ring;
}

// Runs after every step of the frame, so the walkers it reaches use the bonus in the next
// frame's step. Set, never multiplied: two defilers give no more than one.
void cre_defiler::on_end_step() {
    cr_walker::on_end_step();
    if (alive != 1) return;
    world().each<cr_par>([&](cr_par& e) {
        if (e.type == shared::creature_type::defiler || e.alive != 1 || e.spd_bonus != 1) return;
        if (std::hypot(e.x - x, e.y - y) < aura_reach) e.spd_bonus = aura_factor;
    });
}

// --- the bonerod ---

// The model's blow, and when charged a drain of the player's energy (the player's own step
// brings a negative energy back to 0).
void cre_bonerod::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_bug_at2);
    mission::deal_damage(w, dmg);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    if (spc_ready == 1) {
        if (mission::player* p = w.find<mission::player>()) p->energy -= 12 + level;
        auto& flash = w.create<obj_blink>(x, y + blink_below);
        flash.owner = id();
        spc_counter = 0;
        spc_ready = 0;
        w.create<prj_bonerod>(x, y);
    }
    mission::test_low_health_flash(w);
}

}  // namespace enemies
