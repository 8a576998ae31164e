#include "mission/weapons/weapon.h"

#include <array>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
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

void weapon::on_draw(platform::Canvas& canvas) { draw_self(canvas); }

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
    out.field("aim", image_angle);
}

// Class create values; the firing rules of each class complete them.
void wep_pistol::class_defaults() { set_class(*this, shared::weapon_class::pistol); }
void wep_magnum::class_defaults() { set_class(*this, shared::weapon_class::magnum); }
void wep_smg::class_defaults() { set_class(*this, shared::weapon_class::smg); }
void wep_shotgun::class_defaults() {
    set_class(*this, shared::weapon_class::shotgun);
    multi_p = 5;
}
void wep_blaster::class_defaults() { set_class(*this, shared::weapon_class::blaster); }
void wep_autogun::class_defaults() { set_class(*this, shared::weapon_class::autogun); }
void wep_chaingun::class_defaults() {
    set_class(*this, shared::weapon_class::chain_gun);
    heat_up_mod = 0.1;
}
void wep_laser::class_defaults() {
    set_class(*this, shared::weapon_class::laser);
    cost = 20;
}
void wep_sniper::class_defaults() {
    set_class(*this, shared::weapon_class::sniper_rifle);
    crit = 1;
}
void wep_rocket::class_defaults() { set_class(*this, shared::weapon_class::launcher); }
void wep_rail::class_defaults() { set_class(*this, shared::weapon_class::rail_gun); }
void wep_electrogun::class_defaults() {
    set_class(*this, shared::weapon_class::electro_gun);
    jump_dmg = 0.5;
}
void wep_bladeLauncher::class_defaults() {
    set_class(*this, shared::weapon_class::blade_spray);
    blade_delay = 25;
    blade_max = 16;
}

void wep_grenade_launcher::on_create() {
    sprite_index = spr::spr_grenade_launcher;
    image_xscale = image_yscale = 2;
    image_angle = 90;
    image_speed = 0;
}

void wep_grenade_launcher::dump_fields(platform::FieldSink& out) const {
    out.field("grenade_radius", grenade_radius);
    out.field("grenade_dmg", grenade_dmg);
    out.field("grenade_class_mod", grenade_class_mod);
}

}  // namespace mission
