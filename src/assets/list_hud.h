#pragma once
// The mission's instruments: the health, shield and energy panels with their bar fills and the
// reinforcement dial. Names in table order (hud_assets.cpp holds the rows).

#define LH_SPRITES_HUD(X)                                                                  \
    X(spr_hud_ust1) X(spr_hud_ust2) X(spr_hud_main)                                        \
    X(sprite112) X(sprite115) X(spr_energy) X(spr_energy_uc)                               \
    X(spr_ibre) X(spr_ibre_needle)

// The instruments' sounds live with the core family.
#define LH_SOUNDS_HUD(X)
