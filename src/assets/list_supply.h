#pragma once
// The credits screen's pieces, the store buttons and the supply panels: names in table order
// (supply_assets.cpp holds the rows).

#define LH_SPRITES_SUPPLY(X) X(spr_credits_area) X(spr_store_link) X(spr_store_other) \
    X(spr_pop_handle) X(spr_ammo_panel) X(spr_supply_but) X(spr_supply_pressed) X(spr_gre_panel) \
    X(spr_sti_panel)

#define LH_SOUNDS_SUPPLY(X) X(snd_popup) X(snd_ammo_buy)

#define LH_PATHS_SUPPLY(X) X(path1)
