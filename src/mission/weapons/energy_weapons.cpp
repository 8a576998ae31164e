#include "mission/weapons/energy_weapons.h"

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

// Energy and ammunition weapons without tinted effects: their draws leave the picture as it is.
constexpr EffectDraw blaster_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_white},
    {&weapon::slow, nullptr, 12, platform::c_white},
};

constexpr weapon::Traits blaster_traits{
    {{115, 0, -20, 90}, {115, 0, -32, 90}, {115, 0, -32, 90}}, 0, snd::snd_blaster, true, 0, false, 3,
    blaster_draws, {spr::spr_blaster_shd, 10, 5, true, 16, 75, 125}, false, true};

// The blaster's bolts start again at the middle of the animation while the trigger is held.
constexpr double blaster_held_frame = 10;
constexpr double blaster_speed = 25;
constexpr double blaster_smoke_distance = 112;
constexpr double blaster_smoke_height = 0.6;
constexpr double blaster_penetrate_chance = 20;  // percent, for a weapon whose penetrate is 1

}  // namespace

// Energy weapons.
bool energy_weapon::can_pay() const {
    const player* p = world().find<player>();
    return p && p->energy >= cost;
}

void energy_weapon::pay() {
    if (player* p = world().find<player>()) p->energy -= cost;
}

void energy_weapon::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    const bool above = touch.y < touch_line;
    if (above) pressed = 1;
    // Short of energy the touch stays armed: the held fire shoots once it has regenerated.
    if (en == 1 && above && redy == 1 && can_pay()) shoot(ShotKind::press, touch.x, touch.y);
}

void energy_weapon::on_begin_step() {
    const platform::Pointer& touch = world().pointer();
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + aim_offset();
    if (held && redy == 1 && en == 1 && can_pay()) shoot(ShotKind::held, touch.x, touch.y);
    rec_count = std::max(0.0, rec_count - 0.5);
    if (image_speed > 0) image_speed -= 0.01;
}

const weapon::Traits& wep_blaster::traits() const { return blaster_traits; }

void wep_blaster::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = kind == ShotKind::press ? t.anim_start : blaster_held_frame;
    image_speed = t.anim_speed;

    const double spread = accr + rec * rec_count / 15;
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        sapma = (w.random().real(spread) - spread / 2) / 2;
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        auto& b = w.create<prj_blaster>(x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
        b.direction = b.image_angle = image_angle;
        b.speed = blaster_speed;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        draw_effects(*this, b, t.draws);
        b.penetrate = penetrate == 2 || (penetrate == 1 && w.random().real(100) < blaster_penetrate_chance);
    }
    pay();

    const double a = image_angle * deg;
    auto& smoke = w.create<muz1>(x + blaster_smoke_distance * std::cos(a), y - blaster_smoke_distance * std::sin(a));
    smoke.dt = id();
    smoke.dx = d.smoke_dx;
    smoke.dy = d.smoke_dy;
    smoke.image_angle = image_angle;
    smoke.image_yscale = blaster_smoke_height;
    auto& flash = w.create<muz_flash>(x + d.flash * std::cos(a), y - d.flash * std::sin(a));
    flash.image_angle = image_angle;
    rec_count = std::min(rec_count + 20, 50.0);
}

}  // namespace mission
