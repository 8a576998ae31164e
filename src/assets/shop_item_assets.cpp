// Armour and module pictures in the order of list_shop_items.h. Like the weapon pictures they
// are dark bodies with bright rims, nearly white, so that the rarity tint gives them their
// colour; they are painted for the shop's scale 2.
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string_view>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;
constexpr Rgba body = rgba(24, 28, 40, 235);
constexpr Rgba rim = rgba(235, 240, 255);
constexpr Rgba white = rgba(255, 255, 255);

void plate(Image& image, std::initializer_list<Point> points) {
    const std::span<const Point> s(points.begin(), points.size());
    fill_polygon(image, s, body);
    polyline(image, s, 2.6, fade(rim, 0.22), true);
    polyline(image, s, 1, rim, true);
}

void seam(Image& image, Point a, Point b) {
    glow_line(image, a, b, 1.8, fade(rim, 0.35));
    line(image, a, b, 0.8, fade(rim, 0.8));
}

void lamp(Image& image, Point p, double r) {
    glow(image, p, r * 3, fade(rim, 0.55));
    fill_circle(image, p, r, white);
}

// A vest seen from the front, 48 x 40 with the middle at (24, 20): shoulders, chest, waist.
void vest(Image& image, double shoulder, double waist) {
    const double c = 24;
    plate(image, {{c - 7, 4}, {c + 7, 4}, {c + shoulder, 8}, {c + shoulder - 2, 20}, {c + waist, 36}, {c - waist, 36},
                  {c - shoulder + 2, 20}, {c - shoulder, 8}});
    // The collar.
    plate(image, {{c - 7, 4}, {c, 10}, {c + 7, 4}});
}

// The balanced vest: a plate on each side of a centre seam, a belt.
void paint_arm_combat(Image& image, int) {
    vest(image, 17, 11);
    seam(image, {24, 11}, {24, 35});
    seam(image, {15, 26}, {33, 26});
    plate(image, {{12, 12}, {21, 13}, {21, 23}, {14, 22}});
    plate(image, {{36, 12}, {27, 13}, {27, 23}, {34, 22}});
}

// Coils on the shoulders and a bolt down the chest: the shield armour.
void paint_arm_tesla(Image& image, int) {
    vest(image, 16, 11);
    for (const double sx : {9.0, 39.0}) {
        fill_circle(image, {sx, 9}, 5, body);
        for (int k = 0; k < 3; ++k) ring(image, {sx, 9}, 5 - 1.4 * k, 0.7, fade(rim, 0.9 - 0.2 * k));
        lamp(image, {sx, 9}, 1.2);
    }
    const std::array<Point, 5> bolt{{{26, 12}, {21, 21}, {26, 21}, {21, 32}, {28, 19}}};
    for (std::size_t i = 0; i + 1 < bolt.size(); ++i) glow_line(image, bolt[i], bolt[i + 1], 2.2, fade(rim, 0.45));
    polyline(image, bolt, 1, white);
}

// Broad, bolted plates: the heavy armour.
void paint_arm_metal(Image& image, int) {
    vest(image, 21, 15);
    for (int k = 0; k < 3; ++k) {
        const double y = 14 + 7.0 * k, half = 15 - 1.5 * k;
        plate(image, {{24 - half, y}, {24 + half, y}, {24 + half - 1, y + 5}, {24 - half + 1, y + 5}});
        for (const double rx : {24 - half + 3, 24 + half - 3}) fill_circle(image, {rx, y + 2.5}, 0.9, rim);
    }
}

// A slim suit round a glowing core: the energy armour.
void paint_arm_power(Image& image, int) {
    vest(image, 15, 9);
    seam(image, {12, 10}, {19, 30});
    seam(image, {36, 10}, {29, 30});
    fill_circle(image, {24, 20}, 6, body);
    ring(image, {24, 20}, 6, 2.4, fade(rim, 0.25));
    ring(image, {24, 20}, 6, 0.9, rim);
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3;
        line(image, {24 + 3 * std::cos(a), 20 + 3 * std::sin(a)}, {24 + 5 * std::cos(a), 20 + 5 * std::sin(a)}, 0.6,
             fade(rim, 0.7));
    }
    lamp(image, {24, 20}, 2);
}

// A chip with pins along both sides; its window is left dark for the class icon.
void paint_module(Image& image, int) {
    const double w = image.width(), h = image.height();
    for (int k = 0; k < 5; ++k) {
        const double y = 9 + 5.5 * k;
        seam(image, {2, y}, {8, y});
        seam(image, {w - 8, y}, {w - 2, y});
    }
    fill_round_rect(image, {7, 3}, {w - 7, h - 3}, 4, body);
    round_rect_outline(image, {7, 3}, {w - 7, h - 3}, 4, 2.6, fade(rim, 0.22));
    round_rect_outline(image, {7, 3}, {w - 7, h - 3}, 4, 1, rim);
    round_rect_outline(image, {11, 7}, {w - 11, h - 7}, 2, 0.7, fade(rim, 0.45));
    lamp(image, {12.5, h - 8.5}, 0.9);
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_arm_combat", 48, 40, 24, 20, 1, {}, paint_arm_combat, 2},
    {"spr_arm_tesla", 48, 40, 24, 20, 1, {}, paint_arm_tesla, 2},
    {"spr_arm_metal", 48, 40, 24, 20, 1, {}, paint_arm_metal, 2},
    {"spr_arm_power", 48, 40, 24, 20, 1, {}, paint_arm_power, 2},
    {"spr_module", 44, 40, 22, 20, 1, {}, paint_module, 2},  // at scale 2, as wide as a slot
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_SHOP_ITEMS(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_SHOP_ITEMS");

}  // namespace

std::span<const SpriteInfo> shop_item_sprites() { return sprite_rows; }

}  // namespace assets::detail
