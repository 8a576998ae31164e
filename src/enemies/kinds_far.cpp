#include "enemies/kinds_far.h"

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "mission/player.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace enemies {

namespace {

constexpr double facing_down = 270;
constexpr double sweep_from = 242.5;

}  // namespace

// --- missile throwers: the missile does the harm and the flash where it lands ---

void cre_catapult::land_hit() {
    auto& stone = world().create<prj_catapult>(x, y + dmg_ofset);
    stone.dmg = dmg;
    shared::play_sound(world(), snd::snd_catapult_throw);
}

void cre_spider::land_hit() {
    auto& shot = world().create<prj_spider>(x, y + dmg_ofset);
    shot.dmg = dmg;
}

// --- the beholder ---

void cre_beholder::on_create() {
    cr_walker::on_create();
    at_cnt = sweep_middle;
    at_rot = 0;
    xy = 0;
    snd = 0;
}

// Past its line the beam takes the place of the attack start and the cycle; its timers 2 to
// 4 are never armed. Blindness does not stop it; a stun pauses it where it points.
void cre_beholder::attack_or_walk() {
    if (y > attack_line() && alive == 1 && stun == 0) {
        beam();
    } else if (y <= attack_line() && alive == 1 && intheair == 0 && stun == 0) {
        end_beam();
        walk();
        at_cnt = sweep_middle;
        at_rot = 0;
    }
}

void cre_beholder::beam() {
    platform::World& w = world();
    platform::Audio& audio = w.audio();
    if (at == 0) {
        image_index = 0;
        at = 1;
        auto& picture = w.create<prj_beholder>(x, y + dmg_ofset);
        picture.owner = id();
        xy = picture.id();
        snd = shared::play_sound(w, snd::snd_beholder);
        if (snd != 0) {
            audio.set_position(snd, loop_from);
            audio.set_gain(snd, beam_gain);
        }
    }
    if (snd != 0 && audio.position(snd) > loop_to) audio.set_position(snd, loop_from);
    at_cnt += at_rot == 0 ? 1 : -1;
    if (at_cnt >= sweep_end) at_rot = 1;
    if (at_cnt <= 0) at_rot = 0;
    image_angle = sweep_from + at_cnt / 2.0;
    if (platform::Instance* picture = w.get(xy)) picture->image_angle = image_angle;
    speed = 0;
    sprite_index = spr_at;
    image_speed = 1;
    mission::deal_damage(w, dmg);
}

// Stops the sound and the picture and faces down again; stopping what is not playing does
// nothing.
void cre_beholder::end_beam() {
    if (snd != 0) world().audio().stop(snd);
    snd = 0;
    if (platform::Instance* picture = world().get(xy)) picture->destroy();
    xy = 0;
    image_angle = facing_down;
}

void cre_beholder::on_death() { end_beam(); }

// A throw ends the picture and the sound at once; the sweep and the damage go on until it ends.
void cre_beholder::on_rising() { end_beam(); }

void cre_beholder::dump_fields(platform::FieldSink& out) const {
    cr_walker::dump_fields(out);
    out.field("at_cnt", at_cnt);
    out.field("at_rot", at_rot);
    out.field("xy", xy);
    out.field("snd", snd);
}

}  // namespace enemies
