#include "assets/assets.h"

#include "assets/asset_parts.h"

namespace assets {

const platform::AssetTables& tables() {
    static const platform::AssetTables all{detail::sprite_table(), detail::sound_table(), detail::font_table(),
                                           detail::path_table()};
    return all;
}

}  // namespace assets
