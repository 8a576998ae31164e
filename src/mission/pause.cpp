/*
 * Freezes the mission while the pause screen is up and leads back to play or out to the title.
 * `on_back` toggles the two states: pausing deactivates the other instances and creates the two
 * switches, resuming destroys them and wakes the rest. Each switch stores its setting first and
 * touches the audio only once that has succeeded. The music's handle lives in
 * `shared::globals().music`, which both the music switch and the room end can stop and set to 0.
 */
#include "mission/pause.h"

#include "assets/assets.h"
#include "mission/banners.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"

namespace mission {

namespace {

// Over everything the mission draws; the switches over the cover.
constexpr double pause_depth = -100;
constexpr double switch_depth = -101;
constexpr double music_gain = 0.2;

// Any value other than 0 counts as on. The switches read this when they are created, so each
// opening of the pause screen shows what the save holds.
bool setting_on(const platform::World& w, const shared::SaveKey& key) { return shared::SaveFile::open(w).get(key) != 0; }

// A switch that cannot store its setting stays as it was.
bool write_setting(platform::World& w, const shared::SaveKey& key, int value) {
    auto save = shared::SaveFile::open(w);
    save.set(key, value);
    return save.commit(w, shared::Failure::undo);
}

}  // namespace

// --- pause ---

void pause_obj::on_create() {
    paused = 0;
    pressed = 0;
    depth = pause_depth;
}

void pause_obj::on_back() {
    platform::World& w = world();
    if (!paused) {
        paused = 1;
        // Deactivation comes before the switches are created; otherwise it would freeze them along
        // with everything else.
        w.deactivate_all_except(*this);
        opt_snd = w.create<obj_opt_snd>(200, 100).id();
        opt_music = w.create<obj_opt_music>(370, 100).id();
        return;
    }
    paused = 0;
    for (int s : {opt_snd, opt_music})
        if (platform::Instance* i = w.get(s)) i->destroy();
    opt_snd = opt_music = 0;
    w.activate_all();
}

void pause_obj::on_global_press() {
    if (!paused) return;
    platform::World& w = world();
    if (w.pointer().y <= switch_band) return;
    // The first tap only arms the exit for `double_tap_frames`. A second tap 15 frames later
    // leaves, while one 25 frames later finds `pressed` back at 0 and counts as a first tap again.
    if (pressed == 0) {
        pressed = 1;
        set_timer(0, double_tap_frames);
        return;
    }
    rooms::go_to(w, rooms::title);
    w.audio().stop_all();
}

void pause_obj::on_timer(int n) {
    if (n == 0) pressed = 0;
}

// Every road out of the mission passes here. Woken first, the frozen instances get their own
// room end in the same pass (this object stands first in the room), and a revive prompt left
// open cannot keep the next screens at its slow pace.
void pause_obj::on_room_end() {
    platform::World& w = world();
    w.activate_all();
    w.set_frame_rate(normal_frame_rate);
    if (shared::SaveFile::open(w).get(shared::key::music) == 1) {
        shared::Globals& g = shared::globals();
        w.audio().stop(g.music);
        g.music = 0;
    }
}

void pause_obj::on_draw(platform::Canvas& canvas) {
    if (!paused) return;
    const platform::World& w = world();
    canvas.draw_sprite_stretched(spr::spr_pause_cover, 0, w.view_x(), w.view_y(), platform::field_width,
                                 platform::field_height, platform::c_white, 1);
    platform::TextStyle title{fnt::font1, platform::c_green, 1, platform::HAlign::center, platform::VAlign::middle};
    canvas.draw_text(360, 360, "PAUSED", title);
    platform::TextStyle hint{fnt::font3, platform::c_green, 1, platform::HAlign::center, platform::VAlign::middle};
    canvas.draw_text(360, 500, "Press back to continue. Double tap to exit.", hint);
}

void pause_obj::dump_fields(platform::FieldSink& out) const {
    out.field("paused", paused);
    out.field("pressed", pressed);
    out.field("opt_snd", opt_snd);
    out.field("opt_music", opt_music);
}

// --- switches ---

void pause_switch::start(platform::SpriteId on_picture, platform::SpriteId off_picture, bool is_on) {
    behaviour.trigger = shared::ControlBehaviour::Trigger::press;
    behaviour.obeys_panel = false;
    on_picture_ = on_picture;
    off_picture_ = off_picture;
    image_xscale = image_yscale = 2;
    image_speed = 0;
    depth = switch_depth;
    on = is_on ? 1 : 0;
    // The picture goes into `looks.idle` as well as `sprite_index`, so the base control's idle
    // picture agrees with `on`.
    sprite_index = looks.idle = on ? on_picture_ : off_picture_;
}

void pause_switch::flip() {
    on = on ? 0 : 1;
    sprite_index = looks.idle = on ? on_picture_ : off_picture_;
}

void pause_switch::dump_fields(platform::FieldSink& out) const { out.field("on", on); }

void obj_opt_snd::on_create() { start(spr::spr_opt_snd_on, spr::spr_opt_snd_off, setting_on(world(), shared::key::sound)); }

void obj_opt_snd::act() {
    platform::World& w = world();
    // Flipped before the write because `write_setting` stores the new `on`. If the write fails,
    // the second flip restores both value and picture, and the return skips the gain and the
    // click.
    flip();
    if (!write_setting(w, shared::key::sound, on)) return flip();
    // The master gain silences the music too.
    w.audio().set_master_gain(on ? 1 : 0);
    // Played after the gain change, so the click is heard when sound is switched on and is silent
    // when it is switched off.
    shared::play_sound(w, snd::snd_swich);
}

void obj_opt_music::on_create() {
    start(spr::spr_opt_music_on, spr::spr_opt_music_off, setting_on(world(), shared::key::music));
}

void obj_opt_music::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    flip();
    if (!write_setting(w, shared::key::music, on)) return flip();
    if (on) {
        // The handle is kept in the globals because this switch is destroyed when play resumes,
        // while the music must still be stoppable at the room's end.
        g.music = w.audio().play(snd::snd_music, shared::sound_priority, true);
        w.audio().set_gain(g.music, music_gain);
    } else {
        w.audio().stop(g.music);
        g.music = 0;
    }
    shared::play_sound(w, snd::snd_swich);
}

}  // namespace mission
