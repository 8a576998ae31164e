#include "enemies/castle_egg.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "mission/game_modes.h"
#include "mission/main.h"
#include "mission/spawner.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/values.h"

namespace enemies {

namespace ct = shared::creature_type;

namespace {

constexpr double field_left = 30, field_right = 690;

// A death picture restarts at the standing enemies' own slow pace, not the model's.
template <class Death>
void die_slowly(cr_par& e, Death&& death) {
    const int was_dying = e.die;
    death();
    if (e.die == 1 && was_dying == 0) e.image_speed = e.im_spd;
}

}  // namespace

// --- the castle ---

platform::Instance& cre_castle::make_shadow() {
    auto& shadow = world().create<obj_castle_shd>(x, y);
    shadow.owner = id();
    return shadow;
}

// Always within its range where it stands, so a cycle starts whenever the last one is over.
void cre_castle::on_step() {
    if (y > attack_line() && at == 0 && alive == 1 && stun == 0) {
        at = 1;
        speed = 0;
        sprite_index = spr_at;
        image_index = 0;
        image_speed = im_spd;
        set_timer(2, dmg_point);
    }
    die_slowly(*this, [this] { death_step(); });
    // The Siege counter reads hp, also after the victory's kill-all.
    if (hp < 0) hp = 0;
    fade_step();
    x = std::clamp(x, field_left, field_right);
    reset_aura();
}

// No birth and no throw; the attack cycle, status timers and removal are the model's.
void cre_castle::on_timer(int n) {
    if (n == 0 || n == 6) return;
    cr_par::on_timer(n);
}

// The stone does the damage and the flash when it reaches the player's line.
void cre_castle::land_hit() {
    auto& stone = world().create<prj_catapult>(x, y + dmg_ofset);
    stone.dmg = dmg;
}

namespace {
constexpr double bar_drop = 58;
}

void cre_castle::draw_bars(platform::Canvas& canvas) {
    if (hp <= 0 || alive != 1) return;
    const double share = hp_max > 0 ? hp / hp_max : 0;
    // Over the picture's skyline, which hangs below the top panels, rather than behind them.
    canvas.draw_line(x - 64, y + bar_drop, x + 64, y + bar_drop, 11, platform::c_black, 1);
    canvas.draw_line(x - 62, y + bar_drop, x - 62 + share * 124, y + bar_drop, 7, r_col, 1);
}

// --- the egg ---

void cre_egg::on_create() {
    cr_par::on_create();
    spc_counter = 0;
    spc_time = hatch_time(mission_chapter(world()));
    set_timer(0, spc_time);
    world().create<obj_revive2>(x, y);
}

// Counted before the model's death moves it to the dead list.
void cre_egg::on_death() {
    if (const auto* m = world().find<mission::main>())
        if (auto* mode = world().get<mission::game_mode3>(m->gm)) mode->egg_cnt += 1;
}

void cre_egg::on_step() {
    die_slowly(*this, [this] { death_step(); });
    if (hp < 0) hp = 0;
    fade_step();
    x = std::clamp(x, field_left, field_right);
    // The count only feeds the bar: an egg is never "ready".
    if (alive == 1) spc_counter = std::min(spc_counter + 1, spc_time);
    reset_aura();
}

// No birth end, no attack cycle and no throw.
void cre_egg::on_timer(int n) {
    switch (n) {
        case 0: hatch(); break;
        case 2:
        case 3:
        case 4:
        case 6: break;
        default: cr_par::on_timer(n); break;
    }
}

// A dying egg whose hatch time comes first ends here, unpaid.
void cre_egg::hatch() {
    platform::World& w = world();
    mission::main* m = w.find<mission::main>();
    if (alive == 1) {
        if (m) platform::list_remove(m->lst_cre_alive, id());
        const mission::spawner* sp = w.find<mission::spawner>();
        const int pick = w.random().integer(2);
        if (sp) {
            const std::array<int, 3> kinds = {sp->cr_1, sp->cr_2, sp->cr_3};
            cr_par* c = sp->create_kind(kinds[static_cast<std::size_t>(pick)], x, y);
            if (c && m) platform::list_add(m->lst_cre_alive, c->id());
        }
    }
    if (m) platform::list_remove(m->lst_cre_dead, id());
    if (platform::Instance* s = w.get(shd)) s->destroy();
    destroy();
}

}  // namespace enemies
