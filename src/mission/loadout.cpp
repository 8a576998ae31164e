// The loadout weapons at mission start: each position's record, upgrade-level effects,
// skill and module bonuses, specials and first magazine; then the wheels.
#include <array>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/mission_objects.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "platform/world.h"
#include "shared/hand_over.h"
#include "shared/progress.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/values.h"

namespace mission {

namespace {

// The seven level bonuses of one position.
struct LevelBonuses {
    double dmg = 0, dmg2 = 0, reload = 0, accr = 0, rpm = 0, rec = 0, kb = 0;
};

enum class Op { bonus, set, add, multiply };

// Only one of the two member pointers is filled: `bonus` for Op::bonus, `field` for the other
// three operations. The other stays null, and apply() picks the pointer by `op` without testing
// it, so a row that breaks this pairing must not reach it.
struct LevelEffect {
    Op op = Op::bonus;
    double LevelBonuses::*bonus = nullptr;
    double weapon::*field = nullptr;
    double value = 0;
};

constexpr LevelEffect bonus(double LevelBonuses::*b, double v) { return {Op::bonus, b, nullptr, v}; }
constexpr LevelEffect set(double weapon::*f, double v) { return {Op::set, nullptr, f, v}; }
constexpr LevelEffect add(double weapon::*f, double v) { return {Op::add, nullptr, f, v}; }
constexpr LevelEffect times(double weapon::*f, double v) { return {Op::multiply, nullptr, f, v}; }

using B = LevelBonuses;
using W = weapon;

// Effects at upgrade levels 1, 2 and 3 by weapon_class; a level keeps the effects below it.
constexpr std::array<std::array<LevelEffect, 3>, 14> level_effects = {{
    {},
    {{bonus(&B::reload, 0.1), bonus(&B::dmg, 0.1), set(&W::assist, 1)}},            // Pistol
    {{bonus(&B::dmg, 0.25), bonus(&B::accr, 0.25), bonus(&B::dmg2, 0.25)}},          // Magnum
    {{bonus(&B::rpm, 0.1), bonus(&B::accr, 0.2), set(&W::blankshot, 1)}},            // SMG
    {{bonus(&B::rec, 0.15), add(&W::magazine, 2), add(&W::multi_p, 2)}},             // Shotgun
    {{bonus(&B::rpm, 0.15), set(&W::refund, 1), set(&W::penetrate, 2)}},             // Blaster
    {{bonus(&B::dmg, 0.1), set(&W::boss_dmg, 0.25), add(&W::multi_p, 1)}},           // AutoGun
    {{bonus(&B::accr, 0.25), bonus(&B::rpm, 0.2), set(&W::heat_up_mod, 0.15)}},      // Chain Gun
    {{times(&W::cost, 0.8), set(&W::fade_delay, 30), set(&W::assist, 1)}},           // Laser
    {{times(&W::crit, 1.4), add(&W::magazine, 2), set(&W::fast_lock, 0.6)}},         // Sniper Rifle
    {{bonus(&B::accr, 0.35), bonus(&B::kb, 0.2), set(&W::aoe_bonus, 0.2)}},          // Launcher
    {{bonus(&B::dmg, 0.2), bonus(&B::kb, 0.2), set(&W::full_dmg, 1)}},               // Rail Gun
    {{set(&W::dmg_red, 0.1), set(&W::jump_dmg, 0.6), add(&W::jump_max, 1)}},         // Electro Gun
    {{add(&W::magazine, 1), times(&W::blade_delay, 0.8), add(&W::blade_max, 4)}},    // Blade Spray
}};

// A row with fewer than three effects is padded with default LevelEffects, whose op is `bonus` and
// whose pointer is null. That mismatch makes the check return false, so a forgotten level stops
// the build rather than failing in apply(). Row 0 belongs to no class and is not checked.
constexpr bool every_class_has_three_levels() {
    for (std::size_t c = shared::weapon_class::first; c <= shared::weapon_class::last; ++c)
        for (const LevelEffect& e : level_effects[c])
            if ((e.op == Op::bonus) != (e.bonus != nullptr) || (e.op != Op::bonus) != (e.field != nullptr)) return false;
    return true;
}
static_assert(every_class_has_three_levels(), "every weapon_class has an effect at each upgrade level");

// Bonuses gather in `b` and reach the weapon later, together with the skill and module shares; the
// other operations change the weapon at once.
void apply(const LevelEffect& e, weapon& w, LevelBonuses& b) {
    switch (e.op) {
        case Op::bonus: b.*e.bonus += e.value; break;
        case Op::set: w.*e.field = e.value; break;
        case Op::add: w.*e.field += e.value; break;
        case Op::multiply: w.*e.field *= e.value; break;
    }
}

// `mod` matters only to burst, force and slow; the others just switch a property on. An unknown
// code changes nothing. For force, a mod of 0.3 multiplies the knockback by 1 + 0.75 + 0.25 = 2.
void apply_special(weapon& w, int code, double mod) {
    using namespace shared::weapon_special;
    switch (code) {
        case burst: w.multi_p = mod; break;
        case force: w.kb *= 1 + 2.5 * mod + 0.25; break;
        case stun: w.stun = 1; break;
        case fire: w.ignite = 1; break;
        case explosive: w.explosive = 1; break;
        case penetration: w.penetrate = 1; break;
        case slow: w.slow = mod; break;
        case blind: w.blind = 1; break;
        default: break;
    }
}

// An emptied or damaged record makes no weapon: no class, no rate of fire, or a magazine
// that could never be reloaded.
bool usable(const shared::WeaponRecord& r) {
    // A magazine of zero or less passes without a reload time. The test on rpm also protects the
    // division 3600 / r.rpm in build_loadout.
    return shared::weapon_class::valid(r.cls) && r.rpm > 0 && (r.mag <= 0 || r.reload > 0);
}

}  // namespace

// Needs the reserves, the lamps and the player's skill and module bonuses in place, so
// main::on_create calls it last. Each position goes through the same order: record, level effects,
// magazine, bonuses, specials.
void build_loadout(main& m, const player& p) {
    platform::World& world = m.world();
    bool selected = false;
    const shared::HandOver taken = shared::read_hand_over(world);
    for (int j = 0; j < 3; ++j) {
        const int slot = taken.weapon_slots[static_cast<std::size_t>(j)];
        // Cleared before the tests below, so that a position skipped by any of them reads as
        // empty.
        m.wep[static_cast<std::size_t>(j)] = 0;
        if (slot == 0) continue;
        const shared::WeaponRecord r = shared::SaveFile::open(world).weapon(shared::weapon_section(slot));
        if (!usable(r)) continue;
        weapon* w = create_weapon(world, r.cls, 180 + 180 * j, 1110);
        if (!w) continue;
        m.wep[static_cast<std::size_t>(j)] = w->id();

        w->class_ = r.cls;
        w->spc1 = r.spc1;
        w->spc2 = r.spc2;
        w->spc1_mod = r.spc1_mod;
        w->spc2_mod = r.spc2_mod;
        w->dmg = r.dmg;
        // Turned from shots a minute into frames a shot, at 60 frames a second: 600 becomes 6.
        // From here on a smaller value fires faster, which is why the rpm bonuses below divide.
        w->rpm = 3600 / r.rpm;
        w->accr = r.acc;
        w->rec = r.rec;
        w->reload = r.reload * 60;
        w->magazine = r.mag;
        w->rare = r.rare;
        w->lvl = r.lvl;

        // The first weapon actually made is the selected one.
        if (!selected) {
            selected = true;
            w->sel = 1;
            if (auto* lamp = world.get<obj_wep_lamp>(m.wep_lamp[static_cast<std::size_t>(j)]))
                lamp->sprite_index = spr::sprite292;
        }

        // Fresh for each position, so that one weapon's bonuses do not carry over to the next.
        LevelBonuses b;
        const auto& effects = level_effects[static_cast<std::size_t>(r.cls)];
        for (int level = 1; level <= 3; ++level)
            if (r.lvl >= level) apply(effects[static_cast<std::size_t>(level - 1)], *w, b);

        // Filled after the level effects, since some of them enlarge the magazine. The rounds come
        // out of the shared reserve: with a magazine of 30, a reserve of 100 leaves 70, while a
        // reserve of 12 loads 12 and leaves 0. Two weapons of one type draw in position order, so
        // the later one may start short.
        if (w->ammo_type < shared::ammo_type::kinds) {
            double& reserve = m.ammo[static_cast<std::size_t>(w->ammo_type)];
            if (reserve >= w->magazine) {
                w->mg = w->magazine;
                reserve -= w->magazine;
            } else {
                w->mg = std::max(0.0, reserve);
                reserve = std::max(0.0, reserve - w->mg);
            }
        }

        const double class_bonus = w->class_ == p.mod_class ? p.mod_class_mod : 0;
        // Shares are added together, not compounded: a Magnum at level 3 has 0.25 + 0.25, and with
        // a damage skill of 0.1 its damage is multiplied by 1.6.
        w->dmg *= 1 + p.bonus_dam + class_bonus + b.dmg + b.dmg2;
        w->reload /= 1 + p.mod_reload + b.reload;
        w->accr /= 1 + p.mod_accr + b.accr;
        w->rec /= 1 + b.rec;
        w->rpm /= 1 + b.rpm + p.bonus_rpm + p.mod_rpm;
        w->web_t = 0;

        const int s1 = r.spc1, s2 = r.spc2;
        // Codes are applied in ascending order whichever slot holds them. If both slots hold the
        // same code, the second comes last: its mod replaces the first for burst and slow, while
        // force multiplies twice.
        for (int code = 1; code <= 8; ++code) {
            if (s1 == code) apply_special(*w, code, r.spc1_mod);
            if (s2 == code) apply_special(*w, code, r.spc2_mod);
        }
    }
    // Every position gets a wheel at its weapon's place, even an empty one, whose `en` stays 0.
    for (int j = 0; j < 3; ++j) {
        auto& wheel = world.create<cark>(180 + 180 * j, 1110);
        wheel.no = j;
        wheel.en = m.wep[static_cast<std::size_t>(j)] > 0 ? 1 : 0;
    }
}

}  // namespace mission
