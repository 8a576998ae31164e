// The tips' pictures, in the order of list_tips.h.
#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;

template <int N>
void paint_tip(Image& image, int) {
    fill_round_rect(image, {0, 0}, {500, 250}, 8, rgba(4, 8, 20));
    ring(image, {250, 125}, 40 + N, 2, rgba(80, 220, 255));
}

#define LH_TIP_ROW(name) {#name, 500, 250, 0, 0, 1, {}, paint_tip<__LINE__>},
constexpr SpriteInfo sprite_rows[] = {LH_SPRITES_TIPS(LH_TIP_ROW)};
#undef LH_TIP_ROW

constexpr std::string_view sprite_names[] = {LH_SPRITES_TIPS(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_TIPS");

}  // namespace

std::span<const SpriteInfo> tip_sprites() { return sprite_rows; }

}  // namespace assets::detail
