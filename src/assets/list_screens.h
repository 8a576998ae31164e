#pragma once
// Banners, the revive prompt, pause and the post-game tally: names in table order
// (screen_assets.cpp holds the rows).

#define LH_SPRITES_SCREENS(X)                                                                  \
    X(spr_mis_start_text) X(spr_vict_text) X(spr_defeat_text)                                  \
    X(spr_stimpack_panel) X(spr_stimpack_use) X(spr_stimpack_decline) X(spr_stimpack_icon)     \
    X(spr_pause_cover) X(spr_opt_snd_on) X(spr_opt_snd_off) X(spr_opt_music_on) X(spr_opt_music_off) \
    X(spr_pgs_vic) X(spr_pgs_defeat) X(spr_pgs_panel) X(spr_pgs_but) X(spr_pgs_but_glow)

#define LH_SOUNDS_SCREENS(X) \
    X(snd_s_mis_success) X(snd_s_mis_fail) X(snd_defeat) X(snd_click) X(snd_swich) X(snd_lvlup)
