#include "mission/weapons/weapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/shot_pictures.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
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

// Pixels from the weapon along the shot: the projectile, the smoke's offsets and the flash.
struct ShotDistances {
    double projectile, smoke_dx, smoke_dy, flash;
};

struct EffectDraw {
    double weapon::*flag;   // the weapon's field that allows the effect
    int projectile::*on;    // the flag it sets; null for slow, which carries the weapon's strength
    double chance;          // percent; 100 is sure and takes no draw
    platform::Colour tint;  // a later tint replaces an earlier one
};

constexpr EffectDraw pistol_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
};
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
constexpr EffectDraw sniper_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
    {&weapon::blind, &projectile::blind, 15, platform::c_green},
};

void draw_effects(const weapon& w, projectile& b, std::span<const EffectDraw> draws) {
    platform::Random& random = w.world().random();
    for (const EffectDraw& e : draws) {
        const double allowed = w.*e.flag;
        if (e.on ? allowed != 1 : allowed <= 0) continue;
        if (e.chance < 100 && !(random.real(100) < e.chance)) continue;
        if (e.on)
            b.*e.on = 1;
        else
            b.slow = allowed;
        b.image_blend = e.tint;
    }
}

// The gun's shadow shortens with the kick and lengthens as the gun returns.
struct ShadowShape {
    platform::SpriteId sprite;
    double dx, dy;
    bool recoils;
    double knee, long_base, long_div;  // x scale 2 (60 - f) / 60 below the knee, else 2 (base + f) / div
};

}  // namespace

struct weapon::Traits {
    ShotDistances distances[3];  // press, held, assist
    double cartridge_distance;
    platform::SoundId sound;  // none for a gun that plays its own
    bool animates;            // the firing animation restarts at each shot
    double anim_start;
    bool anim_per_rpm;  // speed max(50 / rpm, anim_speed), or anim_speed alone
    double anim_speed;
    std::span<const EffectDraw> draws;
    ShadowShape shadow;
    bool dial_reserve;  // the dial shows the reserve against its capacity
    bool dial_energy;   // the dial shows the player's energy, with no reload sweep
};

namespace {

constexpr ShadowShape pistol_shadow{spr::spr_pistol_shd, 10, 5, true, 16, 75, 125};

constexpr weapon::Traits pistol_traits{
    {{100, 0, -50, 80}, {85, 0, -55, 100}, {100, 0, -26, 100}}, 30, snd::snd_pistol, true, 0, true, 3,
    pistol_draws, pistol_shadow, false, false};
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
constexpr weapon::Traits sniper_traits{
    {{0, 0, -20, 90}, {0, 0, -20, 90}, {0, 0, -20, 90}}, 30, snd::snd_sniper, true, 0, false, 3,
    sniper_draws, {spr::spr_sniper_shd, 10, 5, false, 0, 0, 1}, false, false};

// Energy and ammunition weapons without tinted effects: their draws leave the picture as it is.
constexpr EffectDraw blaster_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_white},
    {&weapon::slow, nullptr, 12, platform::c_white},
};

constexpr weapon::Traits blaster_traits{
    {{115, 0, -20, 90}, {115, 0, -32, 90}, {115, 0, -32, 90}}, 0, snd::snd_blaster, true, 0, false, 3,
    blaster_draws, {spr::spr_blaster_shd, 10, 5, true, 16, 75, 125}, false, true};
constexpr weapon::Traits rocket_traits{
    {{100, 0, 0, 100}, {100, 0, 0, 100}, {100, 0, 0, 100}}, 0, snd::snd_rocket, true, 0, true, 3,
    {}, {spr::spr_launcher_shd, 5, 5, false, 0, 0, 1}, false, false};

// The blaster's bolts start again at the middle of the animation while the trigger is held.
constexpr double blaster_held_frame = 10;
constexpr double blaster_speed = 25;
constexpr double blaster_smoke_distance = 112;
constexpr double blaster_smoke_height = 0.6;
constexpr double blaster_penetrate_chance = 20;  // percent, for a weapon whose penetrate is 1

constexpr double rocket_trail_speed = 40;
constexpr double rocket_fan_step = 4;   // degrees between the rockets of a volley
constexpr double rocket_slow_chance = 20;

constexpr double projectile_speed = 40;
constexpr double pellet_speed = 50;
constexpr double smoke_distance = 122;

double rage_dmg(const platform::World& w) {
    const player* p = w.find<player>();
    return p ? p->rage_dmg : 1;
}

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

const weapon::Traits& weapon::traits() const { return pistol_traits; }

