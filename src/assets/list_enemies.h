#pragma once
// The enemies' assets: names in table order (enemy_assets.cpp holds the rows).

#define LH_SPRITES_ENEMIES(X)
#define LH_SOUNDS_ENEMIES(X)
