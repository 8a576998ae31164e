#include "mission/weapons/weapon.h"

#include <array>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/shot_pictures.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/save_keys.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace mission {

namespace {

constexpr std::array<platform::SpriteId, 14> class_sprite = {
    platform::no_asset, spr::spr_wep_pistol,  spr::spr_wep_magnum, spr::spr_wep_smg,     spr::spr_wep_shotgun,
    spr::spr_wep_blaster, spr::spr_wep_autogun, spr::spr_wep_chaingun, spr::spr_wep_laser, spr::spr_wep_sniper,
    spr::spr_wep_rocket, spr::spr_wep_rail,    spr::spr_wep_electrogun, spr::spr_wep_blade_launcher};

template <class T>
weapon* make(platform::World& w, double x, double y) {
    return &w.create<T>(x, y);
}

using Maker = weapon* (*)(platform::World&, double, double);
constexpr std::array<Maker, 14> makers = {
    nullptr,           make<wep_pistol>, make<wep_magnum>, make<wep_smg>,   make<wep_shotgun>,
    make<wep_blaster>, make<wep_autogun>, make<wep_chaingun>, make<wep_laser>, make<wep_sniper>,
    make<wep_rocket>,  make<wep_rail>,   make<wep_electrogun>, make<wep_bladeLauncher>};

void set_class(weapon& w, int c) {
    w.class_ = c;
    w.ammo_type = shared::ammo_type::of_class[static_cast<std::size_t>(c)];
    w.sprite_index = class_sprite[static_cast<std::size_t>(c)];
}

}  // namespace

weapon* create_weapon(platform::World& world, int weapon_class, double x, double y) {
    if (!shared::weapon_class::valid(weapon_class)) return nullptr;
    return makers[static_cast<std::size_t>(weapon_class)](world, x, y);
}

void weapon::on_create() {
    image_xscale = image_yscale = 2;
    image_angle = 90;
    image_speed = 0;
    class_defaults();
}

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

double direction_to(double x0, double y0, double x1, double y1) {
    return std::atan2(-(y1 - y0), x1 - x0) / deg;
}

struct ShotDistances {
    double projectile, smoke_dy, flash;
};

// Pixels from the weapon along the shot: the projectile, the smoke's offset and the flash.
constexpr ShotDistances pistol_distances[] = {
    {100, -50, 80},   // press
    {85, -55, 100},   // held
    {100, -26, 100},  // assist
};

constexpr double cartridge_distance = 30;
constexpr double projectile_speed = 40;

struct EffectDraw {
    double weapon::*flag;
    int projectile::*effect;
    double chance;
    platform::Colour tint;
};

// The Pistol draws for fire, then stun; a later tint replaces an earlier one.
constexpr EffectDraw pistol_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
};

}  // namespace

double weapon::interval() const {
    const player* p = world().find<player>();
    const double rage = p ? p->rage_rpm : 1;
    return rpm / rage * web;
}

double* weapon::reserve_slot() const {
    main* m = world().find<main>();
    if (!m || ammo_type < 0 || ammo_type >= shared::ammo_type::kinds) return nullptr;
    return &m->ammo[static_cast<std::size_t>(ammo_type)];
}

double weapon::reserve() const {
    const double* r = reserve_slot();
    return r ? *r : 0;
}

int weapon::assist_target() const {
    const main* m = world().find<main>();
    if (!m) return 0;
    int best = 0;
    double best_y = 50;
    for (int id : m->lst_cre_alive) {
        const auto* e = world().get<enemies::cr_par>(id);
        if (e && e->y > best_y) {
            best = id;
            best_y = e->y;
        }
    }
    return best;
}

void weapon::start_reload() {
    const player* p = world().find<player>();
    set_timer(0, reload / (p ? p->rage_reload : 1));
}

void weapon::empty_test() {
    if (mg >= 1 || en != 1) return;
    en = 0;
    if (reserve() > 0) {
        start_reload();
        shared::play_sound(world(), snd::snd_empty);
    }
}

