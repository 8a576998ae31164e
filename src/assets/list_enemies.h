/*
 * Hands the enemies' sprite and sound names to a caller's X, with bodies, effects and missiles
 * mixed in one sprite list. Exploder and ooze have no stand picture, while bug, beast, mechflyer,
 * lobster and horny do, so an index can't be worked out from a fixed set size.
 */
#pragma once
// The enemies' assets: names in table order (enemy_assets.cpp holds the rows).

#define LH_SPRITES_ENEMIES(X)                                                                \
    X(spr_bug_walk) X(spr_bug_at) X(spr_bug_stand) X(spr_bug_death)                          \
    X(sprite116) X(sprite171)                                                                \
    X(spr_revive) X(spr_bug_shd) X(spr_castle_shd) X(spr_melee_at) X(spr_machflyer_beam)     \
    X(spr_exploder_blast) X(spr_blink) X(spr_defiler_aura) X(spr_slither_aura)               \
    X(spr_beholder_beam) X(spr_bonerod_flash)                                               \
    X(spr_exploder_walk) X(spr_exploder_at) X(spr_exploder_death)                            \
    X(spr_ooze_walk) X(spr_ooze_at) X(spr_ooze_death)                                        \
    X(spr_beast_walk) X(spr_beast_at) X(spr_beast_stand) X(spr_beast_death)                  \
    X(spr_mechflyer_walk) X(spr_mechflyer_at) X(spr_mechflyer_stand) X(spr_mechflyer_death)  \
    X(spr_lobster_walk) X(spr_lobster_at) X(spr_lobster_stand) X(spr_lobster_death)          \
    X(spr_horny_walk) X(spr_horny_at) X(spr_horny_stand) X(spr_horny_death)                  \
    X(spr_ooze_spit) X(spr_ooze_splash)                                                      \
    X(spr_catapult_stone) X(spr_catapult_splash) X(spr_egg) X(spr_egg_death)

// Only spaces part the uses of X, so an X that makes string literals for an array must add its own
// comma; without it the five neighbouring literals would join into one string.
#define LH_SOUNDS_ENEMIES(X) X(snd_bug_at2) X(snd_exploder) X(snd_mechflyer) X(snd_ooze) X(snd_catapult_exp)
