#include "mission/weapons/bullet_guns.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/shot_pictures.h"
#include "mission/weapons/weapon_parts.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

using weapon_parts::deg;
using weapon_parts::direction_to;
using weapon_parts::draw_effects;
using weapon_parts::EffectDraw;
using weapon_parts::rage_dmg;
using weapon_parts::ShotDistances;

namespace {

constexpr EffectDraw magnum_draws[] = {
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::penetrate, &projectile::penetrate, 20, platform::c_magenta},
};
constexpr EffectDraw smg_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::slow, nullptr, 12, platform::c_cyan},
};
constexpr EffectDraw shotgun_draws[] = {
    {&weapon::blind, &projectile::blind, 8, platform::c_green},
    {&weapon::slow, nullptr, 8, platform::c_cyan},
};
constexpr EffectDraw autogun_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::penetrate, &projectile::penetrate, 20, platform::c_magenta},
};
constexpr EffectDraw chaingun_draws[] = {
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
};

constexpr weapon::Traits magnum_traits{
    {{85, 0, -26, 100}, {85, 0, -26, 95}, {85, 0, -26, 95}}, 30, snd::snd_magnum, true, 0, true, 0,
    magnum_draws, {spr::spr_revolver_shd, 6, 15, false, 0, 0, 1}, false, false};
constexpr weapon::Traits smg_traits{
    {{80, 0, -35, 100}, {80, 0, -45, 100}, {80, 0, -45, 100}}, 30, snd::snd_smg, true, 10, false, 2,
    smg_draws, {spr::spr_smg_shd, 10, 5, true, 12, 88, 130}, false, false};
constexpr weapon::Traits shotgun_traits{
    {{155, 3, -7, 122}, {145, 3, -7, 122}, {145, 3, -7, 122}}, 50, snd::snd_shotgun, true, 0, false, 1,
    shotgun_draws, {spr::spr_shotgun_shd, 10, 5, true, 16, 75, 125}, false, false};
constexpr weapon::Traits autogun_traits{
    {{80, 0, -5, 100}, {80, 0, -35, 100}, {80, 0, -35, 100}}, 30, snd::snd_autogun, true, 10, false, 2,
    autogun_draws, {spr::spr_autogun_shd, 10, 5, true, 16, 75, 125}, false, false};
constexpr weapon::Traits chaingun_traits{
    {{115, 0, -8, 100}, {115, 0, -8, 100}, {115, 0, -8, 100}}, 30, platform::no_asset, false, 0, false, 0,
    chaingun_draws, {spr::spr_chaingun_shd, 10, 5, false, 0, 0, 1}, true, false};

constexpr double pellet_speed = 50;
constexpr double smoke_distance = 122;

}  // namespace

// Magnum: heavier bullets against every kind but the small ones.
const weapon::Traits& wep_magnum::traits() const { return magnum_traits; }
void wep_magnum::fill_bullet(platform::Instance& bullet) { static_cast<prj_pistol&>(bullet).bc_dmg = 1.25; }

// AutoGun: a factor against bosses, raised by its upgrade.
const weapon::Traits& wep_autogun::traits() const { return autogun_traits; }
void wep_autogun::fill_bullet(platform::Instance& bullet) { static_cast<prj_pistol&>(bullet).boss_dmg = 1 + boss_dmg; }

// SMG: with blank shots some bullets cost nothing.
const weapon::Traits& wep_smg::traits() const { return smg_traits; }
bool wep_smg::spends_cartridge() { return !(blankshot == 1 && world().random().real(100) < 20); }

// Shotgun: one shell throws a fan of pellets.
const weapon::Traits& wep_shotgun::traits() const { return shotgun_traits; }

