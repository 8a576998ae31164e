// The grenade shop's and the character screen's pictures, in the order of list_character.h,
// in the shops' dark glass and neon rims. Pictures that a screen tints are painted near white.
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);
constexpr Rgba cyan = rgba(90, 210, 255), green = rgba(90, 255, 140), orange = rgba(255, 150, 60),
               gold = rgba(255, 215, 100), red = rgba(255, 80, 80), violet = rgba(190, 120, 255);
constexpr Rgba glass = rgba(6, 14, 30, 205);

void neon_rect(Image& image, Point a, Point b, double radius, Rgba edge, double halo) {
    round_rect_outline(image, a, b, radius, halo, fade(edge, 0.22));
    round_rect_outline(image, a, b, radius, 1.2, edge);
}

// A grenade seen from the side: ribbed body, lever and pin ring. Near white, tinted by class.
void paint_gre_icon(Image& image, int) {
    const Point c{20, 23};
    const Rgba body = rgba(225, 230, 235), edge = white;
    glow(image, c, 16, fade(body, 0.25));
    fill_circle(image, c, 11, fade(body, 0.85));
    ring(image, c, 11, 1.2, edge);
    for (double dx : {-5.5, 0.0, 5.5}) line(image, {c.x + dx, c.y - 9}, {c.x + dx, c.y + 9}, 0.8, fade(rgba(60, 60, 70), 0.7));
    line(image, {c.x - 9, c.y}, {c.x + 9, c.y}, 0.8, fade(rgba(60, 60, 70), 0.7));
    fill_round_rect(image, {c.x - 4, c.y - 16}, {c.x + 4, c.y - 10}, 1.5, body);
    const std::array<Point, 3> lever{{{c.x + 3, c.y - 15}, {c.x + 10, c.y - 13}, {c.x + 11, c.y - 4}}};
    polyline(image, lever, 1.6, edge);
    ring(image, {c.x - 7, c.y - 15}, 3, 1.1, edge);
}

// The grenade shop's info panel: the weapon shop's, with room for the class text.
void paint_hud4(Image& image, int) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 6, rgba(3, 8, 20));
    neon_rect(image, {4, 4}, {w - 4, h - 4}, 8, orange, 3);
    line(image, {16, 26}, {w - 16, 26}, 0.8, fade(orange, 0.35));
}

// --- the character screen ---

constexpr std::array<Point, 5> arc_centres{{{47, 383}, {190, 346}, {330, 339}, {469, 347}, {606, 381}}};
constexpr std::array<Point, 3> row_centres{{{58, 1150}, {200, 1158}, {338, 1150}}};

void paint_chr_frame(Image& image, int) {
    const double w = image.width();
    fill_round_rect(image, {-10, -10}, {w + 10, 62}, 10, rgba(4, 10, 22, 225));
    glow_line(image, {0, 62}, {w, 62}, 5, fade(cyan, 0.35));
    line(image, {0, 62}, {w, 62}, 1.2, cyan);
    // The point skills on the arc, each plate wide enough for its level bar; the first one's
    // halo stays on the screen.
    for (const Point& c : arc_centres) {
        fill_round_rect(image, {c.x - 38, c.y - 62}, {c.x + 62, c.y + 46}, 10, rgba(4, 10, 24, 170));
        neon_rect(image, {c.x - 38, c.y - 62}, {c.x + 62, c.y + 46}, 10, fade(green, 0.55), 4);
    }
    // The detail block.
    fill_round_rect(image, {18, 448}, {w - 18, 1000}, 14, glass);
    neon_rect(image, {18, 448}, {w - 18, 1000}, 14, cyan, 5);
    line(image, {40, 500}, {w - 40, 500}, 1, fade(cyan, 0.3));
    line(image, {40, 900}, {w - 40, 900}, 1, fade(cyan, 0.3));
    // The dollar skills' tray.
    fill_round_rect(image, {6, 1060}, {412, 1222}, 14, glass);
    neon_rect(image, {6, 1060}, {412, 1222}, 14, orange, 5);
    for (const Point& c : row_centres)
        round_rect_outline(image, {c.x - 38, c.y - 60}, {c.x + 62, c.y + 46}, 8, 1, fade(orange, 0.4));
}