platform::Instance& weapon::shot_pictures(double smoke_dx, double smoke_dy, double flash_at, double cartridge) {
    platform::World& w = world();
    const double a = image_angle * deg;
    auto& smoke = w.create<muz1>(x, y);
    smoke.dt = id();
    smoke.dx = smoke_dx;
    smoke.dy = smoke_dy;
    smoke.follow();
    auto& flash = w.create<muz_flash>(x + flash_at * std::cos(a), y - flash_at * std::sin(a));
    flash.image_angle = image_angle;
    const double ca = (image_angle + 2) * deg;
    auto& shell = w.create<kovan1>(x + cartridge * std::cos(ca), y - cartridge * std::sin(ca));
    shell.launch(image_angle);
    return smoke;
}

void weapon::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    if (t.sound != platform::no_asset) shared::play_sound(w, t.sound);
    if (t.animates) {
        image_index = t.anim_start;
        image_speed = t.anim_per_rpm ? std::max(50 / rpm, t.anim_speed) : t.anim_speed;
    }

    const double spread = accr + rec * rec_count / 15;
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        sapma = (w.random().real(spread) - spread / 2) / 2;
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        auto& b = w.create<prj_pistol>(x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
        b.direction = b.image_angle = image_angle;
        b.speed = projectile_speed;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        draw_effects(*this, b, t.draws);
        fill_bullet(b);
        if (spends_cartridge()) mg -= 1;
    }

    shot_pictures(d.smoke_dx, d.smoke_dy, d.flash, t.cartridge_distance);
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
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + aim_offset();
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
                auto save = shared::SaveFile::open(world());
                const int t = static_cast<int>(ammo_type);
                save.set(shared::ammo_carried_key(t), carried_ammunition(*m, t));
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
    const Traits& t = traits();
    const ShadowShape& sh = t.shadow;
    const double f = std::floor(image_index);
    const double shadow_x = !sh.recoils ? 2 : f < sh.knee ? 2 * (60 - f) / 60 : 2 * (sh.long_base + f) / sh.long_div;
    canvas.draw_sprite(sh.sprite, 0, x + sh.dx, y + sh.dy, shadow_x, 2, image_angle, platform::c_white, 1);
    draw_self(canvas);

    platform::TextStyle faint{fnt::font3, platform::c_red, 0.2};
    canvas.draw_text(x - 20, y + 93, "8888", faint);
    const player* p = world().find<player>();
    const double counter = t.dial_energy ? (p ? p->energy : 0) : reserve();
    canvas.draw_text(x - 20, y + 93, shared::whole(counter), platform::TextStyle{fnt::font3, platform::c_red, 1});

    // The magazine dial: 47 ticks under the gun, the loaded share lit from the left end.
    double loaded = magazine > 0 ? 200 + mg / magazine * 141 : 200;
    if (t.dial_energy) {
        loaded = p && p->energy_max > 0 ? 200 + p->energy / p->energy_max * 141 : 200;
    } else if (t.dial_reserve) {
        const main* m = world().find<main>();
        const double cap = m && ammo_type < shared::ammo_type::kinds ? m->ammo_max[static_cast<std::size_t>(ammo_type)] : 0;
        loaded = cap > 0 ? 200 + reserve() / cap * 141 : 200;
    }
    const bool reloading = !t.dial_reserve && !t.dial_energy && en == 0 && reserve() > 0;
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

// Rocket launcher.
const weapon::Traits& wep_rocket::traits() const { return rocket_traits; }

double wep_rocket::fan(int k) {
    // 0, then alternately counter-clockwise and clockwise, one step further each pair.
    const double step = rocket_fan_step * ((k + 1) / 2);
    return k % 2 == 1 ? step : -step;
}

void wep_rocket::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = t.anim_start;
    image_speed = std::max(50 / rpm, t.anim_speed);

    if (kind == ShotKind::press) {
        const double spread = accr + rec * rec_count / 15;
        sapma = (w.random().real(spread) - spread / 2) / 2;
    }
    const int rockets = static_cast<int>(multi_p) + 1;
    const double share = dmg * rage_dmg(w) / rockets;
    for (int i = 0; i < rockets; ++i) {
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma + fan(i);
        const double a = image_angle * deg;
        double with_slow = 0;
        if (slow > 0 && w.random().real(100) < rocket_slow_chance) with_slow = slow;
        auto& r = launch_rocket(w, x + d.projectile * std::cos(a), y - d.projectile * std::sin(a), image_angle,
                                share, kb, aoe_bonus + 1, with_slow);
        if (with_slow > 0) r.image_blend = platform::c_cyan;
        if (auto* trail = w.get<prj_rocket_trail>(r.trail)) {
            trail->direction = image_angle;
            trail->speed = rocket_trail_speed;
        }
    }
    mg -= 1;

    const double a = image_angle * deg;
    auto& flash = w.create<muz_flash>(x + d.flash * std::cos(a), y - d.flash * std::sin(a));
    flash.image_angle = image_angle;
    rec_count = std::min(rec_count + 20, 50.0);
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