void weapon::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const player* p = w.find<player>();
    const ShotDistances& d = pistol_distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, snd::snd_pistol);
    image_index = 0;
    image_speed = std::max(50 / rpm, 3.0);

    const double spread = accr + rec * rec_count / 15;
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        sapma = (w.random().real(spread) - spread / 2) / 2;
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        auto& b = w.create<prj_pistol>(x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
        b.direction = b.image_angle = image_angle;
        b.speed = projectile_speed;
        b.kb = kb;
        b.dmg = dmg * (p ? p->rage_dmg : 1);
        for (const EffectDraw& e : pistol_draws)
            if (this->*e.flag == 1 && w.random().real(100) < e.chance) {
                b.*e.effect = 1;
                b.image_blend = e.tint;
            }
        mg -= 1;
    }

    const double a = image_angle * deg;
    auto& smoke = w.create<muz1>(x, y);
    smoke.dt = id();
    smoke.dy = d.smoke_dy;
    smoke.follow();
    auto& flash = w.create<muz_flash>(x + d.flash * std::cos(a), y - d.flash * std::sin(a));
    flash.image_angle = image_angle;
    const double ca = (image_angle + 2) * deg;
    auto& shell = w.create<kovan1>(x + cartridge_distance * std::cos(ca), y - cartridge_distance * std::sin(ca));
    shell.launch(image_angle);
    rec_count = std::min(rec_count + 20, 50.0);
}

void weapon::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    const bool above = touch.y < touch_line;
    if (above) pressed = 1;
    if (en == 1 && above && redy == 1) {
        if (mg > 0) shoot(ShotKind::press, touch.x, touch.y);
        empty_test();
    }
    // Any magazine below one clicks, not only an exactly empty one.
    if (above && mg < 1) shared::play_sound(world(), snd::snd_empty);
}

void weapon::on_global_release() { pressed = 0; }

void weapon::on_begin_step() {
    if (en == 0 && timer(0) < 1 && reserve() > 0) start_reload();
    const platform::Pointer& touch = world().pointer();
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + sapma;
    if (held && redy == 1 && en == 1) {
        if (mg > 0) shoot(ShotKind::held, touch.x, touch.y);
        empty_test();
    }
    rec_count = std::max(0.0, rec_count - 0.5);
    if (af == 1 && timer(3) == -1) set_timer(3, 2 * interval());
}

void weapon::on_timer(int n) {
    switch (n) {
        case 0: {
            shared::play_sound(world(), snd::snd_reload1);
            en = 1;
            redy = 1;
            k = 0;
            if (double* r = reserve_slot()) {
                if (*r >= magazine) {
                    mg = magazine;
                    *r -= magazine;
                } else {
                    mg = std::max(0.0, *r);
                    *r = 0;
                }
            }
            if (const main* m = world().find<main>(); m && ammo_type < shared::ammo_type::kinds) {
                auto save = shared::open_save(world());
                const int t = static_cast<int>(ammo_type);
                save.write_real(shared::sec::ammon, shared::level_key(t), carried_ammunition(*m, t));
            }
            break;
        }
        case 1: redy = 1; break;
        case 2: web = 1; break;
        case 3: {
            const int target = assist_target();
            const auto* e = world().get<enemies::cr_par>(target);
            if (mg > 0 && e) {
                set_timer(3, 2 * interval());
                shoot(ShotKind::assist, e->x, e->y);
            }
            empty_test();
            break;
        }
        default: break;
    }
}

void weapon::on_animation_end() {
    image_speed = 0;
    image_index = 0;
}

void weapon::on_draw(platform::Canvas& canvas) {
    const double f = std::floor(image_index);
    const double shadow_x = f < 16 ? 2 * (60 - f) / 60 : 2 * (75 + f) / 125;
    canvas.draw_sprite(spr::spr_pistol_shd, 0, x + 10, y + 5, shadow_x, 2, image_angle, platform::c_white, 1);
    draw_self(canvas);

    platform::TextStyle faint{fnt::font3, platform::c_red, 0.2};
    canvas.draw_text(x - 20, y + 93, "8888", faint);
    canvas.draw_text(x - 20, y + 93, shared::whole(reserve()), platform::TextStyle{fnt::font3, platform::c_red, 1});

    // The magazine dial: 47 ticks under the gun, the loaded share lit from the left end.
    const double loaded = magazine > 0 ? 200 + mg / magazine * 141 : 200;
    const bool reloading = en == 0 && reserve() > 0;
    if (reloading && reload > 0) k += 141 / reload;
    for (int t = 0; t < 47; ++t) {
        const double a = 200 + 3 * t;
        const double c = std::cos(a * deg), s = std::sin(a * deg);
        const bool lit = a < loaded || (reloading && a < 200 + k);
        canvas.draw_line(x + 74 * c, y - 74 * s, x + 85 * c, y - 85 * s, 2, platform::c_red, 0.2);
        if (lit) canvas.draw_line(x + 74 * c, y - 74 * s, x + 85 * c, y - 85 * s, 2, platform::c_red, 1);
    }
}