// One icon per skill, frames 0..7 for skills 1..8, each in its own colour, drawn on a 40-unit grid.
void paint_chr_skill_grid(Image& image, int frame) {
    const Point c{20, 20};
    static constexpr std::array<Rgba, 8> tints = {red, orange, cyan, gold, violet, green, green, cyan};
    const Rgba t = tints[static_cast<std::size_t>(std::clamp(frame, 0, 7))], hi = mix(t, white, 0.45);
    fill_round_rect(image, {2, 2}, {38, 38}, 6, rgba(8, 16, 32, 230));
    round_rect_outline(image, {2, 2}, {38, 38}, 6, 2.5, fade(t, 0.3));
    round_rect_outline(image, {2, 2}, {38, 38}, 6, 1, t);
    glow(image, c, 13, fade(t, 0.25));
    switch (frame) {
        case 0: {  // a cross: health
            fill_round_rect(image, {c.x - 4, c.y - 11}, {c.x + 4, c.y + 11}, 1.5, hi);
            fill_round_rect(image, {c.x - 11, c.y - 4}, {c.x + 11, c.y + 4}, 1.5, hi);
            break;
        }
        case 1: {  // a crosshair: damage
            ring(image, c, 9, 1.6, hi);
            for (int k = 0; k < 4; ++k) {
                const double a = k * pi / 2;
                line(image, {c.x + 5 * std::cos(a), c.y + 5 * std::sin(a)}, {c.x + 14 * std::cos(a), c.y + 14 * std::sin(a)},
                     1.6, hi);
            }
            fill_circle(image, c, 1.8, hi);
            break;
        }
        case 2:
        case 7: {  // a bolt: energy (the pack adds a cell around it)
            if (frame == 7) round_rect_outline(image, {c.x - 9, c.y - 12}, {c.x + 9, c.y + 14}, 2, 1.4, hi);
            const std::array<Point, 6> bolt{{{c.x + 3, c.y - 12}, {c.x - 6, c.y + 2}, {c.x, c.y + 2}, {c.x - 3, c.y + 12},
                                             {c.x + 6, c.y - 2}, {c.x, c.y - 2}}};
            fill_polygon(image, bolt, hi);
            if (frame == 7) fill_round_rect(image, {c.x - 4, c.y - 15}, {c.x + 4, c.y - 12}, 1, hi);
            break;
        }
        case 3: {  // three rounds: fire rate
            for (double dx : {-8.0, 0.0, 8.0}) {
                fill_round_rect(image, {c.x + dx - 2.5, c.y - 6}, {c.x + dx + 2.5, c.y + 11}, 1, hi);
                fill_circle(image, {c.x + dx, c.y - 7}, 2.5, hi);
            }
            break;
        }
        case 4: {  // a burst: RAGE
            for (int k = 0; k < 10; ++k) {
                const double a = k * pi / 5, r = k % 2 == 0 ? 14 : 6;
                line(image, c, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, 1.6, hi);
            }
            fill_circle(image, c, 4, hi);
            break;
        }
        case 5: {  // a clock: the reinforcements' cooldown
            ring(image, c, 12, 1.6, hi);
            line(image, c, {c.x, c.y - 8}, 1.8, hi);
            line(image, c, {c.x + 6, c.y + 2}, 1.8, hi);
            break;
        }
        default: {  // a crate of rounds: the reinforcements' amount
            round_rect_outline(image, {c.x - 12, c.y - 6}, {c.x + 12, c.y + 11}, 2, 1.6, hi);
            line(image, {c.x - 12, c.y}, {c.x + 12, c.y}, 1.2, hi);
            for (double dx : {-6.0, 0.0, 6.0}) fill_round_rect(image, {c.x + dx - 2, c.y - 13}, {c.x + dx + 2, c.y - 6}, 1, hi);
            break;
        }
    }
}

// The tiles are shown smaller than the grid the icons are drawn on, so that a tile and its
// level bar fit beside the screen's edge: the icon is painted finely and averaged down.
void paint_chr_skill(Image& image, int frame) {
    const int out = image.pixel_width();
    const int fine_density = 8, grid = 40;
    const int block = grid * fine_density / out;
    Image fine(grid, grid, fine_density);
    paint_chr_skill_grid(fine, frame);
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < out; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < block; ++sy)
                for (int sx = 0; sx < block; ++sx) {
                    const Rgba p = fine.at(x * block + sx, y * block + sy);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            if (a <= 0) continue;
            image.at(x, y) = rgba(static_cast<int>(std::lround(r / a)), static_cast<int>(std::lround(g / a)),
                                  static_cast<int>(std::lround(b / a)), static_cast<int>(std::lround(a / (block * block))));
        }
}

