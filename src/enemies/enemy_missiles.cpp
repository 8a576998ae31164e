#include "enemies/enemy_missiles.h"

#include "assets/assets.h"
#include "mission/player.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace enemies {

namespace {

void draw_additive(const platform::Instance& i, platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    i.draw_self(canvas);
    canvas.set_blend(platform::BlendMode::normal);
}

constexpr double splash_above = 15;

}  // namespace

void prj_ooze::on_create() {
    sprite_index = spr::spr_ooze_spit;
    image_angle = 270;
    motion_set(270, fall_speed);
}

// The flash is tested before the damage: it only comes for a player already low.
void prj_ooze::on_step() {
    if (y <= strike_line) return;
    platform::World& w = world();
    shared::play_sound(w, snd::snd_ooze);
    w.create<prj_ooze_exp>(x, y - splash_above);
    mission::test_low_health_flash(w);
    mission::deal_damage(w, dmg);
    destroy();
}

void prj_ooze::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_ooze::dump_fields(platform::FieldSink& out) const { out.field("dmg", dmg); }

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

void prj_catapult::on_create() {
    sprite_index = spr::spr_catapult_stone;
    image_angle = 270;
    motion_set(270, fall_speed);
}

// As the spit: the flash only comes for a player already low before this stone.
void prj_catapult::on_step() {
    if (y <= strike_line) return;
    platform::World& w = world();
    shared::play_sound(w, snd::snd_catapult_exp);
    w.create<prj_catapult_exp>(x, y - splash_above);
    mission::test_low_health_flash(w);
    mission::deal_damage(w, dmg);
    destroy();
}

void prj_catapult::dump_fields(platform::FieldSink& out) const { out.field("dmg", dmg); }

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

}  // namespace enemies
