/*
 * Builds a weapon from its row of the class table and runs the cycle the guns share. A press, a
 * held finger or the assist timer leads to shoot(), which makes the bullets, clears redy and
 * starts timer 1 to set it again. empty_test() then clears en once the magazine is below one, and
 * timer 0 refills it from the reserve, which lives in main and not in the weapon. Timer 2 ends a
 * web and timer 3 paces the assist fire. Subclasses vary the shot through traits(), fill_bullet()
 * and spends_cartridge(), or override the events themselves.
 */
#include "mission/weapons/weapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/bullet_guns.h"
#include "mission/weapons/energy_weapons.h"
#include "mission/weapons/launchers.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/shot_pictures.h"
#include "mission/weapons/sniper.h"
#include "mission/weapons/weapon_parts.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"
#include "shared/weapon_classes.h"

namespace mission {

using weapon_parts::deg;
using weapon_parts::direction_to;
using weapon_parts::draw_effects;
using weapon_parts::EffectDraw;
using weapon_parts::rage_dmg;
using weapon_parts::ShotDistances;

namespace {

namespace wc = shared::weapon_class;

// What a weapon object is given at its creation over the model's values.
struct ClassStats {
    // on_create() copies every one of these, so a value left out of a row still overwrites the
    // weapon's field with the default here: the pistol's empty row gives kb 10 and cost 0.
    double kb = 10;
    double multi_p = 0;
    double cost = 0;
    double heat_up = 0, heat_up_mod = 0;
    double crit = 0, kapan_max = 0, kapan_mod = 0;
    double jump_dmg = 0;
    double blade_delay = 0, blade_max = 0;
};

using Maker = weapon* (*)(platform::World&, double, double);

// One row of the class table: the number, the object that is made for it, its picture and
// its create values.
struct ClassRow {
    int weapon_class;
    Maker make;
    platform::SpriteId sprite;
    ClassStats stats;
};

// One instantiation per weapon type, so that a table row can hold the creation as a plain function
// pointer.
template <class T>
weapon* make(platform::World& w, double x, double y) {
    return &w.create<T>(x, y);
}

// A class's picture is its shop picture.
template <class T>
constexpr ClassRow row(ClassStats stats) {
    // T::number is also what class_number() returns, so an object finds the very row it was made
    // from.
    return {T::number, make<T>, shared::weapon_class_row(T::number).picture, stats};
}

// The rows must stay in weapon_class order, because row_of() finds them by position. multi_p
// counts the bullets beyond the first, so the shotgun's 5 means six.
constexpr ClassRow class_table[] = {
    row<wep_pistol>({}),
    row<wep_magnum>({.kb = 20}),
    row<wep_smg>({.kb = 9}),
    row<wep_shotgun>({.kb = 5, .multi_p = 5}),
    row<wep_blaster>({.kb = 4, .cost = 8}),
    row<wep_autogun>({.kb = 8}),
    row<wep_chaingun>({.kb = 5, .heat_up = 1, .heat_up_mod = 0.1}),
    row<wep_laser>({.kb = 0, .cost = 20}),
    row<wep_sniper>({.kb = 12, .crit = 1, .kapan_max = 100, .kapan_mod = 0.7}),
    row<wep_rocket>({.kb = 25}),
    row<wep_rail>({.kb = 15, .cost = 30}),
    row<wep_electrogun>({.kb = 0, .cost = 35, .jump_dmg = 0.5}),
    row<wep_bladeLauncher>({.kb = 24, .blade_delay = 25, .blade_max = 16}),
};

// Together the two tests rule out a missing, doubled or swapped row at compile time, which lets
// row_of() index by a plain subtraction.
constexpr bool table_in_class_order() {
    if (std::size(class_table) != wc::last) return false;
    for (std::size_t i = 0; i < std::size(class_table); ++i)
        if (class_table[i].weapon_class != static_cast<int>(i) + wc::first) return false;
    return true;
}
static_assert(table_in_class_order(), "one row per weapon_class, in order");

// Does no range check: the number must be a valid class. create_weapon() tests it first, and
// on_create() passes the object's own.
const ClassRow& row_of(int weapon_class) { return class_table[static_cast<std::size_t>(weapon_class - wc::first)]; }

constexpr EffectDraw pistol_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
};

// The traits of any weapon that does not override traits().
constexpr weapon::Traits pistol_traits{
    .distances = {{100, 0, -50, 80}, {85, 0, -55, 100}, {100, 0, -26, 100}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_pistol, .animates = true, .anim_start = 0, .anim_per_rpm = true,
    .anim_speed = 3, .draws = pistol_draws, .shadow = weapon_parts::pistol_shadow, .dial_reserve = false,
    .dial_energy = false};

constexpr double projectile_speed = 40;

}  // namespace

namespace weapon_parts {

// An entry with an `on` member is a switch and needs the weapon's flag to be exactly 1. An entry
// without one is the slow effect: any value above 0 allows it, and that value is copied to the
// bullet. The random draw is made only for an allowed entry with a chance below 100, so the flags
// decide how many random numbers a bullet uses.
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
        // The last effect that succeeds sets the tint: a pistol bullet with both ignite and stun
        // carries both but is yellow.
        b.image_blend = e.tint;
    }
}

