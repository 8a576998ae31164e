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

// The handle: a tab with a chevron, its left part showing at the screen's edge while in.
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

// The supply panels: a pale steel plate, so their black counts read, with a lane per row.
template <int Rows>
void paint_supply_panel(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba steel = rgba(188, 212, 222), cyan = rgba(80, 220, 255);
    fill_round_rect(image, {2, 2}, {w - 2, h - 2}, 14, steel);
    for (int t = 0; t < Rows; ++t) {
        const double y = (Rows == 1 ? 60 : 64) + 70 * t;
        fill_round_rect(image, {10, y - 32}, {w - 10, y + 32}, 8, rgba(160, 186, 198));
    }
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 14, 7, fade(cyan, 0.3));
    round_rect_outline(image, {2, 2}, {w - 2, h - 2}, 14, 2, cyan);
}

// The row buttons: bright green plates for black labels; pressed, darker and inset.
template <int Pressed>
void paint_supply_but(Image& image, int) {
    const double w = image.width(), h = image.height(), inset = Pressed ? 3 : 1;
    const Rgba face = Pressed ? rgba(70, 190, 95) : rgba(120, 245, 140);
    fill_round_rect(image, {inset, inset}, {w - inset, h - inset}, 8, face);
    round_rect_outline(image, {inset, inset}, {w - inset, h - inset}, 8, 2, Pressed ? rgba(20, 90, 40) : green);
    if (!Pressed) line(image, {10, 5}, {w - 10, 5}, 1.5, fade(white, 0.6));
}

constexpr SpriteInfo sprite_rows[] = {
    {"spr_credits_area", 200, 56, 100, 28, 1, whole_box(200, 56, 100, 28), paint_text_area},
    {"spr_store_link", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_store_link, 2},
    {"spr_store_other", 200, 76, 100, 38, 1, whole_box(200, 76, 100, 38), paint_store_other},
    {"spr_pop_handle", 120, 150, 30, 75, 1, whole_box(120, 150, 30, 75), paint_pop_handle},
    {"spr_ammo_panel", 540, 600, 0, 0, 1, {}, paint_supply_panel<8>},
    {"spr_supply_but", 150, 56, 75, 28, 1, whole_box(150, 56, 75, 28), paint_supply_but<0>},
    {"spr_supply_pressed", 150, 56, 75, 28, 1, whole_box(150, 56, 75, 28), paint_supply_but<1>},
    {"spr_gre_panel", 540, 120, 0, 0, 1, {}, paint_supply_panel<1>},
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