// Sniper rifle.
const weapon::Traits& wep_sniper::traits() const { return sniper_traits; }

void wep_sniper::on_create() {
    weapon::on_create();
    pv_x = world().pointer().x;
    pv_y = world().pointer().y;
}

void wep_sniper::remove_scope() {
    if (auto* s = world().get<sniper_scope>(scope)) s->destroy();
    scope = 0;
}

void wep_sniper::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (touch.y < touch_line && en == 1 && redy == 1) {
        pressed = 1;
        remove_scope();
        scope = world().create<sniper_scope>(touch.x, touch.y - scope_rise).id();
        kapan = kapan_max;
        pv_x = touch.x;
        pv_y = touch.y;
    }
    if (mg < 1 && reserve() > 0) shared::play_sound(world(), snd::snd_empty);
}

void wep_sniper::on_begin_step() {
    if (en == 0 && timer(0) < 1 && reserve() > 0) start_reload();
    if (image_speed > 0) image_speed -= 0.01;
    if (pressed != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (auto* s = world().get<sniper_scope>(scope)) {
        s->x = touch.x;
        s->y = touch.y - scope_rise;
        image_angle = direction_to(x, y, s->x, s->y);
    }
    kapan = std::max(0.0, kapan - (2.5 + 2 * fast_lock));
    const double moved = std::hypot(touch.x - pv_x, touch.y - pv_y);
    if (moved > 2) kapan = std::min(kapan + moved / 2, kapan_max);
    pv_x = touch.x;
    pv_y = touch.y;
    if (touch.y >= give_up_line) {
        remove_scope();
        pressed = 0;
    }
}

void wep_sniper::on_global_release() {
    platform::World& w = world();
    const platform::Pointer& touch = w.pointer();
    if (sel == 1 && pressed == 1) {
        const auto* s = w.get<sniper_scope>(scope);
        if (s && en == 1 && touch.y < give_up_line && redy == 1 && mg > 0) {
            const Traits& t = traits();
            redy = 0;
            set_timer(1, interval());
            shared::play_sound(w, t.sound);
            image_index = t.anim_start;
            image_speed = t.anim_speed;
            sapma = w.random().real(kapan * kapan_mod + 10);
            sapma_ang = w.random().real(360);
            image_angle = direction_to(x, y, s->x, s->y);
            const double a = sapma_ang * deg;
            auto& b = w.create<sniper_bullet>(s->x + sapma * std::cos(a), s->y - sapma * std::sin(a));
            b.dmg = dmg * rage_dmg(w);
            b.kb = kb;
            b.crit = crit;
            draw_effects(*this, b, t.draws);
            mg -= 1;
            const ShotDistances& d = t.distances[0];
            // The long barrel's smoke is a thin one.
            shot_pictures(d.smoke_dx, d.smoke_dy, d.flash, t.cartridge_distance).image_yscale = 0.6;
        }
        remove_scope();
    }
    empty_test();
    pressed = 0;
}

void wep_sniper::on_timer(int n) {
    weapon::on_timer(n);
    if (n == 1) shared::play_sound(world(), snd::snd_sniper_reload);
}

void wep_sniper::on_draw(platform::Canvas& canvas) {
    weapon::on_draw(canvas);
    if (sel != 1 || pressed != 1) return;
    const auto* s = world().get<sniper_scope>(scope);
    if (!s) return;
    const double r = kapan * kapan_mod;
    canvas.draw_circle(s->x, s->y, r, true, platform::c_green, 1);
    canvas.draw_circle(s->x, s->y, r + 1, true, platform::c_green, 1);
}

void wep_sniper::dump_fields(platform::FieldSink& out) const {
    weapon::dump_fields(out);
    out.field("kapan", kapan);
    out.field("pv_x", pv_x);
    out.field("pv_y", pv_y);
    out.field("scope", scope);
    out.field("sapma_ang", sapma_ang);
}

void sniper_scope::on_create() {
    sprite_index = spr::sniper_scope;
    image_speed = 0;
}

}  // namespace mission
