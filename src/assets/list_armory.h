#pragma once
// The shop screens: frame, slots, command buttons, info panel, marker, flash, restock and the
// achievement banner. Names in table order (armory_assets.cpp holds the rows).

#define LH_SPRITES_ARMORY(X)                                                                      \
    X(spr_shop_frame) X(spr_slot) X(spr_buy_but) X(spr_buy_pressed) X(spr_buy_disabled)           \
    X(spr_sell_but) X(spr_sell_pressed) X(spr_sell_disabled) X(spr_cmd_glow) X(spr_qm)            \
    X(spr_hud1) X(spr_ic_glow) X(spr_upg) X(spr_pip) X(spr_shop_refresh) X(spr_crystal)           \
    X(spr_ach_window)

#define LH_SOUNDS_ARMORY(X) X(snd_buy) X(snd_shp_refresh)
