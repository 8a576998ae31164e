#include "enemies/kinds.h"

#include <cmath>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/projectiles.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace enemies {

namespace ct = shared::creature_type;

namespace {

constexpr double field_width = 720;
// The exploder's sound starts past its quiet wind-up.
constexpr double exploder_sound_start = 0.5;
constexpr double blink_flash_below = 30;
constexpr double beam_below = 45;
constexpr double crit_text_above = -40;

}  // namespace

// --- the exploder ---

// Its end is the blast, not a death: it pays nothing and is never a corpse.
void cre_exploder::land_hit() {
    platform::World& w = world();
    if (mission::main* m = w.find<mission::main>()) platform::list_remove(m->lst_cre_alive, id());
    const platform::SoundHandle boom = shared::play_sound(w, snd::snd_exploder);
    if (boom != 0) w.audio().set_position(boom, exploder_sound_start);
    shared::play_sound(w, snd::snd_BH1);
    mission::deal_damage(w, dmg);
    w.create<prj_exploder>(x, y);
    if (platform::Instance* s = w.get(shd)) s->destroy();
    if (platform::Instance* marker = w.get(slow_obj)) marker->destroy();
    destroy();
    mission::test_low_health_flash(w);
}

// --- the ooze ---

// The spit does the harm when it lands.
void cre_ooze::land_hit() {
    auto& spit = world().create<prj_ooze>(x, y + dmg_ofset);
    spit.dmg = dmg;
}

// --- the beast ---

// --- the mechflyer ---

void cre_mechflyer::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_mechflyer);
    w.create<prj_machflyer>(x, y + beam_below);
    mission::deal_damage(w, dmg);
    mission::test_low_health_flash(w);
}

// A hit while charged: a jump to the right, wrapping round the field (the step's clamp then
// keeps it on the field). A killing hit leaves it where it fell.
void cre_mechflyer::on_user0() {
    if (spc_ready != 1 || hp <= 0) return;
    platform::World& w = world();
    w.create<obj_blink2>(x, y + blink_flash_below);
    x = std::fmod(x + jump_min + w.random().real(jump_spread), field_width);
    auto& flash = w.create<obj_blink>(x, y + blink_flash_below);
    flash.owner = id();
    spc_counter = 0;
    spc_ready = 0;
}

// --- the lobster ---

// --- the horny ---

// The second hit is a full one of its own: the player's armour and shield meet each.
void cre_horny::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_bug_at2);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    mission::deal_damage(w, dmg);
    if (w.random().real(100) < double_hit_chance) {
        mission::deal_damage(w, dmg);
        mission::write_up(*this, crit_text_above, platform::c_silver, "Crit!");
    }
    mission::test_low_health_flash(w);
}

}  // namespace enemies
