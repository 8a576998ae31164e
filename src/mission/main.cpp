/*
 * Sets up a mission when its room starts and keeps the ammunition saved while it runs. The
 * hand-over names the chapter and the chosen module, armour and grenade; the chapter picks the
 * backdrop and the mode object, and the save file supplies the records that become the player's
 * limits and bonuses. The steps of on_create build on each other: skills come before armour, and
 * both before the loadout, which uses their results. Afterwards a timer writes the reserves back,
 * counting the rounds still in the magazines.
 */
#include "mission/main.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/banners.h"
#include "mission/game_modes.h"
#include "mission/spawner.h"
#include "mission/mission_objects.h"
#include "mission/player.h"
#include "mission/weapons/grenades.h"
#include "mission/weapons/weapon.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/hand_over.h"
#include "shared/progress.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace mission {


namespace {

// Skill Boost: from level L on, each row's effect applies.
enum class RageEffect { cooldown, heal, duration, reload, rpm };
struct RageStep {
    int level;
    RageEffect effect;
};
// Rows must stay in ascending level order, because read_armour stops at the first one the skill
// has not reached. A skill of 4 gets two cooldown steps, the heal and one duration step.
constexpr std::array<RageStep, 10> rage_steps = {{{1, RageEffect::cooldown},
                                                   {2, RageEffect::heal},
                                                   {3, RageEffect::cooldown},
                                                   {4, RageEffect::duration},
                                                   {5, RageEffect::cooldown},
                                                   {6, RageEffect::reload},
                                                   {7, RageEffect::cooldown},
                                                   {8, RageEffect::rpm},
                                                   {9, RageEffect::cooldown},
                                                   {10, RageEffect::duration}}};

// Module specials by code, onto the player.
constexpr std::array<double player::*, shared::module_special::count + 1> module_fields = {
    nullptr,           &player::mod_hp,     &player::mod_energy, &player::mod_energy_rec,
    &player::mod_shield, &player::mod_shield_rec, &player::mod_rpm, &player::mod_accr,
    &player::mod_reload, &player::mod_hp_rec, &player::mod_rage_cd};
// Codes 6 to 8 are shares in percent.
constexpr std::array<double, shared::module_special::count + 1> module_scale = {0, 1, 1, 1, 1, 1, 0.01, 0.01, 0.01, 1, 1};

}  // namespace

void main::on_create() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();

    w.set_circle_segments(64);
    w.create<obj_mis_start_text>(360, 360);
    shared::play_sound(w, snd::snd_s_start);
    {
        const auto save = shared::SaveFile::open(w);
        if (save.get(shared::key::sound) == 0) w.audio().set_master_gain(0);
        if (save.get(shared::key::music) == 1) {
            g.music = w.audio().play(snd::snd_music, shared::sound_priority, true);
            w.audio().set_gain(g.music, 0.2);
        }
    }
    // Emptied before create_mode, which adds the castle to the living in a siege.
    lst_cre_alive.clear();
    lst_cre_dead.clear();
    set_timer(0, autosave_first);
    wep = {0, 0, 0};
    g.gold_score = g.xp_score = 0;
    g.creep_kill = 0;
    g.vic_cur = 0;
    // The lamps must exist before build_loadout, which lights the one of the selected weapon
    // through wep_lamp.
    for (int j = 0; j < 3; ++j) {
        auto& lamp = w.create<obj_wep_lamp>(126 + 180 * j, 1210);
        lamp.no = j;
        wep_lamp[static_cast<std::size_t>(j)] = lamp.id();
    }
    // Sets `chapter`, which the backdrop and create_mode read, and the record numbers that the
    // read functions below use.
    read_tmp();
    w.set_background(w.assets().sprite_by_name("bg" + std::to_string(shared::mission_backdrop(chapter))));
    create_mode();
    w.create<spawner>(0, 0);
    read_ammunition();

    // Without a player the mission still has its mode, spawner and reserves, but no weapons and no
    // wheels.
    player* p = w.find<player>();
    if (!p) return;
    read_grenade(*p);
    read_skills(*p);
    read_module(*p);
    read_armour(*p);
    build_loadout(*this, *p);
}

void main::read_tmp() {
    const shared::HandOver h = shared::read_hand_over(world());
    tmp_mod = h.mod;
    tmp_arm = h.arm;
    tmp_gre = h.gre;
    chapter = h.chp;
}

// Leaves the id of the mode object in `gm`. Modes 1 to 3 also get the centre frame; any other
// value falls to the boss mode, which has none.
void main::create_mode() {
    platform::World& w = world();
    switch (shared::mission_mode(chapter)) {
        case 1:
            gm = w.create<game_mode1>(0, 0).id();
            w.create<hud_ust_orta>(318, 0);
            break;
        case 2: {
            auto& mode = w.create<game_mode2>(0, 0);
            gm = mode.id();
            // The castle is reached in two ways: the mode keeps its id in `castle`, and the list
            // of the living holds it along with the other creatures.
            auto& castle = w.create<enemies::cre_castle>(360, 0);
            mode.castle = castle.id();
            platform::list_add(lst_cre_alive, castle.id());
            w.create<hud_ust_orta>(318, 11);
            break;
        }
        case 3:
            gm = w.create<game_mode3>(0, 0).id();
            w.create<hud_ust_orta>(318, 0);
            break;
        default:
            gm = w.create<game_mode4>(0, 0).id();
            break;
    }
}