// The empty level bar: a slim glass tube; its blocks are drawn over it.
void paint_chr_sbar(Image& image, int) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {0.5, 0.5}, {w - 0.5, h - 0.5}, 2, rgba(4, 10, 22, 220));
    round_rect_outline(image, {0.5, 0.5}, {w - 0.5, h - 0.5}, 2, 0.8, fade(green, 0.6));
}

// The skills' info panel: ten lines, the description and the icon at its foot.
void paint_hud5(Image& image, int) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 6, rgba(3, 8, 20));
    neon_rect(image, {4, 4}, {w - 4, h - 4}, 8, green, 3);
    line(image, {16, 26}, {w - 16, 26}, 0.8, fade(green, 0.35));
    line(image, {16, 208}, {w - 16, 208}, 0.8, fade(green, 0.35));
}

// The skill-point badge: a gold star plate, frame 1 lit brighter.
void paint_sk_ico(Image& image, int frame) {
    const Point c{image.width() / 2.0, image.height() / 2.0};
    const Rgba g = frame == 0 ? gold : mix(gold, white, 0.5);
    glow(image, c, 12, fade(g, frame == 0 ? 0.35 : 0.6));
    fill_circle(image, c, 9, rgba(40, 26, 6, 235));
    ring(image, c, 9, 2.4, fade(g, 0.35));
    ring(image, c, 9, 1.1, g);
}

constexpr double xp_w = 346, xp_h = 46, xp_left = 56;

// The experience fill: the level badge's disc at the left, then the bar's green glow.
void paint_xp_fill(Image& image, int) {
    fill_round_rect(image, {xp_left + 1, 14}, {xp_w - 6, xp_h - 14}, 4, rgba(40, 170, 90, 235));
    line(image, {xp_left + 3, 16.5}, {xp_w - 8, 16.5}, 1.2, rgba(190, 255, 210, 160));
    fill_circle(image, {13, xp_h / 2}, 12, rgba(20, 60, 40, 240));
    fill_round_rect(image, {20, 14}, {xp_left, xp_h - 14}, 2, rgba(40, 170, 90, 235));
}

// The bar's frame over the fill: the badge ring and the tube's rim.
void paint_xp_frame(Image& image, int) {
    // The rim starts where the fill that is always shown ends, so no xp shows no green inside it.
    round_rect_outline(image, {xp_left, 12}, {xp_w - 4, xp_h - 12}, 5, 3, fade(cyan, 0.25));
    round_rect_outline(image, {xp_left, 12}, {xp_w - 4, xp_h - 12}, 5, 1, cyan);
    ring(image, {13, xp_h / 2}, 12, 3, fade(gold, 0.3));
    ring(image, {13, xp_h / 2}, 12, 1.2, gold);
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_gre_icon", 40, 40, 20, 20, 1, {}, paint_gre_icon, 2},
    {"spr_hud4", 360, 256, 0, 0, 1, {}, paint_hud4, 2},
    {"spr_chr_frame", 720, 1280, 0, 0, 1, {}, paint_chr_frame},
    {"spr_chr_skill", 32, 32, 16, 16, 8, whole_box(32, 32, 16, 16), paint_chr_skill, 2},
    {"spr_chr_sbar", 10, 48, 0, 48, 1, {}, paint_chr_sbar, 2},
    {"spr_hud5", 360, 306, 0, 0, 1, {}, paint_hud5, 2},
    {"spr_sk_ico", 24, 24, 12, 12, 2, {}, paint_sk_ico, 2},
    {"spr_xp_fill", 346, 46, 0, 0, 1, {}, paint_xp_fill, 2},
    {"spr_xp_frame", 346, 46, 0, 0, 1, {}, paint_xp_frame, 2},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_CHARACTER(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_CHARACTER");

}  // namespace

std::span<const SpriteInfo> character_sprites() { return sprite_rows; }

}  // namespace assets::detail