double rage_dmg(const platform::World& w) {
    const player* p = w.find<player>();
    // Without a player the factor is 1, which leaves the damage as it is.
    return p ? p->rage_dmg : 1;
}

}  // namespace weapon_parts

weapon* create_weapon(platform::World& world, int weapon_class, double x, double y) {
    if (!wc::valid(weapon_class)) return nullptr;
    return row_of(weapon_class).make(world, x, y);
}

void weapon::on_create() {
    image_xscale = image_yscale = 2;
    image_angle = 90;
    image_speed = 0;
    // class_number() is pure virtual in weapon, so this lookup cannot move into weapon's
    // constructor.
    const ClassRow& r = row_of(class_number());
    class_ = r.weapon_class;
    ammo_type = shared::weapon_class_row(r.weapon_class).ammo;
    sprite_index = r.sprite;
    const ClassStats& s = r.stats;
    kb = s.kb;
    multi_p = s.multi_p;
    cost = s.cost;
    heat_up = s.heat_up;
    heat_up_mod = s.heat_up_mod;
    crit = s.crit;
    kapan_max = s.kapan_max;
    kapan_mod = s.kapan_mod;
    jump_dmg = s.jump_dmg;
    blade_delay = s.blade_delay;
    blade_max = s.blade_max;
}

double weapon::interval() const {
    const player* p = world().find<player>();
    const double rage = p ? p->rage_rpm : 1;
    // rpm is a number of frames, so a larger value fires more slowly: 18 frames at rage 1.5 become
    // 12, and a web of 2 makes them 24.
    return rpm / rage * web;
}

// Points into main's own array, so a change through it changes the shared reserve. Null when there
// is no main or the weapon's kind has no reserve; callers must test for it.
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
    // Larger y is lower on the screen. The comparison is strict, so an enemy at exactly 50 is not
    // a target, and of two at the same height the earlier in the list wins.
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
    // Rage shortens the reload: 150 frames at rage_reload 1.5 take 100.
    set_timer(0, reload / (p ? p->rage_reload : 1));
}

void weapon::empty_test() {
    // A magazine of 0.5 counts as empty too. With en already 0 nothing happens, so repeated calls
    // do not restart a running reload.
    if (mg >= 1 || en != 1) return;
    en = 0;
    // With no reserve, en stays 0 and no timer runs; on_begin_step() starts the reload once
    // ammunition arrives.
    if (reserve() > 0) {
        start_reload();
        shared::play_sound(world(), snd::snd_empty);
    }
}

const weapon::Traits& weapon::traits() const { return pistol_traits; }

void weapon::muzzle_flash(double distance) {
    const double a = image_angle * deg;
    auto& flash = world().create<muz_flash>(x + distance * std::cos(a), y - distance * std::sin(a));
    flash.image_angle = image_angle;
}

