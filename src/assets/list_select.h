#pragma once
// The loadout and mission select screens and the page unlocks: names in table order
// (select_assets.cpp holds the rows).

#define LH_SPRITES_SELECT(X)                                                                        \
    X(spr_sel_panel1) X(spr_sel_panel) X(spr_sel_grenade)       \
    X(spr_sel_frame) X(spr_sel_marker) X(spr_sel_level) X(spr_sel_lock) X(spr_sel_go)              \
    X(spr_chp_page) X(spr_chp_but) X(spr_chp_lock_area) X(spr_chp_dialog) X(spr_chp_close) X(spr_chp_confirm)

#define LH_SOUNDS_SELECT(X) X(snd_sel_row) X(snd_wep_sel) X(snd_wep_des) X(snd_lock)
