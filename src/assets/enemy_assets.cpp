// The enemies' sprites and sounds, in the order of list_enemies.h.
#include <span>

#include "assets/asset_parts.h"
#include "assets/assets.h"

namespace assets::detail {

std::span<const platform::SpriteInfo> enemy_sprites() { return {}; }
std::span<const platform::SoundInfo> enemy_sounds() { return {}; }

}  // namespace assets::detail
