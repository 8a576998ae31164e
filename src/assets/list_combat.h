#pragma once
// Projectiles, blasts, hit effects and shot pictures: names in table order (combat_assets.cpp
// holds the rows).

#define LH_SPRITES_COMBAT(X)
#define LH_SOUNDS_COMBAT(X)
#define LH_PATHS_COMBAT(X)
