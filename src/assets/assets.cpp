/*
 * Joins the rows that the asset families supply into one contiguous table per kind, then hands the
 * tables to the engine by reference. Everything is built on the first call to tables() and kept
 * for the rest of the run, so later calls only return the same object. A row's place in the joined
 * table is its id, so the families must be joined here in the order the id lists name them.
 */
#include "assets/assets.h"

#include <vector>

#include "assets/asset_parts.h"

namespace assets {

namespace {

// Rows are copied in argument order and none are dropped, so a family's first id equals the number
// of rows joined before it.
template <class Row>
std::vector<Row> join(std::initializer_list<std::span<const Row>> parts) {
    std::vector<Row> all;
    for (auto part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

const platform::AssetTables& tables() {
    static const std::vector<platform::SpriteInfo> sprites =
        join({detail::core_sprites(), detail::enemy_sprites(), detail::creature_sprites(), detail::boss_sprites(),
              detail::combat_sprites(), detail::screen_sprites(), detail::hud_sprites(), detail::frontend_sprites(),
              detail::armory_sprites(), detail::loading_sprites(), detail::tip_sprites(),
              detail::shop_item_sprites(), detail::select_sprites(), detail::character_sprites(),
              detail::supply_sprites()});
    static const std::vector<platform::SoundInfo> sounds =
        join({detail::core_sounds(), detail::enemy_sounds(), detail::creature_sounds(), detail::combat_sounds(),
              detail::screen_sounds(), detail::hud_sounds(), detail::frontend_sounds(), detail::armory_sounds(),
              detail::select_sounds(), detail::supply_sounds()});
    static const std::vector<platform::PathInfo> paths = join({detail::core_paths(), detail::combat_paths(), detail::frontend_paths(), detail::supply_paths()});
    // Must come after the three vectors, because it is built from them; function statics are
    // initialised in the order they are reached.
    static const platform::AssetTables all{sprites, sounds, detail::font_table(), paths};
    return all;
}

}  // namespace assets
