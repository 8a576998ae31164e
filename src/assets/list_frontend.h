#pragma once
// The title screen and the tab bar: names in table order (frontend_assets.cpp holds the rows).

#define LH_SPRITES_FRONTEND(X)                                                              \
    X(spr_play) X(spr_play_pressed) X(spr_exit) X(spr_exit_pressed) X(spr_title_deco)      \
    X(spr_monitor) X(spr_load) X(spr_star) X(spr_planet)                                   \
    X(spr_tab1) X(spr_tab2) X(spr_tab3) X(spr_tab4) X(spr_tab5) X(spr_loadout_but) X(spr_loadout_glow)

#define LH_SOUNDS_FRONTEND(X) X(snd_main_menu) X(snd_shop_main)

#define LH_PATHS_FRONTEND(X) X(path_title)