void weapon::dump_fields(platform::FieldSink& out) const {
    out.field("class", class_);
    out.field("spc1", spc1);
    out.field("spc2", spc2);
    out.field("spc1_mod", spc1_mod);
    out.field("spc2_mod", spc2_mod);
    out.field("rare", rare);
    out.field("lvl", lvl);
    out.field("dmg", dmg);
    out.field("rpm", rpm);
    out.field("accr", accr);
    out.field("rec", rec);
    out.field("rec_count", rec_count);
    out.field("reload", reload);
    out.field("magazine", magazine);
    out.field("mg", mg);
    out.field("ammo_type", ammo_type);
    out.field("sel", sel);
    out.field("pressed", pressed);
    out.field("en", en);
    out.field("redy", redy);
    out.field("k", k);
    out.field("af", af);
    out.field("assist", assist);
    out.field("sapma", sapma);
    out.field("web", web);
    out.field("web_t", web_t);
    out.field("multi_p", multi_p);
    out.field("kb", kb);
    out.field("ignite", ignite);
    out.field("stun", stun);
    out.field("explosive", explosive);
    out.field("penetrate", penetrate);
    out.field("slow", slow);
    out.field("blind", blind);
    out.field("blankshot", blankshot);
    out.field("refund", refund);
    out.field("boss_dmg", boss_dmg);
    out.field("heat_up_mod", heat_up_mod);
    out.field("cost", cost);
    out.field("fade_delay", fade_delay);
    out.field("crit", crit);
    out.field("fast_lock", fast_lock);
    out.field("aoe_bonus", aoe_bonus);
    out.field("full_dmg", full_dmg);
    out.field("dmg_red", dmg_red);
    out.field("jump_dmg", jump_dmg);
    out.field("jump_max", jump_max);
    out.field("blade_delay", blade_delay);
    out.field("blade_max", blade_max);
    out.field("heat_up", heat_up);
    out.field("kapan_max", kapan_max);
    out.field("kapan_mod", kapan_mod);
    out.field("aim", image_angle);
}

// Class create values; the firing rules of each class complete them.
void wep_pistol::class_defaults() { set_class(*this, shared::weapon_class::pistol); }
void wep_magnum::class_defaults() {
    set_class(*this, shared::weapon_class::magnum);
    kb = 20;
}
void wep_smg::class_defaults() {
    set_class(*this, shared::weapon_class::smg);
    kb = 9;
}
void wep_shotgun::class_defaults() {
    set_class(*this, shared::weapon_class::shotgun);
    kb = 5;
    multi_p = 5;
}
void wep_blaster::class_defaults() {
    set_class(*this, shared::weapon_class::blaster);
    kb = 4;
    cost = 8;
}
void wep_autogun::class_defaults() {
    set_class(*this, shared::weapon_class::autogun);
    kb = 8;
}
void wep_chaingun::class_defaults() {
    set_class(*this, shared::weapon_class::chain_gun);
    kb = 5;
    heat_up = 1;
    heat_up_mod = 0.1;
}
void wep_laser::class_defaults() {
    set_class(*this, shared::weapon_class::laser);
    kb = 0;
    cost = 20;
}
void wep_sniper::class_defaults() {
    set_class(*this, shared::weapon_class::sniper_rifle);
    kb = 12;
    crit = 1;
    kapan_max = 100;
    kapan_mod = 0.7;
}
void wep_rocket::class_defaults() {
    set_class(*this, shared::weapon_class::launcher);
    kb = 25;
}
void wep_rail::class_defaults() {
    set_class(*this, shared::weapon_class::rail_gun);
    kb = 15;
    cost = 30;
}
void wep_electrogun::class_defaults() {
    set_class(*this, shared::weapon_class::electro_gun);
    kb = 0;
    cost = 35;
    jump_dmg = 0.5;
}
void wep_bladeLauncher::class_defaults() {
    set_class(*this, shared::weapon_class::blade_spray);
    kb = 24;
    blade_delay = 25;
    blade_max = 16;
}

}  // namespace mission
