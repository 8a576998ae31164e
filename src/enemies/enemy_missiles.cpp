/*
 * Runs the missiles that enemies drop and the pictures they leave behind. A missile's on_create
 * goes through launch, which sets picture, heading and speed; on_step then waits for the strike
 * line, calls the kind's strike once and removes the missile. The strike takes its damage from
 * dmg, which the shooter fills in after creation. Splashes and webs are instances of their own
 * that go when their timer 0 fires, so they outlast the missile.
 */
#include "enemies/enemy_missiles.h"

#include <algorithm>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace enemies {

namespace {

// The blend mode belongs to the canvas, so it is put back to normal; otherwise whatever is drawn
// next would be additive too.
void draw_additive(const platform::Instance& i, platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    i.draw_self(canvas);
    canvas.set_blend(platform::BlendMode::normal);
}

constexpr double splash_above = 15;

}  // namespace

// --- the falling model ---

void enemy_missile::launch(platform::SpriteId sprite, double fall_speed) {
    depth = effect_depth;
    sprite_index = sprite;
    image_angle = 270;
    motion_set(270, fall_speed);
}

void enemy_missile::on_step() {
    // The test is strict: a missile at exactly 1015 falls one more step and, at speed 8, strikes
    // at 1023. The strike comes before the removal because it still reads x, y and dmg.
    if (y <= strike_line()) return;
    strike();
    destroy();
}

void enemy_missile::strike_before_flash(platform::SoundId sound) {
    platform::World& w = world();
    shared::play_sound(w, sound);
    mission::test_low_health_flash(w);
    mission::deal_damage(w, dmg);
}

void enemy_missile::dump_fields(platform::FieldSink& out) const { out.field("dmg", dmg); }

// --- the spit ---

void prj_ooze::on_create() { launch(spr::spr_ooze_spit, fall_speed); }

void prj_ooze::strike() {
    world().create<prj_ooze_exp>(x, y - splash_above);
    strike_before_flash(snd::snd_ooze);
}

void prj_ooze::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_ooze_exp::on_create() {
    sprite_index = spr::spr_ooze_splash;
    image_angle = world().random().real(360);
    image_speed = 1;
    set_timer(0, life);
}

void prj_ooze_exp::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_ooze_exp::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

// --- the stone ---

void prj_catapult::on_create() { launch(spr::spr_catapult_stone, fall_speed); }

void prj_catapult::strike() {
    world().create<prj_catapult_exp>(x, y - splash_above);
    strike_before_flash(snd::snd_catapult_exp);
}

void prj_catapult_exp::on_create() {
    sprite_index = spr::spr_catapult_splash;
    image_angle = world().random().real(360);
    image_xscale = image_yscale = 2;
    image_speed = 0.5;
    set_timer(0, life);
}

void prj_catapult_exp::on_timer(int n) {
    if (n == 0) destroy();
}

// --- the web shot ---

void prj_spider::on_create() {
    launch(spr::spr_spider_shot, fall_speed);
    image_xscale = 0.5;
    image_yscale = 0.1;
}

// The flash is tested after the damage: this very shot may bring the player low.
void prj_spider::strike() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_ooze);
    w.create<prj_spider_exp>(x, y - splash_above);
    mission::deal_damage(w, dmg);
    web_lane();
    mission::test_low_health_flash(w);
}

// A second web on a webbed weapon restarts the 180 frames; it never stacks.
void prj_spider::web_lane() {
    platform::World& w = world();
    const mission::main* m = w.find<mission::main>();
    // Without a mission or a weapon in the lane there is nothing to web, and the shot has done its
    // damage all the same. The slot needs no range check: lane gives 0 for 269, 1 for 270 and 2
    // from 450 on, however far out x is.
    if (!m) return;
    auto* weapon = w.get<mission::weapon>(m->wep[static_cast<std::size_t>(lane(x))]);
    if (!weapon) return;
    // A web picture that is already gone is made anew, so a webbed weapon always shows it.
    auto* web = weapon->web == 1 ? nullptr : w.get<obj_web>(static_cast<int>(weapon->web_t));
    // A web value of 1 means not webbed, so web_t may then name an old picture and is not
    // followed.
    if (web) {
        web->set_timer(0, web_frames);
    } else {
        web = &w.create<obj_web>(weapon->x, weapon->y);
        // Kept so that the next web on this weapon finds this picture and restarts it.
        weapon->web_t = web->id();
    }
    // A reused picture may already be fading: about 20 steps into its fade it is down to roughly
    // 0.34.
    web->image_alpha = 1;
    weapon->set_timer(2, web_frames);
    // Assigned, not multiplied, so a second web leaves 1.4 and not 1.96. Being other than 1, it
    // also marks the weapon as webbed for the test above.
    weapon->web = web_factor;
}

void prj_spider::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_spider_exp::on_create() {
    sprite_index = spr::spr_spider_splash;
    image_xscale = image_yscale = 0.1;
    set_timer(0, life);
}

void prj_spider_exp::on_step() {
    // Over its life of 25 frames the splash grows from 0.1 to about 1.35, while 25 steps of 0.04
    // use up a full alpha of 1. A change to life needs both rates changed with it.
    image_xscale += 0.05;
    image_yscale += 0.05;
    image_alpha = std::max(0.0, image_alpha - 0.04);
}

void prj_spider_exp::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_spider_exp::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_web::on_create() {
    sprite_index = spr::spr_web;
    image_angle = 270;
    set_timer(0, prj_spider::web_frames);
}

void obj_web::on_step() {
    // The fade goes by the time left, so a web that web_lane restarts stops fading at once. Thirty
    // steps of 0.033 take away about 0.99, so the picture is all but gone when it is removed.
    if (timer(0) < fade_frames) image_alpha = std::max(0.0, image_alpha - 0.033);
}

void obj_web::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_web::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

// --- the wyvern's shot ---

void prj_wyvern::on_create() {
    launch(spr::spr_wyvern_shot, fall_speed);
    image_speed = 0.5;
}

void prj_wyvern::strike() { strike_before_flash(snd::snd_ooze); }

void prj_wyvern::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

}  // namespace enemies