void wep_shotgun::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = t.anim_start;
    image_speed = t.anim_speed;

    const double spread = accr + rec * rec_count / 15;
    image_angle = direction_to(x, y, aim_x, aim_y);
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        sapma = w.random().real(spread) - spread / 2;
        // Made half way out along the offset so the fan opens from the muzzle.
        const double at = (image_angle + sapma / 2) * deg;
        auto& b = w.create<prj_shotgun>(x + d.projectile * std::cos(at), y - d.projectile * std::sin(at));
        b.direction = b.image_angle = image_angle + sapma;
        b.speed = pellet_speed;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        draw_effects(*this, b, t.draws);
    }

    for (double side : {d.smoke_dx, -d.smoke_dx}) {
        auto& smoke = w.create<muz1>(x, y);
        smoke.dt = id();
        smoke.dx = side;
        smoke.dy = d.smoke_dy;
        smoke.follow();
    }
    const double a = image_angle * deg;
    auto& flash = w.create<muz_flash>(x + d.flash * std::cos(a), y - d.flash * std::sin(a));
    flash.image_angle = image_angle;
    auto& cloud = w.create<blood1>(x + smoke_distance * std::cos(a), y - smoke_distance * std::sin(a));
    cloud.image_angle = image_angle;
    const double ca = (image_angle + 2) * deg;
    auto& shell =
        w.create<kovan1>(x + t.cartridge_distance * std::cos(ca), y - t.cartridge_distance * std::sin(ca));
    shell.launch(image_angle);
    mg -= 1;
    rec_count = std::min(rec_count + 20, 50.0);
}

void blood1::on_create() {
    sprite_index = spr::blood1;
    image_speed = 0.5;
    image_alpha = 0.7;
    set_timer(0, 56);
}

void blood1::on_step() {
    image_alpha = std::max(0.0, image_alpha - 0.007);
    image_xscale -= 0.004;
}

void blood1::on_timer(int n) {
    if (n == 0) destroy();
}

// Chain gun.
const weapon::Traits& wep_chaingun::traits() const { return chaingun_traits; }

double wep_chaingun::interval() const { return weapon::interval() / heat_up; }

void wep_chaingun::shoot(ShotKind kind, double aim_x, double aim_y) {
    weapon::shoot(kind, aim_x, aim_y);
    // One cartridge of the belt per shot, however many bullets leave.
    if (double* r = reserve_slot()) *r -= 1;
}

void wep_chaingun::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (touch.y >= touch_line) return;
    pressed = 1;
    if (reserve() <= 0) {
        shared::play_sound(world(), snd::snd_empty);
        snd = 0;
        return;
    }
    if (en == 1 && redy == 1) {
        shoot(ShotKind::press, touch.x, touch.y);
        snd = shared::play_sound(world(), snd::snd_chaingun_loop, 90);
    }
}

void wep_chaingun::on_begin_step() {
    platform::World& w = world();
    const platform::Pointer& touch = w.pointer();
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + sapma;
    if (held && redy == 1 && en == 1 && reserve() > 0) {
        shoot(ShotKind::held, touch.x, touch.y);
        heat_up = std::min(heat_up + heat_up_mod, 2.0);
        if (snd == 0) snd = shared::play_sound(w, snd::snd_chaingun_loop);
        w.audio().set_position(snd, hold_position);
        image_speed = 60 / rpm / heat_up;
    }
    if (image_speed > 0) image_speed -= 0.01;
    rec_count = std::max(0.0, rec_count - 0.5);
}

void wep_chaingun::on_global_release() {
    if (sel == 1 && pressed == 1) {
        image_speed = 1.6;
        anend = 1;
        world().audio().set_position(snd, reserve() > 0 ? hold_position : empty_position);
    }
    pressed = 0;
    heat_up = 1;
    if (image_index > 30) image_index = 0;
}

void wep_chaingun::on_animation_end() {
    // The barrel turns on to the end of this turn and one more, then stops.
    if (anend == 2) {
        image_speed = 0;
        anend = 0;
    } else if (anend == 1) {
        anend = 2;
    }
}

void wep_chaingun::dump_fields(platform::FieldSink& out) const {
    weapon::dump_fields(out);
    out.field("anend", anend);
    out.field("snd", snd);
}

}  // namespace mission
