// The mission's instruments, in the order of list_hud.h. The panels are painted at half the
// size they show at; the bar fills are drawn unscaled, so they are painted at full size.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <string_view>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SoundInfo;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);
// Opaque: the enemies pass under the panels and the console, and must not show through.
constexpr Rgba plate = rgba(8, 14, 30);
constexpr Rgba recess = rgba(2, 4, 10, 235);

// A crisp edge over a soft halo.
void neon_polyline(Image& image, std::span<const Point> points, Rgba colour, bool closed) {
    polyline(image, points, 3, fade(colour, 0.25), closed);
    polyline(image, points, 1, colour, closed);
}

// --- the top panels ---

// The health and shield panels mirror each other; each narrows toward the centre frame.
struct TopPanelStyle {
    bool mirrored;
    Rgba edge;
    double digits_x0, digits_x1;  // the counter's recess, in picture pixels
    double bar_x0, bar_x1;        // the bar's slot
};

constexpr TopPanelStyle top_styles[] = {
    {false, rgba(255, 90, 80), 7, 43, 45, 145.5},
    {true, rgba(90, 210, 255), 114, 149, 5, 105.5},
};

template <int I>
void paint_top_panel(Image& image, int) {
    const TopPanelStyle& s = top_styles[I];
    const double w = image.width(), h = image.height();
    auto mx = [&](double x) { return s.mirrored ? w - x : x; };
    // From the screen's top row down, so nothing passes over the panel there.
    const std::array<Point, 4> outline{{{mx(0), 0}, {mx(w - 0.5), 0}, {mx(w - 4), h - 0.5}, {mx(0), h - 0.5}}};
    fill_polygon(image, outline, plate);
    const std::array<Point, 3> rim{{{mx(w - 0.5), 0.5}, {mx(w - 4), h - 0.5}, {mx(0), h - 0.5}}};
    neon_polyline(image, rim, s.edge, false);
    fill_round_rect(image, {s.digits_x0, 1.5}, {s.digits_x1, 13.5}, 2, recess);
    round_rect_outline(image, {s.digits_x0, 1.5}, {s.digits_x1, 13.5}, 2, 1, fade(s.edge, 0.45));
    fill_round_rect(image, {s.bar_x0, 2}, {s.bar_x1, 8.5}, 1.5, recess);
    round_rect_outline(image, {s.bar_x0, 2}, {s.bar_x1, 8.5}, 1.5, 1, fade(s.edge, 0.7));
    // Scale marks under the bar, every tenth.
    for (int k = 0; k <= 10; ++k) {
        const double x = s.bar_x0 + 1 + (s.bar_x1 - s.bar_x0 - 2) * k / 10;
        line(image, {x, 10}, {x, k % 5 == 0 ? 13.0 : 11.5}, 0.8, fade(s.edge, 0.5));
    }
}

// --- the console under the weapon row ---

void paint_hud_main(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba edge = rgba(90, 210, 255), gold = rgba(255, 210, 90);
    // The top edge stands on the touch line.
    const std::array<Point, 6> outline{{{0, 22}, {14, 15}, {w - 14, 15}, {w, 22}, {w, h}, {0, h}}};
    fill_polygon(image, outline, plate);
    linear_gradient(image, {0, 15}, {0, h}, rgba(40, 90, 160, 40), rgba(0, 0, 0, 0));
    const std::array<Point, 4> top{{{0, 22}, {14, 15}, {w - 14, 15}, {w, 22}}};
    for (std::size_t i = 0; i + 1 < top.size(); ++i) glow_line(image, top[i], top[i + 1], 5, fade(edge, 0.3));
    neon_polyline(image, top, edge, false);
    // Sockets of the three wheels and their lamps.
    for (int j = 0; j < 3; ++j) {
        const Point c{90.0 + 90 * j, 70};
        fill_circle(image, c, 33, recess);
        ring(image, c, 33, 1, fade(edge, 0.6));
        ring(image, c, 36, 0.8, fade(edge, 0.25));
        const Point lamp{63.0 + 90 * j, 120};
        fill_round_rect(image, {lamp.x - 12, lamp.y - 8}, {lamp.x + 12, lamp.y + 8}, 4, recess);
        round_rect_outline(image, {lamp.x - 12, lamp.y - 8}, {lamp.x + 12, lamp.y + 8}, 4, 0.8, fade(edge, 0.4));
    }
    // The RAGE button's seat, the launcher's bay and the dial's ring.
    ring(image, {28, 61}, 18, 1, fade(rgba(255, 90, 60), 0.6));
    round_rect_outline(image, {300, 86}, {352, 114}, 5, 1, fade(edge, 0.5));
    ring(image, {328, 33}, 17, 1, fade(edge, 0.5));
    // The energy gauge's slot, with the gauge's own width of 156 picture pixels inside.
    fill_round_rect(image, {120, 131}, {280, 153}, 3, recess);
    round_rect_outline(image, {120, 131}, {280, 153}, 3, 1, gold);
    for (int k = 0; k <= 20; ++k) {
        const double x = 122 + 156.0 * k / 20;
        line(image, {x, 128}, {x, k % 5 == 0 ? 125.0 : 126.5}, 0.8, fade(gold, 0.6));
    }
}

