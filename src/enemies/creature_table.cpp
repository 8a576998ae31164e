// The rows of the creature kinds, the castle and the egg: per-level values before rarity,
// then timing and looks. The beholder's beam replaces its attack cycle, so its cycle columns
// are never used; its damage is dealt per frame.
#include "assets/assets.h"
#include "enemies/castle_egg.h"
#include "enemies/kinds.h"
#include "enemies/kinds_far.h"
#include "enemies/kinds_near.h"
#include "enemies/registry.h"
#include "shared/values.h"

namespace enemies {

namespace {

namespace ct = shared::creature_type;

// Every kind but the bug: the other rarity factors, and the walking motion set at the birth
// end and the throw end.
constexpr CreatureStats later(CreatureStats s) {
    // Every row passed through here gets these three fields overwritten, so a fast_factor,
    // champion_factor or moves_on_wake written inside a later({...}) row is silently lost. A kind
    // that needs its own factors must stay outside the wrapper, as the bug does with 2 and 1.5.
    s.fast_factor = 1.7;
    // 1.7 and 1.4 equal the defaults in CreatureStats, and setting them again keeps these rows the
    // same if the defaults change. The castle and the egg do not pass through here and do take the
    // defaults.
    s.champion_factor = 1.4;
    // This is the one assignment of the three that changes a default. The bug, the castle and the
    // egg keep false; for the last two spd is 0, so there is no walking motion to set.
    s.moves_on_wake = true;
    // The row came in by value, so the changed copy is what lands in the table. The function has
    // to stay constexpr, because creature_rows is a constant and is checked by static_assert
    // below.
    return s;
}

// Each row holds number, object name, factory, stats, the four pictures, then optional extra
// pictures and a summoned kind. The four pictures go walk, attack, stand, death, and swapping two
// still compiles; the exploder reuses its attack picture for standing, the ooze its walking one.
// Designated fields must follow the declaration order of CreatureStats, and an omitted one takes
// its default: the beholder's at_spd, dmg_point and aac are 120, 30 and 60. Its dmg_base of 25
// with dmg_div 60 is about 0.42 a frame. Every row keeps dmg_point below aac and aac below at_spd,
// at its tightest 55, 58, 120 for the bonerod.
constexpr EnemyKind creature_rows[] = {
    {1, "cre_bug", make<cre_bug>,
     {.type = ct::bug, .hp_base = 80, .hp_per_level = 18, .dmg_base = 10, .dmg_per_level = 1, .xp_base = 15,
      .xp_per_level = 1, .gold_base = 20, .gold_per_level = 1, .range = 50, .spd = 40, .fast_factor = 2,
      .champion_factor = 1.5, .aura_walk = true, .at_spd = 120, .dmg_point = 30, .aac = 60, .dmg_ofset = 15,
      .dac = 178, .im_spd = 1.5, .walk_anim = 1.5},
     four(spr::spr_bug_walk, spr::spr_bug_at, spr::spr_bug_stand, spr::spr_bug_death)},
    {2, "cre_exploder", make<cre_exploder>,
     later({.type = ct::exploder, .hp_base = 110, .hp_per_level = 24, .dmg_base = 30, .dmg_per_level = 4,
            .xp_base = 20, .xp_per_level = 2, .gold_base = 30, .gold_per_level = 2, .range = 50, .spd = 50,
            .at_spd = 90, .dmg_point = 30, .aac = 40, .dmg_ofset = 15, .dac = 90, .im_spd = 1.5, .walk_anim = 1.5,
            .shdx = 0.7, .shdy = 0.5}),
     four(spr::spr_exploder_walk, spr::spr_exploder_at, spr::spr_exploder_at, spr::spr_exploder_death), {spr::spr_exploder_blast}},
    {3, "cre_ooze", make<cre_ooze>,
     later({.type = ct::ooze, .hp_base = 80, .hp_per_level = 17, .dmg_base = 15, .dmg_per_level = 1, .xp_base = 25,
            .xp_per_level = 3, .gold_base = 25, .gold_per_level = 2, .range = 250, .spd = 30, .at_spd = 120,
            .dmg_point = 40, .aac = 56, .dmg_ofset = 20, .dac = 70, .im_spd = 1.5, .walk_anim = 1.5,
            .charges = true, .spc_time = 180, .shdx = 1, .shdy = 0.6}),
     four(spr::spr_ooze_walk, spr::spr_ooze_at, spr::spr_ooze_walk, spr::spr_ooze_death), {spr::spr_ooze_spit, spr::spr_ooze_splash}},
    {4, "cre_beast", make<cre_beast>,
     later({.type = ct::beast, .hp_base = 150, .hp_per_level = 30, .dmg_base = 20, .dmg_per_level = 2,
            .xp_base = 25, .xp_per_level = 2, .gold_base = 25, .gold_per_level = 2, .range = 40, .spd = 40,
            .at_spd = 90, .dmg_point = 20, .aac = 41, .dmg_ofset = -5, .dac = 50, .im_spd = 0.6, .walk_anim = 0.6,
            .shdx = 1.1, .shdy = 0.9, .d_ofsy = -10, .im_blind = 1}),
     four(spr::spr_beast_walk, spr::spr_beast_at, spr::spr_beast_stand, spr::spr_beast_death)},
    {5, "cre_mechflyer", make<cre_mechflyer>,
     later({.type = ct::mechflyer, .hp_base = 140, .hp_per_level = 28, .dmg_base = 20, .dmg_per_level = 2,
            .xp_base = 30, .xp_per_level = 3, .gold_base = 40, .gold_per_level = 3, .range = 200, .spd = 40,
            .at_spd = 120, .dmg_point = 35, .aac = 49, .dmg_ofset = 45, .dac = 50, .im_spd = 1, .walk_anim = 1.5,
            .charges = true, .spc_time = 180, .shdx = 0.8, .shdy = 1.5, .d_ofsx = 5, .d_ofsy = 15}),
     four(spr::spr_mechflyer_walk, spr::spr_mechflyer_at, spr::spr_mechflyer_stand, spr::spr_mechflyer_death),
     {spr::spr_machflyer_beam, spr::spr_blink}},
    {6, "cre_lobster", make<cre_lobster>,
     later({.type = ct::lobster, .hp_base = 200, .hp_per_level = 50, .dmg_base = 15, .dmg_per_level = 1,
            .dmr_base = 5, .dmr_per_level = 1, .xp_base = 45, .xp_per_level = 4, .gold_base = 45,
            .gold_per_level = 5, .range = 40, .spd = 20, .at_spd = 140, .dmg_point = 30, .aac = 58, .dmg_ofset = 10,
            .dac = 60, .im_spd = 1, .walk_anim = 1.5}),
     four(spr::spr_lobster_walk, spr::spr_lobster_at, spr::spr_lobster_stand, spr::spr_lobster_death)},
    {7, "cre_horny", make<cre_horny>,
     later({.type = ct::horny, .hp_base = 150, .hp_per_level = 30, .dmg_base = 20, .dmg_per_level = 2,
            .xp_base = 26, .xp_per_level = 2, .gold_base = 30, .gold_per_level = 2, .range = 50, .spd = 50,
            .at_spd = 90, .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 70, .im_spd = 1.5, .walk_anim = 1.5,
            .shdx = 1.1, .shdy = 1.2, .d_ofsy = -10}),
     four(spr::spr_horny_walk, spr::spr_horny_at, spr::spr_horny_stand, spr::spr_horny_death)},
    {8, "cre_catapult", make<cre_catapult>,
     later({.type = ct::catapult, .hp_base = 110, .hp_per_level = 22, .dmg_base = 35, .dmg_per_level = 3,
            .xp_base = 25, .xp_per_level = 3, .gold_base = 30, .gold_per_level = 3, .range = 650, .spd = 30,
            .at_spd = 300, .dmg_point = 15, .aac = 117, .dmg_ofset = 50, .dac = 60, .im_spd = 1, .walk_anim = 1,
            .shdx = 1.1, .shdy = 1.6, .d_ofsy = 40}),
     four(spr::spr_catapult_walk, spr::spr_catapult_at, spr::spr_catapult_stand, spr::spr_catapult_death),
     {spr::spr_catapult_stone, spr::spr_catapult_splash}},
    // Its charge counts toward its summons (its own charge step).
    {9, "cre_bugger", make<cre_bugger>,
     later({.type = ct::bugger, .hp_base = 180, .hp_per_level = 35, .dmg_base = 20, .dmg_per_level = 2,
            .xp_base = 30, .xp_per_level = 3, .gold_base = 35, .gold_per_level = 3, .range = 40, .spd = 40,
            .at_spd = 120, .dmg_point = 35, .aac = 49, .dmg_ofset = 10, .dac = 45, .im_spd = 1, .walk_anim = 1.5,
            .charges = true, .spc_time = 420, .shdx = 0.9, .shdy = 0.7}),
     four(spr::spr_bugger_walk, spr::spr_bugger_at, spr::spr_bugger_stand, spr::spr_bugger_death), {}, 15},
    {10, "cre_defiler", make<cre_defiler>,
     later({.type = ct::defiler, .hp_base = 300, .hp_per_level = 50, .dmg_base = 40, .dmg_per_level = 4,
            .xp_base = 45, .xp_per_level = 4, .gold_base = 55, .gold_per_level = 5, .range = 100, .spd = 35,
            .at_spd = 110, .dmg_point = 50, .aac = 88, .dmg_ofset = 65, .dac = 60, .im_spd = 1, .walk_anim = 1.5,
            .shdx = 1.1, .shdy = 1.1, .d_ofsy = 25}),
     four(spr::spr_defiler_walk, spr::spr_defiler_at, spr::spr_defiler_stand, spr::spr_defiler_death), {spr::spr_defiler_aura}},
    {11, "cre_bonerod", make<cre_bonerod>,
     later({.type = ct::bonerod, .hp_base = 260, .hp_per_level = 48, .dmg_base = 35, .dmg_per_level = 3,
            .xp_base = 40, .xp_per_level = 4, .gold_base = 40, .gold_per_level = 4, .range = 50, .spd = 40,
            .aura_walk = true, .at_spd = 120, .dmg_point = 55, .aac = 58, .dmg_ofset = 25, .dac = 60, .im_spd = 1,
            .walk_anim = 1.5, .charges = true, .spc_time = 245, .shdx = 0.8, .shdy = 1, .d_ofsy = 5}),
     four(spr::spr_bonerod_walk, spr::spr_bonerod_at, spr::spr_bonerod_stand, spr::spr_bonerod_death)},
    {12, "cre_beholder", make<cre_beholder>,
     later({.type = ct::beholder, .hp_base = 230, .hp_per_level = 45, .dmg_base = 25, .dmg_per_level = 2,
            .dmg_div = 60, .xp_base = 40, .xp_per_level = 4, .gold_base = 45, .gold_per_level = 4, .range = 400,
            .spd = 40, .aura_walk = true, .dmg_ofset = 0, .dac = 61, .im_spd = 1, .walk_anim = 1.5, .shdx = 1,
            .shdy = 0.8, .d_ofsx = 10, .d_ofsy = -15}),
     four(spr::spr_beholder_walk, spr::spr_beholder_at, spr::spr_beholder_stand, spr::spr_beholder_death),
     {spr::spr_beholder_beam}},
    {13, "cre_slither", make<cre_slither>,
     later({.type = ct::slither, .hp_base = 300, .hp_per_level = 60, .dmg_base = 35, .dmg_per_level = 3,
            .xp_base = 40, .xp_per_level = 4, .gold_base = 45, .gold_per_level = 4, .range = 70, .spd = 55,
            .at_spd = 90, .dmg_point = 40, .aac = 58, .dmg_ofset = 35, .dac = 60, .im_spd = 1, .walk_anim = 1.5,
            .shdx = 0.8, .shdy = 1.1}),
     four(spr::spr_slither_walk, spr::spr_slither_at, spr::spr_slither_stand, spr::spr_slither_death), {spr::spr_slither_aura}},
    {14, "cre_spider", make<cre_spider>,
     later({.type = ct::spider, .hp_base = 250, .hp_per_level = 50, .dmg_base = 50, .dmg_per_level = 5,
            .xp_base = 60, .xp_per_level = 6, .gold_base = 60, .gold_per_level = 6, .range = 400, .spd = 35,
            .at_spd = 165, .dmg_point = 30, .aac = 58, .dmg_ofset = 35, .dac = 68, .im_spd = 1, .walk_anim = 1,
            .shdx = 1, .shdy = 0.8, .d_ofsy = 20}),
     four(spr::spr_spider_walk, spr::spr_spider_at, spr::spr_spider_stand, spr::spr_spider_death), {spr::spr_spider_shot}},
    {15, "cre_ant", make<cre_ant>,
     later({.type = ct::ant, .hp_base = 80, .hp_per_level = 15, .dmg_base = 8, .dmg_per_level = 1, .xp_base = 15,
            .xp_per_level = 1, .gold_base = 15, .gold_per_level = 1, .range = 50, .spd = 40, .at_spd = 120,
            .dmg_point = 30, .aac = 58, .dmg_ofset = 15, .dac = 90, .im_spd = 1, .walk_anim = 1.5, .shdx = 0.8,
            .shdy = 0.7}),
     four(spr::spr_ant_walk, spr::spr_ant_at, spr::spr_ant_stand, spr::spr_ant_death)},
};
// The two halves catch different slips at compile time. The order test stops a row that is
// swapped, repeated or inserted without renumbering, for example kind 5 placed before kind 4. The
// size test stops a row dropped from the end, which would leave 1 to 14 still in good order. A new
// kind therefore goes at the end as number 16, and the 15 here has to change with it. The castle
// and the egg are outside this check, since both carry number 0.
static_assert(detail::numbered_in_order(creature_rows, 1) && std::size(creature_rows) == 15,
              "the spawner's kinds are 1..15, each once");
// The summoned kind is the last value of a row, and the bugger's is the only one given: 15, the
// ant. The empty braces before it stand for the extra pictures and must stay, or the 15 would land
// in the wrong member. Because the check runs over creature_rows alone, a summoned kind has to be
// one of the numbered rows, and renumbering the ant means changing the bugger's row too.
static_assert(detail::summons_known(creature_rows), "a kind summons a kind of the table");

// Neither rolls a rarity nor fades in; both stand where they are made.
constexpr EnemyKind mode_rows[] = {
    {0, "cre_castle", make<cre_castle>,
     {.type = ct::castle, .hp_base = 50, .hp_per_level = 1100, .dmg_base = 15, .dmg_per_level = 4, .dmr_base = 3,
      .dmr_per_level = 3, .xp_base = 150, .xp_per_level = 100, .gold_base = 150, .gold_per_level = 100,
      .range = 1100, .spd = 0, .at_spd = 800, .dmg_point = 50, .aac = 60, .dmg_ofset = 100, .dac = 60,
      .im_spd = 0.2, .walk_anim = 0.2, .d_ofsx = -10, .d_ofsy = 20, .scale = 4, .angle = 0, .rolls_rarity = false,
      .born_alive = true},
     four(spr::spr_castle, spr::spr_castle, spr::spr_castle, spr::spr_castle)},
    // The charge bar shows how near the hatch is.
    {0, "cre_egg", make<cre_egg>,
     {.type = ct::egg, .hp_base = 120, .hp_per_level = 26, .dmg_base = 0, .dmg_per_level = 0, .dmr_base = 3,
      .dmr_per_level = 3, .xp_base = 20, .xp_per_level = 2, .gold_base = 20, .gold_per_level = 2, .range = 1100,
      .spd = 0, .dac = 60, .im_spd = 0.2, .walk_anim = 0.2, .charges = true, .shdx = 1, .shdy = 0.6, .d_ofsx = -5,
      .d_ofsy = 5, .scale = 1, .angle = 0, .rolls_rarity = false, .born_alive = true},
     four(spr::spr_egg, spr::spr_egg, spr::spr_egg, spr::spr_egg_death)},
};

}  // namespace

// The rows are numbered from 1 and the span from 0, so kind n sits at index n - 1: the bug at 0,
// the ant at 14. The table has static storage, so the span and pointers to its rows stay valid for
// the whole run. Enemies rely on that, as each keeps a pointer to its stats and not a copy.
std::span<const EnemyKind> creature_kinds() { return creature_rows; }
// These rows stay apart from the numbered kinds because both have number 0, so only their type or
// name tells them apart and an index here means nothing as a kind number. Both have range 1100,
// which puts attack_line() at 1030 - 1100 = -70: an enemy standing anywhere from y = 0 down is
// already past it. With spd 0 that matters, since neither could walk to a lower line.
std::span<const EnemyKind> mode_enemies() { return mode_rows; }

}  // namespace enemies