// Runs before build_loadout, which takes the first magazines out of these reserves. The capacity
// follows from the saved ammunition level of each type.
void main::read_ammunition() {
    const auto save = shared::SaveFile::open(world());
    for (int t = 0; t < shared::ammo_type::kinds; ++t) {
        const auto i = static_cast<std::size_t>(t);
        ammo_max[i] = shared::ammo_type::capacity(t, save.get(shared::ammo_level_key(t)));
        ammo[i] = save.get(shared::ammo_carried_key(t));
    }
    // The grenade count also goes to the player's own field.
    if (player* p = world().find<player>()) p->grenade = save.get(shared::ammo_carried_key(shared::ammo_type::grenades));
}

// Damage grows by a tenth of the record's value with each level: 50 at level 2 becomes 60. Without
// a launcher in the room only the class is taken over.
void main::read_grenade(player& p) {
    const shared::GrenadeRecord r = shared::SaveFile::open(world()).grenade(shared::gre_section(tmp_gre));
    p.grenade_class = r.cls;
    if (auto* launcher = world().find<wep_grenade_launcher>()) {
        static constexpr std::array<double, 4> level_factor = {1, 1.1, 1.2, 1.3};
        launcher->grenade_radius = r.radius;
        launcher->grenade_dmg = r.dmg * level_factor[static_cast<std::size_t>(r.lvl)];
        launcher->grenade_class_mod = r.class_mod;
    }
}

// Most bonuses are shares, so level 4 of a 0.05 skill gives 0.2. The exceptions are bonus_rage,
// the bare level that read_armour compares with rage_steps; bonus_energy, in points; and
// bonus_reinf_cd, which the reinforcement dial doubles into seconds.
void main::read_skills(player& p) {
    const auto save = shared::SaveFile::open(world());
    auto level = [&](int skill) { return save.get(shared::skill_level_key(skill)); };
    p.bonus_hp = 0.05 * level(shared::skill_id::health_boost);
    p.bonus_dam = 0.05 * level(shared::skill_id::damage_boost);
    p.bonus_energy_ratio = 0.05 * level(shared::skill_id::energy_boost);
    p.bonus_rpm = 0.05 * level(shared::skill_id::rpm_boost);
    p.bonus_rage = level(shared::skill_id::skill_boost);
    p.bonus_reinf_cd = 0.5 * level(shared::skill_id::reinforcement_cooldown);
    p.bonus_reinf = 0.1 * level(shared::skill_id::reinforcement_amount);
    p.bonus_energy = 10 * level(shared::skill_id::energy_pack);
}

void main::read_module(player& p) {
    const shared::ChipRecord chip = shared::SaveFile::open(world()).chip(shared::chip_section(tmp_mod));
    p.mod_class = chip.cls;
    // Stored in percent and kept as a share: 15 becomes 0.15, which build_loadout adds to the
    // damage of weapons of this class.
    p.mod_class_mod = chip.class_mod / 100;
}

