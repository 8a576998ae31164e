#pragma once
// The grenade shop's and the character screen's pictures: the grenade type, the skill icons,
// the character screen's frame, level bars, info panel, skill-point badge and experience bar.
// Names in table order (character_assets.cpp holds the rows).

#define LH_SPRITES_CHARACTER(X)                                                                   \
    X(spr_gre_icon) X(spr_hud4) X(spr_chr_frame) X(spr_chr_skill) X(spr_chr_sbar) X(spr_hud5)     \
    X(spr_sk_ico) X(spr_xp_fill) X(spr_xp_frame)

#define LH_SOUNDS_CHARACTER(X)
