// The pictures of the credits screen and the supply panels, in the order of list_supply.h:
// neon outlines on dark glass, the shops' look.
#include <array>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"
#include "assets/synth.h"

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

// The handle: a tab with a chevron, whole on the screen beside its edge while in.
void paint_pop_handle(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba amber = rgba(255, 190, 70);
    fill_round_rect(image, {2, 2}, {w - 2, h - 2}, 12, rgba(30, 22, 8, 235));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 12, 5, fade(amber, 0.25));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 12, 1.6, amber);
    for (const double cy : {h * 0.38, h * 0.62}) {
        glow_line(image, {38, cy - 14}, {22, cy}, 5, fade(amber, 0.4));
        line(image, {38, cy - 14}, {22, cy}, 3, amber);
        line(image, {22, cy}, {38, cy + 14}, 3, amber);
    }
}

// The supply panels: the shops' dark glass and neon rim. The plate reaches left under the
// handle to the screen's edge and right past the info button, so nothing of the sheet shows
// beside the panel while it is out (the panel draws nothing while it rests off the screen).
// The counts are black, so each stands on a lit tag.
constexpr double apron = 148, beyond = 566;  // logical pixels left and right of the panel's place
// A one-row panel stands this much higher and deeper than its row, as tall as the handle.
constexpr int one_row_rise = 15;

struct CountTag {
    double cx, dy, half_w, half_h;  // from the panel's place and the row's middle
};

template <int Rows>
void paint_supply_panel(Image& image, CountTag tag) {
    const double w = image.width(), h = image.height();
    const Rgba cyan = rgba(90, 210, 255);
    fill_round_rect(image, {2, 2}, {w - 2, h - 2}, 14, rgba(5, 12, 26));
    for (int t = 0; t < Rows; ++t) {
        const double y = (Rows == 1 ? 60 + one_row_rise : 64) + 70 * t;
        fill_round_rect(image, {apron + 8, y - 32}, {w - 10, y + 32}, 8, rgba(12, 28, 52));
        round_rect_outline(image, {apron + 8, y - 32}, {w - 10, y + 32}, 8, 1, fade(cyan, 0.35));
        const Point a{apron + tag.cx - tag.half_w, y + tag.dy - tag.half_h}, b{apron + tag.cx + tag.half_w, y + tag.dy + tag.half_h};
        round_rect_outline(image, a, b, 6, 5, fade(cyan, 0.25));
        fill_round_rect(image, a, b, 6, rgba(150, 225, 250));
        line(image, {a.x + 6, a.y + 2}, {b.x - 6, a.y + 2}, 1, fade(white, 0.7));
    }
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 14, 7, fade(cyan, 0.25));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 14, 1.4, cyan);
}

void paint_ammo_panel(Image& image, int) { paint_supply_panel<8>(image, {60, 20, 48, 12}); }
void paint_gre_panel(Image& image, int) { paint_supply_panel<1>(image, {95, 0, 62, 24}); }
void paint_sti_panel(Image& image, int) { paint_supply_panel<1>(image, {200, 0, 100, 18}); }

// The row buttons: the shops' cut plates with a lit face, for black labels; pressed, the face
// dims a little and the rim turns white.
template <int Pressed>
void paint_supply_but(Image& image, int) {
    const double w = image.width(), h = image.height(), cut = 12;
    const std::array<Point, 6> plate{{{cut, 3}, {w - cut, 3}, {w - 3, h / 2}, {w - cut, h - 3}, {cut, h - 3}, {3, h / 2}}};
    for (std::size_t i = 0; i < plate.size(); ++i) glow_line(image, plate[i], plate[(i + 1) % 6], 3, fade(green, 0.35));
    fill_polygon(image, plate, Pressed ? rgba(60, 190, 100) : rgba(100, 235, 140));
    const std::array<Point, 4> sheen{{{cut + 2, 6}, {w - cut - 2, 6}, {w - cut / 2 - 4, h * 0.32}, {cut / 2 + 4, h * 0.32}}};
    fill_polygon(image, sheen, rgba(255, 255, 255, Pressed ? 25 : 55));
    polyline(image, plate, 1.4, Pressed ? white : mix(green, white, 0.3), true);
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_credits_area", 200, 56, 100, 28, 1, whole_box(200, 56, 100, 28), paint_text_area},
    {"spr_store_link", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_store_link, 2},
    {"spr_store_other", 200, 76, 100, 38, 1, whole_box(200, 76, 100, 38), paint_store_other},
    {"spr_pop_handle", 56, 150, 30, 75, 1, whole_box(56, 150, 30, 75), paint_pop_handle},
    {"spr_ammo_panel", static_cast<int>(apron + beyond), 600, static_cast<int>(apron), 0, 1, {}, paint_ammo_panel},
    {"spr_supply_but", 150, 56, 75, 28, 1, whole_box(150, 56, 75, 28), paint_supply_but<0>},
    {"spr_supply_pressed", 150, 56, 75, 28, 1, whole_box(150, 56, 75, 28), paint_supply_but<1>},
    {"spr_gre_panel", static_cast<int>(apron + beyond), 120 + 2 * one_row_rise, static_cast<int>(apron), one_row_rise, 1, {},
     paint_gre_panel},
    {"spr_sti_panel", static_cast<int>(apron + beyond), 120 + 2 * one_row_rise, static_cast<int>(apron), one_row_rise, 1, {},
     paint_sti_panel},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_SUPPLY(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_SUPPLY");

using namespace synth;

constexpr double popup_seconds = 0.55, ammo_buy_seconds = 0.25;

// The panel's slide: a soft rising whoosh after a short silence the game skips.
std::vector<float> synth_popup() {
    std::vector<double> v(samples(popup_seconds));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i), u = t - 0.2;
        if (u < 0) continue;
        low += pole(600 + 5000 * u) * (noise(i, 61, 13) - low);
        v[i] = env(u, 0.04, 0.12) * low + 0.3 * env(u, 0.01, 0.08) * std::sin(two_pi * (500 + 900 * u) * u);
    }
    return finish(std::move(v), 0.6);
}

// Rounds into a box: three quick metallic clicks.
std::vector<float> synth_ammo_buy() {
    std::vector<double> v(samples(ammo_buy_seconds));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        double s = 0;
        for (const double at : {0.0, 0.06, 0.12}) {
            const double u = t - at;
            if (u < 0) continue;
            s += env(u, 0.0005, 0.004) * noise(i, 67, 13) + 0.6 * env(u, 0.0005, 0.02) * std::sin(two_pi * 2400 * u);
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.7);
}

constexpr platform::SoundInfo sound_rows[] = {{"snd_popup", synth_popup, samples(popup_seconds)},
                                              {"snd_ammo_buy", synth_ammo_buy, samples(ammo_buy_seconds)}};
constexpr std::string_view sound_names[] = {LH_SOUNDS_SUPPLY(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const platform::SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_SUPPLY");

// The panels' slide: straight to the left, from wherever the handle stands.
constexpr platform::PathPoint slide_points[] = {{0, 0, 100}, {-630, 0, 100}};
constexpr platform::PathInfo path_rows[] = {{"path1", slide_points, false}};
constexpr std::string_view path_names[] = {LH_PATHS_SUPPLY(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const platform::PathInfo>(path_rows), std::span<const std::string_view>(path_names)),
              "rows must follow LH_PATHS_SUPPLY");

}  // namespace

std::span<const SpriteInfo> supply_sprites() { return sprite_rows; }
std::span<const platform::SoundInfo> supply_sounds() { return sound_rows; }
std::span<const platform::PathInfo> supply_paths() { return path_rows; }

}  // namespace assets::detail