void weapon::cartridge_case(double distance) {
    // Thrown out just beside the line of the shot.
    const double ca = (image_angle + 2) * deg;
    auto& shell = world().create<kovan1>(x + distance * std::cos(ca), y - distance * std::sin(ca));
    shell.launch(image_angle);
}

// The smoke's fields must be set before follow(), which reads them; without that call it would
// stay at the weapon's centre until its first step. The smoke is returned so that a caller can
// reshape it, as the sniper rifle does.
platform::Instance& weapon::shot_pictures(double smoke_dx, double smoke_dy, double flash_at, double cartridge) {
    auto& smoke = world().create<muz1>(x, y);
    smoke.dt = id();
    smoke.dx = smoke_dx;
    smoke.dy = smoke_dy;
    smoke.follow();
    muzzle_flash(flash_at);
    cartridge_case(cartridge);
    return smoke;
}

// The callers check that a cartridge is loaded; nothing here does.
void weapon::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    if (t.sound != platform::no_asset) shared::play_sound(w, t.sound);
    if (t.animates) {
        image_index = t.anim_start;
        // A fast gun animates faster: at rpm 10 the speed is 50 / 10 = 5, while at 18 the 2.8
        // gives way to an anim_speed of 3.
        image_speed = t.anim_per_rpm ? std::max(50 / rpm, t.anim_speed) : t.anim_speed;
    }

    // Taken once, before this shot's own recoil is added, so all its bullets share one spread.
    const double spread = this->spread();
    // The bound is inclusive, so multi_p 0 still makes one bullet.
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        // The deviation reaches a quarter of the spread to each side: a spread of 5 gives -1.25 to
        // 1.25 degrees.
        sapma = (w.random().real(spread) - spread / 2) / 2;
        // Each bullet turns the gun itself, so the smoke, flash and case after the loop follow the
        // last bullet's angle.
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        auto& b = w.create<prj_pistol>(x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
        b.direction = b.image_angle = image_angle;
        b.speed = projectile_speed;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        draw_effects(*this, b, t.draws);
        fill_bullet(b);
        // Asked once per bullet, not per shot, so a weapon with several bullets must override
        // spends_cartridge() to pay for just one.
        if (spends_cartridge()) mg -= 1;
    }

    shot_pictures(d.smoke_dx, d.smoke_dy, d.flash, t.cartridge_distance);
    // At 0.5 lost each step, one shot's 20 takes 40 steps to wear off. With accr 5 and rec 3, the
    // cap of 50 widens the spread to 5 + 3 * 50 / 15 = 15 degrees.
    rec_count = std::min(rec_count + 20, 50.0);
}

void weapon::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    const bool above = touch.y < touch_line;
    // Set even when the gun cannot fire yet, so a finger kept down starts firing from
    // on_begin_step() as soon as the gun is ready.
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
    // Catches a gun that ran empty with no reserve: its timer is idle, and the reload begins when
    // the reserve is above 0 again.
    if (en == 0 && timer(0) < 1 && reserve() > 0) start_reload();
    const platform::Pointer& touch = world().pointer();
    // A finger that slides below the line pauses the fire but leaves pressed set, so sliding back
    // up resumes it.
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    // By default the offset is the last shot's sapma, so the gun keeps that deviation between
    // shots and does not snap back to the exact line.
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + aim_offset();
    if (held && redy == 1 && en == 1) {
        if (mg > 0) shoot(ShotKind::held, touch.x, touch.y);
        empty_test();
    }
    rec_count = std::max(0.0, rec_count - 0.5);
    // -1 marks an idle timer, so a running wait is not restarted. The assist fires at half the
    // gun's rate: an interval of 18 frames gives 36.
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
                // The magazine is replaced, not topped up. With magazine 10, a reserve of 25
                // leaves 15, while a reserve of 7 loads 7 and leaves 0.
                if (*r >= magazine) {
                    mg = magazine;
                    *r -= magazine;
                } else {
                    mg = std::max(0.0, *r);
                    *r = 0;
                }
            }
            // Must follow the refill, so that the count saved is the one after the reserve was
            // drawn on.
            if (const main* m = world().find<main>(); m && ammo_type < shared::ammo_type::kinds) {
                auto save = shared::SaveFile::open(world());
                const int t = static_cast<int>(ammo_type);
                save.set(shared::ammo_carried_key(t), carried_ammunition(*m, t));
                save.commit(world(), shared::Failure::retry);
            }
            break;
        }
        case 1: redy = 1; break;
        case 2: web = 1; break;
        case 3: {
            const int target = assist_target();
            const auto* e = world().get<enemies::cr_par>(target);
            // The assist goes by mg and a target and does not wait for redy, but shoot() clears
            // redy, which holds back the finger's next shot. If it does not fire, the timer stays
            // idle and on_begin_step() sets it again while af is 1.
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
    // Makes the shot animation play once and rest on its first frame.
    image_speed = 0;
    image_index = 0;
}

