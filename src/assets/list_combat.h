/*
 * Feeds the names of combat sprites, sounds and paths to whatever X the caller passes, one use of
 * X for each name. The same list can therefore yield an array of strings for an order check or
 * another form. A name inserted here needs its row inserted at the same place in the table.
 */
#pragma once
// Projectiles, blasts, hit effects and shot pictures: names in table order (combat_assets.cpp
// holds the rows).

#define LH_SPRITES_COMBAT(X)                                                                        \
    X(spr_prj_pistol) X(spr_prj_blaster) X(spr_prj_shotgun) X(spr_sniper_bullet)                    \
    X(spr_pistol_trail) X(spr_shotgun_trail) X(spr_blaster_trail) X(spr_hit)                        \
    X(spr_bloodsp1) X(spr_bloodsp2) X(spr_stun) X(spr_blind) X(spr_slow)                            \
    X(spr_rocket) X(spr_rocket_trail) X(spr_rocket_exp)                                             \
    X(spr_gre_exp2) X(spr_gre_exp_stun) X(spr_gre_exp_kb) X(spr_gre_BH2) X(spr_gre_slow2) X(spr_nuke2) \
    X(spr_gre_exp) X(spr_gre_BH) X(spr_nuke) X(spr_gre_glow) X(spr_sh_temp)                           \
    X(spr_prj_laser) X(spr_prj_electro) X(spr_electro_trail) X(spr_electrolute)                    \
    X(spr_prj_rail) X(spr_rail_trail) X(spr_rail_halo) X(spr_rail_halo2) X(spr_rail_line)          \
    X(spr_prj_blade) X(spr_prj_blade_2)

#define LH_SOUNDS_COMBAT(X) \
    X(snd_hit1) X(snd_ooze_gulp) X(snd_rocket_exp) X(snd_BH1) X(snd_BH2) X(snd_freeze1) X(snd_freeze2) X(snd_electrohit2)

// Expands to nothing. C++ has no zero-length arrays, so an array built from this list alone needs
// an extra closing entry.
#define LH_PATHS_COMBAT(X)
