#pragma once
// The enemies' assets: names in table order (enemy_assets.cpp holds the rows).

#define LH_SPRITES_ENEMIES(X)                                                                \
    X(spr_bug_walk) X(spr_bug_at) X(spr_bug_stand) X(spr_bug_death)                          \
    X(sprite116) X(sprite171)                                                                \
    X(spr_revive) X(spr_bug_shd) X(spr_castle_shd) X(spr_melee_at) X(spr_machflyer_beam)     \
    X(spr_exploder_blast) X(spr_blink) X(spr_defiler_aura) X(spr_slither_aura)               \
    X(spr_beholder_beam) X(spr_bonerod_flash)

#define LH_SOUNDS_ENEMIES(X) X(snd_bug_at2)
