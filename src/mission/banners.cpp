/*
 * Shows the large texts that open and close a mission, and the offer to revive a dead player. A
 * banner animates on a frame counter while a timer fixes its end; the victory and defeat banners
 * then record the outcome in vic_cur and go to the tally room. The revive prompt is a panel, two
 * buttons and an icon tied together by instance ids, and it slows the world until it closes. It
 * ends by use, refusal or timeout, the last two through the same defeat banner.
 */
#include "mission/banners.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "assets/assets.h"
#include "mission/game_modes.h"
#include "mission/main.h"
#include "mission/player.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace mission {

namespace {

constexpr double banner_depth = -10;
constexpr double prompt_depth = -20;
constexpr std::string_view post_game_room = rooms::tally;

// The prompt with both buttons and the picture; whichever part ends it removes them all.
void close_prompt(platform::World& w, int prompt_id) {
    // The parts are fetched by id and tested, so a call for a prompt already gone does nothing.
    // When a button calls this, that button is among the parts destroyed.
    if (auto* prompt = w.get<obj_stimpack>(prompt_id)) {
        for (int part : {prompt->but_use, prompt->but_decline, prompt->icon})
            if (platform::Instance* i = w.get(part)) i->destroy();
        prompt->destroy();
    }
}

// Declining and running out end the same way.
void lose_after_prompt(platform::World& w) {
    // The game mode's victory stays at prompt here, so its defeat_test returns at once and adds no
    // second banner.
    w.create<obj_defeat_text>(360, 360);
    shared::globals().vic_cur = 2;
    w.set_frame_rate(normal_frame_rate);
}

}  // namespace

// --- banners ---

void obj_banner::on_create() {
    a = 0;
    image_xscale = image_yscale = 18;
    image_alpha = 0.01;
    image_angle = 0;
    image_speed = 0;
    depth = banner_depth;
    set_timer(0, lifetime);
}

void obj_banner::on_step() {
    a += 1;
    // Over 40 steps the scale falls from 18 to 2 and the angle turns through 360 degrees, so the
    // banner lands upright; alpha climbs from 0.01 and is capped at 1.
    if (a <= entrance) {
        image_xscale -= 0.4;
        image_yscale -= 0.4;
        image_alpha = std::min(1.0, image_alpha + 0.025);
        image_angle += 9;
    } else if (a >= exit_from) {
        // Steps 141 to 180 take alpha back to 0, 40 times 0.025, while the scale grows from 2 to 6
        // across and to 4.4 in height.
        image_xscale += 0.1;
        image_yscale += 0.06;
        image_alpha = std::max(0.0, image_alpha - 0.025);
    }
}

void obj_banner::dump_fields(platform::FieldSink& out) const {
    out.field("a", a);
    out.field("image_xscale", image_xscale);
    out.field("image_yscale", image_yscale);
    out.field("image_alpha", image_alpha);
    out.field("image_angle", image_angle);
}

void obj_mis_start_text::on_create() {
    obj_banner::on_create();
    sprite_index = spr::spr_mis_start_text;
}

void obj_mis_start_text::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_vict_text::on_create() {
    obj_banner::on_create();
    sprite_index = spr::spr_vict_text;
    shared::play_sound(world(), snd::snd_s_mis_success);
}

void obj_vict_text::on_timer(int n) {
    if (n != 0) return;
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    g.vic_cur = 1;
    const player* p = w.find<player>();
    // Without a player both bonuses are 0 and the scores are only rounded. With extra_bounty 0.15
    // a gold_score of 200 becomes 230. The scores are settled before the room change is asked for.
    const double bounty = p ? p->extra_bounty : 0, experience = p ? p->extra_xp : 0;
    g.gold_score = shared::round_nearest((1 + bounty) * g.gold_score);
    g.xp_score = shared::round_nearest((1 + experience) * g.xp_score);
    rooms::go_to(w, post_game_room);
    destroy();
}

void obj_defeat_text::on_create() {
    obj_banner::on_create();
    sprite_index = spr::spr_defeat_text;
    shared::play_sound(world(), snd::snd_s_mis_fail);
}

void obj_defeat_text::on_step() {
    obj_banner::on_step();
    // The base step has just raised a by one, so this equality holds in a single frame.
    if (a == sting_at) shared::play_sound(world(), snd::snd_defeat);
}