void weapon::on_draw(platform::Canvas& canvas) {
    const Traits& t = traits();
    const weapon_parts::ShadowShape& sh = t.shadow;
    const double f = std::floor(image_index);
    // A recoiling gun's shadow shortens up to the knee frame, then lengthens: frame 0 gives 2 and
    // frame 6, if before the knee, 2 * 54 / 60 = 1.8.
    const double shadow_x = !sh.recoils ? 2 : f < sh.knee ? 2 * (60 - f) / 60 : 2 * (sh.long_base + f) / sh.long_div;
    canvas.draw_sprite(sh.sprite, 0, x + sh.dx, y + sh.dy, shadow_x, 2, image_angle, platform::c_white, 1);
    draw_self(canvas);

    // The faint eights stand for the unlit segments behind the number.
    platform::TextStyle faint{fnt::font3, platform::c_red, 0.2};
    canvas.draw_text(x - 20, y + 93, "8888", faint);
    const player* p = world().find<player>();
    const double counter = t.dial_energy ? (p ? p->energy : 0) : reserve();
    canvas.draw_text(x - 20, y + 93, shared::whole(counter), platform::TextStyle{fnt::font3, platform::c_red, 1});

    // The magazine dial: 47 ticks under the gun, the loaded share lit from the left end.
    double loaded = magazine > 0 ? 200 + mg / magazine * 141 : 200;
    // The 47 ticks stand 3 degrees apart, so a full share spans 141 degrees from 200. With 5 of 10
    // loaded the limit is 270.5, which lights the 24 ticks from 200 to 269. A capacity of 0 leaves
    // the limit at 200 and no tick lit, and avoids the division.
    if (t.dial_energy) {
        loaded = p && p->energy_max > 0 ? 200 + p->energy / p->energy_max * 141 : 200;
    } else if (t.dial_reserve) {
        const main* m = world().find<main>();
        const double cap = m && ammo_type < shared::ammo_type::kinds ? m->ammo_max[static_cast<std::size_t>(ammo_type)] : 0;
        loaded = cap > 0 ? 200 + reserve() / cap * 141 : 200;
    }
    const bool reloading = !t.dial_reserve && !t.dial_energy && en == 0 && reserve() > 0;
    // k is the sweep of the reload in degrees and grows with each draw: a reload of 150 adds 0.94,
    // about one tick every three draws. Timer 0 sets it back to 0.
    if (reloading && reload > 0) k += 141 / reload;
    for (int t = 0; t < 47; ++t) {
        const double a = 200 + 3 * t;
        const double c = std::cos(a * deg), s = std::sin(a * deg);
        const bool lit = a < loaded || (reloading && a < 200 + k);
        // Every tick is first drawn faint, and the lit ones are drawn again over it at full
        // strength.
        canvas.draw_line(x + 74 * c, y - 74 * s, x + 85 * c, y - 85 * s, 2, platform::c_red, 0.2);
        if (lit) canvas.draw_line(x + 74 * c, y - 74 * s, x + 85 * c, y - 85 * s, 2, platform::c_red, 1);
    }
}

// The names match the members, except that class_ is written as "class" and image_angle as "aim".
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
}  // namespace mission