// Works out the player's final limits from the armour, the skills and the module, so read_skills
// must have run. It also sets the module specials that build_loadout divides by.
void main::read_armour(player& p) {
    const auto save = shared::SaveFile::open(world());
    const shared::ArmorRecord armour = save.armor(shared::armor_section(tmp_arm));
    p.armor_hp = armour.hp;
    p.armor_energy = armour.energy;
    p.armor_energy_reg = armour.energy_reg;
    p.armor_shield = armour.shield;
    p.armor_shield_reg = armour.shield_reg;
    p.shen = armour.shen;
    // Only the rage cooldown takes its strength from the record; the other specials have fixed
    // values.
    switch (armour.spc1) {
        case shared::armor_special::rage_cooldown: p.armor_rage_cd = armour.spc1_mod / 100; break;
        case shared::armor_special::health_regen: p.hp_1_reg = 0.01; break;
        case shared::armor_special::extra_bounty: p.extra_bounty = 0.1; break;
        case shared::armor_special::extra_xp: p.extra_xp = 0.1; break;
        case shared::armor_special::slow_all: p.slow_all = 0.05; break;
        case shared::armor_special::fast_projectiles: p.fast_proj = 1.1; break;
        case shared::armor_special::damage_reduction: p.dmr = 0.1; break;
        default: break;
    }
    const int lvl = armour.lvl;
    // Levels add up: level 1 raises health, level 2 shield as well, and level 3 energy too.
    const double health_level = lvl >= 1 ? 0.2 : 0, shield_level = lvl >= 2 ? 0.2 : 0, energy_level = lvl >= 3 ? 0.2 : 0;

    // Skill and level shares are summed before the multiplication, then the fraction is dropped:
    // 105 health with a skill share of 0.25 at level 1 gives 105 × 1.45 = 152.25, so 152.
    p.hp_max = shared::floor_exact(p.armor_hp * (1 + p.bonus_hp + health_level));
    p.shield_max = shared::floor_exact(p.armor_shield * (1 + shield_level));
    p.energy_max = shared::floor_exact((p.armor_energy + p.bonus_energy) * (1 + energy_level + p.bonus_energy_ratio));

    // Module specials, codes in order; a later slot with the same code overwrites an earlier one.
    const shared::ChipRecord chip = save.chip(shared::chip_section(tmp_mod));
    // Starts at 1 because entry 0 of module_fields is null; a slot holding 0 is therefore ignored.
    // Code 7 with a value of 15 stores 0.15 in mod_accr.
    for (int code = 1; code <= shared::module_special::count; ++code)
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (chip.spc[slot] == code)
                p.*module_fields[static_cast<std::size_t>(code)] =
                    chip.spc_mod[slot] * module_scale[static_cast<std::size_t>(code)];

    // Module points come after the multiplication, so no skill or level enlarges them. Each pool
    // is then filled to its final maximum, which is why the current values are set after these
    // additions.
    p.hp_max += p.mod_hp;
    p.hp = p.hp_max;
    p.shield_max += p.mod_shield;
    p.shield = p.shield_max;
    p.shield_rec = p.armor_shield_reg + p.mod_shield_rec;
    p.energy_max += p.mod_energy;
    p.energy = p.energy_max;
    p.energy_rec = p.armor_energy_reg + p.mod_energy_rec;

    // In frames, with the percentage taken off first and the fixed steps after it: a module value
    // of 10 gives 3240, and a skill of 5, with its three cooldown steps, brings it down to 3060.
    p.rage_cd = 3600 * (1 - p.mod_rage_cd / 100);
    for (const RageStep& step : rage_steps) {
        if (p.bonus_rage < step.level) break;
        switch (step.effect) {
            case RageEffect::cooldown: p.rage_cd -= 60; break;
            case RageEffect::heal: p.rage_heal = 1; break;
            case RageEffect::duration: p.rage_dur += 60; break;
            case RageEffect::reload: p.rage_reload_max += 0.1; break;
            case RageEffect::rpm: p.rage_rpm_max += 0.1; break;
        }
    }
    // Copied only once the steps have settled the cooldown.
    p.rage_counter = p.rage_cd;
}

// Takes positions 0 to 2. An empty position yields null, so callers must test the result.
weapon* main::weapon_at(int j) const { return world().get<weapon>(wep[static_cast<std::size_t>(j)]); }

// Reserve plus the rounds in each magazine of this type, since build_loadout moved those out of
// the reserve. With 90 in reserve and magazines of 12 and 20 the sum is 122, and a capacity of 120
// holds it to 120. Leaving the magazines out would lose their rounds at every mission start.
double carried_ammunition(const main& m, int type) {
    double carried = m.ammo[static_cast<std::size_t>(type)];
    for (int j = 0; j < 3; ++j)
        if (const weapon* w = m.weapon_at(j); w && w->ammo_type == type) carried += std::max(0.0, w->mg);
    return std::max(0.0, std::min(carried, m.ammo_max[static_cast<std::size_t>(type)]));
}

// Writes only the types the loadout uses; the saved counts of the others stay untouched.
void main::save_ammunition() const {
    std::array<bool, shared::ammo_type::kinds> written{};
    auto save = shared::SaveFile::open(world());
    for (int j = 0; j < 3; ++j) {
        const weapon* w = weapon_at(j);
        if (!w || w->ammo_type < 0 || w->ammo_type >= shared::ammo_type::kinds) continue;
        const int t = static_cast<int>(w->ammo_type);
        // Two weapons may share a type, and carried_ammunition already counts both magazines, so
        // one write per type is enough.
        if (written[static_cast<std::size_t>(t)]) continue;
        written[static_cast<std::size_t>(t)] = true;
        save.set(shared::ammo_carried_key(t), carried_ammunition(*this, t));
    }
    // Committed once, after all types are set.
    save.commit(world(), shared::Failure::retry);
}

void main::on_timer(int n) {
    if (n != 0) return;
    save_ammunition();
    // Set again after each save, so that the first delay of autosave_first is followed by a steady
    // period.
    set_timer(0, autosave_period);
}

void main::on_room_end() { world().free_textures(); }

void main::dump_fields(platform::FieldSink& out) const {
    out.field("chapter", chapter);
    out.field("lst_cre_alive", lst_cre_alive);
    out.field("lst_cre_dead", lst_cre_dead);
    out.field("wep", wep);
    out.field("wep_lamp", wep_lamp);
    out.field("ammo", ammo);
    out.field("ammo_max", ammo_max);
    out.field("gm", gm);
    out.field("tmp_mod", tmp_mod);
    out.field("tmp_arm", tmp_arm);
    out.field("tmp_gre", tmp_gre);
}

}  // namespace mission