void obj_defeat_text::on_timer(int n) {
    if (n != 0) return;
    shared::globals().vic_cur = 2;
    rooms::go_to(world(), post_game_room);
    destroy();
}

// --- the revive prompt ---

void obj_stimpack::on_create() {
    platform::World& w = world();
    sprite_index = spr::spr_stimpack_panel;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = prompt_depth;
    cnt = wait_frames;
    // This timer ends the prompt; cnt runs beside it for the display. At 10 frames a second the 60
    // frames last six seconds.
    set_timer(0, wait_frames);
    auto& decline = w.create<obj_stimpack_but2>(x + 64, y + 169);
    // The link back to the panel is set after create returns, so a button's on_create cannot rely
    // on prompt yet.
    decline.prompt = id();
    but_decline = decline.id();
    auto& use = w.create<obj_stimpack_but1>(x + 294, y + 169);
    use.prompt = id();
    but_use = use.id();
    icon = w.create<obj_stimpack_icon>(x + 35, y + 35).id();
    w.set_frame_rate(slow_rate);
}

void obj_stimpack::on_step() { cnt -= 1; }

void obj_stimpack::on_timer(int n) {
    if (n != 0) return;
    platform::World& w = world();
    close_prompt(w, id());
    lose_after_prompt(w);
}

void obj_stimpack::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    const std::string text = "Restore all your health, #shield and energy #by using a stimpack?#(Stimpacks left: " +
                             shared::whole(shared::globals().stimpack);
    canvas.draw_text(x + 160, y + 30, text, platform::TextStyle{fnt::font0, platform::c_yellow, 1});
    platform::TextStyle big{fnt::font0, platform::c_yellow, 1};
    big.xscale = big.yscale = 2;
    // Ten frames make a second at the slow rate, so cnt 32 shows as 3.
    canvas.draw_text(x + 235, y + 170, shared::whole(shared::round_nearest(cnt / 10.0)), big);
}

void obj_stimpack::dump_fields(platform::FieldSink& out) const {
    out.field("cnt", cnt);
    out.field("but_use", but_use);
    out.field("but_decline", but_decline);
    out.field("icon", icon);
}

void stimpack_button::start(platform::SpriteId picture) {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press, .obeys_panel = false}, {.idle = picture},
           prompt_depth - 1);
}

void stimpack_button::dump_fields(platform::FieldSink& out) const { out.field("prompt", prompt); }

void obj_stimpack_but1::on_create() { start(spr::spr_stimpack_use); }

void obj_stimpack_but1::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    // A count below one is none: nothing to use, and the count never goes negative.
    if (g.stimpack < 1) return;
    // Health must be refilled before the mode returns to running, or its next defeat_test would
    // find hp at 0 or less and open another prompt.
    if (player* p = w.find<player>()) {
        p->hp = p->hp_max;
        p->shield = p->shield_max;
        p->energy = p->energy_max;
    }
    close_prompt(w, prompt);
    g.stimpack -= 1;
    {
        // The lowered count goes to the save at once, without waiting for the mission to end.
        auto save = shared::SaveFile::open(w);
        save.set(shared::key::stimpack, g.stimpack);
        save.commit(w, shared::Failure::retry);
    }
    // The mode has stood at prompt since the player died, which held back both the defeat and the
    // victory test; running lets them work again.
    if (const main* m = w.find<main>())
        if (auto* mode = w.get<game_mode>(m->gm)) mode->victory = shared::victory::running;
    shared::play_sound(w, snd::snd_click);
    w.set_frame_rate(normal_frame_rate);
    // close_prompt has already destroyed this button if the panel still existed; this covers the
    // case where it did not.
    destroy();
}

void obj_stimpack_but2::on_create() { start(spr::spr_stimpack_decline); }

void obj_stimpack_but2::act() {
    platform::World& w = world();
    close_prompt(w, prompt);
    lose_after_prompt(w);
    shared::play_sound(w, snd::snd_click);
    destroy();
}

void obj_stimpack_icon::on_create() {
    sprite_index = spr::spr_stimpack_icon;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = prompt_depth - 1;
}

}  // namespace mission
