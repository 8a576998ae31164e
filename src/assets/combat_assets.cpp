// Projectiles, blasts, hit effects and shot pictures, in the order of list_combat.h.
#include <span>

#include "assets/asset_parts.h"
#include "assets/assets.h"

namespace assets::detail {

std::span<const platform::SpriteInfo> combat_sprites() { return {}; }
std::span<const platform::SoundInfo> combat_sounds() { return {}; }
std::span<const platform::PathInfo> combat_paths() { return {}; }

}  // namespace assets::detail
