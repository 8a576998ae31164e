// The loading screen's pictures, in the order of list_loading.h: the mission's own space
// under a neon frame, a bar of lit cells, a slowly breathing scanner and the tip's frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;
namespace lay = loading_layout;

constexpr double pi = std::numbers::pi;
constexpr Rgba cyan = rgba(80, 220, 255);
constexpr Rgba white = rgba(255, 255, 255);

// A rounded outline with a soft halo and a hot core.
void neon_box(Image& image, Point min, Point max, double radius, Rgba colour, double strength = 1) {
    round_rect_outline(image, min, max, radius, 11, fade(colour, 0.06 * strength));
    round_rect_outline(image, min, max, radius, 6, fade(colour, 0.16 * strength));
    round_rect_outline(image, min, max, radius, 2, fade(colour, strength));
    round_rect_outline(image, min, max, radius, 0.8, fade(mix(colour, white, 0.6), strength));
}

// An L of two strokes at a corner, pointing along (dx, dy).
void bracket(Image& image, Point corner, double dx, double dy, double length, Rgba colour) {
    for (const Point end : {Point{corner.x + dx * length, corner.y}, Point{corner.x, corner.y + dy * length}}) {
        glow_line(image, corner, end, 7, fade(colour, 0.3));
        line(image, corner, end, 2.5, colour);
        line(image, corner, end, 1, mix(colour, white, 0.7));
    }
}

// The first mission background, dimmed, with the field's frame, the tip's bay and the bar's
// track drawn into it.
void paint_load_back(Image& image, int) {
    tables().sprites[static_cast<std::size_t>(spr::bg1)].paint(image, 0);
    fill(image, rgba(0, 2, 8, 120));
    vignette(image, rgba(0, 0, 0, 200), 0.7, 1.5);

    const double w = image.width(), h = image.height();
    neon_box(image, {14, 14}, {w - 14, h - 14}, 18, fade(cyan, 0.8), 0.6);
    for (const auto& [cx, cy, dx, dy] : std::array<std::array<double, 4>, 4>{
             {{24, 24, 1, 1}, {w - 24, 24, -1, 1}, {w - 24, h - 24, -1, -1}, {24, h - 24, 1, -1}}})
        bracket(image, {cx, cy}, dx, dy, 46, cyan);

    // Rails above and below the scanner, and the bay the tip sits in.
    for (const double y : {118.0, 484.0}) {
        glow_line(image, {90, y}, {w - 90, y}, 5, fade(cyan, 0.15));
        line(image, {90, y}, {w - 90, y}, 1, fade(cyan, 0.5));
    }
    fill_round_rect(image, {lay::tip_x - 12.0, lay::tip_y - 12.0},
                    {lay::tip_x + lay::tip_width + 12.0, lay::tip_y + lay::tip_height + 12.0}, 10,
                    rgba(2, 6, 16, 200));

    // The bar's track: a dark channel with a dim rim, lit cell slots showing through.
    const Point t0{lay::bar_x - 8.0, lay::bar_y - 8.0}, t1{lay::bar_x + lay::bar_width + 8.0, lay::bar_y + lay::bar_height + 8.0};
    fill_round_rect(image, t0, t1, 10, rgba(2, 8, 18, 230));
    neon_box(image, t0, t1, 10, cyan, 0.5);
    for (int x = lay::bar_x + 4; x + 8 <= lay::bar_x + lay::bar_width; x += 12)
        fill_round_rect(image, {static_cast<double>(x), lay::bar_y + 8.0},
                        {x + 8.0, lay::bar_y + lay::bar_height - 8.0}, 2, rgba(30, 70, 90, 90));
}

// Cells 8 px wide every 12 px, so that each step of the bar ends on a cell's edge; cyan
// warming towards green as the bar fills.
void paint_load_bar(Image& image, int) {
    const double w = image.width(), h = image.height();
    for (int x = 4; x + 8 <= image.width(); x += 12) {
        const double t = x / w;
        const Rgba c = mix(rgba(60, 200, 255), rgba(120, 255, 150), t);
        const Point a{static_cast<double>(x), 8}, b{x + 8.0, h - 8};
        fill_round_rect(image, {a.x - 3, a.y - 3}, {b.x + 3, b.y + 3}, 4, fade(c, 0.18));
        fill_round_rect(image, a, b, 2, fade(c, 0.85));
        fill_round_rect(image, {a.x + 2, a.y + 2}, {b.x - 2, a.y + 12}, 1, fade(mix(c, white, 0.7), 0.9));
    }
}

// A scanner: soft rings round a core, with ticks at the quarters and a sweeping arc. Painted
// at twice its density, as it is shown at twice its size.
void paint_load_fg(Image& image, int) {
    const double c = image.width() / 2.0;
    const Point centre{c, c};
    glow(image, centre, c * 0.95, fade(cyan, 0.25), 2.2);
    for (const double r : {c * 0.82, c * 0.56, c * 0.3}) {
        ring(image, centre, r, 3.5, fade(cyan, 0.2));
        ring(image, centre, r, 1.2, fade(mix(cyan, white, 0.4), 0.9));
    }
    for (int q = 0; q < 4; ++q) {
        const double a = q * pi / 2;
        const Point in{c + std::cos(a) * c * 0.66, c + std::sin(a) * c * 0.66};
        const Point out{c + std::cos(a) * c * 0.94, c + std::sin(a) * c * 0.94};
        line(image, in, out, 1.6, cyan);
    }
    // The sweep: a wedge of light trailing its leading edge.
    for (int i = 0; i < 40; ++i) {
        const double a = -pi / 4 - i * 0.02;
        const Point tip{c + std::cos(a) * c * 0.8, c + std::sin(a) * c * 0.8};
        line(image, centre, tip, 1.4, fade(rgba(120, 255, 180), 0.5 * (1 - i / 40.0)));
    }
    glow(image, centre, c * 0.16, rgba(200, 250, 255), 1.5);
}

// The tip's frame: transparent inside, so the picture under it shows.
void paint_tip_frame(Image& image, int) {
    const double w = image.width(), h = image.height(), m = lay::frame_margin / 2.0;
    neon_box(image, {m, m}, {w - m, h - m}, 12, cyan, 0.9);
    for (const auto& [cx, cy, dx, dy] : std::array<std::array<double, 4>, 4>{
             {{m - 4, m - 4, 1, 1}, {w - m + 4, m - 4, -1, 1}, {w - m + 4, h - m + 4, -1, -1}, {m - 4, h - m + 4, 1, -1}}})
        bracket(image, {cx, cy}, dx, dy, 30, rgba(255, 230, 110));
}

constexpr int frame_w = lay::tip_width + 2 * lay::frame_margin, frame_h = lay::tip_height + 2 * lay::frame_margin;

constexpr SpriteInfo sprite_rows[] = {
    {"spr_load_back", 720, 1280, 0, 0, 1, {}, paint_load_back},
    {"spr_load_bar", lay::bar_width, lay::bar_height, 0, 0, 1, {}, paint_load_bar},
    {"spr_load_fg", 180, 180, 90, 90, 1, {}, paint_load_fg, 2},
    {"spr_tip_frame", frame_w, frame_h, 0, 0, 1, {}, paint_tip_frame},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_LOADING(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_LOADING");

}  // namespace

std::span<const SpriteInfo> loading_sprites() { return sprite_rows; }

}  // namespace assets::detail
