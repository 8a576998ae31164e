// The rows of the ten bosses: fixed numbers, the same in every mission, no rarity. The queen
// and the necromancer count `spc_time` for their own abilities; no boss shows a charge bar.
#include "assets/assets.h"
#include "enemies/bosses.h"
#include "enemies/registry.h"

namespace enemies {

namespace {

// What every boss shares: no level, no rarity, the walk that an aura speeds up.
constexpr CreatureStats fixed(CreatureStats s) {
    // With this off, cr_par::on_create sets level 0 instead of half the chapter, so strength_of
    // returns the row's base numbers in any mission.
    s.levelled = false;
    // Level 0 already cancels these gains; zeroing them keeps hp, damage, xp and gold flat for any
    // level handed to strength_of.
    s.hp_per_level = s.dmg_per_level = s.xp_per_level = s.gold_per_level = 0;
    // walk_speed applies spd_bonus only to kinds with this flag, and only while they are not
    // slowed: boss_birdie's 35 gives 35 / 30, about 1.17 px a step, times the bonus.
    s.aura_walk = true;
    // on_create then skips roll_rarity and leaves rare at 0, so making a boss takes no rarity draw
    // from the random sequence and its bar has the colour of rarities[0].
    s.rolls_rarity = false;
    return s;
}

// The attack numbers are frames counted from the attack's start and need dmg_point < aac < at_spd,
// because boss::hit_frame arms its timers with the differences. For boss_birdie the hit comes at
// 30; timer 4 then gets 58 - 30 = 28 and brings the stand pose at 58, timer 3 gets 260 - 30 = 230
// and frees the next attack at 260. clamp_to_field holds y at 1031 - range, so a range of 80 stops
// it at 951. fade_step divides by dac, so it must not be 0.
constexpr EnemyKind boss_rows[] = {
    {1, "boss_birdie", make<boss_birdie>,
     fixed({.type = 101, .hp_base = 1400, .dmg_base = 30, .xp_base = 100, .gold_base = 200, .range = 80, .spd = 35,
            .at_spd = 260, .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 60, .im_spd = 0.4, .shdx = 1.6,
            .shdy = 1.3, .scale = 2}),
     four(spr::spr_birdie_walk, spr::spr_birdie_at, spr::spr_birdie_stand, spr::spr_birdie_death)},
    {2, "boss_swarm", make<boss_swarm>,
     fixed({.type = 102, .hp_base = 600, .dmg_base = 24, .xp_base = 35, .gold_base = 60, .range = 50, .spd = 35,
            .at_spd = 250, .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 60, .im_spd = 1, .shdx = 1.2,
            .shdy = 1.2, .scale = 1.4}),
     four(spr::spr_swarm_walk, spr::spr_swarm_at, spr::spr_swarm_walk, spr::spr_swarm_death)},
    // Its numbers while it charges; the first landed hit brings it down to the plain boss.
    {3, "boss_bully", make<boss_bully>,
     fixed({.type = 20, .hp_base = 5500, .dmg_base = 110, .xp_base = 300, .gold_base = 800, .range = 50,
            .spd = 110, .at_spd = 250, .dmg_point = 20, .aac = 39, .dmg_ofset = 15, .dac = 50, .im_spd = 1,
            .shdx = 1.4, .shdy = 2, .d_ofsy = -35, .scale = 4}),
     four(spr::spr_bully_walk, spr::spr_bully_at, spr::spr_bully_stand, spr::spr_bully_death)},
    {4, "boss_drakon", make<boss_drakon>,
     fixed({.type = 104, .hp_base = 10500, .dmg_base = 60, .xp_base = 500, .gold_base = 1000, .range = 50,
            .spd = 40, .at_spd = 240, .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 60, .im_spd = 1,
            .shdx = 2.5, .shdy = 1.5, .im_blind = 1, .im_ignite = 1, .scale = 4}),
     four(spr::spr_drakon_walk, spr::spr_drakon_at, spr::spr_drakon_stand, spr::spr_drakon_death)},
    {5, "boss_queen", make<boss_queen>,
     fixed({.type = 101, .hp_base = 15000, .dmg_base = 60, .xp_base = 600, .gold_base = 1400, .range = 250,
            .spd = 35, .at_spd = 250, .dmg_point = 30, .aac = 41, .dmg_ofset = 15, .dac = 60, .im_spd = 0.5,
            .spc_time = 145, .shdx = 2.5, .shdy = 3.5, .d_ofsx = 15, .d_ofsy = 70, .scale = 4}),
     four(spr::spr_queen_walk, spr::spr_queen_at, spr::spr_queen_stand, spr::spr_queen_death)},
    {6, "boss_mutant", make<boss_mutant>,
     fixed({.type = 101, .hp_base = 22000, .dmg_base = 50, .xp_base = 700, .gold_base = 1500, .range = 150,
            .spd = 40, .at_spd = 215, .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 60, .im_spd = 1,
            .shdx = 1.7, .shdy = 2, .d_ofsy = 20, .scale = 4}),
     four(spr::spr_mutant_walk, spr::spr_mutant_at, spr::spr_mutant_stand, spr::spr_mutant_death)},
    {7, "boss_leech", make<boss_leech>,
     fixed({.type = 104, .hp_base = 26000, .dmg_base = 55, .xp_base = 800, .gold_base = 1700, .range = 135,
            .spd = 40, .at_spd = 240, .dmg_point = 20, .aac = 46, .dmg_ofset = 100, .dac = 63, .im_spd = 1,
            .shdx = 1.8, .shdy = 1.7, .d_ofsy = 60, .scale = 4}),
     four(spr::spr_leech_walk, spr::spr_leech_at, spr::spr_leech_stand, spr::spr_leech_death)},
    {8, "boss_wyvern", make<boss_wyvern>,
     fixed({.type = 101, .hp_base = 29500, .dmg_base = 85, .xp_base = 800, .gold_base = 1800, .range = 450,
            .spd = 40, .at_spd = 200, .dmg_point = 30, .aac = 58, .dmg_ofset = 80, .dac = 60, .im_spd = 1,
            .shdx = 1.7, .shdy = 2.5, .d_ofsy = -10, .scale = 4}),
     four(spr::spr_wyvern_walk, spr::spr_wyvern_at, spr::spr_wyvern_stand, spr::spr_wyvern_death), {spr::spr_wyvern_shot}},
    {9, "boss_necromancer", make<boss_necromancer>,
     fixed({.type = 104, .hp_base = 34000, .dmg_base = 80, .xp_base = 900, .gold_base = 1900, .range = 170,
            .spd = 40, .at_spd = 240, .dmg_point = 30, .aac = 58, .dmg_ofset = 140, .dac = 80, .im_spd = 1,
            .spc_time = 480, .shdx = 3, .shdy = 1.6, .scale = 4}),
     four(spr::spr_necromancer_walk, spr::spr_necromancer_at, spr::spr_necromancer_stand,
          spr::spr_necromancer_death)},
    {10, "boss_devourer", make<boss_devourer>,
     fixed({.type = 110, .hp_base = 45000, .dmg_base = 60, .xp_base = 1000, .gold_base = 2000, .range = 200,
            .spd = 50, .at_spd = 90, .dmg_point = 15, .aac = 60, .dmg_ofset = 150, .dac = 60, .im_spd = 1,
            .shdx = 2, .shdy = 2.6, .d_ofsy = 55, .im_blind = 1, .im_ignite = 1, .scale = 4}),
     four(spr::spr_devourer_walk, spr::spr_devourer_at, spr::spr_devourer_stand, spr::spr_devourer_death)},
};
// Adding, dropping or moving a row without renumbering stops the build, and the size test means
// that an eleventh boss needs this line changed too.
static_assert(detail::numbered_in_order(boss_rows, 1) && std::size(boss_rows) == 10,
              "the boss_index runs 1..10, each once");

}  // namespace

// The rows have static storage, so the span and pointers into it stay valid for the whole run.
std::span<const EnemyKind> boss_kinds() { return boss_rows; }

}  // namespace enemies
