#pragma once
// The credits screen's pieces, the store buttons and the supply panels: names in table order
// (supply_assets.cpp holds the rows).

#define LH_SPRITES_SUPPLY(X) X(spr_credits_area) X(spr_store_link) X(spr_store_other)

#define LH_SOUNDS_SUPPLY(X)
