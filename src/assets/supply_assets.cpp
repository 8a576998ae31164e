// The pictures of the credits screen and the supply panels, in the order of list_supply.h:
// neon outlines on dark glass, the shops' look.
#include <array>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;

constexpr Rgba green = rgba(60, 255, 120);
constexpr Rgba white = rgba(255, 255, 255);

// The touch area of the "CREDITS" text: only its mask is used, the text is the button's look.
void paint_text_area(Image& image, int) {
    fill_round_rect(image, {1, 1}, {image.width() - 1.0, image.height() - 1.0}, 8, rgba(60, 255, 120, 40));
}

// A glass plate with a neon rim.
void neon_plate(Image& image, Rgba colour) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {2, 2}, {w - 2, h - 2}, 6, rgba(6, 20, 14, 230));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 6, 4, fade(colour, 0.25));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 6, 1.4, colour);
    round_rect_outline(image, {2.5, 2.5}, {w - 2.5, h - 2.5}, 6, 0.5, fade(mix(colour, white, 0.6), 0.8));
}

// This game's page: a star and "RATE".
void paint_store_link(Image& image, int) {
    neon_plate(image, green);
    const double h = image.height();
    std::array<Point, 10> star{};
    for (int i = 0; i < 10; ++i) {
        const double a = -1.5707963 + i * 0.6283185, r = i % 2 == 0 ? h * 0.28 : h * 0.11;
        star[static_cast<std::size_t>(i)] = {h * 0.5 + r * std::cos(a), h * 0.52 + r * std::sin(a)};
    }
    fill_polygon(image, star, rgba(255, 230, 110));
    neon_words(image, "RATE", {image.width() * 0.62, h * 0.5}, h * 0.075, green);
}

// The other game's page: a play mark and "GET".
void paint_store_other(Image& image, int) {
    neon_plate(image, green);
    const double h = image.height();
    const std::array<Point, 3> play = {Point{h * 0.35, h * 0.25}, Point{h * 0.8, h * 0.5}, Point{h * 0.35, h * 0.75}};
    fill_polygon(image, play, rgba(120, 220, 255));
    neon_words(image, "GET", {image.width() * 0.62, h * 0.5}, h * 0.085, green);
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_credits_area", 200, 56, 100, 28, 1, whole_box(200, 56, 100, 28), paint_text_area},
    {"spr_store_link", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_store_link, 2},
    {"spr_store_other", 200, 76, 100, 38, 1, whole_box(200, 76, 100, 38), paint_store_other},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_SUPPLY(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_SUPPLY");

}  // namespace

std::span<const SpriteInfo> supply_sprites() { return sprite_rows; }

}  // namespace assets::detail
