#pragma once
// The game's asset ids. Each list below is the order of its table, so an id is the index
// the engine looks the asset up by; adding an asset is one entry here plus its table row
// (the tables check at compile time that both agree).
#include "platform/asset_tables.h"

#include "assets/list_combat.h"
#include "assets/list_core.h"
#include "assets/list_armory.h"
#include "assets/list_character.h"
#include "assets/list_creatures.h"
#include "assets/list_enemies.h"
#include "assets/list_frontend.h"
#include "assets/list_hud.h"
#include "assets/list_loading.h"
#include "assets/list_screens.h"
#include "assets/list_shop_items.h"
#include "assets/list_supply.h"
#include "assets/list_tips.h"
#include "assets/list_select.h"

// Each family of assets keeps its own list and table rows; the tables are their concatenation.
#define LH_SPRITES(X) LH_SPRITES_CORE(X) LH_SPRITES_ENEMIES(X) LH_SPRITES_CREATURES(X) LH_SPRITES_BOSSES(X) \
    LH_SPRITES_COMBAT(X) LH_SPRITES_SCREENS(X) LH_SPRITES_HUD(X) LH_SPRITES_FRONTEND(X) LH_SPRITES_ARMORY(X) \
    LH_SPRITES_LOADING(X) LH_SPRITES_TIPS(X) LH_SPRITES_SHOP_ITEMS(X) LH_SPRITES_SELECT(X) \
    LH_SPRITES_CHARACTER(X) LH_SPRITES_SUPPLY(X)
#define LH_SOUNDS(X) LH_SOUNDS_CORE(X) LH_SOUNDS_ENEMIES(X) LH_SOUNDS_CREATURES(X) LH_SOUNDS_COMBAT(X) LH_SOUNDS_SCREENS(X) \
    LH_SOUNDS_HUD(X) LH_SOUNDS_FRONTEND(X) LH_SOUNDS_ARMORY(X) LH_SOUNDS_LOADING(X) \
    LH_SOUNDS_TIPS(X) LH_SOUNDS_SELECT(X) LH_SOUNDS_SUPPLY(X)
#define LH_PATHS(X) LH_PATHS_CORE(X) LH_PATHS_COMBAT(X) LH_PATHS_FRONTEND(X) LH_PATHS_SUPPLY(X)

#define LH_ASSET_ID(name) name,

namespace spr {
enum : int { LH_SPRITES(LH_ASSET_ID) count };
}
namespace snd {
enum : int { LH_SOUNDS(LH_ASSET_ID) count };
}
namespace fnt {
enum : int { LH_FONTS(LH_ASSET_ID) count };
}
namespace pth {
enum : int { LH_PATHS(LH_ASSET_ID) count };
}

#undef LH_ASSET_ID

namespace assets {

// Every table the engine needs, built once.
const platform::AssetTables& tables();

}  // namespace assets