// --- bar fills (drawn unscaled, part by part) ---

struct BarStyle {
    Rgba dark, bright;
};

constexpr BarStyle bar_styles[] = {
    {rgba(150, 10, 14), rgba(255, 110, 90)},   // health
    {rgba(10, 70, 170), rgba(120, 230, 255)},  // shield
    {rgba(150, 100, 0), rgba(255, 235, 110)},  // energy
};

// Brightest along the middle, with thin segment gaps so that a shrinking bar reads as a gauge.
template <int I>
void paint_bar(Image& image, int) {
    const BarStyle& s = bar_styles[I];
    const int w = image.width(), h = image.height();
    const int segment = h > 20 ? 13 : 9;
    shade_each(image, [&](double x, double y) {
        const double across = 1 - std::fabs(y / h * 2 - 1);
        const Rgba c = mix(s.dark, s.bright, std::pow(across, 0.7));
        return static_cast<int>(x) % segment == segment - 1 ? fade(c, 0.45) : c;
    });
    line(image, {0, h * 0.3}, {static_cast<double>(w), h * 0.3}, 1, fade(white, 0.35));
}

void paint_energy_cap(Image& image, int) {
    const double w = image.width(), h = image.height();
    glow_line(image, {w / 2, 2}, {w / 2, h - 2}, w / 2, rgba(255, 240, 160, 200), 1.5);
    line(image, {w / 2, 1}, {w / 2, h - 1}, 1.5, white);
}

// --- the reinforcement dial ---

void paint_ibre(Image& image, int) {
    const Point c{16, 16};
    const Rgba edge = rgba(90, 210, 255), green = rgba(80, 255, 110);
    glow(image, c, 16, fade(edge, 0.35), 3);
    fill_circle(image, c, 14, rgba(6, 12, 26, 235));
    ring(image, c, 14, 1.2, edge);
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * pi * k / 24;
        const double r0 = k % 6 == 0 ? 9.5 : 11.5;
        line(image, {c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)}, {c.x + 12.8 * std::cos(a), c.y + 12.8 * std::sin(a)},
             0.8, fade(edge, k % 6 == 0 ? 0.9 : 0.5));
    }
    // The grant mark straight down, where a turn ends.
    glow(image, {c.x, c.y + 11}, 4, fade(green, 0.6));
    line(image, {c.x, c.y + 8}, {c.x, c.y + 13}, 1.4, green);
}

void paint_ibre_needle(Image& image, int) {
    const Rgba hot = rgba(255, 220, 120);
    glow_line(image, {4, 4}, {17, 4}, 3, fade(hot, 0.4));
    const std::array<Point, 3> blade{{{4, 2.5}, {17, 4}, {4, 5.5}}};
    fill_polygon(image, blade, hot);
    fill_circle(image, {4, 4}, 2.5, white);
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_hud_ust1", 150, 16, 0, 0, 1, {}, paint_top_panel<0>, 2},
    {"spr_hud_ust2", 150, 16, 0, 0, 1, {}, paint_top_panel<1>, 2},
    {"spr_hud_main", 360, 155, 0, 0, 1, {}, paint_hud_main, 2},
    {"sprite112", 197, 11, 0, 0, 1, {}, paint_bar<0>},
    {"sprite115", 197, 11, 0, 0, 1, {}, paint_bar<1>},
    {"spr_energy", 312, 35, 0, 0, 1, {}, paint_bar<2>},
    {"spr_energy_uc", 6, 35, 3, 0, 1, {}, paint_energy_cap},
    {"spr_ibre", 32, 32, 16, 16, 1, {}, paint_ibre, 2},
    {"spr_ibre_needle", 20, 8, 4, 4, 1, {}, paint_ibre_needle, 2},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_HUD(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_HUD");

// The list may be empty, so its names end in a blank that is not a row.
constexpr std::string_view sound_names_and_end[] = {LH_SOUNDS_HUD(LH_ASSET_NAME) ""};
constexpr std::span<const std::string_view> sound_names(sound_names_and_end, std::size(sound_names_and_end) - 1);
static_assert(rows_follow(std::span<const SoundInfo>(), sound_names), "rows must follow LH_SOUNDS_HUD");

}  // namespace

std::span<const SpriteInfo> hud_sprites() { return sprite_rows; }
std::span<const SoundInfo> hud_sounds() { return {}; }

}  // namespace assets::detail
