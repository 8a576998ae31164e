/*
 * Short-lived pictures that fade a little each step and are removed by timer 0, set at creation.
 * The smoke holds its weapon's id and looks it up each step, so it moves with the gun. The
 * cartridge case needs launch() after creation to get its path, and spins until that path ends.
 */
#include "mission/weapons/shot_pictures.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "mission/weapons/weapon.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace mission {

namespace {
constexpr double deg = 3.14159265358979323846 / 180.0;
}

void muz1::on_create() {
    sprite_index = spr::muz1;
    image_speed = 0.5;
    image_alpha = 1;
    set_timer(0, 16);
}

// Needs dt set first; if that weapon is gone, the smoke stays where it was. Screen y grows
// downward, hence the minus: at angle 90 with dx 0 and dy -20 it sits 102 pixels straight above
// the weapon.
void muz1::follow() {
    const weapon* w = world().get<weapon>(dt);
    if (!w) return;
    const double a = w->image_angle + dx;
    const double d = 122 + dy;
    x = w->x + d * std::cos(a * deg);
    y = w->y - d * std::sin(a * deg);
    image_angle = w->image_angle;
}

void muz1::on_step() {
    follow();
    image_alpha = std::max(0.0, image_alpha - 0.04);
}

void muz1::on_timer(int n) {
    if (n == 0) destroy();
}

void muz1::on_draw(platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void muz1::dump_fields(platform::FieldSink& out) const {
    out.field("dt", dt);
    out.field("dx", dx);
    out.field("dy", dy);
}

void muz_flash::on_create() {
    sprite_index = spr::muz_flash;
    image_xscale = 0.6;
    image_yscale = 0.4;
    image_speed = 0;
    set_timer(0, 11);
}

void muz_flash::on_step() { image_alpha = std::max(0.0, image_alpha - 0.1); }

void muz_flash::on_timer(int n) {
    if (n == 0) destroy();
}

void muz_flash::on_draw(platform::Canvas& canvas) {
    // The source weighted by what lies below, and what lies below by the source's alpha: a
    // flash that brightens bright pixels and leaves dark ones dark.
    canvas.set_blend_factors(platform::BlendFactor::dest_colour, platform::BlendFactor::src_alpha);
    draw_self(canvas);
}

void kovan1::on_create() {
    sprite_index = spr::kovan1;
    image_speed = 0;
    image_angle = 90;
    set_timer(0, 45);
}

void kovan1::launch(double shot_angle) {
    platform::Random& r = world().random();
    path_scale = 5 + r.real(5);
    // A shot straight up (90) turns the path by nothing but the random 15 degrees either way.
    path_orientation = shot_angle - 90 + (r.real(30) - 15);
    path_start(pth::path_kovan, 5, platform::PathEnd::stop, false);
}

void kovan1::on_step() {
    if (flying) image_angle -= 6;
    image_alpha = std::max(0.0, image_alpha - 0.02);
}

void kovan1::on_path_end() { flying = false; }

void kovan1::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace mission
